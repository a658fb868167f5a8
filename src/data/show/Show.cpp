/*
 * Reshapes a show for booking, answers who won, lost or appeared in it, and moves it to and from
 * JSON. Clone builds a fresh show from an existing one and AddSegment grows it, both consulting
 * shared singletons for the belts or the booking state. The win and loss queries scan the
 * segments' id lists and filter on the numeric DisQualify code through common helpers. The tree
 * and streamed JSON forms use the same keys in the same order, so a saved field has to be added to
 * both writers and both readers.
 */
#include "data/show/Show.h"

#include <algorithm>
#include <string>

#include "data/seams/IPlayerController.h"
#include "data/session/BookingSession.h"
#include "data/session/ScreenState.h"
#include "data/show/BoughtExtraKeys.h"
#include "data/show/JsonFields.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

using Json = platform::Json;
using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Order and repeats do not matter: ids {4, 7, 9} hold wanted {9, 4}. An empty wanted list is
// always held, which is why the tag queries turn empty input away first.
bool ContainsAll(const std::vector<int32_t>& ids, std::span<const int32_t> wanted) {
  return std::all_of(wanted.begin(), wanted.end(), [&](int32_t id) { return Contains(ids, id); });
}

// An empty id list matches no array, so it never names a side.
bool SideHoldsAll(const std::vector<int32_t>& ids, std::span<const int32_t> wanted) {
  return !ids.empty() && ContainsAll(ids, wanted);
}

// Codes 3 and 4 pass only under All, so the double-finish rule in IsLoser can take effect only
// there.
bool KeptFor(WLState state, int32_t code) {
  switch (state) {
    case WLState::Pin: return code == 0;
    case WLState::DQ: return code == 2 || code == 5;
    case WLState::All: return true;
  }
  // A value that matches no case is treated like All.
  return true;
}

// For these codes the loser queries may count wrestlers even though winnerIDs lists them.
bool IsDoubleFinish(int32_t code) { return code == 3 || code == 4; }

bool InChampionMap(TitleMatchType type) {
  for (const auto& belt : IPlayerController::Instance().Champions())
    if (belt.type == type) return true;
  return false;
}

}  // namespace

// Starts from a default Show and copies only what is named here, so a field added to Show stays at
// its default in the copy until it is handled here too. Week 3 gives a P4V show with venueCard 0;
// any other week gives a weekly show at venue 288.
Show Show::Clone(int32_t week) const {
  Show copy;
  copy.isP4V = week == 3;
  copy.venueCard = copy.isP4V ? 0 : STANDARD_VENUE;
  copy.currentWeek = week;
  copy.id = id;
  copy.autofill = autofill;
  copy.rearrange = rearrange;
  copy.autofillmerch = autofillmerch;

  // A rival federation's show buys no extra segments.
  copy.bonusesAdded.assign(ScreenState::Instance().isCurrentOtherFed ? 0 : BONUS_SLOTS, false);
  // Stops at the shorter list: a copy without slots takes nothing, and a source with two flags
  // leaves the last two of four false.
  for (std::size_t i = 0; i < copy.bonusesAdded.size() && i < bonusesAdded.size(); ++i)
    copy.bonusesAdded[i] = bonusesAdded[i];

  if (segments.empty()) platform::Log("Show {}: copied a show without segments", id);
  copy.segments.reserve(segments.size());
  for (const Segment& source : segments) {
    // Rebuilt field by field instead of copied whole, so that winners, teams and the finish code
    // start at their defaults.
    Segment seg;
    seg.id = source.id;
    seg.segmentType = source.segmentType;
    seg.isTournamentMatch = source.isTournamentMatch;
    seg.isEliminationMatch = source.isEliminationMatch;
    seg.segmentTournament = source.segmentTournament;
    seg.isTitleMatch = source.isTitleMatch;
    seg.titleMatchType = source.titleMatchType;
    seg.segmentFilter = source.segmentFilter;
    seg.cardIDs = source.cardIDs;
    seg.isPendingSetup = true;
    // The source may name a belt that the current champion map does not hold; such a title match
    // is moved to the controller's first belt type. Other segments keep the type they carry.
    if (seg.isTitleMatch && !InChampionMap(seg.titleMatchType))
      seg.titleMatchType = IPlayerController::Instance().ChampOneType();
    // Only a committed booking (more than the match card) is worth keeping.
    if (seg.cardIDs.size() <= 1) seg.cardIDs = Segment::DefaultCardIDs(seg.segmentType);
    copy.segments.push_back(std::move(seg));
  }
  return copy;
}

