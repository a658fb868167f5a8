#pragma once
// The headless command that plays one move in the open ring: "ring-play MOVE ID1 ID2 [LEFT|RIGHT]
// [blood]" makes the move's item with the two wrestlers' figures (ID1 does the move), facing
// LEFT unless told, both bleeding with "blood", and plays it as the current move; the referee
// walks near it. An id of "A" or "B" is the first wrestler of that side of the match being
// played. What the last one left in the ring goes first.
namespace tuvex {

class PlaybackCommands {
 public:
  // Adds the command to the headless runner's table; safe to call more than once.
  static void Register();
};

}  // namespace tuvex
