#pragma once
// One tile of the second brand's roster: a character's headshot and name, the logo of the brand
// he is in, his belt when he holds a title, and the switch between the versions the player
// owns. A tap moves him to the other brand unless he wears a belt.
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace platform {
class Sprite;
}

namespace tuvex {

class UIFedImage;

class UIDraftWrestler : public platform::Component {
 public:
  UIDraftWrestler() = default;
  UIDraftWrestler(const UIDraftWrestler&) = default;

  platform::Ref<platform::UILabel> label;
  platform::Ref<platform::UIImage> head;
  platform::Ref<UIFedImage> fed;
  platform::Ref<platform::UIImage> belt;
  platform::Ref<platform::UIImage> outline;
  platform::Ref<platform::UIButton> wswitch;
  int32_t id = 0;
  int index = 0;
  std::vector<int32_t> wrestlers;

  void Init(const BaseCard& card);
  void AddWrestlers(const std::vector<int32_t>& versions);
  void SetBelt(std::shared_ptr<const platform::Sprite> sprite);
  bool Belted() const;
  void SwitchWrestler();
  void SwitchFed();

  std::string TypeName() const override { return "UIDraftWrestler"; }

 private:
  void ShowVersion();
  void ShowBrand(bool second);
};

}  // namespace tuvex
