// A wrestler's own record reached from his card end to end, in the game executable against the
// test's own tuvex-server: a new career set up by taps is entered by CONTINUE; from the
// calendar's CARDS the collection's first wrestler is centred and turned, his status panel
// opened and its STATS control tapped, which opens the single record panel on him over the
// collection. The panel is pictured and checked against its reference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "cards/CardListing.h"
#include "data/cards/WrestlerBaseCard.h"
#include "player/PlayerController.h"
#include "support/card_picking.h"
#include "support/pixels.h"
#include "support/played_month.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

// Where the collection's browse list shows its first wrestler, or -1.
int FirstWrestlerPlace(const PlayerController& player) {
  std::set<int32_t> ids;
  for (const auto& card : player.MyCards())
    if (card) ids.insert(card->id);
  const CardListing::CardList listed =
      CardListing::Collapse(CardListing::Ordered(player.MyCards(), CardListing::State{}, ids, player.MyCards()));
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (dynamic_cast<const WrestlerBaseCard*>(listed[i].get())) return static_cast<int>(i);
  return -1;
}

class RecordsFromCardEndToEndTest : public PlayedMonthFixture {
 protected:
  RecordsFromCardEndToEndTest() : PlayedMonthFixture("G:6262", "62") {}
};

TEST_F(RecordsFromCardEndToEndTest, AWrestlersBackOpensHisSingleRecord) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  int place = -1;
  // Nothing is changed: the listing is read the way the collection orders it.
  ChangeStoredCareer(home.Path() / "game/store.sqlite",
                     [&place](PlayerController& player) { place = FirstWrestlerPlace(player); });
  ASSERT_GE(place, 0) << "a new career owns wrestlers";

  const std::string cell = std::string(CardPicking::CAROUSEL) + "/Viewport/Content/Card " + std::to_string(place);
  const std::string back = cell + "/Face/Back/WrestlerBack(Clone)";
  // The cells' names hold a blank: their paths are quoted.
  const auto q = [](const std::string& path) { return "\"" + path + "\""; };
  const std::string script = Continue(false) + "tap " + std::string(CALENDAR) + "Cards\nframes 2\n" +
                             CardPicking::CentreListed(place) + "tap " + CardPicking::CAROUSEL +
                             "\nadvance 1.5\nassert-active " + q(back) + "\ntap " + q(back + "/Data/TurnButton") +
                             "\nframes 2\nassert-active " + q(back + "/StatusPanel/Stats") + "\ntap " +
                             q(back + "/StatusPanel/Stats") +
                             "\nframes 2\nassert-active Canvas/SafeArea/StatSingle(Clone)\nassert-screen CardView\n"
                             "advance 1\nscreenshot " +
                             Shot("record_from_card") + "\n";
  ASSERT_FALSE(RunGame(script, "card").empty());

  ExpectLikeReference(Shot("record_from_card"), SCREENS_DIR / "ref_record_from_card.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
