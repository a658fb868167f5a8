#pragma once
// What many screens react to, raised by the rules and the server routines below them: the
// currencies, the collection, the inbox and the colour scheme changed. A screen subscribes while
// it is open; raising an event nobody listens to does nothing.
#include "platform/engine/Event.h"

namespace tuvex {

class GameEvents {
 public:
  static GameEvents& Instance();

  // The currency labels and the HUD redraw.
  platform::Event<> currencyChanged;
  // Owned cards were added, removed or changed.
  platform::Event<> collectionChanged;
  // The inbox's unread count (the HUD's badge).
  platform::Event<int> inboxChanged;
  // The colour scheme changed; every themed screen repaints.
  platform::Event<> schemeChanged;
  // The HUD's counters are stale (currencies, collection, inbox), without a new scheme.
  platform::Event<> hudChanged;
};

}  // namespace tuvex
