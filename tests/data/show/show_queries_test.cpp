/*
 * Checks the questions a finished Show answers about its segments: who won or lost and how,
 * whether a flavour card was played, and which segment features a wrestler. Played builds a show
 * from short Result rows, and the queries then read only that show, so no fakes are needed. The
 * finish code does much of the deciding: 0 is a pin, 2 and 5 count as DQ, 1 is a draw, and 3 and 4
 * are double finishes that both sides lose.
 */
#include <gtest/gtest.h>

#include "data/show/Show.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;

// Rows use designated initializers and name just what matters to the test. C++ requires the names
// in declaration order, so reordering these members breaks the rows below.
struct Result {
  SegmentType type = SegmentType::MATCH;
  int32_t code = 0;
  std::vector<int32_t> winners = {};
  std::vector<std::vector<int32_t>> teams = {};
  bool tournament = false;
  bool title = false;
  std::vector<int32_t> cardIDs = {226};
};

Show Played(const std::vector<Result>& results) {
  Show show;
  for (const Result& r : results) {
    Segment seg;
    seg.id = static_cast<int32_t>(show.segments.size());
    seg.segmentType = r.type;
    seg.DisQualify = r.code;
    seg.winnerIDs = r.winners;
    seg.isTournamentMatch = r.tournament;
    seg.isTitleMatch = r.title;
    seg.cardIDs = r.cardIDs;
    // Maps the row's teams by index onto the segment's four separate lists. Sides that aren't
    // given stay empty, and a fifth would be ignored.
    std::vector<int32_t>* sides[] = {&seg.team1IDs, &seg.team2IDs, &seg.team3IDs, &seg.team4IDs};
    for (std::size_t i = 0; i < r.teams.size() && i < 4; ++i) *sides[i] = r.teams[i];
    show.segments.push_back(seg);
  }
  return show;
}

WrestlerBaseCard Wrestler(int32_t id) {
  WrestlerBaseCard card;
  card.id = id;
  return card;
}

TEST(ShowQueries, WinsCountByHowTheyCameAbout) {
  const Show countOut = Played({{.code = 2, .winners = {5}, .teams = {{5}, {6}}}});
  // Code 2 has a winner but is no pin, so the win appears under DQ and All and is missing under
  // Pin.
  EXPECT_EQ(countOut.IsWinner(5, WLState::Pin), 0);
  EXPECT_EQ(countOut.IsWinner(5, WLState::DQ), 1);
  EXPECT_EQ(countOut.IsWinner(5, WLState::All), 1);
  EXPECT_EQ(countOut.IsWinner(6, WLState::All), 0);

  const Show clean = Played({{.code = 0, .winners = {5}}});
  EXPECT_EQ(clean.IsWinner(5, WLState::Pin), 1);
  EXPECT_EQ(clean.IsWinner(5, WLState::DQ), 0);

  // Finishes without a winner never count, whatever the winner list says.
  for (int32_t code : {1, 3, 4}) EXPECT_EQ(Played({{.code = code, .winners = {5}}}).IsWinner(5, WLState::All), 0);
  // Mic spots and skits are not wins.
  EXPECT_EQ(Played({{.type = SegmentType::SKIT, .winners = {5}}}).IsWinner(5, WLState::All), 0);
}

TEST(ShowQueries, TournamentAndTitleWinsAddUpButANormalWinIsOne) {
  // Wrestler 5 wins the first and third tournament matches, and the second goes to 7, so the count
  // has to carry on past a segment won by somebody else.
  const Show bracket = Played({{.winners = {5}, .tournament = true},
                               {.winners = {7}, .tournament = true},
                               {.winners = {5}, .tournament = true}});
  EXPECT_EQ(bracket.IsWinner(5, WLState::All), 2);
  // A normal win next to a title win gives 1, not 2, and the reversed order below must give the
  // same.
  const Show normalThenTitle = Played({{.winners = {5}}, {.winners = {5}, .title = true}});
  EXPECT_EQ(normalThenTitle.IsWinner(5, WLState::All), 1);
  const Show titleThenNormal = Played({{.winners = {5}, .title = true}, {.winners = {5}}});
  EXPECT_EQ(titleThenNormal.IsWinner(5, WLState::All), 1);
}

TEST(ShowQueries, LossesCountDoubleFinishesForEverybodyAndDrawsForNobody) {
  // The winner list names 5, yet code 3 makes both sides lose. Such losses belong to neither DQ
  // nor Pin and show up only under All.
  const Show doubleDQ = Played({{.code = 3, .winners = {5}, .teams = {{5}, {6}}}});
  EXPECT_EQ(doubleDQ.IsLoser(5, WLState::All), 1);
  EXPECT_EQ(doubleDQ.IsLoser(6, WLState::All), 1);
  EXPECT_EQ(doubleDQ.IsLoser(6, WLState::DQ), 0);
  EXPECT_EQ(doubleDQ.IsLoser(6, WLState::Pin), 0);

  const Show draw = Played({{.code = 1, .teams = {{5}, {6}}}});
  EXPECT_EQ(draw.IsLoser(5, WLState::All), 0);
  EXPECT_EQ(draw.IsLoser(6, WLState::All), 0);

  const Show fourWay =
      Played({{.type = SegmentType::MATCH4, .code = 0, .winners = {1}, .teams = {{1}, {2}, {3}, {4}}}});
  for (int32_t id : {2, 3, 4}) EXPECT_EQ(fourWay.IsLoser(id, WLState::All), 1) << id;
  EXPECT_EQ(fourWay.IsLoser(1, WLState::All), 0);
  EXPECT_EQ(fourWay.IsLoser(4, WLState::Pin), 1);
  EXPECT_EQ(fourWay.IsLoser(4, WLState::DQ), 0);
  // Wrestler 9 is in none of the teams: not being among the winners is no loss unless the wrestler
  // took part.
  EXPECT_EQ(fourWay.IsLoser(9, WLState::All), 0);

  // Wrestler 2 loses on team 2 under code 5 and on team 1 under code 0. That makes one DQ loss and
  // one Pin loss, which add up to 2 under All.
  const Show disqualified =
      Played({{.code = 5, .winners = {1}, .teams = {{1}, {2}}}, {.code = 0, .winners = {3}, .teams = {{2}, {3}}}});
  EXPECT_EQ(disqualified.IsLoser(2, WLState::All), 2);
  EXPECT_EQ(disqualified.IsLoser(2, WLState::DQ), 1);
  EXPECT_EQ(disqualified.IsLoser(2, WLState::Pin), 1);
}

