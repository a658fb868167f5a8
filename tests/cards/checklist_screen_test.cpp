// The collection checklist: the kinds in their circle, the count of owned among listed cards,
// the A to Z and Z to A orders with their numbers, the lines' ticks, colours and venue column.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/UIList.h"
#include "cards_fixture.h"
#include "data/catalogue/DataLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/format/Collation.h"
#include "platform/ui/RectTransform.h"

namespace tuvex::test {
namespace {

std::shared_ptr<FlavorBaseCard> Flavor(int32_t id, const std::string& name) {
  return MakeFlavor(id, CardType::TAG_TEAM, name);
}

// Compares two views of the checklist: checkLines, the whole list in its order, and the cells the
// scroller has on screen, which are what Lines returns.
class ChecklistTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    list = dynamic_cast<UIList*>(controller->GetScreen(ScreenType::CheckList));
    ASSERT_NE(list, nullptr);
  }
  void Open() {
    controller->Open(ScreenType::CheckList);
    Frames(2);
  }
  // The lines on screen, top first.
  std::vector<UILine*> Lines() const {
    std::vector<UILine*> out;
    // The cast is unchecked and relies on the checklist's scroller holding nothing but UILine
    // cells. Cards scrolled out of sight have no cell here.
    for (platform::UIRecyclingCell* cell : list->scroller->ActiveCells()) out.push_back(static_cast<UILine*>(cell));
    return out;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& card : list->checkLines) out.push_back(card->Name());
    return out;
  }
  // Presses the kind button until the kind is reached, and not at all when it is already shown.
  // END is not part of the circle, so asking for it would never return.
  void Step(UIList::CheckType to) {
    while (list->activeType != to) list->CheckListSwitchType();
  }
  // Puts the card into the catalogue, which makes it listed but not owned; owning it takes
  // player->AddCard.
  void AddFlavor(const std::shared_ptr<FlavorBaseCard>& card) { DataLoader::Instance().flavors.Add(card->id, card); }

  UIList* list = nullptr;
};

TEST_F(ChecklistTest, OpensOnWrestlersInAlphabeticalOrderWithNothingOwned) {
  Open();
  const auto total = DataLoader::Instance().wrestlers.size();
  EXPECT_EQ(list->type->Text(), "WRESTLER");
  EXPECT_EQ(list->order->Text(), "A - Z");
  EXPECT_EQ(list->collection->Text(), "Collection: 0/" + std::to_string(total));
  EXPECT_EQ(list->count, static_cast<int32_t>(total));
  const std::vector<std::string> names = Names();
  // The order is that of the platform's collation, so the check must use the same comparison and
  // not the plain one of strings.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                             [](const std::string& a, const std::string& b) { return platform::Collation::Less(a, b); }));
  const std::vector<UILine*> lines = Lines();
  ASSERT_FALSE(lines.empty());
  for (UILine* line : lines) {
    EXPECT_EQ(line->checkBox->GetSprite()->Name(), "CheckBoxes/uncheck");
    EXPECT_EQ(line->cardname->GetColor(), platform::Color::White());
    EXPECT_NE(line->type.Get(), nullptr) << "wrestlers get the venue column";
  }
  EXPECT_EQ(lines[0]->number->Text(), "1");
  EXPECT_EQ(lines[0]->cardname->Text(), names[0]);
}

TEST_F(ChecklistTest, OwnedCardsAreTickedInGreenAndCounted) {
  Own(7);
  Own(250);
  Open();
  const auto total = DataLoader::Instance().wrestlers.size();
  EXPECT_EQ(list->collection->Text(), "Collection: 2/" + std::to_string(total));
  int ticked = 0;
  for (UILine* line : Lines()) {
    // A cell is reused for different cards, so dataIndex, and not its place on screen, says which
    // card of checkLines it shows.
    const bool owned = player->IsOwned(list->checkLines[static_cast<std::size_t>(line->dataIndex)]->id);
    EXPECT_EQ(line->checkBox->GetSprite()->Name(), owned ? "CheckBoxes/check" : "CheckBoxes/uncheck");
    EXPECT_EQ(line->number->GetColor(), owned ? UIList::dgray : platform::Color::White());
    ticked += owned;
  }
  // Holds as long as both owned cards have a cell on screen, which the small catalogue allows.
  EXPECT_EQ(ticked, 2);
}

// A number belongs to the card and not to the line: with N cards the list turned round starts at N
// and counts down to 1.
TEST_F(ChecklistTest, TurningTheOrderKeepsEachCardsNumberAndTwiceRestoresIt) {
  Open();
  const std::vector<std::string> az = Names();
  list->SwitchOrder();
  Frames(1);
  EXPECT_EQ(list->order->Text(), "Z - A");
  std::vector<std::string> za = az;
  std::reverse(za.begin(), za.end());
  EXPECT_EQ(Names(), za);
  const std::vector<UILine*> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]->number->Text(), std::to_string(list->count)) << "the first line has the highest number";
  EXPECT_EQ(lines[0]->cardname->Text(), az.back());
  list->SwitchOrder();
  Frames(1);
  EXPECT_EQ(Names(), az);
  EXPECT_EQ(list->order->Text(), "A - Z");
  EXPECT_EQ(Lines()[0]->number->Text(), "1");
  // Switching the kind while turned shows the next kind A to Z.
  list->SwitchOrder();
  list->CheckListSwitchType();
  EXPECT_EQ(list->order->Text(), "A - Z");
  EXPECT_FALSE(list->isReverse);
  EXPECT_EQ(list->type->Text(), "VENUE");
}

