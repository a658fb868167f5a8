#pragma once
// The hand-over of the display to the show animation and back: the fade to black, the turn to
// landscape, the ring scene loaded beside the menus, and on the way back the results screen, the
// fade back and the end of every value animation but the kept ones. The show it hands to the ring
// is the one the board left on the session floor (data/session/ShowHandOver). It lives on the game
// root beside the screen manager, which keeps the navigation.
#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class Show;

class ShowHandOverScene : public platform::Component {
 public:
  // The value animations that live through the end of a show: the fade back (777), the show
  // player's own (13 to 16) and the results screen's heat bars (940 to 945, 950 to 955).
  static const std::vector<int>& KeptTweenIds();

  ShowHandOverScene() = default;
  ShowHandOverScene(const ShowHandOverScene&) = default;

  // The one hand-over while it lives (the game root's).
  static ShowHandOverScene* Instance();

  // The black over everything that the display fades through.
  platform::Ref<platform::UIImage> animFade;

  // The hand-over to the show animation, except in the tutorial (which starts it itself).
  void OpenAnimationDemo();
  void AnimateOpenDemo();
  // Back from the show animation to the results.
  void EndAnimationDemo();
  // The show on the ring: taken from the session's hand-over as the hand-over begins, none once
  // the display is given back.
  const std::shared_ptr<Show>& CurrentShow() const { return show_; }

  std::string TypeName() const override { return "ShowHandOverScene"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneUnloaded(int index);
  // The menus' canvases draw over every camera: while the ring is up they are switched off, so
  // that its camera is what the player sees and taps, and switched on again on the way back.
  void HideMenus();
  void ShowMenus();

  platform::Tween handOverFade_;
  std::shared_ptr<Show> show_;
  std::optional<platform::EventToken> unloadHandler_;
  std::vector<platform::Ref<platform::Canvas>> hiddenMenus_;
};

}  // namespace tuvex