// Adding a TAG title match to a list of one plain match and the WORLD title match gives position
// 1; adding another WORLD one gives position 2, the end. The insert may reallocate the list, so
// Segment pointers and references taken earlier must not be used afterwards.
void Show::AddSegment(Segment seg) {
  std::size_t position = 0;
  if (seg.isTitleMatch) {
    position = segments.size();
    if (seg.titleMatchType != TitleMatchType::WORLD) {
      const auto world = std::find_if(segments.begin(), segments.end(), [](const Segment& s) {
        return s.isTitleMatch && s.titleMatchType == TitleMatchType::WORLD;
      });
      // Without a WORLD title match the search returns end(), so the difference is the list size
      // and the segment goes last.
      position = static_cast<std::size_t>(world - segments.begin());
    }
  }
  // Taken before the insert: a sixth segment gets id 5 even when it opens the show. Ids therefore
  // do not give the running order.
  seg.id = static_cast<int32_t>(segments.size());
  seg.cardIDs = Segment::DefaultCardIDs(seg.segmentType);
  seg.isPendingSetup = true;
  segments.insert(segments.begin() + static_cast<std::ptrdiff_t>(position), std::move(seg));

  // The segment is already in the list by now, so leaving early skips only the marking of a slot.
  const auto week = BookingSession::Instance().week;
  if (!week) {
    platform::Log("Show {}: extra segment added while no week is being booked; no bought slot marked", id);
    return;
  }
  const std::string prefix = IPlayerController::Instance().SecondFedKey();
  auto& store = platform::KeyValueStore::Instance();
  // Marks at most one slot. With flags {true, false, false, false} and slots 0 and 2 bought, slot
  // 0 is passed over as used, slot 1 as not bought, and slot 2 is marked. An empty flag list marks
  // nothing.
  for (std::size_t p = 0; p < bonusesAdded.size() && p < static_cast<std::size_t>(BONUS_SLOTS); ++p) {
    if (bonusesAdded[p]) continue;
    // The key carries the week number plus one, so number 2 is looked up under 3; code that stores
    // the purchase must count the same way.
    if (!store.GetBool(BoughtExtraKeys::Segment(prefix, static_cast<int32_t>(p), week->number + 1), false)) continue;
    bonusesAdded[p] = true;
    return;
  }
}

void Show::CleanChampions() const {
  auto& store = platform::KeyValueStore::Instance();
  for (const auto& belt : IPlayerController::Instance().Champions()) {
    const std::string name = "NEW" + std::string(Segment::TitleName(belt.type));
    // The holder count decides the key shape: one holder uses the bare name, two use the name
    // followed by 0 and 1, and a belt without holders deletes nothing.
    if (belt.holders.size() == 1) {
      store.DeleteKey(name);
      continue;
    }
    for (std::size_t slot = 0; slot < belt.holders.size(); ++slot) store.DeleteKey(name + std::to_string(slot));
  }
}

// Compares only the card at index 1, so a card elsewhere in the list does not count. The size test
// has to come first, since a list may hold a single entry.
bool Show::IsPlayed(const BaseCard& card) const {
  return std::any_of(segments.begin(), segments.end(), [&](const Segment& seg) {
    return Segment::IsMatchKind(seg.segmentType) && seg.cardIDs.size() > 1 && seg.cardIDs[1] == card.id;
  });
}

