// The venue heat and sponsor shuffles. Heat follows where the recent shows were held: a region
// booked much goes cold, one left alone goes hot. Sponsor cash is dealt afresh each time the show
// setup opens.
#include <algorithm>
#include <array>
#include <cmath>

#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "player/ShowListText.h"

namespace tuvex {

namespace {

using Region = VenueBaseCard::Region;
using Heat = VenueBaseCard::Heat;

constexpr int32_t REGIONS = 7;
constexpr int32_t RECENT_SHOWS = 12;
constexpr int32_t OTHER_BRAND_SHOWS = 6;

// Visits per region 1 to 6; index 0 (ALL) is never counted.
using Visits = std::array<int32_t, REGIONS>;

ShowList StoredShows(std::string_view key) {
  const std::string text = platform::KeyValueStore::Instance().GetString(key);
  if (text.empty()) return {};
  auto shows = ShowListText::Decode(text);
  if (!shows) platform::Log("ShuffleVenues: the saved show list {} is unreadable: counted as empty", key);
  return shows.value_or(ShowList{});
}

// Counts the shows at indexes last down to lowest (not below 0) that were played at a venue;
// each adds a visit to its venue's region unless that is ALL.
int32_t CountVisits(const ShowList& shows, int32_t lowest, Visits& visits) {
  const auto& venues = DataLoader::Instance().venues;
  int32_t counted = 0;
  for (int32_t i = static_cast<int32_t>(shows.size()) - 1; i >= std::max(lowest, 0); --i) {
    const auto& show = shows[static_cast<std::size_t>(i)];
    if (!show || !show->showFinished || show->venueCard == 0) continue;
    ++counted;
    const auto* venue = venues.Find(show->venueCard);
    if (!venue || !*venue) {
      platform::Log("ShuffleVenues: show {} was held at venue {}, which the catalogue lacks", i, show->venueCard);
      continue;
    }
    const int32_t region = static_cast<int32_t>((*venue)->region);
    if (region > 0 && region < REGIONS) ++visits[static_cast<std::size_t>(region)];
  }
  return counted;
}

Heat HeatOf(int32_t visits, double half) {
  const double c = visits;
  if (c / half > 1) return static_cast<Heat>(std::clamp(2 - static_cast<int32_t>(std::floor(0.75 * c - half)), 0, 2));
  return static_cast<Heat>(std::clamp(static_cast<int32_t>(std::ceil(half - 0.75 * c)) + 2, 2, 4));
}

bool KeepsOwnBonus(const BaseCard& card) {
  constexpr int32_t OWN_BONUS_SPONSOR = 1393;
  return card.IsDrawSponsor() || card.IsStipulationSponsor() || card.IsDuplicate() || card.id == OWN_BONUS_SPONSOR ||
         card.icon != 0;
}

}  // namespace

void PlayerController::ShuffleVenues() {
  venueHeat.clear();
  for (int32_t r = 0; r < REGIONS; ++r) venueHeat[static_cast<Region>(r)] = Heat::Neutral;

  Visits visits{};
  int32_t otherBrandShows = 0;
  if (isSecondActive) {
    const ShowList other = StoredShows(isSecondFed ? "MyVantorShows" : "SECONDMyVantorShows");
    otherBrandShows = CountVisits(other, static_cast<int32_t>(other.size()) - OTHER_BRAND_SHOWS, visits);
  }
  CountVisits(myShows, static_cast<int32_t>(myShows.size()) + otherBrandShows - RECENT_SHOWS, visits);

  const int32_t most = *std::max_element(visits.begin() + 1, visits.end());
  if (most == 0) return;
  const double half = most / 2.0;
  for (int32_t r = 1; r < REGIONS; ++r)
    venueHeat[static_cast<Region>(r)] = HeatOf(visits[static_cast<std::size_t>(r)], half);
}

void PlayerController::ShuffleSponsors() {
  std::vector<int32_t> pool{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  for (const auto& card : myCards) {
    if (pool.empty()) return;
    if (!card || card->cardType != CardType::SPONSOR || KeepsOwnBonus(*card)) continue;
    auto* sponsor = dynamic_cast<FlavorBaseCard*>(card.get());
    if (!sponsor) continue;
    const int32_t pick = platform::RandomInt(0, static_cast<int32_t>(pool.size()));
    sponsor->bonuses.Cash = pool[static_cast<std::size_t>(pick)];
    pool.erase(pool.begin() + pick);
  }
}

}  // namespace tuvex
