/*
 * Keeps one group per distinct id in a plain vector, found by linear search, and sorts that vector
 * only when it is read. Add marks the order as stale, Groups restores it, and Top and TopShared go
 * through Groups. The static text helpers share the same comma splitting but touch no tally.
 */
#include "data/rules/FactionTally.h"

#include <algorithm>
#include <optional>

#include "platform/core/AsciiText.h"
#include "platform/core/Log.h"
#include "platform/core/StrictNumber.h"

namespace tuvex {
namespace {

// Visits one entry more than there are commas, empty ones included: "3,,12" gives "3", "" and
// "12", and an empty text gives a single empty entry.
template <class Visit>
void ForEachEntry(std::string_view text, Visit visit) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    visit(text.substr(start, end - start));
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

// The entry as a whole number, or nothing.
std::optional<int32_t> ParseEntry(std::string_view entry) {
  return platform::StrictNumber::Parse<int32_t>(platform::AsciiText::TrimSpacesAndTabs(entry));
}

}  // namespace

void FactionTally::Add(int32_t id) {
  sorted_ = false;
  for (auto& group : groups_) {
    if (group.id != id) continue;
    ++group.count;
    return;
  }
  groups_.push_back({id, 1});
}

void FactionTally::Add(std::span<const int32_t> ids) {
  for (const int32_t id : ids) Add(id);
}

void FactionTally::AddFactionText(std::string_view text) {
  ForEachEntry(text, [this, text](std::string_view entry) {
    if (const auto id = ParseEntry(entry)) {
      // An empty text still yields one empty entry; this test keeps a wrestler without factions
      // out of the log.
      Add(*id);
    } else if (!text.empty()) {
      platform::LogWarning("Faction text \"{}\" holds a non-number entry; it is left out", text);
    }
  });
}

const std::vector<FactionTally::Group>& FactionTally::Groups() const {
  if (sorted_) return groups_;
  // The sort reorders the groups themselves, so a read between two Adds can change later ties.
  // After 3, 5, 5 a read puts 5 first; adding another 3 makes it two each, and 5 stays ahead
  // although 3 was seen first.
  if (order_ == TieOrder::FIRST_SEEN) {
    std::stable_sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) { return a.count > b.count; });
  } else {
    std::sort(groups_.begin(), groups_.end(),
              [](const Group& a, const Group& b) { return a.count != b.count ? a.count > b.count : a.id > b.id; });
  }
  sorted_ = true;
  return groups_;
}

FactionTally::Group FactionTally::Top() const {
  const auto& groups = Groups();
  return groups.empty() ? Group{} : groups.front();
}

// Only the first group is looked at: with id 0 counted three times and id 7 twice, the answer is
// false.
bool FactionTally::TopShared(int32_t atLeast) const {
  const Group top = Top();
  return top.id != 0 && top.count >= 2 && top.count >= atLeast;
}

std::vector<int32_t> FactionTally::ParseFactionText(std::string_view text) {
  std::vector<int32_t> ids;
  ForEachEntry(text, [&ids](std::string_view entry) {
    if (const auto id = ParseEntry(entry)) ids.push_back(*id);
  });
  return ids;
}

// Entries are compared as they stand, without the trimming ParseEntry does, so " 3" does not match
// "3". An empty focus matches an empty entry.
bool FactionTally::HasFaction(std::string_view text, std::string_view focus) {
  bool found = false;
  ForEachEntry(text, [&found, focus](std::string_view entry) { found = found || entry == focus; });
  return found;
}

}  // namespace tuvex
