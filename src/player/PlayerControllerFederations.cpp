// The second brand and the rival federations' rosters and drafts as the player state keeps them.
// The loaders are filled in with the second-brand work; the membership questions the card rules
// ask already answer from the collections held here.
#include <algorithm>
#include <set>
#include <string>

#include "data/DataLoader.h"
#include "platform/Log.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

void NotYet(std::string_view step) {
  static std::set<std::string, std::less<>> told;
  if (told.emplace(step).second) platform::Log("PlayerController.{}: not loaded yet, kept as a fresh install", step);
}

}  // namespace

void PlayerController::LoadFedsCards() {
  NotYet("LoadFedsCards");
  HashRosterCards();
}

void PlayerController::LoadSecondFed() { NotYet("LoadSecondFed"); }

void PlayerController::LoadChampions() { NotYet("LoadChampions"); }

void PlayerController::HashRosterCards() {
  fedHashRosterCards.clear();
  for (const RosterList* list : {&fed1RosterCards, &fed2RosterCards, &fed3RosterCards})
    for (const auto& slot : *list)
      if (slot) fedHashRosterCards.insert(slot->num);
}

bool PlayerController::IsInOtherFed(int32_t characterNumber) const {
  return fedHashRosterCards.count(characterNumber) != 0;
}

bool PlayerController::IsInCertainDraft(int32_t wrestler, const std::set<int32_t>& draft) const {
  if (!isNewDraft) return draft.count(wrestler) != 0;
  const auto* versions = DataLoader::Instance().gimmicks.Find(wrestler);
  if (!versions) return false;
  for (int32_t cardId : *versions)
    if (draft.count(cardId) != 0) return true;
  return false;
}

bool PlayerController::IsInOtherDraft(int32_t characterNumber) const {
  return IsInCertainDraft(characterNumber, fed1DraftCards) || IsInCertainDraft(characterNumber, fed2DraftCards) ||
         IsInCertainDraft(characterNumber, fed3DraftCards);
}

std::vector<int32_t> PlayerController::GetFactionID(int32_t cardId) const {
  const int32_t factions = static_cast<int32_t>(DataLoader::Instance().factions.size());
  std::vector<int32_t> out;
  for (std::size_t i = 0; i < stables.size(); ++i) {
    const auto& members = stables[i].members;
    if (std::find(members.begin(), members.end(), cardId) != members.end())
      out.push_back(static_cast<int32_t>(i) + factions + 1);
  }
  return out;
}

}  // namespace tuvex
