// The show preview: a template's segments as pending tiles in either mode, and choosing the shown
// type for the month.
#include <gtest/gtest.h>

#include "booking/FedShowIcon.h"
#include "booking/UIShowPreview.h"
#include "data/catalogue/ShowTemplates.h"
#include "data/show/Month.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "shell/kit/ShellArt.h"
#include "support/show_board_fixture.h"

namespace tuvex::test {
namespace {

// The fixture builds one preview on its own Canvas and replaces the contents of the ShowTemplates
// singleton with two show types of four weeks each. That singleton is shared by everything in the
// process, so its contents are copied to `saved` before they are changed and put back in TearDown.
class ShowPreviewTest : public ShowBoardTest {
 protected:
  ShowTemplates saved;
  UIShowPreview* preview = nullptr;

  void SetUp() override {
    ShowBoardTest::SetUp();
    // The drawn pictures the tiles and the logo use, as the main scene registers them.
    ShellArt::Register();
    preview = UIShowPreview::Build(platform::RectTransform::Create("Canvas", nullptr)->GetGameObject());
    preview->GetGameObject()->SetActive(true);
    saved = ShowTemplates::Instance();
    // Two show types; each week's template has one segment more than the week number.
    auto& templates = ShowTemplates::Instance();
    // `assign` drops whatever templates were loaded before, so 0 and 1 are the only show types
    // that exist. The check with show type 7 depends on this.
    templates.months.assign(2, MonthSO{});
    for (auto& month : templates.months)
      for (int32_t week = 0; week < 4; ++week) {
        ShowSO show;
        // Week 0 gets a lone mic spot and week 3 a mic spot followed by three matches, so the
        // number of tiles tells which week was drawn.
        for (int32_t i = 0; i <= week; ++i)
          show.segments.push_back(SegmentSO{i == 0 ? SegmentType::MIC_SPOT : SegmentType::MATCH});
        month.shows.push_back(show);
      }
  }
  void TearDown() override {
    ShowTemplates::Instance() = saved;
    ShowBoardTest::TearDown();
  }
};

TEST_F(ShowPreviewTest, SetupAndPreviewShowTheTemplateAsPendingTiles) {
  platform::GameObject* root = preview->GetGameObject();
  // Show type 1 has a picture (a drawn one); show type 0 none.
  DataLoader::Instance().showsIcon = {"", "SegmentIcons/2"};
  // Show type 1 in week 3 has four segments, hence the four tiles expected below.
  preview->Setup(1, 3);
  EXPECT_EQ(preview->showTypeID, 1);
  ASSERT_EQ(preview->segments.size(), 4u);
  // The map's key is the segment's position in the template, and each tile must carry that same
  // number as its `segmentID`.
  for (auto& [i, ref] : preview->segments) {
    UISegment* tile = ref.Get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->segmentID, i);
    ASSERT_NE(tile->currentSegment, nullptr);
    EXPECT_TRUE(tile->pendingShown);
    EXPECT_TRUE(tile->pendingState.Get()->ActiveSelf());
    EXPECT_FALSE(tile->setupButton.Get()->Interactable()) << "the preview books nothing";
    EXPECT_EQ(tile->GetGameObject()->Parent(), preview->segmentContainer.Get());
  }
  EXPECT_EQ(preview->segments[0].Get()->kindLabel.Get()->Text(), "Mic Spot") << "the template of its kind";
  EXPECT_EQ(preview->show.segments[0].segmentType, SegmentType::MIC_SPOT);
  EXPECT_TRUE(preview->setupShown);
  EXPECT_FALSE(preview->previewShown);
  EXPECT_TRUE(root->FindChild("Select")->ActiveSelf());
  EXPECT_FALSE(root->FindChild("ComingUp")->ActiveSelf());
  EXPECT_TRUE(preview->showTypeImage.Get()->GetGameObject()->ActiveSelf());
  EXPECT_NE(preview->showTypeImage.Get()->GetSprite(), nullptr);
  EXPECT_FALSE(preview->showTypeImageB.Get()->GetGameObject()->ActiveSelf());

  preview->Preview(0, 1);
  engine->RunFrame();
  EXPECT_EQ(preview->segments.size(), 2u) << "the earlier tiles are gone";
  // The container is counted as well as the map: a tile dropped from the map but left under the
  // container would still be drawn.
  EXPECT_EQ(preview->segmentContainer.Get()->ChildCount(), 2);
  EXPECT_FALSE(preview->setupShown);
  EXPECT_TRUE(preview->previewShown);
  EXPECT_FALSE(root->FindChild("Select")->ActiveSelf());
  EXPECT_TRUE(root->FindChild("ComingUp")->ActiveSelf());
  EXPECT_FALSE(preview->showTypeImage.Get()->GetGameObject()->ActiveSelf()) << "no picture: the plate shows";

  // Only types 0 and 1 exist. An unknown type must also empty the map, not leave the two tiles of
  // the previous call standing.
  preview->Setup(7, 0);
  EXPECT_TRUE(preview->segments.empty()) << "no such show type";
}

TEST_F(ShowPreviewTest, OpenedBeforeAnyShowItDrawsOneTitleAndOffersNoChoice) {
  platform::GameObject* root = preview->GetGameObject();
  engine->RunFrame();
  int titles = 0;
  // The active titles are counted, not named, so the test holds whichever of the two the preview
  // opens with.
  for (const char* title : {"ComingUp", "ChooseTitle"}) titles += root->FindChild(title)->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(titles, 1) << "the two titles lie on the same band";
  EXPECT_FALSE(root->FindChild("Select")->ActiveSelf()) << "no show type to choose yet";
}

TEST_F(ShowPreviewTest, SelectMakesTheTypeTheMonthsAndCreatesTheNextWeeksShow) {
  ASSERT_TRUE(player->MyShows().empty()) << "a new game has played no show";
  const Month* month = player->CurrentMonth();
  ASSERT_NE(month, nullptr);
  // Week 3 is previewed on purpose although week 0 is the next to be played: the created show must
  // have one segment, not the four on display.
  preview->Setup(1, 3);
  preview->Select();
  EXPECT_EQ(player->CurrentMonth()->showTypeID, 1);
  ASSERT_EQ(player->MyShows().size(), 1u);
  ASSERT_NE(player->MyShows()[0], nullptr);
  EXPECT_EQ(player->MyShows()[0]->segments.size(), 1u) << "week 0's template";
  // Saved: a fresh load of the shows finds it.
  PlayerController reloaded;
  // A second controller shares no memory with `player`, so the show can only reach it through what
  // Select stored.
  reloaded.Start();
  reloaded.Init();
  EXPECT_EQ(reloaded.MyShows().size(), 1u);
}

TEST_F(ShowPreviewTest, FedShowIconShowsThePictureOfTheFederationBeingRun) {
  FedShowIcon icon;
  // Sprites are compared by pointer, so each call makes a distinct object; no texture is needed
  // for that.
  auto picture = [](const char* name) {
    return std::make_shared<platform::Sprite>(nullptr, platform::Rect{}, platform::Vector2{}, 100.0f,
                                              platform::SpriteBorder{}, name);
  };
  icon.origin = picture("first");
  icon.second = picture("second");
  platform::UIImage image;
  icon.Adjust(&image);
  EXPECT_EQ(image.GetSprite(), icon.origin);
  player->SetIsSecondFed(true);
  // The image is adjusted again after the switch, because Adjust picks the sprite from the
  // federation flag as it stands at the call.
  icon.Adjust(&image);
  EXPECT_EQ(image.GetSprite(), icon.second);
}

}  // namespace
}  // namespace tuvex::test
