/*
 * Drives the card list screen: it takes a source list, orders and collapses it, and moves the
 * carousel to a letter or a given card. OpenCardRegular() and OpenCardSelect fill queueCards and
 * reset the filters, while the list overload of OpenCardRegular builds what is shown. That build
 * leaves the ordered list in myCards, the collapsed one in myViewCards and the ids in hashCards,
 * which the jumps then search. A set selector means picking and an empty one browsing; it must be
 * set before a build, because titles, texts, wheels and listing order read it.
 */
#include "cards/UICards.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/CardListing.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/session/BookingSession.h"
#include "data/session/TutorialState.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIScrollView.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/widgets/ListBox.h"

namespace tuvex {
namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

// Uses the enum value as an index, so CARD_FILTER_NAMES must stay in the order of CardFilter. A
// value past the table gives an empty name.
std::string FilterName(CardFilter filter) {
  const auto at = static_cast<std::size_t>(filter);
  return at < CARD_FILTER_NAMES.size() ? std::string(CARD_FILTER_NAMES[at].name) : std::string();
}

}  // namespace

// An alias of the ScreenState field: a write through it is seen by whatever reads that state, and
// the value does not belong to one UICards object.
bool& UICards::isFlip = ScreenState::Instance().isFlip;

// Null without a UIController, and also when the registered screen is not a UICards, so callers
// have to check.
UICards* UICards::Instance() {
  const UIController* screens = UIController::Instance();
  return screens ? dynamic_cast<UICards*>(screens->GetScreen(ScreenType::CardView)) : nullptr;
}

UISelector* UICards::CurrentSelector() {
  UICards* cards = Instance();
  return cards ? cards->selector.Get() : nullptr;
}

// ---- set-up rules ----

int UICards::SidePadding(float canvasWidth) { return static_cast<int>(canvasWidth - CELL) / 2 + 1; }

// A 1080 x 1920 screen gives 1.78 / 1.6, capped to 1; 1536 x 2048 gives 1.33 / 1.6, about 0.83. A
// width of zero or less returns 1 instead of dividing.
float UICards::ScreenFactor(float width, float height) {
  if (width <= 0) return 1;
  return std::min(1.0f, height / width / 1.6f);
}

// A cell at world x -10 turns by -10 degrees, one at 50 by 35.
float UICards::Tilt(float worldX) { return std::clamp(worldX, -TILT_LIMIT, TILT_LIMIT); }

