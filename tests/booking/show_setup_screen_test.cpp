// The drawn show board in the game's main scene: the autofill and rearrange captions and their
// colours, the clear confirmation, the intro and show-name clips, the venue sparks, the tiles of
// bought extra segments, the merch count's colour, what starting a show hands on, the venue picked
// from the card list, and the week a new career leaves the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "cards/CardScreens.h"
#include "data/seams/UIMerchTableSeam.h"
#include "data/session/ShowHandOver.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/Look.h"
#include "shell/shell_fixture.h"
#include "support/board_shell_test.h"
#include "support/card_picking.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;

// These tests drive the real board inside the shell, partly through tap scripts and partly by
// calling the board directly. OpenOn is the usual start: it books a show, points the static week
// at it and opens the screen. The board's week, showID and isRearrange are statics, so they are
// shared by whatever opens next.
class ShowSetupScreenTest : public BoardShellTest {
 protected:
  void TearDown() override {
    // One test registers a lambda that holds references to its own locals. Dropping it here, not
    // in the test body, also covers a test that an ASSERT ends early.
    UIMerchTableSeam::merchEarnings.Unregister();
    BoardShellTest::TearDown();
  }

  // Week `number`'s show at index `showID` of the show list, with one segment per type given,
  // and the board opened on it.
  std::shared_ptr<Show> OpenOn(int32_t number, int32_t showID, std::vector<SegmentType> types, int32_t venue,
                               bool p4v = false) {
    // The list is padded with empty shows until `showID` is a valid index, so a show can be booked
    // at index 3 of a new game.
    auto& shows = player->MyShows();
    while (static_cast<int32_t>(shows.size()) <= showID) shows.push_back(std::make_shared<Show>());
    auto show = std::make_shared<Show>();
    for (std::size_t i = 0; i < types.size(); ++i) {
      Segment seg;
      seg.id = static_cast<int32_t>(i);
      seg.segmentType = types[i];
      show->segments.push_back(seg);
    }
    show->venueCard = venue;
    show->isP4V = p4v;
    shows[static_cast<std::size_t>(showID)] = show;
    UIShowSetup::week = Week(number, showID);
    // With no show remembered, the board treats this as a first opening and replaces the booked
    // show with a cleared copy.
    UIShowSetup::showID = -1;
    controller->Open(ScreenType::ShowSetup);
    Frames(1);
    // The show is read back from the player because opening has swapped the entry; the `show`
    // built above is no longer the one on the board.
    return player->CurrentShow();
  }

};

TEST_F(ShowSetupScreenTest, AutofillPriceRisesWithTheShowsAutofilledThisYear) {
  OpenOn(1, 1, {SegmentType::MATCH}, 288);
  // n shows autofilled this year -> the first autofill's price.
  const std::pair<int, int32_t> table[] = {{0, 500},   {1, 500},   {2, 1000},   {3, 1000},  {4, 2000},  {5, 2000},
                                           {6, 2500},  {13, 4000}, {20, 6000},  {21, 6000}, {22, 6500}, {27, 6500},
                                           {28, 7000}, {39, 9500}, {40, 10000}, {47, 10000}};
  // The price depends on how many flags are set: 2 and 3 autofilled shows both cost 1000, 4
  // already costs 2000, and both 40 and 47 give 10000.
  for (const auto& [n, price] : table) {
    // All 48 flags are reset for each row, so the count is exactly `n` and nothing carries over
    // from the row before.
    player->MyAutofill().assign(48, 0);
    for (int i = 0; i < n; ++i) player->MyAutofill()[static_cast<std::size_t>(i)] = 1;
    EXPECT_EQ(UIShowSetup::GetAutofillCost(), price) << n << " autofilled";
  }
  player->CurrentShow()->isP4V = true;
  EXPECT_EQ(UIShowSetup::GetAutofillCost(), 10000) << "a pay-per-view";
  // The 47 flags of the last row are still set here, yet the house show costs 1000 and not the
  // 10000 that count gives a weekly show.
  UIShowSetup::week = Week(Week::HOUSE_SHOW, 1);
  EXPECT_EQ(UIShowSetup::GetAutofillCost(), 1000) << "the house show";
}

