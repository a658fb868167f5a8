// The account check of start-up: the sign-in it waits for, every row of its decision table, the
// data-collision texts, the warning for a player who is not signed in, the transfer from the
// sibling game under its four conditions, and the card lookup's generic rival wrestlers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/session/RivalWorld.h"
#include "data/seams/UIDataCollisionSeam.h"
#include "data/seams/UINewsSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "online/CloudSaveForm.h"
#include "online/GameController.h"
#include "online/StartupSteps.h"
#include "online/online_support.h"
#include "platform/codecs/Json.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"

namespace tuvex::test {
namespace {

// An empty component, needed only because a routine has to be started on one.
class Host : public platform::Component {};

// The main record a fresh career uploads, which restores whole.
std::string FreshMainRecord() {
  // An untouched controller is run through the real form builder, so the record follows the
  // upload's field list without a copy of it kept here.
  PlayerController fresh;
  platform::Json::Value object = platform::Json::Value::object();
  const ServerForm form = CloudSaveForm::Build(fresh, CloudSaveForm::FULL_FIELDS).value();
  for (const auto& [name, value] : form.GetFields()) object[name] = value;
  // The server's answer is an array of records, so even a single one is wrapped.
  platform::Json::Value array = platform::Json::Value::array();
  array.push_back(object);
  return platform::Json::Write(array);
}

constexpr int64_t NOV_14_2023 = 1699963200;  // 2023-11-14 12:00 UTC

// Drives the start-up check against a scripted server. SetUp answers the pages the check may call
// and replaces the screens with callbacks that note what they were given; a test then scripts
// player_check.php, sets up the store, calls RunCheck and looks at the request counts and the
// noted values.
class AccountCheckTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    UIPopUpSeam::showMessage.Register([this](std::string_view text) { popUps.emplace_back(text); });
    host = platform::CreateObject("DataLoader")->AddComponent<Host>();
    DataLoader& loader = DataLoader::Instance();
    // The sign-in counts as ended, so the check goes straight on; the waiting test sets this back
    // to false.
    StartupSteps::Instance().socialState = true;
    UINewsSeam::showSupportKey.Register([this](std::string_view key) { supportKey = key; });
    collision = platform::CreateObject("DataCollision");
    // Hidden at first, so that ActiveSelf tells whether the check asked for the collision screen.
    collision->SetActive(false);
    // The screen shows the two sides it is handed.
    UIDataCollisionSeam::show.Register([this](int64_t cards, int64_t saveTime) {
      collisionSides = {cards, saveTime};
      collision->SetActive(true);
    });
    // Whatever the check starts finds an answer.
    Script("player_get.php", FreshMainRecord());
    // These pages answer with an empty result. player_check.php is not among them: its answer
    // decides the outcome, so the tests that run the check script it themselves.
    for (const char* page :
         {"player_secondpurchase_get.php", "player_second_get.php", "player_seven_get.php", "player_finisher_get.php",
          "player_nooboffer_get.php", "player_update.php", "pellor/player_check.php", "pellor/player_get_tuvex.php"})
      Script(page, "null");
  }
  void TearDown() override {
    // The callbacks capture this fixture, so they have to be gone before it is destroyed.
    UIPopUpSeam::showMessage.Unregister();
    UINewsSeam::showSupportKey.Unregister();
    UIDataCollisionSeam::show.Unregister();
    OnlineTest::TearDown();
  }

  void RunCheck() {
    auto check = host->StartRoutine(StartupSteps::Instance().StartCheck());
    // The loop gives up after 200 frames, so a check that never ends fails the assertion below
    // instead of hanging the test run.
    for (int i = 0; i < 200 && check.IsRunning(); ++i) Frame();
    ASSERT_FALSE(check.IsRunning());
  }

  Host* host = nullptr;
  platform::GameObject* collision = nullptr;
  // What the check handed to the support screen and to the data-collision screen (the server's
  // cards and save time).
  std::string supportKey;
  // The starting pair matches no scripted answer, so a comparison fails if the screen was never
  // shown.
  std::pair<int64_t, int64_t> collisionSides{-1, -1};
  std::vector<std::string> popUps;
};

