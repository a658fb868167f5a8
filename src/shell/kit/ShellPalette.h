#pragma once
// The shell's shared look as data: the four colour schemes and the steel blue before one is
// chosen, the alignment colours, the price-caption colours, the faction and wrestler-type fonts,
// and the sprite keys of the belts, scheme buttons and segment icons. Apply writes it all into
// the Look, which every screen asks.
#include "platform/core/Color.h"

namespace tuvex {

class Look;

class ShellPalette {
 public:
  static constexpr int SCHEMES = 4;
  // fedButtons has one list per scheme and one more, at this position, for no scheme.
  static constexpr int NO_SCHEME_BUTTONS = 8;
  static constexpr int BUTTON_KINDS = 4;
  static constexpr int FACTION_FONTS = 24;
  static constexpr int TYPE_FONTS = 10;
  static constexpr int SEGMENT_TYPES = 10;

  static void Apply(Look& look);

  // Role 0, 1 or 2 of a scheme; the steel-blue set for no scheme (or one outside the four).
  static platform::Color SchemeColor(int scheme, int role);
};

}  // namespace tuvex
