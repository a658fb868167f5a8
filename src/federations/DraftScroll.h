#pragma once
// One of the draft screen's two wrestler lists (the pool, or the selected federation's list) as
// the data source of its recycling list: it keeps the wrestlers shown, the counts that decide
// which rows show their move arrow, and relays its rows' taps to the screen.
#include <memory>
#include <string>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class DraftWreslter;

class DraftScroll : public platform::Component, public platform::IRecyclingListDelegate {
 public:
  using Wrestler = std::shared_ptr<WrestlerBaseCard>;
  // Each row is tall enough for its move arrow to be a full tap target.
  static constexpr float CELL_SIZE = 132;

  DraftScroll() = default;
  DraftScroll(const DraftScroll&) = default;

  platform::Event<Wrestler> OnHired;
  platform::Event<Wrestler, int> OnSwitch;
  platform::Event<Wrestler, int> OnInfo;
  platform::Ref<DraftWreslter> wrestler;
  platform::Ref<platform::UIRecyclingList> scroller;
  int fed = -1;
  int color = -1;
  int manCount = 0;
  int ladiesCount = 0;
  std::vector<Wrestler> wrestlers;

  // Shows the list with these counts, keeping the scroll position.
  void Init(std::vector<Wrestler> list, int men, int ladies, int slot, int scheme);
  // The row of the wrestler when it is on screen, else null.
  DraftWreslter* VisibleRow(const Wrestler& w) const;
  std::vector<DraftWreslter*> VisibleRows() const;
  void Clear();

  int GetNumberOfCells(platform::UIRecyclingList& list) override;
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override;
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "DraftScroll"; }
};

}  // namespace tuvex
