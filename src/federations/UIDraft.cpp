/*
 * Collects the player's active wrestler cards into queueCards when the screen is enabled, narrows
 * them through three filters and groups the result into one tile per character. OnEnable and
 * ApplyMultiFilter both end in Init, which fills myViewCards and myWrestlers and reloads the list;
 * the list then asks for its rows through the delegate methods. The static isChanged links tiles
 * to screen: a tile clears it after moving a character, and the next Update recounts the brand.
 */
#include "federations/UIDraft.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/cards/WrestlerBaseCard.h"
#include "data/seams/GameControllerSeam.h"
#include "federations/DraftFilters.h"
#include "federations/FilterWheel.h"
#include "federations/UIDraftWrestler.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/ListRows.h"
#include "shell/UIController.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace tuvex {

using TitleMatchType = Segment::TitleMatchType;

bool UIDraft::isChanged = false;

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values. An empty
// name matches no letter in LetterRow.
char FirstLetter(const std::string& name) {
  return name.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
}

}  // namespace

void UIDraft::OnEnable() {
  if (alphabet.empty())
    for (char c = 'A'; c <= 'Z'; ++c) alphabet.emplace_back(1, c);
  // isInit is set even when scroller is empty, so the list must be assigned before the first
  // enabling or it gets no delegate here.
  if (!isInit) {
    isInit = true;
    if (platform::UIRecyclingList* list = scroller.Get()) list->SetDelegate(this);
  }
  isChanged = false;
  for (ListPositionCtrl* wheel : Wheels()) FilterWheel::Reset(wheel);
  currentCategory = currentStatus = currentStyle = CardFilter::ALL;
  SkipSliderToStart();

  queueCards.clear();
  hashCards.clear();
  const PlayerController* player = UIController::Player();
  if (!player) return;
  for (const Card& card : player->MyCards()) {
    if (!card || card->cardType != CardType::WRESTLER || !card->IsActive()) continue;
    queueCards.push_back(card);
    hashCards.insert(card->id);
  }
  // hashCards must be complete before sorting, because IndexName takes it. Equal names fall back
  // to the id, so the order stays the same from one opening to the next.
  std::stable_sort(queueCards.begin(), queueCards.end(), [this](const Card& a, const Card& b) {
    const std::string na = a->IndexName(hashCards), nb = b->IndexName(hashCards);
    return na != nb ? na < nb : a->id < b->id;
  });
  champions1.clear();
  champions2.clear();
  if (player->SFed() && player->SFed()->init) {
    for (TitleMatchType type : {TitleMatchType::WORLD, TitleMatchType::CONTINENTAL, TitleMatchType::LADIES,
                                TitleMatchType::TAG, player->GetFirstChampOne(), player->GetFirstChampTwo()})
      champions1[type] = player->GetFedChampion(type, true);
    for (TitleMatchType type : {TitleMatchType::WORLD, TitleMatchType::CONTINENTAL, TitleMatchType::LADIES,
                                TitleMatchType::TAG, player->GetSecondChampOne(), player->GetSecondChampTwo()})
      champions2[type] = player->GetFedChampion(type, false);
  }
  Init(queueCards);
}

void UIDraft::OnDisable() {
  hashCards.clear();
  queueCards.clear();
  myViewCards.clear();
  myWrestlers.clear();
}

// isSkip is raised before SetValue because the value change runs OnLetterChange, which lowers it
// again instead of jumping the list. At 0 nothing would change, and a flag left up would swallow
// the player's next letter.
void UIDraft::SkipSliderToStart() {
  platform::UISlider* slider = alphabetSlider.Get();
  if (!slider || slider->Value() == 0) return;
  isSkip = true;
  slider->SetValue(0);
}

