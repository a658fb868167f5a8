// The loading screen: the first screen of the scene, whose bar and percentage follow the content
// loader's loading bar, and which the back key leaves alone.
#include <gtest/gtest.h>

#include "data/catalogue/DataLoader.h"
#include "platform/engine/Input.h"
#include "shell/screens/UILoading.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

// Drives the loading screen through the DataLoader singleton: a test writes loadingFill or
// waitingForServer, lets a frame pass, and reads the bar, the percentage and the waiting note back
// from the screen. That singleton outlives a single test, so TearDown puts both fields back before
// the base teardown, or the next test would open on a half-filled bar or a visible note. Screen()
// looks the screen up again on each call and gives null if it is missing or of another type.
class UILoadingTest : public ShellTest {
 protected:
  void TearDown() override {
    DataLoader::Instance().loadingFill = 0;
    DataLoader::Instance().waitingForServer = false;
    ShellTest::TearDown();
  }
  UILoading* Screen() const { return dynamic_cast<UILoading*>(controller->GetScreen(ScreenType::Loading)); }
};

TEST_F(UILoadingTest, TheBarFollowsTheLoadersFill) {
  UILoading* loading = Screen();
  ASSERT_NE(loading, nullptr);
  ASSERT_NE(loading->loading.Get(), nullptr);
  EXPECT_EQ(Current(), ScreenType::Loading);
  EXPECT_TRUE(Active("Canvas/SafeArea/Loading/Bar/Fill"));
  // The percentage is cut, not rounded: 0.0555 reads "5 %" and 0.888 reads "88 %", where rounding
  // would give 6 and 89.
  const struct {
    float fill;
    const char* percent;
  } steps[] = {{0, "0 %"}, {0.0555f, "5 %"}, {0.111f, "11 %"}, {0.7215f, "72 %"}, {0.888f, "88 %"}, {1, "100 %"}};
  for (const auto& step : steps) {
    DataLoader::Instance().loadingFill = step.fill;
    Frames(1);
    EXPECT_FLOAT_EQ(loading->loading->FillAmount(), step.fill) << step.percent;
    EXPECT_EQ(loading->percent->Text(), step.percent);
  }
}

TEST_F(UILoadingTest, SaysSoWhileStartUpWaitsForTheGameServer) {
  const std::string note = "Canvas/SafeArea/Loading/Note";
  EXPECT_FALSE(Active(note));
  DataLoader::Instance().waitingForServer = true;
  Frames(1);
  ASSERT_TRUE(Active(note));
  EXPECT_EQ(Screen()->note->Text(), "Waiting for the game server. Retrying...");
  // The bar stays where it was.
  EXPECT_EQ(Screen()->percent->Text(), "0 %");
  DataLoader::Instance().waitingForServer = false;
  Frames(1);
  EXPECT_FALSE(Active(note));
}

TEST_F(UILoadingTest, ShowsTheFillItOpensWithAndHasNoWayBack) {
  controller->Open(ScreenType::Main);
  // No frame runs between this Open and the checks, so opening itself has to draw the fill.
  DataLoader::Instance().loadingFill = 0.5f;
  controller->Open(ScreenType::Loading);
  EXPECT_FLOAT_EQ(Screen()->loading->FillAmount(), 0.5f);
  EXPECT_EQ(Screen()->percent->Text(), "50 %");
  EXPECT_FALSE(Screen()->OnBack());
  platform::Input::QueueBack();
  Frames(1);
  EXPECT_EQ(Current(), ScreenType::Loading);
}

}  // namespace
}  // namespace tuvex::test