int UICards::NearestCell(const std::vector<float>& distances) {
  int nearest = -1;
  float smallest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < distances.size(); ++i) {
    // The strict comparison keeps the earlier cell on a tie: {3, 1, 1} gives index 1.
    if (distances[i] < smallest) {
      smallest = distances[i];
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

// ---- lifecycle ----

void UICards::Awake() {
  // The handlers below hold this reference rather than a bare pointer, so an event that arrives
  // after the screen is gone does nothing.
  platform::Ref<UICards> self(this);
  const float width = screenCanvas.Get() ? screenCanvas->Size().x : 1080;
  // A canvas 1080 wide leaves 640 beside a cell of 440, so the padding is 640 / 2 + 1 = 321. The
  // first cell's centre then rests at 541, next to the canvas middle of 540.
  const int padding = SidePadding(width);
  screenFactor_ =
      ScreenFactor(static_cast<float>(platform::Screen::Width()), static_cast<float>(platform::Screen::Height()));
  if (platform::UIRecyclingList* list = scroller.Get()) {
    list->SetPadding(static_cast<float>(padding), static_cast<float>(padding));
    list->SetDelegate(this);
  }
  if (auto* t = notHave.Get() ? platform::Transform::Of(notHave.Get()) : nullptr)
    t->SetLocalScale({screenFactor_, screenFactor_, screenFactor_});
  currentIndex = 0;
  if (ListPositionCtrl* wheel = activePanel.Get())
    wheel->OnSelected.Add([self](const std::string& label) {
      if (UICards* s = self.Get()) s->SwitchActive(label);
    });
  if (ListPositionCtrl* wheel = venuePanel.Get())
    wheel->OnSelected.Add([self](const std::string& label) {
      if (UICards* s = self.Get()) s->SwitchRegionVenue(label);
    });
  if (ListPositionCtrl* wheel = heatPnel.Get())
    wheel->OnSelected.Add([self](const std::string& label) {
      if (UICards* s = self.Get()) s->SwitchHeatVenue(label);
    });
  if (platform::UISlider* slider = alphabetSlider.Get())
    slider->onValueChanged.Add([self](float) {
      if (UICards* s = self.Get()) s->OnLetterChange();
    });
}

void UICards::Start() {
  for (auto* wheel : {activePanel.Get(), filterPanel.Get(), wrestlerPanel.Get(), categoryPanel.Get(), statusPanel.Get(),
                      stylePanel.Get(), venuePanel.Get(), heatPnel.Get()})
    if (wheel) wheel->MeasureLayout();
}

void UICards::OnEnable() {
  // The focused card belongs to an earlier showing, so it is forgotten before the screen is used
  // again.
  currentCard = nullptr;
  UIController* screens = UIController::Instance();
  if (screens) screens->EnableSponsor();
  SetShown(factionButton, false);
  if (platform::UIButton* back = backButton.Get()) back->GetGameObject()->SetActive(true);
  SetShown(factionsButton, !TutorialState::IsRunning());
}

void UICards::OnDisable() {
  UIController* screens = UIController::Instance();
  if (screens) screens->DisableSponsor();
  SetShown(heatPanel, false);
  const Panel* current = screens ? screens->Current() : nullptr;
  // The source list survives a hide during which this is still the current screen; moving to
  // another screen drops it.
  if (!current || current->screenType != ScreenType::CardView) queueCards.reset();
  // A slot left behind would price sponsors and tag bonuses in a later browse as if picking.
  selector = nullptr;
  // Leaving stops a paid holder change's wait with the screen's routines (the change is written).
  champChanging_ = false;
}

void UICards::OnApplicationFocus(bool focused) {
  if (focused) SnapToNearest();
}

// ---- modes ----

void UICards::OpenCardRegular() {
  const PlayerController* player = UIController::Player();
  // Without a player the source is an empty list, not an absent one.
  queueCards = player ? player->MyCards() : CardList{};
  ResetFilter();
}

void UICards::OpenCardSelect(UISelector& picker) {
  // Set before the filter reset, which has to see the screen as picking.
  selector = &picker;
  queueCards = picker.cards;
  // queueCards is a copy, so dropping the null entries leaves the slot's own list unchanged.
  std::erase(*queueCards, nullptr);
  const bool wrestler = picker.type == CardType::WRESTLER;
  SetShown(topPanel, !wrestler);
  SetShown(topWrestlersPanel, wrestler);
  if (platform::UIButton* select = selectCard.Get()) select->GetGameObject()->SetActive(true);
  // A placeholder slot gets the same reset as browsing; other kinds get the one for slots.
  if (picker.type == CardType::PLACEHOLDER) {
    ResetFilter();
  } else {
    ResetSelectorFilter();
  }
}

void UICards::OpenCardSelect(const CardList& cards) {
  // The pop-up's own preview slot: a picker of kind ALL on this screen, holding the gifts.
  UISelector* gifts = GetGameObject()->GetComponent<UISelector>();
  if (!gifts) gifts = GetGameObject()->AddComponent<UISelector>();
  // The component may be left from an earlier call, so its fields are set again each time. The
  // kind ALL is what makes SelectLabel answer with the collecting text.
  gifts->selectorType = SelectorType::None;
  gifts->type = CardType::ALL;
  gifts->selectedCard = nullptr;
  gifts->cards = cards;
  OpenCardSelect(*gifts);
}

// Title and tint follow the slot's kind. The gift preview has kind ALL, which falls to the default
// case, so it keeps the title shown before it.
void UICards::SetTitle() {
  platform::UILabel* title = header.Get();
  platform::UIImage* overlay = headerOverlay.Get();
  const UISelector* picker = selector.Get();
  auto set = [&](const char* text, platform::Color tint) {
    if (title) title->SetText(text);
    if (overlay) overlay->SetColor(tint);
  };
  const platform::Color white = platform::Color::White();
  if (!picker) return set("Cards", white);
  switch (picker->type) {
    case CardType::WRESTLER: return set("+Wrestler!", white);
    case CardType::VENUE: return set("+Venue!", white);
    case CardType::MATCH: return set("+Match Type!", white);
    case CardType::FLAVOR: return set("+Flavor!", headerColors[0]);
    case CardType::MIC_SPOT: return set("+Mic Spot!", white);
    case CardType::SKIT: return set("+Skit!", white);
    case CardType::XFACTOR: return set("+X-Factor!", headerColors[1]);
    default: return;  // other kinds keep the title and tint they had
  }
}

bool UICards::HeartsShowing() const {
  const platform::UIImage* heart = favorite.Get();
  const platform::Transform* parent =
      heart ? platform::Transform::Of(heart->GetGameObject())->ParentTransform() : nullptr;
  // Reads the parent's own active flag, not whether the screen around it is showing. A missing
  // heart or parent counts as not showing.
  return parent && parent->GetGameObject()->ActiveSelf();
}

std::string UICards::EmptyText() const {
  const std::string hint = HeartsShowing() ? "\n\nCheck your Favorites Hearts Display settings." : "";
  if (!selector.Get()) return "You don't have any cards of this type." + hint;
  const CardFilter slotFilter = BookingSession::Instance().currentFilter;
  // Asks about the source list rather than the filtered one. The demotion advice appears when the
  // slot had no candidates to begin with; if filters emptied the list, the general text is used.
  const bool noCandidates = !queueCards || queueCards->empty();
  if (noCandidates && slotFilter == CardFilter::WRESTLERS_MIDCARDER)
    return "You must demote Wrestlers back to Midcard status to populate this match.";
  if (noCandidates && slotFilter == CardFilter::WRESTLERS_OPENER)
    return "You must demote Wrestlers back to Opener status to populate this match.";
  return "No cards of this type can be used here." + hint;
}

std::string UICards::SelectLabel() const {
  const UISelector* picker = selector.Get();
  // Tested before the shop, so a gift preview opened from the shop still offers to collect.
  if (picker && picker->type == CardType::ALL) return "Collect Cards!";
  const UIController* screens = UIController::Instance();
  if (screens && screens->IsPreviousShop()) return "Back!";
  return "Select!";
}

// Rebuilds the screen from a list. It runs for a first opening as well as for a new list on an
// open screen, so it first turns cards to their fronts and closes confirmations left from the
// previous list.
void UICards::OpenCardRegular(const CardList& cards) {
  isFlip = false;
  for (const auto* panel : {&fanVerify, &gimmickVerify, &champVerify, &promoteVerify, &skinVerify, &notActive})
    SetShown(*panel, false);
  UIController* screens = UIController::Instance();
  // Opening is skipped when the screen already shows, so a rebuild does not open it a second time.
  if (screens && !GetGameObject()->ActiveInHierarchy()) screens->Open(ScreenType::CardView);
  SetTitle();
  // The ids must be gathered before the ordering below, which takes them as input. Null entries
  // are left out.
  hashCards.clear();
  for (const auto& card : cards)
    if (card) hashCards.insert(card->id);
  CardList ordered = CardListing::Ordered(cards, ListingState(), hashCards, cards);
  // Collapse has to run before the next line moves ordered away. The carousel counts its cells
  // from the collapsed list, while myCards keeps the uncollapsed one for finding single cards.
  myViewCards = CardListing::Collapse(ordered);
  myCards = std::move(ordered);
  currentCard = nullptr;
  if (platform::UIRecyclingList* list = scroller.Get()) {
    // Reloaded after both lists are in place, because the list asks this object for the cell count
    // and cells.
    list->ReloadData(0);
    if (platform::UIScrollView* view = list->ScrollView()) view->SetInertia(true);
  }
  SetShown(notHave, myCards.empty());
  if (platform::UILabel* empty = notHaveLabel.Get()) empty->SetText(EmptyText());
  if (platform::UIButton* select = selectCard.Get())
    if (auto* text = select->GetGameObject()->GetComponentInChildren<platform::UILabel>(true))
      text->SetText(SelectLabel());
  ShowWheelGroups();
}

void UICards::ShowWheelGroups() {
  // Each wheel sits two levels below the object that shows or hides it.
  auto group = [](const platform::Ref<ListPositionCtrl>& wheel) -> platform::GameObject* {
    const platform::Transform* t = wheel.Get() ? platform::Transform::Of(wheel->GetGameObject()) : nullptr;
    // Stops early if the chain of parents is shorter; the group is then null and its visibility is
    // left alone.
    for (int up = 0; up < 2 && t; ++up) t = t->ParentTransform();
    return t ? t->GetGameObject() : nullptr;
  };
  const platform::GameObject* top = topPanel.Get();
  // Picking a wrestler hides topPanel, and the wheels are then left as they are.
  if (!top || !top->ActiveSelf()) return;
  const UISelector* picker = selector.Get();
  // Matches on the filter's name, so each filter with WRESTLERS in its name shows the wrestler
  // wheel.
  const bool wrestlers = FilterName(currentFilter).find("WRESTLERS") != std::string::npos;
  const bool venues = picker && picker->type == CardType::VENUE;
  if (platform::GameObject* g = group(wrestlerPanel)) g->SetActive(wrestlers);
  if (platform::GameObject* g = group(venuePanel)) g->SetActive(venues);
  if (platform::GameObject* g = group(heatPnel)) g->SetActive(venues);
  // A venue slot swaps the main filter wheel for the region and heat wheels.
  if (platform::GameObject* g = group(filterPanel)) g->SetActive(!venues);
  const ListPositionCtrl* active = activePanel.Get();
  if (platform::GameObject* g = group(activePanel)) g->SetActive(active && active->isShow);
}

// Takes a snapshot of what the ordering depends on. While browsing, selectorType and hideTypes
// keep their defaults and picking is false.
CardListing::State UICards::ListingState() const {
  CardListing::State state;
  const UISelector* picker = selector.Get();
  state.picking = picker != nullptr;
  if (picker) {
    state.selectorType = picker->type;
    state.hideTypes = picker->hideTypes;
  }
  state.currentFilter = currentFilter;
  state.currentCategory = currentCategory;
  state.isBloodFeud = BookingSession::Instance().isBloodFeud;
  return state;
}

// ---- filters ----

void UICards::SwitchActive(const std::string& filter) {
  const auto value = ActiveFilterNamed(filter);
  if (!value) {
    // The flag is static, so an unknown label is logged once per run, not at each turn of the
    // wheel. The current filter stays in force.
    static bool logged = false;
    if (!logged) platform::Log("UICards: the active wheel gave \"" + filter + "\", which names no active filter");
    logged = true;
    return;
  }
  // A wheel that comes to rest on the same label does not rebuild the list, which would lose the
  // carousel's position.
  if (*value == currentActive) return;
  currentActive = *value;
  ApplyFilter();
}

// Neither handler changes a heart itself; both just run the combined filter again.
void UICards::SwitchFavorite() { ApplyMultiFilter(); }
void UICards::SwitchFavorite2() { ApplyMultiFilter(); }

void UICards::ResetFavoriteOption() {
  const UISelector* picker = selector.Get();
  platform::UIImage* one = favorite.Get();
  platform::UIImage* two = favorite2.Get();
  auto fill = [&](float a, float b) {
    if (one) one->SetFillAmount(a);
    if (two) two->SetFillAmount(b);
  };
  // A champion slot starts with both hearts empty, whatever option is stored.
  if (picker && picker->selectorType == SelectorType::Champ) return fill(0, 0);
  // The stored number works like two bits: 1 fills the first heart, 2 the second, 3 both. With
  // nothing stored the first heart is filled.
  switch (platform::KeyValueStore::Instance().GetInt("FavoriteSortOption", 1)) {
    case 0: return fill(0, 0);
    case 1: return fill(1, 0);
    case 2: return fill(0, 1);
    case 3: return fill(1, 1);
    default: return;  // an unknown option leaves the hearts as they are
  }
}

void UICards::ResetPositions() {
  // A wheel that has not been initialised yet is skipped, as it has no boxes to put back.
  for (auto* wheel : {activePanel.Get(), filterPanel.Get(), wrestlerPanel.Get(), categoryPanel.Get(), statusPanel.Get(),
                      stylePanel.Get(), venuePanel.Get(), heatPnel.Get()})
    if (wheel && wheel->IsInit()) wheel->InitBoxes();
}

// ---- the letter index ----

void UICards::OnLetterChange() {
  platform::UISlider* slider = alphabetSlider.Get();
  // The slider value is cut to a whole number and kept within the 26 letters: 3.9 gives 3, and 26
  // gives 25. Without a slider the letter is 0.
  const int letter = std::clamp(slider ? static_cast<int>(slider->Value()) : 0, 0, 25);
  const std::string text = CardListing::Letter(letter);
  if (platform::UILabel* small = currentLetterSmall.Get()) small->SetText(text);
  platform::UILabel* big = currentLetterBig.Get();
  if (big) big->SetText(text);
  // A set isSkip uses up one change: the labels follow the slider, but there is no fade and the
  // carousel does not move.
  if (isSkip) {
    isSkip = false;
    return;
  }
  if (big) {
    big->SetColor(platform::Color::White());
    // The previous fade is ended first, or two fades would work on the same label while the slider
    // is dragged.
    platform::Tweens::KillByTarget(big);
    platform::Tweens::Fade(big, 0, 1);
  }
  // The list is put in order again before the search, so the index found below is a position in
  // the very list the carousel counts.
  myViewCards = CardListing::Ordered(myViewCards, ListingState(), hashCards, myCards);
  currentIndex = CardListing::LetterTarget(myViewCards, letter, hashCards);
  if (!myViewCards.empty()) CentreAt(currentIndex);
}

// ---- jumps ----

void UICards::SwitchToSelected(int32_t id, bool isReset) {
  // Resetting the filters first gives a card that the current filters hide a chance to be in the
  // list. The mode decides which reset runs.
  if (isReset) {
    if (!selector.Get()) {
      ResetFilter();
    } else {
      ResetSelectorFilter();
    }
  }
  // Searches the uncollapsed list, since a card folded away in the carousel is still found here.
  const auto found = std::find_if(myCards.begin(), myCards.end(), [id](const auto& c) { return c && c->id == id; });
  currentIndex = found == myCards.end() ? -1 : static_cast<int>(found - myCards.begin());
  // An absent card leaves the carousel where it is, with currentIndex at -1.
  if (found == myCards.end()) return;
  const BaseCard& card = **found;
  // The default is an exact id match. The cases below widen it for cards that the collapsed list
  // may represent by another card.
  std::function<bool(const BaseCard&)> target = [id](const BaseCard& c) { return c.id == id; };
  if (card.cardType == CardType::WRESTLER) {
    const auto* known = DataLoader::Instance().wrestlers.Find(id);
    if (known && *known) {
      const int32_t character = (*known)->characterNumber;
      // Records the chosen version under a key for its character: character 12 is stored as
      // CurrentVersion12.
      platform::KeyValueStore::Instance().SetInt("CurrentVersion" + std::to_string(character), id);
      // Matches on the character, so whichever of its versions is listed becomes the target. The
      // number is captured by value, because the lambda is used after this block has ended.
      target = [character](const BaseCard& c) {
        const auto* w = dynamic_cast<const WrestlerBaseCard*>(&c);
        return c.cardType == CardType::WRESTLER && w && w->characterNumber == character;
      };
    }
  } else if (card.IsDrawSponsor()) {
    target = [](const BaseCard& c) { return c.IsDrawSponsor(); };
  } else if (card.IsStipulationSponsor()) {
    target = [](const BaseCard& c) { return c.IsStipulationSponsor(); };
  }
  const auto listed =
      std::find_if(myViewCards.begin(), myViewCards.end(), [&](const auto& c) { return c && target(*c); });
  if (listed == myViewCards.end()) return;
  // Replaces the position in myCards with the one in myViewCards, which is the numbering the
  // scroller uses.
  currentIndex = static_cast<int>(listed - myViewCards.begin());
  CentreAt(currentIndex);
}

// The index is a position in myViewCards. The two halves line up the middle of the cell with the
// middle of the view; without a scroller nothing happens.
void UICards::CentreAt(int index) {
  if (platform::UIRecyclingList* list = scroller.Get()) list->JumpToDataIndex(index, 0.5f, 0.5f, false);
}

}  // namespace tuvex
