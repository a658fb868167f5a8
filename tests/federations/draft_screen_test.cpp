// The draft of a new game plus in the main scene: who starts in the player's federation, the pool's
// counts for each slot, the quota that holds back what slot 0 lacks, the bulk moves, the
// round-robin deal, the finish and its commit, taps on Keep and Send twice, and the cells' arrows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "federation_fixture.h"
#include "federations/DraftLite.h"
#include "federations/DraftScroll.h"
#include "federations/DraftWreslter.h"
#include "platform/system/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex::test {
namespace {

std::vector<int32_t> Ids(const DraftBoard::List& list) {
  std::vector<int32_t> ids;
  for (const auto& w : list) ids.push_back(w->id);
  return ids;
}

std::vector<int32_t> Range(int32_t from, int count) {
  std::vector<int32_t> ids;
  for (int i = 0; i < count; ++i) ids.push_back(from + i);
  return ids;
}

class DraftScreenTest : public FederationTest {
 protected:
  void SetUp() override {
    FederationTest::SetUp();
    player->SetFederation(1);
    player->SetColorScheme(2);
  }
  DraftLite* OpenDraft() {
    Open(ScreenType::Draft);
    return Screen<DraftLite>(ScreenType::Draft);
  }
  // Every default member: 16 men and 7 ladies in slot 0.
  void OwnDefaults() {
    Own({2, 571});
    Own(DEFAULT_MEN);
    Own(DEFAULT_LADIES);
  }
};

TEST_F(DraftScreenTest, DefaultMembersStartInSlotZeroAndThePoolIsCounted) {
  Own({2, 34, 9995, 10000, 1001});  // locals and a second version stay out of the draft
  Own(Range(EXTRA_MEN, 5));
  Own({EXTRA_LADIES});
  DraftLite* draft = OpenDraft();
  std::vector<int32_t> slot0 = Ids(draft->board.Slot(0));
  std::sort(slot0.begin(), slot0.end());
  // 571 is the lady every career is given.
  EXPECT_EQ(slot0, (std::vector<int32_t>{2, 34, 571}));
  EXPECT_EQ(draft->board.Pool().size(), 6u);
  EXPECT_EQ(draft->poolAmounts->Text(), "Available: 5 Men 1 Lady");
  // The pool in name order: "Pool Lady 10" before "Pool Man 10".
  EXPECT_EQ(Ids(draft->board.Pool()).front(), EXTRA_LADIES);
  EXPECT_EQ(draft->fedAmounts[0]->Text(), "3");
  // Slot 0 lacks 14 men and 6 ladies: a rival may take none of the six.
  draft->SwitchFed(1);
  EXPECT_EQ(draft->poolAmounts->Text(), "Available: 0 Men 0 Ladies");
}

TEST_F(DraftScreenTest, ARivalGetsNoLadyWhilePoolLadiesAreFewerThanSlotZeroLacks) {
  Own({2});
  Own(DEFAULT_MEN);             // 16 men and 571 in slot 0: no men lacking
  Own(Range(EXTRA_MEN, 6));     // 6 men in the pool
  Own(Range(EXTRA_LADIES, 3));  // 3 ladies in the pool, 6 lacking
  DraftLite* draft = OpenDraft();
  draft->SwitchFed(2);
  EXPECT_EQ(draft->board.Available(2), (DraftBoard::Counts{6, 0}));
  EXPECT_EQ(draft->poolAmounts->Text(), "Available: 6 Men 0 Ladies");
  Frames(1);
  for (DraftWreslter* row : draft->draftScroll->VisibleRows()) {
    const bool arrow = row->arrowInner->GetGameObject()->ActiveSelf();
    EXPECT_EQ(arrow, row->card->gender) << row->card->Name();
  }
  draft->SelectAllSorted();
  std::vector<int32_t> taken = Ids(draft->board.Slot(2));
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, Range(EXTRA_MEN, 6)) << "the men go, no lady";
  EXPECT_EQ(draft->board.Pool().size(), 3u);
  // Dealing the ladies: the quota rule never fires, so they go round robin from slot 0.
  const auto dealt = draft->board.Send();
  ASSERT_EQ(dealt.size(), 3u);
  EXPECT_EQ(dealt[0].second, 0);
  EXPECT_EQ(dealt[1].second, 1);
  EXPECT_EQ(dealt[2].second, 2);
}

