/*
 * Keeps the draft as a pool and one list per slot, and moves wrestler cards between them. Open
 * fills the lists, the single and bulk moves shift cards back and forth, and Keep or Send empties
 * the pool. Counts are taken from the lists when needed instead of being stored, so Shortfall,
 * Available and CanFinish follow every move. SelectAllSorted and Send apply slot 0's quotas as
 * they go, while Select moves a card without consulting them.
 */
#include "federations/DraftBoard.h"

#include <algorithm>
#include <array>

#include "federations/DraftFilters.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

constexpr std::array<int32_t, 23> DEFAULT_IDS{2,  6,  8,  11, 12,  21,  22,  27,  30,  34,  43, 46,
                                              47, 48, 49, 58, 121, 124, 128, 130, 132, 135, 571};

// A gender of true means a man; whatever fails this test is counted as a lady.
bool IsMan(const DraftBoard::Wrestler& w) { return w && w->gender; }

// Compares shared pointers, so it finds the very same card object, not another one with an equal
// id. Only the first match goes.
bool Erase(DraftBoard::List& list, const DraftBoard::Wrestler& wrestler) {
  const auto at = std::find(list.begin(), list.end(), wrestler);
  if (at == list.end()) return false;
  list.erase(at);
  return true;
}

}  // namespace

bool DraftBoard::CheckDefaultID(int32_t id) {
  return std::find(DEFAULT_IDS.begin(), DEFAULT_IDS.end(), id) != DEFAULT_IDS.end();
}

void DraftBoard::Open(const std::vector<Wrestler>& owned) {
  Clear();
  // Null cards are dropped here and Replace turns them away, so the lists hold none and the bulk
  // moves can dereference entries untested.
  for (const Wrestler& w : owned)
    if (w && !w->IsJobber() && !w->IsLocal() && w->IsA()) roster.push_back(w);
  // Names compare as bytes, not by culture, so that the order is the same everywhere. Each name is
  // read once: a shown name may come from the store.
  std::vector<std::pair<std::string, Wrestler>> named;
  named.reserve(roster.size());
  for (const Wrestler& w : roster) named.emplace_back(w->Name(), w);
  std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < named.size(); ++i) roster[i] = std::move(named[i].second);
  // Runs after the sort, so slot 0 receives its default members in name order and the pool stays
  // sorted.
  for (auto it = roster.begin(); it != roster.end();) {
    if (CheckDefaultID((*it)->id)) {
      fedWrestlers[0].push_back(*it);
      it = roster.erase(it);
    } else {
      ++it;
    }
  }
}

const DraftBoard::List& DraftBoard::Slot(int slot) const {
  static const List none;
  if (slot < 0 || slot >= SLOTS) return none;
  return fedWrestlers[static_cast<std::size_t>(slot)];
}

// Slot -1 stands for the pool. The moves reject it before calling, because the pool is already
// their other side; Replace accepts it.
DraftBoard::List* DraftBoard::ListOf(int slot) {
  if (slot == -1) return &roster;
  if (slot < 0 || slot >= SLOTS) return nullptr;
  return &fedWrestlers[static_cast<std::size_t>(slot)];
}

DraftBoard::Counts DraftBoard::CountOf(const List& list) {
  Counts c;
  for (const Wrestler& w : list) (IsMan(w) ? c.men : c.ladies)++;
  return c;
}

DraftBoard::Counts DraftBoard::Shortfall() const {
  const Counts own = CountOf(fedWrestlers[0]);
  return {std::max(0, MEN_QUOTA - own.men), std::max(0, LADIES_QUOTA - own.ladies)};
}

// With 10 men and 3 ladies in the pool and slot 0 short of 2 men, a rival may take 8 men and 3
// ladies, while slot 0 may take all 13.
DraftBoard::Counts DraftBoard::Available(int slot) const {
  const Counts pool = CountOf(roster);
  if (slot == 0) return pool;
  const Counts lack = Shortfall();
  return {std::max(0, pool.men - lack.men), std::max(0, pool.ladies - lack.ladies)};
}

bool DraftBoard::ArrowShown(const WrestlerBaseCard& wrestler, Counts counts) {
  return wrestler.gender ? counts.men != 0 : counts.ladies != 0;
}

std::string DraftBoard::AvailableText(int slot) const {
  const Counts c = Available(slot);
  return "Available: " + std::to_string(c.men) + " " + (c.men == 1 ? "Man" : "Men") + " " + std::to_string(c.ladies) +
         " " + (c.ladies == 1 ? "Lady" : "Ladies");
}

DraftBoard::List DraftBoard::Filtered(const List& list, CardFilter filter) {
  List out;
  for (const Wrestler& w : list)
    if (w && DraftFilters::Passes(filter, *w)) out.push_back(w);
  return out;
}

bool DraftBoard::Select(const Wrestler& wrestler, int slot) {
  List* target = slot == -1 ? nullptr : ListOf(slot);
  if (!target || !Erase(roster, wrestler)) return false;
  target->insert(target->begin(), wrestler);
  return true;
}

