// The JSON helpers: the parser's size and depth caps, the writer's field order and float
// forms, and the tree reader's text of every kind of value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/codecs/Json.h"

namespace {

using namespace platform;

// Gives depth opening brackets and as many closing ones: Nested(3) is "[[[]]]", valid JSON of
// exactly that depth. The depth must not be negative, as the cast would turn it into a huge
// length.
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(CodecsJson, ParseHonoursTheDepthCap) {
  // The cap is inclusive: MAX_DEPTH levels parse and one more is refused. The depth of 100000 must
  // also end in a plain refusal and not in an exhausted stack.
  EXPECT_TRUE(Json::Parse(Nested(Json::MAX_DEPTH)).has_value());
  EXPECT_FALSE(Json::Parse(Nested(Json::MAX_DEPTH + 1)).has_value());
  EXPECT_FALSE(Json::Parse(Nested(100000)).has_value());
  // Brackets inside strings are text, not nesting.
  const std::string inString = "[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]";
  // The real nesting is one array. The escaped quote in the middle would expose a scan that took
  // it for the end of the string and counted the 200 braces behind it.
  EXPECT_TRUE(Json::Parse(inString).has_value());
}

TEST(CodecsJson, NestingCountsOnlyBracketsOutsideStrings) {
  // The check looks at depth alone, so text that is not valid JSON, such as "" or "]]][[", still
  // gets an answer. In {"a":[1,{"b":[]}]} the object, array, object and inner array make four
  // levels, so a limit of 3 fails and 4 holds.
  const struct {
    const char* text;
    int maxDepth;
    bool within;
  } cases[] = {
      {"", 0, true},
      {"1", 0, true},
      {"[]", 0, false},
      {"[]", 1, true},
      {"[{}]", 1, false},
      {"[[],[],{}]", 2, true},
      {"[\"[[[\"]", 1, true},
      {"[\"\\\"[[\"]", 1, true},    // an escaped quote does not end the string
      {"[\"\\\\\"[[]]", 1, false},  // an escaped backslash does
      {"]]][[", 2, true},           // closers count down: only the depth reached matters
      {"{\"a\":[1,{\"b\":[]}]}", 3, false},
      {"{\"a\":[1,{\"b\":[]}]}", 4, true},
  };
  for (const auto& c : cases) EXPECT_EQ(Json::NestingWithin(c.text, c.maxDepth), c.within) << c.text;
  // Without a limit argument the check uses the same boundary as Parse.
  EXPECT_TRUE(Json::NestingWithin(Nested(Json::MAX_DEPTH)));
  EXPECT_FALSE(Json::NestingWithin(Nested(Json::MAX_DEPTH + 1)));
}

TEST(CodecsJson, AppendsNumbersAsWritePrintsThem) {
  // Starting with some text shows that the calls append and do not replace what is there.
  std::string out = "x:";
  // As a double, 0.1f is 0.10000000149011612; it must still print as 0.1, just like the double 0.1
  // after it.
  Json::AppendNumber(out, 0.1f);
  out += ',';
  Json::AppendNumber(out, 0.1);
  out += ',';
  // JSON has no form for infinity or NaN, so both are written as null.
  Json::AppendNumber(out, std::numeric_limits<double>::infinity());
  out += ',';
  Json::AppendFloat(out, 2.5f);
  out += ',';
  Json::AppendFloat(out, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(out, "x:0.1,0.1,null,2.5,null");
  Json::Value tree = Json::Value::array({0.1f, 0.1, 1e300});
  std::string appended = "[";
  for (const auto& v : tree) {
    // The length is 1 only while the opening bracket stands alone, so the first element gets no
    // comma before it.
    if (appended.size() > 1) appended += ',';
    Json::AppendNumber(appended, v.get<double>());
  }
  EXPECT_EQ(appended + "]", Json::Write(tree));
}

TEST(CodecsJson, ToIntegerTakesWholeValuesWithinRange) {
  // The ends of the 32-bit range are taken and the values one beyond them refused, from signed and
  // unsigned sources alike. 9223372036854775808 is 2^63, one more than int64_t holds.
  EXPECT_EQ(Json::ToInteger<int32_t>(int64_t{-2147483648LL}), INT32_MIN);
  EXPECT_EQ(Json::ToInteger<int32_t>(int64_t{2147483648LL}), std::nullopt);
  EXPECT_EQ(Json::ToInteger<int32_t>(int64_t{-2147483649LL}), std::nullopt);
  EXPECT_EQ(Json::ToInteger<int32_t>(uint64_t{2147483647u}), INT32_MAX);
  EXPECT_EQ(Json::ToInteger<int64_t>(uint64_t{9223372036854775808u}), std::nullopt);
  // A real converts only if it is whole and in range: 3.0 gives 3, while 2.5 is refused and not
  // cut to 2.
  const struct {
    double value;
    std::optional<int32_t> expected;
  } reals[] = {
      {3.0, 3},
      {-0.0, 0},
      {2147483647.0, INT32_MAX},
      {-2147483648.0, INT32_MIN},
      {2.5, std::nullopt},
      {2147483648.0, std::nullopt},
      {-2147483649.0, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : reals) EXPECT_EQ(Json::ToInteger<int32_t>(c.value), c.expected) << c.value;
  // INT64_MAX has no exact double and rounds up to 2^63, so a comparison with the rounded limit
  // would let this value through. The lower end, -2^63, is exact and valid.
  EXPECT_EQ(Json::ToInteger<int64_t>(9223372036854775808.0), std::nullopt);
  EXPECT_EQ(Json::ToInteger<int64_t>(-9223372036854775808.0), INT64_MIN);
}

TEST(CodecsJson, ParseHonoursTheSizeCap) {
  const std::size_t quotes = 2;
  // The two quotes count towards the size, so this text is exactly MAX_TEXT_SIZE long. The next
  // one has one letter more and is otherwise just as valid.
  const std::string fits = "\"" + std::string(Json::MAX_TEXT_SIZE - quotes, 'a') + "\"";
  EXPECT_TRUE(Json::Parse(fits).has_value());
  const std::string over = "\"" + std::string(Json::MAX_TEXT_SIZE - quotes + 1, 'a') + "\"";
  EXPECT_FALSE(Json::Parse(over).has_value());
}

TEST(CodecsJson, ParseRefusesMalformedTextWithoutThrowing) {
  // Besides broken syntax, the list has text after a complete value, a byte that is not UTF-8,
  // single quotes and a leading zero. An exception would fail the test too.
  for (const char* text :
       {"", "{", "[1,]", "{\"a\":}", "nul", "{} {}", "[1] x", "\"\\uZZZZ\"", "\"\xff\"", "{'a':1}", "[1 2]", "01"}) {
    EXPECT_FALSE(Json::Parse(text).has_value()) << text;
  }
  // White space around the value is no error, unlike the further text in "{} {}".
  auto v = Json::Parse(" {\"a\": [1, 2.5, \"x\", null, true]} ");
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)["a"].size(), 5u);
}

TEST(CodecsJson, WriterKeepsFieldOrderAndIsCompact) {
  Json::Value v = Json::Value::object();
  // Neither alphabetical nor reversed, so a container that sorts its keys would be noticed.
  v["zeta"] = 1;
  v["alpha"] = "two";
  v["mid"] = Json::Value::array({true, false, nullptr});
  v["obj"] = Json::Value::object();
  v["list"] = Json::Value::array();
  EXPECT_EQ(Json::Write(v), R"({"zeta":1,"alpha":"two","mid":[true,false,null],"obj":{},"list":[]})");
  auto back = Json::Parse(Json::Write(v, true));
  ASSERT_TRUE(back);
  // Parsing the indented form and writing it compactly must give the same text, so the parser has
  // to keep field order as well.
  EXPECT_EQ(Json::Write(*back), Json::Write(v));
  EXPECT_NE(Json::Write(v, true).find("\n    \"alpha\": \"two\""), std::string::npos);
}

TEST(CodecsJson, WriterPrintsFloatsInTheirShortestForm) {
  // A double that equals some float32 is printed with the digits that float needs:
  // 0.8700000047683716 is 0.87f widened and comes out as 0.87. 1e300 is beyond float32 and is
  // printed as a double.
  const std::pair<double, const char*> cases[] = {
      {static_cast<double>(0.87f), "0.87"},
      {static_cast<double>(1.1f), "1.1"},
      {static_cast<double>(-3.4028235e38f), "-3.4028235e+38"},
      {0.1, "0.1"},  // a double that is no float keeps its own shortest form
      {0.8700000047683716, "0.87"},
      {1e300, "1e+300"},
      {2.5, "2.5"},
      {std::nan(""), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Json::Write(Json::Value(value)), text);
  }
  // Whatever it prints reads back as the same float32.
  for (float f : {0.87f, 1e-7f, 123456.79f, 3.14159265f, -0.0f}) {
    // The text 0.87 parses to a double slightly different from the widened float; get<float>
    // rounds it back to the same float32.
    auto back = Json::Parse(Json::Write(Json::Value(static_cast<double>(f))));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get<float>(), f);
  }
  // This is -(2^53 + 1), which a double cannot hold, so a writer going through double would change
  // the last digit. The next value is the largest uint64_t, beyond the signed range.
  EXPECT_EQ(Json::Write(Json::Value(int64_t{-9007199254740993})), "-9007199254740993");
  EXPECT_EQ(Json::Write(Json::Value(uint64_t{18446744073709551615u})), "18446744073709551615");
}

