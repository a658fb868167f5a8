#pragma once
// The game's desktop window (windowed mode only): opens it with an SDL renderer, feeds its
// events to the engine at the events step (quit, focus, size) and to listeners such as input,
// and presents each frame. However the window is sized (F11 toggles full screen), the game's
// screen is the largest 9:16 rectangle inside it (16:9 in landscape), centred with dark bars.
// Headless runs never make one, so SDL video stays off.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <SDL.h>

namespace platform {

class Engine;

class Window {
 public:
  // Null (and a log line) when SDL cannot open a window here.
  static std::unique_ptr<Window> Open(std::string_view title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Registers the window's event and present steps with the engine.
  void Attach(Engine& engine);
  void PollEvents(Engine& engine);
  // Clears to the background colour and shows the frame.
  void Present();

  int AddEventListener(std::function<void(const SDL_Event&)> listener);
  void RemoveEventListener(int id);

  SDL_Window* Handle() const { return window_; }
  // The game's screen inside an output of that size: the largest 9:16 (portrait) or 16:9
  // rectangle that fits, centred.
  static SDL_Rect Letterbox(int width, int height, bool portrait);
  // Portrait letterboxes to 9:16, landscape to 16:9; the screen size follows at once.
  void SetPortrait(bool portrait);
  bool IsPortrait() const { return portrait_; }
  void ToggleFullScreen();
  // A point in window coordinates (as SDL's mouse events give them) in the game's screen
  // pixels, origin bottom-left.
  void WindowToScreen(int x, int y, float& screenX, float& screenY) const;
  SDL_Renderer* Renderer() const { return renderer_; }
  void SetClearColor(SDL_Color color) { clearColor_ = color; }
  // Draws the frame between the clear and the present (the UI runtime's renderer); none clears only.
  void SetDrawCallback(std::function<void(SDL_Renderer*)> draw) { draw_ = std::move(draw); }

 private:
  Window() = default;
  void UpdateScreenSize();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool portrait_ = true;
  // The game's screen inside the renderer's output, in output pixels.
  SDL_Rect viewport_{0, 0, 0, 0};
  // The arena's dark background until the renderer draws the scene over it.
  SDL_Color clearColor_{0x0D, 0x10, 0x20, 0xFF};
  struct Listener {
    int id;
    std::function<void(const SDL_Event&)> fn;
  };
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
  std::function<void(SDL_Renderer*)> draw_;
};

}  // namespace platform
