/*
 * Draws two kinds of square card picture from a key: portraits and card type emblems. Generate
 * picks the painter by the key's prefix and wraps the image in a sprite, and Register hands
 * Generate to the sprite system for both prefixes, which has to happen before a load can reach it.
 * TileImage and Picture sit on the card's side: one chooses a key, the other loads a key and falls
 * back to the emblem.
 */
#include "shell/kit/CardArt.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/core/Color.h"
#include "shell/kit/CharacterLook.h"
#include "shell/kit/PaintSurface.h"

namespace tuvex {

namespace {

using platform::Color;

// Many coordinates below are literals that suit 128, so a new side length needs the drawings
// adjusted too.
constexpr int SIDE = 128;
constexpr std::string_view PORTRAITS = "Dravik2_0/";
constexpr std::string_view EMBLEMS = "CardEmblems/";

// Painted from back to front: background, body, neck, long hair, head, face, short hair, rim. Each
// step relies on covering part of the earlier ones.
std::shared_ptr<const platform::Image> Portrait(const CharacterLook& person) {
  const Color skin = person.skin;
  const Color hair = person.hair;
  const Color attireA = person.attireA;
  const Color attireB = person.attireB;
  const bool masked = person.masked;
  const float s = static_cast<float>(SIDE);
  PaintSurface p(SIDE, SIDE);
  p.RoundedRect(0, 0, s, s, 18, PaintSurface::Vertical(Color::FromHex(0x2A3466), Color::FromHex(0x141A38), 0, s));
  // Build: broad shoulders for men, narrower for women.
  const float shoulder = person.woman ? 40 : 52;
  // The ellipse is centred below the picture, at y = 134, so only its top from y = 90 shows, as
  // shoulders.
  p.Ellipse(s / 2, s + 6, shoulder, 44, PaintSurface::Solid(attireA));
  p.Polygon({{s / 2 - 10, s - 40}, {s / 2 + 10, s - 40}, {s / 2 + 18, s}, {s / 2 - 18, s}},
            PaintSurface::Solid(attireB));
  // The neck runs up to y = 70 and the head, painted later, reaches down to 85, so no gap shows
  // between them.
  p.RoundedRect(s / 2 - 10, 70, s / 2 + 10, 92, 6, PaintSurface::Solid(PaintSurface::Shade(skin, 0.85f)));
  // Long hair falls behind the head.
  if (person.woman) p.RoundedRect(s / 2 - 30, 34, s / 2 + 30, 98, 22, PaintSurface::Solid(hair));
  // The head spans x = 40 to 88 and the long hair 34 to 94, which leaves 6 pixels of hair on each
  // side.
  p.Ellipse(s / 2, 56, 24, 29, PaintSurface::Solid(skin));
  // The mask ends at y = 74 while the head goes on to 85, so the chin stays in the skin colour.
  if (masked) {
    p.Ellipse(s / 2, 52, 24, 22, PaintSurface::Solid(attireB));
    p.Ellipse(s / 2 - 9, 52, 6, 4, PaintSurface::Solid(Color::White()));
    p.Ellipse(s / 2 + 9, 52, 6, 4, PaintSurface::Solid(Color::White()));
  } else {
    p.Ellipse(s / 2 - 9, 54, 3, 3, PaintSurface::Solid(Color::FromHex(0x1B1B1B)));
    p.Ellipse(s / 2 + 9, 54, 3, 3, PaintSurface::Solid(Color::FromHex(0x1B1B1B)));
  }
  // Styles other than 0 and 1 add nothing here. The mask is not consulted, so the style alone
  // decides whether hair is painted over it.
  const int style = person.hairStyle;
  if (style == 0) p.Ellipse(s / 2, 32, 25, 12, PaintSurface::Solid(hair));
  if (style == 1)
    p.Polygon({{s / 2 - 24, 40}, {s / 2 - 16, 22}, {s / 2, 28}, {s / 2 + 16, 22}, {s / 2 + 24, 40}},
              PaintSurface::Solid(hair));
  // The icon flag wins when both flags are set.
  const Color rim = person.icon    ? Color::FromHex(0xFFD24A)
                    : person.plain ? Color::FromHex(0x8A8F99)
                                   : Color::FromHex(0x4682B4);
  p.RoundedRectOutline(0, 0, s, s, 18, person.icon ? 6 : 4, PaintSurface::Solid(rim));
  return p.TakeImage();
}

std::shared_ptr<const platform::Image> Emblem(int type) {
  // Kind colours: matches red, flavour and events violet, mic spots blue, skits green, venues
  // teal, sponsors and merch gold, tag teams orange, feuds crimson, X-factors yellow.
  const auto colour = [type]() -> uint32_t {
    // This switch and the one for the shape below are separate. A card type with no case in either
    // gets the violet banner.
    switch (static_cast<CardType>(type)) {
      case CardType::MATCH: return 0xB03A2E;
      case CardType::MIC_SPOT: return 0x2E6FB0;
      case CardType::SKIT: return 0x2E8B57;
      case CardType::VENUE: return 0x138D90;
      case CardType::SPONSOR:
      case CardType::MERCH: return 0xB8860B;
      case CardType::TAG_TEAM: return 0xD35400;
      case CardType::FACTION_FEUD:
      case CardType::BLOOD_FEUD: return 0x8B1A1A;
      case CardType::XFACTOR: return 0xC9A227;
      default: return 0x6C3483;
    }
  }();
  const float s = static_cast<float>(SIDE);
  const Color base = Color::FromHex(colour);
  PaintSurface p(SIDE, SIDE);
  p.RoundedRect(0, 0, s, s, 18,
                PaintSurface::Vertical(PaintSurface::Shade(base, 1.25f), PaintSurface::Shade(base, 0.7f), 0, s));
  const auto white = PaintSurface::Solid(Color(1, 1, 1, 0.9f));
  switch (static_cast<CardType>(type)) {
    case CardType::MATCH:  // a ring seen from above
      p.RoundedRectOutline(24, 24, s - 24, s - 24, 6, 5, white);
      p.RoundedRectOutline(36, 36, s - 36, s - 36, 4, 3, white);
      break;
    case CardType::MIC_SPOT:
      p.Ellipse(s / 2, 44, 18, 22, white);
      p.RoundedRect(s / 2 - 5, 64, s / 2 + 5, 104, 4, white);
      break;
    case CardType::SKIT:
      p.RoundedRect(26, 50, s - 26, s - 28, 6, white);
      p.Polygon({{26, 30}, {s - 26, 30}, {s - 26, 44}, {26, 44}}, white);
      break;
    case CardType::XFACTOR: p.Polygon({{70, 16}, {38, 70}, {60, 70}, {50, 112}, {90, 52}, {66, 52}}, white); break;
    case CardType::TAG_TEAM:
      // The two ellipses overlap between x = 58 and 70, which joins them into one sign.
      p.Ellipse(s / 2 - 16, s / 2, 22, 14, white);
      p.Ellipse(s / 2 + 16, s / 2, 22, 14, white);
      break;
    case CardType::FACTION_FEUD:
    case CardType::BLOOD_FEUD:
      // The second bar is the first mirrored about x = 64, so the two cross in the middle.
      p.Polygon({{30, 34}, {42, 26}, {98, 90}, {86, 98}}, white);
      p.Polygon({{98, 34}, {86, 26}, {30, 90}, {42, 98}}, white);
      break;
    case CardType::VENUE: p.Polygon({{20, 96}, {s / 2, 30}, {s - 20, 96}}, white); break;
    default:  // a banner
      p.Polygon({{34, 24}, {s - 34, 24}, {s - 34, 104}, {s / 2, 88}, {34, 104}}, white);
      break;
  }
  return p.TakeImage();
}

std::shared_ptr<const platform::Sprite> Make(std::shared_ptr<const platform::Image> image, std::string_view key) {
  if (!image) return nullptr;
  // The texture and the sprite both carry the full key as their name, prefix included.
  const std::string name(key);
  return platform::Sprite::Create(platform::Texture::FromImage(image, name), std::nullopt, platform::Vector2::Half(),
                                  100, {}, name);
}

}  // namespace

std::shared_ptr<const platform::Sprite> CardArt::Generate(std::string_view key) {
  if (key.starts_with(PORTRAITS)) {
    // The prefix is cut off before parsing; a key that gives no person gives no sprite.
    const auto person = CharacterLook::FromPortraitKey(key.substr(PORTRAITS.size()));
    return person ? Make(Portrait(*person), key) : nullptr;
  }
  if (key.starts_with(EMBLEMS)) {
    // A failed or overflowing parse leaves the value untouched, so -1 stays and is refused below.
    // Text after the digits is ignored: "CardEmblems/3x" reads as 3.
    int type = -1;
    const std::string_view rest = key.substr(EMBLEMS.size());
    std::from_chars(rest.data(), rest.data() + rest.size(), type);
    return type >= 0 && type <= static_cast<int>(CardType::PLACEHOLDER) ? Make(Emblem(type), key) : nullptr;
  }
  return nullptr;
}

void CardArt::Register() {
  for (std::string_view prefix : {PORTRAITS, EMBLEMS})
    platform::Sprite::RegisterGenerator(std::string(prefix), [](std::string_view key) { return Generate(key); });
}

// The fallback key depends only on the card's type, and the result of that second load is returned
// unchecked.
std::shared_ptr<const platform::Sprite> CardArt::Picture(const std::string& key, const BaseCard& card) {
  if (auto sprite = platform::Sprite::Load(key)) return sprite;
  return platform::Sprite::Load(std::string(EMBLEMS) + std::to_string(static_cast<int>(card.cardType)));
}

// Returns a key, not a picture. The type is written as a plain decimal number because Generate
// reads it back that way.
std::string CardArt::TileImage(const BaseCard& card) {
  if (card.cardType == CardType::WRESTLER) return card.HeadshotImage();
  return std::string(EMBLEMS) + std::to_string(static_cast<int>(card.cardType));
}

}  // namespace tuvex
