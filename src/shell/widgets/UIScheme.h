#pragma once
// Paints its object in one colour role of the player's colour scheme, more or less transparent,
// and on the B role can turn its plain labels between black and white to stay readable: the
// light schemes 1 and 2 take black text, the others white.
#include "platform/core/Color.h"
#include "platform/engine/Component.h"

namespace tuvex {

class UIScheme : public platform::Component {
 public:
  enum class Type { A = 0, B = 1, C = 2 };
  static constexpr float TRANSPARENT_ALPHA = 0.85f;
  static constexpr float SUPER_TRANSPARENT_ALPHA = 0.5f;

  UIScheme() = default;
  UIScheme(const UIScheme&) = default;

  bool transparency = false;
  bool superTransparency = false;
  bool colortransition = false;
  Type type = Type::A;

  // Applies role `type` of the player's colour scheme as the screen manager gives it
  // (UIController::CurrentScheme); without a screen manager it logs and changes nothing.
  void ApplyScheme();
  // Re-applies the scheme on every enabled UIScheme of the shown objects, as after a brand switch.
  static void RefreshAll();
  // Applies the role's colour `role` of the player's scheme number `colorScheme`: the object's
  // graphic takes it at this widget's alpha, and with colortransition on a B object, the labels
  // of the object and its active children swap opaque white and black as the scheme asks.
  void ApplyScheme(platform::Color role, int colorScheme);
  // The alpha the role's colour is drawn at.
  float Alpha() const;

  std::string TypeName() const override { return "UIScheme"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
