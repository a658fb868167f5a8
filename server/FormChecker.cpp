/*
 * Checks a decoded form against its page's field list and stops at the first problem. Check
 * matches each sent name to its FieldSpec, marks it as seen, has IsValue test the text by the
 * field's kind, and finally looks for required fields that were not marked. The value tests keep
 * no state, work on bytes, and can be called on their own.
 */
#include "server/FormChecker.h"

#include <vector>

#include <fmt/format.h>

#include "platform/core/Utf8Text.h"

namespace tuvex::server {

namespace {

bool IsHexLower(std::string_view text) {
  // An empty text passes this loop; the caller's length test is what rules it out.
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool IsDeviceId(std::string_view text) {
  if (text.empty() || text.size() > PageTable::ID_LENGTH) return false;
  for (const char c : text) {
    // Leaves '!' to '~'. Bytes from 0x80 up are refused whether char is signed (they are negative)
    // or unsigned (they exceed '~').
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// The result points into page.fields itself, since Check subtracts the start of that list to get
// the field's index.
const FieldSpec* Spec(const Page& page, std::string_view name) {
  for (const FieldSpec& spec : page.fields) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

}  // namespace

bool FormChecker::IsBase64(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  // Range tests without a branch, which the compiler turns into vector code: a late-game save
  // holds hundreds of KiB of Base64. c | 0x20 folds upper-case letters onto lower-case ones only.
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  // At most two trailing '=' are set aside. "QQ==" leaves "QQ" to test, while "Q===" leaves "Q=",
  // whose '=' is then refused.
  const std::size_t end = text.size() - padding;
  unsigned char bad = 0;
  for (std::size_t i = 0; i < end; ++i) {
    const unsigned char c = bytes[i];
    // The cast back to unsigned char wraps anything below 'a' to a large number, so one comparison
    // tests both ends: '@' becomes 255 and '[' becomes 26, both outside 0 to 25.
    const bool letter = static_cast<unsigned char>((c | 0x20) - 'a') < 26;
    const bool digit = static_cast<unsigned char>(c - '0') < 10;
    bad |= static_cast<unsigned char>(!(letter | digit | (c == '+') | (c == '/')));
  }
  return bad == 0;
}

bool FormChecker::IsDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  // The sign is already gone, so "-" alone fails here. Eighteen digits fit an int64_t, which lets
  // a later conversion to that type succeed without overflow.
  if (text.empty() || text.size() > 18) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool FormChecker::IsUtf8Label(std::string_view text, std::size_t maxBytes) {
  if (text.size() > maxBytes) return false;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = platform::Utf8Text::CharLength(text, i);
    // A length of 0 has to end the check: adding it to i would loop forever on the same byte.
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool FormChecker::IsIdList(std::string_view text) {
  if (text.empty()) return true;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view id = text.substr(0, comma);
    // IsDecimal admits a minus sign, so it is excluded separately. "12,7" passes; "12," fails
    // because an empty id follows the comma. Nine digits keep an id below 2^31.
    if (id.empty() || id.size() > 9 || !IsDecimal(id) || id.front() == '-') return false;
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

bool FormChecker::IsValue(FieldKind kind, std::string_view value, std::size_t bodyCap) {
  switch (kind) {
    case FieldKind::PLAYER_ID: return IsUtf8Label(value, PageTable::ID_LENGTH);
    case FieldKind::UPLOADER_ID: return !value.empty() && IsUtf8Label(value, PageTable::ID_LENGTH);
    case FieldKind::SUPPORT_ID: return value.size() == 32 && IsHexLower(value);
    case FieldKind::DEVICE_ID: return IsDeviceId(value);
    case FieldKind::LABEL: return IsUtf8Label(value, PageTable::LABEL_LENGTH);
    case FieldKind::INTEGER: return IsDecimal(value);
    case FieldKind::CIPHER: return value.size() <= PageTable::SMALL_FIELD && IsBase64(value);
    // This kind is bounded by the page's own body limit, not by a fixed field length.
    case FieldKind::LARGE_CIPHER: return value.size() <= bodyCap && IsBase64(value);
    case FieldKind::CODE: return !value.empty() && IsUtf8Label(value, PageTable::CODE_LENGTH);
  }
  return false;
}

std::optional<std::string> FormChecker::Check(const Page& page, const Fields& fields) {
  std::vector<bool> seen(page.fields.size(), false);
  for (const auto& [name, value] : fields) {
    const FieldSpec* spec = Spec(page, name);
    // The unknown name is not repeated in the message; the other messages quote names from the
    // page's own list.
    if (!spec) return std::string("a field the page does not take");
    const auto index = static_cast<std::size_t>(spec - page.fields.data());
    if (seen[index]) return fmt::format("field {} sent twice", spec->name);
    seen[index] = true;
    if (!IsValue(spec->kind, value, page.bodyCap)) return fmt::format("field {} is not in its form", spec->name);
  }
  for (std::size_t i = 0; i < page.fields.size(); ++i) {
    if (!seen[i] && !page.fields[i].optional) return fmt::format("field {} missing", page.fields[i].name);
  }
  return std::nullopt;
}

}  // namespace tuvex::server
