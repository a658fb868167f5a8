/*
 * Takes one record out of a JSON answer and turns its fields into plain text or whole numbers.
 * Parse builds the record, and the readers fetch a field through Text, then decipher, parse or
 * decompress it. A reader stops at the first step that fails, logs it once through Fail and
 * returns nullopt, so callers must check each result.
 */
#include "online/CloudRecord.h"

#include "data/util/StringZipExtensions.h"
#include "player/CloudSaveTexts.h"

namespace tuvex {

// Only the first element is kept. An empty array, a bare object or an array such as [1] is
// refused.
std::optional<CloudRecord> CloudRecord::Parse(std::string_view page, std::string_view text) {
  auto value = platform::Json::Parse(text);
  if (!value || !value->is_array() || value->empty() || !(*value)[0].is_object()) {
    platform::LogWarning("{} answer is not a record: nothing of it is restored", page);
    return std::nullopt;
  }
  return CloudRecord(std::string(page), std::move((*value)[0]));
}

std::string CloudRecord::Text(std::string_view field) const { return platform::Json::Text(object_, field); }

bool CloudRecord::Fail(std::string_view field, std::string_view why) const {
  platform::LogWarning("{}: the field {} {}", page_, field, why);
  return false;
}

std::optional<std::string> CloudRecord::Decipher(std::string_view field) const {
  auto text = Helper::TryDecrypt(Text(field));
  if (!text) Fail(field, "does not decipher");
  return text;
}

std::optional<std::string> CloudRecord::DecipherOrEmpty(std::string_view field) const {
  // The text "null" counts as an empty value and skips deciphering; other text, even empty, still
  // has to decipher.
  if (Text(field) == "null") return std::string();
  return Decipher(field);
}

std::optional<int32_t> CloudRecord::Number(std::string_view field) const {
  const auto number = CloudSaveTexts::ParseNumber(Text(field));
  if (!number) Fail(field, "is not a whole number");
  return number;
}

std::optional<int32_t> CloudRecord::DecipheredNumber(std::string_view field) const {
  const auto text = Decipher(field);
  if (!text) return std::nullopt;
  const auto number = CloudSaveTexts::ParseNumber(*text);
  if (!number) Fail(field, "is not a whole number");
  return number;
}

std::optional<std::string> CloudRecord::DecipheredText(std::string_view field) const {
  const auto text = Decipher(field);
  if (!text) return std::nullopt;
  // Deciphering comes first because the compressed data lies inside the enciphered text.
  auto plain = StringZipExtensions::TryDecompressToString(*text);
  if (!plain) Fail(field, "does not decompress");
  return plain;
}

}  // namespace tuvex