TEST_F(AccountCheckTest, WaitsForTheSignInToEndEitherWay) {
  DataLoader& loader = DataLoader::Instance();
  StartupSteps::Instance().socialState = false;
  Script("player_check.php", "null");
  auto check = host->StartRoutine(StartupSteps::Instance().StartCheck());
  Advance(1);
  EXPECT_TRUE(check.IsRunning());
  // No request has gone out yet: the wait comes before the question to the server, not just before
  // the use of its answer.
  EXPECT_EQ(server.Count("player_check.php"), 0);
  StartupSteps::Instance().SignIn();
  for (int frame = 0; frame < 20 && check.IsRunning(); ++frame) Frame();
  EXPECT_TRUE(StartupSteps::Instance().socialState);
  EXPECT_FALSE(check.IsRunning());
  EXPECT_EQ(supportKey, GameController::SupportKey());
  EXPECT_EQ(server.ReceivedAt("player_check.php").front().Field("PlayerID"), std::string(ACCOUNT));
}

// One row: the server's answer as device, card count and save time, then the local state, then
// which of the three outcomes is expected. All three false means that the check leaves both copies
// alone.
struct CheckRow {
  const char* name;
  std::string answer;
  bool managed;
  std::string lastAccount;
  int32_t myCards;
  int32_t lastUpdate;
  bool restores, claims, collides;
};

TEST_F(AccountCheckTest, EveryRowOfTheDecisionTable) {
  const std::string me(THIS_DEVICE), other(OTHER_DEVICE), account(ACCOUNT);
  // Neighbouring rows differ by the smallest step that changes the outcome. With 120 cards on the
  // server, 120 here does nothing and 119 restores. For another device, a save time equal to the
  // local 1700000000 claims the record for this device, and one second later restores it.
  const std::vector<CheckRow> rows = {
      {"this device, equal cards", me + " 120 1700000000", true, account, 120, 0, false, false, false},
      {"this device, fewer cards here", me + " 120 1700000000", true, account, 119, 0, true, false, false},
      {"another device, not newer", other + " 120 1700000000", true, account, 120, 1700000000, false, true, false},
      {"another device, newer", other + " 120 1700000001", true, account, 120, 1700000000, true, false, false},
      {"never tied to an account", other + " 500 1800000000", true, "", 1, 0, false, false, true},
      {"tied to another account", me + " 120 1700000000", true, "someone-else", 120, 0, true, false, false},
      {"no local progress, same count", me + " 0 1700000000", false, "", 0, 0, false, false, false},
  };
  for (const CheckRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Keys left by the row before would change the decision, so the store starts empty for each
    // row.
    Store().DeleteAll();
    Store().SetBool("AccountManagment", row.managed);
    // An empty account leaves the key out altogether, which is how a save that was never tied
    // looks.
    if (!row.lastAccount.empty()) Store().SetString("LastAccount", row.lastAccount);
    Store().SetInt("MyCardsCount", row.myCards);
    Store().SetInt("LastUpdate", row.lastUpdate);
    collision->SetActive(false);
    // The server's counters run on through the whole test, so a row is judged by the difference
    // from here.
    const int gets = server.Count("player_get.php");
    const int updates = server.Count("player_update.php");
    Script("player_check.php", row.answer);
    RunCheck();
    EXPECT_EQ(server.Count("player_get.php") - gets, row.restores ? 1 : 0);
    EXPECT_EQ(server.Count("player_update.php") - updates, row.claims ? 1 : 0);
    EXPECT_EQ(collision->ActiveSelf(), row.collides);
    EXPECT_EQ(server.Count("pellor/player_check.php"), 0) << "a usable answer never asks the sibling game";
  }
  // Only the third row claims, so this is its request. The exact name list shows that a claim
  // moves the device name and uploads no save data.
  const auto claim = server.ReceivedAt("player_update.php").back();
  EXPECT_EQ(claim.Names(), (std::vector<std::string>{"PlayerID", "LastDevice"}));
  EXPECT_EQ(claim.Field("LastDevice"), std::string(THIS_DEVICE));
  EXPECT_TRUE(popUps.empty());
}

TEST_F(AccountCheckTest, TheDataCollisionNamesBothSides) {
  DataLoader& loader = DataLoader::Instance();
  loader.SetServerTime(1710000000);  // 2024-03-09
  Store().SetBool("AccountManagment", true);
  // LastAccount is left unset, which makes this the never-tied case even though the answer names
  // this very device. The local 87 cards differ from the server's 120, so the pair checked below
  // can only be the server's side.
  Store().SetInt("MyCardsCount", 87);
  Script("player_check.php", std::string(THIS_DEVICE) + " 120 " + std::to_string(NOV_14_2023));
  RunCheck();
  EXPECT_TRUE(collision->ActiveSelf());
  // The screen's own test reads these sides into its texts.
  EXPECT_EQ(collisionSides, std::make_pair(int64_t{120}, NOV_14_2023));
  // Month first and without padding zeros, as the date in the next line shows.
  EXPECT_EQ(StartupSteps::SaveDate(NOV_14_2023), "11/14/2023");
  EXPECT_EQ(StartupSteps::SaveDate(0), "1/1/1970");
  EXPECT_EQ(StartupSteps::AccountServiceName(), "GameCenter");
}

