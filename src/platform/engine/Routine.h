#pragma once
// A timed routine: a C++20 coroutine returning Routine, started on an owner with StartRoutine
// and resumed by the engine's frame loop at whatever it awaits (see Wait.h). Unstarted, it is a
// plain movable value; the engine owns it once started. Write routines as member or free
// functions taking what they need as parameters: a capturing lambda's captures die with the
// lambda object, long before the routine's later segments run.
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/RoutineHandle.h"
#include "platform/engine/Wait.h"

namespace platform {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // Hands the suspension's Wait to the engine.
  struct Awaiter {
    promise_type* promise;
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) noexcept { promise->pending = std::move(wait); }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Wait pending;
    bool hasPending = false;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Awaiter await_transform(Wait wait) {
      hasPending = true;
      return Awaiter{this, std::move(wait)};
    }
    // Awaiting a routine value runs it as part of this one: stopping this one stops it too.
    Awaiter await_transform(Routine&& nested) {
      Wait wait;
      wait.kind = Wait::Kind::NESTED;
      wait.nested = std::make_shared<Routine>(std::move(nested));
      return await_transform(std::move(wait));
    }
    // Awaiting a started routine waits for it to end, stop or throw.
    Awaiter await_transform(const RoutineHandle& handle) {
      Wait wait;
      wait.kind = Wait::Kind::ROUTINE;
      wait.routine = handle.State();
      return await_transform(std::move(wait));
    }
    template <class T>
    requires requires(T& t) {
      { t.AsWait() } -> std::convertible_to<Wait>;
    }
    // An HTTP request, a scene operation or anything else that can describe its wait.
    Awaiter await_transform(T&& awaitable) { return await_transform(Wait(awaitable.AsWait())); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  // Gives up ownership of the coroutine (to the engine).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace platform
