/*
 * Supplies the rows of a recycling list from a vector of wrestlers. Init and Clear change the
 * vector and then ask the list to reload; GetCellView takes a row from the list, fills it for its
 * index and hooks up its events. A tap travels from the row's button to the row's own method, and
 * from there through the row's event to the event of the same name here.
 */
#include "federations/DraftScroll.h"

#include <algorithm>

#include "federations/DraftBoard.h"
#include "federations/DraftWreslter.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "shell/ListRows.h"

namespace tuvex {

// The counts, slot and scheme are stored before the reload because GetCellView reads them while it
// fills the rows.
void DraftScroll::Init(std::vector<Wrestler> list, int men, int ladies, int slot, int scheme) {
  wrestlers = std::move(list);
  manCount = men;
  ladiesCount = ladies;
  fed = slot;
  color = scheme;
  if (platform::UIRecyclingList* view = scroller.Get()) view->ReloadDataInPlace();
}

void DraftScroll::Clear() {
  wrestlers.clear();
  if (platform::UIRecyclingList* view = scroller.Get()) view->ReloadData(0);
}

std::vector<DraftWreslter*> DraftScroll::VisibleRows() const {
  std::vector<DraftWreslter*> rows;
  if (platform::UIRecyclingList* view = scroller.Get())
    for (platform::UIRecyclingCell* cell : view->ActiveCells())
      if (auto* row = dynamic_cast<DraftWreslter*>(cell)) rows.push_back(row);
  return rows;
}

// Compares shared pointers, so another version of the same character, held in a different card
// object, does not match.
DraftWreslter* DraftScroll::VisibleRow(const Wrestler& w) const {
  for (DraftWreslter* row : VisibleRows())
    if (row->card == w) return row;
  return nullptr;
}

int DraftScroll::GetNumberOfCells(platform::UIRecyclingList&) { return static_cast<int>(wrestlers.size()); }

float DraftScroll::GetCellViewSize(platform::UIRecyclingList&, int) { return CELL_SIZE; }

platform::UIRecyclingCell* DraftScroll::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  auto* row = dynamic_cast<DraftWreslter*>(list.GetCellView(wrestler.Get()));
  if (!row || dataIndex < 0 || dataIndex >= static_cast<int>(wrestlers.size())) return row;
  row->GetGameObject()->SetName("Row" + std::to_string(dataIndex));
  const Wrestler& w = wrestlers[static_cast<std::size_t>(dataIndex)];
  // A null entry still takes up a row, but without a move arrow.
  const bool arrow = w && DraftBoard::ArrowShown(*w, {manCount, ladiesCount});
  platform::Ref<DraftWreslter> cell(row);
  ListRows::WireOnce(*row->GetGameObject(), [row, cell] {
    if (platform::UIButton* arrowButton = row->arrowInner.Get())
      arrowButton->onClick.Add([cell] {
        if (DraftWreslter* r = cell.Get()) r->Hire();
      });
    if (platform::UIButton* skinButton = row->skin.Get())
      skinButton->onClick.Add([cell] {
        if (DraftWreslter* r = cell.Get()) r->SwitchGimmick();
      });
    if (auto* tap = row->GetGameObject()->GetComponent<platform::UIButton>())
      tap->onClick.Add([cell] {
        if (DraftWreslter* r = cell.Get()) r->Info();
      });
  });
  row->Init(w, fed, color, arrow);
  // A reused row keeps nothing of its last list's wiring: each relay is attached once.
  row->OnHired.RemoveAll();
  row->OnInfo.RemoveAll();
  row->OnSwitch.RemoveAll();
  // Held as a Ref and looked up at each event, so a relay does nothing once this list is gone.
  platform::Ref<DraftScroll> self(this);
  row->OnHired.Add([self](Wrestler hired) {
    if (DraftScroll* s = self.Get()) s->OnHired.Invoke(hired);
  });
  row->OnInfo.Add([self](Wrestler shown, int slot) {
    if (DraftScroll* s = self.Get()) s->OnInfo.Invoke(shown, slot);
  });
  row->OnSwitch.Add([self](Wrestler version, int slot) {
    DraftScroll* s = self.Get();
    if (!s || !version) return;
    // The chosen version replaces the character's entry here before the screen hears of it;
    // otherwise a row scrolled away and back would be filled with the old version again.
    for (Wrestler& entry : s->wrestlers)
      if (entry && entry->characterNumber == version->characterNumber) entry = version;
    s->OnSwitch.Invoke(version, slot);
  });
  return row;
}

}  // namespace tuvex
