/*
 * Draws the currency bar and moves the advertisement period on. Open activates the bar, redraws it
 * and starts the repeated UpdateTime, which Close cancels. While the bar is open, a tick rewrites
 * the amounts and, once the known end has come, hands over to UpdateTimer, which goes by the
 * stored end, clears the viewed steps and stores a new end. The steps and the end live in the
 * key-value store, so HUDUpdate counts the open steps afresh at each redraw.
 */
#include "shell/HUDController.h"

#include <algorithm>

#include "data/catalogue/DataLoader.h"
#include "data/seams/HUDControllerSeam.h"
#include "data/seams/UIRewardsSeam.h"
#include "data/session/GameEvents.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Transform.h"
#include "platform/format/Format.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {
namespace {

// Points to the bar that last ran Awake; null before the first one and after that bar is
// destroyed.
HUDController* instance = nullptr;

}  // namespace

HUDController* HUDController::Instance() { return instance; }

void HUDController::Awake() {
  instance = this;
  // The handler captures this, so the token is kept for OnDestroy to remove it before the object
  // is gone.
  hudChanged_ = GameEvents::Instance().hudChanged.Add([this] { HUDUpdate(); });
  HUDControllerSeam::disable.Register([this] { Disable(); });
  // The initialiser of a local static runs once, so a later bar does not register the method
  // again.
  static const bool registered = [] {
    platform::OperationTable::Register<HUDController>(UPDATE_TIME, &HUDController::UpdateTime);
    return true;
  }();
  (void)registered;
}

void HUDController::OnDestroy() {
  GameEvents::Instance().hudChanged.Remove(hudChanged_);
  // A newer bar may have taken over in its own Awake. Then the pointer and the seam's handler
  // belong to that one, and clearing them here would cut it off.
  if (instance != this) return;
  instance = nullptr;
  HUDControllerSeam::disable.Unregister();
}

void HUDController::Open() {
  if (TutorialState::IsRunning()) return;
  // Has to come before the redraw, because HUDUpdate returns at once while the bar is inactive.
  if (platform::GameObject* bar = hud.Get()) bar->SetActive(true);
  ShowAmounts();
  HUDUpdate();
  // The screen manager opens the bar at every screen change that wants it: one check is enough.
  if (!IsCallPending(UPDATE_TIME)) CallRepeating(UPDATE_TIME, 0, 1);
}

void HUDController::Close() {
  if (platform::GameObject* bar = hud.Get()) bar->SetActive(false);
  // With no call left pending, the next Open starts a fresh one, whose first check comes without
  // delay.
  CancelCall(UPDATE_TIME);
}

bool HUDController::IsOpen() const {
  const platform::GameObject* bar = hud.Get();
  return bar && bar->ActiveSelf();
}

void HUDController::UpdateTime() {
  if (!IsOpen()) return;
  ShowAmounts();
  // remainingTime_ is an end time, not a duration. It starts at 0, so the first tick normally goes
  // into UpdateTimer, which loads the stored end.
  if (remainingTime_ - ServerTime() < 1) UpdateTimer(ServerTime());
}

void HUDController::Disable() {
  for (auto& button : buttons)
    if (platform::UIButton* b = button.Get()) b->SetInteractable(false);
  // Scaling to zero leaves the active state to HUDUpdate, so a redraw while the bar is disabled
  // does not bring the sparkles back.
  if (platform::GameObject* sparkle = particles.Get()) platform::Transform::Of(sparkle)->SetLocalScale({0, 0, 0});
}

void HUDController::Enable() {
  for (auto& button : buttons)
    if (platform::UIButton* b = button.Get()) b->SetInteractable(true);
  if (platform::GameObject* sparkle = particles.Get()) platform::Transform::Of(sparkle)->SetLocalScale({1, 1, 1});
}

int HUDController::OpenSteps(platform::KeyValueStore& store) {
  if (!store.HasKey("RewardsViewed")) return STEPS;
  const std::vector<uint8_t> viewed = store.GetBytes("RewardsViewed");
  // Deleting the damaged list makes the next call return at the missing key, so the message is not
  // logged again at every redraw.
  if (viewed.size() != STEPS) {
    platform::Log("HUDController: the stored RewardsViewed holds {} entries instead of {}; every step is open again",
                  viewed.size(), STEPS);
    store.DeleteKey("RewardsViewed");
    return STEPS;
  }
  int open = 0;
  for (uint8_t entry : viewed)
    if (entry == 0) ++open;
  return open;
}