int32_t Show::IsWinner(int32_t wrestlerID, WLState wLType) const {
  int32_t count = 0;
  for (const Segment& seg : segments) {
    if (!Segment::IsMatchKind(seg.segmentType) || seg.IsDisQualify()) continue;
    if (!KeptFor(wLType, seg.DisQualify)) continue;
    if (!Contains(seg.winnerIDs, wrestlerID)) continue;
    // Only tournament and title wins add up: one of each gives 2. Any other win ends the search
    // with 1, whatever was counted before it.
    if (!seg.isTournamentMatch && !seg.isTitleMatch) return 1;
    ++count;
  }
  return count;
}

int32_t Show::IsTagWinner(std::span<const int32_t> wrestlers) const {
  // Without this, an empty list would count as winning every tag match, as ContainsAll holds for
  // it.
  if (wrestlers.empty()) return 0;
  int32_t count = 0;
  for (const Segment& seg : segments) {
    if (!Segment::IsTagKind(seg.segmentType) || seg.IsDisQualify()) continue;
    if (!ContainsAll(seg.winnerIDs, wrestlers)) continue;
    // Here a title win also ends the search with 1; only tournament wins are counted on, unlike in
    // IsWinner.
    if (!seg.isTournamentMatch) return 1;
    ++count;
  }
  return count;
}

// Counts every lost match, with no early return for plain ones. Only code 1 is ruled out outright;
// the winner queries ask IsDisQualify() instead.
int32_t Show::IsLoser(int32_t wrestlerID, WLState wLType) const {
  int32_t count = 0;
  for (const Segment& seg : segments) {
    if (!Segment::IsMatchKind(seg.segmentType) || seg.DisQualify == 1) continue;
    if (!KeptFor(wLType, seg.DisQualify)) continue;
    // Under All, codes 3 and 4 make a listed winner a loser as well, so the same match can count
    // in both IsWinner and IsLoser if IsDisQualify() lets it through.
    const bool everybodyLoses = wLType == WLState::All && IsDoubleFinish(seg.DisQualify);
    if (!everybodyLoses && Contains(seg.winnerIDs, wrestlerID)) continue;
    // Missing from winnerIDs is not enough: the wrestler must stand on one of the sides, or
    // everyone outside the match would have lost it.
    if (Contains(seg.team1IDs, wrestlerID) || Contains(seg.team2IDs, wrestlerID) ||
        Contains(seg.team3IDs, wrestlerID) || Contains(seg.team4IDs, wrestlerID))
      ++count;
  }
  return count;
}

int32_t Show::IsTagLoser(std::span<const int32_t> wrestlers) const {
  if (wrestlers.empty()) return 0;
  int32_t count = 0;
  for (const Segment& seg : segments) {
    if (!Segment::IsTagKind(seg.segmentType) || seg.DisQualify == 1) continue;
    // A partial overlap does not excuse the team: if only one of two partners is in winnerIDs, the
    // match can still count as their loss.
    if (ContainsAll(seg.winnerIDs, wrestlers) && !IsDoubleFinish(seg.DisQualify)) continue;
    if (SideHoldsAll(seg.team1IDs, wrestlers) || SideHoldsAll(seg.team2IDs, wrestlers) ||
        SideHoldsAll(seg.team3IDs, wrestlers))
      ++count;
  }
  return count;
}

// Does not look at DisQualify, so it can find a segment that IsWinner passes over. The result
// points into segments and lasts only until that list changes or the show is destroyed.
const Segment* Show::IsWinnerSegment(const BaseCard& wrestler) const {
  for (const Segment& seg : segments)
    if (Segment::IsMatchKind(seg.segmentType) && Contains(seg.winnerIDs, wrestler.id)) return &seg;
  return nullptr;
}

const Segment* Show::IsPHSegment(const BaseCard& wrestler) const {
  for (const Segment& seg : segments)
    if (Segment::IsMicOrSkit(seg.segmentType) && Contains(seg.cardIDs, wrestler.id)) return &seg;
  return nullptr;
}

