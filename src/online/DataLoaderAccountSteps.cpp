// The account check of start-up, with the claim, the data-collision choice and the restore
// button (online/StartupSteps). The restore itself is
// online/DataLoaderRestore.cpp, the sibling game's transfer online/DataLoaderSibling.cpp.
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIDataCollisionSeam.h"
#include "data/seams/UINewsSeam.h"
#include "data/seams/UIPopUpSeam.h"
#include "online/GameController.h"
#include "online/PlayerCheckAnswer.h"
#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/Wait.h"
#include "platform/format/DateTime.h"
#include "platform/format/Format.h"
#include "platform/system/Account.h"
#include "platform/system/Device.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

// Settles at start-up whether the device's save or the server's copy counts. SignIn starts the
// platform sign-in, and its callback raises socialState; StartCheck waits for that flag, posts
// player_check.php and lets Decide pick one outcome from the answer and the stored keys. The
// outcome leads to the collision screen, a restore, a claim or nothing. Decide shares LastAccount,
// AccountManagment and the pending-restore mark with the restore code, so a change to when these
// are written changes what the next start does.
platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// "{0}" of a text replaced by the account service's name.
std::string WithService(std::string_view text) {
  std::string out(text);
  const auto at = out.find("{0}");
  // Replaces the first marker found, 3 being the length of "{0}"; a text without one comes back
  // unchanged.
  if (at != std::string::npos) out.replace(at, 3, StartupSteps::AccountServiceName());
  return out;
}

constexpr std::string_view NOT_CONNECTED_TEXT =
    "Warning! You are currently not connected to your normal {0} account. Your data will not be saved externally "
    "unless you reconnect now.";

// What the check does with an answer, first match wins.
enum class CheckOutcome { COLLISION, RESTORE, CLAIM, NOTHING };

CheckOutcome Decide(const PlayerCheckAnswer& answer) {
  const bool managed = Store().GetBool("AccountManagment", false);
  const std::string lastAccount = Store().GetString("LastAccount");
  if (managed && lastAccount.empty()) return CheckOutcome::COLLISION;
  // A restore that could not be made is tried again, whoever saved last.
  if (GameController::IsRestorePending()) return CheckOutcome::RESTORE;
  const bool otherDevice = answer.device != platform::Device::Id();
  // Both conditions must hold: with a local update at 1000, another device's save at 1001 is
  // restored, while one at 1000 falls through to the claim below.
  if (otherDevice && answer.saveTime > GameController::LastUpdate()) return CheckOutcome::RESTORE;
  if (otherDevice) return CheckOutcome::CLAIM;
  // From here on this device was the last to save, so times say nothing and card counts decide: 95
  // on the server against 80 here restores, equal counts do not. A missing local count reads as 0.
  if (answer.cards > Store().GetInt("MyCardsCount", 0)) return CheckOutcome::RESTORE;
  if (managed && lastAccount != GameController::AccountName()) return CheckOutcome::RESTORE;
  return CheckOutcome::NOTHING;
}

}  // namespace

void StartupSteps::SignIn() {
  // Lowered before the request, so that a callback that runs at once is not overwritten. The
  // callback ignores its result: a refused sign-in also ends StartCheck's wait, and shows up there
  // as an empty account name.
  socialState = false;
  platform::Account::Authenticate([](bool) { StartupSteps::Instance().socialState = true; });
}

std::string StartupSteps::AccountServiceName() {
#if defined(__ANDROID__)
  return "Google Play";
#else
  return "GameCenter";
#endif
}

std::string StartupSteps::SaveDate(int64_t seconds) {
  const auto date = platform::DateTime::FromEpoch(seconds);
  return platform::Format::ShortDate(date.Year(), date.Month(), date.Day());
}

platform::Routine StartupSteps::StartCheck() {
  co_await platform::WaitUntil([this] { return socialState; });
  ShowSupportKey();
  const std::string account = GameController::AccountName();
  ServerRequest check = ServerRequest::Post(ServerSite::TUVEX, "player_check.php", ServerForm().PlayerID().GetFields(),
                                            GameController::PLAYER_CHECK_CAP);
  co_await check;
  // An unusable request and an answer that does not parse both end as nullopt, and both take the
  // sibling path.
  const auto answer = check.IsUsable() ? PlayerCheckAnswer::Parse(check.Text()) : std::nullopt;
  if (!answer) {
    platform::Log("player_check.php gave no usable answer: the sibling game is asked");
    co_await StartCheckOld();
  } else {
    switch (Decide(*answer)) {
      case CheckOutcome::COLLISION:
        platform::Log("the local save was never tied to an account: the player chooses which copy to keep");
        // The routine does not wait here for the player's choice; start-up goes on behind the
        // screen.
        ShowDataCollision(answer->cards, answer->saveTime);
        break;
      case CheckOutcome::RESTORE:
        // Without an account there is no copy of the player's own to restore.
        if (account.empty()) {
          platform::Log("not signed in: the server's copy is not restored");
          break;
        }
        platform::Log("the server's copy is newer: it is restored");
        co_await GetLoad();
        // The uploads wait for it; the player may take the server's copy again (a restart) or
        // keep the device's.
        if (GameController::IsRestorePending()) ShowDataCollision(answer->cards, answer->saveTime);
        break;
      case CheckOutcome::CLAIM:
        if (account.empty()) {
          platform::Log("not signed in: the server's copy is not claimed");
          break;
        }
        platform::Log("another device saved last: the server's copy is claimed for this one");
        co_await GetUpdate();
        break;
      case CheckOutcome::NOTHING: break;
    }
  }
  // LastAccount is read after the outcome has run, as a restore may have written it. The warning
  // is for a player whose save was tied to an account but who is signed out now.
  if (!Store().GetString("LastAccount").empty() && account.empty()) {
    UIPopUpSeam::ShowMessage(WithService(NOT_CONNECTED_TEXT));
  }
}

void StartupSteps::ShowDataCollision(int64_t serverCards, int64_t serverSaveTime) {
  UIDataCollisionSeam::show.Call(serverCards, serverSaveTime);
}

void StartupSteps::ShowSupportKey() { UINewsSeam::showSupportKey.Call(GameController::SupportKey()); }

platform::Routine StartupSteps::GetUpdate() {
  ServerRequest claim =
      ServerRequest::Post(ServerSite::TUVEX, "player_update.php", ServerForm().PlayerID().LastDevice().GetFields());
  // The answer is not looked at, so a failed claim does not hold up start-up.
  co_await claim;
}

void StartupSteps::KeepLocalData() {
  // Without a pending restore there is no block on uploads to lift, so the call changes nothing.
  if (!GameController::IsRestorePending()) return;
  platform::Log("the device's copy is kept: uploads from this device go again");
  Store().DeleteKey(GameController::RESTORE_PENDING);
}

void StartupSteps::Restore() {
  // With the count gone Decide reads 0, so after the restart a server copy with even one card is
  // restored when this device saved last.
  Store().DeleteKey("MyCardsCount");
  // A non-empty LastAccount keeps Decide from choosing the collision screen again. It is written
  // and saved before Reconnect, so that the next check finds it.
  Store().SetString("LastAccount", GameController::AccountName());
  Store().Save();
  Reconnect();
}

}  // namespace tuvex
