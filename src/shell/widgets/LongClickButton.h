#pragma once
// Hold to confirm: the fill shows the hold's progress (counting down when it was full at the
// press, up otherwise); a completed hold fires the handlers once, a short one puts the fill back.
// Coming from the championship choice, the hold stands still.
#include "platform/engine/Ref.h"
#include "shell/widgets/LongClickBase.h"

namespace platform {
class UIImage;
}

namespace tuvex {

class LongClickButton : public LongClickBase {
 public:
  LongClickButton() = default;
  LongClickButton(const LongClickButton&) = default;

  platform::Ref<platform::UIImage> fillImage;
  // The fill amount at the press.
  float side = 0;

  std::string TypeName() const override { return "LongClickButton"; }

 protected:
  void Press() override;
  void Release() override;
  void Held() override;
  bool SkipFrame() const override;
};

}  // namespace tuvex
