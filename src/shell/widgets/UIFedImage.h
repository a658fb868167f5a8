#pragma once
// A federation's logo: three layered images tinted with a colour scheme's three roles (white and
// black while no scheme is chosen). The draft tabs, the carousels' cards, the federation menu and
// the calendar show federations through it.
#include <array>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class UIFedImage : public platform::Component {
 public:
  static constexpr float TRANSPARENT_ALPHA = 0.4f;
  // Layer C of the no-scheme look: black, but grey on the federation whose field is dark there.
  static constexpr int GREY_LAYER_FEDERATION = 2;

  UIFedImage() = default;
  UIFedImage(const UIFedImage&) = default;

  // Re-initialised with the federation being configured each time it shows.
  bool isInit = false;
  bool isTransparent = false;
  platform::Ref<platform::UIImage> spriteA, spriteB, spriteC;

  // A logo of that size under parent, its three layers stacked as children "A", "B" and "C".
  static UIFedImage* Create(platform::GameObject* parent, const std::string& name, platform::Vector2 size);

  // The logo of fed in the player's current scheme; nothing for -1.
  void Init(int fed);
  // The logo of fed in scheme color.
  void Init(int fed, int color);

  int Fed() const { return fed_; }
  void SetFed(int fed) { fed_ = fed; }
  int Colr() const { return colr_; }
  void SetColr(int colr) { colr_ = colr; }

  // The federation of the brand the player is configuring or running: the second brand's while
  // it is being set up or played, else the main one's.
  static int ConfiguredFederation();
  // The three layers' colours for a federation in a scheme (-1: none chosen), as drawn.
  static std::array<platform::Color, 3> LayerColors(int fed, int scheme, bool schemeColours);

  std::string TypeName() const override { return "UIFedImage"; }

 protected:
  void OnEnable() override;

 private:
  void Apply(int fed, bool schemeColours);

  int fed_ = -1;
  int colr_ = -1;
};

}  // namespace tuvex
