// The record encodings of saved and uploaded values: binary objects through Helper, the JSON
// list wrapper, and the compressed-string form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/util/Helper.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/Gzip.h"

namespace {

using namespace tuvex;
using platform::Json;

// The fixed int32_t base lets WriteJson cast to a number without loss, so SKIT is stored as 2, and
// makes the cast in ReadJson well defined for every int32_t, even one that names no enumerator.
enum class SlotKind : int32_t { MATCH = 0, MIC_SPOT = 1, SKIT = 2 };

// A small show entry standing in for the game's list records.
struct ShowEntry {
  static constexpr std::string_view RECORD_NAME = "ShowEntry";
  int32_t id = 0;
  std::string name;
  float rating = 0;
  bool main = false;
  SlotKind kind = SlotKind::MATCH;
  std::vector<int32_t> segments;

  // The keys come out in the order they are assigned here. WrapsItemsInFieldOrder compares the
  // whole text literally, so swapping two lines breaks it although reading back would still work.
  void WriteJson(Json::Value& out) const {
    out["id"] = id;
    out["name"] = name;
    out["rating"] = rating;
    out["main"] = main;
    out["kind"] = static_cast<int32_t>(kind);
    out["segments"] = segments;
  }
  // Starts from a default entry and looks each field up by its key, so the order of the keys in
  // the text doesn't matter. An item that isn't even an object, such as the 5 in
  // MissingFieldsReadAsDefaults, comes back equal to ShowEntry{}.
  static ShowEntry ReadJson(const Json::Value& in) {
    ShowEntry e;
    e.id = Json::GetInt(in, "id");
    e.name = Json::GetString(in, "name");
    e.rating = Json::GetFloat(in, "rating");
    e.main = Json::GetBool(in, "main");
    e.kind = static_cast<SlotKind>(Json::GetInt(in, "kind"));
    // The pointer is tested before it is dereferenced, and a value that is not an array leaves
    // segments empty.
    if (const Json::Value* list = Json::Find(in, "segments"); list && list->is_array()) {
      for (const auto& v : *list) {
        // Elements that are not integers are dropped, not read as 0: [1, "x", 2] gives {1, 2}.
        if (v.is_number_integer()) e.segments.push_back(v.get<int32_t>());
      }
    }
    return e;
  }

