#pragma once
// The development gallery under test: a headless engine with the gallery loaded as scene 0,
// headless scripts run against it, and its screenshots compared with committed reference
// pictures (every channel within a tolerance, but for a share of stray pixels: font rasterisers
// differ by a shade here and there). TUVEX_UPDATE_GALLERY_REFS=1 writes the references instead.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/WidgetGallery.h"
#include "support/pixels.h"

namespace tuvex::test {

class GalleryFixture : public ::testing::Test {
 protected:
  // Registers the gallery (with the sections added so far) as scene 0 and loads it.
  void LoadGallery() {
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    platform::WidgetGallery::Register();
    engine->Scenes().LoadScene(0);
    outDir = std::filesystem::temp_directory_path() / ("tuvex_gallery_" + std::to_string(::getpid()));
    std::filesystem::create_directories(outDir);
  }
  void TearDown() override {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(outDir, ec);
  }

  int Run(const std::string& script) {
    output.str("");
    platform::HeadlessRunner runner(*engine, platform::HeadlessOptions{}, output, output);
    return runner.RunText(script);
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Each outDir/<name>.png against refDir/<refPrefix><name>.png.
  void ExpectScreenshotsMatch(const std::vector<std::string>& names, const std::filesystem::path& refDir,
                              const std::string& refPrefix) {
    const bool update = std::getenv("TUVEX_UPDATE_GALLERY_REFS") != nullptr;
    for (const std::string& name : names)
      ExpectLikeReference(outDir / (name + ".png"), refDir / (refPrefix + name + ".png"), update,
                          "TUVEX_UPDATE_GALLERY_REFS");
  }

  std::unique_ptr<platform::Engine> engine;
  std::ostringstream output;
  std::filesystem::path outDir;
};

}  // namespace tuvex::test
