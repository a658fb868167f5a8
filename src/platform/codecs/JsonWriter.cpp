/*
 * Appends JSON tokens to the caller's string and places the commas with a single flag. A value or
 * opening bracket first writes a comma if the flag is set; opening a container or writing a key
 * clears it, and finishing a value or container sets it. Nesting is not tracked, so the caller
 * must pair each Begin with its End and give a key before each value in an object.
 */
#include "platform/codecs/JsonWriter.h"

#include "platform/core/Utf8Text.h"

namespace platform {

void JsonWriter::BeginObject() { Open('{'); }

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() { Open('['); }

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Null() {
  Separate();
  out.append("null");
}

void JsonWriter::Float(float value) {
  Separate();
  Json::AppendFloat(out, value);
}

void JsonWriter::Double(double value) {
  Separate();
  Json::AppendNumber(out, value);
}

void JsonWriter::String(std::string_view value) {
  Separate();
  AppendString(out, value);
}

void JsonWriter::Tree(const Json::Value& value) {
  Separate();
  out.append(Json::Write(value));
}

// An empty list still writes its key, followed by [].
void JsonWriter::Field(std::string_view name, const std::vector<int32_t>& values) {
  Key(name);
  BeginArray();
  for (int32_t value : values) Int(value);
  EndArray();
}

void JsonWriter::Field(std::string_view name, const std::vector<bool>& values) {
  Key(name);
  BeginArray();
  for (bool value : values) Bool(value);
  EndArray();
}

// Bytes that need no escape only lengthen the run that starts at plain; the run is copied in one
// append when an escape interrupts it, and once more at the end.
void JsonWriter::AppendString(std::string& out, std::string_view s) {
  static constexpr char HEX[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t plain = 0;  // start of the run of bytes copied as they stand
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A length of 0 falls through to the escape below, which replaces this one byte and resumes
      // at the next.
      const std::size_t n = Utf8Text::CharLength(s, i);
      if (n > 0) {
        i += n;
        continue;
      }
    }
    out.append(s.substr(plain, i - plain));
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (c >= 0x80) {
          out.append("\\ufffd");
        } else {
          out.append("\\u00");
          out.push_back(HEX[c >> 4]);
          out.push_back(HEX[c & 15]);
        }
    }
    ++i;
    plain = i;
  }
  out.append(s.substr(plain));
  out.push_back('"');
}

}  // namespace platform
