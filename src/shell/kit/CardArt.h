#pragma once
// The card pictures the booking screens show, drawn in code from the card's key: a wrestler's
// head-and-shoulders portrait ("Dravik2_0/<character><version>" with "_head" for the headshot),
// built from his character number so that every version of a character is the same person and
// the version letter changes the attire, and the emblem of every other kind on its kind's colour
// ("CardEmblems/<card type>"). Registering twice is harmless.
#include <memory>
#include <string>
#include <string_view>

#include "data/cards/BaseCard.h"

namespace platform {
class Sprite;
}

namespace tuvex {

class CardArt {
 public:
  static void Register();
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
  // The picture key a card tile shows for a card: a wrestler's headshot, else its kind's emblem.
  static std::string TileImage(const BaseCard& card);
  // The picture of a key, or the card's emblem when nothing draws that key.
  static std::shared_ptr<const platform::Sprite> Picture(const std::string& key, const BaseCard& card);
};

}  // namespace tuvex
