/*
 * Draws the fixed set of pictures used on and around card fronts: slots, rarity badges, X-factor
 * backdrops, tag team frames and overlay, tick boxes and lightning. Each has one exact key, which
 * Generate matches to a painter; the painter fills its own surface, and Make turns the image into
 * a sprite. Slots and frames also carry a border so that they can be stretched without bending
 * their corners. Register must run before the sprite system can ask Generate for these keys.
 */
#include "shell/kit/CardFrontArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::Vector2;

constexpr int SLOT_SIDE = 128;
// Shared by the slots, the frames and the stretch border in Generate, so that the border keeps
// clear of the rounding when this changes.
constexpr float SLOT_RADIUS = 28;
constexpr int BADGE_SIDE = 96;
// The backdrops, the overlay and the lightning are drawn with literal coordinates for 200 by 280,
// so a new size means redrawing them.
constexpr int ART_W = 200;
constexpr int ART_H = 280;

// Without a border argument the sprite gets an empty one, which suits the pictures that are not
// stretched by their corners.
std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key,
                                             platform::SpriteBorder border = {}) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, Vector2::Half(), 100,
                                  border, name);
}

// A shelf slot: a rounded panel lit from the top with a lighter rim and a soft shadow.
std::shared_ptr<const platform::Image> Slot(Color base) {
  PaintSurface p(SLOT_SIDE, SLOT_SIDE);
  const float s = SLOT_SIDE;
  // The shadow is the panel's shape moved down by 4, so it shows below the panel, between y = 123
  // and 127. It has to come first or it would darken the panel.
  p.RoundedRect(2, 5, s - 2, s - 1, SLOT_RADIUS, PaintSurface::Solid(Color(0, 0, 0, 0.35f)));
  p.RoundedRect(2, 1, s - 2, s - 5, SLOT_RADIUS,
                PaintSurface::Vertical(PaintSurface::Shade(base, 1.25f), PaintSurface::Shade(base, 0.8f), 1, s - 5));
  p.RoundedRectOutline(2, 1, s - 2, s - 5, SLOT_RADIUS, 3,
                       PaintSurface::Solid(PaintSurface::Shade(base, 1.7f).WithAlpha(0.8f)));
  return p.TakeImage();
}

// A rarity badge: a gem on a disc, one more facet per grade.
std::shared_ptr<const platform::Image> Badge(int grade) {
  // The grade is used as an index without a check, so it must be 0, 1 or 2, which is all that
  // Generate passes.
  static const Color GEMS[3] = {Color::FromHex(0xA8703A), Color::FromHex(0xB8C2CC), Color::FromHex(0xE0B23A)};
  const Color gem = GEMS[grade];
  PaintSurface p(BADGE_SIDE, BADGE_SIDE);
  const float c = BADGE_SIDE / 2.0f;
  // The shadow reaches y = 96 and the disc only 92, which leaves a dark crescent at the foot.
  p.Ellipse(c, c + 2, c - 2, c - 2, PaintSurface::Solid(Color(0, 0, 0, 0.4f)));
  p.Ellipse(c, c, c - 4, c - 4, PaintSurface::Solid(Color::FromHex(0x141A36)));
  p.EllipseOutline(c, c, c - 4, c - 4, 4, PaintSurface::Solid(gem));
  // The number of sides grows by two with each grade: 4, 6 and 8. The gem's radius is 30 about the
  // centre at 48, which is why its shading runs from 18 to 78.
  p.RegularPolygon(c, c, c - 18, 4 + grade * 2, 0,
                   PaintSurface::Vertical(PaintSurface::Shade(gem, 1.5f), PaintSurface::Shade(gem, 0.7f), 18, 78));
  return p.TakeImage();
}

