#include "data/seams/ShowPlayerSeam.h"

#include "platform/system/KeyValueStore.h"

namespace tuvex {

Seam<bool()> ShowPlayerSeam::isQuick{"ShowPlayer.isQuick", "asked before the show player started: the stored setting"};
Seam<void(bool)> ShowPlayerSeam::setQuick{"ShowPlayer.isQuick", "set before the show player started: only stored"};

bool ShowPlayerSeam::IsQuick() { return isQuick.Ask(platform::KeyValueStore::Instance().GetBool("QuickSim", true)); }

void ShowPlayerSeam::SetQuick(bool quick) { setQuick.Call(quick); }

}  // namespace tuvex
