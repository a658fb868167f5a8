#pragma once
// An image that shows the picture of the federation the player is running: `origin` for the
// first, `second` for the second. The image on the same object is used when none is set.
#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class FedShowIcon : public platform::Component {
 public:
  FedShowIcon() = default;
  FedShowIcon(const FedShowIcon&) = default;

  std::shared_ptr<const platform::Sprite> origin;
  std::shared_ptr<const platform::Sprite> second;
  platform::Ref<platform::UIImage> image;

  // Gives `target` the picture of the federation being run.
  void Adjust(platform::UIImage* target) const;

  std::string TypeName() const override { return "FedShowIcon"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
