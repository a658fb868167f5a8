// A tag team card refused on the tag match setup, end to end: the game run headless against its
// own tuvex-server. A career set up by taps is stored, then given (through the player state's own
// savers, before the next run's CONTINUE) a catalogue tag team whose second member is injured,
// the team card its only side card. After CONTINUE, nothing but taps: week
// 0's tag match opened through its tile, the team card picked for the first side, which cannot
// seat both members; the message pop-up says why, the card leaves the side and stays in the
// collection, offered (and refused) again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "player/PlayerController.h"
#include "support/booking_road.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* TAG = "Canvas/SafeArea/TagMatchSetup";
constexpr const char* POP_UP = "Canvas/SafeArea/PopUp";
constexpr const char* SIDE_CARD = "Canvas/SafeArea/TagMatchSetup/Slots/Viewport/Content/Team1Flavor";

// The tag tile of a board: its place among the board's tiles, or -1.
int TagTile(const ObjectDump& board) {
  const std::vector<int> tiles = BookingRoad::Tiles(board);
  for (std::size_t i = 0; i < tiles.size(); ++i)
    if (board.Has(tiles[i], "UITagMatchSegment")) return static_cast<int>(i);
  return -1;
}

// The team card's members, as the player must own them for the refusal to be the injury's.
struct InjuredTeam {
  int32_t team = 0;
  int32_t healthy = 0;
  int32_t injured = 0;
};

class TagRefusalEndToEndTest : public PlayedMonthFixture {
 protected:
  TagRefusalEndToEndTest() : PlayedMonthFixture("G:4041", "41") {}

  // The stored career's player state, loaded from the run's store, changed and saved.
  void ChangeStoredCareer(const std::function<void(PlayerController&)>& change) {
    test::ChangeStoredCareer(home.Path() / "game/store.sqlite", change);
  }

  // A catalogue team of two men, one on each side of its card, neither a champion or another
  // federation's: the first such team, or none.
  static std::optional<InjuredTeam> PickTeam(const PlayerController& player) {
    const DataLoader& loader = DataLoader::Instance();
    const auto usable = [&](int32_t id) {
      const auto* w = loader.wrestlers.Find(id);
      return w && *w && (*w)->gender && !(*w)->isIcon && !(*w)->IsLocal() && !player.IsChampChar(id) &&
             !player.IsInOtherFed((*w)->characterNumber) && !player.IsInOtherDraft((*w)->characterNumber);
    };
    for (const auto& [id, card] : loader.flavors) {
      if (!card || card->cardType != CardType::TAG_TEAM || card->icon != 0) continue;
      if (card->CardsA().size() != 1 || card->CardsB().size() != 1) continue;
      const int32_t a = card->CardsA().front();
      const int32_t b = card->CardsB().front();
      if (a != b && usable(a) && usable(b)) return InjuredTeam{id, a, b};
    }
    return std::nullopt;
  }

  // Both members owned, the second injured for a few weeks, and the team card the only side card
  // in the collection, so that it is the one the side's card list offers first.
  static void OwnTeamWithAnInjury(PlayerController& player, const InjuredTeam& team) {
    const DataLoader& loader = DataLoader::Instance();
    for (const int32_t member : {team.healthy, team.injured})
      if (!player.IsOwned(member)) player.AddCard(loader.GetCard(member), true);
    std::vector<int32_t> sideCards;
    for (const auto& card : player.MyCards())
      if (card && std::dynamic_pointer_cast<FlavorBaseCard>(card)) sideCards.push_back(card->id);
    for (const int32_t id : sideCards) player.RemoveCard(id);
    player.AddCard(loader.GetCard(team.team), true);
    const auto* injured = loader.wrestlers.Find(team.injured);
    player.SetSkitInjured((*injured)->characterNumber, 3);
    player.SaveMyCards();
  }

  // The side card's list opened, its first card picked, and the refusal told.
  static std::string PickTeamAndSeeItRefused() {
    return "tap " + std::string(SIDE_CARD) + "/Choose\nframes 1\n" + BookingRoad::PickCard(0) + "assert-active " +
           POP_UP + "\nassert-text-contains " + POP_UP + "/Box/Message " + REFUSAL_FIRST + "\nassert-text-contains " +
           POP_UP + "/Box/Message " + REFUSAL_WHY + "\n";
  }

  // The refusal's two paragraphs (a script line holds no line break).
  static constexpr const char* REFUSAL_FIRST = "You don't have enough selectable Wrestlers to use this Tag Team card.";
  static constexpr const char* REFUSAL_WHY =
      "The Wrestlers needed may be injured or defending a championship belt on this show.";
};

TEST_F(TagRefusalEndToEndTest, ATagTeamCardWithAnInjuredMemberIsRefusedAndStaysInTheCollection) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::optional<InjuredTeam> team;
  ChangeStoredCareer([&team](PlayerController& player) {
    team = PickTeam(player);
    if (team) OwnTeamWithAnInjury(player, *team);
  });
  ASSERT_TRUE(team) << "the catalogue has a tag team of two men";

  std::string output = RunGame(Continue(false) + NoAnglesChosen() + DumpBoard(WeekCell(0)), "board");
  const std::optional<ObjectDump> week0 = Board(output, "board");
  ASSERT_TRUE(week0);
  const int tag = TagTile(*week0);
  ASSERT_GE(tag, 0) << "week 0's board has a tag match tile";

  // The refusal, its OK, and the same card offered and refused once more: it went back to the
  // collection, not lost.
  output = RunGame(Continue(false) + "tap " + WeekCell(0) + "\nassert-screen ShowSetup\nadvance 1\n" +
                       BookingRoad::OpenTileAt(*week0, static_cast<std::size_t>(tag)) +
                       "assert-screen TagMatchSetup\nadvance 1\n" + PickTeamAndSeeItRefused() +
                       "advance 0.5\nscreenshot " + Shot("tag_team_refused") + "\ntap " + POP_UP +
                       "/Box/OK\nframes 2\nassert-inactive " + POP_UP + "\nassert-screen TagMatchSetup\n" +
                       "dump-tree " + TAG + "\n" + PickTeamAndSeeItRefused() + "tap " + POP_UP +
                       "/Box/OK\nframes 2\nassert-screen TagMatchSetup\ndump-store\n",
                   "refused");
  ASSERT_FALSE(output.empty());
  const std::vector<ObjectDump> setups = ObjectDump::All(output, TAG);
  ASSERT_FALSE(setups.empty());
  const ObjectDump& setup = setups.back();
  const int sideCard = setup.Find("Slots/Viewport/Content/Team1Flavor/Logo");
  ASSERT_GE(sideCard, 0) << "the side's card row";
  EXPECT_FALSE(setup.Active(sideCard)) << "the refused card left the side";

  ExpectLikeReference(Shot("tag_team_refused"), SCREENS_DIR / "ref_tag_team_refused.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
