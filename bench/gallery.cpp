// The widget gallery headless at 1080x1920: the frame step alone (updates, widgets, layout),
// a frame drawn by a software renderer kept across frames, a screenshot (a fresh software
// renderer each time), the text's share of it, a frame that scrolls the gallery, and a bare
// clear of a surface of the same size beside them.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/headless/WidgetGallery.h"
#include "platform/render/SdlDrawListBackend.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/ui/UIRuntime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"

namespace {

struct Gallery {
  Gallery() {
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    platform::WidgetGallery::Register();
    engine->Scenes().LoadScene(0);
    engine->RunFrames(3);
    // The first render draws every label's picture once; later frames reuse them.
    SDL_FreeSurface(platform::UIRuntime::Get().RenderToSurface());
    scroll = engine->FindPath("Gallery/Scroll")->GetComponent<platform::UIScrollView>();
  }
  std::unique_ptr<platform::Engine> engine;
  platform::UIScrollView* scroll = nullptr;
};

void BM_GalleryUpdateStep(benchmark::State& state) {
  Gallery g;
  for (auto _ : state) g.engine->RunFrame();
}
BENCHMARK(BM_GalleryUpdateStep)->Unit(benchmark::kMicrosecond);

// A software renderer kept across frames, as a window without a GPU uses it: the frame is
// rasterized on the CPU and handed to SDL as one texture upload and copy.
void BM_GallerySoftwareFrame(benchmark::State& state) {
  Gallery g;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    if (target) SDL_FreeSurface(target);
    return;
  }
  {
    platform::SdlDrawListBackend ui(renderer);
    for (auto _ : state) {
      g.engine->RunFrame();
      ui.Draw(platform::UIRuntime::Get().BuildDrawList());
      SDL_RenderFlush(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_GallerySoftwareFrame)->Unit(benchmark::kMillisecond);

// A screenshot: a fresh surface and rasterizer each time (textures keep their blend-ready pixels).
void BM_GallerySoftwareRender(benchmark::State& state) {
  Gallery g;
  for (auto _ : state) {
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_GallerySoftwareRender)->Unit(benchmark::kMillisecond);

// The labels' share of the render: every other graphic switched off.
void BM_GallerySoftwareRenderTextOnly(benchmark::State& state) {
  Gallery g;
  for (platform::Graphic* graphic : g.engine->FindObjectsOfType<platform::Graphic>()) {
    if (!dynamic_cast<platform::UILabel*>(graphic)) graphic->SetEnabled(false);
  }
  for (auto _ : state) {
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_GallerySoftwareRenderTextOnly)->Unit(benchmark::kMillisecond);

// What a frame costs with nothing to draw: the clear and the surface.
void BM_GallerySoftwareRenderEmpty(benchmark::State& state) {
  Gallery g;
  for (platform::Graphic* graphic : g.engine->FindObjectsOfType<platform::Graphic>()) graphic->SetEnabled(false);
  for (auto _ : state) {
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_GallerySoftwareRenderEmpty)->Unit(benchmark::kMillisecond);

// The floor a screenshot is measured against: one 1080x1920 surface cleared with SDL's own fill,
// nothing drawn, no engine.
void BM_BareSurfaceClear(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    state.SkipWithError("no surface");
    return;
  }
  const Uint32 clear = SDL_MapRGBA(surface->format, 24, 26, 32, 255);
  for (auto _ : state) {
    SDL_FillRect(surface, nullptr, clear);
    benchmark::DoNotOptimize(surface->pixels);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSurfaceClear)->Unit(benchmark::kMillisecond);

void BM_GalleryScrollingFrame(benchmark::State& state) {
  Gallery g;
  float position = 1;
  for (auto _ : state) {
    position = position <= 0.02f ? 1 : position - 0.01f;
    g.scroll->SetVerticalNormalizedPosition(position);
    g.engine->RunFrame();
    SDL_Surface* frame = platform::UIRuntime::Get().RenderToSurface();
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_GalleryScrollingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
