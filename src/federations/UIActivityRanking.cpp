// The title contender rankings of the player's federation, from the results of its recent shows.
#include <algorithm>
#include <set>
#include <unordered_map>

#include "data/cards/FlavorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "federations/UIActivity.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Status = WrestlerBaseCard::Status;

// The contender stipulation card of each title page (0..5).
constexpr std::array<int32_t, 6> STIPULATION{618, 619, 620, 622, 621, 623};

// The page test comes first, so the table is read only for a page the caller listed; those lists
// must stay within 0..5. The stipulation sits in the segment's second card: on page 3 the test
// passes when cardIDs[1] is 622.
bool CarriesStipulation(const Segment& seg, int32_t page, std::initializer_list<int32_t> pages) {
  if (std::find(pages.begin(), pages.end(), page) == pages.end()) return false;
  return seg.cardIDs.size() > 1 && seg.cardIDs[1] == STIPULATION[static_cast<std::size_t>(page)];
}

bool Holds(const std::vector<int32_t>& team, int32_t id) { return std::find(team.begin(), team.end(), id) != team.end(); }

// Returns a pointer into the ranking's own storage. AddToRanking appends to the same container, so
// the pointer must not be kept across it.
UIActivity::Ranking* Find(UIActivity::SingleRanking& ranking, int32_t id) {
  for (auto& [key, entry] : ranking)
    if (key == id) return &entry;
  return nullptr;
}

// Starts from 0, so an empty ranking gives 0.
float Highest(const UIActivity::SingleRanking& ranking) {
  float best = 0;
  for (const auto& [key, entry] : ranking) best = std::max(best, entry.rank);
  return best;
}

// The ids a result names but the player owns no card of: logged once each, never ranked.
void LogUnowned(int32_t id) {
  // The set lives as long as the program, so an id is logged once over all rankings, not once per
  // ranking.
  static std::set<int32_t> logged;
  if (logged.insert(id).second)
    platform::Log("UIActivity rankings: wrestler {} is not in the collection: not ranked", id);
}

// The player's wrestlers by id while one ranking is built: a ranking looks up every id its shows
// name, and the collection itself is searched front to back.
struct OwnedIndex {
  std::unordered_map<int32_t, std::shared_ptr<WrestlerBaseCard>> cards;
  // Tells an index that found no wrestlers from no index at all: while it is false, OwnedWrestler
  // asks the player directly.
  bool built = false;
};
// One index serves all rankings, so two IndexScopes must not overlap: the inner one would empty
// the index the outer one still uses.
OwnedIndex& Index() {
  static OwnedIndex index;
  return index;
}

// Builds the index for the ranking in progress and drops it when the ranking is done.
class IndexScope {
 public:
  explicit IndexScope(const PlayerController* player) {
    OwnedIndex& index = Index();
    // Cleared before filling, so no card from an earlier player or collection can answer a lookup.
    index.cards.clear();
    index.built = player != nullptr;
    if (!player) return;
    // Cards that are not wrestlers are skipped. emplace keeps the entry already there, so of
    // several cards with one id the first in the collection counts, as it would in a front to back
    // search.
    for (const auto& card : player->MyCards())
      if (auto wrestler = std::dynamic_pointer_cast<WrestlerBaseCard>(card)) index.cards.emplace(wrestler->id, wrestler);
  }
  // Runs on each way out of a ranking. Cards gained or lost later are then seen, because lookups
  // go back to the player until the next scope.
  ~IndexScope() {
    Index().cards.clear();
    Index().built = false;
  }
  // A copy's destructor would empty the shared index while the first scope is still in use.
  IndexScope(const IndexScope&) = delete;
  IndexScope& operator=(const IndexScope&) = delete;
};

