#pragma once
// The one-minute ring countdown: "01:00" at its first frame down to "00:00", never below.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class UILabel;
}

namespace tuvex {

class RingTimer : public platform::Component {
 public:
  static constexpr double LENGTH = 60;

  RingTimer() = default;
  RingTimer(const RingTimer&) = default;

  // The label; the one on the object when not set.
  platform::Ref<platform::UILabel> text;
  // The end, in seconds since the scene was loaded.
  double timer = 0;

  // "{0:D2}:{1:D2}": whole minutes and seconds of what remains, 0 for anything below.
  static std::string Format(double remaining);

  std::string TypeName() const override { return "RingTimer"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  double Now() const;
};

}  // namespace tuvex
