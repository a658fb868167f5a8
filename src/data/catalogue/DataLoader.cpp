/*
 * Fills the card catalogue from named XML texts and answers lookups in it, and keeps the server
 * clock. Texts come through one replaceable source; most loads pass a CatalogueFile description to
 * LoadFile, which applies the rule for a missing file and otherwise stores the parsed result. The
 * flavour files are merged into one map and the faction names have a built-in fallback, so those
 * two have their own code. LoadCatalogue runs all thirteen loads at once and RunCatalogueLoad runs
 * one of them, both from the same ordered table. Each load replaces what its collection held, so a
 * catalogue can be loaded again over an old one.
 */
#include "data/catalogue/DataLoader.h"

#include "data/session/RivalWorld.h"

#include <algorithm>
#include <cmath>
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
#include "platform/assets/Resources.h"
#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"
#include "platform/engine/Time.h"
#include "platform/system/Settings.h"

namespace tuvex {
namespace {

// Has to stay in the XML form BaseNYK::Load reads, because LoadFactionNames parses it just as it
// would the catalogue file.
constexpr std::string_view BUILT_IN_FACTION_NAMES = R"(<?xml version="1.0" encoding="utf-8"?>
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
  // A function-local static is built on first use, so the source is ready even if another static
  // object asks for a text during start-up.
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
    // A failed load must not leave the previous catalogue's entries behind looking current.
    field = T{};
    return false;
  }
  field = std::move(*loaded);
  return true;
}

// What a missing catalogue file leaves in its collection.
enum class IfMissing {
  REQUIRED,  // emptied, and the catalogue is incomplete
  OPTIONAL,  // emptied
  KEEP,      // left as it was
};

// One catalogue file that fills one collection: its name (also the name its log lines give), what
// its absence means and says, and how its text is read.
template <class T>
struct CatalogueFile {
  std::string_view name;
  IfMissing ifMissing;
  std::string_view missingNote;
  // A plain function pointer keeps these descriptions constexpr. Loaders that take an extra
  // argument are wrapped in a lambda without captures, which converts to this type.
  std::optional<T> (*read)(std::string_view text, std::string_view fileName);
};

// KEEP covers only a missing file. An exclusive list that is present but fails to parse is emptied
// like any other collection.
constexpr CatalogueFile<std::vector<int32_t>> EXCLUSIVE_FILE{
    "exclusive.xml", IfMissing::KEEP, "the exclusive list keeps what it held", &BaseExclusive::Load};
constexpr CatalogueFile<CardMap<MatchBaseCard>> MATCHES_FILE{
    "matches.xml", IfMissing::REQUIRED, "required",
    [](std::string_view text, std::string_view name) { return MatchCardCollection::Load(text, false, name); }};
constexpr CatalogueFile<CardMap<MicSpotBaseCard>> MIC_SPOTS_FILE{"micspots.xml", IfMissing::REQUIRED, "required",
                                                                 &MicSpotCardCollection::Load};
constexpr CatalogueFile<CardMap<SkitBaseCard>> SKITS_FILE{"skits.xml", IfMissing::REQUIRED, "required",
                                                          &SkitCardCollection::Load};
constexpr CatalogueFile<CardMap<VenueBaseCard>> VENUES_FILE{
    "venues.xml", IfMissing::REQUIRED, "required",
    [](std::string_view text, std::string_view name) { return VenueCardCollection::Load(text, false, name); }};
constexpr CatalogueFile<CardMap<WrestlerBaseCard>> WRESTLERS_FILE{"allwrestlers.xml", IfMissing::REQUIRED, "required",
                                                                  &AllWrestlerCardCollection::Load};
constexpr CatalogueFile<std::vector<std::string>> NYK_FILE{"nyk.xml", IfMissing::REQUIRED, "required", &BaseNYK::Load};
constexpr CatalogueFile<OrderedMap<AchievementType, std::shared_ptr<Achievement>>> ACHIEVEMENTS_FILE{
    "achievements.xml", IfMissing::OPTIONAL, "no achievements", &AchievementCollection::Load};
