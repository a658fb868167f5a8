#pragma once
// The new player's scripted first career: a list of steps, each showing a message, running one
// action on the game, greying the buttons the player must leave alone and waiting for the tap on
// its `next` button. The steps are content (content/tutorial/steps.json) naming the real buttons
// of our screens by path, so the tutorial is played on the screens themselves. Whether it runs
// and how far it has come are written to the session's TutorialState, which the screens read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform {
class GameObject;
class UIButton;
}  // namespace platform

namespace tuvex {

class PlayerController;

class UITutorial : public platform::Component {
 public:
  // The bar's divisor stays this whatever the number of authored steps.
  static constexpr int STEP_COUNT = 22;
  // A career begun but never taken through the tutorial picks it up here.
  static constexpr int32_t RESTART_STEP = 16;
  // The shop's two steps are passed over by a player who already owns the offered card.
  static constexpr int32_t SHOP_STEP = 18;
  static constexpr int32_t AFTER_SHOP_STEP = 20;
  static constexpr int32_t SHOP_CARD = 34;
  static constexpr double DELAY_NEXT = 3;
  // Slots of a step's marker list that the find actions fill.
  static constexpr std::size_t TITLE_SLOT = 0;
  static constexpr std::size_t TILE_SLOT = 2;
  static constexpr const char* WEEK_DISPLAY = "WeekDisplay";
  // The marker's rings pulse on unscaled time under tween ids the show's end keeps (13 to 16):
  // ring i scales under 13 + 2i and fades under 14 + 2i, so no two tweens share an id.
  static constexpr int RING_COUNT = 2;
  static constexpr int FIRST_RING_TWEEN = 13;
  static constexpr float RING_SWELL = 1.7f;
  static constexpr double RING_PERIOD = 1;
  static constexpr double RING_GAP = 0.5;
  static constexpr const char* RING_SPRITE = "Tutorial/ring";
  // The calendar's shop shortcut, which the shop step lifts above the dimmed calendar.
  static constexpr const char* SHOP_SHORTCUT = "Canvas/SafeArea/MainCalendar/Shop";
  static constexpr float SHOP_DIM = 0.5f;

  enum class CustomEvent : int32_t {
    None = 0,
    GiveCards = 1,
    LoadChampions = 2,
    FindTitleMatch = 3,
    Pause = 4,
    GiveManagerCards = 5,
    FindMicSpot = 6,
    FindMatch = 7,
    GiveMicCards = 8,
    FindSkit = 9,
    GiveSkitCards = 10,
    FindTagMatch = 11,
    FindMatch2 = 12,
    Shop = 13,
    Token = 14,
    ChangeShowColor = 15,
    ReturnShowColor = 16,
    CheckShop = 17,
    OpenCards = 18,
    Next = 19,
    NewGame = 20,
    UnPause = 21,
    Complete = 22,
    DelayNext = 23,
    HideCalendar = 24,
  };

  struct Step {
    std::string text;
    CustomEvent cevent = CustomEvent::None;
    // Object paths as the headless taps name them ("SafeArea/Main/NewGame").
    std::string next;
    std::vector<std::string> disable;
    // Candidates for the marker, the first one that can be pressed wins.
    std::vector<std::string> focus;
  };

  UITutorial() = default;
  UITutorial(const UITutorial&) = default;

  // The tutorial object with its hidden marker, on the main scene's safe area.
  static UITutorial* Build(platform::GameObject* parent);

  // (index + 1) / 22, never above 1.
  static float Progress(int32_t index);
  // The steps of a content file; a malformed file or step is logged and gives what could be read.
  static std::vector<Step> ParseSteps(std::string_view json);
  static std::vector<Step> LoadSteps();

  std::vector<Step> steps;
  // The pulsing marker put on the button the player is to press.
  platform::Ref<platform::GameObject> focus;
  // Hidden while a step is entered and shown again as the tutorial ends.
  std::vector<platform::Ref<platform::GameObject>> middle;

  void First();
  void Next();
  void RunCustomEvent();
  int32_t Index() const;
  // The button whose tap ends the current step (an action may have chosen it).
  platform::UIButton* NextButton() const { return next_.Get(); }

  std::string TypeName() const override { return "UITutorial"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void EnterStep();
  void SetIndex(int32_t index);
  void GreyButtons();
  void RestoreButtons();
  void PlaceFocus();
  void Complete();
  void GiveCards();
  void SetupShow(PlayerController& player);
  void LoadChampions();
  void NewGame();
  void WriteChampions(bool forNewGame);
  void SetGiftCards(std::vector<int32_t> ids);
  // The board's tile k becomes the step's `next` and the marker's candidate in slot.
  void FindTile(int32_t key, std::size_t slot, bool makeInteractable);
  void SetFocusSlot(std::size_t slot, platform::UIButton* button);
  platform::UIButton* FindButton(std::string_view path) const;
  void ShowMiddle(bool shown);
  void DimCalendar(float alpha);
  void LiftShop(bool lifted);
  void StartPulses();

  platform::Ref<platform::UIButton> next_;
  platform::EventToken nextToken_ = 0;
  bool nextAttached_ = false;
  std::vector<platform::Ref<platform::UIButton>> greyed_;
  // The marker candidates an action chose for the current step, by slot.
  std::vector<platform::Ref<platform::UIButton>> focusSlots_;
  double delayNextAt_ = -1;
  // A dim asked for while the calendar was closed, applied as it opens (opening it lights it).
  float pendingDim_ = -1;
};

}  // namespace tuvex
