/*
 * Paints one layer of one federation's logo in plain white on a transparent-style cutout surface,
 * leaving the colour to whoever tints it. Paint checks both numbers and then calls Field, Emblem
 * or Accent, each of which picks its shape by federation. The layers share one size and one
 * coordinate system, so they line up when stacked without any offset.
 */
#include "shell/kit/FedLogoPainter.h"

#include <cmath>
#include <vector>

#include "platform/assets/Image.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::Vector2;

constexpr float S = FedLogoPainter::SIDE;
// The middle of the square, 128 on both axes; most shapes are placed around it.
constexpr float C = S / 2;

PaintSurface::Fill White() { return PaintSurface::Solid(Color::White()); }

void Field(PaintSurface& p, int fed) {
  switch (fed) {
    case 0: p.Polygon({{24, 20}, {S - 24, 20}, {S - 24, 130}, {C, S - 12}, {24, 130}}, White()); break;
    case 1: p.Ellipse(C, C, C - 14, C - 14, White()); break;
    case 2: p.RegularPolygon(C, C, C - 10, 6, 0, White()); break;
    case 3: p.Polygon({{C, 8}, {S - 8, C}, {C, S - 8}, {8, C}}, White()); break;
    // The default branch is federation 4 in all three painters, since Paint lets no other number
    // through. A sixth federation would get these shapes too until it has a case of its own.
    default: p.RoundedRect(18, 18, S - 18, S - 18, 40, White()); break;
  }
}

void Emblem(PaintSurface& p, int fed) {
  switch (fed) {
    case 0: p.Star(C, 112, 70, 30, 5, White()); break;
    case 1: p.Polygon({{150, 40}, {86, 138}, {124, 138}, {104, 216}, {172, 110}, {134, 110}}, White()); break;
    case 2: p.Polygon({{58, 170}, {58, 86}, {94, 126}, {C, 70}, {162, 126}, {198, 86}, {198, 170}}, White()); break;
    case 3:
      // Two bars mirrored about the vertical middle line: x = 70 on one answers to 256 - 70 = 186
      // on the other.
      p.Polygon({{70, 80}, {94, 56}, {186, 148}, {162, 172}}, White());
      p.Polygon({{162, 56}, {186, 80}, {94, 172}, {70, 148}}, White());
      break;
    default:
      p.Polygon({{62, 62},
                 {194, 62},
                 {194, 90},
                 {104, 168},
                 {194, 168},
                 {194, 196},
                 {62, 196},
                 {62, 168},
                 {152, 90},
                 {62, 90}},
                White());
      break;
  }
}

void Accent(PaintSurface& p, int fed) {
  switch (fed) {
    case 0: p.RoundedRect(40, 160, S - 40, 186, 8, White()); break;
    case 1: p.EllipseOutline(C, C, C - 30, C - 30, 10, White()); break;
    case 2: p.Polygon({{78, 196}, {C, 226}, {178, 196}, {178, 210}, {C, 240}, {78, 210}}, White()); break;
    case 3: p.Ellipse(C, C, 26, 26, White()); break;
    default: p.RoundedRect(34, 212, S - 34, 228, 6, White()); break;
  }
}

}  // namespace

// Builds the text without checking the numbers, for instance "FedLogos/2/1"; the range check is in
// Paint.
std::string FedLogoPainter::Key(int federation, int layer) {
  return "FedLogos/" + std::to_string(federation) + "/" + std::to_string(layer);
}

std::shared_ptr<const platform::Image> FedLogoPainter::Paint(int federation, int layer) {
  if (federation < 0 || federation >= FEDERATIONS || layer < 0 || layer >= LAYERS) return nullptr;
  PaintSurface p(SIDE, SIDE);
  if (layer == 0) Field(p, federation);
  if (layer == 1) Emblem(p, federation);
  if (layer == 2) Accent(p, federation);
  return p.TakeImage();
}

}  // namespace tuvex
