// The cloud save uploads against a scripted server: each starter's guard, its requests' pages
// and field orders, the values in their sent forms, what goes after "disconnect", the first wait,
// and which uploads mark "LastUpdate".
#include <functional>
#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "online/CloudSaveForm.h"
#include "online/GameController.h"
#include "online_support.h"
#include "player/CloudSaveTexts.h"
#include "player/CloudShowList.h"
#include "player/PlayerController.h"
#include "support/server_page_fields.h"

namespace {

using namespace tuvex;
using namespace tuvex::test;
using Names = std::vector<std::string>;
using Starter = std::function<platform::RoutineHandle(GameController&)>;

const Names FULL_FIELDS = ServerPageFields("player_save_latest.php");

// Every test works on the root made in SetUp: a starter on it returns a routine handle, RunOut
// turns frames until that routine ends, and the requests are then read back from the scripted
// server. Requests pile up over a whole test, so a second upload to the same page has to be read
// with ReceivedAt(page).back() or as a difference of counts.
class CloudUploadsTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    root = AddRoot();
    // The value a marking upload is expected to leave in LastUpdate. Tests put 5 there first,
    // which cannot be mistaken for it.
    DataLoader::Instance().serverTime = 1'700'000'000;
    for (const char* page : {"player_save_latest.php", "player_save_first.php", "player_save_second.php",
                             "player_save_second_wrestlers.php", "player_save_secondpurchase.php", "player_manager.php",
                             "player_shop.php", "player_seven.php", "player_teams.php", "player_finisher.php",
                             "player_feds.php", "player_save_nooboffer.php", "quenby/player_promo.php"})
      Script(page, "ok");
  }

  PlayerController& Player() { return root->Player(); }

  // False means the upload was still running when the time ran out; callers assert on it, so a
  // stuck routine ends the test instead of looping forever.
  bool RunOut(const platform::RoutineHandle& upload, double seconds = 10) {
    const double end = platform::Time() + seconds;
    while (upload.IsRunning() && platform::Time() < end) Frame();
    return !upload.IsRunning();
  }

  // The one request the page received.
  HttpTestServer::Received Only(const std::string& page) {
    const auto received = server.ReceivedAt(page);
    // EXPECT, since a gtest ASSERT cannot stand in a function that returns a value. With no
    // request an empty record goes back, so front() is not called on an empty vector.
    EXPECT_EQ(received.size(), 1u) << page;
    return received.empty() ? HttpTestServer::Received{} : received.front();
  }

  static std::string Plain(const std::string& enciphered) {
    // The marker keeps a text that does not decipher apart from an enciphered empty text; several
    // tests expect exactly "" as proof that the cipher was applied.
    return Helper::TryDecrypt(enciphered).value_or("<not enciphered>");
  }

  // Every upload page that received something.
  int SentCount() {
    int sent = 0;
    // The same pages as in SetUp. A page added there but not here would leave its requests out of
    // the count, and the checks for zero or an exact number of requests would miss them.
    for (const char* page : {"player_save_latest.php", "player_save_first.php", "player_save_second.php",
                             "player_save_second_wrestlers.php", "player_save_secondpurchase.php", "player_manager.php",
                             "player_shop.php", "player_seven.php", "player_teams.php", "player_finisher.php",
                             "player_feds.php", "player_save_nooboffer.php", "quenby/player_promo.php"})
      sent += server.Count(page);
    return sent;
  }

  GameController* root = nullptr;
};