bool DraftBoard::Remove(const Wrestler& wrestler, int slot) {
  List* source = slot == -1 ? nullptr : ListOf(slot);
  if (!source || !Erase(*source, wrestler)) return false;
  roster.insert(roster.begin(), wrestler);
  return true;
}

DraftBoard::List DraftBoard::SelectAllSorted(int slot, CardFilter filter) {
  List moved;
  List* target = slot == -1 ? nullptr : ListOf(slot);
  if (!target) return moved;
  for (auto it = roster.begin(); it != roster.end();) {
    // Counted afresh on each pass because every move changes the pool. With 5 men in the pool and
    // slot 0 short of 3, a rival gets the first 2 that pass the filter.
    const Counts available = Available(slot);
    if (available.men == 0 && available.ladies == 0) break;
    const Wrestler w = *it;
    // One gender may run out before the other, so such a card is skipped and the walk goes on.
    const bool full = IsMan(w) ? available.men == 0 : available.ladies == 0;
    if (full || !DraftFilters::Passes(filter, *w)) {
      ++it;
      continue;
    }
    // Each card goes to the head, so the slot ends up with them in the reverse of the returned
    // order.
    target->insert(target->begin(), w);
    it = roster.erase(it);
    moved.push_back(w);
  }
  return moved;
}

DraftBoard::List DraftBoard::RemoveAllSorted(int slot, CardFilter filter) {
  List moved;
  List* source = slot == -1 ? nullptr : ListOf(slot);
  if (!source) return moved;
  for (auto it = source->begin(); it != source->end();) {
    if (!DraftFilters::Passes(filter, **it)) {
      ++it;
      continue;
    }
    // The copy keeps the card alive past the erase. Inserting into the roster leaves the iterator
    // valid, since the source is never the roster here.
    const Wrestler w = *it;
    it = source->erase(it);
    roster.insert(roster.begin(), w);
    moved.push_back(w);
  }
  return moved;
}

// Hands the whole pool to the end of slot 0 without looking at the quotas. The roster is cleared
// explicitly because a moved-from vector has no guaranteed content.
DraftBoard::List DraftBoard::Keep() {
  List moved = std::move(roster);
  roster.clear();
  fedWrestlers[0].insert(fedWrestlers[0].end(), moved.begin(), moved.end());
  return moved;
}

// Expects the pool to hold at least what slot 0 lacks, since the reserve is found by equality.
// With six men and slot 0 short of 3 men, the slots run 0, 1, 2, 3, 0, 0: before the last card one
// man is left and one is lacking, so he goes to slot 0 instead of slot 1.
std::vector<std::pair<DraftBoard::Wrestler, int>> DraftBoard::Send() {
  std::vector<std::pair<Wrestler, int>> dealt;
  dealt.reserve(roster.size());
  // The counts follow the deal, so that each step is a comparison, not a count of the lists.
  Counts pool = CountOf(roster);
  Counts own = CountOf(fedWrestlers[0]);
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const Wrestler& w = roster[i];
    const bool man = IsMan(w);
    // The turn comes from the card's position, so a card diverted to slot 0 does not shift the
    // turns after it.
    int slot = static_cast<int>(i % SLOTS);
    if (slot != 0) {
      const Counts lack{std::max(0, MEN_QUOTA - own.men), std::max(0, LADIES_QUOTA - own.ladies)};
      if (pool.men == lack.men && man) {
        slot = 0;
      } else if (pool.ladies == lack.ladies && !man) {
        slot = 0;
      }
    }
    fedWrestlers[static_cast<std::size_t>(slot)].push_back(w);
    (man ? pool.men : pool.ladies)--;
    if (slot == 0) (man ? own.men : own.ladies)++;
    dealt.emplace_back(w, slot);
  }
  // Cleared only after the loop, which reads the cards by reference.
  roster.clear();
  return dealt;
}

// Men and ladies must both match, so a surplus of either blocks the finish. When it holds, Keep
// gives slot 0 exactly what it lacks.
bool DraftBoard::CanFinish() const { return CountOf(roster) == Shortfall(); }

bool DraftBoard::Replace(const Wrestler& version, int slot) {
  List* list = ListOf(slot);
  if (!list || !version) return false;
  for (Wrestler& entry : *list) {
    // Matches on the character, as versions may differ in card id. The entry is overwritten in
    // place, so the list keeps its order.
    if (entry && entry->characterNumber == version->characterNumber) {
      entry = version;
      return true;
    }
  }
  platform::Log("DraftBoard.Replace: character {} is not in list {}", version->characterNumber, slot);
  return false;
}

// Element k belongs to slot k + 1, so slot 1 is at index 0.
std::array<std::set<int32_t>, 3> DraftBoard::RivalIds() const {
  std::array<std::set<int32_t>, 3> ids;
  for (std::size_t k = 0; k < 3; ++k)
    for (const Wrestler& w : fedWrestlers[k + 1]) ids[k].insert(w->id);
  return ids;
}

void DraftBoard::Clear() {
  roster.clear();
  for (List& list : fedWrestlers) list.clear();
}

}  // namespace tuvex
