// The wrestler load: one record per character becomes one or four cards, with the version list,
// the distinct names and the values C and D borrow from A and B.
#include "support/catalogue_fixture.h"

#include "data/cards/AllWrestlerCardCollection.h"

namespace {

using namespace tuvex;
using test::CatalogueTest;
using test::DataSet;
using Align = WrestlerBaseCard::Align;
using Status = WrestlerBaseCard::Status;

// The defaults describe character 7 with four different names, so a test changes just the field it
// is about. The name fields decide how many cards a record gives and which ids count as distinct
// names.
struct Versions {
  std::string nameA = "Alder Quill", nameB = "The Quill", nameC = "Quill Reborn", nameD = "Dark Quill";
  std::string gender = "Male";
  int cNumber = 7;
};

// Builds one stats block in which each value is derived from base, so a check can tell which block
// and which element a value came from. Base 20 gives SkillBase 20, MicBase 21, PopBase 22, Push 4
// (20 / 5), SkillMax 30, MicMax 31 and PopMax 32.
std::string Stats(const char* element, int base) {
  return std::string("<") + element + "><SkillBase>" + std::to_string(base) + "</SkillBase><MicBase>" +
         std::to_string(base + 1) + "</MicBase><PopBase>" + std::to_string(base + 2) + "</PopBase><Push>" +
         std::to_string(base / 5) + "</Push><SkillMax>" + std::to_string(base + 10) + "</SkillMax><MicMax>" +
         std::to_string(base + 11) + "</MicMax><PopMax>" + std::to_string(base + 12) + "</PopMax></" + element + ">";
}

// The ids of B, C and D are made by joining text, not by adding: number 7 gives 1007, 2007 and
// 3007, while 9995 gives 1009995. C and D share one StatusCD, RarityCD, CashCostCD and StatsCD
// element, and no finisher or victory line is written for them, so those can only come from A and
// B.
std::string Record(const Versions& v) {
  const std::string n = std::to_string(v.cNumber);
  return "<card><CNumber>" + n + "</CNumber><CardA>" + n + "</CardA><CardB>100" + n + "</CardB><CardC>200" + n +
         "</CardC><CardD>300" + n + "</CardD>" + "<NameA>" + v.nameA + "</NameA><NameB>" + v.nameB + "</NameB><NameC>" +
         v.nameC + "</NameC><NameD>" + v.nameD + "</NameD>" +
         "<AllignmentA>Heroic</AllignmentA><AllignmentB>Tweener</AllignmentB><AllignmentC>Dirty</AllignmentC>"
         "<AllignmentD>Pure_Evil</AllignmentD><StatusA>Opener</StatusA><StatusB>Midcard</StatusB>"
         "<StatusCD>Main_Eventer</StatusCD><RarityA>Common</RarityA><RarityB>Uncommon</RarityB>"
         "<RarityCD>Rare</RarityCD><CashCostA>1500</CashCostA><CashCostB>1875</CashCostB>"
         "<CashCostCD>2250</CashCostCD><TypeA>Flyer</TypeA><TypeB>Loner</TypeB><TypeC>Showman</TypeC>"
         "<TypeD>Patriot</TypeD>" +
         Stats("StatsA", 10) + Stats("StatsB", 20) + Stats("StatsCD", 30) +
         "<Height>6'1\"</Height><Weight>204</Weight><HomeA>Ashmere</HomeA><HomeB>Bramble</HomeB>"
         "<HomeC>Cold Rock</HomeC><HomeD>Dunmore</HomeD><FinisherA>Quill Drop</FinisherA>"
         "<FinisherB>Ink Lock</FinisherB><VictoryLineA>WRESTLER writes history!</VictoryLineA>"
         "<VictoryLineB>WRESTLER signs off!</VictoryLineB><Hardcore>true</Hardcore><FactionA>3</FactionA>"
         "<FactionB>3,4</FactionB><FactionC>0</FactionC><FactionD>5</FactionD><BioA>a</BioA><BioB>b</BioB>"
         "<BioC>c</BioC><BioD>d</BioD><Gender>" +
         v.gender + "</Gender></card>";
}

class WrestlerLoadTest : public CatalogueTest {
 protected:
  // The returned map holds just the cards. Version lists and distinct names go to the DataLoader
  // singleton, which is why the tests look there after a load.
  std::optional<CardMap<WrestlerBaseCard>> Load(const std::string& records) {
    return AllWrestlerCardCollection::Load(DataSet(records));
  }
  // A missing id records a failure but does not stop the test, because EXPECT_NE is not fatal. The
  // caller then gets a default card, and its remaining checks still run without dereferencing
  // null.
  static const WrestlerBaseCard& Card(const CardMap<WrestlerBaseCard>& cards, int32_t id) {
    const auto* card = cards.Find(id);
    EXPECT_NE(card, nullptr) << id;
    // Static, because the function returns a reference that has to outlive the call.
    static const WrestlerBaseCard none;
    return card ? **card : none;
  }
};

TEST_F(WrestlerLoadTest, EmptyNameBGivesOneCardAndNoNameList) {
  Versions v;
  // Only NameB is emptied. NameC, NameD and all four ids are still in the record, so the empty
  // second name alone brings the result down to one card.
  v.nameB = "";
  const auto cards = Load(Record(v));
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->size(), 1u);
  EXPECT_TRUE(cards->Contains(7));
  const auto* versions = DataLoader::Instance().gimmicks.Find(7);
  ASSERT_NE(versions, nullptr);
  // The version list still exists with its single id, whereas the distinct-name list has no entry
  // at all. Code that reads uniqueNames has to allow for a null result.
  EXPECT_EQ(*versions, (std::vector<int32_t>{7}));
  EXPECT_EQ(DataLoader::Instance().uniqueNames.Find(7), nullptr);
}