void Show::WriteJson(Json::Value& out) const {
  out["isP4V"] = isP4V;
  out["segments"] = JsonFields::RecordArray(segments);
  out["id"] = id;
  out["autofill"] = autofill;
  out["rearrange"] = rearrange;
  out["autofillmerch"] = autofillmerch;
  out["venueCard"] = venueCard;
  out["showFinished"] = showFinished;
  out["showAttendance"] = JsonFields::RecordObject(showAttendance);
  out["showEarnings"] = showEarnings;
  out["totalDraw"] = totalDraw;
  out["merchEarnings"] = merchEarnings;
  out["xfactorEarnings"] = xfactorEarnings;
  out["ticketCost"] = ticketCost;
  out["venueCost"] = venueCost;
  out["sponsorCost"] = sponsorCost;
  out["matchesCost"] = matchesCost;
  out["showRating"] = showRating;
  out["Duplicate"] = Duplicate;
  out["bonusesAdded"] = JsonFields::BoolArray(bonusesAdded);
}

// currentWeek is not stored, so a show read back has it at 0 until a caller sets it.
Show Show::ReadJson(const Json::Value& in) {
  Show show;
  show.isP4V = Json::GetBool(in, "isP4V");
  JsonFields::ReadRecordArray(in, "segments", show.segments);
  show.id = Json::GetInt(in, "id");
  show.autofill = Json::GetBool(in, "autofill");
  show.rearrange = Json::GetBool(in, "rearrange");
  show.autofillmerch = Json::GetBool(in, "autofillmerch");
  show.venueCard = Json::GetInt(in, "venueCard");
  show.showFinished = Json::GetBool(in, "showFinished");
  // Without a stored record the default Attendance stays in place.
  if (const Json::Value* attendance = Json::Find(in, "showAttendance"))
    show.showAttendance = Attendance::ReadJson(*attendance);
  show.showEarnings = Json::GetInt(in, "showEarnings");
  show.totalDraw = Json::GetInt(in, "totalDraw");
  show.merchEarnings = Json::GetInt(in, "merchEarnings");
  show.xfactorEarnings = Json::GetInt(in, "xfactorEarnings");
  show.ticketCost = Json::GetInt(in, "ticketCost");
  show.venueCost = Json::GetInt(in, "venueCost");
  show.sponsorCost = Json::GetInt(in, "sponsorCost");
  show.matchesCost = Json::GetInt(in, "matchesCost");
  show.showRating = Json::GetFloat(in, "showRating");
  show.Duplicate = Json::GetBool(in, "Duplicate");
  // A stored flag row is taken as it stands (a rival federation's show has none); a missing one
  // keeps the four false flags of a new show.
  if (const Json::Value* flags = Json::Find(in, "bonusesAdded"); flags && flags->is_array())
    show.bonusesAdded = JsonFields::ReadBoolArray(in, "bonusesAdded");
  return show;
}

namespace {

// The saved fields in the order WriteJson writes them.
constexpr std::string_view SHOW_FIELDS[] = {
    "isP4V",        "segments",       "id",           "autofill",   "rearrange",     "autofillmerch",   "venueCard",
    "showFinished", "showAttendance", "showEarnings", "totalDraw",  "merchEarnings", "xfactorEarnings", "ticketCost",
    "venueCost",    "sponsorCost",    "matchesCost",  "showRating", "Duplicate",     "bonusesAdded"};

// A weekly show's segments with every bought extra one, so that reading rarely regrows the list.
constexpr std::size_t TYPICAL_SEGMENTS = 11;

}  // namespace

