#pragma once
// The collection checklist: every catalogue card of one kind by name, one line each, the owned
// ones ticked, with the count of owned against all. The kind button steps through the kinds in
// a circle and the order button turns the list between A to Z and Z to A; it reads the
// catalogue and the collection only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/UILine.h"
#include "data/cards/BaseCard.h"
#include "platform/core/Color.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"

namespace tuvex {

class UIList : public Panel, public platform::IRecyclingListDelegate {
 public:
  enum class CheckType : int32_t {
    WRESTLER = 0,
    VENUE = 1,
    MATCH = 2,
    MIC_SPOT = 3,
    SKIT = 4,
    EVENT = 5,
    SPONSOR = 6,
    MERCH = 7,
    TAG_TEAM = 8,
    FACTION_FEUD = 9,
    FEUD = 10,
    END = 11,
  };

  // An owned line: a light green.
  static constexpr platform::Color dgray{0.376f, 1.0f, 0.663f, 1};

  UIList() = default;
  UIList(const UIList&) = default;

  // Builds the screen (hidden) under parent.
  static UIList* Build(platform::GameObject* parent);

  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<platform::UILabel> collection;
  platform::Ref<platform::UILabel> order;
  platform::Ref<platform::UILabel> type;
  platform::Ref<platform::UIScrollView> scroll;
  platform::Ref<UILine> linePrefab;
  platform::Ref<UILine> shortPrefab;
  int32_t count = 0;
  bool isReverse = false;
  CheckType activeType = CheckType::WRESTLER;
  std::vector<std::shared_ptr<BaseCard>> checkLines;

  // "MIC SPOT", "FACTION FEUD".
  static std::string KindLabel(CheckType kind);
  // The catalogue cards a kind lists, in the catalogue's order.
  static std::vector<std::shared_ptr<BaseCard>> Source(CheckType kind);

  void CheckListSwitchType();
  void SwitchOrder();
  // Builds the list of a kind in A to Z order; ascending is not used.
  void PopulateCheckList(CheckType checkType, bool ascending);

  int GetNumberOfCells(platform::UIRecyclingList&) override { return static_cast<int>(checkLines.size()); }
  float GetCellViewSize(platform::UIRecyclingList&, int) override { return UILine::HEIGHT; }
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UIList"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowOrder();
  void ToTop();
};

}  // namespace tuvex
