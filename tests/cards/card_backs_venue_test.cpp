// The venue card's back: its progress towards the next size and the upgrade it offers, the
// usage line, and the five-second refresh after a bought upgrade, which must never write to a
// back that was turned over again while it ran.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardViewBackVenue.h"
#include "cards/VenueUpgrade.h"
#include "cards_fixture.h"
#include "data/cards/VenueBaseCard.h"
#include "platform/engine/Engine.h"
#include "support/booking_cards.h"

namespace tuvex::test {
namespace {

using Size = VenueBaseCard::VenueSize;

// Fixture for the venue card. The player owns one venue whose sizes, capacity and multiplier are
// overwritten with fixed numbers, and the card screen is open. Tests change that shared card first
// and then call Turn, which fills a new back from it. Time passes only when a test runs frames, so
// the animation can be stopped at a chosen moment.
class VenueBackTest : public CardsTest {
 protected:
  void SetUp() override {
    CardsTest::SetUp();
    venue = std::dynamic_pointer_cast<VenueBaseCard>(OwnCatalogueCard(*player, 288));
    // The cast gives null if the catalogue card is not a venue. A fatal failure in SetUp keeps the
    // test body from running and using the null pointer.
    ASSERT_NE(venue, nullptr);
    venue->capacity = {1000, 5000, 8000, 12000};
    // Must not be zero, because a venue without a multiplier offers no upgrade and most of these
    // tests would then have nothing to look at.
    venue->cashMultiplier = 2;
    venue->currentSize = Size::Small;
    // Deliberately not one of the four listed capacities, so a back that prints 4000 must have
    // read the current value and not the list.
    venue->currentCapacity = 4000;
    controller->Open(ScreenType::CardView);
    Frames(1);
  }
  CardViewBackVenue* Turn(std::shared_ptr<VenueBaseCard> card) {
    platform::GameObject* parent = cards->GetGameObject();
    platform::GameObject* copy = platform::Instantiate(CardViewBackVenue::Template(parent), parent);
    copy->SetActive(true);
    auto* back = copy->GetComponent<CardViewBackVenue>();
    back->UpdateBackInfo(std::move(card));
    return back;
  }
  // Counts 30 frames to the second. The added half rounds to the nearest frame, since the cast
  // cuts off the fraction: 1.5 seconds gives 45.5 and so 45 frames, while a product that landed
  // just under a whole number would otherwise lose one.
  void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }
  static std::string Sprites(int n) {
    std::string line;
    for (int i = 0; i < n; ++i) line += "<sprite index=4>";
    return line;
  }

