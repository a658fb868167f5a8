// Writes the game's own stand-in card catalogue: the 19 XML files of the content bundle, every
// name invented, every card id the rules name present with the kind it needs. The output is
// deterministic (a fixed-seed generator of our own, no library distributions), so running the
// tool again reproduces the committed files byte for byte.
//
//   tuvex-gen-catalogue [--out DIR] [--scale N] [--finishers FILE]
//
// --scale N writes N copies of every card file with shifted ids (for load benchmarks; not
// committed). --finishers writes the finisher table ("Name,n" lines) that the results screen and
// the playback read, so that it always lists every finisher the catalogue uses.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ------------------------------------------------------------------------------------------
// Deterministic draws

class Rng {
 public:
  // Two generators given the same seed return the same sequence, because state_ is the whole state
  // and nothing else feeds into a draw.
  explicit Rng(uint64_t seed) : state_(seed) {}
  // This is the SplitMix64 generator: the state moves on by a fixed odd step and the result is a
  // scrambled copy of it. Any added or removed call shifts every later draw from the same
  // generator, and with it names, stats and prices further on.
  uint64_t Next() {
    // Unsigned arithmetic wraps on overflow, which the algorithm relies on here and in the two
    // multiplications below.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Inclusive range.
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  // One draw from 1 to 100 is compared with the limit, so Chance(50) is true for 1 to 50,
  // Chance(0) never and Chance(100) always. The draw is spent whatever the answer.
  bool Chance(int percent) { return Range(1, 100) <= percent; }
  // The list must not be empty, since the index is taken modulo its size. The result refers into
  // the list itself, so the list has to outlive it; the callers pass lists with static lifetime.
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Next() % items.size()];
  }

 private:
  // Moves on with each Next(), so the value a draw gives depends on how many draws came before it.
  uint64_t state_;
};

// ------------------------------------------------------------------------------------------
// XML writing

