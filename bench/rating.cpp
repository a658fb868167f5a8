// Rating speed: whole match segments (favourite, target, winner and rating) and mic spots, built
// from the stand-in catalogue's wrestlers, match cards and mic spot cards, on the seeded generator.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/show/Segment.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "support/fake_player.h"

namespace {

using Team = tuvex::MatchBaseCard::Team;

// What both benchmarks draw from. Match and mic spot cards are shared with the loader, and loaded
// is true only if the read succeeded and there is enough to pick from.
struct Catalogue {
  bool loaded = false;
  std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> wrestlers;
  std::vector<std::shared_ptr<tuvex::MatchBaseCard>> matches;
  std::vector<std::shared_ptr<tuvex::MicSpotBaseCard>> micSpots;
};

// Loads the stand-in catalogue once; the wrestlers are copies, so growth during the runs leaves
// the catalogue as loaded.
const Catalogue& StandIn() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    // A registered player state of a new game, as the rules meet it in play: nothing owned, no
    // belts, no stables, no debuts, no show being booked.
    static tuvex::test::FakePlayer player;
    // An in-memory store keeps whatever the rules save during the runs off the disk.
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    tuvex::DataLoader& loader = tuvex::DataLoader::Instance();
    c.loaded = loader.LoadCatalogue();
    for (const auto& [id, w] : loader.wrestlers) c.wrestlers.push_back(std::make_shared<tuvex::WrestlerBaseCard>(*w));
    for (const auto& [id, m] : loader.matches) c.matches.push_back(m);
    for (const auto& [id, m] : loader.micSpots) c.micSpots.push_back(m);
    // The benchmarks pick cards by index modulo these sizes, so an empty list would mean a
    // division by zero.
    c.loaded = c.loaded && c.wrestlers.size() >= 6 && !c.matches.empty() && !c.micSpots.empty();
    return c;
  }();
  return catalogue;
}

void BM_RateMatchSegment(benchmark::State& state) {
  const Catalogue& c = StandIn();
  if (!c.loaded) {
    state.SkipWithError("stand-in catalogue not available");
    return;
  }
  // Seeded on each call, so the random draws start from the same point.
  platform::SeedRandom(1);
  // One null entry rather than an empty list: a single slot with no card in it.
  const std::vector<const tuvex::FlavorBaseCard*> noFlavor{nullptr};
  const std::vector<const tuvex::XFactorBaseCard*> noXFactor{nullptr};
  std::vector<int32_t> ratings;
  std::vector<tuvex::Segment::ResultBonus> bonuses;
  std::size_t i = 0;
  int64_t total = 0;
  for (auto _ : state) {
    const std::size_t n = c.wrestlers.size();
    // Even iterations are singles and odd ones tag matches, half and half.
    const bool tag = i % 2 == 1;
    Team a{c.wrestlers[i % n]};
    // Different strides vary the pairings. With 100 wrestlers, i = 2 gives 2 against 17, and i = 3
    // gives 3 and 10 against 24 and 17.
    Team b{c.wrestlers[(i * 7 + 3) % n]};
    if (tag) {
      a.push_back(c.wrestlers[(i * 3 + 1) % n]);
      b.push_back(c.wrestlers[(i * 5 + 2) % n]);
    }
    const tuvex::MatchBaseCard& match = *c.matches[i % c.matches.size()];
    tuvex::Segment segment;
    segment.segmentType = tag ? tuvex::Segment::SegmentType::TAG_MATCH : tuvex::Segment::SegmentType::MATCH;
    const Team& favorite = match.GetMatchFavorite(a, nullptr, nullptr, b, nullptr, nullptr);
    // The favourite comes back as a reference to one of the two teams, so comparing addresses
    // tells which side it is; a copy would break this.
    const Team& underdog = &favorite == &a ? b : a;
    // The target comes before the winner, because GetWinner takes it as an argument.
    segment.matchTarget = match.GetMatchTarget(favorite, nullptr, nullptr, underdog, noFlavor, noXFactor, segment);
    segment.winners = match.GetWinner(favorite, underdog, segment.matchTarget, segment, tag);
    total += match.RateMatch({favorite, noFlavor, noXFactor}, {underdog, noFlavor, noXFactor}, nullptr, nullptr,
                             ratings, bonuses);
    ++i;
  }
  // Keeps the optimiser from dropping ratings that nothing else would read.
  benchmark::DoNotOptimize(total);
  state.counters["mean rating"] = static_cast<double>(total) / static_cast<double>(i);
}

void BM_RateMicSpot(benchmark::State& state) {
  const Catalogue& c = StandIn();
  if (!c.loaded) {
    state.SkipWithError("stand-in catalogue not available");
    return;
  }
  platform::SeedRandom(2);
  std::vector<int32_t> ratings;
  std::vector<tuvex::Segment::ResultBonus> bonuses;
  std::size_t i = 0;
  int64_t total = 0;
  for (auto _ : state) {
    const std::size_t n = c.wrestlers.size();
    // The const Catalogue still yields a mutable card, since const stops at the shared pointer.
    tuvex::MicSpotBaseCard& mic = *c.micSpots[i % c.micSpots.size()];
    // Cycles through one, two and three talkers.
    const std::size_t size = 1 + i % 3;
    Team talkers;
    // With 100 wrestlers, i = 4 gives two talkers, 44 and 57.
    for (std::size_t k = 0; k < size; ++k) talkers.push_back(c.wrestlers[(i * 11 + k * 13) % n]);
    total += mic.RateMicSpot(talkers, nullptr, ratings, bonuses);
    ++i;
  }
  benchmark::DoNotOptimize(total);
  state.counters["mean rating"] = static_cast<double>(total) / static_cast<double>(i);
}

}  // namespace

// A fixed count gives every run the same sequence of pairings, so the mean rating can be compared
// between runs as a check that the rules did not change.
BENCHMARK(BM_RateMatchSegment)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RateMicSpot)->Iterations(100000)->Unit(benchmark::kMicrosecond);
