// A wrestler's record and standings, replayed from the finished shows on every call: win and
// loss counts, the year-end award points, the card back's last-appearance lines, the win-loss
// line, recent form and the rank the rival federations sort by.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"
#include "platform/system/KeyValueStore.h"
#include "platform/text/TextLayout.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Tournament = Segment::Tournament;

constexpr int64_t SHOWS_PER_YEAR = 48;
constexpr int32_t MONTHS_PER_YEAR = 12;
constexpr int32_t WEEKS_PER_MONTH = 4;
// The weekly show after which the month's house show is held.
constexpr int32_t HOUSE_SHOW_WEEK = 1;
// Points of a segment per star.
constexpr float POINTS_PER_STAR = 5;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The show indexes of one year of the weekly list: [first, last), empty for a year before the first.
std::pair<std::size_t, std::size_t> YearRange(int32_t year, std::size_t size) {
  if (year < 0) return {0, 0};
  const auto first = static_cast<uint64_t>(year) * SHOWS_PER_YEAR;
  if (first >= size) return {size, size};
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::min<uint64_t>(first + SHOWS_PER_YEAR, size))};
}

// Calls visit(show, index) for every finished show of the year.
template <class Visit>
void ForEachFinishedOfYear(const ShowList& shows, int32_t year, Visit&& visit) {
  const auto [first, last] = YearRange(year, shows.size());
  for (std::size_t i = first; i < last; ++i)
    if (shows[i] && shows[i]->showFinished) visit(*shows[i], i);
}

// The card ids a count takes: this card, or every version of its character.
std::vector<int32_t> CountedIds(const WrestlerBaseCard& card, bool combine) {
  if (!combine) return {card.id};
  const auto* versions = DataLoader::Instance().gimmicks.Find(card.characterNumber);
  if (!versions || versions->empty()) {
    platform::Log("wrestler {}: character {} has no versions in the catalogue; its own record is counted", card.id,
                  card.characterNumber);
    return {card.id};
  }
  return *versions;
}

int32_t CountIn(const Show& show, const std::vector<int32_t>& ids, bool win, WLState state) {
  int32_t count = 0;
  for (int32_t id : ids) count += win ? show.IsWinner(id, state) : show.IsLoser(id, state);
  return count;
}

// Wins and losses of any finish over every finished show of both lists.
std::pair<int32_t, int32_t> AllWinsAndLosses(int32_t id, const ShowHistory& shows) {
  int32_t wins = 0, losses = 0;
  for (const ShowList* list : {&shows.myShows, &shows.houseShows}) {
    for (const auto& show : *list) {
      if (!show || !show->showFinished) continue;
      wins += show->IsWinner(id, WLState::All);
      losses += show->IsLoser(id, WLState::All);
    }
  }
  return {wins, losses};
}

float Share(int32_t wins, int32_t losses) {
  const int64_t all = int64_t{wins} + losses;
  return all == 0 ? 0.0f : static_cast<float>(static_cast<double>(wins) / static_cast<double>(all));
}

// ---- the last-appearance lines ----

struct Lines {
  std::string first;
  std::string second;
};

std::string Upper(std::string_view text) {
  std::u32string codepoints = platform::Utf8Text::ToCodepoints(text);
  for (char32_t& c : codepoints) c = platform::TextLayout::ToUpper(c);
  return platform::Utf8Text::FromCodepoints(codepoints);
}

// The upper-cased name of the catalogue wrestler; empty (logged) for an id the catalogue lacks.
std::string UpperName(const std::vector<int32_t>& ids, std::string_view side) {
  if (ids.empty()) {
    platform::Log("last appearance: the segment's {} is empty; no name shown", side);
    return {};
  }
  const WrestlerBaseCard* wrestler = DataLoader::Instance().FindWrestler(ids.front());
  if (!wrestler) {
    platform::Log("last appearance: wrestler {} of the segment's {} is not in the catalogue; no name shown",
                  ids.front(), side);
    return {};
  }
  return Upper(wrestler->Name());
}

