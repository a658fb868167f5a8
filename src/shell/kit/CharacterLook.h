#pragma once
// How one wrestler looks wherever he is drawn, chosen from his character number and version so
// that every version is the same person and the version letter changes the attire: skin, hair
// and its style, the attire's two colours, a mask for some, a woman's or a man's build. The card
// portraits and the figures in the ring are both drawn from it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Color.h"

namespace tuvex {

class WrestlerBaseCard;

class CharacterLook {
 public:
  int32_t character = 0;
  int version = 0;
  bool woman = false;
  bool icon = false;
  bool plain = false;
  platform::Color skin;
  platform::Color hair;
  platform::Color attireA;
  platform::Color attireB;
  bool masked = false;
  // 0 a round top, 1 spikes, 2 shaved.
  int hairStyle = 0;

  // The look of a character and version; the build comes from the catalogue's first card of
  // that character.
  static CharacterLook Of(int32_t character, int version);
  // "1234b" or "1234b_head", a portrait key's part after its folder.
  static std::optional<CharacterLook> FromPortraitKey(std::string_view rest);
  // The look a wrestler card shows now: its chosen version, else its own.
  static CharacterLook OfCard(const WrestlerBaseCard& card);
};

}  // namespace tuvex
