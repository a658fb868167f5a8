#pragma once
// One call a lower layer makes into a class above it, answered by whatever that upper class
// registers when it starts. Until then the call is logged once, naming the upper call, and gets
// the least its caller expects: the fallback the seam was made with, or nothing done.
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/Log.h"

namespace tuvex {

template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> {
 public:
  using Answer = std::function<R(Args...)>;

  // `call` names the upper call ("UITutorial.isTutorial"); `unanswered` ends the log line said
  // when the call comes before any answer ("asked before the tutorial started: not running").
  Seam(std::string_view call, std::string_view unanswered) requires std::is_void_v<R> : call_(call),
                                                                                        unanswered_(unanswered) {}
  // A question also names what it answers while nothing is registered, once, where it is made.
  // (A template only so that a seam returning nothing never declares a void parameter.)
  template <class Fallback = R>
  requires(!std::is_void_v<Fallback>)
      Seam(std::string_view call, std::string_view unanswered, std::type_identity_t<Fallback> fallback)
      : call_(call), unanswered_(unanswered), fallback_(std::move(fallback)) {}

  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  void Register(Answer answer) { answer_ = std::move(answer); }
  // Drops the answer; the next unanswered call is logged again.
  void Unregister() {
    answer_ = nullptr;
    warned_ = false;
  }
  bool IsRegistered() const { return static_cast<bool>(answer_); }

  // The registered answer, or the seam's fallback while there is none.
  R Ask(Args... args) requires(!std::is_void_v<R>) {
    if (answer_) return answer_(std::forward<Args>(args)...);
    WarnOnce();
    return fallback_;
  }

  // Runs the registered answer; does nothing while there is none.
  void Call(Args... args) requires std::is_void_v<R> {
    if (answer_) return answer_(std::forward<Args>(args)...);
    WarnOnce();
  }

 private:
  using Stored = std::conditional_t<std::is_void_v<R>, std::monostate, R>;

  void WarnOnce() {
    if (warned_) return;
    warned_ = true;
    platform::Log("{} {}", call_, unanswered_);
  }

  std::string_view call_;
  std::string_view unanswered_;
  Stored fallback_{};
  Answer answer_;
  bool warned_ = false;
};

}  // namespace tuvex