  std::shared_ptr<VenueBaseCard> venue;
};

TEST_F(VenueBackTest, AnOwnedVenueShowsItsProgressOrThePulsingUpgradePrompt) {
  struct Case {
    int32_t progress;
    const char* text;
    float fill;
    bool pulses;
  };
  // The goal is five shows, so 3 of 5 fills the bar to 0.6. At five the count gives way to the
  // prompt, and only then may the text pulse.
  for (const Case& c : std::vector<Case>{{3, "3/5", 0.6f, false},
                                         {4, "4/5", 0.8f, false},
                                         {5, "press to UPGRADE", 1, true},
                                         {0, "0/5", 0, false}}) {
    SCOPED_TRACE(c.text);
    venue->currentProgress = c.progress;
    auto* back = Turn(venue);
    EXPECT_TRUE(back->upgrade->ActiveSelf());
    EXPECT_EQ(back->progressText->Text(), c.text);
    EXPECT_FLOAT_EQ(back->progress->FillAmount(), c.fill);
    Seconds(1);
    // The pulse shows as a drop in the text's alpha. One second after turning it must be under 0.9
    // at the goal, and 0.9 or above in the other rows.
    EXPECT_EQ(back->progressText->GetColor().a < 0.9f, c.pulses);
    // Removed at once so that the backs of earlier rows do not keep running beside the next one.
    platform::DestroyImmediate(back->GetGameObject());
  }
  auto* small = Turn(venue);
  EXPECT_EQ(small->sizeText->Text(), "Small");
  EXPECT_EQ(small->capacityText->Text(), "4000");
  // The number of star sprites grows with the size: three for Small here, four for Medium after
  // the upgrade and five for Large.
  EXPECT_EQ(small->upgradeText->Text(), Sprites(3) + " Shows\nto upgrade to next size:");
}

TEST_F(VenueBackTest, NoUpgradeAreaAtMaxWithoutAMultiplierOrForAVenueNotOwned) {
  // The goal is already reached, so a missing upgrade area cannot be put down to too few shows.
  venue->currentProgress = 5;
  venue->currentSize = Size::Max;
  auto* biggest = Turn(venue);
  EXPECT_FALSE(biggest->upgrade->ActiveSelf());
  EXPECT_EQ(biggest->upgradeText->Text(), "Fully upgraded");
  venue->currentSize = Size::Large;
  EXPECT_EQ(Turn(venue)->upgradeText->Text(), Sprites(5) + " Shows\nto upgrade to next size:");
  venue->cashMultiplier = 0;
  EXPECT_FALSE(Turn(venue)->upgrade->ActiveSelf());

  // A copy of the owned card with another id, which makes it a venue the player does not have. The
  // multiplier is set again because the copy was taken after it became zero; ownership is then the
  // only reason left for hiding the area.
  auto other = std::make_shared<VenueBaseCard>(*venue);
  other->id = 99123;
  other->size = Size::Medium;
  other->currentSize = Size::Large;
  other->cashMultiplier = 2;
  auto* stranger = Turn(other);
  EXPECT_FALSE(stranger->upgrade->ActiveSelf());
  // A venue that is not owned shows its basic size, Medium, and ignores the current size of Large.
  EXPECT_EQ(stranger->sizeText->Text(), "Medium");
  // Its progress line still pulses once the goal is reached.
  Seconds(1);
  EXPECT_LT(stranger->progressText->GetColor().a, 0.9f);
}

TEST_F(VenueBackTest, TheUsageLineNamesTheShowsTheVenueMayHost) {
  struct Case {
    const char* limit;
    const char* usage;
  };
  // The fourth row is a limit that none of the others uses; it must read the same as BOTH.
  for (const Case& c : std::vector<Case>{{"REG", "Non-P4Vs"}, {"P4V", "P4V"}, {"BOTH", "All"}, {"ODD", "All"}}) {
    venue->venueLimit = c.limit;
    EXPECT_EQ(Turn(venue)->usageType->Text(), c.usage) << c.limit;
  }
  venue->costToPlay = 0;
  EXPECT_EQ(Turn(venue)->costText->Text(), "FREE");
  venue->costToPlay = 250;
  EXPECT_EQ(Turn(venue)->costText->Text(), "$ 250");
}

TEST_F(VenueBackTest, ATapOpensTheUpgradeCardOnlyAtTheGoal) {
  VenueUpgrade* confirm = cards->venueUpgrade.Get();
  ASSERT_NE(confirm, nullptr);
  // One show short of the goal, a tap must do nothing. At five the same call opens the
  // confirmation.
  venue->currentProgress = 4;
  Turn(venue)->Upgrade();
  EXPECT_FALSE(confirm->GetGameObject()->ActiveSelf());
  venue->currentProgress = 5;
  Turn(venue)->Upgrade();
  EXPECT_TRUE(confirm->GetGameObject()->ActiveSelf());
  // Compares pointers: the confirmation must work on the very card the player owns, or the
  // purchase would change a copy.
  EXPECT_EQ(confirm->card, venue);
}

TEST_F(VenueBackTest, ABoughtUpgradeErasesTheOldSizeTypesTheNewAndCountsTheCrowd) {
  venue->currentProgress = 5;
  auto* back = Turn(venue);
  // More than enough money, so that the purchase cannot fail for lack of cash.
  player->SetCash(100000);
  VenueUpgrade* confirm = cards->venueUpgrade.Get();
  back->Upgrade();
  confirm->BuyCard();
  ASSERT_EQ(venue->currentSize, Size::Medium);
  // The card has its new size at once, but the back still shows the old one. From here the refresh
  // changes the labels over time, and the checks below follow it at 1.5, 2.5, 3.5 and 5.7 seconds.
  EXPECT_EQ(back->sizeText->Text(), "Small");
  Seconds(1.5);
  const std::string erasing = back->sizeText->Text();
  // Between one and four letters must be left of the five in "Small", and they must be its
  // beginning, so the word is erased from the end.
  EXPECT_LT(erasing.size(), 5u);
  EXPECT_GT(erasing.size(), 0u);
  EXPECT_EQ(std::string("Small").substr(0, erasing.size()), erasing);
  EXPECT_EQ(back->capacityText->Text(), "4000");
  Seconds(1);
  const std::string typing = back->sizeText->Text();
  EXPECT_GT(typing.size(), 0u);
  EXPECT_LT(typing.size(), 6u);
  EXPECT_EQ(std::string("Medium").substr(0, typing.size()), typing);
  Seconds(1);
  const int counted = std::stoi(back->capacityText->Text());
  EXPECT_GE(counted, CardViewBackVenue::COUNT_FROM);
  // Still short of the target, which shows that the capacity counts up instead of jumping to its
  // final value.
  EXPECT_LT(counted, venue->currentCapacity);
  // This brings the total to 5.7 seconds, past the end of the five-second refresh, so the labels
  // must have settled and the capacity text must be back at its normal scale.
  Seconds(2.2);
  EXPECT_EQ(back->sizeText->Text(), "Medium");
  EXPECT_EQ(back->capacityText->Text(), std::to_string(venue->currentCapacity));
  EXPECT_FLOAT_EQ(platform::Transform::Of(back->capacityText->GetGameObject())->LocalScale().x, 1);
  EXPECT_EQ(back->progressText->Text(), "0/5");
  EXPECT_EQ(back->upgradeText->Text(), Sprites(4) + " shows played\nto upgrade to next size:");
}

TEST_F(VenueBackTest, ABackTurnedOverMidRefreshIsNeverWrittenTo) {
  venue->currentProgress = 5;
  auto* back = Turn(venue);
  player->SetCash(100000);
  back->Upgrade();
  cards->venueUpgrade->BuyCard();
  Seconds(1.5);
  // Destroyed 1.5 seconds in, while the old size is being erased. The pointer is dead from here on
  // and must not be used again; the five further seconds carry the refresh past its natural end.
  platform::DestroyImmediate(back->GetGameObject());
  Seconds(5);
  // The purchase stands even though its animation never finished, because the card is changed when
  // it is bought and not by the refresh.
  EXPECT_EQ(venue->currentSize, Size::Medium);
  EXPECT_EQ(platform::Engine::Current().FindObjectOfType<CardViewBackVenue>(), nullptr);
}

}  // namespace
}  // namespace tuvex::test
