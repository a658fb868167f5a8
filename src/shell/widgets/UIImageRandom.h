#pragma once
// A random wrestler's headshot: at its first frame the picture becomes "Dravik2_0/" with a number
// from 1 to 105 and one of the gimmick letters, drawn in plain white.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform {
class UIImage;
}

namespace tuvex {

class UIImageRandom : public platform::Component {
 public:
  static constexpr int HEADSHOTS = 105;

  UIImageRandom() = default;
  UIImageRandom(const UIImageRandom&) = default;

  // The picture; the image on the object when not set.
  platform::Ref<platform::UIImage> image;

  // The resource key of a headshot, number 1 to HEADSHOTS and letter index 0 to 3.
  static std::string Key(int number, int letter);

  std::string TypeName() const override { return "UIImageRandom"; }

 protected:
  void Start() override;
};

}  // namespace tuvex