std::string HUDController::RewardsCaption(int open, bool collectionLoaded) {
  if (open <= 0) return NO_REWARDS;
  const auto& ladder = collectionLoaded ? TIERS : FIRST_TIERS;
  // With 8 steps open this is step 1, the first entry (2500, or 1000 on the smaller ladder); with
  // 1 open it is step 8, the last (3750 or 1500). The clamp keeps the index inside the ladder for
  // counts above 8.
  const int step = std::clamp(9 - open, 1, STEPS);
  return "<size=20>+$ " + std::to_string(ladder[static_cast<size_t>(step - 1)]) + "</size>";
}

int64_t HUDController::NextBoundary(int64_t serverTime) {
  // A C++ remainder takes the sign of its dividend; adding the modulus and reducing again avoids a
  // negative result: -1 gives 59.
  const auto second = [](int64_t t) { return ((t % 60) + 60) % 60; };
  const auto minute = [](int64_t t) { return ((t / 60 % 60) + 60) % 60; };
  const auto hour = [](int64_t t) { return ((t / 3600 % 24) + 24) % 24; };
  // Up to the next whole minute, the next whole hour, then to 12:00 of that day (back when the
  // hour is already past noon); the first boundary after the server time follows in 12-hour steps.
  int64_t t = serverTime + (60 - second(serverTime));
  t += (60 - minute(t)) * 60;
  // From 13:30:00 the two steps above reach 14:00, this one goes back two hours to 12:00, and the
  // loop then adds twelve hours to give midnight.
  t += (12 - hour(t)) * 3600;
  while (t <= serverTime) t += PERIOD_SECONDS;
  return t;
}

int64_t HUDController::ServerTime() { return DataLoader::Instance().ServerTime(); }

void HUDController::UpdateTimer(int64_t serverTime) {
  platform::KeyValueStore& store = platform::KeyValueStore::Instance();
  // A missing key reads as 0, so with nothing stored any positive server time starts a period.
  remainingTime_ = store.GetInt("AdsTimer", 0);
  const int64_t boundary = NextBoundary(serverTime);
  if (serverTime < remainingTime_) return;
  remainingTime_ = boundary;
  // Goes before HUDUpdate, which counts the open steps from this key; without the key all 8 are
  // open.
  store.DeleteKey("RewardsViewed");
  store.SetInt("AdsTimer", static_cast<int32_t>(boundary));
  HUDUpdate();
  // The ladder redraws itself when it is shown.
  UIRewardsSeam::redraw.Call();
}

void HUDController::HUDUpdate() {
  if (!IsOpen()) return;
  const PlayerController* player = UIController::Player();
  const int notClaimed = player ? player->NotClaimed() : 0;
  const bool tutorial = TutorialState::IsRunning();
  // A count of 0 empties the text and hides the badge's object; either widget may be missing.
  const auto badge = [](platform::UILabel* label, platform::GameObject* full, int number) {
    if (label) label->SetText(number == 0 ? std::string() : std::to_string(number));
    if (full) full->SetActive(number != 0);
  };
  badge(unreadInbox.Get(), fullInbox.Get(), unreadCount);
  badge(unreadAchievements.Get(), fullAchievements.Get(), notClaimed);
  if (platform::GameObject* sparkle = particles.Get()) sparkle->SetActive(notClaimed != 0 && !tutorial);
  const int open = OpenSteps(platform::KeyValueStore::Instance());
  badge(unreadRewards.Get(), fullRewards.Get(), open);
  if (platform::GameObject* shimmer = shimmerRewards.Get()) shimmer->SetActive(open != 0);
  // The larger ladder needs a player with at least one card; with no player the smaller one
  // applies.
  if (platform::UILabel* amount = currentRewards.Get())
    amount->SetText(RewardsCaption(open, player && !player->MyCards().empty()));
  const UIController* screens = UIController::Instance();
  // A missing screen manager or current screen turns the shortcut off, like the tutorial does.
  const bool shop =
      !tutorial && screens && screens->Current() && screens->Current()->screenType == ScreenType::MainCalendar;
  if (platform::UIButton* shortcut = shopShortcut.Get()) shortcut->SetInteractable(shop);
  if (platform::GameObject* plus = shopPlus.Get()) plus->SetActive(shop);
  if (platform::GameObject* plus = otherPlus.Get()) plus->SetActive(shop);
}

void HUDController::ShowAmounts() {
  const PlayerController* player = UIController::Player();
  // Without a player the labels keep their last text.
  if (!player) return;
  if (platform::UILabel* label = cash.Get())
    label->SetText("$ " + platform::Format::Number(player->VisualCash(), "N0"));
  if (platform::UILabel* label = token.Get()) label->SetText(platform::Format::Number(player->Tokens(), "N0"));
  if (platform::UILabel* label = gimmick.Get()) label->SetText(platform::Format::Number(player->Gimmicks(), "N0"));
}

}  // namespace tuvex
