// The records screen: years and dates, the filters, the orders and counts of the win/loss
// lists, the tag teams' counts, title lineages and the awards.
#include <gtest/gtest.h>

#include "data/session/CardHandOver.h"
#include "platform/system/KeyValueStore.h"
#include "roster_fixture.h"

namespace tuvex::test {
namespace {

using Title = Segment::TitleMatchType;

TEST(RecordsRulesTest, DatesShortTitlesAndFilterTexts) {
  // A year has 48 weeks, four to each month. Week 49 is one past 48, so it gives week 2 of month 0
  // in year 2. The week and the year count from 1, the month from 0.
  EXPECT_EQ(UIStats::WeekToDate(0), (std::array<int32_t, 3>{1, 0, 1}));
  EXPECT_EQ(UIStats::WeekToDate(49), (std::array<int32_t, 3>{2, 0, 2}));
  UIStats view;
  EXPECT_EQ(view.DateText(49), "Week 2, Jan, Year 2");
  // The last week of a year: 47 % 4 + 1 = 4, and 47 / 4 = 11, which is December.
  EXPECT_EQ(view.DateText(47), "Week 4, Dec, Year 1");
  // LADIES and WORLD have no short form, and the answer for them is an empty string.
  const std::pair<Title, const char*> shorts[] = {{Title::CRUISERWEIGHT, "CW"}, {Title::TAGLADIES, "L. TAG"},
                                                  {Title::HARDCORE, "HC"},      {Title::UNISEX, "UNISEX"},
                                                  {Title::TECHNICAL, "TECH"},   {Title::POWER, "P. C."},
                                                  {Title::TAGTV, "TV TAG"},     {Title::TAGTVLADIES, "L. TV TAG"},
                                                  {Title::TAGTRIOS, "TRIOS"},   {Title::TAGLADIESTRIOS, "L. TRIOS"},
                                                  {Title::LADIES, ""},          {Title::WORLD, ""}};
  for (const auto& [type, text] : shorts) EXPECT_EQ(UIStats::GetShortTitle(type), text);
}

TEST(RecordsRulesTest, YearsWrapBothWaysAndALateStartLeavesOneYear) {
  UIStats view;
  view.startYear = 1980;
  // A 1980 start has 20 years to page through, index 0 to 19. A 2003 start still keeps one, so
  // stepping either way lands on 0 again.
  EXPECT_EQ(view.YearCount(), 20);
  EXPECT_EQ(view.StepYear(0, false), 19);
  EXPECT_EQ(view.StepYear(19, true), 0);
  EXPECT_EQ(view.StepYear(3, true), 4);
  view.startYear = 2003;
  EXPECT_EQ(view.YearCount(), 1);
  EXPECT_EQ(view.StepYear(0, false), 0);
  EXPECT_EQ(view.StepYear(0, true), 0);
}

TEST_F(RosterTest, TheShowFilterCyclesAndIsStored) {
  controller->Open(ScreenType::StatSelect);
  stats->OpenWLRecords();
  // The number is the state stored for each text. The list starts at 1 because the screen opens on
  // ALL SHOWS, and the fourth switch comes back round to 0.
  const std::pair<const char*, int32_t> steps[] = {{"WEEK 1-3", 1}, {"P4V", 2}, {"HOUSE", 3}, {"ALL SHOWS", 0}};
  EXPECT_EQ(stats->allType->Text(), "ALL SHOWS");
  for (const auto& [text, stored] : steps) {
    stats->SwitchAllShow();
    EXPECT_EQ(stats->allType->Text(), text);
    // The fallback of -1 is no valid state, so a setting that was not saved fails, even where 0 is
    // expected.
    EXPECT_EQ(platform::KeyValueStore::Instance().GetInt(UIStats::ALL_WL_TYPE, -1), stored);
  }
  stats->SwitchAllWL();
  EXPECT_EQ(stats->allWL->Text(), "PIN/SUBMIT");
  EXPECT_EQ(platform::KeyValueStore::Instance().GetInt(UIStats::ALL_WL_STATE, -1), 1);
}

TEST_F(RosterTest, SortingByWinsCountsOnlyTheShowsTheFilterKeeps) {
  Own(7);
  Own(8);
  Own(9);
  // Bo wins two weekly matches, Cy one pay-per-view match and Dee a match at two house shows.
  PlayShow(0, {Match(Type::MATCH, {7}, {9}, {7})});
  PlayShow(1, {Match(Type::MATCH, {7}, {8}, {7})});
  // Index 3 is the fourth week of the month, the one the filter counts as a pay-per-view. In each
  // match the two sides come first and the winners last.
  PlayShow(3, {Match(Type::MATCH, {8}, {7}, {8})});
  PlayHouseShow(0, {Match(Type::MATCH, {9}, {7}, {9})});
  PlayHouseShow(1, {Match(Type::MATCH, {9}, {8}, {9})});
  controller->Open(ScreenType::StatSelect);
  stats->OpenWLRecords();
  stats->SortBy(StatOrder::Win);
  ASSERT_GE(Names().size(), 3u);
  // Over all shows Bo and Dee both have two wins, as house shows count too, and Bo is expected
  // ahead in that tie.
  EXPECT_EQ(Names()[0], "Bo Brawler");
  stats->SwitchAllShow();  // weekly shows only
  stats->SwitchAllShow();  // pay-per-views only
  EXPECT_EQ(Names().front(), "Cy Crusher");
  // The flag picks wins (true) or losses (false), and the count follows the filter in force: Cy's
  // single win is the pay-per-view.
  EXPECT_EQ(stats->WrestlerCount(*stats->wrestlers.front(), true), 1);
  stats->SwitchAllShow();  // house shows only
  EXPECT_EQ(Names().front(), "Dee Diamond");
  EXPECT_EQ(stats->WrestlerCount(*stats->wrestlers.front(), true), 2);
  stats->SortBy(StatOrder::Name);
  auto names = Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Losses over all shows: Bo lost at the pay-per-view and at the first house show.
  stats->SwitchAllShow();
  stats->SortBy(StatOrder::Loss);
  // Another tie: Cy also lost twice, to Bo in the second week and to Dee at the second house show.
  EXPECT_EQ(Names().front(), "Bo Brawler");
  EXPECT_EQ(stats->WrestlerCount(*stats->wrestlers.front(), false), 2);
}

TEST_F(RosterTest, TheCombinedCheckmarkGivesOneRowPerCharacterWithEveryVersion) {
  // Cards 100 and 250 are two versions of one character, number 5, and each wins one match below.
  Own(100);
  Own(250);
  PlayShow(0, {Match(Type::MATCH, {100}, {7}, {100}), Match(Type::MATCH, {250}, {8}, {250})});
  controller->Open(ScreenType::StatSelect);
  stats->OpenWLRecords();
  // Counts afresh at each call, since the checkmark changes the list of wrestlers.
  auto aces = [&] {
    return std::count_if(stats->wrestlers.begin(), stats->wrestlers.end(),
                         [](const auto& w) { return w->characterNumber == 5; });
  };
  ASSERT_EQ(aces(), 2);
  stats->SwitchCheckmark();
  ASSERT_EQ(aces(), 1);
  EXPECT_TRUE(stats->checkmark->GetGameObject()->ActiveSelf());
  // Looked up only after the switch, because the position in the earlier list no longer holds.
  const auto ace = std::find_if(stats->wrestlers.begin(), stats->wrestlers.end(),
                                [](const auto& w) { return w->characterNumber == 5; });
  // The single row adds its versions together: one win for 100 and one for 250 make 2.
  EXPECT_EQ(stats->WrestlerCount(**ace, true), 2);
  Frames(2);
  UIWLUnit* row = nullptr;
  const int at = static_cast<int>(ace - stats->wrestlers.begin());
  // Only rows in view have a cell, so the list is scrolled to this one before its cell is fetched.
  stats->scroller->JumpToDataIndex(at);
  Frames(1);
  row = static_cast<UIWLUnit*>(stats->scroller->ActiveCellAt(at));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->wname->Text(), "");
  EXPECT_EQ(row->wins->Text(), "2");
  // Four versions: the two owned in colour, the other two in grey.
  int shown = 0, grey = 0;
  for (const auto& shot : row->headshots) {
    // A row can hold more pictures than it needs, and the unused ones are switched off and must
    // not be counted.
    if (!shot->GetGameObject()->ActiveSelf()) continue;
    ++shown;
    grey += shot->Material() == platform::MaterialKind::GRAYSCALE;
  }
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(grey, 2);
}

TEST_F(RosterTest, TagTeamsCountTheirYearOfWeeklyAndHouseShows) {
  Own(640);
  PlayShow(0, {Match(Type::TAG_MATCH, {7, 8}, {9, 100}, {7, 8})});
  // Show 50 is past the 48 of the first year, so this win belongs to year 1. The lost house show
  // falls in year 0.
  PlayShow(50, {Match(Type::TAG_MATCH, {7, 8}, {9, 100}, {7, 8})});  // the next year
  PlayHouseShow(2, {Match(Type::TAG_MATCH, {9, 100}, {7, 8}, {9, 100})});
  controller->Open(ScreenType::StatSelect);
  stats->OpenWLTRecords();
  EXPECT_EQ(std::count_if(stats->tagteams.begin(), stats->tagteams.end(), [](const auto& t) { return t->id == 640; }),
            1);
  // The first argument is the year and the second picks wins or losses. Year 0 has one of each,
  // and year 1 the single win.
  EXPECT_EQ(stats->GetWinLossString(0, true, 7, 8), 1);
  EXPECT_EQ(stats->GetWinLossString(0, false, 7, 8), 1);
  EXPECT_EQ(stats->GetWinLossString(1, true, 7, 8), 1);
  EXPECT_EQ(stats->GetWinLossString(1, false, 7, 8), 0);
  EXPECT_FALSE(stats->WLTop->ActiveSelf()) << "the tag team panel has no filter bar";
}

TEST_F(RosterTest, LineageRowsNameTheirHolders) {
  EXPECT_EQ(UIStats::HolderName(Championship(7, 5, 0, 0, Title::WORLD)), "Bo Brawler");
  // A pair goes by its team name, while a trio is written out as three names joined by "&".
  EXPECT_EQ(UIStats::HolderName(Championship(7, 6, 8, 0, Title::TAG)), PlayerController::GetTagTeamName(7, 8));
  EXPECT_EQ(UIStats::HolderName(Championship(7, 7, 8, 9, Title::TAGTRIOS)), "Bo Brawler & Cy Crusher & Dee Diamond");
  EXPECT_EQ(UIStats::HolderName(Championship(4242, 0, 0, 0, Title::WORLD)), "") << "a missing card has no name";
  controller->Open(ScreenType::StatSelect);
  stats->OpenTitlesRecords();
  EXPECT_EQ(stats->titleRows->ChildCount(), static_cast<int>(player->GetChampionships(Title::WORLD).size()));
  // The pressed object's name selects the title. An unknown one must empty the list rather than
  // leave the rows of the title before.
  platform::GameObject* unknown = platform::CreateObject("NOPE");
  stats->SwitchTitlesRecords(unknown);
  EXPECT_EQ(stats->titleRows->ChildCount(), 0);
  platform::GameObject* tourney = platform::CreateObject("toq");
  stats->SwitchTitlesRecords(tourney);
  EXPECT_EQ(stats->defence->Text(), "") << "tournaments have no defences";
  // Rows are 30 high here and 40 for the tag titles below.
  EXPECT_EQ(stats->height, 30);
  platform::GameObject* tag = platform::CreateObject("TAG");
  stats->SwitchTitlesRecords(tag);
  EXPECT_EQ(stats->defence->Text(), "Defenses");
  EXPECT_EQ(stats->height, 40);
}

TEST_F(RosterTest, AwardsShowTheYearsWinnersOrNA) {
  controller->Open(ScreenType::StatSelect);
  stats->OpenAwards();
  for (const auto& label : stats->placeHolders) EXPECT_EQ(label->Text(), "N/A");
  player->SetYear(0);
  // Three winners are given for more places than that, so the fourth keeps its N/A and the
  // shortage is logged.
  player->SetAwards({7, 8, 9});
  stats->PopulateAwardsPanel(0);
  EXPECT_EQ(stats->placeHolders[0]->Text(), "Bo Brawler");
  EXPECT_EQ(stats->placeHolders[2]->Text(), "Dee Diamond");
  EXPECT_EQ(stats->placeHolders[3]->Text(), "N/A") << "a short list is not read past its end";
  EXPECT_TRUE(LogContains("the missing ones show N/A"));
  // Stepping back from year 0 wraps to the last one, index 19, which the heading shows as 20. No
  // awards are stored for it.
  stats->ChangeYearAward(false);
  EXPECT_EQ(stats->selectedYear, 19);
  EXPECT_EQ(stats->AwardHeads->GetChild(0)->GetComponentInChildren<platform::UILabel>(true)->Text(), "Year 20");
  EXPECT_EQ(stats->placeHolders[0]->Text(), "N/A");
}

TEST_F(RosterTest, BackLeavesAnOpenPanelFirstThenTheScreen) {
  // The calendar is opened first so that the second press of the back button has a screen to
  // return to.
  controller->Open(ScreenType::MainCalendar);
  controller->Open(ScreenType::StatSelect);
  Frames(1);
  stats->OpenTitlesRecords();
  EXPECT_FALSE(stats->TitlesButton->ActiveSelf());
  stats->statsBackButton->Click();
  EXPECT_EQ(Current(), ScreenType::StatSelect);
  EXPECT_TRUE(stats->TitlesButton->ActiveSelf());
  EXPECT_FALSE(stats->TitlesRecords->ActiveSelf());
  stats->statsBackButton->Click();
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
}

// The records' tutorial goal counts a showing after the first year only, and is saved at once.
TEST_F(RosterTest, ShowingTheRecordsAfterTheFirstYearCountsTheTutorialGoal) {
  auto& goals = player->MyAchievements();
  // This local hides the fixture's screen of the same name for the rest of the test.
  Achievement stats;
  stats.type = AchievementType::TutorialStats;
  stats.goal = 5;
  goals[AchievementType::TutorialStats] = stats;
  const auto goal = goals.find(AchievementType::TutorialStats);
  // Deleted so that finding the key later proves that a showing saved it.
  platform::KeyValueStore::Instance().DeleteKey("MyAchievements");
  struct Case {
    int32_t year;
    int32_t progress;
  };
  // Progress adds up over the cases, so their order matters: year 0 counts nothing, year 1 makes
  // it 1 and year 3 makes it 2.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {3, 2}}) {
    SCOPED_TRACE(c.year);
    player->SetYear(c.year);
    // Going by way of the calendar makes each opening of the records a new showing.
    controller->Open(ScreenType::MainCalendar);
    controller->Open(ScreenType::StatSelect);
    Frames(1);
    EXPECT_EQ(goal->second.current, c.progress);
    EXPECT_EQ(platform::KeyValueStore::Instance().HasKey("MyAchievements"), c.progress > 0) << "saved as it counts";
  }
}

TEST_F(RosterTest, ACardBacksRecordsControlOpensOnTheTagTeamsRecordsOnce) {
  Own(640);
  // Set before the screen opens, because the request is read at that moment.
  CardHandOver::Instance().statsTagTeams = true;
  controller->Open(ScreenType::StatSelect);
  EXPECT_FALSE(stats->isSingle) << "the tag teams' records, not the wrestlers'";
  EXPECT_TRUE(stats->WLRecords->ActiveSelf());
  EXPECT_FALSE(stats->WLTop->ActiveSelf());
  EXPECT_FALSE(stats->WLTRecordButton->ActiveSelf()) << "no menu over the open panel";
  EXPECT_FALSE(CardHandOver::Instance().statsTagTeams) << "the request is taken once";

  // Opened again on its own, the screen shows its menu.
  controller->Open(ScreenType::MainCalendar);
  controller->Open(ScreenType::StatSelect);
  EXPECT_FALSE(stats->WLRecords->ActiveSelf());
  EXPECT_TRUE(stats->WLTRecordButton->ActiveSelf());
}

}  // namespace
}  // namespace tuvex::test
