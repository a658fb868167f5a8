// Replay speed of the records: every belt lineage and event list, and one wrestler's history
// (title reigns, event wins, win-loss counts, award points, last appearance, form, rank), over
// ten years of committed shows of each of the two brands, made up on the seeded generator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/DataLoader.h"
#include "data/show/Show.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/TitleLineage.h"
#include "support/fake_player.h"

namespace {

using namespace tuvex;
using SegmentType = Segment::SegmentType;
using TMT = Segment::TitleMatchType;
using Tournament = Segment::Tournament;

constexpr int32_t YEARS = 10;
// Each year is 48 weekly shows, four to each of twelve months, so ten years make 480.
constexpr int32_t SHOWS = YEARS * 48;
constexpr int32_t ROSTER = 80;
// Zero-based month whose calendar entry gets show type 13 in place of its own index.
constexpr int32_t COUPLES_MONTH = 5;

// The belts are grouped by holder count because EveryLineage reads each group through a different
// getter: single, tag or trio.
constexpr std::array<TMT, 7> ONE_HOLDER{TMT::WORLD,    TMT::CONTINENTAL, TMT::LADIES,   TMT::CRUISERWEIGHT,
                                        TMT::HARDCORE, TMT::UNISEX,      TMT::TECHNICAL};
constexpr std::array<TMT, 5> TWO_HOLDERS{TMT::TAG, TMT::TAGLADIES, TMT::POWER, TMT::TAGTV, TMT::TAGTVLADIES};
constexpr std::array<TMT, 2> THREE_HOLDERS{TMT::TAGTRIOS, TMT::TAGLADIESTRIOS};
// MakeShow cycles through these with a literal 5, so a change in length must be made there as
// well.
constexpr std::array<CardFilter, 5> TOURNAMENT_FILTERS{CardFilter::ALL, CardFilter::WRESTLERS_LADIES,
                                                       CardFilter::WRESTLERS_CRUISERWEIGHT,
                                                       CardFilter::WRESTLERS_SOFTCORE, CardFilter::WRESTLERS_HARDCORE};

// One brand's made-up decade. Entry i of champions and of holders belongs to belt i of the list
// given to MakeBrand. Champions stays as it was before the first show and is what TitleLineage is
// given, while holders moves on with each title change.
struct Brand {
  ShowList weekly;
  ShowList house;
  Calendar calendar{1980};
  std::vector<IPlayerController::ChampionSlots> champions;
  std::vector<int32_t> roster;
  // The holders as the shows made up so far left them.
  std::vector<std::vector<int32_t>> holders;
};

// Needs a roster already filled with ROSTER ids, and counts on RandomInt leaving out its upper
// bound.
int32_t Pick(const Brand& brand) { return brand.roster[static_cast<std::size_t>(platform::RandomInt(0, ROSTER))]; }

// Draws again on a duplicate, so the ids are distinct. The loop could not end if n were above
// ROSTER; the largest request made here is 6, for two sides of three.
std::vector<int32_t> Picks(const Brand& brand, std::size_t n) {
  std::vector<int32_t> out;
  while (out.size() < n) {
    const int32_t id = Pick(brand);
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  }
  return out;
}

// A committed segment of the kind: sides from the roster, winners one side, a finish now and then
// by count-out or disqualification.
Segment Played(const Brand& brand, SegmentType type, std::size_t perSide, std::size_t sides) {
  Segment seg;
  seg.segmentType = type;
  // Two leading entries come before the participants, so the first wrestler of team 1 sits at
  // position 2. TitleMatch relies on that offset.
  seg.cardIDs = {226, 0};
  // All sides come from one draw and are then sliced, which keeps a wrestler from standing on two
  // sides. With perSide 2 and sides 2, team 1 takes entries 0 and 1, and team 2 takes 2 and 3.
  // There are four team lists, so sides may not exceed 4.
  std::vector<int32_t> everyone = Picks(brand, perSide * sides);
  std::vector<int32_t>* teams[] = {&seg.team1IDs, &seg.team2IDs, &seg.team3IDs, &seg.team4IDs};
  for (std::size_t s = 0; s < sides; ++s) {
    teams[s]->assign(everyone.begin() + static_cast<std::ptrdiff_t>(s * perSide),
                     everyone.begin() + static_cast<std::ptrdiff_t>((s + 1) * perSide));
    seg.cardIDs.insert(seg.cardIDs.end(), teams[s]->begin(), teams[s]->end());
  }
  const int32_t roll = platform::RandomInt(0, 20);
  // Rolls 0, 1 and 2 give codes 1, 5 and 2, and the other rolls give 0. Code 1 leaves winnerIDs
  // empty; the rest get a random side as winners.
  seg.DisQualify = roll == 0 ? 1 : roll == 1 ? 5 : roll == 2 ? 2 : 0;
  if (seg.DisQualify != 1)
    seg.winnerIDs = *teams[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(sides)))];
  seg.segmentRating = static_cast<float>(platform::RandomInt(4, 40));
  return seg;
}