  // The comma operator evaluates left to right, so the fields go out in exactly the order in which
  // Read takes them. A new field has to be added at the same place in both.
  void Write(platform::BinaryWriter& w) const {
    w.Write(id), w.Write(name), w.Write(rating), w.Write(main), w.Write(kind), w.Write(segments);
  }
  // One statement per field fixes the order of the reads, which function arguments would not. The
  // optional is part of the signature only: this body never returns nullopt itself.
  static std::optional<ShowEntry> Read(platform::BinaryReader& r) {
    ShowEntry e;
    e.id = r.Read<int32_t>();
    e.name = r.Read<std::string>();
    e.rating = r.Read<float>();
    e.main = r.Read<bool>();
    e.kind = r.Read<SlotKind>();
    e.segments = r.Read<std::vector<int32_t>>();
    return e;
  }
  // Compares all members, rating included, bit for value and without tolerance, so the round trips
  // below must give back exactly the float that went in.
  bool operator==(const ShowEntry&) const = default;
};

// A record whose one field is a list of other records. The binary test uses it as the right type
// to read a text back as, and ShowEntry as the wrong one.
struct ShowList {
  static constexpr std::string_view RECORD_NAME = "ShowList";
  std::vector<ShowEntry> shows;
  void Write(platform::BinaryWriter& w) const { w.Write(shows); }
  static std::optional<ShowList> Read(platform::BinaryReader& r) { return ShowList{r.Read<std::vector<ShowEntry>>()}; }
};

// No field has its default value, so one lost on the way shows up as a difference. The quotes in
// the name make the JSON writer escape them.
const ShowEntry SAMPLE{3, "Night \"One\"", 0.87f, true, SlotKind::SKIT, {1, 2}};

TEST(HelperBinary, SerializeRoundTripsAndBadTextGivesNull) {
  // The default entry next to SAMPLE takes an empty name and an empty segments list through the
  // same trip.
  const ShowList list{{SAMPLE, ShowEntry{}}};
  const std::string text = Helper::Serialize(list);
  EXPECT_TRUE(platform::Base64::Decode(text).has_value());
  auto back = Helper::Deserialize<ShowList>(text);
  // ASSERT, because the next line dereferences the result.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->shows, list.shows);

  // The three texts are bad in different ways: nothing at all, characters outside the Base64
  // alphabet, and valid Base64 whose bytes are no record.
  EXPECT_FALSE(Helper::Deserialize<ShowList>(""));
  EXPECT_FALSE(Helper::Deserialize<ShowList>("%%% not base64"));
  EXPECT_FALSE(Helper::Deserialize<ShowList>(platform::Base64::Encode(std::string_view("random bytes"))));
  // Saved for one record type, read as another: null, not a misread.
  EXPECT_FALSE(Helper::Deserialize<ShowEntry>(text));
}

TEST(HelperJson, WrapsItemsInFieldOrder) {
  EXPECT_EQ(Helper::ToJson(std::vector<ShowEntry>{}), R"({"Items":[]})");
  // The rating must appear as 0.87, the short form of the float. Widened to double and printed in
  // full it would read 0.8700000047683716.
  EXPECT_EQ(Helper::ToJson(std::vector<ShowEntry>{SAMPLE}),
            R"({"Items":[{"id":3,"name":"Night \"One\"","rating":0.87,"main":true,"kind":2,"segments":[1,2]}]})");
  const std::string pretty = Helper::ToJson(std::vector<ShowEntry>{SAMPLE}, true);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
  EXPECT_EQ(Helper::FromJson<ShowEntry>(pretty), std::optional(std::vector<ShowEntry>{SAMPLE}));
}

TEST(HelperJson, FromJsonReadsBackWhatToJsonWrote) {
  auto empty = Helper::FromJson<ShowEntry>(Helper::ToJson(std::vector<ShowEntry>{}));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  // The last entry adds a name outside ASCII, a negative rating and the middle enumerator to what
  // SAMPLE covers.
  const std::vector<ShowEntry> shows{SAMPLE, ShowEntry{}, ShowEntry{9, "ü", -1.5f, false, SlotKind::MIC_SPOT, {}}};
  EXPECT_EQ(Helper::FromJson<ShowEntry>(Helper::ToJson(shows)), std::optional(shows));
}

TEST(HelperJson, MissingFieldsReadAsDefaults) {
  // One item lacks most keys, one has a value of the wrong type, one is no object. None is
  // skipped, so the size stays 3 and the positions match.
  auto shows = Helper::FromJson<ShowEntry>(R"({"Items":[{"name":"x"},{"id":"wrong type"},5]})");
  ASSERT_TRUE(shows);
  ASSERT_EQ(shows->size(), 3u);
  EXPECT_EQ((*shows)[0], (ShowEntry{0, "x", 0, false, SlotKind::MATCH, {}}));
  EXPECT_EQ((*shows)[1], ShowEntry{});
  EXPECT_EQ((*shows)[2], ShowEntry{});
  // An absent or null Items counts as an empty list, unlike an Items of 5 or {} in the next test,
  // which gives null.
  EXPECT_EQ(Helper::FromJson<ShowEntry>("{}"), std::optional(std::vector<ShowEntry>{}));
  EXPECT_EQ(Helper::FromJson<ShowEntry>(R"({"Items":null})"), std::optional(std::vector<ShowEntry>{}));
}

