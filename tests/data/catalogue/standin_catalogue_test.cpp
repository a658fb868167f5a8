// The shipped stand-in catalogue: it loads cleanly, every card id the rules name exists with the
// kind it must have, and it has cases for every rule and filter.
#include "support/catalogue_fixture.h"

#include <algorithm>
#include <sstream>

#include "platform/system/Paths.h"

namespace {

using namespace tuvex;
using test::CatalogueTest;
using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// The kinds from EVENT to MERCH, leaving out none between them, all live in the loader's flavour
// table and are told apart only by card type. The other kinds have tables of their own.
enum class Kind { WRESTLER, MATCH, MIC_SPOT, SKIT, VENUE, XFACTOR, EVENT, SPONSOR, TAG_TEAM, FEUD, BLOOD, MERCH };

// Both ends are included, so Span(226, 250) gives 25 ids. A start above the end gives an empty
// list.
std::vector<int32_t> Span(int32_t from, int32_t to) {
  std::vector<int32_t> ids;
  for (int32_t id = from; id <= to; ++id) ids.push_back(id);
  return ids;
}

class StandInCatalogueTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // Read the real files, through the same resource loader the game uses.
    DataLoader::SetCatalogueSource(nullptr);
    // The result is stored and not asserted here. Each test opens with ASSERT_TRUE(loaded), so a
    // failed load ends it before any card is looked up.
    loaded = DataLoader::Instance().LoadCatalogue();
  }

  bool loaded = false;
  // The reference is bound when the fixture is built, before SetUp loads anything. Since it refers
  // to the shared loader and is no copy, the tests see the catalogue loaded later.
  const DataLoader& loader = DataLoader::Instance();

  bool Has(Kind kind, int32_t id) const {
    // Finding the id is not enough for a flavour card: a sponsor under an id that should be an
    // event must count as missing.
    const auto flavor = [&](CardType type) {
      const auto* card = loader.flavors.Find(id);
      return card && (*card)->cardType == type;
    };
    switch (kind) {
      case Kind::WRESTLER: return loader.wrestlers.Contains(id);
      case Kind::MATCH: return loader.matches.Contains(id);
      case Kind::MIC_SPOT: return loader.micSpots.Contains(id);
      case Kind::SKIT: return loader.skits.Contains(id);
      case Kind::VENUE: return loader.venues.Contains(id);
      case Kind::XFACTOR: return loader.xfactors.Contains(id);
      case Kind::EVENT: return flavor(CardType::EVENT);
      case Kind::SPONSOR: return flavor(CardType::SPONSOR);
      case Kind::TAG_TEAM: return flavor(CardType::TAG_TEAM);
      case Kind::FEUD: return flavor(CardType::FACTION_FEUD);
      case Kind::BLOOD: return flavor(CardType::BLOOD_FEUD);
      case Kind::MERCH: return flavor(CardType::MERCH);
    }
    return false;
  }

  // An unknown id gives a blank card and not a null pointer, so one missing wrestler shows up as a
  // failed check and the loop goes on. The blank is static because a reference to it is returned.
  const WrestlerBaseCard& Wrestler(int32_t id) const {
    static const WrestlerBaseCard none;
    const auto* card = loader.wrestlers.Find(id);
    return card ? **card : none;
  }
};

TEST_F(StandInCatalogueTest, LoadsWithNoErrorAndNoDuplicate) {
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(LogLinesWith("XML load failed").empty());
  EXPECT_TRUE(LogLinesWith("is missing").empty());
  EXPECT_TRUE(loader.CheckForDuplicateKeys().empty());
  // Exactly one success line is expected, so a duplicate check that logged nothing or ran twice
  // would fail here.
  EXPECT_EQ(LogLinesWith("No Duplicate Keys Found").size(), 1u);
  // Every finisher name fits the cloud save's finisher list.
  EXPECT_TRUE(loader.CheckFinisherNames().empty());
  // X-factors share the one id space too, though the diagnostic leaves them out.
  for (const auto& [id, card] : loader.xfactors) {
    EXPECT_FALSE(loader.wrestlers.Contains(id) || loader.flavors.Contains(id) || loader.matches.Contains(id) ||
                 loader.micSpots.Contains(id) || loader.skits.Contains(id) || loader.venues.Contains(id))
        << id;
  }
}

