/*
 * Turns a pile of cards into the list the carousel shows, in two passes. Ordered picks an order
 * from the screen state, works out each card's sort values once and sorts by a chain of keys.
 * Collapse then walks that result and keeps the first card of each group, so it depends on the
 * order it is given. LetterTarget searches the finished list and needs the same hashCards as the
 * sort, or its initials may not match the positions.
 */
#include "cards/CardListing.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "platform/format/Collation.h"

namespace tuvex {
namespace {

bool Hides(const CardListing::State& state, CardType kind) {
  return std::find(state.hideTypes.begin(), state.hideTypes.end(), kind) != state.hideTypes.end();
}

const FlavorBaseCard* AsFlavor(const BaseCard& card) { return dynamic_cast<const FlavorBaseCard*>(&card); }

// A card that is no FlavorBaseCard counts as a bonus of 0, so it sorts among the cards without
// cash.
int32_t CashBonus(const BaseCard& card) {
  const FlavorBaseCard* flavor = AsFlavor(card);
  return flavor ? flavor->bonuses.Cash : 0;
}

// One card's values for every key an order can read, worked out once per sort.
struct Keyed {
  std::shared_ptr<BaseCard> card;
  std::string name;
  std::string listingName;
  bool bloodFeud = false;
  bool angle = false;
  bool drawSponsor = false;
  bool stipulationSponsor = false;
  bool linkedBlood = false;
  bool linkedTag = false;
  bool icon = false;
  // The last three values are filled only for the order that reads them and stay 0 otherwise; a
  // new order that uses one must also fill it in Ordered.
  int32_t cash = 0;
  float win = 0;
  int32_t draw = 0;
};

// Negative, zero or positive: a true flag sorts first.
int FirstIf(bool a, bool b) { return a == b ? 0 : (a ? -1 : 1); }
template <class T>
int Descending(T a, T b) {
  return a == b ? 0 : (a > b ? -1 : 1);
}
int Names(const std::string& a, const std::string& b) { return platform::Collation::Compare(a, b); }

}  // namespace

// The first match wins, so the tests run from the narrowest situation to the broadest. While
// picking for a FLAVOR slot in a blood feud, hiding BLOOD_FEUD but not SPONSOR gives FLAVOR_SLOT;
// hiding both gives TAG_SLOT, unless TAG_TEAM is hidden too. A sponsor filter while picking beats
// all of these, and the wrestler categories beat the feud and tag team filters.
CardListing::Order CardListing::ChooseOrder(const State& state) {
  const bool flavorSlot = state.picking && state.selectorType == CardType::FLAVOR;
  if (state.picking && state.currentFilter == CardFilter::SPONSORS) return Order::SPONSOR;
  if (state.isBloodFeud && flavorSlot && !Hides(state, CardType::BLOOD_FEUD)) return Order::BLOOD_FEUD_SLOT;
  if (flavorSlot && !Hides(state, CardType::SPONSOR)) return Order::FLAVOR_SLOT;
  if (flavorSlot && !Hides(state, CardType::TAG_TEAM)) return Order::TAG_SLOT;
  if (state.currentCategory == CardFilter::WRESTLERS_WIN) return Order::WIN;
  if (state.currentCategory == CardFilter::WRESTLERS_TOTAL_DRAW) return Order::DRAW;
  if (state.currentFilter == CardFilter::FEUDS) return Order::FEUD;
  if (state.currentFilter == CardFilter::TAG_TEAMS) return Order::TAG_TEAM;
  return Order::NAME;
}

bool CardListing::HasLinked(const BaseCard& card, CardType kind, const CardList& reference) {
  return std::any_of(reference.begin(), reference.end(), [&](const std::shared_ptr<BaseCard>& other) {
    if (!other || other->cardType != kind) return false;
    const FlavorBaseCard* flavor = AsFlavor(*other);
    return flavor && flavor->regVersion == card.id;
  });
}

CardListing::CardList CardListing::Ordered(const CardList& cards, const State& state,
                                           const std::set<int32_t>& hashCards, const CardList& reference) {
  const Order order = ChooseOrder(state);
  // The ids that a linked feud or tag team points at, gathered once instead of a search per card.
  std::unordered_set<int32_t> linkedBlood, linkedTag;
  for (const auto& other : reference) {
    if (!other) continue;
    const FlavorBaseCard* flavor = AsFlavor(*other);
    if (!flavor) continue;
    if (other->cardType == CardType::BLOOD_FEUD) linkedBlood.insert(flavor->regVersion);
    if (other->cardType == CardType::TAG_TEAM) linkedTag.insert(flavor->regVersion);
  }
  std::vector<Keyed> keyed;
  keyed.reserve(cards.size());
  for (const auto& card : cards) {
    // Null entries are dropped here, so the result can be shorter than the input and the key
    // functions may dereference every card.
    if (!card) continue;
    Keyed k;
    k.card = card;
    k.name = card->Name();
    k.listingName = card->IndexName(hashCards);
    k.bloodFeud = card->cardType == CardType::BLOOD_FEUD;
    k.angle = card->IsAngle();
    k.drawSponsor = card->IsDrawSponsor();
    k.stipulationSponsor = card->IsStipulationSponsor();
    k.linkedBlood = linkedBlood.count(card->id) > 0;
    k.linkedTag = linkedTag.count(card->id) > 0;
    k.icon = card->icon >= 1;
    if (order == Order::SPONSOR) k.cash = CashBonus(*card);
    // Cards of other classes keep 0 for both values and tie with wrestlers whose own value is 0.
    if (const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get())) {
      if (order == Order::WIN) k.win = wrestler->GetWinLossPercentage(hashCards);
      if (order == Order::DRAW) k.draw = wrestler->GetTotalDraw(hashCards);
    }
    keyed.push_back(std::move(k));
  }
  // Each order's keys, most significant first; every order ends on the id.
  std::vector<std::function<int(const Keyed&, const Keyed&)>> keys;
  // The field is captured by value because the key outlives this call; a reference to the
  // parameter would dangle by the time the sort runs.
  auto flag = [&](bool Keyed::*field) {
    keys.push_back([field](const Keyed& a, const Keyed& b) { return FirstIf(a.*field, b.*field); });
  };
  auto byName = [&] { keys.push_back([](const Keyed& a, const Keyed& b) { return Names(a.name, b.name); }); };
  auto byListing = [&] {
    keys.push_back([](const Keyed& a, const Keyed& b) { return Names(a.listingName, b.listingName); });
  };
  // Keys are pushed in order of weight, so moving a line changes the listing. Under WIN, 0.75
  // comes before 0.5 whatever the names are; two cards at 0.5 go by listing name, then icon cards
  // first, then the id.
  switch (order) {
    case Order::SPONSOR:
      flag(&Keyed::drawSponsor);
      flag(&Keyed::stipulationSponsor);
      keys.push_back([](const Keyed& a, const Keyed& b) { return Descending(a.cash, b.cash); });
      byName();
      break;
    case Order::BLOOD_FEUD_SLOT:
      flag(&Keyed::bloodFeud);
      flag(&Keyed::angle);
      flag(&Keyed::linkedBlood);
      flag(&Keyed::drawSponsor);
      flag(&Keyed::stipulationSponsor);
      byName();
      break;
    case Order::FLAVOR_SLOT:
      flag(&Keyed::drawSponsor);
      flag(&Keyed::stipulationSponsor);
      flag(&Keyed::angle);
      flag(&Keyed::linkedBlood);
      byName();
      break;
    case Order::TAG_SLOT:
      flag(&Keyed::drawSponsor);
      flag(&Keyed::stipulationSponsor);
      flag(&Keyed::angle);
      flag(&Keyed::linkedTag);
      byName();
      break;
    case Order::WIN:
      keys.push_back([](const Keyed& a, const Keyed& b) { return Descending(a.win, b.win); });
      byListing();
      flag(&Keyed::icon);
      break;
    case Order::DRAW:
      keys.push_back([](const Keyed& a, const Keyed& b) { return Descending(a.draw, b.draw); });
      byListing();
      flag(&Keyed::icon);
      break;
    case Order::FEUD:
      flag(&Keyed::angle);
      flag(&Keyed::linkedBlood);
      byListing();
      flag(&Keyed::icon);
      break;
    case Order::TAG_TEAM:
      flag(&Keyed::angle);
      flag(&Keyed::linkedTag);
      byListing();
      flag(&Keyed::icon);
      break;
    case Order::NAME:
      byListing();
      flag(&Keyed::icon);
      break;
  }
  // Ids are compared rather than subtracted, which cannot overflow. Cards that share an id tie
  // here and keep their input order through the stable sort.
  keys.push_back(
      [](const Keyed& a, const Keyed& b) { return a.card->id == b.card->id ? 0 : (a.card->id < b.card->id ? -1 : 1); });
  // The first key that tells the cards apart decides. Full ties must return false, since the sort
  // requires a strict ordering.
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    for (const auto& key : keys) {
      const int c = key(a, b);
      if (c != 0) return c < 0;
    }
    return false;
  });
  CardList out;
  out.reserve(keyed.size());
  for (Keyed& k : keyed) out.push_back(std::move(k.card));
  return out;
}

