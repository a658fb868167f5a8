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
#include "shell/ShellGallery.h"
#include "support/screenshot_compare.h"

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

class ShellGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No content store answers on this port: the promotion picture fails the same way each run.
    platform::Settings::Override("server.content_url", "http://127.0.0.1:1/Tuvex54/");
    // Scripts check recent log lines.
    platform::SetLogRingSize(4096);
    platform::ClearLogRing();
    AddShellSectionsOnce();
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    platform::WidgetGallery::Register();
    engine->Scenes().LoadScene(0);
    outDir = fs::temp_directory_path() / ("tuvex_shell_gallery_" + std::to_string(::getpid()));
    fs::create_directories(outDir);
  }
  void TearDown() override {
    engine.reset();
    platform::Settings::Load();
    std::error_code ec;
    fs::remove_all(outDir, ec);
  }
  int Run(const std::string& script) {
    output.str("");
    platform::HeadlessRunner runner(*engine, platform::HeadlessOptions{}, output, output);
    return runner.RunText(script);
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::unique_ptr<platform::Engine> engine;
  std::ostringstream output;
  fs::path outDir;
};

class ShellGalleryScriptTest : public ShellGalleryTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShellGalleryScriptTest, ScriptPasses) {
  const std::string script = ReadFile(SCRIPTS / GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  EXPECT_EQ(Run(script), 0) << output.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShellGalleryScriptTest,
                         ::testing::Values("wheels.txt", "holds.txt", "tabs.txt", "dropdown.txt", "scripts.txt"),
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
      "screenshot " + out + "/shell_gallery_wheels.png\n"
      "tap Gallery/Scroll/Viewport/Content/MoveRow/MoveDropdown\n"
      "advance 0.2\n"
      "screenshot " + out + "/shell_gallery_move_list.png\n"
      // A tap beside the open list closes it.
      "tap-at 900 300\n"
      "drag Gallery/Scroll 0 -1100 1\n"
      "advance 1\n"
      "hold Gallery/Scroll/Viewport/Content/HoldButtons/Arrow 0.9\n"
      "hold Gallery/Scroll/Viewport/Content/HoldButtons/Confirm 0.7\n"
      "tap Gallery/Scroll/Viewport/Content/HoldButtons/Heart\n"
      "tap Gallery/Scroll/Viewport/Content/Motion/HideToggle/Background\n"
      "advance 0.3\n"
      "screenshot " + out + "/shell_gallery_holds.png\n";
  ASSERT_EQ(Run(script), 0) << output.str();
  const bool update = std::getenv("TUVEX_UPDATE_GALLERY_REFS") != nullptr;
  for (const char* name : {"shell_gallery_wheels", "shell_gallery_move_list", "shell_gallery_holds"}) {
    const fs::path shot = outDir / (std::string(name) + ".png");
    const fs::path ref = SCREENS / (std::string(name) + ".png");
    ASSERT_TRUE(fs::exists(shot)) << shot;
    if (update) {
      fs::copy_file(shot, ref, fs::copy_options::overwrite_existing);
      continue;
    }
    SDL_Surface* got = IMG_Load(shot.string().c_str());
    SDL_Surface* want = IMG_Load(ref.string().c_str());
    ASSERT_NE(want, nullptr) << "missing reference " << ref << " (TUVEX_UPDATE_GALLERY_REFS=1 writes it)";
    const test::Difference d = test::Compare(got, want, 24);
    EXPECT_TRUE(d.sameSize) << name;
    EXPECT_LT(d.badShare, 0.002) << name << ": " << d.badShare * 100 << "% of pixels differ (worst " << d.worst << ")";
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
  }
}

}  // namespace
}  // namespace tuvex
