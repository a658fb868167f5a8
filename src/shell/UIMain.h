#pragma once
// The main menu: the first screen after start-up and the way into a career. It offers Continue
// for a running career, New Game for a first one, and New Game+, which ends the running career
// but keeps the collection, the currencies, favourites, achievements and settings.
#include <string>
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
  void SelectYear(int year);

  std::string TypeName() const override { return "UIMain"; }

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace tuvex
