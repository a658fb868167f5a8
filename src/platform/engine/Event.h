#pragma once
// A list of handlers that game code subscribes to and fires (button clicks, scene unloads,
// store changes). Handlers added while it fires wait for the next firing; handlers removed
// while it fires stop at once; a handler may destroy the object that owns the event.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/engine/ErrorBoundary.h"

namespace platform {

using EventToken = uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Handlers added at run time belong to their subscriber, not to a copy of the owner.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  EventToken Add(Handler handler) {
    List& list = Get();
    const EventToken token = list.next++;
    list.entries.push_back({token, std::move(handler), false});
    return token;
  }

  // False when the token was not (or no longer) subscribed.
  bool Remove(EventToken token) {
    if (!list_) return false;
    for (auto& entry : list_->entries) {
      if (entry.token == token && !entry.removed) {
        entry.removed = true;
        Prune(*list_);
        return true;
      }
    }
    return false;
  }

  void RemoveAll() {
    if (!list_) return;
    for (auto& entry : list_->entries) entry.removed = true;
    Prune(*list_);
  }

  std::size_t Count() const {
    if (!list_) return 0;
    std::size_t n = 0;
    for (const auto& entry : list_->entries) n += entry.removed ? 0 : 1;
    return n;
  }

  // Calls each handler in subscription order, each behind its own error boundary.
  void Invoke(Args... args) {
    if (!list_) return;
    std::shared_ptr<List> list = list_;  // survives the event's owner being freed mid-dispatch
    ++list->dispatching;
    const std::size_t n = list->entries.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (list->entries[i].removed) continue;
      Handler& handler = list->entries[i].handler;
      ErrorBoundary::Run("event handler", nullptr, [&] { handler(args...); });
    }
    --list->dispatching;
    Prune(*list);
  }

 private:
  struct Entry {
    EventToken token;
    Handler handler;
    bool removed;
  };
  struct List {
    std::deque<Entry> entries;
    int dispatching = 0;
    EventToken next = 1;
  };

  List& Get() {
    if (!list_) list_ = std::make_shared<List>();
    return *list_;
  }

  static void Prune(List& list) {
    if (list.dispatching > 0) return;
    std::erase_if(list.entries, [](const Entry& e) { return e.removed; });
  }

  std::shared_ptr<List> list_;
};

}  // namespace platform
