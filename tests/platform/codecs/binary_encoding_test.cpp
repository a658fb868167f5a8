// The binary object encoding: round trips of every shape the saved records use, and a table of
// inputs that are not what the writer wrote, each of which must read as missing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/codecs/BinaryEncoding.h"
#include "platform/core/Random.h"

namespace {

using namespace platform;
using Bytes = std::vector<uint8_t>;

// The fixed int32_t base matters for the format: a mood is stored as a plain INT32, and the reader
// takes numbers that name no enumerator.
enum class Mood : int32_t { CALM = 0, ANGRY = 1, HAPPY = 2 };

// One field for each shape the encoding supports outside nested records. EverythingWith below
// addresses these fields by their position in Write, so adding or moving one means changing Write,
// Read and that helper together.
struct Everything {
  static constexpr std::string_view RECORD_NAME = "Everything";
  int32_t id = 0;
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  bool flag = false;
  std::string name;
  Bytes blob;
  Mood mood = Mood::CALM;
  std::optional<int32_t> maybe;
  std::set<int32_t> owned;
  std::set<std::string> tags;
  std::vector<int32_t> counts;
  std::vector<std::string> names;
  std::map<int32_t, std::string> labels;
  std::map<std::string, int32_t> scores;
  std::map<int32_t, std::vector<int32_t>> groups;

