/*
 * Runs a ladder of cash rewards whose progress is a list of flags in the key-value store, one flag
 * per step. The seam handlers build the box on first use and redraw it on request. ShowLadder
 * reads the flags and draws the steps, then CheckAd decides between the offer, a wait for an ad
 * and the countdown. WatchAd leads through the ad's callback to GrantReward, which marks and pays
 * the first open step and goes back to CheckAd.
 */
#include "shops/UIRewards.h"

#include <algorithm>
#include <cstdio>

#include "data/seams/UIRewardsSeam.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"
#include "platform/format/Culture.h"
#include "platform/format/Format.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/AdController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

// The static is created on the first call. Awake fills it and OnDestroy empties it, so Instance
// gives null while no box is registered.
platform::Ref<UIRewards>& Box() {
  static platform::Ref<UIRewards> box;
  return box;
}

constexpr std::size_t STEPS = HUDController::STEPS;

}  // namespace

UIRewards* UIRewards::Instance() { return Box().Get(); }

void UIRewards::RegisterAnswers() {
  UIRewardsSeam::show.Register([] {
    UIRewards* box = Instance();
    if (!box) {
      UIController* screens = UIController::Instance();
      platform::RectTransform* safe = screens ? screens->safeAreaTransform.Get() : nullptr;
      if (!safe) return platform::LogWarning("UIRewards: no safe area to open the ladder on");
      box = Build(safe->GetGameObject());
    }
    // Build leaves its root switched off, so a new box needs this call as much as one that was
    // closed earlier.
    box->GetGameObject()->SetActive(true);
  });
  UIRewardsSeam::redraw.Register([] {
    UIRewards* box = Instance();
    // A hidden box can be skipped because OnEnable reads the store afresh when it is shown again.
    if (box && box->GetGameObject()->ActiveInHierarchy()) box->ShowLadder();
  });
}

std::string UIRewards::AmountText(int32_t amount) {
  if (amount < 1000) return "$ " + std::to_string(amount);
  // Dividing by 1000.0 keeps the fraction, so 2500 gives 2.5 where integer division would give 2.
  // The fixed culture keeps the decimal sign the same on every device.
  return "$ " + platform::Format::Shortest(amount / 1000.0, platform::Culture::EnUs()) + "k";
}

