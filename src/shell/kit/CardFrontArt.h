#pragma once
// The pictures the special card fronts and the shops' card slots are drawn with, painted in code
// and served by key: the slot backgrounds "ShopSlots/default", "ShopSlots/placeholder" and
// "ShopSlots/oldversion" (nine-sliced), the rarity badges "ShopSlots/grade0" to "grade2", the
// X-factor backgrounds "XFactorArt/crowd" and "XFactorArt/weapon" (white-tintable), the tag
// team frames "TagFrames/silver" and "TagFrames/gold" (nine-sliced) with the angle overlay
// "TagFrames/overlay", the feud's lightning "FeudArt/lightning" and the checklist's tick boxes
// "CheckBoxes/check" and "CheckBoxes/uncheck". Registering twice is harmless.
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}

namespace tuvex {

class CardFrontArt {
 public:
  static void Register();
  // The sprite for a key of these prefixes, or null.
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
};

}  // namespace tuvex