constexpr CatalogueFile<std::vector<BaseFaction>> FACTIONS_FILE{"factions.xml", IfMissing::REQUIRED, "required",
                                                                &FactionCardCollection::Load};
constexpr CatalogueFile<CardMap<XFactorBaseCard>> XFACTORS_FILE{"xfactor.xml", IfMissing::REQUIRED, "required",
                                                                &XFactorCardCollection::Load};
constexpr CatalogueFile<OrderedMap<int32_t, ThirdData>> THIRD_FILE{"third.xml", IfMissing::OPTIONAL, "no entries",
                                                                   &ThirdCollection::Load};

// Loads one file into its collection; false when a required file is missing or the file fails
// (its collection is then empty).
template <class T>
bool LoadFile(const CatalogueFile<T>& file, T& field) {
  const auto text = DataLoader::CatalogueText(file.name);
  if (!text) {
    LogMissing(file.name, file.missingNote);
    // Three outcomes for a missing file: REQUIRED empties the field and returns false, OPTIONAL
    // empties it and returns true, KEEP leaves it untouched and returns true.
    if (file.ifMissing != IfMissing::KEEP) field = T{};
    return file.ifMissing != IfMissing::REQUIRED;
  }
  // From here ifMissing no longer matters: even an optional file makes the load return false when
  // it is present but cannot be read.
  return Take(file.read(*text, file.name), field);
}

}  // namespace

DataLoader::DataLoader() : factionNamesText(BUILT_IN_FACTION_NAMES) {}

std::optional<uint32_t> DataLoader::ReadManifest(std::string_view text) {
  return platform::StrictNumber::Parse<uint32_t>(platform::AsciiText::TrimBlanks(text));
}

const std::array<float, 13>& DataLoader::LoadSteps() {
  // The first two loads share 0.111; from there each step adds 0.0555, up to 0.7215 before the
  // last load. The entries pair by index with CatalogueLoads, so a load added there needs a step
  // here.
  static constexpr std::array<float, 13> STEPS{0.111f, 0.111f,  0.1665f, 0.222f,  0.2775f, 0.333f, 0.3885f,
                                               0.444f, 0.4995f, 0.555f,  0.6105f, 0.666f,  0.7215f};
  return STEPS;
}

// at() throws std::out_of_range for an index of 13 or more. Unlike LoadCatalogue, this neither
// clears icons nor combines the results; the caller has to do that.
bool DataLoader::RunCatalogueLoad(std::size_t i) { return (this->*CatalogueLoads().at(i))(); }

DataLoader& DataLoader::Instance() {
  static DataLoader loader;
  return loader;
}

int64_t DataLoader::ServerTime() const {
  // Until the server's time is set, serverTime is 0 and this is just the seconds since start-up;
  // HasServerTime tells the two cases apart.
  return serverTime + static_cast<int64_t>(std::floor(platform::RealtimeSinceStartup()));
}

void DataLoader::SetServerTime(int64_t serverSeconds) {
  // Stores the offset, not the time itself. A server time of 1000 taken 12.7 seconds after
  // start-up is stored as 988, and at 20.2 seconds ServerTime gives 988 + 20 = 1008. Zero skips
  // the subtraction because a stored 0 means that no time is known.
  serverTime =
      serverSeconds == 0 ? 0 : serverSeconds - static_cast<int64_t>(std::floor(platform::RealtimeSinceStartup()));
}

bool DataLoader::CheckVenue(int32_t id) {
  switch (id) {
    case 271:
    case 272:
    case 273:
    case 288:
    case 696:
    case 697:
    case 701:
    case 707:
    case 711:
    case 717: return true;
    default: return false;
  }
}

void DataLoader::SetCatalogueSource(CatalogueSource source) { Source() = source ? std::move(source) : ShippedText; }

std::optional<std::string> DataLoader::CatalogueText(std::string_view name) { return Source()(name); }

