#pragma once
// The title history of one brand, replayed from its finished shows on every call: each belt's
// reigns, one wrestler's reigns and event wins, the winners of the recurring tournaments and
// battle royals, the names of tag teams and the rule check of the number-one-contender cards.
// No reign is ever saved; the records screens and the match setup ask the player state, which
// hands its own lists in here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/CardFilter.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Calendar.h"
#include "data/show/Championship.h"
#include "data/show/Segment.h"
#include "data/show/ShowList.h"

namespace tuvex {

class TitleLineage {
 public:
  using TitleMatchType = Segment::TitleMatchType;
  using ChampionSlots = IPlayerController::ChampionSlots;

  // The show type of the month whose pay-per-view is the couples show, and the segment of that
  // show that decides it.
  static constexpr int32_t COUPLES_SHOW_TYPE = 13;
  static constexpr int32_t COUPLES_SEGMENT = 7;

  // Reads the brand's weekly shows in calendar order, its calendar (for each month's
  // pay-per-view type) and its champion map in the map's order. The lists must outlive this.
  TitleLineage(const ShowList& shows, const Calendar& calendar, std::vector<ChampionSlots> champions);

  // The finished shows holding a title match of the belt, oldest first. Each listed show's `id`
  // becomes its index in the list: the one change any query here makes.
  ShowList GetTitleShows(TitleMatchType belt) const;

  // A belt's reigns, oldest first; the last is the current one. cardA to cardC hold the holders,
  // weekNumber the index of the show where the reign began (0 for the one already running).
  // A one-holder belt stays with its holder when the holder, booked first in team 1, loses by
  // disqualification or count-out, and otherwise passes to the winner; a team belt passes only on
  // a clean finish, and its holders defend only when they win or were team 1.
  std::vector<Championship> GetChampionships(TitleMatchType belt) const;
  std::vector<Championship> GetTagChampionships(TitleMatchType belt) const;
  std::vector<Championship> GetTrioChampionships(TitleMatchType belt) const;

  // One wrestler's reigns over all belts: weekNumber the start, cardA the show where it ended
  // (0 while it lasts), title the belt. Entries with defenses -1 are closed and hold no reign.
  std::vector<Championship> GetSingleChampionships(int32_t wrestler) const;
  // One wrestler's event wins: weekNumber the show, title the event's category.
  std::vector<Championship> GetSingleP4V(int32_t wrestler) const;

  // Event winners, oldest first: cardA (and cardB for teams) the winners, weekNumber the show.
  std::vector<Championship> GetTTI() const;
  std::vector<Championship> GetCT() const;
  ShowList GetTournamentShows(CardFilter filter) const;
  std::vector<Championship> GetTournament(CardFilter filter) const;
  std::vector<Championship> GetBattleRoyal(CardFilter filter) const;

  // The pair's name in two lines: the catalogue's tag-team card of the two (in either order),
  // broken after its "&", else the two wrestlers' names joined by " &\n".
  static std::string GetTagTeamName(int32_t a, int32_t b);
  // True when the wrestler may not be named by the belt's number-one-contender card: it shares a
  // character with a holder, or breaks the belt's gender, weight or style rule.
  bool CheckChampRules(const WrestlerBaseCard& wrestler, TitleMatchType belt) const;

  // What the records screen calls an event category of GetSingleP4V ("Tag Invitational" ...);
  // empty for a value that is not one.
  static std::string_view EventName(TitleMatchType category);

  // The card booked as that slot's holder (a belt or TAG2 ...) in the first finished title match
  // of its belt; the current holder's id when there is none, 0 for an empty slot.
  int32_t GetDefaultChamp(TitleMatchType value) const;
  // Whether the card was booked as a holder in the first finished title match of the belt.
  bool IsDefaultChamp(TitleMatchType belt, int32_t cardId) const;

 private:
  std::vector<Championship> TeamLineage(TitleMatchType belt, std::size_t holders) const;
  // Whether the show at index is the couples pay-per-view.
  bool IsCouplesShow(std::size_t index) const;
  const std::vector<std::shared_ptr<WrestlerBaseCard>>* Holders(TitleMatchType belt) const;

  const ShowList& shows_;
  const Calendar& calendar_;
  std::vector<ChampionSlots> champions_;
};

}  // namespace tuvex
