#pragma once
// The month's pay-per-view choice: one option per show type (0 to 23), laid over the current
// screen as a fresh copy each time. A type already scheduled this year is hidden (with its bigger
// variant or its base), twelve types need a large enough roster, and from the second year on the
// type of the same month last year comes first. An option opens that type's preview; either way
// out destroys the panel.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class PlayerController;

class UIP4VOptions : public Panel {
 public:
  static constexpr int TYPES = 24;

  // What a roster-limited type counts and how many it needs.
  struct Requirement {
    int32_t minimum = 0;
    std::string_view label;
  };
  // The requirement of show type i; minimum 0 for the types that need nothing.
  static Requirement RequirementOf(int i);
  // The count type i is judged by, over the player's whole collection.
  static int32_t CountFor(int i, const PlayerController& player);
  // The base type a variant replaces (3, 7, 10 for 15, 19, 22) and back; -1 for the others.
  static int32_t Partner(int i);

  UIP4VOptions() = default;
  UIP4VOptions(const UIP4VOptions&) = default;

  // Builds the panel under parent (the template the screen manager copies).
  static UIP4VOptions* Build(platform::GameObject* parent);

  std::array<platform::Ref<platform::GameObject>, TYPES> options;
  std::array<platform::Ref<platform::UIImage>, TYPES> logo;
  std::array<platform::Ref<platform::UILabel>, TYPES> required;
  std::array<platform::Ref<platform::UIButton>, TYPES> buttons;
  platform::Ref<platform::GameObject> previous;

  // Lays the options out for the player's year; run when the panel is shown.
  void ShowOptions();
  // Option id's button: the preview of that type as the month's pay-per-view.
  void UIShowPreview(int32_t id);
  // The panel's other buttons: the screen of that name.
  void OpenUI(const std::string& ui);

  std::string TypeName() const override { return "UIP4VOptions"; }

 protected:
  void Start() override;

 private:
  void CopyLastYear(int32_t type, PlayerController& player);
  void Hide(int32_t type);
  int32_t lastYear_ = -1;
};

}  // namespace tuvex
