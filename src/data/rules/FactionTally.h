#pragma once
// Counts how often each faction id occurs among a group of wrestlers, so the rating rules can ask
// which faction the group shares most. Matches keep first-seen order among equal counts; talking
// segments put the higher id first.
// The ratings themselves are MatchBaseCard::RateMatch, MicSpotBaseCard::RateMicSpot and
// SkitBaseCard::RateSkit (in src/data/cards/).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tuvex {

class FactionTally {
 public:
  enum class TieOrder { FIRST_SEEN, HIGHER_ID };

  struct Group {
    int32_t id = 0;
    int32_t count = 0;
  };

  explicit FactionTally(TieOrder order = TieOrder::FIRST_SEEN) : order_(order) {}

  void Add(int32_t id);
  void Add(std::span<const int32_t> ids);
  // Adds every id of a comma-separated faction text ("3,0,12").
  void AddFactionText(std::string_view text);

  // The groups, highest count first; call after the last Add.
  const std::vector<Group>& Groups() const;
  bool Empty() const { return groups_.empty(); }
  // The first group; a zero group when the tally is empty.
  Group Top() const;
  // Whether the top group is a real faction shared by at least `atLeast` ids (and by two at least).
  bool TopShared(int32_t atLeast) const;

  // The ids of a comma-separated faction text, in order; entries that are not integers are skipped.
  static std::vector<int32_t> ParseFactionText(std::string_view text);
  // Whether one entry of a comma-separated faction text is exactly `focus`.
  static bool HasFaction(std::string_view text, std::string_view focus);

 private:
  TieOrder order_;
  // Sorted on first read after an Add.
  mutable std::vector<Group> groups_;
  mutable bool sorted_ = true;
};

}  // namespace tuvex
