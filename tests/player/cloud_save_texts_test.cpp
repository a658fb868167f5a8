// The cloud save's store-backed list forms: each writer against the exact text it must give, each
// reader as its inverse, and every malformed value refused without a store write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "player/CloudSaveTexts.h"
#include "player/StoredRecord.h"
#include "player/player_support.h"

namespace {

using namespace tuvex;
using TitleMatchType = Segment::TitleMatchType;

// Most tests fill the key-value store, let a writer turn it into text, clear the store and let the
// reader fill it again. Clearing in between matters, since otherwise the old values would hide a
// reader that wrote nothing. Entries carry no names, so their position alone ties them to a key,
// and the key lists fix that order. Refusal cases start from an empty store and expect it to stay
// empty, which holds only if a reader checks the whole input before its first write. Finishers and
// the calendar are read into values instead, with StoreFinishers as the step that writes.
class CloudSaveTextsTest : public test::PlayerTest {};

// Accepts just the form in which an int32_t is printed, so each value has one text. Leading zeros,
// "-0", a plus sign and surrounding spaces are refused even though a looser parser would take
// them.
TEST_F(CloudSaveTextsTest, NumbersAreReadOnlyInTheirPlainDecimalForm) {
  struct Case {
    const char* text;
    // Empty means refused, which keeps a failed parse apart from the valid value 0.
    std::optional<int32_t> value;
  };
  const Case cases[] = {{"0", 0},
                        {"-5", -5},
                        {"2147483647", 2147483647},
                        {"-2147483648", INT32_MIN},
                        {"", {}},
                        {"-", {}},
                        {"+5", {}},
                        {" 5", {}},
                        {"5 ", {}},
                        {"1.5", {}},
                        {"2147483648", {}},
                        {"0x10", {}},
                        {"12a", {}},
                        {"True", {}},
                        {"05", {}},
                        {"-0", {}},
                        {"-05", {}},
                        {"10", 10}};
  for (const Case& c : cases) EXPECT_EQ(CloudSaveTexts::ParseNumber(c.text), c.value) << '"' << c.text << '"';

  EXPECT_EQ(CloudSaveTexts::Join(std::vector<int32_t>{5, 12, 40}), "5,12,40");
  EXPECT_EQ(CloudSaveTexts::Join(std::vector<int32_t>{}), "");
  // An empty text is a list of no entries and not one empty entry, whereas an empty entry between
  // commas is refused below.
  EXPECT_EQ(CloudSaveTexts::ReadNumbers("F", "", 3), std::vector<int32_t>{});
  // The last argument is the largest number of entries allowed, not the exact one: three pass, and
  // four are refused.
  EXPECT_EQ(CloudSaveTexts::ReadNumbers("F", "1,2,3", 3), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_FALSE(CloudSaveTexts::ReadNumbers("F", "1,2,3,4", 3));
  EXPECT_FALSE(CloudSaveTexts::ReadNumbers("F", "1,,3", 3));
  // Half a million commas stand for 500001 empty entries, a list that must be refused.
  EXPECT_FALSE(CloudSaveTexts::ReadNumbers("F", std::string(500000, ','), CloudSaveTexts::MAX_LIST_ENTRIES));
}

TEST_F(CloudSaveTextsTest, FlagListsNameTheirKeysInOrder) {
  const auto& segments = CloudSaveTexts::AddSegmentsKeys();
  // Fatal, since the checks below index up to the last key.
  ASSERT_EQ(segments.size(), 40u);
  EXPECT_EQ(segments[0], "AddSegment01");
  // The order is not numeric: AddSegment11 is at index 1, AddSegment02 at 4, and AddSegment05
  // comes before AddSegment04. A text already saved relies on these places, so moving a key would
  // restore its flag to another one.
  EXPECT_EQ(segments[4], "AddSegment02");
  EXPECT_EQ(segments[12], "AddSegment05");
  EXPECT_EQ(segments[16], "AddSegment04");
  // The second brand's half starts at index 20.
  EXPECT_EQ(segments[20], "SECONDAddSegment01");
  EXPECT_EQ(segments[39], "SECONDAddSegment34");
  const auto& merch = CloudSaveTexts::AddMerchKeys();
  ASSERT_EQ(merch.size(), 8u);
  // Merch has four keys for each brand, so index 3 is the last of the first brand and 4 the first
  // of the second.
  EXPECT_EQ(merch[3], "AddMerchTable3");
  EXPECT_EQ(merch[4], "SECONDAddMerchTable0");
  const auto& roster = CloudSaveTexts::AddRosterKeys();
  ASSERT_EQ(roster.size(), 12u);
  EXPECT_EQ(roster[0], "AddRosterTable10");
  EXPECT_EQ(roster[11], "AddRosterTable33");
  EXPECT_EQ(CloudSaveTexts::StreaksKeys(), (std::vector<std::string>{"Claimed5", "Claimed15", "Claimed30"}));
}

TEST_F(CloudSaveTextsTest, FlagListsRoundTripAndAbsentKeysAreFalse) {
  const auto& keys = CloudSaveTexts::AddSegmentsKeys();
  Store().SetBool("AddSegment11", true);
  // A bonus segment bought for the second brand lands in the second half.
  Store().SetBool("SECONDAddSegment24", true);
  const std::string text = CloudSaveTexts::WriteFlags(keys);
  std::string expected;
  // AddSegment11 is at index 1 and SECONDAddSegment24 at 38, which is 20 + 18. The other 38 keys
  // were never stored and are written as 0.
  for (std::size_t i = 0; i < 40; ++i) expected += std::string(i ? "," : "") + (i == 1 || i == 38 ? "1" : "0");
  EXPECT_EQ(text, expected);

  Store().DeleteAll();
  ASSERT_TRUE(CloudSaveTexts::ReadFlags("AddSegments", text, keys, CloudSaveTexts::ADD_SEGMENTS_REQUIRED));
  EXPECT_EQ(CloudSaveTexts::WriteFlags(keys), text);
  // The reader stores the 0 entries as well. This last key was absent before the writing and
  // exists after the reading, with the value false.
  EXPECT_TRUE(Store().HasKey("SECONDAddSegment34"));
}

TEST_F(CloudSaveTextsTest, FlagListReadersTakeWhatTheirFormAllows) {
  const auto& segments = CloudSaveTexts::AddSegmentsKeys();
  // Sixteen entries restore the first sixteen keys and leave "AddSegment04" and the second brand's.
  Store().SetBool("AddSegment04", true);
  // Both flags set here lie past index 15, so a list of sixteen entries must leave them true.
  Store().SetBool("SECONDAddSegment01", true);
  std::string sixteen = "1";
  for (int i = 1; i < 16; ++i) sixteen += ",0";
  // Sixteen is the least number of entries accepted here, and the number of keys is the most.
  ASSERT_TRUE(CloudSaveTexts::ReadFlags("AddSegments", sixteen, segments, 16));
  EXPECT_TRUE(Store().GetBool("AddSegment01"));
  EXPECT_FALSE(Store().GetBool("AddSegment11"));
  // At index 16 this is the first key that the sixteen entries do not reach.
  EXPECT_TRUE(Store().GetBool("AddSegment04"));
  EXPECT_TRUE(Store().GetBool("SECONDAddSegment01"));

  struct Case {
    const char* name;
    std::string text;
    const std::vector<std::string>* keys;
    // The fewest entries the reader accepts. With 0 even the empty text is read, as the roster
    // case shows.
    std::size_t required;
    bool read;
  };
  // Cuts the leading "1," and so leaves fifteen entries, one fewer than required.
  const std::string fifteen = sixteen.substr(2);
  // One entry more than the forty keys.
  std::string fortyOne = "0";
  for (int i = 1; i < 41; ++i) fortyOne += ",0";
  const Case cases[] = {
      {"fifteen segment flags", fifteen, &segments, 16, false},
      {"forty-one segment flags", fortyOne, &segments, 16, false},
      {"two streak flags", "1,1", &CloudSaveTexts::StreaksKeys(), 3, false},
      {"three streak flags", "1,0,1", &CloudSaveTexts::StreaksKeys(), 3, true},
      {"an empty roster list", "", &CloudSaveTexts::AddRosterKeys(), 0, true},
      {"nine merch flags", "1,1,1,1,1,1,1,1,1", &CloudSaveTexts::AddMerchKeys(), 0, false},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty store, so any key found after a refusal was written by that
    // call.
    Store().DeleteAll();
    EXPECT_EQ(CloudSaveTexts::ReadFlags(c.name, c.text, *c.keys, c.required), c.read) << c.name;
    if (!c.read) {
      EXPECT_TRUE(Store().Keys().empty()) << c.name;
    }
  }
  // Only "1" is true.
  ASSERT_TRUE(CloudSaveTexts::ReadFlags("Streaks", "1,True,2", CloudSaveTexts::StreaksKeys(), 3));
  // "True" and "2" do not cause a refusal. They are entries like any other and are stored as
  // false.
  EXPECT_TRUE(Store().GetBool("Claimed5"));
  EXPECT_FALSE(Store().GetBool("Claimed15"));
  EXPECT_FALSE(Store().GetBool("Claimed30"));
}

TEST_F(CloudSaveTextsTest, ShopSlotListsRoundTrip) {
  // Nothing stored: every slot -1, every purchase 0.
  EXPECT_EQ(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::CARD_SHOP), "-1,-1,-1,-1,-1,-1,-1,-1,-1");
  // The X-factor shop has six slots and the card shop nine, which sets the length of the text even
  // when nothing is stored.
  EXPECT_EQ(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::XFACTOR_SHOP), "0,0,0,0,0,0");

