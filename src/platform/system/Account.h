#pragma once
// The game-services account. On the desktop the signed-in user is a setting ("account.user_id";
// empty or missing = signed out); the answer comes in a later frame, as a real sign-in would.
#include <functional>
#include <string>

namespace platform {

class Account {
 public:
  // Answers done(true|false) through the frame loop's pending callbacks, never inside this call.
  static void Authenticate(std::function<void(bool)> done);
  static bool IsAuthenticated();
  // The signed-in user's id; empty when signed out. Never log it.
  static std::string UserId();
  static void SignOut();
};

}  // namespace platform
