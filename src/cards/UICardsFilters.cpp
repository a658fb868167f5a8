// The collection's filters: which cards of the source list reach the carousel, the count above
// it ("Collection: n/total"), the wheels' handlers that change the filter, and the two resets
// each opening runs (browsing, or picking for one slot).
#include <algorithm>
#include <string>

#include "cards/UICards.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/widgets/ListBox.h"

namespace tuvex {
namespace {

using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// An empty reference is skipped, so panels that were not built need no test at the call.
void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// The caller owns the flag, usually a static of its own, which is what makes the limit apply per
// handler and not to the whole screen.
void LogOnce(bool& logged, const std::string& text) {
  if (logged) return;
  logged = true;
  platform::Log(text);
}

// Turns a wheel caption into the spelling of a filter name: "MAIN EVENT" with ' ' and "_" gives
// "MAIN_EVENT".
std::string Replaced(std::string text, char from, const std::string& to) {
  std::string out;
  for (char c : text) out += c == from ? to : std::string(1, c);
  return out;
}

std::string Removed(std::string text, char gone) {
  std::erase(text, gone);
  return text;
}

// Filter names are matched exactly: a label that only resembles one is a wheel's set-up fault.
std::optional<CardFilter> FilterNamed(const std::string& name) {
  for (const auto& member : CARD_FILTER_NAMES)
    if (name == member.name) return member.value;
  return std::nullopt;
}

// The wrestler wheels name their filters by caption after "WRESTLERS_": the one a caption names
// becomes current; true when that changed it. A caption naming none is logged once per wheel.
bool ChooseWrestlerFilter(const std::string& caption, CardFilter& current, bool& logged, std::string_view wheel,
                          std::string_view what) {
  // "UPPER MIDCARD" is looked up as "WRESTLERS_UPPER_MIDCARD". Only spaces are converted here, so
  // a caption with other punctuation must already match the name.
  const auto value = FilterNamed("WRESTLERS_" + Replaced(caption, ' ', "_"));
  if (!value) {
    LogOnce(logged, std::string(wheel) + ": \"" + caption + "\" names no " + std::string(what) + "; the list stays");
    return false;
  }
  // Settling on the same label again reports no change, which spares the caller a rebuild of the
  // list.
  if (*value == current) return false;
  current = *value;
  return true;
}

// Both the card's kind and its real class must agree; otherwise the result is null and the rules
// treat the card as no wrestler.
const WrestlerBaseCard* AsWrestler(const BaseCard& card) {
  return card.cardType == CardType::WRESTLER ? dynamic_cast<const WrestlerBaseCard*>(&card) : nullptr;
}

// The seven alignments split into bands: 0 to 2 good, 3 tweener, 4 to 6 bad. A value outside 0 to
// 6 belongs to no group. The two align counts below use the same borders, so a change here must be
// made there too.
bool InAlignGroup(CardFilter group, Align align) {
  const int a = static_cast<int>(align);
  switch (group) {
    case CardFilter::WRESTLERS_GOOD: return a >= 0 && a <= 2;
    case CardFilter::WRESTLERS_TWEENER: return a == 3;
    case CardFilter::WRESTLERS_BAD: return a >= 4 && a <= 6;
    default: return false;
  }
}

bool IsAlignFilter(CardFilter filter) {
  return filter == CardFilter::WRESTLERS_GOOD || filter == CardFilter::WRESTLERS_TWEENER ||
         filter == CardFilter::WRESTLERS_BAD;
}

// Serves as test and mapping at once: no value means the filter is not about status, and callers
// then skip their status work.
std::optional<Status> StatusOf(CardFilter filter) {
  switch (filter) {
    case CardFilter::WRESTLERS_MAIN_EVENT: return Status::Main_Eventer;
    case CardFilter::WRESTLERS_MIDCARDER: return Status::Midcard;
    case CardFilter::WRESTLERS_UPPER_MIDCARD: return Status::Upper_Midcard;
    case CardFilter::WRESTLERS_OPENER: return Status::Opener;
    case CardFilter::WRESTLERS_JOBBER: return Status::Jobber;
    case CardFilter::WRESTLERS_LEGENDARY: return Status::Legendary;
    default: return std::nullopt;
  }
}

// These texts are compared with WrestlerType() character by character, so "Strong Style" keeps its
// space and capitals although the filter's name has an underscore.
const char* StyleOf(CardFilter filter) {
  switch (filter) {
    case CardFilter::WRESTLERS_TECHNICIAN: return "Technician";
    case CardFilter::WRESTLERS_SPECIMEN: return "Specimen";
    case CardFilter::WRESTLERS_LONER: return "Loner";
    case CardFilter::WRESTLERS_STRONG_STYLE: return "Strong Style";
    case CardFilter::WRESTLERS_ATHLETE: return "Athlete";
    case CardFilter::WRESTLERS_SHOWMAN: return "Showman";
    case CardFilter::WRESTLERS_BIGMOUTH: return "Bigmouth";
    case CardFilter::WRESTLERS_FLYER: return "Flyer";
    case CardFilter::WRESTLERS_PATRIOT: return "Patriot";
    case CardFilter::WRESTLERS_GHOULIE: return "Ghoulie";
    default: return nullptr;
  }
}

// Covers the filters that equal exactly one card kind. MIC_SPOTS is absent because SingleRule also
// lets celebrities through for it.
std::optional<CardType> KindOf(CardFilter filter) {
  switch (filter) {
    case CardFilter::EVENTS: return CardType::EVENT;
    case CardFilter::TAG_TEAMS: return CardType::TAG_TEAM;
    case CardFilter::SKITS: return CardType::SKIT;
    case CardFilter::MATCHES: return CardType::MATCH;
    case CardFilter::VENUES: return CardType::VENUE;
    case CardFilter::SPONSORS: return CardType::SPONSOR;
    case CardFilter::MERCH: return CardType::MERCH;
    case CardFilter::FACTION_FEUDS: return CardType::FACTION_FEUD;
    case CardFilter::FEUDS: return CardType::BLOOD_FEUD;
    case CardFilter::XFACTOR: return CardType::XFACTOR;
    default: return std::nullopt;
  }
}

// Matches holders by id and not by pointer, so a different object for the same wrestler still
// counts. Empty holder places are skipped.
bool HoldsATitle(const PlayerController* player, int32_t id) {
  if (!player) return false;
  for (const auto& [title, holders] : player->champions)
    for (const auto& holder : holders)
      if (holder && holder->id == id) return true;
  return false;
}

// The rules both ways of filtering share: those that keep only wrestlers by what the wrestler is.
// No value for a filter that is not one of them.
std::optional<bool> WrestlerRule(CardFilter filter, const BaseCard& card, const PlayerController* player) {
  // Null for any other kind of card. Each rule below then answers false, not "no value", so a
  // wrestler filter drops those cards.
  const WrestlerBaseCard* w = AsWrestler(card);
  // Status is judged by the current value, not the starting one, which is why the totals need the
  // corrections computed further down.
  if (const auto status = StatusOf(filter)) return w && w->currentCharacterStatus == *status;
  if (const char* style = StyleOf(filter)) return w && w->WrestlerType() == style;
  switch (filter) {
    case CardFilter::WRESTLERS:
    case CardFilter::WRESTLERS_ALL: return w != nullptr;
    case CardFilter::WRESTLERS_GOOD:
    case CardFilter::WRESTLERS_TWEENER:
    case CardFilter::WRESTLERS_BAD: return w && InAlignGroup(filter, w->currentCharacterAllignment);
    case CardFilter::WRESTLERS_LADIES: return w && !w->gender;
    case CardFilter::WRESTLERS_MEN: return w && w->gender;
    // The limit is inclusive and applies to men only: 205 passes, 206 does not.
    case CardFilter::WRESTLERS_CRUISERWEIGHT: return w && w->gender && w->characterWeight <= 205;
    case CardFilter::WRESTLERS_CHAMP: return w && HoldsATitle(player, w->id);
    case CardFilter::WRESTLERS_HARDCORE: return w && w->Hardcore();
    // No value hands the decision back: SingleRule goes on to the card kinds, while GetMultiFilter
    // keeps the card.
    default: return std::nullopt;
  }
}

// Decides alone whether a card is listed under one filter, trying wrestler rules first, then
// kinds, then the special cases. A filter that none of them knows lists nothing.
bool SingleRule(CardFilter filter, const BaseCard& card, const PlayerController* player) {
  // The test asks whether a rule applied, not whether it said yes; a rule answering false ends the
  // search here.
  if (const auto kept = WrestlerRule(filter, card, player)) return *kept;
  if (const auto kind = KindOf(filter)) return card.cardType == *kind;
  switch (filter) {
    case CardFilter::ALL: return true;
    case CardFilter::MIC_SPOTS: return card.cardType == CardType::MIC_SPOT || card.IsCelebrity();
    // Favourites are looked up by id for a card of any kind, and without a player nothing is a
    // favourite.
    case CardFilter::WRESTLERS_FAVORITES_1: return player && player->IsFavorite(card.id);
    case CardFilter::WRESTLERS_FAVORITES_2: return player && player->IsFavorite2(card.id);
    default: return false;  // the orders and the mixes list nothing on their own
  }
}

// Any value other than men or ladies keeps both. SwitchFilter relies on this, because it stores
// whatever filter was chosen in genderFilter.
bool Narrowed(CardFilter gender, const WrestlerBaseCard& w) {
  if (gender == CardFilter::WRESTLERS_MEN) return w.gender;
  if (gender == CardFilter::WRESTLERS_LADIES) return !w.gender;
  return true;
}

// The heart's fill is its state: exactly 1 means on, and a tap flips it between 0 and 1. A missing
// image counts as off.
bool HeartOn(const platform::Ref<platform::UIImage>& heart) {
  const platform::UIImage* image = heart.Get();
  return image && image->FillAmount() == 1;
}

// Switches the heart's parent object, so everything else under that parent appears or disappears
// with it.
void ShowHearts(const platform::Ref<platform::UIImage>& heart, bool shown) {
  const platform::UIImage* image = heart.Get();
  if (!image) return;
  if (platform::Transform* parent = platform::Transform::Of(image->GetGameObject())->ParentTransform())
    parent->GetGameObject()->SetActive(shown);
}

// The filters each slot kind offers on the main wheel, the first one in effect.
std::deque<CardFilter> SlotFilters(const UISelector& picker) {
  // Only the FLAVOR slot consults the hidden kinds; the other slots offer a fixed list.
  const auto hidden = [&](CardType kind) {
    return std::find(picker.hideTypes.begin(), picker.hideTypes.end(), kind) != picker.hideTypes.end();
  };
  switch (picker.type) {
    case CardType::WRESTLER: return {CardFilter::WRESTLERS, CardFilter::WRESTLERS_MEN, CardFilter::WRESTLERS_LADIES};
    case CardType::VENUE: return {CardFilter::VENUES};
    case CardType::MATCH: return {CardFilter::MATCHES};
    case CardType::MIC_SPOT: return {CardFilter::MIC_SPOTS};
    case CardType::SKIT: return {CardFilter::SKITS};
    case CardType::SPONSOR: return {CardFilter::SPONSORS};
    case CardType::MERCH: return {CardFilter::MERCH};
    case CardType::TAG_TEAM: return {CardFilter::TAG_TEAMS};
    case CardType::ALL: return {CardFilter::ALL};
    case CardType::BLOOD_FEUD: return {CardFilter::FEUDS};
    case CardType::XFACTOR: return {CardFilter::XFACTOR};
    case CardType::FLAVOR: {
      // ALL always leads and cannot be hidden. With SPONSOR and MERCH hidden the queue is ALL,
      // EVENTS, TAG_TEAMS, FACTION_FEUDS, FEUDS.
      std::deque<CardFilter> queue{CardFilter::ALL};
      const std::pair<CardFilter, CardType> offered[] = {
          {CardFilter::EVENTS, CardType::EVENT},          {CardFilter::TAG_TEAMS, CardType::TAG_TEAM},
          {CardFilter::SPONSORS, CardType::SPONSOR},      {CardFilter::MERCH, CardType::MERCH},
          {CardFilter::FACTION_FEUDS, CardType::FACTION_FEUD}, {CardFilter::FEUDS, CardType::BLOOD_FEUD}};
      for (const auto& [filter, kind] : offered)
        if (!hidden(kind)) queue.push_back(filter);
      return queue;
    }
    // An empty queue tells ResetSelectorFilter to fall back to ALL.
    default: return {};
  }
}

}  // namespace

// ---- the counts' corrections ----

int UICards::GetPromotedAlignCount(CardFilter filter) const {
  // Counts the player's wrestlers who have entered the group since their starting alignment.
  // Without a player there is nothing to correct, so the answer is 0.
  const PlayerController* player = UIController::Player();
  if (!player) return 0;
  int count = 0;
  for (const auto& w : player->GetWrestlers()) {
    // The same men or ladies narrowing as the list, so the correction fits the narrowed total.
    if (!w || !Narrowed(genderFilter, *w)) continue;
    const int base = static_cast<int>(w->characterAllignment);
    const int now = static_cast<int>(w->currentCharacterAllignment);
    // Someone who started at 5 and is now 3 has entered TWEENER. The last branch stands for GOOD
    // but takes every other filter too, so callers check IsAlignFilter first.
    if (filter == CardFilter::WRESTLERS_TWEENER ? base != 3 && now == 3
        : filter == CardFilter::WRESTLERS_BAD   ? base <= 3 && now > 3
                                                : base > 2 && now < 3)
      ++count;
  }
  return count;
}

// The mirror of GetPromotedAlignCount: it counts those who started in the group and have left it.
// The wrestler who went from 5 to 3 is counted here for BAD and there for TWEENER, so one moves
// from one total to the other.
int UICards::GetDemotedAlignCount(CardFilter filter) const {
  const PlayerController* player = UIController::Player();
  if (!player) return 0;
  int count = 0;
  for (const auto& w : player->GetWrestlers()) {
    if (!w || !Narrowed(genderFilter, *w)) continue;
    const int base = static_cast<int>(w->characterAllignment);
    const int now = static_cast<int>(w->currentCharacterAllignment);
    if (filter == CardFilter::WRESTLERS_TWEENER ? base == 3 && now != 3
        : filter == CardFilter::WRESTLERS_BAD   ? base > 3 && now < 4
                                                : base <= 2 && now > 2)
      ++count;
  }
  return count;
}

// Counts wrestlers who hold the status now but did not start with it; one whose status never
// changed is left out.
int UICards::GetPromoteStatusCount(Status status) const {
  const PlayerController* player = UIController::Player();
  if (!player) return 0;
  int count = 0;
  for (const auto& w : player->GetWrestlers())
    if (w && Narrowed(genderFilter, *w) && w->characterStatus != status && w->currentCharacterStatus == status) ++count;
  return count;
}

// Counts wrestlers who started with the status and no longer hold it. FilterTotal subtracts this
// from the count above.
int UICards::GetDemoteStatusCount(Status status) const {
  const PlayerController* player = UIController::Player();
  if (!player) return 0;
  int count = 0;
  for (const auto& w : player->GetWrestlers())
    if (w && Narrowed(genderFilter, *w) && w->characterStatus == status && w->currentCharacterStatus != status) ++count;
  return count;
}

// Works out the number after the slash: the catalogue's count plus arrivals minus departures. A
// count of 40 with 3 arrivals and 1 departure gives 42. At most one correction applies, since no
// filter is both an alignment and a status.
int32_t UICards::FilterTotal(CardFilter filter) const {
  int32_t total = DataLoader::Instance().CardTypeCount(filter, genderFilter);
  if (IsAlignFilter(filter))
    total += GetPromotedAlignCount(filter) - GetDemotedAlignCount(filter);
  if (const auto status = StatusOf(filter)) total += GetPromoteStatusCount(*status) - GetDemoteStatusCount(*status);
  return total;
}

// The numbers are positions in filterBoxes, which is filled in the order of FILTER_LABELS.
// Reordering those labels means changing this mapping as well. A filter without a box gives -1,
// and the caller skips it.
int UICards::FilterBox(CardFilter filter) {
  switch (filter) {
    case CardFilter::ALL: return 0;
    case CardFilter::WRESTLERS: return 1;
    case CardFilter::WRESTLERS_MEN: return 2;
    case CardFilter::WRESTLERS_LADIES: return 3;
    case CardFilter::FACTION_FEUDS: return 4;
    case CardFilter::FEUDS: return 5;
    case CardFilter::XFACTOR: return 14;
    default: break;
  }
  // This arithmetic holds only while the filters from EVENTS to MERCH keep consecutive values in
  // the order of their labels.
  const int value = static_cast<int>(filter);
  return value >= static_cast<int>(CardFilter::EVENTS) && value <= static_cast<int>(CardFilter::MERCH) ? value + 4
                                                                                                        : -1;
}

// ---- applying ----

void UICards::ApplyActive(CardList& list) const {
  // ALL leaves the list untouched, empty entries included; the other two states remove empty
  // entries along with the unwanted cards.
  if (currentActive == ActiveFilter::ALL) return;
  const bool wanted = currentActive == ActiveFilter::ACTIVE;
  std::erase_if(list, [wanted](const auto& card) { return !card || card->IsActiveNow() != wanted; });
}

// The shared last step of both ways of filtering. The active state is applied before counting, so
// it lowers the first number but never the total: 12 usable cards out of 40 read "Collection:
// 12/40".
void UICards::ShowFiltered(CardList& list, int32_t total) {
  ApplyActive(list);
  if (platform::UILabel* count = collection.Get())
    count->SetText("Collection: " + std::to_string(list.size()) + "/" + std::to_string(total));
  OpenCardRegular(list);
  // Picking, the list opens on the card the slot holds when the filters let it through.
  const UISelector* picker = selector.Get();
  // The active wheel's isShow marks real picking: ResetSelectorFilter sets it false for a preview,
  // and ResetFilter clears it for browsing, so neither jumps to a held card.
  const ListPositionCtrl* active = activePanel.Get();
  if (!picker || !picker->selectedCard || !active || !active->isShow) return;
  const int32_t held = picker->selectedCard->id;
  // The held card is sought by id after filtering, so SwitchToSelected is never asked for a card
  // that the filters removed.
  if (std::any_of(list.begin(), list.end(), [held](const auto& c) { return c && c->id == held; }))
    SwitchToSelected(held, false);
}

// Rebuilds the list from queueCards each time and not from what is displayed, so successive
// choices on the wheels replace each other instead of piling up.
void UICards::ApplyFilter() {
  currentIndex = 0;
  SetShown(heatPanel, false);
  if (platform::UISlider* slider = alphabetSlider.Get(); slider && slider->Value() != 0) {
    // The flag goes up before the value moves, so anything reacting to the move already finds it
    // set. A slider resting at 0 raises no flag.
    isSkip = true;
    slider->SetValue(0);
  }
  const PlayerController* player = UIController::Player();
  CardList list;
  // The conditional yields a temporary copy that lives for the whole loop, and a missing source
  // simply gives an empty list. Empty entries are dropped here, which lets the erase below
  // dereference each card.
  for (const auto& card : queueCards ? *queueCards : CardList{})
    if (card && SingleRule(currentFilter, *card, player)) list.push_back(card);
  // The panel was hidden at the start, so it reappears only for venues while the player has venue
  // heat.
  if (currentFilter == CardFilter::VENUES && player && player->IsVenueHeat()) SetShown(heatPanel, true);
  // genderFilter outlives a turn of the wrestler wheel: "WRESTLERS LADIES" followed by "GOOD"
  // lists only good ladies. Cards that are not wrestlers go too.
  if (genderFilter == CardFilter::WRESTLERS_LADIES || genderFilter == CardFilter::WRESTLERS_MEN)
    std::erase_if(list, [this](const auto& card) {
      const WrestlerBaseCard* w = AsWrestler(*card);
      return !w || !Narrowed(genderFilter, *w);
    });
  ShowFiltered(list, FilterTotal(currentFilter));
}

void UICards::GetMultiFilter(CardFilter category, const CardList& cards, CardList& filteredCards, int& statusCount,
                             int& alignCount) const {
  // Both counts start from zero on every call, so a caller running several passes sees the last
  // pass only.
  statusCount = 0;
  alignCount = 0;
  const PlayerController* player = UIController::Player();
  // The output is emptied before the input is read, so the two lists must be different objects.
  filteredCards.clear();
  for (const auto& card : cards) {
    if (!card) continue;
    const auto kept = WrestlerRule(category, *card, player);
    // Unlike SingleRule, a filter without a wrestler rule keeps every card. That is how a wheel
    // left at ALL narrows nothing.
    if (!kept || *kept) filteredCards.push_back(card);
  }
  if (IsAlignFilter(category))
    alignCount = GetPromotedAlignCount(category) - GetDemotedAlignCount(category);
  if (const auto status = StatusOf(category)) statusCount = GetPromoteStatusCount(*status) - GetDemoteStatusCount(*status);
}

// Filtering for a wrestler slot: a card must pass the lit hearts and then all three wheels. The
// order of the wheels does not affect which cards remain.
void UICards::ApplyMultiFilter() {
  currentIndex = 0;
  if (platform::UISlider* slider = alphabetSlider.Get(); slider && slider->Value() != 0) {
    isSkip = true;
    slider->SetValue(0);
  }
  const PlayerController* player = UIController::Player();
  CardList list = queueCards ? *queueCards : CardList{};
  // Empty entries must go first, because the heart tests below read each card's id without
  // checking it.
  std::erase(list, nullptr);
  // With both hearts lit a card must be in both favourite lists. Without a player, a lit heart
  // empties the list.
  if (HeartOn(favorite)) std::erase_if(list, [player](const auto& c) { return !player || !player->IsFavorite(c->id); });
  if (HeartOn(favorite2))
    std::erase_if(list, [player](const auto& c) { return !player || !player->IsFavorite2(c->id); });
  int statusCount = 0, alignCount = 0;
  for (CardFilter step : {currentCategory, currentStyle, currentStatus}) {
    // Each pass writes to a fresh list, as GetMultiFilter requires, and its result becomes the
    // next pass's input.
    CardList kept;
    GetMultiFilter(step, list, kept, statusCount, alignCount);
    list = std::move(kept);
  }
  // Only the last lookup's corrections reach the total, and the catalogue's count is taken
  // without the men or women narrowing (picking keeps none).
  const int32_t total = DataLoader::Instance().CardTypeCount(currentFilter, CardFilter::ALL) + statusCount + alignCount;
  ShowFiltered(list, total);
}

// ---- the wheels ----

void UICards::SwitchFilter(const std::string& filter) {
  // Spaces become underscores and hyphens vanish: "TAG TEAMS" gives "TAG_TEAMS" and "X-FACTOR"
  // gives "XFACTOR".
  const auto value = FilterNamed(Removed(Replaced(filter, ' ', "_"), '-'));
  if (!value) {
    static bool logged = false;
    return LogOnce(logged, "UICards.SwitchFilter: \"" + filter + "\" names no filter; the list stays");
  }
  if (*value == currentFilter) return;
  // Both are set together so that a new main choice also ends an earlier narrowing: after
  // "WRESTLERS LADIES", choosing "ALL" brings the men back.
  currentFilter = genderFilter = *value;
  ApplyFilter();
  // The wrestler wheel narrows the previous main choice, so it is set up anew once the main one
  // changes; a wheel that has not been initialised yet is left alone.
  if (ListPositionCtrl* wheel = wrestlerPanel.Get(); wheel && wheel->IsInit()) wheel->InitBoxes();
}

// Replaces currentFilter but leaves genderFilter as it was, so the men or ladies choice of the
// main wheel still holds.
void UICards::SwitchWrestlers(const std::string& filter) {
  static bool logged = false;
  if (ChooseWrestlerFilter(filter, currentFilter, logged, "UICards.SwitchWrestlers", "wrestler filter")) ApplyFilter();
}

void UICards::SwitchCategoryWrestlers(const std::string& filter) {
  const std::string name = Removed(Replaced(filter, ' ', "_"), '%');
  // "WIN%" is looked up as "WRESTLERS_WIN". INACTIVE names a state and not a category, so it
  // borrows plain WRESTLERS, which no other label on this wheel yields. Turning to or from it
  // therefore changes the category and gets past the equality test below.
  const auto value = FilterNamed(name == "INACTIVE" ? "WRESTLERS" : "WRESTLERS_" + name);
  if (!value) {
    static bool logged = false;
    return LogOnce(logged, "UICards.SwitchCategoryWrestlers: \"" + filter + "\" names no category; the list stays");
  }
  currentActive = name == "INACTIVE" ? ActiveFilter::INACTIVE : ActiveFilter::ACTIVE;
  if (*value == currentCategory) return;
  currentCategory = *value;
  ApplyMultiFilter();
}

// Narrows by status within the wrestler slot; the category and style already chosen stay in force
// because ApplyMultiFilter reads all three.
void UICards::SwitchStatusWrestlers(const std::string& filter) {
  static bool logged = false;
  if (ChooseWrestlerFilter(filter, currentStatus, logged, "UICards.SwitchStatusWrestlers", "status")) ApplyMultiFilter();
}

// Has its own static flag, so a bad style caption is logged even after a bad status caption was.
void UICards::SwitchStyleWrestlers(const std::string& filter) {
  static bool logged = false;
  if (ChooseWrestlerFilter(filter, currentStyle, logged, "UICards.SwitchStyleWrestlers", "style")) ApplyMultiFilter();
}

// ---- the resets ----

void UICards::ResetFilter() {
  ResetFavoriteOption();
  // Dropped before ApplyFilter runs, so that ShowFiltered finds no picker and does not jump to a
  // slot's card.
  selector = nullptr;
  ShowHearts(favorite, false);
  if (platform::UIButton* select = selectCard.Get()) select->GetGameObject()->SetActive(false);
  // A slot's reset hid the boxes it did not offer.
  for (const auto& box : filterBoxes)
    if (ListBox* b = box.Get()) b->GetGameObject()->SetActive(true);
  if (ListPositionCtrl* wheel = filterPanel.Get()) {
    // The wheel takes its full set of boxes back from filterBoxes, since a slot may have left it
    // with a shorter list. Layout is measured only after the empty references are gone.
    wheel->listBoxes.assign(filterBoxes.begin(), filterBoxes.end());
    std::erase(wheel->listBoxes, nullptr);
    wheel->MeasureLayout();
  }
  // Every filter must be back at ALL before ApplyFilter below, which reads them for both the list
  // and the total.
  currentFilter = genderFilter = currentCategory = currentStatus = currentStyle = CardFilter::ALL;
  currentActive = ActiveFilter::ALL;
  SetShown(topPanel, true);
  SetShown(topWrestlersPanel, false);
  if (ListPositionCtrl* wheel = activePanel.Get()) wheel->isShow = false;
  ApplyFilter();
  SetShown(notActive, false);
  ResetPositions();
}

// Prepares the screen for the slot in selector, which must be set beforehand; with none, the
// fallback to ALL applies.
void UICards::ResetSelectorFilter() {
  const UISelector* picker = selector.Get();
  filterQueue.clear();
  if (picker) filterQueue = SlotFilters(*picker);
  if (filterQueue.empty()) {
    platform::Log("UICards.ResetSelectorFilter: slot kind {} offers no filter; every candidate is listed",
                  picker ? static_cast<int>(picker->type) : -1);
    filterQueue.push_back(CardFilter::ALL);
  }
  ResetFavoriteOption();
  // A slot of type ALL is a preview: it lists cards in any state and keeps the active wheel off,
  // while real picking starts with usable cards.
  const bool preview = picker && picker->type == CardType::ALL;
  if (ListPositionCtrl* wheel = activePanel.Get()) wheel->isShow = !preview;
  genderFilter = currentCategory = currentStatus = currentStyle = CardFilter::ALL;
  currentActive = preview ? ActiveFilter::ALL : ActiveFilter::ACTIVE;
  // Read now because the loop below empties the queue.
  currentFilter = filterQueue.front();
  if (picker && picker->type == CardType::WRESTLER) {
    ShowHearts(favorite, true);
    // With all three wheels at ALL no card is dropped by category, style or status, so the list
    // comes from queueCards as it stands, less the inactive cards. currentFilter only feeds the
    // total here.
    ApplyMultiFilter();
  } else {
    for (const auto& box : filterBoxes)
      if (ListBox* b = box.Get()) b->GetGameObject()->SetActive(false);
    std::vector<platform::Ref<ListBox>> offered;
    for (; !filterQueue.empty(); filterQueue.pop_front()) {
      const int at = FilterBox(filterQueue.front());
      // A filter without a box, or whose box is missing, is passed over and leaves no gap in the
      // wheel.
      ListBox* box = at >= 0 ? filterBoxes[static_cast<std::size_t>(at)].Get() : nullptr;
      if (!box) continue;
      // Boxes are renumbered by their place in this wheel, not in filterBoxes. For a FLAVOR slot
      // with nothing hidden, FACTION_FEUDS sits in filterBoxes at 4 but gets ID 5, being sixth in
      // the queue.
      box->listBoxID = static_cast<int>(offered.size());
      offered.push_back(box);
    }
    if (ListPositionCtrl* wheel = filterPanel.Get()) {
      wheel->listBoxes = std::move(offered);
      wheel->MeasureLayout();
    }
    ShowHearts(favorite, false);
    // Runs last, when the wheel already holds the offered boxes; it filters by the first offered
    // filter, saved in currentFilter.
    ApplyFilter();
  }
  ResetPositions();
}

}  // namespace tuvex
