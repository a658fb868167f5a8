#pragma once
// The loading screen, current while the game starts: the game's name and the content loader's
// loading bar, which follows DataLoader's loadingFill from 0 to 1 as start-up goes on, and a
// note while start-up waits for the game server and asks again. Start-up leaves it by opening
// the main menu; it has no way back of its own.
#include <string>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class UILoading : public Panel {
 public:
  UILoading() = default;
  UILoading(const UILoading&) = default;

  // Builds the screen under parent, shown: it is the first screen of the game.
  static UILoading* Build(platform::GameObject* parent);

  // The bar's fill, a horizontal filled image; and the percentage under it.
  platform::Ref<platform::UIImage> loading;
  platform::Ref<platform::UILabel> percent;
  // Under the bar, shown while start-up waits for the game server.
  platform::Ref<platform::UILabel> note;

  static constexpr const char* WAITING = "Waiting for the game server. Retrying...";

  // Sets the bar and the percentage to fill (0 to 1).
  void ShowFill(float fill);
  void ShowWaiting(bool waiting);
  // The bar's colour: the player's first scheme colour.
  static platform::Color Accent();

  std::string TypeName() const override { return "UILoading"; }

 protected:
  void OnEnable() override;
  void Start() override;
  // Follows the content loader's bar.
  void Update() override;

 private:
  // The bar in the player's first scheme colour.
  void ApplyAccent();

  float shown_ = -1;
};

}  // namespace tuvex
