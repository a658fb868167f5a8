/*
 * Keeps the one hand-over object.
 */
#include "data/session/ShowHandOver.h"

#include "platform/system/KeyValueStore.h"

namespace tuvex {

ShowHandOver& ShowHandOver::Instance() {
  static ShowHandOver handOver;
  return handOver;
}

bool ShowHandOver::IsQuick() {
  const ShowHandOver& self = Instance();
  // This tests whether a value is set, not what it is: an optional holding false still overrides
  // the stored setting.
  return self.isQuick ? *self.isQuick : platform::KeyValueStore::Instance().GetBool("QuickSim", true);
}

}  // namespace tuvex
