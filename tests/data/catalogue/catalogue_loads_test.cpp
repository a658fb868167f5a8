// The other catalogue loads and the content loader's handling of missing, broken and repeating
// files: what each collection derives, and what the game is left with when a file is bad.
#include "support/catalogue_fixture.h"

#include "data/cards/FactionCardCollection.h"
#include "data/cards/FlavorCardCollection.h"
#include "data/cards/VenueCardCollection.h"
#include "data/show/Show.h"

namespace {

using namespace tuvex;
using test::CatalogueTest;
using test::DataSet;
using test::MinimalCatalogue;

// Builds one flavour record. The class "FromFile" is a marker: a test that reads it back knows the
// loader kept the file's class, and any other value means it was replaced. extra goes in as raw
// XML before the closing tag, so it must hold whole elements.
std::string FlavorCard(int id, const std::string& extra = "") {
  return "<card><Card>" + std::to_string(id) + "</Card><Name>Card " + std::to_string(id) +
         "</Name><CardClass>FromFile</CardClass><Alignment>All</Alignment><Status>All</Status><Type>All</Type>" +
         extra + "</card>";
}

// The four capacities differ, so the seat count a test reads back shows which one the size picked.
// CashCost 99 matches no expected result, so a loader that merely copied it would fail the venue
// test.
std::string VenueCard(int id, const char* size) {
  return "<card><Card>" + std::to_string(id) +
         "</Card><CashCost>99</CashCost><CashMultiplier>5</CashMultiplier><Capacity><Small>1000</Small>"
         "<Medium>2000</Medium><Large>3000</Large><Max>4000</Max></Capacity><Region>NAE</Region><Size>" +
         size + "</Size></card>";
}

class CatalogueLoadsTest : public CatalogueTest {};

TEST_F(CatalogueLoadsTest, VenueSeatsRentAndPriceComeFromItsSize) {
  const auto venues =
      VenueCardCollection::Load(DataSet(VenueCard(280, "Large") + VenueCard(271, "Large") + VenueCard(282, "Small")));
  ASSERT_TRUE(venues);
  // Large picks 3000 seats, and the rent is 3000 seats times the multiplier 5, which is 15000 and
  // not the 99 in the record.
  const auto& sold = **venues->Find(280);
  EXPECT_EQ(sold.currentCapacity, 3000);
  EXPECT_EQ(sold.cashCost, 15000);
  EXPECT_EQ(sold.costToPlay, 150);
  EXPECT_EQ(sold.region, VenueBaseCard::Region::NAE);
  EXPECT_EQ(sold.cardType, CardType::VENUE);
  // Venue 271 is on the free list, so its rent is 0 although its record differs from 280 only in
  // the id. The cost to play still follows the size and stays at 150.
  const auto& free = **venues->Find(271);
  EXPECT_EQ(free.cashCost, 0);
  EXPECT_EQ(free.costToPlay, 150);
  EXPECT_EQ((**venues->Find(282)).costToPlay, 50);
}

TEST_F(CatalogueLoadsTest, FreeVenueList) {
  for (int id : {271, 272, 273, 288, 696, 697, 701, 707, 711, 717}) EXPECT_TRUE(DataLoader::CheckVenue(id)) << id;
  // The ids refused here lie next to or between free ones: 270 and 274 enclose the run 271 to 273,
  // 287 comes just before 288, and 713 shows that 711 to 717 is not one range.
  for (int id : {270, 274, 287, 713, 0}) EXPECT_FALSE(DataLoader::CheckVenue(id)) << id;
}

TEST_F(CatalogueLoadsTest, FlavourKindAndClassFollowTheFile) {
  // The list has to be filled before Load, because the cards get their isExclusive flag from it
  // while they are being read.
  DataLoader::Instance().exclusive = {651};
  const auto couples = FlavorCardCollection::Load(DataSet(FlavorCard(650) + FlavorCard(651)), "Couples");
  ASSERT_TRUE(couples);
  // For "Couples" the class given to Load wins over the record's "FromFile", and the cards count
  // as tag teams.
  EXPECT_EQ((**couples->Find(650)).cardClass, "Couples");
  EXPECT_EQ((**couples->Find(650)).cardType, CardType::TAG_TEAM);
  EXPECT_TRUE((**couples->Find(651)).isExclusive);
  EXPECT_FALSE((**couples->Find(650)).isExclusive);

  const std::pair<const char*, CardType> kinds[] = {{"TagTeam", CardType::TAG_TEAM}, {"Feud", CardType::FACTION_FEUD},
                                                    {"Merch", CardType::MERCH},      {"Blood", CardType::BLOOD_FEUD},
                                                    {"Event", CardType::EVENT},      {"Sponsor", CardType::SPONSOR},
                                                    {"Other", CardType::FLAVOR}};
  // Each class gives its own card type, and "Other", which has none, falls back to FLAVOR. Of
  // these seven only "TagTeam" also overwrites the record's class; the rest keep "FromFile".
  for (const auto& [cls, kind] : kinds) {
    const auto cards = FlavorCardCollection::Load(DataSet(FlavorCard(670)), cls);
    ASSERT_TRUE(cards) << cls;
    const auto& card = **cards->Find(670);
    EXPECT_EQ(card.cardType, kind) << cls;
    EXPECT_EQ(card.cardClass, std::string(cls) == "TagTeam" ? "TagTeam" : "FromFile") << cls;
    EXPECT_EQ(card.stringID, "670");
  }
}

// Card 731 has its Match bonus forced to 1 although the record says 0.25, while its Cash bonus of
// 5 is kept. Repeated MerchCash elements build a list in file order. Loading also adds to the
// loader's icon set, where the card without an Icon leaves no entry.
TEST_F(CatalogueLoadsTest, HeatedRematchIsWorthOneStarAndIconsAreCollected) {
  const auto cards = FlavorCardCollection::Load(
      DataSet(FlavorCard(731, "<Bonuses><Match>0.25</Match><Cash>5</Cash></Bonuses>") +
              FlavorCard(1394, "<Icon>164</Icon><MerchCash>1</MerchCash><MerchCash>2</MerchCash>")),
      "Sponsor");
  ASSERT_TRUE(cards);
  EXPECT_FLOAT_EQ((**cards->Find(731)).bonuses.Match, 1.0f);
  EXPECT_EQ((**cards->Find(731)).bonuses.Cash, 5);
  EXPECT_EQ((**cards->Find(1394)).merchCash, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(DataLoader::Instance().icons, (std::set<int32_t>{164}));
}

TEST_F(CatalogueLoadsTest, FactionFeudListsAreParsed) {
  const auto factions = FactionCardCollection::Load(
      DataSet("<card><Card>1</Card><Name>One</Name><Feud>2, 5</Feud></card><card><Card>2</Card><Feud></Feud></card>"
              "<card><Card>3</Card></card>"));
  ASSERT_TRUE(factions);
  // The size is asserted, not just expected, because the lines below index the collection and must
  // not run if it is shorter.
  ASSERT_EQ(factions->size(), 3u);
  EXPECT_EQ((*factions)[0].feud, (std::vector<int32_t>{2, 5}));
  EXPECT_TRUE((*factions)[1].feud.empty());
  EXPECT_TRUE((*factions)[2].feud.empty());
  // One unreadable entry fails the whole load: the valid 2 before the x is not kept, and the log
  // names the element once. An empty or absent Feud, by contrast, is simply an empty list.
  EXPECT_FALSE(FactionCardCollection::Load(DataSet("<card><Card>1</Card><Feud>2,x</Feud></card>")));
  EXPECT_EQ(LogLinesWith("element Feud").size(), 1u);
}

TEST_F(CatalogueLoadsTest, RepeatedIdAcrossFlavourFilesFailsTheLoad) {
  files = MinimalCatalogue();
  files["teams.xml"] = DataSet(FlavorCard(640) + FlavorCard(641));
  // 252 stands before the repeated 641 on purpose. If cards were added one at a time, 252 would
  // already be in the catalogue when the repeat is found; the last check shows that it is not.
  files["sponsors.xml"] = DataSet(FlavorCard(252) + FlavorCard(641));
  EXPECT_FALSE(DataLoader::Instance().LoadCatalogue());
  const auto lines = LogLinesWith("Duplicate Keys Found: ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Duplicate Keys Found: 641"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("sponsors.xml"), std::string::npos) << lines[0];
  // The files before the repeating one stay whole; the repeating file adds nothing.
  EXPECT_EQ(DataLoader::Instance().flavors.size(), 2u);
  EXPECT_FALSE(DataLoader::Instance().flavors.Contains(252));
}

// Ids shared between different kinds of card do not fail the load, unlike repeats among flavour
// files; only the diagnostic reports them. 640 is in teams and matches, 226 in matches and skits.
TEST_F(CatalogueLoadsTest, DuplicateKeyDiagnosticWalksTheCardMaps) {
  files = MinimalCatalogue();
  files["teams.xml"] = DataSet(FlavorCard(640));
  files["matches.xml"] = DataSet("<card><Card>226</Card></card><card><Card>640</Card></card>");
  files["skits.xml"] = DataSet("<card><Card>226</Card></card>");
  files["xfactor.xml"] = DataSet("<card><Card>640</Card><Type>Side</Type></card>");
  EXPECT_TRUE(DataLoader::Instance().LoadCatalogue());
  // Drops what the load itself logged, so that the count below covers only the direct call.
  platform::ClearLogRing();
  // The result is not sorted by id: 640 comes before 226. Each shared id is listed once.
  EXPECT_EQ(DataLoader::Instance().CheckForDuplicateKeys(), (std::vector<int32_t>{640, 226}));
  EXPECT_EQ(LogLinesWith("Duplicate Keys Found: 640, 226").size(), 1u);

  // With these two maps empty, 640 is left only among the flavours and the X-factors, so the
  // diagnostic has no pair to find.
  DataLoader::Instance().skits.clear();
  DataLoader::Instance().matches.clear();
  platform::ClearLogRing();
  EXPECT_TRUE(DataLoader::Instance().CheckForDuplicateKeys().empty());  // X-factors are not walked
  EXPECT_EQ(LogLinesWith("No Duplicate Keys Found").size(), 1u);
}

TEST_F(CatalogueLoadsTest, MissingOptionalFilesTakeTheirFallbacks) {
  files = MinimalCatalogue();
  // These two cards come from files that stay in place, so a total of two shows that the absent
  // flavour files add nothing and do not stop the others from being read.
  files["teams.xml"] = DataSet(FlavorCard(640));
  files["events.xml"] = DataSet(FlavorCard(600));
  files["exclusive.xml"] = DataSet("<ID>5</ID>");
  for (const char* name : {"merch.xml", "feuds.xml", "blood.xml", "achievements.xml", "third.xml", "factionnames.xml"})
    files.erase(name);
  ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
  EXPECT_EQ(DataLoader::Instance().flavors.size(), 2u);
  EXPECT_TRUE(DataLoader::Instance().achievements.empty());
  EXPECT_TRUE(DataLoader::Instance().thirds.empty());
  EXPECT_FALSE(DataLoader::Instance().factionNames.empty());  // the built-in names
  EXPECT_EQ(DataLoader::Instance().exclusive, (std::vector<int32_t>{5}));

  // A missing exclusive list keeps what the loader held.
  files.erase("exclusive.xml");
  // The second load runs on a loader that still holds cards 640 and 600. It must succeed, so cards
  // left from an earlier load do not count as repeats.
  ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
  EXPECT_EQ(DataLoader::Instance().exclusive, (std::vector<int32_t>{5}));
}

// A missing required file makes the result false but does not end the load: the skits are still
// read. A false result can therefore leave a partly filled catalogue behind.
TEST_F(CatalogueLoadsTest, MissingRequiredFileIsReportedAndTheRestStillLoads) {
  files = MinimalCatalogue();
  files.erase("matches.xml");
  files["skits.xml"] = DataSet("<card><Card>289</Card></card>");
  EXPECT_FALSE(DataLoader::Instance().LoadCatalogue());
  EXPECT_EQ(LogLinesWith("matches.xml is missing").size(), 1u);
  EXPECT_TRUE(DataLoader::Instance().skits.Contains(289));
}

struct BrokenFile {
  // Becomes the end of the generated test name, so it must be unique within the table and made of
  // letters and digits only.
  const char* label;
  // Must be matches.xml, venues.xml or micspots.xml, since the test checks only those three
  // collections for being empty.
  const char* file;
  std::string text;
  const char* expected;  // in the log line besides the file name
};

class CatalogueBrokenFile : public CatalogueTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(CatalogueBrokenFile, LeavesThatCollectionEmptyAndLogsOneLine) {
  const BrokenFile& c = GetParam();
  files = MinimalCatalogue();
  // Each of the three files first gets one good card. Without it, a collection would be empty even
  // when its file was fine, and the checks at the end would prove nothing.
  files["matches.xml"] = DataSet("<card><Card>226</Card></card>");
  files["venues.xml"] = DataSet("<card><Card>271</Card><Size>Small</Size></card>");
  files["micspots.xml"] = DataSet("<card><Card>297</Card></card>");
  files[c.file] = c.text;
  EXPECT_FALSE(DataLoader::Instance().LoadCatalogue());
  // Exactly one line may name the file, so a bad file is reported once and not once per record.
  const auto lines = LogLinesWith(std::string("file ") + c.file);
  ASSERT_EQ(lines.size(), 1u) << c.file;
  EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
  // The broken file's collection is empty; the others loaded.
  const std::string file = c.file;
  const auto& loader = DataLoader::Instance();
  // Each comparison works both ways: the collection must be empty if its file is the broken one
  // and filled if it is not. In the RepeatedId row the first card 297 is valid, yet micSpots must
  // end up empty.
  EXPECT_EQ(loader.matches.empty(), file == "matches.xml");
  EXPECT_EQ(loader.venues.empty(), file == "venues.xml");
  EXPECT_EQ(loader.micSpots.empty(), file == "micspots.xml");
}

// Records are counted from 1 by position, not by id: in RepeatedId the second card 297 is "record
// card 2". An empty file counts as malformed, not as missing.
INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueBrokenFile,
    ::testing::Values(BrokenFile{"EmptyFile", "matches.xml", "", "not well-formed"},
                      BrokenFile{"NotXml", "venues.xml", "{\"json\": true}", "not well-formed"},
                      BrokenFile{"TypeMismatch", "matches.xml",
                                 DataSet("<card><Card>226</Card><InjuryChance>high</InjuryChance></card>"),
                                 "record card 1, element InjuryChance"},
                      BrokenFile{"UnknownEnum", "venues.xml",
                                 DataSet("<card><Card>271</Card><Region>Mars</Region></card>"),
                                 "record card 1, element Region"},
                      BrokenFile{"RepeatedId", "micspots.xml",
                                 DataSet("<card><Card>297</Card></card><card><Card>297</Card></card>"),
                                 "record card 2, element Card"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.label); });

TEST_F(CatalogueLoadsTest, IdPredicatesMarkExactlyTheirRanges) {
  struct Case {
    int32_t id;
    // A pointer to a member function, so that one loop can call a different predicate for each
    // row.
    bool (BaseCard::*predicate)() const;
    bool expected;
  };
  // Where a range is tested, the rows sit on its edges: 782 and 783 are celebrities, 781 and 784
  // are not. A range that is moved should have its rows moved with it, on both sides.
  const Case cases[] = {
      {782, &BaseCard::IsCelebrity, true},
      {783, &BaseCard::IsCelebrity, true},
      {781, &BaseCard::IsCelebrity, false},
      {784, &BaseCard::IsCelebrity, false},
      {589, &BaseCard::IsDrawSponsor, true},
      {591, &BaseCard::IsDrawSponsor, true},
      {592, &BaseCard::IsDrawSponsor, false},
      {588, &BaseCard::IsDrawSponsor, false},
      {618, &BaseCard::IsStipulationSponsor, true},
      {624, &BaseCard::IsStipulationSponsor, false},
      {297, &BaseCard::IsHouseMicSpot, true},
      {303, &BaseCard::IsHouseMicSpot, false},
      {100002, &BaseCard::IsAngleFirst, true},
      {100003, &BaseCard::IsAngleFirst, false},
      {100003, &BaseCard::IsAngleSecond, true},
      {100005, &BaseCard::IsAngle, true},
      {100006, &BaseCard::IsAngle, false},
      {731, &BaseCard::IsDuplicate, true},
      {745, &BaseCard::IsUpset, true},
      {743, &BaseCard::IsSingleChamp, true},
      {744, &BaseCard::IsTagChamp, true},
      {905, &BaseCard::IsReferee, true},
      {904, &BaseCard::IsLoser, true},
      {1258, &BaseCard::IsCrossover, true},
  };
  for (const auto& c : cases) {
    // A fresh card with nothing but its id set, so the answer cannot depend on a name, type or
    // class.
    BaseCard card;
    card.id = c.id;
    EXPECT_EQ((card.*c.predicate)(), c.expected) << c.id;
  }
}

std::shared_ptr<Show> ShowWith(int32_t cardId, bool finished) {
  auto show = std::make_shared<Show>();
  show->showFinished = finished;
  Segment segment;
  segment.segmentType = Segment::SegmentType::MATCH;
  // Card 12 is a filler placed first, so the wanted card is found only if the search goes past the
  // first id of the segment.
  segment.cardIDs = {12, cardId};
  show->segments.push_back(segment);
  return show;
}

TEST_F(CatalogueLoadsTest, ShowsPlayedLooksAtTheLastFinishedShowsOnly) {
  BaseCard card;
  card.id = 226;
  std::vector<std::shared_ptr<Show>> shows;
  for (int i = 0; i < 5; ++i) shows.push_back(ShowWith(226, true));
  EXPECT_EQ(card.GetShowsPlayed(3, shows), 3);
  // Asking for more shows than exist is allowed: 9 is cut down to the five there are.
  EXPECT_EQ(card.GetShowsPlayed(9, shows), 5);
  shows.push_back(ShowWith(226, false));  // not finished: not counted, but it is one of the last
  // A null entry is tolerated but still uses up a place among the last shows.
  shows.push_back(nullptr);
  shows.push_back(ShowWith(227, true));
  // The last four entries are a finished 226, an unfinished 226, the null and a finished 227, so
  // only the first counts. Skipping the null would bring in one more finished 226 and give 2.
  EXPECT_EQ(card.GetShowsPlayed(4, shows), 1);
  EXPECT_EQ(card.GetShowsPlayed(0, shows), 0);
  card.icon = 164;
  // The same call without an icon would find the five finished shows with 226. Once the card has
  // an icon, those shows no longer count for it.
  EXPECT_EQ(card.GetShowsPlayed(9, shows), 0);
}

TEST_F(CatalogueLoadsTest, BaseCardDefaultsAndSoundKeys) {
  BaseCard slot;
  slot.cardType = CardType::PLACEHOLDER;
  // The image paths are built from stringID, not from id, so it has to be set by hand on a card
  // that no loader filled.
  slot.stringID = "0";
  EXPECT_EQ(slot.CostToPlay(), 0);
  EXPECT_TRUE(slot.IsActiveNow() && slot.IsActive() && slot.IsShopActive());
  EXPECT_EQ(slot.FrontAnimation(), "");
  EXPECT_EQ(slot.BlackshotImage(), "");
  EXPECT_EQ(slot.FrontImage(), "Cards/0");
  EXPECT_EQ(slot.HeadshotImage(), "Heads/0_head");

  BaseCard placement;
  placement.id = 1383;
  placement.name = "\"Crunch\" Placement";
  EXPECT_EQ(placement.Sound(), "sound2.0/Crunch Placement");
  // Same name, different id: 1383 loses the quotation marks in its sound key and 1386 keeps them,
  // so the stripping depends on the id and not on the name.
  placement.id = 1386;
  EXPECT_EQ(placement.Sound(), "sound2.0/\"Crunch\" Placement");
}

TEST_F(CatalogueLoadsTest, FinisherNamesWithListSeparatorsAreNamed) {
  files = MinimalCatalogue();
  std::string wrestlers;
  // The full stops in "F.U." and the comma in "Slam, Jam" are the separators meant here; "Quarry
  // Slam" has neither and must not be reported. The space is therefore no separator.
  const std::pair<int32_t, const char*> finishers[] = {{1, "Quarry Slam"}, {2, "F.U."}, {3, "Slam, Jam"}};
  for (const auto& [id, finisher] : finishers)
    wrestlers += test::CharacterCard({id,
                                      {{id, "Wrestler", "Heroic", "Flyer"}},
                                      {"Midcard"},
                                      {1000},
                                      {{{20, 20, 20, 5, 40, 40, 40}}},
                                      finisher,
                                      ""});
  files["allwrestlers.xml"] = DataSet(wrestlers);
  platform::ClearLogRing();
  ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
  // Counted before the direct call to CheckFinisherNames, so these two lines come from the load.
  // Such names are only reported: the load still succeeds.
  EXPECT_EQ(LogLinesWith("which the cloud save's finisher list cannot carry").size(), 2u);
  EXPECT_EQ(DataLoader::Instance().CheckFinisherNames(), (std::vector<int32_t>{2, 3}));
}

}  // namespace