// What the two tables read of one segment about the card.
struct Appearance {
  const Segment& segment;
  bool won = false;
  bool draw = false;
  // A title match decided cleanly: a disqualification never changes a belt in these lines.
  bool title = false;
  // Team 1 is the side that held the belt going in.
  bool champion = false;

  Appearance(const Segment& seg, int32_t id)
      : segment(seg),
        won(Contains(seg.winnerIDs, id)),
        draw(seg.IsDisQualify()),
        title(seg.isTitleMatch && seg.DisQualify == 0),
        champion(Contains(seg.team1IDs, id)) {}

  // The first wrestler of the other side: team 2 for the side holding team 1, else team 1.
  std::string Opponent() const {
    return champion ? UpperName(segment.team2IDs, "team 2") : UpperName(segment.team1IDs, "team 1");
  }
  std::string Winner() const { return UpperName(segment.winnerIDs, "winners"); }

  bool WonFinal() const {
    return won && (segment.segmentTournament == Tournament::FINAL || segment.segmentTournament == Tournament::ABFINAL);
  }
  bool LostTitleAsChampion() const { return !won && title && champion; }
};

// The word of a named title in its texts; none for the belts without one.
std::optional<std::string_view> TitleWord(TitleMatchType type) {
  switch (type) {
    case TitleMatchType::WORLD: return "WORLD";
    case TitleMatchType::CONTINENTAL: return "TV";
    case TitleMatchType::CRUISERWEIGHT: return "CRUISER";
    case TitleMatchType::LADIES: return "LADIES";
    case TitleMatchType::UNISEX: return "UNISEX";
    case TitleMatchType::HARDCORE: return "HARDCORE";
    case TitleMatchType::TECHNICAL: return "TECHNICAL";
    default: return std::nullopt;
  }
}

std::string LostTitleText(TitleMatchType type) {
  const auto word = TitleWord(type);
  return word ? "Lost " + std::string(*word) + " Title" : "Lost Title";
}

// "Defended WORLD Title" for the holder, "Won WORLD Title" for the challenger.
std::string WonTitleText(std::string_view word, bool champion) {
  return std::string(champion ? "Defended " : "Won ") + std::string(word) + " Title";
}

// The lines of a multi-sided match (the sides' sizes in the name): a draw, a win, a loss.
Lines SidesLines(const Appearance& a, std::string_view sides) {
  const std::string s(sides);
  if (a.draw) return {"Draw in " + s, "Match"};
  return {(a.won ? "Won " : "Lost ") + s, "Match"};
}

Lines HouseLines(const Appearance& a) {
  switch (a.segment.segmentType) {
    case SegmentType::MATCH:
      if (a.draw) return {"Draw with", a.Opponent()};
      if (a.won) return {"Won against", a.Opponent()};
      return {"Lost to", a.Winner()};
    case SegmentType::TAG_MATCH: return SidesLines(a, "2v2");
    case SegmentType::MIC_SPOT: return {"Delivered a", "Mic spot"};
    case SegmentType::MATCH3: return SidesLines(a, "1v1v1");
    case SegmentType::TAG3_MATCH: return SidesLines(a, "3v3");
    case SegmentType::TAG2_MATCH: return SidesLines(a, "2v1");
    case SegmentType::MATCH4: return SidesLines(a, "1v1v1v1");
    default: return {};
  }
}

Lines WeeklySingleLines(const Appearance& a) {
  const TitleMatchType belt = a.segment.titleMatchType;
  if (a.draw) return {"Draw with", a.Opponent()};
  if (a.won) {
    if (a.WonFinal()) return {"Winner of", "Tournament"};
    if (const auto word = TitleWord(belt); word && a.title)
      return {WonTitleText(*word, a.champion), (a.champion ? "vs " : "from ") + a.Opponent()};
    return {"Won against", a.Opponent()};
  }
  if (a.LostTitleAsChampion()) return {LostTitleText(belt), "to " + a.Winner()};
  if (a.segment.isTournamentMatch) return {"Eliminated", "from Tournament"};
  return {"Lost to", a.Winner()};
}