// A main record that could not be restored is asked again at the next check, whatever the answer
// says, and while it stays unrestorable the player is offered the choice between the copies.
TEST_F(AccountCheckTest, APendingRestoreIsTriedAgainAndAFailedOneOffersTheChoice) {
  DataLoader& loader = DataLoader::Instance();
  // Same device and same card count as the local save, so by the decision table alone this answer
  // calls for nothing. A download in this test can therefore only come from the pending flag.
  const std::string mine = std::string(THIS_DEVICE) + " 120 " + std::to_string(NOV_14_2023);
  Store().SetBool("AccountManagment", true);
  Store().SetString("LastAccount", ACCOUNT);
  Store().SetInt("MyCardsCount", 120);
  Script("player_check.php", mine);
  // A record without fields is well-formed JSON but cannot be restored.
  Script("player_get.php", "[{}]");
  RunCheck();
  EXPECT_EQ(server.Count("player_get.php"), 0) << "nothing owed: nothing to download";

  Store().SetBool(GameController::RESTORE_PENDING, true);
  RunCheck();
  EXPECT_EQ(server.Count("player_get.php"), 1);
  // The flag outlives a failed attempt; that is what makes the next check try again.
  EXPECT_TRUE(GameController::IsRestorePending()) << "the record is still broken";
  EXPECT_TRUE(collision->ActiveSelf());
  EXPECT_EQ(collisionSides, std::make_pair(int64_t{120}, NOV_14_2023));

  // Hidden again, so that the last expectation speaks of the third run and not of the second.
  collision->SetActive(false);
  Script("player_check.php", mine);
  Script("player_get.php", FreshMainRecord());
  RunCheck();
  // The count is a running total: the failed download and this one.
  EXPECT_EQ(server.Count("player_get.php"), 2);
  EXPECT_FALSE(GameController::IsRestorePending());
  EXPECT_FALSE(collision->ActiveSelf());
}

TEST_F(AccountCheckTest, RestoreForgetsTheCardCountAndTiesTheSaveToTheAccount) {
  Store().SetInt("MyCardsCount", 87);
  StartupSteps::Restore();
  // The key is removed rather than set to 0, which GetInt alone could not tell apart. The tie to
  // the account in the next line keeps a later check off the never-tied row, which would show the
  // collision screen.
  EXPECT_FALSE(Store().HasKey("MyCardsCount"));
  EXPECT_EQ(Store().GetString("LastAccount"), std::string(ACCOUNT));
}

TEST_F(AccountCheckTest, NotSignedInThereIsNoRestoreNorClaimOnlyTheWarning) {
  // This is the fixture's SignIn, which sets the account the player has, here none. It is not the
  // StartupSteps call that ends the wait.
  SignIn("");
  Store().SetBool("AccountManagment", true);
  Store().SetString("LastAccount", std::string(ACCOUNT));
  // The outcome must not depend on the device. The answers carry 500 cards and a late save time
  // while the test stores neither locally, so it is the empty player id that holds back the
  // restore and the claim.
  for (const std::string device : {std::string(THIS_DEVICE), std::string(OTHER_DEVICE)}) {
    popUps.clear();
    Script("player_check.php", device + " 500 1800000000");
    RunCheck();
    EXPECT_EQ(server.ReceivedAt("player_check.php").back().Field("PlayerID"), "");
    EXPECT_EQ(server.Count("player_get.php"), 0);
    EXPECT_EQ(server.Count("player_update.php"), 0);
    // An ASSERT, because the next line would index an empty list if no warning had come.
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0],
              "Warning! You are currently not connected to your normal GameCenter account. Your data will not be "
              "saved externally unless you reconnect now.");
  }
}

TEST_F(AccountCheckTest, AnUnusableAnswerAsksTheSiblingGame) {
  // A usable answer is three parts with single spaces between them, the last two being numbers.
  // After the two empty answers, the others break this in turn: a part missing, a count that is no
  // number, a time that is no number, a fourth part, and a doubled space.
  for (const char* answer : {"null", "", "abc 12", "abc x 12", "abc 12 y", "abc 12 13 14", "abc  12 13"}) {
    SCOPED_TRACE(answer);
    const int before = server.Count("pellor/player_check.php");
    Script("player_check.php", answer);
    RunCheck();
    // SetUp lets the sibling game answer null, so the question is asked but no transfer follows.
    EXPECT_EQ(server.Count("pellor/player_check.php"), before + 1);
    EXPECT_EQ(server.Count("player_get.php"), 0);
  }
}

