/*
 * Turns a sprite and a rect into quads or a triangle fan. PopulateMesh takes the rect from
 * DrawRect, sets the texture and passes both on to one Add method by type. AddSliced serves two of
 * them: the sliced type, and straight fills of a bordered sprite, where it also cuts the result at
 * the fill line. Rect y grows upwards while texture v grows downwards, so the methods that cut a
 * picture flip v.
 */
#include "platform/widgets/UIImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
constexpr int MAX_TILES = 4096;

// Where a ray from c at angle degrees leaves rect.
Vector2 RayExit(const Rect& r, Vector2 c, float degrees) {
  const float dx = std::cos(degrees * DEG), dy = std::sin(degrees * DEG);
  // Takes the nearest of the sides the ray faces. From the middle of a 100 wide square at 0
  // degrees that is 50, the right side. The small thresholds skip sides the ray runs along: at 90
  // degrees the cosine is a hair off 0, and from a point on the left edge it would otherwise give
  // a distance of 0.
  float t = 1e30f;
  if (dx > 1e-6f) t = std::min(t, (r.XMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.XMin() - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.YMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.YMin() - c.y) / dy);
  if (t > 1e29f) t = 0;
  return {std::clamp(c.x + dx * t, r.XMin(), r.XMax()), std::clamp(c.y + dy * t, r.YMin(), r.YMax())};
}
}  // namespace

void UIImage::SetSprite(std::string_view key) { sprite_ = Sprite::Load(key); }

void UIImage::SetNativeSize() {
  if (RectTransform* rt = GetRectTransform(); rt && sprite_) {
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::HORIZONTAL, PreferredWidth());
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::VERTICAL, PreferredHeight());
  }
}

// Sized for 100 pixels per unit: 64 pixels at 100 give 64, at 200 give 32.
float UIImage::PreferredWidth() const { return sprite_ ? sprite_->Width() * 100 / sprite_->PixelsPerUnit() : 0; }
float UIImage::PreferredHeight() const { return sprite_ ? sprite_->Height() * 100 / sprite_->PixelsPerUnit() : 0; }

Rect UIImage::DrawRect() const {
  const RectTransform* rt = GetRectTransform();
  Rect r = rt ? rt->GetRect() : Rect{};
  // The height tests keep both divisions below from dividing by 0. Sliced and tiled images use the
  // full rect regardless of the setting.
  if (preserveAspect_ && sprite_ && sprite_->Height() > 0 && r.height > 0 &&
      (type_ == Type::SIMPLE || type_ == Type::FILLED)) {
    const float spriteAspect = sprite_->Width() / sprite_->Height();
    const float rectAspect = r.width / r.height;
    // The wider sprite keeps the width and is centred in height: a 200 by 100 sprite in a 100 by
    // 100 rect is drawn 50 high, 25 up from the bottom.
    if (spriteAspect > rectAspect) {
      const float h = r.width / spriteAspect;
      r = Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
    } else {
      const float w = r.height * spriteAspect;
      r = Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
    }
  }
  return r;
}

void UIImage::PopulateMesh(Mesh& mesh) const {
  const Rect r = DrawRect();
  if (r.width <= 0 || r.height <= 0) return;
  // Without a picture the white texture stands in, so the image is a plain area of color_.
  mesh.SetTexture(sprite_ && sprite_->GetTexture() ? sprite_->GetTexture() : Texture::White());
  switch (type_) {
    case Type::SIMPLE: AddSimple(mesh, r); break;
    case Type::SLICED:
      if (sprite_ && !sprite_->Border().IsZero())
        AddSliced(mesh, r);
      else
        AddSimple(mesh, r);
      break;
    case Type::TILED: AddTiled(mesh, r); break;
    case Type::FILLED: AddFilled(mesh, r); break;
  }
}

void UIImage::AddSimple(Mesh& mesh, const Rect& r) const {
  mesh.AddQuad(r, sprite_ ? sprite_->UV() : Rect(0, 0, 1, 1), color_);
}