  // Ids are kept under one numbered key for each slot, while the purchases of a shop share one
  // byte array.
  for (int i = 0; i < 9; ++i) Store().SetInt("StoreIDs" + std::to_string(i), 100 + i);
  Store().SetBytes("StorePurchases", {1, 0, 255, 0, 0, 1, 0, 0, 7});
  const std::string ids = CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::CARD_SHOP);
  const std::string purchases = CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::CARD_SHOP);
  EXPECT_EQ(ids, "100,101,102,103,104,105,106,107,108");
  EXPECT_EQ(purchases, "1,0,255,0,0,1,0,0,7");

  Store().DeleteAll();
  ASSERT_TRUE(CloudSaveTexts::ReadSlots(CloudSaveTexts::CARD_SHOP, ids, purchases));
  EXPECT_EQ(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::CARD_SHOP), ids);
  EXPECT_EQ(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::CARD_SHOP), purchases);

  // A stored array of a wrong length goes at the slots' length.
  Store().SetBytes("XFactorPurchases", {3, 4});
  // Two stored bytes are filled up with zeros to the six slots.
  EXPECT_EQ(CloudSaveTexts::WriteSlotPurchases(CloudSaveTexts::XFACTOR_SHOP), "3,4,0,0,0,0");
}

// There must be at least one id and no more than the shop has slots. The purchases may not be
// fewer than the ids nor more than the slots, and each must fit a byte, so 255 is allowed and 256
// is not.
TEST_F(CloudSaveTextsTest, ShopSlotReaderRefusesListsBeyondTheShop) {
  struct Case {
    const char* name;
    const char* ids;
    const char* purchases;
  };
  const Case cases[] = {
      {"no slots", "", ""},
      {"seven X-factor slots", "1,2,3,4,5,6,7", "0,0,0,0,0,0,0"},
      {"fewer purchases than slots", "1,2,3", "0,0"},
      {"more purchases than slots", "1,2,3,4,5,6", "0,0,0,0,0,0,0"},
      {"a purchase over a byte", "1,2,3,4,5,6", "0,0,256,0,0,0"},
      {"a negative purchase", "1,2,3,4,5,6", "0,0,-1,0,0,0"},
      {"an id that is text", "1,2,x,4,5,6", "0,0,0,0,0,0"},
  };
  for (const Case& c : cases) {
    Store().DeleteAll();
    // Ids and purchases are checked together before anything is stored. An invalid purchase
    // therefore keeps valid ids from being written too.
    EXPECT_FALSE(CloudSaveTexts::ReadSlots(CloudSaveTexts::XFACTOR_SHOP, c.ids, c.purchases)) << c.name;
    EXPECT_TRUE(Store().Keys().empty()) << c.name;
  }
  // Fewer ids than slots: the later slots keep their ids, the array is 0 past the ids.
  Store().SetInt("XFactorIDs5", 55);
  ASSERT_TRUE(CloudSaveTexts::ReadSlots(CloudSaveTexts::XFACTOR_SHOP, "7,8", "1,1,1"));
  // Slots 0 and 1 take 7 and 8, slots 2 to 4 were never stored and read as -1, and slot 5 keeps
  // its 55.
  EXPECT_EQ(CloudSaveTexts::WriteSlotIDs(CloudSaveTexts::XFACTOR_SHOP), "7,8,-1,-1,-1,55");
  // Three purchases came with two ids. The third is dropped, and the array is written at the full
  // six bytes.
  EXPECT_EQ(Store().GetBytes("XFactorPurchases"), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0}));
}

