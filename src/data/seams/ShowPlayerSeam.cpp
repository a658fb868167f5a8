#include "data/seams/ShowPlayerSeam.h"

#include <utility>

namespace tuvex {

Seam<bool()> ShowPlayerSeam::isQuick{"ShowPlayer.isQuick", "asked before the show player started: quick view, the default"};

Seam<void(std::shared_ptr<Show>, int32_t)> ShowPlayerSeam::handOver{
    "ShowPlayer.show", "set before the show player started: the show is not handed to any playback"};

void ShowPlayerSeam::HandOver(std::shared_ptr<Show> show, int32_t p4v) { handOver.Call(std::move(show), p4v); }

bool ShowPlayerSeam::IsQuick() { return isQuick.Ask(true); }

}  // namespace tuvex