TEST(CodecsJson, WriterEscapesStrings) {
  // Quotes, backslashes and control characters are escaped, while valid UTF-8 such as é goes out
  // as it is.
  EXPECT_EQ(Json::Write(Json::Value("a\"b\\c\n\t\x01 é")), "\"a\\\"b\\\\c\\n\\t\\u0001 é\"");
  // Invalid UTF-8 would make unreadable JSON: each bad byte becomes U+FFFD.
  const std::string written = Json::Write(Json::Value(std::string("x\xff\xc3y")));
  // 0xff is never valid, and 0xc3 opens a two-byte sequence that 'y' does not continue. Each gives
  // one replacement, and the 'y' is kept.
  EXPECT_EQ(written, "\"x\\ufffd\\ufffdy\"");
  EXPECT_TRUE(Json::Parse(written).has_value());
}

TEST(CodecsJson, TreeReaderGivesEveryValueAsText) {
  auto v = Json::Parse(R"({"s":"text","i":42,"f":0.5,"t":true,"n":null,"a":[1,"two"],"o":{"k":1}})");
  ASSERT_TRUE(v);
  EXPECT_EQ(Json::Text(*v, "s"), "text");
  EXPECT_EQ(Json::Text(*v, "i"), "42");
  EXPECT_EQ(Json::Text(*v, "f"), "0.5");
  EXPECT_EQ(Json::Text(*v, "t"), "true");
  // A null that is present reads as "null", whereas a missing key gives an empty text.
  EXPECT_EQ(Json::Text(*v, "n"), "null");
  EXPECT_EQ(Json::Text(*v, "a"), R"([1,"two"])");
  EXPECT_EQ(Json::Text(*v, "o"), R"({"k":1})");
  EXPECT_EQ(Json::Text(*v, "missing"), "");
  // A string asked for directly comes without quotes; inside the text of its array, above, it
  // keeps them.
  EXPECT_EQ(Json::Text((*v)["a"], 1), "two");
  EXPECT_EQ(Json::Text((*v)["a"], 2), "");
  EXPECT_EQ(Json::Text((*v)["s"], "k"), "");  // not an object
}

