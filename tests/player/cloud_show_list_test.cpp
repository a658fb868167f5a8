// The cloud show lists: the records and their field order, the rating's rounding, the rules by
// which each kind of list is read back, the team rebuild from the booked cards, and refusal of
// what the writer never gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/show/Show.h"
#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Json.h"
#include "player/CloudShowList.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;
using Kind = CloudShowList::Kind;

// Fields not set here keep their defaults, which is why the second record in the expected JSON
// further down shows zeros, false flags and empty lists around its cards and its type.
Segment MakeSegment(SegmentType type, std::vector<int32_t> cards) {
  Segment segment;
  segment.segmentType = type;
  segment.cardIDs = std::move(cards);
  return segment;
}

// Nearly every field gets a value that differs from its default, so a field that is dropped or
// swapped with a neighbour changes either the written text or the show read back.
std::shared_ptr<Show> PlayedShow() {
  auto show = std::make_shared<Show>();
  show->id = 17;
  show->venueCard = 288;
  show->showAttendance.aModifier = 0.5f;
  show->showAttendance.aString = "Sold Out!";
  show->showEarnings = 12000;
  show->totalDraw = 640;
  show->ticketCost = 25;
  show->venueCost = 300;
  show->sponsorCost = -50;
  show->matchesCost = 200;
  show->merchEarnings = 75;
  // Chosen as a tie: in tenths it is 37.5, which goes to the even 38, so the record must carry
  // 3.8.
  show->showRating = 3.75f;
  // This flag and xfactorEarnings have no place in the record. Setting them lets the read test
  // prove that they come back as false and 0.
  show->isP4V = true;
  show->xfactorEarnings = 99;
  // For a MATCH the wrestlers sit in slots 2 and 4, so this layout reads back as team 1 {1} and
  // team 2 {2}.
  Segment match = MakeSegment(SegmentType::MATCH, {226, 0, 1, 0, 2, 0});
  match.id = 4;
  match.isTitleMatch = true;
  match.titleMatchType = Segment::TitleMatchType::WORLD;
  match.segmentFilter = CardFilter::WRESTLERS_LADIES;
  match.segmentTournament = Segment::Tournament::B;
  match.isEliminationMatch = true;
  match.winnerIDs = {1};
  match.segmentRating = 3.5f;
  match.segmentPassed = true;
  match.teamSkillChange = {1, -1};
  match.teamInjured = {false, true};
  match.DisQualify = 3;
  show->segments.push_back(match);
  show->segments.push_back(MakeSegment(SegmentType::MIC_SPOT, {900, 5, 0, 7, 0, 0}));
  return show;
}

std::string JsonOf(const std::string& text) { return StringZipExtensions::DecompressToString(text); }

TEST(CloudShowListTest, RatingKeepsOneDecimalWithHalvesToEven) {
  // The ties need care because most halves are not exact floats. 3.35f lies just under 3.35 and
  // 3.65f just above 3.65, yet both must act as true halves: 33.5 goes up to 34 and 36.5 goes down
  // to 36. Rounding the unscaled value in double precision would give 3.3 and 3.7 instead.
  const std::pair<float, double> cases[] = {{3.25f, 3.2f}, {3.35f, 3.4f}, {3.75f, 3.8f}, {3.65f, 3.6f},
                                            {0.0f, 0.0f},  {4.97f, 5.0f}, {2.04f, 2.0f}, {-1.25f, -1.2f}};
  // The expected values are float literals widened to double, so this compares exactly with the
  // float nearest to 3.2, not with the double 3.2.
  for (const auto& [rating, cloud] : cases) EXPECT_EQ(CloudShowList::CloudRating(rating), cloud) << rating;
}

