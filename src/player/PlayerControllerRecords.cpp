// The binary form of the player state's nested records, field by field in declaration order.
#include "player/PlayerController.h"

namespace tuvex {
namespace {

using platform::BinaryReader;
using platform::BinaryWriter;

template <std::size_t N>
void WriteSlots(BinaryWriter& w, const std::array<int32_t, N>& slots) {
  w.Write(std::vector<int32_t>(slots.begin(), slots.end()));
}

// A row of another length was not written by this game.
template <std::size_t N>
std::array<int32_t, N> ReadSlots(BinaryReader& r) {
  std::array<int32_t, N> out{};
  const auto list = r.Read<std::vector<int32_t>>();
  if (list.size() != N) {
    r.Fail();
    return out;
  }
  std::copy(list.begin(), list.end(), out.begin());
  return out;
}

Segment::TitleMatchType ReadTitle(BinaryReader& r) {
  const int32_t value = r.Read<int32_t>();
  if (value < 0 || value > static_cast<int32_t>(Segment::TitleMatchType::NONE)) r.Fail();
  return r.Ok() ? static_cast<Segment::TitleMatchType>(value) : Segment::TitleMatchType::NONE;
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
  s.members = ReadSlots<STABLE_SLOTS>(r);
  s.msShows = ReadSlots<STABLE_SLOTS>(r);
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
  f.wrestlers = r.Read<std::set<int32_t>>();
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
