#pragma once
// The update-required screen: start-up ends here when the game server runs a newer version than
// this one. It says so, shows both versions and leads to the game's store page; it has no way
// back, since the start-up it interrupted does not go on in this run.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class UIGameVersion : public Panel {
 public:
  static constexpr const char* MESSAGE = "A newer version of Tuvex is out. Update the game from the store to play on.";

  UIGameVersion() = default;
  UIGameVersion(const UIGameVersion&) = default;

  // Builds the screen (hidden) under parent.
  static UIGameVersion* Build(platform::GameObject* parent);

  // This copy's version and the one the server named.
  platform::Ref<platform::UILabel> installed;
  platform::Ref<platform::UILabel> newest;
  platform::Ref<platform::UIButton> storeButton;

  std::string TypeName() const override { return "UIGameVersion"; }

 protected:
  // The versions as they are when the screen shows.
  void OnEnable() override;
};

}  // namespace tuvex
