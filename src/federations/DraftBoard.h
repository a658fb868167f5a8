#pragma once
// The split of a new career's wrestlers between the player's federation (slot 0) and the three
// rivals (slots 1 to 3), as the draft screen works on it: the pool, the four slot lists, the
// quotas that keep the pool holding what slot 0 still lacks, the single and bulk moves, the
// round-robin deal and whether the draft may end. Plain data, so that the screen only draws it.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/cards/CardFilter.h"
#include "data/cards/WrestlerBaseCard.h"

namespace tuvex {

class DraftBoard {
 public:
  using Wrestler = std::shared_ptr<WrestlerBaseCard>;
  using List = std::vector<Wrestler>;

  static constexpr int SLOTS = 4;
  static constexpr int MEN_QUOTA = 16;
  static constexpr int LADIES_QUOTA = 7;

  struct Counts {
    int men = 0;
    int ladies = 0;
    bool operator==(const Counts&) const = default;
  };

  // Whether the card id starts in slot 0 when it is in the pool.
  static bool CheckDefaultID(int32_t id);

  // A fresh draft of the owned wrestlers: the first version of every character that is neither
  // a jobber nor a local, sorted by name (ordinal, stable); the default members go to slot 0.
  void Open(const std::vector<Wrestler>& owned);

  const List& Pool() const { return roster; }
  const List& Slot(int slot) const;
  // Men and ladies of a list.
  static Counts CountOf(const List& list);
  // What slot 0 still lacks of its quotas.
  Counts Shortfall() const;
  // How many men and ladies the slot may still take from the pool: all of them for slot 0; for
  // a rival what is left once slot 0's shortfall is kept back.
  Counts Available(int slot) const;
  // Whether a list cell of this wrestler shows its move arrow under a list's counts.
  static bool ArrowShown(const WrestlerBaseCard& wrestler, Counts counts);
  // "Available: 5 Men 1 Lady".
  std::string AvailableText(int slot) const;
  // The entries of the pool or a slot that pass the filter, in their order.
  static List Filtered(const List& list, CardFilter filter);

  // Single moves: to the head of the slot, and back to the head of the pool. False when the
  // wrestler was not where the move takes him from.
  bool Select(const Wrestler& wrestler, int slot);
  bool Remove(const Wrestler& wrestler, int slot);
  // Bulk moves by filter; each returns the wrestlers moved, in the order they went.
  List SelectAllSorted(int slot, CardFilter filter);
  List RemoveAllSorted(int slot, CardFilter filter);
  List Keep();
  // Deals the pool round robin from slot 0; once the pool holds no more men (ladies) than slot
  // 0 lacks, every remaining man (lady) goes to slot 0. The wrestlers with the slot each got.
  std::vector<std::pair<Wrestler, int>> Send();
  // The pool holds exactly what slot 0 lacks (an empty pool and a full slot 0, for one).
  bool CanFinish() const;
  // Puts another version of a listed character in place of the one listed, in the pool (slot
  // -1) or in the slot; false when the character is not there.
  bool Replace(const Wrestler& version, int slot);
  // The card ids of slots 1, 2 and 3.
  std::array<std::set<int32_t>, 3> RivalIds() const;
  void Clear();

 private:
  List* ListOf(int slot);

  // The pool and the slots' lists, under the names the screen's rules use.
  List roster;
  std::array<List, SLOTS> fedWrestlers;
};

}  // namespace tuvex
