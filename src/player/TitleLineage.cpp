/*
 * Replays the played shows in order to work out who held each belt and who won each event. A
 * lineage starts from GetDefaultChamp, the holder before the first recorded title match, then
 * walks the title matches and closes a reign whenever the belt changes hands. The wrestler
 * histories and event lists scan the same shows with their own segment tests. A show's index in
 * the list is its date, and several queries write that index into the shared show's id before
 * reading it back as a start. Segments that lack the needed winners are left out instead of
 * stopping the replay.
 */
#include "player/TitleLineage.h"

#include <algorithm>
#include <utility>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"

namespace tuvex {
namespace {

using TitleMatchType = Segment::TitleMatchType;
using SegmentType = Segment::SegmentType;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Both parts are needed: titleMatchType counts only when isTitleMatch is set.
bool IsTitleMatchOf(const Segment& seg, TitleMatchType belt) { return seg.isTitleMatch && seg.titleMatchType == belt; }

bool IsFinal(const Segment& seg, SegmentType type) {
  return seg.segmentType == type && seg.segmentTournament == Segment::Tournament::FINAL;
}
bool IsSinglesFinal(const Segment& seg) { return IsFinal(seg, SegmentType::MATCH); }
bool IsTagFinal(const Segment& seg) { return IsFinal(seg, SegmentType::TAG_MATCH); }

bool IsPlayed(const std::shared_ptr<Show>& show) { return show && show->showFinished; }
bool IsPlayedWithSegments(const std::shared_ptr<Show>& show) { return IsPlayed(show) && !show->segments.empty(); }

// A reign or an event win as the belt lineages and event lists record it.
Championship Record(int32_t holderA, int32_t start, int32_t holderB = 0, int32_t holderC = 0) {
  // The title is WORLD whatever belt or event the list is for, so these records cannot be told
  // apart by it; the caller has to remember which list it asked for.
  return Championship(holderA, start, holderB, holderC, TitleMatchType::WORLD);
}

// An entry of one wrestler's history: the start and the belt or event category.
Championship HistoryEntry(int32_t start, TitleMatchType title) { return Championship(0, start, 0, 0, title); }

// Whether the segment has the winners a record needs; a finish without winners is simply not
// one, a shorter winner list than the side is logged.
bool HasWinners(const Show& show, const Segment& seg, std::size_t needed) {
  // An empty list returns without a log line, and a longer list than needed passes. Callers rely
  // on this check before they index winnerIDs.
  if (seg.winnerIDs.empty()) return false;
  if (seg.winnerIDs.size() >= needed) return true;
  platform::Log("show {}: segment {} has {} winners where {} are needed; left out of the title history", show.id,
                seg.id, seg.winnerIDs.size(), needed);
  return false;
}

// Whether a finish that is not clean says who held the belt going in: the lineages read team 1
// then, and a title match without it is left out (logged).
bool HasTeam1(const Show& show, const Segment& seg) {
  // A clean finish passes even without a team 1. For the others this check is what lets
  // GetChampionships call front() on team1IDs.
  if (seg.DisQualify == 0 || !seg.team1IDs.empty()) return true;
  platform::Log("show {}: title match {} ended by disqualification without a team 1; left out of the title history",
                show.id, seg.id);
  return false;
}

// Makes teams comparable whatever order they were booked in. The cut comes before the sort, so {7,
// 3, 9} with count 2 gives {3, 7}. A count beyond the list takes the whole list.
std::vector<int32_t> SortedFirst(const std::vector<int32_t>& ids, std::size_t count) {
  std::vector<int32_t> out(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(count, ids.size())));
  std::sort(out.begin(), out.end());
  return out;
}

// The slot identifier named like the belt with the suffix ("TAG" + "2" is TAG2), by name and
// ignoring case; none for a belt without that slot.
std::optional<TitleMatchType> SlotNamed(TitleMatchType belt, std::string_view suffix) {
  const std::string wanted = std::string(Segment::TitleName(belt)) + std::string(suffix);
  for (const auto& member : Segment::TITLE_MATCH_TYPE_NAMES)
    if (platform::AsciiText::EqualsNoCase(member.name, wanted)) return member.value;
  return std::nullopt;
}

// The event category of a singles tournament final or a battle royal by its filter.
std::optional<TitleMatchType> SinglesFinalCategory(CardFilter filter) {
  // The belt values serve here as event labels, which EventName turns into titles. A filter
  // without an event gives none, and the win is then not listed.
  switch (filter) {
    case CardFilter::ALL: return TitleMatchType::WORLD;
    case CardFilter::WRESTLERS_LADIES: return TitleMatchType::LADIES;
    case CardFilter::WRESTLERS_CRUISERWEIGHT: return TitleMatchType::CRUISERWEIGHT;
    case CardFilter::WRESTLERS_SOFTCORE: return TitleMatchType::TECHNICAL;
    case CardFilter::WRESTLERS_HARDCORE: return TitleMatchType::HARDCORE;
    default: return std::nullopt;
  }
}

// Battle royals borrow the TV tag values so that they stay distinct from a tournament final with
// the same filter: ALL gives TAGTV here but WORLD above.
std::optional<TitleMatchType> BattleRoyalCategory(CardFilter filter) {
  switch (filter) {
    case CardFilter::ALL: return TitleMatchType::TAGTV;
    case CardFilter::WRESTLERS_LADIES: return TitleMatchType::TAGTVLADIES;
    default: return std::nullopt;
  }
}

// The catalogue name of the wrestler; empty (logged) for an id the catalogue lacks.
std::string CatalogueName(int32_t id) {
  const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(id);
  if (wrestler) return wrestler->Name();
  platform::Log("tag team name: wrestler {} is not in the catalogue; no name shown", id);
  return {};
}

// Turns the space after each ampersand into a line break, so "A & B" becomes "A &\nB", the same
// shape GetTagTeamName builds itself. The length does not change, so the search can go on two
// characters further.
std::string BreakAfterAmpersand(std::string name) {
  for (std::size_t at = name.find("& "); at != std::string::npos; at = name.find("& ", at + 2)) name[at + 1] = '\n';
  return name;
}

}  // namespace