  // Fields are stored as tagged values without names, so this order is the format. Read must ask
  // for the same types in the same order.
  void Write(BinaryWriter& w) const {
    w.Write(id), w.Write(big), w.Write(ratio), w.Write(precise), w.Write(flag), w.Write(name);
    w.Write(blob), w.Write(mood), w.Write(maybe), w.Write(owned), w.Write(tags), w.Write(counts);
    w.Write(names), w.Write(labels), w.Write(scores), w.Write(groups);
  }
  static std::optional<Everything> Read(BinaryReader& r) {
    // The reads return plain values, so a mismatch does not show here; DeserializeFromBytes is
    // what reports it as missing. Read itself returns nullopt just for rules the encoding cannot
    // know.
    Everything e;
    e.id = r.Read<int32_t>();
    e.big = r.Read<int64_t>();
    e.ratio = r.Read<float>();
    e.precise = r.Read<double>();
    e.flag = r.Read<bool>();
    e.name = r.Read<std::string>();
    e.blob = r.Read<Bytes>();
    e.mood = r.Read<Mood>();
    // The encoding checks that a mood is an INT32 but not that it is one of the three, so a stored
    // 7 has to be refused here.
    if (static_cast<int32_t>(e.mood) < 0 || static_cast<int32_t>(e.mood) > 2) return std::nullopt;
    e.maybe = r.Read<std::optional<int32_t>>();
    e.owned = r.Read<std::set<int32_t>>();
    e.tags = r.Read<std::set<std::string>>();
    e.counts = r.Read<std::vector<int32_t>>();
    e.names = r.Read<std::vector<std::string>>();
    e.labels = r.Read<std::map<int32_t, std::string>>();
    e.scores = r.Read<std::map<std::string, int32_t>>();
    e.groups = r.Read<std::map<int32_t, std::vector<int32_t>>>();
    return e;
  }
  // Exact comparison, floats included, so a round trip may not lose a single bit of a value.
  bool operator==(const Everything&) const = default;
};

// The smallest record with both a scalar and a container, which is why the byte layout test and
// most hand-built blobs use it.
struct Week {
  static constexpr std::string_view RECORD_NAME = "Week";
  int32_t index = 0;
  std::vector<int32_t> segments;
  void Write(BinaryWriter& w) const { w.Write(index), w.Write(segments); }
  static std::optional<Week> Read(BinaryReader& r) {
    Week k;
    k.index = r.Read<int32_t>();
    k.segments = r.Read<std::vector<int32_t>>();
    return k;
  }
  bool operator==(const Week&) const = default;
};

// Holds records in a list and in an optional, so both a present and an absent nested record can be
// stored.
struct Month {
  static constexpr std::string_view RECORD_NAME = "Month";
  std::string title;
  std::vector<Week> weeks;
  std::optional<Week> special;
  void Write(BinaryWriter& w) const { w.Write(title), w.Write(weeks), w.Write(special); }
  static std::optional<Month> Read(BinaryReader& r) {
    Month m;
    m.title = r.Read<std::string>();
    m.weeks = r.Read<std::vector<Week>>();
    m.special = r.Read<std::optional<Week>>();
    return m;
  }
  bool operator==(const Month&) const = default;
};

// Adds the third level of nesting and records as map values.
struct Calendar {
  static constexpr std::string_view RECORD_NAME = "Calendar";
  std::vector<Month> months;
  std::map<int32_t, Week> byNumber;
  void Write(BinaryWriter& w) const { w.Write(months), w.Write(byNumber); }
  static std::optional<Calendar> Read(BinaryReader& r) {
    Calendar c;
    c.months = r.Read<std::vector<Month>>();
    c.byNumber = r.Read<std::map<int32_t, Week>>();
    return c;
  }
  bool operator==(const Calendar&) const = default;
};

// Cards of several kinds behind one base, as the collection holds them.
struct Card {
  int32_t id = 0;
  virtual ~Card() = default;
  // Write is not virtual, and a record's name belongs to the concrete type. This call is how a
  // list of Card pointers reaches both.
  virtual void WriteTagged(BinaryWriter& w) const = 0;
  // Cards of different kinds are unequal even when their ids match.
  virtual bool Equals(const Card& other) const = 0;
};

struct WrestlerCard : Card {
  static constexpr std::string_view RECORD_NAME = "WrestlerCard";
  std::string name;
  int32_t power = 0;
  // The base has no Write of its own, so each kind stores the inherited id itself, first.
  void Write(BinaryWriter& w) const { w.Write(id), w.Write(name), w.Write(power); }
  static std::optional<WrestlerCard> Read(BinaryReader& r) {
    WrestlerCard c;
    c.id = r.Read<int32_t>();
    c.name = r.Read<std::string>();
    c.power = r.Read<int32_t>();
    return c;
  }
  // Here *this has the concrete type, so WriteRecord stores the name "WrestlerCard" and calls this
  // class's Write. The same line in the other kinds gives their own names, so it cannot move into
  // the base.
  void WriteTagged(BinaryWriter& w) const override { w.WriteRecord(*this); }
  bool Equals(const Card& o) const override {
    auto* c = dynamic_cast<const WrestlerCard*>(&o);
    return c && c->id == id && c->name == name && c->power == power;
  }
};

struct VenueCard : Card {
  static constexpr std::string_view RECORD_NAME = "VenueCard";
  int32_t capacity = 0;
  void Write(BinaryWriter& w) const { w.Write(id), w.Write(capacity); }
  static std::optional<VenueCard> Read(BinaryReader& r) {
    VenueCard c;
    c.id = r.Read<int32_t>();
    c.capacity = r.Read<int32_t>();
    return c;
  }
  void WriteTagged(BinaryWriter& w) const override { w.WriteRecord(*this); }
  bool Equals(const Card& o) const override {
    // The cast yields null for another kind of card, and the && then stops before any field is
    // touched.
    auto* c = dynamic_cast<const VenueCard*>(&o);
    return c && c->id == id && c->capacity == capacity;
  }
};

struct MatchCard : Card {
  static constexpr std::string_view RECORD_NAME = "MatchCard";
  std::vector<int32_t> slots;
  void Write(BinaryWriter& w) const { w.Write(id), w.Write(slots); }
  static std::optional<MatchCard> Read(BinaryReader& r) {
    MatchCard c;
    c.id = r.Read<int32_t>();
    c.slots = r.Read<std::vector<int32_t>>();
    return c;
  }
  void WriteTagged(BinaryWriter& w) const override { w.WriteRecord(*this); }
  bool Equals(const Card& o) const override {
    auto* c = dynamic_cast<const MatchCard*>(&o);
    return c && c->id == id && c->slots == slots;
  }
};

// A list whose entries differ in type: each card is stored as a record under its own name, and
// that name tells the reader which kind to build.
struct Deck {
  static constexpr std::string_view RECORD_NAME = "Deck";
  std::vector<std::shared_ptr<Card>> cards;
  void Write(BinaryWriter& w) const {
    w.WriteList(cards, [](BinaryWriter& out, const std::shared_ptr<Card>& c) {
      if (c) {
        c->WriteTagged(out);
      } else {
        // An empty pointer keeps its place in the list as a null value, so the cards after it do
        // not shift.
        out.WriteNull();
      }
    });
  }
  static std::optional<Deck> Read(BinaryReader& r) {
    Deck d;
    // ReadOneOf can build just the kinds listed in it. A new kind of card has to be added there,
    // or decks holding one will not read back.
    d.cards = r.ReadList<std::shared_ptr<Card>>(
        [](BinaryReader& in) { return in.ReadOneOf<std::shared_ptr<Card>, WrestlerCard, VenueCard, MatchCard>(); });
    return d;
  }
};

// Comparing the vectors directly would compare shared_ptr addresses, which differ after a round
// trip. This compares contents in order, and a null card matches only another null.
bool SameDeck(const Deck& a, const Deck& b) {
  if (a.cards.size() != b.cards.size()) return false;
  for (std::size_t i = 0; i < a.cards.size(); ++i) {
    if (!a.cards[i] || !b.cards[i]) {
      if (a.cards[i] || b.cards[i]) return false;
      continue;
    }
    if (!a.cards[i]->Equals(*b.cards[i])) return false;
  }
  return true;
}

Everything SampleEverything() {
  Everything e;
  e.id = -123456;
  // Close to the lower limit, so a value cut to 32 bits or read without its sign would be noticed.
  e.big = std::numeric_limits<int64_t>::min() + 5;
  e.ratio = 0.87f;
  e.precise = -1e-300;
  e.flag = true;
  // The explicit length carries the string past its zero byte; built from the literal alone it
  // would end there.
  e.name = std::string("Nâme with \0 inside", 18);
  e.blob = {0, 1, 2, 255};
  e.mood = Mood::HAPPY;
  e.maybe = 77;
  e.owned = {-5, 1, 252, 697};
  // Empty strings, an empty map value and an empty inner list are included because a length of
  // zero is easy to mishandle.
  e.tags = {"", "face", "heel"};
  e.counts = {3, 3, 0, -1};
  e.names = {"a", "", "ccc"};
  e.labels = {{1, "one"}, {2, ""}};
  e.scores = {{"x", 10}, {"y", -20}};
  e.groups = {{1, {1, 2}}, {5, {}}};
  return e;
}

Calendar SampleCalendar() {
  Calendar c;
  for (int m = 0; m < 3; ++m) {
    Month month;
    month.title = "Month " + std::to_string(m);
    // Week w holds w copies of m, so week 0 is empty and week 3 of month 2 is {2, 2, 2}.
    for (int w = 0; w < 4; ++w) month.weeks.push_back(Week{w, std::vector<int32_t>(static_cast<std::size_t>(w), m)});
    // Just the middle month gets a special week, which puts present and absent optionals side by
    // side.
    if (m == 1) month.special = Week{9, {1, 2, 3}};
    c.months.push_back(month);
  }
  c.byNumber = {{1, Week{1, {}}}, {2, Week{2, {7}}}};
  return c;
}

Deck SampleDeck() {
  Deck d;
  auto w = std::make_shared<WrestlerCard>();
  w->id = 252;
  w->name = "Ace";
  w->power = 90;
  auto v = std::make_shared<VenueCard>();
  v->id = 697;
  v->capacity = 20000;
  auto m = std::make_shared<MatchCard>();
  m->id = 12;
  m->slots = {1, 2};
  // The null sits between cards to show that the ones after it still read, and the first card
  // appears twice, so a repeated pointer must come back with the same contents.
  d.cards = {w, v, nullptr, m, w};
  return d;
}

TEST(CodecsBinary, RoundTripsScalarsContainersAndOptionals) {
  const Everything e = SampleEverything();
  auto back = platform::DeserializeFromBase64<Everything>(platform::SerializeToBase64(e));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, e);

