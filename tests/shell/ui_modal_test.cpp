// The boxes that lie over the screens, in the game's main scene: the phone's back key closes the
// topmost one (the song list before the settings under it), a tap on the dim beside the
// settings or the song list closes them, the back key leaves the credits and answers the New
// Game+ question with no, and that question covers the whole menu: nothing under its dim (the
// settings button, the now-playing caption) draws over it or takes a tap.
#include <gtest/gtest.h>

#include <string>

#include "shell/shell_fixture.h"

namespace tuvex::test {
namespace {

constexpr const char* MENU = "Canvas/SafeArea/Main/";
constexpr const char* SETTINGS = "Canvas/SafeArea/Songs/Settings";
constexpr const char* SONGS = "Canvas/SafeArea/Songs/SongList";

class ModalBoxesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    controller->Open(ScreenType::Main);
    Frames(2);
  }
};

TEST_F(ModalBoxesTest, TheBackKeyAndATapBesideTheBoxCloseThem) {
  // The settings: by the back key, then by a tap on the dim below the box.
  ASSERT_EQ(Run(std::string("tap ") + MENU + "SettingsButton\nassert-active " + SETTINGS + "\nback\nframes 1\n" +
                "assert-inactive " + SETTINGS + "\nassert-screen Main\n" + "tap " + MENU + "SettingsButton\n" +
                "tap-at 540 80\nframes 1\nassert-inactive " + SETTINGS + "\n"),
            0)
      << output.str();
  // The song list over the settings goes first; the settings stay until the next press.
  ASSERT_EQ(Run(std::string("tap ") + MENU + "SettingsButton\ntap " + SETTINGS + "/Box/Songs\nassert-active " + SONGS +
                "\nback\nframes 1\nassert-inactive " + SONGS + "\nassert-active " + SETTINGS +
                "\nback\nframes 1\nassert-inactive " + SETTINGS + "\nassert-screen Main\n"),
            0)
      << output.str();
  // The song list from the caption, closed by a tap on its dim above the box.
  ASSERT_EQ(
      Run(std::string("tap ") + MENU + "NowPlaying\nassert-active " + SONGS + "\ntap-at 540 1880\nframes 1\n" +
          "assert-inactive " + SONGS + "\ntap " + MENU + "NowPlaying\nback\nframes 1\nassert-inactive " + SONGS + "\n"),
      0)
      << output.str();
  // The credits: the back key returns to the menu and the copy is gone.
  ASSERT_EQ(Run(std::string("tap ") + MENU + "CreditsButton\nframes 1\nassert-active Canvas/SafeArea/Credits(Clone)\n" +
                "back\nframes 2\nassert-screen Main\nassert-active Canvas/SafeArea/Main\n"),
            0)
      << output.str();
  EXPECT_EQ(engine->FindPath("Canvas/SafeArea/Credits(Clone)"), nullptr);
}

TEST_F(ModalBoxesTest, TheNewGamePlusQuestionCoversAndBlocksTheMenu) {
  platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
  player->SetFederation(2);
  controller->Open(ScreenType::MainCalendar);
  controller->Open(ScreenType::Main);
  ASSERT_EQ(Run(std::string("frames 1\ntap ") + MENU + "NewGamePlus\nassert-active " + MENU + "Confirmation\n"), 0)
      << output.str();
  // Whatever lies under the dim, a tap on it lands on the dim.
  for (const char* under : {"SettingsButton", "NowPlaying", "CreditsButton", "Support", "NewGamePlus"}) {
    SCOPED_TRACE(under);
    EXPECT_EQ(Run(std::string("tap ") + MENU + under + "\n"), 1) << "the tap reached the menu";
    EXPECT_NE(output.str().find("the tap hit Canvas/SafeArea/Main/Confirmation/Dim"), std::string::npos)
        << output.str();
  }
  EXPECT_FALSE(Active(SETTINGS));
  // The back key answers no: the career is untouched.
  ASSERT_EQ(Run(std::string("back\nframes 1\nassert-inactive ") + MENU + "Confirmation\nassert-screen Main\n"), 0)
      << output.str();
  EXPECT_EQ(player->Federation(), 2);
  ASSERT_EQ(Run(std::string("tap ") + MENU + "SettingsButton\nassert-active " + SETTINGS + "\n"), 0) << output.str();
}

}  // namespace
}  // namespace tuvex::test
