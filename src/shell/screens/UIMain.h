#pragma once
// The main menu: the first screen after start-up and the way into a career. It offers Continue
// for a running career, New Game for a first one, and New Game+, which ends the running career
// but keeps the collection, the currencies, favourites, achievements and settings.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UISlider.h"
#include "shell/Panel.h"

namespace tuvex {

class UIMain : public Panel {
 public:
  static constexpr int NEW_GAME_PLUS_YEAR = 1980;
  static constexpr float DEFAULT_SCROLL_SPEED = 2;
  static constexpr float DEFAULT_BRIGHT_SPEED = 0.5f;
  static constexpr int START_CASH = 20000;
  static constexpr int START_TOKENS = 1;
  static constexpr int START_GIMMICKS = 1;

  UIMain() = default;
  UIMain(const UIMain&) = default;

  // Builds the menu under parent (hidden).
  static UIMain* Build(platform::GameObject* parent);
  // The stored keys of a career that New Game+ deletes (the champion, reassignment and angle
  // keys included).
  static std::vector<std::string> CareerKeys();
  // The credits panel (hidden), which returns to the menu by itself; the scene registers it as
  // the screen and as the template "Credits" that the menu's credits button copies.
  static Panel* BuildCredits(platform::GameObject* parent);
  static constexpr const char* CREDITS_TEMPLATE = "Credits";
  // The support panel, copied over the menu the same way.
  static constexpr const char* SUPPORT_TEMPLATE = "Support";

  platform::Ref<platform::GameObject> newGamePlus;
  platform::Ref<platform::GameObject> newGame;
  platform::Ref<platform::UIButton> continueButton;
  platform::Ref<platform::GameObject> confirmation;
  platform::Ref<platform::UISlider> scrollSlider;
  platform::Ref<platform::UISlider> brightSlider;
  platform::Ref<platform::UIImage> background;

  // Decides again which of the three controls show.
  void ShowControls();
  void OnContinue();
  void Next();
  void OnNewButton();
  void OnNewGamePlus();
  void OnNewGame();
  // A first career while no tutorial runs: the wipe of New Game, the starter cards and the
  // set-up from the federation choice, which is where the tutorial would hand over.
  void StartFirstCareer();
  void SelectYear(int year);
  // Copies the credits template next to the menu and hides the current screen.
  void OnCredits(std::string_view creditsTemplate);
  // Opens an http or https address in the browser; false (logged) when it was refused.
  bool OpenUrl(std::string_view url);

  std::string TypeName() const override { return "UIMain"; }

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace tuvex
