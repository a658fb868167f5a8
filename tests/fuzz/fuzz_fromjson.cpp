// Outside text through the JSON list wrapper: anything must either give a list or nothing,
// and a list that was read must write and read back to itself.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/util/Helper.h"
#include "platform/codecs/Json.h"

namespace {

struct FuzzShow {
  int32_t id = 0;
  std::string name;
  float rating = 0;
  bool main = false;
  std::vector<int32_t> segments;

  void WriteJson(platform::Json::Value& out) const {
    out["id"] = id;
    out["name"] = name;
    out["rating"] = rating;
    out["main"] = main;
    out["segments"] = segments;
  }
  static FuzzShow ReadJson(const platform::Json::Value& in) {
    FuzzShow s;
    s.id = platform::Json::GetInt(in, "id");
    s.name = platform::Json::GetString(in, "name");
    s.rating = platform::Json::GetFloat(in, "rating");
    s.main = platform::Json::GetBool(in, "main");
    if (const auto* list = platform::Json::Find(in, "segments"); list && list->is_array()) {
      for (const auto& v : *list) {
        if (!v.is_number_integer() || v.is_number_unsigned()) continue;
        const auto x = v.get<int64_t>();
        if (x >= INT32_MIN && x <= INT32_MAX) s.segments.push_back(static_cast<int32_t>(x));
      }
    }
    return s;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto shows = tuvex::Helper::TryFromJson<FuzzShow>(text);
  try {
    (void)tuvex::Helper::FromJson<FuzzShow>(text);
  } catch (const tuvex::CodecError&) {
    if (shows) std::abort();
  }
  if (shows) {
    const std::string written = tuvex::Helper::ToJson(*shows);
    auto again = tuvex::Helper::TryFromJson<FuzzShow>(written);
    if (!again || tuvex::Helper::ToJson(*again) != written) std::abort();
  }
  // The tree reader must give text for any value of any parsed input.
  if (auto tree = platform::Json::Parse(text)) (void)platform::Json::Text(*tree, "Items");
  return 0;
}
