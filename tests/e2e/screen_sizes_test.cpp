// The main menu and the calendar under the currency bar on the three screen shapes the game
// has to hold together on: the 9:16 reference phone, a 9:20 phone whose safe area leaves room
// for a notch and a gesture bar, and a 3:4 tablet. Each run enters a stored career by CONTINUE,
// taps the cash pill (the shop shortcut) and checks that the shop opened; the screenshots are
// checked against their references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/local_game.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace tuvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path SCREENS_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

struct ScreenShape {
  const char* name;
  std::vector<std::string> options;
};

const ScreenShape SHAPES[] = {
    {"phone", {"--screen", "1080x1920"}},
    {"tall", {"--screen", "1080x2400", "--safe-area", "0,80,1080,2220"}},
    {"tablet", {"--screen", "1536x2048"}},
};

class ScreenSizesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Up()) << "tuvex-server did not come up\n" << server.Log(); }

  // Runs the game from the data folder of one screen shape.
  ChildResult RunGame(const std::string& shape, const std::string& script, const std::string& run,
                      std::vector<std::string> options) const {
    options.insert(options.end(), {"--fail-on-exception", "--seed", "21"});
    return server.RunGame(home / shape, script, run, options);
  }
  std::string Shot(const std::string& name) const { return (home / (name + ".png")).string(); }

  TempDir home;
  LocalServer server{home.Path(), false};
};

TEST_F(ScreenSizesTest, MenuAndCalendarOnPhoneTallPhoneAndTablet) {
  for (const ScreenShape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    const std::string name = shape.name;
    // What the set-up screens store once a career has reached its two championships.
    const std::string career =
        "frames 1\n"
        "wait-until active Canvas/SafeArea/Main 60\n" +
        std::string(STORED_CAREER);
    const ChildResult first = RunGame(name, career, name + "_career", shape.options);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string play =
        "frames 1\n"
        "wait-until active Canvas/SafeArea/Main 60\n"
        "advance 1.5\n"
        "screenshot " +
        Shot(name + "_menu") +
        "\n"
        "tap Canvas/SafeArea/Main/Continue\n"
        "frames 2\n"
        "assert-screen MainCalendar\n"
        "assert-active Canvas/SafeArea/HUD\n"
        "advance 1\n"
        "screenshot " +
        Shot(name + "_calendar") +
        "\n"
        // The shop shortcut: the cash pill itself, usable on the calendar.
        "tap Canvas/SafeArea/HUD/Cash\n"
        "frames 2\n"
        "assert-screen Shop\n";
    const ChildResult second = RunGame(name, play, name + "_play", shape.options);
    ASSERT_EQ(second.exitCode, 0) << second.output;
  }
  const bool update = std::getenv("TUVEX_UPDATE_SCREEN_REFS") != nullptr;
  for (const ScreenShape& shape : SHAPES)
    for (const char* screen : {"menu", "calendar"}) {
      const std::string name = std::string(shape.name) + "_" + screen;
      ExpectLikeReference(home / (name + ".png"), SCREENS_DIR / ("ref_size_" + name + ".png"), update,
                          "TUVEX_UPDATE_SCREEN_REFS");
    }
}

}  // namespace
}  // namespace tuvex::test
