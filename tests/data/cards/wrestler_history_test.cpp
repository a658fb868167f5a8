// A wrestler's record replayed from the show lists: win and loss counts by show kind, the award
// points, the card back's last-appearance lines, the win-loss line, recent form and the rank.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;
using TMT = Segment::TitleMatchType;
using Tournament = Segment::Tournament;
using WLType = WrestlerBaseCard::WLType;

// Checks the record a wrestler card works out by replaying show lists, with nothing counted on the
// card itself. The helpers build finished or unfinished shows from short Seg descriptions, and the
// fixture keeps a weekly and a house list that History hands to the card under test. A weekly
// show's place in its list is its week, 48 to a year, while a house show is dated by its id, 12 to
// a year. Tests therefore place weekly shows with At and give house shows explicit ids. The
// wrestlers must be in the catalogue first, because the lines name opponents from it.
constexpr int32_t ME = 5, RIVAL = 6, PARTNER = 7, OTHER = 8;
// Ratings of five and three stars.
constexpr float FIVE_STARS = 36, THREE_STARS = 20;

// A short form of Segment whose defaults describe a plain untitled match. Table rows then name
// just the fields that matter to them, in the order declared here, as designated initialisers
// require.
struct Seg {
  SegmentType type = SegmentType::MATCH;
  std::vector<int32_t> team1 = {};
  std::vector<int32_t> team2 = {};
  std::vector<int32_t> winners = {};
  // How the match ended. In these tests 0 is a normal win, 1 a draw, 2 a count-out, 3 a double
  // disqualification and 5 a disqualification.
  int32_t code = 0;
  bool title = false;
  // Has a value even when title is false, so a plain match also carries WORLD. The card must look
  // at the title flag before the belt; the same goes for tournament and tournamentMatch.
  TMT belt = TMT::WORLD;
  Tournament tournament = Tournament::A;
  bool tournamentMatch = false;
  float rating = 0;
  // Talking segments list their performers here after the segment's own card, and the points tests
  // leave the teams empty for them.
  std::vector<int32_t> cardIDs = {226};
};

std::shared_ptr<Show> Played(const std::vector<Seg>& segs, bool finished = true, int32_t id = 0) {
  auto show = std::make_shared<Show>();
  show->showFinished = finished;
  show->id = id;
  for (const Seg& s : segs) {
    Segment seg;
    // Taken before the push, so ids run from 0 and match the segment's place in the show.
    seg.id = static_cast<int32_t>(show->segments.size());
    seg.segmentType = s.type;
    seg.team1IDs = s.team1;
    seg.team2IDs = s.team2;
    seg.winnerIDs = s.winners;
    seg.DisQualify = s.code;
    seg.isTitleMatch = s.title;
    seg.titleMatchType = s.belt;
    seg.segmentTournament = s.tournament;
    seg.isTournamentMatch = s.tournamentMatch;
    seg.segmentRating = s.rating;
    seg.cardIDs = s.cardIDs;
    show->segments.push_back(seg);
  }
  return show;
}

// A singles match of ME against RIVAL: who won, ME's side, the finish.
Seg Singles(bool meWins, bool meChampion = true, int32_t code = 0) {
  Seg seg;
  seg.team1 = meChampion ? std::vector<int32_t>{ME} : std::vector<int32_t>{RIVAL};
  seg.team2 = meChampion ? std::vector<int32_t>{RIVAL} : std::vector<int32_t>{ME};
  // Finishes 1, 3 and 4 have no winner, so meWins has no effect on them and the list stays empty.
  if (code != 1 && code != 3 && code != 4) seg.winners = {meWins ? ME : RIVAL};
  seg.code = code;
  return seg;
}

// Team 1 is the champion's side. With meChampion false, ME is the challenger, and a win means the
// belt changes hands.
Seg TitleSingles(TMT belt, bool meWins, bool meChampion, int32_t code = 0) {
  Seg seg = Singles(meWins, meChampion, code);
  seg.title = true;
  seg.belt = belt;
  return seg;
}

