// A whole saved state written to a store file, the store closed and reopened from disk, and a
// new player state loaded from it: every value comes back equal.
#include <filesystem>
#include <unistd.h>

#include "player/SavedCardList.h"
#include "player/ShowListText.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using test::PlayerTest;
using TitleMatchType = Segment::TitleMatchType;

class PlayerRoundTripTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The process id keeps test runs going on side by side out of each other's directory, and
    // anything left from an earlier run is removed first.
    dir = std::filesystem::temp_directory_path() / ("tuvex_player_roundtrip_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }

  // The one test of the shipped catalogue with the player state: every shipped card saves and
  // loads back.
  void LoadCatalogue() override { test::LoadShippedCatalogue(); }

  void TearDown() override {
    // Swapping in a memory store lets go of the file before its directory is deleted. The base
    // tear-down then clears the memory store.
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    std::filesystem::remove_all(dir);
    PlayerTest::TearDown();
  }

  void OpenStoreFile() {
    auto store = platform::KeyValueStore::Open(dir / "store.sqlite");
    // A store that lives only in memory would make the reopening below meaningless, so persistence
    // is checked before it is used.
    ASSERT_TRUE(store->IsPersistent());
    platform::KeyValueStore::SetInstance(std::move(store));
  }

  std::filesystem::path dir;
};

// Everything a later run must find again, as comparable text.
std::string CardsText(const PlayerController& p) { return Helper::Serialize(SavedCardList{p.MyCards()}); }

