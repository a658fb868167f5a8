// The factions browser of the Factions screen: the feud line, the venue bonus picture, the
// members listed and their cells, the logos, the tune and the card hand-over to the browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/system/KeyValueStore.h"
#include "shell/kit/FactionArt.h"
#include "roster/FactionMember.h"
#include "roster/stables_fixture.h"

namespace tuvex::test {
namespace {

// Opens the factions browser inside the stables screen. The shown faction is a static index, so a
// test changes it and then calls UpdateFaction to redraw, without opening the screen again.
class FactionsTest : public StablesTest {
 protected:
  // The index is set before ShowBrowser, which draws whichever faction is current. It counts from
  // 0, unlike the numbers in a feud list.
  UIFactions* Browse(int32_t faction) {
    UIStables* stables = Open();
    UIFactions::currentFaction = faction;
    stables->ShowBrowser();
    Frames();
    return stables->gameFactions.Get();
  }
  // Keeps the browser's order, which the tests compare along with the ids.
  static std::vector<int32_t> Ids(const UIFactions& browser) {
    std::vector<int32_t> ids;
    for (const auto& card : browser.members) ids.push_back(card->id);
    return ids;
  }
};

TEST_F(FactionsTest, TheFeudLineNamesTheRivalsByTheirPlaceInTheList) {
  struct Case {
    std::vector<int32_t> feud;
    std::string text;
  };
  // Feud numbers count from 1: with three factions, 2 and 3 name the second and the third. 0, 4
  // and 9 lie outside the list and are dropped, so {1, 9} leaves one name without an "&", and {0,
  // 4} leaves nothing, not even the "FEUD:" heading.
  for (const Case& c : {Case{{2, 3}, "FEUD: Velvet Syndicate & Hollow Kings"}, Case{{1}, "FEUD: Iron Lantern"},
                        Case{{}, ""}, Case{{1, 9}, "FEUD: Iron Lantern"}, Case{{0, 4}, ""}})
    EXPECT_EQ(UIFactions::FeudText(c.feud), c.text);
  EXPECT_TRUE(LogContains("feud names faction number 9"));
  UIFactions* browser = Browse(0);
  EXPECT_EQ(browser->feud->Text(), "FEUD: Velvet Syndicate & Hollow Kings");
  UIFactions::currentFaction = 1;
  browser->UpdateFaction();
  // The second faction has no feud, so the line of the first must be wiped and not left standing.
  EXPECT_EQ(browser->feud->Text(), "");
  UIFactions::currentFaction = 2;
  browser->UpdateFaction();
  EXPECT_EQ(browser->feud->Text(), "FEUD: Iron Lantern");
}

TEST_F(FactionsTest, OnlyAnOwnedVenueOpens) {
  UIFactions* browser = Browse(0);
  // An id of 0 means the faction has no venue, and its picture is hidden altogether. An unowned
  // venue is still shown, but grey.
  EXPECT_EQ(browser->venueID, 0);
  EXPECT_FALSE(browser->venueBonus->GetGameObject()->ActiveSelf());
  UIFactions::currentFaction = 1;
  browser->UpdateFaction();
  EXPECT_EQ(browser->venueID, 276);
  EXPECT_TRUE(browser->venueBonus->GetGameObject()->ActiveSelf());
  EXPECT_EQ(browser->venueBonus->Material(), platform::MaterialKind::GRAYSCALE);
  auto* button = browser->venueBonus->GetGameObject()->GetComponent<platform::UIButton>();
  EXPECT_FALSE(button->IsInteractable());
  // Called directly, past the disabled button, so the method itself has to refuse a venue that is
  // not owned.
  browser->OpenCard();
  EXPECT_EQ(Current(), ScreenType::Factions);
  Own(276);
  // Ownership is looked up when the faction is drawn, so the picture takes its colour back only
  // after this call.
  browser->UpdateFaction();
  EXPECT_EQ(browser->venueBonus->Material(), platform::MaterialKind::DEFAULT);
  EXPECT_TRUE(button->IsInteractable());
}

TEST_F(FactionsTest, MembersComeFromTheCardsFactionLists) {
  UIFactions* browser = Browse(0);
  // Cards 100 and 250 belong to this faction and to the next as well: one card may list several
  // factions and must turn up under each.
  EXPECT_EQ(Ids(*browser), (std::vector<int32_t>{100, 250, 7}));
  UIFactions::currentFaction = 1;
  browser->UpdateFaction();
  EXPECT_EQ(Ids(*browser), (std::vector<int32_t>{100, 250}));
  UIFactions::currentFaction = 2;
  browser->UpdateFaction();
  EXPECT_EQ(Ids(*browser), (std::vector<int32_t>{8, 9}));
}

// The feud fronts' faction art comes from this browser's own rules: each catalogue faction's
// backdrop by its place in the list and its members as card ids, made at the first lookup.
TEST_F(FactionsTest, TheFeudFrontsFactionArtIsAuthoredFromTheBrowsersRules) {
  FactionArt& art = FactionArt::Instance();
  // Must come before the first Find, because that lookup fills the table.
  ASSERT_TRUE(art.factions.empty()) << "registering drops an earlier catalogue's table";
  ASSERT_TRUE(art.author);
  struct Case {
    int32_t number;
    std::string background;
    std::vector<std::string> members;
  };
  // Lookups count from 1 and backdrops from 0, so faction 1 has "FactionBackgrounds/0". Members
  // are strings here, while the browser holds the same ids as numbers.
  for (const Case& c : {Case{1, "FactionBackgrounds/0", {"100", "250", "7"}}, Case{2, "FactionBackgrounds/1", {"100", "250"}},
                        Case{3, "FactionBackgrounds/2", {"8", "9"}}}) {
    const FactionArt::Faction* faction = art.Find(c.number);
    ASSERT_NE(faction, nullptr) << c.number;
    EXPECT_EQ(faction->background, c.background);
    EXPECT_EQ(faction->members, c.members) << c.number;
    EXPECT_NE(platform::Sprite::Load(faction->background), nullptr) << "the backdrop is drawn";
  }
  EXPECT_EQ(art.Find(0), nullptr);
  EXPECT_EQ(art.Find(4), nullptr);
  // Checked after the two failed lookups, so it also shows that a miss adds no entry.
  EXPECT_EQ(art.factions.size(), 3u);
}

TEST_F(FactionsTest, UnownedMembersAreGreyAndDoNotOpen) {
  // Owned before the browser opens, since cells and logos take their colour when they are drawn.
  Own(250);
  UIFactions* browser = Browse(0);
  Frames(2);
  std::vector<FactionMember*> cells;
  for (auto* cell : browser->scroller->ActiveCells()) cells.push_back(static_cast<FactionMember*>(cell));
  // An assertion that stops the test, because the loop below reads three cells by index.
  ASSERT_EQ(cells.size(), 3u);
  const platform::Color grey{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    int32_t id;
    bool owned;
  };
  const std::vector<Case> cases{{100, false}, {250, true}, {7, false}};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(cells[k]->GetGameObject()->Name(), "Cell " + std::to_string(k));
    EXPECT_EQ(cells[k]->id, cases[k].id);
    EXPECT_EQ(cells[k]->wrestler->IsInteractable(), cases[k].owned) << cases[k].id;
    EXPECT_EQ(cells[k]->label->GetColor(), cases[k].owned ? platform::Color::White() : grey) << cases[k].id;
  }
  EXPECT_FLOAT_EQ(browser->GetCellViewSize(*browser->scroller.Get(), 0), UIFactions::CELL);
  // The logos: the members' portraits, grey unless owned.
  EXPECT_EQ(browser->logoIds, (std::vector<int32_t>{100, 250, 7}));
  EXPECT_EQ(browser->logos[0]->Material(), platform::MaterialKind::GRAYSCALE);
  EXPECT_EQ(browser->logos[1]->Material(), platform::MaterialKind::DEFAULT);
  // Three members fill logos 0 to 2, and the fourth has nobody to show, so it is switched off.
  EXPECT_FALSE(browser->logos[3]->GetGameObject()->ActiveSelf());
  // An unowned member's card does not open.
  cells[0]->OpenCard();
  EXPECT_EQ(Current(), ScreenType::Factions);
}

TEST_F(FactionsTest, TheTunePlaysOnlyWithSoundOn) {
  platform::KeyValueStore::Instance().SetBool("Audio", false);
  UIFactions* browser = Browse(0);
  EXPECT_FALSE(browser->audioSource->IsPlaying());
  // The setting is read when a faction is drawn, so turning it on starts nothing until
  // UpdateFaction runs.
  platform::KeyValueStore::Instance().SetBool("Audio", true);
  browser->UpdateFaction();
  EXPECT_TRUE(browser->audioSource->IsPlaying());
  ASSERT_NE(browser->audioSource->GetClip(), nullptr);
  browser->Forward();
  EXPECT_TRUE(browser->audioSource->IsPlaying());
  browser->Forward();
  browser->Forward();
  EXPECT_FALSE(browser->audioSource->IsPlaying());
}

TEST_F(FactionsTest, TheCardsFactionButtonOpensTheBrowserOnItsFaction) {
  UIStables* stables = Open(false);
  // Leaves for another screen first, so that opening Factions below is a new showing, the moment
  // at which the hand-over is read.
  controller->Open(ScreenType::Shop);
  // Counts from 0, so 2 is the third faction, Hollow Kings. openFactions is what asks for the
  // browser instead of the editor, and it must be cleared once used so that a later visit is not
  // sent there again.
  CardHandOver::Instance().currentFaction = 2;
  CardHandOver::Instance().openFactions = true;
  controller->Open(ScreenType::Factions);
  Frames();
  ASSERT_TRUE(stables->gameFactions->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(stables->editor->ActiveSelf());
  EXPECT_EQ(stables->gameFactions->header->Text(), "Hollow Kings");
  EXPECT_FALSE(CardHandOver::Instance().openFactions);
  // Each faction has its own drawn backdrop.
  EXPECT_NE(stables->gameFactions->background->GetSprite(), nullptr);
}

}  // namespace
}  // namespace tuvex::test
