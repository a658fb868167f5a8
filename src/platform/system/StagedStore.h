#pragma once
// All-or-nothing changes to the game's store: a piece of work runs against a copy of the store
// (every read and write of KeyValueStore::Instance() goes to the copy while it runs), and only
// when it reports success are the keys it wrote or deleted carried over, in one transaction. A
// failed piece of work leaves the store exactly as it was.
#include <functional>

namespace platform {

class StagedStore {
 public:
  // Runs work synchronously on a copy of the store; true when it succeeded and its changes were
  // carried over. The work must not wait for later frames: the copy is only in place while it runs.
  static bool Run(const std::function<bool()>& work);
};

}  // namespace platform
