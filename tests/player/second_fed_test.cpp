// The second brand's take-over, switch and release, its saved record and starting belts, and
// the rival federations' rosters and drafts with their membership questions.
#include <string>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "data/seams/GameControllerSeam.h"
#include "data/seams/UIActivitySeam.h"
#include "data/seams/UICalendarSeam.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "data/session/BookingSession.h"
#include "data/show/Show.h"
#include "player/ShowListText.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;
using TMT = Segment::TitleMatchType;

constexpr std::string_view WAIT_ONE = "You must complete at least one show to be able to take over again.";
constexpr std::string_view YEAR_END =
    "You must complete the year end P4V show for both feds before you can assign control to CPU.";

// Every champion key of the second brand (23 of them).
const std::vector<std::string> SECOND_CHAMPION_KEYS{"SECONDCHAMPIONCONTINENTAL",
                                                    "SECONDCHAMPIONCRUISERWEIGHT",
                                                    "SECONDCHAMPIONHARDCORE",
                                                    "SECONDCHAMPIONLADIES",
                                                    "SECONDCHAMPIONTECHNICAL",
                                                    "SECONDCHAMPIONUNISEX",
                                                    "SECONDCHAMPIONWORLD",
                                                    "SECONDCHAMPIONPOWER0",
                                                    "SECONDCHAMPIONPOWER1",
                                                    "SECONDCHAMPIONTAG0",
                                                    "SECONDCHAMPIONTAG1",
                                                    "SECONDCHAMPIONTAGLADIES0",
                                                    "SECONDCHAMPIONTAGLADIES1",
                                                    "SECONDCHAMPIONTAGTV0",
                                                    "SECONDCHAMPIONTAGTV1",
                                                    "SECONDCHAMPIONTAGTVLADIES0",
                                                    "SECONDCHAMPIONTAGTVLADIES1",
                                                    "SECONDCHAMPIONTAGLADIESTRIOS0",
                                                    "SECONDCHAMPIONTAGLADIESTRIOS1",
                                                    "SECONDCHAMPIONTAGLADIESTRIOS2",
                                                    "SECONDCHAMPIONTAGTRIOS0",
                                                    "SECONDCHAMPIONTAGTRIOS1",
                                                    "SECONDCHAMPIONTAGTRIOS2"};

// Finished shows come first, with ids running on from 100. Shows(10, 2) gives ids 100 to 111, the
// last two unfinished. Each has two segments, so a copy that drops them can be told apart.
ShowList Shows(int32_t finished, int32_t unfinished) {
  ShowList out;
  for (int32_t i = 0; i < finished + unfinished; ++i) {
    auto show = std::make_shared<Show>();
    show->id = 100 + i;
    show->showFinished = i < finished;
    show->segments.resize(2);
    out.push_back(show);
  }
  return out;
}

// The id is the card's, while num is the character number that the membership questions ask about.
PlayerController::Roster Loan(int32_t id, int32_t num, int32_t shows = 48) {
  PlayerController::Roster r;
  r.id = id;
  r.num = num;
  r.shows = shows;
  return r;
}

class SecondFedTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The handlers hold a pointer to this fixture, so each one registered here must be
    // unregistered in TearDown, or a later test would call into a destroyed object.
    UIPopUpSeam::showMessage.Register([this](std::string_view m) { messages.emplace_back(m); });
    UIControllerSeam::open.Register([this](std::string_view s) { opened.emplace_back(s); });
    // Set to something other than -1, so that the reset done by a switch can be seen.
    showID = 0;
    UICalendarSeam::switchFed.Register([this] { ++calendarSwitches; });
    UIActivitySeam::start.Register([this] { ++newsStarts; });
    GameControllerSeam::saveSecond.Register([this] { ++secondUploads; });
  }

  void TearDown() override {
    UIPopUpSeam::showMessage.Unregister();
    UIControllerSeam::open.Unregister();
    BookingSession::Instance() = {};
    UICalendarSeam::switchFed.Unregister();
    UIActivitySeam::start.Unregister();
    GameControllerSeam::saveSecond.Unregister();
    PlayerTest::TearDown();
  }

  // Writes past the player, so it must run before the player under test starts and reads the
  // record.
  static void StoreSFed(const PlayerController::SecondFed& record) {
    Store().SetString("SFed", Helper::Serialize(record));
  }

  // Reads the store itself, not the player, to tell what was saved from what is only in memory. It
  // is empty when the text does not decode.
  static std::optional<PlayerController::SecondFed> StoredSFed() {
    return Helper::Deserialize<PlayerController::SecondFed>(Store().GetString("SFed"));
  }

  static void StoreRoster(std::string_view key, const PlayerController::RosterList& list) {
    Store().SetString(key, Helper::Serialize(PlayerController::RosterListRecord{list}));
  }

  // A player playing the main brand with a set-up second brand, as a restart leaves it.
  std::unique_ptr<PlayerController> PlayerWithSecondBrand(int32_t mainFinished, int32_t secondFinished,
                                                          int32_t secondUnfinished) {
    // Everything goes into the store before the player starts. Federation 1 with rival position 2
    // means federation 2, and both optional belts are chosen, so the default belts don't step in.
    Store().SetInt("Federation", 1);
    PlayerController::SecondFed record;
    record.activity = 2;
    record.champOne = TMT::HARDCORE;
    record.champTwo = TMT::TAGTV;
    StoreSFed(record);
    Store().SetString("MyVantorShows", ShowListText::Encode(Shows(mainFinished, 0)));
    Store().SetString("SECONDMyVantorShows", ShowListText::Encode(Shows(secondFinished, secondUnfinished)));
    auto player = StartedPlayer();
    // The local wrestler who ends up holding the belts has to be owned before a switch loads the
    // champions.
    player->AddCard(OwnCopy(10000), true);
    return player;
  }

  std::vector<std::string> messages;
  std::vector<std::string> opened;
  // Refers into the shared session. TearDown assigns a blank value to that session instead of
  // replacing the object, so the reference stays good.
  int32_t& showID = BookingSession::Instance().showID;
  int32_t calendarSwitches = 0;
  int32_t newsStarts = 0;
  int32_t secondUploads = 0;
};

// ---- take-over ----

TEST_F(SecondFedTest, TakingOverAfterAReleaseIsRefusedUntilAShowIsPlayed) {
  Store().SetBool("IsWaitOne", true);
  // Seeded so the test can show that a refused take-over stops before it wipes anything.
  Store().SetString("SECONDMyVantorShows", "kept");
  Store().SetInt("SECONDCHAMPIONWORLD", 5);
  auto player = StartedPlayer();
  ASSERT_TRUE(player->IsWaitOne());
  player->TakeControl();
  EXPECT_EQ(messages, (std::vector<std::string>{std::string(WAIT_ONE)}));
  EXPECT_FALSE(player->IsSecondActive());
  EXPECT_FALSE(player->SFed());
  EXPECT_EQ(player->SecondFedKey(), "");
  EXPECT_EQ(Store().GetString("SECONDMyVantorShows"), "kept");
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONWORLD", 0), 5);
  // The refusal ends the take-over: no screen is opened for choosing the new brand.
  EXPECT_TRUE(opened.empty());
}

TEST_F(SecondFedTest, TakingOverWipesTheSecondBrandAndCopiesTheFinishedShowsAsPlaceholders) {
  // Twelve shows are saved, but only the ten finished ones may be copied.
  Store().SetString("MyVantorShows", ShowListText::Encode(Shows(10, 2)));
  for (const auto& key : SECOND_CHAMPION_KEYS) Store().SetInt(key, 7);
  for (const char* key :
       {"SECONDHouseShows", "SECONDMyAwards", "SECONDMyVantorCalendar", "SECONDIsAngle", "SECONDMyRerollSegment"})
    Store().SetString(key, "old");
  // The same belt under the main brand's key, which the wipe must leave alone.
  Store().SetInt("CHAMPIONWORLD", 7);
  auto player = StartedPlayer();
  // No rival is known yet, which is why the federation choice opens below; a known rival leads to
  // the scheme choice instead.
  ASSERT_EQ(player->SecondFederation(), -1);
  player->TakeControl();

  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(player->IsSecondActive());
  EXPECT_FALSE(player->IsSecondFed());
  EXPECT_EQ(player->SecondFedKey(), "SECOND");
  ASSERT_TRUE(player->SFed());
  // The take-over starts from a blank record, with nothing carried over from the main brand.
  EXPECT_EQ(*player->SFed(), PlayerController::SecondFed{});
  EXPECT_EQ(SECOND_CHAMPION_KEYS.size(), 23u);
  for (const auto& key : SECOND_CHAMPION_KEYS) EXPECT_FALSE(Store().HasKey(key)) << key;
  for (const char* key :
       {"SECONDHouseShows", "SECONDMyAwards", "SECONDMyVantorCalendar", "SECONDIsAngle", "SECONDMyRerollSegment"})
    EXPECT_FALSE(Store().HasKey(key)) << key;
  EXPECT_EQ(Store().GetInt("CHAMPIONWORLD", 0), 7);

  const auto placeholders = ShowListText::Decode(Store().GetString("SECONDMyVantorShows"));
  ASSERT_TRUE(placeholders);
  ASSERT_EQ(placeholders->size(), 10u);
  for (std::size_t i = 0; i < placeholders->size(); ++i) {
    const auto& show = (*placeholders)[i];
    ASSERT_TRUE(show);
    EXPECT_TRUE(show->showFinished);
    // The saved shows had two segments each. The placeholders keep the id and the finished flag
    // and drop the segments.
    EXPECT_TRUE(show->segments.empty());
    EXPECT_EQ(show->id, 100 + static_cast<int32_t>(i));
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"FedSelect"}));
  EXPECT_EQ(newsStarts, 1);
  // While set up, the optional belts are the new brand's own.
  EXPECT_EQ(player->ChampOneType(), TMT::NONE);
}