TEST_F(CloudSaveTextsTest, AdLadderAndInboxListsRoundTrip) {
  EXPECT_EQ(CloudSaveTexts::WriteAdsIDs(), "0,0,0,0,0,0,0,0");
  Store().SetBytes("RewardsViewed", {1, 1, 1, 0, 0, 0, 0, 2});
  const std::string ads = CloudSaveTexts::WriteAdsIDs();
  EXPECT_EQ(ads, "1,1,1,0,0,0,0,2");
  Store().DeleteAll();
  ASSERT_TRUE(CloudSaveTexts::ReadAdsIDs(ads));
  EXPECT_EQ(Store().GetBytes("RewardsViewed"), (std::vector<uint8_t>{1, 1, 1, 0, 0, 0, 0, 2}));
  // The list has exactly eight places in these cases: nine entries are refused, and so is the
  // empty text, which other lists accept.
  EXPECT_FALSE(CloudSaveTexts::ReadAdsIDs("0,0,0,0,0,0,0,0,0"));
  EXPECT_FALSE(CloudSaveTexts::ReadAdsIDs(""));

  const std::vector<int32_t> messages{1700000001, 1700000050, 3};
  Store().SetBool("Inbox1700000050", true);
  // The flags follow the order of the given ids and not that of the store, so both texts must be
  // made from the same list. Only the second message has its key set, hence "0,1,0".
  const std::string flags = CloudSaveTexts::WriteInboxFlags(messages);
  const std::string ids = CloudSaveTexts::Join(messages);
  EXPECT_EQ(flags, "0,1,0");
  EXPECT_EQ(ids, "1700000001,1700000050,3");
  Store().DeleteAll();
  // The flags come first and the ids second. Each flag is stored under the id at the same
  // position.
  ASSERT_TRUE(CloudSaveTexts::ReadInboxes(flags, ids));
  EXPECT_EQ(CloudSaveTexts::WriteInboxFlags(messages), flags);
  // No messages: both texts empty, nothing stored.
  EXPECT_EQ(CloudSaveTexts::WriteInboxFlags({}), "");
  Store().DeleteAll();
  EXPECT_TRUE(CloudSaveTexts::ReadInboxes("", ""));
  EXPECT_TRUE(Store().Keys().empty());
  // Two flags for one id cannot be paired and are refused, as is an id that is no number.
  EXPECT_FALSE(CloudSaveTexts::ReadInboxes("1,0", "5"));
  EXPECT_FALSE(CloudSaveTexts::ReadInboxes("1", "five"));
  EXPECT_TRUE(Store().Keys().empty());
}

