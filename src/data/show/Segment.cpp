/*
 * Turns a segment's kind and belt into slot counts, holder counts and default bookings, seats
 * cards in the slots, and saves and loads the segment. The kind fixes the length of the slot row;
 * ProcessCardIDs fills that row from the booked ids and then lets a title match's champions
 * override them. Loading brings back ids and results but no card objects, so ProcessCardIDs has to
 * run before the slots can be used. The tree and streamed JSON forms share their key names, so a
 * saved field has to be changed in both.
 */
#include "data/show/Segment.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/session/BookingSession.h"
#include "data/show/JsonFields.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"
#include "platform/core/Log.h"

namespace tuvex {
using Json = platform::Json;

// The counts follow the slot numbers the simulation reads. Singles kinds use 0 for the match card,
// 1 for its flavour card, wrestler and flavour pairs from 2 to 9, and X-factor cards from 10 to
// 14, which makes 15. Tag kinds give each side three wrestler slots and a flavour slot, 2 to 5 and
// 6 to 9, then X-factors 10 to 12. A battle royal has wrestlers in 2 to 21.
int32_t Segment::SlotCount(SegmentType type) {
  switch (type) {
    case SegmentType::MATCH:
    case SegmentType::MATCH3:
    case SegmentType::MATCH4: return 15;
    case SegmentType::TAG_MATCH:
    case SegmentType::TAG3_MATCH:
    case SegmentType::TAG2_MATCH: return 13;
    case SegmentType::MIC_SPOT: return 7;
    case SegmentType::SKIT: return 8;
    case SegmentType::BATTLE_ROYAL_10:
    case SegmentType::BATTLE_ROYAL_20: return 22;
  }
  // Reached only by a number outside the enumeration, which a loaded record can hold because
  // ReadJson casts without a range check.
  return 0;
}

bool Segment::IsValidType(SegmentType type) { return SlotCount(type) > 0; }

// Validity is tested too, since a number outside the enumeration is neither a mic spot nor a skit
// and would otherwise pass as a match.
bool Segment::IsMatchKind(SegmentType type) { return IsValidType(type) && !IsMicOrSkit(type); }

bool Segment::IsSingleKind(SegmentType type) {
  return type == SegmentType::MATCH || type == SegmentType::MATCH3 || type == SegmentType::MATCH4;
}

bool Segment::IsTagKind(SegmentType type) {
  return type == SegmentType::TAG_MATCH || type == SegmentType::TAG3_MATCH || type == SegmentType::TAG2_MATCH;
}

bool Segment::IsBattleRoyal(SegmentType type) {
  return type == SegmentType::BATTLE_ROYAL_10 || type == SegmentType::BATTLE_ROYAL_20;
}

// The further-holder names such as TAG2 and TAGTRIOS3, and NONE, fall to 0, which makes
// ProcessCardIDs seat no champions for them.
int32_t Segment::HolderCount(TitleMatchType type) {
  switch (type) {
    case TitleMatchType::CONTINENTAL:
    case TitleMatchType::WORLD:
    case TitleMatchType::CRUISERWEIGHT:
    case TitleMatchType::LADIES:
    case TitleMatchType::HARDCORE:
    case TitleMatchType::UNISEX:
    case TitleMatchType::TECHNICAL: return 1;
    case TitleMatchType::TAG:
    case TitleMatchType::TAGLADIES:
    case TitleMatchType::POWER:
    case TitleMatchType::TAGTV:
    case TitleMatchType::TAGTVLADIES: return 2;
    case TitleMatchType::TAGTRIOS:
    case TitleMatchType::TAGLADIESTRIOS: return 3;
    default: return 0;
  }
}

// The returned view points into the static name table, so it stays valid after the call.
std::string_view Segment::TitleName(TitleMatchType type) {
  for (const auto& member : TITLE_MATCH_TYPE_NAMES)
    if (member.value == type) return member.name;
  return {};
}

// The single id lands at index 0, and so in slot 0, where GetResults looks for the match card.
std::vector<int32_t> Segment::DefaultCardIDs(SegmentType type) {
  if (IsMicOrSkit(type)) return {};
  return {STANDARD_MATCH_CARD};
}

// The row is built only while cards is empty, and a filled slot is not loaded again, so a second
// call keeps the seated cards and retries the empty ones. A segment whose kind changes keeps its
// old row length until cards is cleared.
void Segment::ProcessCardIDs() {
  if (cards.empty()) {
    const int32_t slots = SlotCount(segmentType);
    if (slots == 0) {
      platform::LogWarning("Segment {}: kind {} is not a segment kind; it has no card slots", id,
                           static_cast<int32_t>(segmentType));
      programCards.clear();
      return;
    }
    cards.assign(static_cast<std::size_t>(slots), nullptr);
    programCards.assign(static_cast<std::size_t>(slots), false);
  }
  if (cardIDs.size() > cards.size())
    platform::LogWarning("Segment {}: {} booked ids for {} card slots; the extra ones are ignored", id, cardIDs.size(),
                         cards.size());
  // Index i of cardIDs belongs to slot i. With 17 ids for 15 slots the last two are dropped; with
  // one id, slots 1 to 14 are left as they are.
  const std::size_t filled = std::min(cardIDs.size(), cards.size());
  for (std::size_t i = 0; i < filled; ++i) {
    // An id of zero or less marks a slot with nothing booked, so it is passed over without a
    // lookup or a log line.
    if (cards[i] || cardIDs[i] <= 0) continue;
    cards[i] = IPlayerController::Instance().GetCard(cardIDs[i]);
    if (!cards[i])
      platform::Log("Segment {}: card {} of slot {} is not in the collection; slot left empty", id, cardIDs[i], i);
  }

  // Champions are seated only while the booking session has a week; otherwise the slots keep what
  // the ids gave them.
  if (!isTitleMatch || !BookingSession::Instance().week) return;
  const int32_t holders = HolderCount(titleMatchType);
  if (holders == 0) return;
  for (const auto& belt : IPlayerController::Instance().Champions()) {
    if (belt.type != titleMatchType) continue;
    // Both limits count: a belt that lists fewer holders than its type allows seats just those,
    // and surplus holders are ignored.
    const std::size_t seated = std::min<std::size_t>(static_cast<std::size_t>(holders), belt.holders.size());
    for (std::size_t h = 0; h < seated; ++h) {
      // Side 1 starts at slot 2, so a singles belt fills slot 2 and a trios belt slots 2, 3 and 4.
      // This replaces a card already seated there.
      const std::size_t slot = 2 + h;
      // A vacant holder slot seats nobody rather than clearing the booking.
      if (slot < cards.size() && belt.holders[h]) cards[slot] = belt.holders[h];
    }
    return;
  }
}

// Each comma-separated piece is compared whole and untrimmed. For the focus "B" and the factions
// "A,B,C", the first piece "A" fails, start moves to 2, and "B" returns 2. In "A, B" the second
// piece is " B", which does not match.
int32_t Segment::CheckVenue(int32_t venueCard, std::string_view factions) {
  if (venueCard == 0) return 0;
  const auto* venue = DataLoader::Instance().venues.Find(venueCard);
  // An empty focus has to leave here, because a wrestler without factions yields one empty piece
  // that would equal it and earn the bonus.
  if (!venue || !*venue || (*venue)->focus.empty()) return 0;
  const std::string_view focus = (*venue)->focus;
  std::size_t start = 0;
  while (start <= factions.size()) {
    const std::size_t comma = factions.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? factions.size() : comma;
    if (factions.substr(start, end - start) == focus) return 2;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return 0;
}

// Cards, sides, winners and bonuses are left out as objects; for the sides and winners only their
// id lists are written.
void Segment::WriteJson(Json::Value& out) const {
  out["segmentType"] = static_cast<int32_t>(segmentType);
  out["segmentFilter"] = static_cast<int32_t>(segmentFilter);
  out["isTournamentMatch"] = isTournamentMatch;
  out["isEliminationMatch"] = isEliminationMatch;
  out["segmentTournament"] = static_cast<int32_t>(segmentTournament);
  out["isTitleMatch"] = isTitleMatch;
  out["titleMatchType"] = static_cast<int32_t>(titleMatchType);
  out["id"] = id;
  out["cardIDs"] = JsonFields::IntArray(cardIDs);
  out["team1IDs"] = JsonFields::IntArray(team1IDs);
  out["team2IDs"] = JsonFields::IntArray(team2IDs);
  out["team3IDs"] = JsonFields::IntArray(team3IDs);
  out["team4IDs"] = JsonFields::IntArray(team4IDs);
  out["winnerIDs"] = JsonFields::IntArray(winnerIDs);
  out["segmentRating"] = segmentRating;
  out["segmentPassed"] = segmentPassed;
  out["teamSkillChange"] = JsonFields::IntArray(teamSkillChange);
  out["teamInjured"] = JsonFields::BoolArray(teamInjured);
  out["DisQualify"] = DisQualify;
}

// Enum numbers are cast unchecked, so an unknown kind survives loading and is caught later, when
// SlotCount returns 0 for it.
Segment Segment::ReadJson(const Json::Value& in) {
  Segment seg;
  seg.segmentType = static_cast<SegmentType>(Json::GetInt(in, "segmentType"));
  seg.segmentFilter = static_cast<CardFilter>(Json::GetInt(in, "segmentFilter"));
  seg.isTournamentMatch = Json::GetBool(in, "isTournamentMatch");
  seg.isEliminationMatch = Json::GetBool(in, "isEliminationMatch");
  seg.segmentTournament = static_cast<Tournament>(Json::GetInt(in, "segmentTournament"));
  seg.isTitleMatch = Json::GetBool(in, "isTitleMatch");
  seg.titleMatchType = static_cast<TitleMatchType>(Json::GetInt(in, "titleMatchType"));
  seg.id = Json::GetInt(in, "id");
  seg.cardIDs = JsonFields::ReadIntArray(in, "cardIDs");
  seg.team1IDs = JsonFields::ReadIntArray(in, "team1IDs");
  seg.team2IDs = JsonFields::ReadIntArray(in, "team2IDs");
  seg.team3IDs = JsonFields::ReadIntArray(in, "team3IDs");
  seg.team4IDs = JsonFields::ReadIntArray(in, "team4IDs");
  seg.winnerIDs = JsonFields::ReadIntArray(in, "winnerIDs");
  seg.segmentRating = Json::GetFloat(in, "segmentRating");
  seg.segmentPassed = Json::GetBool(in, "segmentPassed");
  seg.teamSkillChange = JsonFields::ReadIntArray(in, "teamSkillChange");
  seg.teamInjured = JsonFields::ReadBoolArray(in, "teamInjured");
  seg.DisQualify = Json::GetInt(in, "DisQualify");
  return seg;
}

namespace {

// The saved fields in the order WriteJson writes them.
constexpr std::string_view SEGMENT_FIELDS[] = {
    "segmentType",       "segmentFilter", "isTournamentMatch", "isEliminationMatch",
    "segmentTournament", "isTitleMatch",  "titleMatchType",    "id",
    "cardIDs",           "team1IDs",      "team2IDs",          "team3IDs",
    "team4IDs",          "winnerIDs",     "segmentRating",     "segmentPassed",
    "teamSkillChange",   "teamInjured",   "DisQualify"};

}  // namespace

// The indexes are positions in SEGMENT_FIELDS. Inserting a key anywhere but at the end shifts the
// later ones, both here and in the streamed reader's switch.
void Segment::WriteJson(platform::JsonWriter& out) const {
  out.BeginObject();
  out.Field(SEGMENT_FIELDS[0], static_cast<int32_t>(segmentType));
  out.Field(SEGMENT_FIELDS[1], static_cast<int32_t>(segmentFilter));
  out.Field(SEGMENT_FIELDS[2], isTournamentMatch);
  out.Field(SEGMENT_FIELDS[3], isEliminationMatch);
  out.Field(SEGMENT_FIELDS[4], static_cast<int32_t>(segmentTournament));
  out.Field(SEGMENT_FIELDS[5], isTitleMatch);
  out.Field(SEGMENT_FIELDS[6], static_cast<int32_t>(titleMatchType));
  out.Field(SEGMENT_FIELDS[7], id);
  out.Field(SEGMENT_FIELDS[8], cardIDs);
  out.Field(SEGMENT_FIELDS[9], team1IDs);
  out.Field(SEGMENT_FIELDS[10], team2IDs);
  out.Field(SEGMENT_FIELDS[11], team3IDs);
  out.Field(SEGMENT_FIELDS[12], team4IDs);
  out.Field(SEGMENT_FIELDS[13], winnerIDs);
  out.Field(SEGMENT_FIELDS[14], segmentRating);
  out.Field(SEGMENT_FIELDS[15], segmentPassed);
  out.Field(SEGMENT_FIELDS[16], teamSkillChange);
  out.Field(SEGMENT_FIELDS[17], teamInjured);
  out.Field(SEGMENT_FIELDS[18], DisQualify);
  out.EndObject();
}

Segment Segment::ReadJson(platform::JsonReader& in) {
  Segment seg;
  // The unwanted value still has to be consumed, or the caller's next read would start on it
  // instead of on what follows.
  if (in.Peek() != platform::JsonReader::Kind::OBJECT) {
    in.Skip();
    return seg;
  }
  in.EnterObject();
  // Every occurrence of a field is read as the tree reader would read it alone, since of a
  // repeated key the tree keeps the last one.
  for (int field = -1; in.NextField(SEGMENT_FIELDS, field);) {
    // The case numbers are the same SEGMENT_FIELDS positions the streamed writer uses, so fields
    // may arrive in another order than they were written.
    switch (field) {
      case 0: seg.segmentType = static_cast<SegmentType>(in.ReadInt()); break;
      case 1: seg.segmentFilter = static_cast<CardFilter>(in.ReadInt()); break;
      case 2: seg.isTournamentMatch = in.ReadBool(); break;
      case 3: seg.isEliminationMatch = in.ReadBool(); break;
      case 4: seg.segmentTournament = static_cast<Tournament>(in.ReadInt()); break;
      case 5: seg.isTitleMatch = in.ReadBool(); break;
      case 6: seg.titleMatchType = static_cast<TitleMatchType>(in.ReadInt()); break;
      case 7: seg.id = in.ReadInt(); break;
      case 8: seg.cardIDs = in.ReadIntArray(); break;
      case 9: seg.team1IDs = in.ReadIntArray(); break;
      case 10: seg.team2IDs = in.ReadIntArray(); break;
      case 11: seg.team3IDs = in.ReadIntArray(); break;
      case 12: seg.team4IDs = in.ReadIntArray(); break;
      case 13: seg.winnerIDs = in.ReadIntArray(); break;
      case 14: seg.segmentRating = in.ReadFloat(); break;
      case 15: seg.segmentPassed = in.ReadBool(); break;
      case 16: seg.teamSkillChange = in.ReadIntArray(); break;
      case 17: seg.teamInjured = in.ReadBoolArray(); break;
      case 18: seg.DisQualify = in.ReadInt(); break;
      // A key without a case has its value skipped, so that the next pass starts at a key again.
      default: in.Skip(); break;
    }
  }
  return seg;
}

}  // namespace tuvex
