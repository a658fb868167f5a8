// The message pop-up: its gift rows and price caption, the crediting of gifts, the gifted cards
// with their shop slots, the layout margins, the OK button's three ways (the year's end among
// them) and the screen manager's missing-currency messages.
#include <gtest/gtest.h>

#include "shell/kit/PriceCaption.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

using ST = ScreenType;

// The small catalogue's venues and sponsors the tests give away.
constexpr int32_t HOME_VENUE = 288;
constexpr int32_t LAST_VENUE = 711;
// Meant to be absent from the catalogue, so that the gift code's skip-and-log path runs.
constexpr int32_t UNKNOWN_CARD = 424242;

// Drives the pop-up as its callers do: fill in the gift fields or isYear, call Show, then press
// Okay or CloseAll and look at the player, the store and the fakes. IsUp asks about the pop-up as
// a whole, Shown about one part of it. The changed-champion helpers set and count the stored flags
// that the year's end is expected to clear.
class PopUpTest : public ShellTest {
 protected:
  // Gift fields must be set before this call, because the pop-up takes and empties them as it
  // appears. The frame that follows lets the scene catch up before the checks.
  void Show(const std::string& text) {
    popUp->Show(text);
    Frames(1);
  }
  // A missing object counts as not shown, and so does an active one under an inactive parent.
  // Checks on parts of a closed pop-up therefore use ActiveSelf, as this would be false whatever
  // their own state.
  bool Shown(const platform::Ref<platform::GameObject>& object) const {
    return object.Get() && object->ActiveInHierarchy();
  }
  bool IsUp() const { return popUp->GetGameObject()->ActiveSelf(); }
  bool Owns(int32_t id) const {
    for (const auto& card : player->MyCards())
      if (card && card->id == id) return true;
    return false;
  }
  // Counts keys by prefix and ignores their values, so a flag stored as false would still count.
  // An expected 0 means the keys are gone, not merely switched off.
  static int ChangedChampionFlags() {
    int n = 0;
    for (const auto& key : platform::KeyValueStore::Instance().Keys()) n += key.starts_with("CHANGEDCHAMPION") ? 1 : 0;
    return n;
  }
  static void SetAllChangedChampionFlags() {
    // NONE closes the range and gets no flag. That makes 23 flags, the number the year-zero test
    // expects, so a new title type before NONE changes that figure as well.
    for (int v = 0; v < static_cast<int>(Segment::TitleMatchType::NONE); ++v)
      platform::KeyValueStore::Instance().SetBool(
          PlayerController::ChangedChampionKey(static_cast<Segment::TitleMatchType>(v)), true);
  }
};

TEST(PriceCaption, WholeBelowAThousandThenThousandsInTheShortestForm) {
  // The switch comes at exactly 1000: 999 stays whole and 1000 turns into 1k. Trailing zeros are
  // dropped, so 2500 gives 2.5k and not 2.500k.
  const struct {
    int64_t amount;
    const char* text;
  } cases[] = {{0, "$ 0"},        {250, "$ 250"},   {999, "$ 999"},   {1000, "$ 1k"},
               {1250, "$ 1.25k"}, {2500, "$ 2.5k"}, {15000, "$ 15k"}, {123456, "$ 123.456k"}};
  for (const auto& c : cases) EXPECT_EQ(PriceCaption::Of(c.amount), c.text) << c.amount;
}

TEST(GiftCashCaption, AlwaysInThousandsInTheShortestForm) {
  // Unlike the price caption there is no whole form below a thousand: 250 reads 0.25k here and $
  // 250 there. The last row is the largest int32_t; its ten digits are more than a float can hold,
  // so arithmetic in float would lose the end of the caption.
  const struct {
    int32_t amount;
    const char* text;
  } cases[] = {{500, "$ 0.5k"},   {1, "$ 0.001k"},        {250, "$ 0.25k"},
               {999, "$ 0.999k"}, {1000, "$ 1k"},         {2500, "$ 2.5k"},
               {15000, "$ 15k"},  {123456, "$ 123.456k"}, {2147483647, "$ 2147483.647k"}};
  for (const auto& c : cases) EXPECT_EQ(UIPopUp::GiftCashCaption(c.amount), c.text) << c.amount;
}

