#include "data/cards/Achievement.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/show/BoughtExtraKeys.h"
#include "data/show/Show.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {

namespace {

using Type = AchievementType;
using Status = WrestlerBaseCard::Status;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Region = VenueBaseCard::Region;

constexpr int32_t MAX_COUNT = std::numeric_limits<int32_t>::max();
constexpr int32_t SHOWS_PER_YEAR = 48;
// How far back the pay-per-view streak looks: one year of shows.
constexpr std::size_t CRUISE_CONTROL_SHOWS = 48;

struct FactionCollection {
  Type type;
  int32_t faction;
};

constexpr std::array<FactionCollection, 24> FACTION_COLLECTIONS{{
    {Type::AxisOfEvil, 18},   {Type::GodsOfWar, 7},       {Type::SatinJackets, 20},   {Type::BlueSteel, 3},
    {Type::GreaterRealm, 21}, {Type::SouthernTropic, 8},  {Type::CellblockG, 22},     {Type::ImperialDynasty, 14},
    {Type::StrikeTeam, 17},   {Type::CodeOfCombat, 9},    {Type::Influencers, 16},    {Type::TheGuild, 1},
    {Type::DarkArts, 15},     {Type::NextGen, 6},         {Type::TheVIPs, 4},         {Type::Entropy, 11},
    {Type::NomadGang, 2},     {Type::Underworld, 13},     {Type::FacesOfDeath, 12},   {Type::NorthwoodKingdom, 5},
    {Type::TheUprising, 23},  {Type::PersianSkyline, 10}, {Type::RevivalMilitia, 19}, {Type::Purgatory, 24},
}};

// One card in the second sibling game's list (sibling) and one in this game (own).
struct CrossoverPair {
  Type type;
  int32_t sibling;
  int32_t own;
};

constexpr std::array<CrossoverPair, 19> CROSSOVER_PAIRS{{
    {Type::Part13, 144, 112},           {Type::Insectomania, 1054, 574},      {Type::TotalEclipse, 1194, 79},
    {Type::MidasTouch, 1464, 575},      {Type::MagnificentThenNow, 489, 108}, {Type::ThirdGeneration, 1411, 588},
    {Type::LionGuard, 102, 110},        {Type::RottingCorpses, 370, 629},     {Type::JetSetLegacy, 471, 144},
    {Type::MaskRequired, 875, 689},     {Type::AboveAverageArc, 1434, 111},   {Type::HelloThere, 747, 694},
    {Type::FreedomandLiberty, 60, 158}, {Type::RainbowBridge, 717, 719},      {Type::BloodisThicker, 84, 70},
    {Type::TwoWomenEnter, 1360, 839},   {Type::CallOfWar, 170, 161},          {Type::HotPistol, 1407, 866},
    {Type::BuckinghamPalace, 14, 60},
}};

struct TitleDefence {
  Type type;
  TitleMatchType title;
};

constexpr std::array<TitleDefence, 13> TITLE_DEFENCES{{
    {Type::WorldChampion, TitleMatchType::WORLD},
    {Type::TVChampion, TitleMatchType::CONTINENTAL},
    {Type::TagTeamChampions, TitleMatchType::TAG},
    {Type::LadiesChampion, TitleMatchType::LADIES},
    {Type::CruiserweightChampion, TitleMatchType::CRUISERWEIGHT},
    {Type::HardcoreChampion, TitleMatchType::HARDCORE},
    {Type::UnisexChampion, TitleMatchType::UNISEX},
    {Type::TechnicalChampion, TitleMatchType::TECHNICAL},
    {Type::TVTagChampions, TitleMatchType::TAGTV},
    {Type::LadiesTagChampions, TitleMatchType::TAGLADIES},
    {Type::TriosChampions, TitleMatchType::TAGTRIOS},
    {Type::LadiesTriosChampions, TitleMatchType::TAGLADIESTRIOS},
    {Type::TVLadiesTagChampions, TitleMatchType::TAGTVLADIES},
}};

constexpr std::array<std::pair<Type, Region>, 6> HEAT_REGIONS{{
    {Type::Heat1, Region::NAE},
    {Type::Heat2, Region::NAC},
    {Type::Heat3, Region::NAW},
    {Type::Heat4, Region::Europe},
    {Type::Heat5, Region::Asia},
    {Type::Heat6, Region::Special_Attraction},
}};

constexpr std::array<std::pair<Type, int32_t>, 4> TUTORIAL_MONTHS{{
    {Type::TutorialMonth1, 2},
    {Type::TutorialMonth2, 5},
    {Type::TutorialMonth3, 8},
    {Type::TutorialMonth4, 11},
}};

template <class Table>
const auto* FindRow(const Table& table, Type type) {
  const auto it = std::find_if(table.begin(), table.end(), [type](const auto& row) { return row.type == type; });
  return it == table.end() ? nullptr : &*it;
}

template <std::size_t N, class V>
std::optional<V> FindValue(const std::array<std::pair<Type, V>, N>& table, Type type) {
  for (const auto& [key, value] : table)
    if (key == type) return value;
  return std::nullopt;
}

int32_t SaturatingAdd(int32_t value, int64_t delta) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{value} + delta, std::numeric_limits<int32_t>::min(), MAX_COUNT));
}

