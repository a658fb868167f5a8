// The saved state: Start and Init on fresh and older saves, each loader's upgrades and defaults,
// damaged values, the brand prefix, the small operations, and a full save read back from disk.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "data/seams/UIMerchTableSeam.h"
#include "data/session/TutorialState.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Base64.h"
#include "player/SavedCardList.h"
#include "player/ShowListText.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;

class PlayerPersistenceTest : public PlayerTest {
 protected:
  static ShowList Shows(int count, bool finished) {
    ShowList shows;
    for (int i = 0; i < count; ++i) {
      auto show = std::make_shared<Show>();
      show->id = i;
      show->showFinished = finished;
      shows.push_back(show);
    }
    return shows;
  }

  static std::vector<PlayerController::Stable> NamedStables(int count) {
    std::vector<PlayerController::Stable> stables(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) stables[static_cast<std::size_t>(i)].name = "S" + std::to_string(i);
    return stables;
  }
};

TEST_F(PlayerPersistenceTest, FreshInitOutsideTheTutorial) {
  auto player = StartedPlayer();
  EXPECT_EQ(player->Calendar().years.size(), 20u);
  EXPECT_EQ(player->YearCurrent(), 1980);
  EXPECT_TRUE(player->MyShows().empty());
  EXPECT_TRUE(player->HouseShows().empty());
  EXPECT_TRUE(player->MyAutofill().empty());
  EXPECT_TRUE(player->FavoriteCards().empty());
  EXPECT_EQ(Store().GetInt("FavoriteSortOption", 1), 0);
  EXPECT_TRUE(Store().GetBool("FavoriteSortOptionAdjust"));
  // The starter cards join an otherwise empty collection.
  EXPECT_EQ(player->MyCards().size(), 3u);
  for (int32_t id : {9995, 571, 288}) EXPECT_TRUE(player->IsOwned(id)) << id;
  ASSERT_EQ(player->StablesCount(), 9);
  for (int i = 0; i < 9; ++i) {
    const auto& stable = player->Stables()[static_cast<std::size_t>(i)];
    EXPECT_EQ(stable.unlocked, i < 2) << i;
    EXPECT_EQ(stable.background, -1);
    EXPECT_FLOAT_EQ(stable.BColor().y, 0.5f);
  }
  // Defaults are not written back.
  EXPECT_FALSE(Store().HasKey("MyTeams"));
  EXPECT_FALSE(Store().HasKey("MyVantorCalendar"));
  // Every catalogue wrestler has a finisher entry at 0.
  const auto wrestler = CatalogueWrestler(571);
  ASSERT_TRUE(wrestler);
  const auto key = wrestler->characterFinisher + std::to_string(wrestler->characterNumber);
  ASSERT_TRUE(player->MyFinishers().count(key));
  EXPECT_EQ(player->MyFinishers().at(key), PlayerController::Finishers{});
  // The shop wrestler is owed its debut bonus; the local starter gets no commissioner bonus.
  EXPECT_TRUE(player->DebutBonus().count(571));
}

TEST_F(PlayerPersistenceTest, TheTutorialGetsNoStarterCards) {
  TutorialState::Instance().running = true;
  auto player = StartedPlayer();
  EXPECT_TRUE(player->MyCards().empty());
}

TEST_F(PlayerPersistenceTest, FavouritesSortChoiceIsResetOnlyOnce) {
  Store().SetInt("FavoriteSortOption", 1);
  { StartedPlayer(); }
  EXPECT_EQ(Store().GetInt("FavoriteSortOption"), 0);
  Store().SetInt("FavoriteSortOption", 1);
  { StartedPlayer(); }
  EXPECT_EQ(Store().GetInt("FavoriteSortOption"), 1);
}

TEST_F(PlayerPersistenceTest, LegacyCurrenciesMoveToTheEncipheredKeys) {
  Store().SetInt("Cash", 2500);
  Store().SetInt("Tokens", 40);
  PlayerController player;
  player.Start();
  EXPECT_EQ(player.Cash(), 2500);
  EXPECT_EQ(player.VisualCash(), 2500);
  EXPECT_EQ(player.Tokens(), 40);
  EXPECT_EQ(player.Gimmicks(), 0);
  EXPECT_TRUE(Store().HasKey("CryptoCash"));
  EXPECT_FALSE(Store().HasKey("Cash"));
  EXPECT_FALSE(Store().HasKey("Tokens"));
  EXPECT_EQ(Helper::TryDecrypt(Store().GetString("CryptoCash")), "2500");
}