std::string Escape(std::string_view text) {
  // The text is copied character by character into a new string, so the '&' of an entity just
  // added is not seen again and escaped twice. Quotes pass through unchanged, which is enough
  // because values go between tags and never into attributes: a height such as 6'2" is written as
  // it stands.
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// Builds the body of one XML file as text, in the order of the calls. The caller must pair each
// Open with a Close of the same name; nothing checks this. The XML declaration and the root
// element are not added here but by main when it saves the text.
class Xml {
 public:
  void Open(std::string_view name) {
    Indent();
    Tag("<", name, ">\n");
    // Raised after the tag is written, so the opening tag keeps the outer indent and what follows
    // sits one level deeper.
    ++depth_;
  }
  void Close(std::string_view name) {
    // Lowered before indenting, so that the closing tag lines up with its opening tag. A Close
    // without an Open would make depth_ negative, which Indent would cast to a huge count.
    --depth_;
    Indent();
    Tag("</", name, ">\n");
  }
  // The other Field overloads, Flag and Float all end up here, so this is the single place where
  // values are escaped. Names are written raw and must already be valid element names.
  void Field(std::string_view name, std::string_view value) {
    Indent();
    Tag("<", name, ">");
    out_.append(Escape(value));
    Tag("</", name, ">\n");
  }
  // Needed for string literals: without it a const char* would convert to bool in preference to
  // std::string_view and land on the deleted overload below.
  void Field(std::string_view name, const char* value) { Field(name, std::string_view(value)); }
  void Field(std::string_view name, const std::string& value) { Field(name, std::string_view(value)); }
  void Field(std::string_view name, int value) { Field(name, std::to_string(value)); }
  // Without this a bool would quietly promote to int and be written as 1 or 0. Deleting it makes
  // such a call fail to compile, so that the caller has to use Flag.
  void Field(std::string_view name, bool value) = delete;
  void Flag(std::string_view name, bool value) { Field(name, value ? "true" : "false"); }
  // Rounds to two decimals and then drops needless zeros, but keeps one digit after the point so
  // that the value still reads as a decimal: 0.25 stays "0.25", 0.5 goes from "0.50" to "0.5", and
  // 0 goes from "0.00" through "0." to "0.0".
  void Float(std::string_view name, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    // The loop above stops at the point, so a whole number arrives here as "1." and leaves as
    // "1.0".
    if (text.back() == '.') text += "0";
    Field(name, text);
  }
  // Refers to the live buffer, so it is valid while the Xml object exists and grows with later
  // calls.
  const std::string& Text() const { return out_; }

 private:
  // Two spaces per level. Depth starts at zero, so the cards begin in the first column although
  // main places them inside a root element.
  void Indent() { out_.append(static_cast<std::size_t>(depth_) * 2, ' '); }
  void Tag(std::string_view open, std::string_view name, std::string_view close) {
    out_.append(open);
    out_.append(name);
    out_.append(close);
  }
  // Everything written so far; text is appended and never rewritten.
  std::string out_;
  int depth_ = 0;
};

// ------------------------------------------------------------------------------------------
// Word lists (all invented)

const std::vector<std::string> FIRST_A = {"Bra", "Cor", "Dax", "El",  "Fen",  "Gar",  "Hol",  "Iv",  "Jor", "Kel",
                                          "Lor", "Mav", "Nov", "Or",  "Pry",  "Quin", "Ros",  "Sil", "Tor", "Ul",
                                          "Vex", "Wyn", "Yor", "Zan", "Brek", "Cael", "Drum", "Esk"};
// Order and length of these lists are part of the result, because Pick turns a draw into an index
// modulo the size. Adding or moving one word changes names throughout the catalogue. The four name
// lists give 28 * 12 * 24 * 10 = 80640 combinations, far more than one copy needs.
const std::vector<std::string> FIRST_B = {"an", "ek", "ic", "o", "us", "en", "ia", "yn", "ar", "is", "ov", "ette"};
const std::vector<std::string> LAST_A = {"Hask", "Morr",  "Tull",  "Brenn", "Calv", "Dunn", "Fross", "Grell",
                                         "Harr", "Jask",  "Kross", "Lenn",  "Mott", "Norr", "Pell",  "Rask",
                                         "Stav", "Trent", "Vall",  "Wick",  "Yarr", "Zell", "Ambr",  "Obr"};
const std::vector<std::string> LAST_B = {"ington", "ley", "ow", "ick", "avon", "ett", "by", "ford", "ius", "ane"};
// With the nouns this gives 20 * 20 = 400 names of the "The Iron Baron" kind; with the surname
// parts it gives 20 * 24 * 10 = 4800 of the other kind. GimmickName needs spare names, since it
// redraws until it finds an unused one.
const std::vector<std::string> GIMMICK_ADJ = {
    "Iron",     "Velvet",   "Rusty", "Neon",  "Hollow", "Crimson", "Silent",  "Golden", "Savage", "Frozen",
    "Electric", "Midnight", "Wild",  "Stone", "Copper", "Phantom", "Thunder", "Lucky",  "Grim",   "Royal"};
const std::vector<std::string> GIMMICK_NOUN = {
    "Baron",   "Jackal",   "Comet",  "Pilgrim", "Viper",   "Lantern", "Monarch", "Drifter", "Hammer", "Oracle",
    "Tempest", "Sentinel", "Outlaw", "Mauler",  "Prophet", "Gambler", "Warden",  "Rook",    "Falcon", "Titan"};
// Sixteen beginnings and ten endings make 160 towns. Towns are not tracked as used, so several
// wrestlers can share one.
const std::vector<std::string> TOWN_A = {"Brack", "Ell", "Harrow", "Mill", "Quarry", "Red",     "Salt", "Thorn",
                                         "Wolf",  "Ash", "Cinder", "Fern", "Gull",   "Kestrel", "Lark", "Oak"};
const std::vector<std::string> TOWN_B = {"enford", "ery Point", "wick",  "haven", "stone",
                                         "bury",   "field",     "mouth", "gate",  "ridge"};
// Indexed by position modulo the size, with steps of 3, 4, 5 or 6 in different writers, so
// reordering the list reassigns styles in several files at once.
const std::vector<std::string> STYLES = {"Technician", "Specimen", "Loner", "Strong Style", "Athlete",
                                         "Showman",    "Bigmouth", "Flyer", "Patriot",      "Ghoulie"};
// Runs from good to evil and has seven entries. MakeCharacter steps through it by two, which gives
// the four versions of a character four different alignments.
const std::vector<std::string> ALIGNS = {"Pure_Good", "Heroic",     "Honorable", "Tweener",
                                         "Dirty",     "Despicable", "Pure_Evil"};
// The position is the status number 0 to 5 used throughout: Rarity, StatsFor and PriceFor work on
// the same numbers, so a change of order or length here has to be made in their tables too.
const std::vector<std::string> STATUSES = {"Jobber", "Opener", "Midcard", "Upper_Midcard", "Main_Eventer", "Legendary"};
// WriteVenues refers to these by index, so new regions belong at the end unless the venue table is
// renumbered.
const std::vector<std::string> REGIONS = {"ALL", "Asia", "Europe", "NAC", "NAE", "NAW", "Special_Attraction"};
// Smallest first; the size number in the venue table is the index, and rarity is taken from the
// same number.
const std::vector<std::string> SIZES = {"Small", "Medium", "Large", "Max"};

// Finisher names with their move number (1-21, never 11). No name is part of another.
const std::vector<std::pair<std::string, int>> FINISHERS = {
    {"Harbor Lock", 1},     {"Cinder Drop", 2},         {"Quarry Slam", 3},      {"Velvet Hammer", 4},
    {"Lantern Dive", 5},    {"Comet Crash", 6},         {"Gull Swoop", 7},       {"Falcon Kick", 8},
    {"Kestrel Strike", 9},  {"Tempest Spear", 10},      {"Monarch Driver", 12},  {"Pilgrim Bomb", 13},
    {"Rook Suplex", 14},    {"Oracle Clutch", 15},      {"Warden Toss", 16},     {"Titan Charge", 17},
    {"Jackal Rush", 18},    {"Outlaw Tackle", 19},      {"Grim Guillotine", 20}, {"Prophet Sleeper", 21},
    {"Mill Wheel", 1},      {"Ember Buster", 12},       {"Thorn Twist", 2},      {"Saltwater Throw", 4},
    {"Copper Elbow", 3},    {"Neon Flight", 6},         {"Frostbite Spike", 13}, {"Rampart Splash", 7},
    {"Baron Bridge", 16},   {"Gambler Gutwrench", 14},  {"Viper Coil", 15},      {"Sentinel Shove", 10},
    {"Drifter Cutter", 21}, {"Mauler Press", 12},       {"Wolfden Bomb", 1},     {"Larkspur Leap", 8},
    {"Oakheart Stomp", 3},  {"Thunderclap Lariat", 17}, {"Lucky Seven", 20},     {"Ashfall Piledriver", 13},
};

// Faction ids run from 1 to 24 while the list starts at 0, so faction n is entry n - 1: faction 1
// is "Iron Lantern".
const std::vector<std::string> FACTION_NAMES = {
    "Iron Lantern",    "Velvet Syndicate", "Crimson Tide Camp", "Hollow Kings",  "Neon Riders",    "Stonegate Guild",
    "Midnight Parish", "Copper Crowns",    "Thunder Pact",      "Silent Order",  "Golden Fleet",   "Savage Circuit",
    "Frozen Front",    "Electric Ward",    "Wild Acre",         "Phantom Lodge", "Royal Rampart",  "Grim Harvest",
    "Lucky Strays",    "Rusty Anchors",    "Ember Council",     "Thorn Legion",  "Saltmarsh Crew", "Kestrel Wing"};

// ------------------------------------------------------------------------------------------
// The catalogue model

struct Stats {
  // StatsFor fills these and sees to it that each maximum is at least as high as its base.
  int skillBase, micBase, popBase, push, skillMax, micMax, popMax;
};

// One printed version of a character. The faction is kept as text because it can hold two ids, as
// in "16,22"; "0" stands for none.
struct Version {
  int id = 0;
  std::string name, align, type, home, faction, bio;
};

// One wrestler with up to four versions, A to D. A has its own status, cost and stats, B too,
// while C and D share the CD set. The status numbers are indexes into STATUSES.
struct Character {
  // Holds the plain number while MakeCharacter works and the shifted one once BuildCharacters has
  // finished. Code that tests ranges afterwards has to subtract offset_ first.
  int number = 0;
  // Tells whether v[1] to v[3] were filled. When false they keep their empty defaults, and
  // WriteWrestlers replaces them with neutral values.
  bool fourVersions = false;
  Version v[4];
  int statusA = 1, statusB = 1, statusCD = 1;
  int costA = 0, costB = 0, costCD = 0;
  Stats statsA{}, statsB{}, statsCD{};
  std::string height;
  int weight = 0;
  std::string finisherA, finisherB, victoryA, victoryB;
  bool hardcore = false;
  bool male = true;
};

// Status 5 is Rare, 3 and 4 are Uncommon, 0 to 2 are Common.
std::string Rarity(int status) { return status >= 5 ? "Rare" : status >= 3 ? "Uncommon" : "Common"; }

// Takes seven draws, one statement each so that their order is fixed. The status must be 0 to 5,
// since it indexes the table unchecked.
Stats StatsFor(Rng& rng, int status) {
  struct Band {
    int baseLo, baseHi, maxLo, maxHi, pushLo, pushHi;
  };
  // One row per status, lowest first: the base range, the maximum range, then the push range.
  // Status 0, for example, starts at 5 to 12, tops out at 15 to 20 and has a push of 0 to 2.
  static const Band bands[] = {{5, 12, 15, 20, 0, 2},   {10, 18, 22, 28, 2, 5},   {15, 25, 28, 35, 5, 8},
                               {20, 30, 33, 40, 8, 12}, {25, 38, 38, 46, 12, 16}, {32, 45, 45, 50, 16, 20}};
  const Band& b = bands[status];
  Stats s{};
  s.skillBase = rng.Range(b.baseLo, b.baseHi);
  s.micBase = rng.Range(b.baseLo, b.baseHi);
  s.popBase = rng.Range(b.baseLo, b.baseHi);
  s.push = rng.Range(b.pushLo, b.pushHi);
  // Guards the rule that a maximum is never below its base. In the present table the lowest
  // maximum of a row is never under the highest base, so the guard matters when a band is edited.
  s.skillMax = std::max(s.skillBase, rng.Range(b.maxLo, b.maxHi));
  s.micMax = std::max(s.micBase, rng.Range(b.maxLo, b.maxHi));
  s.popMax = std::max(s.popBase, rng.Range(b.maxLo, b.maxHi));
  return s;
}

// Draws in hundreds and multiplies back, so each price is a multiple of 100. Status 3 draws 60 to
// 90 and costs 6000 to 9000; status 0 draws from 8 to 8, which costs 800 and still uses up one
// draw.
int PriceFor(Rng& rng, int status) {
  static const int lo[] = {800, 1500, 3000, 6000, 10000, 15000};
  static const int hi[] = {800, 2500, 5000, 9000, 14000, 18000};
  return rng.Range(lo[status] / 100, hi[status] / 100) * 100;
}

// One complete copy of the catalogue. The constructor builds all characters first, and the writers
// then refer to them by card id. WriteTeams, WriteCouples and WriteEvents go on drawing from the
// same generator, so their output also depends on the order in which they are called, which is the
// order of FILES.
class Catalogue {
 public:
  // The offset is part of the seed, so that a further copy gets its own names and stats rather
  // than the same cards under new ids. The body runs after all members are set up, which
  // BuildCharacters needs because it uses the generator, the name set and the list.
  explicit Catalogue(int offset) : offset_(offset), rng_(0x7475766578ull + static_cast<uint64_t>(offset)) {
    BuildCharacters();
  }

  // Turns a base id into the id for this copy: 226 stays 226 in the first and becomes 12226 in the
  // second. Apply it exactly once; the ids in Version already include the shift, and 0 in the
  // sense of none must not be passed through it.
  int Id(int base) const { return base + offset_; }
  bool First() const { return offset_ == 0; }

  void WriteWrestlers(Xml& x) const;
  void WriteTeams(Xml& x);
  void WriteCouples(Xml& x);
  void WriteSponsors(Xml& x);
  void WriteEvents(Xml& x);
  void WriteMerch(Xml& x);
  void WriteFeuds(Xml& x);
  void WriteBlood(Xml& x);
  void WriteMatches(Xml& x);
  void WriteMicSpots(Xml& x);
  void WriteSkits(Xml& x);
  void WriteVenues(Xml& x);
  void WriteXFactors(Xml& x);
  void WriteExclusive(Xml& x) const;
  void WriteThird(Xml& x) const;
  void WriteFactions(Xml& x) const;
  void WriteAchievements(Xml& x) const;

 private:
  // Common record for teams, couples, sponsors, events, merch, feuds and blood cards, written by
  // WriteFlavor. A writer sets what its kind of card needs and the defaults here become the
  // neutral values in the file.
  struct Flavor {
    int id = 0, icon = 0, cashCost = 0;
    std::string name, rarity = "Common", flavorText, cardClass, requirements;
    int skill = 0, mic = 0, pop = 0, push = 0, cash = 0;
    double match = 0;
    // Go into the separate WrestlerBonuses block, while the members without the prefix fill the
    // Bonuses block.
    int wSkill = 0, wMic = 0, wPop = 0;
    // Comma-separated id lists as text. They hold card ids for teams, couples and blood cards, but
    // faction ids for feuds.
    std::string sideA, sideB;
    // Merch cards carry the card id of their owner here instead of a count.
    int maxOut = 0;
    std::string align = "All", status = "All", type = "All", managerFocus;
    // Both hold the shifted id of another card, or 0 for none.
    int regVersion = 0, blockManager = 0;
    // Each entry becomes its own MerchCash element, in this order; an empty list writes none.
    std::vector<int> merchCash;
    std::string finisher, victoryLine;
  };

  void BuildCharacters();
  Character MakeCharacter(int number, int cardA, bool fourVersions);
  std::string PersonName();
  std::string GimmickName();
  std::string Town();
  std::string Bio(const std::string& name, const std::string& home);
  void WriteFlavor(Xml& x, const Flavor& f) const;
  const Character* Find(int number) const;
  // Men (or women) among the plain characters, in number order, skipping the reserved ones.
  std::vector<const Character*> Pool(bool male) const;

  int offset_;
  Rng rng_;
  // Shared by person and gimmick names, so a drawn name of one kind cannot repeat one of the
  // other. Each copy has its own set, and names in different copies are not compared.
  std::set<std::string> usedNames_;
  // Must not grow or shrink after the constructor, because Find and Pool hand out pointers into
  // it. Kept in ascending order of base number.
  std::vector<Character> characters_;
};

// Joins four random parts, such as "Bra" + "an" + " " + "Hask" + "ington", and tries again while
// the name is taken. It ends only because there are far more combinations than characters.
std::string Catalogue::PersonName() {
  for (;;) {
    std::string name = rng_.Pick(FIRST_A) + rng_.Pick(FIRST_B) + " " + rng_.Pick(LAST_A) + rng_.Pick(LAST_B);
    // The insert both tests and reserves the name: second is false when the name was already
    // there.
    if (usedNames_.insert(name).second) return name;
  }
}

// Half of the time gives "The", an adjective and a noun, otherwise an adjective and a surname such
// as "Iron Haskington". It redraws on a clash as PersonName does, and each attempt spends draws,
// so a clash also shifts what follows.
std::string Catalogue::GimmickName() {
  for (;;) {
    std::string name = rng_.Chance(50) ? "The " + rng_.Pick(GIMMICK_ADJ) + " " + rng_.Pick(GIMMICK_NOUN)
                                       : rng_.Pick(GIMMICK_ADJ) + " " + rng_.Pick(LAST_A) + rng_.Pick(LAST_B);
    if (usedNames_.insert(name).second) return name;
  }
}

std::string Catalogue::Town() { return rng_.Pick(TOWN_A) + rng_.Pick(TOWN_B); }

// Puts together one sentence, for example "Raised on the docks of", the town, a comma, the name
// and "never backs down from a bigger opponent." The openers must end ready for a town and the
// closers carry the full stop.
std::string Catalogue::Bio(const std::string& name, const std::string& home) {
  static const std::vector<std::string> openers = {"Raised on the docks of", "Trained in a barn outside",
                                                   "Discovered at a county fair in", "A former lifeguard from",
                                                   "Once a night-shift baker in"};
  static const std::vector<std::string> closers = {
      "never backs down from a bigger opponent.", "promises the crowd a show every night.",
      "keeps a notebook of every grudge.", "wrestles like the rent is due tomorrow.",
      "learned every hold from a retired referee."};
  return rng_.Pick(openers) + " " + home + ", " + name + " " + rng_.Pick(closers);
}

// number drives the cyclic choices and the version ids of B to D, while cardA is the printed id of
// version A and the key for the rules tied to certain ids. The two differ only for the sixteen
// scattered singles, where number runs from 171 to 186.
Character Catalogue::MakeCharacter(int number, int cardA, bool fourVersions) {
  // Men and women the rules name by id; the rest are about one third women.
  static const std::set<int> men = {2, 8, 21, 22, 27, 46, 49, 10000};
  static const std::set<int> women = {124, 130, 132, 135, 571, 9995};
  Character c;
  c.number = number;
  c.fourVersions = fourVersions;
  const int base = cardA;
  // The id lists win over the cycle. Number 27 would be a woman because it divides by 3, but it is
  // in the men's list; 130 would be a man but is in the women's list. Without an entry, 3 is a
  // woman and 4 a man.
  c.male = women.count(base) ? false : men.count(base) ? true : (number % 3 != 0);

  // Spreads the statuses over the numbers in a period of twelve: 1 gives status 2, 4 gives 5 and 7
  // gives 0, so 7, 19 and 31 are Jobbers as well.
  static const int cycle[] = {1, 2, 3, 4, 5, 2, 1, 0, 3, 4, 2, 5};
  c.statusA = cycle[number % 12];
  // The cycle would give this one status 2, as 34 % 12 is 10. Its price is fixed further down as
  // well.
  if (base == 34) c.statusA = 1;
  // These two groups get a fixed status and cost nothing. The overrides must come before B and CD
  // are derived, so that the higher versions climb from the forced value.
  const bool jobber = number >= 9989 && number <= 9994;
  const bool local = number == 10000 || number == 9995;
  if (jobber) c.statusA = 0;
  if (local) c.statusA = 2;
  // Each step up is capped at 5, the last entry of STATUSES: status 0 leads to 1 and 2, status 4
  // to 5 and 5.
  c.statusB = std::min(c.statusA + 1, 5);
  c.statusCD = std::min(c.statusA + 2, 5);
  c.statsA = StatsFor(rng_, c.statusA);
  // Drawn for characters with a single version as well. WriteWrestlers then leaves these blocks
  // out, but the draws are part of the sequence.
  c.statsB = StatsFor(rng_, c.statusB);
  c.statsCD = StatsFor(rng_, c.statusCD);
  // PriceFor runs only for the ordinary case, so the free characters and card 34 use one draw less
  // than the others.
  c.costA = (jobber || local) ? 0 : base == 34 ? 2000 : PriceFor(rng_, c.statusA);
  // A price of 1500 becomes 1875 for B and 2250 for C and D. All A prices are multiples of 100, so
  // the integer divisions leave no remainder, and a free character stays free.
  c.costB = c.costA * 5 / 4;
  c.costCD = c.costA * 3 / 2;

  if (c.male) {
    // Every fifth man is built light, and so is card 49. The weight ranges do not touch, 205 being
    // the top of the light one and 206 the bottom of the other, so the two groups can be told
    // apart by weight; the heights overlap at 71 and 72 inches.
    const bool cruiser = number % 5 == 1 || base == 49;
    c.weight = cruiser ? rng_.Range(170, 205) : rng_.Range(206, 320);
    const int inches = cruiser ? rng_.Range(68, 72) : rng_.Range(71, 80);
    // Feet and inches from a total in inches: 74 gives 74 / 12 = 6 and 74 % 12 = 2, written as
    // 6'2".
    c.height = std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
  } else {
    c.weight = rng_.Range(112, 160);
    const int inches = rng_.Range(62, 71);
    c.height = std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
  }
  // WriteTeams depends on there being hardcore men in the later part of the pool. Women assigned
  // by the cycle have numbers divisible by 3 and are never hardcore; cards 124 and 130, women by
  // list, are.
  c.hardcore = number % 3 == 1;

  // Gives 1 to 24. As 7 and 24 share no factor, 24 numbers in a row reach every faction once
  // before those without a faction are taken out below.
  const int f1 = (number * 7) % 24 + 1;
  std::string faction = (number % 5 == 0 || number % 7 == 0) ? "0" : std::to_string(f1);
  // Adds a second faction six places on, wrapping past 24. For number 9 the first is 63 % 24 + 1 =
  // 16 and the second is 21 % 24 + 1 = 22, so the text is "16,22". The two can never be equal.
  if (number % 9 == 0 && faction != "0") faction += "," + std::to_string((f1 + 5) % 24 + 1);

  // Version A takes the even entries of the table and B the odd one after it. Number 1 gets
  // entries 2 and 3, "Quarry Slam" and "Velvet Hammer"; with 40 entries the pairs repeat every 20
  // numbers. An odd table length would change this pattern.
  const auto& fa = FINISHERS[static_cast<std::size_t>(number * 2) % FINISHERS.size()];
  const auto& fb = FINISHERS[static_cast<std::size_t>(number * 2 + 1) % FINISHERS.size()];
  c.finisherA = fa.first;
  c.finisherB = fb.first;
  static const std::vector<std::string> lines = {
      "WRESTLER stands tall over the fallen!", "WRESTLER soaks in the roar of the crowd!",
      "Nobody saw that coming from WRESTLER!", "WRESTLER points to the rafters in triumph!"};
  // The word WRESTLER in these lines is a placeholder and goes into the file as it is. B takes the
  // line after A's, wrapping after the fourth.
  c.victoryA = lines[static_cast<std::size_t>(number) % lines.size()];
  c.victoryB = lines[static_cast<std::size_t>(number + 1) % lines.size()];

  const int count = fourVersions ? 4 : 1;
  for (int i = 0; i < count; ++i) {
    Version& v = c.v[i];
    // Character 5 gets the card ids 5, 1005, 2005 and 3005, each plus the offset of the copy. The
    // numbers of characters with four versions must therefore stay below 1000 and clear of other
    // cards.
    v.id = Id(i == 0 ? cardA : i * 1000 + number);
    v.align = ALIGNS[static_cast<std::size_t>(number + i * 2) % ALIGNS.size()];
    // Steps of 3 through ten styles give the four versions four different styles, unless C is set
    // back to A's further down.
    v.type = STYLES[static_cast<std::size_t>(number + i * 3) % STYLES.size()];
    v.home = Town();
    v.faction = (i == 3 && number % 5 == 0) ? "0" : faction;
  }
  // Names come after the loop because B and C may copy A's. A copied name skips the used-name
  // check on purpose, since it is meant to repeat.
  c.v[0].name = PersonName();
  if (fourVersions) {
    // Some characters keep their own name as a second gimmick, so the name chooser has fewer
    // names than versions; some C versions share A's style, so the style chooser falls to D.
    c.v[1].name = number % 5 == 0 ? c.v[0].name : GimmickName();
    // The two tests are independent: a number divisible by 15, such as 15 or 30, has A's name on B
    // and C, leaving two different names among four versions.
    c.v[2].name = number % 3 == 0 ? c.v[0].name : GimmickName();
    c.v[3].name = GimmickName();
    if (number % 4 == 0) c.v[2].type = c.v[0].type;
  }
  // Kept last, because a bio quotes the final name and the home town of its version.
  for (int i = 0; i < count; ++i) c.v[i].bio = Bio(c.v[i].name, c.v[i].home);
  return c;
}

// Fills characters_ in ascending base order, 194 characters in all: 170 in the first block, 16
// scattered singles, 6 Jobbers and 2 locals. Pool relies on this order. It must run once, before
// any writer.
void Catalogue::BuildCharacters() {
  // Characters 1-40 have four versions; 41-161 and 170 one; 162-169 are icon characters (their
  // single version is forced by the icon cards, 162 even carries B-D data to prove it).
  for (int n = 1; n <= 170; ++n) {
    // In this block the number is also the card id of version A, so other writers can name these
    // characters directly by number.
    Character c = MakeCharacter(n, n, n <= 40);
    if (n == 162) {
      // Written with versions, loaded as one: the icon set wins.
      Character full = MakeCharacter(n, n, true);
      // Replaces the single version built just before. That first build has already taken its
      // draws and reserved its name, so dropping the extra call would change every character after
      // 162.
      c = full;
    }
    characters_.push_back(std::move(c));
  }
  // The printed ids of sixteen singles that lie outside the first block. Their position sets the
  // number: 567 is character 171 and 866 is character 186. The count in the loop below has to
  // match this list.
  const int singles[] = {567, 569, 571, 574, 575, 588, 629, 689, 694, 719, 749, 752, 839, 843, 845, 866};
  for (int i = 0; i < 16; ++i) characters_.push_back(MakeCharacter(171 + i, singles[i], false));
  for (int n = 9989; n <= 9994; ++n) characters_.push_back(MakeCharacter(n, n, false));
  characters_.push_back(MakeCharacter(9995, 9995, false));
  characters_.push_back(MakeCharacter(10000, 10000, false));
  // Shifted last, because the cycles and ranges in MakeCharacter work on base numbers. The version
  // ids got their shift there already and are left alone.
  for (auto& c : characters_) c.number = Id(c.number);
}

// Takes the base number and compares it after the shift. Returns null when no character has it.
const Character* Catalogue::Find(int number) const {
  for (const auto& c : characters_) {
    if (c.number == Id(number)) return &c;
  }
  return nullptr;
}

// Picks from numbers 41 to 161, which leaves out the characters with four versions, the icon
// characters and the special ones at the end. The present rules give 79 men and 42 women. Writers
// use fixed positions in these lists, so a change to who is a man or a woman moves the members of
// teams, couples and blood cards.
std::vector<const Character*> Catalogue::Pool(bool male) const {
  std::vector<const Character*> pool;
  for (const auto& c : characters_) {
    // characters_ holds shifted numbers, so the offset is taken off to test the range in base
    // terms; otherwise every pool of a further copy would be empty.
    const int n = c.number - offset_;
    if (n >= 41 && n <= 161 && c.male == male) pool.push_back(&c);
  }
  return pool;
}

// Writes one card per character with the same fields for everybody, grouped by field and then by
// letter. It takes no draws, so it can run at any point after construction.
void Catalogue::WriteWrestlers(Xml& x) const {
  static const char* letters[] = {"A", "B", "C", "D"};
  for (const auto& c : characters_) {
    x.Open("card");
    x.Field("CNumber", c.number);
    // Decides whether B to D carry data. If not, their ids and costs are 0, their texts empty and
    // their factions "0", which keeps the fields present for a character with one version.
    const bool written = c.fourVersions;
    for (int i = 0; i < 4; ++i) x.Field(std::string("Card") + letters[i], written || i == 0 ? c.v[i].id : 0);
    for (int i = 0; i < 4; ++i) x.Field(std::string("Name") + letters[i], written || i == 0 ? c.v[i].name : "");
    // Here the versions that do not exist repeat A's alignment instead of an empty text. The
    // spelling of the element name is data: this file and xfactor.xml use it, while WriteFlavor
    // writes "Alignment".
    for (int i = 0; i < 4; ++i)
      x.Field(std::string("Allignment") + letters[i], written || i == 0 ? c.v[i].align : c.v[0].align);
    x.Field("StatusA", STATUSES[static_cast<std::size_t>(c.statusA)]);
    x.Field("StatusB", STATUSES[static_cast<std::size_t>(c.statusB)]);
    x.Field("StatusCD", STATUSES[static_cast<std::size_t>(c.statusCD)]);
    x.Field("RarityA", Rarity(c.statusA));
    x.Field("RarityB", Rarity(c.statusB));
    x.Field("RarityCD", Rarity(c.statusCD));
    x.Field("CashCostA", c.costA);
    x.Field("CashCostB", written ? c.costB : 0);
    x.Field("CashCostCD", written ? c.costCD : 0);
    for (int i = 0; i < 4; ++i) x.Field(std::string("Type") + letters[i], written || i == 0 ? c.v[i].type : "");
    // Writes one block with its fields in fixed order. The name serves for both tags, so they
    // always match.
    const auto stats = [&x](const char* name, const Stats& s) {
      x.Open(name);
      x.Field("SkillBase", s.skillBase);
      x.Field("MicBase", s.micBase);
      x.Field("PopBase", s.popBase);
      x.Field("Push", s.push);
      x.Field("SkillMax", s.skillMax);
      x.Field("MicMax", s.micMax);
      x.Field("PopMax", s.popMax);
      x.Close(name);
    };
    stats("StatsA", c.statsA);
    // Unlike the single fields, these blocks are left out altogether for a character with one
    // version.
    if (written) {
      stats("StatsB", c.statsB);
      stats("StatsCD", c.statsCD);
    }
    x.Field("Height", c.height);
    x.Field("Weight", c.weight);
    for (int i = 0; i < 4; ++i) x.Field(std::string("Home") + letters[i], written || i == 0 ? c.v[i].home : "");
    x.Field("FinisherA", c.finisherA);
    x.Field("FinisherB", written ? c.finisherB : "");
    x.Field("VictoryLineA", c.victoryA);
    x.Field("VictoryLineB", written ? c.victoryB : "");
    x.Flag("Hardcore", c.hardcore);
    for (int i = 0; i < 4; ++i) x.Field(std::string("Faction") + letters[i], written || i == 0 ? c.v[i].faction : "0");
    for (int i = 0; i < 4; ++i) x.Field(std::string("Bio") + letters[i], written || i == 0 ? c.v[i].bio : "");
    x.Field("Gender", c.male ? "Male" : "Female");
    x.Close("card");
  }
}

// The one place that fixes the element names and their order for seven files, so a change here
// reaches all of them. The caller must have applied Id to the ids already.
void Catalogue::WriteFlavor(Xml& x, const Flavor& f) const {
  x.Open("card");
  x.Field("Card", f.id);
  x.Field("Icon", f.icon);
  x.Field("Name", f.name);
  x.Field("CashCost", f.cashCost);
  x.Field("Rarity", f.rarity);
  x.Field("FlavorText", f.flavorText);
  x.Field("CardClass", f.cardClass);
  x.Field("Requirements", f.requirements);
  x.Open("Bonuses");
  x.Field("Skill", f.skill);
  x.Field("Mic", f.mic);
  x.Field("Pop", f.pop);
  x.Field("Push", f.push);
  x.Float("Match", f.match);
  x.Field("Cash", f.cash);
  x.Close("Bonuses");
  x.Open("WrestlerBonuses");
  x.Field("Skill", f.wSkill);
  x.Field("Mic", f.wMic);
  x.Field("Pop", f.wPop);
  // Flavor has no per-wrestler push, match or cash, so these three are always written as zero to
  // give the block the same fields as Bonuses.
  x.Field("Push", 0);
  x.Float("Match", 0);
  x.Field("Cash", 0);
  x.Close("WrestlerBonuses");
  x.Open("UnlockRequirements");
  // These are the cards the bonus depends on. Both are empty for kinds that have no sides, such as
  // sponsors and events.
  x.Field("CardA", f.sideA);
  x.Field("CardB", f.sideB);
  x.Field("MaxOut", f.maxOut);
  x.Close("UnlockRequirements");
  x.Field("Alignment", f.align);
  x.Field("Status", f.status);
  x.Field("Type", f.type);
  x.Field("ManagerFocus", f.managerFocus);
  x.Field("RegVersion", f.regVersion);
  x.Field("BlockManager", f.blockManager);
  for (int cash : f.merchCash) x.Field("MerchCash", cash);
  x.Field("Finisher", f.finisher);
  x.Field("VictoryLine", f.victoryLine);
  x.Close("card");
}

// Writes 20 teams with ids 640 to 659. Team i takes entries 2i and 2i + 1 of its pool: the men's
// teams use the first 32 men and the women's teams entries 32 to 39, so no wrestler ends up in two
// teams.
void Catalogue::WriteTeams(Xml& x) {
  const auto men = Pool(true);
  const auto women = Pool(false);
  static const std::vector<std::string> teamNames = {
      "Hollow Tide",      "The Brick Kiln",   "Saltmarsh Express", "Copper Twins", "Night Shift Union",
      "The Lamplighters", "Double Anvil",     "Rust Belt Rebels",  "Harbor Watch", "The Tall Order",
      "Quarry Hounds",    "Skyline Couriers", "The Ironmongers",   "Velvet Storm", "Frontier Pact"};
  for (int i = 0; i < 20; ++i) {
    Flavor f;
    f.id = Id(640 + i);
    // Sixteen men's teams (the rivals use only those), four women's teams.
    const bool ladies = i >= 16;
    // Both operands are named vectors of the same type, so this binds to one of them without
    // copying.
    const auto& pool = ladies ? women : men;
    const Character* a = pool[static_cast<std::size_t>(i * 2) % pool.size()];
    const Character* b = pool[static_cast<std::size_t>(i * 2 + 1) % pool.size()];
    if (i == 14) {
      // Two hardcore men, so that the hardcore-only tag matches have a team card that fits them.
      std::vector<const Character*> hardcore;
      // Starts at 32 because the other men's teams take entries below that, so the two found here
      // are not already in a team. With the present pool they are characters 91 and 94.
      for (std::size_t k = 32; k < pool.size() && hardcore.size() < 2; ++k)
        if (pool[k]->hardcore) hardcore.push_back(pool[k]);
      // If fewer than two were found, the team keeps its regular pair instead of a half-filled
      // card.
      if (hardcore.size() == 2) {
        a = hardcore[0];
        b = hardcore[1];
      }
    }
    f.sideA = std::to_string(a->v[0].id);
    f.sideB = std::to_string(b->v[0].id);
    // Every third team is named after its members, as with teams 0, 3 and 18. The remaining
    // women's teams add their number to a drawn noun, so that two equal draws still give different
    // names. These names are not entered in usedNames_.
    f.name = i % 3 == 0 ? a->v[0].name + " & " + b->v[0].name
             : ladies   ? "Lady " + rng_.Pick(GIMMICK_NOUN) + "s " + std::to_string(i)
                        : teamNames[static_cast<std::size_t>(i) % teamNames.size()];
    f.cashCost = 1500 + 250 * i;
    f.rarity = i % 5 == 4 ? "Rare" : i % 2 ? "Uncommon" : "Common";
    f.flavorText = "A tag team that trains together and travels together.";
    f.cardClass = "TagTeam";
    f.skill = rng_.Range(1, 4);
    f.push = rng_.Range(1, 3);
    // Teams 3, 7, 11, 15 and 19 have no finisher of their own; the others take the table entry
    // with their own number.
    f.finisher = i % 4 == 3 ? "" : FINISHERS[static_cast<std::size_t>(i)].first;
    f.victoryLine = "The team celebrates on the top rope!";
    if (i == 19) f.regVersion = Id(640);  // a gold repeat of the first team
    WriteFlavor(x, f);
  }
}

// Writes ids 660 to 667. The men come from entries 40 to 47 and the women from 10 to 17, which the
// teams do not use, so nobody is both in a team card and in a couple card. A change of either
// start needs a check against WriteTeams.
void Catalogue::WriteCouples(Xml& x) {
  const auto men = Pool(true);
  const auto women = Pool(false);
  for (int i = 0; i < 8; ++i) {
    Flavor f;
    f.id = Id(660 + i);
    const Character* man = men[static_cast<std::size_t>(40 + i) % men.size()];
    const Character* woman = women[static_cast<std::size_t>(10 + i) % women.size()];
    f.sideA = std::to_string(man->v[0].id);
    f.sideB = std::to_string(woman->v[0].id);
    f.name = i % 2 == 0 ? man->v[0].name + " & " + woman->v[0].name : "The " + rng_.Pick(GIMMICK_ADJ) + " Hearts";
    f.cashCost = 2000 + 300 * i;
    f.rarity = i % 3 == 2 ? "Uncommon" : "Common";
    f.flavorText = "They arrive together and leave together.";
    f.cardClass = "Couples";
    f.skill = rng_.Range(1, 3);
    f.pop = rng_.Range(1, 3);
    f.victoryLine = "A kiss blown to the crowd!";
    WriteFlavor(x, f);
  }
}

void Catalogue::WriteSponsors(Xml& x) {
  // Collects what all these cards share. The icon argument is the base number of an icon
  // character, and a nonzero one also turns the card into a rare Executive.
  const auto add = [&](int id, const std::string& name, int icon, int cash, double match, int cashCost) {
    Flavor f;
    f.id = Id(id);
    // Zero means no icon and has to stay zero; shifting it would name a card in every copy but the
    // first.
    f.icon = icon ? Id(icon) : 0;
    f.name = name;
    f.cash = cash;
    f.match = match;
    f.cashCost = cashCost;
    // The limit is exclusive, so a price of 6000 is Uncommon while 5000 is still Common.
    f.rarity = icon ? "Rare" : cashCost > 5000 ? "Uncommon" : "Common";
    f.cardClass = icon ? "Executive" : "Sponsor";
    f.flavorText = "A backer who likes to see the logo on the apron.";
    WriteFlavor(x, f);
  };
  static const std::vector<std::string> brands = {
      "Brackenford Mills", "Quarry Cola",        "Saltwick Tyres",  "Ashgate Radio",     "Fernhaven Bakery",
      "Gull Air",          "Kestrel Watches",    "Larkfield Dairy", "Oakmouth Hardware", "Redridge Motors",
      "Thornbury Tea",     "Wolfgate Insurance", "Cinderfield Gym", "Millhaven Shoes",   "Harrow Point Diner",
      "Ellstone Paints",   "Brackbury Bank",     "Saltenford Soap", "Ashwick Coffee"};
  // Ids 252 to 270 are free and pay 10, 15 and so on up to 100. The id, the brand and the pay all
  // follow from the position in the list.
  for (int i = 0; i < 19; ++i) add(252 + i, brands[static_cast<std::size_t>(i)], 0, 10 + 5 * i, 0, 0);
  // WriteMatches lists 589, 590 and 591 as forced draws, so these ids must change in both places.
  add(589, "Time Limit Draw", 0, 0, 0, 4000);
  add(590, "Double Count Out", 0, 0, 0, 4000);
  add(591, "Double Disqualification", 0, 0, 0, 4000);
  add(618, "#1 Contender Stipulation - World Title", 0, 0, 0.5, 6000);
  add(619, "#1 Contender Stipulation - Continental Title", 0, 0, 0.5, 6000);
  add(620, "#1 Contender Stipulation", 0, 0, 0.5, 6000);
  add(621, "#1 Contender Stipulation - Tag Title", 0, 0, 0.5, 6000);
  add(622, "#1 Contender Stipulation - Ladies Title", 0, 0, 0.5, 6000);
  add(623, "#1 Contender Stipulation - Second Belt", 0, 0, 0.5, 6000);
  add(731, "Heated Rematch", 0, 0, 0.25, 5000);
  add(1382, "\"Zestor\" Fizz Placement", 0, 40, 0, 3000);
  add(1383, "\"Crunchwell\" Snack Placement", 0, 45, 0, 3000);
  add(1384, "\"Glimmerline\" Phone Placement", 0, 50, 0, 3000);
  add(1385, "\"Roadwise\" Van Placement", 0, 55, 0, 3000);
  add(1393, "Dure Dovu", 0, 150, 0, 0);
  // The icons 164, 165 and 168 lie in the block of icon characters, 162 to 169.
  add(1394, "Chairman of the Board", 164, 250, 0, 12000);
  add(1395, "The Silent Partner", 165, 300, 0, 14000);
  add(1396, "Oakmouth Shipping", 168, 120, 0, 8000);
  add(1397, "Gullhaven Ferries", 0, 60, 0, 2500);
  add(1398, "Kestrelgate Lumber", 0, 70, 0, 2500);
  add(1399, "Larkstone Quarries", 0, 80, 0, 2500);
}

void Catalogue::WriteEvents(Xml& x) {
  // Works with base ids and base icons; both are shifted in the loop that writes the cards, not in
  // the tables.
  struct Event {
    int id;
    std::string name;
    std::string cls;
    int icon;
    std::string align, status, type;
  };
  std::vector<Event> events = {
      {222, "Hometown Hero Night", "Event", 0, "All", "All", "All"},
      {251, "Veteran Manager", "Manager", 0, "All", "All", "All"},
      {507, "Promo Code Mystery Guest", "Event", 0, "All", "All", "All"},
      {743, "Champion's Escort", "Event", 0, "All", "All", "All"},
      {744, "Tag Champions' Escort", "Event", 0, "All", "All", "All"},
      {745, "Upset Special", "Event", 0, "All", "All", "All"},
  };
  static const std::vector<std::string> managers = {"Silver-Tongued Agent",
                                                    "Ringside Accountant",
                                                    "The Cornerman",
                                                    "Mouthpiece Deluxe",
                                                    "The Bodyguard",
                                                    "Road Agent",
                                                    "Talent Scout",
                                                    "Old Trainer",
                                                    "Hype Specialist",
                                                    "The Consigliere",
                                                    "Gym Owner",
                                                    "Wardrobe Chief",
                                                    "Valet of Honor",
                                                    "Cutman",
                                                    "Stats Keeper",
                                                    "Scheduler"};
  // Sixteen cards, 600 to 615, with one kind of condition in turn: alignment for remainder 1,
  // status for 2, style for 3. The later ifs overwrite single cards and so have to follow the
  // general rules.
  for (int i = 0; i < 16; ++i) {
    Event e{600 + i, managers[static_cast<std::size_t>(i)], "Manager", 0, "All", "All", "All"};
    // Cards 1 and 9 ask for "Good", 5 and 13 for "Bad". These are wider groups than the single
    // entries in ALIGNS.
    if (i % 4 == 1) e.align = i % 8 == 1 ? "Good" : "Bad";
    // Card 2 gives 1 + 2 = 3, Upper_Midcard, and card 14 gives 1 + 4 = 5, Legendary. The added 1
    // keeps the status from ever being Jobber.
    if (i % 4 == 2) e.status = STATUSES[static_cast<std::size_t>(1 + i % 5)];
    if (i % 4 == 3) e.type = STYLES[static_cast<std::size_t>(i) % STYLES.size()];
    if (i == 4) e.align = "Tweener";
    if (i == 8) e.align = "Heroic";
    // With another class these two also lose the manager extras below, as those are given by class
    // name.
    if (i == 12) e.cls = "Tag";
    if (i == 13) e.cls = "Faction";
    events.push_back(e);
  }
  events.push_back({616, "Visiting Legend", "Trainer", 169, "All", "All", "All"});
  events.push_back({617, "Head Trainer", "Trainer", 166, "All", "All", "All"});
  // The draws happen here in list order, so a card inserted in the middle changes the bonuses of
  // all cards after it.
  for (const auto& e : events) {
    Flavor f;
    f.id = Id(e.id);
    f.icon = e.icon ? Id(e.icon) : 0;
    f.name = e.name;
    f.cardClass = e.cls;
    // For id 600 the remainder by 7 is 5, which makes 2000 + 2500 = 4500. The two free ones have
    // to be excepted by id.
    f.cashCost = e.id == 222 || e.id == 507 ? 0 : 2000 + (e.id % 7) * 500;
    f.rarity = e.icon ? "Rare" : e.id % 3 == 0 ? "Uncommon" : "Common";
    f.flavorText = "Someone in the corner who changes how the night goes.";
    f.align = e.align;
    f.status = e.status;
    f.type = e.type;
    f.skill = rng_.Range(0, 3);
    f.mic = rng_.Range(0, 3);
    f.pop = rng_.Range(0, 3);
    // Cards other than managers skip these two draws, so changing a card's class also shifts the
    // bonuses of later cards.
    f.wMic = e.cls == "Manager" ? rng_.Range(1, 3) : 0;
    f.wPop = e.cls == "Manager" ? rng_.Range(0, 2) : 0;
    // Managers with odd ids favour Mic and those with even ids Pop; other classes leave it empty.
    f.managerFocus = e.cls == "Manager" ? (e.id % 2 ? "Mic" : "Pop") : "";
    // Gives one manager the card of character 45 and another that of 72, the same two that some
    // mic spots name in their Block field.
    if (e.id == 606 || e.id == 611) f.blockManager = Id(e.id == 606 ? 45 : 72);
    WriteFlavor(x, f);
  }
}

void Catalogue::WriteMerch(Xml& x) {
  // 25 four-version characters and 15 single ones, none printed Jobber or local.
  std::vector<const Character*> owners;
  for (const auto& c : characters_) {
    const int n = c.number - offset_;
    // Status 0 is shut out, and the ranges leave out the icon characters, the scattered singles
    // and the locals.
    const bool eligible = c.statusA >= 1 && ((n >= 1 && n <= 40) || (n >= 41 && n <= 161));
    if (!eligible) continue;
    // Counted anew for each candidate from the owners so far; the number of single ones is the
    // rest. With the present statuses the owners are 1 to 27 without 7 and 19, then 41 to 57
    // without 43 and 55.
    const std::size_t four = static_cast<std::size_t>(
        std::count_if(owners.begin(), owners.end(), [](const Character* o) { return o->fourVersions; }));
    if (c.fourVersions && four < 25)
      owners.push_back(&c);
    else if (!c.fourVersions && owners.size() - four < 15)
      owners.push_back(&c);
    // Both quotas are full at 25 + 15, so the remaining characters cannot be added.
    if (owners.size() == 40) break;
  }
  static const std::vector<std::string> goods = {"T-Shirt", "Foam Finger", "Action Figure", "Poster", "Lunchbox"};
  for (std::size_t i = 0; i < owners.size(); ++i) {
    const Character* c = owners[i];
    Flavor f;
    // Forty cards, 1260 to 1299, if both quotas are filled.
    f.id = Id(1260 + static_cast<int>(i));
    f.name = c->v[0].name + " " + goods[i % goods.size()];
    f.cashCost = 1000 + 100 * static_cast<int>(i);
    f.rarity = "Common";
    f.flavorText = "Sold at the merch table every show night.";
    f.cardClass = "Merch";
    // The version id already contains the offset of the copy, so it does not go through Id again.
    f.maxOut = c->v[0].id;
    const int start = 50 + 10 * static_cast<int>(i % 5);
    // Five amounts rising in equal steps. Card 0 starts at 50 with steps of 25 and gives 50, 75,
    // 100, 125 and 150; card 1 starts at 60 with steps of 30 and ends at 180.
    for (int k = 0; k < 5; ++k) f.merchCash.push_back(start + k * (25 + static_cast<int>(i % 3) * 5));
    WriteFlavor(x, f);
  }
}

// Takes no draws. The two sides are faction ids, 1 to 24, and not cards, so they are not shifted:
// the factions are written once and shared by all copies.
void Catalogue::WriteFeuds(Xml& x) {
  for (int i = 0; i < 19; ++i) {
    Flavor f;
    f.id = Id(670 + i);
    // Twelve neighbour pairs (1 v 2, 3 v 4 ...) and seven across the list.
    const int a = i < 12 ? 2 * i + 1 : (i - 12) * 3 + 1;
    // For i = 12 the pair is 1 and 10, for 13 it is 4 and 13. The remainder matters for the last
    // two: i = 18 gives 19 and 27 % 24 + 1 = 4 instead of a faction past the end.
    const int b = i < 12 ? 2 * i + 2 : ((i - 12) * 3 + 9) % 24 + 1;
    f.sideA = std::to_string(a);
    f.sideB = std::to_string(b);
    // Subtracts 1 because ids count from 1 and the list from 0.
    f.name = FACTION_NAMES[static_cast<std::size_t>(a - 1)] + " vs " + FACTION_NAMES[static_cast<std::size_t>(b - 1)];
    f.cashCost = 3000 + 200 * i;
    f.rarity = i % 4 == 3 ? "Rare" : "Uncommon";
    f.flavorText = "Two camps, one locker room, no peace.";
    f.cardClass = "Feud";
    // Runs through 0.25, 0.3, 0.35, 0.4 and 0.45 and starts again.
    f.match = 0.25 + 0.05 * (i % 5);
    f.push = 2;
    WriteFlavor(x, f);
  }
}

void Catalogue::WriteBlood(Xml& x) {
  const auto men = Pool(true);
  const auto women = Pool(false);
  std::vector<int> ids;
  // Leaves out 731, which WriteSponsors uses for its rematch card; 22 ids remain.
  for (int id = 720; id <= 742; ++id)
    if (id != 731) ids.push_back(id);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Flavor f;
    f.id = Id(ids[i]);
    const auto& pool = i % 4 == 3 ? women : men;
    // Up to four neighbours starting at k are used. Taking the remainder by size - 4 keeps k + 3
    // inside the list, which needs a pool of more than four. The first card has k = 7, so men 7
    // and 8 of the pool meet.
    const std::size_t k = (i * 4 + 7) % (pool.size() - 4);
    const bool doubles = i % 3 == 2;
    f.sideA = std::to_string(pool[k]->v[0].id);
    f.sideB = std::to_string(pool[k + 1]->v[0].id);
    // Every third card is two against two, with both members of a side in one comma-separated
    // text: entries k and k + 2 against k + 1 and k + 3.
    if (doubles) {
      f.sideA += "," + std::to_string(pool[k + 2]->v[0].id);
      f.sideB += "," + std::to_string(pool[k + 3]->v[0].id);
    }
    f.name =
        doubles ? "Bad Blood Quartet " + std::to_string(i + 1) : pool[k]->v[0].name + " vs " + pool[k + 1]->v[0].name;
    f.cashCost = 2500 + 150 * static_cast<int>(i);
    f.rarity = i % 5 == 0 ? "Rare" : "Uncommon";
    f.flavorText = "It stopped being business a long time ago.";
    f.cardClass = "Blood";
    f.match = 0.5 + 0.25 * static_cast<double>(i % 3);
    // Overrides class and name set above while keeping the two sides, so this block has to come
    // after them. The icon is character 167.
    if (ids[i] == 742) {
      f.icon = Id(167);
      f.cardClass = "Agent";
      f.name = "The Instigator";
    }
    // Marks this card as a repeat of the first blood card, in the way the last team points to the
    // first.
    if (ids[i] == 741) f.regVersion = Id(720);
    WriteFlavor(x, f);
  }
}

