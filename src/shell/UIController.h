#pragma once
// The screen manager: the one object through which every screen is shown and hidden. It keeps
// the current and the previous screen (one step back) and the player's road of screens, lays the
// overlay screens over the current one, decides per screen whether the currency bar shows, shows
// the missing-currency messages, animates a pop-up's removal and returns an enlarged shop card to
// its place. The shared look is kit/Look; the hand-over to the show animation ShowHandOverScene.
//
// Split by topic: UIController.cpp (start-up, navigation, queries, seams) and
// UIControllerEffects.cpp (messages, pop-up removal, sponsor effects, the enlarged shop card).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawMaterial.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "data/session/ScreenState.h"
#include "data/show/Segment.h"
#include "shell/kit/FactionFonts.h"
#include "shell/kit/FedBelts.h"
#include "shell/Panel.h"
#include "shell/ScreenType.h"

namespace platform {
class Sprite;
}

namespace tuvex {

class PlayerController;

class UIController : public platform::Component {
 public:
  // The size and scale of the board a tablet draws the portrait layout on.
  static constexpr float TABLET_WIDTH = 588;
  static constexpr float TABLET_HEIGHT = 1044;
  static constexpr float TABLET_SCALE = 0.1106f;
  static constexpr double FRAME_RATE = 30;

  UIController() = default;
  UIController(const UIController&) = default;

  // The one screen manager while it lives (the game root's UIController).
  static UIController* Instance();
  // The player state the screens read and change, or null (logged by the callers) while the
  // registered one is not the game's own.
  static PlayerController* Player();
  // min(w, h) / max(w, h) above 0.69: the portrait layout is drawn as one board.
  static bool IsTabletLayout(int width, int height);

  // ---- the scene's objects (set by the scene before the manager wakes) ----
  std::vector<platform::Ref<Panel>> screens;
  platform::Ref<Panel> current;
  platform::Ref<Panel> previous;
  platform::Ref<platform::RectTransform> safeAreaTransform;
  platform::Orientation orientation = platform::Orientation::PORTRAIT;
  platform::Ref<platform::Camera> cameraMain;
  // The engine templates the overlays and the confirmation dialogs are copied from.
  std::string nyk = "NowYouKnow";
  std::string single = "StatSingle";
  std::string p4v = "AddP4V";
  std::string verifyText = "VerifyText";
  std::string verifyTextFast = "VerifyTextFast";
  std::string verifyTextCash = "VerifyTextCash";
  std::string verifyFinisher = "VerifyFinisher";
  // The pop-up container whose removal is animated last, and a confirmation dialog in removal.
  platform::Ref<platform::RectTransform> popup;
  platform::Ref<platform::GameObject> tempopup;
  // The enlarged shop card and what stands behind and under it.
  platform::Ref<platform::GameObject> ShopTransform;
  platform::Ref<platform::UIImage> shopFade;
  std::array<platform::Ref<platform::GameObject>, 3> shopGlitter;
  platform::Ref<platform::UIButton> shopButton;
  platform::Ref<platform::Camera> dollar;
  platform::Ref<platform::Camera> confetti;
  platform::Ref<platform::Camera> smoke;
  platform::Ref<platform::RectTransform>& cashArea = ScreenState::Instance().cashArea;

  // The hidden coin pictures the player state's cash animation copies into cashArea: money in
  // and money out.
  platform::Ref<platform::GameObject>& cashImage = ScreenState::Instance().cashImage;
  platform::Ref<platform::GameObject>& decashImage = ScreenState::Instance().decashImage;
  platform::Ref<platform::UILabel> matchName;
  platform::EventSystem* eventSystem = nullptr;
  platform::Ref<platform::UIImage> cardFade;
  platform::Ref<platform::GameObject> backCards;