// The crowd behind an X-factor: rows of heads under a spotlight, in greys the card's colour tints.
std::shared_ptr<const platform::Image> Crowd() {
  PaintSurface p(ART_W, ART_H);
  p.RoundedRect(0, 0, ART_W, ART_H, 0, PaintSurface::Vertical(Color(0.55f, 0.55f, 0.55f, 1), Color(0.2f, 0.2f, 0.2f, 1), 0, ART_H));
  // The ellipse starts above the picture, at y = -20, so the light seems to fall in from the top
  // edge.
  p.Ellipse(ART_W / 2.0f, 40, 90, 60, PaintSurface::Solid(Color(1, 1, 1, 0.35f)));
  // Rows go from back to front, from y = 150 to 262, and grow lighter from 0.3 to 0.7. The order
  // matters, as the heads of each row cover the shoulders of the row behind.
  for (int row = 0; row < 5; ++row) {
    const float y = 150 + row * 28.0f;
    const float shade = 0.3f + 0.1f * row;
    for (int i = 0; i < 9; ++i) {
      // Odd rows shift by 11, half the spacing of 22, so their heads fall between those of the row
      // behind.
      const float x = 12 + i * 22.0f + (row % 2) * 11.0f;
      p.Ellipse(x, y, 9, 10, PaintSurface::Solid(Color(shade, shade, shade, 1)));
      // Shoulders are as wide as the spacing, so neighbours touch and close the row. In the last
      // row they run past the bottom edge at 280.
      p.RoundedRect(x - 11, y + 8, x + 11, y + 30, 8, PaintSurface::Solid(Color(shade, shade, shade, 1)));
    }
  }
  return p.TakeImage();
}

// The weapons wall behind a weapon X-factor: a chair, a table and a bat on a light field.
std::shared_ptr<const platform::Image> Weapon() {
  PaintSurface p(ART_W, ART_H);
  p.RoundedRect(0, 0, ART_W, ART_H, 0, PaintSurface::Vertical(Color(0.95f, 0.95f, 0.95f, 1), Color(0.6f, 0.6f, 0.6f, 1), 0, ART_H));
  const auto dark = PaintSurface::Solid(Color(0.25f, 0.25f, 0.25f, 1));
  // The chair.
  p.RoundedRect(40, 70, 110, 80, 3, dark);
  // The left post starts at y = 30 and rises above the bar as the chair's back, while the right
  // one starts at 80, right under it.
  p.RoundedRect(40, 30, 50, 160, 3, dark);
  p.RoundedRect(100, 80, 110, 160, 3, dark);
  p.RoundedRect(40, 110, 110, 120, 3, dark);
  // The table.
  p.Polygon({{20, 200}, {180, 185}, {185, 200}, {25, 215}}, dark);
  // Both legs start inside the slanted table top, whose lower edge is at about y = 214 here and
  // 201 at the right leg, so no gap opens between them.
  p.RoundedRect(30, 210, 36, 260, 2, dark);
  p.RoundedRect(168, 195, 174, 250, 2, dark);
  // The bat.
  p.Polygon({{140, 40}, {152, 36}, {180, 160}, {168, 164}}, dark);
  return p.TakeImage();
}

// A tag team frame: a metal rim with a bevel, hollow inside.
std::shared_ptr<const platform::Image> Frame(Color metal) {
  PaintSurface p(SLOT_SIDE, SLOT_SIDE);
  const float s = SLOT_SIDE;
  // Only outlines are drawn, so the middle stays clear for what lies behind. The thin bright line
  // comes second, to lie on top of the wide band.
  p.RoundedRectOutline(1, 1, s - 1, s - 1, SLOT_RADIUS, 14,
                       PaintSurface::Vertical(PaintSurface::Shade(metal, 1.4f), PaintSurface::Shade(metal, 0.7f), 1, s - 1));
  p.RoundedRectOutline(1, 1, s - 1, s - 1, SLOT_RADIUS, 3, PaintSurface::Solid(PaintSurface::Shade(metal, 1.8f)));
  return p.TakeImage();
}

// The angle's overlay over a tag team's pictures: a white split between the partners and
// corner marks, clear elsewhere.
std::shared_ptr<const platform::Image> Overlay() {
  PaintSurface p(ART_W, ART_H);
  const auto white = PaintSurface::Solid(Color(1, 1, 1, 0.9f));
  // The split is 12 wide and leans 36 to the left on its way down. At half height it spans x = 94
  // to 106, centred on the picture.
  p.Polygon({{112, 0}, {124, 0}, {88, ART_H}, {76, ART_H}}, white);
  // The marks are 24 square and start at 6 or at 30 short of the far side, so each keeps 6 pixels
  // from its edges: 170 + 24 = 194 of 200.
  for (const float x : {6.0f, ART_W - 30.0f})
    for (const float y : {6.0f, ART_H - 30.0f}) p.RoundedRectOutline(x, y, x + 24, y + 24, 4, 4, white);
  return p.TakeImage();
}

