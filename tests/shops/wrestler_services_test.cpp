// The three services of the backstage carousel: who is listed, what the middle card costs and
// what a purchase changes.
#include <gtest/gtest.h>

#include <vector>

#include "shops/UIShopWrestlers.h"
#include "shops_fixture.h"

namespace tuvex::test {
namespace {

// Compared as a whole with the pop-up's text, colour tags included.
constexpr const char* NO_CASH = "You don't have enough <color=#60FFA9>Game Cash</color> for this!";

class WrestlerServicesTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    shop = Make<UIShopWrestlers>();
  }
  // Ids of the carousel's cells in their order. It reads myViewCards, which holds one cell per
  // character, and not myCards, which holds each owned version.
  std::vector<int32_t> ViewIds() const {
    std::vector<int32_t> ids;
    for (const auto& card : shop->myViewCards) ids.push_back(card->id);
    return ids;
  }
  UIShopWrestlers* shop = nullptr;
};

// Each row sets the current alignment, shows the card for a target and buys. Turning back to the
// card's base costs nothing from either end, Pure_Good or Pure_Evil, while the other turns are
// charged.
TEST_F(WrestlerServicesTest, AlignmentPricesByDistanceAndTheBaseIsFree) {
  struct Case {
    Align current, target;
    const char* text;
    int32_t taken;
  };
  const Case cases[] = {
      {Align::Pure_Good, Align::Pure_Evil, "<color=#FF606C>$ 30k</color>", 30000},
      {Align::Pure_Good, Align::Heroic, "<color=#60FFA9>Free</color>", 0},
      {Align::Pure_Evil, Align::Heroic, "<color=#60FFA9>Free</color>", 0},
      {Align::Dirty, Align::Tweener, "<color=#FF606C>$ 5k</color>", 5000},
  };
  auto ace = Own(100);
  ASSERT_NE(ace, nullptr);
  // The two free rows rest on Heroic being this card's base alignment.
  ASSERT_EQ(ace->characterAllignment, Align::Heroic);
  for (const Case& c : cases) {
    ace->currentCharacterAllignment = c.current;
    // Cash is put back for each row, so the check below measures that row's charge alone: 100000
    // less 30000 for the first.
    player->SetCash(100000);
    shop->PopulateFan(c.target);
    shop->ShowCurrentCard(Showing(ace));
    EXPECT_EQ(shop->CashText(), c.text) << UIShopWrestlers::AlignText(c.target);
    EXPECT_EQ(shop->confirm, "Are you sure you want to turn\n\n<size=50>Ace Early</size>\n\n" +
                                 UIShopWrestlers::AlignText(c.target) + "?\n\nCOST:\n" + c.text);
    shop->Apply();
    EXPECT_EQ(player->Cash(), 100000 - c.taken);
    EXPECT_EQ(ace->currentCharacterAllignment, c.target);
  }
  // The comparisons above build their text with AlignText itself, so one name is checked against a
  // literal.
  EXPECT_EQ(UIShopWrestlers::AlignText(Align::Pure_Evil), "Pure Evil");
}

// The current status is left out, and so is a target above the highest one reached. Ace, base
// Midcard and now Main_Eventer, is offered Opener, Midcard and Upper_Midcard, but not Jobber,
// Main_Eventer or Legendary.
TEST_F(WrestlerServicesTest, StatusListsOnlyPromotedCardsWithinTheirRange) {
  auto ace = Own(100);   // base Midcard, promoted to Main_Eventer
  // Owned on purpose: his absence from each list shows that a card without a promotion is passed
  // over.
  auto bo = Own(7);      // never promoted
  auto cy = Own(8);      // a jobber promoted to Midcard
  ace->maxCharacterStatus = Status::Main_Eventer;
  ace->currentCharacterStatus = Status::Main_Eventer;
  cy->characterStatus = Status::Jobber;
  cy->maxCharacterStatus = Status::Midcard;
  cy->currentCharacterStatus = Status::Midcard;
  struct Case {
    Status target;
    bool ace, cy;
  };
  const Case cases[] = {{Status::Jobber, false, true},       {Status::Opener, true, true},
                        {Status::Midcard, true, false},      {Status::Upper_Midcard, true, false},
                        {Status::Main_Eventer, false, false}, {Status::Legendary, false, false}};
  for (const Case& c : cases) {
    shop->PopulateStatus(c.target);
    // Ace comes before Cy in the list, so the order of the two pushes matters to the comparison.
    std::vector<int32_t> expected;
    if (c.ace) expected.push_back(100);
    if (c.cy) expected.push_back(8);
    EXPECT_EQ(ViewIds(), expected) << UIShopWrestlers::StatusText(c.target);
    EXPECT_EQ(shop->ClearEnabled(), !expected.empty());
  }
  // The text names the last target filled in, which the loop left at Legendary with an empty list.
  EXPECT_EQ(shop->NoCardsText(), "You don't have any Wrestlers eligible to turn Legendary.");
  (void)bo;
}