std::string UIRewards::ToStringTime(int64_t seconds) {
  seconds = std::max<int64_t>(seconds, 0);
  char text[32];
  // Hours are not wrapped into days. For 3725 seconds the three parts are 1, 62 % 60 = 2 and 5,
  // giving "01:02:05".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

std::vector<uint8_t> UIRewards::ReadViewed() {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  std::vector<uint8_t> stored = store.GetBytes(VIEWED_KEY);
  if (stored.size() == STEPS) return stored;
  // An empty list is the normal state before the first reward, so it is not logged; a list of the
  // wrong length is.
  if (!stored.empty()) platform::Log("UIRewards: RewardsViewed holds {} entries, not {}; read as open", stored.size(), STEPS);
  return std::vector<uint8_t>(STEPS, 0);
}

void UIRewards::Awake() {
  // The first live box keeps the place; a second one does not displace it.
  if (!Box().Get()) Box() = this;
  // The static initialiser runs once however many boxes wake, so the name is registered a single
  // time. CallRepeating and CancelCall then reach CheckAd through that name.
  static const bool registered = [] {
    platform::OperationTable::Register<UIRewards>(CHECK_AD, &UIRewards::CheckAd);
    return true;
  }();
  (void)registered;
}

void UIRewards::OnDestroy() {
  if (Box().Get() == this) Box() = nullptr;
}

void UIRewards::OnEnable() {
  if (AdController* ads = AdController::Instance()) {
    platform::Ref<UIRewards> self(this);
    // The token is kept so that OnDisable can remove this handler; without that, each reopening
    // would add another one.
    adLoaded_ = ads->AdLoaded.Add([self] {
      if (UIRewards* box = self.Get(); box && box->GetGameObject()->ActiveInHierarchy()) box->CheckAd();
    });
  }
  ShowLadder();
}

void UIRewards::OnDisable() {
  CancelCall(CHECK_AD);
  if (AdController* ads = AdController::Instance(); ads && adLoaded_) ads->AdLoaded.Remove(adLoaded_);
  // Zero stands for no subscription, so a repeated disable removes nothing.
  adLoaded_ = 0;
}

void UIRewards::ShowLadder() {
  viewed = ReadViewed();
  // A running fill animation would go on writing over the amount set below, so it is stopped
  // first.
  fill_.Kill();
  platform::UIImage* bar = progressBar.Get();
  if (bar) bar->SetFillAmount(FILL_START);
  for (std::size_t i = 0; i < STEPS; ++i) {
    const bool taken = viewed[i] == 1;
    if (platform::GameObject* mark = checkmarks[i].Get()) mark->SetActive(taken);
    if (platform::UILabel* label = rewards[i].Get()) {
      label->GetGameObject()->SetActive(!taken);
      label->SetText(AmountText(tiers[i]));
      // A step is reachable when it is the first or the one before it is taken; later steps are
      // drawn faded.
      const bool reachable = i == 0 || viewed[i - 1] == 1;
      label->SetColor(label->GetColor().WithAlpha(reachable ? 1.0f : WAITING_OPACITY));
    }
    // The last taken step decides the fill: with three taken it is 0.062 + 3 * 0.125 = 0.437.
    if (taken && bar) bar->SetFillAmount(FillFor(static_cast<int>(i) + 1));
  }
  CheckAd();
  // CheckAd leaves a call pending when no ad is ready. With an ad ready the check is scheduled
  // here instead, and it cancels itself on its first run if the ad is still there.
  if (!AllTaken() && !IsCallPending(CHECK_AD)) CallRepeating(CHECK_AD, CHECK_SECONDS, CHECK_SECONDS);
}

std::string UIRewards::CountdownText() const {
  const HUDController* hud = HUDController::Instance();
  const int64_t remaining = hud ? hud->RemainingTime() - HUDController::ServerTime() : 0;
  return "<size=33>Come back in " + ToStringTime(remaining) + "!";
}

void UIRewards::CheckAd() {
  // Cancelling first keeps one repeating call at a time, whether this runs from the timer, the ad
  // event or ShowLadder.
  CancelCall(CHECK_AD);
  platform::UIButton* button = watchButton.Get();
  platform::UILabel* label = watchLabel.Get();
  if (AllTaken()) {
    if (button) button->SetInteractable(false);
    if (label) label->SetText(CountdownText());
    return;
  }
  AdController* ads = AdController::Instance();
  if (!ads || !ads->IsAdReady()) {
    if (ads) ads->AskForAd();
    if (button) button->SetInteractable(false);
    if (label) label->SetText(LATER);
    CallRepeating(CHECK_AD, CHECK_SECONDS, CHECK_SECONDS);
    return;
  }
  if (button) button->SetInteractable(true);
  // The offer names the first untaken step: flags 1, 1, 0 give index 2 and so the third tier.
  const auto open = std::find(viewed.begin(), viewed.end(), uint8_t{0});
  const std::size_t index = open == viewed.end() ? 0 : static_cast<std::size_t>(open - viewed.begin());
  if (label) label->SetText("Watch Ad for <color=#60FFA9>" + AmountText(tiers[index]) + "</color>");
}

void UIRewards::WatchAd() {
  AdController* ads = AdController::Instance();
  if (!ads) return platform::LogWarning("UIRewards.WatchAd: no ad controller; nothing shown");
  platform::Ref<UIRewards> self(this);
  ads->ShowRewardedAd([self] {
    // The Ref is checked but not whether the box is visible, so a box closed during the ad still
    // pays.
    if (UIRewards* box = self.Get()) box->GrantReward();
  });
}

void UIRewards::GrantReward() {
  // The store is read again: the half-day may have turned while the ad was up.
  viewed = ReadViewed();
  const auto open = std::find_if(viewed.begin(), viewed.end(), [](uint8_t v) { return v != 1; });
  if (open != viewed.end()) {
    const std::size_t i = static_cast<std::size_t>(open - viewed.begin());
    viewed[i] = 1;
    if (PlayerController* player = UIController::Player()) {
      // The position is handed over before AddCash and while the label is still shown; it is
      // hidden further down.
      if (platform::UILabel* label = rewards[i].Get())
        player->SetCashTarget(platform::Transform::Of(label->GetGameObject())->Position());
      player->AddCash(tiers[i]);
    }
    platform::KeyValueStore::Instance().SetBytes(VIEWED_KEY, viewed);
    if (platform::UILabel* label = rewards[i].Get()) label->GetGameObject()->SetActive(false);
    if (i + 1 < STEPS)
      if (platform::UILabel* next = rewards[i + 1].Get()) next->SetColor(next->GetColor().WithAlpha(1));
    if (platform::GameObject* mark = checkmarks[i].Get()) mark->SetActive(true);
    if (platform::UIImage* bar = progressBar.Get()) {
      fill_.Kill();
      fill_ = platform::Tweens::FillAmount(bar, FillFor(static_cast<int>(i) + 1), FILL_SECONDS);
      fill_.SetEase(platform::Ease::LINEAR);
    }
    // Moves the button on to the next step's amount, or to the countdown if this was the last
    // step.
    CheckAd();
  } else {
    platform::Log("UIRewards: every step of this half-day is taken; no cash paid");
  }
  if (GameController* root = GameController::Controller) root->SaveShop();
  if (HUDController* hud = HUDController::Instance()) hud->HUDUpdate();
}

void UIRewards::Update() {
  // Just a full ladder needs text that changes with time. The countdown ends when ShowLadder reads
  // emptied flags.
  if (!AllTaken()) return;
  if (platform::UILabel* label = watchLabel.Get()) label->SetText(CountdownText());
}

}  // namespace tuvex
