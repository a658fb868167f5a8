// A month's tag team angle made of a catalogue team the player owns, end to end: the game run
// headless against its own tuvex-server. A career set up by taps is stored, then given (through
// the player state's own savers, before the next run's CONTINUE) a catalogue tag team and both
// its members, the team its only tag team card. After CONTINUE, nothing but taps: week 0's cell
// opens the angles, slot 1 is made a tag team and the owned team picked from OWNED TAG TEAMS;
// back on the angles screen the slot reveals the team's bonuses, shaking, each number rising by
// one. The reveal is screenshotted midway and checked against its reference.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "player/PlayerController.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
constexpr const char* SLOT = "Canvas/SafeArea/Angles/Angles/Viewport/Content/Angle1/";

// A catalogue tag team of one wrestler a side, both in the catalogue and in no other federation.
std::optional<int32_t> AnyTeam(const PlayerController& player) {
  const DataLoader& loader = DataLoader::Instance();
  const auto usable = [&](int32_t id) {
    const auto* w = loader.wrestlers.Find(id);
    return w && *w && !(*w)->isIcon && !player.IsInOtherFed((*w)->characterNumber) &&
           !player.IsInOtherDraft((*w)->characterNumber);
  };
  for (const auto& [id, card] : loader.flavors) {
    if (!card || card->cardType != CardType::TAG_TEAM || card->icon != 0) continue;
    if (card->CardsA().size() != 1 || card->CardsB().size() != 1) continue;
    if (card->CardsA().front() != card->CardsB().front() && usable(card->CardsA().front()) &&
        usable(card->CardsB().front()))
      return id;
  }
  return std::nullopt;
}

class AnglesRevealEndToEndTest : public PlayedMonthFixture {
 protected:
  AnglesRevealEndToEndTest() : PlayedMonthFixture("G:5353", "53") {}
};

TEST_F(AnglesRevealEndToEndTest, AnOwnedTagTeamPickedForAnAngleRevealsItsBonusesRisingByOne) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::optional<int32_t> team;
  std::array<int32_t, 4> bonuses{};
  ChangeStoredCareer(home.Path() / "game/store.sqlite", [&](PlayerController& player) {
    team = AnyTeam(player);
    if (!team) return;
    const DataLoader& loader = DataLoader::Instance();
    const auto card = *loader.flavors.Find(*team);
    bonuses = {card->bonuses.Skill, card->bonuses.Mic, card->bonuses.Pop, card->bonuses.Push};
    std::vector<int32_t> teams;
    for (const auto& owned : player.MyCards())
      if (owned && owned->cardType == CardType::TAG_TEAM) teams.push_back(owned->id);
    for (const int32_t id : teams) player.RemoveCard(id);
    for (const int32_t member : {card->CardsA().front(), card->CardsB().front()})
      if (!player.IsOwned(member)) player.AddCard(loader.GetCard(member), true);
    player.AddCard(loader.GetCard(*team), true);
    player.SaveMyCards();
  });
  ASSERT_TRUE(team) << "the catalogue has a tag team";

  // Before the reveal's pulses (from 2.5 s) the numbers are the card's; after them (4.2 s) each
  // is one more. The picture is taken at 3 s: the numbers in front, the first one pulsed.
  std::string before, after;
  for (std::size_t i = 0; i < bonuses.size(); ++i) {
    const std::string value = std::string(SLOT) + "Tags/Reveal/Stats/Value" + std::to_string(i);
    before += "assert-text " + value + " +" + std::to_string(bonuses[i]) + "\n";
    after += "assert-text " + value + " +" + std::to_string(bonuses[i] + 1) + "\n";
  }
  ASSERT_FALSE(RunGame(Continue(false) + "tap " + WeekCell(0) + "\nframes 2\nassert-screen Angles\nadvance 1\n" +
                           "tap " + SLOT + "Selection/TagTeam\nframes 2\nassert-active " + SLOT + "Tags\n" + "tap " +
                           SLOT + "Tags/PickTag\nframes 2\nassert-screen CardView\n" + CardPicking::PickListed(0) +
                           "assert-screen Angles\nadvance 1.2\n" + before + "advance 1.8\nscreenshot " +
                           Shot("angles_reveal") + "\nadvance 2\n" + after,
                       "reveal")
                   .empty());
  ExpectLikeReference(Shot("angles_reveal"), SCREENS_DIR / "ref_angles_reveal.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
