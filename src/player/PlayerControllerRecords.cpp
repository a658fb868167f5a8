// The binary form of the player state's nested records, field by field in declaration order.
#include <algorithm>

#include "platform/core/Log.h"
#include "player/PlayerController.h"

namespace tuvex {
namespace {

using platform::BinaryReader;
using platform::BinaryWriter;

template <std::size_t N>
void WriteSlots(BinaryWriter& w, const std::array<int32_t, N>& slots) {
  w.Write(std::vector<int32_t>(slots.begin(), slots.end()));
}

// A row of another length keeps what fits: slots beyond it are free and unlocked, slots past the
// sixth are dropped. Rows always hold six, so the screens may index them directly.
template <std::size_t N>
std::array<int32_t, N> ReadSlots(BinaryReader& r, std::string_view row) {
  std::array<int32_t, N> out{};
  const auto list = r.Read<std::vector<int32_t>>();
  if (!r.Ok()) return out;
  if (list.size() != N) platform::Log("a saved stable's {} row holds {} slots: read as {}", row, list.size(), N);
  std::copy_n(list.begin(), std::min(list.size(), N), out.begin());
  return out;
}

// A brand's optional belt is a belt or none: a slot identifier (TAG2 ...) or a value outside the
// enum reads as none, so no two slots ever share a key.
Segment::TitleMatchType ReadTitle(BinaryReader& r) {
  const int32_t value = r.Read<int32_t>();
  if (!r.Ok()) return Segment::TitleMatchType::NONE;
  if (PlayerController::IsOptionalBelt(value)) return static_cast<Segment::TitleMatchType>(value);
  platform::Log("the saved second brand has the belt {}: read as none", value);
  return Segment::TitleMatchType::NONE;
}

}  // namespace

void PlayerController::Stable::Write(BinaryWriter& w) const {
  for (float c : {rn, gn, bn, rb, gb, bb}) w.Write(c);
  w.Write(unlocked);
  w.Write(fouth);
  w.Write(fifth);
  w.Write(sixth);
  w.Write(name);
  w.Write(background);
  WriteSlots(w, members);
  WriteSlots(w, msShows);
}

std::optional<PlayerController::Stable> PlayerController::Stable::Read(BinaryReader& r) {
  Stable s;
  for (float* c : {&s.rn, &s.gn, &s.bn, &s.rb, &s.gb, &s.bb}) *c = r.Read<float>();
  s.unlocked = r.Read<bool>();
  s.fouth = r.Read<bool>();
  s.fifth = r.Read<bool>();
  s.sixth = r.Read<bool>();
  s.name = r.Read<std::string>();
  s.background = r.Read<int32_t>();
  s.members = ReadSlots<STABLE_SLOTS>(r, "members");
  s.msShows = ReadSlots<STABLE_SLOTS>(r, "msShows");
  if (!r.Ok()) return std::nullopt;
  return s;
}

void PlayerController::Finishers::Write(BinaryWriter& w) const {
  w.Write(progress);
  w.Write(level);
}

std::optional<PlayerController::Finishers> PlayerController::Finishers::Read(BinaryReader& r) {
  Finishers f;
  f.progress = r.Read<int32_t>();
  f.level = r.Read<int32_t>();
  if (!r.Ok()) return std::nullopt;
  return f;
}

void PlayerController::SecondFed::Write(BinaryWriter& w) const {
  w.Write(init);
  w.Write(activity);
  w.Write(commissioner);
  w.Write(color);
  w.Write(synced1);
  w.Write(synced2);
  w.Write(champOne);
  w.Write(champTwo);
  w.Write(wrestlers);
}

std::optional<PlayerController::SecondFed> PlayerController::SecondFed::Read(BinaryReader& r) {
  SecondFed f;
  f.init = r.Read<bool>();
  f.activity = r.Read<int32_t>();
  f.commissioner = r.Read<int32_t>();
  f.color = r.Read<int32_t>();
  f.synced1 = r.Read<int32_t>();
  f.synced2 = r.Read<int32_t>();
  f.champOne = ReadTitle(r);
  f.champTwo = ReadTitle(r);
  // The brand's wrestlers entry by entry: an odd one must not cost the brand its record.
  if (const std::size_t skipped = ReadEntries(r, f.wrestlers))
    platform::Log("the saved second brand: {} of its wrestlers did not read, the rest is used", skipped);
  if (!r.Ok()) return std::nullopt;
  return f;
}

void PlayerController::Roster::Write(BinaryWriter& w) const {
  for (int32_t v : {id, num, shows, cash, mic, pop, skill, show}) w.Write(v);
}

std::optional<PlayerController::Roster> PlayerController::Roster::Read(BinaryReader& r) {
  Roster o;
  for (int32_t* v : {&o.id, &o.num, &o.shows, &o.cash, &o.mic, &o.pop, &o.skill, &o.show}) *v = r.Read<int32_t>();
  if (!r.Ok()) return std::nullopt;
  return o;
}

}  // namespace tuvex
