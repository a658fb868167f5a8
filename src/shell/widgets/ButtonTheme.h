#pragma once
// The era theme of a button: from 1990 on, shown, its picture becomes w90s; before, it keeps its
// authored one.
#include <memory>

#include "platform/engine/Component.h"

namespace platform {
class Sprite;
}

namespace tuvex {

class ButtonTheme : public platform::Component {
 public:
  static constexpr int LAST_EIGHTIES_YEAR = 1989;

  ButtonTheme() = default;
  ButtonTheme(const ButtonTheme&) = default;

  std::shared_ptr<const platform::Sprite> w90s;

  std::string TypeName() const override { return "ButtonTheme"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
