// The monthly programmes: which programme a month follows, the booking queries about it, the
// seating of earlier weeks' winners and belt holders, same-show links served by the simulation,
// and the authored programme file.
#include "data/catalogue/ShowTemplates.h"
#include "data/show/results_support.h"

namespace {

using namespace tuvex;
using test::ResultsTest;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

// Both ends are (week, segment, slot), counted from 0. A from of (0, 0, 0) names no segment: such
// a link seats the holder of the belt given as title. (0, 0, 2) is still a real source, because
// its slot is not 0.
Program::Month Link(platform::Vector3f from, platform::Vector3f where, std::string description = {},
                    TitleMatchType title = TitleMatchType::TAG) {
  Program::Month link;
  link.from = from;
  link.where = where;
  link.description = std::move(description);
  link.whereTitle = title;
  return link;
}

class ProgramTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    auto& programs = DataLoader::Instance().programs;
    // The programmes live in the shared DataLoader, so each test starts from two empty sets of
    // twelve. Show type 3 selects set 0, entry 3, the one InForce() returns; a test that changes
    // the show type no longer follows the programme InForce() edits.
    programs.assign(2, {});
    for (auto& set : programs) set.program.resize(12);
    player.showType = 3;
  }

  Program& InForce() { return DataLoader::Instance().programs[0].program[3]; }

  // A played show of the list whose segment `id` (a singles match) has the wrestlers a and b in
  // slots 2 and 4 and the given winner.
  std::shared_ptr<Show> PlayedShow(int32_t id, int32_t a, int32_t b, int32_t winner) {
    // Segments 0 to id are all created so that the id is also the index. Shows are appended in
    // playing order, which matters because a link counts its weeks back from the end of this list.
    auto show = std::make_shared<Show>();
    for (int32_t i = 0; i <= id; ++i) {
      Segment seg;
      seg.id = i;
      seg.segmentType = SegmentType::MATCH;
      seg.cardIDs = {226, 0, a, 0, b};
      seg.winnerIDs = {winner};
      show->segments.push_back(seg);
    }
    player.myShows.push_back(show);
    return show;
  }
};

TEST_F(ProgramTest, ShowTypeChoosesSetAndProgramme) {
  // Types 0 to 11 use set 0 and all higher ones set 1, with the type mod 12 as the entry. Type 14
  // gives entry 2, and 40 gives entry 4 of set 1, not a further set.
  player.showType = 14;
  EXPECT_EQ(DataLoader::Instance().CurrentProgram(), &DataLoader::Instance().programs[1].program[2]);
  player.showType = 3;
  EXPECT_EQ(DataLoader::Instance().CurrentProgram(), &DataLoader::Instance().programs[0].program[3]);
  player.showType = 11;
  EXPECT_EQ(DataLoader::Instance().CurrentProgram(), &DataLoader::Instance().programs[0].program[11]);
  player.showType = 12;
  EXPECT_EQ(DataLoader::Instance().CurrentProgram(), &DataLoader::Instance().programs[1].program[0]);
  player.showType = 40;
  EXPECT_EQ(DataLoader::Instance().CurrentProgram(), &DataLoader::Instance().programs[1].program[4]);
  // A set without its twelve programmes is a content error, answered with no programme.
  DataLoader::Instance().programs[1].program.resize(2);
  // Entry 2 is gone after the set shrinks to two. Both the missing entry and the negative type
  // must give nullptr, and GetProgram must turn that into an empty list.
  player.showType = 14;
  EXPECT_EQ(DataLoader::Instance().CurrentProgram(), nullptr);
  EXPECT_TRUE(DataLoader::Instance().GetProgram(0).empty());
  player.showType = -1;
  EXPECT_EQ(DataLoader::Instance().CurrentProgram(), nullptr);
}

