// The title lineage of the brand being played: each list is TitleLineage's replay over this
// player state's shows, calendar and champion map.
#include "player/PlayerController.h"

namespace tuvex {

using TitleMatchType = Segment::TitleMatchType;

// Answers questions about title holders, tournaments and belt rules for the brand whose data is
// loaded. Each query builds a fresh TitleLineage from myShows, the calendar and the champions and
// hands its argument on, so no result is kept between calls. Once SwitchFed has reloaded those
// collections, the same calls answer for the other brand.
TitleLineage PlayerController::Lineage() const { return TitleLineage(myShows, calendar, Champions()); }

ShowList PlayerController::GetTitleShows(TitleMatchType belt) const { return Lineage().GetTitleShows(belt); }

std::vector<Championship> PlayerController::GetChampionships(TitleMatchType belt) const {
  return Lineage().GetChampionships(belt);
}

std::vector<Championship> PlayerController::GetTagChampionships(TitleMatchType belt) const {
  return Lineage().GetTagChampionships(belt);
}

std::vector<Championship> PlayerController::GetTrioChampionships(TitleMatchType belt) const {
  return Lineage().GetTrioChampionships(belt);
}

// Several queries in a row each build their own lineage; a caller with many can hold one Lineage()
// result instead.
std::vector<Championship> PlayerController::GetSingleChampionships(int32_t wrestler) const {
  return Lineage().GetSingleChampionships(wrestler);
}

std::vector<Championship> PlayerController::GetSingleP4V(int32_t wrestler) const {
  return Lineage().GetSingleP4V(wrestler);
}

std::vector<Championship> PlayerController::GetTTI() const { return Lineage().GetTTI(); }

std::vector<Championship> PlayerController::GetCT() const { return Lineage().GetCT(); }

ShowList PlayerController::GetTournamentShows(CardFilter filter) const { return Lineage().GetTournamentShows(filter); }

std::vector<Championship> PlayerController::GetTournament(CardFilter filter) const {
  return Lineage().GetTournament(filter);
}

std::vector<Championship> PlayerController::GetBattleRoyal(CardFilter filter) const {
  return Lineage().GetBattleRoyal(filter);
}

// The answer follows the shows and champions as they stand at this call.
bool PlayerController::CheckChampRules(const WrestlerBaseCard& wrestler, TitleMatchType belt) const {
  return Lineage().CheckChampRules(wrestler, belt);
}

}  // namespace tuvex
