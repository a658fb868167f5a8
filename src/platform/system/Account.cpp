#include "platform/system/Account.h"

#include "platform/core/Log.h"
#include "platform/system/Services.h"
#include "platform/system/Settings.h"

namespace platform {
namespace {

struct AccountState {
  bool authenticated = false;
  std::string userId;
};

AccountState& State() {
  static AccountState state;
  return state;
}

}  // namespace

void Account::Authenticate(std::function<void(bool)> done) {
  // The setting is read when the answer is delivered, as a sign-in reports the account of that moment.
  Services::Post([done = std::move(done)] {
    const std::string id = Settings::GetString("account.user_id");
    AccountState& s = State();
    s.authenticated = !id.empty();
    s.userId = id;
    Log(s.authenticated ? "account: signed in" : "account: not signed in (no account.user_id setting)");
    if (done) done(s.authenticated);
  });
}

bool Account::IsAuthenticated() { return State().authenticated; }

std::string Account::UserId() { return State().authenticated ? State().userId : std::string(); }

void Account::SignOut() { State() = AccountState{}; }

}  // namespace platform
