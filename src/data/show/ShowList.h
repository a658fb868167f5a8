#pragma once
// A brand's weekly or house shows as the player state holds them. Kept apart from Show so that
// the card kinds can name the list without including the show itself.
#include <memory>
#include <vector>

namespace tuvex {

class Show;

// Index = show number; an entry may be empty.
using ShowList = std::vector<std::shared_ptr<Show>>;

}  // namespace tuvex
