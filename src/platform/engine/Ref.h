#pragma once
// A weak reference to an object or component: it reads null once the target is destroyed, and
// reaching through a null one throws NullRef instead of touching freed memory. Copied inside an
// Instantiate, a reference into the copied subtree points at the copy.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/NullRef.h"
#include "platform/engine/Object.h"

namespace platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : token_(target ? target->Token() : nullptr) {}
  Ref(const Ref& other) : token_(CloneScope::Remap(other.token_)) {}
  Ref(Ref&& other) noexcept = default;
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : token_(CloneScope::Remap(other.Token())) {}

  Ref& operator=(const Ref& other) {
    token_ = CloneScope::Remap(other.token_);
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept = default;
  Ref& operator=(std::nullptr_t) {
    token_.reset();
    return *this;
  }

  // The target, or null when there is none or it has been destroyed.
  T* Get() const {
    if (!token_ || !token_->target) return nullptr;
    return static_cast<T*>(token_->target);
  }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { token_.reset(); }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* Checked() const {
    T* target = Get();
    if (!target) throw NullRef();
    return target;
  }

  std::shared_ptr<LifeToken> token_;
};

}  // namespace platform