// ME with PARTNER against RIVAL with OTHER (or as many of them as the kind seats).
Seg Teams(SegmentType type, bool meWins, bool meChampion = true) {
  Seg seg;
  seg.type = type;
  const std::vector<int32_t> mine{ME, PARTNER};
  const std::vector<int32_t> theirs{RIVAL, OTHER};
  seg.team1 = meChampion ? mine : theirs;
  seg.team2 = meChampion ? theirs : mine;
  // The whole winning side is listed, so PARTNER or OTHER shares the result with the wrestler
  // beside them.
  seg.winners = meWins ? mine : theirs;
  return seg;
}

class WrestlerHistoryTest : public ::testing::Test {
 protected:
  test::FakePlayer player;
  ShowList weekly;
  ShowList house;
  std::shared_ptr<WrestlerBaseCard> me;

  void SetUp() override {
    platform::SetLogRingSize(500);
    platform::ClearLogRing();
    platform::KeyValueStore::Instance().DeleteAll();
    // The loader and the store are shared by the whole process. Resetting them here and in
    // TearDown keeps versions and remembered choices from leaking into another test.
    DataLoader::Instance() = DataLoader{};
    me = Catalogue(ME, "Kai Storm");
    Catalogue(RIVAL, "Dax Lune");
    Catalogue(PARTNER, "Pia Noor");
    Catalogue(OTHER, "Ode Finch");
  }

  void TearDown() override {
    DataLoader::Instance() = DataLoader{};
    platform::KeyValueStore::Instance().DeleteAll();
  }

  // Cards given the same character number are versions of one character. Without one the card is
  // its own character, which keeps the four standard wrestlers apart.
  static std::shared_ptr<WrestlerBaseCard> Catalogue(int32_t id, const std::string& name, int32_t character = 0) {
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->characterNumber = character ? character : id;
    card->name = name;
    DataLoader::Instance().wrestlers.Add(id, card);
    return card;
  }

  // Built anew for each call, so a test can change weekly or house and ask again.
  ShowHistory History() const { return {weekly, house}; }

  // Puts the show at the index of the weekly list; missing weeks before it are played shows
  // without this wrestler.
  void At(std::size_t index, std::shared_ptr<Show> show) {
    while (weekly.size() < index) weekly.push_back(Played({{.team1 = {90}, .team2 = {91}, .winners = {90}}}));
    // After the loop the list is at least index long. An equal size means the show goes on the
    // end, and a longer list means it replaces the one there.
    if (weekly.size() == index)
      weekly.push_back(std::move(show));
    else
      weekly[index] = std::move(show);
  }

