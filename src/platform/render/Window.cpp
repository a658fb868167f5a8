/*
 * Ties an SDL window and its renderer to the engine's frame: events are drained at one step and
 * the picture is presented at another. Size changes lead to UpdateScreenSize, which recomputes the
 * viewport and passes its size to Screen; drawing and pointer conversion both depend on that
 * viewport. Listeners and the draw callback are copied before they run, so they may replace or
 * remove themselves while running.
 */
#include "platform/render/Window.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/Screen.h"

namespace platform {

std::unique_ptr<Window> Window::Open(std::string_view title, int width, int height) {
  // Losing focus must not minimise the window: the game keeps running behind others.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError("window: SDL video unavailable: {}", SDL_GetError());
    return nullptr;
  }
  // Made only after SDL's subsystems have started, so every return below runs the destructor,
  // whose SDL_QuitSubSystem balances that start exactly once.
  auto window = std::unique_ptr<Window>(new Window());
  const std::string name(title);
  window->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->window_) {
    LogError("window: cannot open a {}x{} window: {}", width, height, SDL_GetError());
    return nullptr;
  }
  // However small the window gets, the game's screen keeps a few pixels.
  SDL_SetWindowMinimumSize(window->window_, 180, 180);
  // No vsync: the frame loop paces itself at the frame rate.
  window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!window->renderer_) {
    LogWarning("window: no accelerated renderer ({}); drawing in software", SDL_GetError());
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!window->renderer_) {
    LogError("window: no renderer: {}", SDL_GetError());
    return nullptr;
  }
  window->UpdateScreenSize();
  return window;
}

Window::~Window() {
  // The renderer belongs to the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Attach(Engine& engine) {
  // Both hooks hold plain pointers, so the window must stay alive for as long as the engine can
  // run them.
  engine.AddFrameHook(FrameStep::EVENTS, [this, &engine] { PollEvents(engine); });
  engine.AddFrameHook(FrameStep::RENDER, [this] { Present(); });
}

void Window::UpdateScreenSize() {
  int w = 0, h = 0;
  // The renderer's output size is in real pixels, which the viewport needs; the window size in
  // points is only the fallback. If neither gives a positive size, the last viewport and screen
  // size stay in force.
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    if (!window_) return;
    SDL_GetWindowSize(window_, &w, &h);
  }
  if (w <= 0 || h <= 0) return;
  viewport_ = Letterbox(w, h, portrait_);
  if (renderer_) SDL_RenderSetViewport(renderer_, &viewport_);
  Screen::SetSize(viewport_.w, viewport_.h);
}

SDL_Rect Window::Letterbox(int width, int height, bool portrait) {
  // The largest rectangle of the game's shape that fits, centred: the rest are bars.
  const double aspect = portrait ? 9.0 / 16.0 : 16.0 / 9.0;
  // Tries the full width first and falls back to the full height when that is too tall. For
  // 1920x1080 in portrait, the width would need a height of 3413, so the height stays 1080, the
  // width becomes 608 and the left bar is 656 pixels.
  int fw = width, fh = static_cast<int>(width / aspect + 0.5);
  if (fh > height) {
    fh = height;
    fw = static_cast<int>(height * aspect + 0.5);
  }
  // Keeps both sides at least one pixel even for a zero input.
  fw = std::max(fw, 1);
  fh = std::max(fh, 1);
  return SDL_Rect{(width - fw) / 2, (height - fh) / 2, fw, fh};
}

void Window::SetPortrait(bool portrait) {
  if (portrait == portrait_) return;
  portrait_ = portrait;
  // SDL's desktop full-screen flag includes the plain full-screen bit, so this test holds for
  // either kind.
  const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!fullScreen) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // A window whose shape disagrees with the new orientation has its sides swapped: 720x1280
    // becomes 1280x720 for landscape. In full screen only the letterbox changes.
    if ((ww < wh) != portrait) SDL_SetWindowSize(window_, wh, ww);
  }
  UpdateScreenSize();
}

void Window::ToggleFullScreen() {
  const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    LogWarning("window: full screen refused: {}", SDL_GetError());
  UpdateScreenSize();
}

// Goes from window points to output pixels, then to an offset inside the viewport, then to screen
// pixels with y turned upward. Nothing is clamped, so a point over the bars gives coordinates
// outside the screen, such as a negative x to the left of it.
void Window::WindowToScreen(int x, int y, float& screenX, float& screenY) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) ow = ww, oh = wh;
  // High-density displays have more output pixels than window points.
  const float px = x * (ow / static_cast<float>(std::max(ww, 1))) - static_cast<float>(viewport_.x);
  const float py = y * (oh / static_cast<float>(std::max(wh, 1))) - static_cast<float>(viewport_.y);
  const float sx = Screen::Width() / static_cast<float>(std::max(viewport_.w, 1));
  const float sy = Screen::Height() / static_cast<float>(std::max(viewport_.h, 1));
  screenX = px * sx;
  screenY = Screen::Height() - py * sy;
}

void Window::PollEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) engine.RequestQuit();
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocus(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
        default: break;
      }
    }
    // Ignoring key repeats makes a held F11 toggle once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) ToggleFullScreen();
    // The count is fixed before the calls, so a listener added while an event is being delivered
    // first hears the next one.
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!listeners_[i].fn) continue;
      // Calling a copy keeps the function alive if it removes itself, or if adding a listener
      // moves the vector's storage.
      auto fn = listeners_[i].fn;
      ErrorBoundary::Run("window event listener", nullptr, [&] { fn(event); });
    }
  }
  // Removal only empties the function; the entries are erased here, after the loops, so indices
  // stay valid during delivery.
  std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
}

void Window::Present() {
  SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  // The clear covers the bars as well; drawing stays inside the game's screen.
  SDL_RenderClear(renderer_);
  // Set again for each frame, so a viewport left behind by the draw callback does not carry over.
  SDL_RenderSetViewport(renderer_, &viewport_);
  if (draw_) {
    auto draw = draw_;
    ErrorBoundary::Run("window draw", nullptr, [&] { draw(renderer_); });
  }
  SDL_RenderPresent(renderer_);
}

int Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  const int id = nextListener_++;
  listeners_.push_back({id, std::move(listener)});
  return id;
}

void Window::RemoveEventListener(int id) {
  for (auto& l : listeners_) {
    if (l.id == id) l.fn = nullptr;
  }
}

}  // namespace platform