TEST_F(ChecklistTest, TheKindButtonStepsThroughElevenKindsInACircle) {
  Open();
  // Starting from WRESTLER, eleven presses lead back to it, and the twelfth label, VENUE again,
  // proves that the circle closes.
  const char* labels[] = {"VENUE", "MATCH", "MIC SPOT", "SKIT", "EVENT", "SPONSOR", "MERCH",
                          "TAG TEAM", "FACTION FEUD", "FEUD", "WRESTLER", "VENUE"};
  for (const char* label : labels) {
    list->CheckListSwitchType();
    EXPECT_EQ(list->type->Text(), label);
    EXPECT_NE(list->activeType, UIList::CheckType::END);
  }
  EXPECT_EQ(UIList::Source(UIList::CheckType::END).size(), 0u);
  EXPECT_EQ(UIList::Source(UIList::CheckType::VENUE).size(), DataLoader::Instance().venues.size());
}

TEST_F(ChecklistTest, RepeatAnglesAreNeitherListedNorCountedAndEqualNamesKeepCatalogueOrder) {
  AddFlavor(Flavor(900, "High Flyers"));
  AddFlavor(Flavor(901, "High Flyers"));
  AddFlavor(Flavor(902, "Bash Bros"));
  // This card is in the catalogue and owned, with regVersion naming 900 as the card it repeats.
  // Neither number of the count may include it, so three of the four tag teams remain.
  auto repeat = Flavor(100001, "High Flyers Again");
  repeat->regVersion = 900;
  AddFlavor(repeat);
  // Owned: the repeat angle and an angle card that is in no catalogue.
  player->AddCard(repeat, true);
  player->AddCard(Flavor(100000, "Street Angle"), true);
  Open();
  Step(UIList::CheckType::TAG_TEAM);
  ASSERT_EQ(list->type->Text(), "TAG TEAM");
  std::vector<int32_t> ids;
  for (const auto& card : list->checkLines) ids.push_back(card->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{902, 900, 901}));
  EXPECT_EQ(list->collection->Text(), "Collection: 0/3") << "owned angles do not count";
  Frames(1);
  for (UILine* line : Lines()) EXPECT_EQ(line->checkBox->GetSprite()->Name(), "CheckBoxes/uncheck");
  EXPECT_EQ(Lines()[0]->type.Get(), nullptr) << "the short line";
  // A new object with the id 900 is enough to own the card: ownership goes by id, not by the
  // catalogue's object.
  player->AddCard(Flavor(900, "High Flyers"), true);
  // Step would do nothing while the tag teams are shown. One press away from them makes it go
  // round the circle, and the list is built again with the new card.
  list->CheckListSwitchType();
  Step(UIList::CheckType::TAG_TEAM);
  EXPECT_EQ(list->collection->Text(), "Collection: 1/3");
}

TEST_F(ChecklistTest, AWrestlersVenueColumnShowsTheFirstVenueFocusedOnOneOfItsFactions) {
  DataLoader& loader = DataLoader::Instance();
  std::vector<std::string> names;
  for (auto& [id, venue] : loader.venues) names.push_back(venue->Name());
  ASSERT_GE(names.size(), 3u);
  auto at = [&](int i) { return std::next(loader.venues.begin(), i)->second; };
  // The loop below depends on the order of these three: the venue for 12 comes before the one for
  // 3. The empty focus must match no wrestler.
  at(0)->focus = "";
  at(1)->focus = "12";
  at(2)->focus = "3";
  // The order of the venues decides, not that of the factions: both 3,12 and 12,3 give the second
  // venue. Factions are compared whole, so 13 matches neither 3 nor 12, and a wrestler without
  // factions gets no venue, despite the empty focus of the first.
  const std::pair<const char*, std::string> cases[] = {
      {"3", names[2]}, {"3,12", names[1]}, {"12,3", names[1]}, {"5", ""}, {"", ""}, {"13", ""}};
  for (const auto& [factions, venue] : cases) EXPECT_EQ(UILine::VenueOf(factions), venue) << factions;
}

// The venue column stays clear of the check box: a venue name too long for its column at the
// smallest text ends in an ellipsis inside it, and a short one is shown whole.
TEST_F(ChecklistTest, TheVenueColumnEndsBeforeTheCheckBoxWhateverTheVenuesName) {
  Open();
  const std::vector<UILine*> lines = Lines();
  ASSERT_FALSE(lines.empty());
  UILine* line = lines[0];
  ASSERT_NE(line->type.Get(), nullptr);
  const auto venue = platform::RectTransform::Of(line->type->GetGameObject())->WorldCorners();
  const auto box = platform::RectTransform::Of(line->checkBox->GetGameObject())->WorldCorners();
  // Corner 2 gives the column's right edge and corner 0 the check box's left edge.
  EXPECT_LT(venue[2].x, box[0].x) << "the venue column runs under the check box";
  // The flag tells whether the name must be cut. Long text shrinks first, but not below 32, and is
  // cut if it still does not fit.
  const std::pair<std::string, bool> cases[] = {
      {"Gilded Span of Saint Marrowmoor Memorial Coliseum", true}, {"Oakmouth Dome", false}};
  for (const auto& [name, cut] : cases) {
    line->type->SetText(name);
    Frames(1);
    const float width = platform::RectTransform::Of(line->type->GetGameObject())->Size().x;
    EXPECT_LE(line->type->Layout().contentWidth, width) << name;
    EXPECT_EQ(line->type->IsTruncated(), cut) << name;
    EXPECT_GE(line->type->FontSizeUsed(), 32) << name;
  }
}

}  // namespace
}  // namespace tuvex::test