// The sibling record of a player with a few cards, progress, stables, currencies and extras.
std::string SiblingRecord(const std::string& stats, const std::string& merch, bool encipherMerch = true) {
  platform::Json::Value object = platform::Json::Value::object();
  // Card 999999 is not in the catalogue; the transfer test expects it to be dropped while the
  // other cards arrive.
  object["Cards"] = Helper::Encrypt("2,3,999999");
  object["Stats"] = Helper::Encrypt(stats);
  object["Teams"] = nullptr;
  object["Achievements"] = Helper::Encrypt(StringZipExtensions::Compress(""));
  object["Cash"] = Helper::Encrypt(123456);
  object["Tokens"] = Helper::Encrypt(42);
  object["GTokens"] = Helper::Encrypt(7);
  object["AddSegments"] = Helper::Encrypt("1,0,0,0,0,1,0,0,0,0,0,1,1,1");
  // Left unenciphered on request, which gives the broken-record test a field that does not
  // decipher.
  object["AddMerch"] = encipherMerch ? Helper::Encrypt(merch) : merch;
  object["AddRoster"] = Helper::Encrypt("");
  platform::Json::Value array = platform::Json::Value::array();
  array.push_back(object);
  return platform::Json::Write(array);
}

TEST_F(AccountCheckTest, TheSiblingTransferRunsOnlyUnderItsFourConditions) {
  // In the entry for card 2 the 31 becomes SkillBase, the first 5 Push, the 8 the alignment, the 4
  // the status and the last 5 the highest status. The x and the trailing word must not upset the
  // reader, nor must the entry for 77, which is not among the cards.
  const std::string record =
      SiblingRecord("2 31 12 14 5 x 8 4 5 extra,3 20 20 20 3 0 1 1 1,77 1 1 1 1 1 1 1 1", "1,0,1,0,0,1");
  struct Case {
    const char* name;
    std::string gameAnswer, siblingAnswer;
    bool managed;
    std::string lastAccount;
    bool transfers;
  };
  // The first row meets the four conditions: no record on the game's server, one at the sibling
  // game, no local progress and no account tied. Each later row breaks exactly one of them, so a
  // condition that is no longer checked shows up under its own name.
  const std::vector<Case> cases = {
      {"all four hold", "null", "1", false, "", true},
      {"the game server knows the account", std::string(THIS_DEVICE) + " 0 1", "1", false, "", false},
      {"the sibling game does not", "null", "null", false, "", false},
      {"local progress", "null", "1", true, "", false},
      {"tied to an account", "null", "1", false, std::string(ACCOUNT), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store().DeleteAll();
    Store().SetBool("AccountManagment", c.managed);
    if (!c.lastAccount.empty()) Store().SetString("LastAccount", c.lastAccount);
    popUps.clear();
    const int gets = server.Count("pellor/player_get_tuvex.php");
    Script("player_check.php", c.gameAnswer);
    Script("pellor/player_check.php", c.siblingAnswer);
    // The first download fails with a 500 and the second delivers the record, so a transfer makes
    // two requests.
    Script("pellor/player_get_tuvex.php", std::vector<HttpTestServer::Answer>{{"", 500}, {record}});
    RunCheck();
    EXPECT_EQ(server.Count("pellor/player_get_tuvex.php") - gets, c.transfers ? 2 : 0);
    EXPECT_EQ(!popUps.empty(), c.transfers);
    if (!c.transfers) continue;
    EXPECT_EQ(popUps.back(),
              "Your cards, currency and upgrades from Pellor have successfully transferred. Start a New Game now.");
    // A new controller reads everything back from the store, which shows that the transfer was
    // saved and not just held in memory.
    PlayerController back;
    back.Start();
    back.LoadMyCards();
    EXPECT_EQ(back.Cash(), 123456);
    EXPECT_EQ(back.Tokens(), 42);
    EXPECT_EQ(back.Gimmicks(), 7);
    // The cast gives null both for a missing card and for one of another type, so the assertion
    // guards the reads below in either case.
    const auto* braek = dynamic_cast<const WrestlerBaseCard*>(back.GetCard(2).get());
    ASSERT_NE(braek, nullptr);
    EXPECT_EQ(braek->currentStats.SkillBase, 31);
    EXPECT_EQ(braek->currentStats.Push, 5);
    EXPECT_EQ(static_cast<int>(braek->currentCharacterAllignment), 8);
    EXPECT_EQ(static_cast<int>(braek->currentCharacterStatus), 4);
    EXPECT_EQ(static_cast<int>(braek->maxCharacterStatus), 5);
    EXPECT_EQ(back.GetCard(999999), nullptr);
    // The record's merch list is 1,0,1,0,0,1, so places 0, 2 and 5 are set. Six flags write six
    // keys, hence no AddMerchTable6.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(Store().GetBool("AddMerchTable" + std::to_string(i)), i == 0 || i == 2 || i == 5);
    EXPECT_FALSE(Store().HasKey("AddMerchTable6"));
    EXPECT_TRUE(Store().GetBool("AddSegment01"));
    EXPECT_TRUE(Store().GetBool("AddSegment12"));
    EXPECT_TRUE(Store().GetBool("AddSegment33"));
    EXPECT_FALSE(Store().GetBool("AddSegment11"));
    // The transfer itself now counts as local progress, so by the fourth row above the next check
    // does not run it again.
    EXPECT_TRUE(Store().GetBool("AccountManagment"));
    EXPECT_TRUE(Store().GetBool("IsTutorialComplete"));
    // No game has been started by the transfer; the message asks the player to start a new one.
    EXPECT_FALSE(Store().HasKey("IsGameStarted"));
    EXPECT_FALSE(Store().HasKey("LastAccount"));
    // One gap between the two requests, of length 0: the retry follows without a wait.
    ExpectGaps(GapsOf("pellor/player_get_tuvex.php"), {0});
  }
}

TEST_F(AccountCheckTest, ABrokenSiblingRecordWritesNothing) {
  // Five ways to be broken: a stats entry one field short, an alignment of 99, a merch list that
  // does not decipher, a number where enciphered text belongs, and an object in place of the
  // array.
  for (const std::string& record :
       {SiblingRecord("2 31 12 14 5 x 8 4", "1"), SiblingRecord("2 31 12 14 5 x 99 4 5", "1"),
        SiblingRecord("", "#corrupt#", false), std::string("[{\"Cards\": 5}]"), std::string("{}")}) {
    Store().DeleteAll();
    Store().SetInt("Year", 4);
    // The whole store is compared, so a record that fails at a late field must not leave its
    // earlier fields behind. The Year entry gives the store something that could be lost.
    const auto before = Store().Dump();
    EXPECT_FALSE(StartupSteps::Instance().ParseSaveOld(record));
    EXPECT_EQ(Store().Dump(), before);
  }
  // Having no sibling record is a valid answer, not a failure.
  EXPECT_TRUE(StartupSteps::Instance().ParseSaveOld("null"));
}

TEST_F(AccountCheckTest, GenericRivalWrestlersTakeTheShownRivalsNames) {
  DataLoader& loader = DataLoader::Instance();
  EXPECT_EQ(loader.GetCard(DataLoader::NONAME_ID + 3), nullptr) << "no rival shown";
  // A reference into the shared RivalWorld, so the assignments to it below change what the loader
  // sees.
  int32_t& shown = RivalWorld::Instance().currentFed;
  shown = 2;
  const auto male = std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(DataLoader::NONAME_ID + 3));
  ASSERT_NE(male, nullptr);
  // The shown rival counts from 1 because 0 means none, so rival 2 takes row 1 of the table. The
  // offset from NONAME_ID is the column, here 3.
  EXPECT_EQ(male->name, RivalWorld::names[1][3]);
  EXPECT_TRUE(male->gender);
  EXPECT_EQ(male->id, DataLoader::NONAME_ID + 3);
  EXPECT_EQ(male->cardType, CardType::ALL);
  EXPECT_EQ(male->faction, "0");
  // Pointers are compared: the second lookup builds its own object, so a change to one card does
  // not reach the other.
  EXPECT_NE(loader.GetCard(DataLoader::NONAME_ID + 3), male) << "a new card each time";
  const auto female = std::dynamic_pointer_cast<WrestlerBaseCard>(loader.GetCard(DataLoader::FENAME_ID + 1));
  ASSERT_NE(female, nullptr);
  EXPECT_EQ(female->name, RivalWorld::fenames[1][1]);
  EXPECT_FALSE(female->gender);
  // An offset beyond the row of names gives no card instead of reading past the table.
  EXPECT_EQ(loader.GetCard(DataLoader::FENAME_ID + 5), nullptr) << "past the table";
  // Checks that the generic ids stop resolving, and also leaves the shared state with no rival
  // shown for the tests that follow.
  shown = 0;
  EXPECT_EQ(loader.GetCard(DataLoader::NONAME_ID), nullptr);
  EXPECT_NE(loader.GetCard(2), nullptr) << "catalogue ids as before";
}

}  // namespace
}  // namespace tuvex::test
