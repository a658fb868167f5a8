#pragma once
// One tab of the category set: a tap paints it green and has the controller show its page.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tuvex {

class CategoryButton : public platform::Component {
 public:
  CategoryButton() = default;
  CategoryButton(const CategoryButton&) = default;

  // The object named "ButtonController", found at creation.
  platform::Ref<platform::GameObject> ButtonController;
  platform::Ref<platform::GameObject> panel_object;
  // The tab's name at the last tap.
  std::string pushButtonName;

  void OnClick();

  std::string TypeName() const override { return "CategoryButton"; }

 protected:
  void Awake() override;
};

}  // namespace tuvex
