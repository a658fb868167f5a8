#include "server/UrlEncodedForm.h"

#include <array>
#include <cstdint>

namespace tuvex::server {

namespace {

// The value of a hexadecimal digit, -1 for any other byte.
constexpr std::array<int8_t, 256> HEX_VALUE = [] {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = static_cast<int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) table[static_cast<std::size_t>(c)] = static_cast<int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) table[static_cast<std::size_t>(c)] = static_cast<int8_t>(c - 'A' + 10);
  return table;
}();

}  // namespace

// One pass into a buffer of the input's size (decoding never lengthens): a Base64 value escapes
// its "+" and "/" every few bytes, so the runs between escapes are too short to copy apart.
std::string UrlEncodedForm::DecodeComponent(std::string_view text) {
  std::string out(text.size(), '\0');
  char* to = out.data();
  const char* from = text.data();
  const char* const end = from + text.size();
  while (from < end) {
    const char c = *from;
    if (c == '+') {
      *to++ = ' ';
      ++from;
      continue;
    }
    if (c == '%' && end - from >= 3) {
      const int high = HEX_VALUE[static_cast<unsigned char>(from[1])];
      const int low = HEX_VALUE[static_cast<unsigned char>(from[2])];
      if (high >= 0 && low >= 0) {
        *to++ = static_cast<char>(high * 16 + low);
        from += 3;
        continue;
      }
    }
    *to++ = c;
    ++from;
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

Fields UrlEncodedForm::Decode(std::string_view body) {
  Fields fields;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    std::string name = DecodeComponent(pair.substr(0, equals));
    if (name.empty()) continue;
    std::string value = equals == std::string_view::npos ? std::string() : DecodeComponent(pair.substr(equals + 1));
    fields.emplace_back(std::move(name), std::move(value));
  }
  return fields;
}

}  // namespace tuvex::server
