#include "data/catalogue/DataLoader.h"

#include <algorithm>
#include <unordered_set>

#include "data/cards/AchievementCollection.h"
#include "data/cards/AllWrestlerCardCollection.h"
#include "data/cards/BaseExclusive.h"
#include "data/cards/BaseNYK.h"
#include "data/cards/FactionCardCollection.h"
#include "data/cards/FlavorCardCollection.h"
#include "data/cards/MatchCardCollection.h"
#include "data/cards/MicSpotCardCollection.h"
#include "data/cards/SkitCardCollection.h"
#include "data/cards/ThirdCollection.h"
#include "data/cards/VenueCardCollection.h"
#include "data/cards/XFactorCardCollection.h"
#include "platform/core/Log.h"
#include "platform/assets/Resources.h"

namespace tuvex {
namespace {

constexpr std::string_view kBuiltInFactionNames = R"(<?xml version="1.0" encoding="utf-8"?>
<data-set>
  <SegmentText>The Iron Assembly</SegmentText>
  <SegmentText>Night Harbor Crew</SegmentText>
  <SegmentText>The Velvet Order</SegmentText>
  <SegmentText>Storm Ledger</SegmentText>
  <SegmentText>The Copper Pact</SegmentText>
  <SegmentText>Hollow Crown Society</SegmentText>
  <SegmentText>The Last Outpost</SegmentText>
  <SegmentText>Ember Circuit</SegmentText>
  <SegmentText>The Quiet Riot</SegmentText>
  <SegmentText>Granite Syndicate</SegmentText>
</data-set>
)";

std::optional<std::string> ShippedText(std::string_view name) {
  const std::string key = "catalogue/" + std::string(name);
  const auto text = platform::Resources::LoadText(key);
  if (!text) return std::nullopt;
  return text->text;
}

DataLoader::CatalogueSource& Source() {
  static DataLoader::CatalogueSource source = ShippedText;
  return source;
}

void LogMissing(std::string_view file, std::string_view fallback) {
  platform::LogWarning("Catalogue file {} is missing: {}", file, fallback);
}

// Moves a loaded result into its field, or empties the field when the load failed.
template <class T>
bool Take(std::optional<T> loaded, T& field) {
  if (!loaded) {
    field = T{};
    return false;
  }
  field = std::move(*loaded);
  return true;
}

}  // namespace

DataLoader::DataLoader() : factionNamesText(kBuiltInFactionNames) {}

DataLoader& DataLoader::Instance() {
  static DataLoader loader;
  return loader;
}

bool DataLoader::CheckVenue(int32_t id) {
  switch (id) {
    case 271: case 272: case 273: case 288: case 696: case 697: case 701: case 707: case 711: case 717:
      return true;
    default:
      return false;
  }
}

void DataLoader::SetCatalogueSource(CatalogueSource source) { Source() = source ? std::move(source) : ShippedText; }

std::optional<std::string> DataLoader::CatalogueText(std::string_view name) { return Source()(name); }

const WrestlerBaseCard* DataLoader::FindWrestler(int32_t id) const {
  const auto* card = wrestlers.Find(id);
  return card ? card->get() : nullptr;
}

bool DataLoader::LoadCatalogue() {
  // Every load below is independent of the others' success, so one broken file never hides
  // what is wrong with the next; the return value tells start-up whether it may go on.
  icons.clear();
  bool complete = true;
  complete &= LoadExclusive();
  complete &= LoadFlavors();
  complete &= LoadMatches();
  complete &= LoadMicSpots();
  complete &= LoadSkits();
  complete &= LoadVenues();
  complete &= LoadWrestlers();
  complete &= LoadNYK();
  complete &= LoadAchievements();
  complete &= LoadFactions();
  complete &= LoadFactionNames();
  complete &= LoadXFactors();
  complete &= LoadThird();
  if (!complete) platform::LogError("The card catalogue is incomplete");
  return complete;
}

bool DataLoader::LoadExclusive() {
  const auto text = CatalogueText("exclusive.xml");
  if (!text) {
    LogMissing("exclusive.xml", "the exclusive list keeps what it held");
    return true;
  }
  return Take(BaseExclusive::Load(*text), exclusive);
}

bool DataLoader::LoadFlavorFile(std::string_view file, std::string_view cardClass, bool required, bool first) {
  const auto text = CatalogueText(file);
  if (!text) {
    LogMissing(file, required ? "required, its cards are not in the catalogue" : "skipped");
    return !required;
  }
  auto loaded = FlavorCardCollection::Load(*text, cardClass, file);
  if (!loaded) return false;
  if (first) {
    flavors = std::move(*loaded);
    return true;
  }
  // The seven flavour files share one id space: a file that repeats an earlier file's id adds
  // none of its cards, so the catalogue holds the earlier files whole.
  std::vector<int32_t> repeated;
  std::size_t firstRepeat = 0;
  std::size_t index = 0;
  for (const auto& [id, card] : *loaded) {
    ++index;
    if (!flavors.Contains(id)) continue;
    if (repeated.empty()) firstRepeat = index;
    repeated.push_back(id);
  }
  if (!repeated.empty()) {
    std::string ids;
    for (int32_t id : repeated) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
    platform::LogError("XML load failed: file {}, record card {}, element Card: Duplicate Keys Found: {}", file,
                       firstRepeat, ids);
    return false;
  }
  for (auto& [id, card] : *loaded) flavors.Add(id, std::move(card));
  return true;
}

