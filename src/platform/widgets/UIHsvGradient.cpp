/*
 * Fills a mesh with one quad for the square or six for the hue bar and leaves the shades in
 * between to the blending of the corner colours. hue_ matters only to the square.
 */
#include "platform/widgets/UIHsvGradient.h"

#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIColorPicker.h"

namespace platform {

void UIHsvGradient::PopulateMesh(Mesh& mesh) const {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  const Rect r = rt->GetRect();
  const Color tint = color_;
  // The graphic's own colour multiplies every corner, so white leaves the picture as it is and a
  // lower alpha fades it.
  auto vertex = [&](float x, float y, Color c) { return UIVertex{{x, y}, c * tint, {0, 0}}; };
  mesh.SetTexture(nullptr);
  if (kind_ == Kind::SATURATION_VALUE) {
    // Bilinear blending of these corners is exact: colour = value * lerp(white, hue, saturation).
    const Color hue = UIColorPicker::HsvToRgb(hue_, 1, 1);
    mesh.AddQuad(vertex(r.x, r.y, Color::Black()), vertex(r.x, r.y + r.height, Color::White()),
                 vertex(r.x + r.width, r.y + r.height, hue), vertex(r.x + r.width, r.y, Color::Black()));
    return;
  }
  // Six bands between the primary and secondary hues: RGB is linear in hue within each.
  constexpr int BANDS = 6;
  for (int i = 0; i < BANDS; ++i) {
    // Band 1 runs from 1/6 to 2/6, yellow to green. Neighbouring bands compute the same hue at
    // their common edge, so no seam shows.
    const float t0 = static_cast<float>(i) / BANDS, t1 = static_cast<float>(i + 1) / BANDS;
    const Color c0 = UIColorPicker::HsvToRgb(t0, 1, 1), c1 = UIColorPicker::HsvToRgb(t1, 1, 1);
    if (kind_ == Kind::HUE_VERTICAL) {
      const float y0 = r.y + r.height * t0, y1 = r.y + r.height * t1;
      mesh.AddQuad(vertex(r.x, y0, c0), vertex(r.x, y1, c1), vertex(r.x + r.width, y1, c1),
                   vertex(r.x + r.width, y0, c0));
    } else {
      const float x0 = r.x + r.width * t0, x1 = r.x + r.width * t1;
      mesh.AddQuad(vertex(x0, r.y, c0), vertex(x0, r.y + r.height, c0), vertex(x1, r.y + r.height, c1),
                   vertex(x1, r.y, c1));
    }
  }
}

}  // namespace platform
