#pragma once
// The merch table of the show being booked: a row of spots the player fills with merch cards,
// each earning its merch cash when the show is played. A card tied to a wrestler sells only while
// one of that wrestler's gimmicks is booked on the show. The table starts with 5 spots and grows
// by 5 with each of four extensions bought per brand; its autofill, paid once per show, lays the
// most valuable playable merch.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/FlavorBaseCard.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/Panel.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

class PlayerController;

class UIMerchTable : public Panel, public MerchTableOwner {
 public:
  static constexpr int32_t BASE_SPOTS = 5;
  static constexpr int32_t EXTENSIONS = 4;
  static constexpr int32_t MOST_SPOTS = BASE_SPOTS * (EXTENSIONS + 1);
  static constexpr int32_t AUTOFILL_COST = 100;
  static constexpr int32_t EXTENSION_STEP = 100000;
  static constexpr std::string_view AUTOFILL_QUESTION =
      "There is a one-time cost of <color=#FF606C>$ 100</color> to autofill the Merch Table.\n\nYour "
      "<color=#ffd700>highest value Merch</color> for <color=#ffd700>wrestlers appearing on this show</color> will be "
      "used.\n\nProceed?";

  UIMerchTable() = default;
  UIMerchTable(const UIMerchTable&) = default;

  // Builds the screen under parent (hidden).
  static UIMerchTable* Build(platform::GameObject* parent);

  // The label of extension button n, sold or with its price.
  static std::string ExtensionLabel(int32_t n, bool sold);
  static std::string ExtensionQuestion(int32_t price);
  // Spots on the table: 5 plus 5 per bought extension of the current brand.
  static int32_t SpotCount();
  static bool ExtensionBought(int32_t n);

  void SetData();
  void Clear();
  // Redraws the extensions, the autofill caption and the spots.
  void UpdateMerch();
  // A pick for a spot (the merch picker's answer).
  void UpdateMerch(int32_t spot, std::shared_ptr<BaseCard> card) override;
  void AddCurrentMerch(int32_t spot);
  // Empties the spot of that character's merch.
  void ClearID(int32_t characterNumber);
  void MerchEarnings();
  void TryToAutofill();
  void Autofill();
  // Lays the best-paying playable merch on a fresh table (no charge: the show's autofill too).
  void FillBest();
  void TryToBuySegment(int32_t id);
  // Buys the extension of that price (captured when it was asked for).
  void BuySegment(int32_t price);
  void BookIt();
  bool CheckCardPlayable(const BaseCard& card) const;
  // Opens the picker on a spot.
  void Choose(int32_t spot);

  std::vector<std::shared_ptr<FlavorBaseCard>>& Cards() { return cards; }
  int32_t MerchCount() const { return merchCount; }

  // What the screen shows, for the widgets and the tests.
  struct SpotView {
    bool rowShown = false;
    bool chooseShown = false;
    bool chooseInteractable = false;
    bool logoShown = false;
    std::string name;
    std::string picture;
  };
  std::vector<SpotView> spots = std::vector<SpotView>(MOST_SPOTS);
  std::vector<std::string> extensionLabels = std::vector<std::string>(EXTENSIONS);
  std::vector<bool> extensionInteractable = std::vector<bool>(EXTENSIONS, true);
  std::string autofillName = "Autofill";
  std::string autofillPrice = "$ 100";

  std::vector<std::shared_ptr<FlavorBaseCard>> cards;
  int32_t merchCount = 0;
  bool hasCards = false;

  platform::Ref<UISelector> selector;
  std::vector<platform::Ref<platform::GameObject>> rows;
  std::vector<platform::Ref<platform::UIButton>> optionButtons;
  std::vector<platform::Ref<platform::GameObject>> logos;
  std::vector<platform::Ref<platform::UILabel>> logoLabels;
  std::vector<platform::Ref<platform::UIImage>> logoPictures;
  std::vector<platform::Ref<platform::UIButton>> bonus;
  std::vector<platform::Ref<platform::UILabel>> bonusLabels;
  platform::Ref<platform::UILabel> autofillNameLabel, autofillPriceLabel;

  std::string TypeName() const override { return "UIMerchTable"; }

 protected:
  void OnEnable() override { UpdateMerch(); }

 private:
  static PlayerController* Player();
  void RegisterSeams();
  void CheckButtons();
  void Redraw();
  void PublishCounts();
};

}  // namespace tuvex