int32_t Count(std::size_t n) { return static_cast<int32_t>(std::min<std::size_t>(n, MAX_COUNT)); }

// The first id of a side; 0 for an empty side, which no card has.
int32_t First(const std::vector<int32_t>& ids) { return ids.empty() ? 0 : ids.front(); }

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

IPlayerController& Player() { return IPlayerController::Instance(); }

template <class Pred>
int32_t CountWrestlers(Pred pred) {
  int32_t n = 0;
  for (const auto& wrestler : Player().GetWrestlers())
    if (wrestler && pred(*wrestler)) ++n;
  return n;
}

// Extra purchases the setup screens store as flags under the first brand's keys.
int32_t CountStoredFlags(const std::vector<std::string>& keys) {
  const auto& store = platform::KeyValueStore::Instance();
  return static_cast<int32_t>(
      std::count_if(keys.begin(), keys.end(), [&](const std::string& key) { return store.GetBool(key, false); }));
}

// The weekly shows' bought segments, every slot of weeks 1 to 3.
const std::vector<std::string>& SegmentKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int i = 0; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) k.push_back(BoughtExtraKeys::Segment("", i, j));
    return k;
  }();
  return keys;
}

// The same for the house show, whose week is 5.
const std::vector<std::string>& HouseSegmentKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int i = 0; i <= 3; ++i) k.push_back(BoughtExtraKeys::Segment("", i, 5));
    return k;
  }();
  return keys;
}

const std::vector<std::string>& MerchTableKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int i = 0; i <= 3; ++i) k.push_back(BoughtExtraKeys::MerchTable("", i));
    return k;
  }();
  return keys;
}

// Characters whose four versions are all owned.
int32_t CompleteCharacters() {
  int32_t n = 0;
  const auto& player = Player();
  for (const auto& [character, ids] : DataLoader::Instance().gimmicks)
    if (ids.size() == 4 && std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return player.IsOwned(id); })) ++n;
  return n;
}

// Consecutive results of the title, counted from the latest finished show back, that kept it
// from a clean loss; any finish other than a clean result keeps the run going.
int32_t TitleStreak(TitleMatchType title, int32_t goal) {
  int32_t streak = 0;
  const ShowList& shows = Player().MyShows();
  for (auto it = shows.rbegin(); it != shows.rend() && streak < goal; ++it) {
    const auto& show = *it;
    if (!show || !show->showFinished) continue;
    for (const Segment& segment : show->segments) {
      if (!segment.isTitleMatch || segment.titleMatchType != title) continue;
      if (First(segment.team1IDs) != First(segment.winnerIDs) && segment.DisQualify == 0) return streak;
      streak = SaturatingAdd(streak, 1);
    }
  }
  return streak;
}