TEST_F(DraftScreenTest, SendDealsRoundRobinOnceSlotZeroIsFull) {
  OwnDefaults();
  Own(Range(EXTRA_MEN, 40));
  Own(Range(EXTRA_LADIES, 10));
  DraftLite* draft = OpenDraft();
  ASSERT_EQ(DraftBoard::CountOf(draft->board.Slot(0)), (DraftBoard::Counts{16, 7}));
  const std::vector<int32_t> pool = Ids(draft->board.Pool());
  ASSERT_EQ(pool.size(), 50u);
  const auto dealt = draft->board.Send();
  ASSERT_EQ(dealt.size(), 50u);
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    EXPECT_EQ(dealt[i].first->id, pool[i]);
    EXPECT_EQ(dealt[i].second, static_cast<int>(i % 4)) << "entry " << i;
  }
  EXPECT_TRUE(draft->board.Pool().empty());
  EXPECT_TRUE(draft->board.CanFinish());
}

TEST_F(DraftScreenTest, SendRedirectsToSlotZeroOnceThePoolHoldsOnlyWhatItLacks) {
  Own({2});                     // slot 0: 2 and 571, lacks 15 men and 6 ladies
  Own(Range(EXTRA_MEN, 18));    // 18 men in the pool: 3 to spare
  Own(Range(EXTRA_LADIES, 7));  // 7 ladies: 1 to spare
  DraftLite* draft = OpenDraft();
  draft->board.Send();
  EXPECT_EQ(DraftBoard::CountOf(draft->board.Slot(0)), (DraftBoard::Counts{16, 7}));
  int rivals = 0;
  for (int k = 1; k < 4; ++k) rivals += static_cast<int>(draft->board.Slot(k).size());
  EXPECT_EQ(rivals, 4);
}

TEST_F(DraftScreenTest, ProceedWithAShortSlotZeroAsksAndSendFinishes) {
  Own({2, 34});
  DraftLite* draft = OpenDraft();
  ASSERT_TRUE(draft->board.Pool().empty());
  draft->Proceed();
  EXPECT_TRUE(Active("Canvas/SafeArea/Draft/Verify"));
  EXPECT_EQ(draft->fedLabel->Text(), "\nThere are 0 unassigned\nWrestlers remaining in the pool.");
  EXPECT_EQ(Current(), ScreenType::Draft);
  ASSERT_EQ(
      Run("tap Canvas/SafeArea/Draft/Intro/Box/Ok\nframes 1\ntap Canvas/SafeArea/Draft/Verify/Box/SendAll\nframes 2\n"),
      0)
      << output.str();
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
}

TEST_F(DraftScreenTest, ResultStoresTheThreeRivalSetsAndOpensTheChampionships) {
  OwnDefaults();
  Own(Range(EXTRA_MEN, 8));
  DraftLite* draft = OpenDraft();
  draft->board.Send();
  const auto expected = draft->board.RivalIds();
  // The verify panel answered twice and again with Send: the first commit stands, nothing is dealt again.
  draft->Keep(true);
  draft->Keep(true);
  draft->Send(true);
  Frames(2);
  EXPECT_EQ(Current(), ScreenType::ChampSelect);
  EXPECT_EQ(player->Fed1DraftCards(), expected[0]);
  EXPECT_EQ(player->Fed2DraftCards(), expected[1]);
  EXPECT_EQ(player->Fed3DraftCards(), expected[2]);
  EXPECT_EQ(expected[0], (std::set<int32_t>{EXTRA_MEN + 1, EXTRA_MEN + 5}));
  // What was stored reads back.
  PlayerController reloaded;
  reloaded.LoadFedsCards();
  EXPECT_EQ(reloaded.Fed3DraftCards(), expected[2]);
}