TEST_F(PopUpTest, AGiftUnderAThousandIsCaptionedInThousands) {
  player->SetCash(0);
  popUp->giftCash = 500;
  Show("A little something.");
  ASSERT_TRUE(Shown(popUp->giftCashObject));
  EXPECT_EQ(popUp->giftCashLabel->Text(), "$ 0.5k");
  EXPECT_EQ(player->Cash(), 500);
}

TEST_F(PopUpTest, ACashGiftShowsOnlyItsRowAndIsCreditedWithoutATokenEvent) {
  player->SetCash(1000);
  popUp->giftCash = 2500;
  Show("A present from the fans.");
  EXPECT_TRUE(Shown(popUp->gift));
  EXPECT_TRUE(Shown(popUp->giftCashObject));
  EXPECT_FALSE(Shown(popUp->giftTokenObject));
  EXPECT_FALSE(Shown(popUp->giftGimmickObject));
  EXPECT_EQ(popUp->giftCashLabel->Text(), "$ 2.5k");
  EXPECT_EQ(player->Cash(), 3500);
  // The gift event belongs to tokens: cash alone must not report it, while the token gift in the
  // next test must.
  EXPECT_FALSE(LogContains("token event Gift"));
  EXPECT_EQ(popUp->giftCash, 0) << "a gift is consumed by its appearance";

  // Shown again without new gifts, nothing more is credited and the gift rows are gone.
  popUp->Okay();
  Show("Again.");
  EXPECT_EQ(player->Cash(), 3500);
  EXPECT_FALSE(Shown(popUp->gift));
}

TEST_F(PopUpTest, TokenAndGimmickGiftsAreWholeNumbersAndTokensReportTheGiftEvent) {
  player->SetTokens(5);
  player->SetGimmicks(1);
  popUp->giftToken = 12;
  popUp->giftGimmick = 3;
  Show("Tokens!");
  EXPECT_FALSE(Shown(popUp->giftCashObject));
  EXPECT_EQ(popUp->giftTokenLabel->Text(), "12");
  EXPECT_EQ(popUp->giftGimmickLabel->Text(), "3");
  // Gifts add to what the player holds: 5 + 12 tokens make 17, and 1 + 3 gimmicks make 4.
  EXPECT_EQ(player->Tokens(), 17);
  EXPECT_EQ(player->Gimmicks(), 4);
  EXPECT_TRUE(LogContains("token event Gift"));
}

TEST_F(PopUpTest, AYearEndGiftIsShownButNotCreditedHere) {
  player->SetCash(100);
  // With this flag set the row still shows the amount, but the cash stays at 100. Crediting it
  // here as well would make it 15100.
  popUp->isYear = true;
  popUp->giftCash = 15000;
  Show("Your year in review.");
  EXPECT_EQ(popUp->giftCashLabel->Text(), "$ 15k");
  EXPECT_EQ(player->Cash(), 100);
}

TEST_F(PopUpTest, ARightQuoteInTheMessageBecomesAnApostrophe) {
  // The three escaped bytes are the UTF-8 form of the right single quote, U+2019. A hex escape
  // runs on through following hex digits, so a letter from a to f straight after \x99 would be
  // swallowed; t and s are not hex digits and end it.
  Show("You don\xE2\x80\x99t own that card\xE2\x80\x99s upgrade.");
  EXPECT_EQ(popUp->message->Text(), "You don't own that card's upgrade.");
}