// The latest show, when it is finished; the checks that look at it do nothing otherwise.
const Show* LatestFinishedShow() {
  const ShowList& shows = Player().MyShows();
  if (shows.empty() || !shows.back() || !shows.back()->showFinished) return nullptr;
  return shows.back().get();
}

// The first owned wrestler booked in every finished show of the year just played, if any.
bool HasWorkhorse(int32_t year) {
  const ShowList& shows = Player().MyShows();
  const int64_t first = std::max<int64_t>((int64_t{year} - 1) * SHOWS_PER_YEAR, 0);
  const int64_t end = std::min<int64_t>(int64_t{year} * SHOWS_PER_YEAR, static_cast<int64_t>(shows.size()));
  std::unordered_map<int32_t, int32_t> showsBooked;
  int32_t finished = 0;
  for (int64_t i = first; i < end; ++i) {
    const auto& show = shows[static_cast<std::size_t>(i)];
    if (!show || !show->showFinished) continue;
    ++finished;
    std::unordered_set<int32_t> booked;
    for (const Segment& segment : show->segments)
      for (const auto* side : {&segment.team1IDs, &segment.team2IDs, &segment.team3IDs})
        booked.insert(side->begin(), side->end());
    for (int32_t id : booked) ++showsBooked[id];
  }
  for (const auto& wrestler : Player().GetWrestlers()) {
    if (!wrestler) continue;
    const auto it = showsBooked.find(wrestler->id);
    if (it != showsBooked.end() ? it->second == finished : finished == 0) return true;
  }
  return false;
}

int32_t InjuriesOf(const Show& show) {
  int64_t n = 0;
  for (const Segment& segment : show.segments)
    n += std::count(segment.teamInjured.begin(), segment.teamInjured.end(), true);
  return Count(static_cast<std::size_t>(n));
}

// The best star rating, in fifths of a star (cut off), among the segments the filter takes.
template <class Filter>
int32_t BestFifths(const Show& show, int32_t current, Filter takes) {
  for (const Segment& segment : show.segments)
    if (takes(segment.segmentType)) current = std::max(current, static_cast<int32_t>(5 * segment.GetStarRating()));
  return current;
}

// The pay-per-views of the last year of shows, from the latest back, until one rated below 28.
int32_t PayPerViewStreak() {
  const ShowList& shows = Player().MyShows();
  int32_t streak = 0;
  const std::size_t look = std::min(shows.size(), CRUISE_CONTROL_SHOWS);
  for (std::size_t k = 0; k < look; ++k) {
    const auto& show = shows[shows.size() - 1 - k];
    if (!show || !show->isP4V) continue;
    if (show->showRating < 28) break;
    ++streak;
  }
  return streak;
}

// Distinct catalogue wrestlers booked over all finished shows, counted up to the goal.
int32_t DistinctWrestlersBooked(int32_t goal) {
  const auto& wrestlers = DataLoader::Instance().wrestlers;
  // Every id met so far, wrestler or not, so that the catalogue is asked once per id.
  std::unordered_set<int32_t> met;
  int32_t found = 0;
  for (const auto& show : Player().MyShows()) {
    if (!show || !show->showFinished) continue;
    for (const Segment& segment : show->segments)
      for (int32_t id : segment.cardIDs) {
        if (!met.insert(id).second || !wrestlers.Contains(id)) continue;
        if (++found >= goal) return goal;
      }
  }
  return found;
}

bool UsedXFactor(const Show& show) {
  const auto& xfactors = DataLoader::Instance().xfactors;
  for (const Segment& segment : show.segments) {
    if (Segment::IsMicOrSkit(segment.segmentType)) continue;
    if (std::any_of(segment.cardIDs.begin(), segment.cardIDs.end(), [&](int32_t id) { return xfactors.Contains(id); }))
      return true;
  }
  return false;
}

