#pragma once
// The label of the generic shop-refresh confirmation, which says the same whenever it shows.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class UIRefreshText : public platform::Component {
 public:
  static constexpr const char* TEXT = "THIS WILL REFRESH THE SHOP!\n\nARE YOU SURE?";

  UIRefreshText() = default;
  UIRefreshText(const UIRefreshText&) = default;

  platform::Ref<platform::UILabel> text;
  std::vector<platform::Ref<platform::GameObject>> buttons;

  std::string TypeName() const override { return "UIRefreshText"; }

 protected:
  void OnEnable() override {
    if (platform::UILabel* label = text.Get()) label->SetText(TEXT);
  }
};

}  // namespace tuvex