TitleLineage::TitleLineage(const ShowList& shows, const Calendar& calendar, std::vector<ChampionSlots> champions)
    : shows_(shows), calendar_(calendar), champions_(std::move(champions)) {}

// ---- where the replay starts ----

const std::vector<std::shared_ptr<WrestlerBaseCard>>* TitleLineage::Holders(TitleMatchType belt) const {
  // The pointer leads into champions_, so nothing is copied. Null means the belt has no entry,
  // which differs from an entry with an empty list or null holders.
  for (const auto& entry : champions_)
    if (entry.type == belt) return &entry.holders;
  return nullptr;
}

// Finds the holder before any recorded change. The value may name a further slot of a team belt,
// such as TAG2, which ChampSlotOf splits into belt and slot.
int32_t TitleLineage::GetDefaultChamp(TitleMatchType value) const {
  const auto [belt, slot] = PlayerController::ChampSlotOf(value);
  // The holders' cards are read from position 2 of a title match's cardIDs onward, so slot 0 is
  // cardIDs[2] and slot 1 is cardIDs[3].
  const auto index = 2 + static_cast<std::size_t>(slot);
  for (const auto& show : shows_) {
    if (!IsPlayed(show)) continue;
    const auto match = std::find_if(show->segments.begin(), show->segments.end(),
                                    [belt = belt](const Segment& seg) { return IsTitleMatchOf(seg, belt); });
    if (match == show->segments.end()) continue;
    if (index < match->cardIDs.size()) return match->cardIDs[index];
    platform::Log("show {}: its first {} title match books no card {}; the current holder is taken", show->id,
                  Segment::TitleName(belt), index);
    // Only the earliest title match can tell who held the belt at the start; a later one may
    // already follow a change, so the search stops here.
    break;
  }
  // With no title match played the belt has not changed hands in these shows, so the current
  // holder is also the first one. An unfilled slot gives 0.
  const auto* holders = Holders(belt);
  if (!holders || static_cast<std::size_t>(slot) >= holders->size()) return 0;
  const auto& holder = (*holders)[static_cast<std::size_t>(slot)];
  return holder ? holder->id : 0;
}

// Tests every slot of the belt at once, again in the earliest played title match only. Unlike
// GetDefaultChamp it does not turn to champions_, so without such a match the answer is false.
bool TitleLineage::IsDefaultChamp(TitleMatchType belt, int32_t cardId) const {
  for (const auto& show : shows_) {
    if (!IsPlayed(show)) continue;
    const auto match = std::find_if(show->segments.begin(), show->segments.end(),
                                    [belt = belt](const Segment& seg) { return IsTitleMatchOf(seg, belt); });
    if (match == show->segments.end()) continue;
    const auto slots = static_cast<std::size_t>(PlayerController::ChampSlots(belt));
    for (std::size_t s = 0; s < slots; ++s)
      if (2 + s < match->cardIDs.size() && match->cardIDs[2 + s] == cardId) return true;
    return false;
  }
  return false;
}