TEST_F(ShowSetupScreenTest, CaptionsNameTheAutofillPriceInTheSpendColourAndTheFreeOnesInTheGainColour) {
  const auto show = OpenOn(1, 1, {SegmentType::MATCH}, 288);
  EXPECT_EQ(board->autofillNameLabel.Get()->Text(), "Autofill");
  // In the first January the caption shows an invitation in place of the price, though it already
  // has the spend colour.
  EXPECT_EQ(board->autofillPriceLabel.Get()->Text(), "Click for Info") << "January of year 1";
  EXPECT_EQ(board->autofillPriceLabel.Get()->GetColor(), Look::Instance()->decashColor);
  EXPECT_EQ(board->rerrangePriceLabel.Get()->Text(), "Free");
  EXPECT_EQ(board->rerrangePriceLabel.Get()->GetColor(), Look::Instance()->cashColor);

  // The month moves on first, since January of year 1 would hide the price. Three set flags then
  // give 1000, written as "$ 1k".
  player->SetMonth(2);
  player->MyAutofill().assign(3, 1);
  board->UpdateShow(false);
  EXPECT_EQ(board->autofillPriceLabel.Get()->Text(), "$ 1k") << "three shows autofilled this year";
  EXPECT_EQ(board->autofillPriceLabel.Get()->GetColor(), Look::Instance()->decashColor);

  // Once this show has been autofilled, the same button reshuffles it at no cost, so its name,
  // price text and colour all change together.
  show->autofill = true;
  board->UpdateShow(false);
  EXPECT_EQ(board->autofillNameLabel.Get()->Text(), "Shuffle");
  EXPECT_EQ(board->autofillPriceLabel.Get()->Text(), "Free!");
  EXPECT_EQ(board->autofillPriceLabel.Get()->GetColor(), Look::Instance()->cashColor);
}

TEST_F(ShowSetupScreenTest, ClearingAsksFirstAndOnlyYesClearsTheBooking) {
  const auto show = OpenOn(1, 1, {SegmentType::MATCH}, 288);
  // A venue other than the one the show was opened with makes an untouched booking easy to tell
  // from a cleared one.
  show->venueCard = 711;
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Clear\n"
                "assert-text Canvas/SafeArea/ShowSetup/VerifyTextFast(Clone)/Box/Message Are you sure you want to "
                "clear this show?\n"
                "tap Canvas/SafeArea/ShowSetup/VerifyTextFast(Clone)/Box/No\nframes 1\n"),
            0)
      << output.str();
  EXPECT_EQ(player->CurrentShow(), show) << "no: the booking stays";
  EXPECT_EQ(show->venueCard, 711);
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Clear\ntap Canvas/SafeArea/ShowSetup/VerifyTextFast(Clone)/Box/Yes\n"
                "frames 1\n"),
            0)
      << output.str();
  // `show` still owns the old object, so its address cannot be reused and a different pointer
  // really means a different show.
  ASSERT_NE(player->CurrentShow(), show) << "yes: the cleared copy replaces it";
  EXPECT_EQ(player->CurrentShow()->venueCard, Show::STANDARD_VENUE);
  EXPECT_TRUE(player->CurrentShow()->segments[0].isPendingSetup);
}

TEST_F(ShowSetupScreenTest, TheIntroPlaysAndTheShowsNameFollowsWhenItEnds) {
  OpenOn(1, 1, {SegmentType::MATCH}, 288);
  const auto intro = platform::AudioClip::Load("Sounds/Bell");
  const auto name = platform::AudioClip::Load("Sounds/Clap");
  ASSERT_NE(intro, nullptr);
  ASSERT_GT(intro->Length(), 0);
  // Federation 1 selects the second row of `audioClips` and week number 1 its second entry, which
  // is the only place `name` is put.
  player->SetFederation(1);
  // Both entries hold the same clip, so the waiting time is this clip's length whichever entry is
  // played.
  board->intro = {intro, intro};
  board->audioClips = {{}, {nullptr, name}};
  EXPECT_EQ(board->NameClip(), name) << "week 1's clip of the federation being run";
  // PlayShow starts the intro and schedules PlayName as a delayed call, so the test can follow the
  // name clip by asking whether that call is pending.
  board->PlayShow();
  EXPECT_TRUE(board->IsCallPending("PlayName"));
  engine->Advance(intro->Length() / 2);
  EXPECT_TRUE(board->IsCallPending("PlayName")) << "the name waits for the end of the intro";
  // Half a length has passed already, so this step ends one and a half lengths after the start,
  // well beyond the intro's end.
  engine->Advance(intro->Length());
  EXPECT_FALSE(board->IsCallPending("PlayName"));

  // Opening the board again cancels a name still waiting.
  board->PlayShow();
  // The board has to be left and entered again, since it is the opening that cancels the pending
  // call.
  controller->Open(ScreenType::MainCalendar);
  controller->Open(ScreenType::ShowSetup);
  EXPECT_FALSE(board->IsCallPending("PlayName"));

  platform::KeyValueStore::Instance().SetBool("Audio", false);
  board->PlayShow();
  EXPECT_FALSE(board->IsCallPending("PlayName")) << "the Audio setting is off";
  // Audio is switched on again before the week changes, so the last check can only pass because of
  // the week number.
  platform::KeyValueStore::Instance().SetBool("Audio", true);
  UIShowSetup::week = Week(3, 1);
  board->PlayShow();
  EXPECT_FALSE(board->IsCallPending("PlayName")) << "no intro for the pay-per-view's week number";
}

