#pragma once
// The base of everything drawn on a canvas (images, labels, raw images): a colour, a material,
// whether taps stop on it, whether masks clip it. A derived widget describes its look in
// PopulateMesh, in its rect's local space; the renderer calls it each drawn frame, applies the
// tint, the canvas-group alpha and the mask clip, and hit-tests it for the event system.
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/render/DrawMaterial.h"
#include "platform/render/Mesh.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  const Color& GetColor() const { return color_; }
  virtual void SetColor(const Color& color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  // A multiplier on top of the colour, kept apart from it: the interactive widgets' state tint
  // (pressed, disabled) lives here, so code and tweens own the colour itself.
  const Color& Tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }
  // What is drawn: the colour times the tint.
  Color DrawnColor() const { return color_ * tint_; }

  MaterialKind Material() const { return material_; }
  void SetMaterial(MaterialKind material) { material_ = material; }

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  bool Maskable() const { return maskable_; }
  void SetMaskable(bool on) { maskable_ = on; }

  // A clip of this graphic's own in screen pixels (origin lower-left), as a scroll view or a
  // reveal effect sets it; intersected with the rect masks above and honoured by hit tests too.
  // It applies whether or not the graphic is maskable.
  void SetClipRect(const Rect& screenRect) { clipRect_ = screenRect; }
  void DisableClipRect() { clipRect_.reset(); }
  const std::optional<Rect>& ClipRect() const { return clipRect_; }
  // Where this graphic may draw: its own clip rect cut by the rect masks (when it is
  // maskable); nothing when unclipped.
  std::optional<Rect> EffectiveClip() const;
  // Where it may be hit: the same, except that taps stay inside the masks even when it is not
  // maskable.
  std::optional<Rect> HitClip() const;

  RectTransform* GetRectTransform() const;
  Canvas* GetCanvas() const;

  // Fills mesh with this graphic's triangles in local space; the base draws its rect in its
  // colour.
  virtual void PopulateMesh(Mesh& mesh) const;
  // What the renderer draws: PopulateMesh, then each enabled mesh effect on the same object
  // (outline, gradient, shine) in the order they were added.
  void BuildMesh(Mesh& mesh) const;
  // Whether a tap at this local point (inside the rect) lands on the graphic; the base says yes.
  virtual bool IsRaycastLocationValid(Vector2 localPoint) const { return true; }

  // Whether a screen pixel falls inside its rect (and so may hit it), through its canvas.
  bool ContainsScreenPoint(Vector2 screen) const;

  std::string TypeName() const override { return "Graphic"; }

 protected:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  MaterialKind material_ = MaterialKind::DEFAULT;
  bool raycastTarget_ = true;
  bool maskable_ = true;
  std::optional<Rect> clipRect_;
};

}  // namespace platform
