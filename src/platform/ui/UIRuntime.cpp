/*
 * Ties the UI to an engine's frame and, if one is attached, to a window. Get makes the runtime on
 * first use and hooks it into the engine; window events are queued as input, which the event
 * system processes in its own frame step. Each update places root canvases, then safe areas, then
 * rebuilds layout, after which a fresh render queue yields the draw list. With a window this
 * happens in its draw callback; without one the render step only updates the layout.
 */
#include "platform/ui/UIRuntime.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/render/SdlDrawListBackend.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/SafeArea.h"

namespace platform {
namespace {
// Held weakly, so that this record does not keep a runtime alive after its engine has dropped the
// hooks.
std::weak_ptr<UIRuntime>& CurrentRuntime() {
  static std::weak_ptr<UIRuntime> runtime;
  return runtime;
}
Engine*& CurrentEngine() {
  static Engine* engine = nullptr;
  return engine;
}
}  // namespace

UIRuntime* UIRuntime::TryGet() {
  auto runtime = CurrentRuntime().lock();
  // A runtime made for another engine does not count, even while it still exists; Get then makes a
  // new one.
  if (!runtime || CurrentEngine() != Engine::TryCurrent()) return nullptr;
  return runtime.get();
}

UIRuntime& UIRuntime::Get() {
  if (UIRuntime* ui = TryGet()) return *ui;
  Engine* engine = Engine::TryCurrent();
  if (!engine) {
    // No engine: a runtime that hooks nothing, so that callers never crash.
    static std::shared_ptr<UIRuntime> detached(new UIRuntime(nullptr));
    return *detached;
  }
  std::shared_ptr<UIRuntime> runtime(new UIRuntime(engine));
  // Recorded before the resets and Install, so that a call to Get from within them would find this
  // runtime instead of making a second.
  CurrentRuntime() = runtime;
  CurrentEngine() = engine;
  Input::Reset();
  Display::Reset();
  // Install stores a shared pointer in a hook. Without it the runtime would die with the local
  // pointer and the returned reference would dangle.
  runtime->Install(runtime);
  return *runtime;
}

UIRuntime::UIRuntime(Engine* engine) : engine_(engine), events_(std::make_unique<EventSystem>()) {}

UIRuntime::~UIRuntime() {
  // The window is gone by now or detached; the renderer's textures went with it.
  if (windowRenderer_) (void)windowRenderer_.release();
}

void UIRuntime::Install(const std::shared_ptr<UIRuntime>& self) {
  if (!engine_) return;
  // The engine's hook list owns the runtime: it lives exactly as long as its engine.
  engine_->AddFrameHook(FrameStep::EVENTS, [self] { Display::ApplyPendingOrientation(); });
  // A plain this is enough here, because the first hook's copy of self keeps the runtime alive.
  engine_->AddFrameHook(FrameStep::EVENT_SYSTEM, [this] { events_->Process(); });
  engine_->AddFrameHook(FrameStep::RENDER, [this] {
    // Windowed, the window's present step draws (and lays out) the frame.
    if (!window_) UpdateCanvases();
  });
}

void UIRuntime::AttachWindow(Window* window) {
  // The old listener and callback both refer to this runtime and its renderer, so they are taken
  // off before the renderer is destroyed. Passing null only detaches.
  if (window_) {
    window_->RemoveEventListener(windowListener_);
    window_->SetDrawCallback(nullptr);
    windowRenderer_.reset();
  }
  window_ = window;
  if (!window_) return;
  // SDL reads this hint when a texture is created, so it is set before the renderer that will make
  // them.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  windowRenderer_ = std::make_unique<SdlDrawListBackend>(window_->Renderer());
  windowListener_ = window_->AddEventListener([this](const SDL_Event& e) { OnWindowEvent(&e); });
  window_->SetDrawCallback([this](SDL_Renderer*) {
    UpdateCanvases();
    windowRenderer_->Draw(BuildDrawList());
  });
}

void UIRuntime::OnWindowEvent(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  auto toScreen = [&](int x, int y) {
    Vector2 at;
    window_->WindowToScreen(x, y, at.x, at.y);
    return at;
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        Input::QueuePointer({PointerSample::Kind::DOWN, toScreen(e.button.x, e.button.y), {}});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        Input::QueuePointer({PointerSample::Kind::UP, toScreen(e.button.x, e.button.y), {}});
      break;
    case SDL_MOUSEMOTION:
      // Moves are queued only while the left button is held; plain hovering produces no samples.
      if (e.motion.state & SDL_BUTTON_LMASK)
        Input::QueuePointer({PointerSample::Kind::MOVE, toScreen(e.motion.x, e.motion.y), {}});
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The pointer position for a wheel step is asked from SDL, since it is not taken from the
      // event.
      SDL_GetMouseState(&x, &y);
      Input::QueuePointer(
          {PointerSample::Kind::WHEEL, toScreen(x, y), {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}});
      break;
    }
    case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
    case SDL_KEYDOWN: {
      // Either Ctrl or the GUI key (Command on a Mac) works for the clipboard shortcuts.
      const bool ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: Input::QueueBack(); break;
        case SDLK_BACKSPACE: Input::QueueEditKey(EditKey::BACKSPACE); break;
        case SDLK_DELETE: Input::QueueEditKey(EditKey::DELETE); break;
        case SDLK_LEFT: Input::QueueEditKey(EditKey::LEFT); break;
        case SDLK_RIGHT: Input::QueueEditKey(EditKey::RIGHT); break;
        case SDLK_HOME: Input::QueueEditKey(EditKey::HOME); break;
        case SDLK_END: Input::QueueEditKey(EditKey::END); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Input::QueueEditKey(EditKey::SUBMIT); break;
        case SDLK_v:
          if (ctrl) Input::QueueEditKey(EditKey::PASTE);
          break;
        case SDLK_c:
          if (ctrl) Input::QueueEditKey(EditKey::COPY);
          break;
        case SDLK_x:
          if (ctrl) Input::QueueEditKey(EditKey::CUT);
          break;
        case SDLK_a:
          if (ctrl) Input::QueueEditKey(EditKey::SELECT_ALL);
          break;
        default: break;
      }
      break;
    }
    default: break;
  }
}