TEST_F(DraftScreenTest, MovesOneByOneAndBackAndTheFilter) {
  Own({2});
  Own(DEFAULT_MEN);
  Own(Range(EXTRA_MEN, 3));
  Own(Range(EXTRA_LADIES, 2));
  DraftLite* draft = OpenDraft();
  draft->SwitchFed(3);
  const auto first = draft->board.Pool().front();
  // The default member moved back to the pool and on to a rival ends in that rival's set.
  const auto keeper = draft->board.Slot(0).front();
  draft->SwitchFed(0);
  draft->RemoveWrestler(keeper);
  draft->SwitchFed(3);
  draft->SelectWrestler(keeper);
  draft->SelectWrestler(first);
  EXPECT_EQ(Ids(draft->board.Slot(3)), (std::vector<int32_t>{first->id, keeper->id}));
  EXPECT_EQ(draft->wrestler, first) << "the moved wrestler is shown";
  draft->SwitchActive("MEN");
  EXPECT_EQ(draft->currentCategory, CardFilter::WRESTLERS_MEN);
  draft->SwitchActive("NO SUCH FILTER");
  EXPECT_EQ(draft->currentCategory, CardFilter::WRESTLERS_MEN) << "an unknown label keeps the filter";
  EXPECT_TRUE(LogContains("names no filter"));
  Frames(1);
  for (DraftWreslter* row : draft->draftScroll->VisibleRows())
    EXPECT_TRUE(row->card->gender) << row->card->Name() << " " << row->GetGameObject()->Name();
  // Bulk out by filter: the men of slot 3 go back to the pool, the lady stays.
  ASSERT_FALSE(first->gender);
  draft->RemoveAllSorted();
  EXPECT_EQ(Ids(draft->board.Slot(3)), (std::vector<int32_t>{first->id}));
  EXPECT_EQ(draft->board.Pool().front(), keeper);
}

TEST_F(DraftScreenTest, AFlyingRowIgnoresTaps) {
  Own({2});
  Own(Range(EXTRA_MEN, 2));
  DraftLite* draft = OpenDraft();
  Frames(1);
  const auto rows = draft->draftScroll->VisibleRows();
  ASSERT_FALSE(rows.empty());
  DraftWreslter* row = rows.front();
  const auto card = row->card;
  row->Hire();
  EXPECT_TRUE(row->flying);
  row->Hire();
  row->Info();
  EXPECT_EQ(draft->wrestler, nullptr) << "a row in flight opens nothing";
  Frames(12);
  EXPECT_EQ(draft->board.Slot(0).front(), card) << "one move, once the flight ends";
  EXPECT_EQ(std::count(draft->board.Slot(0).begin(), draft->board.Slot(0).end(), card), 1);
}

TEST_F(DraftScreenTest, TheFilterWheelsTapsAndDragsChooseTheFilterAndOpeningResetsIt) {
  Own(Range(EXTRA_MEN, 3));
  Own(Range(EXTRA_LADIES, 2));
  DraftLite* draft = OpenDraft();
  draft->DismissIntro();
  ListPositionCtrl* wheel = draft->categoryPanel.Get();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->GetClosest(), "ALL");
  const auto rect = platform::RectTransform::Of(wheel->GetGameObject())->Size();
  EXPECT_GE(rect.y, 120) << "the wheel is a full-size tap target";
  // The first label sits in the middle of the panel, where the eye reads the wheel.
  const auto panel = platform::RectTransform::Of(wheel->GetGameObject())->WorldCorners();
  const auto box = platform::RectTransform::Of(wheel->NearestToCenter()->GetGameObject())->WorldCorners();
  EXPECT_NEAR((box[0].y + box[2].y) / 2, (panel[0].y + panel[2].y) / 2, 1);
  EXPECT_NEAR((box[0].x + box[2].x) / 2, (panel[0].x + panel[2].x) / 2, 1);
  const std::string path = "Canvas/SafeArea/Draft/Filter";
  struct Case {
    const char* what;
    std::string script;
    const char* centred;
    CardFilter filter;
  };
  const Case cases[] = {
      {"a tap moves on one", "tap " + path + "\nadvance 0.5\n", "MEN", CardFilter::WRESTLERS_MEN},
      {"a slow drag up by a label", "drag " + path + " 0 130 1\nadvance 1\n", "LADIES", CardFilter::WRESTLERS_LADIES},
      {"a slow drag down by two", "drag " + path + " 0 -260 1.5\nadvance 1\n", "ALL", CardFilter::WRESTLERS_ALL},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Run(c.script), 0) << c.what << "\n" << output.str();
    EXPECT_EQ(wheel->GetClosest(), c.centred) << c.what;
    EXPECT_EQ(draft->currentCategory, c.filter) << c.what;
  }
  draft->NextFilter();
  EXPECT_EQ(draft->currentCategory, CardFilter::WRESTLERS_MEN) << "the step a tap makes";
  Frames(1);
  for (DraftWreslter* row : draft->draftScroll->VisibleRows()) EXPECT_TRUE(row->card->gender) << row->card->Name();
  // Opened again, the wheel is back on its first label and lets everyone through.
  Open(ScreenType::Main);
  draft = OpenDraft();
  EXPECT_EQ(draft->categoryPanel->GetClosest(), "ALL");
  EXPECT_EQ(draft->currentCategory, CardFilter::ALL);
}

}  // namespace
}  // namespace tuvex::test