TEST(ShowQueries, TagWinsAndLossesNeedTheWholeTeam) {
  const int32_t team[] = {8, 27};
  // Member 8 is among the winners below and 99 is not, so a check that stopped at one match would
  // wrongly count this pair.
  const int32_t half[] = {8, 99};
  const Show tag = Played({{.type = SegmentType::TAG_MATCH, .winners = {8, 27}, .teams = {{8, 27}, {40, 41}}}});
  EXPECT_EQ(tag.IsTagWinner(team), 1);
  EXPECT_EQ(tag.IsTagWinner(half), 0);
  EXPECT_EQ(tag.IsTagLoser(team), 0);
  const int32_t losers[] = {40, 41};
  EXPECT_EQ(tag.IsTagLoser(losers), 1);
  // An empty team needs an answer of its own, since "all members won" holds trivially for no
  // members.
  EXPECT_EQ(tag.IsTagWinner({}), 0);
  EXPECT_EQ(tag.IsTagLoser({}), 0);

  const Show tournament = Played({{.type = SegmentType::TAG_MATCH, .winners = {8, 27}, .tournament = true},
                                  {.type = SegmentType::TAG_MATCH, .winners = {8, 27}, .tournament = true}});
  EXPECT_EQ(tournament.IsTagWinner(team), 2);

  const Show doubleCountOut =
      Played({{.type = SegmentType::TAG_MATCH, .code = 4, .winners = {8, 27}, .teams = {{8, 27}, {40, 41}}}});
  EXPECT_EQ(doubleCountOut.IsTagWinner(team), 0);
  // Under the double finish code 4 even the pair in the winner list loses, just as in singles.
  EXPECT_EQ(doubleCountOut.IsTagLoser(team), 1);
  const Show draw = Played({{.type = SegmentType::TAG_MATCH, .code = 1, .teams = {{8, 27}, {40, 41}}}});
  EXPECT_EQ(draw.IsTagLoser(team), 0);
  // Singles matches never count for a team.
  EXPECT_EQ(Played({{.winners = {8, 27}}}).IsTagWinner(team), 0);
}

TEST(ShowQueries, PlayedFlavourAndFirstSegments) {
  // Wrestler 5 is in the mic spot at index 0 and wins at index 1; wrestler 6 is in the skit at
  // index 2 and wins at index 3. The two lookups must therefore give different segments for the
  // same wrestler.
  const Show show = Played({{.type = SegmentType::MIC_SPOT, .cardIDs = {297, 5}},
                            {.winners = {5}, .cardIDs = {226, 733, 5}},
                            {.type = SegmentType::SKIT, .cardIDs = {289, 6}},
                            {.winners = {6}, .cardIDs = {226}}});
  BaseCard flavour;
  flavour.id = 733;
  EXPECT_TRUE(show.IsPlayed(flavour));
  flavour.id = 226;
  // Card 226 leads both matches, but that first place is the match card's own and doesn't count as
  // a played flavour; 733 in second place does.
  EXPECT_FALSE(show.IsPlayed(flavour));
  // The result points into show.segments, so it is valid only while the show lives and its list
  // isn't changed.
  EXPECT_EQ(show.IsWinnerSegment(Wrestler(5)), &show.segments[1]);
  EXPECT_EQ(show.IsWinnerSegment(Wrestler(6)), &show.segments[3]);
  EXPECT_EQ(show.IsWinnerSegment(Wrestler(7)), nullptr);
  EXPECT_EQ(show.IsPHSegment(Wrestler(5)), &show.segments[0]);
  EXPECT_EQ(show.IsPHSegment(Wrestler(6)), &show.segments[2]);
  // 226 appears in the matches but in neither the mic spot nor the skit, and matches are not
  // searched here.
  EXPECT_EQ(show.IsPHSegment(Wrestler(226)), nullptr);
}

TEST(ShowQueries, EmptyShowAndUnknownKindsAnswerNothing) {
  const Show empty;
  const int32_t team[] = {1, 2};
  EXPECT_EQ(empty.IsWinner(1, WLState::All), 0);
  EXPECT_EQ(empty.IsLoser(1, WLState::All), 0);
  EXPECT_EQ(empty.IsTagWinner(team), 0);
  EXPECT_EQ(empty.IsWinnerSegment(Wrestler(1)), nullptr);
  // The row names a winner and a losing team, so the zero and the null come from the unknown kind.
  // Its empty card list also makes IsPlayed cope with a segment that has no second entry.
  const Show odd = Played({{.type = static_cast<SegmentType>(12), .winners = {1}, .teams = {{1}, {2}}, .cardIDs = {}}});
  EXPECT_EQ(odd.IsLoser(2, WLState::All), 0);
  EXPECT_EQ(odd.IsWinnerSegment(Wrestler(1)), nullptr);
  BaseCard card;
  EXPECT_FALSE(odd.IsPlayed(card));
}

}  // namespace
