// A wrestler's own record: the title names, the order of the rows, the dates with the current
// reign marked, and the empty tabs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "roster/UITLUnit.h"
#include "shell/kit/CardArt.h"
#include "roster_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

using Title = Segment::TitleMatchType;

// Builds a reign won in the given zero-based week and lost in lostOn, where 0 means it is still
// held. The constructor takes the lost week before the won week, so swapping the two would still
// compile. Passing -1 defenses makes an entry that Ordered leaves out.
Championship Reign(int32_t week, Title title, int32_t lostOn, int32_t defenses = 0) {
  Championship record(lostOn, week, 0, 0, title);
  record.defenses = defenses;
  return record;
}

TEST(SingleRecordRulesTest, RowsGoNewestFirstThenByTypeWithoutClosedEntries) {
  // The two week 9 reigns go in with LADIES first and must come out with CONTINENTAL first, so
  // sorting by week alone is not enough. The week 12 entry would head the list if its -1 defenses
  // did not drop it.
  const std::vector<Championship> records{Reign(4, Title::WORLD, 0), Reign(9, Title::LADIES, 0),
                                          Reign(9, Title::CONTINENTAL, 0), Reign(12, Title::TAG, 0, -1)};
  std::vector<std::pair<int32_t, Title>> order;
  for (const Championship& r : UISingle::Ordered(records)) order.emplace_back(r.weekNumber, r.title);
  EXPECT_EQ(order,
            (std::vector<std::pair<int32_t, Title>>{{9, Title::CONTINENTAL}, {9, Title::LADIES}, {4, Title::WORLD}}));
  EXPECT_EQ(UISingle::TitleName(Title::POWER), "Couple Champ");
  EXPECT_EQ(UISingle::TitleName(Title::TAGLADIESTRIOS), "L. Trios Champ");
  EXPECT_EQ(UISingle::TitleName(Title::TAG2), "");
}

TEST(SingleRecordRulesTest, AHeldTitleIsMarkedCurrentAndALostOneDated) {
  UISingle view;
  // Weeks count from 0, four to a month and 48 to a year. Week 5 is 5 / 4 = month 1, Feb, and 5 %
  // 4 + 1 = Week 2; week 49 is one week into the second year.
  EXPECT_EQ(view.TitleDates(Reign(0, Title::WORLD, 0)), "Week 1, Jan, Year 1 - <#FFD700>Current Champ");
  EXPECT_EQ(view.TitleDates(Reign(5, Title::WORLD, 49)), "Week 2, Feb, Year 1 - Week 2, Jan, Year 2");
}

TEST_F(RosterTest, TheRecordOverlayShowsItsEmptyTabsAndCloses) {
  Own(7);
  // The id is static and tells the overlay whose record to show, so it is set before the screen is
  // opened.
  UISingle::id = 7;
  controller->Open(ScreenType::MainCalendar);
  controller->Open(ScreenType::StatSingle);
  Frames(1);
  auto* single = engine->FindPath("Canvas/SafeArea/StatSingle(Clone)")
                     ? engine->FindPath("Canvas/SafeArea/StatSingle(Clone)")->GetComponent<UISingle>()
                     : nullptr;
  ASSERT_NE(single, nullptr) << "the record is copied over the current screen";
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
  // Wrestler 7 is owned but no show has been played, so both tabs fall back to their empty text.
  EXPECT_EQ(single->emptyLabel->Text(), "No Title History yet.");
  EXPECT_EQ(single->header->Text(), "Title");
  EXPECT_EQ(single->won->Text(), "Won On           Lost On");
  single->SelectP4V();
  EXPECT_EQ(single->emptyLabel->Text(), "No Accomplishments yet.");
  EXPECT_EQ(single->header->Text(), "      P4V");
  EXPECT_EQ(single->defence->Text(), "");
  EXPECT_EQ(single->p4vLabel->GetColor(), single->gray);
  single->OpenCards();
  Frames(1);
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/StatSingle(Clone)"), nullptr);
  EXPECT_EQ(Current(), ScreenType::MainCalendar);
}

// A record with a lost reign, a held one and a pay-per-view win, as the overlay draws it.
TEST_F(RosterTest, AWrestlersRecordListsHisReignsNewestFirstAndIsDrawnLikeItsReference) {
  Own(7);
  Own(8);
  Own(9);
  const auto title = [](Title belt, std::vector<int32_t> one, std::vector<int32_t> two, std::vector<int32_t> won) {
    Segment s = Match(Type::MATCH, std::move(one), std::move(two), std::move(won));
    s.isTitleMatch = true;
    s.titleMatchType = belt;
    return s;
  };
  // Wrestler 7 wins the WORLD title in week 1 and loses it in week 5, then wins CONTINENTAL in
  // week 9 and keeps it. The week 3 win is at a pay-per-view (3 % 4 == 3) without a title, so it
  // must add no row here.
  PlayShow(1, {title(Title::WORLD, {8}, {7}, {7})});
  PlayShow(3, {Match(Type::MATCH, {7}, {9}, {7})});
  PlayShow(5, {title(Title::WORLD, {7}, {8}, {8})});
  PlayShow(9, {title(Title::CONTINENTAL, {9}, {7}, {7})});
  CardArt::Register();
  UISingle::id = 7;
  controller->Open(ScreenType::MainCalendar);
  controller->Open(ScreenType::StatSingle);
  Frames(1);
  platform::GameObject* overlay = engine->FindPath("Canvas/SafeArea/StatSingle(Clone)");
  ASSERT_NE(overlay, nullptr);
  auto* single = overlay->GetComponent<UISingle>();
  ASSERT_NE(single, nullptr);
  const auto rows = single->container->GetComponentsInChildren<UITLUnit>();
  std::vector<std::string> dates;
  // The container can also hold inactive rows, which are not part of the drawn list.
  for (const UITLUnit* row : rows)
    if (row->GetGameObject()->ActiveSelf()) dates.push_back(row->win->Text());
  ASSERT_EQ(dates.size(), 2u) << "the held and the lost reign";
  EXPECT_EQ(dates[0], single->DateText(9) + " - <#FFD700>Current Champ");
  EXPECT_EQ(dates[1], single->DateText(1) + " - " + single->DateText(5));
  EXPECT_EQ(single->emptyLabel->Text(), "");

  TempDir dir;
  const auto shot = dir.Path() / "single.png";
  ASSERT_EQ(Run("advance 0.5\nscreenshot " + shot.string() + "\n"), 0) << output.str();
  // The variable counts as set whatever its value, even when it is empty or 0.
  ExpectLikeReference(shot, std::filesystem::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens/ref_records_single.png",
                      std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
