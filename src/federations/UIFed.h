#pragma once
// The federation menu: the brand's logo, its commissioner and star rating, the way to the News,
// to the colours and back to the main menu, the hand-over of a second brand to the computer, the
// scroll and brightness sliders, and a code-entry button that ten taps on the logo bring out.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"

namespace tuvex {

class UIFedImage;

class UIFed : public Panel {
 public:
  static constexpr int CHEAT_TAPS = 10;

  UIFed() = default;
  UIFed(const UIFed&) = default;

  static UIFed* Build(platform::GameObject* parent);

  platform::Ref<UIFedImage> fedImage;
  platform::Ref<platform::UILabel> comImage;
  platform::Ref<platform::GameObject> ratingContainer;
  platform::Ref<platform::UIImage> rating;
  platform::Ref<platform::UIImage> background;
  platform::Ref<platform::GameObject> dudRating;
  platform::Ref<platform::GameObject> cpufed;
  platform::Ref<platform::UILabel> cpuLabel;
  platform::Ref<platform::UIButton> redeem, cheat, news, mainmenu, color;
  std::vector<std::string> feds;
  int taps = 0;

  void TryToCheckCPU();
  void DeveloperTap();
  void SaveScrollSpeed(float value);
  void SaveBrightSpeed(float value);

  // A commissioner label at the menu's smaller sizes.
  static std::string SmallLabel(std::string label);
  // The question of the hand-over to the computer.
  static std::string CpuQuestion(const std::string& acronym);

  std::string TypeName() const override { return "UIFed"; }

 protected:
  void OnEnable() override;

 private:
  // The acronym of the second brand's federation, or "" when it is none of the table's.
  static std::string SecondAcronym();
};

}  // namespace tuvex
