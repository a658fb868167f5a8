// The board's autofill and rearrange buttons: the first month's refusal, the paid autofill after
// its confirmation and the free shuffle after it, the refusal without the cash, what autofill books
// into a mic spot, and rearrange mode going on and off (and refused on the fixed-order
// pay-per-views).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/session/ShowHandOver.h"
#include "data/show/Calendar.h"
#include "platform/core/Random.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "shell/shell_fixture.h"
#include "support/board_shell_test.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;
const std::string BOARD = "Canvas/SafeArea/ShowSetup/";

class AutofillRearrangeTest : public BoardShellTest {
 protected:
  // The booking screens are registered here, ahead of the scene, because OpenOn needs
  // ScreenType::ShowSetup to be there to open.
  void BeforeScene(MainScene& s) override { BookingScreens::Register(s.Screens()); }

  // Week `number`'s show at index `showID`, one segment per type, with the board opened on it.
  std::shared_ptr<Show> OpenOn(int32_t number, int32_t showID, std::vector<SegmentType> types, bool p4v = false) {
    // Pads the player's own list up to index showID: with showID 1, an empty list gets two blank
    // shows before the second is replaced below.
    auto& shows = player->MyShows();
    while (static_cast<int32_t>(shows.size()) <= showID) shows.push_back(std::make_shared<Show>());
    auto show = std::make_shared<Show>();
    for (std::size_t i = 0; i < types.size(); ++i) {
      Segment seg;
      seg.id = static_cast<int32_t>(i);
      seg.segmentType = types[i];
      seg.isPendingSetup = true;
      show->segments.push_back(seg);
    }
    show->venueCard = 288;
    show->isP4V = p4v;
    // The entry is replaced, not edited, so a test that opens the same index again starts from a
    // show without the marks an earlier pass left on it.
    shows[static_cast<std::size_t>(showID)] = show;
    // Both are statics that outlive a board, so they are set before the screen opens. The week
    // carries the show's index, while -1 clears whatever an earlier opening left in
    // UIShowSetup::showID.
    UIShowSetup::week = Week(number, showID);
    UIShowSetup::showID = -1;
    controller->Open(ScreenType::ShowSetup);
    Frames(1);
    return player->CurrentShow();
  }
  // Month 0 of year 0 is where the paid autofill is refused, so tests that pay move on to month 2.
  // They call this before OpenOn, so the board opens with the month already set.
  void PastJanuary() {
    player->SetYear(0);
    player->SetMonth(2);
  }
  // Gives an empty text when the pop-up has no message label, which fails a comparison instead of
  // reading through null. It does not tell whether the pop-up is showing.
  std::string PopUpText() const { return popUp->message.Get() ? popUp->message->Text() : std::string(); }
  float ContainerScale() const {
    return platform::Transform::Of(board->segmentContainer.Get())->LocalScale().x;
  }

};

TEST_F(AutofillRearrangeTest, TheFirstMonthRefusesThePaidAutofillAndCaptionsItClickForInfo) {
  player->SetYear(0);
  player->SetMonth(0);
  // Far more than the 500 the other tests pay for a one-match show, so the refusal below can come
  // from the month alone.
  player->SetCash(60000);
  const auto show = OpenOn(1, 1, {SegmentType::MATCH});
  EXPECT_EQ(board->autofillPrice, "Click for Info");
  ASSERT_EQ(Run("tap " + BOARD + "Autofill\nframes 1\n"), 0) << output.str();
  EXPECT_EQ(PopUpText(), UIShowSetup::AUTOFILL_JANUARY);
  EXPECT_EQ(player->Cash(), 60000);
  EXPECT_FALSE(show->autofill);
}

