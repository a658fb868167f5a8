/*
 * Holds a colour as hue, saturation and value and edits it from pointer positions. A press picks
 * the active area, Apply turns the position into fractions of that area, and Assign brings the
 * numbers into range, moves the handles and fires the event if the colour changed. Code that sets
 * a colour goes through Assign as well, so the stored numbers and the visuals stay in step. Create
 * builds the child objects and gives the picker its references to them.
 */
#include "platform/widgets/UIColorPicker.h"

#include <algorithm>
#include <cmath>
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/widgets/UIHsvGradient.h"

namespace platform {

namespace {

constexpr float HANDLE_SIZE = 36;

// Wraps by dropping the whole part: 1.25 gives 0.25 and -0.25 gives 0.75. A tiny negative such as
// -1e-9 rounds up to exactly 1 in the subtraction, so the last line turns that into 0 to keep the
// result below 1.
float Wrap01(float h) {
  if (!std::isfinite(h)) return 0;
  h = h - std::floor(h);
  return h >= 1 ? 0 : h;
}

// The finite test comes first because std::clamp would let NaN through; infinities become 0 too,
// not 1.
float Clamp01Finite(float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }

// A small ring-like marker: a dark square with a light centre, not a raycast target so taps go
// to the area below it.
RectTransform* MakeHandle(GameObject* parent) {
  RectTransform* rt = RectTransform::Create("Handle", parent);
  rt->Place({0, 0}, {0, 0}, {HANDLE_SIZE, HANDLE_SIZE});
  auto* outer = rt->GetGameObject()->AddComponent<Graphic>();
  outer->SetColor(Color{0.05f, 0.05f, 0.08f, 1});
  outer->SetRaycastTarget(false);
  RectTransform* inner = RectTransform::Create("Centre", rt->GetGameObject());
  inner->SetAnchors({0, 0}, {1, 1});
  inner->SetOffsetMin({8, 8});
  inner->SetOffsetMax({-8, -8});
  auto* centre = inner->GetGameObject()->AddComponent<Graphic>();
  centre->SetColor(Color::White());
  centre->SetRaycastTarget(false);
  return rt;
}

}  // namespace

// Splits the hue circle into six sectors, with f the position inside the sector. In each, one
// channel stays at v, one at p, and the third falls along q or rises along t. Hue 0.5 with s and v
// at 1 gives h = 3, sector 3, f = 0, so p = 0, q = 1 and the result is (0, 1, 1), cyan.
Color UIColorPicker::HsvToRgb(float h, float s, float v, float alpha) {
  h = Wrap01(h) * 6;
  s = Clamp01Finite(s);
  v = Clamp01Finite(v);
  const int sector = std::min(static_cast<int>(h), 5);
  const float f = h - sector;
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

Vector3 UIColorPicker::RgbToHsv(const Color& color) {
  const float r = Clamp01Finite(color.r), g = Clamp01Finite(color.g), b = Clamp01Finite(color.b);
  const float max = std::max({r, g, b}), min = std::min({r, g, b});
  const float delta = max - min;
  float h = 0;
  // Near-greys skip this, which avoids dividing by a zero delta and leaves the hue at 0.
  if (delta > 1e-6f) {
    if (max == r) {
      h = (g - b) / delta;
    } else if (max == g) {
      h = 2 + (b - r) / delta;
    } else {
      h = 4 + (r - g) / delta;
    }
    // Reds that lean towards blue come out negative: (1, 0, 0.5) gives -0.5, then about -0.083,
    // which wraps to about 0.917.
    h = Wrap01(h / 6);
  }
  const float s = max > 1e-6f ? delta / max : 0;
  return {h, s, max};
}

UIColorPicker* UIColorPicker::Create(GameObject* parent, const std::string& name, Vector2 size) {
  RectTransform* root = RectTransform::Create(name, parent);
  root->SetSizeDelta(size);
  GameObject* object = root->GetGameObject();

  // The default width of 640 leaves 640 - 80 - 24 = 536 for the square; the floor of 1 keeps a
  // narrow picker from getting a negative width.
  const float squareWidth = std::max(size.x - HUE_BAR_WIDTH - GAP, 1.0f);
  RectTransform* squareRect = RectTransform::Create("SaturationValue", object);
  // Anchored to the full height of the left edge, so the zero height in the size delta means as
  // tall as the picker. The hue bar does the same on the right edge.
  squareRect->SetAnchors({0, 0}, {0, 1});
  squareRect->SetPivot({0, 0.5f});
  squareRect->SetAnchoredPosition({0, 0});
  squareRect->SetSizeDelta({squareWidth, 0});
  auto* square = squareRect->GetGameObject()->AddComponent<UIHsvGradient>();
  square->SetKind(UIHsvGradient::Kind::SATURATION_VALUE);

  RectTransform* hueRect = RectTransform::Create("Hue", object);
  hueRect->SetAnchors({1, 0}, {1, 1});
  hueRect->SetPivot({1, 0.5f});
  hueRect->SetAnchoredPosition({0, 0});
  hueRect->SetSizeDelta({HUE_BAR_WIDTH, 0});
  auto* hue = hueRect->GetGameObject()->AddComponent<UIHsvGradient>();
  hue->SetKind(UIHsvGradient::Kind::HUE_VERTICAL);

  auto* picker = object->AddComponent<UIColorPicker>();
  picker->square_ = square;
  picker->hueBar_ = hue;
  picker->squareHandle_ = MakeHandle(squareRect->GetGameObject());
  picker->hueHandle_ = MakeHandle(hueRect->GetGameObject());
  RectTransform* hueHandle = picker->hueHandle_.Get();
  // Spans the bar's width instead of sitting at a point, so the size delta makes the marker 12
  // wider than the bar and 16 high.
  hueHandle->SetAnchors({0, 0}, {1, 0});
  hueHandle->SetSizeDelta({12, 16});
  // Needed after the references are set: UpdateVisuals skips empty ones, so an earlier call could
  // not have placed the handles.
  picker->UpdateVisuals();
  return picker;
}

Color UIColorPicker::GetColor() const { return HsvToRgb(hue_, saturation_, value_, alpha_); }

void UIColorPicker::SetColor(const Color& color) {
  const Vector3 hsv = RgbToHsv(color);
  // A grey has no hue of its own: keep the picker's, and likewise the saturation of black.
  const float h = hsv.y > 1e-6f && hsv.z > 1e-6f ? hsv.x : hue_;
  const float s = hsv.z > 1e-6f ? hsv.y : saturation_;
  alpha_ = Clamp01Finite(color.a);
  Assign(h, s, hsv.z, false);
}

void UIColorPicker::SetHsv(float h, float s, float v) { Assign(h, s, v, true); }

void UIColorPicker::Assign(float h, float s, float v, bool notify) {
  const Color before = GetColor();
  hue_ = Wrap01(h);
  saturation_ = Clamp01Finite(s);
  value_ = Clamp01Finite(v);
  UpdateVisuals();
  // Compared as RGB, not as HSV: with saturation or value at 0, a new hue is stored and shown but
  // fires nothing, as the colour is the same.
  const Color after = GetColor();
  if (notify && !(after == before)) onColorChanged.Invoke(after);
}

bool UIColorPicker::Contains(const UIHsvGradient* area, Vector2 screen) const {
  if (!area || !area->GetGameObject()->ActiveInHierarchy()) return false;
  return area->ContainsScreenPoint(screen);
}

void UIColorPicker::OnPointerDown(PointerEventData& data) {
  // Cleared before the checks, so a refused press or one in the gap leaves no old area for later
  // drags to work on.
  active_ = Area::NONE;
  if (!interactable_ || !CanvasGroup::InteractableFor(GetGameObject())) return;
  if (Contains(square_.Get(), data.position)) {
    active_ = Area::SATURATION_VALUE;
  } else if (Contains(hueBar_.Get(), data.position)) {
    active_ = Area::HUE;
  }
  Apply(data.position);
}

void UIColorPicker::OnDrag(PointerEventData& data) {
  // Tested again on each move, so a picker switched off in the middle of a drag stops following
  // it.
  if (!interactable_ || !CanvasGroup::InteractableFor(GetGameObject())) return;
  Apply(data.position);
}

void UIColorPicker::OnEndDrag(PointerEventData& data) { active_ = Area::NONE; }

void UIColorPicker::Apply(Vector2 screen) {
  const UIHsvGradient* area = active_ == Area::SATURATION_VALUE ? square_.Get()
                              : active_ == Area::HUE            ? hueBar_.Get()
                                                                : nullptr;
  if (!area) return;
  const RectTransform* rt = area->GetRectTransform();
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screen);
  if (!local) return;
  const Rect r = rt->GetRect();
  // The position as a fraction from the left edge: with r.x = 0 and a width of 536, a local x of
  // 134 gives 0.25. Clamping holds a pointer outside the area at its nearest edge, and an empty
  // rectangle gives 0 instead of a division by zero.
  const float nx = r.width > 0 ? Clamp01Finite((local->x - r.x) / r.width) : 0;
  const float ny = r.height > 0 ? Clamp01Finite((local->y - r.y) / r.height) : 0;
  if (active_ == Area::SATURATION_VALUE) {
    Assign(hue_, nx, ny, true);
  } else {
    // The top of the bar is the full circle; keep it as the last red rather than wrapping.
    Assign(std::min(ny, 0.9999f), saturation_, value_, true);
  }
}

void UIColorPicker::OnEnable() { UpdateVisuals(); }

void UIColorPicker::UpdateVisuals() {
  if (UIHsvGradient* square = square_.Get()) square->SetHue(hue_);
  if (RectTransform* handle = squareHandle_.Get()) {
    // Both anchors meet at one fraction of the square, so saturation 0.25 and value 0.5 put the
    // handle a quarter across and halfway up, and it keeps that place when the square is resized.
    handle->SetAnchors({saturation_, value_}, {saturation_, value_});
    handle->SetAnchoredPosition({0, 0});
  }
  if (RectTransform* handle = hueHandle_.Get()) {
    handle->SetAnchors({0, hue_}, {1, hue_});
    handle->SetAnchoredPosition({0, 0});
  }
}

}  // namespace platform