// Needs a sprite; both callers test for one with a border first. An empty keep draws the whole
// image.
void UIImage::AddSliced(Mesh& mesh, const Rect& r, const std::optional<Rect>& keep) const {
  const SpriteBorder& b = sprite_->Border();
  const float unit = 100 / sprite_->PixelsPerUnit();
  float left = b.left * unit, right = b.right * unit, bottom = b.bottom * unit, top = b.top * unit;
  // Borders wider than the rect shrink in proportion so the corners never overlap.
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 30 in a width of 40 become 20 and 20, with nothing left for the middle
    // column.
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    const float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const Rect uv = sprite_->UV();
  // Texture borders are taken in the sprite's own pixels, not the shrunken sizes above, so a
  // squeezed corner still shows its full picture.
  const float tw = static_cast<float>(sprite_->GetTexture()->Width()),
              th = static_cast<float>(sprite_->GetTexture()->Height());
  const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
  const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
  // u left to right; v top to bottom, so the rows run from the picture's bottom upwards.
  const float us[4] = {uv.XMin(), uv.XMin() + b.left / tw, uv.XMax() - b.right / tw, uv.XMax()};
  const float vs[4] = {uv.YMax(), uv.YMax() - b.bottom / th, uv.YMin() + b.top / th, uv.YMin()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter_) continue;
      // Drops cells squeezed to nothing, which also keeps the divisions by the part's size below
      // valid.
      if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
      Rect part = Rect::MinMax(xs[col], ys[row], xs[col + 1], ys[row + 1]);
      Rect uvPart = Rect::MinMax(us[col], vs[row + 1], us[col + 1], vs[row]);
      if (keep) {
        // Only what lies inside keep, its picture cut to match (v runs downwards).
        const Rect cut = Rect::Intersect(part, *keep);
        if (cut.width <= 0 || cut.height <= 0) continue;
        // Texture distance per unit of rect. A part 20 wide over 0.2 of the texture gives 0.01, so
        // cutting 10 off its right moves that texture edge by 0.1.
        const float du = uvPart.width / part.width, dv = uvPart.height / part.height;
        uvPart = Rect::MinMax(
            uvPart.XMin() + (cut.XMin() - part.XMin()) * du, uvPart.YMin() + (part.YMax() - cut.YMax()) * dv,
            uvPart.XMax() - (part.XMax() - cut.XMax()) * du, uvPart.YMax() - (cut.YMin() - part.YMin()) * dv);
        part = cut;
      }
      mesh.AddQuad(part, uvPart, color_);
    }
  }
}

void UIImage::AddTiled(Mesh& mesh, const Rect& r) const {
  if (!sprite_) {
    AddSimple(mesh, r);
    return;
  }
  // Doubling both sides quarters the count: 10 by 10 tiles in a 1000 by 1000 rect would be 10000,
  // so they become 20 by 20 and 2500.
  float tileW = PreferredWidth(), tileH = PreferredHeight();
  // A tile without size would never move the loops forward.
  if (tileW <= 0 || tileH <= 0) return;
  // Too many tiles would flood the renderer: tiles grow instead.
  while ((r.width / tileW) * (r.height / tileH) > MAX_TILES) {
    tileW *= 2;
    tileH *= 2;
  }
  const Rect uv = sprite_->UV();
  // Tiles start at the bottom left, and the last row and column are cut to fit. The small
  // tolerance avoids a sliver of a tile left by rounding.
  for (float y = r.YMin(); y < r.YMax() - 1e-3f; y += tileH) {
    const float h = std::min(tileH, r.YMax() - y);
    for (float x = r.XMin(); x < r.XMax() - 1e-3f; x += tileW) {
      const float w = std::min(tileW, r.XMax() - x);
      // A cut tile shows the picture's left and bottom part.
      const Rect part(uv.x, uv.YMax() - uv.height * (h / tileH), uv.width * (w / tileW), uv.height * (h / tileH));
      mesh.AddQuad(Rect(x, y, w, h), part, color_);
    }
  }
}