TEST_F(CloudUploadsTest, TheFullUploadPostsItsFieldsInOrderInTheirForms) {
  PlayerController& p = Player();
  p.SetCash(1500);
  Store().SetString("MyAwards", "awards-blob");
  Store().SetBool("AddSegment11", true);
  const auto upload = root->Save();
  ASSERT_TRUE(RunOut(upload));
  const auto sent = Only("player_save_latest.php");
  EXPECT_EQ(sent.Names(), FULL_FIELDS);
  EXPECT_EQ(sent.Field("PlayerID"), ACCOUNT);
  EXPECT_EQ(sent.Field("LastDevice"), THIS_DEVICE);
  EXPECT_EQ(Plain(sent.Field("Cash")), "1500");
  EXPECT_EQ(Plain(sent.Field("Cards")), p.GetCardsString());
  EXPECT_EQ(Plain(sent.Field("Stats")), p.GetStatsString() + "," + p.GetVenueString());
  EXPECT_EQ(sent.Field("CardsCount"), std::to_string(p.MyCards().size()));
  EXPECT_EQ(Plain(sent.Field("Awards")), "awards-blob");
  EXPECT_EQ(Plain(sent.Field("AddSegments")).substr(0, 4), "0,1,");
  // Compressed, not enciphered.
  EXPECT_EQ(sent.Field("Calendar"), CloudSaveTexts::WriteCalendar(p.Calendar()));
  EXPECT_TRUE(CloudSaveTexts::ReadCalendar(sent.Field("Calendar")));
  EXPECT_EQ(sent.Field("Shows"), p.GetShowsString());
  EXPECT_TRUE(CloudShowList::Read(sent.Field("Shows"), CloudShowList::Kind::MAIN));
  EXPECT_TRUE(CloudShowList::Read(sent.Field("HouseShow"), CloudShowList::Kind::HOUSE));
  // Fails only if the text deciphers and the result contains "Items". The && tests has_value()
  // first, so the second result is dereferenced only when the same text has already deciphered.
  EXPECT_FALSE(Helper::TryDecrypt(sent.Field("Shows")).has_value() &&
               Helper::TryDecrypt(sent.Field("Shows"))->find("Items") != std::string::npos);
  // Nothing stored for the optional belts: NONE.
  EXPECT_EQ(sent.Field("ChampOne"), "23");
  EXPECT_EQ(sent.Field("ChampTwo"), "23");
  // No inbox messages: the enciphered empty text.
  EXPECT_EQ(Plain(sent.Field("Inboxes")), "");
  EXPECT_EQ(Plain(sent.Field("InboxesID")), "");
  EXPECT_EQ(sent.Field("Mode"), "1");
  EXPECT_EQ(sent.Field("Fed"), std::to_string(Store().GetInt("Federation", -1)));

  // Then the used promo-code flags, and the account and time marks.
  const auto flags = Only("player_save_nooboffer.php");
  EXPECT_EQ(flags.Names(), (Names{"PlayerID", "CData"}));
  EXPECT_EQ(Plain(flags.Field("CData")), "0,0,0,0,0");
  EXPECT_TRUE(GameController::AccountManagment());
  EXPECT_EQ(GameController::LastAccount(), ACCOUNT);
  EXPECT_EQ(GameController::LastUpdate(), 1'700'000'000);
}

// A refused starter returns an invalid handle. AccountManagment reads true even after a refused
// Save, while LastAccount stays empty, so the two marks do not go together.
TEST_F(CloudUploadsTest, GuardsKeepUploadsFromTheTutorialAndFromNoAccount) {
  tutorial = true;
  EXPECT_FALSE(root->Save().IsValid());
  EXPECT_TRUE(GameController::AccountManagment());
  EXPECT_EQ(GameController::LastAccount(), "");
  const Starter starters[] = {
      &GameController::SaveBothFeds,       &GameController::SaveSecond,       &GameController::SaveSecondWrestlers,
      &GameController::SaveSecondPurchase, &GameController::SaveManagerFocus, &GameController::SaveShop,
      &GameController::SaveTeams,          &GameController::SaveFinishers,    &GameController::SaveFeds,
      &GameController::SavePromo};
  for (const Starter& starter : starters) EXPECT_FALSE(starter(*root).IsValid());
  // The tutorial counts nothing.
  root->UpdatePromo("PromoShow");
  EXPECT_FALSE(Store().HasKey("PromoShow"));

  tutorial = false;
  // Removes what the first half left under this key, so the next check of AccountManagment rests
  // on the refused Save that follows and not on the earlier one.
  Store().DeleteKey("AccountManagment");
  SignIn("");
  EXPECT_FALSE(root->Save().IsValid());
  EXPECT_TRUE(GameController::AccountManagment());
  EXPECT_FALSE(root->SaveShop().IsValid());
  EXPECT_EQ(GameController::LastAccount(), "");
  // Longer than the one-second wait before the finisher upload, so a routine started by mistake in
  // either half would have had time to send.
  Advance(2);
  EXPECT_EQ(SentCount(), 0);
}

// SaveBothFeds is tried in three states: only the player's own calendar saved, both stored, and a
// second one that cannot be read. The first sends nothing, the second sends both forms, the third
// stops between them.
TEST_F(CloudUploadsTest, BothBrandsWaitForBothCalendars) {
  GameController::SetLastUpdate(5);
  Player().SaveMyCalendar();
  ASSERT_TRUE(RunOut(root->SaveBothFeds()));
  EXPECT_EQ(SentCount(), 0);
  EXPECT_EQ(GameController::LastUpdate(), 5);

  // With both calendars: the main brand's form, then the second brand's without "SupportID".
  Store().SetString("SECONDMyVantorCalendar", Helper::Serialize(Calendar(1990)));
  Store().SetString("SFed", "second-record");
  ASSERT_TRUE(RunOut(root->SaveBothFeds()));
  EXPECT_EQ(Only("player_save_latest.php").Names(), FULL_FIELDS);
  const auto second = Only("player_save_second.php");
  EXPECT_EQ(second.Names(),
            (Names{"PlayerID", "Calendar", "Shows", "Awards", "Fed", "Wait", "Champions", "LastDevice"}));
  // The store holds the calendar serialized; the upload reads it and writes it anew for the
  // server, so the expected text comes from WriteCalendar.
  EXPECT_EQ(second.Field("Calendar"), CloudSaveTexts::WriteCalendar(Calendar(1990)));
  EXPECT_EQ(Plain(second.Field("Fed")), "second-record");
  EXPECT_EQ(second.Field("Wait"), "0");
  EXPECT_EQ(Plain(second.Field("Champions")), Player().GetFedChampionsString(false));
  EXPECT_EQ(Only("player_save_nooboffer.php").Names(), (Names{"PlayerID", "CData"}));
  EXPECT_EQ(GameController::LastUpdate(), 1'700'000'000);

  // A stored calendar that is no calendar ends the upload before its second form.
  Store().SetString("SECONDMyVantorCalendar", "not a calendar");
  // The successful upload above moved the mark to the server time, so it has to be put back before
  // its absence can be checked.
  GameController::SetLastUpdate(5);
  ASSERT_TRUE(RunOut(root->SaveBothFeds()));
  // The main brand's form has gone out a second time while the second brand's count stays at 1:
  // the bad calendar stops the upload only after the first request, and an upload cut short there
  // leaves LastUpdate at 5.
  EXPECT_EQ(server.Count("player_save_latest.php"), 2);
  EXPECT_EQ(server.Count("player_save_second.php"), 1);
  EXPECT_EQ(GameController::LastUpdate(), 5);
}

TEST_F(CloudUploadsTest, TheSecondBrandGivenUpSendsWaitAndEmptyTexts) {
  ASSERT_FALSE(Player().IsSecondActive());
  ASSERT_TRUE(RunOut(root->SaveSecond()));
  EXPECT_EQ(Only("player_save_first.php").Names(), ServerPageFields("player_save_first.php"));
  const auto second = Only("player_save_second.php");
  EXPECT_EQ(second.Names(), ServerPageFields("player_save_second.php"));
  EXPECT_EQ(second.Field("Wait"), "1");
  for (const char* field : {"Calendar", "Shows", "Awards", "Fed", "Champions"}) {
    // An enciphered empty text is not itself empty: this check rules out a blank field, the next
    // one leftover content.
    EXPECT_FALSE(second.Field(field).empty()) << field;
    EXPECT_EQ(Plain(second.Field(field)), "") << field;
  }

  // Active: the brand's own calendar, shows, record and holders.
  Player().SetIsSecondActive(true);
  Store().SetString("SFed", "second-record");
  ASSERT_TRUE(RunOut(root->SaveSecond()));
  const auto active = server.ReceivedAt("player_save_second.php").back();
  EXPECT_EQ(active.Field("Wait"), "0");
  // While the brand is active, Calendar and Shows go without the cipher, unlike the enciphered
  // empty texts sent when it is given up.
  EXPECT_EQ(active.Field("Calendar"), CloudSaveTexts::WriteCalendar(Player().Calendar()));
  EXPECT_EQ(active.Field("Shows"), Player().GetShowsString());
  EXPECT_EQ(Plain(active.Field("Fed")), "second-record");
  EXPECT_EQ(Plain(active.Field("Champions")), Player().GetChampionsString());
}

// Each row lists all the requests its starter may send, and the total is checked as well, so an
// extra request fails too. SaveFinishers and SaveSecondPurchase have tests of their own, for the
// delay of the one and the follow-up upload of the other.
TEST_F(CloudUploadsTest, TheSmallUploadsSendTheirFieldsInOrder) {
  struct Case {
    Starter starter;
    std::vector<std::pair<std::string, Names>> requests;
    bool marksLastUpdate;
  };
  const Names flags{"PlayerID", "CData"};
  const Case cases[] = {
      {&GameController::SaveManagerFocus,
       {{"player_manager.php", ServerPageFields("player_manager.php")}, {"player_save_nooboffer.php", flags}},
       true},
      {&GameController::SaveShop,
       {{"player_shop.php", ServerPageFields("player_shop.php")},
        {"player_seven.php", ServerPageFields("player_seven.php")},
        {"player_save_nooboffer.php", flags}},
       true},
      {&GameController::SaveTeams,
       {{"player_teams.php", ServerPageFields("player_teams.php")},
        {"player_finisher.php", ServerPageFields("player_finisher.php")},
        {"player_save_nooboffer.php", flags}},
       true},
      {&GameController::SaveFeds, {{"player_feds.php", ServerPageFields("player_feds.php")}}, true},
      {&GameController::SaveSecondWrestlers,
       {{"player_save_second_wrestlers.php", ServerPageFields("player_save_second_wrestlers.php")}},
       true},
      {&GameController::SavePromo, {{"quenby/player_promo.php", ServerPageFields("quenby/player_promo.php")}}, false},
  };
  for (const Case& c : cases) {
    // Rows share pages, player_save_nooboffer.php for one, and the counts are not reset between
    // rows, so only the difference belongs to this row.
    const int before = SentCount();
    GameController::SetLastUpdate(5);
    ASSERT_TRUE(RunOut(c.starter(*root)));
    std::size_t expectedSent = 0;
    for (const auto& [page, names] : c.requests) {
      ASSERT_FALSE(server.ReceivedAt(page).empty()) << page;
      EXPECT_EQ(server.ReceivedAt(page).back().Names(), names) << page;
      ++expectedSent;
    }
    EXPECT_EQ(static_cast<std::size_t>(SentCount() - before), expectedSent) << c.requests.front().first;
    EXPECT_EQ(GameController::LastUpdate(), c.marksLastUpdate ? 1'700'000'000 : 5) << c.requests.front().first;
  }
  EXPECT_EQ(GameController::LastAccount(), ACCOUNT);
}

// A counter rises by one per UpdatePromo until it reaches 48: 47 becomes 48, 48 stays 48, and the
// unset PromoAngles becomes 1, seen as the second of the eleven entries.
TEST_F(CloudUploadsTest, PromotionCountersStopAt48) {
  ASSERT_TRUE(RunOut(root->SavePromo()));
  EXPECT_EQ(Plain(Only("quenby/player_promo.php").Field("Promo")), "1,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(GameController::LastAccount(), "") << "the promotion upload does not record the account";

  Store().SetInt("PromoBR", 47);
  Store().SetInt("PromoWrestlerB", 48);
  root->UpdatePromo("PromoBR");
  root->UpdatePromo("PromoWrestlerB");
  root->UpdatePromo("PromoAngles");
  EXPECT_EQ(Store().GetInt("PromoBR"), 48);
  EXPECT_EQ(Store().GetInt("PromoWrestlerB"), 48);
  Advance(1);
  // Each step sent its own upload, the last one the counters as they stand.
  const auto sent = server.ReceivedAt("quenby/player_promo.php");
  // One direct SavePromo plus one upload for each of the three UpdatePromo calls; the call on the
  // counter already at 48 sends as well.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(Plain(sent.back().Field("Promo")), "1,1,0,48,0,0,0,0,0,0,48");
}

TEST_F(CloudUploadsTest, DisconnectToThePromotionUploadLosesTheConnection) {
  Script("quenby/player_promo.php", "disconnect");
  ASSERT_TRUE(RunOut(root->SavePromo()));
  EXPECT_EQ(opened, (std::vector<std::string>{"GameCenter"}));
}

TEST_F(CloudUploadsTest, TheFinisherUploadWaitsASecondAndLeavesLastUpdate) {
  Player().MyFinishers()["Quarry Slam1"] = {5, 2};
  GameController::SetLastUpdate(5);
  const auto upload = root->SaveFinishers();
  Advance(0.9);
  EXPECT_EQ(server.Count("player_finisher.php"), 0);
  ASSERT_TRUE(RunOut(upload));
  ASSERT_EQ(TimesOf("player_finisher.php").size(), 1u);
  EXPECT_GE(TimesOf("player_finisher.php")[0], 1.0);
  EXPECT_EQ(Plain(Only("player_finisher.php").Field("Finishers")), Player().GetFinishersString());
  // The page is not what decides the mark: SaveTeams posts to player_finisher.php too and does
  // move LastUpdate.
  EXPECT_EQ(GameController::LastUpdate(), 5);
}

// A "disconnect" answer to the first request does not cancel the second: player_seven.php and
// player_finisher.php are still posted, and GameCenter is opened once per upload.
TEST_F(CloudUploadsTest, SecondRequestsGoAfterADisconnectedFirstAnswer) {
  Script("player_shop.php", "disconnect");
  Script("player_teams.php", "disconnect");
  ASSERT_TRUE(RunOut(root->SaveShop()));
  ASSERT_TRUE(RunOut(root->SaveTeams()));
  EXPECT_EQ(server.Count("player_seven.php"), 1);
  EXPECT_EQ(server.Count("player_finisher.php"), 1);
  EXPECT_EQ(opened, (std::vector<std::string>{"GameCenter", "GameCenter"}));
}

TEST_F(CloudUploadsTest, TheSecondBrandsUnlockIsFollowedByTheShopUpload) {
  GameController::SetLastUpdate(5);
  ASSERT_TRUE(RunOut(root->SaveSecondPurchase()));
  const auto purchase = Only("player_save_secondpurchase.php");
  EXPECT_EQ(purchase.Names(), (Names{"PlayerID", "Purchase"}));
  EXPECT_EQ(Plain(purchase.Field("Purchase")), "1");
  EXPECT_EQ(GameController::LastUpdate(), 1'700'000'000);
  // These frames give the follow-up shop upload time to send both its pages; the handle awaited
  // above is not relied on for that.
  Advance(1);
  EXPECT_EQ(server.Count("player_shop.php"), 1);
  EXPECT_EQ(server.Count("player_seven.php"), 1);
}

}  // namespace
