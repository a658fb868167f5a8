/*
 * Decides which wrestler buttons a mic spot opens, whether it can be booked and which cards may
 * stay in its slots. Slot 0 holds the mic spot card, FIRST to LAST the wrestlers and FLAVOR the
 * flavor card. The compatibility check may empty slots or seat tag team members, and it leaves a
 * refused wrestler's name in fields that Redraw turns into the notice.
 */
#include "booking/UIMicSpotSegmentSetup.h"

#include <algorithm>
#include <sstream>

#include "booking/SegmentSlots.h"
#include "data/cards/MicSpotBaseCard.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

constexpr int32_t FIRST = SegmentSlots::TALK_FIRST;
constexpr int32_t LAST = SegmentSlots::MIC_SPOT_MOST;
constexpr int32_t FLAVOR = SegmentSlots::MIC_SPOT_MOST + 1;

// Compares whole comma-separated parts as text, so "3,12" blocks 12 but not 1 or 2, and a part
// with a space beside its number matches nothing.
bool Blocks(const std::string& block, int32_t characterNumber) {
  std::stringstream parts(block);
  std::string part;
  const std::string number = std::to_string(characterNumber);
  while (std::getline(parts, part, ','))
    if (part == number) return true;
  return false;
}

}  // namespace

// The slot number is compared directly with wrestlerMax: at 3, the slots above 3 are emptied and
// closed. Without a mic spot card the wrestler buttons close, but the seated cards stay.
void UIMicSpotSegmentSetup::SetWrestlerButtons() {
  const auto* mic = dynamic_cast<const MicSpotBaseCard*>(CardAt(0).get());
  if (options.size() < static_cast<std::size_t>(LAST + 1)) options.resize(static_cast<std::size_t>(LAST + 1));
  for (int32_t k = FIRST; k <= LAST; ++k) {
    OptionView& view = options[static_cast<std::size_t>(k)];
    if (mic && k <= mic->wrestlerMax) {
      // A button the rules left without candidates stays closed.
      const UISelector* picker = PickerAt(k);
      view.buttonInteractable = picker && !picker->cards.empty();
      continue;
    }
    if (mic) EmptySlot(k);
    view.buttonInteractable = false;
  }
}

void UIMicSpotSegmentSetup::ResetWrestlerButtons() {
  for (int32_t k = FIRST; k <= LAST; ++k)
    if (UISelector* picker = PickerAt(k); picker && picker->GetGameObject())
      picker->GetGameObject()->SetActive(true);
}

bool UIMicSpotSegmentSetup::CheckReady() {
  const auto* mic = dynamic_cast<const MicSpotBaseCard*>(CardAt(0).get());
  if (!Cards() || !mic) return false;
  if (CollectsBonuses()) {
    // One hit is enough for the venue, so this loop ends there, while the debut check below visits
    // all the slots.
    for (int32_t slot = FIRST; slot <= LAST; ++slot)
      if (CheckVenue(slot, 1)) break;
    for (int32_t slot = FIRST; slot <= LAST; ++slot) CheckDebut(slot, 1);
    std::vector<int32_t> ids;
    for (int32_t slot = FIRST; slot <= LAST; ++slot)
      if (const auto card = CardAt(slot)) ids.push_back(card->id);
    // The faction check needs at least two wrestlers and a full card: with wrestlerMax 3 and two
    // seated, teamBonus1 just takes their ids.
    if (ids.size() >= 2 && static_cast<int32_t>(ids.size()) >= mic->wrestlerMax)
      CheckFaction(ids, 1);
    else
      teamBonus1 = ids;
  }
  int32_t filled = 0;
  for (int32_t slot = FIRST; slot <= LAST; ++slot) filled += CardAt(slot) != nullptr;
  return filled >= mic->wrestlerMin;
}

void UIMicSpotSegmentSetup::CheckCardCompatibility(int32_t index) {
  if (!Cards()) return;
  std::vector<const WrestlerBaseCard*> listed;
  for (int32_t slot = FIRST; slot <= LAST; ++slot)
    if (const WrestlerBaseCard* w = WrestlerAt(slot)) listed.push_back(w);
  if (const auto* mic = dynamic_cast<const MicSpotBaseCard*>(CardAt(0).get())) {
    // Only the first blocked wrestler is removed per call. The block list names character numbers,
    // while the slot is found by card id.
    const auto blocked = std::find_if(listed.begin(), listed.end(),
                                      [&](const WrestlerBaseCard* w) { return Blocks(mic->block, w->characterNumber); });
    if (blocked != listed.end()) {
      // The id and names are copied out before EmptySlot, since the list holds bare pointers.
      const int32_t id = (*blocked)->id;
      mcspot = mic->Name();
      banner = (*blocked)->Name();
      involvedShown = true;
      for (int32_t slot = FIRST; slot <= LAST; ++slot)
        if (const auto card = CardAt(slot); card && card->id == id) {
          EmptySlot(slot);
          break;
        }
      // Dropped from the list as well, so the flavor checks below do not count a wrestler who has
      // just left.
      listed.erase(blocked);
    }
  }
  const auto* flavor = dynamic_cast<const FlavorBaseCard*>(CardAt(FLAVOR).get());
  if (!flavor) return;
  if (flavor->cardType == CardType::EVENT) {
    if (ManagerRefusesAny(*flavor, listed)) EmptySlot(FLAVOR);
    return;
  }
  if (flavor->cardType != CardType::TAG_TEAM) return;
  FlavorBaseCard::Team team;
  for (const WrestlerBaseCard* w : listed) team.insert(w->id);
  // Members are seated only when the flavor slot itself changed; a change in another slot just
  // tests the team again.
  if (index == FLAVOR) {
    PlayerController* player = Player();
    const auto wrestlers = player ? player->GetWrestlers() : std::vector<std::shared_ptr<WrestlerBaseCard>>{};
    std::vector<int32_t> members = flavor->CardsA();
    members.insert(members.end(), flavor->CardsB().begin(), flavor->CardsB().end());
    for (const int32_t id : members) {
      const auto it = std::find_if(wrestlers.begin(), wrestlers.end(),
                                   [id](const auto& w) { return w && w->id == id && w->IsActiveNow(); });
      if (it == wrestlers.end()) continue;
      for (int32_t slot = FIRST; slot <= LAST; ++slot) {
        // The first closed button ends the search, so a member with no open free slot before it is
        // left out.
        if (slot >= static_cast<int32_t>(options.size()) || !options[static_cast<std::size_t>(slot)].buttonInteractable)
          break;
        const auto held = CardAt(slot);
        if (held && held->id == id) break;
        if (held) continue;
        ClearWrestler(**it, wrestlers);
        (*Cards())[static_cast<std::size_t>(slot)] = *it;
        team.insert(id);
        break;
      }
    }
  }
  // Runs after the seating so that new members count. On failure only the flavor card goes; the
  // members stay.
  if (!flavor->IsMetRequirementsMS(team)) EmptySlot(FLAVOR);
}

void UIMicSpotSegmentSetup::Redraw() {
  UISegmentSetup::Redraw();
  if (platform::GameObject* notice = involved_.Get()) notice->SetActive(involvedShown);
  if (platform::UILabel* label = involvedLabel_.Get())
    label->SetText(banner + " is not wanted in " + mcspot + ".");
}

}  // namespace tuvex
