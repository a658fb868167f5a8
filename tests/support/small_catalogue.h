#pragma once
// Catalogue files for tests, kept in memory: the smallest set with which every required load
// succeeds, and a small catalogue for the tests of the player state. The small one holds copies
// of the shipped cards the player state treats by id (the local and shop starters, the fallback
// champion, the standard venue) and a few more: a character with four versions, two with one,
// a bought venue and the merchandise a maxed wrestler unlocks.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue/DataLoader.h"

namespace tuvex::test {

using CatalogueFiles = std::map<std::string, std::string, std::less<>>;

// A catalogue file text from its item elements.
inline std::string DataSet(const std::string& items) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data-set>\n" + items + "</data-set>\n";
}

// The smallest set of files with which every required load succeeds.
inline CatalogueFiles MinimalCatalogue() {
  CatalogueFiles f;
  for (const char* name : {"exclusive.xml", "teams.xml", "couples.xml", "sponsors.xml", "events.xml", "merch.xml",
                           "feuds.xml", "blood.xml", "matches.xml", "micspots.xml", "skits.xml", "venues.xml",
                           "allwrestlers.xml", "nyk.xml", "achievements.xml", "factions.xml", "factionnames.xml",
                           "xfactor.xml", "third.xml"})
    f[name] = DataSet("");
  return f;
}

// One version of a character as allwrestlers.xml prints it.
struct CatalogueVersion {
  int32_t id = 0;
  std::string name;
  std::string alignment;
  std::string type;
  std::string faction = "0";
};

// One character of allwrestlers.xml: one version, or four (A, B, C, D). Statuses, prices and
// stats are A's, B's, and the shared C and D tier's.
struct CatalogueCharacter {
  int32_t number = 0;
  std::vector<CatalogueVersion> versions;
  std::array<std::string, 3> statuses;
  std::array<int32_t, 3> cashCosts{};
  // SkillBase, MicBase, PopBase, Push, SkillMax, MicMax, PopMax.
  std::array<std::array<int32_t, 7>, 3> stats{};
  std::string finisherA;
  std::string finisherB;
  int32_t weight = 200;
  bool hardcore = false;
  bool male = true;
};

inline std::string Element(std::string_view name, const std::string& value) {
  return "<" + std::string(name) + ">" + value + "</" + std::string(name) + ">";
}

inline std::string CharacterCard(const CatalogueCharacter& c) {
  static constexpr std::array<const char*, 4> LETTERS{"A", "B", "C", "D"};
  static constexpr std::array<const char*, 3> TIERS{"A", "B", "CD"};
  static constexpr std::array<const char*, 7> STATS{"SkillBase", "MicBase", "PopBase", "Push",
                                                    "SkillMax",  "MicMax",  "PopMax"};
  std::string xml = "<card>" + Element("CNumber", std::to_string(c.number));
  for (std::size_t i = 0; i < LETTERS.size(); ++i) {
    const std::string letter = LETTERS[i];
    const CatalogueVersion version = i < c.versions.size() ? c.versions[i] : CatalogueVersion{};
    xml += Element("Card" + letter, std::to_string(version.id)) + Element("Name" + letter, version.name) +
           Element("Allignment" + letter, version.alignment.empty() ? c.versions[0].alignment : version.alignment) +
           Element("Type" + letter, version.type) + Element("Faction" + letter, version.faction);
  }
  for (std::size_t t = 0; t < TIERS.size(); ++t) {
    const std::string tier = TIERS[t];
    // A single-version character repeats A's status in the tiers it does not use.
    xml += Element("Status" + tier, c.statuses[t].empty() ? c.statuses[0] : c.statuses[t]) +
           Element("Rarity" + tier, "Common") +
           Element("CashCost" + tier, std::to_string(c.cashCosts[t]));
    std::string stats;
    for (std::size_t s = 0; s < STATS.size(); ++s) stats += Element(STATS[s], std::to_string(c.stats[t][s]));
    xml += Element("Stats" + tier, stats);
  }
  xml += Element("Weight", std::to_string(c.weight)) + Element("FinisherA", c.finisherA) +
         Element("FinisherB", c.finisherB) + Element("Hardcore", c.hardcore ? "true" : "false") +
         Element("Gender", c.male ? "Male" : "Female");
  return xml + "</card>\n";
}