TEST_F(AutofillRearrangeTest, TheFirstAutofillAsksChargesOnceAndTheShuffleAfterItIsFree) {
  PastJanuary();
  player->SetCash(60000);
  const auto show = OpenOn(1, 1, {SegmentType::MATCH});
  ASSERT_EQ(Run("tap " + BOARD + "Autofill\n"), 0) << output.str();
  // The question is an instance created under the board, hence the (Clone) in its path; finding it
  // proves that the tap asked before charging.
  platform::GameObject* message = engine->FindPath(BOARD + "VerifyTextCash(Clone)/Box/Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<platform::UILabel>()->Text(), UIShowSetup::AutofillQuestion(500));
  ASSERT_EQ(Run("tap " + BOARD + "VerifyTextCash(Clone)/Box/No\nframes 1\n"), 0) << output.str();
  EXPECT_EQ(player->Cash(), 60000) << "no: nothing charged";
  EXPECT_FALSE(show->autofill);
  // The same show is asked again after the No, so a refusal must leave the purchase open. The cash
  // then goes from 60000 to 59500, and advance 3 lets the autofill finish before the checks.
  ASSERT_EQ(Run("tap " + BOARD + "Autofill\ntap " + BOARD + "VerifyTextCash(Clone)/Box/Yes\nadvance 3\n"), 0)
      << output.str();
  EXPECT_EQ(player->Cash(), 60000 - 500);
  EXPECT_TRUE(show->autofill);
  EXPECT_TRUE(show->autofillmerch);
  EXPECT_EQ(board->autofillName, "Shuffle");
  EXPECT_EQ(board->autofillPrice, "Free!");
  // A static flag: left up, it would carry over to the next board and the next test.
  EXPECT_FALSE(UIShowSetup::isAutofill);
  // The shuffle: no question, no charge.
  ASSERT_EQ(Run("tap " + BOARD + "Autofill\nframes 1\n"), 0) << output.str();
  EXPECT_EQ(engine->FindPath(BOARD + "VerifyTextCash(Clone)"), nullptr) << "the shuffle asks nothing";
  EXPECT_EQ(player->Cash(), 60000 - 500);
}

TEST_F(AutofillRearrangeTest, TheQuestionWritesTheCostAsTheCaptionDoes) {
  // Amounts below a thousand are written out; from there they are shortened to k, with a decimal
  // only where it is needed: 2500 gives 2.5k, 10000 gives 10k.
  EXPECT_NE(UIShowSetup::AutofillQuestion(500).find("<color=#FF606C>$ 500</color> to autofill this show."),
            std::string::npos);
  EXPECT_NE(UIShowSetup::AutofillQuestion(2500).find("<color=#FF606C>$ 2.5k</color>"), std::string::npos);
  EXPECT_NE(UIShowSetup::AutofillQuestion(10000).find("<color=#FF606C>$ 10k</color>"), std::string::npos);
}

TEST_F(AutofillRearrangeTest, WithoutTheCashTheAutofillTouchesNothing) {
  PastJanuary();
  // One below the price of 500, the closest amount that must still be refused.
  player->SetCash(499);
  const auto show = OpenOn(1, 1, {SegmentType::MATCH});
  const int32_t venue = show->venueCard;
  // Called directly, past the tap and its question, so it is the method's own cash check that has
  // to stop it. A changed venue would betray an autofill that began before checking.
  board->Autofill();
  EXPECT_EQ(player->Cash(), 499);
  EXPECT_FALSE(show->autofill);
  EXPECT_EQ(show->venueCard, venue);
  EXPECT_FALSE(UIShowSetup::isAutofill);
}

TEST_F(AutofillRearrangeTest, WithNoVenueToChooseTheAutofillKeepsTheShowsVenue) {
  PastJanuary();
  player->SetCash(60000);
  const auto show = OpenOn(1, 1, {SegmentType::MATCH});
  // Set after OpenOn, which writes 288, so a venue that fell back to that value would not pass for
  // one that was kept.
  show->venueCard = 711;
  board->venueChoices.clear();
  board->Autofill();
  EXPECT_EQ(show->venueCard, 711);
  // A missing choice skips the venue alone: the show is still marked as autofilled and the 500 are
  // still charged.
  EXPECT_TRUE(show->autofill) << "the rest of the autofill goes on";
  EXPECT_EQ(player->Cash(), 60000 - 500);
}

TEST_F(AutofillRearrangeTest, AMicSpotGetsOnlyItsWrestlersAndNeverALocal) {
  PastJanuary();
  player->SetCash(60000);
  auto mic = std::make_shared<MicSpotBaseCard>();
  mic->id = 5001;
  mic->cardType = CardType::MIC_SPOT;
  // The gap between 2 and 5 is the point: slots 1 and 2 must be filled, while 3 to 5, which the
  // maximum would allow, must stay empty.
  mic->wrestlerMin = 2;
  mic->wrestlerMax = 5;
  player->AddCard(mic, true);
  // Three locals and four others of distinct characters.
  const std::vector<std::pair<int32_t, int32_t>> wrestlers{{6001, 10000}, {6002, 9995}, {6003, 10000}, {6004, 41},
                                                           {6005, 42},    {6006, 43},   {6007, 44}};
  for (const auto& [id, character] : wrestlers) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id;
    w->cardType = CardType::WRESTLER;
    w->characterNumber = character;
    player->AddCard(w, true);
  }
  const auto show = OpenOn(1, 1, {SegmentType::MIC_SPOT});
  int booked = 0;
  // The picks are random, so eight seeds are tried on one show. From the second pass on, autofill
  // works over a row it has already filled, so a wrestler left behind in slots 3 to 5 would be
  // noticed.
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    platform::SeedRandom(static_cast<uint64_t>(seed));
    board->Autofill();
    const auto& cards = show->segments[0].cards;
    // Slot 0 holds the mic spot and slots 1 to 5 are read below, so a shorter row has to stop the
    // test here.
    ASSERT_GE(cards.size(), 6U);
    if (!cards[0] || cards[0]->id != mic->id) continue;  // the player's other mic spots may be picked
    ++booked;
    for (std::size_t s = 1; s <= 5; ++s) {
      // The cast gives null for an empty slot and for a card of another kind alike, so the
      // assertion below covers both before IsLocal is called.
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(cards[s].get());
      if (s <= 2) {
        ASSERT_NE(w, nullptr) << "seed " << seed << " slot " << s;
        EXPECT_FALSE(w->IsLocal()) << "seed " << seed << " slot " << s;
      } else {
        EXPECT_EQ(cards[s], nullptr) << "seed " << seed << " slot " << s << " lies above wrestlerMin";
      }
    }
  }
  // Passes with another mic spot are skipped above; without this count the test could succeed
  // having checked nothing.
  EXPECT_GT(booked, 0) << "no seed booked the test's mic spot";
}

