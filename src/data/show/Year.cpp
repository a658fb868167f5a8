/*
 * Saves and loads a year as its number and months; the binary form has no field names, so reading
 * must follow the writing order.
 */
#include "data/show/Year.h"

#include "data/show/JsonFields.h"

namespace tuvex {

void Year::Write(platform::BinaryWriter& writer) const {
  writer.Write(number);
  writer.Write(months);
}

// A list of any other length, such as 11 months, rejects the whole year instead of being padded.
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
  out["months"] = JsonFields::RecordArray(months);
}

Year Year::ReadJson(const platform::Json::Value& in) {
  Year year;
  year.number = platform::Json::GetInt(in, "number");
  JsonFields::ReadRecordArray(in, "months", year.months);
  return year;
}

}  // namespace tuvex