// ---- belt lineages ----

ShowList TitleLineage::GetTitleShows(TitleMatchType belt) const {
  ShowList out;
  for (std::size_t i = 0; i < shows_.size(); ++i) {
    const auto& show = shows_[i];
    if (!IsPlayedWithSegments(show)) continue;
    if (std::none_of(show->segments.begin(), show->segments.end(),
                     [belt](const Segment& seg) { return IsTitleMatchOf(seg, belt); }))
      continue;
    // GetChampionships and TeamLineage take a reign's start from show->id, so it must be the list
    // index by then. The show is shared, not copied, so the new id is seen wherever that show is
    // held, although this method is const.
    show->id = static_cast<int32_t>(i);
    out.push_back(show);
  }
  return out;
}

// Keeps one running reign and stores it when another wrestler wins. If 5 holds the belt at the
// start, wins at show 3 and loses to 9 at show 6, the result is 5 from 0 with one defence added,
// then 9 from 6.
std::vector<Championship> TitleLineage::GetChampionships(TitleMatchType belt) const {
  std::vector<Championship> reigns;
  Championship running = Record(GetDefaultChamp(belt), 0);
  for (const auto& show : GetTitleShows(belt)) {
    for (const Segment& seg : show->segments) {
      if (!IsTitleMatchOf(seg, belt) || !HasWinners(*show, seg, 1) || !HasTeam1(*show, seg)) continue;
      // A disqualification or count-out never takes the belt from a holder booked first in team 1.
      const bool heldByDisqualification = seg.DisQualify != 0 && seg.team1IDs.front() == running.cardA;
      if (seg.winnerIDs.front() == running.cardA || heldByDisqualification) {
        ++running.defenses;
        continue;
      }
      reigns.push_back(running);
      running = Record(seg.winnerIDs.front(), show->id);
    }
  }
  // The reign still running is added last, so the list is never empty and its last entry is the
  // latest holder. Without a title match it is just the starting holder, with card 0 if there is
  // none.
  reigns.push_back(running);
  return reigns;
}

// Same replay as GetChampionships, but the belt changes hands as a whole team. holderCount is 2 or
// 3, and the members are compared sorted, so a partner named first instead of second is still the
// same team.
std::vector<Championship> TitleLineage::TeamLineage(TitleMatchType belt, std::size_t holderCount) const {
  std::vector<int32_t> holders{GetDefaultChamp(belt)};
  for (std::string_view suffix : {"2", "3"}) {
    // The first holder is already in the list, so a pair takes only the suffix "2" and a trio
    // takes both.
    if (holders.size() == holderCount) break;
    const auto slot = SlotNamed(belt, suffix);
    if (!slot) platform::Log("{} has no holder slot {}; that holder starts empty", Segment::TitleName(belt), suffix);
    holders.push_back(slot ? GetDefaultChamp(*slot) : 0);
  }
  const auto reign = [](const std::vector<int32_t>& h, int32_t start) {
    return Record(h[0], start, h.size() > 1 ? h[1] : 0, h.size() > 2 ? h[2] : 0);
  };

  std::vector<Championship> reigns;
  Championship running = reign(holders, 0);
  std::vector<int32_t> sortedHolders = SortedFirst(holders, holderCount);
  for (const auto& show : GetTitleShows(belt)) {
    for (const Segment& seg : show->segments) {
      if (!IsTitleMatchOf(seg, belt) || !HasWinners(*show, seg, holderCount) || !HasTeam1(*show, seg)) continue;
      // This comes before the finish is looked at, so holders who win by disqualification are
      // credited with a defence too.
      if (SortedFirst(seg.winnerIDs, holderCount) == sortedHolders) {
        ++running.defenses;
        continue;
      }
      // Team belts change hands only on a clean finish; after any other the holders keep them,
      // counting a defence only when they were the side booked as team 1.
      if (seg.DisQualify != 0) {
        // All of team 1 is compared, not just the first holderCount members, so a side of another
        // size does not match the holders.
        if (SortedFirst(seg.team1IDs, seg.team1IDs.size()) == sortedHolders) ++running.defenses;
        continue;
      }
      reigns.push_back(running);
      // HasWinners has already made sure of at least holderCount winners, which keeps this range
      // inside the list. Any further winners are ignored.
      holders.assign(seg.winnerIDs.begin(), seg.winnerIDs.begin() + static_cast<std::ptrdiff_t>(holderCount));
      sortedHolders = SortedFirst(holders, holderCount);
      running = reign(holders, show->id);
    }
  }
  reigns.push_back(running);
  return reigns;
}