TEST_F(ShowSetupScreenTest, AShowWithoutVenueInvitesAChoiceInAFrameOfSparks) {
  // It takes a pay-per-view to get a board without a venue: clearing a weekly show gives it the
  // standard venue, while a pay-per-view stays at 0.
  OpenOn(3, 3, {SegmentType::MATCH}, 0, true);
  EXPECT_TRUE(board->showVenueButton.Get()->ActiveSelf());
  EXPECT_FALSE(board->showVenuePanel.Get()->ActiveSelf());
  // One more frame runs before the sizes are read, so that the container has its laid-out size and
  // the sparks have followed it.
  Frames(1);
  const platform::Vector2 size = board->particleContainer.Get()->Size();
  ASSERT_GT(size.x, 0);
  const platform::Vector2 start = board->particleOutline.Get()->StartSizeMin();
  EXPECT_EQ(start, board->particleOutline.Get()->StartSizeMax()) << "one size, drawn once";
  // The outline is drawn slightly larger than its container, by 3 to 4.5 percent on each axis. A
  // container 500 wide takes an outline between 515 and 522.5.
  EXPECT_GE(start.x, 1.03f * size.x);
  EXPECT_LE(start.x, 1.045f * size.x);
  EXPECT_GE(start.y, 1.03f * size.y);
  EXPECT_LE(start.y, 1.045f * size.y);
  // The edge sparks, unlike the outline, use the container's exact width and height as their
  // emitting shape.
  EXPECT_EQ(board->particleEdge[0].Get()->ShapeScale(), platform::Vector3(size.x, size.y, 1));
}

TEST_F(ShowSetupScreenTest, AClearedPayPerViewGetsItsVenueFromTheCardListAndCanStart) {
  // Gives the player a venue with the given limit: "REG" for weekly shows, "P4V" for pay-per-views
  // and an empty limit for either.
  const auto own = [this](int32_t id, const std::string& name, const std::string& limit) {
    auto venue = std::make_shared<VenueBaseCard>();
    venue->id = id;
    venue->name = name;
    venue->venueLimit = limit;
    player->AddCard(venue, true);
  };
  own(901, "Weekly Hall", "REG");
  own(902, "Grand Arena", "P4V");
  own(903, "Any Barn", "");
  const auto show = OpenOn(3, 3, {SegmentType::MATCH}, 0, true);
  ASSERT_NE(show, nullptr);
  ASSERT_EQ(show->venueCard, 0) << "a cleared pay-per-view has no venue";
  // With the only segment set up, the missing venue is all that keeps the show from starting.
  // UpdateVenue makes the board check again.
  show->segments[0].isPendingSetup = false;
  board->UpdateVenue();
  ASSERT_FALSE(board->showButton.Get()->Interactable()) << "no venue, no show";

  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Venue/PickVenue\nassert-screen CardView\n"), 0) << output.str();
  ASSERT_EQ(CardPicking::Picker(), board->showVenueSelector.Get());
  std::vector<int32_t> offered;
  // Only ids are collected, so the checks do not depend on the order of the list or on other
  // venues the player owns.
  for (const auto& card : CardPicking::Picker()->cards) offered.push_back(card->id);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 901), 0) << "a REG venue is no pay-per-view's";
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 903), 1);
  // PickId returns script text that picks the card and comes back empty when the card is not
  // listed, which is why it is checked before being put in front of the next script.
  const std::string pick = CardPicking::PickId(902);
  ASSERT_FALSE(pick.empty()) << "the pay-per-view venue is listed";
  ASSERT_EQ(Run(pick + "assert-screen ShowSetup\n"), 0) << output.str();
  // `show` is the object held since before the card list opened. Finding the venue on it proves
  // that coming back did not clear the booking and replace it with a copy.
  EXPECT_EQ(show->venueCard, 902);
  EXPECT_TRUE(board->showVenuePanel.Get()->ActiveSelf());
  EXPECT_FALSE(board->showVenueButton.Get()->ActiveSelf());
  EXPECT_EQ(board->showVenueName.Get()->Text(), "Grand Arena");
  EXPECT_TRUE(board->showButton.Get()->Interactable()) << "the show may start now";

  // The chosen venue opens the collection again, on the venue now chosen.
  ASSERT_EQ(Run("tap Canvas/SafeArea/ShowSetup/Venue/Chosen\nassert-screen CardView\nframes 2\n"), 0) << output.str();
  ASSERT_NE(CardPicking::Picker(), nullptr);
  ASSERT_NE(CardPicking::Picker()->selectedCard, nullptr);
  // The picker starts with the show's present venue already selected, and the collection scrolls
  // to that same card.
  EXPECT_EQ(CardPicking::Picker()->selectedCard->id, 902);
  ASSERT_NE(CardPicking::Collection()->currentCard.Get(), nullptr);
  EXPECT_EQ(CardPicking::Collection()->currentCard->card->id, 902) << "centred on the venue held";
}

