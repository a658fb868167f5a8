// The screen manager's messages and effects: the missing-currency pop-ups, the animated removal
// of a pop-up, the sponsor cameras and the enlarged shop card.
#include <algorithm>

#include "data/seams/CardViewSeam.h"
#include "data/seams/UIResultSeam.h"
#include "data/session/EffectsSetting.h"
#include "data/session/ScreenState.h"
#include "data/session/TutorialState.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Canvas.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {
namespace {

constexpr double REMOVAL_SECONDS = 1;

enum TradePanel { NO_TRADE, CASH_TRADE, TOKEN_TRADE, GIMMICK_TRADE };

void SetCamera(platform::Camera* camera, bool on) {
  if (camera) camera->SetEnabled(on);
}

}  // namespace

// ---- missing currency ----

void UIController::NoEnoughCash() {
  ShowMissing("You don't have enough <color=#60FFA9>Game Cash</color> for this!", CASH_TRADE);
}

void UIController::NoEnoughTokens() {
  ShowMissing("You don't have enough <color=#D29314>Tokens</color> for this!", TOKEN_TRADE);
}

void UIController::NoEnoughGimmick() { ShowMissing("You don't have enough Gimmick Coins for this!", GIMMICK_TRADE); }

void UIController::NoEnoughPower() {
  ShowMissing(
      "You don't have enough Power for this!\n\nCollect more Power by checking every Week 4 Show Results from any NPC "
      "fed.",
      NO_TRADE);
}

void UIController::ShowMissing(std::string_view text, int tradePanel) {
  if (platform::GameObject* dialog = tempopup.Get()) platform::Destroy(dialog);
  tempopup = nullptr;
  StopPopUpAnimation();
  Panel* panel = GetScreen(ScreenType::PopUp);
  UIPopUp* popUp = panel ? panel->GetComponent<UIPopUp>() : nullptr;
  if (!popUp) {
    platform::LogWarning("UIController: no message pop-up to say: {}", text);
    return;
  }
  if (platform::UILabel* label = popUp->message.Get()) label->SetText(std::string(text));
  platform::Ref<platform::GameObject>* trade = nullptr;
  switch (tradePanel) {
    case CASH_TRADE: trade = &popUp->cashTrade; break;
    case TOKEN_TRADE: trade = &popUp->tokenTrade; break;
    case GIMMICK_TRADE: trade = &popUp->gimmickTrade; break;
    default: break;
  }
  if (trade && trade->Get()) trade->Get()->SetActive(true);
  popUp->GetGameObject()->SetActive(true);
}

// ---- pop-up removal ----

void UIController::Remove(platform::RectTransform* container) {
  if (!container) return;
  popup = container;
  Removal removal;
  removal.container = container;
  const auto buttons = container->GetGameObject()->GetComponentsInChildren<platform::UIButton>(true);
  if (!buttons.empty()) {
    if (PlayerController* player = Player()) {
      if (auto* transform = platform::Transform::Of(buttons.front()->GetGameObject()))
        player->SetCashTarget(transform->Position());
    }
    for (platform::UIButton* button : buttons) {
      button->SetInteractable(false);
      removal.buttons.emplace_back(button);
    }
  }
  removals_.push_back(std::move(removal));
  removalFrame_ = platform::FrameCount();
  StartRoutine(RemoveAfter(this, container));
}

void UIController::KeepUntilNextTap(platform::GameObject* dialog) {
  tempopup = dialog;
  removalFrame_ = platform::FrameCount();
}

platform::Routine UIController::RemoveAfter(UIController* self, platform::Ref<platform::RectTransform> container) {
  co_await platform::WaitForSeconds(REMOVAL_SECONDS);
  // Each removal ends its own container: a later Remove has its own second to run.
  self->FinishRemoval(container.Get());
}

