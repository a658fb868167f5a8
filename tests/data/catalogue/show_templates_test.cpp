/*
 * Checks the shipped show templates, the shows that Week builds from them, and how the loader
 * treats small inline XML with faults in it. The shipped set is loaded once and shared. The
 * fixture copies it into the ShowTemplates singleton before each test and puts the former contents
 * back afterwards, so that Week works on the shipped data and no test leaks into the next. Tests
 * that use Week first create a FakePlayer and a FakeScreens, then steer the result through the
 * player's fields. The load tests at the end use a local ShowTemplates and leave the singleton
 * alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/catalogue/ShowTemplates.h"
#include "data/show/Week.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// The shipped templates, loaded once for every test here.
const ShowTemplates& Shipped() {
  // A function-local static is initialised on first use only, so a failed load is reported by
  // whichever test gets here first and the later ones run on the same result.
  static const ShowTemplates templates = [] {
    ShowTemplates t;
    EXPECT_TRUE(t.Load());
    return t;
  }();
  return templates;
}

class ShowTemplatesShipped : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old contents must be copied before the next line overwrites them, or TearDown would have
    // nothing to restore.
    saved = ShowTemplates::Instance();
    ShowTemplates::Instance() = Shipped();
  }
  void TearDown() override { ShowTemplates::Instance() = saved; }
  ShowTemplates saved;
};

TEST_F(ShowTemplatesShipped, EveryShowTypeHasFourWeeksOfTheRightSize) {
  const auto& months = Shipped().months;
  ASSERT_EQ(months.size(), 24u);
  const std::set<SegmentType> weeklyKinds = {SegmentType::MATCH,      SegmentType::MATCH3,     SegmentType::TAG_MATCH,
                                             SegmentType::TAG2_MATCH, SegmentType::TAG3_MATCH, SegmentType::MIC_SPOT,
                                             SegmentType::SKIT};
  for (std::size_t type = 0; type < months.size(); ++type) {
    // This has to be an assertion, since the indexing below reads shows 0 to 3.
    ASSERT_EQ(months[type].shows.size(), 4u) << type;
    // Weeks 0 to 2 are the weekly shows, with four to six segments. Week 3 is the pay-per-view and
    // is checked separately below.
    for (std::size_t week = 0; week < 3; ++week) {
      const auto& segments = months[type].shows[week].segments;
      EXPECT_GE(segments.size(), 4u) << type << "/" << week;
      EXPECT_LE(segments.size(), 6u) << type << "/" << week;
      for (const SegmentSO& seg : segments) EXPECT_TRUE(weeklyKinds.count(seg.segmentType)) << type << "/" << week;
    }
    const auto& ppv = months[type].shows[3].segments;
    // Type 13 needs at least eight segments because its eighth, at index 7, is the couples match
    // checked after the loop.
    EXPECT_GE(ppv.size(), type == 13 ? 8u : 6u) << type;
    EXPECT_LE(ppv.size(), 9u) << type;
  }
  const SegmentSO& couples = months[13].shows[3].segments.at(7);
  EXPECT_EQ(couples.segmentType, SegmentType::TAG_MATCH);
  EXPECT_EQ(couples.segmentFilter, CardFilter::WRESTLERS_COUPLE);
  EXPECT_FALSE(couples.isTitleMatch);
}

TEST_F(ShowTemplatesShipped, PayPerViewsCoverEveryBracketAndKind) {
  std::set<std::pair<SegmentType, CardFilter>> royals;
  std::set<CardFilter> fullBrackets;
  std::set<CardFilter> shortBrackets;
  bool tagFinal = false, eliminationTag = false, three = false, four = false;
  std::set<TitleMatchType> belts;
  for (const MonthSO& month : Shipped().months) {
    const auto& ppv = month.shows[3].segments;
    for (const SegmentSO& seg : ppv) {
      // Size and filter are stored as a pair, so a ten-man royal for one filter cannot stand in
      // for a twenty-man royal of another.
      if (Segment::IsBattleRoyal(seg.segmentType)) royals.insert({seg.segmentType, seg.segmentFilter});
      if (seg.isTournamentMatch && seg.segmentTournament == Segment::Tournament::FINAL) {
        // Tag finals are kept apart, so that fullBrackets holds only the filters of finals that
        // are not plain tag matches.
        if (seg.segmentType == SegmentType::TAG_MATCH)
          tagFinal = true;
        else
          fullBrackets.insert(seg.segmentFilter);
      }
      // ABFINAL closes the short bracket, which needs only rounds A and B before it. FINAL closes
      // the full one with AB and CD.
      if (seg.isTournamentMatch && seg.segmentTournament == Segment::Tournament::ABFINAL)
        shortBrackets.insert(seg.segmentFilter);
      eliminationTag |= seg.isEliminationMatch && Segment::IsTagKind(seg.segmentType);
      three |= seg.segmentType == SegmentType::MATCH3;
      four |= seg.segmentType == SegmentType::MATCH4;
      if (seg.isTitleMatch) belts.insert(seg.titleMatchType);
    }
  }
  EXPECT_TRUE(royals.count({SegmentType::BATTLE_ROYAL_10, CardFilter::ALL}));
  EXPECT_TRUE(royals.count({SegmentType::BATTLE_ROYAL_20, CardFilter::WRESTLERS_LADIES}));
  // A filter may be covered by either length of bracket. The two checks after this loop make sure
  // that both lengths occur somewhere.
  for (CardFilter filter : {CardFilter::ALL, CardFilter::WRESTLERS_LADIES, CardFilter::WRESTLERS_CRUISERWEIGHT,
                            CardFilter::WRESTLERS_SOFTCORE, CardFilter::WRESTLERS_HARDCORE})
    EXPECT_TRUE(fullBrackets.count(filter) || shortBrackets.count(filter)) << static_cast<int>(filter);
  EXPECT_FALSE(fullBrackets.empty());
  EXPECT_FALSE(shortBrackets.empty());
  EXPECT_TRUE(tagFinal);
  EXPECT_TRUE(eliminationTag);
  EXPECT_TRUE(three && four);
  for (TitleMatchType belt : {TitleMatchType::WORLD, TitleMatchType::CONTINENTAL, TitleMatchType::LADIES,
                              TitleMatchType::TAG, TitleMatchType::CRUISERWEIGHT, TitleMatchType::TAGLADIES})
    EXPECT_TRUE(belts.count(belt)) << static_cast<int>(belt);
}

TEST_F(ShowTemplatesShipped, TournamentFinalsFollowTheirRounds) {
  for (std::size_t type = 0; type < Shipped().months.size(); ++type) {
    const auto& ppv = Shipped().months[type].shows[3].segments;
    // The set starts empty for every pay-per-view and fills in running order, so a round counts
    // only if it came earlier in the same show.
    std::set<Segment::Tournament> seen;
    for (const SegmentSO& seg : ppv) {
      if (!seg.isTournamentMatch) continue;
      using T = Segment::Tournament;
      if (seg.segmentTournament == T::AB || seg.segmentTournament == T::ABFINAL) {
        EXPECT_TRUE(seen.count(T::A) && seen.count(T::B)) << type;
      }
      if (seg.segmentTournament == T::CD) {
        EXPECT_TRUE(seen.count(T::C) && seen.count(T::D)) << type;
      }
      // AB and CD were themselves checked against A to D, so a FINAL implies six earlier
      // tournament rounds in the show.
      if (seg.segmentTournament == T::FINAL) {
        EXPECT_TRUE(seen.count(T::AB) && seen.count(T::CD)) << type;
      }
      seen.insert(seg.segmentTournament);
    }
  }
}

TEST_F(ShowTemplatesShipped, HouseShowAndTutorial) {
  const auto& house = Shipped().houseShow.segments;
  EXPECT_TRUE(std::any_of(house.begin(), house.end(),
                          [](const SegmentSO& s) { return s.segmentType == SegmentType::MIC_SPOT; }));
  const Show& tutorial = Shipped().tutorial;
  EXPECT_TRUE(tutorial.isP4V);
  // Indexes 2 and 3 are read next, so a shorter tutorial has to stop the test here.
  ASSERT_GE(tutorial.segments.size(), 5u);
  EXPECT_EQ(tutorial.segments[2].segmentType, SegmentType::TAG_MATCH);
  EXPECT_EQ(tutorial.segments[3].segmentType, SegmentType::MATCH);
  EXPECT_FALSE(tutorial.segments[3].isTitleMatch);
  std::set<SegmentType> kinds;
  bool title = false;
  for (std::size_t i = 0; i < tutorial.segments.size(); ++i) {
    const Segment& seg = tutorial.segments[i];
    // In the tutorial a segment's id equals its position, and it starts with the default card ids
    // for its kind.
    EXPECT_EQ(seg.id, static_cast<int32_t>(i));
    kinds.insert(seg.segmentType);
    title |= seg.isTitleMatch;
    EXPECT_EQ(seg.cardIDs, Segment::DefaultCardIDs(seg.segmentType));
  }
  EXPECT_TRUE(kinds.count(SegmentType::MIC_SPOT) && kinds.count(SegmentType::SKIT));
  EXPECT_TRUE(title);
}

TEST_F(ShowTemplatesShipped, WeeksBuildTheirShowsFromTheTemplates) {
  test::FakePlayer player;
  test::FakeScreens screens;
  const Week payPerView(3, 7);
  EXPECT_EQ(payPerView.ShowTypeID(), -1);
  EXPECT_EQ(payPerView.GetShow(), nullptr);  // no show type chosen yet

  // The same Week object now finds a show, which means the show type is read from the player at
  // each call and not fixed when the Week is built.
  player.showType = 5;
  const auto generated = payPerView.GetShow();
  ASSERT_NE(generated, nullptr);
  EXPECT_TRUE(generated->isP4V);
  // A generated pay-per-view has no venue yet, whereas the weekly show below starts with venue
  // 288.
  EXPECT_EQ(generated->venueCard, 0);
  EXPECT_EQ(generated->segments.size(), Shipped().months[5].shows[3].segments.size());

  const auto weekly = Week(1, 5).GenerateShow();
  ASSERT_TRUE(weekly);
  EXPECT_EQ(weekly->venueCard, 288);
  EXPECT_EQ(weekly->segments.size(), Shipped().months[5].shows[1].segments.size());

  // A stored show wins, even an empty entry, as long as the list reaches the week.
  auto stored = std::make_shared<Show>();
  stored->id = 77;
  // The list has two entries. Week 0 returns its null entry as it is, week 1 returns the stored
  // show, and week 2 lies past the end and so gets a generated one.
  player.myShows = {nullptr, stored};
  EXPECT_EQ(Week(1, 1).GetShow(), stored);
  EXPECT_EQ(Week(0, 0).GetShow(), nullptr);
  ASSERT_NE(Week(2, 2).GetShow(), nullptr);
  EXPECT_NE(Week(2, 2).GetShow(), stored);
}

TEST_F(ShowTemplatesShipped, HouseShowWeek) {
  test::FakePlayer player;
  test::FakeScreens screens;
  player.year = 1;
  player.month = 2;
  const Week house(Week::HOUSE_SHOW, 0);
  const auto fresh = house.GetShow();
  ASSERT_NE(fresh, nullptr);
  // Year 1 and month 2 give id 14, which equals 1 × 12 + 2.
  EXPECT_EQ(fresh->id, 14);
  EXPECT_FALSE(fresh->isP4V);
  EXPECT_EQ(fresh->venueCard, 288);
  EXPECT_EQ(fresh->segments.size(), Shipped().houseShow.segments.size());
  // Once the player holds a house show, GetShow must return that very object and not a new one.
  player.currentHouseShow = std::make_shared<Show>();
  EXPECT_EQ(house.GetShow(), player.currentHouseShow);
}

TEST_F(ShowTemplatesShipped, MissingTemplatesGiveNoShow) {
  test::FakePlayer player;
  test::FakeScreens screens;
  // The 24 show types are numbered from 0 to 23, so 24 is the first without a template.
  player.showType = 24;
  EXPECT_FALSE(Week(0, 0).GenerateShow());
  EXPECT_EQ(Week(0, 0).GetShow(), nullptr);
  player.showType = 0;
  // Show type 0 is valid again here, so it is week 5, beyond the four weeks of a month, that gives
  // no show.
  EXPECT_FALSE(Week(5, 0).GenerateShow());
  EXPECT_EQ(Shipped().Find(-2, 0), nullptr);
}

TEST(ShowTemplatesLoad, BadFilesKeepWhatWasHeld) {
  ShowTemplates t;
  ASSERT_TRUE(t.LoadMonths(R"(<data-set><segment><showType>1</showType><week>2</week>
      <segmentType>SKIT</segmentType></segment></data-set>)"));
  // The list grows to fit the highest show type seen: one segment for type 1 makes two months, the
  // first with empty shows.
  ASSERT_EQ(t.months.size(), 2u);
  ASSERT_EQ(t.months[1].shows[2].segments.size(), 1u);
  EXPECT_EQ(t.months[1].shows[2].segments[0].segmentType, SegmentType::SKIT);
  EXPECT_TRUE(t.months[0].shows[0].segments.empty());

  // The four refused inputs are, in order, XML that breaks off, an unknown segment type, a wrong
  // root element and a week that is not a number.
  EXPECT_FALSE(t.LoadMonths("<data-set><segment>"));
  EXPECT_FALSE(t.LoadMonths("<data-set><segment><segmentType>LADDER</segmentType></segment></data-set>"));
  EXPECT_FALSE(t.LoadMonths("<other/>"));
  EXPECT_FALSE(t.LoadMonths("<data-set><segment><week>one</week></segment></data-set>"));
  // Each refusal must leave the two months from the good load in place.
  EXPECT_EQ(t.months.size(), 2u);

  EXPECT_FALSE(t.LoadHouseShow("not xml"));
  EXPECT_FALSE(t.LoadTutorial("<data-set><segment><cardIDs>x</cardIDs></segment></data-set>"));
  EXPECT_TRUE(t.tutorial.segments.empty());
}

TEST(ShowTemplatesLoad, OutOfRangeItemsAreSkipped) {
  ShowTemplates t;
  // A number that parses but lies out of range drops only its own segment, unlike the unreadable
  // values above, which reject the whole file.
  ASSERT_TRUE(t.LoadMonths(R"(<data-set>
      <segment><showType>0</showType><week>4</week><segmentType>MATCH</segmentType></segment>
      <segment><showType>-1</showType><week>0</week><segmentType>MATCH</segmentType></segment>
      <segment><showType>5000</showType><week>0</week><segmentType>MATCH</segmentType></segment>
      <segment><showType>0</showType><week>3</week><segmentType>MATCH4</segmentType></segment>
      </data-set>)"));
  // Show type 5000 must not grow the list. Only the MATCH4 segment for type 0 and week 3 survives.
  ASSERT_EQ(t.months.size(), 1u);
  EXPECT_EQ(t.months[0].shows[3].segments.size(), 1u);
  EXPECT_TRUE(t.months[0].shows[0].segments.empty());
  // An empty data set is a valid file, so the load succeeds with no segments.
  EXPECT_TRUE(t.LoadHouseShow("<data-set/>"));
  EXPECT_TRUE(t.houseShow.segments.empty());
}

}  // namespace
