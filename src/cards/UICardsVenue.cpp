// Venue picking: the region and heat wheels that narrow the candidate venues, and the two-sided
// heat bar that shows a region's heat.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "cards/UICards.h"
#include "data/cards/VenueBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

using Region = VenueBaseCard::Region;
using Heat = VenueBaseCard::Heat;

// The region wheel's labels are the regions' own names, but for the special attractions.
constexpr std::array<const char*, 7> REGION_NAMES{"ALL", "Asia", "Europe", "NAC", "NAE", "NAW", "Special_Attraction"};
// Listed in the order of Heat: HeatNamed turns a position into the value, and callers index by the
// value to get the name.
constexpr std::array<const char*, 5> HEAT_NAMES{"Coldest", "Cold", "Neutral", "Hot", "Hottest"};
// The least the hot side is filled at Neutral or above, so a neutral region still shows some heat.
constexpr float NEUTRAL_FILL = 0.166f;

// Sizes are compared first because std::equal reads as many characters from b as a has. The
// unsigned char casts keep tolower defined for negative chars.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The position in REGION_NAMES is the enum value, so the array must keep the order of Region. An
// unknown name gives an empty result.
std::optional<Region> RegionNamed(std::string_view name, bool anyCase) {
  for (std::size_t i = 0; i < REGION_NAMES.size(); ++i)
    if (anyCase ? SameText(name, REGION_NAMES[i]) : name == REGION_NAMES[i]) return static_cast<Region>(i);
  return std::nullopt;
}

std::optional<Heat> HeatNamed(std::string_view name, bool anyCase) {
  for (std::size_t i = 0; i < HEAT_NAMES.size(); ++i)
    if (anyCase ? SameText(name, HEAT_NAMES[i]) : name == HEAT_NAMES[i]) return static_cast<Heat>(i);
  return std::nullopt;
}

// Falls back to Neutral for no player, for ALL, for a region without an entry and for a value out
// of range. The result can therefore index HEAT_NAMES directly.
Heat HeatOf(const PlayerController* player, Region region) {
  if (!player || region == Region::ALL) return Heat::Neutral;
  const auto& heats = player->VenueHeat();
  const auto at = heats.find(region);
  if (at == heats.end()) return Heat::Neutral;
  const int value = static_cast<int>(at->second);
  return value >= 0 && value < static_cast<int>(HEAT_NAMES.size()) ? at->second : Heat::Neutral;
}

// Each caller owns its flag, so one bad name per caller is logged and later ones, even different,
// stay silent.
void LogOnce(bool& logged, const std::string& text) {
  if (logged) return;
  logged = true;
  platform::Log(text);
}

}  // namespace

// Works out both sides' moves from the current fills. One step from Neutral is half a bar, and the
// side that is to empty goes first while the other waits for it. Hottest with the cold side at
// 0.5: d is 2, heatEnd 1.0, and freezeDuration and heatDelay are both 0.15.
UICards::HeatBarMove UICards::HeatBarMoveFor(int heatValue, float heatFill, float freezeFill) {
  HeatBarMove move;
  const int d = heatValue - static_cast<int>(Heat::Neutral);
  if (d >= 0) {
    move.heatEnd = std::max(NEUTRAL_FILL, static_cast<float>(d) * 0.5f);
    move.heatDuration = std::abs(static_cast<float>(d) - 2 * heatFill) * 0.1f;
    move.heatDelay = freezeFill > 0 ? freezeFill * 0.3f : 0;
    move.freezeEnd = 0;
    move.freezeDuration = freezeFill * 0.3f;
    return move;
  }
  // Cold is one step below Neutral: c is 1 and freezeEnd 0.5. From a full hot side, heatDuration
  // and freezeDelay are both 0.3, and the cold side then fills in 0.1.
  const int c = -d;
  move.freezeEnd = static_cast<float>(c) * 0.5f;
  move.freezeDuration = std::abs(static_cast<float>(c) - 2 * freezeFill) * 0.1f;
  move.freezeDelay = heatFill > 0 ? heatFill * 0.3f : 0;
  move.heatEnd = 0;
  move.heatDuration = heatFill * 0.3f;
  return move;
}

