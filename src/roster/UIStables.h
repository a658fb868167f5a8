#pragma once
// The stables editor, the first panel of the Factions screen: the player's nine teams of up to
// six wrestlers, each with a name from the fixed list, a name and a back colour and a background
// picture. A member added is locked in for the rest of the in-game month. Paging past either end
// goes on into the factions browser beside it. Members and names change only when the screen was
// opened from the calendar, the statistics, the checklist or the backstage screen; otherwise the
// editor only shows the teams and opens their members' cards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/Panel.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/UISelector.h"

namespace platform {
class UIColorPicker;
}

namespace tuvex {

class ListPositionCtrl;
class StableMember;
class UIFactions;

class UIStables : public Panel, public StablesOwner {
 public:
  using Stable = PlayerController::Stable;
  static constexpr int32_t SLOTS = PlayerController::STABLE_SLOTS;
  static constexpr int32_t SLOT_PRICES[3] = {50000, 100000, 200000};
  static constexpr int32_t RENAME_PRICE = 500;
  static constexpr int32_t BACKGROUNDS = 8;
  static constexpr int32_t SHOWS_PER_MONTH = 4;
  static constexpr int32_t SHOWS_PER_YEAR = 48;
  static constexpr float NO_NAME_SPACING = 0.6f;
  static constexpr float NAME_SIZE = 56;
  static constexpr float HINT_SIZE = 20;
  static constexpr const char* EDIT_REFUSED =
      "Teams can be created/edited when accessing this feature through the Cards screen.";

  UIStables() = default;
  UIStables(const UIStables&) = default;

  static UIStables* Build(platform::GameObject* parent);
  static UIStables* Instance() { return instance_; }

  // The team shown, shared with the browser, which sets it as it pages into the editor.
  static int32_t currentStable;
  const std::array<std::string, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  // ---- screen parts ----
  platform::Ref<platform::UILabel> stableName;
  platform::Ref<platform::UIImage> background;
  platform::Ref<platform::UIButton> backgroundButton, nameButton;
  platform::Ref<platform::UIImage> stableBackground, selection, leftArrow, rightArrow, pointer;
  platform::Ref<ListPositionCtrl> namesPanel;
  platform::Ref<platform::UIColorPicker> picker;
  platform::Ref<platform::GameObject> factionEdit, backgroundPanel, unlockImage, confirmStable, tokenConfirm;
  platform::Ref<platform::UIButton> cancelBackground;
  std::array<platform::Ref<platform::UIImage>, SLOTS> wrestlers;
  std::array<platform::Ref<StableMember>, SLOTS> members;
  platform::Ref<UISelector> selector;
  // The editor's own content, hidden while the browser shows.
  platform::Ref<platform::GameObject> editor;
  platform::Ref<UIFactions> gameFactions;

  // ---- screen state ----
  Stable* stable = nullptr;
  platform::Color nameColor, backColor, pointerNameColor, pointerBackColor;
  std::string namestable;
  int32_t backgroundStable = 0;
  bool fourthLocked = false, fifthLocked = false, sixthLocked = false;
  bool IsBackground = false;
  // The header's line spacing as a share of a line: 0.6 for an unnamed team, else 1.
  float nameSpacing = 1;

  // ---- operations ----
  void UpdateStable();
  void Forward();
  void Backward();
  // A member row was pressed: the slot dialog, the picker or the member's card.
  void Adjust(UISelector& picker);
  void AddMember(UISelector& picker, std::shared_ptr<BaseCard> card) override;
  void RemoveMember(int32_t slot);
  void AddSlot(UISelector& picker);
  void AddStable();
  // The unlock offer's button: the token question.
  void OfferStable();
  void AddName();
  void SwitchFilter(const std::string& name);
  void UpdateColor();
  void SelectName();
  void ConfirmName();
  void CloseName();
  void AddBackground();
  void SelectBackground(int32_t index);
  void SelectFreeBackground();
  void ConfirmBackground();
  void DeclineBackground();
  void ChangeIndex(int32_t from, int32_t to);
  void EndChangeIndex(int32_t from, int32_t to);
  bool IndexLocked(int32_t slot) const;
  void OpenCards();
  // The month index (0 to 11) in which a lock of that many shows ends.
  int32_t GetMonth(int32_t locked) const;

  // Whether members and names may change (the screen was entered from the calendar's side).
  static bool IsEditing();
  // The shown team's name text and its line spacing, as the header draws them.
  static std::string NameText(const Stable& team, int32_t index, int32_t count);
  // A slot row's label: the price of an unbought slot, the member, its lock, or a free slot.
  std::string SlotText(const Stable& team, int32_t slot) const;
  // Shows the browser instead of the editor (and back), as the paging does.
  void ShowBrowser();
  void ShowEditor();

  std::string TypeName() const override { return "UIStables"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  PlayerController* Player() const;
  std::vector<Stable>* Teams() const;
  bool SlotBought(int32_t slot) const;
  void SetSlotBought(int32_t slot);
  void DrawSlot(int32_t slot);
  void SaveAndUpload();
  // A card of that id the player still owns, or none.
  std::shared_ptr<WrestlerBaseCard> OwnedMember(int32_t id) const;
  void ShowCard(int32_t id);
  // Fills the name carousel with the catalogue's names the first time the panel shows.
  void FillNames();

  static UIStables* instance_;
  // A name or background confirmation waiting for its Yes; a second Yes finds it spent.
  bool namePending_ = false;
  bool backgroundPending_ = false;
  bool namesFilled_ = false;
};

}  // namespace tuvex