// The first card of a character in roster order becomes its tile, and later ones only add their
// id. Ids 7 and 9 of character 3 give one view card, 7, and myWrestlers[3] = {7, 9}. The roster
// must not be myViewCards itself, which is emptied first.
void UIDraft::Init(const std::vector<Card>& roster) {
  myViewCards.clear();
  myWrestlers.clear();
  const PlayerController* player = UIController::Player();
  const bool newBrand = !player || !player->SFed() || !player->SFed()->init;
  for (const Card& card : roster) {
    const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
    if (!w) continue;
    if (newBrand && player && player->IsChampChar(w->id)) continue;
    if (w->IsLocal()) continue;
    auto& versions = myWrestlers[w->characterNumber];
    if (versions.empty()) myViewCards.push_back(card);
    versions.push_back(w->id);
  }
  if (platform::UIRecyclingList* list = scroller.Get()) list->ReloadData(0);
}

// filteredCards is cleared first, so it must be a different vector from queue.
void UIDraft::GetMultiFilter(CardFilter category, const std::vector<Card>& queue,
                             std::vector<Card>& filteredCards) const {
  filteredCards.clear();
  const PlayerController* player = UIController::Player();
  for (const Card& card : queue) {
    const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get());
    if (!DraftFilters::Judges(category)) {
      filteredCards.push_back(card);
      continue;
    }
    if (!w) continue;
    // Titles are matched by card id against player->champions, so another version of the same
    // character does not pass.
    if (category == CardFilter::WRESTLERS_CHAMP) {
      bool holder = false;
      if (player)
        for (const auto& [type, holders] : player->champions)
          for (const auto& h : holders) holder = holder || (h && h->id == w->id);
      if (holder) filteredCards.push_back(card);
      continue;
    }
    if (DraftFilters::Passes(category, *w)) filteredCards.push_back(card);
  }
}

bool UIDraft::SwitchWheel(CardFilter& current, const std::string& wheelLabel) {
  const auto named = DraftFilters::FromLabel(wheelLabel);
  if (!named) {
    platform::Log("UIDraft: the filter label \"{}\" names no filter; the filter stays", wheelLabel);
    return false;
  }
  if (*named == current) return false;
  current = *named;
  ApplyMultiFilter();
  return true;
}

void UIDraft::SwitchCategoryWrestlers(const std::string& filter) { SwitchWheel(currentCategory, filter); }
void UIDraft::SwitchStatusWrestlers(const std::string& filter) { SwitchWheel(currentStatus, filter); }
void UIDraft::SwitchStyleWrestlers(const std::string& filter) { SwitchWheel(currentStyle, filter); }

std::array<ListPositionCtrl*, 3> UIDraft::Wheels() const {
  return {categoryPanel.Get(), statusPanel.Get(), stylePanel.Get()};
}

void UIDraft::NextWheel(int wheel) {
  if (wheel < 0 || wheel > 2) return;
  FilterWheel::Step(Wheels()[static_cast<std::size_t>(wheel)]);
}

// Each run starts again from queueCards, so loosening one filter brings cards back. The slider
// follows the list, which Init reloads from the top.
void UIDraft::ApplyMultiFilter() {
  SkipSliderToStart();
  std::vector<Card> byCategory, byStyle, byStatus;
  GetMultiFilter(currentCategory, queueCards, byCategory);
  GetMultiFilter(currentStyle, byCategory, byStyle);
  GetMultiFilter(currentStatus, byStyle, byStatus);
  Init(byStatus);
}

// Walks back from the wanted letter to the nearest earlier one that some name starts with. With v
// = 2, no C and the first B at view index 7, the result is 7 / 3 = row 2.
int UIDraft::LetterRow(int v) const {
  v = std::clamp(v, 0, 25);
  for (int letter = v; letter > 0; --letter) {
    for (std::size_t p = 0; p < myViewCards.size(); ++p)
      if (FirstLetter(myViewCards[p]->IndexName(hashCards)) == static_cast<char>('A' + letter))
        return static_cast<int>(p) / UIDraftWrestlers::TILES;
  }
  // The search ended at "A", found there or nowhere: the top.
  return 0;
}

