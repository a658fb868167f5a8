#pragma once
// Hold to repeat: a held arrow fires its handlers after half a second and then every 0.15 s
// until released; its button takes no taps meanwhile.
#include "shell/widgets/LongClickBase.h"

namespace tuvex {

class LongClickArrow : public LongClickBase {
 public:
  static constexpr float FIRST_REPEAT = 0.5f;
  static constexpr float NEXT_REPEAT = 0.15f;

  LongClickArrow() = default;
  LongClickArrow(const LongClickArrow&) = default;

  std::string TypeName() const override { return "LongClickArrow"; }

 protected:
  void Press() override;
  void Release() override;
  void Held() override;
};

}  // namespace tuvex