// Builds an ordinary two-sided match, then puts the belt's current holders in as team 1. The
// number of holders chooses the segment type and the side size, so the replacement has the same
// length as the side it replaces.
Segment TitleMatch(Brand& brand, TMT belt, std::size_t beltIndex) {
  const std::size_t slots = brand.holders[beltIndex].size();
  const SegmentType type = slots == 1   ? SegmentType::MATCH
                           : slots == 2 ? SegmentType::TAG_MATCH
                                        : SegmentType::TAG3_MATCH;
  Segment seg = Played(brand, type, slots, 2);
  seg.isTitleMatch = true;
  seg.titleMatchType = belt;
  seg.team1IDs = brand.holders[beltIndex];
  // Keeps cardIDs in step with the new team 1 by overwriting its entries in place, past the two
  // leading ones.
  std::copy(seg.team1IDs.begin(), seg.team1IDs.end(), seg.cardIDs.begin() + 2);
  // With no winner the belt stays put and winnerIDs remains empty.
  if (seg.DisQualify == 1) return seg;
  // The winners are drawn afresh because Played may have named the side that was just replaced.
  // Challengers win on one roll out of three.
  seg.winnerIDs = platform::RandomInt(0, 3) == 0 ? seg.team2IDs : seg.team1IDs;
  // The belt changes hands on code 0 alone. If the challengers win with code 5, they are recorded
  // as winners but the old holders defend at the next title match.
  if (seg.DisQualify == 0) brand.holders[beltIndex] = seg.winnerIDs;
  return seg;
}

// Makes one finished show and, through TitleMatch, moves brand.holders on, so shows must be made
// in date order. An empty belts list gives a show without title matches and leaves the holders
// alone.
std::shared_ptr<Show> MakeShow(Brand& brand, int32_t index, const std::vector<TMT>& belts) {
  auto show = std::make_shared<Show>();
  show->id = index;
  show->showFinished = true;
  // The fourth show of each month, at index 3, 7, 11 and so on, is the P4V and carries the
  // tournament finals and the battle royal.
  show->isP4V = index % 4 == 3;
  show->segments.push_back(Played(brand, SegmentType::MIC_SPOT, 2, 1));
  show->segments.push_back(Played(brand, SegmentType::SKIT, 3, 1));
  show->segments.push_back(Played(brand, SegmentType::MATCH, 1, 2));
  show->segments.push_back(Played(brand, SegmentType::TAG_MATCH, 2, 2));
  show->segments.push_back(Played(brand, SegmentType::MATCH3, 1, 3));
  if (show->isP4V) {
    Segment singlesFinal = Played(brand, SegmentType::MATCH, 1, 2);
    singlesFinal.segmentTournament = Tournament::FINAL;
    singlesFinal.isTournamentMatch = true;
    // The filter moves on one step per month: index 7 gives 7 / 4 = 1, the ladies' filter, and
    // index 23 wraps round to the first.
    singlesFinal.segmentFilter = TOURNAMENT_FILTERS[static_cast<std::size_t>(index / 4 % 5)];
    show->segments.push_back(singlesFinal);
    Segment tagFinal = Played(brand, SegmentType::TAG_MATCH, 2, 2);
    tagFinal.segmentTournament = Tournament::FINAL;
    tagFinal.isTournamentMatch = true;
    show->segments.push_back(tagFinal);
    Segment royal = Played(brand, SegmentType::BATTLE_ROYAL_20, 1, 4);
    royal.segmentFilter = index / 4 % 2 ? CardFilter::ALL : CardFilter::WRESTLERS_LADIES;
    show->segments.push_back(royal);
  }
  for (TMT belt : belts) {
    // Finds the belt's position, which also indexes brand.holders. A belt listed twice would
    // resolve to its first position both times.
    const auto at = static_cast<std::size_t>(std::find(belts.begin(), belts.end(), belt) - belts.begin());
    // The main belts are defended every show, the others in turn.
    if (at < 4 || static_cast<std::size_t>(index) % belts.size() == at)
      show->segments.push_back(TitleMatch(brand, belt, at));
  }
  // Ids equal positions in the show, so they are given once every segment has been added.
  for (std::size_t i = 0; i < show->segments.size(); ++i) show->segments[i].id = static_cast<int32_t>(i);
  return show;
}