void UIController::FinishRemoval(platform::RectTransform* container) {
  const auto it = std::find_if(removals_.begin(), removals_.end(),
                               [container](const Removal& r) { return r.container.Get() == container; });
  if (it == removals_.end()) return;
  Removal removal = std::move(*it);
  removals_.erase(it);
  for (const auto& button : removal.buttons)
    if (platform::UIButton* b = button.Get()) b->SetInteractable(true);
  if (platform::RectTransform* rect = removal.container.Get()) rect->GetGameObject()->SetActive(false);
  if (popup.Get() == container) popup = nullptr;
}

void UIController::StopPopUpAnimation() {
  StopAllRoutines();
  if (platform::RectTransform* area = cashArea.Get()) {
    for (platform::UIImage* coin : area->GetGameObject()->GetComponentsInChildren<platform::UIImage>(true))
      coin->SetEnabled(false);
  }
  while (!removals_.empty()) FinishRemoval(removals_.front().container.Get());
  if (platform::RectTransform* rect = popup.Get()) {
    for (platform::UIButton* button : rect->GetGameObject()->GetComponentsInChildren<platform::UIButton>(true))
      button->SetInteractable(true);
    rect->GetGameObject()->SetActive(false);
  }
  popup = nullptr;
}

// ---- sponsor effects and cameras ----

void UIController::EnableSponsor() {
  SetCamera(dollar.Get(), true);
  SetCamera(confetti.Get(), true);
  SetCamera(smoke.Get(), true);
  if (!EffectsSetting::Instance().isFoilPlasma) StartRoutine(SponsorOffAtEndOfFrame(this));
}

platform::Routine UIController::SponsorOffAtEndOfFrame(UIController* self) {
  co_await platform::EndOfFrame();
  self->DisableSponsor();
}

void UIController::DisableSponsor() {
  SetCamera(dollar.Get(), false);
  SetCamera(confetti.Get(), false);
  SetCamera(smoke.Get(), false);
}

void UIController::EnableCamera() { SetCamera(cameraMain.Get(), true); }

void UIController::DisableCamera() { SetCamera(cameraMain.Get(), false); }

// ---- the enlarged shop card ----

void UIController::ShopScaleBack() {
  platform::GameObject* card = ShopTransform.Get();
  if (!card) {
    platform::Log("UIController.ShopScaleBack: no shop card is enlarged");
    return;
  }
  if (platform::UIImage* fade = shopFade.Get()) {
    fade->GetGameObject()->SetActive(false);
    platform::Tweens::Fade(fade, 0, 0.1);
  }
  if (ScreenState::Instance().isFlip) CardViewSeam::back.Call(card);
  platform::Transform* transform = platform::Transform::Of(card);
  if (transform) {
    platform::Tweens::KillByTarget(transform);
    platform::Tweens::KillByTarget(card);
    const platform::Transform* parent = transform->ParentTransform();
    const platform::Vector3 home = parent ? parent->Position() : transform->Position();
    platform::Ref<platform::GameObject> cardRef(card);
    platform::Ref<UIController> self(this);
    platform::Tweens::Move(transform, home, 0.5).OnComplete([self, cardRef] {
      UIController* controller = self.Get();
      if (!controller) return;
      for (const auto& glitter : controller->shopGlitter)
        if (auto* t = glitter ? platform::Transform::Of(glitter.Get()) : nullptr) t->SetLocalScale({1, 1, 1});
      if (platform::GameObject* shown = cardRef.Get())
        if (auto* surface = shown->GetComponent<platform::Canvas>()) surface->SetOverrideSorting(false);
    });
    platform::Tweens::Scale(transform, 0.9f, 0.5);
  }
  ShopTransform = nullptr;
}

void UIController::OpenSecondFed() {
  std::erase_if(overlays_, [](const auto& ref) { return !ref.Get(); });
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    platform::GameObject* overlay = it->Get();
    if (!overlay->Name().starts_with(nyk)) continue;
    platform::GameObject* button = overlay->FindChild("SecondFed");
    if (auto* secondFed = button ? button->GetComponent<platform::UIButton>() : nullptr) secondFed->Click();
    return;
  }
}

}  // namespace tuvex