// The numbers index SHOW_FIELDS and match the case labels in the streamed ReadJson. Inserting a
// name in the middle of that table shifts every later number in both methods.
void Show::WriteJson(platform::JsonWriter& out) const {
  out.BeginObject();
  out.Field(SHOW_FIELDS[0], isP4V);
  out.Key(SHOW_FIELDS[1]);
  out.BeginArray();
  for (const Segment& seg : segments) seg.WriteJson(out);
  out.EndArray();
  out.Field(SHOW_FIELDS[2], id);
  out.Field(SHOW_FIELDS[3], autofill);
  out.Field(SHOW_FIELDS[4], rearrange);
  out.Field(SHOW_FIELDS[5], autofillmerch);
  out.Field(SHOW_FIELDS[6], venueCard);
  out.Field(SHOW_FIELDS[7], showFinished);
  // The crowd record keeps only its tree form; it is two fields.
  out.Key(SHOW_FIELDS[8]);
  out.Tree(JsonFields::RecordObject(showAttendance));
  out.Field(SHOW_FIELDS[9], showEarnings);
  out.Field(SHOW_FIELDS[10], totalDraw);
  out.Field(SHOW_FIELDS[11], merchEarnings);
  out.Field(SHOW_FIELDS[12], xfactorEarnings);
  out.Field(SHOW_FIELDS[13], ticketCost);
  out.Field(SHOW_FIELDS[14], venueCost);
  out.Field(SHOW_FIELDS[15], sponsorCost);
  out.Field(SHOW_FIELDS[16], matchesCost);
  out.Field(SHOW_FIELDS[17], showRating);
  out.Field(SHOW_FIELDS[18], Duplicate);
  out.Field(SHOW_FIELDS[19], bonusesAdded);
  out.EndObject();
}

Show Show::ReadJson(platform::JsonReader& in) {
  Show show;
  if (in.Peek() != platform::JsonReader::Kind::OBJECT) {
    // The value is still consumed, so that a caller reading a list of shows goes on at the next
    // element.
    in.Skip();
    return show;
  }
  in.EnterObject();
  // Every occurrence of a field is read as the tree reader would read it alone, since of a
  // repeated key the tree keeps the last one.
  for (int field = -1; in.NextField(SHOW_FIELDS, field);) {
    switch (field) {
      case 0: show.isP4V = in.ReadBool(); break;
      case 1:
        // Clearing first keeps a repeated key from appending to the earlier list; if the later
        // value is not an array, the show ends up with no segments.
        show.segments.clear();
        if (in.Peek() != platform::JsonReader::Kind::ARRAY) {
          in.Skip();
          break;
        }
        in.EnterArray();
        show.segments.reserve(TYPICAL_SEGMENTS);
        while (in.NextElement()) show.segments.push_back(Segment::ReadJson(in));
        break;
      case 2: show.id = in.ReadInt(); break;
      case 3: show.autofill = in.ReadBool(); break;
      case 4: show.rearrange = in.ReadBool(); break;
      case 5: show.autofillmerch = in.ReadBool(); break;
      case 6: show.venueCard = in.ReadInt(); break;
      case 7: show.showFinished = in.ReadBool(); break;
      case 8: show.showAttendance = Attendance::ReadJson(in.ReadTree()); break;
      case 9: show.showEarnings = in.ReadInt(); break;
      case 10: show.totalDraw = in.ReadInt(); break;
      case 11: show.merchEarnings = in.ReadInt(); break;
      case 12: show.xfactorEarnings = in.ReadInt(); break;
      case 13: show.ticketCost = in.ReadInt(); break;
      case 14: show.venueCost = in.ReadInt(); break;
      case 15: show.sponsorCost = in.ReadInt(); break;
      case 16: show.matchesCost = in.ReadInt(); break;
      case 17: show.showRating = in.ReadFloat(); break;
      case 18: show.Duplicate = in.ReadBool(); break;
      case 19:
        // As from a tree: a flag row as it stands, anything else the four false flags of a new show.
        if (in.Peek() == platform::JsonReader::Kind::ARRAY) {
          show.bonusesAdded = in.ReadBoolArray();
        } else {
          in.Skip();
          // Assigned explicitly because an earlier occurrence of the key may already have replaced
          // the default flags.
          show.bonusesAdded.assign(BONUS_SLOTS, false);
        }
        break;
      // A value that no case claims must still be consumed before the next field can be read.
      default: in.Skip(); break;
    }
  }
  return show;
}

}  // namespace tuvex
