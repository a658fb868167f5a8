#pragma once
// Which side of the ring a move comes from: who attacks from where, whether the action is in
// the ring (NONE) or outside on one side, and which slot of an item bleeds.
namespace tuvex {

enum class Direction { LEFT = 0, RIGHT = 1, NONE = 2, ALL = 3 };

}  // namespace tuvex