  // The default values exercise empty containers, an unset optional and an empty string together.
  Everything empty;
  auto emptyBack = platform::DeserializeFromBytes<Everything>(platform::SerializeToBytes(empty));
  ASSERT_TRUE(emptyBack);
  EXPECT_EQ(*emptyBack, empty);
}

TEST(CodecsBinary, RoundTripsNestedRecords) {
  const Calendar c = SampleCalendar();
  auto back = platform::DeserializeFromBase64<Calendar>(platform::SerializeToBase64(c));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, c);
}

TEST(CodecsBinary, RoundTripsAPolymorphicCardList) {
  const Deck d = SampleDeck();
  auto back = platform::DeserializeFromBase64<Deck>(platform::SerializeToBase64(d));
  ASSERT_TRUE(back);
  EXPECT_TRUE(SameDeck(*back, d));
  // Equal fields alone would not show which class was built, so the type is checked as well.
  EXPECT_NE(dynamic_cast<VenueCard*>(back->cards[1].get()), nullptr);
  EXPECT_EQ(back->cards[2], nullptr);
}

TEST(CodecsBinary, IsLittleEndianAndStable) {
  // Four different bytes make the order visible: they must appear as 4, 3, 2, 1.
  Week w{0x01020304, {}};
  const Bytes bytes = platform::SerializeToBytes(w);
  // Header, root record "Week" (tag, name, body length), int32 tag and value, empty list.
  const Bytes expected = {'T', 'V', 'X', 'B', 1, 11, 4, 0, 0, 0, 'W', 'e', 'e', 'k',
                          10,  0,   0,   0,   1, 4,  3, 2, 1, 8, 0,   0,   0,   0};
  EXPECT_EQ(bytes, expected);
}

