#pragma once
// The content loader's place in the scene: DataLoader holds the catalogue and the server state
// as plain data, and this component runs its timed routines (the data poller) and hands it the
// application's focus changes, which stop the pollers and start them afresh.
#include "platform/engine/Component.h"

namespace tuvex {

class DataLoaderObject : public platform::Component {
 public:
  // The data poller "CheckForData", from its first 4-s wait (a running one starts afresh).
  void StartCheckForData();

 protected:
  // Before start-up has finished (the loading bar not yet full) focus changes do nothing.
  void OnApplicationFocus(bool focused) override;
};

}  // namespace tuvex