// With an index built, a miss is final and does not fall back to the slow search.
std::shared_ptr<WrestlerBaseCard> OwnedWrestler(const PlayerController* player, int32_t id) {
  const OwnedIndex& index = Index();
  if (index.built) {
    const auto it = index.cards.find(id);
    return it == index.cards.end() ? nullptr : it->second;
  }
  return player ? player->GetWrestlerCard(id) : nullptr;
}

// The score a wrestler enters a ranking with, from the current status on the player's card. A
// missing card and the statuses not named here give 5.
int32_t Seed(const WrestlerBaseCard* card) {
  if (!card) return 5;
  switch (card->currentCharacterStatus) {
    case Status::Upper_Midcard: return 10;
    case Status::Main_Eventer: return 15;
    case Status::Legendary: return 20;
    default: return 5;
  }
}

// Goes by the first winner id alone. -1 means no winner is recorded or no team holds him. A team
// that is found holds at least that id, so GetContenders may take its front() without a check.
template <class Range>
int32_t FirstWinnerTeam(const Segment& seg, const Range& teams) {
  if (seg.winnerIDs.empty()) return -1;
  for (std::size_t t = 0; t < teams.size(); ++t)
    if (teams[t] && Holds(*teams[t], seg.winnerIDs.front())) return static_cast<int32_t>(t);
  return -1;
}

}  // namespace

int32_t UIActivity::SeedScore(int32_t id) { return Seed(OwnedWrestler(Player(), id).get()); }

void UIActivity::AddToRanking(const std::vector<int32_t>* team, SingleRanking& wrestlers) {
  if (!team) return;
  const PlayerController* player = Player();
  for (int32_t id : *team) {
    // A wrestler already ranked keeps the score he has earned; seeding him again at each match
    // would wipe it.
    if (Find(wrestlers, id)) continue;
    auto card = OwnedWrestler(player, id);
    if (!card) {
      LogUnowned(id);
      continue;
    }
    wrestlers.push_back({id, {static_cast<float>(Seed(card.get())), card}});
  }
}

// Moves scores for one decided match. The stipulation outranks the other rules, then come
// non-title matches, then matches for this page's own title; a match for another title leaves the
// scores as they were. Losers are raised in place, while the winner's new score is gathered in s
// and written at the end.
void UIActivity::StatusRank(int32_t page, int32_t champID, TitleMatchType titleMatchType, SingleRanking& wrestlers,
                            const Segment& seg, int32_t winner, int32_t loser1, int32_t loser2) {
  Ranking* won = Find(wrestlers, winner);
  // An unowned winner was never ranked, and then the losers' scores stay untouched too.
  if (!won) return;
  float s = won->rank;
  if (CarriesStipulation(seg, page, {0, 1, 2, 3, 5})) {
    // Winning the stipulation puts him alone at the top: with a best score of 40 he gets 41,
    // whatever he had before.
    s = Highest(wrestlers) + 1;
  } else if (!seg.isTitleMatch) {
    // Beating strong opponents pays more: a winner on 15 who beats a 10 goes to 25. If that loser
    // is the champion he reaches 175, or 75 by disqualification.
    for (int32_t loser : {loser1, loser2})
      if (const Ranking* lost = Find(wrestlers, loser)) s += lost->rank;
    if (champID == loser1 || champID == loser2) s += seg.IsDisQualify() ? 50 : 150;
  } else if (seg.titleMatchType == titleMatchType) {
    // The first wrestler of team 1 is taken as the defender in a title match.
    const int32_t defending = seg.team1IDs.empty() ? 0 : seg.team1IDs.front();
    // A title match ended by disqualification keeps the challengers in line: a losing challenger
    // gains 100, and so does a challenger who wins.
    if (seg.IsDisQualify()) {
      for (int32_t loser : {loser1, loser2})
        if (Ranking* lost = Find(wrestlers, loser); lost && loser != defending) lost->rank += 100;
      if (winner != defending) s += 100;
    } else if (winner != defending) {
      if (Ranking* lost = Find(wrestlers, loser1); lost && loser1 == defending)
        lost->rank += 100;
      else if (Ranking* other = Find(wrestlers, loser2); other && loser2 == defending)
        other->rank += 100;
    }
  }
  // The loser's lift above may have moved the vector; the winner is found again.
  if (Ranking* again = Find(wrestlers, winner)) again->rank = s;
}