TEST(CodecsBinary, EveryTruncationReadsAsMissing) {
  // Each blob is tried as all three types at each length short of its own. Two of the types
  // already fail on the root record's name; the matching one has to notice the missing end by
  // itself.
  for (const Bytes& blob : {platform::SerializeToBytes(SampleEverything()),
                            platform::SerializeToBytes(SampleCalendar()), platform::SerializeToBytes(SampleDeck())}) {
    for (std::size_t n = 0; n < blob.size(); ++n) {
      const std::span<const uint8_t> cut(blob.data(), n);
      EXPECT_FALSE(platform::DeserializeFromBytes<Everything>(cut)) << n;
      EXPECT_FALSE(platform::DeserializeFromBytes<Calendar>(cut)) << n;
      EXPECT_FALSE(platform::DeserializeFromBytes<Deck>(cut)) << n;
    }
  }
}

// The encoding is canonical, so a changed blob either reads as missing or reads as a value
// that writes back to exactly the changed bytes: nothing is half-read or silently dropped.
TEST(CodecsBinary, EveryChangedByteReadsAsMissingOrExactly) {
  const Bytes blob = platform::SerializeToBytes(SampleEverything());
  int missing = 0;
  for (std::size_t i = 0; i < blob.size(); ++i) {
    // The three masks change the lowest bit, the highest bit and the whole byte, so both near
    // misses and wild values turn up in tags, lengths and data.
    for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xff}}) {
      Bytes changed = blob;
      changed[i] ^= flip;
      auto e = platform::DeserializeFromBytes<Everything>(changed);
      if (!e) {
        ++missing;
        continue;
      }
      // Bytes are compared rather than values because a changed float may be NaN, which is not
      // equal even to itself.
      EXPECT_EQ(platform::SerializeToBytes(*e), changed) << "byte " << i;
    }
  }
  // Guards against a reader that accepts anything: some changes, such as those to the header, must
  // be refused.
  EXPECT_GT(missing, 0);

  const Bytes deck = platform::SerializeToBytes(SampleDeck());
  for (std::size_t i = 0; i < deck.size(); ++i) {
    Bytes changed = deck;
    changed[i] ^= 0x40;
    auto d = platform::DeserializeFromBytes<Deck>(changed);
    if (d) {
      EXPECT_EQ(platform::SerializeToBytes(*d), changed) << "byte " << i;
    }
  }
}