// Takes heat names in any case. "ALL" is no heat, so callers turn it into "Neutral" first.
void UICards::VenueHeatBar(const std::string& filter) {
  const auto value = HeatNamed(filter, true);
  if (!value) {
    static bool logged = false;
    LogOnce(logged, "UICards.VenueHeatBar: \"" + filter + "\" names no heat; the bar stays");
    return;
  }
  platform::UIImage* hot = heat.Get();
  platform::UIImage* cold = freeze.Get();
  if (!hot || !cold) return;
  // Each move starts from where the last one stands.
  platform::Tweens::KillByTarget(hot);
  platform::Tweens::KillByTarget(cold);
  const HeatBarMove move = HeatBarMoveFor(static_cast<int>(*value), hot->FillAmount(), cold->FillAmount());
  platform::Tweens::FillAmount(hot, move.heatEnd, move.heatDuration).SetDelay(move.heatDelay);
  platform::Tweens::FillAmount(cold, move.freezeEnd, move.freezeDuration).SetDelay(move.freezeDelay);
}

// Acts only while the bar itself is switched on and the card is a venue.
void UICards::ShowVenueHeat(const BaseCard& card) {
  const platform::GameObject* bar = heatPanel.Get();
  const auto* venue = dynamic_cast<const VenueBaseCard*>(&card);
  if (!bar || !bar->ActiveSelf() || !venue) return;
  VenueHeatBar(HEAT_NAMES[static_cast<std::size_t>(HeatOf(UIController::Player(), venue->region))]);
}

void UICards::SwitchRegionVenue(const std::string& filter) {
  // The wheel's short label "Special" stands for Special_Attraction; other labels must match a
  // region name exactly, case included.
  const std::string label = filter == "Special" ? REGION_NAMES[static_cast<std::size_t>(Region::Special_Attraction)]
                                                : filter;
  const auto region = RegionNamed(label, false);
  if (!region) {
    static bool logged = false;
    LogOnce(logged, "UICards.SwitchRegionVenue: \"" + filter + "\" names no region; the list stays");
    return;
  }
  CardList kept;
  // Filters queueCards by region alone; the heat wheel's choice plays no part. A null queue counts
  // as empty.
  for (const auto& card : queueCards ? *queueCards : CardList{}) {
    const auto* venue = dynamic_cast<const VenueBaseCard*>(card.get());
    if (*region == Region::ALL || (venue && venue->region == *region)) kept.push_back(card);
  }
  ShowVenues(kept, venuePanel);
  // For ALL, HeatOf answers Neutral, so the bar returns to its middle state.
  VenueHeatBar(HEAT_NAMES[static_cast<std::size_t>(HeatOf(UIController::Player(), *region))]);
}

void UICards::SwitchHeatVenue(const std::string& filter) {
  // An empty value stands for "ALL" as well as for an unknown name, which is why the next test
  // looks at the filter again.
  const auto chosen = filter == "ALL" ? std::optional<Heat>() : HeatNamed(filter, false);
  if (filter != "ALL" && !chosen) {
    static bool logged = false;
    LogOnce(logged, "UICards.SwitchHeatVenue: \"" + filter + "\" names no heat; the list stays");
    return;
  }
  const PlayerController* player = UIController::Player();
  CardList kept;
  for (const auto& card : queueCards ? *queueCards : CardList{}) {
    const auto* venue = dynamic_cast<const VenueBaseCard*>(card.get());
    // A venue is judged by the heat of its region for this player, not by anything on the card.
    if (!chosen || (venue && HeatOf(player, venue->region) == *chosen)) kept.push_back(card);
  }
  ShowVenues(kept, heatPnel);
  VenueHeatBar(chosen ? HEAT_NAMES[static_cast<std::size_t>(*chosen)] : "Neutral");
}

void UICards::ShowVenues(const CardList& venues, const platform::Ref<ListPositionCtrl>& chosenWheel) {
  currentIndex = 0;
  // isSkip is raised only when the slider really moves; at 0 already, there would be no change for
  // it to go with.
  if (platform::UISlider* slider = alphabetSlider.Get(); slider && slider->Value() != 0) {
    isSkip = true;
    slider->SetValue(0);
  }
  if (platform::UILabel* count = collection.Get())
    count->SetText("Collection: " + std::to_string(venues.size()) + "/" +
                   std::to_string(DataLoader::Instance().CardTypeCount(CardFilter::VENUES, genderFilter)));
  // The other wheel is laid out anew; the one chosen on stays as it came to rest.
  ListPositionCtrl* other = chosenWheel.Get() == venuePanel.Get() ? heatPnel.Get() : venuePanel.Get();
  if (other) other->MeasureLayout();
  OpenCardRegular(venues);
}

}  // namespace tuvex
