#pragma once
// One achievement: what to do, how much of it is needed and the cash it pays when claimed, with
// the player's progress towards it and the rule that moves that progress (a counter, a count of
// the player's state, or a check of the shows).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/cards/AchievementType.h"
#include "platform/codecs/BinaryReader.h"
#include "platform/codecs/BinaryWriter.h"

namespace tuvex {

class Achievement {
 public:
  static constexpr std::string_view RECORD_NAME = "Achievement";

  int32_t id = 0;
  std::string name;
  std::string description;
  int32_t goal = 0;
  int32_t reward = 0;
  int32_t current = 0;
  bool claimed = false;
  AchievementType type = AchievementType::GotAPrice;

  // Complete (the reward may be claimed) once the progress reaches the goal.
  bool IsFinished() const { return current >= goal; }
  // Still counting: neither complete nor claimed. Only open achievements are recomputed.
  bool IsOpen() const { return !IsFinished() && !claimed; }

  // One more of what a progress counter counts, whatever the goal; never past the largest count.
  void AddProgress();
  // Recomputes the state count of the type (collection, champions, stored purchases); nothing
  // for a type without one, or once the achievement is no longer open.
  void CheckBased();
  // Performs the show check of the type (the latest show, the show history, the calendar);
  // nothing for a type without one, or once the achievement is no longer open.
  void CheckPlayer();
  // Sets the progress to how many of the faction's catalogue wrestlers (the faction id as
  // decimal text) the player owns.
  void CheckFaction(std::string_view faction);

  // Whether the type has a state count, a show check or a progress counter.
  static bool HasStateCount(AchievementType type);
  static bool HasShowCheck(AchievementType type);

  // The fields in declaration order, the type as its number.
  void Write(platform::BinaryWriter& writer) const;
  static std::optional<Achievement> Read(platform::BinaryReader& reader);
  bool operator==(const Achievement&) const = default;

 private:
  void CountStates();
  void CheckShows();
};

}  // namespace tuvex
