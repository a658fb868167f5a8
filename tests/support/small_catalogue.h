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
#include <utility>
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
  for (const char* name :
       {"exclusive.xml", "teams.xml", "couples.xml", "sponsors.xml", "events.xml", "merch.xml", "feuds.xml",
        "blood.xml", "matches.xml", "micspots.xml", "skits.xml", "venues.xml", "allwrestlers.xml", "nyk.xml",
        "achievements.xml", "factions.xml", "factionnames.xml", "xfactor.xml", "third.xml"})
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
           Element("Rarity" + tier, "Common") + Element("CashCost" + tier, std::to_string(c.cashCosts[t]));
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

// The wrestlers of the screen tests: Ace (number 5) in four heroic versions 100, 250, 350 and
// 450, and three single-version dirty openers 7, 8 and 9 (Bo, Cy and Dee).
inline std::string AceAndThreeSingles() {
  std::string wrestlers;
  CatalogueCharacter ace;
  ace.number = 5;
  ace.versions = {{100, "Ace Early", "Heroic", "Flyer"},
                  {250, "Ace Later", "Heroic", "Flyer"},
                  {350, "Ace Masked", "Heroic", "Flyer"},
                  {450, "Ace Legend", "Heroic", "Flyer"}};
  ace.statuses = {"Midcard", "Midcard", "Midcard"};
  wrestlers += CharacterCard(ace);
  const std::pair<int32_t, const char*> singles[] = {{7, "Bo Brawler"}, {8, "Cy Crusher"}, {9, "Dee Diamond"}};
  for (const auto& [number, name] : singles) {
    CatalogueCharacter c;
    c.number = number;
    c.versions = {{number, name, "Dirty", "Technician"}};
    c.statuses = {"Opener", "Opener", "Opener"};
    wrestlers += CharacterCard(c);
  }
  return wrestlers;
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
      {2,
       {{2, "Braek Grellley", "Honorable", "Loner", "15"}},
       {"Upper_Midcard"},
       {6100},
       {{{25, 22, 21, 8, 33, 37, 40}}},
       "Lantern Dive",
       "",
       277,
       false,
       true},
      {3,
       {{3, "Elan Pellavon", "Tweener", "Strong Style", "22"}},
       {"Main_Eventer"},
       {12200},
       {{{25, 36, 33, 16, 38, 45, 44}}},
       "Gull Swoop",
       "",
       159,
       false,
       false},
      // The shop's starter wrestler.
      {173,
       {{571, "Daxek Calvby", "Despicable", "Strong Style", "12"}},
       {"Midcard"},
       {3500},
       {{{24, 24, 15, 6, 34, 29, 29}}},
       "Frostbite Spike",
       "",
       130,
       false,
       false},
      // The local starter and the fallback champion, both locals.
      {9995,
       {{9995, "Ulia Norravon", "Pure_Evil", "Showman"}},
       {"Midcard"},
       {0},
       {{{20, 25, 23, 5, 34, 32, 30}}},
       "Viper Coil",
       "",
       157,
       false,
       false},
      {10000,
       {{10000, "Yoria Krossick", "Dirty", "Technician"}},
       {"Midcard"},
       {0},
       {{{17, 22, 17, 8, 29, 30, 28}}},
       "Harbor Lock",
       "",
       211,
       true,
       true},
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

// One card of a flavour file (tag teams, couples, sponsors, events, feuds, blood feuds). The
// requirements default to none ("All").
struct CatalogueFlavor {
  int32_t id = 0;
  std::string name;
  std::string cardA;
  std::string cardB;
  int32_t icon = 0;
  // Skill, Mic, Pop, Push.
  std::array<int32_t, 4> bonuses{};
  std::string alignment = "All";
  std::string status = "All";
  std::string type = "All";
  int32_t blockManager = 0;
  std::string cardClass;
};

inline CatalogueFlavor Flavor(int32_t id, std::string name, std::string cardA = "", std::string cardB = "") {
  CatalogueFlavor card;
  card.id = id;
  card.name = std::move(name);
  card.cardA = std::move(cardA);
  card.cardB = std::move(cardB);
  return card;
}

inline std::string FlavorCard(const CatalogueFlavor& c) {
  const std::string bonuses =
      Element("Skill", std::to_string(c.bonuses[0])) + Element("Mic", std::to_string(c.bonuses[1])) +
      Element("Pop", std::to_string(c.bonuses[2])) + Element("Push", std::to_string(c.bonuses[3])) +
      Element("Match", "0.0") + Element("Cash", "0");
  return "<card>" + Element("Card", std::to_string(c.id)) + Element("Icon", std::to_string(c.icon)) +
         Element("Name", c.name) + Element("CashCost", "0") + Element("Rarity", "Common") +
         Element("CardClass", c.cardClass) + Element("Bonuses", bonuses) +
         Element("UnlockRequirements", Element("CardA", c.cardA) + Element("CardB", c.cardB) + Element("MaxOut", "0")) +
         Element("Alignment", c.alignment) + Element("Status", c.status) + Element("Type", c.type) +
         Element("BlockManager", std::to_string(c.blockManager)) + "</card>\n";
}

inline std::string FlavorFile(const std::vector<CatalogueFlavor>& cards) {
  std::string items;
  for (const auto& card : cards) items += FlavorCard(card);
  return DataSet(items);
}

// A match card: the draw sponsors it takes and the push its hardcore bonus gives.
inline std::string MatchCard(int32_t id, const std::string& name, const std::string& forcedDraw, int32_t hardcorePush) {
  return "<card>" + Element("Card", std::to_string(id)) + Element("Name", name) + Element("Rarity", "Common") +
         Element("ForcedDraw", forcedDraw) +
         Element("Hardcore",
                 Element("Skill", hardcorePush > 0 ? "3" : "0") + Element("Push", std::to_string(hardcorePush))) +
         "</card>\n";
}

// A mic spot or skit card taking wrestlerMin to wrestlerMax wrestlers.
inline std::string TalkCard(int32_t id, const std::string& name, int32_t wrestlerMin, int32_t wrestlerMax,
                            int32_t icon = 0) {
  return "<card>" + Element("Card", std::to_string(id)) + Element("Icon", std::to_string(icon)) +
         Element("Name", name) + Element("Rarity", "Common") + Element("WrestlerMin", std::to_string(wrestlerMin)) +
         Element("WrestlerMax", std::to_string(wrestlerMax)) + Element("PassCheck", "EASY") + "</card>\n";
}

inline std::string XFactorCard(int32_t id, const std::string& name, const std::string& type, bool hardcore,
                               const std::string& alignment) {
  return "<card>" + Element("Card", std::to_string(id)) + Element("Name", name) + Element("Rarity", "Common") +
         Element("Type", type) + Element("Allignment", alignment) + Element("Hardcore", hardcore ? "true" : "false") +
         "</card>\n";
}

// The catalogue for the booking rules' tests: the small catalogue, more wrestlers of every kind the
// rules tell apart, and the cards the rules name by id, of the kinds the shipped catalogue gives
// them (draw sponsors 589 to 591, stipulations 618 to 623, the heated rematch 731 and the executive
// 1394 as sponsors; 743 to 745 and the managers as events; matches 226, 228, 229, 230, 238, 904,
// 905 and 1258; house mic spot 297; celebrity skits 782 and 783; run-in, heel, weapon and match
// X-factors 808, 809, 814, 823 and 817).
inline CatalogueFiles BookingCatalogue() {
  CatalogueFiles files = SmallCatalogue();
  // Single-version characters: number, name, alignment, style, faction, status, weight, hardcore, man.
  struct Single {
    int32_t number;
    const char* name;
    const char* alignment;
    const char* type;
    const char* faction;
    const char* status;
    int32_t weight;
    bool hardcore;
    bool male;
  };
  const Single singles[] = {
      {8, "Orrin Vask", "Heroic", "Flyer", "0", "Midcard", 230, false, true},
      {27, "Dunmar Holt", "Dirty", "Loner", "0", "Midcard", 240, false, true},
      {21, "Pellam Rusk", "Honorable", "Athlete", "0", "Opener", 220, false, true},
      {22, "Corvin Sleet", "Tweener", "Athlete", "0", "Opener", 225, false, true},
      {11, "Brannoc Ives", "Heroic", "Technician", "1", "Opener", 215, false, true},
      {12, "Tolvar Reed", "Heroic", "Specimen", "1", "Midcard", 260, true, true},
      {13, "Gaskel Moor", "Dirty", "Showman", "2", "Jobber", 245, false, true},
      {14, "Ferrow Daxby", "Despicable", "Bigmouth", "2", "Midcard", 255, true, true},
      {15, "Halden Crisp", "Tweener", "Patriot", "1,2", "Midcard", 250, false, true},
      {41, "Zanic Jaskov", "Pure_Good", "Flyer", "3", "Midcard", 200, false, true},
      {43, "Novov Trent", "Heroic", "Flyer", "3", "Midcard", 210, false, true},
      {44, "Brick Hallor", "Dirty", "Specimen", "4", "Upper_Midcard", 290, true, true},
      {46, "Kiln Morrow", "Despicable", "Specimen", "4", "Upper_Midcard", 300, true, true},
      {45, "Aster Voll", "Tweener", "Loner", "0", "Midcard", 235, false, true},
      {49, "Pip Kestrel", "Pure_Good", "Flyer", "0", "Opener", 205, false, true},
      {50, "Tamsin Brace", "Heroic", "Flyer", "0", "Opener", 206, false, true},
      {52, "Daxen Vall", "Dirty", "Loner", "0", "Midcard", 240, false, true},
      {53, "Novan Calv", "Heroic", "Athlete", "0", "Midcard", 235, false, true},
      {101, "Vexov Stav", "Heroic", "Showman", "0", "Midcard", 230, false, true},
      {72, "Rosar Ambra", "Heroic", "Showman", "0", "Midcard", 150, false, false},
      {124, "Mira Coldwell", "Honorable", "Athlete", "5", "Midcard", 140, false, false},
      {132, "Saela Dunn", "Dirty", "Flyer", "5", "Opener", 135, false, false},
      {130, "Ilsa Varro", "Pure_Good", "Technician", "0", "Main_Eventer", 145, false, false},
      {162, "Grand Marlo", "Tweener", "Showman", "0", "Legendary", 250, false, true},
      {164, "Old Harrow", "Honorable", "Loner", "0", "Legendary", 230, false, true},
  };
  std::string wrestlers;
  for (const Single& s : singles) {
    CatalogueCharacter character{s.number,
                                 {{s.number, s.name, s.alignment, s.type, s.faction}},
                                 {s.status},
                                 {1000},
                                 {{{20, 20, 20, 5, 40, 40, 40}}},
                                 "Quarry Slam",
                                 "",
                                 s.weight,
                                 s.hardcore,
                                 s.male};
    wrestlers += CharacterCard(character);
  }
  const std::string shipped = files["allwrestlers.xml"];
  const std::string closing = "</data-set>\n";
  files["allwrestlers.xml"] = shipped.substr(0, shipped.size() - closing.size()) + wrestlers + closing;

  files["teams.xml"] =
      FlavorFile({Flavor(640, "Zanic Jaskov & Novov Trent", "41", "43"), Flavor(641, "The Brick Kiln", "44", "46"),
                  Flavor(642, "Mira Coldwell & Saela Dunn", "124", "132")});
  files["couples.xml"] = FlavorFile({Flavor(660, "Vexov Stav & Rosar Ambra", "101", "72")});
  std::vector<CatalogueFlavor> sponsors{Flavor(252, "Brackenford Mills"),
                                        Flavor(589, "Time Limit Draw"),
                                        Flavor(590, "Double Count Out"),
                                        Flavor(591, "Double Disqualification"),
                                        Flavor(618, "#1 Contender Stipulation - World Title"),
                                        Flavor(619, "#1 Contender Stipulation - Continental Title"),
                                        Flavor(620, "#1 Contender Stipulation"),
                                        Flavor(621, "#1 Contender Stipulation - Tag Title"),
                                        Flavor(622, "#1 Contender Stipulation - Ladies Title"),
                                        Flavor(623, "#1 Contender Stipulation - Second Belt"),
                                        Flavor(731, "Heated Rematch")};
  CatalogueFlavor executive = Flavor(1394, "Chairman of the Board");
  executive.icon = 164;
  executive.cardClass = "Executive";
  sponsors.push_back(executive);
  files["sponsors.xml"] = FlavorFile(sponsors);
  CatalogueFlavor veteran = Flavor(251, "Veteran Manager");
  veteran.bonuses = {3, 3, 1, 0};
  CatalogueFlavor mystery = Flavor(507, "Promo Code Mystery Guest");
  mystery.bonuses = {0, 3, 0, 0};
  CatalogueFlavor scout = Flavor(606, "Talent Scout");
  scout.bonuses = {3, 1, 3, 0};
  scout.status = "Midcard";
  scout.blockManager = 45;
  CatalogueFlavor trainer = Flavor(607, "Old Trainer");
  trainer.bonuses = {0, 0, 3, 0};
  trainer.type = "Flyer";
  CatalogueFlavor hype = Flavor(608, "Hype Specialist");
  hype.bonuses = {2, 3, 1, 0};
  hype.alignment = "Heroic";
  CatalogueFlavor escort = Flavor(743, "Champion's Escort");
  escort.bonuses = {3, 2, 3, 0};
  CatalogueFlavor tagEscort = Flavor(744, "Tag Champions' Escort");
  tagEscort.bonuses = {3, 1, 1, 0};
  CatalogueFlavor upset = Flavor(745, "Upset Special");
  upset.bonuses = {2, 2, 2, 0};
  files["events.xml"] = FlavorFile({veteran, mystery, scout, trainer, hype, escort, tagEscort, upset});
  files["feuds.xml"] = FlavorFile({Flavor(670, "Iron Lantern vs Velvet Syndicate", "1", "2")});
  files["blood.xml"] = FlavorFile({Flavor(720, "Daxen Vall vs Novan Calv", "52", "53"),
                                   Flavor(722, "Jaskov and Trent vs The Brick Kiln", "41,43", "44,46"),
                                   Flavor(723, "Coldwell vs Dunn", "124", "132")});
  files["matches.xml"] = DataSet(
      MatchCard(226, "Standard Match", "589,590,591", 0) + MatchCard(228, "Steel Cage Match", "589,590,591", 2) +
      MatchCard(229, "Ladder Match", "", 2) + MatchCard(230, "Lumberjack Match", "", 0) +
      MatchCard(238, "Shark Cage Match", "", 2) + MatchCard(904, "Loser Leaves Town", "589,590,591", 0) +
      MatchCard(905, "Special Referee Match", "", 0) + MatchCard(1258, "Crossover Dream Match", "", 0));
  files["micspots.xml"] = DataSet(TalkCard(297, "Opening Promo", 1, 1) + TalkCard(303, "Town Hall", 1, 2) +
                                  TalkCard(1203, "War of Words", 2, 2));
  files["skits.xml"] =
      DataSet(TalkCard(289, "Spotlight Moment", 1, 2) + TalkCard(290, "Locker Room Talk", 1, 3) +
              TalkCard(782, "Celebrity Guest Host", 1, 2, 162) + TalkCard(783, "Celebrity Timekeeper", 1, 2, 163));
  files["xfactor.xml"] = DataSet(XFactorCard(808, "Run-In from the Crowd", "Side", false, "Pure_Good") +
                                 XFactorCard(809, "Surprise Partner", "Side", false, "Heroic") +
                                 XFactorCard(814, "Referee Bump", "Side", false, "Dirty") +
                                 XFactorCard(823, "Folding Chair", "Side", true, "Dirty") +
                                 XFactorCard(817, "Sudden Death Rules", "Match", false, "Tweener"));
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
