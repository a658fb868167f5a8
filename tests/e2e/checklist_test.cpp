// The collection checklist and the special card fronts end to end, in the game executable
// against the test's own tuvex-server: a new career is stored, then entered by CONTINUE. From
// the calendar's CHECKLIST the kinds are stepped round their circle and the order turned; a
// career given both draw sponsors, a merch card, a tag team, a faction feud and an X-factor
// shows them in the calendar's CARDS, a sponsor tab switched and the X-factor's help opened and
// closed by its OK.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>
#include <set>
#include <string>

#include "cards/CardListing.h"
#include "cards/CardTemplates.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "player/PlayerController.h"
#include "support/card_picking.h"
#include "support/played_month.h"
#include "support/pixels.h"
#include "support/stored_career.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";
const std::string LIST = "Canvas/SafeArea/CheckList/";

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

class ChecklistEndToEndTest : public PlayedMonthFixture {
 protected:
  ChecklistEndToEndTest() : PlayedMonthFixture("G:5656", "56") {}

  fs::path Store() const { return home.Path() / "game/store.sqlite"; }

  void ExpectLikeReferences(std::initializer_list<const char*> names) {
    const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
    for (const char* name : names)
      ExpectLikeReference(Shot(name), SCREENS_DIR / ("ref_" + std::string(name) + ".png"), update,
                          "TUVEX_UPDATE_SCREEN_REFS");
  }
};

TEST_F(ChecklistEndToEndTest, TheChecklistCountsOwnedWrestlersStepsItsKindsAndTurnsItsOrder) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  int owned = 0;
  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    for (const auto& [id, card] : DataLoader::Instance().wrestlers) owned += player.IsOwned(id);
  });
  const int total = static_cast<int>(DataLoader::Instance().wrestlers.size());
  ASSERT_GT(owned, 0) << "a new career starts with its roster";
  const std::string first = Quoted(LIST + "List/Viewport/Content/Cell 0/Number");
  std::string script = Continue(false) + "tap " + std::string(CALENDAR) + "CheckList\nframes 3\n"
      "assert-screen CheckList\n"
      "assert-text " + LIST + "Kind WRESTLER\n"
      "assert-text " + LIST + "Order A - Z\n"
      "assert-text " + LIST + "Collection Collection: " + std::to_string(owned) + "/" + std::to_string(total) + "\n"
      "assert-text " + first + " 1\n"
      "screenshot " + Shot("checklist_wrestlers") + "\n"
      "tap " + LIST + "Order\nframes 2\n"
      "assert-text " + LIST + "Order Z - A\n"
      "assert-text " + first + " " + std::to_string(total) + "\n"
      "screenshot " + Shot("checklist_reversed") + "\n"
      // A new kind opens A to Z.
      "tap " + LIST + "Kind\nframes 2\n"
      "assert-text " + LIST + "Kind VENUE\n"
      "assert-text " + LIST + "Order A - Z\n";
  for (const char* kind : {"MATCH", "MIC SPOT", "SKIT", "EVENT", "SPONSOR", "MERCH", "TAG TEAM"})
    script += "tap " + LIST + "Kind\nframes 2\nassert-text " + LIST + "Kind " + kind + "\n";
  script += "screenshot " + Shot("checklist_tag_teams") + "\n";
  for (const char* kind : {"FACTION FEUD", "FEUD", "WRESTLER"})
    script += "tap " + LIST + "Kind\nframes 2\nassert-text " + LIST + "Kind " + kind + "\n";
  script += "tap " + LIST + "Back\nframes 2\nassert-screen MainCalendar\n";
  ASSERT_FALSE(RunGame(script, "checklist").empty());
  ExpectLikeReferences({"checklist_wrestlers", "checklist_reversed", "checklist_tag_teams"});
}

