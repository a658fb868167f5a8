/*
 * Wraps the show player's static seams in plain functions, so callers need not deal with
 * registration themselves.
 */
#include "data/seams/ShowPlayerSeam.h"

#include <utility>

#include "platform/system/KeyValueStore.h"

namespace tuvex {

Seam<bool()> ShowPlayerSeam::isQuick{"ShowPlayer.isQuick", "asked before the show player started: the stored setting"};
Seam<void(bool)> ShowPlayerSeam::setQuick{"ShowPlayer.isQuick", "set before the show player started: only stored"};
Seam<void(std::shared_ptr<Show>, int32_t)> ShowPlayerSeam::handOver{
    "ShowPlayer.show", "set before the show player started: the show is not handed to any playback"};
// The log line names only showImageA, although one call carries all three layers.
Seam<void(ShowPlayerSeam::Picture, ShowPlayerSeam::Picture, ShowPlayerSeam::Picture)> ShowPlayerSeam::setShowImages{
    "ShowPlayer.showImageA", "set before the show player started: the logo is not handed to any playback"};

bool ShowPlayerSeam::IsQuick() { return isQuick.Ask(platform::KeyValueStore::Instance().GetBool("QuickSim", true)); }

void ShowPlayerSeam::SetQuick(bool quick) { setQuick.Call(quick); }

// The pointer is moved along; with no answer registered, this call's share of the show is released
// on return.
void ShowPlayerSeam::HandOver(std::shared_ptr<Show> show, int32_t p4v) { handOver.Call(std::move(show), p4v); }

}  // namespace tuvex

namespace tuvex {

// All three parameters have the same type, so the compiler cannot catch swapped layers; keep the
// order a, b, c.
void ShowPlayerSeam::SetShowImages(Picture a, Picture b, Picture c) {
  setShowImages.Call(std::move(a), std::move(b), std::move(c));
}

}  // namespace tuvex