TEST_F(SecondFedTest, TakingOverAKnownRivalHandsItsDraftToTheNewBrand) {
  // For federation 2 the rivals in order are 0, 1 and 3, so federation 3 is at position 3 and its
  // draft is the third one.
  Store().SetInt("Federation", 2);
  Store().SetInt("SecondFederation", 3);
  auto player = StartedPlayer();
  player->Fed3DraftCards() = {11, 12};
  player->Fed1DraftCards() = {21};
  player->TakeControl();
  ASSERT_TRUE(player->SFed());
  EXPECT_EQ(player->SFed()->activity, 3);
  EXPECT_EQ(player->SFed()->wrestlers, (std::set<int32_t>{11, 12}));
  EXPECT_TRUE(player->Fed3DraftCards().empty());
  // Only the taken-over rival's draft moves; the others stay where they were.
  EXPECT_EQ(player->Fed1DraftCards(), (std::set<int32_t>{21}));
  EXPECT_EQ(opened, (std::vector<std::string>{"SchemeSelect"}));
  // The emptied draft is saved.
  const auto saved = Helper::Deserialize<PlayerController::IntSetRecord>(Store().GetString("Fed3DraftCards"));
  // Checked in the store, because a draft emptied only in memory would come back after a restart
  // and put the same wrestlers on both sides.
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->value.empty());
}

TEST_F(SecondFedTest, TheTakenOverRivalsDraftSurvivesARestartBeforeTheNextSave) {
  Store().SetInt("Federation", 0);
  // Only the rival position is set. The record's own wrestlers are left empty, so those found
  // later must have come from the saved draft.
  PlayerController::SecondFed record;
  record.activity = 2;
  StoreSFed(record);
  Store().SetString("Fed2DraftCards", Helper::Serialize(PlayerController::IntSetRecord{{5, 6}}));
  // Run 1 hands the draft over at load; it ends without any save of its own.
  EXPECT_EQ(StartedPlayer()->SFed()->wrestlers, (std::set<int32_t>{5, 6}));
  // Run 2: the wrestlers are on the brand's side, not lost from both.
  auto player = StartedPlayer();
  ASSERT_TRUE(player->SFed());
  EXPECT_EQ(player->SFed()->wrestlers, (std::set<int32_t>{5, 6}));
  EXPECT_TRUE(player->Fed2DraftCards().empty());
  // Draft and record have to be saved together: writing only the emptied draft would lose 5 and 6
  // for good.
  ASSERT_TRUE(StoredSFed());
  EXPECT_EQ(StoredSFed()->wrestlers, (std::set<int32_t>{5, 6}));
}

TEST_F(SecondFedTest, AnOddWrestlerEntryCostsTheBrandOnlyThatEntry) {
  PlayerController::SecondFed record;
  record.activity = 2;
  record.commissioner = 3;
  // 777 is the entry to be spoiled: its type tag is turned into a float's while the bytes around
  // it stay as they were. The neighbours 5 and 9 show that reading goes on past it.
  record.wrestlers = {5, 777, 9};
  Store().SetString("SFed", test::SpoilInt(Helper::Serialize(record), 777));
  auto player = StartedPlayer();
  ASSERT_TRUE(player->SFed());
  EXPECT_EQ(player->SFed()->commissioner, 3);
  EXPECT_EQ(player->SFed()->wrestlers, (std::set<int32_t>{5, 9}));
}

