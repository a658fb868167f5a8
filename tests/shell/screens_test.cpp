// The shell's screens end to end, headless with the software renderer, driven by a script as
// `tuvex --headless --script` runs one: an empty screen under the currency bar, the message
// pop-up (plain, with a gift, with an exchange panel) and a confirmation dialog, the main menu,
// the settings, the support panel and the credits, each screenshot checked against its committed
// reference in tests/e2e/screens/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/KeyValueStore.h"
#include "shell/screens/UINews.h"
#include "shell/shell_fixture.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

// Drives the shell with text scripts that open screens, tap objects by path, assert state and save
// screenshots, then compares the pictures with the committed ones. Each test sets its game state
// first, runs the script and stops if it fails, because the comparison needs the files that the
// script writes to a temporary folder. A picture name.png there belongs to ref_name.png in this
// folder. Setting TUVEX_UPDATE_SCREEN_REFS to any value, even 0, turns on the update mode handed
// to the comparison.
const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

class ScreensTest : public ShellTest {};

TEST_F(ScreensTest, ScreenshotsMatchTheReferences) {
  TempDir dir;
  const std::string out = dir.Path().string();
  // These amounts are visible in the currency bar of the screenshots, so changing them means new
  // reference pictures.
  player->SetCash(12500);
  player->SetTokens(40);
  player->SetGimmicks(3);
  // One command per line, run in order on the same shell. The message is written with \\n so that
  // a backslash and an n reach the script; a real line break would end the command. Each pop-up is
  // closed by a tap before the next step, because a dialog left open would show in later pictures.
  const std::string script =
      "frames 2\n"
      "open-screen MainCalendar\n"
      "advance 1\n"
      "screenshot " +
      out +
      "/empty_screen.png\n"
      "show-message Your card collection was saved.\\n\\nYou can keep on booking your show.\n"
      "screenshot " +
      out +
      "/popup.png\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\n"
      "set-gift cash 2500\n"
      "set-gift token 5\n"
      "show-message The fans loved last week\xE2\x80\x99s show. Here is a bonus!\n"
      "assert-text Canvas/SafeArea/PopUp/Box/Band/Gift/Cash/Amount $ 2.5k\n"
      "screenshot " +
      out +
      "/popup_gift.png\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\n"
      "open-screen Shop\n"
      "no-enough Cash\n"
      "screenshot " +
      out +
      "/no_enough_cash.png\n"
      "tap Canvas/SafeArea/PopUp/Box/OK\n"
      "confirm VerifyTextCash Buy <color=#FFD24A>Harbourside Dome</color> for <color=#FF606C>$ 2.5k</color>?\n"
      "screenshot " +
      out +
      "/dialog.png\n"
      "tap Canvas/SafeArea/Shop/VerifyTextCash(Clone)/Box/No\n"
      "frames 1\n"
      "assert-screen Shop\n";
  ASSERT_EQ(Run(script), 0) << output.str();
  // 12500 at the start plus the gift of 2500. The cash purchase in the dialog is answered with No,
  // so its price is not taken off.
  EXPECT_EQ(player->Cash(), 15000) << "the gift was credited";
  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"empty_screen", "popup", "popup_gift", "no_enough_cash", "dialog"})
    ExpectLikeReference(dir.Path() / (std::string(name) + ".png"), SCREENS_DIR / ("ref_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

TEST_F(ScreensTest, MainMenuOnAFirstStartAndWithARunningCareer) {
  TempDir dir;
  const std::string out = dir.Path().string();
  // Must be set before Main opens, since the picture is to show the menu of a first start.
  fakes->tutorial = true;
  ASSERT_EQ(Run("frames 2\nopen-screen Main\nadvance 1\nscreenshot " + out + "/main_first_start.png\n"), 0)
      << output.str();
  fakes->tutorial = false;
  platform::KeyValueStore::Instance().SetBool("IsGameStarted", true);
  // Main is still open from the first script. Going through Credits makes the shell open it anew,
  // so the menu picks up the changed state.
  ASSERT_EQ(Run("open-screen Credits\nopen-screen Main\nadvance 1\nscreenshot " + out + "/main_career.png\n"), 0)
      << output.str();
  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const char* name : {"main_first_start", "main_career"})
    ExpectLikeReference(dir.Path() / (std::string(name) + ".png"), SCREENS_DIR / ("ref_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

TEST_F(ScreensTest, SettingsSupportAndCredits) {
  TempDir dir;
  const std::string out = dir.Path().string();
  // Set before the script runs, so the menu and the support panel find an address when they open.
  platform::Settings::Override(UINews::SUPPORT_URL_SETTING, "https://tuvex.example/support");
  // The settings picture is taken before the tap on SkipShow, so it shows the switch as it was;
  // the stored value is asserted right after the tap. Each panel is closed again before the next
  // menu button is tapped, and the last line checks that the way back ends on Main.
  ASSERT_EQ(Run("frames 2\n"
                "open-screen Main\n"
                "advance 1.5\n"
                "tap Canvas/SafeArea/Main/SettingsButton\n"
                "screenshot " +
                out +
                "/settings.png\n"
                "tap Canvas/SafeArea/Songs/Settings/Box/SkipShow/Switch\n"
                "assert-store SkipShow true\n"
                "tap Canvas/SafeArea/Songs/Settings/Close\n"
                "tap Canvas/SafeArea/Main/Support\n"
                "assert-active Canvas/SafeArea/Support(Clone)\n"
                "screenshot " +
                out +
                "/support.png\n"
                "tap Canvas/SafeArea/Support(Clone)/Back\n"
                "frames 1\n"
                "tap Canvas/SafeArea/Main/CreditsButton\n"
                "screenshot " +
                out +
                "/credits.png\n"
                "tap Canvas/SafeArea/Credits(Clone)/Back\n"
                "frames 1\n"
                "assert-screen Main\n"),
            0)
      << output.str();
  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  // The setting outlives this test, so the override is emptied once the script no longer needs it.
  platform::Settings::Override(UINews::SUPPORT_URL_SETTING, "");
  for (const char* name : {"settings", "support", "credits"})
    ExpectLikeReference(dir.Path() / (std::string(name) + ".png"), SCREENS_DIR / ("ref_" + std::string(name) + ".png"),
                        update, "TUVEX_UPDATE_SCREEN_REFS");
}

}  // namespace
}  // namespace tuvex::test
