// The widget gallery driven by headless scripts, as `tuvex --headless --gallery --script FILE`
// runs them: taps, drags, typing and dropdown picks must reach their handlers, and screenshots
// must match the committed reference pictures within a small per-pixel tolerance.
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

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/WidgetGallery.h"
#include "platform/ui/RectTransform.h"
#include "support/gallery_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

const fs::path GALLERY_DIR = fs::path(TUVEX_SOURCE_DIR) / "tests/platform/headless/gallery";

class GalleryTest : public tuvex::test::GalleryFixture {
 protected:
  void SetUp() override { LoadGallery(); }
};

class GalleryScriptTest : public GalleryTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GalleryScriptTest, ScriptPasses) {
  const std::string script = ReadFile(GALLERY_DIR / GetParam());
  ASSERT_FALSE(script.empty()) << GetParam();
  EXPECT_EQ(Run(script), 0) << output.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, GalleryScriptTest,
                         ::testing::Values("buttons.txt", "toggles.txt", "slider.txt", "dropdown.txt", "input.txt",
                                           "richtext.txt", "list.txt"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

TEST_F(GalleryTest, ContentScrolledOutOfTheViewportTakesNoTaps) {
  // At rest the first labels are in view and take taps.
  EXPECT_EQ(Run("frames 2\ntap Gallery/Scroll/Viewport/Content/LinkText\n"), 0) << output.str();
  // Dragged up, some lie under the header: a tap there reaches the header, not them.
  ASSERT_EQ(Run("drag Gallery/Scroll 0 700 1\nadvance 3\n"), 0) << output.str();
  GameObject* content = engine->FindPath("Gallery/Scroll/Viewport/Content");
  ASSERT_NE(content, nullptr);
  std::string hidden;
  for (int i = 0; i < content->ChildCount() && hidden.empty(); ++i) {
    const auto corners = RectTransform::Of(content->GetChild(i))->WorldCorners();
    const float centre = (corners[0].y + corners[1].y) / 2;
    if (centre > 1920 - 140 && centre < 1920 - 10) hidden = content->GetChild(i)->Name();
  }
  ASSERT_FALSE(hidden.empty()) << "no row under the header after the drag";
  EXPECT_EQ(Run("tap Gallery/Scroll/Viewport/Content/" + hidden + "\n"), 1);
  EXPECT_NE(output.str().find("the tap hit Gallery/Title"), std::string::npos) << output.str();
}

TEST_F(GalleryTest, FailedChecksNameWhatWasSeen) {
  EXPECT_EQ(Run("frames 1\nassert-text Gallery/Title Something else\n"), 1);
  EXPECT_NE(output.str().find("expected \"Something else\" got \"WIDGET GALLERY\""), std::string::npos) << output.str();
  EXPECT_EQ(Run("assert-text Gallery/Nowhere x\n"), 1);
  EXPECT_NE(output.str().find("no label at Gallery/Nowhere"), std::string::npos) << output.str();
  EXPECT_EQ(Run("assert-text Gallery/Title\n"), 2) << "a check without its text is a syntax error";
  EXPECT_EQ(Run("wait-until text Gallery/Scroll/Viewport/Content/LinkResult Link: none\n"), 0) << output.str();
}

TEST_F(GalleryTest, ScreenshotsMatchTheReferences) {
  // The same steps as the scripts: the top, the controls after a drag (showing the clip at the
  // viewport's edges), and the open dropdown with typed text and a toggle switched on.
  const std::string out = outDir.string();
  const std::string script =
      "frames 3\n"
      "screenshot " +
      out +
      "/top.png\n"
      "drag Gallery/Scroll 0 900 1\n"
      "advance 3\n"
      "tap Gallery/Scroll/Viewport/Content/Toggles/Toggle\n"
      "type Gallery/Scroll/Viewport/Content/InputRow/InputField Tuvex Wrestling\n"
      "tap Gallery/Title\n"
      "advance 1\n"
      "screenshot " +
      out +
      "/controls.png\n"
      "tap Gallery/Scroll/Viewport/Content/DropdownRow/Dropdown\n"
      "advance 1\n"
      "screenshot " +
      out + "/dropdown.png\n";
  ASSERT_EQ(Run(script), 0) << output.str();
  ExpectScreenshotsMatch({"top", "controls", "dropdown"}, GALLERY_DIR, "ref_");
}

}  // namespace
