#pragma once
// One call a lower layer makes into a class above it, answered by whatever that upper class
// registers when it starts. Until then the call is logged once, naming the upper call, and gets
// the least its caller expects: the default it passes in, or nothing done.
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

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
  Seam(std::string_view call, std::string_view unanswered) : call_(call), unanswered_(unanswered) {}

  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  void Register(Answer answer) { answer_ = std::move(answer); }
  // Drops the answer; the next unanswered call is logged again.
  void Unregister() {
    answer_ = nullptr;
    warned_ = false;
  }
  bool IsRegistered() const { return static_cast<bool>(answer_); }

  // The registered answer, or `fallback` while there is none. (A template only so that a seam
  // returning nothing never declares a void parameter.)
  template <class Fallback = R>
  requires(!std::is_void_v<Fallback>) R Ask(std::type_identity_t<Fallback> fallback, Args... args) {
    if (answer_) return answer_(std::forward<Args>(args)...);
    WarnOnce();
    return fallback;
  }

  // Runs the registered answer; does nothing while there is none.
  void Call(Args... args) requires std::is_void_v<R> {
    if (answer_) return answer_(std::forward<Args>(args)...);
    WarnOnce();
  }

 private:
  void WarnOnce() {
    if (warned_) return;
    warned_ = true;
    platform::Log("{} {}", call_, unanswered_);
  }

  std::string_view call_;
  std::string_view unanswered_;
  Answer answer_;
  bool warned_ = false;
};

}  // namespace tuvex