Lines WeeklyThreeWayLines(const Appearance& a) {
  const TitleMatchType belt = a.segment.titleMatchType;
  if (a.draw) return {"Draw in 1v1v1", "Match"};
  if (a.won) {
    if (const auto word = TitleWord(belt); word && a.title) return {WonTitleText(*word, a.champion), "Match"};
    return {"Won 1v1v1", "Match"};
  }
  if (a.LostTitleAsChampion()) return {LostTitleText(belt), "Match"};
  return {"Lost 1v1v1", "Match"};
}

// Tag and trios matches: the team belts have no names of their own in these lines.
Lines WeeklyTeamLines(const Appearance& a, std::string_view sides, std::string_view belt, bool tournaments) {
  const std::string s(sides);
  const std::string b(belt);
  if (a.draw) return {"Draw in " + s, "Match"};
  if (a.won) {
    if (tournaments && a.WonFinal()) return {"Winner of", "Tournament"};
    if (a.title) return {(a.champion ? "Defended " : "Won ") + b + " Title", "Match"};
    return {"Won " + s, "Match"};
  }
  if (a.LostTitleAsChampion()) return {"Lost " + b + " Title", "Match"};
  if (tournaments && a.segment.isTournamentMatch) return {"Eliminated", "from Tournament"};
  return {"Lost " + s, "Match"};
}

Lines WeeklyLines(const Appearance& a) {
  switch (a.segment.segmentType) {
    case SegmentType::MATCH: return WeeklySingleLines(a);
    case SegmentType::TAG_MATCH: return WeeklyTeamLines(a, "2v2", "TAG", true);
    case SegmentType::MIC_SPOT: return {"Delivered a", "Mic spot"};
    case SegmentType::SKIT: return {"Performed in", "a Skit"};
    case SegmentType::MATCH3: return WeeklyThreeWayLines(a);
    case SegmentType::TAG3_MATCH: return WeeklyTeamLines(a, "3v3", "TRIO", false);
    case SegmentType::TAG2_MATCH: return SidesLines(a, "2v1");
    case SegmentType::MATCH4: return SidesLines(a, "1v1v1v1");
    case SegmentType::BATTLE_ROYAL_10:
    case SegmentType::BATTLE_ROYAL_20: return {a.won ? "Winner of" : "Eliminated in", "Battle Royal"};
  }
  return {};
}

bool StandsIn(const Segment& seg, int32_t id) {
  return Contains(seg.team1IDs, id) || Contains(seg.team2IDs, id) || Contains(seg.team3IDs, id) ||
         Contains(seg.team4IDs, id);
}

// The last segment of the show in which the card stands in a side; segments of an unknown kind
// are passed over.
const Segment* LastAppearanceIn(const Show& show, int32_t id) {
  for (auto it = show.segments.rbegin(); it != show.segments.rend(); ++it) {
    if (!StandsIn(*it, id)) continue;
    if (!Segment::IsValidType(it->segmentType)) {
      platform::Log("show {}: segment {} is of unknown kind {}; passed over for the last appearance", show.id, it->id,
                    static_cast<int32_t>(it->segmentType));
      continue;
    }
    return &*it;
  }
  return nullptr;
}

bool AlignedBetween(WrestlerBaseCard::Align align, int32_t low, int32_t high) {
  const auto value = static_cast<int32_t>(align);
  return value >= low && value <= high;
}

// Points of the year's talking segments, index-weighted; shared by the popular and hated awards.
float TalkingPoints(const WrestlerBaseCard& card, int32_t year, const ShowList& shows) {
  float points = 0;
  ForEachFinishedOfYear(shows, year, [&](const Show& show, std::size_t index) {
    if (const Segment* seg = show.IsPHSegment(card))
      points += static_cast<float>(index) + seg->GetStarRating() * POINTS_PER_STAR;
  });
  return points;
}

int32_t StatusStep(WrestlerBaseCard::Status status) {
  const auto step = static_cast<int32_t>(status);
  return step >= 0 && step <= static_cast<int32_t>(WrestlerBaseCard::Status::Legendary) ? step : 0;
}

}  // namespace

