#pragma once
// Array fields of the saved JSON records (booked ids, skill changes, injury flags, nested records),
// written as they stand and read back leniently: a missing field or a non-array gives an empty list
// and an unreadable entry its default, as every other saved field does.
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/codecs/Json.h"

namespace tuvex {

class JsonFields {
 public:
  static platform::Json::Value IntArray(const std::vector<int32_t>& values) {
    platform::Json::Value array = platform::Json::Value::array();
    for (int32_t value : values) array.push_back(value);
    return array;
  }

  static platform::Json::Value BoolArray(const std::vector<bool>& values) {
    platform::Json::Value array = platform::Json::Value::array();
    for (bool value : values) array.push_back(value);
    return array;
  }

  // A record that writes itself into an object of its own (a crowd, a week, a segment).
  template <class Record>
  static platform::Json::Value RecordObject(const Record& record) {
    platform::Json::Value object = platform::Json::Value::object();
    record.WriteJson(object);
    return object;
  }

  template <class Record>
  static platform::Json::Value RecordArray(const std::vector<Record>& records) {
    platform::Json::Value array = platform::Json::Value::array();
    for (const Record& record : records) array.push_back(RecordObject(record));
    return array;
  }

  // Appends the records of the array under key to out; out keeps what it holds when the field is
  // missing or not an array.
  template <class Record>
  static void ReadRecordArray(const platform::Json::Value& in, std::string_view key, std::vector<Record>& out) {
    const platform::Json::Value* array = platform::Json::Find(in, key);
    if (!array || !array->is_array()) return;
    out.reserve(out.size() + array->size());
    for (const auto& item : *array) out.push_back(Record::ReadJson(item));
  }

  static std::vector<int32_t> ReadIntArray(const platform::Json::Value& in, std::string_view key) {
    std::vector<int32_t> out;
    const platform::Json::Value* array = platform::Json::Find(in, key);
    if (!array || !array->is_array()) return out;
    out.reserve(array->size());
    for (const auto& item : *array) out.push_back(ToInt(item));
    return out;
  }

  static std::vector<bool> ReadBoolArray(const platform::Json::Value& in, std::string_view key) {
    std::vector<bool> out;
    const platform::Json::Value* array = platform::Json::Find(in, key);
    if (!array || !array->is_array()) return out;
    out.reserve(array->size());
    for (const auto& item : *array) out.push_back(item.is_boolean() && item.get<bool>());
    return out;
  }

 private:
  // A whole number within 32 bits, else 0.
  static int32_t ToInt(const platform::Json::Value& item) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (item.is_number_integer()) {
      const auto value = item.is_number_unsigned() ? static_cast<double>(item.get<uint64_t>())
                                                   : static_cast<double>(item.get<int64_t>());
      return value >= lo && value <= hi ? static_cast<int32_t>(value) : 0;
    }
    if (item.is_number_float()) {
      const double value = item.get<double>();
      if (value >= lo && value <= hi && value == static_cast<double>(static_cast<int64_t>(value)))
        return static_cast<int32_t>(value);
    }
    return 0;
  }
};

}  // namespace tuvex