// A singles match won by the wrestler of the lower working status.
bool UnderdogWon(const Show& show) {
  const auto& player = Player();
  for (const Segment& segment : show.segments) {
    if (segment.segmentType != SegmentType::MATCH || segment.winnerIDs.empty()) continue;
    const int32_t winnerId = segment.winnerIDs.front();
    const auto& losingSide = winnerId == First(segment.team1IDs) ? segment.team2IDs : segment.team1IDs;
    if (losingSide.empty()) continue;
    const auto winner = player.GetWrestlerCard(winnerId);
    const auto loser = player.GetWrestlerCard(losingSide.front());
    if (winner && loser && winner->currentCharacterStatus < loser->currentCharacterStatus) return true;
  }
  return false;
}

bool TitleChanged(const Show& show) {
  return std::any_of(show.segments.begin(), show.segments.end(), [](const Segment& segment) {
    return segment.isTitleMatch && !segment.winnerIDs.empty() && segment.winnerIDs.front() != First(segment.team1IDs);
  });
}

bool IsHottest(const Show& show, Region region) {
  const auto* venue = DataLoader::Instance().venues.Find(show.venueCard);
  if (!venue || !*venue || (*venue)->region != region) return false;
  const auto& heat = Player().VenueHeat();
  const auto it = heat.find(region);
  return it != heat.end() && it->second == VenueBaseCard::Heat::Hottest;
}

// A run of successful world title defences in the latest show; any loss starts it again.
int32_t WorldDefences(const Show& show, int32_t current) {
  for (const Segment& segment : show.segments) {
    if (!segment.isTitleMatch || segment.titleMatchType != TitleMatchType::WORLD) continue;
    current = First(segment.team1IDs) == First(segment.winnerIDs) ? SaturatingAdd(current, 1) : 0;
  }
  return current;
}

}  // namespace

void Achievement::AddProgress() { current = SaturatingAdd(current, 1); }

void Achievement::CheckBased() {
  if (IsOpen()) CountStates();
}

void Achievement::CheckPlayer() {
  if (IsOpen()) CheckShows();
}

void Achievement::CheckFaction(std::string_view faction) {
  const auto& player = Player();
  int32_t n = 0;
  for (const auto& wrestler : player.GetFactionWrestlers(faction))
    if (wrestler && player.IsOwned(wrestler->id)) ++n;
  current = n;
}

bool Achievement::HasStateCount(AchievementType type) {
  switch (type) {
    case Type::GotAPrice:
    case Type::RaiseStakes:
    case Type::StackedCard:
    case Type::InYourHouse:
    case Type::Bestseller:
    case Type::TitleScene:
    case Type::TalentedTop:
    case Type::Starstruck:
    case Type::Legends:
    case Type::AllTime:
    case Type::PuroDojo:
    case Type::PowerPlant:
    case Type::PerformanceCentre:
    case Type::RagsToRiches:
    case Type::ShakeUp1:
    case Type::ShakeUp2:
    case Type::Match1:
    case Type::Match2:
    case Type::MicSpot1:
    case Type::MicSpot2:
    case Type::Skit1:
    case Type::Skit2:
    case Type::DualChampion:
    case Type::TripleCrown:
    case Type::Quintuple:
    case Type::TutorialMax1:
    case Type::TutorialMax2:
    case Type::TutorialMax3:
    case Type::Abcd25:
    case Type::Abcd50:
    case Type::Abcd100:
    case Type::ProductPlacement: return true;
    default:
      return FindRow(FACTION_COLLECTIONS, type) || FindRow(CROSSOVER_PAIRS, type) || FindRow(TITLE_DEFENCES, type);
  }
}