// Main_Eventer to Opener is three ranks down and costs 15000, which works out at 5000 a rank, so
// 20000 leaves 5000. The label is plain here; the colour tag appears only in the question.
TEST_F(WrestlerServicesTest, StatusCostsByDistanceDownwardsToo) {
  auto ace = Own(100);
  ace->maxCharacterStatus = Status::Main_Eventer;
  ace->currentCharacterStatus = Status::Main_Eventer;
  player->SetCash(20000);
  shop->PopulateStatus(Status::Opener);
  shop->ShowCurrentCard(Showing(ace));
  EXPECT_EQ(shop->CashText(), "$ 15k");
  EXPECT_EQ(shop->confirm,
            "Are you sure you want to turn\n\n<size=50>Ace Early</size>\n\nOpener?\n\nCOST:\n<color=#FF606C>$ 15k</color>");
  shop->Apply();
  EXPECT_EQ(player->Cash(), 5000);
  EXPECT_EQ(ace->currentCharacterStatus, Status::Opener);
  EXPECT_TRUE(shop->myViewCards.empty()) << "the list is rebuilt: an Opener cannot turn Opener";
}

TEST_F(WrestlerServicesTest, HardcoreCostsAHundredThousandAndLeavesTheList) {
  auto bo = Own(7);
  // One dollar short of the price, to test the edge of the cash check.
  player->SetCash(99999);
  shop->PopulateHardcore();
  ASSERT_EQ(ViewIds(), std::vector<int32_t>{7});
  shop->ShowCurrentCard(Showing(bo));
  EXPECT_EQ(shop->CashText(), "$ 100k");
  shop->Apply();
  EXPECT_EQ(PopUp(), NO_CASH);
  EXPECT_FALSE(bo->hardcore);
  EXPECT_EQ(player->Cash(), 99999);
  player->SetCash(100000);
  // Bought without showing the card again: a refusal for lack of cash keeps the priced card. Cash
  // equal to the price is enough and ends at 0.
  shop->Apply();
  EXPECT_TRUE(bo->hardcore);
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_TRUE(shop->myViewCards.empty());
  EXPECT_EQ(shop->NoCardsText(), "You don't have any Wrestlers eligible to turn Hardcore.");
}

// Cards 100 and 250 are versions of one character, so both are listed in myCards but share a cell.
// The purchase goes to the version on show, and the other keeps its own hardcore flag.
TEST_F(WrestlerServicesTest, TwoVersionsGiveOneCellAndOnlyTheShownOneChanges) {
  auto early = Own(100);
  auto later = Own(250);
  player->SetCash(100000);
  shop->PopulateHardcore();
  EXPECT_EQ(shop->myCards.size(), 2u);
  EXPECT_EQ(shop->myViewCards.size(), 1u);
  shop->ShowCurrentCard(Showing(later));
  shop->Apply();
  EXPECT_TRUE(later->hardcore);
  EXPECT_FALSE(early->hardcore);
}

TEST_F(WrestlerServicesTest, NothingIsBoughtWithoutAPricedCard) {
  auto bo = Own(7);
  // Far above the price, so an unchanged balance cannot come from lack of cash.
  player->SetCash(500000);
  shop->PopulateHardcore();
  shop->ShowCurrentCard(nullptr);
  shop->Apply();
  EXPECT_EQ(player->Cash(), 500000);
  EXPECT_FALSE(bo->hardcore);
  view->card = nullptr;
  // A cell without a card must be accepted too; the next call then prices Bo, so that the rebuild
  // has something to forget.
  shop->ShowCurrentCard(view);
  shop->ShowCurrentCard(Showing(bo));
  shop->PopulateHardcore();  // a rebuild forgets the priced card
  shop->Apply();
  EXPECT_EQ(player->Cash(), 500000);
  EXPECT_FALSE(bo->hardcore);
  EXPECT_TRUE(Logged("nothing bought"));
}

// Letters count from 0 for A to 25 for Z. A letter nobody starts with takes the nearest earlier
// one that has a card, so 3 and 25 both land on index 2, Cy.
TEST_F(WrestlerServicesTest, LetterJumpFallsBackToEarlierLettersAndSwitchFindsTheCharacter) {
  Own(100);
  Own(7);
  Own(8);
  shop->PopulateHardcore();
  struct Case {
    int32_t letter, index;
  };
  // A: Ace, B: Bo, C: Cy; D..Z fall back to Cy.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {25, 2}};
  auto* slider = platform::CreateObject("Slider", holder)->AddComponent<platform::UISlider>();
  slider->SetWholeNumbers(true);
  slider->SetMinValue(0);
  slider->SetMaxValue(25);
  shop->alphabetSlider = slider;
  for (const Case& c : cases) {
    // Set without notifying, so the jump comes only from the direct call below.
    slider->SetValueWithoutNotify(static_cast<float>(c.letter));
    shop->OnLetterChange();
    EXPECT_EQ(shop->selectedIndex, c.index) << c.letter;
  }
  EXPECT_EQ(shop->SwitchToSelected(8), 2);
  EXPECT_EQ(shop->SwitchToSelected(9), -1) << "not owned";
  // A rebuild moves the slider home without a jump.
  shop->PopulateHardcore();
  EXPECT_TRUE(shop->isSkip);
  // The last case left the slider on 25, so 0 shows that the rebuild moved it.
  EXPECT_EQ(slider->Value(), 0);
}

}  // namespace
}  // namespace tuvex::test
