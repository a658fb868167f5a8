#include "platform/render/Window.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/engine/Screen.h"

namespace platform {

std::unique_ptr<Window> Window::Open(std::string_view title, int width, int height) {
  // Losing focus must not minimise the window: the game keeps running behind others.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError("window: SDL video unavailable: {}", SDL_GetError());
    return nullptr;
  }
  auto window = std::unique_ptr<Window>(new Window());
  const std::string name(title);
  window->window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window->window_) {
    LogError("window: cannot open a {}x{} window: {}", width, height, SDL_GetError());
    return nullptr;
  }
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
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Attach(Engine& engine) {
  engine.AddFrameHook(FrameStep::EVENTS, [this, &engine] { PollEvents(engine); });
  engine.AddFrameHook(FrameStep::RENDER, [this] { Present(); });
}

void Window::UpdateScreenSize() {
  int w = 0, h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    Screen::SetSize(w, h);
  } else if (window_) {
    SDL_GetWindowSize(window_, &w, &h);
    Screen::SetSize(w, h);
  }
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
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!listeners_[i].fn) continue;
      auto fn = listeners_[i].fn;
      ErrorBoundary::Run("window event listener", nullptr, [&] { fn(event); });
    }
  }
  std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
}

void Window::Present() {
  SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
  SDL_RenderClear(renderer_);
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