void UIRuntime::RefreshPlacements() {
  // The scene is searched again only when the engine's component version has changed.
  if (placementsFound_ && placementsVersion_ == engine_->ComponentsVersion()) return;
  canvases_ = engine_->FindObjectsOfType<Canvas>(true);
  safeAreas_ = engine_->FindObjectsOfType<SafeArea>(true);
  placementsVersion_ = engine_->ComponentsVersion();
  placementsFound_ = true;
}

void UIRuntime::UpdateCanvases() {
  if (!engine_) return;
  // Every frame: a walk of all the components for the few canvases among them cost more than the
  // placing itself once many screens stood built and hidden.
  RefreshPlacements();
  // The lists outlive single frames, so life and activity are tested at each use, life first.
  const auto placed = [](const Component* c) { return c->IsAlive() && c->GetGameObject()->ActiveInHierarchy(); };
  std::vector<Canvas*> roots;
  // Loops over a copy, because a refresh triggered from inside the loop would replace the list
  // being walked.
  for (Canvas* c : std::vector<Canvas*>(canvases_)) {
    if (!placed(c) || !c->IsEnabled() || !c->IsRootCanvas()) continue;
    // The scaler runs before the canvas is placed, so that the placement sees its result.
    if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled()) scaler->Apply();
    c->UpdateRootPlacement();
    roots.push_back(c);
  }
  RefreshPlacements();  // a canvas placed above may have made some
  for (SafeArea* s : std::vector<SafeArea*>(safeAreas_)) {
    if (placed(s) && s->IsEnabled() && s->Follows()) s->Apply();
  }
  // Layout comes last, as it depends on the canvas sizes and safe-area anchors set above.
  for (Canvas* c : roots) LayoutRebuilder::RebuildSubtree(c->GetGameObject());
}

DrawList UIRuntime::BuildDrawList() {
  DrawList list;
  if (!engine_) return list;
  RenderQueue::Collect(*engine_).Build(list, Screen::Width(), Screen::Height());
  return list;
}

SDL_Surface* UIRuntime::RenderToSurface() {
  // Brings the layout up to date first, since with a window attached the render hook does not. The
  // caller must free the returned surface.
  UpdateCanvases();
  return SdlDrawListBackend::RenderToSurface(BuildDrawList(), Screen::Width(), Screen::Height());
}

bool UIRuntime::SaveScreenshot(const std::string& file) {
  SDL_Surface* surface = RenderToSurface();
  const bool ok = SdlDrawListBackend::SavePng(surface, file);
  // The surface can be null when rendering fails, and the result then comes from SavePng alone.
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
