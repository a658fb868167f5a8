#pragma once
// Draws the championship belts: a gold or silver plate on a strap whose colour marks the title,
// with side plates and stitching; the centre plate's shape and its gems mark the federation. The
// same federation and title always give the same picture.
#include <memory>
#include <string>

#include "platform/core/Color.h"

namespace platform {
class Image;
}

namespace tuvex {

class BeltPainter {
 public:
  static constexpr int WIDTH = 512;
  static constexpr int HEIGHT = 224;
  static constexpr int FEDERATIONS = 5;
  static constexpr int TITLE_TYPES = 24;

  // The sprite key of a belt ("Belts/2/1").
  static std::string Key(int federation, int titleType);
  // The picture, or null for a federation or title outside the tables.
  static std::shared_ptr<const platform::Image> Paint(int federation, int titleType);

  // The strap's colour for a title type, and whether its plate is gold (else silver).
  static platform::Color StrapColor(int titleType);
  static bool IsGold(int titleType);
  // The federation's gem colour.
  static platform::Color GemColor(int federation);
};

}  // namespace tuvex