TEST_F(WrestlerLoadTest, IconAndLocalCharactersKeepOnlyVersionA) {
  // The icon set has to be filled before Load, since the flag is checked on the card that Load
  // returns.
  DataLoader::Instance().icons.insert(7);
  Versions local;
  local.cNumber = 9995;
  // Both records carry four names and four ids, which would otherwise make eight cards. Two
  // remain: 7 because it is an icon, 9995 because of its character number.
  const auto cards = Load(Record(Versions{}) + Record(local));
  ASSERT_TRUE(cards);
  EXPECT_EQ(cards->size(), 2u);
  EXPECT_TRUE(Card(*cards, 7).isIcon);
  EXPECT_FALSE(Card(*cards, 9995).isIcon);
  EXPECT_EQ(DataLoader::Instance().gimmicks.Find(9995)->size(), 1u);
  EXPECT_EQ(DataLoader::Instance().uniqueNames.Find(7), nullptr);
}

TEST_F(WrestlerLoadTest, FourVersionsBorrowFinishersAndShareTheCdTier) {
  Versions v;
  v.nameB = v.nameA;  // A and B share a printed name
  const auto cards = Load(Record(v));
  ASSERT_TRUE(cards);
  ASSERT_EQ(cards->size(), 4u);
  // Order matters here: the list runs A, B, C, D, and saved choices elsewhere are indexes into it.
  // In the distinct-name list 1007 drops out because its name repeats that of 7.
  EXPECT_EQ(*DataLoader::Instance().gimmicks.Find(7), (std::vector<int32_t>{7, 1007, 2007, 3007}));
  EXPECT_EQ(*DataLoader::Instance().uniqueNames.Find(7), (std::vector<int32_t>{7, 2007, 3007}));

  const auto& a = Card(*cards, 7);
  const auto& b = Card(*cards, 1007);
  const auto& c = Card(*cards, 2007);
  const auto& d = Card(*cards, 3007);
  EXPECT_EQ(c.characterFinisher, "Quill Drop");
  EXPECT_EQ(c.victoryLine, "WRESTLER writes history!");
  EXPECT_EQ(d.characterFinisher, "Ink Lock");
  EXPECT_EQ(d.victoryLine, "WRESTLER signs off!");
  EXPECT_EQ(b.characterFinisher, "Ink Lock");
  // Both cards take the shared tier, built with base 30: SkillBase is 30 and PopMax is 30 + 12 =
  // 42. Type, home, faction and alignment stay separate for C and D, as the checks after the loop
  // show.
  for (const auto* cd : {&c, &d}) {
    EXPECT_EQ(cd->characterStatus, Status::Main_Eventer);
    EXPECT_EQ(cd->rarity, "Rare");
    EXPECT_EQ(cd->cashCost, 2250);
    EXPECT_EQ(cd->stats.SkillBase, 30);
    EXPECT_EQ(cd->stats.PopMax, 42);
  }
  EXPECT_EQ(c.wrestlerType, "Showman");
  EXPECT_EQ(d.wrestlerType, "Patriot");
  EXPECT_EQ(c.characterHome, "Cold Rock");
  EXPECT_EQ(d.faction, "5");
  EXPECT_EQ(b.stats.SkillBase, 20);
  EXPECT_EQ(b.characterAllignment, Align::Tweener);
  EXPECT_EQ(d.currentCharacterAllignment, Align::Pure_Evil);
  // Shared character values on every version.
  for (const auto* card : {&a, &b, &c, &d}) {
    EXPECT_EQ(card->characterNumber, 7);
    EXPECT_EQ(card->characterWeight, 204);
    EXPECT_EQ(card->characterHeight, "6'1\"");
    EXPECT_TRUE(card->hardcore);
    EXPECT_TRUE(card->gender);
    EXPECT_FALSE(card->isIcon);
    EXPECT_EQ(card->cardType, CardType::WRESTLER);
    EXPECT_EQ(card->stringID, std::to_string(card->id));
  }
  // A card not yet owned: nothing grown, working at the lowest status.
  EXPECT_EQ(a.currentStats.SkillBase, 0);
  // The record prints Opener for version A and a SkillBase of 10, yet the working values start at
  // Jobber and 0. Only the alignment starts out equal to the printed one.
  EXPECT_EQ(a.currentCharacterStatus, Status::Jobber);
  EXPECT_EQ(a.currentCharacterAllignment, Align::Heroic);
}

