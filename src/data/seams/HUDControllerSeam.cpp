#include "data/seams/HUDControllerSeam.h"

namespace tuvex {

Seam<void()> HUDControllerSeam::hudUpdate{"HUDController.HUDUpdate", "called before its screen registered it: skipped for now"};
Seam<void()> HUDControllerSeam::disable{"HUDController.Disable", "called before its screen registered it: skipped for now"};

Seam<void(int)> HUDControllerSeam::setUnreadCount{"HUDController.unreadCount",
                                                  "set before the inbox screen registered it: no badge yet"};

void HUDControllerSeam::SetUnreadCount(int count) { setUnreadCount.Call(count); }

void HUDControllerSeam::HUDUpdate() { hudUpdate.Call(); }

void HUDControllerSeam::Disable() { disable.Call(); }

}  // namespace tuvex
