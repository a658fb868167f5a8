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

namespace tuvex::test {

// Compares two RGBA pictures: every channel within `tolerance`, but for a few stray pixels.
struct Difference {
  bool sameSize = false;
  double badShare = 0;
  int worst = 0;
};
inline Difference Compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  Difference d;
  if (!a || !b || a->w != b->w || a->h != b->h) return d;
  d.sameSize = true;
  SDL_Surface* ca = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* cb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
  long bad = 0;
  for (int y = 0; y < ca->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(ca->pixels) + y * ca->pitch;
    const auto* rb = static_cast<const uint8_t*>(cb->pixels) + y * cb->pitch;
    for (int x = 0; x < ca->w * 4; x += 4) {
      int diff = 0;
      for (int c = 0; c < 4; ++c) diff = std::max(diff, std::abs(ra[x + c] - rb[x + c]));
      d.worst = std::max(d.worst, diff);
      if (diff > tolerance) ++bad;
    }
  }
  d.badShare = static_cast<double>(bad) / (static_cast<double>(ca->w) * ca->h);
  SDL_FreeSurface(ca);
  SDL_FreeSurface(cb);
  return d;
}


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
    for (const std::string& name : names) {
      const std::filesystem::path shot = outDir / (name + ".png");
      const std::filesystem::path ref = refDir / (refPrefix + name + ".png");
      ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
      if (update) {
        std::filesystem::copy_file(shot, ref, std::filesystem::copy_options::overwrite_existing);
        continue;
      }
      SDL_Surface* got = IMG_Load(shot.string().c_str());
      SDL_Surface* want = IMG_Load(ref.string().c_str());
      ASSERT_NE(want, nullptr) << "missing reference " << ref << " (TUVEX_UPDATE_GALLERY_REFS=1 writes it)";
      const Difference d = Compare(got, want, 24);
      EXPECT_TRUE(d.sameSize) << name;
      EXPECT_LT(d.badShare, 0.002) << name << ": " << d.badShare * 100 << "% of pixels differ (worst " << d.worst << ")";
      SDL_FreeSurface(got);
      SDL_FreeSurface(want);
    }
  }

  std::unique_ptr<platform::Engine> engine;
  std::ostringstream output;
  std::filesystem::path outDir;
};

}  // namespace tuvex::test
