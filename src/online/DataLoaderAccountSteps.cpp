// The start-up steps of the content loader that stand for the account check and the inbox while
// neither is built: each does what a fresh install gets from it, and says so in the debug log
// (declared in data/catalogue/DataLoader.h).
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Wait.h"
#include "platform/system/Account.h"

namespace tuvex {

void DataLoader::SignIn() {
  socialState = false;
  platform::Account::Authenticate([](bool) { DataLoader::Instance().socialState = true; });
}

platform::Routine DataLoader::StartCheck() {
  co_await platform::WaitUntil([this] { return socialState; });
  platform::Log("Account check not built yet: started as a fresh install, nothing restored");
}

platform::Routine DataLoader::GetInbox() {
  platform::Log("Inbox not built yet: no messages, as on a fresh install");
  co_return;
}

}  // namespace tuvex
