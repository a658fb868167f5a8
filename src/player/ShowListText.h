#pragma once
// The compressed-JSON form of a brand's show list: {"Items":[...]} with one object per show (an
// empty entry as null), then gzip and Base64. Shared by the local save and the cloud save.
#include <optional>
#include <string>
#include <string_view>

#include "data/seams/IPlayerController.h"

namespace tuvex {

class ShowListText {
 public:
  static std::string Encode(const ShowList& shows);
  // Missing when any stage fails: not Base64, not gzip, not JSON, or no wrapper. An entry that is
  // neither a show object nor null costs only itself: it reads as an empty entry in its place
  // (logged), since a show's index is its date.
  static std::optional<ShowList> Decode(std::string_view text);

  // The JSON stage alone, streamed without a tree: the same text the show records' tree writer
  // gives, and the same list (or none) the tree reader gives for any text.
  static std::string ToJson(const ShowList& shows);
  static std::optional<ShowList> FromJson(std::string_view json);
};

}  // namespace tuvex
