#pragma once
// The fields a tuvex-server page accepts, in its order: the contract every upload form of the game
// is held to. A page named "quenby/…" is the sibling site's.
#include <string>
#include <string_view>
#include <vector>

#include "server/PageTable.h"

namespace tuvex::test {

// withOptional: also the fields the page accepts without needing them.
inline std::vector<std::string> ServerPageFields(std::string_view page, bool withOptional = true) {
  constexpr std::string_view QUENBY = "quenby/";
  const bool quenby = page.starts_with(QUENBY);
  const server::Page* found = server::PageTable::Find(quenby ? server::Site::QUENBY : server::Site::TUVEX,
                                                      quenby ? page.substr(QUENBY.size()) : page);
  std::vector<std::string> names;
  if (found == nullptr) return names;
  for (const server::FieldSpec& field : found->fields)
    if (withOptional || !field.optional) names.emplace_back(field.name);
  return names;
}

}  // namespace tuvex::test
