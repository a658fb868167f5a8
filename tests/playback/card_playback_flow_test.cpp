// The card playback screen's course through a show: how it opens (canvas units, colours, the
// banner), the segment cycle with MATCH4 passed over, the ending texts and sounds, the skips,
// and the one results commit however the show ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "platform/assets/Sprite.h"
#include "playback/card_playback_fixture.h"

namespace tuvex::test {
namespace {

// Plays decided shows through the screen and checks what the flow leaves behind: the segment held,
// the text and badges shown, and the entries in the recorded results. A test first prepares
// whatever the opening reads, such as the calendar, a venue's capacity or the screen's own fields,
// then opens the show through Watch or WatchEnding and lets frames pass before it looks. Several
// case tables end each case with ChangeScreen and two frames, so that the next show opens afresh.
// The helpers write into shared singletons, so the teardown clears the booking week.
class CardPlaybackFlowTest : public CardPlaybackTest {
 protected:
  // A pay-per-view month: show type `type` in the current month `month`.
  void PayPerViewMonth(int32_t type, int32_t month) {
    player->Calendar() = Calendar(1990);
    player->SetYear(0);
    player->SetMonth(month);
    // A fatal assertion leaves only this helper, not the test that called it: the missing month is
    // reported before its pointer is used, but the test body still runs on.
    ASSERT_NE(player->Calendar().GetMonth(0, month), nullptr);
    player->Calendar().GetMonth(0, month)->showTypeID = type;
    BookingSession::Instance().week = Week(3, 0);
    DataLoader::Instance().showsIcon.assign(24, "");
    // Each icon path ends in its own show type, so a test can tell from the sprite's name which
    // type was looked up.
    for (int t = 0; t < 24; ++t) DataLoader::Instance().showsIcon[static_cast<std::size_t>(t)] = "ShowIcons/0/" + std::to_string(t);
  }
  void TearDown() override {
    // The session is a singleton that outlives the fixture; a week left in it would be seen by the
    // next test.
    BookingSession::Instance().week.reset();
    CardPlaybackTest::TearDown();
  }
  void Venue(int32_t id, int32_t capacity) {
    auto* venue = DataLoader::Instance().venues.Find(id);
    // The lookup gives a pointer to a stored card pointer, and either may be null. The capacity is
    // written into the catalogue's own card, so each case has to set the number it needs.
    ASSERT_TRUE(venue && *venue);
    (*venue)->currentCapacity = capacity;
  }
};

TEST_F(CardPlaybackFlowTest, TheCardLayerIsSixHundredFortyUnitsWideOnAPhoneAndWiderOnAWiderScreen) {
  // 1080 by 1920 is the widest case still laid out as a phone; three more pixels of width already
  // switch the corner buttons and the rope to the wide layout.
  const struct {
    int width;
    bool wide;
  } cases[] = {{1080, false}, {1083, true}, {1440, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide");
    // The canvas is measured from the window, so every width needs an engine started anew.
    StartEngine(c.width, 1920);
    UIShow* screen = Watch(Played({Match()}));
    ASSERT_NE(screen, nullptr);
    const float canvas = screen->cardCanvas->SizeDelta().x;
    // The aspect is the canvas width over 640, so the phone's 640 units give exactly 1 and a wider
    // canvas gives more.
    EXPECT_NEAR(screen->aspect, canvas / 640, 1e-5f);
    if (!c.wide) {
      EXPECT_NEAR(canvas, 640, 0.5f);
      EXPECT_FLOAT_EQ(screen->aspect, 1);
      EXPECT_EQ(screen->skiptoSegment->AnchoredPosition(), platform::Vector2(20, 20));
      EXPECT_EQ(screen->skiptoResult->AnchoredPosition(), platform::Vector2(-20, 20));
      EXPECT_EQ(screen->rope->SizeDelta(), platform::Vector2(-40, 240)) << "the rope keeps its authored size";
    } else {
      EXPECT_GT(screen->aspect, 1);
      EXPECT_EQ(screen->skiptoSegment->AnchoredPosition(), platform::Vector2(0, 0));
      EXPECT_EQ(screen->skiptoResult->AnchoredPosition(), platform::Vector2(0, 0));
      EXPECT_EQ(screen->rope->SizeDelta(), platform::Vector2(0, 200)) << "a match's rope on a wide screen";
    }
    // Each side is half the canvas: 320 units at aspect 1, growing by the same factor as the
    // canvas.
    EXPECT_NEAR(screen->leftSide->SizeDelta().x, 320 * screen->aspect, 1e-3f);
  }
}

TEST_F(CardPlaybackFlowTest, APayPerViewTakesItsMonthsColoursAndABigVenueShowsTheBanner) {
  // Two conditions meet in the banner: the show must be a pay-per-view and the venue must hold at
  // least 10000. The weekly show fails the first with 20000 seats, and 9999 fails the second by
  // one seat.
  const struct {
    const char* name;
    bool p4v;
    int32_t capacity;
    bool banner;
  } cases[] = {
      {"a weekly show", false, 20000, false},
      {"a pay-per-view at 10000", true, 10000, true},
      {"a pay-per-view at 9999", true, 9999, false},
  };
  PayPerViewMonth(5, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the show opens, because the check that follows one frame later expects the banner
    // to be settled already.
    Venue(288, c.capacity);
    UIShow* screen = Watch(Played({Match()}, c.p4v));
    ASSERT_NE(screen, nullptr);
    auto* mat = screen->floor->GetGameObject()->GetComponent<platform::UIImage>();
    // The banner depends on the seats, the colours do not: the pay-per-view at 9999 hides the flag
    // but still has to wear its month's ropes and mat.
    EXPECT_EQ(screen->flag->GetGameObject()->ActiveSelf(), c.banner);
    if (!c.p4v) {
      EXPECT_EQ(screen->rope1->GetColor(), screen->defailtRope);
      EXPECT_EQ(screen->rope3->GetColor(), screen->defailtRope);
      EXPECT_EQ(mat->GetColor(), screen->defaultMat);
    } else {
      // The table holds twelve months for each show type, so month 3 of type 5 is entry 3 + 12 * 5
      // = 63.
      const UIShow::CustomColors& set = screen->colors[3 + 12 * 5];
      EXPECT_EQ(screen->rope1->GetColor(), set.rope1);
      EXPECT_EQ(screen->rope2->GetColor(), set.rope2);
      EXPECT_EQ(screen->rope3->GetColor(), set.rope3);
      EXPECT_EQ(screen->flag->GetColor(), set.flag);
      EXPECT_EQ(mat->GetColor(), set.mat);
      ASSERT_NE(screen->p4vflag->GetSprite(), nullptr);
      EXPECT_EQ(screen->p4vflag->GetSprite()->Name(), "ShowIcons/0/5");
      // Guards the test itself: if neighbouring months shared a mat colour, a wrong month index
      // would go unnoticed.
      EXPECT_NE(set.mat, screen->colors[4 + 12 * 5].mat) << "another month dresses the mat otherwise";
    }
    screen->ChangeScreen();
    Frames(2);
  }
}

// The seats are the player's own venue's, grown past its printed size or not.
TEST_F(CardPlaybackFlowTest, AnOwnedVenueShowsTheBannerByTheSeatsItHasGrownTo) {
  PayPerViewMonth(5, 3);
  const struct {
    int32_t owned;
    bool banner;
  } cases[] = {{12000, true}, {9999, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    // The catalogue's card stays at 5000, below the limit, so only the player's own card can bring
    // the banner up in the first case.
    Venue(288, 5000);
    // The player gets a copy of the catalogue's card, so the seats set on it below leave the
    // catalogue alone. The second case finds the card already owned and adds no other.
    if (!player->GetVenueCard(288)) player->AddCard(std::make_shared<VenueBaseCard>(**DataLoader::Instance().venues.Find(288)), true);
    ASSERT_NE(player->GetVenueCard(288), nullptr);
    player->GetVenueCard(288)->currentCapacity = c.owned;
    UIShow* screen = Watch(Played({Match()}, true));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->flag->GetGameObject()->ActiveSelf(), c.banner);
    screen->ChangeScreen();
    Frames(2);
  }
}

TEST_F(CardPlaybackFlowTest, ColoursOutsideTheTableGiveTheDefaultLookWithoutABanner) {
  PayPerViewMonth(5, 3);
  Venue(288, 20000);
  UIShow* screen = Screen();
  ASSERT_NE(screen, nullptr);
  // Ten entries are too few for index 63. The table is cut before the show opens, since the
  // colours are chosen on opening, and 20000 seats rule out the venue as the reason for the
  // missing banner.
  screen->colors.resize(10);
  screen = Watch(Played({Match()}, true));
  EXPECT_EQ(screen->rope2->GetColor(), screen->defailtRope);
  EXPECT_EQ(screen->floor->GetGameObject()->GetComponent<platform::UIImage>()->GetColor(), screen->defaultMat);
  EXPECT_FALSE(screen->flag->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(LogContains("no pay-per-view colours at 63"));
}

TEST_F(CardPlaybackFlowTest, MatchFourSegmentsArePassedOverAndTheLastEndsTheShowWithOneCommit) {
  // With nothing but MATCH4 segments the show has to run off its end without processing one, which
  // is the shortest way to the commit.
  UIShow* screen = Watch(Played({Match(Type::MATCH4), Match(Type::MATCH4)}));
  ASSERT_NE(screen, nullptr);
  Frames(3);
  // The fake gains one entry for each commit, so comparing the whole list checks both the value
  // and that there was just one.
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
  EXPECT_EQ(screen->Commits(), 1);
  EXPECT_EQ(screen->segment, nullptr) << "no MATCH4 is processed";
  EXPECT_EQ(controller->Current()->screenType, ScreenType::ShowResults);
  Frames(10);
  EXPECT_EQ(fakes->results.size(), 1u) << "the update after the end reads no segment past the last";

  // Emptied so that the second show starts from a clean record. Here the index must move from 0 to
  // 1 before the first segment is taken.
  fakes->results.clear();
  auto show = Played({Match(Type::MATCH4), Match()});
  screen = Watch(show);
  Frames(2);
  EXPECT_EQ(screen->segment, &show->segments[1]) << "a first MATCH4 is passed over";
  EXPECT_EQ(screen->segmentNum, 1);
}

// The update goes on running while the screen is up; past the last segment it reads none and
// ends the show once.
TEST_F(CardPlaybackFlowTest, AnIndexPastTheLastSegmentIsNeverRead) {
  UIShow* screen = Watch(Played({Match()}));
  For(0.4);
  // Index 1 is one past the end of a show with a single segment. It is forced while that segment
  // is still playing, so the update meets it in mid-course.
  screen->segmentNum = 1;
  Frames(3);
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
  EXPECT_EQ(screen->Commits(), 1);
}

TEST_F(CardPlaybackFlowTest, EverySegmentPlaysOnceAndTheShowCommitsOnceAtTheEnd) {
  auto show = Played({Match(), Talk(Type::MIC_SPOT, 297, 2)});
  UIShow* screen = Watch(show);
  For(45);  // both counts play out
  // The flag is the mark that playing leaves on a segment; a refused show keeps it false.
  EXPECT_TRUE(show->segments[0].isEliminated);
  EXPECT_TRUE(show->segments[1].isEliminated);
  EXPECT_EQ(screen->SegmentsPlayed(), 2);
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
  screen->ChangeScreen();
  EXPECT_EQ(fakes->results.size(), 1u) << "a second ChangeScreen commits nothing";
}

// A close that takes longer than the routine's wait must not show the closing segment again.
TEST_F(CardPlaybackFlowTest, ASlowCloseDoesNotReplayTheSegment) {
  UIShow* screen = Screen();
  ASSERT_NE(screen, nullptr);
  // At a quarter of the speed the panel's animation takes four times as long, so the close
  // outlasts the wait. A replay would push the played count above three.
  screen->segmentAnim->SetSpeed(0.25f);
  auto show = Played({Match(), Match(), Match()});
  screen = Watch(show);
  For(30);
  EXPECT_EQ(screen->SegmentsPlayed(), 3);
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
}

TEST_F(CardPlaybackFlowTest, AMissingOrUnsimulatedShowIsNotPlayed) {
  // Another screen is opened first, so that finding the show screen current afterwards could only
  // mean that a show was wrongly accepted.
  controller->Open(ScreenType::MainCalendar);
  Frames(1);
  UIShow::Play(nullptr);
  Frames(1);
  EXPECT_TRUE(LogContains("UIShow.Play: no show; nothing is played"));
  EXPECT_NE(controller->Current()->screenType, ScreenType::Show);
  auto unplayed = Played({Match()});
  unplayed->showFinished = false;
  UIShow::Play(unplayed);
  Frames(1);
  EXPECT_TRUE(LogContains("the show was never simulated"));
  EXPECT_NE(controller->Current()->screenType, ScreenType::Show);
  EXPECT_FALSE(unplayed->segments[0].isEliminated);
  EXPECT_TRUE(fakes->results.empty());
}

TEST_F(CardPlaybackFlowTest, TheEndingTextFollowsTheFinish) {
  // Builds a match with the given finish code. The winners are cleared only where the segment
  // itself counts the code as a disqualification, so a code that still has a winner keeps the
  // finisher to display.
  auto code = [](int dq, Type type = Type::MATCH) {
    Segment s = Match(type);
    s.DisQualify = dq;
    if (s.IsDisQualify()) s.winners.clear();
    return s;
  };
  // Code 2 still has a winner, so it ends with the same finisher text and badge as a pinfall. The
  // space in "Big Boot" becomes a line break, and the exclamation mark stands outside the size
  // tag.
  Segment boot = code(2);
  const struct {
    const char* name;
    Segment segment;
    std::string text;
    int badge;  // -1: none
  } cases[] = {
      {"a time-limit draw", code(1), "<size=25>Time Limit Draw!</size>", -1},
      {"a triple disqualification", code(3, Type::MATCH3), "<size=25>Triple\nDisqualification!</size>", -1},
      {"a double disqualification", code(3), "<size=25>Double\nDisqualification!</size>", -1},
      {"a triple count-out", code(4, Type::MATCH3), "<size=25>Triple Count out!</size>", -1},
      {"a double count-out", code(4), "<size=25>Double Count out!</size>", -1},
      {"won by count-out", boot, "<size=25>Big\nBoot</size>!", 1},
      {"a pinfall", code(0), "<size=25>Big\nBoot</size>!", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UIShow* screen = WatchEnding(Played({c.segment}));
    EXPECT_EQ(TextWithin(screen, 2), c.text);
    // The badge comes later than the text, so it gets its own time before all badges are checked:
    // the expected one must be lit and the others dark.
    For(1.6);
    for (int b = 0; b < UIShow::BADGES; ++b)
      EXPECT_EQ(screen->winnerImages[static_cast<std::size_t>(b)]->IsEnabled(), b == c.badge) << "badge " << b;
    screen->ChangeScreen();
    Frames(2);
  }
}

TEST_F(CardPlaybackFlowTest, AMatchBadgeStandsOnTheWinnersCard) {
  // The three wrestlers sit in card slots 2, 4 and 6, but the badges are numbered differently:
  // slot 2 lights badge 1, while 4 and 6 light the badges of their own number.
  const struct {
    int winnerSlot;
    int badge;
  } cases[] = {{2, 1}, {4, 4}, {6, 6}};
  for (const auto& c : cases) {
    Segment s = Match(Type::MATCH3);
    s.winners = {std::static_pointer_cast<WrestlerBaseCard>(s.cards[static_cast<std::size_t>(c.winnerSlot)])};
    UIShow* screen = WatchEnding(Played({s}));
    For(3.2);
    EXPECT_TRUE(screen->winnerImages[static_cast<std::size_t>(c.badge)]->IsEnabled()) << "winner in slot " << c.winnerSlot;
    screen->ChangeScreen();
    Frames(2);
  }
}

TEST_F(CardPlaybackFlowTest, ATagTeamsFinisherNeedsTwoWinnersOfATagTeamCard) {
  auto team = std::make_shared<FlavorBaseCard>();
  team->id = 600;
  team->cardType = CardType::TAG_TEAM;
  team->finisher = "Double Impact";
  const struct {
    const char* name;
    int winners;
    std::string text;
    bool tagFinisher;
  } cases[] = {
      {"two winners of a tag team card", 2, "<size=25>Double\nImpact</size>!", true},
      {"one winner", 1, "<size=25>Finisher\n21</size>!", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Segment s = Tag();
    s.cards[5] = team;
    // The team lists two winners, 21 and 22. Cutting the list to one keeps wrestler 21, whose own
    // finisher must then replace the team's, although the team card is still in the segment.
    s.winners.resize(static_cast<std::size_t>(c.winners));
    UIShow* screen = WatchEnding(Played({s}));
    EXPECT_EQ(TextWithin(screen, 2), c.text);
    EXPECT_EQ(screen->isTagFinisher, c.tagFinisher);
    EXPECT_FALSE(Visible(screen, 17)) << "a tag team card stands in no slot";
    screen->ChangeScreen();
    Frames(2);
  }
}

TEST_F(CardPlaybackFlowTest, AFailedTalkShowsTheFailPenaltyAndAPassedOneNone) {
  for (bool passed : {false, true}) {
    SCOPED_TRACE(passed ? "passed" : "failed");
    UIShow* screen = WatchEnding(Played({Talk(Type::SKIT, 291, 2, passed)}));
    // The failed skit returns as soon as its text appears. The passed one waits out the full three
    // seconds, since only that shows that no text came.
    EXPECT_EQ(TextWithin(screen, 3), passed ? "" : "<size=25>Fail Penalty:</size>\n-4");
    screen->ChangeScreen();
    Frames(2);
  }
}

TEST_F(CardPlaybackFlowTest, TheWinnersAlignmentPicksTheSound) {
  UIShow* screen = Screen();
  // A member pointer names the expected clip, and the check compares addresses, so two clips with
  // equal contents could not be confused. Tweeners alone count as mixed, and an empty winners list
  // falls to the good sound.
  const struct {
    const char* name;
    std::vector<Align> winners;
    UIShow::Clip UIShow::*clip;
  } cases[] = {
      {"no winner", {}, &UIShow::good},
      {"all good", {Align::Heroic, Align::Honorable}, &UIShow::good},
      {"all bad", {Align::Dirty, Align::Pure_Evil}, &UIShow::bad},
      {"all tweeners", {Align::Tweener, Align::Tweener}, &UIShow::mixed},
      {"good and bad", {Align::Pure_Good, Align::Despicable}, &UIShow::mixed},
  };
  for (const auto& c : cases) {
    Segment s = Match();
    s.winners.clear();
    for (Align a : c.winners) s.winners.push_back(Wrestler(40, a));
    // The screen is handed the local segment directly and no frame runs, so the choice of sound is
    // tested without the flow.
    screen->segment = &s;
    EXPECT_EQ(&screen->WinnersSound(), &(screen->*c.clip)) << c.name;
  }
  // The last segment went out of scope with the loop, so the pointer is cleared before anything
  // can read through it.
  screen->segment = nullptr;
}

TEST_F(CardPlaybackFlowTest, ChangeResultOnAPlainMatchOnlyStopsTheAnimation) {
  auto show = Played({Match()});
  UIShow* screen = Watch(show);
  For(0.4);
  const auto winners = show->segments[0].winners;
  // Taken after the cards have come in, so that any later difference is the work of ChangeResult
  // alone.
  const platform::Vector2 place = SlotRect(screen, 2)->AnchoredPosition();
  screen->ChangeResult();
  EXPECT_TRUE(screen->terminateNested);
  EXPECT_FALSE(screen->nextsegment->Interactable());
  EXPECT_EQ(show->segments[0].winners, winners);
  EXPECT_EQ(show->segments[0].DisQualify, 0);
  EXPECT_TRUE(Visible(screen, 2));
  EXPECT_TRUE(Visible(screen, 8));
  EXPECT_EQ(SlotRect(screen, 2)->AnchoredPosition(), place);
}

TEST_F(CardPlaybackFlowTest, ChangeSegmentOnTheLastSegmentOpensTheResults) {
  auto show = Played({Match(), Match()});
  UIShow* screen = Watch(show);
  For(0.6);
  // The first call, with a segment still to come, must lead to that segment and commit nothing;
  // only the second ends the show.
  screen->ChangeSegment();
  For(1.5);
  EXPECT_EQ(screen->segment, &show->segments[1]);
  EXPECT_TRUE(fakes->results.empty());
  screen->ChangeSegment();
  For(1.5);
  EXPECT_EQ(fakes->results, std::vector<bool>{true});
  EXPECT_EQ(controller->Current()->screenType, ScreenType::ShowResults);
}

}  // namespace
}  // namespace tuvex::test
