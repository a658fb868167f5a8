/*
 * Turns a segment record into its cloud JSON and back, by two routes: a value tree, and a
 * streaming writer and reader. Both routes must agree on key names, order and value types, so a
 * new or changed field has to be handled in all four methods. The streaming pair takes its key
 * names from one list by position, while the tree pair spells them out.
 */
#include "data/show/CloudSegment.h"

#include "data/show/JsonFields.h"

namespace tuvex {

using Json = platform::Json;

// Fields are set in the order of CLOUD_SEGMENT_FIELDS, which the streamed text has to match byte
// for byte.
void CloudSegment::WriteJson(Json::Value& out) const {
  out["id"] = id;
  out["iTM"] = iTM;
  // Enums are saved as their numbers, so reordering or renumbering an enum's values would change
  // what existing saves mean.
  out["tT"] = static_cast<int32_t>(tT);
  out["cF"] = static_cast<int32_t>(cF);
  out["iT"] = static_cast<int32_t>(iT);
  out["c"] = JsonFields::IntArray(c);
  out["sTp"] = static_cast<int32_t>(sTp);
  out["iE"] = iE;
  out["w"] = JsonFields::IntArray(w);
  out["sR"] = sR;
  out["sP"] = sP;
  out["ts"] = JsonFields::IntArray(ts);
  out["ti"] = JsonFields::BoolArray(ti);
  out["dq"] = dq;
}

// Starts from a default record and fills it key by key; enum numbers are cast straight back to
// their types.
CloudSegment CloudSegment::ReadJson(const Json::Value& in) {
  CloudSegment seg;
  seg.id = Json::GetInt(in, "id");
  seg.iTM = Json::GetBool(in, "iTM");
  seg.tT = static_cast<Segment::TitleMatchType>(Json::GetInt(in, "tT"));
  seg.cF = static_cast<CardFilter>(Json::GetInt(in, "cF"));
  seg.iT = static_cast<Segment::Tournament>(Json::GetInt(in, "iT"));
  seg.c = JsonFields::ReadIntArray(in, "c");
  seg.sTp = static_cast<Segment::SegmentType>(Json::GetInt(in, "sTp"));
  seg.iE = Json::GetBool(in, "iE");
  seg.w = JsonFields::ReadIntArray(in, "w");
  seg.sR = Json::GetFloat(in, "sR");
  seg.sP = Json::GetBool(in, "sP");
  seg.ts = JsonFields::ReadIntArray(in, "ts");
  seg.ti = JsonFields::ReadBoolArray(in, "ti");
  seg.dq = Json::GetInt(in, "dq");
  return seg;
}

namespace {

// The saved fields in the order WriteJson writes them.
constexpr std::string_view CLOUD_SEGMENT_FIELDS[] = {"id", "iTM", "tT", "cF", "iT", "c",  "sTp",
                                                     "iE", "w",   "sR", "sP", "ts", "ti", "dq"};

}  // namespace

// The numbers are positions in CLOUD_SEGMENT_FIELDS. A name put in the middle of that list shifts
// the later ones, so the numbers here and the cases of the streaming ReadJson must move with it.
void CloudSegment::WriteJson(platform::JsonWriter& out) const {
  out.BeginObject();
  out.Field(CLOUD_SEGMENT_FIELDS[0], id);
  out.Field(CLOUD_SEGMENT_FIELDS[1], iTM);
  out.Field(CLOUD_SEGMENT_FIELDS[2], static_cast<int32_t>(tT));
  out.Field(CLOUD_SEGMENT_FIELDS[3], static_cast<int32_t>(cF));
  out.Field(CLOUD_SEGMENT_FIELDS[4], static_cast<int32_t>(iT));
  out.Field(CLOUD_SEGMENT_FIELDS[5], c);
  out.Field(CLOUD_SEGMENT_FIELDS[6], static_cast<int32_t>(sTp));
  out.Field(CLOUD_SEGMENT_FIELDS[7], iE);
  out.Field(CLOUD_SEGMENT_FIELDS[8], w);
  out.Field(CLOUD_SEGMENT_FIELDS[9], sR);
  out.Field(CLOUD_SEGMENT_FIELDS[10], sP);
  out.Field(CLOUD_SEGMENT_FIELDS[11], ts);
  out.Field(CLOUD_SEGMENT_FIELDS[12], ti);
  out.Field(CLOUD_SEGMENT_FIELDS[13], dq);
  out.EndObject();
}

CloudSegment CloudSegment::ReadJson(platform::JsonReader& in) {
  CloudSegment seg;
  if (in.Peek() != platform::JsonReader::Kind::OBJECT) {
    // The value is consumed even though it is not used, so that a caller reading a list of
    // segments finds the reader at the next element.
    in.Skip();
    return seg;
  }
  in.EnterObject();
  // Every occurrence of a field is read as the tree reader would read it alone, since of a
  // repeated key the tree keeps the last one.
  for (int field = -1; in.NextField(CLOUD_SEGMENT_FIELDS, field);) {
    // The case numbers are list positions as well: 5 is "c" and 8 is "w", both lists of integers,
    // so swapping them would still compile but exchange the two lists.
    switch (field) {
      case 0: seg.id = in.ReadInt(); break;
      case 1: seg.iTM = in.ReadBool(); break;
      case 2: seg.tT = static_cast<Segment::TitleMatchType>(in.ReadInt()); break;
      case 3: seg.cF = static_cast<CardFilter>(in.ReadInt()); break;
      case 4: seg.iT = static_cast<Segment::Tournament>(in.ReadInt()); break;
      case 5: seg.c = in.ReadIntArray(); break;
      case 6: seg.sTp = static_cast<Segment::SegmentType>(in.ReadInt()); break;
      case 7: seg.iE = in.ReadBool(); break;
      case 8: seg.w = in.ReadIntArray(); break;
      case 9: seg.sR = in.ReadFloat(); break;
      case 10: seg.sP = in.ReadBool(); break;
      case 11: seg.ts = in.ReadIntArray(); break;
      case 12: seg.ti = in.ReadBoolArray(); break;
      case 13: seg.dq = in.ReadInt(); break;
      // A key outside the list still has a value, which must be passed over before the next key
      // can be read.
      default: in.Skip(); break;
    }
  }
  return seg;
}

}  // namespace tuvex