bool Achievement::HasShowCheck(AchievementType type) {
  switch (type) {
    case Type::FightingChampion:
    case Type::IronGrip:
    case Type::Workhorse:
    case Type::Completionist:
    case Type::Medic:
    case Type::BodyCount:
    case Type::InjuryProne:
    case Type::MasterOnTheMic:
    case Type::UnforgetableSkit:
    case Type::MatchOfTheCentury:
    case Type::Booking101:
    case Type::Starcade:
    case Type::CruiseControl:
    case Type::TutorialPlay1:
    case Type::TutorialPlay2:
    case Type::TutorialXFactor:
    case Type::TutorialStatus:
    case Type::TutorialBelt: return true;
    default: return FindValue(TUTORIAL_MONTHS, type).has_value() || FindValue(HEAT_REGIONS, type).has_value();
  }
}

void Achievement::CountStates() {
  const auto& player = Player();
  switch (type) {
    case Type::GotAPrice:
      if (player.IsOwned(34)) current = 1;
      return;
    case Type::RaiseStakes:
      if (player.GetCardType(CardType::MATCH).size() >= 2) current = 1;
      return;
    case Type::StackedCard: current = CountStoredFlags(SegmentKeys()); return;
    case Type::InYourHouse: current = CountStoredFlags(HouseSegmentKeys()); return;
    case Type::Bestseller: current = CountStoredFlags(MerchTableKeys()); return;
    case Type::TitleScene:
    case Type::TalentedTop:
    case Type::Starstruck:
      current = CountWrestlers([](const WrestlerBaseCard& w) {
        return w.characterStatus <= Status::Upper_Midcard && w.maxCharacterStatus > Status::Upper_Midcard;
      });
      return;
    case Type::Legends:
    case Type::AllTime:
      current = CountWrestlers([](const WrestlerBaseCard& w) {
        return w.characterStatus <= Status::Main_Eventer && w.maxCharacterStatus > Status::Main_Eventer;
      });
      return;
    case Type::PuroDojo:
    case Type::PowerPlant:
    case Type::PerformanceCentre:
      current = CountWrestlers([](const WrestlerBaseCard& w) { return w.characterStatus != w.maxCharacterStatus; });
      return;
    case Type::RagsToRiches:
      current = CountWrestlers(
          [](const WrestlerBaseCard& w) { return w.id >= 9001 && w.maxCharacterStatus == Status::Legendary; });
      return;
    case Type::ShakeUp1:
    case Type::ShakeUp2: current = CountWrestlers([](const WrestlerBaseCard& w) { return !w.IsA(); }); return;
    case Type::Match1:
    case Type::Match2: current = Count(player.GetCardType(CardType::MATCH).size()); return;
    case Type::MicSpot1:
    case Type::MicSpot2: current = Count(player.GetCardType(CardType::MIC_SPOT).size()); return;
    case Type::Skit1:
    case Type::Skit2: current = Count(player.GetCardType(CardType::SKIT).size()); return;
    case Type::DualChampion:
    case Type::TripleCrown:
    case Type::Quintuple: current = player.MaxChampTitles(); return;
    case Type::TutorialMax1:
      current = CountWrestlers([](const WrestlerBaseCard& w) { return w.CurrentSkill() >= w.stats.SkillMax; });
      return;
    case Type::TutorialMax2:
      current = CountWrestlers([](const WrestlerBaseCard& w) { return w.CurrentMic() >= w.stats.MicMax; });
      return;
    case Type::TutorialMax3:
      current = CountWrestlers([](const WrestlerBaseCard& w) { return w.CurrentPop() >= w.stats.PopMax; });
      return;
    case Type::Abcd25:
    case Type::Abcd50:
    case Type::Abcd100: current = CompleteCharacters(); return;
    case Type::ProductPlacement: {
      int32_t n = 0;
      for (int32_t id = 1382; id <= 1385; ++id)
        if (player.IsOwned(id)) ++n;
      current = n;
      return;
    }
    default: break;
  }
  if (const auto* collection = FindRow(FACTION_COLLECTIONS, type)) {
    CheckFaction(std::to_string(collection->faction));
  } else if (const auto* pair = FindRow(CROSSOVER_PAIRS, type)) {
    const bool sibling = Contains(DataLoader::Instance().wrestlers80, pair->sibling);
    current = (sibling ? 1 : 0) + (player.IsOwned(pair->own) ? 1 : 0);
  } else if (const auto* defence = FindRow(TITLE_DEFENCES, type)) {
    current = TitleStreak(defence->title, goal);
  }
}

