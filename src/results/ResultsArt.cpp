/*
 * Paints the results panels' pictures in code and hands them out as sprites. A key reaches
 * Generate through the generators that Register installs; Generate picks the painter, and Make
 * wraps the painted image in a texture and a sprite that both carry the key as their name. Nothing
 * is cached here, so each call to Generate paints anew.
 */
#include "results/ResultsArt.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/core/Color.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {
namespace {

using platform::Color;

constexpr int SIDE = 96;
constexpr int HUES = 12;

std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, platform::Vector2::Half(),
                                  100, {}, name);
}

// One of twelve strong colours around the wheel, the finisher's own.
Color HueOf(int number) {
  // The double modulo keeps negative numbers on the wheel: -1 becomes 11. h then runs from 0 to
  // 5.5 in half steps, and its whole part picks the sector. Number 3 gives h 1.5, x 0.5 and sector
  // 1, so r 0.5, g 1, b 0.
  const float h = static_cast<float>(((number % HUES) + HUES) % HUES) / HUES * 6.0f;
  const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  const int sector = static_cast<int>(h);
  const float r[] = {1, x, 0, 0, x, 1};
  const float g[] = {x, 1, 1, x, 0, 0};
  const float b[] = {0, 0, x, 1, 1, x};
  // Lifts each channel from 0..1 to 0.25..1, so that no channel is ever fully dark.
  const auto mix = [](float c) { return 0.25f + 0.75f * c; };
  return {mix(r[sector % 6]), mix(g[sector % 6]), mix(b[sector % 6]), 1};
}

// Number 7 takes hue 7 and a star count of 5 + 3 = 8. The count stays within 5 to 8 because
// Generate lets no negative number through.
std::shared_ptr<const platform::Image> FinisherIcon(int number) {
  PaintSurface p(SIDE, SIDE);
  const Color hue = HueOf(number);
  p.Ellipse(48, 48, 45, 45, PaintSurface::Vertical(PaintSurface::Shade(hue, 1.3f), PaintSurface::Shade(hue, 0.6f), 4, 92));
  p.EllipseOutline(48, 48, 45, 45, 4, PaintSurface::Solid(Color::White()));
  // The burst turns with the number, a second way apart from the colour.
  p.Star(48, 48, 36, 15, 5 + number % 4, PaintSurface::Solid(Color::White()));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> InjuryMark() {
  PaintSurface p(SIDE, SIDE);
  p.Ellipse(48, 48, 45, 45, PaintSurface::Solid(Color::White()));
  const auto red = PaintSurface::Solid(Color::FromHex(0xD0202C));
  // Two crossing bars given by their corners, each 20 by 68 and centred on 48, the middle of the
  // disc.
  p.RoundedRect(38, 14, 58, 82, 5, red);
  p.RoundedRect(14, 38, 82, 58, 5, red);
  return p.TakeImage();
}

}  // namespace

std::shared_ptr<const platform::Sprite> ResultsArt::Generate(std::string_view key) {
  if (key == INJURED) return Make(InjuryMark(), key);
  constexpr std::string_view BATTLE = "Battle/";
  if (!key.starts_with(BATTLE)) return nullptr;
  const std::string_view rest = key.substr(BATTLE.size());
  int number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // The whole rest must be a number: "12" passes, "12a" stops early, and an empty or too large one
  // sets error. from_chars accepts a minus sign, hence the separate test for negatives.
  if (error != std::errc{} || end != rest.data() + rest.size() || number < 0) return nullptr;
  return Make(FinisherIcon(number), key);
}

void ResultsArt::Register() {
  for (const char* prefix : {"Battle/", "Results/"})
    platform::Sprite::RegisterGenerator(prefix, [](std::string_view key) { return Generate(key); });
}

}  // namespace tuvex