TEST_F(PlayerPersistenceTest, LegacyCurrencyStaysWhenTheCipherIsUnusable) {
  platform::Settings::Override("cipher.key", "short");
  Helper::ReloadCipherSettings();
  Store().SetInt("Cash", 2500);
  PlayerController player;
  player.Start();
  EXPECT_EQ(Store().GetInt("Cash"), 2500);
}

TEST_F(PlayerPersistenceTest, ValuesOfTheWrongTypeOrOutOfRangeReadAsDefaults) {
  Store().SetString("Federation", "3");
  Store().SetInt("GameMode", 9);
  Store().SetInt("ChampOneType", 77);
  Store().SetInt("CryptoCash", 50);
  Store().SetBool("StartYear", true);
  PlayerController player;
  player.Start();
  EXPECT_EQ(player.Federation(), -1);
  EXPECT_EQ(player.GameMode(), GameMode::PROGRAMM);
  EXPECT_EQ(player.ChampOneType(), Segment::TitleMatchType::NONE);
  EXPECT_EQ(player.StartYear(), 1980);
  EXPECT_EQ(player.Cash(), 0);
}

TEST_F(PlayerPersistenceTest, ABlobOfAnotherRecordTypeCountsAsAbsent) {
  // A valid stable list stored where the favourites, the finishers and the cards belong.
  const std::string stables = Helper::Serialize(PlayerController::StablesRecord{NamedStables(9)});
  for (const char* key : {"FavoriteCards", "MyFinishers", "MyVantorCards", "MyVantorCalendar", "MyAutofill"})
    Store().SetString(key, stables);
  Store().SetString("MyTeams", Helper::Serialize(PlayerController::IntSetRecord{{1, 2, 3}}));
  auto player = StartedPlayer();
  EXPECT_TRUE(player->FavoriteCards().empty());
  EXPECT_EQ(player->MyCards().size(), 3u);
  EXPECT_EQ(player->Calendar().years.size(), 20u);
  EXPECT_EQ(player->StablesCount(), 9);
  EXPECT_EQ(player->Stables()[0].name, "");
}

TEST_F(PlayerPersistenceTest, DamagedShowListsLoadEmpty) {
  const std::string good = ShowListText::Encode(Shows(2, true));
  for (const std::string& text :
       {std::string("this is not base64!"), platform::Base64::Encode(std::string_view("not gzip")),
        StringZipExtensions::Compress("{not json"), StringZipExtensions::Compress("[1,2]"),
        StringZipExtensions::Compress(R"({"Items":5})"), good.substr(0, good.size() / 2)}) {
    Store().SetString("MyVantorShows", text);
    auto player = StartedPlayer();
    EXPECT_TRUE(player->MyShows().empty()) << text;
  }
}