int32_t WrestlerBaseCard::GetWinLossData(int32_t year, bool win, bool combine, WLState state, WLType type,
                                         const ShowHistory& shows) const {
  const std::vector<int32_t> ids = CountedIds(*this, combine);
  int32_t sum = 0;
  if (type != WLType::House) {
    ForEachFinishedOfYear(shows.myShows, year, [&](const Show& show, std::size_t) {
      if (type == WLType::Week && show.isP4V) return;
      if (type == WLType::P4V && !show.isP4V) return;
      sum += CountIn(show, ids, win, state);
    });
  }
  if (type == WLType::Week || type == WLType::P4V || year < 0) return sum;
  const int64_t firstHouseShow = int64_t{year} * MONTHS_PER_YEAR;
  for (int32_t m = 0; m < MONTHS_PER_YEAR && firstHouseShow + m <= INT32_MAX; ++m) {
    const Show* house = shows.FindHouseShow(static_cast<int32_t>(firstHouseShow + m));
    if (house && house->showFinished) sum += CountIn(*house, ids, win, state);
  }
  return sum;
}

float WrestlerBaseCard::GetWinMatchPoints(int32_t year, const ShowHistory& shows) const {
  float points = 0;
  ForEachFinishedOfYear(shows.myShows, year, [&](const Show& show, std::size_t) {
    const Segment* seg = show.IsWinnerSegment(*this);
    if (!seg) return;
    const float stars = seg->GetStarRating() * POINTS_PER_STAR;
    if (seg->isTitleMatch) {
      if (seg->titleMatchType == TitleMatchType::WORLD) points += stars * 2;
      if (seg->titleMatchType == TitleMatchType::CONTINENTAL) points += stars * 1.5f;
      return;
    }
    if (Segment::IsSingleKind(seg->segmentType)) points += stars;
  });
  return points;
}

float WrestlerBaseCard::GetWinTagPoints(int32_t year, const ShowHistory& shows) const {
  float points = 0;
  ForEachFinishedOfYear(shows.myShows, year, [&](const Show& show, std::size_t) {
    const Segment* seg = show.IsWinnerSegment(*this);
    if (!seg) return;
    const float stars = seg->GetStarRating() * POINTS_PER_STAR;
    if (seg->isTitleMatch) {
      if (seg->titleMatchType == TitleMatchType::TAG) points += stars * 2;
      return;
    }
    if (seg->segmentType == SegmentType::TAG_MATCH) points += stars;
  });
  return points;
}

float WrestlerBaseCard::GetWinTeamPoints(int32_t year, const WrestlerBaseCard& partner,
                                         const ShowHistory& shows) const {
  if (partner.id == id) return 0;
  float points = 0;
  ForEachFinishedOfYear(shows.myShows, year, [&](const Show& show, std::size_t) {
    const Segment* seg = show.IsWinnerSegment(*this);
    if (!seg || seg->segmentType != SegmentType::TAG_MATCH) return;
    if (show.IsWinner(id, WLState::All) < 1 || show.IsWinner(partner.id, WLState::All) < 1) return;
    points += seg->GetStarRating() * POINTS_PER_STAR;
  });
  return points;
}

float WrestlerBaseCard::GetPopularPoints(int32_t year, const ShowHistory& shows) const {
  if (!AlignedBetween(currentCharacterAllignment, 0, 3)) return 0;
  return TalkingPoints(*this, year, shows.myShows);
}

float WrestlerBaseCard::GetHatedPoints(int32_t year, const ShowHistory& shows) const {
  if (!AlignedBetween(currentCharacterAllignment, 3, 6)) return 0;
  return TalkingPoints(*this, year, shows.myShows);
}