// The order of steps matters: the roster and its catalogue cards come first, then the starting
// champions drawn from them, then the shows that pass the belts on. The catalogue is shared, so
// the id ranges of two brands must not overlap; 100 to 179 and 300 to 379 do not.
Brand MakeBrand(int32_t firstId, const std::vector<TMT>& belts) {
  Brand brand;
  for (int32_t i = 0; i < ROSTER; ++i) {
    const int32_t id = firstId + i;
    brand.roster.push_back(id);
    auto card = std::make_shared<WrestlerBaseCard>();
    card->id = id;
    card->characterNumber = id;
    card->name = "Wrestler " + std::to_string(id);
    card->stats.Push = i % 10;
    DataLoader::Instance().wrestlers.Add(id, card);
    DataLoader::Instance().gimmicks.Add(id, {id});
  }
  for (TMT belt : belts) {
    // This count sets the size of the holders entry, from which TitleMatch later works out its
    // kind of match.
    const std::size_t slots = static_cast<std::size_t>(Segment::HolderCount(belt));
    std::vector<std::shared_ptr<WrestlerBaseCard>> cards;
    std::vector<int32_t> ids = Picks(brand, slots);
    for (int32_t id : ids) cards.push_back(*DataLoader::Instance().wrestlers.Find(id));
    brand.champions.push_back({belt, cards});
    brand.holders.push_back(ids);
  }
  for (int32_t y = 0; y < YEARS; ++y)
    for (int32_t m = 0; m < 12; ++m) brand.calendar.GetMonth(y, m)->showTypeID = m == COUPLES_MONTH ? 13 : m;
  for (int32_t i = 0; i < SHOWS; ++i) {
    brand.weekly.push_back(MakeShow(brand, i, belts));
    // One house show a month, in its second week. The id is a running month number: i = 53 gives
    // 53 / 48 * 12 + 5 / 4 = 12 + 1 = 13.
    if (i % 4 == 1) {
      auto house = MakeShow(brand, i, {});
      house->id = i / 48 * 12 + i % 48 / 4;
      brand.house.push_back(house);
    }
  }
  // The newest week is still being booked.
  brand.weekly.back()->showFinished = false;
  return brand;
}

// Built once on first use and shared by the benchmarks, which call it ahead of their timed loops.
// The seed is set before either brand is made, and the braced list makes them left to right, so
// the draws come in a fixed order.
const std::array<Brand, 2>& Brands() {
  static const std::array<Brand, 2> brands = [] {
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    platform::SeedRandom(20);
    std::vector<TMT> first{TMT::WORLD, TMT::CONTINENTAL, TMT::LADIES, TMT::TAG};
    // Copied before first grows, so both brands share the four main belts at positions 0 to 3, the
    // ones MakeShow defends at every show.
    std::vector<TMT> second = first;
    // Between them the brands hold every belt.
    first.insert(first.end(),
                 {TMT::CRUISERWEIGHT, TMT::HARDCORE, TMT::UNISEX, TMT::TAGLADIES, TMT::POWER, TMT::TAGTRIOS});
    second.insert(second.end(), {TMT::TECHNICAL, TMT::TAGTV, TMT::TAGTVLADIES, TMT::TAGLADIESTRIOS});
    return std::array<Brand, 2>{MakeBrand(100, first), MakeBrand(300, second)};
  }();
  return brands;
}

// The benchmarks call this for the construction alone and ignore the result. They call Brands()
// first, so the in-memory store is in place by then.
test::FakePlayer& Player() {
  static test::FakePlayer player;
  return player;
}

