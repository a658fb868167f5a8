#pragma once
// The data-collision choice: shown over the loading screen when this device holds progress that
// was never tied to an account while the server holds the account's copy. It shows both sides
// (cards and save date), asks which to keep and, once confirmed, keeps the device's copy or
// restores the server's through the content loader (Restore).
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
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
  // The question over the two sides, each side's cards and save date, the account service's
  // name on the server's side, and the confirmation's question.
  platform::Ref<platform::UILabel> collisionLabel;
  platform::Ref<platform::UILabel> serverData;
  platform::Ref<platform::UILabel> localData;
  platform::Ref<platform::UILabel> accountData;
  platform::Ref<platform::UILabel> confirmData;

  // Builds the screen (hidden) under parent; it answers the account check's call to show it.
  static UIDataCollision* Build(platform::GameObject* parent);

  // Fills both sides, the server's N cards saved at T against the device's, and shows the screen
  // over the loading screen.
  void Show(int64_t serverCards, int64_t serverSaveTime);
  void ChooseServer();
  void ChooseLocal();
  // Yes: the chosen copy is kept. No: back to the choice.
  void Confirm();
  void Cancel();

  std::string TypeName() const override { return "UIDataCollision"; }

 private:
  // Makes this screen the one the account check shows.
  void AnswerShow();
  // confirmData becomes the chosen side's text and the question whether to proceed with it.
  void AskToConfirm(const platform::Ref<platform::UILabel>& side);
};

}  // namespace tuvex
