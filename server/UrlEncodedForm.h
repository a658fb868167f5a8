#pragma once
// The application/x-www-form-urlencoded form of a request body, decoded the way PHP fills its
// $_POST: pairs split at "&", name and value at the first "=", "+" read as a blank and "%" with
// two hex digits as that byte, while a "%" without them stays as it stands. Bodies are made by
// the game's own encoder, platform::Http::EncodeForm.
#include <string>
#include <string_view>

#include "server/ServerStore.h"

namespace tuvex::server {

class UrlEncodedForm {
 public:
  // Every pair in body order. A pair without "=" has an empty value; one whose name decodes
  // to nothing is dropped, as PHP drops it.
  static Fields Decode(std::string_view body);
  static std::string DecodeComponent(std::string_view text);
};

}  // namespace tuvex::server