// Returns the contenders best first, each character once. The scores build on each other, so the
// shows must be walked from oldest to newest.
std::vector<UIActivity::Ranking> UIActivity::GetContenders(const ShowList& shows, int32_t page, int32_t champID,
                                                           TitleMatchType titleMatchType, int32_t count) {
  // Must be made before the first AddToRanking and live until the last one, since their lookups go
  // through it.
  const IndexScope owned(Player());
  SingleRanking r;
  // Takes the last count shows: of 12 shows and a count of 5, indices 7 to 11. Fewer shows than
  // that are all taken.
  const std::size_t start = shows.size() > static_cast<std::size_t>(std::max(count, 0)) ? shows.size() - count : 0;
  const DataLoader& loader = DataLoader::Instance();
  for (std::size_t i = start; i < shows.size(); ++i) {
    const Show* show = shows[i].get();
    // An unfinished show still uses up a place in the window but scores nothing.
    if (!show || !show->showFinished) continue;
    for (const Segment& seg : show->segments) {
      switch (seg.segmentType) {
        case SegmentType::MATCH:
        case SegmentType::MATCH3:
        case SegmentType::MATCH4: {
          const std::array<const std::vector<int32_t>*, 3> teams{&seg.team1IDs, &seg.team2IDs, &seg.team3IDs};
          // All three teams enter before anyone scores, because StatusRank lifts only wrestlers
          // already listed.
          for (const auto* team : teams) AddToRanking(team, r);
          const int32_t w = FirstWinnerTeam(seg, teams);
          // Leaves the switch, not the loop: without a winner the entrants keep their seeds and
          // the next segment follows.
          if (w < 0) break;
          // The two teams that did not win, each by its first wrestler, or 0 for an empty team.
          // With w = 1 they are teams 0 and 2.
          std::vector<int32_t> losers;
          for (int32_t t = 0; t < 3; ++t)
            if (t != w) losers.push_back(teams[static_cast<std::size_t>(t)]->empty() ? 0 : teams[static_cast<std::size_t>(t)]->front());
          const auto& winningTeam = *teams[static_cast<std::size_t>(w)];
          StatusRank(page, champID, titleMatchType, r, seg, winningTeam.front(), losers[0], losers[1]);
          break;
        }
        case SegmentType::BATTLE_ROYAL_10:
        case SegmentType::BATTLE_ROYAL_20: {
          const int32_t second = seg.cardIDs.size() > 1 ? seg.cardIDs[1] : 0;
          // A known second card that is no stipulation sponsor drops the battle royal altogether;
          // an id the catalogue lacks does not.
          const auto* flavor = loader.flavors.Find(second);
          if (flavor && !(*flavor)->IsStipulationSponsor()) break;
          AddToRanking(&seg.winnerIDs, r);
          // Only the first winner is raised, and only through the stipulation; otherwise the
          // winners just enter with their seeds.
          if (!seg.winnerIDs.empty() && CarriesStipulation(seg, page, {0, 1, 2, 3, 5}))
            if (Ranking* top = Find(r, seg.winnerIDs.front())) top->rank = Highest(r) + 1;
          break;
        }
        default: break;
      }
    }
  }
  std::vector<Ranking> ordered;
  // Entries are copied in the order they first appeared, which the stable sort keeps when both
  // score and status are equal.
  for (const auto& [id, entry] : r) ordered.push_back(entry);
  std::stable_sort(ordered.begin(), ordered.end(), [](const Ranking& a, const Ranking& b) {
    if (a.rank != b.rank) return a.rank > b.rank;
    return a.wrestler->currentCharacterStatus > b.wrestler->currentCharacterStatus;
  });
  // A character may be ranked through several cards. Because this runs after the sort, the best
  // placed card is the one kept.
  std::vector<Ranking> result;
  std::set<int32_t> characters;
  for (const Ranking& entry : ordered)
    if (characters.insert(entry.wrestler->characterNumber).second) result.push_back(entry);
  return result;
}

