/*
 * Reads JSON in one forward pass, without a tree unless ReadTree is asked for one. A caller enters
 * an object or array, loops on NextField or NextElement until it gives false, and must read or
 * Skip each value before asking for the next. The calls share the position, the depth, the failure
 * flag and a flag for a container's first member. A value of the wrong kind is skipped and gives
 * the fallback, but malformed text fails the reader for good, which ends the loops. Only Finish
 * tells whether the whole text was sound.
 */
#include "platform/codecs/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <locale.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/AsciiText.h"
#include "platform/core/Utf8Text.h"

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The tree parser reads numbers in the "C" locale whatever the process's locale is.
double StrtodC(const std::string& token) {
  // Made on the first call and kept for the life of the process, since creating a locale for each
  // number would be costly.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(token.c_str(), nullptr, c);
}

bool IsPlainByte(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// Where the run of bytes a string holds as they stand ends: at a quote, a backslash, a control
// character or the first byte of a multi-byte character. Saved lists are mostly such runs.
std::size_t PlainRunEnd(std::string_view s, std::size_t at) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  // As signed bytes, everything from 0x80 up is negative and so below a space too.
  const __m128i space = _mm_set1_epi8(0x20);
  // A block is loaded only while sixteen bytes remain, so nothing past the text is read; the byte
  // loop below handles the tail.
  while (at + 16 <= s.size()) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + at));
    const __m128i stop =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)), _mm_cmplt_epi8(v, space));
    const int mask = _mm_movemask_epi8(stop);
    // The mask has one bit per byte, the lowest for the first, so its trailing zeros count the
    // plain bytes before the stop: a mask of 8 gives at + 3.
    if (mask != 0) return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    at += 16;
  }
#endif
  while (at < s.size() && IsPlainByte(static_cast<unsigned char>(s[at]))) ++at;
  return at;
}