TEST_F(WrestlerLoadTest, UniqueNamesKeepTheFirstVersionOfEachName) {
  struct Case {
    const char* b;
    const char* c;
    const char* d;
    std::vector<int32_t> expected;
  };
  // Version A is Alder Quill in each row. In the second row C repeats A and D repeats B, so only 7
  // and 1007 are left.
  const Case cases[] = {
      {"Alder Quill", "Alder Quill", "Alder Quill", {7}},
      {"The Quill", "Alder Quill", "The Quill", {7, 1007}},
      {"The Quill", "Quill Reborn", "Dark Quill", {7, 1007, 2007, 3007}},
  };
  for (const auto& c : cases) {
    // Both maps belong to a singleton and outlast a single Load, so they are emptied to keep one
    // case from affecting the next.
    DataLoader::Instance().gimmicks.clear();
    DataLoader::Instance().uniqueNames.clear();
    Versions v;
    v.nameB = c.b;
    v.nameC = c.c;
    v.nameD = c.d;
    ASSERT_TRUE(Load(Record(v)));
    EXPECT_EQ(*DataLoader::Instance().uniqueNames.Find(7), c.expected) << c.b << "/" << c.c << "/" << c.d;
  }
}

TEST_F(WrestlerLoadTest, ExclusiveAndGenderAreReadPerCard) {
  // The set holds card ids, not character numbers, so two versions of a character can be exclusive
  // while the other two are not.
  DataLoader::Instance().exclusive = {1007, 3007};
  Versions v;
  v.gender = "Female";
  const auto cards = Load(Record(v));
  ASSERT_TRUE(cards);
  EXPECT_FALSE(Card(*cards, 7).isExclusive);
  EXPECT_TRUE(Card(*cards, 1007).isExclusive);
  EXPECT_FALSE(Card(*cards, 2007).isExclusive);
  EXPECT_TRUE(Card(*cards, 3007).isExclusive);
  EXPECT_FALSE(Card(*cards, 7).gender);
}

// Character 8, whose C version has the id of the default character's B version (1007).
std::string ClashingRecord() {
  Versions second;
  second.cNumber = 8;
  std::string clash = Record(second);
  // 19 is the length of the text being replaced and must change with it. If Record no longer wrote
  // that text, find would return npos and replace would throw std::out_of_range.
  clash.replace(clash.find("<CardC>2008</CardC>"), 19, "<CardC>1007</CardC>");
  return clash;
}

TEST_F(WrestlerLoadTest, RepeatedIdFailsTheFileAndLeavesVersionListsAlone) {
  Versions first;
  const auto cards = Load(Record(first) + ClashingRecord());
  EXPECT_FALSE(cards);
  // The first record is valid by itself, but its version list must not appear either: a file that
  // fails leaves no trace in gimmicks.
  EXPECT_TRUE(DataLoader::Instance().gimmicks.empty());
  const auto lines = LogLinesWith("allwrestlers.xml");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("record card 2"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("1007"), std::string::npos) << lines[0];
}

// A file read a record at a time still tells what reading the whole file finds first: a bad
// value anywhere before a repeated id or character, else the first repeat.
TEST_F(WrestlerLoadTest, ABadValueAfterARepeatIsWhatTheFileFailsOn) {
  Versions first;
  const std::string clash = ClashingRecord();
  Versions third;
  third.cNumber = 9;
  std::string bad = Record(third);
  bad.replace(bad.find("<Weight>204</Weight>"), 20, "<Weight>heavy</Weight>");
  struct Case {
    std::string records;
    std::string record;
    std::string says;
  };
  // In the first row the bad weight in record 3 wins over the repeated id in record 2. In the last
  // row the records are characters 7, 9, 7 and 8, so the repeat of 7 in record 3 is reported and
  // the clash in record 4 is not. The space after "id 7 " keeps a longer id that starts with 7
  // from matching.
  const Case cases[] = {
      {Record(first) + clash + bad, "record card 3, element Weight", "heavy"},
      {Record(first) + clash + Record(third), "record card 2", "1007"},
      {Record(first) + Record(third) + Record(first) + clash, "record card 3", "id 7 "},
  };
  for (const Case& c : cases) {
    // Each case expects exactly one line about the file, so lines from the case before have to go
    // first.
    platform::ClearLogRing();
    EXPECT_FALSE(Load(c.records));
    EXPECT_TRUE(DataLoader::Instance().gimmicks.empty());
    const auto lines = LogLinesWith("allwrestlers.xml");
    ASSERT_EQ(lines.size(), 1u) << c.record;
    EXPECT_NE(lines[0].find(c.record), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
  }
}

TEST_F(WrestlerLoadTest, BadEnumerationMemberFailsNamingTheElement) {
  std::string record = Record(Versions{});
  // The new value is well-formed text but not a Status name. The load must fail and not fall back
  // to a default, and the log line must give both the record's position and the element.
  record.replace(record.find("<StatusB>Midcard</StatusB>"), 26, "<StatusB>Superstar</StatusB>");
  EXPECT_FALSE(Load(record));
  const auto lines = LogLinesWith("allwrestlers.xml");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("record card 1, element StatusB"), std::string::npos) << lines[0];
}

}  // namespace