// Hand-built blobs for the mismatches a changed byte rarely hits.
class Blob {
 public:
  // Starts with the valid header of four magic bytes and version 1, so a case that wants a bad
  // header overwrites it.
  Blob() { bytes = {'T', 'V', 'X', 'B', 1}; }
  Blob& Tag(BinaryTag t) { return Byte(static_cast<uint8_t>(t)); }
  Blob& Byte(uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  Blob& U32(uint32_t v) {
    // Shifting writes the low byte first whatever the host's byte order.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Blob& Int(int32_t v) { return Tag(BinaryTag::INT32).U32(static_cast<uint32_t>(v)); }
  Blob& Text(std::string_view s) {
    Tag(BinaryTag::STRING).U32(static_cast<uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // Opens a record; Close patches its body length.
  Blob& Open(std::string_view name) {
    Tag(BinaryTag::RECORD).U32(static_cast<uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    // Remembers where the length goes as an index, since a pointer would dangle once the vector
    // grows.
    open.push_back(bytes.size());
    return U32(0);
  }
  Blob& Close() {
    // Records close innermost first, like brackets, and each Close needs an Open before it.
    const std::size_t at = open.back();
    open.pop_back();
    // The length covers the body alone, so the four bytes of the length field are taken off. For a
    // Week with an empty list that is 5 for the int and 5 for the list, 10 in all.
    const auto length = static_cast<uint32_t>(bytes.size() - at - 4);
    std::memcpy(&bytes[at], &length, 4);
    return *this;
  }
  // Public so that a case can spoil single bytes after building a valid blob.
  Bytes bytes;

 private:
  std::vector<std::size_t> open;
};

struct BadCase {
  const char* name;
  Bytes bytes;
};

TEST(CodecsBinary, MismatchesReadAsMissing) {
  // The cases with a body start from a valid Week and break it in one place, so a refusal points
  // to the rule the case is named after.
  const std::vector<BadCase> cases = {
      {"empty", {}},
      {"header only", Blob().bytes},
      {"wrong magic",
       [] {
         Blob b;
         b.bytes[0] = 'X';
         b.Open("Week").Int(1).Tag(BinaryTag::LIST).U32(0).Close();
         return b.bytes;
       }()},
      {"wrong version",
       [] {
         Blob b;
         b.bytes[4] = 2;
         b.Open("Week").Int(1).Tag(BinaryTag::LIST).U32(0).Close();
         return b.bytes;
       }()},
      {"wrong root record", Blob().Open("Month").Int(1).Tag(BinaryTag::LIST).U32(0).Close().bytes},
      {"root is no record", Blob().Int(1).bytes},
      {"float for an int",
       Blob().Open("Week").Tag(BinaryTag::FLOAT32).U32(0).Tag(BinaryTag::LIST).U32(0).Close().bytes},
      {"int64 for an int",
       Blob().Open("Week").Tag(BinaryTag::INT64).U32(1).U32(0).Tag(BinaryTag::LIST).U32(0).Close().bytes},
      {"null for an int", Blob().Open("Week").Tag(BinaryTag::NULL_VALUE).Tag(BinaryTag::LIST).U32(0).Close().bytes},
      {"text for an int", Blob().Open("Week").Text("1").Tag(BinaryTag::LIST).U32(0).Close().bytes},
      {"set for a list", Blob().Open("Week").Int(1).Tag(BinaryTag::SET).U32(0).Close().bytes},
      {"unknown tag", Blob().Open("Week").Byte(0).U32(1).Tag(BinaryTag::LIST).U32(0).Close().bytes},
      {"field missing", Blob().Open("Week").Int(1).Close().bytes},
      {"extra field", Blob().Open("Week").Int(1).Tag(BinaryTag::LIST).U32(0).Int(2).Close().bytes},
      {"trailing byte", Blob().Open("Week").Int(1).Tag(BinaryTag::LIST).U32(0).Close().Byte(0).bytes},
      {"huge list count", Blob().Open("Week").Int(1).Tag(BinaryTag::LIST).U32(0xffffffff).Int(1).Close().bytes},
      {"count beyond the bytes", Blob().Open("Week").Int(1).Tag(BinaryTag::LIST).U32(3).Int(1).Int(2).Close().bytes},
      {"body length beyond the bytes",
       [] {
         Blob b;
         b.Open("Week").Int(1).Tag(BinaryTag::LIST).U32(0).Close();
         // Byte 14 is the low byte of the root's body length: 5 for the header, 1 for the tag, 4
         // for the name length and 4 for "Week" come before it. The change claims 255 bytes where
         // 10 follow.
         b.bytes[14] = 0xff;
         return b.bytes;
       }()},
      {"body length short",
       [] {
         Blob b;
         b.Open("Week").Int(1).Tag(BinaryTag::LIST).U32(0).Close();
         // The length drops from 10 to 9, so the list's count runs one byte past the end of the
         // record.
         b.bytes[14] -= 1;
         return b.bytes;
       }()},
      {"huge record name", Blob().Tag(BinaryTag::RECORD).U32(0x7fffffff).bytes},
  };
  for (const BadCase& c : cases) {
    EXPECT_FALSE(platform::DeserializeFromBytes<Week>(c.bytes)) << c.name;
  }
  // The control: the same builder makes a blob that does read.
  auto good =
      platform::DeserializeFromBytes<Week>(Blob().Open("Week").Int(1).Tag(BinaryTag::LIST).U32(1).Int(5).Close().bytes);
  ASSERT_TRUE(good);
  EXPECT_EQ(*good, (Week{1, {5}}));
}

// A blob of Everything with every field empty or zero, except the one that `replace` writes.
Bytes EverythingWith(int field, const std::function<void(Blob&)>& replace) {
  Blob b;
  b.Open("Everything");
  // The index is the field's position in Everything::Write, 0 for id up to 15 for groups. A field
  // of -1 matches none of them, so replace is not called and may be null.
  for (int i = 0; i < 16; ++i) {
    if (i == field) {
      replace(b);
      continue;
    }
    switch (i) {
      case 0:
      // The mood shares the int case, and 0 reads as CALM.
      case 7: b.Int(0); break;
      case 1: b.Tag(BinaryTag::INT64).U32(0).U32(0); break;
      case 2: b.Tag(BinaryTag::FLOAT32).U32(0); break;
      case 3: b.Tag(BinaryTag::FLOAT64).U32(0).U32(0); break;
      case 4: b.Tag(BinaryTag::BOOL).Byte(0); break;
      case 5: b.Text(""); break;
      case 6: b.Tag(BinaryTag::BYTES).U32(0); break;
      // An unset optional is a lone null tag with nothing after it.
      case 8: b.Tag(BinaryTag::NULL_VALUE); break;
      case 9:
      case 10: b.Tag(BinaryTag::SET).U32(0); break;
      case 11:
      case 12: b.Tag(BinaryTag::LIST).U32(0); break;
      // Fields 13 to 15 are the three maps.
      default: b.Tag(BinaryTag::MAP).U32(0); break;
    }
  }
  b.Close();
  return b.bytes;
}

TEST(CodecsBinary, ContainerAndValueRulesAreEnforced) {
  // The untouched blob must read first; otherwise the refusals below could come from the helper
  // and not from the replaced field.
  auto parsed = platform::DeserializeFromBytes<Everything>(EverythingWith(-1, nullptr));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, Everything{});
  auto withSet = platform::DeserializeFromBytes<Everything>(
      EverythingWith(9, [](Blob& b) { b.Tag(BinaryTag::SET).U32(2).Int(1).Int(5); }));
  ASSERT_TRUE(withSet);
  EXPECT_EQ(withSet->owned, (std::set<int32_t>{1, 5}));

  // Several cases follow from each value having one stored form. A set stored as 5, 1 would write
  // back as 1, 5, and a bool of 2 would write back as 1, so neither may be accepted.
  const std::vector<BadCase> cases = {
      {"bool above one", EverythingWith(4, [](Blob& b) { b.Tag(BinaryTag::BOOL).Byte(2); })},
      {"set out of order", EverythingWith(9, [](Blob& b) { b.Tag(BinaryTag::SET).U32(2).Int(5).Int(1); })},
      {"set with a duplicate", EverythingWith(9, [](Blob& b) { b.Tag(BinaryTag::SET).U32(2).Int(5).Int(5); })},
      {"list for a set", EverythingWith(9, [](Blob& b) { b.Tag(BinaryTag::LIST).U32(1).Int(5); })},
      {"map with a duplicate key",
       EverythingWith(13, [](Blob& b) { b.Tag(BinaryTag::MAP).U32(2).Int(1).Text("a").Int(1).Text("b"); })},
      {"map out of order",
       EverythingWith(13, [](Blob& b) { b.Tag(BinaryTag::MAP).U32(2).Int(2).Text("a").Int(1).Text("b"); })},
      {"map value of the wrong type", EverythingWith(13, [](Blob& b) { b.Tag(BinaryTag::MAP).U32(1).Int(1).Int(2); })},
      {"huge text length", EverythingWith(5, [](Blob& b) { b.Tag(BinaryTag::STRING).U32(0x7fffffff); })},
      {"huge byte count", EverythingWith(6, [](Blob& b) { b.Tag(BinaryTag::BYTES).U32(0xfffffff0); })},
      {"huge map count", EverythingWith(15, [](Blob& b) { b.Tag(BinaryTag::MAP).U32(0x10000000); })},
      {"enum out of range", EverythingWith(7, [](Blob& b) { b.Int(7); })},
      {"int list element of another type",
       EverythingWith(11, [](Blob& b) { b.Tag(BinaryTag::LIST).U32(2).Int(1).Text("2"); })},
  };
  for (const BadCase& c : cases) {
    EXPECT_FALSE(platform::DeserializeFromBytes<Everything>(c.bytes)) << c.name;
  }
}

// A record that holds records of its own type: the one kind of schema where the input alone
// decides how deep the reader recurses.
struct Tree {
  static constexpr std::string_view RECORD_NAME = "Tree";
  std::vector<Tree> children;
  void Write(BinaryWriter& w) const { w.Write(children); }
  static std::optional<Tree> Read(BinaryReader& r) { return Tree{r.Read<std::vector<Tree>>()}; }
};

// Builds a single line of nested records, the root included in the count: Chain(1) is a root
// without children.
Tree Chain(int records) {
  Tree root;
  Tree* at = &root;
  for (int i = 1; i < records; ++i) {
    at->children.emplace_back();
    // The pointer stays valid because each list gets one child and is not grown again.
    at = &at->children.back();
  }
  return root;
}

// A saved collection read entry by entry: what read, in stored order, and the field after it.
struct Entries {
  static constexpr std::string_view RECORD_NAME = "Entries";
  std::vector<std::optional<Week>> weeks;
  std::vector<std::optional<int32_t>> owned;
  std::vector<std::optional<std::pair<int32_t, Week>>> byNumber;
  int32_t after = 0;
  static std::optional<Entries> Read(BinaryReader& r) {
    // The entry reads return one optional per stored entry, so a failed one leaves a gap in place.
    // Vectors stand in for the set and the map, which could hold neither gaps nor the stored
    // order.
    Entries e;
    e.weeks = r.ReadListEntries<Week>();
    e.owned = r.ReadSetEntries<int32_t>();
    e.byNumber = r.ReadMapEntries<int32_t, Week>();
    e.after = r.Read<int32_t>();
    return e;
  }
};

TEST(CodecsBinary, EntriesAreReadOneByOneAndAnOddOneCostsOnlyItself) {
  Blob blob;
  blob.Open("Entries");
  // Weeks: a good one, one of another record, one with a field of the wrong type, a good one.
  blob.Tag(BinaryTag::LIST).U32(4);
  blob.Open("Week").Int(1).Tag(BinaryTag::LIST).U32(1).Int(7).Close();
  // A record under an unknown name, with fields a Week does not have; its entry must come back
  // empty and the next one must still read.
  blob.Open("Ghost").Text("boo").Tag(BinaryTag::MAP).U32(1).Int(1).Text("x").Close();
  blob.Open("Week").Text("one").Tag(BinaryTag::LIST).U32(0).Close();
  blob.Open("Week").Int(4).Tag(BinaryTag::LIST).U32(0).Close();
  // Owned: out of order, and one of another type.
  blob.Tag(BinaryTag::SET).U32(3).Int(9).Text("x").Int(2);
  // By number: a pair whose value is not a week, then a good pair.
  blob.Tag(BinaryTag::MAP).U32(2).Int(1).Tag(BinaryTag::LIST).U32(1).Tag(BinaryTag::NULL_VALUE);
  blob.Int(2).Open("Week").Int(2).Tag(BinaryTag::LIST).U32(0).Close();
  // The value after the containers comes out as 99 only if the odd entries were stepped over by
  // exactly their size.
  blob.Int(99).Close();

  const auto e = platform::DeserializeFromBytes<Entries>(blob.bytes);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->weeks.size(), 4u);
  EXPECT_EQ(e->weeks[0], (Week{1, {7}}));
  EXPECT_FALSE(e->weeks[1]);
  EXPECT_FALSE(e->weeks[2]);
  EXPECT_EQ(e->weeks[3], (Week{4, {}}));
  // 9 before 2 is accepted here, although a plain read of a set refuses values out of order.
  EXPECT_EQ(e->owned, (std::vector<std::optional<int32_t>>{9, std::nullopt, 2}));
  ASSERT_EQ(e->byNumber.size(), 2u);
  EXPECT_FALSE(e->byNumber[0]);
  ASSERT_TRUE(e->byNumber[1]);
  EXPECT_EQ(e->byNumber[1]->first, 2);
  EXPECT_EQ(e->byNumber[1]->second, (Week{2, {}}));
  EXPECT_EQ(e->after, 99);
}

TEST(CodecsBinary, ABrokenFrameStillFailsAnEntryByEntryRead) {
  // Builds an Entries blob whose first field comes from the callback and whose remaining fields
  // are valid, so that the first field is what decides.
  const auto entries = [](const std::function<void(Blob&)>& weeks) {
    Blob blob;
    blob.Open("Entries");
    weeks(blob);
    blob.Tag(BinaryTag::SET).U32(0).Tag(BinaryTag::MAP).U32(0).Int(1).Close();
    return blob.bytes;
  };
  const BadCase cases[] = {
      {"count beyond the bytes", entries([](Blob& b) { b.Tag(BinaryTag::LIST).U32(1000); })},
      {"entry record longer than its list", entries([](Blob& b) {
         // The entry claims a body of 5000 bytes. Unlike an entry of the wrong type, it gives no
         // usable place for the next one to start, so the whole read has to fail.
         b.Tag(BinaryTag::LIST).U32(1).Tag(BinaryTag::RECORD).U32(4).Byte('W').Byte('e').Byte('e').Byte('k').U32(5000);
       })},
      {"unknown tag", entries([](Blob& b) { b.Tag(BinaryTag::LIST).U32(1).Byte(0x7f); })},
      {"string cut short", entries([](Blob& b) { b.Tag(BinaryTag::LIST).U32(1).Tag(BinaryTag::STRING).U32(900); })},
      {"not a list", entries([](Blob& b) { b.Int(3); })},
  };
  for (const BadCase& c : cases) EXPECT_FALSE(platform::DeserializeFromBytes<Entries>(c.bytes)) << c.name;

  // Stepping over an entry walks nested containers whole, but no deeper than the cap.
  Blob deep;
  deep.Open("Entries").Tag(BinaryTag::LIST).U32(1);
  // The single entry nests 200 further lists, well past the cap of 64 levels, though its bytes are
  // otherwise well formed.
  for (int i = 0; i < 200; ++i) deep.Tag(BinaryTag::LIST).U32(1);
  deep.Tag(BinaryTag::LIST).U32(0);
  deep.Tag(BinaryTag::SET).U32(0).Tag(BinaryTag::MAP).U32(0).Int(1).Close();
  EXPECT_FALSE(platform::DeserializeFromBytes<Entries>(deep.bytes));
  Blob nested;
  nested.Open("Entries").Tag(BinaryTag::LIST).U32(1);
  // The entry is a map from "k" to a list of a zero double and a true bool. It is not a Week, so
  // it reads as a gap, but stepping over it means knowing the size of each value inside.
  nested.Tag(BinaryTag::MAP).U32(1).Text("k").Tag(BinaryTag::LIST).U32(2).Tag(BinaryTag::FLOAT64);
  for (int i = 0; i < 8; ++i) nested.Byte(0);
  nested.Tag(BinaryTag::BOOL).Byte(1);
  nested.Tag(BinaryTag::SET).U32(0).Tag(BinaryTag::MAP).U32(0).Int(1).Close();
  const auto stepped = platform::DeserializeFromBytes<Entries>(nested.bytes);
  ASSERT_TRUE(stepped);
  EXPECT_EQ(stepped->weeks, (std::vector<std::optional<Week>>{std::nullopt}));
  EXPECT_EQ(stepped->after, 1);
}

TEST(CodecsBinary, ReadsOnlyTheNestingItExpectsAndCapsIt) {
  Blob shallow;
  // A list stands where the segments expect an int. The depth is harmless; the type is what gets
  // it refused.
  shallow.Open("Week").Int(1).Tag(BinaryTag::LIST).U32(1).Tag(BinaryTag::LIST).U32(0).Close();
  EXPECT_FALSE(platform::DeserializeFromBytes<Week>(shallow.bytes));

  // Each level is a record and a list: 32 records reach the cap of 64, 33 pass it.
  EXPECT_TRUE(platform::DeserializeFromBytes<Tree>(platform::SerializeToBytes(Chain(32))));
  EXPECT_FALSE(platform::DeserializeFromBytes<Tree>(platform::SerializeToBytes(Chain(33))));

  // A hostile chain far deeper than any stack: refused at the cap, not by a crash.
  Blob deep;
  // The records stay open here and are closed after the innermost one, so the lengths are correct
  // at each level and depth is the one thing wrong with the blob.
  for (int i = 0; i < 100000; ++i) deep.Open("Tree").Tag(BinaryTag::LIST).U32(1);
  deep.Open("Tree").Tag(BinaryTag::LIST).U32(0).Close();
  for (int i = 0; i < 100000; ++i) deep.Close();
  EXPECT_FALSE(platform::DeserializeFromBytes<Tree>(deep.bytes));
}

}  // namespace
