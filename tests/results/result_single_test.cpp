// A wrestler's recent results: which segments are found, newest first, how they are dated, and
// the screen's list rebuilt on every opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/seams/UICardsSeam.h"
#include "results/UIMatchResultDisplay.h"
#include "results/UIResultSingle.h"
#include "results_fixture.h"

namespace tuvex::test {
namespace {

constexpr int32_t ACE = 4242;

// Makes one segment per id list, with those ids on the first side and wrestler 1 as the opponent.
// Wrestler 1 is thus in every segment built here, so a search for him would tell nothing.
std::shared_ptr<Show> ShowWith(bool finished, std::vector<std::vector<int32_t>> sides, int32_t id = 0) {
  auto show = std::make_shared<Show>();
  show->showFinished = finished;
  show->id = id;
  for (auto& ids : sides) {
    Segment segment;
    segment.team1IDs = ids;
    segment.team2IDs = {1};
    show->segments.push_back(segment);
  }
  return show;
}

TEST(UIResultSingleTest, AShowsPlaceIsDatedByYearMonthAndWeek) {
  // Positions count weeks from 0, with four weeks to a month and 48 to a year. 53 is 48 + 5, which
  // gives year 2; the remaining 5 is 4 + 1, which gives month 1 counted from 0 and week 2 counted
  // from 1.
  EXPECT_EQ(UIResultSingle::WeekToDate(53), (std::array<int32_t, 3>{2, 1, 2}));
  EXPECT_EQ(UIResultSingle::WeekToDate(0), (std::array<int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(UIResultSingle::WeekToDate(47), (std::array<int32_t, 3>{1, 11, 4}));
  UIResultSingle view;
  EXPECT_EQ(view.HeaderOf({53, false, nullptr}), "Week 2, Feb, Year 2");
  // The house show flag replaces the date altogether, even at the same position.
  EXPECT_EQ(view.HeaderOf({53, true, nullptr}), "House Show");
}

TEST(UIResultSingleTest, TheWalkGoesNewestFirstWithTheHouseShowBetweenTheSecondAndThirdWeek) {
  struct Case {
    const char* name;
    bool fifthFinished;
    std::vector<std::pair<int32_t, bool>> expected;  // position, house show
  };
  const Case cases[] = {
      {"house show looked at from the month's second week", true, {{6, false}, {5, true}, {4, false}}},
      {"an unfinished second week skips the house show", false, {{6, false}, {4, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowList shows;
    // Ace is in all four of these, so an unfinished show that was not skipped would turn up as a
    // third result in the second case.
    for (int i = 0; i < 4; ++i) shows.push_back(ShowWith(false, {{ACE}}));
    shows.push_back(ShowWith(true, {{ACE}, {7}}));
    // Position 5 is the second week of month 1, and Ace is not in its show. A 5 in the result can
    // therefore only stand for the house show with id 1.
    shows.push_back(ShowWith(c.fifthFinished, {{7}}));
    shows.push_back(ShowWith(true, {{ACE}}));
    const ShowList houses{ShowWith(true, {{7}}, 0), ShowWith(true, {{ACE}}, 1)};
    std::vector<std::pair<int32_t, bool>> got;
    for (const auto& found : UIResultSingle::FindSegments(shows, houses, ACE))
      got.emplace_back(found.position, found.houseShow);
    EXPECT_EQ(got, c.expected);
  }
}

TEST(UIResultSingleTest, AtMostThreeSegmentsTheLaterOfAShowFirst) {
  const ShowList shows{ShowWith(true, {{ACE}}), ShowWith(true, {{ACE}, {7}, {2, ACE}, {ACE}})};
  const auto found = UIResultSingle::FindSegments(shows, {}, ACE);
  // The newer show alone has Ace in segments 3, 2 and 0, so the limit is reached before the older
  // show gets a turn. Addresses are compared because the results point at the show's own segments,
  // not at copies.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].segment, &shows[1]->segments[3]);
  EXPECT_EQ(found[1].segment, &shows[1]->segments[2]);
  EXPECT_EQ(found[2].segment, &shows[1]->segments[0]);
  EXPECT_TRUE(UIResultSingle::FindSegments(shows, {}, 999).empty());
  // A wrestler on the third or fourth side counts too; a missing show does not stop the walk.
  auto three = ShowWith(true, {{1}});
  three->segments[0].team3IDs = {ACE};
  // The missing show is last in the list, so the walk meets it first and has to go on past it.
  EXPECT_EQ(UIResultSingle::FindSegments({three, nullptr}, {}, ACE).size(), 1u);
}

// The recent results are opened from a card's back; the game registers them with the card view.
class RecentResultsTest : public ResultsTest {
 protected:
  void BeforeScene(MainScene& s) override {
    ResultsTest::BeforeScene(s);
    // Gives the controller the builder for this screen, which the tests below open by its type.
    s.Screens().Register(ScreenType::ShowResultsSingle,
                         [](platform::GameObject* parent) -> Panel* { return UIResultSingle::Build(parent); });
  }
};

TEST_F(RecentResultsTest, TheRecentResultsAreRebuiltOnEveryOpening) {
  auto& shows = player->MyShows();
  shows.push_back(ShowWith(true, {{ACE}, {ACE}}));
  // The static id picks the wrestler, so it is set before the screen opens and fills its list.
  UIResultSingle::id = ACE;
  controller->Open(ScreenType::ShowResultsSingle);
  Frames(2);
  Panel* panel = controller->GetScreen(ScreenType::ShowResultsSingle);
  ASSERT_NE(panel, nullptr);
  auto* view = panel->GetComponent<UIResultSingle>();
  ASSERT_NE(view, nullptr);
  // Each segment is a date header followed by its result panel.
  ASSERT_EQ(view->results.size(), 4u);
  EXPECT_EQ(view->results[0].Get()->GetComponent<platform::UILabel>()->Text(), "Week 1, Jan, Year 1");
  EXPECT_NE(view->results[1].Get()->GetComponent<UIMatchResultDisplay>(), nullptr);
  controller->Open(ScreenType::MainCalendar);
  Frames(2);
  EXPECT_TRUE(view->results.empty());
  controller->Open(ScreenType::ShowResultsSingle);
  Frames(2);
  EXPECT_EQ(view->results.size(), 4u) << "reopening never doubles the list";
  // The anchor is counted too, since old entries could linger there after the list was emptied.
  EXPECT_EQ(view->resultAnchor.Get()->ChildCount(), 4);
}

TEST_F(RecentResultsTest, BackGoesToTheCardViewWithTheFactionsRoadPutBack) {
  for (const bool fromFactions : {false, true}) {
    SCOPED_TRACE(fromFactions);
    int asked = 0;
    int putBack = 0;
    // Both handlers capture locals of this pass by reference, so they are unregistered before it
    // ends.
    UICardsSeam::isFactionButtonShown.Register([&] {
      ++asked;
      return fromFactions;
    });
    UICardsSeam::showFactionButton.Register([&] {
      // Asked before the card view opens, put back once it shows.
      EXPECT_EQ(controller->Current(), controller->GetScreen(ScreenType::CardView));
      ++putBack;
    });
    controller->Open(ScreenType::ShowResultsSingle);
    Frames(2);
    controller->GetScreen(ScreenType::ShowResultsSingle)->GetComponent<UIResultSingle>()->OpenCards();
    Frames(1);
    UICardsSeam::isFactionButtonShown.Unregister();
    UICardsSeam::showFactionButton.Unregister();
    EXPECT_EQ(controller->Current(), controller->GetScreen(ScreenType::CardView));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(putBack, fromFactions ? 1 : 0);
    // Leaves the card view, so that the next pass starts from another screen.
    controller->Open(ScreenType::Main);
    Frames(1);
  }
}

}  // namespace
}  // namespace tuvex::test
