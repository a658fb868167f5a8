// The shell's widgets in the gallery, driven by headless scripts as
// `tuvex --headless --gallery --script FILE` runs them, and screenshots of them that must match
// the committed references in tests/e2e/screens within a small per-pixel tolerance.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/WidgetGallery.h"
#include "platform/system/Settings.h"
#include "shell/dev/ShellGallery.h"
#include "support/gallery_fixture.h"

namespace tuvex {
namespace {

namespace fs = std::filesystem;

const fs::path SCRIPTS = fs::path(TUVEX_SOURCE_DIR) / "tests/shell/gallery";
const fs::path SCREENS = fs::path(TUVEX_SOURCE_DIR) / "tests/e2e/screens";

// The gallery's sections are added once per program, as the game's main does once per run.
void AddShellSectionsOnce() {
  static const bool added = [] {
    ShellGallery::AddSections();
    return true;
  }();
  (void)added;
}

class ShellGalleryTest : public test::GalleryFixture {
 protected:
  void SetUp() override {
    // No content store answers on this port: the promotion picture fails the same way each run.
    platform::Settings::Override("server.content_url", "http://127.0.0.1:1/Tuvex54/");
    // Scripts check recent log lines.
    platform::SetLogRingSize(4096);
    platform::ClearLogRing();
    AddShellSectionsOnce();
    LoadGallery();
  }
  void TearDown() override {
    test::GalleryFixture::TearDown();
    platform::Settings::Load();
  }
};

class ShellGalleryScriptTest : public ShellGalleryTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShellGalleryScriptTest, ScriptPasses) {
  const std::string script = ReadFile(SCRIPTS / GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  EXPECT_EQ(Run(script), 0) << output.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShellGalleryScriptTest,
                         ::testing::Values("wheels.txt", "holds.txt", "tabs.txt", "dropdown.txt", "scripts.txt",
                                           "schemes.txt"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

TEST_F(ShellGalleryTest, ScreenshotsMatchTheReferences) {
  // Quickly to the bottom (the flickering light keeps its first seconds lit), a tap on the
  // segment wheel, the open move list, then back up to the hold buttons, motions and tabs.
  const std::string out = outDir.string();
  std::string script = "frames 3\n";
  for (int i = 0; i < 4; ++i) script += "drag Gallery/Scroll 0 1800 0.2\nframes 10\n";
  script +=
      "assert-text Gallery/ScrollState bottom\n"
      "tap Gallery/Scroll/Viewport/Content/Wheels/SegmentWheel\n"
      "advance 0.3\n"
      "screenshot " +
      out +
      "/shell_gallery_wheels.png\n"
      "tap Gallery/Scroll/Viewport/Content/MoveRow/MoveDropdown\n"
      "advance 0.2\n"
      "screenshot " +
      out +
      "/shell_gallery_move_list.png\n"
      // A tap beside the open list closes it.
      "tap-at 900 300\n"
      "drag Gallery/Scroll 0 -1100 1\n"
      "advance 1\n"
      "hold Gallery/Scroll/Viewport/Content/HoldButtons/Arrow 0.9\n"
      "hold Gallery/Scroll/Viewport/Content/HoldButtons/Confirm 0.7\n"
      "tap Gallery/Scroll/Viewport/Content/HoldButtons/Heart\n"
      "tap Gallery/Scroll/Viewport/Content/Motion/HideToggle/Background\n"
      "advance 0.3\n"
      "screenshot " +
      out + "/shell_gallery_holds.png\n";
  ASSERT_EQ(Run(script), 0) << output.str();
  ExpectScreenshotsMatch({"shell_gallery_wheels", "shell_gallery_move_list", "shell_gallery_holds"}, SCREENS, "");
}

}  // namespace
}  // namespace tuvex
