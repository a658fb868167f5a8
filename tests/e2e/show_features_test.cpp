// The board's show-wide features in the game executable, by taps from a stored career entered by
// CONTINUE (February of the first year, 60,000 cash, 30 wrestler cards and the merch cards): the week's show
// autofilled for its price and shuffled for free, an extra segment slot bought and filled with a
// skit booked by hand, the merch table looked at, two tiles swapped in rearrange mode by a finger
// drag, and the show started. The skit setup, the merch table and the autofilled board are
// screenshotted and checked against their references in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "support/booking_road.h"
#include "support/card_picking.h"
#include "support/local_game.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* BOARD = "Canvas/SafeArea/ShowSetup/";
constexpr const char* LIST = "Canvas/SafeArea/ShowSetup/List/Viewport/Content/";
constexpr const char* CASH = "Canvas/SafeArea/HUD/Cash/Amount";
constexpr const char* SKIT = "Canvas/SafeArea/SkitSetup/";

class ShowFeaturesTest : public PlayedMonthFixture {
 protected:
  ShowFeaturesTest() : PlayedMonthFixture("G:4141", "41") {}

  // The stored career's player state, loaded from the run's store, changed and saved.
  void ChangeStoredCareer(const std::function<void(PlayerController&)>& change) {
    auto previous =
        platform::KeyValueStore::SwapInstance(platform::KeyValueStore::Open(home.Path() / "game/store.sqlite"));
    DataLoader::Instance().LoadCatalogue();
    {
      PlayerController player;
      player.Start();
      player.Init();
      change(player);
    }
    platform::KeyValueStore::SwapInstance(std::move(previous));
  }

  // January played (its four shows finished), February's to book; the cash and the wrestler
  // cards an extra segment slot asks for.
  static void February(PlayerController& player) {
    player.SetMonth(1);
    ShowList& shows = player.MyShows();
    shows.clear();
    for (int32_t i = 0; i < 4; ++i) {
      auto played = std::make_shared<Show>();
      played->id = i;
      played->showFinished = true;
      played->venueCard = Show::STANDARD_VENUE;
      shows.push_back(played);
    }
    player.SaveMyShows();
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) {
      if (player.GetWrestlers().size() >= 30) break;
      if (!player.IsOwned(id)) player.AddCard(DataLoader::Instance().GetCard(id), true);
    }
    // The merch cards, which the table sells for the wrestlers booked.
    for (const auto& [id, card] : DataLoader::Instance().flavors)
      if (card->cardType == CardType::MERCH && !player.IsOwned(id)) player.AddCard(DataLoader::Instance().GetCard(id), true);
    player.SaveMyCards();
    player.SetCash(60000);
    // Straight to the results when the show starts (the settings' switch).
    platform::KeyValueStore::Instance().SetBool("SkipShow", true);
  }

  // From the calendar, the month's last cell's pay-per-view of type 0 taken.
  static std::string ChoosePayPerView() {
    return "tap " + WeekCell(3) +
           "\nadvance 1\nassert-active Canvas/SafeArea/AddP4V(Clone)\n"
           "tap Canvas/SafeArea/AddP4V(Clone)/Box/List/Viewport/Content/Option0\n"
           "assert-screen ShowPreview\nadvance 1\ntap Canvas/SafeArea/ShowPreview/Select\n"
           "assert-screen MainCalendar\nadvance 1\n";
  }

  static std::string Cash(const std::string& amount) {
    return "advance 1\nassert-text " + std::string(CASH) + " $ " + amount + "\n";
  }

  // The tiles' names on a dumped board, top to bottom.
  static std::vector<std::string> Order(const ObjectDump& board) {
    std::vector<std::string> names;
    for (const int tile : BookingRoad::Tiles(board)) names.push_back(board.Name(tile));
    return names;
  }
};