// Each saved collection read entry by entry: one entry that does not read is left out of a set
// or map, or left empty in its place in a list, and everything else loads.
TEST_F(PlayerPersistenceTest, EverySavedCollectionLosesOnlyItsUnreadableEntry) {
  const auto spoiled = [](const std::string& blob) { return test::SpoilInt(blob, 777); };
  using Record = PlayerController;
  Record::RosterList roster(10);
  roster[0] = Record::Roster{.id = 571, .num = 173};
  roster[2] = Record::Roster{.id = 1, .num = 1, .shows = 777};
  roster[4] = Record::Roster{.id = 2, .num = 2};
  struct Case {
    const char* key;
    std::string stored;
    std::function<void(const PlayerController&)> check;
    std::string logged = ": 1 of its entries did not read";
  };
  const Case cases[] =
      {
          {"FavoriteCards", spoiled(Helper::Serialize(Record::IntSetRecord{{5, 777, 9}})),
           [](const PlayerController& p) {
             EXPECT_EQ(p.FavoriteCards(), (std::set<int32_t>{5, 9}));
           }},
          {"MyAutofill", spoiled(Helper::Serialize(Record::IntListRecord{{1, 777, 1}})),
           [](const PlayerController& p) {
             EXPECT_EQ(p.MyAutofill(), (std::vector<int32_t>{1, 0, 1}));
           }},
          {"MyAwards", spoiled(Helper::Serialize(Record::AwardsRecord{{{0, {11, 12}}, {1, {777}}, {2, {13}}}})),
           [](const PlayerController& p) {
             EXPECT_EQ(p.Awards(), (std::map<int32_t, std::vector<int32_t>>{{0, {11, 12}}, {2, {13}}}));
           }},
          {"MyFinishers",
           spoiled(
               Helper::Serialize(Record::FinishersRecord{{{"Quarry Slam1", {3, 2}}, {"Velvet Hammer1", {777, 1}}}})),
           [](const PlayerController& p) {
             EXPECT_EQ(p.MyFinishers().at("Quarry Slam1"), (Record::Finishers{3, 2}));
             // Gone from the store, then added afresh as a catalogue wrestler's finisher.
             EXPECT_EQ(p.MyFinishers().at("Velvet Hammer1"), (Record::Finishers{0, 0}));
           }},
          {"Fed1RosterCards", spoiled(Helper::Serialize(Record::RosterListRecord{roster})),
           [](const PlayerController& p) {
             ASSERT_EQ(p.Fed1RosterCards().size(), 10u);
             EXPECT_EQ(p.Fed1RosterCards()[0]->id, 571);
             EXPECT_FALSE(p.Fed1RosterCards()[2]);
             EXPECT_EQ(p.Fed1RosterCards()[4]->id, 2);
             EXPECT_EQ(p.FedHashRosterCards(), (std::set<int32_t>{2, 173}));
           }},
          {"MyVantorShows", StringZipExtensions::Compress(R"({"Items":[{"id":4},1,{"id":6},"x"]})"),
           [](const PlayerController& p) {
             // A show's place is its date: the odd entries stay as empty places.
             ASSERT_EQ(p.MyShows().size(), 4u);
             EXPECT_EQ(p.MyShows()[0]->id, 4);
             EXPECT_FALSE(p.MyShows()[1]);
             EXPECT_EQ(p.MyShows()[2]->id, 6);
             EXPECT_FALSE(p.MyShows()[3]);
           },
           ": 2 of its entries are no show"},
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Store().DeleteAll();
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    Store().SetString(c.key, c.stored);
    auto player = StartedPlayer();
    c.check(*player);
    const auto lines = platform::RecentLogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(c.logged) != std::string::npos; }));
  }
}

TEST_F(PlayerPersistenceTest, AStartYearOutsideTheCalendarReadsAsTheNearerBound) {
  struct Case {
    int32_t stored;
    int32_t startYear;
    std::size_t years;
  };
  for (const Case& c :
       {Case{std::numeric_limits<int32_t>::min(), 1900, 100}, Case{-2000000, 1900, 100}, Case{1850, 1900, 100},
        Case{1980, 1980, 20}, Case{2100, 2000, 0}, Case{std::numeric_limits<int32_t>::max(), 2000, 0}}) {
    Store().DeleteAll();
    Store().SetInt("StartYear", c.stored);
    auto player = StartedPlayer();
    EXPECT_EQ(player->StartYear(), c.startYear) << c.stored;
    EXPECT_EQ(player->Calendar().years.size(), c.years) << c.stored;
  }
}

TEST_F(PlayerPersistenceTest, OnlyBeltsAreTakenAsOptionalBelts) {
  using TMT = Segment::TitleMatchType;
  struct Case {
    int32_t stored;
    TMT read;
  };
  for (const Case& c : {Case{0, TMT::TAG}, Case{13, TMT::TAGLADIESTRIOS}, Case{14, TMT::NONE}, Case{19, TMT::NONE},
                        Case{22, TMT::NONE}, Case{23, TMT::NONE}, Case{-1, TMT::NONE}}) {
    Store().DeleteAll();
    Store().SetInt("ChampOneType", c.stored);
    Store().SetInt("ChampTwoType", c.stored);
    PlayerController player;
    player.Start();
    EXPECT_EQ(player.ChampOneType(), c.read) << c.stored;
    EXPECT_EQ(player.ChampTwoType(), c.read) << c.stored;
  }
  // A slot identifier stored as the second brand's belt reads as none, so the brand's starting
  // belts are applied; its record still loads.
  Store().DeleteAll();
  PlayerController::SecondFed record;
  record.champOne = TMT::TAGTRIOS2;
  record.champTwo = TMT::POWER;
  Store().SetString("SFed", Helper::Serialize(record));
  auto player = StartedPlayer();
  ASSERT_TRUE(player->SFed());
  EXPECT_EQ(player->SFed()->champOne, TMT::CRUISERWEIGHT);
  EXPECT_EQ(player->SFed()->champTwo, TMT::TAGLADIES);
}

