/*
 * Turns a rival's title holders into text and back. Saving wraps the fixed array in a record
 * holding a vector, and loading unwraps it, giving none when the text is empty, fails to decode or
 * holds another number of holders.
 */
#include "data/session/ActivityWrestler.h"

#include <vector>

#include "data/util/Helper.h"

namespace tuvex {

namespace {

// The root record the holders are stored under.
struct ChampionTable {
  static constexpr std::string_view RECORD_NAME = "FedChampions";
  std::vector<ActivityWrestler> champs;
  void Write(platform::BinaryWriter& writer) const { writer.Write(champs); }
  static std::optional<ChampionTable> Read(platform::BinaryReader& reader) {
    ChampionTable table;
    table.champs = reader.Read<std::vector<ActivityWrestler>>();
    // The reader is checked once after the whole list, so a failed read never yields a partly
    // filled table.
    if (!reader.Ok()) return std::nullopt;
    return table;
  }
};

}  // namespace

void ActivityWrestler::Write(platform::BinaryWriter& writer) const {
  writer.Write(id);
  writer.Write(isNoName);
}

std::optional<ActivityWrestler> ActivityWrestler::Read(platform::BinaryReader& reader) {
  ActivityWrestler wrestler;
  // The id comes before the flag, as in Write; changing the order in one place alone would misread
  // stored holders.
  wrestler.id = reader.Read<int32_t>();
  wrestler.isNoName = reader.Read<bool>();
  if (!reader.Ok()) return std::nullopt;
  return wrestler;
}

std::string ActivityWrestler::SaveChampions(const Champions& champs) {
  return Helper::Serialize(ChampionTable{{champs.begin(), champs.end()}});
}

std::optional<ActivityWrestler::Champions> ActivityWrestler::LoadChampions(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto table = Helper::Deserialize<ChampionTable>(text);
  // Seven or nine holders are refused; this also keeps the copy below within the array's eight
  // places.
  if (!table || table->champs.size() != CHAMPIONS) return std::nullopt;
  Champions champs;
  std::copy(table->champs.begin(), table->champs.end(), champs.begin());
  return champs;
}

}  // namespace tuvex