TEST_F(ShowSetupScreenTest, ANewGamePlusLeavesNoWeekOnTheBoard) {
  OpenOn(1, 1, {SegmentType::MATCH}, 288);
  ASSERT_TRUE(UIShowSetup::week.has_value());
  platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
  controller->Open(ScreenType::Main);
  ASSERT_EQ(Run("frames 1\ntap Canvas/SafeArea/Main/NewGamePlus\nframes 1\n"
                "tap Canvas/SafeArea/Main/Confirmation/Box/Yes\nframes 1\n"),
            0)
      << output.str();
  // Week and showID are static and would outlive the career they belong to. Both go back to the
  // state in which the next opening counts as a first one.
  EXPECT_FALSE(UIShowSetup::week.has_value()) << "the new career books no week yet";
  EXPECT_EQ(UIShowSetup::showID, -1);
}

TEST_F(ShowSetupScreenTest, BoughtExtraSegmentsNotUsedYetOpenTheListAsEmptyTiles) {
  // Slot 1 is bought for week number 1, slot 2 too but already used on this show.
  platform::KeyValueStore::Instance().SetBool("AddSegment12", true);
  // The first digit of the key is the slot; both keys end in 2 for week number 1.
  platform::KeyValueStore::Instance().SetBool("AddSegment22", true);
  const auto show = OpenOn(1, 1, {SegmentType::MATCH, SegmentType::SKIT}, 288);
  // The index is the slot number, so this marks slot 2 as used on this show and leaves slot 1
  // bought but open.
  show->bonusesAdded = {false, false, true, false};
  board->UpdateShow(false);
  // Two booked segments take keys 0 and 1. An empty tile is stored under the segment count plus
  // its slot: 2 + 1 = 3 for slot 1, while slot 2 would be 4.
  ASSERT_EQ(board->segments.count(3), 1u) << "key: segments + slot";
  EXPECT_EQ(board->segments.count(4), 0u) << "a used slot has no empty tile";
  UISegment* extra = board->segments[3].Get();
  // The tile stands for no segment yet, so -1 keeps it from being taken for an index into the
  // show's segments.
  EXPECT_EQ(extra->segmentID, -1);
  EXPECT_EQ(extra->GetGameObject()->GetSiblingIndex(), 0) << "at the top of the list";
  // The list opens at its foot (the bonus buttons under the tiles); the player scrolls up to it.
  ASSERT_EQ(Run("drag Canvas/SafeArea/ShowSetup/List 0 -6000 0.2\nadvance 1\n"
                "tap Canvas/SafeArea/ShowSetup/List/Viewport/Content/Extra1/Box\n"),
            0)
      << output.str();
  EXPECT_EQ(Current(), ScreenType::AddSegment) << "an empty tile opens the extra-segment screen";
}