TEST_F(ProgramTest, QueriesAboutTheWeekBeingBooked) {
  InForce().segments = {Link({1, 2, 4}, {3, 5, 4}, "Win and you are in"), Link({3, 0, 2}, {3, 6, 4}),
                        Link({0, 0, 0}, {2, 1, 2}, "", TitleMatchType::WORLD)};
  const DataLoader& loader = DataLoader::Instance();
  screens.bookedWeek = Week{1, 5};
  // A contender is a segment that a link starts from in the booked week. Segment 2 is the source
  // in week 1; segment 5 is only a target, and not before week 3.
  EXPECT_TRUE(loader.IsProgramContender(2));
  EXPECT_FALSE(loader.IsProgramContender(5));
  EXPECT_EQ(loader.ProgramDescription(2), "Win and you are in");
  EXPECT_EQ(loader.ProgramDescription(3), "");
  // GetProgram looks at the target end: the link into segment 5 belongs to week 3, so week 1 finds
  // nothing and week 3 finds one.
  EXPECT_TRUE(loader.GetProgram(5).empty());

  screens.bookedWeek = Week{3, 7};
  EXPECT_EQ(loader.GetProgram(5).size(), 1u);
  EXPECT_TRUE(loader.IsProgramContender(0));
  // Segment 5 is fed from week 1, so its card is already known and it does not count as occupied.
  // Segment 6 waits for segment 0 of the same show. With a slot given, the link's target slot has
  // to match as well: 4 does, 2 does not.
  EXPECT_FALSE(loader.IsProgramOccupied(5));
  EXPECT_TRUE(loader.IsProgramOccupied(6));
  EXPECT_TRUE(loader.IsProgramOccupied(6, 4));
  EXPECT_FALSE(loader.IsProgramOccupied(6, 2));

  // A holder link has no source segment, so it makes no contender.
  screens.bookedWeek = Week{0, 4};
  // Booked week 0 and segment 0 are equal to the zeros in the holder link, so a comparison without
  // the holder check would wrongly find a contender.
  EXPECT_FALSE(loader.IsProgramContender(0));
}

// Each row gives a single reason to skip the programme: one flag set in an ordinary week, or no
// flag and week 4. The name becomes part of the test's name, where GoogleTest allows only letters,
// digits and underscores and wants no duplicates.
struct SkipCase {
  const char* name;
  bool tutorial;
  bool classic;
  bool rival;
  int32_t week;
};

class ProgramSkipTest : public ProgramTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(ProgramSkipTest, NoProgrammeApplies) {
  const SkipCase& c = GetParam();
  const auto week = static_cast<float>(c.week);
  // Both links lie in the week under test, one from segment 0 to segment 1 and one for the WORLD
  // holder, who exists below. Without the skip the queries would have something to report and slot
  // 2 could be filled, so the empty answers come from the skip alone.
  InForce().segments = {Link({week, 0, 2}, {week, 1, 4}, "same night"),
                        Link({0, 0, 0}, {week, 1, 2}, "", TitleMatchType::WORLD)};
  auto champ = Wrestler(50, 30);
  player.champions.push_back({TitleMatchType::WORLD, {champ}});
  screens.tutorial = c.tutorial;
  screens.otherFed = c.rival;
  if (c.classic) player.gameMode = GameMode::CLASSIC;
  screens.bookedWeek = Week{c.week, 0};
  const DataLoader& loader = DataLoader::Instance();
  EXPECT_TRUE(loader.IsSkipProgram());
  EXPECT_FALSE(loader.IsProgramContender(0));
  EXPECT_FALSE(loader.IsProgramOccupied(1));
  EXPECT_FALSE(loader.IsProgramOccupied(1, 4));
  EXPECT_EQ(loader.ProgramDescription(0), "");

  Show show;
  show.segments = {Booked(SegmentType::MATCH, {{0, Match(226)}}, 0), Booked(SegmentType::MATCH, {{0, Match(227)}}, 1)};
  show.SetProgramSegments();
  EXPECT_EQ(show.segments[1].cards[2], nullptr);
}

