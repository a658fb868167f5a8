// Outside bytes through the binary object decoder, against a schema with every shape the saved
// records use: anything must read as missing or as a value that writes back to the very same
// bytes. The raw input is tried as blob bytes and as Base64 text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/util/Helper.h"
#include "platform/codecs/BinaryEncoding.h"

namespace {

using platform::BinaryReader;
using platform::BinaryWriter;

// Entries of the mixed card list are held through this base, so the concrete type is lost to the
// caller. WriteTagged lets an object write itself under its own type, and FuzzSave::Read finds
// that type again by offering ReadOneOf the same two structs. A new kind of card needs both
// halves.
struct FuzzCard {
  virtual ~FuzzCard() = default;
  virtual void WriteTagged(BinaryWriter& w) const = 0;
};

struct FuzzWrestler : FuzzCard {
  static constexpr std::string_view RECORD_NAME = "W";
  int32_t id = 0;
  std::string name;
  // The calls carry no field names, so Read must ask for the same types in this same order.
  void Write(BinaryWriter& w) const { w.Write(id), w.Write(name); }
  static std::optional<FuzzWrestler> Read(BinaryReader& r) {
    FuzzWrestler c;
    c.id = r.Read<int32_t>();
    c.name = r.Read<std::string>();
    return c;
  }
  // Here *this is statically a FuzzWrestler, which a base class method could not hand to
  // WriteRecord.
  void WriteTagged(BinaryWriter& w) const override { w.WriteRecord(*this); }
};

struct FuzzVenue : FuzzCard {
  static constexpr std::string_view RECORD_NAME = "V";
  std::vector<int32_t> seats;
  void Write(BinaryWriter& w) const { w.Write(seats); }
  static std::optional<FuzzVenue> Read(BinaryReader& r) {
    FuzzVenue v;
    v.seats = r.Read<std::vector<int32_t>>();
    return v;
  }
  void WriteTagged(BinaryWriter& w) const override { w.WriteRecord(*this); }
};

struct FuzzWeek {
  static constexpr std::string_view RECORD_NAME = "K";
  int32_t index = 0;
  // A missing note and an empty one are different values, and they must stay apart for the bytes
  // to match after a round trip.
  std::optional<std::string> note;
  void Write(BinaryWriter& w) const { w.Write(index), w.Write(note); }
  static std::optional<FuzzWeek> Read(BinaryReader& r) {
    FuzzWeek k;
    k.index = r.Read<int32_t>();
    k.note = r.Read<std::optional<std::string>>();
    return k;
  }
};

struct FuzzSave {
  static constexpr std::string_view RECORD_NAME = "S";
  int64_t stamp = 0;
  float ratio = 0;
  double precise = 0;
  bool flag = false;
  std::vector<uint8_t> blob;
  std::set<int32_t> owned;
  std::set<std::string> tags;
  std::map<int32_t, std::string> labels;
  std::map<std::string, std::vector<int32_t>> groups;
  std::vector<FuzzWeek> weeks;
  std::vector<std::shared_ptr<FuzzCard>> cards;

  void Write(BinaryWriter& w) const {
    w.Write(stamp), w.Write(ratio), w.Write(precise), w.Write(flag), w.Write(blob), w.Write(owned);
    w.Write(tags), w.Write(labels), w.Write(groups), w.Write(weeks);
    // A card pointer may be null, and a virtual call through it would crash, so the empty place is
    // written as a null entry and keeps its position in the list.
    w.WriteList(cards, [](BinaryWriter& out, const std::shared_ptr<FuzzCard>& c) {
      if (c) {
        c->WriteTagged(out);
      } else {
        out.WriteNull();
      }
    });
  }
  static std::optional<FuzzSave> Read(BinaryReader& r) {
    FuzzSave s;
    s.stamp = r.Read<int64_t>();
    s.ratio = r.Read<float>();
    s.precise = r.Read<double>();
    s.flag = r.Read<bool>();
    s.blob = r.Read<std::vector<uint8_t>>();
    // A std::set keeps its elements sorted and once each. Input listing 5 before 3, or 3 twice,
    // could not come back from it as it was, so the byte comparison in the entry point holds only
    // if the reader refuses such input. The maps below are bound in the same way.
    s.owned = r.Read<std::set<int32_t>>();
    s.tags = r.Read<std::set<std::string>>();
    s.labels = r.Read<std::map<int32_t, std::string>>();
    s.groups = r.Read<std::map<std::string, std::vector<int32_t>>>();
    s.weeks = r.Read<std::vector<FuzzWeek>>();
    s.cards = r.ReadList<std::shared_ptr<FuzzCard>>(
        [](BinaryReader& in) { return in.ReadOneOf<std::shared_ptr<FuzzCard>, FuzzWrestler, FuzzVenue>(); });
    return s;
  }
};

// The same kinds of collections read entry by entry, as the saved lists are: an entry that does
// not read is stepped over, so only the walk itself is checked (no crash, no read past the end).
struct FuzzEntries {
  static constexpr std::string_view RECORD_NAME = "S";
  std::vector<std::optional<FuzzWeek>> weeks;
  std::vector<std::optional<int32_t>> owned;
  std::vector<std::optional<std::pair<std::string, std::vector<int32_t>>>> groups;
  // Two kinds of nothing fit here: an empty optional is an entry that did not read, while a filled
  // one may still hold a null card.
  std::vector<std::optional<std::shared_ptr<FuzzCard>>> cards;
  static std::optional<FuzzEntries> Read(BinaryReader& r) {
    FuzzEntries e;
    e.weeks = r.ReadListEntries<FuzzWeek>();
    e.owned = r.ReadSetEntries<int32_t>();
    e.groups = r.ReadMapEntries<std::string, std::vector<int32_t>>();
    e.cards = r.ReadListEntries<std::shared_ptr<FuzzCard>>(
        [](BinaryReader& in) { return in.ReadOneOf<std::shared_ptr<FuzzCard>, FuzzWrestler, FuzzVenue>(); });
    return e;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (auto save = platform::DeserializeFromBytes<FuzzSave>(bytes)) {
    const auto written = platform::SerializeToBytes(*save);
    // The sizes are compared first because std::equal walks the written length through data and
    // would run past its end if the output were longer. Comparing bytes rather than fields also
    // lets a NaN pass, which is never equal to itself.
    if (written.size() != size || !std::equal(written.begin(), written.end(), data)) std::abort();
  }
  (void)platform::DeserializeFromBytes<FuzzEntries>(bytes);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The text must match exactly too, so a second Base64 spelling of the same bytes has to be
  // refused on reading.
  if (auto save = tuvex::Helper::Deserialize<FuzzSave>(text)) {
    if (tuvex::Helper::Serialize(*save) != text) std::abort();
  }
  return 0;
}