TEST_F(StandInCatalogueTest, EveryReservedIdExistsWithItsKind) {
  ASSERT_TRUE(loaded);
  // Some ids occur twice, for instance wrestler 2, which is listed by itself and also falls within
  // Span(1, 105). That does no harm, because each entry is only looked up, and it lets one row
  // change without regard to the others.
  std::vector<std::pair<Kind, std::vector<int32_t>>> table = {
      {Kind::WRESTLER, {2,   22,  8,   27, 46,  49,  6,   21,  12,  47,  48,  30,  43,  58,  135, 128, 130,  121,  571,
                        11,  124, 132, 34, 13,  24,  33,  140, 567, 569, 32,  749, 752, 112, 79,  108, 110,  144,  111,
                        158, 70,  161, 60, 574, 575, 588, 629, 689, 694, 719, 839, 866, 131, 843, 845, 9995, 10000}},
      {Kind::WRESTLER, Span(9989, 9994)},
      {Kind::WRESTLER, Span(1, 105)},
      {Kind::MATCH, Span(226, 250)},
      {Kind::MATCH, {904, 905, 1258}},
      {Kind::MIC_SPOT, Span(297, 314)},
      {Kind::MIC_SPOT, {552, 553, 1203, 1204, 1205}},
      {Kind::MIC_SPOT, Span(592, 599)},
      {Kind::SKIT, Span(289, 296)},
      {Kind::SKIT, {323, 324, 325, 500, 501, 548, 549, 550, 551, 782, 783, 799, 1206, 1207, 1208}},
      {Kind::SKIT, Span(1219, 1224)},
      {Kind::EVENT, {222, 251, 507, 743, 744, 745}},
      {Kind::EVENT, Span(600, 617)},
      {Kind::SPONSOR, Span(252, 270)},
      {Kind::SPONSOR, {589, 590, 591, 731, 1382, 1383, 1384, 1385, 1393}},
      {Kind::SPONSOR, Span(618, 623)},
      {Kind::VENUE, Span(271, 288)},
      {Kind::VENUE, {696, 697, 701, 707, 711, 717}},
      {Kind::XFACTOR, Span(808, 837)},
  };
  for (const auto& [kind, ids] : table)
    for (int32_t id : ids) EXPECT_TRUE(Has(kind, id)) << "card " << id << " kind " << static_cast<int>(kind);

  // Men and women the tutorial and the gifts rely on.
  for (int32_t id : {2, 46, 49, 8, 27, 21, 22, 10000}) EXPECT_TRUE(Wrestler(id).gender) << id;
  // The gender flag is true for men, so these ids must be women.
  for (int32_t id : {130, 571, 135, 124, 132, 9995}) EXPECT_FALSE(Wrestler(id).gender) << id;
  // 205 is also the upper limit by which the filter test below counts light men.
  EXPECT_LE(Wrestler(49).characterWeight, 205);
  // Shop wrestlers the rules name are priced and not exclusive; 34 is affordable in the tutorial.
  for (int32_t id : {34, 13, 24, 33, 140, 567, 569}) {
    EXPECT_GT(Wrestler(id).cashCost, 0) << id;
    EXPECT_FALSE(Wrestler(id).isExclusive) << id;
  }
  EXPECT_LE(Wrestler(34).cashCost, 2000);
  // Single-version characters and the jobbers and locals.
  for (int32_t id : {567, 569, 571, 574, 575, 588, 629, 689, 694, 719, 749, 752, 839, 843, 845, 866}) {
    EXPECT_GE(Wrestler(id).characterNumber, 171) << id;
    // The gimmicks table leads from a character number to the ids of that character's versions, so
    // a size of 1 means a single version.
    EXPECT_EQ(loader.gimmicks.Find(Wrestler(id).characterNumber)->size(), 1u) << id;
  }
  for (int32_t id : {9989, 9990, 9991, 9992, 9993, 9994, 9995, 10000}) {
    // These cards use their own id as character number, which is why the next line can look up the
    // gimmicks by card id.
    EXPECT_EQ(Wrestler(id).characterNumber, id);
    EXPECT_EQ(loader.gimmicks.Find(id)->size(), 1u);
    EXPECT_EQ(Wrestler(id).cashCost, 0);
  }
  for (int32_t id : Span(9989, 9994)) EXPECT_EQ(Wrestler(id).characterStatus, Status::Jobber);
  // Celebrity skits and the icon cards point at icon characters, which have one version.
  EXPECT_GT((*loader.skits.Find(782))->icon, 0);
  EXPECT_GT((*loader.skits.Find(783))->icon, 0);
  // Each entry serves both as a card id and as a character number, so an icon's one card must
  // carry the character's number as its id.
  for (int32_t n : loader.icons) {
    EXPECT_TRUE(Wrestler(n).isIcon) << n;
    EXPECT_EQ(loader.gimmicks.Find(n)->size(), 1u) << n;
  }
  EXPECT_GE(loader.icons.size(), 8u);
  EXPECT_EQ((*loader.flavors.Find(1393))->name, "Dure Dovu");
  EXPECT_FLOAT_EQ((*loader.flavors.Find(731))->bonuses.Match, 1.0f);
  for (int32_t id : {743, 744, 745}) {
    const auto& card = **loader.flavors.Find(id);
    EXPECT_EQ(card.characterAlignment, Align::All);
    EXPECT_EQ(card.characterStatus, Status::All);
    EXPECT_EQ(card.characterType, "All");
  }
  // The table above requires these three ids as sponsors, and the match rules give each a forced
  // finish. The text is compared as a whole, so order and separators count too.
  EXPECT_EQ((*loader.matches.Find(226))->forcedDraw, "589,590,591");
  // X-factor kinds.
  for (int32_t id : Span(808, 837)) {
    const auto& x = **loader.xfactors.Find(id);
    // Within 808 to 837 only the six cards from 817 to 822 are played on the match; the remaining
    // ones are played on a side.
    const bool match = id >= 817 && id <= 822;
    EXPECT_EQ(x.type, match ? XFactorBaseCard::Type::Match : XFactorBaseCard::Type::Side) << id;
    // These eleven side cards must be hardcore and use the weapon art. Card 834, checked after the
    // loop, is hardcore as well, but nothing is asked of its art.
    if (id >= 823 && id <= 833) {
      EXPECT_TRUE(x.hardcore && x.art == "weapon") << id;
    }
  }
  EXPECT_TRUE((*loader.xfactors.Find(834))->hardcore);
  // Free venues cost nothing; the sold ones do.
  for (const auto& [id, venue] : loader.venues)
    EXPECT_EQ(venue->cashCost == 0, DataLoader::CheckVenue(id) || venue->cashMultiplier == 0) << id;
  EXPECT_EQ(loader.achievements.size(), 130u);
  EXPECT_EQ(loader.factions.size(), 24u);
  // The ids run from 1 without gaps, so faction n sits at index n - 1.
  for (std::size_t i = 0; i < loader.factions.size(); ++i)
    EXPECT_EQ(loader.factions[i].id, static_cast<int32_t>(i + 1));
}

