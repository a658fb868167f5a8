#pragma once
// The image widget: a sprite (or plain colour) drawn simple, nine-sliced, tiled or filled, with
// optional kept aspect. Filled images show fillAmount (0..1) of themselves, horizontally,
// vertically or radially from an origin, for progress bars and timers; a bordered sprite fills
// horizontally or vertically as its nine-sliced picture cut at the fill line.
#include <memory>
#include <optional>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

class Sprite;

class UIImage : public Graphic, public ILayoutElement {
 public:
  enum class Type { SIMPLE, SLICED, TILED, FILLED };
  enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_90, RADIAL_180, RADIAL_360 };
  // fillOrigin by method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90 the
  // corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 the edge 0 bottom,
  // 1 left, 2 top, 3 right; radial 360 the start 0 bottom, 1 right, 2 top, 3 left.
  enum Origin { LEFT = 0, RIGHT = 1, BOTTOM = 0, TOP = 1 };

  UIImage() = default;
  UIImage(const UIImage&) = default;

  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  // Loads by key; a miss leaves no sprite (a plain colour rect) and is logged.
  void SetSprite(std::string_view key);

  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on) { fillCenter_ = on; }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin < 0 ? 0 : (origin > 3 ? 3 : origin); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  // Shorthand for the grey material.
  void SetGray(bool gray) { SetMaterial(gray ? MaterialKind::GRAYSCALE : MaterialKind::DEFAULT); }

  // Sizes the rect to the sprite's pixel size (scaled by 100 / pixels per unit).
  void SetNativeSize();

  void PopulateMesh(Mesh& mesh) const override;

  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;

  std::string TypeName() const override { return "UIImage"; }

 private:
  void AddSimple(Mesh& mesh, const Rect& rect) const;
  // keep: only the part of the slices inside it (a filled bar).
  void AddSliced(Mesh& mesh, const Rect& rect, const std::optional<Rect>& keep = std::nullopt) const;
  void AddTiled(Mesh& mesh, const Rect& rect) const;
  void AddFilled(Mesh& mesh, const Rect& rect) const;
  Rect DrawRect() const;

  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::SIMPLE;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::RADIAL_360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
};

}  // namespace platform
