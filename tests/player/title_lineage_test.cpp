// The title lineage replayed from a brand's shows: each belt's reigns with its own rule for
// disqualification finishes, one wrestler's reigns and event wins, the event winners, tag-team
// names and the number-one-contender rule check; shows that do not fit are skipped and logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "player/TitleLineage.h"
#include "support/fake_player.h"

namespace {

using namespace tuvex;
using TMT = Segment::TitleMatchType;
using SegmentType = Segment::SegmentType;
using Tournament = Segment::Tournament;

// The holder SetUp puts into every champion slot. It differs from all the ids below, so a reign of
// 10000 in a result is recognisably the one that came from the starting champions.
constexpr int32_t HOLDER = 10000;
constexpr int32_t A = 11, B = 12, C = 13, X = 21, Y = 22, Z = 23;
constexpr int32_t COUPLES_MONTH = TitleLineage::COUPLES_SHOW_TYPE;

// One played segment as the results screen commits it.
struct Seg {
  // The tests fill this struct with designated initialisers, so the fields have to be named there
  // in this order, and any field left out keeps its default: a plain match, no title, clean
  // finish, no tournament.
  SegmentType type = SegmentType::MATCH;
  bool title = false;
  TMT belt = TMT::WORLD;
  std::vector<int32_t> winners = {};
  std::vector<int32_t> team1 = {};
  std::vector<int32_t> team2 = {};
  // Copied into DisQualify. The cases below use 0 for a clean finish, 1 for a draw, and 2 and 5
  // for disqualifications.
  int32_t code = 0;
  // Tournament::A stands for "no tournament": Played marks a segment as a tournament match for
  // every other value.
  Tournament tournament = Tournament::A;
  CardFilter filter = CardFilter::ALL;
  // The segment's number in its show; its position when left at -1.
  int32_t id = -1;
  // Fills slot 0 only. A title segment left with this default has no booked holder, because
  // holders are read from slot 2 onwards.
  std::vector<int32_t> cardIDs = {226};
};

// A title match of a belt booked with holders in side 1 (card slots 2 onwards).
Seg Title(TMT belt, std::vector<int32_t> holders, std::vector<int32_t> challengers, std::vector<int32_t> winners,
          int32_t code = 0) {
  Seg seg;
  // The number of holders picks the match type: one gives MATCH, two TAG_MATCH, and any other
  // number TAG3_MATCH.
  seg.type = holders.size() == 1   ? SegmentType::MATCH
             : holders.size() == 2 ? SegmentType::TAG_MATCH
                                   : SegmentType::TAG3_MATCH;
  seg.title = true;
  seg.belt = belt;
  seg.winners = std::move(winners);
  // Copied, not moved, because holders is read again below to fill the booking.
  seg.team1 = holders;
  seg.team2 = std::move(challengers);
  seg.code = code;
  // Slots 0 and 1 are taken first so that the holders land from slot 2 on: holders {A, B} give
  // {226, 0, 11, 12}.
  seg.cardIDs = {226, 0};
  seg.cardIDs.insert(seg.cardIDs.end(), holders.begin(), holders.end());
  return seg;
}

// Turns the short descriptions into a Show. The flags default to a finished show that is no
// pay-per-view, so a test names them only when it needs something else.
std::shared_ptr<Show> Played(const std::vector<Seg>& segs, bool p4v = false, bool finished = true) {
  auto show = std::make_shared<Show>();
  show->isP4V = p4v;
  show->showFinished = finished;
  show->id = -7;  // never an index: the lists that renumber must do so
  for (const Seg& s : segs) {
    Segment seg;
    // The size is read before the push, so the first segment without an explicit number gets 0.
    // Explicit numbers are taken as they are and may repeat within a show, which the couples test
    // relies on.
    seg.id = s.id >= 0 ? s.id : static_cast<int32_t>(show->segments.size());
    seg.segmentType = s.type;
    seg.isTitleMatch = s.title;
    seg.titleMatchType = s.belt;
    seg.winnerIDs = s.winners;
    seg.team1IDs = s.team1;
    seg.team2IDs = s.team2;
    seg.DisQualify = s.code;
    seg.segmentTournament = s.tournament;
    seg.isTournamentMatch = s.tournament != Tournament::A;
    seg.segmentFilter = s.filter;
    seg.cardIDs = s.cardIDs;
    show->segments.push_back(seg);
  }
  return show;
}

// The booking names the holder, but team 1 was led by somebody else.
Seg SomeoneElseFirst(Seg seg) {
  // Team 1 {HOLDER} becomes {X, HOLDER}, while cardIDs still books HOLDER in slot 2. The booking
  // and the leader of team 1 then disagree, which is what the disqualification rule depends on.
  seg.team1.insert(seg.team1.begin(), X);
  return seg;
}

// The compared part of a Championship. Cards a belt does not use are 0, and start is the index of
// the show in which the reign began.
struct Reign {
  int32_t a, b, c, start, defenses;
  bool operator==(const Reign&) const = default;
};

std::vector<Reign> Reigns(const std::vector<Championship>& list) {
  std::vector<Reign> out;
  for (const auto& r : list) out.push_back({r.cardA, r.cardB, r.cardC, r.weekNumber, r.defenses});
  return out;
}

// One wrestler's history entry: end, start, defences, belt or category.
struct Entry {
  int32_t end, start, defenses;
  TMT title;
  bool operator==(const Entry&) const = default;
};

// In a wrestler's history cardA carries the week the reign ended instead of a card id. It is 0
// while the reign is still running, and for event wins, which have no end.
std::vector<Entry> Entries(const std::vector<Championship>& list) {
  std::vector<Entry> out;
  for (const auto& r : list) out.push_back({r.cardA, r.weekNumber, r.defenses, r.title});
  return out;
}

// Without a character the id is used, so cards with different ids count as different people.
// Passing the same character for two ids makes them versions of one wrestler.
std::shared_ptr<WrestlerBaseCard> Wrestler(int32_t id, int32_t character = 0) {
  auto card = std::make_shared<WrestlerBaseCard>();
  card->id = id;
  card->characterNumber = character ? character : id;
  card->name = "Wrestler " + std::to_string(id);
  return card;
}

class TitleLineageTest : public ::testing::Test {
 protected:
  test::FakePlayer player;  // answers the hardcore switch of CheckChampRules
  ShowList shows;
  Calendar calendar{1980};
  std::vector<IPlayerController::ChampionSlots> champions;