// Writes its own cards rather than using WriteFlavor, because matches have other fields. It takes
// no draws; everything follows from the id or from the position in the list.
void Catalogue::WriteMatches(Xml& x) {
  static const std::vector<std::string> names = {
      "Standard Match",    "Lights Out Match",  "Steel Cage Match",       "Ladder Match",         "Tables Match",
      "Street Fight",      "Submission Match",  "Iron Hour Match",        "Falls Count Anywhere", "Lumberjack Match",
      "Strap Match",       "Barbed Rope Match", "Shark Cage Match",       "Casket Match",         "Doom Cage Match",
      "Trash Can Brawl",   "Boot Camp Match",   "Two Out of Three Falls", "Last One Standing",    "No Holds Barred",
      "Parking Lot Brawl", "Dog Collar Match",  "Pillow Fight",           "Bunkhouse Brawl",      "Chain Match"};
  // 226 to 250 come first and pair up with the 25 names by position. The three ids after them have
  // no entry there.
  std::vector<int> ids;
  for (int id = 226; id <= 250; ++id) ids.push_back(id);
  ids.push_back(904);
  ids.push_back(905);
  ids.push_back(1258);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    x.Open("card");
    x.Field("Card", Id(id));
    x.Field("Icon", 0);
    // The three extra ids have to be tested first: their positions 25 to 27 are beyond the end of
    // the name list, and names[i] is evaluated only when none of them matches.
    const std::string name = id == 904    ? "Loser Leaves Town"
                             : id == 905  ? "Special Referee Match"
                             : id == 1258 ? "Crossover Dream Match"
                                          : names[i];
    x.Field("Name", name);
    // Card 226 is the plain match: free to own and to play, without bonuses and with the lowest
    // injury chance. Each of these lines tests for it separately.
    x.Field("CashCost", id == 226 ? 0 : 1000 + 150 * static_cast<int>(i));
    x.Field("Rarity", i % 6 == 5 ? "Rare" : i % 2 ? "Uncommon" : "Common");
    x.Field("FlavorText", "Anything can happen once the bell rings.");
    // 226 and all ids divisible by 4, such as 228 and 904, carry the three draw results written by
    // WriteSponsors as 589 to 591.
    const bool draws = id == 226 || id % 4 == 0;
    x.Field("ForcedDraw",
            draws ? std::to_string(Id(589)) + "," + std::to_string(Id(590)) + "," + std::to_string(Id(591)) : "");
    x.Field("CostToPlay", id == 226 ? 0 : 500 + 100 * static_cast<int>(i % 8));
    x.Field("WrestlerType", STYLES[i % STYLES.size()]);
    // Selects the rough matches by id. The flag fills the Hardcore block and raises the injury
    // chance to 6.5, so both stay in step.
    const bool brutal = (id >= 228 && id <= 238) || id == 241 || id == 245 || id == 249;
    x.Open("Bonuses");
    x.Field("Skill", id == 226 ? 0 : 2 + static_cast<int>(i % 3));
    x.Field("Mic", 0);
    x.Field("Pop", 0);
    x.Field("Push", id == 226 ? 0 : 1 + static_cast<int>(i % 2));
    x.Float("Match", 0);
    x.Field("Cash", 0);
    x.Close("Bonuses");
    x.Open("Hardcore");
    x.Field("Skill", brutal ? 3 : 0);
    x.Field("Mic", 0);
    x.Field("Pop", 0);
    x.Field("Push", brutal ? 2 : 0);
    x.Float("Match", 0);
    x.Field("Cash", 0);
    x.Close("Hardcore");
    x.Float("InjuryChance", brutal ? 6.5 : id == 226 ? 1.0 : 2.5);
    // The parts in brackets are placeholders and must reach the file unchanged, in this line and
    // in the female one.
    x.Field("ResultsLine", "(WINNING WRESTLER) defeats (LOSING WRESTLER) in a " + name + "!");
    x.Field("FemaleResultsLine", "(WINNING WRESTLER) outlasts (LOSING WRESTLER) in a " + name + "!");
    x.Close("card");
  }
}