// A field name the text may hold as it stands, quotes and all, with nothing in it to decode.
bool IsPlainName(std::string_view name) {
  for (char c : name)
    if (!IsPlainByte(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

JsonReader::JsonReader(std::string_view text) : text(text) {
  if (text.size() > Json::MAX_TEXT_SIZE) {
    Fail();
    return;
  }
  // A byte-order mark is allowed at the very start, as the tree parser allows it.
  if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xEF) {
    // No JSON value begins with 0xEF, so an incomplete mark is an error at once.
    if (text.size() >= 3 && static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
      pos = 3;
    else
      Fail();
  }
}

// Moving to the end leaves later scans nothing to read, and the flag is never cleared. The result
// is always false, so callers can fail and return in one statement.
bool JsonReader::Fail() {
  failed = true;
  pos = text.size();
  return false;
}

void JsonReader::SkipWhitespace() {
  while (pos < text.size()) {
    const char c = text[pos];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
    ++pos;
  }
}

bool JsonReader::Expect(char c) {
  SkipWhitespace();
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return Fail();
}

// Consumes whitespace only and leaves the position on the value's first character, where the Scan
// methods expect it. Just that character is judged: "txyz" counts as BOOL here and fails later in
// ScanLiteral.
JsonReader::Kind JsonReader::Peek() {
  if (failed) return Kind::INVALID;
  SkipWhitespace();
  if (pos >= text.size()) {
    Fail();
    return Kind::INVALID;
  }
  switch (text[pos]) {
    case '{': return Kind::OBJECT;
    case '[': return Kind::ARRAY;
    case '"': return Kind::STRING;
    case 't':
    case 'f': return Kind::BOOL;
    case 'n': return Kind::NULL_VALUE;
    case '-': return Kind::NUMBER;
    default:
      if (IsDigit(text[pos])) return Kind::NUMBER;
      Fail();
      return Kind::INVALID;
  }
}

void JsonReader::EnterObject() { Enter('{'); }

void JsonReader::EnterArray() { Enter('['); }

void JsonReader::Enter(char bracket) {
  if (!Expect(bracket)) return;
  // This cap also bounds the recursion in Skip, which goes one call deeper only after entering a
  // container.
  if (++depth > Json::MAX_DEPTH) Fail();
  first = true;
}

// Steps to the next member of an object or array, or past its closing bracket. After the comma in
// [1,] it still gives true; the read that follows then fails on the bracket.
bool JsonReader::NextMember(char closing) {
  if (failed) return false;
  SkipWhitespace();
  if (pos < text.size() && text[pos] == closing) {
    ++pos;
    --depth;
    // The container just closed is itself a member of the one around it, so a comma is due next:
    // in [[],1] the inner bracket clears the flag that the inner Enter had set.
    first = false;
    return false;
  }
  if (!first && !Expect(',')) return false;
  first = false;
  return true;
}

bool JsonReader::NextField(std::string_view& key) {
  if (!NextMember('}')) return false;
  return ReadKey(key);
}

bool JsonReader::ReadKey(std::string_view& key) {
  SkipWhitespace();
  if (pos >= text.size() || text[pos] != '"') return Fail();
  // A key without escapes is given as it stands in the text; only an escaped one is decoded.
  const std::size_t start = pos;
  // The first scan only checks the string and finds its end.
  if (!ScanString(nullptr)) return false;
  // The position is now past the closing quote: for "ab" starting at 5 it is 9, so two characters
  // are taken from 6.
  const std::string_view raw = text.substr(start + 1, pos - start - 2);
  if (raw.find('\\') == std::string_view::npos) {
    key = raw;
  } else {
    // The second scan covers text already found good, so its result needs no check. The key then
    // points into keyBuffer and holds only until the next escaped key is read.
    pos = start;
    keyBuffer.clear();
    ScanString(&keyBuffer);
    key = keyBuffer;
  }
  return Expect(':');
}

bool JsonReader::NextField(std::span<const std::string_view> names, int& index) {
  if (!NextMember('}')) return false;
  // Saved records write their fields in a fixed order, so the one after the last is tried first,
  // against the text itself: a plain name followed by its closing quote is that key and no other.
  const std::size_t guess = static_cast<std::size_t>(index + 1);
  // The caller passes the same index back on each call. Starting it at -1 tries the first name
  // first, and so does the call after an unknown field; after the last name there is no guess.
  if (guess < names.size()) {
    SkipWhitespace();
    const std::string_view name = names[guess];
    const std::size_t end = pos + name.size() + 1;
    // With the opening quote at 10 and the name "id", the closing quote must be at 13. The name
    // must be plain because a backslash in it would match raw text that decodes to something else.
    if (end < text.size() && text[pos] == '"' && text[end] == '"' && text.compare(pos + 1, name.size(), name) == 0 &&
        IsPlainName(name)) {
      pos = end + 1;
      index = static_cast<int>(guess);
      return Expect(':');
    }
  }
  std::string_view key;
  if (!ReadKey(key)) return false;
  // The guess can still be right here, for instance when the text spells the key with escapes.
  if (guess < names.size() && names[guess] == key) {
    index = static_cast<int>(guess);
    return true;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == key) {
      index = static_cast<int>(i);
      return true;
    }
  }
  // An unknown field still gives true, and its value is still unread: the caller must Skip it.
  index = -1;
  return true;
}

bool JsonReader::NextElement() { return NextMember(']'); }

// Starts on the opening quote and ends past the closing one. With a null out it makes the same
// checks but stores nothing, which serves Skip and the first pass over a key.
bool JsonReader::ScanString(std::string* out) {
  ++pos;  // the opening quote
  // Marks the start of the bytes not yet copied. They are appended in one piece at the next escape
  // or the closing quote, and every escape restarts the run behind itself.
  std::size_t run = pos;
  const auto flush = [&] {
    if (out) out->append(text.substr(run, pos - run));
  };
  while (true) {
    pos = PlainRunEnd(text, pos);
    if (pos >= text.size()) return Fail();
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c == '"') {
      flush();
      ++pos;
      return true;
    }
    if (c < 0x20) return Fail();
    if (c >= 0x80) {
      // A multi-byte character stays in the current run and is copied with it; a length of zero is
      // treated as invalid text.
      const std::size_t n = Utf8Text::CharLength(text, pos);
      if (n == 0) return Fail();
      pos += n;
      continue;
    }
    // An escape.
    flush();
    if (++pos >= text.size()) return Fail();
    const char e = text[pos++];
    char plain = 0;
    switch (e) {
      case '"': plain = '"'; break;
      case '\\': plain = '\\'; break;
      case '/': plain = '/'; break;
      case 'b': plain = '\b'; break;
      case 'f': plain = '\f'; break;
      case 'n': plain = '\n'; break;
      case 'r': plain = '\r'; break;
      case 't': plain = '\t'; break;
      case 'u': break;
      default: return Fail();
    }
    if (e != 'u') {
      if (out) out->push_back(plain);
      run = pos;
      continue;
    }
    // Reads four hex digits, so 00e9 gives 233. It moves the position only on success and gives -1
    // for a bad digit or too little text.
    const auto hex4 = [&]() -> int {
      if (pos + 4 > text.size()) return -1;
      int value = 0;
      for (int i = 0; i < 4; ++i) {
        const int h = AsciiText::HexDigitValue(text[pos + static_cast<std::size_t>(i)]);
        if (h < 0) return -1;
        value = value * 16 + h;
      }
      pos += 4;
      return value;
    };
    const int high = hex4();
    if (high < 0) return Fail();
    uint32_t codepoint = static_cast<uint32_t>(high);
    // A high surrogate is only half a character, so the low half must follow at once as a second
    // escape.
    if (high >= 0xD800 && high <= 0xDBFF) {
      if (pos + 2 > text.size() || text[pos] != '\\' || text[pos + 1] != 'u') return Fail();
      pos += 2;
      const int low = hex4();
      // This range test also catches the -1 of a failed hex4.
      if (low < 0xDC00 || low > 0xDFFF) return Fail();
      codepoint = 0x10000u + ((static_cast<uint32_t>(high) - 0xD800u) << 10) + (static_cast<uint32_t>(low) - 0xDC00u);
    } else if (high >= 0xDC00 && high <= 0xDFFF) {
      return Fail();
    }
    if (out) Utf8Text::Append(*out, codepoint);
    run = pos;
  }
}

// Starts on a minus sign or a digit and stops at the first character that cannot belong to the
// number. What follows is checked by the next call, not here.
bool JsonReader::ScanNumber(Number* out) {
  const std::size_t start = pos;
  const auto digits = [&] {
    const std::size_t from = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos > from;
  };
  // The common short integer is worked out while it is scanned.
  {
    // The quick path works on a copy of the position, so when it gives up the general path starts
    // again from the number's beginning.
    std::size_t at = pos;
    const bool minus = at < text.size() && text[at] == '-';
    if (minus) ++at;
    uint64_t value = 0;
    const std::size_t from = at;
    // Eighteen digits stay below 10^18, which fits a signed 64-bit integer, so neither the sum nor
    // its negation can overflow.
    while (at < text.size() && IsDigit(text[at]) && at - from < 18)
      value = value * 10 + static_cast<uint64_t>(text[at++] - '0');
    const bool wellFormed = at > from && (text[from] != '0' || at == from + 1);
    // A nineteenth digit, a fraction or an exponent sends the number to the general path.
    const bool ends =
        at >= text.size() || (!IsDigit(text[at]) && text[at] != '.' && text[at] != 'e' && text[at] != 'E');
    if (wellFormed && ends) {
      pos = at;
      if (out) {
        Number n;
        if (minus) {
          n.type = Number::Type::INTEGER;
          n.integer = -static_cast<int64_t>(value);
        } else {
          n.type = Number::Type::UNSIGNED;
          n.unsignedInteger = value;
        }
        *out = n;
      }
      return true;
    }
  }
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  // Nothing but a fraction or exponent may follow a leading zero: 01 is read as 0, and the
  // leftover 1 fails where a comma, a bracket or the end is expected.
  if (pos < text.size() && text[pos] == '0') {
    ++pos;
  } else if (!digits()) {
    return Fail();
  }
  bool real = false;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    if (!digits()) return Fail();
    real = true;
  }
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (!digits()) return Fail();
    // An exponent makes the number a double even when it is whole; an integer read still takes 1e3
    // as 1000.
    real = true;
  }
  const char* begin = text.data() + start;
  const char* last = text.data() + pos;
  Number n;
  // As the tree parser does: an integer that does not fit 64 bits is read as a double.
  if (!real) {
    // from_chars accepts a minus sign only for signed types, hence the two branches.
    // 18446744073709551615 still fits the unsigned one; one more falls through to the double
    // below.
    if (negative) {
      const auto r = std::from_chars(begin, last, n.integer);
      if (r.ec == std::errc()) {
        n.type = Number::Type::INTEGER;
        if (out) *out = n;
        return true;
      }
    } else {
      const auto r = std::from_chars(begin, last, n.unsignedInteger);
      if (r.ec == std::errc()) {
        n.type = Number::Type::UNSIGNED;
        if (out) *out = n;
        return true;
      }
    }
  }
  n.type = Number::Type::FLOAT;
  const auto r = std::from_chars(begin, last, n.real);
  // from_chars does not tell an overflow from an underflow; strtod does.
  if (r.ec != std::errc()) n.real = StrtodC(std::string(begin, last));
  // A number beyond the double range is an error to the tree parser.
  if (!std::isfinite(n.real)) return Fail();
  if (out) *out = n;
  return true;
}