void UIImage::AddFilled(Mesh& mesh, const Rect& r) const {
  if (fillAmount_ <= 0) return;
  const Rect uv = sprite_ ? sprite_->UV() : Rect(0, 0, 1, 1);
  auto uvAt = [&](Vector2 p) {
    const Vector2 n = r.Normalized(p);
    return Vector2{uv.x + uv.width * n.x, uv.YMax() - uv.height * n.y};
  };
  if (fillMethod_ == FillMethod::HORIZONTAL || fillMethod_ == FillMethod::VERTICAL) {
    Rect part = r;
    if (fillMethod_ == FillMethod::HORIZONTAL) {
      part.width = r.width * fillAmount_;
      // Origin 1 fills from the right, other values from the left: a quarter of 200 is 50 wide and
      // starts at 150.
      if (fillOrigin_ == 1) part.x = r.XMax() - part.width;
    } else {
      part.height = r.height * fillAmount_;
      if (fillOrigin_ == 1) part.y = r.YMax() - part.height;
    }
    // A bordered sprite fills as a nine-sliced bar cut at the fill line: its ends keep their
    // shape instead of the whole picture squeezing into the filled part.
    if (sprite_ && !sprite_->Border().IsZero()) {
      AddSliced(mesh, r, part);
      return;
    }
    // Takes the texture at the part's own corners, so the fill uncovers the picture instead of
    // squeezing it. The lower corner has the larger v, hence the swapped y values.
    const Vector2 a = uvAt(part.Min()), b = uvAt(part.Max());
    mesh.AddQuad(part, Rect::MinMax(a.x, b.y, b.x, a.y), color_);
    return;
  }
  Vector2 centre;
  float start = 0, range = 360;
  // Indexes tables of four in the radial modes, so it must be 0 to 3 there.
  const int o = fillOrigin_;
  if (fillMethod_ == FillMethod::RADIAL_90) {
    const Vector2 corners[4] = {r.Min(), {r.XMin(), r.YMax()}, r.Max(), {r.XMax(), r.YMin()}};
    // Angles run counterclockwise from the right and point from the corner into the rect. From the
    // bottom left, a clockwise fill starts at 90, straight up, and ends at 0 along the bottom.
    const float inward[4] = {45, 315, 225, 135};
    centre = corners[o];
    range = 90;
    start = fillClockwise_ ? inward[o] + 45 : inward[o] - 45;
  } else if (fillMethod_ == FillMethod::RADIAL_180) {
    const Vector2 edges[4] = {
        {r.Center().x, r.YMin()}, {r.XMin(), r.Center().y}, {r.Center().x, r.YMax()}, {r.XMax(), r.Center().y}};
    // Origins go bottom, left, top, right. From the bottom, a clockwise fill starts at 180 and
    // passes 90 on its way to 0.
    const float inward[4] = {90, 0, 270, 180};
    centre = edges[o];
    range = 180;
    start = fillClockwise_ ? inward[o] + 90 : inward[o] - 90;
  } else {
    // The order differs from the half circle's: bottom, right, top, left.
    const float starts[4] = {270, 0, 90, 180};
    centre = r.Center();
    start = starts[o];
  }
  const float dir = fillClockwise_ ? -1.0f : 1.0f;
  const float sweep = range * fillAmount_;
  // Measured from start in the fill's direction, so they run from 0 up to sweep whichever way it
  // turns.
  std::vector<float> angles{0};
  const Vector2 rc[4] = {r.Min(), {r.XMin(), r.YMax()}, r.Max(), {r.XMax(), r.YMin()}};
  for (const Vector2& c : rc) {
    const Vector2 d = c - centre;
    // A corner that is itself the centre has no direction.
    if (d.Length() < 1e-4f) continue;
    // std::fmod keeps the sign, hence the correction below. Clockwise from the top, start is 90
    // and a square's top right corner lies at 45, which gives 45.
    float rel = std::fmod(dir * (std::atan2(d.y, d.x) / DEG - start), 360.0f);
    if (rel < 0) rel += 360;
    // Corners inside the sweep become rim points; without them a triangle would cut straight
    // across the corner. Those at either end are left out, as 0 and sweep are already in the list.
    if (rel > 1e-3f && rel < sweep - 1e-3f) angles.push_back(rel);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  // A fan around one shared centre vertex. A quarter of a square, clockwise from the top, has rim
  // points at 0, 45 and 90 and so two triangles.
  const int c = mesh.AddVertex({centre, color_, uvAt(centre)});
  int previous = -1;
  for (float rel : angles) {
    const Vector2 p = RayExit(r, centre, start + dir * rel);
    const int v = mesh.AddVertex({p, color_, uvAt(p)});
    if (previous >= 0) mesh.AddTriangle(c, previous, v);
    previous = v;
  }
}

}  // namespace platform
