/*
 * Works out how many pixels one canvas unit takes and writes that to a root canvas that is not in
 * world space. Apply reads the screen size at the call, so a resize needs another call.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

float CanvasScaler::ScaleFor(int width, int height) const {
  if (mode_ == ScaleMode::CONSTANT_PIXEL_SIZE) return constantScale_;
  if (width <= 0 || height <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
  // Blending in log space keeps halving the width and doubling the height symmetric.
  if (mode_ == ScaleMode::EXPAND) return std::min(width / reference_.x, height / reference_.y);
  const float logWidth = std::log2(width / reference_.x);
  const float logHeight = std::log2(height / reference_.y);
  // For 2160x1920 against 1080x1920 the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41, where
  // EXPAND gives 1.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == Canvas::RenderMode::WORLD_SPACE) return;
  canvas->SetScaleFactor(ScaleFor(Screen::Width(), Screen::Height()));
}

bool CanvasScaler::IsTabletAspect(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // Shorter side over longer makes rotation irrelevant: 1536x2048 gives 0.75, a tablet, and
  // 1080x1920 gives 0.5625, a phone.
  const float ratio = static_cast<float>(std::min(width, height)) / static_cast<float>(std::max(width, height));
  return ratio > 0.69f;
}

}  // namespace platform
