#pragma once
// The order the collection lists its cards in, and which of them it lists: one of nine orders
// picked from the screen's mode and filters, then one card per wrestler character, per draw
// sponsor and per stipulation sponsor group, with an icon card standing in for its character and
// no angle card that repeats a catalogue card. The letter index searches the listed cards by the
// first letter of their listing names. Names compare and upper-case with the one pinned
// collation of the platform, so the orders and the letters agree with each other.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/CardFilter.h"
#include "data/cards/CardType.h"

namespace tuvex {

class CardListing {
 public:
  using CardList = std::vector<std::shared_ptr<BaseCard>>;

  enum class Order { SPONSOR, BLOOD_FEUD_SLOT, FLAVOR_SLOT, TAG_SLOT, WIN, DRAW, FEUD, TAG_TEAM, NAME };

  // What of the collection screen decides the order.
  struct State {
    bool picking = false;
    CardType selectorType = CardType::ALL;
    std::vector<CardType> hideTypes;
    CardFilter currentFilter = CardFilter::ALL;
    CardFilter currentCategory = CardFilter::ALL;
    // The segment setup is filling a blood feud slot.
    bool isBloodFeud = false;
  };

  static Order ChooseOrder(const State& state);
  // cards put in listing order (a stable sort ending on the id). hashCards are the ids handed to
  // the build, which the listing names and the wrestler values are read for; reference is the
  // list the linked blood feuds and tag teams are looked for in.
  static CardList Ordered(const CardList& cards, const State& state, const std::set<int32_t>& hashCards,
                          const CardList& reference);
  // The ordered cards the carousel shows.
  static CardList Collapse(const CardList& ordered);
  // The position among listed of the first card whose listing name begins with the letter
  // (0 = A .. 25 = Z), else with the nearest letter before it; 0 when none does.
  static int LetterTarget(const CardList& listed, int letter, const std::set<int32_t>& hashCards);
  // "A" .. "Z"; "" outside 0..25.
  static std::string Letter(int letter);

 private:
  static bool HasLinked(const BaseCard& card, CardType kind, const CardList& reference);
};

}  // namespace tuvex