// A slider value of 1.6 rounds to 2 and shows C. The letter labels are set before the isSkip test,
// so a reset still updates their text without a jump.
void UIDraft::OnLetterChange() {
  platform::UISlider* slider = alphabetSlider.Get();
  const int v = slider ? std::clamp(static_cast<int>(std::lround(slider->Value())), 0, 25) : 0;
  const std::string& letter = alphabet.empty() ? std::string("A") : alphabet[static_cast<std::size_t>(v)];
  if (platform::UILabel* small = currentLetterSmall.Get()) small->SetText(letter);
  platform::UILabel* big = currentLetterBig.Get();
  if (big) big->SetText(letter);
  if (isSkip) {
    isSkip = false;
    return;
  }
  if (big) {
    platform::Tweens::KillByTarget(big);
    big->SetColor(platform::Color::White());
    platform::Tweens::Fade(big, 0, 1);
  }
  if (myViewCards.empty()) return;
  if (platform::UIRecyclingList* list = scroller.Get()) list->JumpToDataIndex(LetterRow(v), 0.5f, 0.5f);
}

std::string UIDraft::NeededText(int count) {
  return std::to_string(std::max(0, MINIMUM - count)) + " more Wrestlers needed!";
}

// Returns at once while the flag is up, so the texts are rebuilt only after a change. A brand of 9
// needs 3 more, and from 12 on the number stays 0.
void UIDraft::Update() {
  if (isChanged) return;
  const PlayerController* player = UIController::Player();
  const int count = player ? static_cast<int>(player->SFedWrestlers().size()) : 0;
  const bool enough = count >= MINIMUM;
  if (platform::UILabel* l = label.Get()) l->SetText(NeededText(count));
  if (platform::UIButton* button = finish.Get()) button->SetInteractable(enough);
  if (platform::UILabel* l = buttonLabel.Get())
    l->SetColor(enough ? platform::Color(1, 1, 1, 1) : platform::Color(0.5f, 0.5f, 0.5f, 1));
  isChanged = true;
}

// The count is not tested here; Update keeps the button inactive below MINIMUM. A brand not yet
// set up is not saved at this point.
void UIDraft::Next() {
  PlayerController* player = UIController::Player();
  UIController* screens = UIController::Instance();
  if (!player || !screens) return;
  if (!player->SFed() || !player->SFed()->init) {
    screens->Open(ScreenType::ChampSelect);
    return;
  }
  player->SaveFed();
  GameControllerSeam::saveSecondWrestlers.Call();
  screens->Open(screens->IsPreviousBackstage() ? ScreenType::Backstage : ScreenType::News);
}

// Rounds up: 7 tiles give (7 + 2) / 3 = 3 rows, and none give 0.
int UIDraft::GetNumberOfCells(platform::UIRecyclingList&) {
  return static_cast<int>((myViewCards.size() + UIDraftWrestlers::TILES - 1) / UIDraftWrestlers::TILES);
}

float UIDraft::GetCellViewSize(platform::UIRecyclingList&, int) { return ROW_HEIGHT; }

platform::UIRecyclingCell* UIDraft::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  auto* row = dynamic_cast<UIDraftWrestlers*>(list.GetCellView(wrestler.Get()));
  if (!row) return nullptr;
  row->GetGameObject()->SetName("Card " + std::to_string(dataIndex));
  // A reused row keeps its handlers: each tile answers for the character it shows now.
  ListRows::WireOnce(*row->GetGameObject(), [row] {
    for (const auto& ref : row->rowCellViews) {
      UIDraftWrestler* tile = ref.Get();
      if (!tile) continue;
      // Handlers hold a Ref rather than the raw pointer, so a click after the tile is gone does
      // nothing.
      platform::Ref<UIDraftWrestler> owner(tile);
      if (auto* tap = tile->GetGameObject()->GetComponent<platform::UIButton>())
        tap->onClick.Add([owner] {
          if (UIDraftWrestler* t = owner.Get()) t->SwitchFed();
        });
      if (platform::UIButton* sw = tile->wswitch.Get())
        sw->onClick.Add([owner] {
          if (UIDraftWrestler* t = owner.Get()) t->SwitchWrestler();
        });
    }
  });
  // Runs for every request, outside the one-time wiring, since a reused row shows other
  // characters; row 2 starts at card 6.
  row->SetData(myViewCards, myWrestlers, UIDraftWrestlers::TILES * dataIndex, champions1, champions2);
  return row;
}

}  // namespace tuvex
