#pragma once
// The favourite display option of the settings: four choices (all cards, the first favourites,
// the second, both) saying which hearts are on when a wrestler list opens in the collection. The
// control holds no copy of the setting: it redraws itself from the store each time it shows, and
// a change takes effect the next time a wrestler list opens.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class UIFavoriteToggle : public platform::Component {
 public:
  static constexpr const char* KEY = "FavoriteSortOption";

  UIFavoriteToggle() = default;
  UIFavoriteToggle(const UIFavoriteToggle&) = default;

  platform::Ref<platform::UIButton> buttonALL, buttonF1, buttonF2, buttonFF;
  std::vector<platform::Ref<platform::UIImage>> imageALL, imageF1, imageF2, imageFF;
  // The tint of the chosen choice's pictures, and of every picture while the control is locked.
  platform::Color disable = platform::Color::White();

  void PressALL() { Press(0); }
  void PressF1() { Press(1); }
  void PressF2() { Press(2); }
  void PressFF() { Press(3); }
  // No choice takes taps (the tutorial runs); the setting stays.
  void DisableAll();

  std::string TypeName() const override { return "UIFavoriteToggle"; }

 protected:
  void OnEnable() override;

 private:
  void Press(int value);
};

}  // namespace tuvex
