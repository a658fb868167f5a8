// The board as the tutorial reaches it: the setup button of a tile by its key, a tile that is not
// there, the scroll to a tile, and a tutorial step that finds its tile on the opened board.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "booking/BookingScreens.h"
#include "booking/UISegment.h"
#include "booking/UIShowSetup.h"
#include "cards/CardScreens.h"
#include "data/seams/UIShowSetupSeam.h"
#include "data/session/ShowHandOver.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/UITutorial.h"
#include "shell/shell_fixture.h"
#include "support/board_shell_test.h"

namespace tuvex::test {
namespace {

using SegmentType = Segment::SegmentType;

class TutorialBoardTest : public BoardShellTest {
 protected:
  // The tutorial show's shape: five segments, the title match last.
  void OpenBoard() {
    // OpenBoard assigns shows[0] further down, so an empty list first gets a placeholder entry to
    // make that index valid.
    auto& shows = player->MyShows();
    if (shows.empty()) shows.push_back(std::make_shared<Show>());
    auto show = std::make_shared<Show>();
    // The position in this array becomes the segment id, and the tests use the same number as the
    // tile key: key 0 is a match and key 1 the mic spot. Reordering the types breaks the tutorial
    // step test below.
    const SegmentType types[] = {SegmentType::MATCH, SegmentType::MIC_SPOT, SegmentType::SKIT, SegmentType::MATCH,
                                 SegmentType::MATCH};
    for (std::size_t i = 0; i < std::size(types); ++i) {
      Segment seg;
      seg.id = static_cast<int32_t>(i);
      seg.segmentType = types[i];
      show->segments.push_back(seg);
    }
    show->venueCard = 288;
    shows[0] = show;
    // These are statics that outlive a single test, so both are set before Open.
    UIShowSetup::week = Week(3, 0);
    UIShowSetup::showID = -1;
    controller->Open(ScreenType::ShowSetup);
    Frames(1);
  }
  // Returns null both for a key with no entry and for an entry whose tile is no longer there.
  platform::UIButton* TileButton(int32_t key) const {
    const auto found = board->segments.find(key);
    if (found == board->segments.end() || !found->second.Get()) return nullptr;
    return found->second->setupButton.Get();
  }

};

TEST_F(TutorialBoardTest, TheBoardAnswersItsTilesByKey) {
  OpenBoard();
  for (int32_t key = 0; key < 5; ++key) {
    SCOPED_TRACE(key);
    // Without this check the comparison below would also pass when both sides are null.
    ASSERT_NE(TileButton(key), nullptr);
    EXPECT_EQ(UIShowSetupSeam::tileButton.Ask(key), TileButton(key));
  }
  EXPECT_EQ(UIShowSetupSeam::tileButton.Ask(40), nullptr);
  EXPECT_EQ(UIShowSetupSeam::tileButton.Ask(-1), nullptr);
}

TEST_F(TutorialBoardTest, TheScrollToATileWaitsAQuarterSecondThenSlides) {
  OpenBoard();
  platform::UIScrollView* area = board->segmentArea.Get();
  ASSERT_NE(area, nullptr);
  // Starting at 0 means that a final position of 1 can only come from the scroll.
  area->SetVerticalNormalizedPosition(0);
  UIShowSetupSeam::scrollTo.Call(1.0f, 0.5f);
  Frames(120);
  EXPECT_NEAR(area->VerticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(TutorialBoardTest, AFindStepOnTheOpenedBoardEndsOnItsTile) {
  OpenBoard();
  TutorialState::Instance().running = true;
  UITutorial* tutorial = engine->CreateObject("Tutorial")->AddComponent<UITutorial>();
  // The third step keeps index 1 from being the last, so the click moves on to a step that has a
  // tile to find.
  tutorial->steps = {{"", UITutorial::CustomEvent::FindMatch, "", {}, {}},
                     {"", UITutorial::CustomEvent::FindMicSpot, "", {}, {}},
                     {"", UITutorial::CustomEvent::None, "", {}, {}}};
  tutorial->First();
  // Step 0 looks for a match and must land on tile 0, the first match of the show, although tiles
  // 3 and 4 are matches too. Clicking that tile's own button moves the index to 1, where the mic
  // spot is tile 1.
  ASSERT_EQ(tutorial->NextButton(), TileButton(0));
  EXPECT_TRUE(TileButton(0)->Interactable());
  TileButton(0)->Click();
  EXPECT_EQ(tutorial->Index(), 1);
  EXPECT_EQ(tutorial->NextButton(), TileButton(1));
}

}  // namespace
}  // namespace tuvex::test