TEST(PopUpMargin, FollowsTheTextBetweenItsClamps) {
  // min(E + H / 3.5, (H - P - E - 350) / 2), raised to at least 20.
  const struct {
    // safe is H, text is P and extra is E in the formula above. In the first row the two sides are
    // 1600 / 3.5 = 457.14 and (1600 - 40 - 350) / 2 = 605, and the smaller wins.
    float safe, text, extra, margin;
  } cases[] = {
      {1600, 40, 0, 457.142857f},     // a short text: the H / 3.5 side
      {1600, 1300, 0, 20},            // (1600 - 1300 - 350) / 2 = -25, raised to 20
      {1600, 600, 0, 325},            // a long text: (1600 - 600 - 350) / 2
      {1920, 40, 248, 641},           // a gift row or exchange panel: (1920 - 40 - 248 - 350) / 2
      {1920, 40, 170, 680},           // the tutorial strip: (1920 - 40 - 170 - 350) / 2
      {3000, 40, 170, 1027.142857f},  // a tall area: 170 + 3000 / 3.5
  };
  for (const auto& c : cases)
    EXPECT_NEAR(UIPopUp::MessageMargin(c.safe, c.text, c.extra), c.margin, 0.01f)
        << c.safe << " " << c.text << " " << c.extra;
  // The picture shown for an empty message: min(H / 3.5, (H - 615 - 350) / 2), at least 20.
  EXPECT_NEAR(UIPopUp::ImageMargin(1920), 477.5f, 0.01f);
  // Here the H / 3.5 side wins, 1142.86 against (4000 - 965) / 2 = 1517.5. At 900 below, the other
  // side gives -32.5, which is raised to 20.
  EXPECT_NEAR(UIPopUp::ImageMargin(4000), 1142.857143f, 0.01f);
  EXPECT_EQ(UIPopUp::ImageMargin(900), 20);
}

TEST_F(PopUpTest, TheBoxIsInsetByTheMarginOnScreen) {
  Show("One line.");
  const platform::RectTransform* box = popUp->box.Get();
  const float safe = controller->safeAreaTransform->GetRect().height;
  // The text's height depends on the width it wraps at, so it is measured 120 narrower than the
  // safe area; another width could give other line breaks and a different expected margin.
  const float textHeight = popUp->message->GetPreferredHeight(controller->safeAreaTransform->GetRect().width - 120);
  const float margin = UIPopUp::MessageMargin(safe, textHeight, 0);
  EXPECT_EQ(box->OffsetMin(), platform::Vector2(20, margin));
  // The upper right offset is negative because it points inwards from that corner, so the same 20
  // and margin shrink the box equally from opposite sides.
  EXPECT_EQ(box->OffsetMax(), platform::Vector2(-20, -margin));

  // An empty message shows the picture instead, with the picture's margin.
  popUp->Okay();
  Show("");
  EXPECT_TRUE(Shown(popUp->image));
  EXPECT_FALSE(popUp->message->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(box->OffsetMin().y, UIPopUp::ImageMargin(safe), 0.01f);
  // Such a pop-up closes from its close control; one with a message waits for OK.
  popUp->CloseAll();
  EXPECT_FALSE(IsUp());
  EXPECT_TRUE(popUp->message->GetGameObject()->ActiveSelf()) << "disappearance brings the label back";
  EXPECT_FALSE(popUp->image->ActiveSelf());
  Show("Read me.");
  popUp->CloseAll();
  EXPECT_TRUE(IsUp());
}

TEST_F(PopUpTest, GiftedCardsJoinTheCollectionAndMarkTheirShopSlot) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // Two slots offer the same card, so that the check further down can tell marking one slot from
  // marking all that match.
  store.SetInt("StoreIDs4", LAST_VENUE);
  store.SetInt("StoreIDs7", LAST_VENUE);
  popUp->giftCards = std::vector<int32_t>{UNKNOWN_CARD, LAST_VENUE, HOME_VENUE};
  Show("New cards!");
  EXPECT_TRUE(Owns(LAST_VENUE));
  EXPECT_TRUE(Owns(HOME_VENUE));
  EXPECT_FALSE(Owns(UNKNOWN_CARD));
  EXPECT_TRUE(LogContains("gift card 424242 is not in the catalogue"));
  // Three ids were given and two remain: the unknown one is dropped, and the others keep their
  // order. The gift list is then emptied, so a later Show cannot hand the cards out again.
  ASSERT_EQ(popUp->selector.size(), 2u);
  EXPECT_EQ(popUp->selector[0]->id, LAST_VENUE);
  EXPECT_FALSE(popUp->giftCards.has_value());
  // Only the first slot offering the card is marked bought.
  const std::vector<uint8_t> bought = store.GetBytes("StorePurchases");
  // One byte per shop slot, nine in all. Index 4 is set and index 7 stays 0 although it offers the
  // same card.
  EXPECT_EQ(bought, (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 0}));

  // OK shows the gifted cards in the collection's card selection.
  popUp->Okay();
  EXPECT_FALSE(IsUp());
  ASSERT_EQ(fakes->shownCards.size(), 1u);
  EXPECT_EQ(fakes->shownCards[0], (std::vector<int32_t>{LAST_VENUE, HOME_VENUE}));
}