inline std::string VenueCard(int32_t id, const std::string& name, const std::string& region, const std::string& size,
                             int32_t cashMultiplier) {
  return "<card>" + Element("Card", std::to_string(id)) + Element("Name", name) + Element("Rarity", "Common") +
         Element("CashMultiplier", std::to_string(cashMultiplier)) +
         Element("Capacity", "<Small>1250</Small><Medium>3000</Medium><Large>6250</Large><Max>14500</Max>") +
         Element("VenueLimit", "ALL") + Element("Region", region) + Element("Size", size) + Element("Rails", "B") +
         Element("Floor", "wood") + Element("FloorShade", "grey") + "</card>\n";
}

// The small catalogue for the tests of the player state, by file name.
inline CatalogueFiles SmallCatalogue() {
  CatalogueFiles files = MinimalCatalogue();
  const std::vector<CatalogueCharacter> characters{
      {1,
       {{1, "Torar Brennius", "Heroic", "Specimen", "8"},
        {1001, "Frozen Grellley", "Tweener", "Athlete", "8"},
        {2001, "The Wild Gambler", "Despicable", "Flyer", "8"},
        {3001, "Lucky Obravon", "Pure_Good", "Technician", "8"}},
       {"Midcard", "Upper_Midcard", "Main_Eventer"},
       {3400, 4250, 5100},
       {{{25, 22, 15, 6, 35, 29, 28}, {29, 23, 23, 12, 34, 34, 35}, {32, 36, 25, 12, 41, 40, 42}}},
       "Quarry Slam",
       "Velvet Hammer",
       196,
       true,
       true},
      {2, {{2, "Braek Grellley", "Honorable", "Loner", "15"}}, {"Upper_Midcard"}, {6100}, {{{25, 22, 21, 8, 33, 37, 40}}},
       "Lantern Dive", "", 277, false, true},
      {3, {{3, "Elan Pellavon", "Tweener", "Strong Style", "22"}}, {"Main_Eventer"}, {12200},
       {{{25, 36, 33, 16, 38, 45, 44}}}, "Gull Swoop", "", 159, false, false},
      // The shop's starter wrestler.
      {173, {{571, "Daxek Calvby", "Despicable", "Strong Style", "12"}}, {"Midcard"}, {3500},
       {{{24, 24, 15, 6, 34, 29, 29}}}, "Frostbite Spike", "", 130, false, false},
      // The local starter and the fallback champion, both locals.
      {9995, {{9995, "Ulia Norravon", "Pure_Evil", "Showman"}}, {"Midcard"}, {0}, {{{20, 25, 23, 5, 34, 32, 30}}},
       "Viper Coil", "", 157, false, false},
      {10000, {{10000, "Yoria Krossick", "Dirty", "Technician"}}, {"Midcard"}, {0}, {{{17, 22, 17, 8, 29, 30, 28}}},
       "Harbor Lock", "", 211, true, true},
  };
  std::string wrestlers;
  for (const auto& character : characters) wrestlers += CharacterCard(character);
  files["allwrestlers.xml"] = DataSet(wrestlers);
  // The standard venue is one of the free ones; the coliseum is bought.
  files["venues.xml"] = DataSet(VenueCard(288, "Home Town Gym", "ALL", "Small", 5) +
                                VenueCard(276, "Larkfield Coliseum", "NAC", "Large", 3));
  files["merch.xml"] = DataSet(
      "<card><Card>1260</Card><Name>Torar Brennius T-Shirt</Name><CashCost>1000</CashCost><Rarity>Common</Rarity>"
      "<CardClass>Merch</CardClass><UnlockRequirements><MaxOut>1</MaxOut></UnlockRequirements>"
      "<Alignment>All</Alignment><Status>All</Status><Type>All</Type>"
      "<MerchCash>50</MerchCash><MerchCash>75</MerchCash><MerchCash>100</MerchCash><MerchCash>125</MerchCash>"
      "<MerchCash>150</MerchCash></card>\n");
  return files;
}

// Makes `files` the content loader's catalogue: a fresh loader loads them, and the default source
// is back afterwards. False when a required file failed.
inline bool LoadCatalogueFiles(CatalogueFiles files) {
  DataLoader::Instance() = DataLoader{};
  DataLoader::SetCatalogueSource([files = std::move(files)](std::string_view name) -> std::optional<std::string> {
    const auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
  const bool loaded = DataLoader::Instance().LoadCatalogue();
  DataLoader::SetCatalogueSource(nullptr);
  return loaded;
}

}  // namespace tuvex::test
