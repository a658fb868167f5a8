// The collection's wrestler actions: the prices and what each confirm charges and changes, the
// refusals without the currency, a panel confirmed twice, and the filters' corrections.
#include <gtest/gtest.h>

#include "data/session/BookingSession.h"
#include "data/session/GameEvents.h"
#include "player/PlayerController.h"
#include "wrestler_card_fixture.h"

namespace tuvex::test {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// Drives the collection's paid changes the way the panels do: a Try call prepares the offer and
// its text, and a second call confirms it, charges and changes the card. Both work on the card in
// pdCard, which the helper sets directly after owning the card and opening the collection. A
// refusal for lack of currency leaves the offer open, so the confirm can be repeated once the
// currency is there, while a completed confirm closes it.
class WrestlerActionsTest : public WrestlerCardTest {
 protected:
  std::shared_ptr<WrestlerBaseCard> Offered(int32_t id) {
    auto card = Own(id);
    OpenFromCalendar();
    cards->pdCard = card;
    return card;
  }
};

TEST_F(WrestlerActionsTest, AlignmentChangesCostFiveThousandAStepAndNothingBackToTheBase) {
  struct Case {
    Align target;
    int32_t price;
    const char* shown;
  };
  // Each case starts from Dirty. Pure_Evil is two steps away, 2 * 5000 = 10000, and Pure_Good is
  // four, 20000. Heroic is three steps away but is the printed alignment, so it costs nothing and
  // reads Free. Staying at Dirty is zero steps and shows as "$ 0k", not as Free.
  const Case cases[] = {{Align::Pure_Evil, 10000, "$ 10k"},
                        {Align::Heroic, 0, "<color=#60FFA9>Free</color>"},
                        {Align::Dirty, 0, "$ 0k"},
                        {Align::Pure_Good, 20000, "$ 20k"}};
  auto vance = Offered(100);  // printed Heroic
  for (const Case& c : cases) {
    vance->currentCharacterAllignment = Align::Dirty;
    player->SetCash(30000);
    BookingSession::Instance().isDataChanged = false;
    cards->TryToChangeAlign(c.target);
    EXPECT_EQ(cards->changeCost->Text(), c.shown) << static_cast<int>(c.target);
    EXPECT_TRUE(cards->fanVerify->ActiveSelf());
    EXPECT_TRUE(cards->alignYes->ActiveSelf());
    EXPECT_FALSE(cards->statusYes->ActiveSelf());
    cards->ChangeAlign();
    EXPECT_EQ(vance->currentCharacterAllignment, c.target);
    EXPECT_EQ(player->Cash(), 30000 - c.price) << static_cast<int>(c.target);
    // Unlike a status change, a change of alignment leaves this flag alone.
    EXPECT_FALSE(BookingSession::Instance().isDataChanged);
    // Confirmed again, the closed offer charges nothing.
    cards->ChangeAlign();
    EXPECT_EQ(player->Cash(), 30000 - c.price);
  }
}

TEST_F(WrestlerActionsTest, AStatusChangeIsPricedByStepsAndTellsTheSetupScreens) {
  auto seven = Offered(7);
  // The printed and current status are set together, which makes Main_Eventer four steps away: 4 *
  // 5000 = 20000. The highest status reached is raised separately because it limits what can be
  // sold.
  seven->characterStatus = seven->currentCharacterStatus = Status::Jobber;
  seven->maxCharacterStatus = Status::Main_Eventer;
  BookingSession::Instance().isDataChanged = false;
  player->SetCash(19999);
  cards->TryToChangeStatus(Status::Main_Eventer);
  EXPECT_EQ(cards->changeCost->Text(), "$ 20k");
  EXPECT_TRUE(cards->statusYes->ActiveSelf());
  cards->ChangeStatus();
  EXPECT_EQ(seven->currentCharacterStatus, Status::Jobber);
  EXPECT_EQ(player->Cash(), 19999);
  EXPECT_NE(PopUpText(), "");
  popUp->Okay();
  player->SetCash(20000);
  // Confirms the offer made before the refusal, without asking for it again.
  cards->ChangeStatus();
  EXPECT_EQ(seven->currentCharacterStatus, Status::Main_Eventer);
  EXPECT_EQ(player->Cash(), 0);
  EXPECT_TRUE(BookingSession::Instance().isDataChanged);
  // A status past the highest reached is not sold, whatever the panel says.
  player->SetCash(50000);
  cards->TryToChangeStatus(Status::Legendary);
  cards->ChangeStatus();
  EXPECT_EQ(seven->currentCharacterStatus, Status::Main_Eventer);
  EXPECT_EQ(player->Cash(), 50000);
}

TEST_F(WrestlerActionsTest, PromotingAMaxedMainEventerMakesHimLegendaryForOneToken) {
  auto seven = Offered(7);
  seven->characterStatus = seven->currentCharacterStatus = seven->maxCharacterStatus = Status::Main_Eventer;
  // Skill, mic and popularity all stand at their maximum, the state in which the promotion to
  // Legendary is offered.
  seven->currentStats.SkillBase = seven->MaxSkill();
  seven->currentStats.MicBase = seven->MaxMic();
  seven->currentStats.PopBase = seven->MaxPop();
  // A copy taken before the promotion, which raises the three maximums and the push by 5 each.
  const auto before = seven->currentStats;
  int changed = 0;
  const platform::EventToken token = GameEvents::Instance().collectionChanged.Add([&] { ++changed; });

  player->SetTokens(0);
  cards->TryToUpgrade();
  EXPECT_EQ(cards->promoteTo->Text(), "<size=50>Seven Storm</size>\n\nto Legendary?");
  cards->Promote();
  EXPECT_EQ(seven->currentCharacterStatus, Status::Main_Eventer);
  EXPECT_NE(PopUpText().find("Tokens"), std::string::npos);
  popUp->Okay();

  // One token more than the price, so the repeated confirm below could pay and has to be stopped
  // by the closed offer.
  player->SetTokens(2);
  BookingSession::Instance().isDataChanged = false;
  cards->Promote();
  EXPECT_EQ(seven->currentCharacterStatus, Status::Legendary);
  EXPECT_EQ(seven->maxCharacterStatus, Status::Legendary);
  EXPECT_EQ(seven->currentStats.SkillMax, before.SkillMax + 5);
  EXPECT_EQ(seven->currentStats.MicMax, before.MicMax + 5);
  EXPECT_EQ(seven->currentStats.PopMax, before.PopMax + 5);
  EXPECT_EQ(seven->currentStats.Push, before.Push + 5);
  EXPECT_EQ(player->Tokens(), 1);
  // Counted over the refusal and the promotion together, so the refused attempt raised no event.
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(BookingSession::Instance().isDataChanged);
  // The panel confirmed again takes no second token.
  cards->Promote();
  EXPECT_EQ(player->Tokens(), 1);
  // The handler holds a reference to a local counter, while the event list is a singleton that
  // outlives the test. Left registered, it would write to a dead variable on the next event.
  GameEvents::Instance().collectionChanged.Remove(token);
}

TEST_F(WrestlerActionsTest, AGimmickVersionCostsThreeCoinsAndIsBoughtOnce) {
  Own(100);
  OpenFromCalendar();
  // The version on offer comes from the catalogue and is not owned yet, while pdID names the card
  // the player does own.
  cards->pdCard = Catalogue(250);
  cards->pdID = 100;
  player->SetGimmicks(2);
  cards->TryToBuyGimmick();
  EXPECT_EQ(cards->gimmickInfo->Text(), "Are you sure you want to unlock Vance Later?");
  cards->BuyGimmick();
  EXPECT_FALSE(player->IsOwned(250));
  EXPECT_EQ(player->Gimmicks(), 2);
  EXPECT_NE(PopUpText().find("Gimmick Coins"), std::string::npos);
  popUp->Okay();
  // Seven coins pay for two purchases at three each. After the first, 4 remain, so the second is
  // refused because 250 is already owned, not for lack of coins.
  player->SetGimmicks(7);
  cards->BuyGimmick();
  EXPECT_TRUE(player->IsOwned(250));
  EXPECT_EQ(player->Gimmicks(), 4);
  cards->TryToBuyGimmick();
  cards->BuyGimmick();
  EXPECT_EQ(player->Gimmicks(), 4);
  // The list is the whole collection again, with the character in focus on its new version.
  WrestlerCardView* view = Front();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->card->id, 250);
}