TEST_F(ShowSetupScreenTest, TheMerchCountTurnsBrownWhenTheTableIsComplete) {
  OpenOn(1, 1, {SegmentType::MATCH}, 288);
  EXPECT_EQ(board->merchSpots.Get()->Text(), "0 of 5");
  EXPECT_FALSE(board->merchTableButton.Get()->ActiveSelf()) << "nothing placed, nothing to offer";
  // Five placed items fill the one table of five, which counts as complete even though two more
  // could be placed.
  board->CheckMerchSpot(5, 2);
  EXPECT_EQ(board->merchSpots.Get()->GetColor(), board->brown);
  EXPECT_EQ(board->merchLabel.Get()->GetColor(), board->brown);
  EXPECT_TRUE(board->merchTableButton.Get()->ActiveSelf());
  // Two of five with one still to place is incomplete, so the colour must go back to white and not
  // stay brown from the call before.
  board->CheckMerchSpot(2, 1);
  EXPECT_EQ(board->merchSpots.Get()->GetColor(), platform::Color::White());
}

TEST_F(ShowSetupScreenTest, StartingRecountsTheMerchBeforeTheResultsAndHandsOnTheLogo) {
  const auto show = OpenOn(1, 1, {SegmentType::SKIT}, 288);
  // A pending segment would make StartShow refuse, so the single segment is marked as set up
  // first.
  show->segments[0].isPendingSetup = false;
  // It starts as true, so the check below also fails if the recount never runs.
  bool finishedWhenRecounted = true;
  // The callback notes whether the show was already finished at the moment of the recount, which
  // shows the order of the two steps and not just that both happened.
  UIMerchTableSeam::merchEarnings.Register([&] { finishedWhenRecounted = show->showFinished; });
  platform::Transform* list = platform::Transform::Of(board->segmentContainer.Get());
  // The list is put in the shrunken state of rearranging, together with the flag, so that starting
  // the show has both to undo.
  list->SetLocalScale({0.9f, 0.9f, 1});
  UIShowSetup::isRearrange = true;
  board->StartShow();
  EXPECT_TRUE(show->showFinished);
  EXPECT_FALSE(finishedWhenRecounted) << "the merch was recounted before the results";
  EXPECT_FALSE(UIShowSetup::isRearrange);
  ASSERT_TRUE(ShowHandOver::Instance().show);
  EXPECT_EQ(ShowHandOver::Instance().showImageA, board->showTypeImage.Get()->GetSprite());
  // 0.2 s is twice the length of the scaling, so the list must have reached full size exactly.
  engine->Advance(0.2);
  EXPECT_EQ(list->LocalScale(), platform::Vector3(1, 1, 1)) << "the list scales back in 0.1 s";
}

// The hint under the week's title keeps to its two lines above the venue panel, in card type.
TEST_F(ShowSetupScreenTest, TheHintFitsBetweenTheTitleAndTheVenue) {
  OpenOn(1, 1, {SegmentType::MATCH}, 288);
  // A frame has to pass so that the texts and rectangles are laid out before they are measured.
  Frames(1);
  platform::GameObject* hint = engine->FindPath("Canvas/SafeArea/ShowSetup/Hint");
  platform::GameObject* venue = engine->FindPath("Canvas/SafeArea/ShowSetup/Venue");
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(venue, nullptr);
  auto* label = hint->GetComponent<platform::UILabel>();
  const auto& layout = label->Layout();
  ASSERT_FALSE(layout.glyphs.empty());
  // Text cut off to fit would also pass the height check, so truncation is ruled out separately.
  EXPECT_FALSE(layout.truncated);
  EXPECT_GE(layout.fontSize, 32) << "card text";
  const platform::RectTransform* hintRect = platform::RectTransform::Of(hint);
  EXPECT_LE(layout.contentHeight, hintRect->GetRect().height) << "the text runs out of its band";
  // The drawn lines end above the venue panel (world y up; at 1080 x 1920 a unit is a unit).
  const float textBottom = hintRect->WorldCorners()[1].y - layout.contentHeight;
  // Corner 1 is an upper corner. With the hint's top at 1500 and 80 units of text, the last line
  // ends at 1420, and the venue panel's top may be no higher than that.
  EXPECT_GE(textBottom, platform::RectTransform::Of(venue)->WorldCorners()[1].y) << "the venue panel cuts the hint";
}

}  // namespace
}  // namespace tuvex::test