TEST(CloudShowListTest, RecordsCarryTheirFieldsInOrder) {
  const std::string json = JsonOf(CloudShowList::Write({PlayedShow()}, true));
  // Comparing the whole text pins the short field names, their order and the number format at
  // once. Enums go out as numbers (WORLD is 2, bracket B is 1), and a zero rating is written as 0
  // without a decimal. The teams and the tournament flag are absent, because reading derives them.
  EXPECT_EQ(json,
            "{\"Items\":[{\"id\":17,\"vCard\":288,\"sA\":{\"aModifier\":0.5,\"aString\":\"Sold Out!\"},\"sE\":12000,"
            "\"tD\":640,\"tC\":25,\"vC\":300,\"sC\":-50,\"mC\":200,\"mE\":75,\"shR\":3.8,\"s\":["
            "{\"id\":4,\"iTM\":true,\"tT\":2,\"cF\":14,\"iT\":1,\"c\":[226,0,1,0,2,0],\"sTp\":0,\"iE\":true,"
            "\"w\":[1],\"sR\":3.5,\"sP\":true,\"ts\":[1,-1],\"ti\":[false,true],\"dq\":3},"
            "{\"id\":0,\"iTM\":false,\"tT\":0,\"cF\":0,\"iT\":0,\"c\":[900,5,0,7,0,0],\"sTp\":2,\"iE\":false,"
            "\"w\":[],\"sR\":0,\"sP\":false,\"ts\":[],\"ti\":[],\"dq\":0}]}]}");
  // The main shows are known by their place: their ids stay 0.
  EXPECT_NE(JsonOf(CloudShowList::Write({PlayedShow()}, false)).find("{\"id\":0,\"vCard\":288"), std::string::npos);
}

