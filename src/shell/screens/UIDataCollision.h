#pragma once
// The data-collision choice: shown over the loading screen when this device holds progress that
// was never tied to an account while the server holds the account's copy. It shows both sides
// (cards and save date), asks which to keep and, once confirmed, keeps the device's copy or
// restores the server's through the content loader (Restore).
#include "platform/engine/Ref.h"
#include "shell/Panel.h"

namespace tuvex {

class UIDataCollision : public Panel {
 public:
  UIDataCollision() = default;
  UIDataCollision(const UIDataCollision&) = default;

  // The confirmation step over the two choices.
  platform::Ref<platform::GameObject> confirmation;
  // The copy the confirmation would keep: the server's, or the device's.
  bool serverChosen = false;

  // Builds the screen (hidden) under parent and hands its labels to the content loader.
  static UIDataCollision* Build(platform::GameObject* parent);

  void ChooseServer();
  void ChooseLocal();
  // Yes: the chosen copy is kept. No: back to the choice.
  void Confirm();
  void Cancel();

  std::string TypeName() const override { return "UIDataCollision"; }
};

}  // namespace tuvex
