#pragma once
// Hold to confirm with a growing fill: a completed hold fires the handlers and empties the fill;
// the next one takes a new press.
#include "platform/engine/Ref.h"
#include "shell/widgets/LongClickBase.h"

namespace platform {
class UIImage;
}

namespace tuvex {

class LongClickHeart : public LongClickBase {
 public:
  LongClickHeart() = default;
  LongClickHeart(const LongClickHeart&) = default;

  platform::Ref<platform::UIImage> fillImage;

  // Timer and fill to 0, the press over.
  void Reset();

  std::string TypeName() const override { return "LongClickHeart"; }

 protected:
  void Press() override;
  void Release() override { Reset(); }
  void Held() override;
};

}  // namespace tuvex