TEST_F(StandInCatalogueTest, WrestlersCoverEveryFilter) {
  ASSERT_TRUE(loaded);
  std::map<Status, int> statuses;
  std::map<Align, int> aligns;
  std::map<std::string, int> styles;
  std::map<int, int> factionMembers;
  int women = 0, lightMen = 0, hardcore = 0, softcore = 0, noFaction = 0, four = 0;
  for (const auto& [id, w] : loader.wrestlers) {
    ++statuses[w->characterStatus];
    ++aligns[w->characterAllignment];
    ++styles[w->wrestlerType];
    women += !w->gender;
    lightMen += w->gender && w->characterWeight <= 205;
    (w->hardcore ? hardcore : softcore) += 1;
    EXPECT_EQ(w->name.find('.'), std::string::npos) << id;
    if (w->faction == "0") ++noFaction;
    // A wrestler can belong to several factions: "2,5" counts once for faction 2 and once for 5.
    // The entry 0 stands for none and is not counted.
    std::stringstream list(w->faction);
    for (std::string part; std::getline(list, part, ',');) {
      const int number = std::stoi(part);
      if (number > 0) ++factionMembers[number];
      EXPECT_LE(number, 24);
    }
  }
  // Only characters with exactly four versions are counted, and there must be exactly 40 of them.
  for (const auto& [n, ids] : loader.gimmicks) four += ids.size() == 4;
  const int total = static_cast<int>(loader.wrestlers.size());
  EXPECT_GE(total, 100);
  EXPECT_EQ(four, 40);
  // Indexing the map with a status that no wrestler has creates a count of 0, so a gap fails the
  // comparison and does not throw.
  for (int s = 0; s <= 5; ++s) EXPECT_GT(statuses[static_cast<Status>(s)], 0) << s;
  EXPECT_GE(statuses[Status::Legendary], 8);
  for (int a = 0; a <= 6; ++a) EXPECT_GT(aligns[static_cast<Align>(a)], 0) << a;
  for (const char* style : {"Technician", "Specimen", "Loner", "Strong Style", "Athlete", "Showman", "Bigmouth",
                            "Flyer", "Patriot", "Ghoulie"})
    EXPECT_GE(styles[style], 8) << style;
  // The loop above has touched all ten expected styles, so an eleventh entry can only come from a
  // card with an unexpected or misspelt style.
  EXPECT_EQ(styles.size(), 10u);
  // The share is tested without division, so nothing is lost to rounding: of 120 wrestlers, 30 to
  // 54 may be women.
  EXPECT_GE(women * 100, total * 25);
  EXPECT_LE(women * 100, total * 45);
  EXPECT_GE(lightMen, 20);
  EXPECT_GE(hardcore, 30);
  EXPECT_GE(softcore, 30);
  for (int f = 1; f <= 24; ++f) EXPECT_GE(factionMembers[f], 3) << f;
  EXPECT_GE(noFaction * 100, total * 15);
  // Characters whose versions share names or styles, so the choosers' rules have cases.
  int sharedNames = 0;
  for (const auto& [n, ids] : loader.uniqueNames) sharedNames += ids.size() < 4;
  EXPECT_GT(sharedNames, 0);
}