TEST_F(CloudSaveTextsTest, ChampionListPlacesFollowTheBrandsBelts) {
  struct Case {
    const char* name;
    std::string_view prefix;
    TitleMatchType one, two;
    // The keys in the order of the list's places: the fixed belts with both tag slots, then the
    // slots of the first and of the second optional belt. WORLD as an optional belt adds no place
    // because it is already a fixed one.
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"no optional belts",
       "",
       TitleMatchType::NONE,
       TitleMatchType::NONE,
       {"CHAMPIONWORLD", "CHAMPIONCONTINENTAL", "CHAMPIONLADIES", "CHAMPIONTAG0", "CHAMPIONTAG1"}},
      {"hardcore and tag TV",
       "",
       TitleMatchType::HARDCORE,
       TitleMatchType::TAGTV,
       {"CHAMPIONWORLD", "CHAMPIONCONTINENTAL", "CHAMPIONLADIES", "CHAMPIONTAG0", "CHAMPIONTAG1", "CHAMPIONHARDCORE",
        "CHAMPIONTAGTV0", "CHAMPIONTAGTV1"}},
      {"trios and a belt that takes no place",
       "SECOND",
       TitleMatchType::TAGTRIOS,
       TitleMatchType::WORLD,
       {"SECONDCHAMPIONWORLD", "SECONDCHAMPIONCONTINENTAL", "SECONDCHAMPIONLADIES", "SECONDCHAMPIONTAG0",
        "SECONDCHAMPIONTAG1", "SECONDCHAMPIONTAGTRIOS0", "SECONDCHAMPIONTAGTRIOS1", "SECONDCHAMPIONTAGTRIOS2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CloudSaveTexts::ChampionListKeys(c.prefix, c.one, c.two), c.keys) << c.name;

  // Six holders with hardcore and tag TV: the tag TV holders are past the list's end.
  ASSERT_TRUE(CloudSaveTexts::ReadChampions("1,2,3,4,5,6", "", TitleMatchType::HARDCORE, TitleMatchType::TAGTV));
  EXPECT_EQ(Store().GetInt("CHAMPIONWORLD"), 1);
  EXPECT_EQ(Store().GetInt("CHAMPIONTAG1"), 5);
  // The sixth and last entry goes to the sixth place, the first one after the fixed belts.
  EXPECT_EQ(Store().GetInt("CHAMPIONHARDCORE"), 6);
  // A place without an entry is still written, with 10000, so the holder stored before does not
  // remain.
  EXPECT_EQ(Store().GetInt("CHAMPIONTAGTV0"), 10000);
  EXPECT_EQ(Store().GetInt("CHAMPIONTAGTV1"), 10000);

  // The empty list: every key 10000. Extra places of unchosen belts are allowed.
  ASSERT_TRUE(CloudSaveTexts::ReadChampions("", "SECOND", TitleMatchType::NONE, TitleMatchType::NONE));
  EXPECT_EQ(Store().GetInt("SECONDCHAMPIONWORLD"), 10000);
  // Five keys and seven entries: the last two stand for the two belts that are not chosen and are
  // passed over.
  ASSERT_TRUE(CloudSaveTexts::ReadChampions("1,2,3,4,5,0,0", "", TitleMatchType::NONE, TitleMatchType::NONE));
  EXPECT_EQ(Store().GetInt("CHAMPIONTAG1"), 5);

  Store().DeleteAll();
  EXPECT_FALSE(CloudSaveTexts::ReadChampions("1,2,x", "", TitleMatchType::NONE, TitleMatchType::NONE));
  // Both trios belts give 5 + 3 + 3 = 11 places, so twelve entries are one too many.
  EXPECT_FALSE(CloudSaveTexts::ReadChampions("1,2,3,4,5,6,7,8,9,10,11,12", "", TitleMatchType::TAGTRIOS,
                                             TitleMatchType::TAGLADIESTRIOS));
  EXPECT_TRUE(Store().Keys().empty());
}

TEST_F(CloudSaveTextsTest, FinisherListRoundTripsAndIsAllOrNothing) {
  CloudSaveTexts::FinisherMap finishers;
  // The values are in the order progress, level, but the text has level before progress: {40, 2}
  // becomes "Brainbuster12,2,40." with a full stop after every entry, the last one included.
  finishers["Brainbuster12"] = {40, 2};
  finishers["Powerbomb3"] = {0, 1};
  const std::string text = CloudSaveTexts::WriteFinishers(finishers);
  EXPECT_EQ(text, "Brainbuster12,2,40.Powerbomb3,1,0.");
  EXPECT_EQ(CloudSaveTexts::ReadFinishers(text), finishers);
  EXPECT_EQ(CloudSaveTexts::WriteFinishers({}), "");
  EXPECT_EQ(CloudSaveTexts::ReadFinishers(""), CloudSaveTexts::FinisherMap{});

  // The name is taken as it stands up to the first comma, so it needs no number at its end.
  const auto read = CloudSaveTexts::ReadFinishers("Brainbuster,2,40.Powerbomb,1,0.");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at("Brainbuster").level, 2);
  EXPECT_EQ(read->at("Brainbuster").progress, 40);
  EXPECT_EQ(read->at("Powerbomb").level, 1);

  // In turn: a progress that is no number, a name given twice, a missing final full stop, too few
  // fields, too many fields, and empty entries. One such entry refuses the whole list, including
  // valid ones before it.
  for (const char* broken : {"Brainbuster,2,x.", "Brainbuster,2,40.Brainbuster,1,0.", "Brainbuster,2,40",
                             "Brainbuster,2.", "Brainbuster,2,40,1.", "Brainbuster,2,40..", "."})
    EXPECT_FALSE(CloudSaveTexts::ReadFinishers(broken)) << broken;

  // A name with a separator would break the list: it is left out.
  finishers["F.U.5"] = {1, 1};
  finishers["Slam, Jam6"] = {1, 1};
  // Both added names contain a comma or a full stop. They are skipped without affecting the
  // others, so the text is the same as before.
  EXPECT_EQ(CloudSaveTexts::WriteFinishers(finishers), text);
}

TEST_F(CloudSaveTextsTest, StoringTheFinisherListKeepsTheOldOneWhenRefused) {
  using Record = PlayerController::FinishersRecord;
  ASSERT_TRUE(CloudSaveTexts::StoreFinishers("Brainbuster,2,40.Powerbomb,1,0."));
  // Loaded as a record under the same key, which shows that the text was converted to the stored
  // form and not saved as it came.
  const auto stored = StoredRecord::Load<Record>("MyFinishers");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->value.size(), 2u);
  // The raw string is kept so that the comparison after the refusal covers the stored form
  // exactly.
  const std::string before = Store().GetString("MyFinishers");

  EXPECT_FALSE(CloudSaveTexts::StoreFinishers("Brainbuster,two,40."));
  EXPECT_EQ(Store().GetString("MyFinishers"), before);

  // A value that already is a stored finisher map is kept as it stands.
  Record other;
  other.value["Suplex9"] = {7, 3};
  const std::string blob = Helper::Serialize(other);
  // StoreFinishers accepts two forms. A serialized record is recognised and stored unchanged, byte
  // for byte, instead of being parsed as a comma list.
  ASSERT_TRUE(CloudSaveTexts::StoreFinishers(blob));
  EXPECT_EQ(Store().GetString("MyFinishers"), blob);
}

