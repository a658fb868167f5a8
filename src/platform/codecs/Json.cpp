/*
 * Turns text into an ordered tree, reads fields out of it and prints it again. Parse checks size
 * and nesting before any of the tree is built. The typed field reads go through Find and then test
 * the value's kind, so a missing field and one of the wrong kind end in the same fallback. Write
 * walks the tree recursively, leaving string quoting to JsonWriter and the form of real numbers to
 * AppendNumber.
 */
#include "platform/codecs/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/codecs/JsonWriter.h"
#include "platform/core/Utf8Text.h"

namespace platform {

namespace {

template <class Real>
void AppendShortest(std::string& out, Real value) {
  // to_chars would print "nan" or "inf" here, which no JSON parser has to accept.
  if (!std::isfinite(value)) {
    out.append("null");
    return;
  }
  // The longest shortest form of a double takes 24 characters, as in -1.7976931348623157e+308, so
  // to_chars cannot run out of room.
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

void Newline(std::string& out, bool pretty, int level) {
  if (!pretty) return;
  out.push_back('\n');
  out.append(static_cast<std::size_t>(level) * 4, ' ');
}

void WriteValue(std::string& out, const Json::Value& v, bool pretty, int level) {
  using T = Json::Value::value_t;
  switch (v.type()) {
    case T::null:
    case T::discarded: out.append("null"); return;
    case T::boolean: out.append(v.get<bool>() ? "true" : "false"); return;
    case T::number_integer: out.append(std::to_string(v.get<int64_t>())); return;
    case T::number_unsigned: out.append(std::to_string(v.get<uint64_t>())); return;
    case T::number_float: Json::AppendNumber(out, v.get<double>()); return;
    case T::string: JsonWriter::AppendString(out, v.get_ref<const std::string&>()); return;
    case T::binary: out.append("null"); return;
    case T::array: {
      // Empty containers return early, since the path below would put a line break between the
      // brackets in pretty mode.
      if (v.empty()) {
        out.append("[]");
        return;
      }
      out.push_back('[');
      bool first = true;
      for (const auto& item : v) {
        if (!first) out.push_back(',');
        first = false;
        Newline(out, pretty, level + 1);
        WriteValue(out, item, pretty, level + 1);
      }
      // The closing bracket stands at the container's own level, one step left of its items.
      Newline(out, pretty, level);
      out.push_back(']');
      return;
    }
    case T::object: {
      if (v.empty()) {
        out.append("{}");
        return;
      }
      out.push_back('{');
      bool first = true;
      for (const auto& [key, item] : v.items()) {
        if (!first) out.push_back(',');
        first = false;
        Newline(out, pretty, level + 1);
        JsonWriter::AppendString(out, key);
        out.append(pretty ? ": " : ":");
        WriteValue(out, item, pretty, level + 1);
      }
      Newline(out, pretty, level);
      out.push_back('}');
      return;
    }
  }
}

template <class I>
std::optional<I> IntegerOf(const Json::Value& v) {
  // is_number_integer is true for unsigned values too, so this test must come first; otherwise a
  // value above the int64 range would be converted to a negative one.
  if (v.is_number_unsigned()) return Json::ToInteger<I>(v.get<uint64_t>());
  if (v.is_number_integer()) return Json::ToInteger<I>(v.get<int64_t>());
  if (v.is_number_float()) return Json::ToInteger<I>(v.get<double>());
  return std::nullopt;
}

}  // namespace

bool Json::NestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is passed over whatever it is, so an escaped quote does
      // not end the string and a bracket behind it is not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket passes and the 65th is refused. Kinds are not
      // matched here: "[}" is left for the parser to reject.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<Json::Value> Json::Parse(std::string_view text) {
  if (text.size() > MAX_TEXT_SIZE || !NestingWithin(text, MAX_DEPTH)) return std::nullopt;
  try {
    // The last three arguments mean no callback, no exceptions for bad syntax (a discarded value
    // comes back instead) and no comments allowed in the text.
    Value v = Value::parse(text.begin(), text.end(), nullptr, false, false);
    if (v.is_discarded()) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::string Json::Write(const Value& value, bool pretty) {
  std::string out;
  WriteValue(out, value, pretty, 0);
  return out;
}

std::string Json::Text(const Value& value) {
  // Only a string at the top goes out without quotes; strings inside an array or object are quoted
  // by Write.
  if (value.is_string()) return value.get<std::string>();
  return Write(value);
}

std::string Json::Text(const Value& object, std::string_view key) {
  const Value* v = Find(object, key);
  return v ? Text(*v) : std::string();
}

std::string Json::Text(const Value& array, std::size_t index) {
  if (!array.is_array() || index >= array.size()) return {};
  return Text(array[index]);
}

const Json::Value* Json::Find(const Value& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  // The pointer leads into the object itself, so it lasts only while the object lives and is not
  // changed.
  return it == object.end() ? nullptr : &*it;
}

int32_t Json::GetInt(const Value& object, std::string_view key, int32_t fallback) {
  const Value* v = Find(object, key);
  // For an int32 read, 7.0 gives 7, while 7.5 and 3000000000 give the fallback.
  return v ? IntegerOf<int32_t>(*v).value_or(fallback) : fallback;
}

int64_t Json::GetInt64(const Value& object, std::string_view key, int64_t fallback) {
  const Value* v = Find(object, key);
  return v ? IntegerOf<int64_t>(*v).value_or(fallback) : fallback;
}

float Json::GetFloat(const Value& object, std::string_view key, float fallback) {
  const Value* v = Find(object, key);
  if (!v || !v->is_number()) return fallback;
  const double d = v->get<double>();
  // The range is tested before the cast because converting a double beyond the float range is
  // undefined; 1e39 gives the fallback.
  return std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : fallback;
}

double Json::GetDouble(const Value& object, std::string_view key, double fallback) {
  const Value* v = Find(object, key);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool Json::GetBool(const Value& object, std::string_view key, bool fallback) {
  const Value* v = Find(object, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Json::GetString(const Value& object, std::string_view key, std::string_view fallback) {
  const Value* v = Find(object, key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

std::string Json::FormatFloat(float value) {
  std::string out;
  AppendShortest(out, value);
  return out;
}

std::string Json::FormatDouble(double value) {
  std::string out;
  AppendShortest(out, value);
  return out;
}

void Json::AppendNumber(std::string& out, double value) {
  if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) {
    const auto f = static_cast<float>(value);
    // Widening back shows whether the cast lost anything: 0.5 survives and prints as a float,
    // while the double 0.1 does not and keeps the double's digits. The float's short text reads
    // back as the same float, not necessarily as the same double.
    if (static_cast<double>(f) == value) {
      AppendShortest(out, f);
      return;
    }
  }
  AppendShortest(out, value);
}

void Json::AppendFloat(std::string& out, float value) { AppendShortest(out, value); }

}  // namespace platform
