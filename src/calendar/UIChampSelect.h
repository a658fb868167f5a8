#pragma once
// The championship setup: the federation's title holders are fixed here after a draft and at the
// start of every year. Titles without a stored holder get the best-ranked wrestler of the brand's
// roster; the player may reassign any slot through the card picker (the first change of a slot
// in a setup costs $5k), choose the two optional belts, and confirm, which saves and leads on to
// the calendar. In later years changes wait for a one-gimmick-coin unlock.
//
// Split by topic: UIChampSelect.cpp (opening and the controls), UIChampSelectAssign.cpp (the
// roster pool and the automatic holders), UIChampSelectView.cpp (its build).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Segment.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"

namespace tuvex {

class PlayerController;
class ScreenRegistry;
class UIChamp;
class UISelector;

class UIChampSelect : public Panel {
 public:
  using Title = Segment::TitleMatchType;
  using Pool = std::vector<std::shared_ptr<WrestlerBaseCard>>;

  static constexpr const char* STARTING = "STARTING CHAMPS!";
  static constexpr const char* REASSIGN = "REASSIGN CHAMPS!";
  static constexpr const char* VERIFY = "Are you sure you want these starting champions?";
  static constexpr const char* FREE_PRICE = "Reassign\n<color=#60FFA9>Free";
  static constexpr const char* PAID_PRICE = "Reassign\n<color=#FF606C>$5k";
  static constexpr const char* PURCHASED_KEY = "ChampPurchased";
  static constexpr int32_t REASSIGN_PRICE = 5000;
  static constexpr int32_t UNLOCK_PRICE = 1;
  static constexpr int SLOT_COUNT = 23;

  // The next screen change leads here (the year-gift pop-up sets it).
  static bool isShow;

  UIChampSelect() = default;
  UIChampSelect(const UIChampSelect&) = default;

  static UIChampSelect* Build(platform::GameObject* parent);
  // The screen's factory and its answers to the shell's questions.
  static void Register(ScreenRegistry& screens);

  platform::Ref<platform::UILabel> header;
  platform::Ref<platform::UIScrollView> scroll;
  platform::Ref<platform::UIImage> beltOne;
  platform::Ref<platform::UIImage> beltTwo;
  platform::Ref<platform::UILabel> buttonOne;
  platform::Ref<platform::UILabel> buttonTwo;
  std::array<platform::Ref<UIChamp>, SLOT_COUNT> champs;
  // The later-year unlock panel.
  platform::Ref<platform::GameObject> unlock;
  std::string secondFedKey;

  // ---- controls ----
  void Reassign(UISelector& selector);
  // The extra-belt screen (its option set first by the belt's control), or the unlock panel.
  void OpenChampAdd();
  void PurchaseChamp();
  void SelectToken();
  void ChampVerify();
  void Proceed();
  // The extra-belt screen's choice: option 1 sets belt one, 2 belt two; a type that cannot be an
  // optional belt is refused (a standard title would stand twice in the champion map).
  void AddBelts(int option, Title belt);
  void CloseUnlock();

  // ---- the automatic holders (UIChampSelectAssign.cpp) ----
  static void AssignInitialChamps(PlayerController& player);
  // The brand's active wrestlers, best first by push, then draw; equals keep the collection's order.
  static Pool GetInitialWrestlers(const PlayerController& player);
  static void SelectInitialChamp(PlayerController& player, Title title, Pool& pool);
  // The ten types an optional belt may take.
  static bool IsExtraBelt(Title belt);

  void SetupChamp(Title title);
  void FillChamp(Title title, int slot);
  // Whether changes wait for the later-year unlock.
  static bool IsLocked(const PlayerController& player);

  std::string TypeName() const override { return "UIChampSelect"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowBelts(const PlayerController& player);
  UIChamp* SlotWidget(Title slot) const;
};

}  // namespace tuvex