TEST_F(CloudSaveTextsTest, CalendarRoundTripsAndRefusesBrokenYears) {
  const Calendar calendar(1996);
  const std::string text = CloudSaveTexts::WriteCalendar(calendar);
  // The text is the JSON of the years in compressed form, so unpacking it must give that JSON
  // exactly.
  EXPECT_EQ(StringZipExtensions::DecompressToString(text), Helper::ToJson(calendar.years));
  const auto years = CloudSaveTexts::ReadCalendar(text);
  ASSERT_TRUE(years);
  ASSERT_EQ(years->size(), 4u);
  // Comparing the JSON covers every nested month and week at once.
  EXPECT_EQ(Helper::ToJson(*years), Helper::ToJson(calendar.years));

  Calendar shortMonth(1998);
  // One week less in one month of one year is enough to refuse the whole calendar, and so is a
  // missing month.
  shortMonth.years[1].months[3].weeks.pop_back();
  Calendar shortYear(1998);
  shortYear.years[0].months.pop_back();
  // The first two inputs unpack and parse but have a wrong number of weeks or months. The others
  // have Items that is no list, text that cannot be decoded, and a bare array in place of the
  // object.
  for (const std::string& broken : {CloudSaveTexts::WriteCalendar(shortMonth), CloudSaveTexts::WriteCalendar(shortYear),
                                    StringZipExtensions::Compress("{\"Items\":5}"), std::string("not base64!"),
                                    StringZipExtensions::Compress("[1,2]")})
    EXPECT_FALSE(CloudSaveTexts::ReadCalendar(broken));
}

}  // namespace
