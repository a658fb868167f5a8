#pragma once
// The content loader: owns the card catalogue for the life of the app (every card kind by id, the
// characters' version lists, the text lists, factions, achievements) and loads it from the
// catalogue files. Start-up, the bundle download and server time build on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/Achievement.h"
#include "data/BaseFaction.h"
#include "data/FedComItem.h"
#include "data/FlavorBaseCard.h"
#include "data/MatchBaseCard.h"
#include "data/MicSpotBaseCard.h"
#include "data/OrderedMap.h"
#include "data/SkitBaseCard.h"
#include "data/ThirdData.h"
#include "data/VenueBaseCard.h"
#include "data/WrestlerBaseCard.h"
#include "data/XFactorBaseCard.h"

namespace tuvex {

class DataLoader {
 public:
  // Gives the text of a catalogue file by name ("allwrestlers.xml"), or nothing when it is missing.
  using CatalogueSource = std::function<std::optional<std::string>(std::string_view name)>;

  std::vector<int32_t> exclusive;
  CardMap<FlavorBaseCard> flavors;
  CardMap<MatchBaseCard> matches;
  CardMap<MicSpotBaseCard> micSpots;
  CardMap<SkitBaseCard> skits;
  CardMap<VenueBaseCard> venues;
  CardMap<WrestlerBaseCard> wrestlers;
  std::vector<std::string> nyks;
  OrderedMap<AchievementType, std::shared_ptr<Achievement>> achievements;
  std::vector<BaseFaction> factions;
  std::vector<std::string> factionNames;
  CardMap<XFactorBaseCard> xfactors;
  OrderedMap<int32_t, ThirdData> thirds;
  std::set<int32_t> icons;
  OrderedMap<int32_t, std::vector<int32_t>> gimmicks;
  OrderedMap<int32_t, std::vector<int32_t>> uniqueNames;
  std::vector<FedComItem> federations;
  std::vector<FedComItem> commisioners;
  // Stable names offered when the catalogue has no faction-names file (same XML form).
  std::string factionNamesText;

  DataLoader();

  // The game's one content loader.
  static DataLoader& Instance();

  // The free venues: no price, and buying one does not switch on regional heat.
  static bool CheckVenue(int32_t id);

  // Where catalogue texts come from: by default the shipped folder (resource "catalogue/NAME");
  // the content bundle takes over once downloaded. nullptr restores the default.
  static void SetCatalogueSource(CatalogueSource source);
  // The text of catalogue file name, or nothing when it is missing.
  static std::optional<std::string> CatalogueText(std::string_view name);

  // Loads every catalogue file in the order the loads depend on (exclusive ids first, flavours and
  // skits before wrestlers). A file that is missing or fails leaves its collection empty (the
  // flavour files before it stay), an optional one takes its fallback; the rest still load.
  // True when every required file loaded.
  bool LoadCatalogue();

  // Diagnostic for the catalogue's authors: logs the card ids found in more than one of the
  // flavour, match, mic spot, skit, venue and wrestler maps; returns them in the order found.
  std::vector<int32_t> CheckForDuplicateKeys() const;

  // The wrestler card with the given id, or nullptr.
  const WrestlerBaseCard* FindWrestler(int32_t id) const;

 private:
  bool LoadExclusive();
  bool LoadFlavors();
  bool LoadFlavorFile(std::string_view file, std::string_view cardClass, bool required, bool first);
  bool LoadMatches();
  bool LoadMicSpots();
  bool LoadSkits();
  bool LoadVenues();
  bool LoadWrestlers();
  bool LoadNYK();
  bool LoadAchievements();
  bool LoadFactions();
  bool LoadFactionNames();
  bool LoadXFactors();
  bool LoadThird();
};

}  // namespace tuvex