namespace {

// The cloud save enciphers the finisher list as ASCII: "Déjà vu" would come back "D?j? vu", a
// different key of that list, so such a name never gets into the catalogue.
TEST_F(CatalogueLoadsTest, FinisherNamesThatAreNotAsciiAreRefusedNamingTheCard) {
  files = MinimalCatalogue();
  std::string wrestlers;
  // The accented letters are written as UTF-8 bytes. A hex escape swallows every hex digit after
  // it, so the next character must not be 0 to 9 or a to f, or the literal has to be split. Card 4
  // shows that ASCII punctuation and digits are accepted.
  const std::pair<int32_t, const char*> finishers[] = {
      {1, "Quarry Slam"}, {2, "D\xC3\xA9j\xC3\xA0 vu"}, {3, "\xC3\x9Crkel Drop"}, {4, "Tilde~Drop 99!"}};
  for (const auto& [id, finisher] : finishers)
    wrestlers += test::CharacterCard({id,
                                      {{id, "Wrestler", "Heroic", "Flyer"}},
                                      {"Midcard"},
                                      {1000},
                                      {{{20, 20, 20, 5, 40, 40, 40}}},
                                      finisher,
                                      ""});
  files["allwrestlers.xml"] = DataSet(wrestlers);
  platform::ClearLogRing();
  ASSERT_TRUE(DataLoader::Instance().LoadCatalogue());
  const auto refused = LogLinesWith("is refused, it is not ASCII");
  ASSERT_EQ(refused.size(), 2u);
  // The opening bracket belongs to the search text: without it, "wrestler 2" would also match ids
  // such as 20.
  EXPECT_NE(refused[0].find("wrestler 2 ("), std::string::npos) << refused[0];
  EXPECT_NE(refused[1].find("wrestler 3 ("), std::string::npos) << refused[1];
  // Refusing a name empties only the finisher. The load still succeeds and cards 2 and 3 stay in
  // the catalogue.
  const std::pair<int32_t, std::string> kept[] = {{1, "Quarry Slam"}, {2, ""}, {3, ""}, {4, "Tilde~Drop 99!"}};
  for (const auto& [id, finisher] : kept) {
    const WrestlerBaseCard* card = DataLoader::Instance().FindWrestler(id);
    // Asserted because the next line dereferences the card; a missing one ends the test here
    // instead of crashing it.
    ASSERT_NE(card, nullptr) << id;
    EXPECT_EQ(card->characterFinisher, finisher) << id;
  }
}

}  // namespace