// Lists a team once, with the sum of its members' seeds. One unowned member keeps the whole team
// out. For couple, gender is ignored and a pair must be of two genders; otherwise all members must
// match gender.
void UIActivity::AddToTagRanking(const std::vector<int32_t>* team, std::vector<TagTeam>& tagteams, bool gender,
                                 bool couple) {
  if (!team || team->size() < 2) return;
  const PlayerController* player = Player();
  std::vector<std::shared_ptr<WrestlerBaseCard>> members;
  for (int32_t id : *team) {
    auto card = OwnedWrestler(player, id);
    if (!card) {
      LogUnowned(id);
      return;
    }
    members.push_back(card);
  }
  if (!couple) {
    for (const auto& m : members)
      if (m->gender != gender) return;
  } else if (members.size() == 2 && members[0]->gender == members[1]->gender) {
    return;
  }
  // Shared characters are counted per listed team: a team is already listed when one listed team
  // holds all of its characters.
  for (const TagTeam& listed : tagteams) {
    std::size_t shared = 0;
    std::vector<const WrestlerBaseCard*> listedMembers{listed.wrestler1.get(), listed.wrestler2.get()};
    // The third wrestler is compared only when the new team has three members.
    if (members.size() == 3) listedMembers.push_back(listed.wrestler3.get());
    for (const WrestlerBaseCard* l : listedMembers) {
      if (!l) continue;
      if (std::any_of(members.begin(), members.end(), [&](const auto& m) { return m->characterNumber == l->characterNumber; }))
        ++shared;
    }
    // Compares characters, not card ids, so other cards of the same wrestlers do not list the team
    // again.
    if (shared == members.size()) return;
    const int32_t a = listed.wrestler1 ? listed.wrestler1->id : -1;
    const int32_t b = listed.wrestler2 ? listed.wrestler2->id : -1;
    // Catches the same two leading ids in either order. For a trio this means that two teams
    // sharing their first two wrestlers count as one, whoever is third.
    if ((a == (*team)[0] && b == (*team)[1]) || (a == (*team)[1] && b == (*team)[0])) return;
  }
  TagTeam added;
  // A Main_Eventer with an Upper_Midcard brings 15 + 10 = 25.
  for (const auto& member : members) added.rank += static_cast<float>(Seed(member.get()));
  added.wrestler1 = members[0];
  added.wrestler2 = members[1];
  if (members.size() > 2) added.wrestler3 = members[2];
  tagteams.push_back(added);
}

namespace {

// The ids must stand in the order in which the team was listed. Returns a pointer into the vector,
// valid until the next team is added.
UIActivity::TagTeam* FindTeam(std::vector<UIActivity::TagTeam>& teams, const std::vector<int32_t>& ids) {
  if (ids.size() < 2) return nullptr;
  for (auto& t : teams) {
    if (!t.wrestler1 || !t.wrestler2 || t.wrestler1->id != ids[0] || t.wrestler2->id != ids[1]) continue;
    if (ids.size() > 2 && (!t.wrestler3 || t.wrestler3->id != ids[2])) continue;
    return &t;
  }
  return nullptr;
}

}  // namespace