std::string WrestlerBaseCard::GetLastAppearance(const ShowHistory& shows) const {
  const ShowList& weekly = shows.myShows;
  // The newest show counts as a week ago once it is played, so an appearance in the most recent
  // finished show always reads "1 week ago".
  const bool lastPlayed = !weekly.empty() && weekly.back() && weekly.back()->showFinished;
  for (std::size_t i = weekly.size(); i-- > 0;) {
    if (!weekly[i] || !weekly[i]->showFinished) continue;
    const auto index = static_cast<int64_t>(i);
    if (index % WEEKS_PER_MONTH == HOUSE_SHOW_WEEK) {
      const int64_t houseId = index / SHOWS_PER_YEAR * MONTHS_PER_YEAR + index % SHOWS_PER_YEAR / WEEKS_PER_MONTH;
      const Show* house = shows.FindHouseShow(static_cast<int32_t>(houseId));
      if (house && house->showFinished) {
        if (const Segment* seg = LastAppearanceIn(*house, id)) {
          const Lines lines = HouseLines(Appearance(*seg, id));
          return lines.first + "\n" + lines.second + "\nat House Show";
        }
      }
    }
    const Segment* seg = LastAppearanceIn(*weekly[i], id);
    if (!seg) continue;
    const Lines lines = WeeklyLines(Appearance(*seg, id));
    const int64_t weeks = static_cast<int64_t>(weekly.size()) - 1 - index + (lastPlayed ? 1 : 0);
    return lines.first + "\n" + lines.second + "\n" + std::to_string(weeks) + (weeks == 1 ? " week ago" : " weeks ago");
  }
  return {};
}

std::string WrestlerBaseCard::GetWinLossString(float& winpercentage, const ShowHistory& shows) const {
  const auto [wins, losses] = AllWinsAndLosses(id, shows);
  winpercentage = Share(wins, losses);
  return std::to_string(wins) + "\n" + std::to_string(losses);
}

namespace {

// Whether the card stands for its character among cards: the remembered version when it is
// listed, else the first listed version from A to D.
bool IsRepresentative(const WrestlerBaseCard& card, const std::set<int32_t>& cards) {
  const auto* versions = DataLoader::Instance().gimmicks.Find(card.characterNumber);
  const int32_t versionA = versions && !versions->empty() ? versions->front() : card.id;
  const int32_t current =
      platform::KeyValueStore::Instance().GetInt("CurrentVersion" + std::to_string(card.characterNumber), versionA);
  if (cards.count(current) != 0) return current == card.id;
  if (!versions) return false;
  const auto first =
      std::find_if(versions->begin(), versions->end(), [&](int32_t version) { return cards.count(version) != 0; });
  return first != versions->end() && *first == card.id;
}

// Wins and losses of any finish over the finished shows among the last count of the list.
std::pair<int32_t, int32_t> LatestWinsAndLosses(int32_t id, int32_t count, const ShowList& shows) {
  int32_t wins = 0, losses = 0;
  if (count <= 0) return {wins, losses};
  const std::size_t first =
      shows.size() > static_cast<std::size_t>(count) ? shows.size() - static_cast<std::size_t>(count) : 0;
  for (std::size_t i = shows.size(); i-- > first;) {
    if (!shows[i] || !shows[i]->showFinished) continue;
    wins += shows[i]->IsWinner(id, WLState::All);
    losses += shows[i]->IsLoser(id, WLState::All);
  }
  return {wins, losses};
}

}  // namespace

int32_t WrestlerBaseCard::GetTotalDraw(const std::set<int32_t>& cards) const {
  return IsRepresentative(*this, cards) ? TotalDraw() : 0;
}

float WrestlerBaseCard::GetWinLossPercentage(const std::set<int32_t>& cards, const ShowHistory& shows) const {
  if (!IsRepresentative(*this, cards)) return 0;
  const auto [wins, losses] = AllWinsAndLosses(id, shows);
  return Share(wins, losses);
}

std::string WrestlerBaseCard::GetWinLossLatestString(int32_t count, const ShowList& shows) const {
  const auto [wins, losses] = LatestWinsAndLosses(id, count, shows);
  return std::to_string(wins) + "-" + std::to_string(losses);
}

int32_t WrestlerBaseCard::GetWinLossLatestRating(int32_t count, const ShowList& shows) const {
  const auto [wins, losses] = LatestWinsAndLosses(id, count, shows);
  return wins - losses;
}

int32_t WrestlerBaseCard::GetLatestRank() const {
  const int32_t rivalBonus = IPlayerController::Instance().IsInOtherFed(characterNumber) ? 2 : 0;
  return stats.Push + StatusStep(characterStatus) + rivalBonus;
}

}  // namespace tuvex
