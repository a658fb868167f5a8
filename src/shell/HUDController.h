#pragma once
// The currency bar at the top of the career screens, as far as the screen manager needs it:
// open and closed per screen, with its once-a-second check running only while it is open. The
// badges, the reward ladder and the shop shortcut join it with the bar's own screen work; until
// then the check keeps the three amounts current.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class HUDController : public platform::Component {
 public:
  // The name of the repeated once-a-second call.
  static constexpr const char* UPDATE_TIME = "UpdateTime";

  HUDController() = default;
  HUDController(const HUDController&) = default;

  // The game's one currency bar while it lives (the game root's HUDController).
  static HUDController* Instance();

  // The bar itself: open exactly while it is active.
  platform::Ref<platform::GameObject> hud;
  platform::Ref<platform::UILabel> cash;
  platform::Ref<platform::UILabel> token;
  platform::Ref<platform::UILabel> gimmick;

  // Outside the tutorial: shows the bar and starts the once-a-second check, the first at once.
  // Opening an open bar starts no second check.
  void Open();
  // Hides the bar and stops the check.
  void Close();
  bool IsOpen() const;
  // The once-a-second check while the bar is open.
  void UpdateTime();
  // Writes the player's three amounts (cash as the bar shows it while it counts) into the bar.
  void ShowAmounts();

  std::string TypeName() const override { return "HUDController"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

};

}  // namespace tuvex