  static std::size_t LogLinesWith(const std::string& needle) {
    std::size_t n = 0;
    for (const auto& line : platform::RecentLogLines())
      if (line.find(needle) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(WrestlerHistoryTest, WithoutFinishedShowsEverythingIsZero) {
  // ME won this match, but the show is not finished, so the win must not appear in any figure
  // below.
  At(0, Played({Singles(true)}, false));
  // Starts at 1 so that the 0 below proves the call wrote to it, even with no matches to divide
  // by.
  float share = 1;
  EXPECT_EQ(me->GetWinLossString(share, History()), "0\n0");
  EXPECT_EQ(share, 0.0f);
  EXPECT_EQ(me->GetWinLossData(0, true, false, WLState::All, WLType::All, History()), 0);
  EXPECT_EQ(me->GetLastAppearance(History()), "");
  EXPECT_EQ(me->GetWinMatchPoints(0, History()), 0.0f);
  EXPECT_EQ(me->GetWinLossLatestString(4, weekly), "0-0");
}

TEST_F(WrestlerHistoryTest, WinsAndLossesByShowKind) {
  At(0, Played({Singles(true)}));
  At(2, Played({Singles(false)}));
  At(3, Played({Singles(true)}));
  // Marking the show moves its win from the Week count to the P4V count; it is not counted in
  // both.
  weekly[3]->isP4V = true;
  At(5, Played({Singles(true, true, 2)}));  // a count-out win
  At(48, Played({Singles(true)}));          // the next year
  house.push_back(Played({Singles(true)}, true, 0));
  // The id dates a house show, not its place in the list: id 12 sits fourth here and still belongs
  // to year 1.
  house.push_back(Played({Singles(false)}, true, 3));
  house.push_back(Played({Singles(true)}, false, 4));  // not played yet
  house.push_back(Played({Singles(true)}, true, 12));  // the next year
  house.push_back(nullptr);

  struct Case {
    int32_t year;
    bool win;
    WLState state;
    WLType type;
    int32_t expected;
  };
  // Year 0 has wins in weeks 0, 3 and 5 and in house show 0, which makes 4, and losses in week 2
  // and house show 3. Pin leaves out the count-out of week 5, so 3 remain. Year 1 has week 48 and
  // house show 12. Years 2 and -1 hold no shows and give 0.
  const std::vector<Case> cases{
      {0, true, WLState::All, WLType::All, 4},   {0, false, WLState::All, WLType::All, 2},
      {0, true, WLState::All, WLType::Week, 2},  {0, true, WLState::All, WLType::P4V, 1},
      {0, true, WLState::All, WLType::House, 1}, {0, false, WLState::All, WLType::House, 1},
      {0, true, WLState::Pin, WLType::All, 3},   {0, true, WLState::DQ, WLType::Week, 1},
      {1, true, WLState::All, WLType::All, 2},   {1, true, WLState::All, WLType::P4V, 0},
      {2, true, WLState::All, WLType::All, 0},   {-1, true, WLState::All, WLType::All, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("year " + std::to_string(c.year) + " type " + std::to_string(static_cast<int>(c.type)) + " state " +
                 std::to_string(static_cast<int>(c.state)) + (c.win ? " wins" : " losses"));
    EXPECT_EQ(me->GetWinLossData(c.year, c.win, false, c.state, c.type, History()), c.expected);
  }
}

TEST_F(WrestlerHistoryTest, CombineCountsEveryVersionOfTheCharacter) {
  auto versionB = Catalogue(1005, "Kai Storm II", ME);
  // Lists the versions of character ME. Combining needs this list; the shared character number on
  // the cards is set as well.
  DataLoader::Instance().gimmicks.Add(ME, {ME, 1005});
  At(0, Played({Singles(true)}));
  At(1, Played({{.team1 = {1005}, .team2 = {RIVAL}, .winners = {1005}}}));
  EXPECT_EQ(me->GetWinLossData(0, true, false, WLState::All, WLType::Week, History()), 1);
  EXPECT_EQ(me->GetWinLossData(0, true, true, WLState::All, WLType::Week, History()), 2);
  // Asking from the other version gives the same total, since both lead to the same character.
  EXPECT_EQ(versionB->GetWinLossData(0, true, true, WLState::All, WLType::Week, History()), 2);
}

TEST_F(WrestlerHistoryTest, WinLossLineCoversWeeklyAndHouseShows) {
  At(0, Played({Singles(true)}));
  At(1, Played({Singles(false)}));
  // Week 50 is in the second year. The win-loss line has no year limit, so it counts: two weekly
  // wins and one house win against one loss, 3 / 4 = 0.75.
  At(50, Played({Singles(true)}));
  house.push_back(Played({Singles(true)}, true, 0));
  float share = 0;
  EXPECT_EQ(me->GetWinLossString(share, History()), "3\n1");
  EXPECT_FLOAT_EQ(share, 0.75f);
}

TEST_F(WrestlerHistoryTest, AwardPoints) {
  // Takes the segment by value and returns the changed copy, so it can wrap the builders directly.
  const auto rated = [](Seg seg, float rating) {
    seg.rating = rating;
    return seg;
  };
  At(0, Played({rated(TitleSingles(TMT::WORLD, true, true), FIVE_STARS)}));          // 5 × 2
  At(1, Played({rated(TitleSingles(TMT::CONTINENTAL, true, false), THREE_STARS)}));  // 3 × 1.5
  At(2, Played({rated(TitleSingles(TMT::LADIES, true, true), FIVE_STARS)}));         // other belts: nothing
  Seg threeWay = rated(Singles(true), THREE_STARS);
  threeWay.type = SegmentType::MATCH3;
  At(3, Played({threeWay}));                                                // 3
  At(4, Played({rated(Teams(SegmentType::TAG_MATCH, true), FIVE_STARS)}));  // tag 5
  Seg tagTitle = rated(Teams(SegmentType::TAG_MATCH, true), THREE_STARS);
  tagTitle.title = true;
  tagTitle.belt = TMT::TAG;
  At(5, Played({tagTitle}));                           // tag 3 × 2
  At(48, Played({rated(Singles(true), FIVE_STARS)}));  // next year

  // World 5 x 2, continental 3 x 1.5 and the three-way 3 make 17.5. The ladies title match adds
  // nothing despite its five stars, and the tag matches are left to the tag points.
  EXPECT_FLOAT_EQ(me->GetWinMatchPoints(0, History()), 10 + 4.5f + 3);
  EXPECT_FLOAT_EQ(me->GetWinMatchPoints(1, History()), 5);
  EXPECT_FLOAT_EQ(me->GetWinTagPoints(0, History()), 5 + 6);

  const auto partner = DataLoader::Instance().wrestlers.Find(PARTNER);
  // Must stop the test on a failed lookup, because the next lines dereference the result twice:
  // once for the entry and once for the shared pointer in it.
  ASSERT_TRUE(partner);
  // Both tag wins beside the partner count, the title match too.
  EXPECT_FLOAT_EQ(me->GetWinTeamPoints(0, **partner, History()), 5 + 3);
  // A wrestler is not their own partner, and OTHER was on the losing side of both tag matches, so
  // both calls give 0.
  EXPECT_FLOAT_EQ(me->GetWinTeamPoints(0, *me, History()), 0);
  const auto other = DataLoader::Instance().wrestlers.Find(OTHER);
  EXPECT_FLOAT_EQ(me->GetWinTeamPoints(0, **other, History()), 0);
}

TEST_F(WrestlerHistoryTest, TalkingPointsFollowTheCurrentAlignment) {
  At(2, Played({{.type = SegmentType::MIC_SPOT, .rating = FIVE_STARS, .cardIDs = {400, ME}}}));
  At(7, Played({{.type = SegmentType::SKIT, .rating = THREE_STARS, .cardIDs = {500, RIVAL, ME}}}));
  At(9, Played({{.type = SegmentType::SKIT, .rating = FIVE_STARS, .cardIDs = {500, RIVAL}}}));
  // Each talking segment with ME gives its week index plus its stars: week 2 with five stars and
  // week 7 with three make 17. The skit in week 9 lacks ME and adds nothing.
  const float points = 2 + 5 + 7 + 3;
  struct Case {
    WrestlerBaseCard::Align align;
    float popular, hated;
  };
  // The points go to the side the wrestler is on now, not the one held when the segment ran. A
  // Tweener gets the full sum on both sides, not half on each.
  for (const Case& c : std::vector<Case>{{WrestlerBaseCard::Align::Heroic, points, 0},
                                         {WrestlerBaseCard::Align::Tweener, points, points},
                                         {WrestlerBaseCard::Align::Pure_Evil, 0, points}}) {
    SCOPED_TRACE(std::string(WrestlerBaseCard::AlignName(c.align)));
    me->currentCharacterAllignment = c.align;
    EXPECT_FLOAT_EQ(me->GetPopularPoints(0, History()), c.popular);
    EXPECT_FLOAT_EQ(me->GetHatedPoints(0, History()), c.hated);
  }
}

TEST_F(WrestlerHistoryTest, LastAppearanceLines) {
  // Sets both the stage and the flag, since the stage alone does not make a tournament match.
  // FINAL turns a win into "Winner of", while the AB stage below is used for an elimination.
  const auto asFinal = [](Seg seg) {
    seg.tournament = Tournament::FINAL;
    seg.tournamentMatch = true;
    return seg;
  };
  const auto tournament = [](Seg seg) {
    seg.tournament = Tournament::AB;
    seg.tournamentMatch = true;
    return seg;
  };
  const auto titled = [](Seg seg, TMT belt) {
    seg.title = true;
    seg.belt = belt;
    return seg;
  };
  const auto kind = [](Seg seg, SegmentType type) {
    seg.type = type;
    return seg;
  };
  // A fault in one row is reported under its name through SCOPED_TRACE, and the remaining rows
  // still run.
  struct Case {
    const char* name;
    Seg seg;
    std::string lines;
  };
  // Title wording comes first, but only where it fits. The champion's win is "Defended" and the
  // challenger's is "Won", yet a challenger who wins by disqualification (5) does not take the
  // belt and gets the plain line. POWER has no name of its own: a win falls back to the plain
  // line, a loss still says "Lost Title". A losing challenger had no belt to lose. Singles lines
  // name the opponent, whichever team they were on; the larger kinds end in "Match" instead.
  const std::vector<Case> cases{
      {"champion keeps the world title", TitleSingles(TMT::WORLD, true, true), "Defended WORLD Title\nvs DAX LUNE"},
      {"challenger takes it", TitleSingles(TMT::WORLD, true, false), "Won WORLD Title\nfrom DAX LUNE"},
      {"a title match won by disqualification", TitleSingles(TMT::WORLD, true, false, 5), "Won against\nDAX LUNE"},
      {"champion loses it", TitleSingles(TMT::WORLD, false, true), "Lost WORLD Title\nto DAX LUNE"},
      {"the TV title", TitleSingles(TMT::CONTINENTAL, true, true), "Defended TV Title\nvs DAX LUNE"},
      {"the cruiserweight title", TitleSingles(TMT::CRUISERWEIGHT, true, false), "Won CRUISER Title\nfrom DAX LUNE"},
      {"a belt without a name of its own", TitleSingles(TMT::POWER, true, true), "Won against\nDAX LUNE"},
      {"losing a belt without a name", TitleSingles(TMT::POWER, false, true), "Lost Title\nto DAX LUNE"},
      {"challenger loses", TitleSingles(TMT::WORLD, false, false), "Lost to\nDAX LUNE"},
      {"won a tournament final", asFinal(Singles(true)), "Winner of\nTournament"},
      {"lost in a tournament", tournament(Singles(false)), "Eliminated\nfrom Tournament"},
      {"won", Singles(true), "Won against\nDAX LUNE"},
      {"lost", Singles(false, false), "Lost to\nDAX LUNE"},
      {"draw", Singles(false, true, 1), "Draw with\nDAX LUNE"},
      {"double disqualification", Singles(false, false, 3), "Draw with\nDAX LUNE"},
      {"tag title kept", titled(Teams(SegmentType::TAG_MATCH, true), TMT::TAG), "Defended TAG Title\nMatch"},
      {"tag title taken", titled(Teams(SegmentType::TAG_MATCH, true, false), TMT::TAG), "Won TAG Title\nMatch"},
      {"tag title lost", titled(Teams(SegmentType::TAG_MATCH, false), TMT::TAG), "Lost TAG Title\nMatch"},
      {"tag tournament final", asFinal(Teams(SegmentType::TAG_MATCH, true)), "Winner of\nTournament"},
      {"tag won", Teams(SegmentType::TAG_MATCH, true), "Won 2v2\nMatch"},
      {"tag lost", Teams(SegmentType::TAG_MATCH, false), "Lost 2v2\nMatch"},
      {"three-way title kept", titled(kind(Singles(true), SegmentType::MATCH3), TMT::LADIES),
       "Defended LADIES Title\nMatch"},
      {"three-way won", kind(Singles(true), SegmentType::MATCH3), "Won 1v1v1\nMatch"},
      {"trios title lost", titled(Teams(SegmentType::TAG3_MATCH, false), TMT::TAGTRIOS), "Lost TRIO Title\nMatch"},
      {"trios won", Teams(SegmentType::TAG3_MATCH, true), "Won 3v3\nMatch"},
      {"handicap won", Teams(SegmentType::TAG2_MATCH, true), "Won 2v1\nMatch"},
      {"four-way lost", kind(Singles(false), SegmentType::MATCH4), "Lost 1v1v1v1\nMatch"},
      {"battle royal won", kind(Singles(true), SegmentType::BATTLE_ROYAL_20), "Winner of\nBattle Royal"},
      {"battle royal lost", kind(Singles(false), SegmentType::BATTLE_ROYAL_10), "Eliminated in\nBattle Royal"},
      {"mic spot", {.type = SegmentType::MIC_SPOT, .team1 = {ME}}, "Delivered a\nMic spot"},
      {"skit", {.type = SegmentType::SKIT, .team1 = {RIVAL, ME}}, "Performed in\na Skit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the whole list, so the row's show is the only one and therefore the most recent.
    // That is why each line ends in "1 week ago".
    weekly = {Played({c.seg})};
    EXPECT_EQ(me->GetLastAppearance(History()), c.lines + "\n1 week ago");
  }
}

TEST_F(WrestlerHistoryTest, LastAppearanceCountsTheWeeksSince) {
  struct Case {
    const char* name;
    std::vector<bool> laterShowsFinished;
    std::string weeks;
  };
  // The count is one plus the finished shows after the appearance, so three later shows give 4
  // weeks. Unfinished shows are not counted, and {true, false} stays at 2.
  const std::vector<Case> cases{
      {"in the most recent show", {}, "1 week ago"},
      {"an unfinished show follows", {false}, "1 week ago"},
      {"one show earlier", {true}, "2 weeks ago"},
      {"one show earlier, an unfinished one after", {true, false}, "2 weeks ago"},
      {"three shows earlier", {true, true, true}, "4 weeks ago"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    weekly = {Played({TitleSingles(TMT::WORLD, true, true)})};
    // The later shows have no segments, so they move the count without offering a newer
    // appearance.
    for (bool finished : c.laterShowsFinished) weekly.push_back(Played({}, finished));
    EXPECT_EQ(me->GetLastAppearance(History()), "Defended WORLD Title\nvs DAX LUNE\n" + c.weeks);
  }
}

TEST_F(WrestlerHistoryTest, LastAppearanceTakesTheLastSegmentOfTheLastShowWithTheCard) {
  At(0, Played({Singles(false, false)}));
  // The search runs backwards through the show. Its last segment is without ME and is passed over,
  // and the mic spot is found before the match that ME won earlier in the same show.
  At(1, Played({Singles(true),
                {.type = SegmentType::MIC_SPOT, .team1 = {ME}},
                {.team1 = {RIVAL}, .team2 = {OTHER}, .winners = {OTHER}}}));
  At(2, Played({Singles(true)}, false));
  // Show 2 is unfinished, so it neither supplies the line nor adds a week: show 1 still counts as
  // the latest.
  EXPECT_EQ(me->GetLastAppearance(History()), "Delivered a\nMic spot\n1 week ago");
}

TEST_F(WrestlerHistoryTest, TheMonthsHouseShowComesBeforeItsSecondWeek) {
  // With four weeks to a month, weeks 4 to 7 are month 1 and index 5 is its second week. Going
  // back from the end, the unfinished week 6 is skipped, and at week 5 the house show with id 1 is
  // tried first.
  At(4, Played({Singles(false, false)}));
  At(5, Played({Singles(true)}));
  At(6, Played({}, false));
  // The house show of month 1 is looked at when the second weekly show of the month is reached.
  Seg houseTitle = TitleSingles(TMT::WORLD, true, true);
  house.push_back(Played({houseTitle}, true, 1));
  // "at House Show" takes the place of the week count. The house line leaves out the title, though
  // the match was a successful world title defence.
  EXPECT_EQ(me->GetLastAppearance(History()), "Won against\nDAX LUNE\nat House Show");

  house = {Played({Teams(SegmentType::TAG_MATCH, false)}, true, 1)};
  EXPECT_EQ(me->GetLastAppearance(History()), "Lost 2v2\nMatch\nat House Show");
  // An unplayed house show, or one without the card, leaves the weekly show.
  house = {Played({Teams(SegmentType::TAG_MATCH, false)}, false, 1), Played({Singles(true)}, true, 0)};
  // The played house show has id 0 and belongs to month 0, so the search finds the win of week 5
  // before it gets that far back.
  EXPECT_EQ(me->GetLastAppearance(History()), "Won against\nDAX LUNE\n1 week ago");
}

TEST_F(WrestlerHistoryTest, RepresentativeOfTheCharacterCountsOnce) {
  for (int32_t id : {901, 902, 903, 904}) Catalogue(id, "Version " + std::to_string(id), 9);
  DataLoader::Instance().gimmicks.Add(9, {901, 902, 903, 904});
  // Dereferences the lookup straight away, so it may only be called with ids catalogued above.
  const auto card = [](int32_t id) { return *DataLoader::Instance().wrestlers.Find(id); };
  card(901)->currentStats = {10, 10, 10, 0, 0, 0, 0};
  card(903)->currentStats = {20, 20, 20, 0, 0, 0, 0};
  weekly = {Played({{.team1 = {903}, .team2 = {RIVAL}, .winners = {903}}}),
            Played({{.team1 = {903}, .team2 = {RIVAL}, .winners = {RIVAL}}}),
            Played({{.team1 = {903}, .team2 = {RIVAL}, .winners = {903}}}),
            Played({{.team1 = {903}, .team2 = {RIVAL}, .winners = {903}}})};
  // Versions 902 and 904 exist but are not listed, so neither can stand for the character with
  // this set.
  const std::set<int32_t> listed{901, 903};

  // Version A stands for the character until another listed version is remembered.
  EXPECT_EQ(card(901)->GetTotalDraw(listed), 30);
  // The version that does not represent the character gives 0, so a sum over the listed cards
  // counts the character once: 30 + 0, not 30 + 60.
  EXPECT_EQ(card(903)->GetTotalDraw(listed), 0);
  // The key ends in the character number, 9, and the value is the id of the card to show.
  platform::KeyValueStore::Instance().SetInt("CurrentVersion9", 903);
  EXPECT_EQ(card(903)->GetTotalDraw(listed), 60);
  EXPECT_EQ(card(901)->GetTotalDraw(listed), 0);
  // Card 903 won three of its four matches. Card 901 gives 0 because it is not the representative
  // now, whatever its own record is.
  EXPECT_FLOAT_EQ(card(903)->GetWinLossPercentage(listed, History()), 0.75f);
  EXPECT_EQ(card(901)->GetWinLossPercentage(listed, History()), 0.0f);
  // A remembered version that is not listed gives way to the first listed one, A to D.
  platform::KeyValueStore::Instance().SetInt("CurrentVersion9", 902);
  // 902 is remembered but not in the set, so the choice passes to 903, the first listed in version
  // order, with 20 + 20 + 20 = 60.
  EXPECT_EQ(card(903)->GetTotalDraw({903, 904}), 60);
  EXPECT_EQ(card(904)->GetTotalDraw({903, 904}), 0);
}

TEST_F(WrestlerHistoryTest, RecentForm) {
  // The count covers places from the end of the list, and the unfinished show and the null entry
  // use up places without a result. Count 2 sees the unfinished show and one loss, 0-1; count 4
  // adds the null and another loss, 0-2; count 5 reaches a win, 1-2. A count past the start, like
  // 60, takes the whole list, and a negative one takes nothing. The rating is wins minus losses.
  weekly = {Played({Singles(true)}),  Played({Singles(true)}),       Played({Singles(false)}), nullptr,
            Played({Singles(false)}), Played({Singles(true)}, false)};
  struct Case {
    int32_t count;
    std::string line;
    int32_t rating;
  };
  for (const Case& c : std::vector<Case>{
           {0, "0-0", 0}, {2, "0-1", -1}, {4, "0-2", -2}, {5, "1-2", -1}, {60, "2-2", 0}, {-3, "0-0", 0}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(me->GetWinLossLatestString(c.count, weekly), c.line);
    EXPECT_EQ(me->GetWinLossLatestRating(c.count, weekly), c.rating);
  }
}

TEST_F(WrestlerHistoryTest, LatestRank) {
  me->stats.Push = 8;
  me->characterStatus = WrestlerBaseCard::Status::Main_Eventer;
  // The working status does not count, only the printed one.
  me->currentCharacterStatus = WrestlerBaseCard::Status::Jobber;
  // The push of 8 leaves 4 for the printed Main_Eventer status. Reading the working status,
  // Jobber, would give another sum.
  EXPECT_EQ(me->GetLatestRank(), 12);
  player.otherFed.insert(ME);
  // Being in the other federation's roster adds 2 to the same 12.
  EXPECT_EQ(me->GetLatestRank(), 14);
}

TEST_F(WrestlerHistoryTest, TheDefaultListsAreThoseOfTheBrandBeingPlayed) {
  // The calls below pass no history, so the card has to fetch both lists from the player state.
  player.myShows = {Played({Singles(true)})};
  player.houseShows = {Played({Singles(true)}, true, 0)};
  // One weekly and one house win: the default must bring in both lists, not just the weekly one.
  EXPECT_EQ(me->GetWinLossData(0, true, false, WLState::All, WLType::All), 2);
  // The month's house show is tried only from its second week on. There is just week 0 here, so
  // the weekly line wins although house show 0 has the card too.
  EXPECT_EQ(me->GetLastAppearance(), "Won against\nDAX LUNE\n1 week ago");
}

TEST_F(WrestlerHistoryTest, BrokenShowsAreSkippedAndLogged) {
  At(0, Played({Singles(true)}));
  At(1, nullptr);
  // The later segment is of a kind that does not exist; the one before it decides.
  At(2, Played({Singles(false, false), {.type = static_cast<SegmentType>(42), .team1 = {ME}, .winners = {ME}}}));
  EXPECT_EQ(me->GetLastAppearance(History()), "Lost to\nDAX LUNE\n1 week ago");
  // Counted before the next call, which reads the same show again and could log on its own.
  EXPECT_EQ(LogLinesWith("unknown kind 42"), 1u);
  // The single win is the one of week 0. The segment of kind 42 also lists ME as winner but must
  // not count.
  EXPECT_EQ(me->GetWinLossData(0, true, false, WLState::All, WLType::All, History()), 1);

  // An opponent the catalogue lacks, and a winner list left empty, show no name.
  weekly = {Played({{.team1 = {ME}, .team2 = {4242}, .winners = {ME}}})};
  // The name is empty but its line stays, so the text keeps three lines and the card back's layout
  // does not shift.
  EXPECT_EQ(me->GetLastAppearance(History()), "Won against\n\n1 week ago");
  EXPECT_EQ(LogLinesWith("4242"), 1u);
  // A count-out should have a winner, but the list is empty. ME is not in it, so the match reads
  // as a loss to nobody.
  weekly = {Played({{.team1 = {ME}, .team2 = {RIVAL}, .code = 2}})};
  EXPECT_EQ(me->GetLastAppearance(History()), "Lost to\n\n1 week ago");
  EXPECT_EQ(LogLinesWith("winners is empty"), 1u);
  // Multiplying this year by 48 weeks exceeds what an int32_t holds. The answer must be 0 and not
  // a count from a wrapped-around week range.
  EXPECT_EQ(me->GetWinLossData(1 << 30, true, false, WLState::All, WLType::All, History()), 0);
}

}  // namespace