TEST_F(PopUpTest, AShortStoredPurchaseListIsReadAsNineSlots) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // Two bytes where nine are expected: the stored marks must be kept, the rest filled with 0, and
  // index 8 set without running past the end of the short list.
  store.SetBytes("StorePurchases", {1, 1});
  store.SetInt("StoreIDs8", HOME_VENUE);
  popUp->giftCards = std::vector<int32_t>{HOME_VENUE};
  Show("A venue.");
  EXPECT_EQ(store.GetBytes("StorePurchases"), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(PopUpTest, AtTheYearsEndTheFirstOkShowsTheCardsAndTheNextScreenChangeTheChampionships) {
  // The year must be above 0 for the championship step; the year-zero test below shows the same
  // gifts without it.
  player->SetYear(2);
  controller->Open(ST::ShowResults);
  SetAllChangedChampionFlags();
  popUp->isYear = true;
  popUp->giftCards = std::vector<int32_t>{HOME_VENUE, LAST_VENUE};
  Show("The year is over.");
  popUp->Okay();
  EXPECT_TRUE(IsUp()) << "the pop-up stays with the new text";
  EXPECT_EQ(popUp->message->Text(),
            "Also, here is a new <#ff44d3>Venue</color> and <#60FFA9>Sponsor</color> for your shows!\n\nYou have "
            "collected all 6 awarded Venues. All further Venues must be purchased in the Shop");
  EXPECT_EQ(fakes->shownCards.size(), 1u);
  // The championship step is left pending in champShow, and isYear is cleared at the same time, so
  // the second OK takes the plain closing path instead of repeating the year's end.
  EXPECT_TRUE(fakes->champShow);
  EXPECT_FALSE(popUp->isYear);
  EXPECT_FALSE(Shown(popUp->gift));

  // The second OK only closes it; the next screen change leads on to the championship setup.
  popUp->Okay();
  EXPECT_FALSE(IsUp());
  EXPECT_EQ(Current(), ST::ShowResults);
  // The calendar is asked for, but the pending step diverts the change to ChampSelect and clears
  // the changed-champion flags.
  controller->Open(ST::MainCalendar);
  EXPECT_EQ(Current(), ST::ChampSelect);
  EXPECT_EQ(ChangedChampionFlags(), 0);
}

TEST_F(PopUpTest, TheYearEndTextNamesWhatWasGiven) {
  player->SetYear(1);
  // The year is 1 and neither row includes LAST_VENUE, and the sentence about having collected all
  // awarded venues is absent, unlike in the year 2 case above.
  const struct {
    std::vector<int32_t> cards;
    const char* text;
  } cases[] = {
      {{HOME_VENUE, 276}, "Also, here is a new <#ff44d3>Venue</color> and <#60FFA9>Sponsor</color> for your shows!"},
      {{276}, "Also, here is a new <#60FFA9>Sponsor</color> for your shows!"},
  };
  for (const auto& c : cases) {
    popUp->isYear = true;
    popUp->giftCards = c.cards;
    Show("Year over.");
    popUp->Okay();
    EXPECT_EQ(popUp->message->Text(), c.text);
    popUp->Okay();
    EXPECT_FALSE(IsUp());
    // The first OK leaves the championship step pending and no screen change follows here to use
    // it up, so it is lowered by hand before the next case.
    fakes->champShow = false;
  }
}

TEST_F(PopUpTest, AYearEndPopUpWithoutCardsOpensTheChampionshipsOnOk) {
  player->SetYear(3);
  controller->Open(ST::ShowResults);
  SetAllChangedChampionFlags();
  popUp->isYear = true;
  Show("The year is over.");
  // With no cards to present there is no second text: one OK closes the pop-up, opens the
  // championship setup and clears the flags.
  popUp->Okay();
  EXPECT_FALSE(IsUp());
  EXPECT_EQ(Current(), ST::ChampSelect);
  EXPECT_EQ(ChangedChampionFlags(), 0);
  EXPECT_FALSE(popUp->isYear) << "disappearance clears the flag";
}

TEST_F(PopUpTest, AYearEndPopUpWithCardsInYearZeroClosesOnOkAndShowsTheCards) {
  // The whole case rests on year 0, so a fixture that started in another year stops the test here
  // instead of failing further down for an unclear reason.
  ASSERT_EQ(player->Year(), 0);
  controller->Open(ST::ShowResults);
  SetAllChangedChampionFlags();
  popUp->isYear = true;
  popUp->giftCards = std::vector<int32_t>{HOME_VENUE};
  Show("The year is over.");
  popUp->Okay();
  EXPECT_FALSE(IsUp());
  EXPECT_FALSE(fakes->champShow);
  EXPECT_EQ(fakes->shownCards.size(), 1u);
  EXPECT_EQ(Current(), ST::ShowResults);
  EXPECT_EQ(ChangedChampionFlags(), 23) << "no year has ended: the flags stay";
}

TEST_F(PopUpTest, OkWhileTheCardViewShowsOnlyCloses) {
  // The current screen is already the card view, so OK must not ask for the gifted cards to be
  // shown again; shownCards stays empty.
  controller->Open(ST::CardView);
  popUp->giftCards = std::vector<int32_t>{HOME_VENUE};
  Show("Another card.");
  popUp->Okay();
  EXPECT_FALSE(IsUp());
  EXPECT_TRUE(fakes->shownCards.empty());
}

TEST_F(PopUpTest, EachMissingCurrencyHasItsTextAndExchangePanel) {
  const struct {
    void (*notice)(UIController&);
    const char* text;
    // A pointer to member lets the row name its panel without a pop-up at hand, and the loop
    // compares it with all three. The power row holds null, which equals none of them, so every
    // panel must stay hidden there.
    platform::Ref<platform::GameObject> UIPopUp::*panel;
  } cases[] = {
      {[](UIController& c) { c.NoEnoughCash(); }, "You don't have enough <color=#60FFA9>Game Cash</color> for this!",
       &UIPopUp::cashTrade},
      {[](UIController& c) { c.NoEnoughTokens(); }, "You don't have enough <color=#D29314>Tokens</color> for this!",
       &UIPopUp::tokenTrade},
      {[](UIController& c) { c.NoEnoughGimmick(); }, "You don't have enough Gimmick Coins for this!",
       &UIPopUp::gimmickTrade},
      {[](UIController& c) { c.NoEnoughPower(); },
       "You don't have enough Power for this!\n\nCollect more Power by checking every Week 4 Show Results from any NPC "
       "fed.",
       nullptr},
  };
  // Starting from the shop makes it visible that the messages lie over the current screen and do
  // not change it.
  controller->Open(ST::Shop);
  for (const auto& c : cases) {
    c.notice(*controller);
    Frames(1);
    EXPECT_TRUE(IsUp()) << c.text;
    EXPECT_EQ(popUp->message->Text(), c.text);
    for (auto panel : {&UIPopUp::cashTrade, &UIPopUp::tokenTrade, &UIPopUp::gimmickTrade})
      EXPECT_EQ(Shown(popUp->*panel), panel == c.panel) << c.text;
    EXPECT_EQ(Current(), ST::Shop);
    popUp->Okay();
    EXPECT_FALSE(IsUp());
    // Reads each panel's own switch, since with the pop-up closed Shown would be false even for a
    // panel left on, which would then turn up beside the next message.
    for (auto panel : {&UIPopUp::cashTrade, &UIPopUp::tokenTrade, &UIPopUp::gimmickTrade})
      EXPECT_FALSE((popUp->*panel)->ActiveSelf()) << "closing hides the exchange panels";
  }
}

TEST_F(PopUpTest, TheTutorialStripShowsItsProgress) {
  fakes->tutorial = true;
  fakes->progress = 0.4f;
  Show("Book your first match.");
  EXPECT_TRUE(Shown(popUp->tutorial));
  EXPECT_FLOAT_EQ(popUp->tutorialBar->FillAmount(), 0.4f);
  popUp->Okay();
  // The strip is decided afresh at each appearance: with the tutorial over, the next message must
  // come without it.
  fakes->tutorial = false;
  Show("Done.");
  EXPECT_FALSE(Shown(popUp->tutorial));
}

}  // namespace
}  // namespace tuvex::test
