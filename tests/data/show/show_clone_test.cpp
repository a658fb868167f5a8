/*
 * Checks what Clone produces from the two sources it supports: a ShowSO template, which gives a
 * fresh show, and an already booked Show, which gives a copy without its results. In both cases
 * the week passed in decides between pay-per-view and weekly show, and so the starting venue.
 * Clone also reads the player's chosen belts, champion map and game mode, and whether a rival
 * federation is on screen. The tests therefore set those fields on the fakes before cloning, and
 * change one between two clones to show its effect.
 */
#include <gtest/gtest.h>

#include "data/show/ShowSO.h"
#include "support/fake_player.h"
#include "support/show_templates.h"
#include "support/fake_screens.h"

namespace {

using namespace tuvex;
using tuvex::test::SegmentTemplate;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// The tests address these segments by index, so their order matters: 0 is the mic spot with a
// filter of its own, 1 the tournament match, 2 the skit, 3 the elimination match and 4 the title
// match.
ShowSO SampleTemplate() {
  ShowSO show;
  show.segments = {SegmentTemplate(SegmentType::MIC_SPOT, CardFilter::WRESTLERS_GOOD), SegmentTemplate(SegmentType::MATCH),
                   SegmentTemplate(SegmentType::SKIT), SegmentTemplate(SegmentType::TAG_MATCH, CardFilter::WRESTLERS_MEN),
                   SegmentTemplate(SegmentType::MATCH, CardFilter::ALL, true, TitleMatchType::WORLD)};
  show.segments[1].isTournamentMatch = true;
  show.segments[1].segmentTournament = Segment::Tournament::CD;
  show.segments[3].isEliminationMatch = true;
  return show;
}

TEST(ShowClone, TemplateForThePayPerViewWeekHasNoVenueYet) {
  test::FakePlayer player;
  test::FakeScreens screens;
  const Show show = SampleTemplate().Clone(3);
  EXPECT_TRUE(show.isP4V);
  // Zero means no venue is chosen, in contrast to card 288, which weekly shows start with.
  EXPECT_EQ(show.venueCard, 0);
  EXPECT_EQ(show.currentWeek, 3);
  EXPECT_EQ(show.bonusesAdded, std::vector<bool>(4, false));
  EXPECT_FALSE(show.autofill || show.rearrange || show.autofillmerch);
}

TEST(ShowClone, TemplateForAWeeklyShowStartsAtTheStandardVenue) {
  test::FakePlayer player;
  test::FakeScreens screens;
  // Week 4 is in the list to show that the pay-per-view is week 3 exactly, not week 3 and later.
  for (int32_t week : {0, 1, 2, 4}) {
    const Show show = SampleTemplate().Clone(week);
    EXPECT_FALSE(show.isP4V) << week;
    EXPECT_EQ(show.venueCard, 288) << week;
  }
}

TEST(ShowClone, TemplateSegmentsArePendingWithTheStandardBooking) {
  test::FakePlayer player;
  test::FakeScreens screens;
  const ShowSO source = SampleTemplate();
  const Show show = source.Clone(0);
  ASSERT_EQ(show.segments.size(), source.segments.size());
  for (std::size_t i = 0; i < show.segments.size(); ++i) {
    const Segment& seg = show.segments[i];
    // Segments from a template are numbered by position. Copies of a booked show keep their ids
    // instead, as a later test checks.
    EXPECT_EQ(seg.id, static_cast<int32_t>(i));
    EXPECT_TRUE(seg.isPendingSetup);
    EXPECT_EQ(seg.segmentType, source.segments[i].segmentType);
    EXPECT_EQ(seg.segmentFilter, source.segments[i].segmentFilter);
    EXPECT_TRUE(seg.cards.empty());
    // Mic spots and skits start without ids, while matches start with card 226 alone. A copy
    // relies on this: a list of at most one id counts as not yet booked.
    if (Segment::IsMicOrSkit(seg.segmentType)) {
      EXPECT_TRUE(seg.cardIDs.empty());
    } else {
      EXPECT_EQ(seg.cardIDs, std::vector<int32_t>{226});
    }
  }
  EXPECT_TRUE(show.segments[1].isTournamentMatch);
  EXPECT_EQ(show.segments[1].segmentTournament, Segment::Tournament::CD);
  EXPECT_TRUE(show.segments[3].isEliminationMatch);
  // WORLD is not a placeholder, so it stays even though the player's first chosen belt is NONE
  // here.
  EXPECT_EQ(show.segments[4].titleMatchType, TitleMatchType::WORLD);
}

// A title match for CRUISERWEIGHT in a template stands for the player's first chosen belt. The
// chosen belt also decides the segment kind and filter: with TAGLADIESTRIOS, the MATCH4 for men
// below becomes a TAG3_MATCH for ladies.
TEST(ShowClone, PlaceholderBeltsBecomeThePlayersChosenBelts) {
  struct Case {
    TitleMatchType chosen;
    SegmentType type;
    CardFilter filter;
  };
  const Case cases[] = {
      {TitleMatchType::TAGLADIESTRIOS, SegmentType::TAG3_MATCH, CardFilter::WRESTLERS_LADIES},
      {TitleMatchType::CRUISERWEIGHT, SegmentType::MATCH, CardFilter::WRESTLERS_CRUISERWEIGHT},
      {TitleMatchType::TAGTVLADIES, SegmentType::TAG_MATCH, CardFilter::WRESTLERS_LADIES},
      {TitleMatchType::HARDCORE, SegmentType::MATCH, CardFilter::WRESTLERS_HARDCORE},
      {TitleMatchType::UNISEX, SegmentType::MATCH, CardFilter::WRESTLERS_ALL},
      {TitleMatchType::TECHNICAL, SegmentType::MATCH, CardFilter::WRESTLERS_SOFTCORE},
      {TitleMatchType::POWER, SegmentType::TAG_MATCH, CardFilter::WRESTLERS_COUPLE},
      {TitleMatchType::TAGTV, SegmentType::TAG_MATCH, CardFilter::ALL},
      {TitleMatchType::TAGTRIOS, SegmentType::TAG3_MATCH, CardFilter::ALL},
      // Any other belt keeps the template's kind and filter.
      {TitleMatchType::NONE, SegmentType::MATCH4, CardFilter::WRESTLERS_MEN},
  };
  for (const Case& c : cases) {
    test::FakePlayer player;
    test::FakeScreens screens;
    player.champOne = c.chosen;
    ShowSO source;
    // MATCH4 with WRESTLERS_MEN is a start that no case but the last expects, so a kind or filter
    // left unchanged by mistake fails the test.
    source.segments = {SegmentTemplate(SegmentType::MATCH4, CardFilter::WRESTLERS_MEN, true, TitleMatchType::CRUISERWEIGHT)};
    // The segment is copied because the Show returned by Clone is destroyed at the end of this
    // statement; a reference to its element would dangle.
    const Segment seg = source.Clone(1).segments[0];
    EXPECT_EQ(seg.titleMatchType, c.chosen) << static_cast<int>(c.chosen);
    EXPECT_EQ(seg.segmentType, c.type) << static_cast<int>(c.chosen);
    EXPECT_EQ(seg.segmentFilter, c.filter) << static_cast<int>(c.chosen);
  }
}

TEST(ShowClone, SecondPlaceholderTakesTheSecondBeltAndRivalShowsKeepThem) {
  test::FakePlayer player;
  test::FakeScreens screens;
  player.champOne = TitleMatchType::TAGLADIESTRIOS;
  player.champTwo = TitleMatchType::HARDCORE;
  ShowSO source;
  // CRUISERWEIGHT takes the first chosen belt and TAGLADIES the second. The third segment names
  // TAGLADIES too but isn't a title match, so its belt must stay.
  source.segments = {SegmentTemplate(SegmentType::MATCH, CardFilter::ALL, true, TitleMatchType::CRUISERWEIGHT),
                     SegmentTemplate(SegmentType::TAG_MATCH, CardFilter::ALL, true, TitleMatchType::TAGLADIES),
                     SegmentTemplate(SegmentType::TAG_MATCH, CardFilter::ALL, false, TitleMatchType::TAGLADIES)};
  const Show mine = source.Clone(2);
  EXPECT_EQ(mine.segments[0].titleMatchType, TitleMatchType::TAGLADIESTRIOS);
  EXPECT_EQ(mine.segments[0].segmentType, SegmentType::TAG3_MATCH);
  EXPECT_EQ(mine.segments[1].titleMatchType, TitleMatchType::HARDCORE);
  EXPECT_EQ(mine.segments[1].segmentType, SegmentType::MATCH);
  EXPECT_EQ(mine.segments[1].segmentFilter, CardFilter::WRESTLERS_HARDCORE);
  EXPECT_EQ(mine.segments[2].titleMatchType, TitleMatchType::TAGLADIES);  // not a title match

  // The same source is cloned again with the chosen belts still set, so the rival flag alone
  // explains why the placeholders survive.
  screens.otherFed = true;
  const Show rival = source.Clone(2);
  EXPECT_EQ(rival.segments[0].titleMatchType, TitleMatchType::CRUISERWEIGHT);
  EXPECT_EQ(rival.segments[0].segmentType, SegmentType::MATCH);
  EXPECT_EQ(rival.segments[1].titleMatchType, TitleMatchType::TAGLADIES);
}

TEST(ShowClone, ClassicModeOpensMicSpotsToEveryWrestler) {
  test::FakePlayer player;
  test::FakeScreens screens;
  // Taken before the mode changes, as proof that the template's own filter is kept outside classic
  // mode.
  EXPECT_EQ(SampleTemplate().Clone(0).segments[0].segmentFilter, CardFilter::WRESTLERS_GOOD);
  player.gameMode = GameMode::CLASSIC;
  const Show show = SampleTemplate().Clone(0);
  EXPECT_EQ(show.segments[0].segmentFilter, CardFilter::WRESTLERS_ALL);
  EXPECT_EQ(show.segments[2].segmentFilter, CardFilter::ALL);  // skits keep theirs
}

TEST(ShowClone, EmptyOrBrokenTemplatesGiveDefinedShows) {
  test::FakePlayer player;
  test::FakeScreens screens;
  EXPECT_TRUE(ShowSO().Clone(0).segments.empty());
  ShowSO broken;
  broken.segments = {SegmentTemplate(static_cast<SegmentType>(77))};
  const Show show = broken.Clone(0);
  ASSERT_EQ(show.segments.size(), 1u);
  // Kind 77 is neither mic spot nor skit, so it gets the match booking of 226. The unknown kind
  // shows up later, when ProcessCardIDs finds no slots for it.
  EXPECT_EQ(show.segments[0].cardIDs, std::vector<int32_t>{226});
  Segment seg = show.segments[0];
  seg.ProcessCardIDs();
  EXPECT_TRUE(seg.cards.empty());
}

// Ids 3, 0 and 1 differ from the positions 0, 1 and 2 on purpose, so a copy that renumbers its
// segments is caught. The first segment has a real booking and results to lose; the other two hold
// a single id and count as unbooked.
Show CommittedShow() {
  Show show;
  show.id = 12;
  show.autofill = true;
  show.autofillmerch = true;
  show.showFinished = true;
  show.showRating = 40;
  show.bonusesAdded = {true, false, true, false};
  Segment match;
  match.id = 3;
  match.segmentType = SegmentType::MATCH3;
  match.segmentFilter = CardFilter::WRESTLERS_LADIES;
  match.isTournamentMatch = true;
  match.segmentTournament = Segment::Tournament::AB;
  match.cardIDs = {226, 0, 130, 0, 131, 0, 132};
  match.winnerIDs = {130};
  match.team1IDs = {130};
  match.segmentRating = 30;
  match.segmentFinished = true;
  match.DisQualify = 2;
  Segment mic;
  mic.id = 0;
  mic.segmentType = SegmentType::MIC_SPOT;
  mic.cardIDs = {297};
  Segment title;
  title.id = 1;
  title.isTitleMatch = true;
  title.titleMatchType = TitleMatchType::LADIES;
  title.cardIDs = {226};
  show.segments = {match, mic, title};
  return show;
}

TEST(ShowClone, CopyOfACommittedShowKeepsBookingsAndDropsResults) {
  test::FakePlayer player;
  test::FakeScreens screens;
  // LADIES has to be in the champion map or the copy would swap the belt for the first chosen one.
  // An entry with a vacant slot is enough.
  player.Seat(TitleMatchType::LADIES, {nullptr});
  const Show source = CommittedShow();
  const Show copy = source.Clone(1);
  EXPECT_EQ(copy.id, 12);
  EXPECT_TRUE(copy.autofill);
  EXPECT_TRUE(copy.autofillmerch);
  EXPECT_FALSE(copy.rearrange);
  EXPECT_FALSE(copy.showFinished);
  EXPECT_EQ(copy.showRating, 0);
  EXPECT_EQ(copy.venueCard, 288);
  EXPECT_EQ(copy.bonusesAdded, source.bonusesAdded);
  ASSERT_EQ(copy.segments.size(), 3u);

  const Segment& match = copy.segments[0];
  EXPECT_EQ(match.id, 3);
  // Seven entries, zeros included, are more than one, so the list is kept as booked with its gaps.
  EXPECT_EQ(match.cardIDs, source.segments[0].cardIDs);
  EXPECT_EQ(match.segmentType, SegmentType::MATCH3);
  EXPECT_EQ(match.segmentFilter, CardFilter::WRESTLERS_LADIES);
  EXPECT_EQ(match.segmentTournament, Segment::Tournament::AB);
  EXPECT_TRUE(match.isPendingSetup);
  EXPECT_TRUE(match.winnerIDs.empty());
  EXPECT_TRUE(match.team1IDs.empty());
  EXPECT_EQ(match.segmentRating, 0);
  EXPECT_FALSE(match.segmentFinished);
  EXPECT_EQ(match.DisQualify, 0);

  // One booked id or fewer is the template's booking, which starts over.
  EXPECT_TRUE(copy.segments[1].cardIDs.empty());
  EXPECT_EQ(copy.segments[2].cardIDs, std::vector<int32_t>{226});
  EXPECT_EQ(copy.segments[2].titleMatchType, TitleMatchType::LADIES);
}

TEST(ShowClone, CopyGivesBeltsMissingFromTheChampionMapTheFirstOptionalBelt) {
  test::FakePlayer player;
  test::FakeScreens screens;
  player.champOne = TitleMatchType::UNISEX;
  // The map has an entry, but not for LADIES, so the third segment's belt falls back to the
  // player's first choice, UNISEX.
  player.Seat(TitleMatchType::WORLD, {nullptr});
  const Show copy = CommittedShow().Clone(3);
  EXPECT_TRUE(copy.isP4V);
  EXPECT_EQ(copy.venueCard, 0);
  EXPECT_EQ(copy.segments[2].titleMatchType, TitleMatchType::UNISEX);
}

TEST(ShowClone, RivalCopiesHaveNoBonusSlots) {
  test::FakePlayer player;
  test::FakeScreens screens;
  screens.otherFed = true;
  EXPECT_TRUE(CommittedShow().Clone(0).bonusesAdded.empty());
  // Must be switched back before the next clone, since a rival show gets no bonus flags and the
  // padding could not be seen.
  screens.otherFed = false;
  Show shortFlags = CommittedShow();
  shortFlags.bonusesAdded = {true};
  // A list that is too short is filled up with false to four flags, keeping the one that was set.
  EXPECT_EQ(shortFlags.Clone(0).bonusesAdded, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