void Catalogue::WriteMicSpots(Xml& x) {
  static const std::vector<std::string> names = {"Opening Promo",
                                                 "Ringside Interview",
                                                 "Backstage Rant",
                                                 "Contract Signing",
                                                 "State of the Union",
                                                 "Open Challenge",
                                                 "Town Hall",
                                                 "Talk Show Segment",
                                                 "Retirement Tease",
                                                 "Apology Tour",
                                                 "Press Conference",
                                                 "Championship Celebration",
                                                 "Hometown Address",
                                                 "Call Out",
                                                 "Face to Face",
                                                 "Roast Battle",
                                                 "Trophy Ceremony",
                                                 "Sermon from the Turnbuckle",
                                                 "Debate Night",
                                                 "Weigh In",
                                                 "Split Screen Promo",
                                                 "Tag Team Summit",
                                                 "Locker Room Speech",
                                                 "Fan Appreciation",
                                                 "Farewell Address",
                                                 "Throwback Promo",
                                                 "Midnight Monologue",
                                                 "Parking Lot Ambush Talk",
                                                 "War of Words",
                                                 "Duet Promo",
                                                 "Two Microphone Standoff"};
  // Gives 18 + 2 + 8 + 3 = 31 ids for exactly 31 names, matched by position. An id added without a
  // name would read past the end of the list, and one put in the middle would rename everything
  // after it.
  std::vector<int> ids;
  for (int id = 297; id <= 314; ++id) ids.push_back(id);
  ids.push_back(552);
  ids.push_back(553);
  for (int id = 592; id <= 599; ++id) ids.push_back(id);
  for (int id = 1203; id <= 1205; ++id) ids.push_back(id);
  static const char* checks[] = {"EASY", "MEDIUM", "HARD"};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int id = ids[i];
    x.Open("card");
    x.Field("Card", Id(id));
    x.Field("Icon", 0);
    x.Field("Name", names[i]);
    x.Field("CashCost", id <= 298 ? 0 : 800 + 100 * static_cast<int>(i));
    x.Field("Rarity", i % 5 == 4 ? "Rare" : i % 2 ? "Uncommon" : "Common");
    x.Field("FlavorText", "Somebody has something to say.");
    x.Field("Year", 1980 + static_cast<int>(i % 20));
    x.Field("Limit", 1 + static_cast<int>(i % 3));
    // The last three ids need exactly two speakers; for all others the minimum is 1 and the
    // maximum cycles from 1 to 5, so the minimum never exceeds the maximum.
    const bool pair = id >= 1203 && id <= 1205;
    const int maxW = pair ? 2 : 1 + static_cast<int>(i % 5);
    x.Field("WrestlerMin", pair ? 2 : 1);
    x.Field("WrestlerMax", maxW);
    x.Field("PassCheck", checks[i % 3]);
    x.Field("SyncEffect", i % 4 == 0 ? "Crowd" : "None");
    x.Open("TypesBonus");
    x.Field("TypeBonusA", STYLES[(i + 5) % STYLES.size()]);
    x.Field("TypeBonusB", STYLES[(i + 6) % STYLES.size()]);
    x.Field("MaxOut", maxW);
    x.Close("TypesBonus");
    x.Open("Results");
    x.Field("Pass", "(WRESTLER) appears and has the crowd hanging on every word.");
    // Positions 6, 13, 20 and 27 have an empty fail text, so the field is present but blank.
    x.Field("Fail", i % 7 == 6 ? "" : "(WRESTLER) appears and the crowd starts chanting for someone else.");
    x.Close("Results");
    // A few are bound to a span of calendar years; the rest are always bookable.
    const bool years = i % 6 == 3;
    // The first year is 1981 to 1985 and the final one 1988 to 1994, so the span is never
    // reversed. Zero in both means no limit.
    x.Field("FirstActiveYear", years ? 1981 + static_cast<int>(i % 5) : 0);
    x.Field("FinalActiveYear", years ? 1988 + static_cast<int>(i % 7) : 0);
    x.Field("CostToPlay", id <= 302 ? 0 : 300 + 50 * static_cast<int>(i % 6));
    // Applies to positions 8, 17 and 26. The ids are the cards of characters 45 and 72.
    x.Field("Block", i % 9 == 8 ? std::to_string(Id(45)) + "," + std::to_string(Id(72)) : "");
    x.Close("card");
  }
}

