#pragma once
// The UI's place in the frame: it is made for the current engine on first use and lives as
// long as that engine. At the event-system step it dispatches input; at the layout step it
// places root canvases, rebuilds layout and, with a window attached, draws the frame through
// it. Headless it draws only for screenshots. It also registers the UI's script commands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Surface;

namespace platform {

class Canvas;
class Engine;
class EventSystem;
class SafeArea;
class SdlDrawListBackend;
class Window;

class UIRuntime {
 public:
  // The runtime of Engine::Current(), made (and hooked into the frame) on first use.
  static UIRuntime& Get();
  static UIRuntime* TryGet();
  ~UIRuntime();

  // Draws every frame through this window and takes its pointer, key and text events.
  void AttachWindow(Window* window);
  Window* AttachedWindow() const { return window_; }

  EventSystem& Events() { return *events_; }

  // What the layout step does before drawing: orientation, canvas placement, layout.
  void UpdateCanvases();
  // The whole scene as draw commands for the current screen size.
  DrawList BuildDrawList();
  // Software-renders the scene now; the caller frees the surface.
  SDL_Surface* RenderToSurface();
  bool SaveScreenshot(const std::string& file);

  // tap, tap-at, hold, drag, type, screenshot, back; safe to call more than once.

 private:
  explicit UIRuntime(Engine* engine);
  void Install(const std::shared_ptr<UIRuntime>& self);
  void OnWindowEvent(const void* sdlEvent);
  // Finds the canvases and safe areas again when the engine's components have changed.
  void RefreshPlacements();

  Engine* engine_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<SdlDrawListBackend> windowRenderer_;
  Window* window_ = nullptr;
  int windowListener_ = 0;
  // Every canvas and safe area, active or not, in creation order, as of placementsVersion_.
  std::vector<Canvas*> canvases_;
  std::vector<SafeArea*> safeAreas_;
  uint64_t placementsVersion_ = 0;
  bool placementsFound_ = false;
};

}  // namespace platform
