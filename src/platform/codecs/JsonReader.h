#pragma once
// A pull parser for large saved lists: records read their fields straight from the text without a
// tree. It takes exactly the texts Json::Parse takes (the same size and depth caps, the same
// grammar, strings and numbers), and a record read from it gets the values the lenient
// Json::Get* reads give on the parsed tree. A syntax error anywhere fails the whole reader.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codecs/Json.h"

namespace platform {

class JsonReader {
 public:
  enum class Kind { INVALID, NULL_VALUE, BOOL, NUMBER, STRING, ARRAY, OBJECT };

  explicit JsonReader(std::string_view text);

  bool Failed() const { return failed; }
  // The kind of the next value from its first character; INVALID (and failed) when no value
  // starts there.
  Kind Peek();

  // An object: EnterObject when Peek gave OBJECT, then read one value after each key that
  // NextField gives; it gives false at the closing brace (or on failure). The key stays valid
  // until the next call.
  void EnterObject();
  bool NextField(std::string_view& key);
  // As NextField, naming the key by its place in names (-1 for a name not there). index holds
  // the last field's place (start with -1): the field after it is tried first.
  bool NextField(std::span<const std::string_view> names, int& index);
  // An array likewise: one value after each NextElement that gives true.
  void EnterArray();
  bool NextElement();

  // Lenient reads that consume the next value whatever it is, as the Json::Get* reads treat a
  // field: the fallback when the value is of another kind (or out of range).
  int32_t ReadInt(int32_t fallback = 0);
  int64_t ReadInt64(int64_t fallback = 0);
  float ReadFloat(float fallback = 0);
  double ReadDouble(double fallback = 0);
  bool ReadBool(bool fallback = false);
  std::string ReadString(std::string_view fallback = "");
  // An array of the values above; a value that is not an array gives an empty list and an
  // unreadable element 0 (or false).
  std::vector<int32_t> ReadIntArray();
  std::vector<bool> ReadBoolArray();
  // The next value as a tree, for small records that read only from one.
  Json::Value ReadTree();
  void Skip();

  // True when the whole text was one value and nothing but whitespace follows it.
  bool Finish();

 private:
  struct Number {
    enum class Type { INTEGER, UNSIGNED, FLOAT } type = Type::INTEGER;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double real = 0;
  };

  bool Fail();
  void SkipWhitespace();
  bool Expect(char c);
  void Enter(char bracket);
  // Past the separator before the next member of the open object or array; false (and the
  // container left) at its closing bracket.
  bool NextMember(char closing);
  // The key at pos and the colon after it.
  bool ReadKey(std::string_view& key);
  // Reads a string starting at its quote; decoded into out when given.
  bool ScanString(std::string* out);
  bool ScanNumber(Number* out);
  bool ScanLiteral(std::string_view literal);
  std::optional<Number> ReadNumberValue();
  template <class I>
  static std::optional<I> IntegerOf(const Number& n);

  std::string_view text;
  std::size_t pos = 0;
  int depth = 0;
  bool first = false;
  bool failed = false;
  std::string keyBuffer;
};

}  // namespace platform