std::vector<Championship> TitleLineage::GetTagChampionships(TitleMatchType belt) const { return TeamLineage(belt, 2); }

std::vector<Championship> TitleLineage::GetTrioChampionships(TitleMatchType belt) const { return TeamLineage(belt, 3); }

// ---- one wrestler's history ----

std::vector<Championship> TitleLineage::GetSingleChampionships(int32_t wrestler) const {
  // Belt by belt in the order first met, the champion map's defaults first.
  std::vector<std::pair<TitleMatchType, std::vector<Championship>>> belts;
  // The reference is good only until the next call that adds a belt, since emplace_back may move
  // the lists. The loop below fetches it anew for each segment.
  const auto listOf = [&belts](TitleMatchType belt) -> std::vector<Championship>& {
    for (auto& [type, list] : belts)
      if (type == belt) return list;
    return belts.emplace_back(belt, std::vector<Championship>{}).second;
  };
  // A wrestler who held the belt before the first recorded match starts with an open entry from
  // show 0, so a later win counts as a defence, not as a first win.
  for (const auto& entry : champions_)
    if (IsDefaultChamp(entry.type, wrestler)) listOf(entry.type).push_back(HistoryEntry(0, entry.type));

  // For each belt, an empty list means not yet held, a last entry with defenses of 0 or more is an
  // open reign, and -1 marks a place kept for the next one. Won at show 4, lost at 9 and won back
  // at 12 gives an entry from 4 with cardA 9, then one from 12.
  for (std::size_t i = 0; i < shows_.size(); ++i) {
    if (!IsPlayed(shows_[i])) continue;
    const Show& show = *shows_[i];
    const auto index = static_cast<int32_t>(i);
    for (const Segment& seg : show.segments) {
      if (!seg.isTitleMatch || seg.winnerIDs.empty()) continue;
      // This must come before HasWinners: with 0 winners needed, the check would pass and a list
      // would be opened for something that is no belt.
      if (Segment::HolderCount(seg.titleMatchType) == 0) {
        platform::Log("show {}: segment {} is a title match for {}, which is no belt; left out of the title history",
                      show.id, seg.id, static_cast<int32_t>(seg.titleMatchType));
        continue;
      }
      if (!HasWinners(show, seg, static_cast<std::size_t>(Segment::HolderCount(seg.titleMatchType))) ||
          !HasTeam1(show, seg))
        continue;
      std::vector<Championship>& list = listOf(seg.titleMatchType);
      const bool won = Contains(seg.winnerIDs, wrestler);
      if (list.empty()) {
        // The first reign can begin only with a clean win.
        if (seg.DisQualify == 0 && won) list.push_back(HistoryEntry(index, seg.titleMatchType));
        continue;
      }
      Championship& last = list.back();
      if (won || (seg.DisQualify != 0 && Contains(seg.team1IDs, wrestler))) {
        // A closed entry (-1) that counts up to 0 is the wrestler winning the belt back.
        if (++last.defenses == 0) last.weekNumber = index;
        continue;
      }
      // Only an open reign can be lost. Without this test each later title match between others
      // would add another -1 entry.
      if (last.defenses >= 0) {
        // In these entries cardA holds the show where the reign ended, not a wrestler; it stays 0
        // while the reign is open.
        last.cardA = index;
        Championship closed = HistoryEntry(0, seg.titleMatchType);
        closed.defenses = -1;
        list.push_back(closed);
      }
    }
  }

  // Entries marked -1 are returned as well: a belt lost and not won back ends with one, which a
  // reader of the list must not take for a reign.
  std::vector<Championship> out;
  for (auto& [belt, list] : belts) out.insert(out.end(), list.begin(), list.end());
  return out;
}

