#pragma once
// The progress of an additive scene load or unload: it completes in a later frame, never inside
// the starting call, and a routine can await it.
#include <memory>

#include "platform/engine/Wait.h"

namespace platform {

class SceneOperation {
 public:
  bool IsDone() const { return *done_; }
  Wait AsWait() const {
    return WaitUntil([done = done_] { return *done; });
  }
  void MarkDone() { *done_ = true; }

 private:
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace platform