void Catalogue::WriteSkits(Xml& x) {
  struct Skit {
    int id;
    int min, max;
    int icon;
    std::string name;
  };
  // Id, cast limits and icon are set by hand; price, year, styles and limits of use follow from
  // the position. A skit inserted in the middle therefore changes the generated values of those
  // behind it, while one added at the end leaves the others alone.
  std::vector<Skit> skits = {
      {289, 1, 2, 0, "Spotlight Moment"},
      {290, 1, 3, 0, "Backstage Banter"},
      {291, 1, 2, 0, "Vending Machine Mixup"},
      {292, 1, 1, 0, "Parking Lot Jump"},
      {293, 2, 1, 0, "Two on One Beatdown"},
      {294, 2, 2, 0, "Locker Room Brawl"},
      {295, 3, 2, 0, "Catering Ambush"},
      {296, 3, 3, 0, "Stairwell Stampede"},
      {323, 1, 4, 0, "Birthday Cake Incident"},
      {324, 2, 4, 0, "Interview Gone Wrong"},
      {325, 1, 5, 0, "Wrong Locker Room"},
      {500, 2, 5, 0, "Limousine Arrival"},
      {501, 1, 3, 0, "Fan Meet and Greet"},
      {548, 1, 6, 0, "Trophy Unveiling"},
      {549, 2, 6, 0, "Hall Monitor"},
      {550, 1, 4, 0, "Talent Show"},
      {551, 1, 2, 0, "Gym Session"},
      {782, 1, 2, 162, "Celebrity Guest Host"},
      {783, 1, 2, 163, "Celebrity Timekeeper"},
      {799, 2, 3, 0, "Road Trip Van"},
      {1206, 1, 3, 0, "Training Montage"},
      {1207, 2, 4, 0, "Film Study"},
      {1208, 1, 1, 0, "Merch Table Pitch"},
      {1219, 1, 2, 0, "Solo Workout"},
      {1220, 3, 3, 0, "Team Photo Shoot"},
      {1221, 4, 4, 0, "Tag Team Huddle"},
      {1222, 5, 5, 0, "Stable Meeting"},
      {1223, 6, 6, 0, "Six Pack Summit"},
      {1224, 1, 3, 0, "Quiet Reflection"},
  };
  for (std::size_t i = 0; i < skits.size(); ++i) {
    const Skit& s = skits[i];
    x.Open("card");
    x.Field("Card", Id(s.id));
    // Base ids of icon characters, shifted here; zero stays zero.
    x.Field("Icon", s.icon ? Id(s.icon) : 0);
    x.Field("Name", s.name);
    x.Field("CashCost", s.id == 289 || s.id == 292 ? 0 : 900 + 100 * static_cast<int>(i));
    x.Field("Rarity", s.icon ? "Rare" : i % 2 ? "Uncommon" : "Common");
    x.Field("FlavorText", "Cameras roll backstage.");
    x.Field("Year", std::to_string(1980 + static_cast<int>(i % 20)));
    x.Field("Limit", 1 + static_cast<int>(i % 2));
    x.Field("WrestlerMin", s.min);
    x.Field("WrestlerMax", s.max);
    // The two styles are four places apart in a list of ten, so they always differ.
    x.Field("WrestlerType", STYLES[i % STYLES.size()] + ", " + STYLES[(i + 4) % STYLES.size()]);
    x.Field("PassCheck", "MEDIUM");
    x.Field("SyncEffect", "None");
    x.Open("Results");
    x.Field("Pass", "(WRESTLER) appears and the segment is the talk of the night.");
    x.Field("Fail", "(WRESTLER) appears and nobody laughs.");
    x.Close("Results");
    const bool years = i % 7 == 4;
    // First years run from 1982 to 1985 and final years from 1990 to 1995, with zeros for a skit
    // that is not bound to a time.
    x.Field("FirstActiveYear", years ? 1982 + static_cast<int>(i % 4) : 0);
    x.Field("FinalActiveYear", years ? 1990 + static_cast<int>(i % 6) : 0);
    x.Field("CostToPlay", 200 + 50 * static_cast<int>(i % 5));
    x.Field("Block", i % 10 == 9 ? std::to_string(Id(61)) : "");
    x.Close("card");
  }
}