// The index must lie within shows_, as it is not checked; an empty show or a month missing from
// the calendar gives false.
bool TitleLineage::IsCouplesShow(std::size_t index) const {
  const Show* show = shows_[index].get();
  if (!show || !show->isP4V) return false;
  const auto year = static_cast<int32_t>(index / static_cast<std::size_t>(Calendar::SHOWS_PER_YEAR));
  // The operators run left to right: first the show's place within its year, then the month that
  // place falls in. Year and month both count from 0.
  const auto month = static_cast<int32_t>(index % static_cast<std::size_t>(Calendar::SHOWS_PER_YEAR) / Month::WEEKS);
  const Month* record = calendar_.GetMonth(year, month);
  return record && record->showTypeID == COUPLES_SHOW_TYPE;
}

// The tests in the loop do not exclude each other, so one segment may add more than one win, for
// instance a tag final that is also the couples segment.
std::vector<Championship> TitleLineage::GetSingleP4V(int32_t wrestler) const {
  std::vector<Championship> wins;
  for (std::size_t i = 0; i < shows_.size(); ++i) {
    if (!IsPlayed(shows_[i])) continue;
    const auto index = static_cast<int32_t>(i);
    // Looked up at most once per show, and only when the wrestler has won a couples segment there.
    std::optional<bool> couples;
    for (const Segment& seg : shows_[i]->segments) {
      if (!Contains(seg.winnerIDs, wrestler)) continue;
      if (IsTagFinal(seg)) wins.push_back(HistoryEntry(index, TitleMatchType::TAG));
      if (seg.id == COUPLES_SEGMENT) {
        if (!couples) couples = IsCouplesShow(i);
        if (*couples) wins.push_back(HistoryEntry(index, TitleMatchType::POWER));
      }
      if (IsSinglesFinal(seg))
        if (const auto category = SinglesFinalCategory(seg.segmentFilter))
          wins.push_back(HistoryEntry(index, *category));
      if (Segment::IsBattleRoyal(seg.segmentType))
        if (const auto category = BattleRoyalCategory(seg.segmentFilter))
          wins.push_back(HistoryEntry(index, *category));
    }
  }
  return wins;
}

// ---- event winners ----

std::vector<Championship> TitleLineage::GetTTI() const {
  std::vector<Championship> winners;
  for (std::size_t i = 0; i < shows_.size(); ++i) {
    if (!IsPlayed(shows_[i])) continue;
    const Show& show = *shows_[i];
    for (const Segment& seg : show.segments) {
      if (!IsTagFinal(seg) || !HasWinners(show, seg, 2)) continue;
      winners.push_back(Record(seg.winnerIDs[0], static_cast<int32_t>(i), seg.winnerIDs[1]));
      // At most one winning team per show. A final passed over for too few winners does not end
      // the search, so a later one in the same show can still count.
      break;
    }
  }
  return winners;
}

std::vector<Championship> TitleLineage::GetCT() const {
  std::vector<Championship> winners;
  for (std::size_t i = 0; i < shows_.size(); ++i) {
    if (!IsPlayedWithSegments(shows_[i]) || !IsCouplesShow(i)) continue;
    Show& show = *shows_[i];
    show.id = static_cast<int32_t>(i);
    // Searches from the end of the show, so the last matching segment decides. If that one lacks
    // two winners the show gives no entry, and earlier segments are not tried.
    const auto decider = std::find_if(show.segments.rbegin(), show.segments.rend(), [](const Segment& seg) {
      return !seg.isTitleMatch && seg.id == COUPLES_SEGMENT && seg.segmentType == SegmentType::TAG_MATCH;
    });
    if (decider == show.segments.rend() || !HasWinners(show, *decider, 2)) continue;
    winners.push_back(Record(decider->winnerIDs[0], show.id, decider->winnerIDs[1]));
  }
  return winners;
}

ShowList TitleLineage::GetTournamentShows(CardFilter filter) const {
  ShowList out;
  for (std::size_t i = 0; i < shows_.size(); ++i) {
    const auto& show = shows_[i];
    if (!IsPlayedWithSegments(show)) continue;
    if (std::none_of(show->segments.begin(), show->segments.end(),
                     [filter](const Segment& seg) { return IsSinglesFinal(seg) && seg.segmentFilter == filter; }))
      continue;
    // GetTournament reads this id as the date of the win, so it has to be set before the show is
    // handed out.
    show->id = static_cast<int32_t>(i);
    out.push_back(show);
  }
  return out;
}

// Every matching final in a show adds its own winner; there is no limit of one per show as in
// GetTTI.
std::vector<Championship> TitleLineage::GetTournament(CardFilter filter) const {
  std::vector<Championship> winners;
  for (const auto& show : GetTournamentShows(filter))
    for (const Segment& seg : show->segments)
      if (IsSinglesFinal(seg) && seg.segmentFilter == filter && HasWinners(*show, seg, 1))
        winners.push_back(Record(seg.winnerIDs.front(), show->id));
  return winners;
}