// Each group keeps the card that comes first in ordered; a different sort order can therefore
// leave a different card standing for the same character or sponsor group.
CardListing::CardList CardListing::Collapse(const CardList& ordered) {
  std::unordered_set<int32_t> icons;
  // Icons are gathered before the main walk so that a character is hidden even when its icon card
  // comes later. An icon value of 7 drops every WRESTLER card with characterNumber 7.
  for (const auto& card : ordered)
    if (card && card->icon >= 1) icons.insert(card->icon);
  std::unordered_set<int32_t> characters;
  bool drawSponsor = false, stipulationSponsor = false;
  CardList listed;
  for (const auto& card : ordered) {
    if (!card) continue;
    if (card->cardType == CardType::WRESTLER) {
      const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(card.get());
      const int32_t character = wrestler ? wrestler->characterNumber : 0;
      if (icons.count(character)) continue;
      // The insert fails when the character is already listed, which drops its later versions.
      if (!characters.insert(character).second) continue;
    }
    if (card->IsAngle()) {
      const FlavorBaseCard* flavor = AsFlavor(*card);
      // An angle with regVersion 0 points at no catalogue card and stays listed.
      if (flavor && flavor->regVersion != 0) continue;
    }
    if (card->IsDrawSponsor()) {
      if (drawSponsor) continue;
      drawSponsor = true;
    }
    if (card->IsStipulationSponsor()) {
      if (stipulationSponsor) continue;
      stipulationSponsor = true;
    }
    listed.push_back(card);
  }
  return listed;
}

std::string CardListing::Letter(int letter) {
  if (letter < 0 || letter > 25) return "";
  return std::string(1, static_cast<char>('A' + letter));
}

int CardListing::LetterTarget(const CardList& listed, int letter, const std::set<int32_t>& hashCards) {
  // Out-of-range letters are pulled to the nearest end: 30 searches from Z, -4 from A.
  letter = std::clamp(letter, 0, 25);
  std::vector<std::string> initials;
  initials.reserve(listed.size());
  for (const auto& card : listed)
    initials.push_back(card ? platform::Collation::LetterIndex(card->IndexName(hashCards)) : std::string());
  // With initials B, D, D and letter 5 (F), the search tries F and E, then finds D and returns 1.
  // For A it finds nothing and falls through to 0.
  for (int l = letter; l >= 0; --l) {
    const std::string wanted = Letter(l);
    const auto at = std::find(initials.begin(), initials.end(), wanted);
    if (at != initials.end()) return static_cast<int>(at - initials.begin());
  }
  return 0;
}

}  // namespace tuvex
