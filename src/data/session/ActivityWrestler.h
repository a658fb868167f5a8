#pragma once
// A rival federation's headline wrestler or title holder: a catalogue wrestler by card id, or,
// with `isNoName` set, a filler who exists in no catalogue and whose id indexes the rival's row
// of the filler-name tables. The eight title holders of a rival are the only rival state kept
// between runs, as a table of these.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"

namespace tuvex {

struct ActivityWrestler {
  static constexpr std::string_view RECORD_NAME = "ActivityWrestler";
  static constexpr std::size_t CHAMPIONS = 8;
  using Champions = std::array<ActivityWrestler, CHAMPIONS>;

  int32_t id = 0;
  bool isNoName = false;

  bool operator==(const ActivityWrestler&) const = default;

  void Write(platform::BinaryWriter& writer) const;
  static std::optional<ActivityWrestler> Read(platform::BinaryReader& reader);

  // The stored form of a rival's eight holders; anything that is not exactly eight holders reads
  // as none.
  static std::string SaveChampions(const Champions& champs);
  static std::optional<Champions> LoadChampions(std::string_view text);
};

}  // namespace tuvex
