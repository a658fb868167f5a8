/*
 * Turns a whole show into its cloud JSON and back, by a value tree or by streaming. The show's own
 * fields are handled here, while the crowd record and each segment are left to their own types.
 * Both routes must keep the same keys, order and value types. The crowd record has a tree form
 * only, so the streaming route switches to a tree for that one field.
 */
#include "data/show/CloudShow.h"

#include "data/show/JsonFields.h"
#include "platform/codecs/JsonReader.h"
#include "platform/codecs/JsonWriter.h"

namespace tuvex {

using Json = platform::Json;

void CloudShow::WriteJson(Json::Value& out) const {
  out["id"] = id;
  out["vCard"] = vCard;
  // Only the crowd factor and label are written, so after a reload the record's cashGross and
  // venueCost are 0.
  out["sA"] = JsonFields::RecordObject(sA);
  out["sE"] = sE;
  out["tD"] = tD;
  out["tC"] = tC;
  out["vC"] = vC;
  out["sC"] = sC;
  out["mC"] = mC;
  out["mE"] = mE;
  out["shR"] = shR;
  out["s"] = JsonFields::RecordArray(s);
}

CloudShow CloudShow::ReadJson(const Json::Value& in) {
  CloudShow show;
  show.id = Json::GetInt(in, "id");
  show.vCard = Json::GetInt(in, "vCard");
  // Without an "sA" key the crowd record keeps its defaults, a factor of 0 and an empty label.
  if (const Json::Value* attendance = Json::Find(in, "sA")) show.sA = Attendance::ReadJson(*attendance);
  show.sE = Json::GetInt(in, "sE");
  show.tD = Json::GetInt(in, "tD");
  show.tC = Json::GetInt(in, "tC");
  show.vC = Json::GetInt(in, "vC");
  show.sC = Json::GetInt(in, "sC");
  show.mC = Json::GetInt(in, "mC");
  show.mE = Json::GetInt(in, "mE");
  // Read as a double, unlike the segments' float sR; the streaming reader does the same in case
  // 10.
  show.shR = Json::GetDouble(in, "shR");
  JsonFields::ReadRecordArray(in, "s", show.s);
  return show;
}

namespace {

// The saved fields in the order WriteJson writes them.
constexpr std::string_view CLOUD_SHOW_FIELDS[] = {"id", "vCard", "sA", "sE", "tD",  "tC",
                                                  "vC", "sC",    "mC", "mE", "shR", "s"};

}  // namespace

// Names are taken from CLOUD_SHOW_FIELDS by position, so its order must match the tree writer's
// and the case numbers of the streaming reader.
void CloudShow::WriteJson(platform::JsonWriter& out) const {
  out.BeginObject();
  out.Field(CLOUD_SHOW_FIELDS[0], id);
  out.Field(CLOUD_SHOW_FIELDS[1], vCard);
  // The crowd record keeps only its tree form; it is two fields.
  out.Key(CLOUD_SHOW_FIELDS[2]);
  // Tree supplies the value for the key just written, so the two calls must stay together.
  out.Tree(JsonFields::RecordObject(sA));
  out.Field(CLOUD_SHOW_FIELDS[3], sE);
  out.Field(CLOUD_SHOW_FIELDS[4], tD);
  out.Field(CLOUD_SHOW_FIELDS[5], tC);
  out.Field(CLOUD_SHOW_FIELDS[6], vC);
  out.Field(CLOUD_SHOW_FIELDS[7], sC);
  out.Field(CLOUD_SHOW_FIELDS[8], mC);
  out.Field(CLOUD_SHOW_FIELDS[9], mE);
  out.Field(CLOUD_SHOW_FIELDS[10], shR);
  out.Key(CLOUD_SHOW_FIELDS[11]);
  out.BeginArray();
  // The writer argument picks the segment's streaming overload, which adds one object to the open
  // array.
  for (const CloudSegment& seg : s) seg.WriteJson(out);
  out.EndArray();
  out.EndObject();
}

CloudShow CloudShow::ReadJson(platform::JsonReader& in) {
  CloudShow show;
  if (in.Peek() != platform::JsonReader::Kind::OBJECT) {
    // Moves past the unusable value, so the caller can go on reading after it.
    in.Skip();
    return show;
  }
  in.EnterObject();
  // Every occurrence of a field is read as the tree reader would read it alone, since of a
  // repeated key the tree keeps the last one.
  for (int field = -1; in.NextField(CLOUD_SHOW_FIELDS, field);) {
    switch (field) {
      case 0: show.id = in.ReadInt(); break;
      case 1: show.vCard = in.ReadInt(); break;
      case 2: show.sA = Attendance::ReadJson(in.ReadTree()); break;
      case 3: show.sE = in.ReadInt(); break;
      case 4: show.tD = in.ReadInt(); break;
      case 5: show.tC = in.ReadInt(); break;
      case 6: show.vC = in.ReadInt(); break;
      case 7: show.sC = in.ReadInt(); break;
      case 8: show.mC = in.ReadInt(); break;
      case 9: show.mE = in.ReadInt(); break;
      case 10: show.shR = in.ReadDouble(); break;
      case 11:
        // Segments are appended one by one, so a repeated "s" must first drop the earlier list:
        // lists of 3 and then 2 segments leave 2, not 5.
        show.s.clear();
        if (in.Peek() != platform::JsonReader::Kind::ARRAY) {
          // A value that is not an array is passed over and leaves the show without segments.
          in.Skip();
          break;
        }
        in.EnterArray();
        while (in.NextElement()) show.s.push_back(CloudSegment::ReadJson(in));
        // The loop has run until NextElement found no further element, so reading goes on with the
        // show's next key.
        break;
      default: in.Skip(); break;
    }
  }
  return show;
}

}  // namespace tuvex