TEST_F(AutofillRearrangeTest, ASkitNeverTakesALocalAndATenManRoyalStopsAtSlotEleven) {
  PastJanuary();
  player->SetCash(60000);
  auto skit = std::make_shared<SkitBaseCard>();
  skit->id = 5002;
  skit->cardType = CardType::SKIT;
  skit->wrestlerMin = 2;
  skit->wrestlerMax = 4;
  player->AddCard(skit, true);
  // Locals (characters 9995 and 10000) and a dozen others of distinct characters.
  int32_t id = 6100;
  for (const int32_t character : {10000, 9995, 10000}) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id++;
    w->cardType = CardType::WRESTLER;
    w->characterNumber = character;
    player->AddCard(w, true);
  }
  // Twelve are enough for the skit's 2 and the royal's 10 together, even if nobody is booked twice
  // and no local is taken.
  for (int32_t character = 60; character < 72; ++character) {
    auto w = std::make_shared<WrestlerBaseCard>();
    w->id = id++;
    w->cardType = CardType::WRESTLER;
    w->characterNumber = character;
    w->gender = true;
    player->AddCard(w, true);
  }
  const auto show = OpenOn(1, 1, {SegmentType::SKIT, SegmentType::BATTLE_ROYAL_10});
  int booked = 0;
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    platform::SeedRandom(static_cast<uint64_t>(seed));
    board->Autofill();
    const auto& skitCards = show->segments[0].cards;
    // The ban on locals is checked for whichever skit was picked; the empty slots further down are
    // checked just for the test's own skit, whose minimum of 2 is known.
    for (std::size_t s = 1; s < skitCards.size() && s <= 6; ++s) {
      const auto* w = dynamic_cast<const WrestlerBaseCard*>(skitCards[s].get());
      if (w) EXPECT_FALSE(w->IsLocal()) << "seed " << seed << " slot " << s;
    }
    if (!skitCards.empty() && skitCards[0] && skitCards[0]->id == skit->id) {
      ++booked;
      for (std::size_t s = 3; s < skitCards.size() && s <= 6; ++s)
        EXPECT_EQ(skitCards[s], nullptr) << "seed " << seed << " slot " << s << " lies above wrestlerMin";
    }
    const auto& royal = show->segments[1].cards;
    // The ten entrants stand in slots 2 to 11, so a card in slot 12 or beyond would be one too
    // many. The count below makes sure the royal is also full, not merely short enough.
    for (std::size_t s = 12; s < royal.size(); ++s) EXPECT_EQ(royal[s], nullptr) << "seed " << seed << " slot " << s;
    int entrants = 0;
    for (std::size_t s = 2; s < royal.size() && s <= 11; ++s) entrants += royal[s] ? 1 : 0;
    EXPECT_EQ(entrants, 10) << "seed " << seed;
  }
  EXPECT_GT(booked, 0) << "no seed booked the test's skit";
}