TEST_F(StandInCatalogueTest, FlavourSidesNameRealCards) {
  ASSERT_TRUE(loaded);
  int teams = 0, couples = 0, merch = 0;
  for (const auto& [id, card] : loader.flavors) {
    if (card->cardType == CardType::TAG_TEAM) {
      // On a tag team card both sides are wrestler ids held as text. The blank card returned for
      // an unknown wrestler then fails the id checks below.
      const auto& a = Wrestler(std::stoi(card->unlockRequirements.CardA));
      const auto& b = Wrestler(std::stoi(card->unlockRequirements.CardB));
      EXPECT_GT(a.id, 0) << id;
      EXPECT_GT(b.id, 0) << id;
      if (card->cardClass == "Couples") {
        ++couples;
        // A couple must pair a man with a woman. Any other class of tag team card is counted as an
        // ordinary team.
        EXPECT_NE(a.gender, b.gender) << id;
      } else {
        ++teams;
      }
    }
    if (card->cardType == CardType::MERCH) {
      ++merch;
      // For merchandise, MaxOut holds the wrestler id of the owner.
      const auto& owner = Wrestler(card->unlockRequirements.MaxOut);
      EXPECT_TRUE(owner.IsA()) << id;
      EXPECT_NE(owner.characterStatus, Status::Jobber) << id;
      EXPECT_FALSE(owner.IsLocal()) << id;
      ASSERT_EQ(card->merchCash.size(), 5u) << id;
      // The five amounts may repeat but must not fall from one step to the next.
      EXPECT_TRUE(std::is_sorted(card->merchCash.begin(), card->merchCash.end())) << id;
    }
    if (card->cardType == CardType::FACTION_FEUD) {
      // On a faction feud the same two text fields hold faction numbers, not wrestler ids, so they
      // are held against the range 1 to 24.
      EXPECT_GE(std::stoi(card->unlockRequirements.CardA), 1);
      EXPECT_LE(std::stoi(card->unlockRequirements.CardB), 24);
    }
  }
  EXPECT_GE(teams, 8);
  EXPECT_GE(couples, 4);
  EXPECT_GE(merch, 30);
}

TEST_F(StandInCatalogueTest, VenuesCoverRegionsSizesAndLimits) {
  ASSERT_TRUE(loaded);
  std::set<int> regions, sizes;
  std::set<std::string> limits;
  bool noProgress = false;
  for (const auto& [id, v] : loader.venues) {
    regions.insert(static_cast<int>(v->region));
    sizes.insert(static_cast<int>(v->size));
    limits.insert(v->venueLimit);
    // A venue with a cash multiplier of 0 is also the one kind, besides those CheckVenue names,
    // that may be free of charge.
    noProgress |= v->cashMultiplier == 0;
    EXPECT_GE(v->capacity.Small, 1000);
    EXPECT_LE(v->capacity.Max, 20000);
  }
  EXPECT_EQ(regions.size(), 7u);
  EXPECT_EQ(sizes.size(), 4u);
  // Comparing the whole set catches a misspelt limit as well as a missing one.
  EXPECT_EQ(limits, (std::set<std::string>{"ALL", "P4V", "REG"}));
  EXPECT_TRUE(noProgress);
  // Id 713 has to stay unused among the venues.
  EXPECT_FALSE(loader.venues.Contains(713));
}

}  // namespace
