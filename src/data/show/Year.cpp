#include "data/show/Year.h"

namespace tuvex {

void Year::Write(platform::BinaryWriter& writer) const {
  writer.Write(number);
  writer.Write(months);
}

std::optional<Year> Year::Read(platform::BinaryReader& reader) {
  Year year;
  year.number = reader.Read<int32_t>();
  year.months = reader.Read<std::vector<Month>>();
  // The date operations index the twelve months directly.
  if (year.months.size() != static_cast<std::size_t>(MONTHS)) return std::nullopt;
  return year;
}

void Year::WriteJson(platform::Json::Value& out) const {
  out["number"] = number;
  platform::Json::Value list = platform::Json::Value::array();
  for (const Month& month : months) {
    platform::Json::Value item = platform::Json::Value::object();
    month.WriteJson(item);
    list.push_back(std::move(item));
  }
  out["months"] = std::move(list);
}

Year Year::ReadJson(const platform::Json::Value& in) {
  Year year;
  year.number = platform::Json::GetInt(in, "number");
  if (const auto* list = platform::Json::Find(in, "months"); list && list->is_array())
    for (const auto& item : *list) year.months.push_back(Month::ReadJson(item));
  return year;
}

}  // namespace tuvex
