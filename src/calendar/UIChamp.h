#pragma once
// One holder slot of the championship setup: the holder's headshot, name and the price of
// reassigning the slot. It sits on the object of the slot's card picker (a Champ picker), whose
// title slot it takes over when it wakes.
#include <string>

#include "data/show/Segment.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UISelector;

class UIChamp : public platform::Component {
 public:
  // Shown in place of a holder's name when no wrestler could be given the slot.
  static constexpr const char* VACANT = "Vacant";

  UIChamp() = default;
  UIChamp(const UIChamp&) = default;

  // A slot row (hidden) named after its slot type under parent, with its picker and widget.
  static UIChamp* Build(platform::GameObject* parent, Segment::TitleMatchType slot);

  Segment::TitleMatchType champType = Segment::TitleMatchType::TAG;
  platform::Ref<platform::UIImage> headshot;
  platform::Ref<platform::UIImage> belt;
  platform::Ref<platform::UILabel> banner;
  platform::Ref<platform::UILabel> price;
  platform::Ref<platform::UIButton> reassign;

  // The slot's picker, on the same object.
  UISelector* Selector() const;

  std::string TypeName() const override { return "UIChamp"; }

 protected:
  void Awake() override;
};

}  // namespace tuvex
