#include "data/CloudShow.h"

namespace tuvex {

using Json = platform::Json;

void CloudShow::WriteJson(Json::Value& out) const {
  out["id"] = id;
  out["vCard"] = vCard;
  Json::Value attendance = Json::Value::object();
  sA.WriteJson(attendance);
  out["sA"] = std::move(attendance);
  out["sE"] = sE;
  out["tD"] = tD;
  out["tC"] = tC;
  out["vC"] = vC;
  out["sC"] = sC;
  out["mC"] = mC;
  out["mE"] = mE;
  out["shR"] = shR;
  Json::Value list = Json::Value::array();
  for (const CloudSegment& seg : s) {
    Json::Value item = Json::Value::object();
    seg.WriteJson(item);
    list.push_back(std::move(item));
  }
  out["s"] = std::move(list);
}

CloudShow CloudShow::ReadJson(const Json::Value& in) {
  CloudShow show;
  show.id = Json::GetInt(in, "id");
  show.vCard = Json::GetInt(in, "vCard");
  if (const Json::Value* attendance = Json::Find(in, "sA")) show.sA = Attendance::ReadJson(*attendance);
  show.sE = Json::GetInt(in, "sE");
  show.tD = Json::GetInt(in, "tD");
  show.tC = Json::GetInt(in, "tC");
  show.vC = Json::GetInt(in, "vC");
  show.sC = Json::GetInt(in, "sC");
  show.mC = Json::GetInt(in, "mC");
  show.mE = Json::GetInt(in, "mE");
  show.shR = Json::GetDouble(in, "shR");
  if (const Json::Value* list = Json::Find(in, "s"); list && list->is_array())
    for (const auto& item : *list) show.s.push_back(CloudSegment::ReadJson(item));
  return show;
}

}  // namespace tuvex
