// The content loader's small services: the id predicates, the version compare of start-up, the
// permanent cost discounts, the tip pop-up and the finisher table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

// The store flag set once the match-cost code "PEBBLEHOLSTER" has been redeemed.
constexpr std::string_view MATCH_DISCOUNT_KEY = "UsedInternalCheatPEBBLEHOLSTER";

std::optional<int64_t> WholeNumber(std::string_view part) {
  return platform::StrictNumber::Parse<int64_t>(platform::AsciiText::TrimBlanks(part));
}

// Applies the 10 % discount to every card's costToPlay once `flag` has been stored; `changed`
// remembers that it was, so a second call on the same loaded cards does nothing.
template <class Map>
void ApplyDiscount(Map& cards, std::string_view flag, bool& changed) {
  if (changed) return;
  const bool redeemed = platform::KeyValueStore::Instance().GetBool(std::string(flag), false);
  if (redeemed) {
    for (auto& [id, card] : cards) card->costToPlay = VenueBaseCard::DiscountedRent(card->costToPlay);
  }
  changed = redeemed;
}

}  // namespace

bool DataLoader::CheckMinMaxIDs(int32_t id) { return CheckFlavorIDs(id); }

bool DataLoader::CheckMatch(int32_t id) {
  if (id < 228 || id > 250) return false;
  switch (id) {
    case 235:
    case 237:
    case 239:
    case 240:
    case 243: return false;
    default: return true;
  }
}

bool DataLoader::IsNewerVersion(std::string_view serverVersion, std::string_view appVersion) {
  const auto server = platform::AsciiText::Split(platform::AsciiText::TrimBlanks(serverVersion), '.');
  const auto app = platform::AsciiText::Split(platform::AsciiText::TrimBlanks(appVersion), '.');
  for (std::size_t i = 0; i < server.size() && i < app.size(); ++i) {
    const auto ours = WholeNumber(app[i]);
    const auto theirs = WholeNumber(server[i]);
    if (!ours || !theirs || *ours == *theirs) continue;
    // The first part that differs decides: a client ahead of the server never needs an update.
    return *theirs > *ours;
  }
  return false;
}

void DataLoader::UpdateMatchCheats() { ApplyDiscount(matches, MATCH_DISCOUNT_KEY, matchChanged); }

void DataLoader::UpdateVenueCheats() { ApplyDiscount(venues, VenueBaseCard::RENT_DISCOUNT_KEY, venueChanged); }

void DataLoader::OpenNYK(int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= nyks.size()) return;
  UIPopUpSeam::ShowMessage(nyks[static_cast<std::size_t>(index)]);
}

void DataLoader::LoadFinishers() {
  for (std::string_view line : platform::AsciiText::Split(finishersText, '\n')) {
    const auto fields = platform::AsciiText::Split(line, ',');
    const auto number = fields.size() > 1 ? WholeNumber(fields[1]) : std::nullopt;
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
      if (!platform::AsciiText::TrimBlanks(line).empty())
        platform::LogWarning("Finisher line without a number skipped");
      continue;
    }
    finishers.try_emplace(std::string(fields[0]), static_cast<int32_t>(*number));
  }
}

}  // namespace tuvex
