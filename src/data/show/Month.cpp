#include "data/show/Month.h"

namespace tuvex {

void Month::Write(platform::BinaryWriter& writer) const {
  writer.Write(showTypeID);
  writer.Write(weeks);
}

std::optional<Month> Month::Read(platform::BinaryReader& reader) {
  Month month;
  month.showTypeID = reader.Read<int32_t>();
  month.weeks = reader.Read<std::vector<Week>>();
  // The calendar screens index the four weeks directly.
  if (month.weeks.size() != static_cast<std::size_t>(WEEKS)) return std::nullopt;
  return month;
}

void Month::WriteJson(platform::Json::Value& out) const {
  out["showTypeID"] = showTypeID;
  platform::Json::Value list = platform::Json::Value::array();
  for (const Week& week : weeks) {
    platform::Json::Value item = platform::Json::Value::object();
    week.WriteJson(item);
    list.push_back(std::move(item));
  }
  out["weeks"] = std::move(list);
}

Month Month::ReadJson(const platform::Json::Value& in) {
  Month month;
  month.showTypeID = platform::Json::GetInt(in, "showTypeID", -1);
  if (const auto* list = platform::Json::Find(in, "weeks"); list && list->is_array())
    for (const auto& item : *list) month.weeks.push_back(Week::ReadJson(item));
  return month;
}

}  // namespace tuvex
