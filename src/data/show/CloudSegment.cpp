#include "data/show/CloudSegment.h"

#include "data/show/JsonFields.h"

namespace tuvex {

using Json = platform::Json;

void CloudSegment::WriteJson(Json::Value& out) const {
  out["id"] = id;
  out["iTM"] = iTM;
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

}  // namespace tuvex
