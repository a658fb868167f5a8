#pragma once
// Draws the show-type pictures of the booking, calendar and playback screens: a pay-per-view
// badge whose outline marks the brand (a shield for the first federation, a hexagon for the
// second), whose field colour and emblem mark the show type. The same brand and type always give
// the same picture.
#include <memory>
#include <string>

namespace platform {
class Image;
}

namespace tuvex {

class ShowIconPainter {
 public:
  static constexpr int SIDE = 192;
  static constexpr int BRANDS = 2;
  static constexpr int SHOW_TYPES = 24;

  // The sprite key of a show type's picture ("ShowIcons/1/14"), as the content lists name it.
  static std::string Key(int brand, int showType);
  // The picture, or null for a brand or show type outside the tables.
  static std::shared_ptr<const platform::Image> Paint(int brand, int showType);
};

}  // namespace tuvex
