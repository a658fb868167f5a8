// The venue upgrade card: the price and size step it shows for each size, the purchase that
// grows the venue, and the refusals (short of cash, a venue at its largest, a second tap).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cards/VenueUpgrade.h"
#include "cards_fixture.h"
#include "data/cards/VenueBaseCard.h"
#include "support/booking_cards.h"

namespace tuvex::test {
namespace {

using Size = VenueBaseCard::VenueSize;

// Runs the upgrade card against one owned venue whose capacities and multiplier are fixed here, so
// the expected prices do not depend on catalogue data. Each test puts the venue at a size and seat
// count, displays the card, then reads its texts or buys. The card works out its offer when
// displayed, so a change to the venue shows only after another display call.
class VenueUpgradeTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    upgrade = cards->venueUpgrade.Get();
    ASSERT_NE(upgrade, nullptr);
    venue = std::dynamic_pointer_cast<VenueBaseCard>(OwnCatalogueCard(*player, 288));
    // The cast gives null if card 288 is not a venue. A fatal failure in SetUp keeps the test body
    // from running on a null pointer.
    ASSERT_NE(venue, nullptr);
    // One capacity per size, from Small to Max. An upgrade leads to the next entry, so a Medium
    // venue grows to 8000 seats.
    venue->capacity = {1000, 5000, 8000, 12000};
    venue->cashMultiplier = 2;
    controller->Open(ScreenType::CardView);
    Frames(1);
  }
  void At(Size size, int32_t seats) {
    venue->currentSize = size;
    venue->currentCapacity = seats;
  }
  bool Shown() const { return upgrade->GetGameObject()->ActiveSelf(); }

  VenueUpgrade* upgrade = nullptr;
  std::shared_ptr<VenueBaseCard> venue;
};

TEST_F(VenueUpgradeTest, EachSizeShowsItsStepAndPrice) {
  EXPECT_FALSE(Shown());
  struct Case {
    Size size;
    int32_t seats, multiplier;
    int32_t price;
    std::string cash, description;
  };
  // The price is the seats still missing up to the next size's capacity, times the multiplier:
  // (8000 - 7250) * 2 = 1500. Seats already gained within a size therefore lower it. Amounts below
  // a thousand are written in full, larger ones in k with a decimal where needed.
  const Case cases[] = {
      {Size::Medium, 5000, 2, 6000, "$ 6k", "Size: Medium to Large\nCrowd Capacity: 5000 to 8000"},
      {Size::Small, 4750, 2, 500, "$ 500", "Size: Small to Medium\nCrowd Capacity: 4750 to 5000"},
      {Size::Small, 4500, 2, 1000, "$ 1k", "Size: Small to Medium\nCrowd Capacity: 4500 to 5000"},
      {Size::Large, 8000, 3, 12000, "$ 12k", "Size: Large to Max\nCrowd Capacity: 8000 to 12000"},
      {Size::Medium, 7250, 2, 1500, "$ 1.5k", "Size: Medium to Large\nCrowd Capacity: 7250 to 8000"},
  };
  for (const Case& c : cases) {
    At(c.size, c.seats);
    venue->cashMultiplier = c.multiplier;
    upgrade->DisplayConfirmCard(venue);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(upgrade->price, c.price) << c.description;
    EXPECT_EQ(upgrade->cashAmount->Text(), c.cash);
    EXPECT_EQ(upgrade->description->Text(), c.description);
    EXPECT_EQ(upgrade->cardLogo->Text(), venue->Name());
    EXPECT_TRUE(upgrade->yes->Interactable());
  }
  upgrade->Close();
  EXPECT_FALSE(Shown());
}

TEST_F(VenueUpgradeTest, ExactlyThePriceBuysTheNextSizeOnceAndTheCardClosesItselfASecondLater) {
  At(Size::Medium, 5000);
  // Progress starts above zero so that the reset to 0 by the purchase can be seen.
  venue->currentProgress = 4;
  player->SetCash(6000);
  upgrade->DisplayConfirmCard(venue);
  upgrade->BuyCard();
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_EQ(venue->currentSize, Size::Large);
  EXPECT_EQ(venue->currentCapacity, 8000);
  EXPECT_EQ(venue->currentProgress, 0);
  EXPECT_FALSE(upgrade->yes->Interactable());
  EXPECT_FALSE(upgrade->no->Interactable());
  // A second tap before the card hides pays nothing more.
  player->SetCash(6000);
  upgrade->BuyCard();
  EXPECT_EQ(player->Cash(), 6000);
  EXPECT_EQ(venue->currentSize, Size::Large);
  // The card has to outlast 15 frames and be gone after 35, which brackets the delay without
  // fixing the exact frame.
  Frames(15);
  EXPECT_TRUE(Shown());
  Frames(20);
  EXPECT_FALSE(Shown());
}

TEST_F(VenueUpgradeTest, ShortOfCashShowsTheMessageAndPaysNothing) {
  At(Size::Medium, 5000);
  // One below the price of (8000 - 5000) * 2 = 6000, the nearest amount that must be refused.
  player->SetCash(5999);
  upgrade->DisplayConfirmCard(venue);
  upgrade->BuyCard();
  EXPECT_EQ(player->Cash(), 5999);
  EXPECT_EQ(venue->currentSize, Size::Medium);
  EXPECT_FALSE(Shown());
  EXPECT_NE(popUp->message->Text().find("Game Cash"), std::string::npos);
}

TEST_F(VenueUpgradeTest, AVenueAtItsLargestOffersNothingToBuy) {
  At(Size::Medium, 5000);
  // Showing a real offer first leaves a price of 6000 and an enabled button on the card. The
  // display at Max has to clear both, since the 100000 in cash would cover the old price.
  upgrade->DisplayConfirmCard(venue);
  At(Size::Max, 12000);
  player->SetCash(100000);
  upgrade->DisplayConfirmCard(venue);
  EXPECT_EQ(upgrade->cashAmount->Text(), "");
  EXPECT_FALSE(upgrade->yes->Interactable());
  EXPECT_TRUE(upgrade->no->Interactable());
  upgrade->BuyCard();
  EXPECT_EQ(player->Cash(), 100000);
  EXPECT_EQ(venue->currentSize, Size::Max);
  EXPECT_EQ(venue->currentProgress, 0);
}

}  // namespace
}  // namespace tuvex::test
