#pragma once
// The pictures behind a quick mic spot or skit, "QuickMS/<card id>", drawn in code: a stage with
// its spotlights for a mic spot, a backstage corridor for a skit, each in a hue of its own card.
// Only the catalogue's mic spot and skit cards (and the two defaults) have one, so that any
// other id falls back to its kind's default picture.
#include <memory>
#include <string_view>

namespace platform {
class Sprite;
}  // namespace platform

namespace tuvex {

class QuickSim;

class QuickBackdrops {
 public:
  static constexpr std::string_view FOLDER = "QuickMS/";
  static constexpr int MIC_SPOT_DEFAULT = 297;
  static constexpr int SKIT_DEFAULT = 290;

  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
  static void Register();
  // Puts "QuickMS/<id>", else "QuickMS/<fallback>", on the view's background renderer, sized to
  // cover what the template's backdrop covered; a view without one is left as it is.
  static void Show(QuickSim& view, int id, int fallback);
};

}  // namespace tuvex
