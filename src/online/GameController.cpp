/*
 * Connects the player's state with the screen and the account services. It owns the
 * PlayerController, keeps the currency labels current, answers seam calls from other code and
 * watches whether another device has taken over the account. Awake publishes the instance through
 * static pointers and registers the answers; OnDestroy or the destructor withdraws both. Init then
 * prepares the player, fills the labels and starts the repeating device check, which ends in
 * LoseAccount once the server names another device.
 */
#include "online/GameController.h"

#include <algorithm>
#include <limits>

#include "data/catalogue/DataLoader.h"
#include "data/seams/GameControllerSeam.h"
#include "data/seams/UIControllerSeam.h"
#include "data/seams/UIGameCenterSeam.h"
#include "data/session/GameEvents.h"
#include "data/session/TutorialState.h"
#include "online/PlayerCheckAnswer.h"
#include "online/ServerForm.h"
#include "online/ServerRequest.h"
#include "platform/codecs/Crypto.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/format/Format.h"
#include "platform/system/Account.h"
#include "platform/system/Device.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"

namespace tuvex {
namespace {

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

// Currency texts read the same under every device culture: "20,000".
std::string CurrencyText(int32_t value) { return platform::Format::Number(value, "N0", platform::Culture::EnUs()); }

void SetLabel(const platform::Ref<platform::UILabel>& label, const std::string& text) {
  // A label that is not set is passed over, so UpdateCurrency works with whichever labels exist.
  if (auto* target = label.Get()) target->SetText(text);
}

platform::Vector3 WorldPosition(const platform::UILabel& label) {
  const auto* transform = label.GetComponent<platform::Transform>();
  return transform ? transform->Position() : platform::Vector3::Zero();
}

}  // namespace

GameController* GameController::Controller = nullptr;
// The member has the same name as its type, so the type needs its namespace in front. It borrows
// from player_ and must not outlive it.
tuvex::PlayerController* GameController::PlayerController = nullptr;

GameController::GameController() : player_(std::make_unique<tuvex::PlayerController>()) {}

GameController::~GameController() {
  // Once OnDestroy has run, or another instance's Awake has taken over, Controller no longer
  // points here and the registrations are left alone.
  if (Controller == this) {
    UnregisterSeamAnswers();
    Controller = nullptr;
    PlayerController = nullptr;
  }
}

void GameController::Awake() {
  Controller = this;
  PlayerController = player_.get();
  RegisterSeamAnswers();
}

void GameController::Start() { player_->Start(); }

void GameController::OnDestroy() {
  if (Controller != this) return;
  UnregisterSeamAnswers();
  Controller = nullptr;
  PlayerController = nullptr;
}

void GameController::RegisterSeamAnswers() {
  // Removing the earlier handler first keeps a second registration from updating the labels twice
  // per change.
  GameEvents::Instance().currencyChanged.Remove(currencyChanged_);
  currencyChanged_ = GameEvents::Instance().currencyChanged.Add([this] { UpdateCurrency(); });
  // These answers capture this, so they must be unregistered before the object goes.
  GameControllerSeam::getActiveCashPosition.Register([this] { return GetActiveCashPosition(); });
  GameControllerSeam::saveSecond.Register([this] { SaveSecond(); });
  GameControllerSeam::saveSecondWrestlers.Register([this] { SaveSecondWrestlers(); });
}

void GameController::UnregisterSeamAnswers() {
  GameEvents::Instance().currencyChanged.Remove(currencyChanged_);
  GameControllerSeam::getActiveCashPosition.Unregister();
  GameControllerSeam::saveSecond.Unregister();
  GameControllerSeam::saveSecondWrestlers.Unregister();
}

// ---- account ----

std::string GameController::AccountName() {
  // An empty name stands for "not signed in"; CheckForDevice relies on that to skip its request.
  if (!platform::Account::IsAuthenticated()) return {};
  return platform::Account::UserId();
}

// Derived on each call and not stored, so the same user id gives the same key.
std::string GameController::SupportKey() { return platform::Crypto::Md5Hex(AccountName()); }

std::string GameController::LastAccount() { return Store().GetString("LastAccount", ""); }

int64_t GameController::LastUpdate() { return Store().GetInt("LastUpdate", 0); }

void GameController::SetLastUpdate(int64_t serverTime) {
  constexpr int64_t low = std::numeric_limits<int32_t>::min();
  constexpr int64_t high = std::numeric_limits<int32_t>::max();
  // Clamped before narrowing: 3,000,000,000 is stored as 2,147,483,647 instead of wrapping to a
  // negative time.
  Store().SetInt("LastUpdate", static_cast<int32_t>(std::clamp(serverTime, low, high)));
}

bool GameController::AccountManagment() { return Store().GetBool("AccountManagment", false); }

bool GameController::IsRestorePending() { return Store().GetBool(RESTORE_PENDING, false); }

// ---- play and currency ----

void GameController::Init() {
  // The player comes first, because UpdateCurrency reads its amounts.
  player_->Init();
  UpdateCurrency();
  StartDeviceCheck();
}

void GameController::InitRoot() {
  if (Controller) return Controller->Init();
  platform::Log("GameController.Init: there is no game root; the career goes on without its load order and services");
}

void GameController::UpdateCurrency() {
  // Each text is built once and shared by the single label and the list of labels for that
  // currency.
  const std::string cashText = "$ " + CurrencyText(player_->VisualCash());
  const std::string tokensText = CurrencyText(player_->Tokens());
  const std::string gimmickText = CurrencyText(player_->Gimmicks());
  SetLabel(cash, cashText);
  SetLabel(token, tokensText);
  SetLabel(gimmick, gimmickText);
  for (const auto& label : cashes) SetLabel(label, cashText);
  for (const auto& label : tokens) SetLabel(label, tokensText);
  for (const auto& label : gimmicks) SetLabel(label, gimmickText);
}

platform::Vector3 GameController::GetActiveCashPosition() const {
  // The single label wins even when it is not active; labels from the list must be active and
  // enabled. With neither, the position is zero.
  if (const auto* main = cash.Get()) return WorldPosition(*main);
  for (const auto& label : cashes) {
    const auto* target = label.Get();
    if (target && target->IsActiveAndEnabled()) return WorldPosition(*target);
  }
  return platform::Vector3::Zero();
}

// ---- uploads and the lost connection ----

platform::RoutineHandle GameController::StartUpload(ServerUpload upload) {
  // The routine may outlast this call, so the upload is handed over to it.
  return StartRoutine(ServerUpload::Run(std::move(upload)));
}

void GameController::ShowLostConnection() {
  // Static, so it can run with no controller, in which case the built-in text is used. The label
  // is set before the window opens.
  UIGameCenterSeam::reconnectLabel.Call(Controller ? Controller->another : std::string(LOST_CONNECTION));
  UIControllerSeam::Open("GameCenter");
}

// ---- the device check ----

void GameController::StartDeviceCheck() {
  // Init can run more than once and focus changes restart the check too; stopping by name first
  // keeps a single loop going.
  StopRoutine(CHECK_FOR_DEVICE);
  StartRoutine(std::string(CHECK_FOR_DEVICE), CheckForDevice());
}

platform::Routine GameController::CheckForDevice() {
  while (true) {
    // The wait comes first, so that a skipped round also pauses before trying again. A full round
    // waits for this and for DEVICE_CHECK_PAUSE.
    co_await platform::WaitForSeconds(DEVICE_CHECK_WAIT);
    // Without an account there is nothing to ask about; the tutorial is never interrupted.
    if (TutorialState::IsRunning() || AccountName().empty()) continue;
    ServerRequest check = ServerRequest::Post(ServerSite::TUVEX, "player_check.php",
                                              ServerForm().PlayerID().GetFields(), PLAYER_CHECK_CAP);
    co_await check;
    // Whatever follows the device, another device named first is enough to stop play here.
    const std::string_view device = check.IsUsable() ? PlayerCheckAnswer::LastDevice(check.Text()) : "";
    // A failed request or an answer without a device gives an empty text, and play goes on: only a
    // named, different device ends it.
    if (!device.empty() && device != platform::Device::Id()) {
      LoseAccount();
      // LoseAccount has stopped this routine as well, so nothing more may run here.
      co_return;
    }
    co_await platform::WaitForSeconds(DEVICE_CHECK_PAUSE);
  }
}

void GameController::LoseAccount() {
  platform::Log("another device saved this account last: play stops here");
  ShowLostConnection();
  // Comes last and also ends the uploads that StartUpload began on this controller.
  StopAllRoutines();
}

void GameController::OnApplicationFocus(bool focused) {
  // Focus changes during startup are ignored, as Init starts the check itself.
  if (!DataLoader::Instance().IsStartupFinished()) return;
  StopRoutine(CHECK_FOR_DEVICE);
  // Without focus no check runs; when focus returns, a new one begins with its full first wait.
  if (focused) StartRoutine(std::string(CHECK_FOR_DEVICE), CheckForDevice());
}

}  // namespace tuvex
