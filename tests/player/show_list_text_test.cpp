// The streamed show-list JSON against the tree form it replaces: the same bytes written, and the
// same list (or none) read for well-formed, odd and broken texts alike.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/show/CloudShow.h"
#include "data/show/Show.h"
#include "platform/codecs/Json.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"
#include "platform/core/Random.h"
#include "player/ShowListText.h"

namespace {

using namespace tuvex;
using platform::Json;

// The tree writer and reader the list used before streaming; they define the saved form.
std::string TreeToJson(const ShowList& shows) {
  Json::Value items = Json::Value::array();
  for (const auto& show : shows) {
    // A null show is written as a JSON null instead of being skipped, so the shows after it keep
    // their index when the list is read back.
    Json::Value element = nullptr;
    if (show) {
      element = Json::Value::object();
      show->WriteJson(element);
    }
    items.push_back(std::move(element));
  }
  // The list is wrapped in an object under "Items" even when it is empty, so zero shows give an
  // object holding an empty array, not a bare array.
  Json::Value root = Json::Value::object();
  root["Items"] = std::move(items);
  return Json::Write(root);
}

// Keeps two results apart: nullopt for text that does not parse, a root that is no object, or an
// "Items" that is neither null nor an array, and an empty list when "Items" is absent or null. So
// {} gives an empty list, while [] and {"Items":5} give nullopt.
std::optional<ShowList> TreeFromJson(std::string_view json) {
  const auto root = Json::Parse(json);
  if (!root || !root->is_object()) return std::nullopt;
  ShowList shows;
  const Json::Value* items = Json::Find(*root, "Items");
  // This null test has to come before the array test below, which would otherwise turn a null
  // "Items" into nullopt instead of an empty list.
  if (!items || items->is_null()) return shows;
  if (!items->is_array()) return std::nullopt;
  for (const auto& element : *items) {
    // An entry that is no show keeps its place empty, as a null one does.
    shows.push_back(element.is_object() ? std::make_shared<Show>(Show::ReadJson(element)) : nullptr);
  }
  return shows;
}

// Every saved field of a read list, compared through the tree writer.
std::string Described(const std::optional<ShowList>& shows) { return shows ? TreeToJson(*shows) : "none"; }

// Values where number formatting tends to differ: negative zero, the largest finite floats, the
// smallest denormal, fractions with no exact binary form, and NaN and the infinities, for which
// JSON has no number. 16777217 does not fit a float exactly and is stored as 16777216.
const float FLOATS[] = {0.0f,
                        -0.0f,
                        0.87f,
                        31.5f,
                        1e-10f,
                        3.4028235e38f,
                        -3.4028235e38f,
                        std::numeric_limits<float>::denorm_min(),
                        0.1f,
                        16777217.0f,
                        std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(),
                        1.0f / 3.0f};
// Both ends of the int32_t range are here, along with the value one above the minimum, so that a
// writer that negates a number to print its digits is tested where negation overflows.
const int32_t INTS[] = {
    0, -1, 1, 288, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -2147483647, 1000000007};
// The last four are not valid UTF-8: bytes that never occur in it, a three-byte sequence cut after
// two, an overlong slash and an encoded surrogate. Both writers must treat them alike. These are
// plain C strings, so a NUL inside one would end it early when it is copied into a std::string.
const char* const STRINGS[] = {"",
                               "Sold Out!",
                               "quote \" backslash \\ slash /",
                               "tab\tline\ncr\rbs\bff\f",
                               "\x01\x1f\x7f",
                               "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                               "bad \xff\xfe byte",
                               "cut \xe2\x82",
                               "overlong \xc0\xaf",
                               "surrogate \xed\xa0\x80"};

// Returns a reference into the table, so the table must outlive its use; the ones passed here are
// file-level constants.
template <class T, std::size_t N>
const T& Pick(const T (&table)[N]) {
  // This relies on RandomInt leaving out its upper bound. For the eight entries of INTS the index
  // runs from 0 to 7; a drawn 8 would read past the end.
  return table[static_cast<std::size_t>(platform::RandomInt(0, static_cast<int32_t>(N)))];
}

// The length is 0 to 5, so empty lists turn up too and the writers' handling of an empty array
// gets exercised.
std::vector<int32_t> RandomInts() {
  std::vector<int32_t> out(static_cast<std::size_t>(platform::RandomInt(0, 6)));
  for (auto& value : out) value = Pick(INTS);
  return out;
}

std::vector<bool> RandomBools() {
  std::vector<bool> out(static_cast<std::size_t>(platform::RandomInt(0, 6)));
  // An index is used because std::vector<bool> hands out proxy objects for its elements, which a
  // loop over auto& cannot bind to.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = platform::RandomInt(0, 2) == 1;
  return out;
}

bool Coin() { return platform::RandomInt(0, 2) == 1; }

// Fills the show field by field. A saved field that is not set here keeps its default in every
// random list, so when a field is added to Show or Segment it needs a line here too, or the
// writers are compared on its default alone.
std::shared_ptr<Show> RandomShow() {
  auto show = std::make_shared<Show>();
  show->isP4V = Coin();
  show->id = Pick(INTS);
  show->autofill = Coin();
  show->rearrange = Coin();
  show->autofillmerch = Coin();
  show->venueCard = Pick(INTS);
  show->showFinished = Coin();
  show->showAttendance.aModifier = Pick(FLOATS);
  show->showAttendance.aString = Pick(STRINGS);
  show->showEarnings = Pick(INTS);
  show->totalDraw = Pick(INTS);
  show->merchEarnings = Pick(INTS);
  show->xfactorEarnings = Pick(INTS);
  show->ticketCost = Pick(INTS);
  show->venueCost = Pick(INTS);
  show->sponsorCost = Pick(INTS);
  show->matchesCost = Pick(INTS);
  show->showRating = Pick(FLOATS);
  show->Duplicate = Coin();
  // The length is drawn without regard to Show::BONUS_SLOTS, so the two writers must also agree on
  // vectors of other sizes.
  show->bonusesAdded = RandomBools();
  const int32_t segments = platform::RandomInt(0, 9);
  for (int32_t s = 0; s < segments; ++s) {
    Segment seg;
    // The cast checks no range, and with the upper bound left out the number is -1 to 11. Both
    // writers have to put out the same text for whichever number is drawn, the negative one
    // included.
    seg.segmentType = static_cast<Segment::SegmentType>(platform::RandomInt(-1, 12));
    seg.segmentFilter = static_cast<CardFilter>(platform::RandomInt(0, 5));
    seg.isTournamentMatch = Coin();
    seg.isEliminationMatch = Coin();
    seg.segmentTournament = static_cast<Segment::Tournament>(platform::RandomInt(0, 8));
    seg.isTitleMatch = Coin();
    seg.titleMatchType = static_cast<Segment::TitleMatchType>(platform::RandomInt(0, 30));
    seg.id = Pick(INTS);
    seg.cardIDs = RandomInts();
    seg.team1IDs = RandomInts();
    seg.team2IDs = RandomInts();
    seg.team3IDs = RandomInts();
    seg.team4IDs = RandomInts();
    seg.winnerIDs = RandomInts();
    seg.segmentRating = Pick(FLOATS);
    seg.segmentPassed = Coin();
    seg.teamSkillChange = RandomInts();
    seg.teamInjured = RandomBools();
    seg.DisQualify = Pick(INTS);
    show->segments.push_back(std::move(seg));
  }
  return show;
}

// One draw in ten values leaves a null entry instead of a show, so the lists mix empty places with
// filled ones. A count of 0 gives an empty list.
ShowList RandomShowList(int count) {
  ShowList shows;
  for (int i = 0; i < count; ++i) shows.push_back(platform::RandomInt(0, 10) == 0 ? nullptr : RandomShow());
  return shows;
}

TEST(ShowJsonStream, WritesTheTreeWritersBytes) {
  // The round number is also the length of the list: round 0 compares the text of an empty list,
  // round 19 that of nineteen entries.
  for (int round = 0; round < 20; ++round) {
    const ShowList shows = RandomShowList(round);
    const std::string streamed = ShowListText::ToJson(shows);
    ASSERT_EQ(streamed, TreeToJson(shows)) << "round " << round;
    // Read back by both readers, the lists agree field for field.
    EXPECT_EQ(Described(ShowListText::FromJson(streamed)), Described(TreeFromJson(streamed)));
  }
}

TEST(ShowJsonStream, EncodedTextDecodesToTheSameList) {
  const ShowList shows = RandomShowList(12);
  const auto decoded = ShowListText::Decode(ShowListText::Encode(shows));
  // The check must stop the test here, since the next line dereferences the decoded list.
  ASSERT_TRUE(decoded.has_value());
  // The decoded list is compared with one that has also been through JSON text, not with the
  // original, because a value such as NaN or infinity has no JSON number and need not come back as
  // it went in.
  EXPECT_EQ(ShowListText::ToJson(*decoded), ShowListText::ToJson(*ShowListText::FromJson(TreeToJson(shows))));
}

TEST(ShowJsonStream, CloudShowStreamsTheTreeForm) {
  for (int round = 0; round < 10; ++round) {
    CloudShow show;
    show.id = Pick(INTS);
    show.vCard = Pick(INTS);
    show.sA.aModifier = Pick(FLOATS);
    show.sA.aString = Pick(STRINGS);
    show.sE = Pick(INTS);
    show.mE = Pick(INTS);
    // Ten rounds index these eight values, so rounds 8 and 9 take the first two again. The last
    // entry is a float widened to double, which is not the double 0.87 and takes more digits to
    // write exactly.
    const double doubles[] = {0.0, 0.1, 2.5, 1e300, -1e-300, 31.5, std::nan(""), static_cast<double>(0.87f)};
    show.shR = doubles[round % 8];
    // Gives 0 to 3 segments, with none in rounds 0, 4 and 8, so the empty segment list is covered
    // as well.
    for (int s = 0; s < round % 4; ++s) {
      CloudSegment seg;
      seg.id = s;
      seg.c = RandomInts();
      seg.ti = RandomBools();
      seg.sR = Pick(FLOATS);
      seg.w = RandomInts();
      seg.ts = RandomInts();
      seg.dq = Pick(INTS);
      seg.iTM = s % 2 == 0;
      show.s.push_back(seg);
    }
    Json::Value tree = Json::Value::object();
    show.WriteJson(tree);
    std::string streamed;
    platform::JsonWriter writer(streamed);
    show.WriteJson(writer);
    // The text is compared while the writer is still alive, so everything must have reached the
    // string by the time WriteJson returns. A writer that held text back until its destructor
    // would fail here.
    ASSERT_EQ(streamed, Json::Write(tree));

    platform::JsonReader reader(streamed);
    const CloudShow read = CloudShow::ReadJson(reader);
    // Finish is asked after the show has been read; reading returns a CloudShow by value, so this
    // is where the test learns whether the reader accepted the text.
    EXPECT_TRUE(reader.Finish());
    Json::Value again = Json::Value::object();
    read.WriteJson(again);
    Json::Value fromTree = Json::Value::object();
    // Dereferencing the parse result requires the streamed text to be valid JSON in every round,
    // also in round 6, where shR was set from NaN.
    CloudShow::ReadJson(*Json::Parse(streamed)).WriteJson(fromTree);
    // Both lists of fields are written by the tree writer, so a difference can come only from the
    // two readers.
    EXPECT_EQ(Json::Write(again), Json::Write(fromTree));
  }
}

// Each text is well-formed JSON with fields of the wrong type, repeated keys or segments that are
// no objects. No fixed result is expected, only that both readers give the same one.
TEST(ShowJsonStream, CloudSegmentsReadOddFieldsAsTheTreeDoes) {
  const char* const odd[] = {
      R"({"s":[{"c":"x","w":null,"ts":{},"ti":[1,0,"t"]}]})",
      R"({"s":[{"c":[1,"2",true,2.5,null],"iTM":1,"sP":"yes","dq":"3"}]})",
      R"({"s":[{"id":1,"id":2,"c":[1],"c":[2,3]}]})",
      R"({"s":[7,null,{"sR":"1.5","tT":1e3}]})",
      R"({"s":{"id":1}})",
  };
  for (const char* text : odd) {
    platform::JsonReader reader(text);
    Json::Value streamed = Json::Value::object();
    CloudShow::ReadJson(reader).WriteJson(streamed);
    // A field of the wrong type must not count as a failure of the reader: Finish has to stay true
    // for all of these texts.
    EXPECT_TRUE(reader.Finish()) << text;
    Json::Value tree = Json::Value::object();
    CloudShow::ReadJson(*Json::Parse(text)).WriteJson(tree);
    EXPECT_EQ(Json::Write(streamed), Json::Write(tree)) << text;
  }
}

// NONE means the reader returns nullopt. LIST means it returns a list, even one that is empty or
// holds only null entries.
enum class Outcome { NONE, LIST };

// The text is a std::string rather than a C string because some cases hold NUL bytes, which have
// to reach the readers with the full length.
struct Case {
  const char* name;
  std::string json;
  Outcome outcome;
};

// Builds arrays nested the given number of levels deep, so 2 gives [[]]. The count must not be
// negative, as the cast would turn it into a huge length.
std::string Nested(int levels) {
  return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

// A case is LIST when the text parses and the final "Items" is absent, null or an array; wrong
// types further inside do not change that. A number too large for a double, like 1e400, makes the
// whole text NONE even in an ignored field, while 1e39, too large only for a float, and -1e-400,
// too small for a double, still give a list.
std::vector<Case> OddInputs() {
  using std::string_literals::operator""s;
  // The nesting cases add up to a cap of 64: the root, the "Items" array and the show take three
  // levels, so Nested(61) just fits and Nested(62) does not. Text after a NUL is ignored as
  // content yet still counts for depth, which is why Nested(65) there is refused. Cases with a NUL
  // need the s suffix, since a plain literal would be cut at that byte.
  return {
      {"empty text", "", Outcome::NONE},
      {"only whitespace", " \n\t", Outcome::NONE},
      {"cut short", "{\"Items\":[{\"id\":1}", Outcome::NONE},
      {"root array", "[]", Outcome::NONE},
      {"root null", "null", Outcome::NONE},
      {"root string", "\"Items\"", Outcome::NONE},
      {"no wrapper field", "{}", Outcome::LIST},
      {"items null", "{\"Items\":null}", Outcome::LIST},
      {"items number", "{\"Items\":5}", Outcome::NONE},
      {"items object", "{\"Items\":{}}", Outcome::NONE},
      {"items empty", "{\"Items\":[]}", Outcome::LIST},
      {"null entry", "{\"Items\":[null,{}]}", Outcome::LIST},
      {"number entry", "{\"Items\":[{},1]}", Outcome::LIST},
      {"string entry", "{\"Items\":[\"x\"]}", Outcome::LIST},
      {"array entry", "{\"Items\":[[]]}", Outcome::LIST},
      {"bool entry", "{\"Items\":[true]}", Outcome::LIST},
      {"empty show", "{\"Items\":[{}]}", Outcome::LIST},
      {"wrong types",
       "{\"Items\":[{\"id\":\"7\",\"isP4V\":1,\"venueCard\":null,\"showRating\":\"x\",\"segments\":{},"
       "\"bonusesAdded\":3,\"showAttendance\":[1],\"Duplicate\":\"true\",\"showFinished\":0}]}",
       Outcome::LIST},
      {"odd segments",
       "{\"Items\":[{\"segments\":[5,null,{\"id\":2.0,\"cardIDs\":[1,\"a\",2.5,3.0,null,true,[1],{\"a\":1},"
       "4294967296,-2147483648,2147483648,-2147483649,1e2,-0.0],\"teamInjured\":[true,1,\"true\",null,false],"
       "\"segmentRating\":1e39,\"DisQualify\":1e2,\"segmentType\":-3,\"titleMatchType\":99.5,"
       "\"team1IDs\":\"1,2\",\"teamSkillChange\":null},[],\"seg\"]}]}",
       Outcome::LIST},
      {"extra fields",
       "{\"Other\":{\"a\":[1,{\"b\":null}]},\"Items\":[{\"extra\":{\"deep\":[1,2,{\"x\":null}]},\"id\":3,"
       "\"zzz\":\"s\",\"segments\":[{\"more\":[true,false],\"id\":4}]}],\"After\":\"x\"}",
       Outcome::LIST},
      {"repeated scalar", "{\"Items\":[{\"id\":1,\"id\":\"x\",\"venueCard\":\"x\",\"venueCard\":5}]}", Outcome::LIST},
      {"repeated list field",
       "{\"Items\":[{\"segments\":[{}],\"segments\":7,\"bonusesAdded\":[true],\"bonusesAdded\":null,"
       "\"showAttendance\":{\"aString\":\"a\"},\"showAttendance\":5}]}",
       Outcome::LIST},
      {"repeated segment field",
       "{\"Items\":[{\"segments\":[{\"cardIDs\":[1,2],\"cardIDs\":{},\"id\":3,\"id\":true}]}]}", Outcome::LIST},
      {"bad items replaced", "{\"Items\":[5],\"Items\":[{\"id\":2}]}", Outcome::LIST},
      {"good items replaced by bad", "{\"Items\":[{\"id\":2}],\"Items\":[5]}", Outcome::LIST},
      {"items replaced by null", "{\"Items\":[{\"id\":2}],\"Items\":null}", Outcome::LIST},
      {"bad items, then broken text", "{\"Items\":[5],\"Items\":[}", Outcome::NONE},
      {"keys near the expected names",
       "{\"Items\":[{\"isP4\":true,\"isP4VV\":true,\"segment\":[{}],\"segments \":[{}],\"isP4V\":1,"
       "\"segments\":[{\"segmentTyp\":1,\"segmentTypes\":1,\"segmentType\":2,\"\":3,\"cardIDs\":[4]}],"
       "\"id\":7}]}",
       Outcome::LIST},
      {"text ends inside the expected name", "{\"Items\":[{\"isP4V", Outcome::NONE},
      {"text ends after the expected name", "{\"Items\":[{\"isP4V\"", Outcome::NONE},
      {"long escaped keys",
       "{\"Items\":[{\"segments\":[{\"isEliminationMatc\\u0068\":true,\"segmentTournamen\\u0074\":3,"
       "\"isTournamentMatc\\u0068\":true,\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\\"\":1}]}]}",
       Outcome::LIST},
      {"UTF-8 after a long run", "{\"Items\":[{\"abcdefghijklmnopq\xc3\xa9rstuvwxyz0123456789\":1}]}", Outcome::LIST},
      {"invalid UTF-8 after a long run", "{\"Items\":[{\"abcdefghijklmnopqr\xc3\":1}]}", Outcome::NONE},
      {"control character after a long run", "{\"Items\":[{\"abcdefghijklmnopqrstuvwxyz\x01\":1}]}", Outcome::NONE},
      {"long string cut short", "{\"Items\":[{\"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", Outcome::NONE},
      {"escaped keys", "{\"\\u0049tems\":[{\"\\u0069d\":9,\"sh\\u006fwRating\":2.5,\"\\\"\":1}]}", Outcome::LIST},
      {"attendance",
       "{\"Items\":[{\"showAttendance\":{\"aModifier\":0.75,\"aString\":\"Great \\\"Crowd\\\" \\u00e9\\ud83d\\ude00\","
       "\"aModifier\":1}}]}",
       Outcome::LIST},
      {"number forms",
       "{\"Items\":[{\"id\":-0,\"venueCard\":1.5,\"showEarnings\":-2147483649,\"totalDraw\":9223372036854775807,"
       "\"merchEarnings\":18446744073709551615,\"xfactorEarnings\":18446744073709551616,"
       "\"ticketCost\":-9223372036854775809,\"venueCost\":2147483647.0,\"sponsorCost\":1E1,"
       "\"matchesCost\":123456789012345678901234567890,\"showRating\":-1e-400}]}",
       Outcome::LIST},
      {"float range",
       "{\"Items\":[{\"showRating\":3.4028235e38,\"segments\":[{\"segmentRating\":3.5e38},"
       "{\"segmentRating\":1e-50},{\"segmentRating\":-7}]}]}",
       Outcome::LIST},
      {"number overflow", "{\"Items\":[{\"ticketCost\":1e400}]}", Outcome::NONE},
      {"overflow in an ignored field", "{\"Items\":[],\"x\":-1e309}", Outcome::NONE},
      {"leading zero", "{\"Items\":[{\"id\":01}]}", Outcome::NONE},
      {"bare fraction", "{\"Items\":[{\"id\":1.}]}", Outcome::NONE},
      {"no integer part", "{\"Items\":[{\"id\":.5}]}", Outcome::NONE},
      {"plus sign", "{\"Items\":[{\"id\":+1}]}", Outcome::NONE},
      {"lone minus", "{\"Items\":[{\"id\":-}]}", Outcome::NONE},
      {"bare exponent", "{\"Items\":[{\"id\":1e}]}", Outcome::NONE},
      {"trailing comma in object", "{\"Items\":[{\"id\":1,}]}", Outcome::NONE},
      {"trailing comma in array", "{\"Items\":[null,]}", Outcome::NONE},
      {"missing comma", "{\"Items\":[null null]}", Outcome::NONE},
      {"missing colon", "{\"Items\" []}", Outcome::NONE},
      {"single quotes", "{'Items':[]}", Outcome::NONE},
      {"bad literal", "{\"Items\":[{\"isP4V\":tru}]}", Outcome::NONE},
      {"capital literal", "{\"Items\":[{\"isP4V\":True}]}", Outcome::NONE},
      {"comment", "{\"Items\":[]/* x */}", Outcome::NONE},
      {"raw control character", "{\"Items\":[{\"x\":\"a\tb\"}]}", Outcome::NONE},
      {"bad escape", "{\"Items\":[{\"x\":\"\\x\"}]}", Outcome::NONE},
      {"short unicode escape", "{\"Items\":[{\"x\":\"\\u12\"}]}", Outcome::NONE},
      {"lone high surrogate", "{\"Items\":[{\"x\":\"\\ud800\"}]}", Outcome::NONE},
      {"lone low surrogate", "{\"Items\":[{\"x\":\"\\udc00\"}]}", Outcome::NONE},
      {"invalid UTF-8", "{\"Items\":[{\"x\":\"\xff\"}]}", Outcome::NONE},
      {"overlong UTF-8", "{\"Items\":[{\"x\":\"\xc0\xaf\"}]}", Outcome::NONE},
      {"encoded surrogate", "{\"Items\":[{\"x\":\"\xed\xa0\x80\"}]}", Outcome::NONE},
      {"UTF-8 in a key", "{\"Items\":[{\"caf\xc3\xa9\":\"\xf4\x8f\xbf\xbf\"}]}", Outcome::LIST},
      {"beyond U+10FFFF", "{\"Items\":[{\"x\":\"\xf4\x90\x80\x80\"}]}", Outcome::NONE},
      {"spaces everywhere", " \n{ \"Items\" :\t[ null , { \"id\" : 4 , \"segments\" : [ { } ] } ] }\r\n",
       Outcome::LIST},
      {"trailing garbage", "{\"Items\":[]} x", Outcome::NONE},
      {"two values", "{}{}", Outcome::NONE},
      {"NUL ends the text", "{\"Items\":[{\"id\":5}]}\0garbage"s, Outcome::LIST},
      {"NUL inside", "{\"Items\":[\0]}"s, Outcome::NONE},
      {"NUL in a string", "{\"Items\":[{\"x\":\"a\0\"}]}"s, Outcome::NONE},
      {"deep text after NUL", "{}\0"s + Nested(65), Outcome::NONE},
      {"byte-order mark", "\xef\xbb\xbf{\"Items\":[null]}", Outcome::LIST},
      {"half a byte-order mark", "\xef\xbb{\"Items\":[]}", Outcome::NONE},
      {"nesting at the cap", "{\"Items\":[{\"x\":" + Nested(61) + "}]}", Outcome::LIST},
      {"nesting past the cap", "{\"Items\":[{\"x\":" + Nested(62) + "}]}", Outcome::NONE},
      {"too long", "{\"Items\":[],\"pad\":\"" + std::string(Json::MAX_TEXT_SIZE, 'x') + "\"}", Outcome::NONE},
  };
}

TEST(ShowJsonStream, ReadsWhatTheTreeReaderReads) {
  for (const Case& c : OddInputs()) {
    // Puts the case name into each failure message below, as the checks themselves do not print
    // the text that was read.
    SCOPED_TRACE(c.name);
    const auto tree = TreeFromJson(c.json);
    const auto streamed = ShowListText::FromJson(c.json);
    // Each reader is checked against the expected outcome on its own, because two readers that
    // both wrongly refuse a text would still agree in the last check, as "none" equals "none".
    EXPECT_EQ(tree.has_value(), c.outcome == Outcome::LIST);
    EXPECT_EQ(streamed.has_value(), c.outcome == Outcome::LIST);
    EXPECT_EQ(Described(streamed), Described(tree));
  }
}

TEST(ShowJsonStream, OddFieldsReadAsTheirDefaults) {
  // Spot checks that the agreement above is the intended one, not two readers wrong alike.
  const auto shows = ShowListText::FromJson(
      "{\"Items\":[{\"id\":\"7\",\"venueCard\":12.0,\"bonusesAdded\":3,\"segments\":[5,{\"cardIDs\":[1,\"a\",2.5,3.0]}]"
      ","
      "\"id\":8}]}");
  // Guards the dereferences that follow: the list must exist, have one entry, and that entry must
  // not be null.
  ASSERT_TRUE(shows && shows->size() == 1u && (*shows)[0]);
  const Show& show = *(*shows)[0];
  // The key occurs twice, first as the string "7" and then as the number 8; the later one decides.
  EXPECT_EQ(show.id, 8);
  // 12.0 has a fraction part in the text but is a whole number, so it is taken as the integer 12.
  EXPECT_EQ(show.venueCard, 12);
  // A number in place of the array leaves the default, which is BONUS_SLOTS entries of false and
  // not an empty vector.
  EXPECT_EQ(show.bonusesAdded, std::vector<bool>(Show::BONUS_SLOTS, false));
  // The 5 is no segment but keeps its place as a default one, unlike an entry of "Items" that is
  // no show, which becomes null. The real segment therefore stays at index 1.
  ASSERT_EQ(show.segments.size(), 2u);
  EXPECT_TRUE(show.segments[0].cardIDs.empty());
  // Elements that are no whole number become 0 instead of being dropped, so positions hold: 1
  // stays, "a" and 2.5 turn into 0, and 3.0 is read as 3.
  EXPECT_EQ(show.segments[1].cardIDs, (std::vector<int32_t>{1, 0, 0, 3}));
}

TEST(ShowJsonStream, KeysAreMatchedWholeAndDecoded) {
  // A key that only begins or ends like the expected field is another key; an escaped one is
  // decoded before it is matched, however long the plain run in front of its escape.
  const auto shows = ShowListText::FromJson(
      "{\"Items\":[{\"idx\":5,\"i\":6,\"segments\":[{\"segmentTyp\":1,\"segmentType\":2,\"cardIDs\":[4],"
      "\"isEliminationMatc\\u0068\":true,\"segmentTournamen\\u0074\":3}],\"id\":7}]}");
  ASSERT_TRUE(shows && shows->size() == 1u && (*shows)[0]);
  const Show& show = *(*shows)[0];
  EXPECT_EQ(show.id, 7);
  ASSERT_EQ(show.segments.size(), 1u);
  const Segment& segment = show.segments[0];
  // The neighbouring key "segmentTyp" carries 1, so a 2 here shows that the full key supplied the
  // value.
  EXPECT_EQ(segment.segmentType, static_cast<Segment::SegmentType>(2));
  EXPECT_EQ(segment.cardIDs, std::vector<int32_t>{4});
  EXPECT_TRUE(segment.isEliminationMatch);
  EXPECT_EQ(segment.segmentTournament, Segment::Tournament::D);
}

}  // namespace