void Catalogue::WriteVenues(Xml& x) {
  // size and region are indexes into SIZES and REGIONS. Venue 271 has size 0 and region 3, so it
  // is written as "Small" and "NAC".
  struct Venue {
    int id;
    std::string name;
    int multiplier;
    int size;
    int region;
    std::string limit;
  };
  const std::vector<Venue> venues = {
      {271, "Brackenford Rec Hall", 5, 0, 3, "ALL"},
      {272, "Gullhaven Armory", 5, 0, 4, "ALL"},
      {273, "Saltwick Fairgrounds", 5, 1, 5, "ALL"},
      {274, "Kestrel Point Pavilion", 4, 0, 1, "REG"},
      {275, "Thornbury Civic Centre", 4, 1, 2, "ALL"},
      {276, "Larkfield Coliseum", 3, 2, 3, "P4V"},
      {277, "Oakmouth Dome", 3, 3, 4, "P4V"},
      {278, "Ashgate Field House", 4, 1, 5, "REG"},
      {279, "Redridge Ballroom", 6, 0, 6, "ALL"},
      {280, "Cinderfield Arena", 3, 2, 1, "ALL"},
      {281, "Harrow Point Gardens", 3, 2, 2, "P4V"},
      {282, "Millhaven Stadium", 2, 3, 0, "P4V"},
      {283, "Wolfgate Warehouse", 0, 0, 3, "REG"},
      {284, "Fernhaven Expo Hall", 4, 1, 4, "ALL"},
      {285, "Quarrystone Bowl", 2, 3, 5, "ALL"},
      {286, "Ellridge Sports Palace", 3, 2, 6, "ALL"},
      {287, "Lark Bay Amphitheatre", 4, 1, 1, "REG"},
      {288, "Home Town Gym", 5, 0, 0, "ALL"},
      {696, "Gilded Span of Saltmouth", 3, 2, 2, "ALL"},
      {697, "Thunder Valley Arena", 3, 1, 3, "ALL"},
      {701, "Ember Falls Dome", 2, 3, 4, "P4V"},
      {707, "Kestrelhaven Hall of Fame", 3, 2, 5, "ALL"},
      {711, "Midnight Palace", 2, 3, 6, "ALL"},
      {717, "Cindermouth Colosseum", 3, 2, 1, "ALL"},
  };
  static const char* rails[] = {"A", "B", "C", "D"};
  for (std::size_t i = 0; i < venues.size(); ++i) {
    const Venue& v = venues[i];
    x.Open("card");
    x.Field("Card", Id(v.id));
    x.Field("Icon", 0);
    x.Field("Name", v.name);
    x.Field("CashCost", 0);  // worked out at load from multiplier and seats
    x.Field("Rarity", v.size >= 2 ? "Rare" : v.size == 1 ? "Uncommon" : "Common");
    x.Field("FlavorText", "The doors open at seven sharp.");
    x.Field("CashMultiplier", v.multiplier);
    // Everything else in the block is derived from this. With 1000 the others are 2500, 5000 and
    // 12000, so the four sizes always rise.
    const int small = 1000 + 250 * static_cast<int>(i % 4);
    x.Open("Capacity");
    x.Field("Small", small);
    x.Field("Medium", small * 2 + 500);
    x.Field("Large", small * 5);
    // The largest base is 1750 and gives 19500, so the cap is not reached now; it keeps a raised
    // base from going past 20000.
    x.Field("Max", std::min(20000, small * 10 + 2000));
    x.Close("Capacity");
    x.Field("VenueLimit", v.limit);
    // Every third venue gets a number from 1 to 24, written as it is and not shifted for further
    // copies.
    x.Field("Focus", i % 3 == 0 ? std::to_string(1 + static_cast<int>(i) % 24) : "");
    x.Field("Region", REGIONS[static_cast<std::size_t>(v.region)]);
    x.Field("Size", SIZES[static_cast<std::size_t>(v.size)]);
    // The colour below is filled under the same condition, so a venue without mats has an empty
    // one.
    x.Flag("Mats", i % 2 == 0);
    x.Field("MatsHex", i % 2 == 0 ? "3A5FCD" : "");
    x.Field("Rails", rails[i % 4]);
    x.Field("RailsHex", i % 3 == 0 ? "B22222" : "444444");
    x.Field("Floor", i % 2 ? "wood" : "concrete");
    x.Field("FloorShade", i % 3 ? "grey" : "black");
    x.Close("card");
  }
}

