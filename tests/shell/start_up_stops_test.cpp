// The two screens where play stops: the update-required screen that start-up ends on when the
// server runs a newer version, and the lost-connection screen that the server routines open when
// another device took the account. Neither leads back into the start-up or the game behind it.
#include <gtest/gtest.h>

#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIGameCenterSeam.h"
#include "online/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/system/Settings.h"
#include "shell/screens/UIGameCenter.h"
#include "shell/screens/UIGameVersion.h"
#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

class StartUpStopsTest : public ShellTest {
 protected:
  void TearDown() override {
    platform::Settings::Override("store.page_url", "");
    DataLoader::Instance().newestVersion.clear();
    ShellTest::TearDown();
  }
  std::string Text(const std::string& path) const {
    platform::GameObject* object = engine->FindPath(path);
    const auto* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
    return label ? label->Text() : "<no label at " + path + ">";
  }
  // The phone's back key, and a frame for it to act.
  void BackKey() {
    platform::Input::QueueBack();
    Frames(1);
  }
};

TEST_F(StartUpStopsTest, TheUpdateScreenSaysANewerVersionIsNeededAndLeadsOnlyToTheStore) {
  platform::Settings::Override("store.page_url", "https://store.example.com/tuvex");
  DataLoader::Instance().newestVersion = "9.0";
  // As start-up leaves it: from the loading screen.
  controller->Open("GameVersion");
  Frames(1);
  ASSERT_EQ(Current(), ScreenType::GameVersion);
  ASSERT_NE(dynamic_cast<UIGameVersion*>(controller->Current()), nullptr) << "a stand-in, not the screen";
  EXPECT_FALSE(HudOpen());
  const std::string root = "Canvas/SafeArea/GameVersion/";
  EXPECT_EQ(Text(root + "Title"), "UPDATE REQUIRED");
  EXPECT_EQ(Text(root + "Box/Message"), UIGameVersion::MESSAGE);
  EXPECT_EQ(Text(root + "Box/Installed"), platform::Application::AppVersion());
  EXPECT_EQ(Text(root + "Box/Newest"), "9.0");
  EXPECT_EQ(engine->FindPath(root + "Back"), nullptr);

  // Neither the back key nor anything else goes back to the stopped start-up.
  BackKey();
  EXPECT_EQ(Current(), ScreenType::GameVersion);
  EXPECT_FALSE(Active("Canvas/SafeArea/Loading"));

  ASSERT_EQ(Run("tap " + root + "Box/Store\n"), 0) << output.str();
  EXPECT_TRUE(LogContains("link not opened (headless): https://store.example.com"));
  EXPECT_EQ(Current(), ScreenType::GameVersion);
}

TEST_F(StartUpStopsTest, TheLostConnectionScreenShowsTheReconnectTextAndOnlyRestarts) {
  controller->Open(ScreenType::Main);
  // What the device check and a refused upload do.
  GameController::ShowLostConnection();
  Frames(1);
  ASSERT_EQ(Current(), ScreenType::GameCenter);
  auto* screen = dynamic_cast<UIGameCenter*>(controller->Current());
  ASSERT_NE(screen, nullptr) << "a stand-in, not the screen";
  EXPECT_FALSE(HudOpen());
  const std::string root = "Canvas/SafeArea/GameCenter/";
  EXPECT_EQ(Text(root + "Box/Reconnect"), "Lost connection to server. Please restart your game.");
  EXPECT_EQ(screen->reconnectLabel.Get(), engine->FindPath(root + "Box/Reconnect")->GetComponent<platform::UILabel>());
  EXPECT_EQ(engine->FindPath(root + "Back"), nullptr);
  BackKey();
  EXPECT_EQ(Current(), ScreenType::GameCenter);
  EXPECT_FALSE(Active("Canvas/SafeArea/Main"));

  // A later text replaces the shown one.
  UIGameCenterSeam::reconnectLabel.Call("Another text");
  EXPECT_EQ(Text(root + "Box/Reconnect"), "Another text");

  // The restart builds the scene afresh: start-up's loading screen again.
  ASSERT_EQ(Run("tap " + root + "Box/Restart\nframes 2\n"), 0) << output.str();
  controller = UIController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Current(), ScreenType::Loading);
  EXPECT_TRUE(Active("Canvas/SafeArea/Loading"));
}

}  // namespace
}  // namespace tuvex::test