TEST_F(PlayerRoundTripTest, AFullSaveReadsBackEqualFromDisk) {
  OpenStoreFile();
  // Declared outside the block because they must outlive the first player and be compared with the
  // second.
  std::string cards, shows, houseShows, calendar;
  std::vector<PlayerController::Stable> stables;
  std::map<std::string, PlayerController::Finishers> finishers;
  {
    PlayerController p;
    p.Start();
    p.Init();
    p.SetFederation(2);
    p.SetCommissioner(1);
    p.SetColorScheme(4);
    p.SetGameMode(GameMode::CLASSIC);
    p.SetSecondFederation(3);
    p.SetCash(123456);
    p.SetTokens(789);
    p.SetGimmicks(55);
    p.SetPower(7);
    p.SetStartYear(1984);
    p.SetYear(1);
    p.SetMonth(5);
    p.SetChampOneType(TitleMatchType::HARDCORE);
    p.SetChampTwoType(TitleMatchType::TAGTRIOS);
    p.SetIsWaitOne(true);
    // Written straight to the store rather than through the player; the second player must pick it
    // up when it starts.
    Store().SetBool("IsNewDraft", true);

    for (int32_t id : {1, 1001, 2, 3}) p.AddCard(OwnCopy(id));
    p.GetWrestlerCard(1)->currentStats.SkillBase = 33;
    p.GetWrestlerCard(1)->injured = true;
    p.GetWrestlerCard(1)->injureDuration = 3;
    p.GetWrestlerCard(1)->injureType = 9;
    p.GetWrestlerCard(1)->injureCount = 2;
    p.GetVenueCard(288)->currentProgress = 40;
    // Every load puts the local starter back to one point a rating; save it as a load leaves it.
    auto local = p.GetWrestlerCard(9995);
    local->currentStats.SkillBase = local->currentStats.MicBase = local->currentStats.PopBase = 1;
    for (int i = 0; i < 60; ++i) {
      auto show = std::make_shared<Show>();
      show->id = i;
      show->showFinished = i < 59;
      // Ratings run from 0.25 to 39.25 and then repeat. A quarter is exact in binary, so the text
      // comparison is not troubled by rounding.
      show->showRating = static_cast<float>(i % 40) + 0.25f;
      show->venueCard = 288;
      show->autofill = i % 3 == 0;
      show->isP4V = i % 4 == 3;
      p.MyShows().push_back(show);
      p.MyAutofill().push_back(i % 3 == 0 ? 1 : 0);
    }
    auto house = std::make_shared<Show>();
    house->id = 17;
    p.HouseShows().push_back(house);
    // Year 1, month 5 is the date the player is left on, so the current show type after loading
    // must come from this entry.
    p.Calendar().GetMonth(1, 5)->showTypeID = 2;
    // Awards are filed under the current year. Stepping back to year 0 files them there, which is
    // why the reloaded player, in year 1, has no award yet.
    p.SetYear(0);
    p.SetAwards({1, 2});
    p.SetYear(1);
    p.Stables()[3].name = "The Order";
    p.Stables()[3].unlocked = true;
    p.Stables()[3].members = {1, 2, 0, 0, 0, 0};
    p.Stables()[3].msShows = {4, 4, 0, 0, 0, 0};
    p.AddFavorite(1);
    p.AddFavorite2(2);
    p.MySkins() = {1, 5};
    p.SaveMySkins();
    p.HardcoreSwitch() = {2};
    p.SaveMyHardcore();
    // Whichever finisher entry comes first will do; it only has to differ from what a new player
    // starts with.
    p.MyFinishers().begin()->second = {3, 2};

    // These lists were edited in place through references, so they are written out here. Awards
    // and favourites get no such call and must come back all the same.
    p.SaveMyCards();
    p.SaveMyShows();
    p.SaveHouseShows();
    p.SaveMyAutofill();
    p.SaveMyCalendar();
    p.SaveMyStables();
    p.SaveMyFinishers();

    cards = CardsText(p);
    shows = ShowListText::Encode(p.MyShows());
    houseShows = ShowListText::Encode(p.HouseShows());
    calendar = Helper::Serialize(p.Calendar());
    stables = p.Stables();
    finishers = p.MyFinishers();
    // Pushed to disk before the store is swapped, as the next part may rely only on the file.
    ASSERT_TRUE(Store().Save());
  }
  // Close the file and come back as a new run would.
  platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
  // Cards can share catalogue objects, so a fresh catalogue keeps edits made in memory from
  // passing for values that were loaded.
  test::LoadShippedCatalogue();
  OpenStoreFile();

  PlayerController p;
  p.Start();
  p.Init();
  EXPECT_EQ(p.Federation(), 2);
  EXPECT_EQ(p.Commissioner(), 1);
  EXPECT_EQ(p.ColorScheme(), 4);
  EXPECT_EQ(p.GameMode(), GameMode::CLASSIC);
  EXPECT_EQ(Store().GetInt("SecondFederation"), 3);
  EXPECT_EQ(p.Cash(), 123456);
  EXPECT_EQ(p.VisualCash(), 123456);
  EXPECT_EQ(p.Tokens(), 789);
  EXPECT_EQ(p.Gimmicks(), 55);
  EXPECT_EQ(p.Power(), 7);
  EXPECT_EQ(p.StartYear(), 1984);
  EXPECT_EQ(p.Year(), 1);
  EXPECT_EQ(p.Month(), 5);
  EXPECT_EQ(p.ChampOneType(), TitleMatchType::HARDCORE);
  EXPECT_EQ(p.ChampTwoType(), TitleMatchType::TAGTRIOS);
  EXPECT_TRUE(p.IsNewDraft());
  EXPECT_EQ(Store().GetBool("IsWaitOne"), true);

  EXPECT_EQ(CardsText(p), cards);
  // Four cards were added above; 288, 571 and 9995 were already held by the started player. That
  // makes the seven counted at the end.
  EXPECT_EQ(p.MyOwnedCards(), (std::set<int32_t>{1, 2, 3, 288, 571, 1001, 9995}));
  const auto w = p.GetWrestlerCard(1);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->currentStats.SkillBase, 33);
  EXPECT_EQ(w->name, CatalogueWrestler(1)->name);
  EXPECT_EQ(p.GetVenueCard(288)->currentProgress, 40);
  // The owned cards again, without venue 288.
  EXPECT_EQ(p.DebutBonus(), (std::set<int32_t>{1, 2, 3, 571, 1001, 9995}));

  EXPECT_EQ(ShowListText::Encode(p.MyShows()), shows);
  EXPECT_EQ(ShowListText::Encode(p.HouseShows()), houseShows);
  EXPECT_EQ(Helper::Serialize(p.Calendar()), calendar);
  EXPECT_EQ(p.GetCurrentShowType(), 2);
  EXPECT_EQ(p.MyAutofill().size(), 60u);
  // Of the 60 entries, those from index 48 on belong to the second year, and among them 48, 51, 54
  // and 57 are set: four.
  EXPECT_EQ(p.GetAutofillYear(), 4);
  EXPECT_EQ(p.Awards(), (std::map<int32_t, std::vector<int32_t>>{{0, {1, 2}}}));
  EXPECT_FALSE(p.AwardExists());
  EXPECT_EQ(p.Stables(), stables);
  EXPECT_EQ(p.FavoriteCards(), (std::set<int32_t>{1}));
  EXPECT_EQ(p.Favorite2Cards(), (std::set<int32_t>{2}));
  EXPECT_EQ(p.MySkins(), (std::set<int32_t>{1, 5}));
  EXPECT_TRUE(p.IsHardcoreSwitched(2));
  EXPECT_EQ(p.MyFinishers(), finishers);
  EXPECT_EQ(Store().GetInt("MyCardsCount"), 7);
}

}  // namespace