void Catalogue::WriteXFactors(Xml& x) {
  static const std::vector<std::string> names = {"Run-In from the Crowd",
                                                 "Surprise Partner",
                                                 "Outside Trip",
                                                 "Stolen Finisher",
                                                 "First Blood",
                                                 "Crimson Mask",
                                                 "Referee Bump",
                                                 "Through the Table",
                                                 "Botched Spot",
                                                 "Sudden Death Rules",
                                                 "No Count-Outs",
                                                 "Tornado Rules",
                                                 "Lights Go Out",
                                                 "Fans Bring Weapons",
                                                 "Time Limit Doubled",
                                                 "Folding Chair",
                                                 "Kendo Stick",
                                                 "Trash Can Lid",
                                                 "Steel Steps",
                                                 "Fire Extinguisher",
                                                 "Cookie Sheet",
                                                 "Wooden Pallet",
                                                 "Toolbox",
                                                 "Broom Handle",
                                                 "Guitar Case",
                                                 "Brass Bell",
                                                 "Chain Wrap",
                                                 "Firecracker Finish",
                                                 "Pyro Blast",
                                                 "Shockwave Finish"};
  for (int i = 0; i < 30; ++i) {
    // Ids 808 to 837 belong to the thirty names by position, and the id ranges below select names:
    // 817 to 822 are "Sudden Death Rules" to "Time Limit Doubled", 823 to 833 "Folding Chair" to
    // "Brass Bell". Moving a name means checking these ranges.
    const int id = 808 + i;
    const bool match = id >= 817 && id <= 822;
    const bool weapon = id >= 823 && id <= 833;
    x.Open("card");
    x.Field("Card", Id(id));
    x.Field("Icon", 0);
    x.Field("Name", names[static_cast<std::size_t>(i)]);
    x.Field("CashCost", 1500 + 100 * i);
    x.Field("Rarity", i % 5 == 4 ? "Rare" : i % 2 ? "Uncommon" : "Common");
    x.Field("FlavorText", "Nobody planned for this.");
    x.Field("Type", match ? "Match" : "Side");
    // The list would give 814 the entry at position 6, "Pure_Evil", so its alignment is set by id.
    x.Field("Allignment", id == 814 ? "Dirty" : ALIGNS[static_cast<std::size_t>(i) % ALIGNS.size()]);
    // 834, "Chain Wrap", counts as hardcore but keeps the crowd art, because it is outside the
    // weapon range.
    x.Flag("Hardcore", weapon || id == 834);
    x.Float("BackfireRoll", i % 4 == 0 ? 0.0 : 0.1 + 0.05 * (i % 3));
    x.Float("UniversalRoll", 0.5 + 0.05 * (i % 6));
    // Writes one outcome block. The injury, victim and DQ chances are the same for pass and fail;
    // rating, push and cash vary.
    const auto roll = [&x](const char* name, double rating, int push, int cash) {
      x.Open(name);
      x.Float("Rating", rating);
      x.Float("Injury", 0.1);
      x.Float("Victim", 0.15);
      x.Float("DQ", 0.05);
      x.Field("Push", push);
      x.Field("Cash", cash);
      x.Close(name);
    };
    // A pass adds 0.25 to 0.4 to the rating, 3 to 5 push and 500 to 900 cash. The fail block below
    // takes away a fixed 0.25 and 2 to 4 push and leaves the cash at zero.
    roll("Pass", 0.25 + 0.05 * (i % 4), 3 + i % 3, 500 + 100 * (i % 5));
    roll("Fail", -0.25, -(2 + i % 3), 0);
    x.Field("Art", weapon ? "weapon" : "crowd");
    // Names two characters twenty apart: position 0 gives cards 100 and 120, position 27 gives 127
    // and 147. All of these exist in the first block of characters.
    x.Field("Wrestlers", i % 3 == 0 ? std::to_string(Id(100 + i)) + "," + std::to_string(Id(120 + i)) : "");
    x.Field("CrowdColor", i % 2 ? "FFD700" : "FF4500");
    x.Field("VictoryLine", i % 5 == 1 ? "" : "ATTACKER lays out VICTIM and hits the FINISHER!");
    x.Close("card");
  }
}

// Writes a flat list of ids without card elements. The ids come from several files: 1035 to 1038
// are the B versions of characters 35 to 38, 1396 is a sponsor, 616 a trainer, 596 a mic spot,
// 1207 a skit, 659 a team and 739 a blood card. Renumbering any of those must be followed here.
void Catalogue::WriteExclusive(Xml& x) const {
  const int ids[] = {95, 96, 97, 98, 1035, 1036, 1037, 1038, 1396, 616, 596, 1207, 659, 739};
  for (int id : ids) x.Field("ID", Id(id));
}

void Catalogue::WriteThird(Xml& x) const {
  // Must be base numbers that BuildCharacters creates, because the result of Find is used without
  // a null check.
  const int numbers[] = {3, 17, 42, 88, 121, 150};
  for (int n : numbers) {
    const Character* c = Find(n);
    x.Open("card");
    // Already shifted by BuildCharacters, so it is written without Id.
    x.Field("CNumber", c->number);
    x.Field("Name", c->v[0].name);
    x.Field("Tab", n % 2 ? "Legends" : "Rising");
    x.Field("Type", c->v[0].type);
    x.Close("card");
  }
}

// Ids stay 1 to 24 with no offset. Characters and feud cards refer to these plain numbers in every
// copy, which is why FILES has this file written once.
void Catalogue::WriteFactions(Xml& x) const {
  for (int i = 1; i <= 24; ++i) {
    // Neighbours feud (1 with 2, 3 with 4 ...), and a few factions carry a grudge across the list.
    std::vector<int> feuds = {i % 2 ? i + 1 : i - 1};
    // Adds the grudge for 1, 4, 7, 10 and 13, and the next line adds the way back for 10, 13, 16,
    // 19 and 22, so both sides name each other. Faction 10 is in both groups and gets "9,19,1".
    if (i + 9 <= 24 && (i - 1) % 3 == 0) feuds.push_back(i + 9);
    if (i >= 10 && (i - 10) % 3 == 0 && i - 9 >= 1) feuds.push_back(i - 9);
    std::string feud;
    for (int f : feuds) {
      // The comma goes in before each entry but the first, so there is none at the end.
      if (!feud.empty()) feud.push_back(',');
      feud.append(std::to_string(f));
    }
    if (i == 24) feud = "";  // one faction at peace with everyone
    x.Open("card");
    x.Field("Card", i);
    x.Field("Name", FACTION_NAMES[static_cast<std::size_t>(i - 1)]);
    x.Field("Bonus", 1 + i % 4);
    x.Field("Feud", feud);
    x.Field("Text", "Members of " + FACTION_NAMES[static_cast<std::size_t>(i - 1)] + " watch each other's backs.");
    x.Close("card");
  }
}

