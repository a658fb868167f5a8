#pragma once
// How a match ends in the ring, fixed with the segment's result before it plays: a pin after a
// finisher (own or stolen), one of the three explosions, a time-limit draw, a count-out or a
// disqualification, single or double.
namespace tuvex {

enum class FinisherType { NONE = 0, X835 = 1, X836 = 2, X837 = 3, STOLEN = 4, TLD = 5, CO = 6, DCO = 7, DQ = 8, DDQ = 9 };

}  // namespace tuvex
