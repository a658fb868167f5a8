#pragma once
// How a win or loss came about, for the win and loss counts of a show and a wrestler's record:
// any finish, a clean pin, or a count-out or disqualification.
#include <cstdint>

namespace tuvex {

enum class WLState : int32_t { All = 0, Pin = 1, DQ = 2 };

}  // namespace tuvex