TEST_F(SecondFedTest, TakingOverWithoutAFederationOfItsOwnTakesNoDraft) {
  Store().SetInt("SecondFederation", 2);  // Federation left at -1
  auto player = StartedPlayer();
  player->Fed1DraftCards() = {1};
  player->Fed2DraftCards() = {2};
  player->TakeControl();
  ASSERT_TRUE(player->SFed());
  // Without a federation of its own no rival position can be worked out, so the position stays 0
  // and the second draft keeps its wrestler, even though the rival is known.
  EXPECT_EQ(player->SFed()->activity, 0);
  EXPECT_TRUE(player->SFed()->wrestlers.empty());
  EXPECT_EQ(player->Fed2DraftCards(), (std::set<int32_t>{2}));
  EXPECT_TRUE(Store().HasKey("Fed1DraftCards"));
}

TEST_F(SecondFedTest, RivalPositionsFollowTheTable) {
  // Each row is the player's own federation and each column a position from 1 to 3. Rivals stand
  // in rising order with the own federation left out.
  const int32_t table[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
  for (int32_t fed = 0; fed < 4; ++fed) {
    for (int32_t k = 1; k <= 3; ++k) {
      EXPECT_EQ(PlayerController::RivalFederation(fed, k), table[fed][k - 1]);
      // The two lookups must undo each other, since the record keeps the position while the store
      // keeps the federation.
      EXPECT_EQ(PlayerController::RivalPosition(fed, table[fed][k - 1]), k);
    }
    // A federation is never its own rival, so this question has no answer, like the out-of-range
    // ones below.
    EXPECT_EQ(PlayerController::RivalPosition(fed, fed), std::nullopt);
  }
  EXPECT_EQ(PlayerController::RivalFederation(-1, 1), std::nullopt);
  EXPECT_EQ(PlayerController::RivalFederation(0, 0), std::nullopt);
  EXPECT_EQ(PlayerController::RivalPosition(-1, 2), std::nullopt);
  EXPECT_EQ(PlayerController::RivalPosition(1, 4), std::nullopt);
}

// ---- loading the record ----

TEST_F(SecondFedTest, LoadingBringsTheRivalPositionIntoRangeAndWritesItsFederation) {
  struct Case {
    int32_t federation, activity, expectedActivity, expectedFederation;
  };
  // Positions are brought into 1 to 3 and then turned into a federation. For federation 2,
  // position 0 becomes 1, which is federation 0, and 7 becomes 3, which is federation 3. For
  // federation 0, -5 becomes 1, which is federation 1.
  for (const Case& c : {Case{2, 3, 3, 3}, Case{2, 0, 1, 0}, Case{2, 7, 3, 3}, Case{0, -5, 1, 1}, Case{3, 2, 2, 1}}) {
    // Loading writes to the store, so each case starts from an empty one.
    Store().DeleteAll();
    Store().SetInt("Federation", c.federation);
    PlayerController::SecondFed record;
    record.activity = c.activity;
    StoreSFed(record);
    auto player = StartedPlayer();
    ASSERT_TRUE(player->SFed());
    EXPECT_TRUE(player->IsSecondActive());
    // A record read from the store counts as fully set up, so the main brand's choices are not
    // redirected to it after a restart.
    EXPECT_TRUE(player->SFed()->init);
    EXPECT_EQ(player->SFed()->activity, c.expectedActivity) << c.activity;
    EXPECT_EQ(Store().GetInt("SecondFederation", -1), c.expectedFederation);
    EXPECT_EQ(player->SecondFederation(), c.expectedFederation);
  }
}

TEST_F(SecondFedTest, AMissingOrForeignRecordMeansNoSecondBrand) {
  auto player = StartedPlayer();
  EXPECT_FALSE(player->SFed());
  EXPECT_FALSE(player->IsSecondActive());
  EXPECT_EQ(player->SecondFederation(), -1);

  // A well-formed text of another type: it deciphers, but must not be taken for a brand record.
  Store().SetString("SFed", Helper::Serialize(PlayerController::IntSetRecord{{1, 2}}));
  Store().SetInt("SecondFederation", 2);
  player = StartedPlayer();
  EXPECT_FALSE(player->SFed());
  EXPECT_FALSE(player->IsSecondActive());
  // With no usable record the saved federation number is kept as it is, since no position replaces
  // it.
  EXPECT_EQ(player->SecondFederation(), 2);
}

TEST_F(SecondFedTest, AnUnsetSecondBrandGetsCruiserweightAndLadiesTagWithTheLocalsHolding) {
  Store().SetInt("Federation", 0);
  PlayerController::SecondFed record;
  record.champOne = TMT::UNISEX;  // the other one unset: both are replaced
  StoreSFed(record);
  // Earlier holders of the two default belts. As the belts themselves are being replaced, 55 and
  // 56 give way to the locals.
  Store().SetInt("SECONDCHAMPIONCRUISERWEIGHT", 55);
  Store().SetInt("SECONDCHAMPIONTAGLADIES0", 56);
  auto player = StartedPlayer();
  ASSERT_TRUE(player->SFed());
  EXPECT_EQ(player->GetSecondChampOne(), TMT::CRUISERWEIGHT);
  EXPECT_EQ(player->GetSecondChampTwo(), TMT::TAGLADIES);
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONCRUISERWEIGHT", 0), 10000);
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONTAGLADIES0", 0), 9995);
  // Both halves of the ladies' tag belt go to the same local wrestler.
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONTAGLADIES1", 0), 9995);
}

TEST_F(SecondFedTest, ChosenStartingBeltsOnlyFillTheirUnsetHolders) {
  Store().SetInt("Federation", 0);
  PlayerController::SecondFed record;
  // The default belts again, in the opposite slots. Each belt is recognised by its type, not by
  // the slot it was chosen in.
  record.champOne = TMT::TAGLADIES;
  record.champTwo = TMT::CRUISERWEIGHT;
  StoreSFed(record);
  Store().SetInt("SECONDCHAMPIONTAGLADIES0", 56);
  auto player = StartedPlayer();
  EXPECT_EQ(player->GetSecondChampOne(), TMT::TAGLADIES);
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONCRUISERWEIGHT", 0), 10000);
  // Here the belts were the brand's own choice, so holder 56 stays and only the empty half and the
  // cruiserweight belt are filled.
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONTAGLADIES0", 0), 56);
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONTAGLADIES1", 0), 9995);

  // Other belts are left to the championship setup.
  Store().DeleteAll();
  Store().SetInt("Federation", 0);
  // Neither belt is one of the two with a local holder, so starting the player writes no holder at
  // all.
  record.champOne = TMT::HARDCORE;
  record.champTwo = TMT::POWER;
  StoreSFed(record);
  player = StartedPlayer();
  EXPECT_FALSE(Store().HasKey("SECONDCHAMPIONCRUISERWEIGHT"));
  EXPECT_FALSE(Store().HasKey("SECONDCHAMPIONTAGLADIES0"));
  EXPECT_FALSE(Store().HasKey("SECONDCHAMPIONHARDCORE"));
}

// ---- switching ----

TEST_F(SecondFedTest, SwitchingLoadsTheOtherBrandAndKeepsBothPlayedCounts) {
  // Five finished shows for the main brand; three finished and one unfinished for the second.
  auto player = PlayerWithSecondBrand(5, 3, 1);
  ASSERT_EQ(player->MyShows().size(), 5u);
  player->SwitchFed();
  EXPECT_TRUE(player->IsSecondFed());
  EXPECT_EQ(player->SecondFedKey(), "SECOND");
  EXPECT_EQ(player->MyShows().size(), 4u);
  EXPECT_EQ(player->SFed()->synced1, 5);
  // Four shows are loaded but only three count as played, as the last is unfinished. The main
  // brand's five is noted before its list is replaced.
  EXPECT_EQ(player->SFed()->synced2, 3);
  // The champion map is the second brand's, with its own optional belts and keys.
  ASSERT_EQ(player->champions.size(), 6u);
  EXPECT_TRUE(player->champions.Contains(TMT::HARDCORE));
  EXPECT_TRUE(player->champions.Contains(TMT::TAGTV));
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONHARDCORE", 0), 10000);
  // The main brand's champions have not been loaded in this test yet, so its keys must still be
  // missing; they appear only after the switch back.
  EXPECT_FALSE(Store().HasKey("CHAMPIONWORLD"));
  EXPECT_EQ(showID, -1);
  EXPECT_EQ(calendarSwitches, 1);
  // The switch saves the record by itself, so the counts survive even if the game ends right
  // after.
  EXPECT_EQ(StoredSFed(), player->SFed());

  player->SwitchFed();
  EXPECT_FALSE(player->IsSecondFed());
  EXPECT_EQ(player->SecondFedKey(), "");
  EXPECT_EQ(player->MyShows().size(), 5u);
  EXPECT_EQ(player->champions.size(), 4u);
  EXPECT_EQ(Store().GetInt("CHAMPIONWORLD", 0), 10000);
  EXPECT_EQ(player->SFed()->synced1, 5);
  EXPECT_EQ(player->SFed()->synced2, 3);
  EXPECT_EQ(StoredSFed(), player->SFed());
}

TEST_F(SecondFedTest, PlayedShowCountCountsAnUnfinishedLastShowOut) {
  EXPECT_EQ(PlayerController::PlayedShowCount({}), 0);
  // A single unfinished show counts as none played, not as minus one.
  EXPECT_EQ(PlayerController::PlayedShowCount(Shows(0, 1)), 0);
  EXPECT_EQ(PlayerController::PlayedShowCount(Shows(3, 0)), 3);
  EXPECT_EQ(PlayerController::PlayedShowCount(Shows(3, 1)), 3);
  // Only the last entry is looked at. A null there counts as unfinished and comes off, while the
  // null before it is counted like a played show: 2 - 1 = 1.
  EXPECT_EQ(PlayerController::PlayedShowCount(ShowList{nullptr, nullptr}), 1);
}

// ---- release ----

TEST_F(SecondFedTest, ReleaseAroundAYearEndIsRefused) {
  struct Case {
    int32_t synced1, synced2;
    bool refused;
  };
  // In each refused row one count is 47 or 95, one short of a full multiple of 48, and the two are
  // at least 46 apart. 2 and 47 are 45 apart and pass; so do equal counts and close ones such as
  // 47 and 46.
  for (const Case& c : {Case{47, 96, true}, Case{47, 46, false}, Case{1, 47, true}, Case{95, 0, true},
                        Case{2, 47, false}, Case{47, 47, false}, Case{0, 0, false}}) {
    messages.clear();
    // A granted release leaves its wait flag in the store, which would carry over into the next
    // case.
    Store().DeleteAll();
    auto player = PlayerWithSecondBrand(2, 2, 0);
    // The counts are set on the record directly, as playing up to 96 shows is not needed to reach
    // the rule.
    player->SFed()->synced1 = c.synced1;
    player->SFed()->synced2 = c.synced2;
    player->ExitControl();
    // A refusal leaves the brand and its active flag as they were and shows the message; a granted
    // release drops both without a word and sets the wait flag.
    EXPECT_EQ(player->SFed().has_value(), c.refused) << c.synced1 << " " << c.synced2;
    EXPECT_EQ(player->IsSecondActive(), c.refused);
    EXPECT_EQ(messages, c.refused ? std::vector<std::string>{std::string(YEAR_END)} : std::vector<std::string>{});
    EXPECT_EQ(player->IsWaitOne(), !c.refused);
  }
}

TEST_F(SecondFedTest, ReleaseReturnsToTheMainBrandAndDropsTheSecondOnesData) {
  auto player = PlayerWithSecondBrand(4, 2, 0);
  // Released from the second brand's side, so the release must also bring back the main brand's
  // shows and key prefix.
  player->SwitchFed();  // playing the second brand
  ASSERT_TRUE(player->IsSecondFed());
  // Three flavor cards that the release has to take out of the collection, both from the owned ids
  // and from the cards themselves.
  for (int32_t id = 100003; id <= 100005; ++id) {
    auto angle = std::make_shared<FlavorBaseCard>();
    angle->id = id;
    angle->cardType = CardType::FLAVOR;
    player->AddCard(angle, true);
  }
  for (const char* key :
       {"SECONDHouseShows", "SECONDMyAwards", "SECONDMyVantorCalendar", "SECONDIsAngle", "CanRedeemTVRating",
        "FloatFed1", "FloatFed2", "FloatFed3", "FloatFed4", "SECONDMyRerollSegment"})
    Store().SetString(key, "x");
  const int32_t federation = Store().GetInt("SecondFederation", -1);
  // Starting the player or switching may have started the news already; from here only the release
  // counts.
  newsStarts = 0;

  player->ExitControl();
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(player->SFed());
  EXPECT_FALSE(player->IsSecondActive());
  EXPECT_FALSE(player->IsSecondFed());
  EXPECT_EQ(player->SecondFedKey(), "");
  EXPECT_TRUE(player->IsWaitOne());
  EXPECT_TRUE(Store().GetBool("IsWaitOne", false));
  // The main brand's four shows, not the second brand's two that were loaded a moment ago.
  EXPECT_EQ(player->MyShows().size(), 4u);
  for (const char* key : {"SFed", "SECONDMyVantorShows", "SECONDHouseShows", "SECONDMyAwards", "SECONDMyVantorCalendar",
                          "SECONDIsAngle", "CanRedeemTVRating", "FloatFed1", "FloatFed2", "FloatFed3", "FloatFed4"})
    EXPECT_FALSE(Store().HasKey(key)) << key;
  // Not everything goes on release: the reroll segment and the champion keys stay in the store,
  // and it is the next take-over that clears them.
  EXPECT_TRUE(Store().HasKey("SECONDMyRerollSegment"));
  EXPECT_TRUE(Store().HasKey("SECONDCHAMPIONWORLD"));
  // The rival's number outlives the brand, so a later take-over can still find the same rival.
  EXPECT_EQ(Store().GetInt("SecondFederation", -1), federation);
  for (int32_t id = 100003; id <= 100005; ++id) {
    EXPECT_FALSE(player->IsOwned(id));
    EXPECT_EQ(player->GetCard(id), nullptr);
  }
  EXPECT_EQ(secondUploads, 1);
  EXPECT_EQ(newsStarts, 1);

  // The next take-over waits for a show.
  player->TakeControl();
  // The flag set by the release works at once, without a restart in between.
  EXPECT_EQ(messages, (std::vector<std::string>{std::string(WAIT_ONE)}));
}

// ---- rival rosters and drafts ----

TEST_F(SecondFedTest, RostersAlwaysLoadWithTenSlots) {
  // One list too long and one too short, with an empty slot in the middle of the second, show that
  // loading trims at the end, pads at the end and keeps positions.
  PlayerController::RosterList twelve, seven;
  for (int32_t i = 0; i < 12; ++i) twelve.push_back(Loan(i + 1, 500 + i));
  for (int32_t i = 0; i < 7; ++i) seven.push_back(i == 3 ? std::nullopt : std::optional(Loan(i + 1, 600 + i)));
  StoreRoster("Fed1RosterCards", twelve);
  StoreRoster("Fed2RosterCards", seven);
  Store().SetString("Fed3RosterCards", "not a roster");
  auto player = StartedPlayer();

  const auto& first = player->Fed1RosterCards();
  ASSERT_EQ(first.size(), 10u);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(first[static_cast<std::size_t>(i)], Loan(i + 1, 500 + i));

  const auto& second = player->Fed2RosterCards();
  ASSERT_EQ(second.size(), 10u);
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(second[static_cast<std::size_t>(i)].has_value(), i != 3);
  for (std::size_t i = 7; i < 10; ++i) EXPECT_FALSE(second[i]);

  // Text that can't be read gives ten empty slots, so code that indexes a slot never finds a
  // shorter list.
  EXPECT_EQ(player->Fed3RosterCards(), PlayerController::RosterList(10));
  // Loans are asked for by character number. 509 sits in the tenth and last slot, and 510 was in
  // the eleventh, which was cut. 603 would have been in the slot left empty.
  EXPECT_TRUE(player->IsInOtherFed(509));
  EXPECT_FALSE(player->IsInOtherFed(510));
  EXPECT_TRUE(player->IsInOtherFed(606));
  EXPECT_FALSE(player->IsInOtherFed(603));
}

TEST_F(SecondFedTest, LoansCountDownToZeroAndAreSaved) {
  auto player = StartedPlayer();
  // With one show left, the first update brings it to 0 and the second must not take it below. The
  // other loan goes from 48 to 46.
  player->Fed2RosterCards()[4] = Loan(7, 70, 1);
  player->Fed3RosterCards()[0] = Loan(8, 80, 48);
  player->UpdateOtherFeds();
  player->UpdateOtherFeds();
  EXPECT_EQ(player->Fed2RosterCards()[4]->shows, 0);
  EXPECT_EQ(player->Fed3RosterCards()[0]->shows, 46);
  // A loan that has run down to 0 still occupies its slot and still counts as membership.
  EXPECT_TRUE(player->IsInOtherFed(70));

  // The test makes no save call, so a new player can see these numbers only if the update stored
  // them.
  auto reloaded = StartedPlayer();
  EXPECT_EQ(reloaded->Fed2RosterCards()[4], Loan(7, 70, 0));
  EXPECT_EQ(reloaded->Fed3RosterCards()[0], Loan(8, 80, 46));
}

TEST_F(SecondFedTest, DraftMembershipByCharacterOrByAnyGimmickVersion) {
  // A character with two catalogue versions.
  int32_t character = -1;
  std::vector<int32_t> versions;
  // Takes the first character with two or more cards from the catalogue, so the test isn't tied to
  // a fixed id.
  for (const auto& [number, cards] : DataLoader::Instance().gimmicks)
    if (cards.size() >= 2) {
      character = number;
      versions = cards;
      break;
    }
  ASSERT_GE(versions.size(), 2u);

  auto player = StartedPlayer();
  EXPECT_FALSE(player->IsAnyoneInFed());
  EXPECT_EQ(player->IsInCertainFed(character), -1);

  // Without the new-draft flag a draft holds character numbers, and the number is looked up
  // directly.
  player->Fed2DraftCards() = {character};
  EXPECT_TRUE(player->IsInOtherDraft(character));
  // The answer is a position counted from zero: the second draft gives 1, and -1 means nowhere.
  EXPECT_EQ(player->IsInCertainFed(character), 1);
  EXPECT_TRUE(player->IsAnyoneInFed());

  player->SetIsNewDraft(true);
  // With the flag set a draft holds card ids, so a character belongs to it when any one of its
  // versions is listed.
  player->Fed2DraftCards() = {versions[1]};
  player->Fed3DraftCards() = {versions[0]};
  EXPECT_TRUE(player->IsInCertainDraft(character, player->Fed2DraftCards()));
  EXPECT_TRUE(player->IsInOtherDraft(character));
  // Versions of the character now sit in both the second and the third draft, and the earlier one
  // decides the answer.
  EXPECT_EQ(player->IsInCertainFed(character), 1);
  EXPECT_FALSE(player->IsInOtherDraft(-12345));
  EXPECT_EQ(player->IsInCertainFed(-12345), -1);

  player->Fed2DraftCards().clear();
  player->Fed3DraftCards().clear();
  EXPECT_FALSE(player->IsAnyoneInFed());
  player->Fed1RosterCards()[9] = Loan(versions[0], character);
  // The slot was written directly, so the lookup by character number has to be rebuilt before the
  // questions below are asked.
  player->HashRosterCards();
  // Rosters are numbered after the three drafts, so the first roster answers 3, even from its last
  // slot.
  EXPECT_EQ(player->IsInCertainFed(character), 3);
  EXPECT_TRUE(player->IsAnyoneInFed());
}

TEST_F(SecondFedTest, ANewStyleDraftGivesUpCharacterNumbers) {
  const auto& wrestlers = DataLoader::Instance().wrestlers;
  // Two cards of different characters are needed: the result is a set, and two versions of one
  // character would collapse into a single number.
  std::vector<std::shared_ptr<WrestlerBaseCard>> two;
  for (const auto& [id, card] : wrestlers)
    if (card && (two.empty() || card->characterNumber != two[0]->characterNumber)) {
      two.push_back(card);
      if (two.size() == 2) break;
    }
  ASSERT_EQ(two.size(), 2u);
  auto player = StartedPlayer();
  player->SFed() = PlayerController::SecondFed{};
  player->SetIsNewDraft(true);
  // 99999 matches no card in the result: the draft is emptied of it as well, but no character
  // number is added for it.
  std::set<int32_t> draft{two[0]->id, two[1]->id, 99999};
  player->SendFed(draft);
  EXPECT_TRUE(draft.empty());
  // The draft listed card ids, while the brand's record keeps the character numbers behind them.
  EXPECT_EQ(player->SFed()->wrestlers, (std::set<int32_t>{two[0]->characterNumber, two[1]->characterNumber}));
  EXPECT_EQ(IPlayerController::Instance().SFedWrestlers(), player->SFed()->wrestlers);
}

TEST_F(SecondFedTest, StableFactionIdsFollowTheCataloguesFactions) {
  // A count known to the test, since the ids of the player's stables carry on after the
  // catalogue's factions.
  DataLoader::Instance().factions.resize(2);
  auto player = StartedPlayer();
  player->Stables().resize(3);
  player->Stables()[0].members[1] = 42;
  player->Stables()[2].members[5] = 42;
  player->Stables()[1].members[0] = 43;
  // With two factions, the stable at index 0 has id 2 + 0 + 1 = 3 and the one at index 2 has id 5.
  // The slot a member sits in makes no difference, and a character in two stables gets both ids,
  // in stable order.
  EXPECT_EQ(player->GetFactionID(42), (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(player->GetFactionID(43), (std::vector<int32_t>{4}));
  EXPECT_TRUE(player->GetFactionID(44).empty());
}

}  // namespace
