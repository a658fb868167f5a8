#include "booking/UISegment.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "booking/UISegmentSetup.h"
#include "booking/UIShowSetup.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {

// A catalogue faction text ("3,12"; "0" for none) read as its ids; a part that is no number is
// skipped and logged.
std::vector<int32_t> FactionIds(const std::string& text) {
  std::vector<int32_t> ids;
  std::stringstream parts(text);
  std::string part;
  while (std::getline(parts, part, ',')) {
    try {
      ids.push_back(std::stoi(part));
    } catch (const std::exception&) {
      platform::Log("UISegment: faction '{}' is not a number; skipped", part);
    }
  }
  return ids;
}

std::shared_ptr<WrestlerBaseCard> CatalogueWrestler(int32_t id) {
  const auto* card = DataLoader::Instance().wrestlers.Find(id);
  return card ? *card : nullptr;
}

}  // namespace

void UISegment::ShowSegment(Show* show) {
  Show* source = show;
  std::shared_ptr<Show> current;
  if (!source) {
    PlayerController* player = UIController::Player();
    current = player ? player->CurrentShow() : nullptr;
    source = current.get();
  }
  if (!source || segmentID < 0 || segmentID >= static_cast<int32_t>(source->segments.size())) {
    currentSegment = nullptr;
    return;
  }
  currentSegment = &source->segments[static_cast<std::size_t>(segmentID)];
  if (show) currentSegment->isPendingSetup = true;
  if (currentSegment->isPendingSetup) currentSegment->ProcessCardIDs();
  UpdateSegmentData();
  UpdateSegmentVenue();
  pendingShown = currentSegment->isPendingSetup;
  if (platform::GameObject* o = activeState.Get()) o->SetActive(!pendingShown);
  if (platform::GameObject* o = pendingState.Get()) o->SetActive(pendingShown);
  if (platform::GameObject* o = activeState.Get())
    if (auto* button = o->GetComponent<platform::UIButton>()) button->SetInteractable(true);
  Draw();
}

void UISegment::SetSegmentData(std::vector<std::shared_ptr<BaseCard>> cards) {
  if (!currentSegment) return;
  currentSegment->cards = std::move(cards);
  currentSegment->isPendingSetup = false;
  UpdateSegmentData();
  Draw();
}

void UISegment::OpenSegmentSetup() { UISegmentSetup::Edit(*this); }

void UISegment::EditSegment() {
  if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::AddSegment);
}

void UISegment::CheckSide(const std::vector<int32_t>& team, std::size_t index) {
  if (index >= teamBonus.size()) return;
  teamBonus[index] = false;
  if (team.empty()) return;
  PlayerController* player = UIController::Player();
  std::map<int32_t, std::size_t> counts;
  for (const int32_t id : team) {
    if (player)
      for (const int32_t stable : player->GetFactionID(id)) ++counts[stable];
    if (const auto wrestler = CatalogueWrestler(id))
      for (const int32_t faction : FactionIds(wrestler->faction)) ++counts[faction];
  }
  for (const auto& [id, count] : counts)
    if (id != 0 && count >= team.size()) {
      teamBonus[index] = true;
      return;
    }
}

bool UISegment::CheckVenue(std::size_t wrestler, std::size_t index) {
  if (!currentSegment || wrestler >= currentSegment->cards.size() || !currentSegment->cards[wrestler]) return false;
  PlayerController* player = UIController::Player();
  if (!player || !UIShowSetup::week || UIShowSetup::week->showID >= static_cast<int32_t>(player->MyShows().size()))
    return false;
  if (index >= venueBonus.size()) return false;
  const std::shared_ptr<Show> show = player->CurrentShow();
  const auto venue = show && show->venueCard != 0
                         ? std::dynamic_pointer_cast<VenueBaseCard>(player->GetCard(show->venueCard))
                         : nullptr;
  const auto card = std::dynamic_pointer_cast<WrestlerBaseCard>(currentSegment->cards[wrestler]);
  if (venue && card && !venue->focus.empty()) {
    std::stringstream parts(card->faction);
    std::string part;
    while (std::getline(parts, part, ','))
      if (part == venue->focus) venueBonus[index] = true;
  }
  return venueBonus[index];
}

std::size_t UISegment::DropIndex(float pointerY, const std::vector<float>& childHeights) {
  if (childHeights.empty()) return 0;
  const std::size_t last = childHeights.size() >= 2 ? childHeights.size() - 2 : 0;
  float sum = pointerY;
  std::size_t index = 0;
  for (std::size_t i = 0; i < childHeights.size(); ++i) {
    index = std::min(i, last);
    sum += childHeights[i] + TILE_GAP;
    if (sum >= 0) break;
  }
  return index;
}

}  // namespace tuvex
