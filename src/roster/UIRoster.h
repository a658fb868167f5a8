#pragma once
// The roster screen (Roster): development loans to ZEV. Thirty slots in three columns (the
// three loan lists), six open in a new game and two more for each of the twelve tables bought
// with cash; an empty slot sends an active, unbooked wrestler for 48 shows, a ready one calls him
// back with his cash, maybe better stats, and the Debut Bonus.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/Panel.h"
#include "shell/kit/PickerOwners.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

class UIRoster : public Panel, public RosterOwner {
 public:
  using Roster = PlayerController::Roster;
  static constexpr int32_t SLOTS = 30;
  static constexpr int32_t LOAN_SHOWS = 48;
  static constexpr int32_t OPEN_SLOTS = 6;
  static constexpr int32_t TABLE_ROWS = 3;
  static constexpr int32_t TABLES = 4;

  // A slot's display: the headshot and its rich-text label.
  struct Logo {
    platform::Ref<platform::UIImage> image;
    platform::Ref<platform::UILabel> label;
  };

  UIRoster() = default;
  UIRoster(const UIRoster&) = default;

  static UIRoster* Build(platform::GameObject* parent);
  // The store key of table j (0..3) of row k (1..3).
  static std::string TableKey(int32_t row, int32_t table);
  // The slot's label for a loan, as the grid shows it.
  static std::string SlotText(const Roster& loan);

  std::array<platform::Ref<platform::UIButton>, SLOTS> optionButtons, returnButtons;
  std::array<Logo, SLOTS> logos;
  std::array<std::array<platform::Ref<platform::UIButton>, TABLES>, TABLE_ROWS> bonus;
  platform::Ref<UISelector> selector;
  std::vector<std::optional<Roster>> cards;
  int32_t price = 0;
  int32_t key = 0;
  int32_t rosterIndex = -1;
  std::shared_ptr<WrestlerBaseCard> rosterCard;
  std::set<int32_t> champions;

  void SetData();
  void UpdateRoster();
  void UpdateChampions();
  bool CheckCardPlayable(const BaseCard& card, const UISelector* picker) const;
  void UpdateBonus(int32_t row);
  void CheckButtons();
  // The open slot count: six, and two for each table bought.
  static int32_t OpenSlots();
  void TryToAddRoster(int32_t slot, std::shared_ptr<BaseCard> card) override;
  void AddRoster();
  int32_t GetCash() const;
  void ReturnRoster(int32_t slot);
  void SetSegmentKey(int32_t row) { key = row; }
  void TryToBuySegment(int32_t n);
  void BuySegment();
  void AddCurrentRoster(int32_t slot);
  // A pick button: the picker opens on this slot's candidates.
  void Pick(int32_t slot);

  std::string TypeName() const override { return "UIRoster"; }

 protected:
  void OnEnable() override;

 private:
  void AddChampion(Segment::TitleMatchType title, bool isFirstFed);
  void WriteBack(int32_t slot);
  void SaveLoans();
  static int32_t Bonus(int32_t current, int32_t most);
  // The table being bought this confirmation (row key, table n - 1).
  int32_t table_ = 0;
};

}  // namespace tuvex
