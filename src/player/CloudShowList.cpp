/*
 * Turns a list of shows into compressed JSON text and back. Writing copies each show into a
 * CloudShow record, puts the records under "Items" and compresses the result. Reading
 * decompresses, walks the JSON and passes each record to FromCloud, which checks the segments,
 * derives the tournament and finished flags and rebuilds the teams from the booked cards. Teams
 * are not written, so the card slot layout of each segment type is what ties the two directions
 * together. One refused record refuses the whole list.
 */
#include "player/CloudShowList.h"

#include <cmath>
#include <memory>

#include "data/cards/CardFilter.h"
#include "data/show/Show.h"
#include "data/util/StringZipExtensions.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"
#include "platform/core/Log.h"

namespace tuvex {

namespace {

using SegmentType = Segment::SegmentType;

// About what one finished weekly show takes as cloud text.
constexpr std::size_t TYPICAL_CLOUD_SHOW_TEXT = 1024;

// Upper bounds for the numbers read from the cloud. An enumerator placed after one of these is
// written without complaint but refused on reading until the bound is moved to it.
constexpr int32_t LAST_SEGMENT_TYPE = static_cast<int32_t>(SegmentType::MATCH4);
constexpr int32_t LAST_TITLE = static_cast<int32_t>(Segment::TitleMatchType::NONE);
constexpr int32_t LAST_TOURNAMENT = static_cast<int32_t>(Segment::Tournament::ABFINAL);
constexpr int32_t LAST_FILTER = static_cast<int32_t>(CardFilter::WRESTLERS_WIN);

// Leaves out the team lists and isTournamentMatch, which FromCloud derives again. A field added
// here needs its counterpart in SegmentFromCloud, or it is lost on the way back.
CloudSegment SegmentToCloud(const Segment& segment) {
  CloudSegment record;
  record.id = segment.id;
  record.iTM = segment.isTitleMatch;
  record.tT = segment.titleMatchType;
  record.cF = segment.segmentFilter;
  record.iT = segment.segmentTournament;
  record.c = segment.cardIDs;
  record.sTp = segment.segmentType;
  record.iE = segment.isEliminationMatch;
  record.w = segment.winnerIDs;
  record.sR = segment.segmentRating;
  record.sP = segment.segmentPassed;
  record.ts = segment.teamSkillChange;
  record.ti = segment.teamInjured;
  record.dq = segment.DisQualify;
  return record;
}

// How many card slots the team rebuild of a segment type reads (the highest slot it names, plus one).
std::size_t SlotsRead(SegmentType type) {
  // Has to stay in step with RebuildTeams: TAG_MATCH reads up to slot 7, so it needs 8 slots, and
  // BATTLE_ROYAL_20 reads up to slot 21, so it needs 22. A number too small here lets RebuildTeams
  // read past the end of the cards.
  switch (type) {
    case SegmentType::MATCH: return 5;
    case SegmentType::TAG_MATCH: return 8;
    case SegmentType::MIC_SPOT: return 6;
    case SegmentType::SKIT: return 7;
    case SegmentType::MATCH3: return 7;
    case SegmentType::TAG3_MATCH: return 9;
    case SegmentType::BATTLE_ROYAL_10: return 12;
    case SegmentType::BATTLE_ROYAL_20: return 22;
    case SegmentType::TAG2_MATCH: return 7;
    case SegmentType::MATCH4: return 9;
  }
  // A type without a case passes the length check with any number of cards; RebuildTeams has no
  // case for it either and leaves its teams alone.
  return 0;
}

// Indexes without a bounds check, so the caller must have compared the card count with SlotsRead
// first.
std::vector<int32_t> Slots(const std::vector<int32_t>& c, std::initializer_list<std::size_t> places) {
  std::vector<int32_t> ids;
  for (std::size_t place : places) ids.push_back(c[place]);
  return ids;
}

// Both ends are included. With nonZero, empty places are dropped: cards {5, 11, 0, 12, 0, 0} from
// 1 to 5 give {11, 12}.
std::vector<int32_t> SlotRange(const std::vector<int32_t>& c, std::size_t first, std::size_t last, bool nonZero) {
  std::vector<int32_t> ids;
  for (std::size_t place = first; place <= last; ++place)
    if (!nonZero || c[place] != 0) ids.push_back(c[place]);
  return ids;
}

// The teams of a played segment from its booked cards; the slots are there (checked before).
void RebuildTeams(Segment& segment) {
  const std::vector<int32_t>& c = segment.cardIDs;
  switch (segment.segmentType) {
    case SegmentType::MATCH:
      segment.team1IDs = Slots(c, {2});
      segment.team2IDs = Slots(c, {4});
      break;
    case SegmentType::TAG_MATCH:
      segment.team1IDs = Slots(c, {2, 3});
      segment.team2IDs = Slots(c, {6, 7});
      break;
    case SegmentType::MIC_SPOT: segment.team1IDs = SlotRange(c, 1, 5, true); break;
    case SegmentType::SKIT: segment.team1IDs = SlotRange(c, 1, 6, true); break;
    case SegmentType::MATCH3:
      segment.team1IDs = Slots(c, {2});
      segment.team2IDs = Slots(c, {4});
      segment.team3IDs = Slots(c, {6});
      break;
    case SegmentType::TAG3_MATCH:
      segment.team1IDs = Slots(c, {2, 3, 4});
      segment.team2IDs = Slots(c, {6, 7, 8});
      break;
    // Zeros are kept here, unlike for MIC_SPOT and SKIT, so the list has ten entries (places 2 to
    // 11) and the next case has twenty.
    case SegmentType::BATTLE_ROYAL_10: segment.team1IDs = SlotRange(c, 2, 11, false); break;
    case SegmentType::BATTLE_ROYAL_20: segment.team1IDs = SlotRange(c, 2, 21, false); break;
    case SegmentType::TAG2_MATCH:
      segment.team1IDs = Slots(c, {2, 3});
      segment.team2IDs = Slots(c, {6});
      break;
    case SegmentType::MATCH4:
      segment.team1IDs = Slots(c, {2});
      segment.team2IDs = Slots(c, {4});
      segment.team3IDs = Slots(c, {6});
      segment.team4IDs = Slots(c, {8});
      break;
  }
}

bool InRange(int32_t value, int32_t last) { return value >= 0 && value <= last; }

std::optional<Segment> SegmentFromCloud(const CloudSegment& record) {
  // Checked before anything is copied, because the switches on the segment type rely on it. Card
  // and winner ids are taken as they come.
  if (!InRange(static_cast<int32_t>(record.sTp), LAST_SEGMENT_TYPE) ||
      !InRange(static_cast<int32_t>(record.tT), LAST_TITLE) ||
      !InRange(static_cast<int32_t>(record.iT), LAST_TOURNAMENT) ||
      !InRange(static_cast<int32_t>(record.cF), LAST_FILTER)) {
    platform::Log("a cloud segment's type, belt, bracket or filter is outside its values");
    return std::nullopt;
  }
  Segment segment;
  segment.id = record.id;
  segment.isTitleMatch = record.iTM;
  segment.titleMatchType = record.tT;
  segment.cardIDs = record.c;
  segment.segmentType = record.sTp;
  segment.segmentFilter = record.cF;
  segment.isEliminationMatch = record.iE;
  segment.segmentTournament = record.iT;
  segment.winnerIDs = record.w;
  segment.segmentRating = record.sR;
  segment.segmentPassed = record.sP;
  segment.teamSkillChange = record.ts;
  segment.teamInjured = record.ti;
  segment.DisQualify = record.dq;
  return segment;
}

}  // namespace

double CloudShowList::CloudRating(float showRating) {
  // Single precision throughout, as the rating is held: 3.35f times 10 is 33.5f, which goes to 34.
  const float tenths = showRating * 10.0f;
  // Under the default rounding mode nearbyint takes 32.5 to 32, where std::round would give 33.
  const float rounded = std::nearbyint(tenths);
  // Divided in single precision and only then widened, so the cast back to float in FromCloud
  // gives exactly the same rating.
  return static_cast<double>(rounded / 10.0f);
}

CloudShow CloudShowList::ToCloud(const Show& show, bool keepId) {
  CloudShow record;
  record.id = keepId ? show.id : 0;
  record.vCard = show.venueCard;
  record.sA = show.showAttendance;
  record.sE = show.showEarnings;
  record.tD = show.totalDraw;
  record.tC = show.ticketCost;
  record.vC = show.venueCost;
  record.sC = show.sponsorCost;
  record.mC = show.matchesCost;
  record.mE = show.merchEarnings;
  record.shR = CloudRating(show.showRating);
  record.s.reserve(show.segments.size());
  for (const Segment& segment : show.segments) record.s.push_back(SegmentToCloud(segment));
  return record;
}

std::string CloudShowList::Write(const ShowList& shows, bool keepIds) {
  std::string json;
  // An estimate that saves regrowing the string: ten shows reserve 16 + 10 * 1024 = 10256 bytes.
  // Longer text still fits, as the string grows.
  json.reserve(16 + shows.size() * TYPICAL_CLOUD_SHOW_TEXT);
  platform::JsonWriter out(json);
  out.BeginObject();
  out.Key("Items");
  out.BeginArray();
  for (const auto& show : shows) {
    // An empty place of the list still takes its place, so that the shows after it keep theirs.
    if (!show) platform::Log("an empty place of a show list goes to the cloud as a show without segments");
    ToCloud(show ? *show : Show{}, keepIds).WriteJson(out);
  }
  out.EndArray();
  out.EndObject();
  return StringZipExtensions::Compress(json);
}

std::optional<Show> CloudShowList::FromCloud(const CloudShow& record, Kind kind) {
  Show show;
  if (kind == Kind::HOUSE) show.id = record.id;
  show.venueCard = record.vCard;
  show.showAttendance = record.sA;
  show.showEarnings = record.sE;
  show.totalDraw = record.tD;
  show.ticketCost = record.tC;
  show.venueCost = record.vC;
  show.sponsorCost = record.sC;
  show.matchesCost = record.mC;
  show.merchEarnings = record.mE;
  show.showRating = static_cast<float>(record.shR);
  show.segments.reserve(record.s.size());
  for (const CloudSegment& segmentRecord : record.s) {
    auto segment = SegmentFromCloud(segmentRecord);
    if (!segment) return std::nullopt;
    show.segments.push_back(std::move(*segment));
  }
  // The flag is not in the record, so it is derived from the bracket, for weekly shows only.
  if (kind != Kind::HOUSE) {
    for (Segment& segment : show.segments)
      if (segment.segmentTournament != Segment::Tournament::A) segment.isTournamentMatch = true;
    // The loop above passes over bracket A, so a first segment in A is recognised by its
    // neighbour: brackets A, B flag both segments, while A, A flag neither.
    if (show.segments.size() > 1 && show.segments[1].segmentTournament == Segment::Tournament::B)
      show.segments[0].isTournamentMatch = true;
  }
  for (Segment& segment : show.segments) {
    // A segment with no card or just one counts as not played: it gets no teams and does not mark
    // the show finished.
    if (segment.cardIDs.size() < 2) continue;
    // Must come before RebuildTeams, which trusts the slots to exist. A MATCH with 4 cards is
    // refused (4 < 5), while one with a single card was already passed over above.
    if (segment.cardIDs.size() < SlotsRead(segment.segmentType)) {
      platform::Log("a cloud segment of type {} books {} card slots, fewer than its teams are built from",
                    static_cast<int32_t>(segment.segmentType), segment.cardIDs.size());
      return std::nullopt;
    }
    // One played segment is enough to finish the show.
    show.showFinished = true;
    RebuildTeams(segment);
  }
  // Without segments the loop above never runs, so an empty show of this kind gets its flag here;
  // for the other kinds it stays as Show sets it.
  if (kind == Kind::SECOND && show.segments.empty()) show.showFinished = true;
  return show;
}

std::optional<ShowList> CloudShowList::Read(std::string_view text, Kind kind) {
  using JsonKind = platform::JsonReader::Kind;
  const auto json = StringZipExtensions::TryDecompressToString(text);
  if (!json) {
    platform::Log("a cloud show list does not decompress: it is not restored");
    return std::nullopt;
  }
  // After a failure the walk goes on with readable at false, skipping values instead of returning,
  // so that the reader stays in step up to Finish.
  platform::JsonReader in(*json);
  bool readable = in.Peek() == JsonKind::OBJECT;
  ShowList shows;
  if (readable) {
    in.EnterObject();
    std::string_view key;
    while (in.NextField(key)) {
      if (key != "Items" || !readable) {
        in.Skip();
        continue;
      }
      // If "Items" occurs twice, the later one replaces the shows of the earlier one.
      shows.clear();
      const JsonKind items = in.Peek();
      if (items != JsonKind::ARRAY) {
        // A null "Items" counts as an empty list; any other non-array refuses the text.
        readable = items == JsonKind::NULL_VALUE;
        in.Skip();
        continue;
      }
      in.EnterArray();
      while (in.NextElement()) {
        if (!readable || in.Peek() != JsonKind::OBJECT) {
          readable = false;
          in.Skip();
          continue;
        }
        // ReadJson has consumed the record before FromCloud judges it, so the refusal below needs
        // no Skip.
        auto show = FromCloud(CloudShow::ReadJson(in), kind);
        if (!show) {
          readable = false;
          continue;
        }
        shows.push_back(std::make_shared<Show>(std::move(*show)));
      }
    }
    // Finish stands first so that it is called even when readable is already false.
    readable = in.Finish() && readable;
  }
  if (!readable) {
    platform::Log("a cloud show list is no list of show records: it is not restored");
    return std::nullopt;
  }
  // An object without "Items" also ends here, as an empty list and not as a missing one.
  return shows;
}

}  // namespace tuvex
