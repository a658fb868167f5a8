#pragma once
// The two ways to run a promotion: classic booking, or booking led by the monthly programmes.
// The player state keeps the choice; the show templates and programme rules read it.
#include <cstdint>

namespace tuvex {

enum class GameMode : int32_t { CLASSIC = 0, PROGRAMM = 1 };

}  // namespace tuvex
