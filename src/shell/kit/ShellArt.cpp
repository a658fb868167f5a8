#include "shell/kit/ShellArt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Image.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "shell/kit/BeltPainter.h"
#include "shell/kit/FedLogoPainter.h"
#include "shell/kit/FoilFrames.h"
#include "shell/kit/PaintSurface.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShowIconPainter.h"

namespace tuvex {
namespace {

using platform::Color;

constexpr auto* Shade = &PaintSurface::Shade;

constexpr int BUTTON_SIDE = 128;
constexpr float BUTTON_RADIUS = 28;
constexpr int COIN_SIDE = 96;
constexpr int ICON_SIDE = 128;
constexpr int SWITCH_WIDTH = 176;
constexpr int SWITCH_HEIGHT = 88;

// The numbers after a prefix ("2/14" gives 2 and 14); none when anything else is there.
std::optional<std::vector<int>> Numbers(std::string_view rest, std::size_t count) {
  std::vector<int> out;
  while (!rest.empty()) {
    const std::string_view part = rest.substr(0, rest.find('/'));
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    out.push_back(value);
    rest.remove_prefix(std::min(rest.size(), part.size() + 1));
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key,
                                             platform::SpriteBorder border = {}) {
  if (!image) return nullptr;
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, platform::Vector2::Half(),
                                  100, border, name);
}

// A button face: the scheme colour of its kind, lit from the top, with a lighter rim.
std::shared_ptr<const platform::Image> Button(int scheme, int kind) {
  const int schemeIndex = scheme == ShellPalette::NO_SCHEME_BUTTONS ? -1 : scheme;
  Color base = ShellPalette::SchemeColor(schemeIndex, kind % 3);
  if (kind == 3) base = Shade(ShellPalette::SchemeColor(schemeIndex, 0), 0.45f);
  PaintSurface p(BUTTON_SIDE, BUTTON_SIDE);
  const float s = static_cast<float>(BUTTON_SIDE);
  p.RoundedRect(2, 4, s - 2, s - 1, BUTTON_RADIUS, PaintSurface::Solid(Color(0, 0, 0, 0.35f)));
  p.RoundedRect(2, 1, s - 2, s - 4, BUTTON_RADIUS,
                PaintSurface::Vertical(Shade(base, 1.3f), Shade(base, 0.75f), 1, s - 4));
  p.RoundedRectOutline(2, 1, s - 2, s - 4, BUTTON_RADIUS, 3, PaintSurface::Solid(Shade(base, 1.6f).WithAlpha(0.8f)));
  return p.TakeImage();
}

// A coin: a gold disc with a rim and a star on a field green for money in, red for money out.
std::shared_ptr<const platform::Image> Coin(bool in) {
  PaintSurface p(COIN_SIDE, COIN_SIDE);
  const float c = COIN_SIDE / 2.0f;
  const Color field = in ? Color::FromHex(0x2EAF62) : Color::FromHex(0xD8434F);
  p.Ellipse(c, c, c - 2, c - 2, PaintSurface::Solid(Color::FromHex(0x7A4A08)));
  p.Ellipse(c, c, c - 6, c - 6,
            PaintSurface::Vertical(Color::FromHex(0xFFF0B0), Color::FromHex(0xC7891A), 6, COIN_SIDE - 6.0f));
  p.Ellipse(c, c, c - 16, c - 16,
            PaintSurface::Vertical(Shade(field, 1.3f), Shade(field, 0.7f), 16, COIN_SIDE - 16.0f));
  p.Star(c, c + 1, c - 24, (c - 24) * 0.42f, 5, PaintSurface::Solid(Color::FromHex(0xFFF6D0)));
  return p.TakeImage();
}

// An inbox row: steel blue with a bright rim while unread, a flat teal once read.
std::shared_ptr<const platform::Image> MailRow(bool read) {
  PaintSurface p(BUTTON_SIDE, BUTTON_SIDE);
  const float s = static_cast<float>(BUTTON_SIDE);
  const Color base = read ? Color::FromHex(0x1F6F6A) : Color::FromHex(0x3A5C9A);
  p.RoundedRect(2, 4, s - 2, s - 1, BUTTON_RADIUS, PaintSurface::Solid(Color(0, 0, 0, 0.35f)));
  p.RoundedRect(2, 1, s - 2, s - 4, BUTTON_RADIUS,
                PaintSurface::Vertical(Shade(base, 1.2f), Shade(base, 0.8f), 1, s - 4));
  if (!read) p.RoundedRectOutline(2, 1, s - 2, s - 4, BUTTON_RADIUS, 4, PaintSurface::Solid(Color::FromHex(0xFFD24A)));
  return p.TakeImage();
}

// A streak star, white so that the display can colour it.
std::shared_ptr<const platform::Image> StreakStar(bool glow) {
  PaintSurface p(ICON_SIDE, ICON_SIDE);
  const float c = ICON_SIDE / 2.0f;
  if (glow) {
    for (int i = 6; i > 0; --i) p.Ellipse(c, c, c * i / 6.0f, c * i / 6.0f, PaintSurface::Solid(Color(1, 1, 1, 0.08f)));
  } else {
    p.Star(c, c + 3, c - 4, (c - 4) * 0.45f, 5, PaintSurface::Solid(Color::White()));
  }
  return p.TakeImage();
}

// A ring seen from above: the mat, three ropes and four posts.
void Ring(PaintSurface& p, int people) {
  const float s = static_cast<float>(ICON_SIDE);
  p.RoundedRect(14, 14, s - 14, s - 14, 6, PaintSurface::Solid(Color::FromHex(0xDDE3F0)));
  for (float inset : {18.0f, 24.0f, 30.0f})
    p.RoundedRectOutline(inset, inset, s - inset, s - inset, 4, 2.5f, PaintSurface::Solid(Color::FromHex(0xC8102E)));
  for (float x : {16.0f, s - 16})
    for (float y : {16.0f, s - 16}) p.Ellipse(x, y, 7, 7, PaintSurface::Solid(Color::FromHex(0x2B2F3A)));
  // The wrestlers as dots round the centre.
  const int shown = std::min(people, 12);
  for (int i = 0; i < shown; ++i) {
    const float angle = 6.2831853f * i / shown;
    const float r = shown <= 2 ? 18 : 26;
    p.Ellipse(s / 2 + r * std::sin(angle), s / 2 - r * std::cos(angle), 7, 7,
              PaintSurface::Solid(Color::FromHex(0x1A2040)));
  }
}

void Microphone(PaintSurface& p) {
  const float s = static_cast<float>(ICON_SIDE);
  p.RoundedRect(s / 2 - 6, 60, s / 2 + 6, 112, 5, PaintSurface::Solid(Color::FromHex(0x2B2F3A)));
  p.Ellipse(s / 2, 42, 24, 28, PaintSurface::Vertical(Color::FromHex(0xE8EDF5), Color::FromHex(0x8C96A8), 14, 70));
  p.RoundedRect(s / 2 - 26, 108, s / 2 + 26, 118, 5, PaintSurface::Solid(Color::FromHex(0x2B2F3A)));
}

void Clapperboard(PaintSurface& p) {
  const float s = static_cast<float>(ICON_SIDE);
  p.RoundedRect(18, 48, s - 18, s - 20, 6, PaintSurface::Solid(Color::FromHex(0x2B2F3A)));
  p.RoundedRect(18, 26, s - 18, 46, 4, PaintSurface::Solid(Color::FromHex(0xF2F2F2)));
  for (float x = 24; x < s - 30; x += 22)
    p.Polygon({{x, 26}, {x + 11, 26}, {x + 21, 46}, {x + 10, 46}}, PaintSurface::Solid(Color::FromHex(0x2B2F3A)));
  p.RoundedRect(28, 62, s - 28, 68, 2, PaintSurface::Solid(Color::FromHex(0x9AA4C8)));
  p.RoundedRect(28, 78, s - 48, 84, 2, PaintSurface::Solid(Color::FromHex(0x9AA4C8)));
}

// A settings switch: a pill with its knob, green with the knob right when on, grey with the knob
// left when off.
std::shared_ptr<const platform::Image> Switch(bool on) {
  constexpr int W = SWITCH_WIDTH;
  constexpr int H = SWITCH_HEIGHT;
  const float r = H / 2.0f;
  const Color track = on ? Color::FromHex(0x2EAF62) : Color::FromHex(0x3A4160);
  PaintSurface p(W, H);
  p.RoundedRect(1, 1, W - 1, H - 1, r - 1, PaintSurface::Vertical(Shade(track, 0.8f), Shade(track, 1.2f), 1, H - 1));
  p.RoundedRectOutline(1, 1, W - 1, H - 1, r - 1, 2, PaintSurface::Solid(Shade(track, 1.5f).WithAlpha(0.8f)));
  const float knob = on ? W - r : r;
  p.Ellipse(knob, r + 2, r - 7, r - 7, PaintSurface::Solid(Color(0, 0, 0, 0.3f)));
  p.Ellipse(knob, r, r - 8, r - 8, PaintSurface::Vertical(Color::White(), Color::FromHex(0xC8D0E0), 8, H - 8.0f));
  return p.TakeImage();
}

// The favourites' heart: two lobes over a point, red for the first set, blue for the second.
std::shared_ptr<const platform::Image> Heart(bool second) {
  constexpr int S = 96;
  const Color fill = second ? Color::FromHex(0x3D7FD6) : Color::FromHex(0xD63A4A);
  PaintSurface p(S, S);
  const auto paint = PaintSurface::Vertical(Shade(fill, 1.25f), Shade(fill, 0.8f), 8, S - 8.0f);
  p.Ellipse(30, 34, 22, 22, paint);
  p.Ellipse(66, 34, 22, 22, paint);
  p.Polygon({{10, 40}, {86, 40}, {48, 88}}, paint);
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> SegmentIcon(int type) {
  // MATCH, TAG_MATCH, MIC_SPOT, SKIT, MATCH3, TAG3_MATCH, BATTLE_ROYAL_10, BATTLE_ROYAL_20,
  // TAG2_MATCH, MATCH4: how many stand in the ring.
  static constexpr std::array<int, ShellPalette::SEGMENT_TYPES> PEOPLE{2, 4, 0, 0, 3, 6, 10, 12, 4, 4};
  if (type < 0 || type >= ShellPalette::SEGMENT_TYPES) return nullptr;
  PaintSurface p(ICON_SIDE, ICON_SIDE);
  if (type == 2) {
    Microphone(p);
  } else if (type == 3) {
    Clapperboard(p);
  } else {
    Ring(p, PEOPLE[static_cast<std::size_t>(type)]);
  }
  return p.TakeImage();
}

// One layer of a weekly show's logo on the calendar, drawn light so that the scheme colour tints
// it: layer 0 the plate (a shield, a disc, a banner or a diamond by federation), layer 1 the
// week's mark (one to three bars), layer 2 a small star over it.
std::shared_ptr<const platform::Image> WeekLogo(int week, int layer, int federation) {
  if (week < 0 || week > 2 || layer < 0 || layer > 2 || federation < 0 || federation > 3) return nullptr;
  constexpr int SIDE = 160;
  PaintSurface p(SIDE, SIDE);
  const auto light = PaintSurface::Vertical(Color::White(), Color::FromHex(0xC8D0E0), 8, SIDE - 8.0f);
  if (layer == 0) {
    switch (federation) {
      case 0: p.Polygon({{20, 24}, {140, 24}, {140, 96}, {80, 148}, {20, 96}}, light); break;
      case 1: p.Ellipse(80, 80, 66, 66, light); break;
      case 2: p.RoundedRect(10, 40, 150, 120, 18, light); break;
      default: p.Polygon({{80, 10}, {150, 80}, {80, 150}, {10, 80}}, light); break;
    }
  } else if (layer == 1) {
    const int bars = week + 1;
    for (int i = 0; i < bars; ++i) {
      const float x = 80 - (bars * 26 - 8) / 2.0f + i * 26.0f;
      p.RoundedRect(x, 46, x + 18, 114, 6, PaintSurface::Solid(Color::White()));
    }
  } else {
    p.Star(80, 124, 26, 11, 5, PaintSurface::Solid(Color::White()));
  }
  return p.TakeImage();
}

// The frame of a calendar cell: open weeks in a plain rim, finished ones with a bright rim; the
// glow of a playable week is a rim alone, in white for the tint.
std::shared_ptr<const platform::Image> WeekFrame(std::string_view kind) {
  constexpr int W = 96;
  constexpr float R = 28;
  PaintSurface p(W, W);
  if (kind == "glow") {
    p.RoundedRectOutline(1, 1, W - 1, W - 1, R, 8, PaintSurface::Solid(Color::White()));
    return p.TakeImage();
  }
  const bool done = kind == "done";
  p.RoundedRect(1, 1, W - 1, W - 1, R, PaintSurface::Solid(Color::FromHex(done ? 0x1E2A4E : 0x161C38)));
  p.RoundedRectOutline(1, 1, W - 1, W - 1, R, done ? 5 : 3,
                       PaintSurface::Solid(done ? Color::FromHex(0x60FFA9) : Color::FromHex(0x5A6690)));
  return p.TakeImage();
}

// The tutorial marker's ring, white for the image to tint.
std::shared_ptr<const platform::Image> TutorialRing() {
  constexpr int W = 128;
  PaintSurface p(W, W);
  p.EllipseOutline(W / 2.0f, W / 2.0f, W / 2.0f - 4, W / 2.0f - 4, 10, PaintSurface::Solid(Color::White()));
  return p.TakeImage();
}

}  // namespace

std::shared_ptr<const platform::Sprite> ShellArt::Generate(std::string_view key) {
  const auto after = [key](std::string_view prefix) -> std::optional<std::string_view> {
    if (!key.starts_with(prefix)) return std::nullopt;
    return key.substr(prefix.size());
  };
  if (auto rest = after("Belts/")) {
    const auto n = Numbers(*rest, 2);
    return n ? Make(BeltPainter::Paint((*n)[0], (*n)[1]), key) : nullptr;
  }
  if (auto rest = after("SchemeButtons/")) {
    const auto n = Numbers(*rest, 2);
    if (!n || (*n)[0] < 0 || (*n)[0] > ShellPalette::NO_SCHEME_BUTTONS || (*n)[1] < 0 ||
        (*n)[1] >= ShellPalette::BUTTON_KINDS)
      return nullptr;
    const float b = BUTTON_RADIUS + 4;
    return Make(Button((*n)[0], (*n)[1]), key, {b, b, b, b});
  }
  if (key == "Coins/cash") return Make(Coin(true), key);
  if (key == "Coins/decash") return Make(Coin(false), key);
  if (key == "Mail/unread" || key == "Mail/teal") {
    const float b = BUTTON_RADIUS + 4;
    return Make(MailRow(key == "Mail/teal"), key, {b, b, b, b});
  }
  if (key == "Streak/star") return Make(StreakStar(false), key);
  if (key == "Streak/glow") return Make(StreakStar(true), key);
  if (auto rest = after("SegmentIcons/")) {
    const auto n = Numbers(*rest, 1);
    return n ? Make(SegmentIcon((*n)[0]), key) : nullptr;
  }
  if (auto rest = after("ShowIcons/")) {
    const auto n = Numbers(*rest, 2);
    return n ? Make(ShowIconPainter::Paint((*n)[0], (*n)[1]), key) : nullptr;
  }
  if (key == "Hearts/first") return Make(Heart(false), key);
  if (key == "Hearts/second") return Make(Heart(true), key);
  if (key == "Tutorial/ring") return Make(TutorialRing(), key);
  if (key == "Switches/on") return Make(Switch(true), key);
  if (key == "Switches/off") return Make(Switch(false), key);
  if (auto rest = after("WBG/")) return Make(FoilFrames::ForKey(*rest), key);
  if (auto rest = after("WeekLogos/")) {
    const auto n = Numbers(*rest, 3);
    return n ? Make(WeekLogo((*n)[0], (*n)[1], (*n)[2]), key) : nullptr;
  }
  if (auto rest = after("WeekFrames/"); rest && (*rest == "open" || *rest == "done" || *rest == "glow")) {
    const float b = 34;
    return Make(WeekFrame(*rest), key, {b, b, b, b});
  }
  if (auto rest = after("FedLogos/")) {
    const auto n = Numbers(*rest, 2);
    return n ? Make(FedLogoPainter::Paint((*n)[0], (*n)[1]), key) : nullptr;
  }
  return nullptr;
}

void ShellArt::Register() {
  for (const char* prefix : {"Belts/", "SchemeButtons/", "Coins/", "SegmentIcons/", "ShowIcons/", "Switches/", "WBG/",
                             "Mail/", "Streak/", "WeekLogos/", "WeekFrames/", "FedLogos/", "Hearts/", "Tutorial/"})
    platform::Sprite::RegisterGenerator(prefix, [](std::string_view key) { return Generate(key); });
}

}  // namespace tuvex