TEST(CodecsJson, TypedReadsFallBackOnMissingOrWrongType) {
  auto v = Json::Parse(R"({"i":7,"big":5000000000,"whole":3.0,"part":3.5,"s":"x","b":false,"f":0.25,"huge":1e300})");
  ASSERT_TRUE(v);
  EXPECT_EQ(Json::GetInt(*v, "i"), 7);
  // 5000000000 does not fit 32 bits, so the fallback is returned and not a truncated number;
  // GetInt64 reads the same field in full.
  EXPECT_EQ(Json::GetInt(*v, "big", -1), -1);
  EXPECT_EQ(Json::GetInt64(*v, "big"), 5000000000);
  // A real counts as an integer when it has no fraction, so 3.0 is read and 3.5 falls back.
  EXPECT_EQ(Json::GetInt(*v, "whole"), 3);
  EXPECT_EQ(Json::GetInt(*v, "part", -1), -1);
  EXPECT_EQ(Json::GetInt(*v, "s", -1), -1);
  EXPECT_EQ(Json::GetInt(*v, "none", 9), 9);
  EXPECT_EQ(Json::GetFloat(*v, "f"), 0.25f);
  EXPECT_EQ(Json::GetFloat(*v, "i"), 7.0f);
  // 1e300 is a number but beyond float, and gives the fallback instead of infinity.
  EXPECT_EQ(Json::GetFloat(*v, "huge", -1), -1.0f);
  EXPECT_EQ(Json::GetBool(*v, "b", true), false);
  EXPECT_EQ(Json::GetBool(*v, "i", true), true);
  EXPECT_EQ(Json::GetString(*v, "s"), "x");
  // No conversion to text here, whereas Json::Text would turn a number into its digits.
  EXPECT_EQ(Json::GetString(*v, "i", "d"), "d");
}

}  // namespace