TEST_F(AutofillRearrangeTest, TwoTapsShrinkAndRestoreTheListWhileTheShowKeepsItsRearrangeMark) {
  PastJanuary();
  const auto show = OpenOn(1, 1, {SegmentType::MATCH, SegmentType::MATCH});
  ASSERT_EQ(Run("tap " + BOARD + "Rearrange\nframes 6\n"), 0) << output.str();
  // The static flag is the board's mode and goes on and off with the taps; show->rearrange is a
  // mark on the show that the second tap does not take back.
  EXPECT_TRUE(UIShowSetup::isRearrange);
  EXPECT_FLOAT_EQ(ContainerScale(), UIShowSetup::REARRANGE_SCALE);
  EXPECT_TRUE(show->rearrange);
  EXPECT_EQ(board->rerrangePrice, "Free");
  ASSERT_EQ(Run("tap " + BOARD + "Rearrange\nframes 6\n"), 0) << output.str();
  EXPECT_FALSE(UIShowSetup::isRearrange);
  EXPECT_FLOAT_EQ(ContainerScale(), 1);
  EXPECT_TRUE(show->rearrange) << "the show's mark stays";
}

TEST_F(AutofillRearrangeTest, TheFixedOrderPayPerViewsRefuseRearrange) {
  PastJanuary();
  // show type -> refused on the pay-per-view week.
  const std::pair<int32_t, bool> table[] = {{12, true}, {13, true}, {17, true}, {11, false}, {1, false}};
  for (const auto& [type, refused] : table) {
    // The type is written into the player's current month before OpenOn, so the board opens with
    // it. Types 11 and 1 are the counterexamples: a pay-per-view week alone does not refuse.
    Month* month = player->Calendar().GetMonth(player->Year(), player->Month());
    ASSERT_NE(month, nullptr);
    month->showTypeID = type;
    // Left on by an earlier row, the static flag would make the next try start from rearrange
    // mode.
    UIShowSetup::isRearrange = false;
    OpenOn(3, 3, {SegmentType::MATCH}, true);
    // The label can still hold the refusal from an earlier row, as when type 11 follows 17. Hiding
    // the pop-up first and then asking for both the text and an active pop-up tells a new refusal
    // from an old one.
    popUp->GetGameObject()->SetActive(false);
    board->TryToRearrange();
    Frames(6);
    EXPECT_EQ(PopUpText() == UIShowSetup::NO_REARRANGE && popUp->GetGameObject()->ActiveSelf(), refused)
        << "type " << type;
    EXPECT_EQ(UIShowSetup::isRearrange, !refused) << "type " << type;
    // Calling Rearrange again leaves the mode, and the frames after it let the list settle before
    // the next row opens the board.
    if (UIShowSetup::isRearrange) board->Rearrange();
    Frames(6);
  }
}

}  // namespace
}  // namespace tuvex::test
