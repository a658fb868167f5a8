/*
 * Saves and loads one calendar month in a binary and a JSON form. The binary calls pass no field
 * names, so Write and Read must keep the same order.
 */
#include "data/show/Month.h"

#include "data/show/JsonFields.h"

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
  out["weeks"] = JsonFields::RecordArray(weeks);
}

Month Month::ReadJson(const platform::Json::Value& in) {
  Month month;
  // A month without this field reads as -1, the value of a show type not yet chosen.
  month.showTypeID = platform::Json::GetInt(in, "showTypeID", -1);
  JsonFields::ReadRecordArray(in, "weeks", month.weeks);
  return month;
}

}  // namespace tuvex
