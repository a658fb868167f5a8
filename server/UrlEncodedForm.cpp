#include "server/UrlEncodedForm.h"

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Decodes the one byte or escape at from.
inline void DecodeOne(const char*& from, const char* end, char*& to) {
  const char c = *from;
  if (c == '+') {
    *to++ = ' ';
    ++from;
    return;
  }
  if (c == '%' && end - from >= 3) {
    const int high = HEX_VALUE[static_cast<unsigned char>(from[1])];
    const int low = HEX_VALUE[static_cast<unsigned char>(from[2])];
    if ((high | low) >= 0) {
      *to++ = static_cast<char>(high * 16 + low);
      from += 3;
      return;
    }
  }
  *to++ = c;
  ++from;
}

}  // namespace

// One pass into a buffer of the input's size (decoding never lengthens). A Base64 value escapes
// its "+" and "/" every thirty bytes or so: sixteen bytes at a time are copied as they stand up
// to the first "%" or "+" among them, which is then decoded on its own.
std::string UrlEncodedForm::DecodeComponent(std::string_view text) {
  std::string out(text.size(), '\0');
  char* to = out.data();
  const char* from = text.data();
  const char* const end = from + text.size();
#if defined(__SSE2__)
  // The output never runs ahead of the input, so a whole block always fits where it is stored.
  const __m128i percent = _mm_set1_epi8('%');
  const __m128i plus = _mm_set1_epi8('+');
  while (end - from >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const auto special = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, percent), _mm_cmpeq_epi8(block, plus))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
    if (special == 0) {
      from += 16;
      to += 16;
      continue;
    }
    const int plain = __builtin_ctz(special);
    from += plain;
    to += plain;
    DecodeOne(from, end, to);
  }
#endif
  while (from < end) DecodeOne(from, end, to);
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