  void SetUp() override {
    // Tests count exact numbers of log lines, so the ring is emptied before each test and made
    // large enough that lines are not pushed out before they are counted.
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    platform::KeyValueStore::Instance().DeleteAll();
    // The catalogue is a singleton shared by all tests in the process; assigning a fresh one drops
    // the cards an earlier test added.
    DataLoader::Instance() = DataLoader{};
    // Every belt starts with the fallback holder, both slots of the team belts too.
    for (TMT belt : {TMT::WORLD, TMT::CONTINENTAL, TMT::LADIES, TMT::TAG, TMT::TAGTRIOS}) {
      // The order of this loop is relied on: tests reach champions[0] for WORLD and champions[3]
      // for TAG by position. All slots of one belt share a single card object, since Wrestler is
      // called once per belt.
      const std::size_t slots = belt == TMT::TAG ? 2 : belt == TMT::TAGTRIOS ? 3 : 1;
      champions.push_back({belt, std::vector<std::shared_ptr<WrestlerBaseCard>>(slots, Wrestler(HOLDER))});
    }
  }

  // Clears the shared singletons again, so that tests of other fixtures in the same process do not
  // find this test's cards or stored values.
  void TearDown() override {
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  // Puts the show at the index; the weeks before it that are still missing are played shows
  // without a title match.
  void At(std::size_t index, std::shared_ptr<Show> show) {
    while (shows.size() < index) shows.push_back(Played({{.winners = {99}}}));
    // After the padding the index is either the end of the list or inside it. On an empty list
    // At(5, s) adds five filler shows won by 99 and appends s as index 5; a later At(2, t)
    // replaces the filler at 2.
    if (shows.size() == index)
      shows.push_back(std::move(show));
    else
      shows[index] = std::move(show);
  }

  // Made anew from the fixture's members on each call, so a test sets up its shows, calendar and
  // champions first and asks afterwards.
  TitleLineage Lineage() const { return TitleLineage(shows, calendar, champions); }

  // A year has 48 shows and a month four. Index 7 gives year 0, month 1 (shows 4 to 7); index 53
  // would give year 1, month 1. The type therefore applies to all four shows of the month, not
  // just the one named.
  void SetMonthType(std::size_t showIndex, int32_t type) {
    calendar.GetMonth(static_cast<int32_t>(showIndex / 48), static_cast<int32_t>(showIndex % 48 / 4))->showTypeID =
        type;
  }

  // Counts lines, not occurrences: a line that contains the text twice adds one.
  static std::size_t LogLinesWith(const std::string& needle) {
    std::size_t n = 0;
    for (const auto& line : platform::RecentLogLines())
      if (line.find(needle) != std::string::npos) ++n;
    return n;
  }
};

// ---- one-holder belts ----

TEST_F(TitleLineageTest, WithoutATitleMatchTheCurrentHolderIsTheOnlyReign) {
  // A wins here, but not in a title match, so the belt does not move.
  At(0, Played({{.winners = {A}}}));
  // A title match still being booked (unfinished) and one of another belt do not count.
  At(1, Played({Title(TMT::WORLD, {HOLDER}, {A}, {A})}, false, false));
  At(2, Played({Title(TMT::CONTINENTAL, {HOLDER}, {B}, {B})}));
  // With no finished WORLD match to replay, the reign comes from the champions map: HOLDER from
  // week 0 with no defence.
  EXPECT_EQ(Reigns(Lineage().GetChampionships(TMT::WORLD)), (std::vector<Reign>{{HOLDER, 0, 0, 0, 0}}));
}

TEST_F(TitleLineageTest, OneHolderReigns) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, Seg>> matches;
    std::vector<Reign> reigns;
  };
  // Each pair is a show index and its only match. In "lost and won back", A takes the belt in show
  // 1, defends it in show 2 and loses it in show 7. HOLDER then gets a second, separate reign
  // starting at 7, and his first one is not continued.
  const std::vector<Case> cases{
      {"challenger wins the first title match",
       {{5, Title(TMT::WORLD, {HOLDER}, {A}, {A})}},
       {{HOLDER, 0, 0, 0, 0}, {A, 0, 0, 5, 0}}},
      {"holder wins three",
       {{1, Title(TMT::WORLD, {HOLDER}, {A}, {HOLDER})},
        {2, Title(TMT::WORLD, {HOLDER}, {B}, {HOLDER})},
        {3, Title(TMT::WORLD, {HOLDER}, {C}, {HOLDER})}},
       {{HOLDER, 0, 0, 0, 3}}},
      {"challenger wins by disqualification while the holder is first in team 1: a defence",
       {{4, Title(TMT::WORLD, {HOLDER}, {A}, {A}, 5)}, {6, Title(TMT::WORLD, {HOLDER}, {B}, {B}, 2)}},
       {{HOLDER, 0, 0, 0, 2}}},
      // The one-holder rule: when team 1 is not the holder, a disqualification win takes the belt.
      {"disqualification win while someone else is first in team 1 passes the belt",
       {{4, SomeoneElseFirst(Title(TMT::WORLD, {HOLDER}, {A}, {A}, 5))}},
       {{HOLDER, 0, 0, 0, 0}, {A, 0, 0, 4, 0}}},
      {"lost and won back",
       {{1, Title(TMT::WORLD, {HOLDER}, {A}, {A})},
        {2, Title(TMT::WORLD, {A}, {HOLDER}, {A})},
        {7, Title(TMT::WORLD, {A}, {HOLDER}, {HOLDER})}},
       {{HOLDER, 0, 0, 0, 0}, {A, 0, 0, 1, 1}, {HOLDER, 0, 0, 7, 0}}},
      {"a draw has no winner and changes nothing",
       {{3, Title(TMT::WORLD, {HOLDER}, {A}, {}, 1)}},
       {{HOLDER, 0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The shows belong to the fixture, so without this the matches of the previous case would be
    // replayed as well.
    shows.clear();
    for (const auto& [index, seg] : c.matches) At(index, Played({seg}));
    EXPECT_EQ(Reigns(Lineage().GetChampionships(TMT::WORLD)), c.reigns);
  }
}

TEST_F(TitleLineageTest, TwoTitleMatchesOfOneShowBothCountInOrder) {
  // The second match is already booked with A, who won the first. A's reign therefore begins and
  // ends in week 3 with no defence, and both new reigns carry the same start.
  At(3, Played({Title(TMT::WORLD, {HOLDER}, {A}, {A}), Title(TMT::WORLD, {A}, {B}, {B})}));
  EXPECT_EQ(Reigns(Lineage().GetChampionships(TMT::WORLD)),
            (std::vector<Reign>{{HOLDER, 0, 0, 0, 0}, {A, 0, 0, 3, 0}, {B, 0, 0, 3, 0}}));
}

TEST_F(TitleLineageTest, TitleShowsAreTheFinishedShowsOfThatBeltRenumbered) {
  At(2, Played({Title(TMT::WORLD, {HOLDER}, {A}, {HOLDER})}));
  At(4, Played({Title(TMT::WORLD, {HOLDER}, {A}, {HOLDER})}, false, false));
  At(5, Played({Title(TMT::LADIES, {HOLDER}, {A}, {A})}));
  At(6, Played({{.winners = {A}}, Title(TMT::WORLD, {HOLDER}, {B}, {HOLDER})}));
  // Show 4 is unfinished and show 5 is for another belt, so both drop out. Show 6 is listed
  // although its title match is only its second segment.
  const ShowList listed = Lineage().GetTitleShows(TMT::WORLD);
  ASSERT_EQ(listed.size(), 2u);
  // The list holds the same Show objects as the input, not copies, so the renumbering is visible
  // through shows as well.
  EXPECT_EQ(listed[0], shows[2]);
  EXPECT_EQ(listed[1], shows[6]);
  EXPECT_EQ(shows[2]->id, 2);
  EXPECT_EQ(shows[6]->id, 6);
  // Shows it does not list keep their ids.
  EXPECT_EQ(shows[5]->id, -7);
}

TEST_F(TitleLineageTest, TheDefaultHolderIsTheOneBookedIntoTheFirstTitleMatch) {
  // The champion map now says B, but the first recorded title match was booked with X.
  champions[0].holders = {Wrestler(B)};
  // Title puts X in slot 2 of the booking, and that slot decides the first holder. X also wins,
  // hence one defence, and B does not appear at all.
  At(1, Played({Title(TMT::WORLD, {X}, {A}, {X})}));
  EXPECT_EQ(Reigns(Lineage().GetChampionships(TMT::WORLD)), (std::vector<Reign>{{X, 0, 0, 0, 1}}));
}

// ---- team belts ----

TEST_F(TitleLineageTest, TagReigns) {
  struct Case {
    const char* name;
    std::vector<Seg> matches;
    std::vector<Reign> reigns;
  };
  // Holders are recognised in any order, but a reign keeps the order it was recorded in: the
  // booked order for the first pair, the order of the winners for a new one. A win by {Y, X} is
  // therefore listed as Y, X.
  const std::vector<Case> cases{
      {"holders win as B, A: a defence", {Title(TMT::TAG, {A, B}, {X, Y}, {B, A})}, {{A, B, 0, 0, 1}}},
      {"challengers win cleanly", {Title(TMT::TAG, {A, B}, {X, Y}, {Y, X})}, {{A, B, 0, 0, 0}, {Y, X, 0, 3, 0}}},
      {"challengers win by disqualification against the holders in team 1: a defence",
       {Title(TMT::TAG, {B, A}, {X, Y}, {X, Y}, 5)},
       {{B, A, 0, 0, 1}}},
      // The team rule: when team 1 is not the holders a disqualification changes nothing at all.
      {"disqualification win while others are team 1 keeps the belt without a defence",
       {Title(TMT::TAG, {A, B}, {X, Y}, {B, A}), Title(TMT::TAG, {X, Z}, {Y, C}, {Y, C}, 2)},
       {{A, B, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shows.clear();
    At(3, Played(c.matches));
    EXPECT_EQ(Reigns(Lineage().GetTagChampionships(TMT::TAG)), c.reigns);
  }
}

TEST_F(TitleLineageTest, TagHoldersWithoutATitleMatchAreBothCurrentHolders) {
  // Index 3 is the TAG entry of SetUp. With no match to read a booking from, both slots are taken
  // from here.
  champions[3].holders = {Wrestler(A), Wrestler(B)};
  EXPECT_EQ(Reigns(Lineage().GetTagChampionships(TMT::TAG)), (std::vector<Reign>{{A, B, 0, 0, 0}}));
}

TEST_F(TitleLineageTest, TrioReignsCompareAllThreeHolders) {
  // Traced: in week 2 the holders win in another order, a defence. In week 5 X, Y, Z win cleanly
  // and start a reign. In week 6 A, B, C win by disqualification against the holders in team 1,
  // which counts as a defence for X, Y, Z.
  At(2, Played({Title(TMT::TAGTRIOS, {A, B, C}, {X, Y, Z}, {C, A, B})}));
  At(5, Played({Title(TMT::TAGTRIOS, {A, B, C}, {X, Y, Z}, {X, Y, Z})}));
  At(6, Played({Title(TMT::TAGTRIOS, {X, Y, Z}, {A, B, C}, {A, B, C}, 5)}));
  EXPECT_EQ(Reigns(Lineage().GetTrioChampionships(TMT::TAGTRIOS)),
            (std::vector<Reign>{{A, B, C, 0, 1}, {X, Y, Z, 5, 1}}));
}

// ---- one wrestler's history ----

TEST_F(TitleLineageTest, AWrestlerWhoNeverHeldABeltHasNoHistory) {
  // A only challenges and loses, so he never holds the belt; a title match alone makes no entry.
  At(1, Played({Title(TMT::WORLD, {HOLDER}, {A}, {HOLDER})}));
  EXPECT_TRUE(Lineage().GetSingleChampionships(A).empty());
}

TEST_F(TitleLineageTest, LosingAndRegainingGivesTwoReignsOfThatBelt) {
  // A's first reign runs from week 1 to week 4, when B wins, with the defence of week 3 in
  // between. The second starts in week 9 and is still open, so its end is 0.
  At(1, Played({Title(TMT::WORLD, {HOLDER}, {A}, {A})}));
  At(3, Played({Title(TMT::WORLD, {A}, {B}, {A})}));
  At(4, Played({Title(TMT::WORLD, {A}, {B}, {B})}));
  At(9, Played({Title(TMT::WORLD, {B}, {A}, {A})}));
  EXPECT_EQ(Entries(Lineage().GetSingleChampionships(A)),
            (std::vector<Entry>{{4, 1, 1, TMT::WORLD}, {0, 9, 0, TMT::WORLD}}));
}

TEST_F(TitleLineageTest, TheDefaultHoldersBeltsComeFirstAndAReignEndsWhateverMatchTakesTheBelt) {
  // HOLDER went into the first title match of every belt.
  At(1, Played({Title(TMT::LADIES, {X}, {Y}, {Y})}));
  // HOLDER is booked first for CONTINENTAL and WORLD, but X for LADIES, so LADIES gives him no
  // entry. TAG and TAGTRIOS have no title match here and give none either.
  At(2, Played({Title(TMT::CONTINENTAL, {HOLDER}, {A}, {HOLDER})}));
  // Both matches count as defences: HOLDER wins the first, and B wins the second only by
  // disqualification while HOLDER leads team 1. That makes the 2 in the first expected entry.
  At(3, Played({Title(TMT::WORLD, {HOLDER}, {B}, {HOLDER}, 5), Title(TMT::WORLD, {HOLDER}, {B}, {B}, 5)}));
  // B takes the world title from someone else while the holder stands aside: the holder's reign ends.
  At(5, Played({Title(TMT::WORLD, {C}, {B}, {B})}));
  // Entries are grouped by belt, not sorted by week: WORLD comes before CONTINENTAL although the
  // CONTINENTAL match was held earlier.
  EXPECT_EQ(Entries(Lineage().GetSingleChampionships(HOLDER)),
            (std::vector<Entry>{{5, 0, 2, TMT::WORLD}, {0, 0, -1, TMT::WORLD}, {0, 0, 1, TMT::CONTINENTAL}}));
}

TEST_F(TitleLineageTest, EventWinsOfOneWrestler) {
  // Marks month 1, shows 4 to 7. Show 11 lies in month 2 and stays unmarked.
  SetMonthType(7, COUPLES_MONTH);
  // This show is no pay-per-view, yet the battle royal win in it counts for the wrestler's own
  // list, unlike in GetBattleRoyal. The main-event final adds no entry.
  At(1, Played({{.type = SegmentType::MATCH,
                 .winners = {A},
                 .tournament = Tournament::FINAL,
                 .filter = CardFilter::WRESTLERS_CRUISERWEIGHT},
                {.type = SegmentType::MATCH,
                 .winners = {A},
                 .tournament = Tournament::FINAL,
                 .filter = CardFilter::WRESTLERS_MAIN_EVENT},
                {.type = SegmentType::BATTLE_ROYAL_20, .winners = {A}, .filter = CardFilter::WRESTLERS_LADIES}}));
  // The couples pay-per-view: its segment 7 is a tag tournament final here, so it counts twice.
  At(7, Played({{.type = SegmentType::TAG_MATCH, .winners = {A, B}, .tournament = Tournament::FINAL, .id = 7}}, true));
  // Segment 7 of a pay-per-view in another month is no couples win.
  At(11, Played({{.type = SegmentType::TAG_MATCH, .winners = {B, A}, .id = 7},
                 {.type = SegmentType::BATTLE_ROYAL_10, .winners = {A}, .filter = CardFilter::ALL},
                 {.type = SegmentType::MATCH, .winners = {B}, .tournament = Tournament::FINAL}},
                true));
  // Event categories are expressed as title types: show 7 gives TAG for the tournament final and
  // POWER for the couples win. In show 11 only the battle royal counts for A, since the final
  // there was won by B.
  EXPECT_EQ(Entries(Lineage().GetSingleP4V(A)), (std::vector<Entry>{{0, 1, 0, TMT::CRUISERWEIGHT},
                                                                    {0, 1, 0, TMT::TAGTVLADIES},
                                                                    {0, 7, 0, TMT::TAG},
                                                                    {0, 7, 0, TMT::POWER},
                                                                    {0, 11, 0, TMT::TAGTV}}));
}

TEST_F(TitleLineageTest, EventCategoriesHaveTheirShownNames) {
  // The categories reuse the title types, so TAG here names an event and not the belt. A type
  // without an event, such as CONTINENTAL, gives an empty string.
  EXPECT_EQ(TitleLineage::EventName(TMT::TAG), "Tag Invitational");
  EXPECT_EQ(TitleLineage::EventName(TMT::TECHNICAL), "Gentlemen's Classic");
  EXPECT_EQ(TitleLineage::EventName(TMT::POWER), "Couples Therapy");
  EXPECT_EQ(TitleLineage::EventName(TMT::TAGTVLADIES), "Ladies Night");
  EXPECT_EQ(TitleLineage::EventName(TMT::CONTINENTAL), "");
}

// ---- event winners ----

TEST_F(TitleLineageTest, TagInvitationalTakesTheFirstFinalOfEachShow) {
  // Two finals in one show, of which only A and B are kept. The match in show 4 is at another
  // tournament stage and gives no winner.
  At(2, Played({{.type = SegmentType::TAG_MATCH, .winners = {A, B}, .tournament = Tournament::FINAL},
                {.type = SegmentType::TAG_MATCH, .winners = {X, Y}, .tournament = Tournament::FINAL}}));
  At(4, Played({{.type = SegmentType::TAG_MATCH, .winners = {X, Y}, .tournament = Tournament::CD}}));
  At(6, Played({{.type = SegmentType::TAG_MATCH, .winners = {Y, Z}, .tournament = Tournament::FINAL}}));
  EXPECT_EQ(Reigns(Lineage().GetTTI()), (std::vector<Reign>{{A, B, 0, 2, 0}, {Y, Z, 0, 6, 0}}));
}

TEST_F(TitleLineageTest, CouplesTherapyIsSegmentSevenOfTheCouplesPayPerView) {
  // Index 3 falls in month 0 and index 15 in month 3. Show 13 is in month 3 too, so only its
  // missing pay-per-view flag keeps it out.
  SetMonthType(3, COUPLES_MONTH);
  SetMonthType(15, COUPLES_MONTH);
  // Three segments share number 7. The title match is left out, and of the other two the later
  // one, won by A and B, is the result.
  At(3, Played({{.type = SegmentType::TAG_MATCH, .winners = {X, Y}, .id = 7},
                {.type = SegmentType::TAG_MATCH, .winners = {A, B}, .id = 7},
                {.type = SegmentType::TAG_MATCH, .title = true, .belt = TMT::POWER, .winners = {C, Z}, .id = 7}},
               true));
  // Not the pay-per-view of that month.
  At(13, Played({{.type = SegmentType::TAG_MATCH, .winners = {X, Z}, .id = 7}}));
  At(15, Played({{.type = SegmentType::TAG_MATCH, .winners = {Y, Z}, .id = 7}}, true));
  EXPECT_EQ(Reigns(Lineage().GetCT()), (std::vector<Reign>{{A, B, 0, 3, 0}, {Y, Z, 0, 15, 0}}));
  // GetCT renumbers the show it took a winner from: the id was -7 before the call.
  EXPECT_EQ(shows[15]->id, 15);
}

TEST_F(TitleLineageTest, TournamentWinnersByFilter) {
  const auto singlesFinal = [](int32_t winner, CardFilter filter) {
    return Seg{.type = SegmentType::MATCH, .winners = {winner}, .tournament = Tournament::FINAL, .filter = filter};
  };
  // Unlike the tag invitational, every matching final of a show counts, so A and B both appear for
  // week 4.
  At(4, Played({singlesFinal(A, CardFilter::WRESTLERS_LADIES), singlesFinal(B, CardFilter::WRESTLERS_LADIES),
                singlesFinal(C, CardFilter::ALL)}));
  At(9, Played({singlesFinal(X, CardFilter::WRESTLERS_LADIES)}));
  EXPECT_EQ(Reigns(Lineage().GetTournament(CardFilter::WRESTLERS_LADIES)),
            (std::vector<Reign>{{A, 0, 0, 4, 0}, {B, 0, 0, 4, 0}, {X, 0, 0, 9, 0}}));
  // ALL is compared as a filter value of its own and does not match everything: show 9 has only a
  // ladies final and is not listed.
  const ShowList listed = Lineage().GetTournamentShows(CardFilter::ALL);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->id, 4);
}

TEST_F(TitleLineageTest, BattleRoyalWinnersComeFromPayPerViewsOnly) {
  // A's win is missing from both results below because this show is no pay-per-view.
  At(2, Played({{.type = SegmentType::BATTLE_ROYAL_10, .winners = {A}}}));
  At(3, Played({{.type = SegmentType::BATTLE_ROYAL_20, .winners = {B}},
                {.type = SegmentType::BATTLE_ROYAL_10, .winners = {C}, .filter = CardFilter::WRESTLERS_LADIES}},
               true));
  At(7, Played({{.type = SegmentType::BATTLE_ROYAL_10, .winners = {X}}}, true));
  // Battle royals of 10 and of 20 are treated alike, and the filter has to match exactly: C's
  // ladies win in show 3 appears only in the second list.
  EXPECT_EQ(Reigns(Lineage().GetBattleRoyal(CardFilter::ALL)), (std::vector<Reign>{{B, 0, 0, 3, 0}, {X, 0, 0, 7, 0}}));
  EXPECT_EQ(Reigns(Lineage().GetBattleRoyal(CardFilter::WRESTLERS_LADIES)), (std::vector<Reign>{{C, 0, 0, 3, 0}}));
}

// ---- names and rules ----

TEST_F(TitleLineageTest, TagTeamNames) {
  auto& loader = DataLoader::Instance();
  for (auto [id, name] : {std::pair{A, "Ana Vell"}, {B, "Bree Stone"}, {C, "Cole Marr"}}) {
    auto card = Wrestler(id);
    card->name = name;
    loader.wrestlers.Add(id, card);
  }
  auto team = std::make_shared<FlavorBaseCard>();
  team->id = 640;
  team->cardType = CardType::TAG_TEAM;
  // A team named after its members shows their names (with the members' own order).
  team->name = "Bree & Ana";
  // Members are stored as text ids, here in the order B, A. The lookup accepts the two wrestlers
  // in either order, but the shown name follows the team's order.
  team->unlockRequirements.CardA = std::to_string(B);
  team->unlockRequirements.CardB = std::to_string(A);
  loader.flavors.Add(team->id, team);

  EXPECT_EQ(TitleLineage::GetTagTeamName(A, B), "Bree Stone &\nAna Vell");
  EXPECT_EQ(TitleLineage::GetTagTeamName(B, A), "Bree Stone &\nAna Vell");
  // A team whose name is not its members' keeps its name, broken after each "&".
  auto kiln = std::make_shared<FlavorBaseCard>();
  // This team has a name of its own, so the name is shown without needing a catalogue card for
  // member 888. The blank after each "&" becomes a line break.
  kiln->id = 641;
  kiln->cardType = CardType::TAG_TEAM;
  kiln->name = "Kiln & Sons & Co";
  kiln->unlockRequirements.CardA = std::to_string(C);
  kiln->unlockRequirements.CardB = "888";
  loader.flavors.Add(kiln->id, kiln);
  EXPECT_EQ(TitleLineage::GetTagTeamName(888, C), "Kiln &\nSons &\nCo");

  // No team has these two members, so their own names are joined in the order of the arguments.
  EXPECT_EQ(TitleLineage::GetTagTeamName(A, C), "Ana Vell &\nCole Marr");
  // A wrestler the catalogue lacks gives an empty name, logged.
  EXPECT_EQ(TitleLineage::GetTagTeamName(C, 777), "Cole Marr &\n");
  EXPECT_EQ(LogLinesWith("777"), 1u);
}

TEST_F(TitleLineageTest, ContenderRules) {
  // The fixed id 50 lets the test flip this wrestler's hardcore switch further down. Its character
  // is 50 as well, so the rule about current holders, who are character 10000, does not interfere.
  const auto card = [](int32_t weight, bool male, bool hardcore) {
    auto w = Wrestler(50);
    w->characterWeight = weight;
    w->gender = male;
    w->hardcore = hardcore;
    return w;
  };
  struct Case {
    TMT belt;
    int32_t weight;
    bool male, hardcore, breaks;
  };
  // The last column is true when the wrestler may not contend. The cruiserweight limit includes
  // 205, so 206 is the first weight that breaks it. HARDCORE demands a hardcore wrestler and
  // TECHNICAL refuses one, while UNISEX and POWER accept a woman of weight 999.
  const std::vector<Case> cases{
      {TMT::CRUISERWEIGHT, 205, true, false, false}, {TMT::CRUISERWEIGHT, 206, true, false, true},
      {TMT::WORLD, 250, false, false, true},         {TMT::WORLD, 250, true, false, false},
      {TMT::TAGTRIOS, 250, false, false, true},      {TMT::LADIES, 150, true, false, true},
      {TMT::TAGLADIES, 150, false, false, false},    {TMT::HARDCORE, 250, true, false, true},
      {TMT::HARDCORE, 250, true, true, false},       {TMT::TECHNICAL, 250, true, true, true},
      {TMT::TECHNICAL, 250, true, false, false},     {TMT::UNISEX, 999, false, true, false},
      {TMT::POWER, 999, false, false, false},
  };
  const TitleLineage lineage = Lineage();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Segment::TitleName(c.belt)) + " weight " + std::to_string(c.weight));
    EXPECT_EQ(lineage.CheckChampRules(*card(c.weight, c.male, c.hardcore), c.belt), c.breaks);
  }
  // The player's hardcore switch makes a hardcore wrestler count as none.
  player.hardcoreSwitch.insert(50);
  // The lineage was made before the switch was set, so the switch is read at the time of the check
  // and not on construction.
  EXPECT_TRUE(lineage.CheckChampRules(*card(250, true, true), TMT::HARDCORE));
}

TEST_F(TitleLineageTest, AnotherVersionOfAHolderMayNotContend) {
  // Cards 1001 and 2001 share character 1. Holders are compared by character, not by card id, so
  // the second card counts as the champion himself.
  champions[0].holders = {Wrestler(1001, 1)};
  auto otherVersion = Wrestler(2001, 1);
  // WORLD refuses women, so the card has to be male for the holder rule alone to decide the
  // result.
  otherVersion->gender = true;
  EXPECT_TRUE(Lineage().CheckChampRules(*otherVersion, TMT::WORLD));
  // An empty slot holds nobody.
  champions[0].holders = {nullptr};
  EXPECT_FALSE(Lineage().CheckChampRules(*otherVersion, TMT::WORLD));
}

// ---- shows that do not fit ----

TEST_F(TitleLineageTest, BrokenShowsAreSkippedAndLogged) {
  At(1, nullptr);
  At(2, Played({}));
  // One winner where a tag belt needs two, and a disqualification without a team 1.
  At(3, Played({Title(TMT::TAG, {HOLDER, HOLDER}, {X, Y}, {X})}));
  // With a disqualification, the leader of team 1 decides between a defence and a title change.
  // Without a team 1 neither can be decided, so the match is skipped and HOLDER keeps the belt
  // with no defence.
  Seg noTeam = Title(TMT::WORLD, {HOLDER}, {A}, {A}, 5);
  noTeam.team1.clear();
  At(4, Played({noTeam}));
  // A title match for something that is no belt.
  At(5, Played({{.type = SegmentType::MATCH, .title = true, .belt = static_cast<TMT>(77), .winners = {HOLDER}}}));
  // A wins a final here, but 42 is no known segment type, so neither his event wins nor the
  // tournament list below take it up.
  At(6, Played({{.type = static_cast<SegmentType>(42), .winners = {A}, .tournament = Tournament::FINAL}}));

  const TitleLineage lineage = Lineage();
  EXPECT_EQ(Reigns(lineage.GetTagChampionships(TMT::TAG)), (std::vector<Reign>{{HOLDER, HOLDER, 0, 0, 0}}));
  // Counted directly after the call that logs it, before the later calls replay the same shows.
  EXPECT_EQ(LogLinesWith("has 1 winners where 2 are needed"), 1u);
  EXPECT_EQ(Reigns(lineage.GetChampionships(TMT::WORLD)), (std::vector<Reign>{{HOLDER, 0, 0, 0, 0}}));
  EXPECT_EQ(LogLinesWith("without a team 1"), 1u);
  // HOLDER fills both tag slots but gets one TAG entry, not two.
  EXPECT_EQ(Entries(lineage.GetSingleChampionships(HOLDER)),
            (std::vector<Entry>{{0, 0, 0, TMT::WORLD}, {0, 0, 0, TMT::TAG}}));
  EXPECT_EQ(LogLinesWith("which is no belt"), 1u);
  EXPECT_TRUE(lineage.GetSingleP4V(A).empty());
  EXPECT_TRUE(lineage.GetTournament(CardFilter::ALL).empty());
}

TEST_F(TitleLineageTest, AFirstTitleMatchWithAShortBookingFallsBackToTheCurrentHolder) {
  champions[0].holders = {Wrestler(B)};
  Seg shortBooking = Title(TMT::WORLD, {X}, {A}, {A});
  // Cuts the booking to slot 0, so there is no slot 2 to read the first holder from.
  shortBooking.cardIDs = {226};
  At(2, Played({shortBooking}));
  // B comes from the champions map in place of X, and A's clean win in week 2 still starts a
  // reign.
  EXPECT_EQ(Reigns(Lineage().GetChampionships(TMT::WORLD)), (std::vector<Reign>{{B, 0, 0, 0, 0}, {A, 0, 0, 2, 0}}));
  EXPECT_EQ(LogLinesWith("books no card 2"), 1u);
}

TEST_F(TitleLineageTest, ATeamBeltWithoutASecondSlotStartsItsSecondHolderEmpty) {
  // WORLD has a single holder slot in SetUp. The missing second holder is reported as card 0, and
  // the log counts slots from 1, so index 1 appears as slot 2.
  EXPECT_EQ(Reigns(Lineage().GetTagChampionships(TMT::WORLD)), (std::vector<Reign>{{HOLDER, 0, 0, 0, 0}}));
  EXPECT_EQ(LogLinesWith("WORLD has no holder slot 2"), 1u);
}

}  // namespace