TEST_F(ChecklistEndToEndTest, TheOtherKindsFrontsShowInTheCollectionWithTabsAndHelp) {
  ASSERT_FALSE(RunGame(NewCareer(), "new").empty());
  std::map<std::string, int> place;
  int32_t xfactor = 0;
  // The tabs follow the listing order of the group's sponsors, as the collection hands them over.
  std::vector<std::string> tabs;
  ChangeStoredCareer(Store(), [&](PlayerController& player) {
    const DataLoader& l = DataLoader::Instance();
    const auto flavor = [&](int32_t id) {
      if (const auto* found = l.flavors.Find(id); found && *found && !player.IsOwned(id))
        player.AddCard(std::make_shared<FlavorBaseCard>(**found), true);
    };
    flavor(589);
    flavor(590);
    for (const auto& [id, card] : l.flavors)
      if (card->cardType == CardType::MERCH && l.wrestlers.Find(card->unlockRequirements.MaxOut)) {
        flavor(id);
        break;
      }
    for (const CardType kind : {CardType::TAG_TEAM, CardType::FACTION_FEUD})
      for (const auto& [id, card] : l.flavors)
        if (card->cardType == kind && card->regVersion == 0) {
          flavor(id);
          break;
        }
    for (const auto& [id, card] : l.xfactors)
      if (card->art == "weapon") {
        xfactor = id;
        player.AddCard(std::make_shared<XFactorBaseCard>(*card), true);
        break;
      }
    player.SaveMyCards();
    std::set<int32_t> ids;
    for (const auto& card : player.MyCards())
      if (card) ids.insert(card->id);
    const CardListing::CardList ordered = CardListing::Ordered(player.MyCards(), CardListing::State{}, ids, player.MyCards());
    for (const auto& card : ordered)
      if (card && card->IsDrawSponsor()) tabs.push_back(card->id == 589 ? "DRAW" : card->id == 590 ? "DCO" : "DDQ");
    const CardListing::CardList listed = CardListing::Collapse(ordered);
    for (std::size_t i = 0; i < listed.size(); ++i) {
      const BaseCard* card = listed[i].get();
      if (!card) continue;
      const std::string key = card->IsDrawSponsor() ? "sponsor" : CardTemplates::KindName(card->cardType);
      if (!place.count(key)) place[key] = static_cast<int>(i);
    }
  });
  ASSERT_EQ(tabs.size(), 2u) << "the career holds the two draw sponsors";
  for (const char* kind : {"sponsor", "Merch", "Tag Team", "Faction Feud", "X-Factor"})
    ASSERT_TRUE(place.count(kind)) << kind << " is not listed";
  const auto cell = [&](const char* kind) {
    return std::string(CardPicking::CAROUSEL) + "/Viewport/Content/Card " + std::to_string(place[kind]);
  };
  const std::string sponsor = cell("sponsor") + "/Face";
  std::string script = Continue(false) + "tap " + std::string(CALENDAR) + "Cards\nframes 2\n" +
      CardPicking::CentreListed(place["sponsor"]) +
      "assert-active " + Quoted(sponsor + "/Tabs/Tab1") + "\n"
      "assert-text " + Quoted(sponsor + "/Tabs/Tab0") + " " + tabs[0] + "\n"
      "assert-text " + Quoted(sponsor + "/Tabs/Tab1") + " " + tabs[1] + "\n"
      "assert-inactive " + Quoted(sponsor + "/Tabs/Tab2") + "\n"
      "tap " + Quoted(sponsor + "/Tabs/Tab1") + "\nframes 2\n"
      "assert-store SponsorTab589 " + (tabs[1] == "DRAW" ? "589" : "590") + "\n"
      "screenshot " + Shot("front_sponsor") + "\n" +
      CardPicking::CentreListed(place["Merch"]) + "screenshot " + Shot("front_merch") + "\n" +
      CardPicking::CentreListed(place["Tag Team"]) + "screenshot " + Shot("front_tag_team") + "\n";
  ASSERT_FALSE(RunGame(script, "fronts").empty());
  // The feud and the X-factor in a run of their own: each run drags the carousel from its start,
  // and one run for all five fronts takes long on a busy machine.
  script = Continue(false) + "tap " + std::string(CALENDAR) + "Cards\nframes 2\n" +
      CardPicking::CentreListed(place["Faction Feud"]) + "screenshot " + Shot("front_feud") + "\n" +
      CardPicking::CentreListed(place["X-Factor"]) +
      "assert-active " + Quoted(cell("X-Factor") + "/Face/Front/Help") + "\n"
      "screenshot " + Shot("front_xfactor") + "\n"
      "tap " + Quoted(cell("X-Factor") + "/Face/Front/Help") + "\nframes 2\n"
      "assert-active Canvas/SafeArea/PopUp\n"
      "assert-text-contains Canvas/SafeArea/PopUp/Box/Message X-FACTOR\n"
      "screenshot " + Shot("front_xfactor_help") + "\n"
      // OK closes the help and leaves the X-factor in the middle of the carousel.
      "tap Canvas/SafeArea/PopUp/Box/OK\nframes 2\n"
      "assert-inactive Canvas/SafeArea/PopUp\n"
      "assert-screen CardView\n"
      "assert-active " + Quoted(cell("X-Factor") + "/Face/Front/Help") + "\n";
  ASSERT_FALSE(RunGame(script, "feud_xfactor").empty());
  ASSERT_NE(xfactor, 0);
  ExpectLikeReferences({"front_sponsor", "front_merch", "front_tag_team", "front_feud", "front_xfactor", "front_xfactor_help"});
}

}  // namespace
}  // namespace tuvex::test
