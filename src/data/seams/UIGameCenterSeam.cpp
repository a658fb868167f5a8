/*
 * Defines the hook that passes the reconnect text on as a view, not an owned string.
 */
#include "data/seams/UIGameCenterSeam.h"

namespace tuvex {

Seam<void(std::string_view)> UIGameCenterSeam::reconnectLabel{
    "DataLoader.reconnectLabel", "set before the lost-connection screen registered it: not shown"};

}  // namespace tuvex