// Looks no further than the literal: in "truex" the x fails the next call that expects a comma, a
// bracket or the end.
bool JsonReader::ScanLiteral(std::string_view literal) {
  if (text.substr(pos, literal.size()) != literal) return Fail();
  pos += literal.size();
  return true;
}

// All number reads start here. A value of another kind is skipped, so the reader stands behind it
// either way and the caller can go on to the next member.
std::optional<JsonReader::Number> JsonReader::ReadNumberValue() {
  if (Peek() != Kind::NUMBER) {
    Skip();
    return std::nullopt;
  }
  Number n;
  if (!ScanNumber(&n)) return std::nullopt;
  return n;
}

template <class I>
std::optional<I> JsonReader::IntegerOf(const Number& n) {
  switch (n.type) {
    case Number::Type::UNSIGNED: return Json::ToInteger<I>(n.unsignedInteger);
    case Number::Type::INTEGER: return Json::ToInteger<I>(n.integer);
    case Number::Type::FLOAT: return Json::ToInteger<I>(n.real);
  }
  return std::nullopt;
}

namespace {

template <class N>
double AsDouble(const N& n) {
  switch (n.type) {
    case N::Type::INTEGER: return static_cast<double>(n.integer);
    // Integers beyond 2^53 may be rounded here, as a double has 53 bits of precision.
    case N::Type::UNSIGNED: return static_cast<double>(n.unsignedInteger);
    case N::Type::FLOAT: return n.real;
  }
  return 0;
}

}  // namespace

