/*
 * Holds an orientation request until the runtime applies it, then swaps the screen between
 * portrait and landscape. The state is shared by the whole process, and a later request before the
 * switch replaces the earlier one.
 */
#include "platform/ui/Display.h"

#include <SDL.h>

#include "platform/engine/Screen.h"
#include "platform/render/Window.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIRuntime.h"

namespace platform {
namespace {
Orientation current = Orientation::PORTRAIT;
Orientation pending = Orientation::PORTRAIT;
bool hasPending = false;
}  // namespace

void Display::SetOrientation(Orientation orientation) {
  pending = orientation;
  hasPending = true;
  UIRuntime::Get();  // the switch happens at its events step
}

// A pending request is reported at once, before the screen size has changed.
Orientation Display::GetOrientation() { return hasPending ? pending : current; }

bool Display::IsTablet() { return CanvasScaler::IsTabletAspect(Screen::Width(), Screen::Height()); }

bool Display::ApplyPendingOrientation() {
  if (!hasPending) return false;
  hasPending = false;
  current = pending;
  const int w = Screen::Width(), h = Screen::Height();
  const bool portraitNow = w <= h;
  const bool wantPortrait = current == Orientation::PORTRAIT;
  // The orientation is already recorded here; false only says that no size changed, as when the
  // shape already fits or the screen is square.
  if (portraitNow == wantPortrait || w == h) return false;
  UIRuntime* ui = UIRuntime::TryGet();
  if (Window* window = ui ? ui->AttachedWindow() : nullptr) {
    // The window letterboxes to the new shape and sets the screen size itself.
    window->SetPortrait(wantPortrait);
    return true;
  }
  // Without a window the sides are swapped directly: 1080x1920 becomes 1920x1080.
  Screen::SetSize(h, w);
  return true;
}

void Display::Reset() {
  current = pending = Orientation::PORTRAIT;
  hasPending = false;
}

}  // namespace platform
