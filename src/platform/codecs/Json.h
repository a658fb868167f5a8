#pragma once
// JSON over nlohmann-json with the game's rules: bounded parsing (size and depth) that never
// throws, a writer that keeps field order and prints float32 values in their shortest form
// ("0.87", not "0.8700000047683716"), and a tree reader that gives any value as text.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class Json {
 public:
  using Value = nlohmann::ordered_json;

  static constexpr std::size_t MAX_TEXT_SIZE = 8u << 20;
  static constexpr int MAX_DEPTH = 64;

  // Missing when the text is longer than MAX_TEXT_SIZE, nests deeper than MAX_DEPTH, or is not
  // one well-formed JSON value; no exception leaves it.
  static std::optional<Value> Parse(std::string_view text);

  // Compact (or, with pretty, indented by four spaces) text in the order fields were added.
  // A double that is exactly a float32 is printed as the shortest text that reads back as that
  // float; other doubles as the shortest that reads back as the double. NaN and infinities,
  // which JSON cannot hold, are written as null. Invalid UTF-8 in strings becomes U+FFFD.
  static std::string Write(const Value& value, bool pretty = false);

  // Any value as text: a string as it stands, numbers and truth values as written, null as
  // "null", arrays and objects as compact JSON.
  static std::string Text(const Value& value);
  // A field or an element as text; "" when it is missing (or the holder is not an object/array).
  static std::string Text(const Value& object, std::string_view key);
  static std::string Text(const Value& array, std::size_t index);

  // The field of an object, or nullptr when missing or not an object.
  static const Value* Find(const Value& object, std::string_view key);

  // Lenient field reads for records: the fallback when the field is missing, null or of
  // another type (an integer read also takes a whole float within range).
  static int32_t GetInt(const Value& object, std::string_view key, int32_t fallback = 0);
  static int64_t GetInt64(const Value& object, std::string_view key, int64_t fallback = 0);
  static float GetFloat(const Value& object, std::string_view key, float fallback = 0);
  static double GetDouble(const Value& object, std::string_view key, double fallback = 0);
  static bool GetBool(const Value& object, std::string_view key, bool fallback = false);
  static std::string GetString(const Value& object, std::string_view key, std::string_view fallback = "");

  // The integer reads' rule for a number held as a signed, an unsigned or a real value: the
  // value when it is whole and within I's range, else nothing. JsonReader reads by it too.
  template <class I>
  static std::optional<I> ToInteger(int64_t value);
  template <class I>
  static std::optional<I> ToInteger(uint64_t value);
  template <class I>
  static std::optional<I> ToInteger(double value);

  static std::string FormatFloat(float value);
  static std::string FormatDouble(double value);
  // The number as Write prints it, appended: a double that is exactly a float32 in the float's
  // shortest form, any other in the double's; null when not finite.
  static void AppendNumber(std::string& out, double value);
  // A float's shortest form (null when not finite), appended.
  static void AppendFloat(std::string& out, float value);

  // False when the brackets and braces outside strings anywhere in text open deeper than
  // maxDepth; checked before parsing, so that a deep input is refused without building any of it.
  static bool NestingWithin(std::string_view text, int maxDepth = MAX_DEPTH);
};

template <class I>
std::optional<I> Json::ToInteger(int64_t value) {
  if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max()) return std::nullopt;
  return static_cast<I>(value);
}

template <class I>
std::optional<I> Json::ToInteger(uint64_t value) {
  if (value > static_cast<uint64_t>(std::numeric_limits<I>::max())) return std::nullopt;
  return static_cast<I>(value);
}

template <class I>
std::optional<I> Json::ToInteger(double value) {
  // The bounds are compared as doubles on the open side, so the cast below is always defined.
  if (!(value >= static_cast<double>(std::numeric_limits<I>::min()) &&
        value < -static_cast<double>(std::numeric_limits<I>::min())) ||
      std::trunc(value) != value) {
    return std::nullopt;
  }
  return static_cast<I>(value);
}

}  // namespace platform
