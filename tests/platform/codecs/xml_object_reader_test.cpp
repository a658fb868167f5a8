// The XML object reader: how fields are found and converted, and how every kind of bad input
// fails the read with one log line naming file, record and element.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Log.h"

namespace {

using namespace platform;

enum class Colour { Red, Green, Blue };
// Pairs each text with its value for ReadEnum. A text that is not in the table, even if only the
// case differs, fails the read.
constexpr std::array<platform::XmlEnumMember<Colour>, 3> COLOURS{
    {{"Red", Colour::Red}, {"Green", Colour::Green}, {"Blue", Colour::Blue}}};

// The defaults show whether a field was read at all: -1 and "unset" remain when the element is
// missing, whereas an element that is present but empty gives "" for a name.
struct Item {
  int32_t id = -1;
  float weight = -1;
  bool flag = false;
  std::string name = "unset";
  Colour colour = Colour::Red;
  std::vector<int32_t> steps;
  std::vector<std::string> tags;
  int32_t innerA = -1;
  int32_t innerB = -1;
};

// Asks for the fields in one fixed order, whatever their order in the document. The nested record
// gets its own XmlRecord, so A and B are looked up inside Inner and not among the fields of the
// card.
void ReadItem(platform::XmlRecord& r, Item& item) {
  r.Read("Id", item.id);
  r.Read("Weight", item.weight);
  r.Read("Flag", item.flag);
  r.Read("Name", item.name);
  r.ReadEnum("Colour", item.colour, COLOURS);
  r.ReadList("Step", item.steps);
  r.ReadList("Tag", item.tags);
  r.ReadRecord("Inner", [&item](platform::XmlRecord& inner) {
    inner.Read("A", item.innerA);
    inner.Read("B", item.innerB);
  });
}

// What a read leaves behind, copied out so that it can be checked once the reader is gone. The
// items are kept after a failure as well.
struct ReadOutcome {
  bool ok = false;
  std::vector<Item> items;
  std::string error;
};

ReadOutcome ReadAll(const std::string& text, const std::string& file = "things.xml") {
  platform::XmlObjectReader reader(file);
  ReadOutcome outcome;
  outcome.ok = reader.ReadItems(text, "data-set", "card", [&outcome](platform::XmlRecord& r) {
    // The item is added before its fields are read, so a record that fails still leaves an item
    // holding whatever was read up to then. Tests of failing input count on that.
    outcome.items.emplace_back();
    ReadItem(r, outcome.items.back());
  });
  outcome.error = reader.Error();
  return outcome;
}

// Looks through the recent log lines, so a test picks a file name of its own as the needle and
// counts only what its own reader wrote.
std::vector<std::string> LinesContaining(const std::string& needle) {
  std::vector<std::string> found;
  for (const auto& line : platform::RecentLogLines())
    if (line.find(needle) != std::string::npos) found.push_back(line);
  return found;
}

class XmlObjectReaderTest : public ::testing::Test {
 protected:
  // The log ring is shared by all tests in the process. Clearing it keeps lines of earlier tests
  // out of the counts, and 200 lines are ample for one test.
  void SetUp() override {
    platform::SetLogRingSize(200);
    platform::ClearLogRing();
  }
};

TEST_F(XmlObjectReaderTest, FieldsInAnyOrderUnknownIgnoredMissingKeepDefaults) {
  const auto outcome = ReadAll(R"(<?xml version="1.0"?>
<data-set>
  <card>
    <Colour>Blue</Colour>
    <Unknown><Deep>1</Deep></Unknown>
    <Name>A &amp; B</Name>
    <Id> 42 </Id>
    <Weight>-0.25</Weight>
    <Flag>true</Flag>
    <Inner><B>7</B><A>6</A></Inner>
    <Step>3</Step><Tag>x</Tag><Step>+1</Step><Step>2</Step>
  </card>
  <other><Id>99</Id></other>
  <card/>
</data-set>)");
  // The unknown element with a child of its own and the nested fields in the order B, A must not
  // disturb the read.
  ASSERT_TRUE(outcome.ok) << outcome.error;
  ASSERT_EQ(outcome.items.size(), 2u);  // "other" is not an item
  const Item& first = outcome.items[0];
  // The blanks around the number are dropped before conversion.
  EXPECT_EQ(first.id, 42);
  EXPECT_FLOAT_EQ(first.weight, -0.25f);
  EXPECT_TRUE(first.flag);
  EXPECT_EQ(first.name, "A & B");
  EXPECT_EQ(first.colour, Colour::Blue);
  // The steps stand in document order, although a Tag lies between them, and "+1" is read as 1.
  EXPECT_EQ(first.steps, (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(first.tags, (std::vector<std::string>{"x"}));
  EXPECT_EQ(first.innerA, 6);
  EXPECT_EQ(first.innerB, 7);
  // An empty card is still an item, and every field keeps its default.
  const Item& empty = outcome.items[1];
  EXPECT_EQ(empty.id, -1);
  EXPECT_EQ(empty.name, "unset");
  EXPECT_TRUE(empty.steps.empty());
  // No Inner element is present, so nothing is assigned to its fields and no error is raised.
  EXPECT_EQ(empty.innerA, -1);
  EXPECT_TRUE(outcome.error.empty());
}

TEST_F(XmlObjectReaderTest, ElementNamesAreCaseSensitive) {
  const auto outcome = ReadAll("<data-set><card><id>5</id><NAME>x</NAME><Colour>blue</Colour></card></data-set>");
  // "blue" is not the member "Blue": enumerations are matched exactly too.
  EXPECT_FALSE(outcome.ok);
  // The two misspelt names count as unknown elements and are skipped without error; it is the
  // colour that fails the read. The item was added before that.
  ASSERT_EQ(outcome.items.size(), 1u);
  EXPECT_EQ(outcome.items[0].id, -1);
  EXPECT_EQ(outcome.items[0].name, "unset");
}

TEST_F(XmlObjectReaderTest, ARepeatedSingleFieldTakesItsFirstValue) {
  const auto outcome =
      ReadAll("<data-set><card><Name>later</Name><Id>1</Id><Name>x</Name><Id>2</Id></card></data-set>");
  ASSERT_TRUE(outcome.ok);
  // The second Name and the second Id are ignored, not reported as errors.
  EXPECT_EQ(outcome.items[0].id, 1);
  EXPECT_EQ(outcome.items[0].name, "later");
}

TEST_F(XmlObjectReaderTest, ManyFieldsAreAllFound) {
  // More elements than the look-up table's first size, written in reverse order.
  std::string body;
  // Makes F40 holding 120 down to F0 holding 0, so each value tells which element it came from.
  for (int i = 40; i >= 0; --i)
    body += "<F" + std::to_string(i) + ">" + std::to_string(i * 3) + "</F" + std::to_string(i) + ">";
  platform::XmlObjectReader reader("wide.xml");
  std::vector<int32_t> values(41, -1);
  ASSERT_TRUE(reader.ReadItems("<data-set><card>" + body + "</card></data-set>", "data-set", "card",
                               [&values](platform::XmlRecord& r) {
                                 // Asks from F0 upwards, the opposite of the document's order, so
                                 // the first element asked for is the last one written.
                                 for (int i = 0; i <= 40; ++i)
                                   r.Read("F" + std::to_string(i), values[static_cast<std::size_t>(i)]);
                                 // F41 does not exist, and a full table must answer that as well:
                                 // the variable keeps its 7.
                                 int32_t missing = 7;
                                 r.Read("F41", missing);
                                 EXPECT_EQ(missing, 7);
                               }));
  for (int i = 0; i <= 40; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], i * 3) << i;
}

TEST_F(XmlObjectReaderTest, EmptyStringElementGivesEmptyTextAndCdataIsText) {
  const auto outcome =
      ReadAll("<data-set><card><Name></Name></card><card><Name><![CDATA[<b>]]></Name></card></data-set>");
  ASSERT_TRUE(outcome.ok);
  // An element that is present but empty overwrites the default with empty text, unlike a missing
  // one.
  EXPECT_EQ(outcome.items[0].name, "");
  // Markup inside a CDATA section is taken literally and opens no element.
  EXPECT_EQ(outcome.items[1].name, "<b>");
}

// Records of one file usually repeat one layout, which the reader keeps from record to record;
// records that change it, read their fields in another order, or alternate nested records must
// each still read their own values.
TEST_F(XmlObjectReaderTest, EveryRecordReadsItsOwnFieldsWhateverTheLayoutBefore) {
  // Cards 1, 2, 4 and 6 share one layout. Card 3 swaps Name and Id and lacks Inner's A and the
  // whole of Outer; card 5 repeats Id and A and has neither Name nor Outer. Each value's digits
  // tell its card, so one taken from a neighbour would show.
  const std::string text = R"(<data-set>
  <card><Id>1</Id><Name>one</Name><Inner><A>10</A><B>11</B></Inner><Outer><A>12</A></Outer></card>
  <card><Id>2</Id><Name>two</Name><Inner><A>20</A><B>21</B></Inner><Outer><A>22</A></Outer></card>
  <card><Name>three</Name><Id>3</Id><Inner><B>31</B></Inner></card>
  <card><Id>4</Id><Name>four</Name><Inner><A>40</A><B>41</B></Inner><Outer><A>42</A></Outer></card>
  <card><Id>5</Id><Id>55</Id><Inner><A>50</A><A>55</A></Inner></card>
  <card><Id>6</Id><Name>six</Name><Inner><A>60</A><B>61</B></Inner><Outer><A>62</A></Outer></card>
</data-set>)";
  // The defaults make a value left over from an earlier record visible, as each record starts with
  // a fresh Seen.
  struct Seen {
    int32_t id = -1, innerA = -1, innerB = -1, outerA = -1;
    std::string name = "unset";
  };
  struct Expected {
    int32_t id;
    const char* name;
    int32_t innerA, innerB, outerA;
  };
  // Where a field is missing, the default is expected: card 3 has no A, hence -1. For card 5 the
  // first of the repeated elements counts, 5 and 50.
  const Expected expected[] = {{1, "one", 10, 11, 12},  {2, "two", 20, 21, 22},   {3, "three", -1, 31, -1},
                               {4, "four", 40, 41, 42}, {5, "unset", 50, -1, -1}, {6, "six", 60, 61, 62}};
  for (const bool reversed : {false, true}) {
    platform::XmlObjectReader reader("layouts.xml");
    std::vector<Seen> seen;
    // One key buffer for every name: the same characters' address holds a different name from one
    // record to the next, and odd records ask in the other order when reversed.
    std::string key;
    ASSERT_TRUE(reader.ReadItems(text, "data-set", "card", [&](platform::XmlRecord& r) {
      Seen& s = seen.emplace_back();
      // The new entry is already counted, so the first card has size 1 and is an odd one.
      const bool flip = reversed && seen.size() % 2 == 1;
      for (const char* name : flip ? std::vector<const char*>{"Name", "Id"} : std::vector<const char*>{"Id", "Name"}) {
        // Assigning to the same string normally reuses its storage, so a look-up that remembered
        // names by address would take one name for the other.
        key = name;
        if (key == "Id")
          r.Read(key, s.id);
        else
          r.Read(key, s.name);
      }
      r.ReadRecord("Inner", [&s](platform::XmlRecord& inner) {
        inner.Read("A", s.innerA);
        inner.Read("B", s.innerB);
      });
      // Inner and Outer both have an A, 10 and 12 in the first card, so a nested layout kept for
      // the wrong element would give the wrong number.
      r.ReadRecord("Outer", [&s](platform::XmlRecord& outer) { outer.Read("A", s.outerA); });
    }));
    // Must hold before the loop, which indexes the expected rows by the number of records seen.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE("card " + std::to_string(i + 1) + (reversed ? ", reversed" : ""));
      EXPECT_EQ(seen[i].id, expected[i].id);
      EXPECT_EQ(seen[i].name, expected[i].name);
      EXPECT_EQ(seen[i].innerA, expected[i].innerA);
      EXPECT_EQ(seen[i].innerB, expected[i].innerB);
      EXPECT_EQ(seen[i].outerA, expected[i].outerA);
    }
  }
}