TEST_F(PlayerPersistenceTest, EveryFourthShowIsAPayPerView) {
  Store().SetString("MyVantorShows", ShowListText::Encode(Shows(12, true)));
  auto player = StartedPlayer();
  ASSERT_EQ(player->MyShows().size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(player->MyShows()[i]->isP4V, i % 4 == 3) << i;
}

TEST_F(PlayerPersistenceTest, AutofillDefaultsFromTheShows) {
  auto shows = Shows(3, true);
  shows[1]->autofill = true;
  Store().SetString("MyVantorShows", ShowListText::Encode(shows));
  auto player = StartedPlayer();
  EXPECT_EQ(player->MyAutofill(), (std::vector<int32_t>{0, 1, 0}));
  EXPECT_EQ(player->GetAutofillYear(), 1);
  EXPECT_FALSE(Store().HasKey("MyAutofill"));
}

TEST_F(PlayerPersistenceTest, SecondBrandDropsHouseShowsFinishedBeyondItsLastWeeklyShow) {
  ShowList house;
  for (const auto& [id, finished] : {std::pair{6, true}, {6, false}, {5, true}}) {
    auto show = std::make_shared<Show>();
    show->id = id;
    show->showFinished = finished;
    house.push_back(show);
  }
  Store().SetString("SECONDMyVantorShows", ShowListText::Encode(Shows(20, true)));
  Store().SetString("SECONDHouseShows", ShowListText::Encode(house));
  Store().SetString("HouseShows", ShowListText::Encode(house));

  PlayerController player;
  player.Start();
  player.SetIsSecondFed(true);
  player.SetSecondFedKey("SECOND");
  player.Init();
  ASSERT_EQ(player.HouseShows().size(), 2u);
  EXPECT_FALSE(player.HouseShows()[0]->showFinished);
  EXPECT_EQ(player.HouseShows()[1]->id, 5);
  EXPECT_EQ(ShowListText::Decode(Store().GetString("SECONDHouseShows"))->size(), 2u);
  // The main brand's keys are untouched.
  EXPECT_EQ(ShowListText::Decode(Store().GetString("HouseShows"))->size(), 3u);
}

TEST_F(PlayerPersistenceTest, BrandKeysAreIndependent) {
  PlayerController player;
  player.MyShows() = Shows(4, true);
  player.SaveMyShows();
  player.SetSecondFedKey("SECOND");
  player.MyShows() = Shows(1, false);
  player.SaveMyShows();
  player.SetAwards({7, 8});
  EXPECT_EQ(ShowListText::Decode(Store().GetString("MyVantorShows"))->size(), 4u);
  EXPECT_EQ(ShowListText::Decode(Store().GetString("SECONDMyVantorShows"))->size(), 1u);
  EXPECT_TRUE(Store().HasKey("SECONDMyAwards"));
  EXPECT_FALSE(Store().HasKey("MyAwards"));
}

TEST_F(PlayerPersistenceTest, StableListsGrowToNine) {
  for (int stored : {4, 5, 6, 9, 3}) {
    Store().DeleteAll();
    Store().SetString("MyTeams", Helper::Serialize(PlayerController::StablesRecord{NamedStables(stored)}));
    auto player = StartedPlayer();
    const auto& stables = player->Stables();
    EXPECT_EQ(player->StablesCount(), stored == 3 ? 3 : 9) << stored;
    if (stored == 6) {
      EXPECT_EQ(stables[8].name, "S5");
      for (int i = 5; i <= 7; ++i) EXPECT_EQ(stables[static_cast<std::size_t>(i)].name, "");
    }
    if (stored == 4) {
      EXPECT_EQ(stables[0].name, "S0");
    }
    const auto saved = Helper::Deserialize<PlayerController::StablesRecord>(Store().GetString("MyTeams"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->value.size(), stables.size());
  }
}

TEST_F(PlayerPersistenceTest, ResetMyStablesKeepsTheBoughtFlags) {
  auto stables = NamedStables(9);
  stables[2].unlocked = true;
  stables[2].fifth = true;
  stables[2].members = {1, 2, 3, 4, 5, 6};
  stables[2].msShows = {3, 3, 3, 3, 3, 3};
  Store().SetString("MyTeams", Helper::Serialize(PlayerController::StablesRecord{stables}));
  auto player = StartedPlayer();
  player->ResetMyStables();
  const auto& stable = player->Stables()[2];
  EXPECT_EQ(stable.name, "");
  EXPECT_TRUE(stable.unlocked);
  EXPECT_TRUE(stable.fifth);
  EXPECT_EQ(stable.members, (std::array<int32_t, 6>{}));
  EXPECT_FLOAT_EQ(stable.BColor().x, 80.0f / 255.0f);
  EXPECT_FLOAT_EQ(stable.BColor().z, 234.0f / 255.0f);
  EXPECT_FLOAT_EQ(stable.NColor().y, 1.0f);
  const auto saved = Helper::Deserialize<PlayerController::StablesRecord>(Store().GetString("MyTeams"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->value[2], stable);
}

TEST_F(PlayerPersistenceTest, LatestShowId) {
  PlayerController player;
  EXPECT_EQ(player.GetLatestShowID(), -1);
  player.MyShows() = Shows(8, true);
  player.MyShows()[7]->showFinished = false;
  player.MyShows()[6]->currentWeek = 2;
  EXPECT_EQ(player.GetLatestShowID(), 6);
  player.MyShows() = Shows(4, true);
  player.MyShows()[3]->currentWeek = 3;
  EXPECT_EQ(player.GetLatestShowID(), 2);
  player.MyShows() = Shows(1, false);
  EXPECT_EQ(player.GetLatestShowID(), -1);
}

TEST_F(PlayerPersistenceTest, AwardsOncePerYear) {
  PlayerController player;
  player.SetYear(2);
  EXPECT_FALSE(player.AwardExists());
  player.SetAwards({5, 6, 7});
  EXPECT_TRUE(player.AwardExists());
  const auto saved = Helper::Deserialize<PlayerController::AwardsRecord>(Store().GetString("MyAwards"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->value.at(2), (std::vector<int32_t>{5, 6, 7}));
}

TEST_F(PlayerPersistenceTest, ClearShowEmptiesTheCharactersSlotsOfTheOpenShow) {
  auto player = StartedPlayer();
  const auto leaving = CatalogueWrestler(571);
  ASSERT_TRUE(leaving);
  std::vector<int32_t> cleared;
  UIMerchTableSeam::clearID.Register([&](int32_t n) { cleared.push_back(n); });
  auto show = std::make_shared<Show>();
  Segment segment;
  segment.cardIDs = {571, 9995};
  segment.cards = {leaving, CatalogueWrestler(9995)};
  show->segments.push_back(segment);
  player->MyShows().push_back(show);

  player->ClearShow(leaving->characterNumber);
  EXPECT_EQ(show->segments[0].cards[0], nullptr);
  EXPECT_NE(show->segments[0].cards[1], nullptr);
  EXPECT_EQ(show->segments[0].cardIDs, (std::vector<int32_t>{571, 9995}));
  EXPECT_TRUE(show->segments[0].isPendingSetup);
  EXPECT_EQ(cleared, (std::vector<int32_t>{leaving->characterNumber}));

  // A finished show is history and stays as it was.
  show->segments[0].cards[1] = CatalogueWrestler(9995);
  show->showFinished = true;
  player->ClearShow(CatalogueWrestler(9995)->characterNumber);
  EXPECT_NE(show->segments[0].cards[1], nullptr);
  UIMerchTableSeam::clearID.Unregister();
}

}  // namespace
