#pragma once
// Sets its canvas's scale factor so that a reference resolution (portrait 1080x1920) fills the
// window: with SCALE_WITH_SCREEN_SIZE the factor blends the width and height ratios
// logarithmically by matchWidthOrHeight (0 width, 1 height); with EXPAND the whole reference fits
// on the screen and the canvas grows along the screen's longer side instead.
#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE, EXPAND };

  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler&) = default;

  ScaleMode GetScaleMode() const { return mode_; }
  void SetScaleMode(ScaleMode mode) { mode_ = mode; }
  Vector2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r) { reference_ = r; }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
  float ConstantScale() const { return constantScale_; }
  void SetConstantScale(float s) { constantScale_ = s; }

  // The factor for a screen of this pixel size.
  float ScaleFor(int width, int height) const;
  // Writes the factor for the current screen into the canvas on this object.
  void Apply();

  // A tablet is a screen squarer than a phone: min(w, h) / max(w, h) above 0.69.
  static bool IsTabletAspect(int width, int height);

  std::string TypeName() const override { return "CanvasScaler"; }

 private:
  ScaleMode mode_ = ScaleMode::SCALE_WITH_SCREEN_SIZE;
  Vector2 reference_ = {1080, 1920};
  float match_ = 0.5f;
  float constantScale_ = 1;
};

}  // namespace platform