TEST_F(WrestlerActionsTest, TheFilterCountsFollowTheGenderFilter) {
  auto vance = Own(100);  // a man, printed Heroic, Midcard
  auto seven = Own(7);    // a man, printed Tweener, Opener
  auto bravo = Own(8);
  bravo->gender = false;
  vance->currentCharacterAllignment = Align::Pure_Evil;
  seven->currentCharacterAllignment = Align::Pure_Good;
  bravo->currentCharacterAllignment = Align::Despicable;
  vance->currentCharacterStatus = Status::Opener;
  cards->genderFilter = CardFilter::ALL;
  // Promoted counts the cards now in a group but printed outside it, and Demoted those printed in
  // it but now elsewhere. Neither means up or down: falling from Midcard to Opener counts as
  // promoted for Opener. Printed count plus promoted minus demoted gives the current count, so for
  // Tweener 2 + 0 - 2 = 0.
  EXPECT_EQ(cards->GetPromotedAlignCount(CardFilter::WRESTLERS_BAD), 2);
  EXPECT_EQ(cards->GetDemotedAlignCount(CardFilter::WRESTLERS_GOOD), 1);
  EXPECT_EQ(cards->GetPromotedAlignCount(CardFilter::WRESTLERS_GOOD), 1);
  EXPECT_EQ(cards->GetDemotedAlignCount(CardFilter::WRESTLERS_TWEENER), 2);
  EXPECT_EQ(cards->GetPromotedAlignCount(CardFilter::WRESTLERS_TWEENER), 0);
  EXPECT_EQ(cards->GetPromoteStatusCount(Status::Opener), 1);
  EXPECT_EQ(cards->GetDemoteStatusCount(Status::Midcard), 1);
  // Only the woman's move to the bad side is left, and the man now at Opener drops out of the
  // status count.
  cards->genderFilter = CardFilter::WRESTLERS_LADIES;
  EXPECT_EQ(cards->GetPromotedAlignCount(CardFilter::WRESTLERS_BAD), 1);
  EXPECT_EQ(cards->GetPromoteStatusCount(Status::Opener), 0);
  cards->genderFilter = CardFilter::WRESTLERS_MEN;
  EXPECT_EQ(cards->GetPromotedAlignCount(CardFilter::WRESTLERS_BAD), 1);
  EXPECT_EQ(cards->GetDemotedAlignCount(CardFilter::WRESTLERS_TWEENER), 1);
}

}  // namespace
}  // namespace tuvex::test