// The lineage is built here, so its construction is part of the measured time. Each brand is asked
// for every belt, including those it does not hold. The sum gives the caller a result to keep
// alive.
std::size_t EveryLineage(const Brand& brand) {
  const TitleLineage lineage(brand.weekly, brand.calendar, brand.champions);
  std::size_t records = 0;
  for (TMT belt : ONE_HOLDER) records += lineage.GetChampionships(belt).size();
  for (TMT belt : TWO_HOLDERS) records += lineage.GetTagChampionships(belt).size();
  for (TMT belt : THREE_HOLDERS) records += lineage.GetTrioChampionships(belt).size();
  records += lineage.GetTTI().size() + lineage.GetCT().size();
  for (CardFilter filter : TOURNAMENT_FILTERS) records += lineage.GetTournament(filter).size();
  for (CardFilter filter : {CardFilter::ALL, CardFilter::WRESTLERS_LADIES})
    records += lineage.GetBattleRoyal(filter).size();
  return records;
}

// What the records, statistics and card screens show of one wrestler.
std::size_t History(const Brand& brand, const TitleLineage& lineage, const WrestlerBaseCard& card) {
  const ShowHistory shows{brand.weekly, brand.house};
  // Years count from zero, so the last of ten is 9.
  const int32_t lastYear = YEARS - 1;
  std::size_t n = lineage.GetSingleChampionships(card.id).size() + lineage.GetSingleP4V(card.id).size();
  for (bool win : {true, false})
    for (auto type : {WrestlerBaseCard::WLType::All, WrestlerBaseCard::WLType::Week, WrestlerBaseCard::WLType::P4V,
                      WrestlerBaseCard::WLType::House})
      n += static_cast<std::size_t>(card.GetWinLossData(lastYear, win, true, WLState::All, type, shows));
  float points = card.GetWinMatchPoints(lastYear, shows) + card.GetWinTagPoints(lastYear, shows) +
                 card.GetPopularPoints(lastYear, shows) + card.GetHatedPoints(lastYear, shows);
  float share = 0;
  n += card.GetWinLossString(share, shows).size() + card.GetLastAppearance(shows).size();
  n += card.GetWinLossLatestString(5, brand.weekly).size();
  n += static_cast<std::size_t>(card.GetWinLossLatestRating(5, brand.weekly) + card.GetLatestRank());
  // Points and share are not part of n, so they are kept from being optimised away separately.
  benchmark::DoNotOptimize(points);
  benchmark::DoNotOptimize(share);
  return n;
}

void BM_EveryLineageBothBrands(benchmark::State& state) {
  const auto& brands = Brands();
  Player();
  std::size_t records = 0;
  for (auto _ : state) {
    // Assigned rather than added, so the counter reports one pass however many iterations run.
    records = EveryLineage(brands[0]) + EveryLineage(brands[1]);
    benchmark::DoNotOptimize(records);
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_EveryLineageBothBrands)->Unit(benchmark::kMillisecond);

// Here the lineage is built before the loop, so the time covers the History calls alone.
void BM_OneWrestlerHistory(benchmark::State& state) {
  const Brand& brand = Brands()[0];
  Player();
  const TitleLineage lineage(brand.weekly, brand.calendar, brand.champions);
  // Find gives a pointer to a shared pointer, hence the double dereference; the id must be in the
  // catalogue.
  const WrestlerBaseCard& card = **DataLoader::Instance().wrestlers.Find(brand.roster[7]);
  for (auto _ : state) benchmark::DoNotOptimize(History(brand, lineage, card));
}
BENCHMARK(BM_OneWrestlerHistory)->Unit(benchmark::kMicrosecond);

// Unlike the single-wrestler case, building one lineage per brand is timed too, and is then shared
// by that brand's 80 wrestlers.
void BM_EveryWrestlerHistoryBothBrands(benchmark::State& state) {
  const auto& brands = Brands();
  Player();
  std::size_t wrestlers = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter ends at 160, two rosters of 80.
    wrestlers = 0;
    for (const Brand& brand : brands) {
      const TitleLineage lineage(brand.weekly, brand.calendar, brand.champions);
      for (int32_t id : brand.roster) {
        benchmark::DoNotOptimize(History(brand, lineage, **DataLoader::Instance().wrestlers.Find(id)));
        ++wrestlers;
      }
    }
  }
  state.counters["wrestlers"] = static_cast<double>(wrestlers);
}
BENCHMARK(BM_EveryWrestlerHistoryBothBrands)->Unit(benchmark::kMillisecond);

}  // namespace
