/*
 * Derives a wrestler's whole appearance from his number, so nothing about it is stored. Of does
 * the work: the catalogue supplies the build flags, and a hash of the character number picks the
 * colours, the mask and the hair style. FromPortraitKey and OfCard only find the number and
 * version, from a key's text or a card's selected image, and then call Of.
 */
#include "shell/kit/CharacterLook.h"

#include <array>
#include <charconv>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"

namespace tuvex {
namespace {

using platform::Color;

// A small deterministic mix of the character number, so that neighbouring numbers differ.
uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace

CharacterLook CharacterLook::Of(int32_t character, int version) {
  static constexpr std::array<uint32_t, 6> SKINS{0xF1C9A5, 0xE0AC84, 0xC68642, 0x8D5524, 0xA86B4A, 0xFFDBAC};
  static constexpr std::array<uint32_t, 6> HAIRS{0x1B1B1B, 0x4A2C17, 0x8B5A2B, 0xD9B25F, 0x9B9B9B, 0xA02A1E};
  static constexpr std::array<uint32_t, 8> ATTIRES{0xC0392B, 0x2E86DE, 0x27AE60, 0x8E44AD,
                                                   0xF39C12, 0x16A085, 0x2C3E50, 0xD35400};
  CharacterLook look;
  look.character = character;
  look.version = version;
  // The first matching card decides; with no match the three flags stay false and the rest is
  // still filled in.
  for (const auto& [id, card] : DataLoader::Instance().wrestlers)
    if (card && card->characterNumber == character) {
      look.woman = !card->gender;
      look.icon = card->isIcon;
      look.plain = card->IsLocal() || card->IsJobber();
      break;
    }
  const uint32_t h = Mix(static_cast<uint32_t>(character));
  const auto v = static_cast<uint32_t>(version);
  look.skin = Color::FromHex(SKINS[h % SKINS.size()]);
  look.hair = Color::FromHex(HAIRS[(h >> 4) % HAIRS.size()]);
  // Only the attire uses the version. Steps of 3 and 5 share no factor with the 8 colours, so
  // versions 0 to 7 each get a different attireA, and likewise a different attireB.
  look.attireA = Color::FromHex(ATTIRES[((h >> 8) + v * 3) % ATTIRES.size()]);
  look.attireB = Color::FromHex(ATTIRES[((h >> 12) + v * 5 + 1) % ATTIRES.size()]);
  look.masked = (h >> 16) % 7 == 0;
  look.hairStyle = static_cast<int>((h >> 20) % 3);
  return look;
}

std::optional<CharacterLook> CharacterLook::FromPortraitKey(std::string_view rest) {
  // The suffix must go first, or "b_head" would match no letter and the version would fall to 0.
  if (rest.ends_with("_head")) rest.remove_suffix(5);
  int32_t character = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), character);
  if (error != std::errc() || end == rest.data()) return std::nullopt;
  const std::string_view letter(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
  int version = 0;
  // "1234b" leaves "b" here, and its position in letters is the version. An empty or unknown
  // ending keeps version 0 unless the list holds it.
  for (std::size_t i = 0; i < WrestlerBaseCard::letters.size(); ++i)
    if (letter == WrestlerBaseCard::letters[i]) version = static_cast<int>(i);
  return Of(character, version);
}

CharacterLook CharacterLook::OfCard(const WrestlerBaseCard& card) {
  // FromPortraitKey reads a view into this string, so it must stay a named local until the call
  // returns.
  const std::string key = card.SelectedImage();
  const std::size_t slash = key.rfind('/');
  if (auto look = FromPortraitKey(slash == std::string::npos ? key : std::string_view(key).substr(slash + 1)))
    return *look;
  return Of(card.characterNumber, 0);
}

}  // namespace tuvex