void UIActivity::StatusTagRank(int32_t page, const std::vector<int32_t>& champIDs, std::vector<TagTeam>& tagteams,
                               const Segment& seg, const std::vector<int32_t>& winner,
                               const std::vector<int32_t>& loser) {
  TagTeam* w = FindTeam(tagteams, winner);
  TagTeam* l = FindTeam(tagteams, loser);
  // Both teams must be listed. Nothing is added to the vector below, so both pointers hold to the
  // end.
  if (!w || !l) return;
  float s = w->rank;
  if (CarriesStipulation(seg, page, {2, 4, 5})) {
    float best = 0;
    for (const TagTeam& t : tagteams) best = std::max(best, t.rank);
    s = best + 1;
  } else if (!seg.isTitleMatch) {
    s += l->rank;
    // Looks at the first two ids of a pair and the first three of a larger team; all of them must
    // be champions for the bonus. FindTeam has already assured at least two.
    const bool champsLost = std::all_of(loser.begin(), loser.begin() + std::min<std::size_t>(loser.size(), loser.size() > 2 ? 3 : 2),
                                        [&](int32_t id) { return Holds(champIDs, id); });
    if (champsLost) s += seg.IsDisQualify() ? 50 : 150;
  } else {
    // Team 1 is the defending side, recognised by its first two ids in order.
    const auto defends = [&](const std::vector<int32_t>& ids) {
      return seg.team1IDs.size() >= 2 && ids.size() >= 2 && ids[0] == seg.team1IDs[0] && ids[1] == seg.team1IDs[1];
    };
    // By disqualification a beaten challenger team gains 100, or the winners do when the defenders
    // lost. Defenders beaten outright gain 100 themselves.
    if (seg.IsDisQualify()) {
      if (!defends(loser))
        l->rank += 100;
      else
        s += 100;
    } else if (defends(loser)) {
      l->rank += 100;
    }
  }
  w->rank = s;
}

std::vector<UIActivity::TagTeam> UIActivity::TagContenders(const ShowList& shows, int32_t page, TitleMatchType title,
                                                           const std::vector<int32_t>& champIDs, int32_t count) {
  // Stays empty for a title that is no tag title. No team is then ever listed, and the result is
  // empty.
  std::optional<SegmentType> kind;
  bool men = true, couple = false;
  switch (title) {
    case TitleMatchType::TAG:
    case TitleMatchType::TAGTV: kind = SegmentType::TAG_MATCH; break;
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::TAGTVLADIES: kind = SegmentType::TAG_MATCH; men = false; break;
    case TitleMatchType::POWER: kind = SegmentType::TAG_MATCH; couple = true; break;
    case TitleMatchType::TAGTRIOS: kind = SegmentType::TAG3_MATCH; break;
    case TitleMatchType::TAGLADIESTRIOS: kind = SegmentType::TAG3_MATCH; men = false; break;
    default: break;
  }
  const IndexScope owned(Player());
  std::vector<TagTeam> t;
  const std::size_t start = shows.size() > static_cast<std::size_t>(std::max(count, 0)) ? shows.size() - count : 0;
  for (std::size_t i = start; i < shows.size(); ++i) {
    const Show* show = shows[i].get();
    if (!show || !show->showFinished) continue;
    for (const Segment& seg : show->segments) {
      if (kind && seg.segmentType != *kind) continue;
      if (kind) {
        // Both teams are listed before the score step, which needs to find both of them.
        AddToTagRanking(&seg.team1IDs, t, men, couple);
        AddToTagRanking(&seg.team2IDs, t, men, couple);
      }
      if (seg.winnerIDs.empty()) continue;
      if (Holds(seg.team1IDs, seg.winnerIDs.front()))
        StatusTagRank(page, champIDs, t, seg, seg.team1IDs, seg.team2IDs);
      else if (Holds(seg.team2IDs, seg.winnerIDs.front()))
        StatusTagRank(page, champIDs, t, seg, seg.team2IDs, seg.team1IDs);
    }
  }
  // Teams with equal scores keep the order in which they first appeared.
  std::stable_sort(t.begin(), t.end(), [](const TagTeam& a, const TagTeam& b) { return a.rank > b.rank; });
  return t;
}

}  // namespace tuvex