void Achievement::CheckShows() {
  const auto& player = Player();
  switch (type) {
    case Type::Workhorse:
      if (HasWorkhorse(player.Year())) current = SaturatingAdd(current, 1);
      return;
    case Type::Completionist: current = player.Year(); return;
    case Type::InjuryProne:
      for (const auto& wrestler : player.GetWrestlers()) {
        if (current >= goal) break;
        if (wrestler) current = std::max(current, wrestler->injureCount);
      }
      return;
    case Type::CruiseControl: current = PayPerViewStreak(); return;
    case Type::TutorialPlay1:
    case Type::TutorialPlay2: current = DistinctWrestlersBooked(goal); return;
    default: break;
  }
  if (const auto month = FindValue(TUTORIAL_MONTHS, type)) {
    if (player.Month() == *month) current = 1;
    return;
  }
  const Show* show = LatestFinishedShow();
  if (!show) return;
  switch (type) {
    case Type::Medic: current = SaturatingAdd(current, InjuriesOf(*show)); return;
    case Type::BodyCount: current = InjuriesOf(*show); return;
    case Type::MasterOnTheMic:
      current = BestFifths(*show, current, [](SegmentType t) { return t == SegmentType::MIC_SPOT; });
      return;
    case Type::UnforgetableSkit:
      current = BestFifths(*show, current, [](SegmentType t) { return t == SegmentType::SKIT; });
      return;
    case Type::MatchOfTheCentury:
      current = BestFifths(*show, current, [](SegmentType t) {
        return !Segment::IsMicOrSkit(t) && t != SegmentType::BATTLE_ROYAL_10 && t != SegmentType::BATTLE_ROYAL_20;
      });
      return;
    case Type::Booking101:
      if (std::all_of(show->segments.begin(), show->segments.end(),
                      [](const Segment& s) { return s.segmentRating >= 20; }))
        current = SaturatingAdd(current, 1);
      return;
    case Type::Starcade:
      if (show->isP4V && show->showRating >= 36) current = SaturatingAdd(current, 1);
      return;
    case Type::TutorialXFactor:
      if (UsedXFactor(*show)) current = 1;
      return;
    case Type::TutorialStatus:
      if (UnderdogWon(*show)) current = 1;
      return;
    case Type::TutorialBelt:
      if (TitleChanged(*show)) current = 1;
      return;
    case Type::FightingChampion:
    case Type::IronGrip: current = WorldDefences(*show, current); return;
    default: break;
  }
  if (const auto region = FindValue(HEAT_REGIONS, type))
    if (IsHottest(*show, *region)) current = 1;
}

void Achievement::Write(platform::BinaryWriter& w) const {
  w.Write(id);
  w.Write(name);
  w.Write(description);
  w.Write(goal);
  w.Write(reward);
  w.Write(current);
  w.Write(claimed);
  w.Write(type);
}

std::optional<Achievement> Achievement::Read(platform::BinaryReader& r) {
  Achievement a;
  a.id = r.Read<int32_t>();
  a.name = r.Read<std::string>();
  a.description = r.Read<std::string>();
  a.goal = r.Read<int32_t>();
  a.reward = r.Read<int32_t>();
  a.current = r.Read<int32_t>();
  a.claimed = r.Read<bool>();
  a.type = r.Read<AchievementType>();
  if (!r.Ok()) return std::nullopt;
  return a;
}

}  // namespace tuvex