TEST(HelperJson, TextWithoutAWrapperGivesNullAndNonJsonFails) {
  // All of these parse as JSON, but the root is no object, or Items is neither a list nor null.
  for (const char* text : {"[]", "null", "5", "\"Items\"", R"({"Items":5})", R"({"Items":{}})"}) {
    EXPECT_FALSE(Helper::FromJson<ShowEntry>(text)) << text;
    EXPECT_FALSE(Helper::TryFromJson<ShowEntry>(text)) << text;
  }
  // None of these parses as a whole, the last because of what follows the closing brace. FromJson
  // throws here, while TryFromJson gives the same null as for a missing wrapper, so its caller
  // can't tell the two apart.
  for (const char* text : {"", "not json", "{\"Items\":[", "{\"Items\":[]} trailing"}) {
    EXPECT_THROW(Helper::FromJson<ShowEntry>(text), CodecError) << text;
    EXPECT_FALSE(Helper::TryFromJson<ShowEntry>(text)) << text;
  }
}

TEST(HelperZip, EmptyTextIsAValidEmptyStream) {
  const std::string packed = StringZipExtensions::Compress("");
  auto bytes = platform::Base64::Decode(packed);
  ASSERT_TRUE(bytes);
  // A gzip stream has a 10 byte header and an 8 byte trailer, so even an empty one can't be
  // shorter than 18 bytes.
  ASSERT_GE(bytes->size(), 18u);
  // 0x1f 0x8b is the mark that every gzip stream starts with.
  EXPECT_EQ((*bytes)[0], 0x1f);
  EXPECT_EQ((*bytes)[1], 0x8b);
  EXPECT_EQ(StringZipExtensions::DecompressToString(packed), "");
}

TEST(HelperZip, RoundTripsUtf8) {
  // The last text passes its length, 3 + 1 + 6 = 10, because the constructor from a plain literal
  // would stop at the NUL.
  for (const std::string& text : {std::string("plain"), std::string("Ünïcødé 日本 🎉 ñ"), std::string(100000, 'x'),
                                  std::string("nul\0inside", 10)}) {
    EXPECT_EQ(StringZipExtensions::DecompressToString(StringZipExtensions::Compress(text)), text);
  }
  const std::string json = Helper::ToJson(std::vector<ShowEntry>{SAMPLE});
  EXPECT_EQ(Helper::FromJson<ShowEntry>(StringZipExtensions::DecompressToString(StringZipExtensions::Compress(json))),
            std::optional(std::vector<ShowEntry>{SAMPLE}));
}

TEST(HelperZip, TakesATextEncodingAndDefaultsToUtf8) {
  // Chosen to split the encodings: two letters that LATIN1 has and ASCII lacks, a euro sign that
  // neither has, and an emoji that takes two units in UTF-16.
  const std::string text = "Gr\u00FC\u00DFe \u20AC \U0001F600";
  struct Case {
    TextEncoding encoding;
    std::vector<uint8_t> bytesOfA;  // what "A" is stored as
    std::string back;               // the text after a round trip
  };
  // What an encoding can't hold becomes one question mark per character, not per byte or unit: the
  // emoji gives a single one in ASCII and LATIN1.
  const Case cases[] = {
      {TextEncoding::UTF8, {0x41}, text},
      {TextEncoding::ASCII, {0x41}, "Gr??e ? ?"},
      {TextEncoding::LATIN1, {0x41}, "Gr\u00FC\u00DFe ? ?"},
      {TextEncoding::UTF16LE, {0x41, 0x00}, text},
      {TextEncoding::UTF16BE, {0x00, 0x41}, text},
      {TextEncoding::UTF32LE, {0x41, 0x00, 0x00, 0x00}, text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.encoding));
    // Undoes Base64 and gzip by hand to reach the stored bytes, which a round trip alone would not
    // show.
    const auto stored =
        platform::Gzip::Decompress(platform::Base64::Decode(StringZipExtensions::Compress("A", c.encoding)).value());
    ASSERT_TRUE(stored);
    // The whole content is compared, so a byte order mark in front of the letter would fail here.
    EXPECT_EQ(*stored, c.bytesOfA);
    EXPECT_EQ(StringZipExtensions::DecompressToString(StringZipExtensions::Compress(text, c.encoding), c.encoding),
              c.back);
    EXPECT_EQ(StringZipExtensions::DecompressToString(StringZipExtensions::Compress("", c.encoding), c.encoding), "");
  }
  EXPECT_EQ(StringZipExtensions::Compress(text), StringZipExtensions::Compress(text, TextEncoding::UTF8));
  // Read in another encoding than written, the bytes are taken as that encoding says.
  EXPECT_EQ(StringZipExtensions::DecompressToString(StringZipExtensions::Compress("AB", TextEncoding::UTF16LE)),
            std::string("A\0B\0", 4));
}