const WrestlerBaseCard* DataLoader::FindWrestler(int32_t id) const {
  const auto* card = wrestlers.Find(id);
  return card ? card->get() : nullptr;
}

const std::array<DataLoader::CatalogueLoad, 13>& DataLoader::CatalogueLoads() {
  static constexpr std::array<CatalogueLoad, 13> LOADS{
      &DataLoader::LoadExclusive, &DataLoader::LoadFlavors,      &DataLoader::LoadMatches,
      &DataLoader::LoadMicSpots,  &DataLoader::LoadSkits,        &DataLoader::LoadVenues,
      &DataLoader::LoadWrestlers, &DataLoader::LoadNYK,          &DataLoader::LoadAchievements,
      &DataLoader::LoadFactions,  &DataLoader::LoadFactionNames, &DataLoader::LoadXFactors,
      &DataLoader::LoadThird};
  return LOADS;
}

std::shared_ptr<BaseCard> DataLoader::GetCard(int32_t id) const {
  // Generated ids are settled before the maps are searched, so a catalogue card numbered from
  // NONAME_ID up could not be found here. Ids 1000000 to 1000014 are men and those from 1000015 on
  // are women: 1000003 is man 3 and 1000017 is woman 2, both counted from 0.
  if (id >= NONAME_ID) {
    const int32_t rival = RivalWorld::Instance().currentFed;
    const bool male = id < FENAME_ID;
    const int32_t index = male ? id - NONAME_ID : id - FENAME_ID;
    // The name depends on the rival federation current at this moment, so the same id can give a
    // different wrestler later.
    std::string name = RivalWorld::GenericName(male, rival, index);
    if (name.empty()) {
      platform::Log("generic wrestler {} asked while the news page shows no rival with such a name: none", id);
      return nullptr;
    }
    auto card = std::make_shared<WrestlerBaseCard>();
    card->cardType = CardType::ALL;
    card->id = id;
    card->faction = "0";
    card->gender = male;
    card->name = std::move(name);
    return card;
  }
  // Hands out the catalogue's own shared card, not a copy, so changes made through it show up in
  // the catalogue. The order of the searches below decides which card wins when two maps hold the
  // same id.
  const auto find = [id](const auto& map) -> std::shared_ptr<BaseCard> {
    const auto* card = map.Find(id);
    return card ? *card : nullptr;
  };
  if (auto card = find(flavors)) return card;
  if (auto card = find(matches)) return card;
  if (auto card = find(micSpots)) return card;
  if (auto card = find(skits)) return card;
  if (auto card = find(venues)) return card;
  if (auto card = find(wrestlers)) return card;
  return find(xfactors);
}

bool DataLoader::LoadCatalogue() {
  // Every load below is independent of the others' success, so one broken file never hides
  // what is wrong with the next; the return value tells start-up whether it may go on.
  icons.clear();
  bool complete = true;
  // &= on bool does not short-circuit, so the remaining loads still run after one has failed.
  for (const CatalogueLoad load : CatalogueLoads()) complete &= (this->*load)();
  if (!complete) platform::LogError("The card catalogue is incomplete");
  return complete;
}

bool DataLoader::LoadExclusive() { return LoadFile(EXCLUSIVE_FILE, exclusive); }

// Only the call with first set assigns the map; later calls merge into it. A missing optional file
// counts as success, but one that is present and fails to parse returns false whatever required
// says.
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
  // All ids are checked before any card is added, which makes the merge all or nothing. If flavors
  // holds 12 and 13 and the file brings 900, 12, 13, then firstRepeat is 2 (counted from 1), the
  // log lists "12, 13", and 900 is not added either.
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
  flavors.reserve(flavors.size() + loaded->size());
  for (auto& [id, card] : *loaded) flavors.Add(id, std::move(card));
  return true;
}

bool DataLoader::LoadFlavors() {
  // Needed because a missing teams.xml returns before the map is assigned; without it the later
  // files would be merged into the previous catalogue's cards and clash with their own old ids.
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
  // Fresh cards carry printed prices: the discount is owed to them again.
  matchChanged = false;
  return LoadFile(MATCHES_FILE, matches);
}