INSTANTIATE_TEST_SUITE_P(Programmes, ProgramSkipTest,
                         ::testing::Values(SkipCase{"Tutorial", true, false, false, 2},
                                           SkipCase{"Classic", false, true, false, 2},
                                           SkipCase{"RivalShow", false, false, true, 2},
                                           SkipCase{"HouseShow", false, false, false, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, EarlierWeeksSlotCardIsSeated) {
  // From (week 1, segment 2, slot 4) to (week 3, segment 5, slot 4): the show two weeks before
  // the last one in the list holds the source.
  InForce().segments = {Link({1, 2, 4}, {3, 5, 4})};
  // Played shows keep only card ids, so the card to be seated has to be in the player's
  // collection. Of the wrestlers in these shows only 7 is created.
  auto wanted = Wrestler(7, 30);
  // The last of the four shows counts as week 3, so two weeks back is index 3 - 2 = 1. Its winner
  // is 6, but the link names slot 4, which holds 7, and 7 is the card seated.
  PlayedShow(2, 1, 2, 1);
  PlayedShow(2, 6, 7, 6);  // two weeks before the last
  PlayedShow(2, 3, 4, 3);
  PlayedShow(2, 5, 8, 5);  // the last
  screens.bookedWeek = Week{3, 4};
  Show ppv;
  for (int32_t i = 0; i < 6; ++i) ppv.segments.push_back(Booked(SegmentType::MATCH, {{0, Match(226)}}, i));
  ppv.SetProgramSegments();
  EXPECT_EQ(ppv.segments[5].cards[4], wanted);
  EXPECT_TRUE(ppv.segments[5].programCards[4]);
  // Only the link's target may change; the same slot in the five other segments stays empty.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(ppv.segments[static_cast<std::size_t>(i)].cards[4], nullptr);
}

TEST_F(ProgramTest, SourceBeforeTheListOrWithoutWinnerSeatsNothing) {
  InForce().segments = {Link({0, 0, 2}, {3, 1, 2})};
  screens.bookedWeek = Week{3, 1};
  // The link reaches back three weeks from the last show, but the list has one entry, so the index
  // would be 0 - 3 = -3. It must be refused before the list is read.
  PlayedShow(0, 1, 2, 1);
  Show ppv;
  ppv.segments = {Booked(SegmentType::MATCH, {{0, Match(226)}}, 0), Booked(SegmentType::MATCH, {{0, Match(226)}}, 1)};
  ppv.SetProgramSegments();  // the show three weeks back is not in a list of one
  EXPECT_EQ(ppv.segments[1].cards[2], nullptr);

  player.myShows.clear();
  Wrestler(1, 20);
  PlayedShow(0, 1, 2, 1);
  for (int i = 0; i < 3; ++i) PlayedShow(0, 5, 6, 5);
  // With four shows the source is index 3 - 3 = 0, and its winner, card 1, now exists. What still
  // keeps the slot empty is this value: the segment counts as having no winner although its winner
  // id is set.
  player.myShows[0]->segments[0].DisQualify = 3;
  ppv.SetProgramSegments();
  EXPECT_EQ(ppv.segments[1].cards[2], nullptr);
}

// No show is played here, as a holder link needs none: the card comes straight from the player's
// champions. The seated slot is flagged as a programme card, just like one filled from an earlier
// week.
TEST_F(ProgramTest, BeltHolderIsSeatedIntoANonTitleSegment) {
  InForce().segments = {Link({0, 0, 0}, {2, 1, 2}, "", TitleMatchType::WORLD)};
  auto champ = Wrestler(50, 40);
  player.champions.push_back({TitleMatchType::WORLD, {champ}});
  screens.bookedWeek = Week{2, 2};
  Show show;
  show.segments = {Booked(SegmentType::MIC_SPOT, {}, 0), Booked(SegmentType::MATCH, {{0, Match(226)}}, 1)};
  show.SetProgramSegments();
  EXPECT_EQ(show.segments[1].cards[2], champ);
  EXPECT_TRUE(show.segments[1].programCards[2]);
}

TEST_F(ProgramTest, TagWinnersFillBothSlotsOfATagMatch) {
  InForce().segments = {Link({0, 0, 2}, {1, 0, 6})};
  auto a = Wrestler(11, 20);
  auto b = Wrestler(12, 20);
  auto source = std::make_shared<Show>();
  Segment tag;
  tag.segmentType = SegmentType::TAG_MATCH;
  // The winning pair sits in slots 2 and 3, the losing pair in 6 and 7. The link names only slot 6
  // as its target, and the partner goes into the slot after it.
  tag.cardIDs = {226, 0, 11, 12, 0, 0, 13, 14};
  tag.winnerIDs = {11, 12};
  source->segments = {tag};
  // The empty show counts as the booked week, which puts the source one place before the end,
  // where a link from week 0 to week 1 looks.
  player.myShows = {source, std::make_shared<Show>()};
  screens.bookedWeek = Week{1, 1};
  Show show;
  show.segments = {Booked(SegmentType::TAG_MATCH, {{0, Match(226)}}, 0)};
  show.SetProgramSegments();
  EXPECT_EQ(show.segments[0].cards[6], a);
  EXPECT_EQ(show.segments[0].cards[7], b);
  EXPECT_TRUE(show.segments[0].programCards[6]);
  EXPECT_TRUE(show.segments[0].programCards[7]);
}

TEST_F(ProgramTest, TitleChallengerWhoAlreadyHoldsTheBeltKeepsTheBooking) {
  // The challenger comes from the catalogue (for the character number) and the collection.
  auto catalogueChamp = std::make_shared<WrestlerBaseCard>();
  catalogueChamp->id = 21;
  catalogueChamp->characterNumber = 21;
  DataLoader::Instance().wrestlers.Add(21, catalogueChamp);
  auto catalogueOther = std::make_shared<WrestlerBaseCard>();
  catalogueOther->id = 22;
  catalogueOther->characterNumber = 22;
  DataLoader::Instance().wrestlers.Add(22, catalogueOther);
  auto champ = Wrestler(21, 40);
  auto other = Wrestler(22, 30);
  auto booked = Wrestler(23, 30);
  player.champions.push_back({TitleMatchType::WORLD, {champ}});
  InForce().segments = {Link({2, 0, 2}, {3, 1, 4})};
  screens.bookedWeek = Week{3, 3};

  // SetProgramSegments changes the show it is called on, so each round needs a newly built one.
  // The champion is in slot 2 and wrestler 23 is booked as challenger in slot 4.
  auto build = [&] {
    Show ppv;
    Segment title = Booked(SegmentType::MATCH, {{0, Match(226)}, {2, champ}, {4, booked}}, 1);
    title.isTitleMatch = true;
    title.titleMatchType = TitleMatchType::WORLD;
    ppv.segments = {Booked(SegmentType::MATCH, {{0, Match(226)}}, 0), title};
    return ppv;
  };
  // The winner is 21, who is the WORLD champion and cannot challenge himself, so 23 stays booked.
  // The second show only takes the place of the booked week at the end of the list.
  PlayedShow(0, 21, 22, 21);
  PlayedShow(0, 1, 2, 1);
  Show ppv = build();
  ppv.SetProgramSegments();
  EXPECT_EQ(ppv.segments[1].cards[4], booked);

  player.myShows.clear();
  // Now 22 wins from slot 4 of the played match, while the link names slot 2, which holds 21. It
  // is 22 who is seated: a link from slot 2 follows the winner and not the card in that slot.
  PlayedShow(0, 21, 22, 22);
  PlayedShow(0, 1, 2, 1);
  Show next = build();
  next.SetProgramSegments();
  EXPECT_EQ(next.segments[1].cards[4], other);
  EXPECT_TRUE(next.segments[1].programCards[4]);
}

TEST_F(ProgramTest, SameNightBattleRoyalWinnerChallengesForTheTitle) {
  // Source and target are in the same show, so the winner does not exist when the show is booked.
  // The simulation has to finish segment 0, seat its winner in segment 1 and only then decide that
  // match.
  InForce().segments = {Link({3, 0, 2}, {3, 1, 4})};
  screens.bookedWeek = Week{3, 3};
  auto venue = std::make_shared<VenueBaseCard>();
  venue->id = 500;
  venue->currentCapacity = 1000;
  player.Own(venue);
  auto champ = Wrestler(1, 40);
  player.champions.push_back({TitleMatchType::WORLD, {champ}});
  std::vector<std::pair<std::size_t, std::shared_ptr<BaseCard>>> ring{{0, Match(226)}};
  // The ten entrants fill slots 2 to 11, with slot 0 taken by the match card. Any of them may win,
  // so the check below compares with the actual winner and does not depend on the dice.
  for (int32_t i = 0; i < 10; ++i) ring.emplace_back(2 + i, Wrestler(100 + i, 20 + i));
  Segment royal = Booked(SegmentType::BATTLE_ROYAL_10, ring, 0);
  Segment title = Booked(SegmentType::MATCH, {{0, Match(226)}, {2, champ}}, 1);
  title.isTitleMatch = true;
  title.titleMatchType = TitleMatchType::WORLD;
  Show ppv;
  ppv.isP4V = true;
  ppv.venueCard = 500;
  ppv.segments = {royal, title};
  ppv.GenerateShowResults();
  // The next line reads the first winner, so the test has to stop here if there is none.
  ASSERT_EQ(ppv.segments[0].winners.size(), 1u);
  EXPECT_EQ(ppv.segments[1].cards[4], ppv.segments[0].winners[0]);
  EXPECT_TRUE(WinnersBooked(ppv.segments[1]));
  EXPECT_EQ(ppv.segments[1].winners.size(), 1u);
}

TEST_F(ProgramTest, SecondBrandWordingReplacesEveryOccurrence) {
  InForce().original = "Harvest Brawl";
  // The replacement contains the text it replaces. The search must go on after the inserted words;
  // starting again at the same place would find "Harvest Brawl" inside them and never end.
  InForce().second = "Harvest Brawl: Second Strike";
  EXPECT_EQ(DataLoader::Instance().ProgramSecondDescription("Harvest Brawl! Be at Harvest Brawl."),
            "Harvest Brawl: Second Strike! Be at Harvest Brawl: Second Strike.");
  // An empty search text matches at every position, so an empty original has to leave the
  // description as it is.
  InForce().original.clear();
  EXPECT_EQ(DataLoader::Instance().ProgramSecondDescription("unchanged"), "unchanged");
}

TEST_F(ProgramTest, AuthoredProgrammesNameSegmentsOfTheirTemplates) {
  ASSERT_TRUE(DataLoader::Instance().LoadPrograms());
  auto& templates = ShowTemplates::Instance();
  ASSERT_TRUE(templates.Load());
  const auto& programs = DataLoader::Instance().programs;
  ASSERT_EQ(programs.size(), 2u);
  // Two sets of twelve make 24 types, mapped as in CurrentProgram: up to 11 the first set, then
  // the second, with type mod 12 as the entry.
  for (int32_t type = 0; type < 24; ++type) {
    const auto& program = programs[type <= 11 ? 0 : 1].program[static_cast<std::size_t>(type % 12)];
    EXPECT_FALSE(program.name.empty()) << type;
    EXPECT_FALSE(program.segments.empty()) << type;
    for (const auto& link : program.segments) {
      // Each end is checked step by step: the week must have a template, the segment must lie
      // within it, and the slot must exist for that kind of segment. The fatal checks come before
      // the reads that depend on them. Holder links have no source, so their from is passed over.
      for (const auto* end : {&link.from, &link.where}) {
        if (end == &link.from && end->x == 0 && end->y == 0 && end->z == 0) continue;
        const auto* show = templates.Find(type, static_cast<int32_t>(end->x));
        ASSERT_NE(show, nullptr) << type;
        ASSERT_LT(static_cast<std::size_t>(end->y), show->segments.size()) << type;
        const auto kind = show->segments[static_cast<std::size_t>(end->y)].segmentType;
        EXPECT_LT(static_cast<int32_t>(end->z), Segment::SlotCount(kind)) << type;
      }
    }
  }
  // A broken file keeps what was loaded.
  EXPECT_FALSE(DataLoader::Instance().LoadPrograms(
      "<data-set><link><set>0</set><index>0</index><whereTitle>NOPE</whereTitle></link></data-set>"));
  // The unknown belt name makes the load fail, and the two sets must still be there afterwards, so
  // a failed load may not empty the list first.
  EXPECT_EQ(DataLoader::Instance().programs.size(), 2u);
}

}  // namespace
