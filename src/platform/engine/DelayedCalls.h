#pragma once
// Named operations called later on a component, once or repeatedly, in scaled game time. They
// go on while the component's object is inactive and end when the component is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

class Component;

class DelayedCalls {
 public:
  // False (and a warning) when the component has no operation of that name.
  bool CallLater(Component* owner, std::string_view name, double delay);
  // first 0 fires at the next routine step; period <= 0 fires once per frame.
  bool CallRepeating(Component* owner, std::string_view name, double first, double period);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  // Any pending call when name is empty.
  bool IsPending(const Component* owner, std::string_view name) const;
  std::size_t Count() const;

  // The frame loop's routine step fires what is due.
  void RunPass(uint64_t pass);
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    std::shared_ptr<LifeToken> owner;
    std::string name;
    double due = 0;
    double period = -1;  // < 0: once
    bool repeating = false;
    uint64_t pass = 0;  // the routine pass during which it was scheduled or last fired
    bool cancelled = false;
  };

  bool Add(Component* owner, std::string_view name, double first, double period, bool repeating);

  std::vector<Call> calls_;
  bool firing_ = false;
};

}  // namespace platform
