#pragma once
// The results panels' pictures, drawn in code and served as sprites by key: the finisher icons
// "Battle/<number>" (a burst on a disc whose colour follows the number, so that each finisher
// keeps its own) and the injury mark "Results/injured". Registering twice is harmless.
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}

namespace tuvex {

class ResultsArt {
 public:
  static constexpr const char* INJURED = "Results/injured";

  static void Register();
  // The sprite for a key of the two prefixes, or null (a "Battle/" key that is no number is a
  // card's picture, which this does not draw).
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
};

}  // namespace tuvex
