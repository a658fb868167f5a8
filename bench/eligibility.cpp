// The card picker's full pass: every card of a 1,000-card collection through the eligibility rule
// for one slot of a segment on a fully booked eight-segment show, as the segment setup screen
// does for each of its pickers at every refill. Expected: well under 2 ms per pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "booking/SegmentEligibility.h"
#include "data/catalogue/DataLoader.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "support/fake_player.h"
#include "support/fake_screens.h"

namespace {

using tuvex::BaseCard;
using tuvex::CardType;
using tuvex::Segment;
using SegmentType = Segment::SegmentType;

// Builds one large booking and times the eligibility rule over all its cards, once for each of
// four picker places. Prepared makes the booking on first use: LoadCatalogue fills the collection,
// then BookShow draws on it to fill the segments. FullPass wraps that shared booking in a fresh
// context for each pass and counts the cards the rule accepts. The cases share the state, so a
// pass has to leave it as it was for their figures to stay comparable.
constexpr std::size_t COLLECTION = 1000;
// The segment being booked: a singles match, fourth on the show.
constexpr int32_t EDITED = 3;

// The player's collection shares its card objects with the vector here, which fixes the order of a
// pass. Contexts point into show.segments, so that vector must not grow or move once BookShow is
// done.
struct Booking {
  tuvex::test::FakePlayer player;
  tuvex::test::FakeScreens screens;
  std::vector<std::shared_ptr<BaseCard>> collection;
  tuvex::Show show;
};

// The shipped catalogue, its wrestlers printed again under new ids until everything the player
// owns makes 1,000 cards (a late game's collection).
void LoadCatalogue(Booking& booking) {
  // A fixed seed and an empty in-memory store are set before the catalogue loads, so that a run
  // does not depend on saved data.
  platform::SeedRandom(7);
  platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
  tuvex::DataLoader& catalogue = tuvex::DataLoader::Instance();
  catalogue.LoadCatalogue();
  std::vector<std::shared_ptr<BaseCard>>& owned = booking.collection;
  // Cards past the limit are dropped silently. The other kinds are added before the wrestlers, so
  // they get their places first and wrestlers fill the rest.
  const auto own = [&](const std::shared_ptr<BaseCard>& card) {
    if (owned.size() < COLLECTION) owned.push_back(card);
  };
  for (const auto& [id, card] : catalogue.flavors) own(std::make_shared<tuvex::FlavorBaseCard>(*card));
  for (const auto& [id, card] : catalogue.matches) own(std::make_shared<tuvex::MatchBaseCard>(*card));
  for (const auto& [id, card] : catalogue.micSpots) own(std::make_shared<tuvex::MicSpotBaseCard>(*card));
  for (const auto& [id, card] : catalogue.skits) own(std::make_shared<tuvex::SkitBaseCard>(*card));
  for (const auto& [id, card] : catalogue.venues) own(std::make_shared<tuvex::VenueBaseCard>(*card));
  for (const auto& [id, card] : catalogue.xfactors) own(std::make_shared<tuvex::XFactorBaseCard>(*card));
  // A separate list, because the reprint loop below adds to catalogue.wrestlers while it still
  // picks its sources by index from the originals.
  std::vector<std::shared_ptr<tuvex::WrestlerBaseCard>> originals;
  for (const auto& [id, card] : catalogue.wrestlers) originals.push_back(card);
  for (const auto& original : originals) {
    auto wrestler = std::make_shared<tuvex::WrestlerBaseCard>(*original);
    wrestler->currentCharacterStatus = wrestler->characterStatus;
    own(wrestler);
  }
  // Cycles through the originals: with 300 of them, id 60000 reprints the first (60000 % 300 = 0)
  // and 60301 the second. There must be at least one original if the collection is still short
  // here.
  for (int32_t id = 60000; owned.size() < COLLECTION; ++id) {
    auto copy = std::make_shared<tuvex::WrestlerBaseCard>(*originals[static_cast<std::size_t>(id) % originals.size()]);
    copy->id = id;
    // The character number changes along with the id, so a reprint stands for another character
    // and not for a second version of the same one.
    copy->characterNumber = id;
    catalogue.wrestlers.Add(id, copy);
    own(std::make_shared<tuvex::WrestlerBaseCard>(*copy));
  }
  for (const auto& card : owned) booking.player.collection.emplace(card->id, card);
}

// Eight segments of every kind, their wrestler slots filled with distinct wrestlers and their
// match, flavour and X-factor places with the collection's cards of those kinds.
void BookShow(Booking& booking) {
  std::vector<std::shared_ptr<BaseCard>> wrestlers;
  std::vector<std::shared_ptr<BaseCard>> flavors;
  std::shared_ptr<BaseCard> match;
  std::shared_ptr<BaseCard> xfactor;
  for (const auto& card : booking.collection) {
    if (card->cardType == CardType::WRESTLER) wrestlers.push_back(card);
    if (card->cardType == CardType::SPONSOR || card->cardType == CardType::EVENT) flavors.push_back(card);
    if (card->cardType == CardType::MATCH && !match && card->id != Segment::STANDARD_MATCH_CARD) match = card;
    if (card->cardType == CardType::XFACTOR && !xfactor) xfactor = card;
  }
  // The fourth entry has to stay a singles match, since EDITED is 3 and the code after the loop
  // reopens places in that segment.
  const SegmentType types[] = {SegmentType::MATCH,      SegmentType::TAG_MATCH,      SegmentType::MIC_SPOT,
                               SegmentType::MATCH,      SegmentType::SKIT,           SegmentType::MATCH3,
                               SegmentType::TAG3_MATCH, SegmentType::BATTLE_ROYAL_10};
  std::size_t nextWrestler = 0;
  std::size_t nextFlavor = 0;
  for (SegmentType type : types) {
    Segment segment;
    segment.segmentType = type;
    segment.segmentFilter = tuvex::CardFilter::WRESTLERS_ALL;
    // Taken before the push, so the id equals the segment's index, 0 to 7.
    segment.id = static_cast<int32_t>(booking.show.segments.size());
    segment.cards.assign(static_cast<std::size_t>(Segment::SlotCount(type)), nullptr);
    std::vector<int32_t> wrestlerSlots;
    if (Segment::IsBattleRoyal(type)) {
      for (int32_t slot = 2; slot <= 11; ++slot) wrestlerSlots.push_back(slot);
    } else if (Segment::IsMicOrSkit(type)) {
      wrestlerSlots = {1, 2};
    } else if (Segment::IsTagKind(type)) {
      wrestlerSlots = {2, 3, 4, 6, 7, 8};
    } else {
      wrestlerSlots = {2, 4, 6};
    }
    // The index never wraps, which keeps the wrestlers distinct. The eight segments take 3 + 6 + 2
    // + 3 + 2 + 3 + 6 + 10 = 35 and the referee one more, so the collection needs at least 36.
    for (int32_t slot : wrestlerSlots) segment.cards[static_cast<std::size_t>(slot)] = wrestlers[nextWrestler++];
    if (!Segment::IsMicOrSkit(type)) {
      segment.cards[0] = match;
      // Flavours do wrap, so a few cards can serve all six matches, but the list must not be empty
      // or the remainder divides by zero.
      segment.cards[1] = flavors[nextFlavor++ % flavors.size()];
    }
    booking.show.segments.push_back(std::move(segment));
  }
  // The edited match has its first side booked and the second side's place open.
  Segment& edited = booking.show.segments[EDITED];
  // The edited match drew wrestlers 11 to 13 of the list. Clearing places 4 and 6 leaves only the
  // first of them booked, and the other two appear nowhere else on the show.
  edited.cards[4] = nullptr;
  edited.cards[6] = nullptr;
  edited.cards[11] = xfactor;
  booking.show.segments[0].referee = wrestlers[nextWrestler++];
}

Booking& Prepared() {
  // Built once and never deleted, so the four cases skip the set-up after the first and nothing is
  // torn down at exit.
  static Booking* booking = [] {
    auto* made = new Booking;
    LoadCatalogue(*made);
    BookShow(*made);
    return made;
  }();
  return *booking;
}

tuvex::BookingContext Context(Booking& booking) {
  tuvex::BookingContext context;
  context.segment = &booking.show.segments[EDITED];
  context.segmentID = EDITED;
  context.show = &booking.show;
  context.weekNumber = 1;
  context.showTypeID = 0;
  // Comes after the segment is set, as the sides are worked out from its cards.
  context.sets.FillSides(*context.segment);
  return context;
}

void FullPass(benchmark::State& state, CardType pickerType, int32_t slot) {
  Booking& booking = Prepared();
  tuvex::PickerPlace picker;
  picker.type = pickerType;
  picker.optionIndex = slot;
  picker.name = "ManagerTeam2";
  int64_t offered = 0;
  for (auto _ : state) {
    // Made inside the timed loop, so each pass also pays for building the context and its sides.
    tuvex::SegmentEligibility rules(Context(booking));
    // Reset each pass, so the counter reports one pass: 120 cards accepted over 50 passes shows as
    // 120, not 6,000.
    offered = 0;
    for (const auto& card : booking.collection)
      if (rules.CheckCardPlayable(card.get(), &picker)) ++offered;
    benchmark::DoNotOptimize(offered);
  }
  state.counters["cards"] = static_cast<double>(booking.collection.size());
  state.counters["offered"] = static_cast<double>(offered);
}

// Place 4 is one that BookShow emptied, so this is the search for the missing opponent.
void BM_FullPassWrestlerSlot(benchmark::State& state) { FullPass(state, CardType::WRESTLER, 4); }
// Place 1 already holds a flavour card, so this pass looks for a replacement.
void BM_FullPassFlavorSlot(benchmark::State& state) { FullPass(state, CardType::FLAVOR, 1); }
// Place 3 is left empty in a singles match, because BookShow puts wrestlers only in 2, 4 and 6.
void BM_FullPassCompanionSlot(benchmark::State& state) { FullPass(state, CardType::FLAVOR, 3); }
// Place 12 is asked for while the edited match already has an X-factor card in place 11.
void BM_FullPassSideXFactorSlot(benchmark::State& state) { FullPass(state, CardType::XFACTOR, 12); }

BENCHMARK(BM_FullPassWrestlerSlot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPassFlavorSlot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPassCompanionSlot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPassSideXFactorSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