// A list takes every element of its name, before and after the other fields, in document order,
// and the fields after a list are still found.
TEST_F(XmlObjectReaderTest, ListsAreWholeWhereverTheirItemsStand) {
  // All four cards carry the same values in different arrangements, and the last repeats the
  // layout of the first. That is why one set of expectations fits them all.
  const auto outcome = ReadAll(
      "<data-set>"
      "<card><Id>1</Id><Step>1</Step><Step>2</Step><Tag>a</Tag><Tag>b</Tag><Inner><A>5</A></Inner></card>"
      "<card><Step>1</Step><Id>1</Id><Step>2</Step><Inner><A>5</A></Inner><Tag>a</Tag><Tag>b</Tag></card>"
      "<card><Tag>a</Tag><Step>1</Step><Name>unset</Name><Step>2</Step><Tag>b</Tag><Id>1</Id><Inner><A>5</A></Inner></"
      "card>"
      "<card><Id>1</Id><Step>1</Step><Step>2</Step><Tag>a</Tag><Tag>b</Tag><Inner><A>5</A></Inner></card>"
      "</data-set>");
  ASSERT_TRUE(outcome.ok) << outcome.error;
  ASSERT_EQ(outcome.items.size(), 4u);
  for (std::size_t i = 0; i < outcome.items.size(); ++i) {
    SCOPED_TRACE("card " + std::to_string(i + 1));
    EXPECT_EQ(outcome.items[i].id, 1);
    EXPECT_EQ(outcome.items[i].name, "unset");
    // The second and third cards have other elements between their steps; those must neither end
    // the list nor be lost from it.
    EXPECT_EQ(outcome.items[i].steps, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(outcome.items[i].tags, (std::vector<std::string>{"a", "b"}));
    // ReadItem asks for Inner after both lists, so this shows that a field can be found once the
    // lists have been read.
    EXPECT_EQ(outcome.items[i].innerA, 5);
  }
}

// Asking twice for the same name gives its first element both times, also once the reads have
// walked past it, and a list asked for twice is whole both times.
TEST_F(XmlObjectReaderTest, AskingAgainForANameGivesItsFirstElementAgain) {
  platform::XmlObjectReader reader("again.xml");
  // Each request gets its own target, so a second read that assigned nothing would leave -1 or an
  // empty list and be noticed.
  struct Seen {
    int32_t first = -1, second = -1, third = -1;
    std::string name;
    std::vector<int32_t> steps, stepsAgain;
  };
  std::vector<Seen> seen;
  ASSERT_TRUE(
      reader.ReadItems("<data-set>"
                       "<card><Id>1</Id><Id>2</Id><Name>n</Name><Step>3</Step><Step>4</Step><Id>5</Id></card>"
                       "<card><Id>1</Id><Name>n</Name><Id>2</Id><Step>3</Step><Id>5</Id><Step>4</Step></card>"
                       "</data-set>",
                       "data-set", "card", [&seen](platform::XmlRecord& r) {
                         Seen& s = seen.emplace_back();
                         // The two requests follow each other directly: the second must return 1
                         // again and not move on to the next Id, which holds 2.
                         r.Read("Id", s.first);
                         r.Read("Id", s.second);
                         r.Read("Name", s.name);
                         r.ReadList("Step", s.steps);
                         // By now the reads have passed the name and the steps, and the look-up
                         // has to go back to the first Id.
                         r.Read("Id", s.third);
                         r.ReadList("Step", s.stepsAgain);
                       }));
  ASSERT_EQ(seen.size(), 2u);
  // The cards place the later Ids differently, in the second one even between the steps, yet the
  // answers are the same.
  for (const Seen& s : seen) {
    EXPECT_EQ(s.first, 1);
    EXPECT_EQ(s.second, 1);
    EXPECT_EQ(s.third, 1);
    EXPECT_EQ(s.name, "n");
    EXPECT_EQ(s.steps, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(s.stepsAgain, (std::vector<int32_t>{3, 4}));
  }
}

// Whole numbers read alike however many digits they have, with or without sign, padding or
// leading zeros; beyond 32 bits or in any other form they fail.
TEST_F(XmlObjectReaderTest, WholeNumbersOfEveryLengthAndForm) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // The lengths run from one digit to eleven. "0000000001" shows that the number of digits alone
  // does not decide about overflow, and 2147483648 and -2147483649 lie one beyond each end of the
  // range. White space is allowed around a number but not within it.
  const Case cases[] = {
      {"0", true, 0},
      {"-0", true, 0},
      {"7", true, 7},
      {"-7", true, -7},
      {"007", true, 7},
      {"123456789", true, 123456789},
      {"-123456789", true, -123456789},
      {"1234567890", true, 1234567890},
      {"0000000001", true, 1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"+12", true, 12},
      {" 12", true, 12},
      {"12\n", true, 12},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999", false, 0},
      {"-", false, 0},
      {"--1", false, 0},
      {"1-", false, 0},
      {"1 2", false, 0},
      {"12a", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same text stands in a single field and in a list, so both ways of reading are held to
    // the same result.
    const std::string text =
        std::string("<data-set><card><Id>") + c.text + "</Id><Step>" + c.text + "</Step></card></data-set>";
    const auto outcome = ReadAll(text);
    EXPECT_EQ(outcome.ok, c.ok) << outcome.error;
    // A refused text has no value to compare, so only the failure is checked.
    if (!c.ok) continue;
    ASSERT_EQ(outcome.items.size(), 1u);
    EXPECT_EQ(outcome.items[0].id, c.value);
    EXPECT_EQ(outcome.items[0].steps, (std::vector<int32_t>{c.value}));
    // Reads the text a third way, as a plain value list, which must agree with the two ways above.
    platform::XmlObjectReader values("values.xml");
    std::vector<int32_t> read;
    EXPECT_TRUE(values.ReadValues(std::string("<data-set><ID>") + c.text + "</ID></data-set>", "data-set", "ID", read));
    EXPECT_EQ(read, (std::vector<int32_t>{c.value}));
  }
}

// A field's text is found whether it comes first in its element or after a CDATA section or a
// child element, as before the text was embedded in the element.
TEST_F(XmlObjectReaderTest, TextAfterOtherContentIsStillTheFieldsText) {
  const auto outcome = ReadAll(
      "<data-set><card><Name><![CDATA[first]]>second</Name></card><card><Name><X/>after</Name></card>"
      "<card><Name>lead<X/>tail</Name></card></data-set>");
  ASSERT_TRUE(outcome.ok) << outcome.error;
  ASSERT_EQ(outcome.items.size(), 3u);
  // Only the first piece of text counts: what follows the CDATA section is not joined to it, and
  // "lead" below is not joined with "tail".
  EXPECT_EQ(outcome.items[0].name, "first");
  EXPECT_EQ(outcome.items[1].name, "after");
  EXPECT_EQ(outcome.items[2].name, "lead");
}

// The text is a std::string because most rows build it with Card. Record and element are matched
// as parts of the message, after the words "record " and "element ".
struct BadCase {
  const char* label;
  std::string text;
  const char* record;   // expected in the log line, "" when the failure is before any record
  const char* element;  // expected in the log line, "" when none
};

// Takes the clearing of the log from the fixture, so each row starts with an empty ring, and the
// row itself from the parameter interface.
class XmlObjectReaderBadInput : public XmlObjectReaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(XmlObjectReaderBadInput, FailsWithOneLogLineNamingFileRecordAndElement) {
  const BadCase& c = GetParam();
  // All rows share this file name, which works because the ring is cleared before each of them.
  const auto outcome = ReadAll(c.text, "broken.xml");
  EXPECT_FALSE(outcome.ok);
  ASSERT_FALSE(outcome.error.empty());
  EXPECT_NE(outcome.error.find("broken.xml"), std::string::npos) << outcome.error;
  // Tests the first character, which is the terminator for "", so rows without a record skip the
  // check.
  if (*c.record) {
    EXPECT_NE(outcome.error.find(std::string("record ") + c.record), std::string::npos) << outcome.error;
  }
  if (*c.element) {
    EXPECT_NE(outcome.error.find(std::string("element ") + c.element), std::string::npos) << outcome.error;
  }
  const auto lines = LinesContaining("broken.xml");
  // Exactly one line: a failure must be logged, and must not be logged again while the read
  // unwinds.
  ASSERT_EQ(lines.size(), 1u);
  // Looks for the error inside the line, which leaves room for whatever the log puts around it.
  EXPECT_NE(lines[0].find(outcome.error), std::string::npos);
}

// Puts a good card before the given one, so the failure must name card 2. This shows that records
// are counted from 1 and that the count moves on.
std::string Card(const std::string& body) {
  return "<data-set><card><Id>1</Id></card><card>" + body + "</card></data-set>";
}

// Ill-formed text and a document type fail before any record, so no record is expected there. A
// wrong root names only the element found, "dataset". A failure inside a nested record gives the
// path to it, "card 2/Inner", and in a list the bad second item is reported under the list's name.
INSTANTIATE_TEST_SUITE_P(
    Table, XmlObjectReaderBadInput,
    ::testing::Values(
        BadCase{"IllFormed", "<data-set><card><Id>1</Id></card>", "", ""},
        BadCase{"MismatchedTag", "<data-set><card><Id>1</Name></card></data-set>", "", ""},
        BadCase{"Empty", "", "", ""}, BadCase{"OnlyWhitespace", "  \n ", "", ""},
        BadCase{"NotXml", "this is not xml", "", ""}, BadCase{"WrongRoot", "<dataset><card/></dataset>", "", "dataset"},
        BadCase{"DocumentType",
                "<!DOCTYPE data-set [<!ENTITY x \"boom\">]><data-set><card><Name>&x;</Name></card></data-set>", "", ""},
        BadCase{"IntNotNumber", Card("<Id>twelve</Id>"), "card 2", "Id"},
        BadCase{"IntEmpty", Card("<Id></Id>"), "card 2", "Id"},
        BadCase{"IntFraction", Card("<Id>1.5</Id>"), "card 2", "Id"},
        BadCase{"IntOverflow", Card("<Id>2147483648</Id>"), "card 2", "Id"},
        BadCase{"IntSignTwice", Card("<Id>+-3</Id>"), "card 2", "Id"},
        BadCase{"IntHex", Card("<Id>0x10</Id>"), "card 2", "Id"},
        BadCase{"FloatComma", Card("<Weight>1,5</Weight>"), "card 2", "Weight"},
        BadCase{"FloatInfinity", Card("<Weight>inf</Weight>"), "card 2", "Weight"},
        BadCase{"BoolWord", Card("<Flag>yes</Flag>"), "card 2", "Flag"},
        BadCase{"UnknownEnum", Card("<Colour>Purple</Colour>"), "card 2", "Colour"},
        BadCase{"NestedMismatch", Card("<Inner><A>x</A></Inner>"), "card 2/Inner", "A"},
        BadCase{"ListMismatch", Card("<Step>1</Step><Step>two</Step>"), "card 2", "Step"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.label); });

TEST_F(XmlObjectReaderTest, OnlyTheFirstErrorIsLoggedAndReadingStops) {
  const auto outcome = ReadAll(
      "<data-set><card><Id>x</Id><Weight>y</Weight></card><card><Id>z</Id></card><card><Id>3</Id></card></data-set>",
      "twice.xml");
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(LinesContaining("twice.xml").size(), 1u);
  EXPECT_EQ(outcome.items.size(), 1u);  // no record after the failing one is read
  // The Weight after the bad Id is asked for too, but once the read has failed nothing is
  // converted: the field keeps its default and "y" causes no second error.
  EXPECT_EQ(outcome.items[0].weight, -1.0f);
}

TEST_F(XmlObjectReaderTest, RefusesDocumentsOverTheSizeLimit) {
  std::string text = "<data-set>";
  // The blanks alone fill the limit, and the 21 characters of the two tags go beyond it. The
  // document is well-formed, so its syntax gives no cause for refusal.
  text.append(platform::XmlObjectReader::MAX_BYTES, ' ');
  text += "</data-set>";
  const auto outcome = ReadAll(text, "huge.xml");
  EXPECT_FALSE(outcome.ok);
  // Checks the reason, as a failure for any other cause would also leave ok false.
  EXPECT_NE(outcome.error.find("limit"), std::string::npos);
}

TEST_F(XmlObjectReaderTest, ValueListsReadPlainItemsInOrder) {
  platform::XmlObjectReader numbers("ids.xml");
  std::vector<int32_t> ids;
  // Elements of another name are skipped, and blanks around a number are allowed as in a field.
  EXPECT_TRUE(numbers.ReadValues("<data-set><ID>5</ID><Other>1</Other><ID> 7 </ID></data-set>", "data-set", "ID", ids));
  EXPECT_EQ(ids, (std::vector<int32_t>{5, 7}));

  platform::XmlObjectReader texts("texts.xml");
  std::vector<std::string> lines;
  EXPECT_TRUE(texts.ReadValues("<data-set><SegmentText>One</SegmentText><SegmentText/></data-set>", "data-set",
                               "SegmentText", lines));
  // The empty element still adds an entry, so positions in the list match those in the document.
  EXPECT_EQ(lines, (std::vector<std::string>{"One", ""}));

  platform::XmlObjectReader bad("badids.xml");
  std::vector<int32_t> partial;
  EXPECT_FALSE(bad.ReadValues("<data-set><ID>5</ID><ID>five</ID></data-set>", "data-set", "ID", partial));
  // In a value list the record is the element's name and its place, counted from 1, so "five" is
  // found at ID 2.
  EXPECT_NE(bad.Error().find("record ID 2"), std::string::npos) << bad.Error();
}

TEST_F(XmlObjectReaderTest, ReportedFailureUsesTheSameLineForm) {
  platform::XmlObjectReader reader("dupes.xml");
  // Callers can report a failure of their own, here a duplicate id, and it takes the same form as
  // one the reader finds itself.
  reader.Fail("card 3", "Card", "id 9 is already in the collection");
  EXPECT_TRUE(reader.Failed());
  EXPECT_EQ(reader.Error(),
            "XML load failed: file dupes.xml, record card 3, element Card: id 9 is already in the collection");
  // The reader has already failed, so this second report adds no log line.
  reader.Fail("card 4", "Card", "second");
  EXPECT_EQ(LinesContaining("dupes.xml").size(), 1u);
}

// Each document is parsed in a buffer that later documents reuse: a document read inside another's
// read, one shorter than the one before and one that fails must each read their own text only, and
// the caller's text stays as it was.
TEST_F(XmlObjectReaderTest, EachDocumentReadsItsOwnTextWhileBuffersAreReused) {
  const std::string outer =
      "<data-set><card><Name>Outer one</Name><Id>1</Id></card><card><Name>Outer two</Name><Id>2</Id></card>"
      "</data-set>";
  // A separate copy to compare with, because parsing in place would alter the string itself.
  const std::string keptOuter = outer;
  std::vector<std::string> inner;
  std::vector<std::string> outerNames;
  platform::XmlObjectReader reader("outer.xml");
  // The inner document is read before the outer record's Name is asked for. If both shared one
  // buffer, the outer name would by then be overwritten.
  ASSERT_TRUE(reader.ReadItems(outer, "data-set", "card", [&](platform::XmlRecord& r) {
    // A second document read in the middle of the first one's records.
    const ReadOutcome nested = ReadAll("<data-set><card><Name>In</Name></card></data-set>", "inner.xml");
    ASSERT_TRUE(nested.ok) << nested.error;
    // Reached only if the inner read succeeded; at() would throw rather than read past an empty
    // list.
    inner.push_back(nested.items.at(0).name);
    std::string name;
    r.Read("Name", name);
    outerNames.push_back(name);
  }));
  EXPECT_EQ(outerNames, (std::vector<std::string>{"Outer one", "Outer two"}));
  // One entry per outer card, as the inner document is read again for each.
  EXPECT_EQ(inner, (std::vector<std::string>{"In", "In"}));
  EXPECT_EQ(outer, keptOuter) << "the text handed in is not parsed in place";

  // The order of the rows matters. A short text after one of 5000 letters would show remains of
  // the longer one, and a good document after a broken one shows that a failure leaves nothing
  // behind.
  const struct {
    std::string text;
    bool ok;
    std::vector<std::string> names;
  } cases[] = {
      {"<data-set><card><Name>" + std::string(5000, 'x') + "</Name></card></data-set>", true, {std::string(5000, 'x')}},
      {"<data-set><card><Name>short</Name></card></data-set>", true, {"short"}},
      {"<data-set><card><Name>broken</Name></card>", false, {}},
      {"<data-set><card><Name>after</Name></card><card/></data-set>", true, {"after", "unset"}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    // Cuts the trace to 60 characters, since the first text is over 5000 long.
    SCOPED_TRACE(c.text.substr(0, 60));
    const ReadOutcome outcome = ReadAll(c.text);
    EXPECT_EQ(outcome.ok, c.ok) << outcome.error;
    if (!c.ok) continue;
    std::vector<std::string> names;
    // A card without a Name contributes "unset", not the name of the card or document before it.
    for (const Item& item : outcome.items) names.push_back(item.name);
    EXPECT_EQ(names, c.names);
  }
}

}  // namespace