TEST_F(ShowFeaturesTest, AutofillShuffleAnExtraSkitTheMerchTableAndARearrangedOrderByTaps) {
  ASSERT_FALSE(RunGame("frames 1\nwait-until active Canvas/SafeArea/Main 60\nwait-until net-idle 20\n" +
                           RoadToCalendar(-680) + "wait-until net-idle 20\nassert-store IsGameStarted true\n",
                       "new")
                   .empty());
  ChangeStoredCareer(February);
  const std::string open = "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n";
  const std::string script =
      Continue(true) + ChoosePayPerView() + NoAnglesChosen() + open + Cash("60,000") +
      // The paid autofill: asked, charged its price, the button then a free shuffle.
      "assert-text " + BOARD + "Autofill/Price $ 500\n"
      "tap " + BOARD + "Autofill\nframes 1\n"
      "assert-text-contains " + BOARD + "VerifyTextCash(Clone)/Box/Message ONE-TIME cost\n"
      "tap " + BOARD + "VerifyTextCash(Clone)/Box/Yes\nadvance 1\n" + Cash("59,500") +
      "assert-text " + BOARD + "Autofill/Label Shuffle\nassert-text " + BOARD + "Autofill/Price Free!\n"
      "drag " + BOARD + "List 0 -6000 0.2\nadvance 1\nscreenshot " + Shot("show_features_autofilled") + "\n"
      "tap " + BOARD + "Autofill\nadvance 1\n" + Cash("59,500") +
      // An extra slot for the week's shows, bought under the tiles; its empty tile opens the
      // bonus-segment screen, where a skit is chosen.
      "drag " + BOARD + "List 0 6000 0.2\nadvance 1\n"
      "tap " + LIST + "Bonus/Bonus0\nframes 1\n"
      "assert-text-contains " + BOARD + "VerifyTextCash(Clone)/Box/Message $ 50k\n"
      "tap " + BOARD + "VerifyTextCash(Clone)/Box/Yes\nadvance 1\n" + Cash("9,500") +
      "assert-store AddSegment01 true\n"
      "drag " + BOARD + "List 0 -6000 0.2\nadvance 1\n"
      "tap " + LIST + "Extra0/Box\nframes 2\nassert-screen AddSegment\nadvance 1\n"
      "tap Canvas/SafeArea/AddSegment/List/Viewport/Content/SKIT\nframes 2\nassert-screen ShowSetup\nadvance 1\n"
      // The skit, first on the show, booked by hand: its card, a wrestler, the rest by quick pick.
      "drag " + BOARD + "List 0 -6000 0.2\nadvance 1\n"
      "tap " + LIST + "Tile0/Box\nframes 2\nassert-screen SkitSetup\nadvance 1\n"
      "tap " + SKIT + "Slots/Viewport/Content/Skit/Choose\nframes 1\n" + CardPicking::PickListed(0) +
      "assert-screen SkitSetup\nadvance 1\n"
      "tap " + SKIT + "Slots/Viewport/Content/Team1Wrestler/Choose\nframes 1\n" + CardPicking::PickListed(0) +
      "assert-screen SkitSetup\nadvance 1\n";
  std::string quick;
  for (int i = 0; i < 5; ++i) quick += "tap " + std::string(SKIT) + "Quick0\nframes 1\n";
  const std::string rest =
      quick + "advance 1\nscreenshot " + Shot("show_features_skit") + "\n"
      "tap " + SKIT + "BookIt\nframes 2\nassert-screen ShowSetup\nadvance 1\n"
      // The merch table the autofill laid, and back.
      "drag " + BOARD + "List 0 6000 0.2\nadvance 1\n"
      "tap " + LIST + "MerchTable\nframes 2\nassert-screen MerchTable\nadvance 1\n"
      "assert-text Canvas/SafeArea/MerchTable/Autofill/Price Free!\n"
      "screenshot " + Shot("show_features_merch") + "\n"
      "tap Canvas/SafeArea/MerchTable/Back\nframes 2\nassert-screen ShowSetup\nadvance 1\n"
      // Rearranged: the list shrinks, the second tile is dragged up above the first, and the
      // list comes back to full size.
      "drag " + BOARD + "List 0 -6000 0.2\nadvance 1\n"
      "dump-tree " + std::string(BookingRoad::BOARD) + "\n"
      "tap " + BOARD + "Rearrange\nadvance 1\n"
      "drag " + LIST + "Tile1/Box 0 260 1\nadvance 1\n"
      "tap " + BOARD + "Rearrange\nadvance 1\n"
      "dump-tree " + std::string(BookingRoad::BOARD) + "\n"
      "tap " + BOARD + "Start\nframes 2\nassert-screen ShowResults\n";
  const std::string output = RunGame(script + rest, "features");
  ASSERT_FALSE(output.empty());
  const std::vector<ObjectDump> boards = ObjectDump::All(output, std::string(BookingRoad::BOARD));
  ASSERT_EQ(boards.size(), 2U);
  const std::vector<std::string> before = Order(boards[0]);
  const std::vector<std::string> after = Order(boards[1]);
  ASSERT_GE(before.size(), 3U);
  // The second tile, dragged up past the first, now opens the show.
  std::vector<std::string> swapped = before;
  std::swap(swapped[0], swapped[1]);
  EXPECT_EQ(after, swapped);

  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"show_features_autofilled", "show_features_skit", "show_features_merch"})
    ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                        "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
