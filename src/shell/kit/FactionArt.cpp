/*
 * Holds the one shared table of faction art and looks entries up by a number counted from 1. Find
 * fills the table through the author callback when it is empty, and MemberId turns a portrait's
 * name back into a card id.
 */
#include "shell/kit/FactionArt.h"

#include <charconv>

#include "platform/core/Log.h"

namespace tuvex {

FactionArt& FactionArt::Instance() {
  static FactionArt art;
  return art;
}

// The pointer leads into factions itself, so it holds only until that list is changed or refilled.
const FactionArt::Faction* FactionArt::Find(int32_t number) {
  if (factions.empty() && author) factions = author();
  if (number >= 1 && static_cast<std::size_t>(number) <= factions.size())
    return &factions[static_cast<std::size_t>(number - 1)];
  // One flag covers both messages: after the first failed lookup, later ones return null silently.
  static bool logged = false;
  if (!logged) {
    logged = true;
    platform::Log(factions.empty() ? "FactionArt: no faction art is authored yet; feud sides are drawn bare"
                                   : "FactionArt: faction " + std::to_string(number) +
                                         " is outside the authored factions; that side is drawn bare");
  }
  return nullptr;
}

std::optional<int32_t> FactionArt::MemberId(const std::string& portrait) {
  int32_t id = 0;
  const char* end = portrait.data() + portrait.size();
  const auto [at, error] = std::from_chars(portrait.data(), end, id);
  // The whole text must be used up: "12" gives 12, while "12b" and "" give none.
  if (portrait.empty() || error != std::errc() || at != end) return std::nullopt;
  return id;
}

}  // namespace tuvex