bool DataLoader::LoadMicSpots() { return LoadFile(MIC_SPOTS_FILE, micSpots); }

bool DataLoader::LoadSkits() { return LoadFile(SKITS_FILE, skits); }

bool DataLoader::LoadVenues() {
  // Lowered even if the load then fails: the venues with discounted rents are gone either way.
  venueChanged = false;
  return LoadFile(VENUES_FILE, venues);
}

bool DataLoader::LoadWrestlers() {
  // Emptied together with the wrestlers, so neither list refers to cards of an earlier load.
  gimmicks.clear();
  uniqueNames.clear();
  const bool loaded = LoadFile(WRESTLERS_FILE, wrestlers);
  // Refusal comes first: a refused name is cleared, so CheckFinisherNames does not report the same
  // card a second time. Neither check changes the result of the load.
  RefuseNonAsciiFinishers();
  CheckFinisherNames();
  return loaded;
}

std::vector<int32_t> DataLoader::RefuseNonAsciiFinishers() {
  std::vector<int32_t> ids;
  for (const auto& [id, wrestler] : wrestlers) {
    if (!wrestler) continue;
    const std::string& finisher = wrestler->characterFinisher;
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // as below 0x80. An empty name satisfies all_of, so a card without a finisher is left alone.
    if (std::all_of(finisher.begin(), finisher.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      continue;
    }
    platform::LogError(
        "Catalogue: wrestler {} (\"{}\"): its finisher name \"{}\" is refused, it is not ASCII; the cloud save "
        "enciphers finisher names as ASCII, and this one would come back as another name. The card loads without "
        "a finisher",
        id, wrestler->name, finisher);
    // Cleared only after logging, because finisher is a reference to this same string.
    wrestler->characterFinisher.clear();
    ids.push_back(id);
  }
  return ids;
}

std::vector<int32_t> DataLoader::CheckFinisherNames() const {
  std::vector<int32_t> ids;
  for (const auto& [id, wrestler] : wrestlers) {
    // Only reported: the name stays on the card, unlike a name that is not ASCII.
    if (!wrestler || wrestler->characterFinisher.find_first_of(",.") == std::string::npos) continue;
    platform::Log(
        "wrestler {}: its finisher name \"{}\" holds \",\" or \".\", which the cloud save's finisher "
        "list cannot carry; that finisher's level stays on this device",
        id, wrestler->characterFinisher);
    ids.push_back(id);
  }
  return ids;
}

bool DataLoader::LoadNYK() { return LoadFile(NYK_FILE, nyks); }

bool DataLoader::LoadAchievements() { return LoadFile(ACHIEVEMENTS_FILE, achievements); }

bool DataLoader::LoadFactions() { return LoadFile(FACTIONS_FILE, factions); }

bool DataLoader::LoadFactionNames() {
  const auto text = CatalogueText("factionnames.xml");
  if (!text) {
    LogMissing("factionnames.xml", "using the built-in names");
    // Parses the member, not the constant, so a text put into factionNamesText beforehand is the
    // one used. The fallback serves only a missing file; one that is present but broken empties
    // factionNames and returns false.
    return Take(BaseNYK::Load(factionNamesText, "built-in faction names"), factionNames);
  }
  return Take(BaseNYK::Load(*text, "factionnames.xml"), factionNames);
}

bool DataLoader::LoadXFactors() { return LoadFile(XFACTORS_FILE, xfactors); }

bool DataLoader::LoadThird() { return LoadFile(THIRD_FILE, thirds); }

std::vector<int32_t> DataLoader::CheckForDuplicateKeys() const {
  // Two sets, so that an id is reported once however many maps hold it. With id 5 in flavours,
  // matches and venues, the first sighting enters seen, the second adds 5 to duplicates, and the
  // third finds it in duplicateSet and adds nothing.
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
