#pragma once
// The screen that stands for a screen type whose content comes in a later build: it shows the
// screen's title, says that the screen is not built yet, and offers the way back. The overlays
// (the tips, a wrestler's statistics, the pay-per-view choice) go back the way their real
// screens do.
#include <string>

#include "shell/Panel.h"

namespace tuvex {

class UIPlaceholderPanel : public Panel {
 public:
  // How the way back works: a screen goes to the one it was entered from (the credits end on
  // the main menu), the tips give the screen under them its room back, an overlay goes away,
  // the pay-per-view choice goes back to the screen it replaced.
  enum class Mode { SCREEN, CREDITS, TIPS, OVERLAY, PAY_PER_VIEW };

  static constexpr const char* NOT_BUILT = "This screen is not in this build yet.";

  UIPlaceholderPanel() = default;
  UIPlaceholderPanel(const UIPlaceholderPanel&) = default;

  // Builds the stand-in for the type under parent, hidden unless it is the loading screen.
  static UIPlaceholderPanel* Build(platform::GameObject* parent, ScreenType type);
  static Mode ModeOf(ScreenType type);

  Mode mode = Mode::SCREEN;

  void GoBack();
  // The credits screen's dismissal: back to the main menu, and this screen is gone for good.
  void DestroyCredit();

  std::string TypeName() const override { return "UIPlaceholderPanel"; }

 protected:
  void OnEnable() override;
};

}  // namespace tuvex
