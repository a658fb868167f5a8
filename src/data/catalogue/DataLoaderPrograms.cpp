// The content loader's monthly programmes: reading the authored sets and answering the booking
// screens' questions about the programme of the week being booked.
#include <cmath>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"
#include "data/session/TutorialState.h"
#include "data/show/GameMode.h"
#include "data/show/Week.h"
#include "platform/assets/Resources.h"
#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Log.h"

namespace tuvex {
namespace {

constexpr std::string_view ROOT = "data-set";
// Also the divisor with which CurrentProgram turns a show type into a place within its set.
constexpr int32_t PROGRAMS_PER_SET = 12;
// Sets a programme file may name; the game authors two.
constexpr int32_t MAX_SETS = 8;

// A link coordinate as the whole number it stands for; a value that is no whole number of a
// sensible size names nothing (-1).
int32_t Whole(float value) {
  // The range is tested before the cast because converting NaN or a float too large for the
  // integer is undefined. The cast drops any fraction, so 3.7 gives 3.
  if (!std::isfinite(value) || value < -1.0e6f || value > 1.0e6f) return -1;
  return static_cast<int32_t>(value);
}

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero. The callers
// take a zero "from" to mean that the link has no origin.
bool IsZero(const platform::Vector3f& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

void ReadVector(platform::XmlRecord& record, std::string_view name, platform::Vector3f& out) {
  record.ReadRecord(name, [&](platform::XmlRecord& v) {
    v.Read("x", out.x);
    v.Read("y", out.y);
    v.Read("z", out.z);
  });
}

// The week being booked, none when no week is.
std::optional<int32_t> BookedWeekNumber() {
  const auto week = BookingSession::Instance().week;
  if (!week) return std::nullopt;
  return week->number;
}

// Where a programme item says it belongs; false (logged) when that is outside the sets.
bool Place(platform::XmlRecord& record, int32_t& set, int32_t& index) {
  record.Read("set", set);
  record.Read("index", index);
  // This is the only range check on the pair: the slot helper in LoadPrograms grows and indexes
  // its vectors with these numbers as they are.
  if (set >= 0 && set < MAX_SETS && index >= 0 && index < PROGRAMS_PER_SET) return true;
  platform::LogWarning("shows/programs.xml: {} names set {} programme {}, outside the sets; skipped", record.Label(),
                       set, index);
  return false;
}

}  // namespace

bool DataLoader::LoadPrograms() {
  auto resource = platform::Resources::LoadText("shows/programs");
  if (!resource) {
    platform::LogWarning("Programmes: \"shows/programs\" is missing; the programmes held before are kept");
    return false;
  }
  return LoadPrograms(resource->text);
}

// Reads the text twice, first for programmes and then for links, into a local vector. The member
// is replaced only when both passes succeed, so a failure keeps the programmes held before.
bool DataLoader::LoadPrograms(std::string_view text) {
  platform::XmlObjectReader reader("shows/programs.xml");
  std::vector<ProgramStruct> loaded;
  // Creates the set on demand and gives it all twelve programmes at once. Sets below it that were
  // not named yet exist with an empty list. Use the returned reference before calling slot again,
  // as growing the outer vector moves the sets.
  auto slot = [&](int32_t set, int32_t index) -> Program& {
    if (loaded.size() <= static_cast<std::size_t>(set)) loaded.resize(static_cast<std::size_t>(set) + 1);
    auto& list = loaded[static_cast<std::size_t>(set)].program;
    if (list.size() < static_cast<std::size_t>(PROGRAMS_PER_SET)) list.resize(PROGRAMS_PER_SET);
    return list[static_cast<std::size_t>(index)];
  };
  reader.ReadItems(text, ROOT, "program", [&](platform::XmlRecord& record) {
    int32_t set = -1;
    int32_t index = -1;
    if (!Place(record, set, index)) return;
    Program& program = slot(set, index);
    // Relies on the slot call above having created the set. The set's name is read from its
    // programme items, so a later item can replace it.
    record.Read("setName", loaded[static_cast<std::size_t>(set)].name);
    record.Read("name", program.name);
    record.Read("original", program.original);
    record.Read("second", program.second);
  });
  if (reader.Failed()) return false;
  reader.ReadItems(text, ROOT, "link", [&](platform::XmlRecord& record) {
    int32_t set = -1;
    int32_t index = -1;
    if (!Place(record, set, index)) return;
    Program::Month link;
    record.Read("description", link.description);
    record.ReadEnum("whereTitle", link.whereTitle, Segment::TITLE_MATCH_TYPE_NAMES);
    ReadVector(record, "from", link.from);
    ReadVector(record, "where", link.where);
    // Links keep the order of the file, which matters because ProgramDescription answers with the
    // first match. A link may also name a programme that had no item of its own; slot creates it
    // unnamed.
    slot(set, index).segments.push_back(std::move(link));
  });
  if (reader.Failed()) return false;
  // The size follows the highest set named, so a file naming only set 1 passes without a warning.
  // A short file is still accepted.
  if (loaded.size() < 2) platform::LogWarning("shows/programs.xml: {} programme sets, two expected", loaded.size());
  programs = std::move(loaded);
  return true;
}

// Both ends are included. CheckMinMaxIDs answers through this method, so changing the range
// changes both.
bool DataLoader::CheckFlavorIDs(int32_t id) { return id >= 292 && id <= 296; }

// Asked by the contender, occupied and description queries, but not by GetProgram or
// ProgramSecondDescription. With no week booked the last test gives false, and the callers then
// stop at their own week check.
bool DataLoader::IsSkipProgram() const {
  if (TutorialState::IsRunning()) return true;
  if (IPlayerController::Instance().GameMode() == GameMode::CLASSIC) return true;
  if (ScreenState::Instance().isCurrentOtherFed) return true;
  const auto week = BookedWeekNumber();
  return week && *week == Week::HOUSE_SHOW;
}

// Show types 0 to 11 use set 0 and higher ones set 1: show type 14 gives set 1, programme 14 % 12
// = 2. The pointer leads into the loaded programmes, so do not keep it across a LoadPrograms call.
const Program* DataLoader::CurrentProgram() const {
  const int32_t showType = IPlayerController::Instance().GetCurrentShowType();
  // A negative show type is answered quietly, without the warning below.
  if (showType < 0) return nullptr;
  const std::size_t set = showType <= 11 ? 0 : 1;
  const auto index = static_cast<std::size_t>(showType % PROGRAMS_PER_SET);
  if (set >= programs.size() || index >= programs[set].program.size()) {
    platform::LogWarning("Programmes: show type {} has no programme (set {}, programme {})", showType, set, index);
    return nullptr;
  }
  return &programs[set].program[index];
}

std::vector<Program::Month> DataLoader::GetProgram(int32_t segment) const {
  std::vector<Program::Month> out;
  const auto week = BookedWeekNumber();
  // Without a booked week the programme stays null and the method returns, so *week is read only
  // when it holds a value. The queries below use the same guard.
  const Program* program = week ? CurrentProgram() : nullptr;
  if (!program) return out;
  // In "where", x is the week, y the segment and z the slot: (2, 4, 1) is week 2, segment 4, slot
  // 1. The matching links are returned as copies.
  for (const auto& link : program->segments)
    if (Whole(link.where.x) == *week && Whole(link.where.y) == segment) out.push_back(link);
  return out;
}

bool DataLoader::IsProgramContender(int32_t segment) const {
  if (IsSkipProgram()) return false;
  const auto week = BookedWeekNumber();
  const Program* program = week ? CurrentProgram() : nullptr;
  if (!program) return false;
  // The zero test comes first because an absent origin would otherwise read as week 0, segment 0.
  for (const auto& link : program->segments)
    if (!IsZero(link.from) && Whole(link.from.x) == *week && Whole(link.from.y) == segment) return true;
  return false;
}

bool DataLoader::IsProgramOccupied(int32_t segment) const { return IsProgramOccupied(segment, -1); }

// slot -1 asks about any slot of the segment.
bool DataLoader::IsProgramOccupied(int32_t segment, int32_t slot) const {
  if (IsSkipProgram()) return false;
  const auto week = BookedWeekNumber();
  const Program* program = week ? CurrentProgram() : nullptr;
  if (!program) return false;
  for (const auto& link : program->segments) {
    // Both ends must lie in the booked week. With week 3, a link from (3, 1, 0) to (3, 5, 2)
    // occupies segment 5 at slot 2, while one coming from week 2 does not, though GetProgram still
    // lists it.
    if (Whole(link.from.x) != *week || Whole(link.where.x) != *week || Whole(link.where.y) != segment) continue;
    if (slot < 0 || Whole(link.where.z) == slot) return true;
  }
  return false;
}

std::string DataLoader::ProgramDescription(int32_t segment) const {
  if (IsSkipProgram()) return {};
  const auto week = BookedWeekNumber();
  const Program* program = week ? CurrentProgram() : nullptr;
  if (!program) return {};
  // Uses the same match as IsProgramContender; keep the two in step, or a contender segment could
  // lose its description.
  for (const auto& link : program->segments)
    if (!IsZero(link.from) && Whole(link.from.x) == *week && Whole(link.from.y) == segment) return link.description;
  return {};
}

std::string DataLoader::ProgramSecondDescription(std::string_view description) const {
  std::string text(description);
  const Program* program = CurrentProgram();
  // An empty original would match everywhere and never end.
  if (!program || program->original.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(program->original, at)) != std::string::npos) {
    text.replace(at, program->original.size(), program->second);
    // Continues after the inserted text, so a replacement containing the original is not replaced
    // again. With "A" becoming "AB", "A-A" turns into "AB-A", the search resumes at 2, and the
    // result is "AB-AB".
    at += program->second.size();
  }
  return text;
}

}  // namespace tuvex
