#pragma once
// The set pieces and X-factor props at ringside, generated for "Matches/<id>": a steel cage
// round the ring for the cage matches (228, 238), a pair of banners on the posts for the other
// special matches the catalogue names, and the weapon sets 823 to 833 (one to three parts: the
// prop's children, which the preparation scatters over the ringside places) with the single
// piece of 834. Any other id has none. Drawn in code ("Props/cage", "Props/banner", "Props/part").
#include <memory>
#include <string_view>

namespace platform {
class GameObject;
class Sprite;
}  // namespace platform

namespace tuvex {

class MatchProps {
 public:
  static constexpr std::string_view FOLDER = "Matches/";
  // Registering twice is harmless.
  static void Register();
  static platform::GameObject* Build(std::string_view key, platform::GameObject* parent);
  static std::shared_ptr<const platform::Sprite> Generate(std::string_view key);
  // How many parts the weapon set of id has (0 for an id that is none).
  static int Parts(int id);
};

}  // namespace tuvex
