#pragma once
// A streaming JSON writer for large saved lists: appends compact text straight to a string in the
// order values are written, byte for byte as Json::Write prints the same tree, without building one.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codecs/Json.h"

namespace platform {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next value inside an object.
  void Key(std::string_view name) {
    // Record field names are short plain ASCII: one copy, nothing to escape.
    char buf[64];
    if (name.size() + 4 > sizeof buf || !IsPlain(name)) {
      if (needComma) out.push_back(',');
      needComma = false;
      AppendString(out, name);
      out.push_back(':');
      return;
    }
    std::size_t n = 0;
    if (needComma) buf[n++] = ',';
    needComma = false;
    buf[n++] = '"';
    name.copy(buf + n, name.size());
    n += name.size();
    buf[n++] = '"';
    buf[n++] = ':';
    out.append(buf, n);
  }

  void Null();
  void Bool(bool value) {
    if (needComma)
      out.append(value ? ",true" : ",false", value ? 5 : 6);
    else
      out.append(value ? "true" : "false", value ? 4 : 5);
    needComma = true;
  }
  void Int(int64_t value) {
    char buf[24];
    char* at = buf;
    if (needComma) *at++ = ',';
    needComma = true;
    const auto result = std::to_chars(at, buf + sizeof buf, value);
    out.append(buf, result.ptr);
  }
  // A float as its shortest text that reads back as the same float (null when not finite).
  void Float(float value);
  // A double as Json::Write prints it: the float form when it is exactly a float, else the
  // shortest text that reads back as the double.
  void Double(double value);
  // Escaped as Json::Write does; invalid UTF-8 becomes U+FFFD.
  void String(std::string_view value);
  // A finished tree (small records that keep only their tree form).
  void Tree(const Json::Value& value);

  void Field(std::string_view name, bool value) { Key(name), Bool(value); }
  void Field(std::string_view name, int32_t value) { Key(name), Int(value); }
  void Field(std::string_view name, float value) { Key(name), Float(value); }
  void Field(std::string_view name, double value) { Key(name), Double(value); }
  void Field(std::string_view name, std::string_view value) { Key(name), String(value); }
  void Field(std::string_view name, const std::vector<int32_t>& values);
  void Field(std::string_view name, const std::vector<bool>& values);

  static void AppendString(std::string& out, std::string_view value);

 private:
  // Nothing in it needs escaping (as record field names).
  static bool IsPlain(std::string_view s) {
    for (char ch : s) {
      const auto c = static_cast<unsigned char>(ch);
      if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
  }

  void Separate() {
    if (needComma) out.push_back(',');
    needComma = true;
  }
  void Open(char bracket) {
    Separate();
    out.push_back(bracket);
    needComma = false;
  }
  void Close(char bracket) {
    out.push_back(bracket);
    needComma = true;
  }

  std::string& out;
  bool needComma = false;
};

}  // namespace platform
