#pragma once
// Which class builds the screen of each type. A screen class registers its factory here before
// the main scene is built; every type without one gets the stand-in screen, and the pop-up its
// own. The overlay types' factories build the templates the screen manager copies.
#include <functional>
#include <map>

#include "shell/ScreenType.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class Panel;

class ScreenRegistry {
 public:
  // Builds the screen's object under parent and returns its panel (hidden, unless it is the
  // loading screen, the first one shown).
  using Factory = std::function<Panel*(platform::GameObject* parent)>;

  void Register(ScreenType type, Factory factory);
  bool IsRegistered(ScreenType type) const;
  Panel* Build(ScreenType type, platform::GameObject* parent) const;
  // The types the screen manager copies from a template instead of keeping a screen.
  static bool IsTemplate(ScreenType type);

 private:
  std::map<ScreenType, Factory> factories_;
};

}  // namespace tuvex