std::vector<Championship> TitleLineage::GetBattleRoyal(CardFilter filter) const {
  const auto isRoyal = [filter](const Segment& seg) {
    return Segment::IsBattleRoyal(seg.segmentType) && seg.segmentFilter == filter;
  };
  std::vector<Championship> winners;
  for (std::size_t i = 0; i < shows_.size(); ++i) {
    const auto& show = shows_[i];
    if (!IsPlayedWithSegments(show) || !show->isP4V) continue;
    // Shows without a matching battle royal are passed over before the id is written, so they stay
    // untouched.
    if (std::none_of(show->segments.begin(), show->segments.end(), isRoyal)) continue;
    show->id = static_cast<int32_t>(i);
    for (const Segment& seg : show->segments)
      if (isRoyal(seg) && HasWinners(*show, seg, 1)) winners.push_back(Record(seg.winnerIDs.front(), show->id));
  }
  return winners;
}

// ---- names and rules ----

std::string TitleLineage::GetTagTeamName(int32_t a, int32_t b) {
  for (const auto& [id, card] : DataLoader::Instance().flavors) {
    if (!card || card->cardType != CardType::TAG_TEAM) continue;
    const auto& sideA = card->CardsA();
    const auto& sideB = card->CardsB();
    if (sideA.empty() || sideB.empty()) continue;
    // The pair matches in either order, but only the first card of each side is compared. The
    // first team card that fits gives the name.
    const bool pair = (sideA.front() == a && sideB.front() == b) || (sideA.front() == b && sideB.front() == a);
    if (pair) return BreakAfterAmpersand(card->Name());
  }
  // A wrestler missing from the catalogue leaves that half empty, but the ampersand and the line
  // break stay.
  return CatalogueName(a) + " &\n" + CatalogueName(b);
}

// True is the answer that rules a wrestler out, as the weight test shows: above the limit gives
// true, exactly at the limit gives false.
bool TitleLineage::CheckChampRules(const WrestlerBaseCard& wrestler, TitleMatchType belt) const {
  // Compared by character, not by card id, so another card of a character who already holds the
  // belt is ruled out as well, before any rule of the belt is looked at.
  if (const auto* holders = Holders(belt)) {
    for (const auto& holder : *holders)
      if (holder && holder->characterNumber == wrestler.characterNumber) return true;
  }
  switch (belt) {
    case TitleMatchType::TAG:
    case TitleMatchType::CONTINENTAL:
    case TitleMatchType::WORLD:
    case TitleMatchType::TAGTV:
    case TitleMatchType::TAGTRIOS: return !wrestler.gender;
    case TitleMatchType::LADIES:
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::TAGTVLADIES:
    case TitleMatchType::TAGLADIESTRIOS: return wrestler.gender;
    case TitleMatchType::CRUISERWEIGHT: return wrestler.characterWeight > WrestlerBaseCard::CRUISERWEIGHT_LIMIT;
    // This and the TECHNICAL case are exact opposites, so by these rules each wrestler is ruled
    // out of one of the two.
    case TitleMatchType::HARDCORE: return !wrestler.Hardcore();
    case TitleMatchType::TECHNICAL: return wrestler.Hardcore();
    // A value without a rule excludes nobody.
    default: return false;
  }
}

// Covers exactly the nine categories GetSingleP4V can record. The values stand for events here,
// not belts, so WORLD gives the tournament's name; any other value gives an empty text.
std::string_view TitleLineage::EventName(TitleMatchType category) {
  switch (category) {
    case TitleMatchType::TAG: return "Tag Invitational";
    case TitleMatchType::WORLD: return "March into Madness";
    case TitleMatchType::LADIES: return "Tournament of Queens";
    case TitleMatchType::CRUISERWEIGHT: return "Cruiserweight Cup";
    case TitleMatchType::TECHNICAL: return "Gentlemen's Classic";
    case TitleMatchType::HARDCORE: return "Devil's Dance";
    case TitleMatchType::POWER: return "Couples Therapy";
    case TitleMatchType::TAGTV: return "Battle Royale";
    case TitleMatchType::TAGTVLADIES: return "Ladies Night";
    default: return {};
  }
}

}  // namespace tuvex