// The checklist's tick box: a light rounded box, empty or with a green tick.
std::shared_ptr<const platform::Image> CheckBox(bool ticked) {
  constexpr int SIDE = 64;
  PaintSurface p(SIDE, SIDE);
  p.RoundedRect(4, 4, SIDE - 4, SIDE - 4, 10, PaintSurface::Solid(Color::FromHex(0x0D1020)));
  p.RoundedRectOutline(4, 4, SIDE - 4, SIDE - 4, 10, 4, PaintSurface::Solid(Color::FromHex(0xD8DEE8)));
  // The box beneath is the same in both states, so swapping the two pictures changes only the
  // tick.
  if (ticked)
    p.Polygon({{14, 32}, {22, 24}, {28, 32}, {46, 12}, {54, 20}, {28, 46}}, PaintSurface::Solid(Color::FromHex(0x60FFA9)));
  return p.TakeImage();
}

// The feud's lightning: two jagged bolts on a clear field.
std::shared_ptr<const platform::Image> Lightning() {
  PaintSurface p(ART_W, ART_H);
  const auto bolt = PaintSurface::Solid(Color(0.75f, 0.85f, 1, 0.9f));
  // The first bolt runs the full height, from 0 to 280; the second is shorter, from 20 to 220, and
  // stands to its right.
  p.Polygon({{70, 0}, {100, 0}, {80, 110}, {115, 105}, {60, 280}, {75, 140}, {40, 145}}, bolt);
  p.Polygon({{150, 20}, {170, 20}, {155, 100}, {180, 98}, {135, 220}, {145, 125}, {122, 128}}, bolt);
  return p.TakeImage();
}

}  // namespace

std::shared_ptr<const platform::Sprite> CardFrontArt::Generate(std::string_view key) {
  // The border is 28 + 4 = 32 on each side. Of a 128 pixel slot or frame, that leaves the middle
  // 64 to stretch while the rounded corners keep their shape.
  const platform::SpriteBorder nine{SLOT_RADIUS + 4, SLOT_RADIUS + 4, SLOT_RADIUS + 4, SLOT_RADIUS + 4};
  // Keys are compared whole, so an unknown name under a registered prefix still ends in null.
  if (key == "ShopSlots/default") return Make(Slot(Color::FromHex(0x222A52)), key, nine);
  if (key == "ShopSlots/placeholder") return Make(Slot(Color::FromHex(0x161C38)), key, nine);
  if (key == "ShopSlots/oldversion") return Make(Slot(Color::FromHex(0x2A3470)), key, nine);
  if (key == "ShopSlots/grade0") return Make(Badge(0), key);
  if (key == "ShopSlots/grade1") return Make(Badge(1), key);
  if (key == "ShopSlots/grade2") return Make(Badge(2), key);
  if (key == "XFactorArt/crowd") return Make(Crowd(), key);
  if (key == "XFactorArt/weapon") return Make(Weapon(), key);
  if (key == "TagFrames/silver") return Make(Frame(Color::FromHex(0xB8C2CC)), key, nine);
  if (key == "TagFrames/gold") return Make(Frame(Color::FromHex(0xE0B23A)), key, nine);
  if (key == "CheckBoxes/check") return Make(CheckBox(true), key);
  if (key == "CheckBoxes/uncheck") return Make(CheckBox(false), key);
  if (key == "TagFrames/overlay") return Make(Overlay(), key);
  if (key == "FeudArt/lightning") return Make(Lightning(), key);
  return nullptr;
}

void CardFrontArt::Register() {
  // A new key under one of these prefixes needs only a line in Generate; a new prefix has to be
  // added here as well.
  for (const char* prefix : {"ShopSlots/", "XFactorArt/", "TagFrames/", "FeudArt/", "CheckBoxes/"})
    platform::Sprite::RegisterGenerator(prefix, [](std::string_view key) { return Generate(key); });
}

}  // namespace tuvex