void Catalogue::WriteAchievements(Xml& x) const {
  // Titles are our own; goals stay reachable with this catalogue.
  struct Range {
    // First and last id of a group, both included. The groups below follow each other without a
    // gap from 0 to 129; keep it so when splitting one, since nothing checks for overlaps.
    int from, to;
    const char* title;
    const char* what;
    int goal;
    int reward;
  };
  const Range ranges[] = {
      {0, 0, "First Signing", "Buy a wrestler in the daily shop.", 1, 1000},
      {1, 13, "Roster Builder", "Grow and shape your roster.", 3, 2500},
      {14, 21, "Booker's Notebook", "Book segments of every kind.", 5, 3000},
      {22, 28, "Gold Standard", "Make your champions count.", 2, 5000},
      {29, 36, "Hard Knocks", "Survive the grind of the road.", 5, 4000},
      {37, 58, "Stable Collector", "Collect every member of a faction.", 3, 6000},
      {59, 79, "Crossover Pair", "Own both wrestlers of a crossover pair.", 2, 7500},
      {80, 98, "Apprentice Booker", "Learn the ropes of running a show.", 1, 1500},
      {99, 101, "Four Faces", "Own all four versions of wrestlers.", 10, 10000},
      {102, 105, "Wild Cards", "Play the X-factor cards.", 15, 5000},
      {106, 108, "Bigger Buildings", "Grow a venue to a bigger size.", 1, 8000},
      {109, 114, "Road Warrior", "Heat up every region of the map.", 1, 4000},
      {115, 128, "Title Defender", "Defend a title several shows in a row.", 5, 12000},
      {129, 129, "Product Placement", "Collect the four product placement sponsors.", 4, 15000},
  };
  for (const auto& range : ranges) {
    for (int id = range.from; id <= range.to; ++id) {
      // Position within the group, from 0. It selects the special goals, the number in the name
      // and the reward.
      const int step = id - range.from;
      int goal = range.goal;
      // Goals that vary within a group replace the table's goal, picked by the first id of the
      // group, so a moved start has to be changed here too. For 99 to 101 they are 10, 25 and 40,
      // the last being the number of characters, 1 to 40, built with four versions.
      if (range.from == 99) goal = step == 0 ? 10 : step == 1 ? 25 : 40;
      // 102 asks for 15, 103 for 30 and the other two for 5.
      if (range.from == 102) goal = step < 2 ? 15 * (step + 1) : 5;
      // Climbs from 5 to 10 over six entries and then starts again at 5.
      if (range.from == 115) goal = 5 + step % 6;
      if (range.from == 14) goal = step % 2 ? 10 : 5;
      x.Open("achievement");
      x.Field("id", id);
      // A group of one keeps the bare title; in a larger one the names are numbered from 1, such
      // as "Roster Builder 1".
      x.Field("name", range.from == range.to ? std::string(range.title)
                                             : std::string(range.title) + " " + std::to_string(step + 1));
      x.Field("description", range.what);
      x.Field("goal", goal);
      // Adds 0, 500, 1000 and 1500 in turn to the base reward.
      x.Field("reward", range.reward + 500 * (step % 4));
      x.Close("achievement");
    }
  }
}

// ------------------------------------------------------------------------------------------
// Files

using Writer = void (*)(Catalogue&, Xml&);

// One output file: its name, the function that fills it and whether further copies add to it.
struct File {
  const char* name;
  const char* item;  // for the empty-copy check only
  // A plain function pointer, so the lambdas in FILES must not capture anything; they get the copy
  // and the buffer as arguments.
  Writer write;
  // False for files whose ids do not shift, since a second pass would write the same ids again.
  bool perCopy;  // written once per copy when scaling
};

// Writes one element per text without a surrounding card. The texts do not depend on the copy, so
// with scaling the same list appears once for each copy.
void WriteTexts(Xml& x, const std::vector<std::string>& texts) {
  for (const auto& text : texts) x.Field("SegmentText", text);
}

const std::vector<std::string> HINTS = {"Book a venue that suits the size of your roster.",
                                        "Faces and heels in the same match draw a bigger crowd.",
                                        "Promote a wrestler to raise the caps of all three stats.",
                                        "Injured wrestlers can still cut a promo in a mic spot.",
                                        "Sponsors pay every show; shuffle them by reopening the show setup.",
                                        "Four versions of one wrestler unlock extra merchandise income.",
                                        "Pay-per-views need venues that allow them.",
                                        "X-factor cards can backfire even when they pass.",
                                        "Tag teams work best when both members are booked together.",
                                        "A title defended many times in a row earns an achievement.",
                                        "Feud cards reward booking two factions against each other.",
                                        "Hardcore wrestlers shine in matches with hardcore bonuses.",
                                        "Cold regions warm up when you stay away for a while.",
                                        "The house show only allows house mic spots.",
                                        "Managers add their focus bonus to mic spots or skits.",
                                        "A heated rematch is only worth it on a repeat booking.",
                                        "Jobbers can become legends if you keep promoting them.",
                                        "Blood feuds add stars when the rivals finally meet.",
                                        "Check the calendar for the next pay-per-view.",
                                        "Quick simulation skips the animation but keeps the results."};

// Combines eight first words with five second ones into 40 names, from "The Iron Brigade" on, with
// all five nouns for one word before the next. No generator is involved.
std::vector<std::string> StableNames() {
  std::vector<std::string> names;
  for (const auto& adj : {"Iron", "Velvet", "Neon", "Hollow", "Crimson", "Silent", "Golden", "Savage"}) {
    for (const auto& noun : {"Brigade", "Covenant", "Syndicate", "Collective", "Dynasty"}) {
      // Starts from a std::string because both words are plain character pointers, which cannot be
      // added to a literal.
      names.push_back(std::string("The ") + adj + " " + noun);
    }
  }
  return names;
}

// main goes through this from top to bottom. Moving teams.xml, couples.xml or events.xml past one
// another changes their contents, because they share the generator of their copy; the other
// writers take no draws.
const File FILES[] = {
    {"exclusive.xml", "ID", [](Catalogue& c, Xml& x) { c.WriteExclusive(x); }, true},
    {"teams.xml", "card", [](Catalogue& c, Xml& x) { c.WriteTeams(x); }, true},
    {"couples.xml", "card", [](Catalogue& c, Xml& x) { c.WriteCouples(x); }, true},
    {"sponsors.xml", "card", [](Catalogue& c, Xml& x) { c.WriteSponsors(x); }, true},
    {"events.xml", "card", [](Catalogue& c, Xml& x) { c.WriteEvents(x); }, true},
    {"merch.xml", "card", [](Catalogue& c, Xml& x) { c.WriteMerch(x); }, true},
    {"feuds.xml", "card", [](Catalogue& c, Xml& x) { c.WriteFeuds(x); }, true},
    {"blood.xml", "card", [](Catalogue& c, Xml& x) { c.WriteBlood(x); }, true},
    {"matches.xml", "card", [](Catalogue& c, Xml& x) { c.WriteMatches(x); }, true},
    {"micspots.xml", "card", [](Catalogue& c, Xml& x) { c.WriteMicSpots(x); }, true},
    {"skits.xml", "card", [](Catalogue& c, Xml& x) { c.WriteSkits(x); }, true},
    {"venues.xml", "card", [](Catalogue& c, Xml& x) { c.WriteVenues(x); }, true},
    {"allwrestlers.xml", "card", [](Catalogue& c, Xml& x) { c.WriteWrestlers(x); }, true},
    {"nyk.xml", "SegmentText", [](Catalogue&, Xml& x) { WriteTexts(x, HINTS); }, true},
    {"achievements.xml", "achievement", [](Catalogue& c, Xml& x) { c.WriteAchievements(x); }, false},
    {"factions.xml", "card", [](Catalogue& c, Xml& x) { c.WriteFactions(x); }, false},
    {"factionnames.xml", "SegmentText", [](Catalogue&, Xml& x) { WriteTexts(x, StableNames()); }, true},
    {"xfactor.xml", "card", [](Catalogue& c, Xml& x) { c.WriteXFactors(x); }, true},
    {"third.xml", "card", [](Catalogue& c, Xml& x) { c.WriteThird(x); }, true},
};

// Shifts the ids of each further copy clear of every reserved range (and of the run-time ids
// 100000-100005, which no base id plus a multiple of 12000 reaches).
constexpr int COPY_OFFSET = 12000;

// Enforces the rules stated at the table before anything is written. Each ordered pair is
// compared, so a name contained in another is found whichever comes first, and two equal names
// fail as well.
bool CheckFinishers() {
  for (std::size_t i = 0; i < FINISHERS.size(); ++i) {
    if (FINISHERS[i].second < 1 || FINISHERS[i].second > 21 || FINISHERS[i].second == 11) return false;
    for (std::size_t j = 0; j < FINISHERS.size(); ++j) {
      if (i != j && FINISHERS[j].first.find(FINISHERS[i].first) != std::string::npos) return false;
    }
  }
  return true;
}

// Returns the exit code 2 for a wrong command line; main uses 1 for a bad table or a file it
// cannot write.
int Usage() {
  std::cerr << "usage: tuvex-gen-catalogue [--out DIR] [--scale N] [--finishers FILE]\n";
  return 2;
}

}  // namespace

// Reads the options, checks the finisher table, builds all copies in memory and then writes file
// after file, with the finisher table last and only on request.
int main(int argc, char** argv) {
  std::filesystem::path out = "content/catalogue";
  std::filesystem::path finishers;
  int scale = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so an argument in last place without one ends in the usage text.
    // The ++i in the branches steps over the value.
    if (i + 1 >= argc) return Usage();
    if (arg == "--out")
      out = argv[++i];
    else if (arg == "--scale")
      scale = std::atoi(argv[++i]);
    else if (arg == "--finishers")
      finishers = argv[++i];
    else
      return Usage();
  }
  // atoi gives 0 for text that is not a number, so such input is turned away here too.
  if (scale < 1 || scale > 50) return Usage();
  if (!CheckFinishers()) {
    std::cerr << "finisher table is inconsistent\n";
    return 1;
  }

  // All copies live until the last file is written, so each generator carries on from one file to
  // the next just as in a run with a single copy.
  std::vector<Catalogue> copies;
  for (int copy = 0; copy < scale; ++copy) copies.emplace_back(copy * COPY_OFFSET);

  std::error_code ec;
  // The error_code form does not throw. If the directory is missing afterwards, opening the first
  // file fails and is reported there.
  std::filesystem::create_directories(out, ec);
  for (const File& file : FILES) {
    // A fresh buffer per file collects the output of all copies, so that they end up inside one
    // root element.
    Xml x;
    for (int copy = 0; copy < scale; ++copy) {
      // Files written once take their content from the first copy, whose offset is 0.
      if (copy > 0 && !file.perCopy) break;
      file.write(copies[static_cast<std::size_t>(copy)], x);
    }
    // Binary mode keeps the line ends as plain "\n" on every platform, so that the bytes do not
    // differ between systems.
    std::ofstream stream(out / file.name, std::ios::binary | std::ios::trunc);
    stream << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data-set>\n" << x.Text() << "</data-set>\n";
    // Also catches a file that could not be opened. The run stops here, and the files before it in
    // the list stay as they were written.
    if (!stream) {
      std::cerr << "cannot write " << (out / file.name).string() << "\n";
      return 1;
    }
  }
  if (!finishers.empty()) {
    std::ofstream stream(finishers, std::ios::binary | std::ios::trunc);
    // The line break goes between entries and not after the last, so the file ends without an
    // empty line.
    for (std::size_t i = 0; i < FINISHERS.size(); ++i)
      stream << FINISHERS[i].first << "," << FINISHERS[i].second << (i + 1 < FINISHERS.size() ? "\n" : "");
  }
  return 0;
}