TEST(HelperZip, BytesThatDoNotDecodeReadAsReplacementsInEveryEncoding) {
  // Builds the stored form from raw bytes and leaves out the text encoding step, so sequences that
  // no valid text produces can be fed to the reader.
  const auto packed = [](std::vector<uint8_t> bytes) {
    return platform::Base64::Encode(platform::Gzip::Compress(bytes));
  };
  const std::string replacement = "\uFFFD";
  // A lone surrogate, and an odd byte at the end.
  EXPECT_EQ(StringZipExtensions::DecompressToString(packed({0x00, 0xD8, 0x41, 0x00, 0x42}), TextEncoding::UTF16LE),
            replacement + "A" + replacement);
  // In big-endian order these are the units D83D and DE00, a surrogate pair: 0x10000 + (0x3D <<
  // 10) + 0x200 = 0x1F600.
  EXPECT_EQ(StringZipExtensions::DecompressToString(packed({0xD8, 0x3D, 0xDE, 0x00}), TextEncoding::UTF16BE),
            "\U0001F600");
  // Beyond U+10FFFF, and three bytes short of a unit.
  EXPECT_EQ(StringZipExtensions::DecompressToString(packed({0x00, 0x00, 0x11, 0x00, 0x41}), TextEncoding::UTF32LE),
            replacement + replacement);
  // 0xE9 lies above ASCII's 7 bits and reads as a question mark, not as U+FFFD. In LATIN1 each
  // byte is the code point of the same number, so the same byte is a letter there.
  EXPECT_EQ(StringZipExtensions::DecompressToString(packed({0x41, 0xE9}), TextEncoding::ASCII), "A?");
  EXPECT_EQ(StringZipExtensions::DecompressToString(packed({0x41, 0xE9}), TextEncoding::LATIN1), "A\u00E9");
  EXPECT_FALSE(StringZipExtensions::TryDecompressToString("not base64", TextEncoding::UTF16LE));
  EXPECT_THROW(StringZipExtensions::DecompressToString("not base64", TextEncoding::LATIN1), CodecError);
}

TEST(HelperZip, InvalidUtf8ReadsAsReplacementCharacters) {
  // The literal is split because a hex escape swallows every hex digit after it, and b is one. The
  // byte 0xff never occurs in valid UTF-8.
  const std::string packed =
      platform::Gzip::CompressToBase64(std::string("a\xff"
                                                   "b"));
  EXPECT_EQ(StringZipExtensions::DecompressToString(packed),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(HelperZip, MalformedInputFails) {
  // 33u << 20 is 34,603,008 zero bytes, which pack very small. The stream itself is well formed;
  // it is the unpacked size that has to make it fail.
  const std::string bomb = platform::Base64::Encode(platform::Gzip::Compress(std::string(33u << 20, '\0')));
  // Cuts 3 bytes off the 8 byte gzip trailer and encodes the rest again, so the Base64 layer still
  // decodes and the failure comes from the gzip layer.
  const std::string truncated = [] {
    auto b = platform::Base64::Decode(StringZipExtensions::Compress("some longer text to cut")).value();
    b.resize(b.size() - 3);
    return platform::Base64::Encode(b);
  }();
  for (const std::string& text :
       {std::string("not base64"), platform::Base64::Encode(std::string_view("not gzip")), truncated, bomb}) {
    EXPECT_FALSE(StringZipExtensions::TryDecompressToString(text).has_value());
    EXPECT_THROW(StringZipExtensions::DecompressToString(text), CodecError);
  }
  // No bytes at all: nothing to decompress, an empty text.
  EXPECT_EQ(StringZipExtensions::TryDecompressToString(""), std::optional<std::string>(""));
}

}  // namespace
