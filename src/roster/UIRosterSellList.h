#pragma once
// The ship-out list (RosterSellList): the player's own active wrestlers, one per character, who
// can be sent to the rival shown on the News screen for Power, as long as the federation keeps
// 16 active men and 7 active ladies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "roster/UIRLine.h"
#include "shell/Panel.h"

namespace tuvex {

class UIFedImage;

class UIRosterSellList : public Panel, public platform::IRecyclingListDelegate {
 public:
  static constexpr int32_t MIN_MEN = 17;
  static constexpr int32_t MIN_LADIES = 8;
  static constexpr int32_t SELL_BAR = 8;

  UIRosterSellList() = default;
  UIRosterSellList(const UIRosterSellList&) = default;

  static UIRosterSellList* Build(platform::GameObject* parent);

  platform::Ref<UIFedImage> header;
  platform::Ref<platform::UIImage> influence, coin, bar;
  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<UIRLine> line;
  platform::Ref<platform::GameObject> offer, list;
  platform::Ref<platform::UILabel> wrestlername;
  int32_t hireID = 0;
  int32_t hirePrice = 0;
  std::vector<std::shared_ptr<WrestlerBaseCard>> owned;

  void OpenCheckListScreen();
  // A line's Ship Out: the confirm panel, unless the roster would fall too short.
  void OnHire(int32_t id);
  void FinishSell();
  // A line's gimmick switch: its entry becomes the player's card of that version.
  void SwitchWrestler(int32_t id);

  int GetNumberOfCells(platform::UIRecyclingList&) override { return static_cast<int>(owned.size()); }
  float GetCellViewSize(platform::UIRecyclingList&, int) override { return UIRLine::HEIGHT; }
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UIRosterSellList"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tuvex
