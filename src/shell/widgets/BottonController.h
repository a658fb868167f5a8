#pragma once
// The seven-tab category set: tab k shows page k and hides the other six. The tabs ask for their
// page by their object's name ("Category_Button1" to "Category_Button7"), which the controller
// maps to its handlers.
#include <array>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tuvex {

class BottonController : public platform::Component {
 public:
  static constexpr int TABS = 7;

  BottonController() = default;
  BottonController(const BottonController&) = default;

  // Found by path at creation: "CategoryButton_Set/Category_Button<k>" and
  // "Anim_ButtonSet_Category<k>".
  std::array<platform::Ref<platform::GameObject>, TABS> CategoryButton;
  std::array<platform::Ref<platform::GameObject>, TABS> Anim_ButtonSet_Category;

  void Category_Button1() { Select(1); }
  void Category_Button2() { Select(2); }
  void Category_Button3() { Select(3); }
  void Category_Button4() { Select(4); }
  void Category_Button5() { Select(5); }
  void Category_Button6() { Select(6); }
  void Category_Button7() { Select(7); }
  // Runs the handler of that name; false (and a log line) for a name it has none for.
  bool Run(std::string_view operation);

  std::string TypeName() const override { return "BottonController"; }

 protected:
  void Awake() override;

 private:
  // Tab k (1 to 7): the other tabs' pictures white, page k shown and the others hidden.
  void Select(int k);
};

}  // namespace tuvex