  // ---- navigation ----
  // Shows that screen: the overlays over the current one, every other type in its place.
  void Open(ScreenType type);
  // The same by the type's exact name; an unknown name is logged and changes nothing.
  void Open(std::string_view name);
  void OpenPrevious();
  // A screen's Back: goes up the player's road of screens to type. The current screen leaves the
  // road first, so that type's own Back never leads here again.
  void OpenBack(ScreenType type);
  // The Back of a screen whose place depends on how it was reached: up the road to the screen it
  // was entered from (the main menu when the road knows none).
  void OpenParent();
  // The screens from the main menu (or, before it, the loading screen) to the current one, each
  // entered from the one before it; a screen opened again cuts the road back to it.
  const std::vector<ScreenType>& Road() const { return road_; }
  // Closes the current screen; current and previous stay as they are.
  void Close();
  Panel* GetScreen(ScreenType type) const;
  Panel* Current() const { return current.Get(); }
  // Opens or closes the currency bar for that screen.
  void CheckHUD(ScreenType type);
  // The phone's back key: the top pop-up, dialog, open box or overlay first, else the current
  // screen.
  void Back();
  // Puts a copy made elsewhere (the credits the main menu copies) among the overlays that the
  // back key reaches.
  void AddOverlay(platform::GameObject* copy);

  // ---- which screen is where ----
  bool IsCurrentOtherFed() const { return IsCurrent(ScreenType::FedResults); }
  bool IsCurrentFactions() const { return IsCurrent(ScreenType::Factions); }
  bool IsCurrentBackstage() const;
  bool IsPreviousCalendar() const;
  bool IsCalendarFactionPrevious() const;
  bool IsPreviousNews() const { return IsPrevious(ScreenType::Roster); }
  bool IsPreviousShowSetup() const { return IsPrevious(ScreenType::ShowSetup); }
  bool IsPreviousShop() const { return IsPrevious(ScreenType::Shop); }
  bool IsPreviousBackstage() const { return IsPrevious(ScreenType::Backstage); }
  bool IsPreviousMic() const { return IsPrevious(ScreenType::MicSpotSetup) || IsCurrent(ScreenType::MicSpotSetup); }
  bool IsPreviousChampSelect() const { return IsPrevious(ScreenType::ChampSelect); }
  // A show animation is running: the main camera is off.
  bool IsShow() const;

  // ---- messages and effects (UIControllerEffects.cpp) ----
  void NoEnoughCash();
  void NoEnoughTokens();
  void NoEnoughGimmick();
  void NoEnoughPower();
  // Ends every removal and timed routine of the manager at once.
  void StopPopUpAnimation();
  // Hides the container after a second in which its buttons take no taps.
  void Remove(platform::RectTransform* container);
  // Keeps a confirmation dialog in removal as tempopup, to be destroyed at the next tap.
  void KeepUntilNextTap(platform::GameObject* dialog);
  void EnableSponsor();
  void DisableSponsor();
  void EnableCamera();
  void DisableCamera();
  void ShopScaleBack();
  void OpenSecondFed();

  std::string TypeName() const override { return "UIController"; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Removal {
    platform::Ref<platform::RectTransform> container;
    std::vector<platform::Ref<platform::UIButton>> buttons;
  };

  bool IsCurrent(ScreenType type) const;
  bool IsPrevious(ScreenType type) const;
  // Start-up steps.
  void ApplyTabletLayout();
  void ApplySafeArea();
  void RegisterSeams();
  void UnregisterSeams();
  // Writes which screens are current and previous where the rules below read them.
  void PublishScreens();
  platform::EventToken schemeChanged_ = 0;
  // The overlays and the special types of Open.
  void OpenTips();
  platform::GameObject* CopyTemplate(const std::string& name);
  void ShowPopUpOverCurrent();
  void ShowMissing(std::string_view text, int tradePanel);
  // One pop-up removal's end: its buttons work again and its container hides.
  void FinishRemoval(platform::RectTransform* container);
  static platform::Routine RemoveAfter(UIController* self, platform::Ref<platform::RectTransform> container);
  static platform::Routine SponsorOffAtEndOfFrame(UIController* self);

  // Where the general path of Open puts a screen on the road.
  void TakeRoad(ScreenType type);

  std::vector<ScreenType> road_;
  std::vector<Removal> removals_;
  // The frame of the last removal begun: the tap that began it is not the next tap.
  int64_t removalFrame_ = -1;
  // The copies the overlays made, most recent last, for the back key.
  std::vector<platform::Ref<platform::GameObject>> overlays_;
};

}  // namespace tuvex
