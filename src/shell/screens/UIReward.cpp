/*
 * Shows and pays one streak reward out of the key-value store, which holds the day count that
 * UIStars writes and a claimed flag per reward. Refresh derives the whole look from those values,
 * and Claim changes them, hands the gift to the pop-up and has the shop saved. The last reward
 * also resets the shared values, so it refreshes the other reward buttons too.
 */
#include "shell/screens/UIReward.h"

#include <algorithm>
#include <string>

#include "online/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "shell/screens/UIPopUp.h"
#include "shell/screens/UIStars.h"

namespace tuvex {
namespace {

// The claim messages spell these amounts out as 15k and 50k, so change both together.
constexpr int32_t SMALL_CASH = 15000;
constexpr int32_t LARGE_CASH = 50000;

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

std::string ClaimedKey(int32_t days) { return "Claimed" + std::to_string(days); }

}  // namespace

void UIReward::OnEnable() { Refresh(); }

void UIReward::Refresh() {
  const int32_t count = UIStars::StreakCount();
  // The count is raised to 0 before the cast, since a negative one would turn into a huge unsigned
  // number and light every star.
  const std::size_t lit = std::min(static_cast<std::size_t>(std::max(count, 0)), stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (platform::UIImage* star = stars[i].Get()) star->SetColor(i < lit ? UIStars::LIT : UNLIT);
  }
  const std::string key = ClaimedKey(days);
  // A streak shorter than this reward can't have earned it, so a flag left from an earlier streak
  // is dropped before it is read.
  if (count < days) Store().SetBool(key, false);
  const bool taken = Store().GetBool(key, false);
  if (platform::UIButton* button = claim.Get()) {
    button->SetInteractable(!taken);
    button->GetGameObject()->SetActive(count >= days);
  }
  if (platform::GameObject* marker = claimed.Get()) marker->SetActive(taken);
}

void UIReward::Claim() {
  if (platform::UIButton* button = claim.Get()) button->SetInteractable(false);
  if (platform::GameObject* marker = claimed.Get()) marker->SetActive(true);
  Store().SetBool(ClaimedKey(days), true);
  UIPopUp* popUp = UIPopUp::Current();
  std::string message;
  if (days == 5) {
    message = "Here's $ 15k Game Cash!";
    if (popUp) popUp->giftCash = SMALL_CASH;
  } else if (days == 15) {
    message = "Here's $ 50k Game Cash!";
    if (popUp) popUp->giftCash = LARGE_CASH;
  } else {
    message = "Here's 1 Token!";
    int32_t cash = 0;
    // These flags must be read before the loop below clears them. With neither reward claimed the
    // cash is 15000 + 50000 = 65000; with the 5-day one claimed it is 50000.
    if (!Store().GetBool(ClaimedKey(5), false)) cash += SMALL_CASH;
    if (!Store().GetBool(ClaimedKey(15), false)) cash += LARGE_CASH;
    if (popUp) {
      popUp->giftToken = 1;
      popUp->giftCash = cash;
    }
    // A new streak starts.
    Store().SetInt("StreakDays", 1);
    for (int32_t each : DAYS) Store().SetBool(ClaimedKey(each), false);
    // The rewards are siblings, so the search starts at the parent; with the count back at 1 their
    // claim buttons go away.
    platform::GameObject* holder = GetGameObject()->Parent();
    for (UIReward* other : (holder ? holder : GetGameObject())->GetComponentsInChildren<UIReward>()) other->Refresh();
  }
  if (popUp) popUp->Show(message);
  if (GameController::Controller) GameController::Controller->SaveShop();
}

}  // namespace tuvex