int32_t JsonReader::ReadInt(int32_t fallback) {
  const auto n = ReadNumberValue();
  return n ? IntegerOf<int32_t>(*n).value_or(fallback) : fallback;
}

int64_t JsonReader::ReadInt64(int64_t fallback) {
  const auto n = ReadNumberValue();
  return n ? IntegerOf<int64_t>(*n).value_or(fallback) : fallback;
}

float JsonReader::ReadFloat(float fallback) {
  const auto n = ReadNumberValue();
  if (!n) return fallback;
  const double d = AsDouble(*n);
  // Tested before the cast, as a double outside the float range has no defined conversion.
  return std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : fallback;
}

double JsonReader::ReadDouble(double fallback) {
  const auto n = ReadNumberValue();
  return n ? AsDouble(*n) : fallback;
}

bool JsonReader::ReadBool(bool fallback) {
  if (Peek() != Kind::BOOL) {
    Skip();
    return fallback;
  }
  // A misspelt literal such as "trve" fails the reader as well as giving the fallback.
  if (text[pos] == 't') return ScanLiteral("true") ? true : fallback;
  return ScanLiteral("false") ? false : fallback;
}

std::string JsonReader::ReadString(std::string_view fallback) {
  if (Peek() != Kind::STRING) {
    Skip();
    return std::string(fallback);
  }
  std::string out;
  // On a bad escape or a missing closing quote the part decoded so far is dropped.
  if (!ScanString(&out)) return std::string(fallback);
  return out;
}

