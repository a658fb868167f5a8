#pragma once
// The saved text of a player-made angle card ("Angle100000" to "Angle100005"): five fields
// joined by "." — the name, the kind (TAG_TEAM or BLOOD_FEUD), side A's ids, side B's ids and the
// catalogue card the angle repeats (regVersion). The writer escapes "\" and "." in the name with
// a backslash; the reader scans, a backslash taking the next character as it is, so texts written
// before "\" was escaped (only "\." inside names) read the same. One name older saves hold with a
// bare dot is repaired before reading.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/cards/CardType.h"
#include "data/cards/FlavorBaseCard.h"

namespace tuvex {

class AngleText {
 public:
  struct Fields {
    std::string name;
    CardType type = CardType::TAG_TEAM;
    std::string cardA;
    std::string cardB;
    int32_t regVersion = 0;
  };

  static std::string Write(const Fields& fields);
  static std::string Write(const FlavorBaseCard& card);
  // None when the text has fewer than five fields, an unknown kind or a regVersion that is not
  // a whole number.
  static std::optional<Fields> Read(std::string_view text);
  // The angle card a text stands for, with its kind's bonuses: a tag team +2 skill, mic and pop
  // and +4 push, a blood feud +1 match.
  static std::optional<FlavorBaseCard> Card(int32_t id, std::string_view text);
};

}  // namespace tuvex
