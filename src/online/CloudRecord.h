#pragma once
// One record the game server (or the sibling game's) sends back from the cloud save: a JSON
// array whose first element is an object, each value read as text (a JSON null as "null", a
// missing key as ""). The readers decipher, parse and check each field the way its upload wrote
// it and say in the debug log which field failed; a field's value is never logged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/util/Helper.h"
#include "platform/codecs/Json.h"
#include "platform/core/Log.h"

namespace tuvex {

class CloudRecord {
 public:
  // Missing (logged, naming the page) when the text is not such an array.
  static std::optional<CloudRecord> Parse(std::string_view page, std::string_view text);

  // The field's text: "" when missing, "null" for a JSON null.
  std::string Text(std::string_view field) const;
  // The field deciphered with the string cipher; missing (logged) when it does not decipher.
  std::optional<std::string> Decipher(std::string_view field) const;
  // The deciphered field, or "" when the field is null.
  std::optional<std::string> DecipherOrEmpty(std::string_view field) const;
  // A plain decimal integer within 32 bits; missing (logged) otherwise.
  std::optional<int32_t> Number(std::string_view field) const;
  // A deciphered decimal integer within 32 bits; missing (logged) otherwise.
  std::optional<int32_t> DecipheredNumber(std::string_view field) const;
  // The deciphered, then decompressed field (with the platform's decompression cap).
  std::optional<std::string> DecipheredText(std::string_view field) const;

  // A deciphered text that must be a stored record of its key's type (or "", no record): the
  // text, or missing (logged) when it decodes as anything else or lost entries on the way.
  template <class Record>
  std::optional<std::string> DecipheredRecord(std::string_view field, bool nullIsEmpty = false) const {
    auto text = nullIsEmpty ? DecipherOrEmpty(field) : Decipher(field);
    if (!text) return std::nullopt;
    if (!IsRecord<Record>(field, *text)) return std::nullopt;
    return text;
  }

  template <class Record>
  bool IsRecord(std::string_view field, std::string_view text) const {
    if (text.empty()) return true;
    const auto record = Helper::Deserialize<Record>(text);
    bool whole = record.has_value();
    if constexpr (requires { record->skipped; }) {
      whole = whole && record->skipped == 0;
    }
    if (!whole) Fail(field, "is not the record its key holds");
    return whole;
  }

  // Logs that field failed and why; always false, for `return Fail(...)`.
  bool Fail(std::string_view field, std::string_view why) const;
  const std::string& Page() const { return page_; }

 private:
  CloudRecord(std::string page, platform::Json::Value object) : page_(std::move(page)), object_(std::move(object)) {}

  std::string page_;
  platform::Json::Value object_;
};

}  // namespace tuvex
