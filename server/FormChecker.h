#pragma once
// Holds a decoded form to its page's field list: only the page's names, each at most once,
// every field that is not optional present, and each value in its field's form and length.
// A refused form is described by field name only, never by its value.
#include <optional>
#include <string>
#include <string_view>

#include "server/PageTable.h"

namespace tuvex::server {

class FormChecker {
 public:
  // Missing when the form is acceptable; else why not.
  static std::optional<std::string> Check(const Page& page, const Fields& fields);
  static bool IsValue(FieldKind kind, std::string_view value, std::size_t bodyCap);
  static bool IsBase64(std::string_view text);
  static bool IsDecimal(std::string_view text);
  static bool IsUtf8Label(std::string_view text, std::size_t maxBytes);
  // Card ids joined with "," (empty allowed).
  static bool IsIdList(std::string_view text);
};

}  // namespace tuvex::server