TEST(CloudShowListTest, ReadingBackKeepsTheCarriedFieldsByKind) {
  // The second show has no segments at all. It is there for the finished rule, on which the kinds
  // differ.
  const ShowList shows{PlayedShow(), std::make_shared<Show>()};
  // Ids are written here for all three reads, so a 0 in the id check below comes from the kind
  // given to Read and not from the text.
  const std::string text = CloudShowList::Write(shows, true);
  for (Kind kind : {Kind::MAIN, Kind::HOUSE, Kind::SECOND}) {
    const auto read = CloudShowList::Read(text, kind);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    const Show& show = *(*read)[0];
    EXPECT_EQ(show.id, kind == Kind::HOUSE ? 17 : 0);
    EXPECT_EQ(show.venueCard, 288);
    EXPECT_EQ(show.showAttendance.aString, "Sold Out!");
    EXPECT_EQ(show.sponsorCost, -50);
    EXPECT_EQ(show.merchEarnings, 75);
    // The 3.75 is gone for good: the first write rounds it to 3.8. Writing 3.8 again gives 3.8,
    // which lets the text comparison at the end of the loop hold.
    EXPECT_FLOAT_EQ(show.showRating, 3.8f);
    EXPECT_FALSE(show.isP4V);
    EXPECT_EQ(show.xfactorEarnings, 0);
    EXPECT_EQ(show.bonusesAdded, std::vector<bool>(4, false));
    // The text has no finished flag. Read works it out from the segments, and both of these have
    // filled slots.
    EXPECT_TRUE(show.showFinished);
    ASSERT_EQ(show.segments.size(), 2u);
    const Segment& match = show.segments[0];
    EXPECT_EQ(match.id, 4);
    EXPECT_TRUE(match.isTitleMatch);
    EXPECT_EQ(match.titleMatchType, Segment::TitleMatchType::WORLD);
    EXPECT_EQ(match.segmentFilter, CardFilter::WRESTLERS_LADIES);
    EXPECT_TRUE(match.isEliminationMatch);
    EXPECT_EQ(match.winnerIDs, std::vector<int32_t>{1});
    EXPECT_FLOAT_EQ(match.segmentRating, 3.5f);
    EXPECT_EQ(match.teamSkillChange, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(match.teamInjured, (std::vector<bool>{false, true}));
    EXPECT_EQ(match.DisQualify, 3);
    // A bracket other than A makes a tournament match, and a B second segment makes the first one
    // too; house shows keep neither.
    EXPECT_EQ(match.isTournamentMatch, kind != Kind::HOUSE);
    EXPECT_FALSE(show.segments[1].isTournamentMatch);
    // Empty slots are dropped while the order is kept: {900, 5, 0, 7, 0, 0} loses its leading card
    // 900 and the zeros, leaving {5, 7}.
    EXPECT_EQ(show.segments[1].team1IDs, (std::vector<int32_t>{5, 7}));
    // Only the second brand counts a show without segments as finished.
    EXPECT_EQ((*read)[1]->showFinished, kind == Kind::SECOND);
    // Written again, the list gives the same text.
    EXPECT_EQ(CloudShowList::Write(*read, kind == Kind::HOUSE), CloudShowList::Write(shows, kind == Kind::HOUSE))
        << static_cast<int>(kind);
  }
}

TEST(CloudShowListTest, SecondSegmentOfBracketBMarksTheFirst) {
  auto show = std::make_shared<Show>();
  // An empty slot list is accepted for a MATCH, although one of four slots is refused in the last
  // test.
  show->segments.push_back(MakeSegment(SegmentType::MATCH, {}));
  Segment second = MakeSegment(SegmentType::MATCH, {});
  // Only the second segment gets bracket B. The first must be marked through it, and the third,
  // which has the same default bracket as the first, must stay unmarked.
  second.segmentTournament = Segment::Tournament::B;
  show->segments.push_back(second);
  show->segments.push_back(MakeSegment(SegmentType::MATCH, {}));
  const auto read = CloudShowList::Read(CloudShowList::Write({show}, false), Kind::MAIN);
  ASSERT_TRUE(read);
  const auto& segments = (*read)[0]->segments;
  EXPECT_TRUE(segments[0].isTournamentMatch);
  EXPECT_TRUE(segments[1].isTournamentMatch);
  EXPECT_FALSE(segments[2].isTournamentMatch);
  // Segments of fewer than two slots leave the show unfinished and their teams empty.
  EXPECT_FALSE((*read)[0]->showFinished);
  EXPECT_TRUE(segments[0].team1IDs.empty());
}

TEST(CloudShowListTest, TeamsAreRebuiltFromTheBookedCardsByType) {
  struct Case {
    SegmentType type;
    std::vector<int32_t> c;
    std::vector<std::vector<int32_t>> teams;
  };
  // Two leading slots come before the 10 or 20 entrants, hence 12 and 22. Numbering the slots from
  // 100 makes each one distinct, so the team must start at 102 and a shift by one slot would show.
  std::vector<int32_t> royal10(12), royal20(22);
  for (int i = 0; i < 22; ++i) royal20[i] = 100 + i;
  for (int i = 0; i < 12; ++i) royal10[i] = 100 + i;
  // The type decides which slots form a team. MATCH, MATCH3 and MATCH4 take one wrestler from each
  // even slot starting at 2. TAG_MATCH and TAG2_MATCH take slots 2 and 3, then 6 and 7, so {10, 0,
  // 21, 22, 0, 0, 31, 0} gives {21, 22} and {31}. TAG3_MATCH takes slots 2 to 4 and 6 to 8.
  const Case cases[] = {
      {SegmentType::MATCH, {226, 0, 1, 0, 2}, {{1}, {2}}},
      {SegmentType::TAG_MATCH, {226, 0, 1, 2, 0, 0, 3, 4}, {{1, 2}, {3, 4}}},
      {SegmentType::MIC_SPOT, {900, 5, 0, 7, 0, 0}, {{5, 7}}},
      {SegmentType::SKIT, {289, 0, 1, 2, 3, 0, 6}, {{1, 2, 3, 6}}},
      {SegmentType::MATCH3, {226, 0, 1, 0, 2, 0, 3}, {{1}, {2}, {3}}},
      {SegmentType::TAG3_MATCH, {226, 0, 1, 2, 3, 0, 4, 5, 6}, {{1, 2, 3}, {4, 5, 6}}},
      {SegmentType::BATTLE_ROYAL_10, royal10, {std::vector<int32_t>(royal10.begin() + 2, royal10.end())}},
      {SegmentType::BATTLE_ROYAL_20, royal20, {std::vector<int32_t>(royal20.begin() + 2, royal20.end())}},
      {SegmentType::TAG2_MATCH, {10, 0, 21, 22, 0, 0, 31, 0}, {{21, 22}, {31}}},
      {SegmentType::MATCH4, {226, 0, 1, 0, 2, 0, 3, 0, 4}, {{1}, {2}, {3}, {4}}},
  };
  for (const Case& c : cases) {
    auto show = std::make_shared<Show>();
    show->segments.push_back(MakeSegment(c.type, c.c));
    const auto read = CloudShowList::Read(CloudShowList::Write({show}, false), Kind::MAIN);
    ASSERT_TRUE(read) << static_cast<int>(c.type);
    const Segment& segment = (*read)[0]->segments[0];
    // Trailing empty teams are stripped so that a case lists just the teams it fills. An empty
    // team in front of a filled one stays and fails the comparison.
    std::vector<std::vector<int32_t>> teams{segment.team1IDs, segment.team2IDs, segment.team3IDs, segment.team4IDs};
    while (!teams.empty() && teams.back().empty()) teams.pop_back();
    EXPECT_EQ(teams, c.teams) << static_cast<int>(c.type);
    EXPECT_TRUE((*read)[0]->showFinished);
  }
}

TEST(CloudShowListTest, ListsTheWriterNeverGivesAreRefused) {
  // Wraps raw records in a valid, compressed list, so that a refusal can come from the record
  // under test alone.
  const auto listOf = [](const std::string& records) {
    return StringZipExtensions::Compress("{\"Items\":[" + records + "]}");
  };
  // Shows that missing fields are allowed and that five slots are enough for a MATCH, since the
  // second wrestler sits in slot 4. Without this accepted case the refusals below could have some
  // other cause.
  const std::string good = "{\"s\":[{\"sTp\":0,\"c\":[226,0,1,0,2]}]}";
  ASSERT_TRUE(CloudShowList::Read(listOf(good), Kind::MAIN));
  ASSERT_TRUE(CloudShowList::Read(StringZipExtensions::Compress("{\"Items\":null}"), Kind::MAIN));
  struct Case {
    const char* name;
    std::string text;
  };
  // One bad record refuses the whole list, even behind a good one. Twelve slots were enough for
  // BATTLE_ROYAL_10 above but are too few for type 7, and type 10 is refused although its slot
  // list is empty.
  const Case cases[] = {
      {"not compressed", "{\"Items\":[]}"},
      {"not JSON", StringZipExtensions::Compress("{\"Items\":[")},
      {"no wrapper", StringZipExtensions::Compress("[]")},
      {"items not a list", StringZipExtensions::Compress("{\"Items\":5}")},
      {"a show that is a number", listOf(good + ",7")},
      {"a match with too few slots", listOf("{\"s\":[{\"sTp\":0,\"c\":[226,0,1,0]}]}")},
      {"a battle royal with too few slots", listOf("{\"s\":[{\"sTp\":7,\"c\":[1,2,3,4,5,6,7,8,9,10,11,12]}]}")},
      {"an unknown segment type", listOf("{\"s\":[{\"sTp\":10,\"c\":[]}]}")},
      {"an unknown belt", listOf("{\"s\":[{\"tT\":24}]}")},
      {"an unknown bracket", listOf("{\"s\":[{\"iT\":-1}]}")},
  };
  for (const Case& c : cases) EXPECT_FALSE(CloudShowList::Read(c.text, Kind::MAIN)) << c.name;
}

}  // namespace