// An element that is not a fitting integer keeps its place as 0, so [1,"x",3] gives 1, 0, 3. If
// the text breaks off inside the array, the elements gathered so far are still returned and only
// the failure flag tells.
std::vector<int32_t> JsonReader::ReadIntArray() {
  std::vector<int32_t> out;
  if (Peek() != Kind::ARRAY) {
    Skip();
    return out;
  }
  EnterArray();
  while (NextElement()) out.push_back(ReadInt(0));
  return out;
}

std::vector<bool> JsonReader::ReadBoolArray() {
  std::vector<bool> out;
  if (Peek() != Kind::ARRAY) {
    Skip();
    return out;
  }
  EnterArray();
  while (NextElement()) out.push_back(ReadBool(false));
  return out;
}

// Skip finds the value's end and checks it first, then that extent alone is parsed. A failure
// gives a JSON null, just like a null in the text, so the two differ only in what Finish reports.
Json::Value JsonReader::ReadTree() {
  if (Peek() == Kind::INVALID) return nullptr;
  const std::size_t start = pos;
  Skip();
  if (failed) return nullptr;
  // The extent is well-formed and within the caps by now, so the tree parser takes it as it is.
  Json::Value value = Json::Value::parse(text.begin() + static_cast<std::ptrdiff_t>(start),
                                         text.begin() + static_cast<std::ptrdiff_t>(pos), nullptr, false, false);
  if (value.is_discarded()) {
    Fail();
    return nullptr;
  }
  return value;
}

// Walks the value with the same scanners as the reads, so a skipped value must be just as well
// formed as one that is read.
void JsonReader::Skip() {
  switch (Peek()) {
    case Kind::INVALID: return;
    case Kind::OBJECT: {
      EnterObject();
      std::string_view key;
      while (NextField(key)) Skip();
      return;
    }
    case Kind::ARRAY:
      EnterArray();
      while (NextElement()) Skip();
      return;
    case Kind::STRING: ScanString(nullptr); return;
    case Kind::NUMBER: ScanNumber(nullptr); return;
    case Kind::BOOL: ScanLiteral(text[pos] == 't' ? "true" : "false"); return;
    case Kind::NULL_VALUE: ScanLiteral("null"); return;
  }
}

bool JsonReader::Finish() {
  // A depth above zero means that a container was entered but its loop was not run until it gave
  // false.
  if (failed || depth != 0) return false;
  SkipWhitespace();
  if (pos == text.size()) return true;
  // The tree parser stops at a NUL byte between tokens, but the nesting check before it has
  // seen the whole text, the rest included.
  if (text[pos] != '\0') return Fail();
  if (!Json::NestingWithin(text.substr(pos), Json::MAX_DEPTH)) return Fail();
  return true;
}

}  // namespace platform