bool DataLoader::LoadFlavors() {
  flavors.clear();
  bool ok = LoadFlavorFile("teams.xml", "TagTeam", true, true);
  ok &= LoadFlavorFile("couples.xml", "Couples", true, false);
  ok &= LoadFlavorFile("sponsors.xml", "Sponsor", true, false);
  ok &= LoadFlavorFile("events.xml", "Event", true, false);
  ok &= LoadFlavorFile("merch.xml", "Merch", false, false);
  ok &= LoadFlavorFile("feuds.xml", "Feud", false, false);
  ok &= LoadFlavorFile("blood.xml", "Blood", false, false);
  return ok;
}

bool DataLoader::LoadMatches() {
  const auto text = CatalogueText("matches.xml");
  if (!text) {
    LogMissing("matches.xml", "required");
    matches.clear();
    return false;
  }
  return Take(MatchCardCollection::Load(*text, false), matches);
}

bool DataLoader::LoadMicSpots() {
  const auto text = CatalogueText("micspots.xml");
  if (!text) {
    LogMissing("micspots.xml", "required");
    micSpots.clear();
    return false;
  }
  return Take(MicSpotCardCollection::Load(*text), micSpots);
}

bool DataLoader::LoadSkits() {
  const auto text = CatalogueText("skits.xml");
  if (!text) {
    LogMissing("skits.xml", "required");
    skits.clear();
    return false;
  }
  return Take(SkitCardCollection::Load(*text), skits);
}

bool DataLoader::LoadVenues() {
  const auto text = CatalogueText("venues.xml");
  if (!text) {
    LogMissing("venues.xml", "required");
    venues.clear();
    return false;
  }
  return Take(VenueCardCollection::Load(*text, false), venues);
}

bool DataLoader::LoadWrestlers() {
  gimmicks.clear();
  uniqueNames.clear();
  const auto text = CatalogueText("allwrestlers.xml");
  if (!text) {
    LogMissing("allwrestlers.xml", "required");
    wrestlers.clear();
    return false;
  }
  return Take(AllWrestlerCardCollection::Load(*text), wrestlers);
}

bool DataLoader::LoadNYK() {
  const auto text = CatalogueText("nyk.xml");
  if (!text) {
    LogMissing("nyk.xml", "required");
    nyks.clear();
    return false;
  }
  return Take(BaseNYK::Load(*text, "nyk.xml"), nyks);
}

bool DataLoader::LoadAchievements() {
  const auto text = CatalogueText("achievements.xml");
  if (!text) {
    LogMissing("achievements.xml", "no achievements");
    achievements.clear();
    return true;
  }
  return Take(AchievementCollection::Load(*text), achievements);
}

bool DataLoader::LoadFactions() {
  const auto text = CatalogueText("factions.xml");
  if (!text) {
    LogMissing("factions.xml", "required");
    factions.clear();
    return false;
  }
  return Take(FactionCardCollection::Load(*text), factions);
}

bool DataLoader::LoadFactionNames() {
  const auto text = CatalogueText("factionnames.xml");
  if (!text) {
    LogMissing("factionnames.xml", "using the built-in names");
    return Take(BaseNYK::Load(factionNamesText, "built-in faction names"), factionNames);
  }
  return Take(BaseNYK::Load(*text, "factionnames.xml"), factionNames);
}

bool DataLoader::LoadXFactors() {
  const auto text = CatalogueText("xfactor.xml");
  if (!text) {
    LogMissing("xfactor.xml", "required");
    xfactors.clear();
    return false;
  }
  return Take(XFactorCardCollection::Load(*text), xfactors);
}

bool DataLoader::LoadThird() {
  const auto text = CatalogueText("third.xml");
  if (!text) {
    LogMissing("third.xml", "no entries");
    thirds.clear();
    return true;
  }
  return Take(ThirdCollection::Load(*text), thirds);
}

std::vector<int32_t> DataLoader::CheckForDuplicateKeys() const {
  std::unordered_set<int32_t> seen;
  std::unordered_set<int32_t> duplicateSet;
  std::vector<int32_t> duplicates;
  const auto walk = [&](const auto& map) {
    for (const auto& entry : map) {
      if (seen.insert(entry.first).second) continue;
      if (duplicateSet.insert(entry.first).second) duplicates.push_back(entry.first);
    }
  };
  walk(flavors);
  walk(matches);
  walk(micSpots);
  walk(skits);
  walk(venues);
  walk(wrestlers);
  if (duplicates.empty()) {
    platform::Log("No Duplicate Keys Found");
    return duplicates;
  }
  std::string ids;
  for (int32_t id : duplicates) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
  platform::LogWarning("Duplicate Keys Found: {}", ids);
  return duplicates;
}

}  // namespace tuvex
