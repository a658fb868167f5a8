/*
 * Plays a change of the player's cash as three effects started together by Play: coins that fly
 * between the counter and the place the money belongs to, a text that floats up, and a counter
 * that runs from the old amount to the new one. A loss sends coins away from the counter and any
 * other change sends them towards it. The coins and the text share MoneyPoint, which reads the
 * player's cash target, and the text clears that target once its delay has passed.
 */
#include "shell/CashAnimation.h"

#include <cmath>

#include "data/seams/GameControllerSeam.h"
#include "data/seams/SoundControllerSeam.h"
#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Canvas.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"
#include "shell/HUDController.h"
#include "shell/UIController.h"

namespace tuvex {

void CashAnimation::Play(const UIControllerSeam::CashChange& change) {
  // The controller on the same object is preferred; the global one is the fallback, and without
  // either nothing plays, not even the count.
  UIController* controller = GetComponent<UIController>();
  if (!controller) controller = UIController::Instance();
  if (!controller) return;
  const bool down = change.to < change.from;
  FlyCoins(*controller, down, GameControllerSeam::GetActiveCashPosition());
  StartRoutine(ShowAmount(this, std::string(change.amountText)));
  CountTo(change.from, change.to);
}

// The player's cash target wins. Without one the last tap is used, converted through the canvas of
// the cash area, or taken as raw screen coordinates when there is no canvas.
platform::Vector3 CashAnimation::MoneyPoint() const {
  if (const PlayerController* player = UIController::Player(); player && player->CashTarget()) return *player->CashTarget();
  const UIController* controller = UIController::Instance();
  const platform::RectTransform* area = controller ? controller->cashArea.Get() : nullptr;
  const platform::Canvas* canvas = area ? platform::Canvas::Of(area->GetGameObject()) : nullptr;
  const platform::Vector2 tap = platform::Input::LastTapPosition();
  return canvas ? canvas->ScreenToWorld(tap) : platform::Vector3(tap.x, tap.y, 0);
}

void CashAnimation::FlyCoins(UIController& controller, bool down, platform::Vector3 counter) {
  platform::RectTransform* area = controller.cashArea.Get();
  platform::Engine& engine = platform::Engine::Current();
  const std::string& coin = down ? controller.decashImage : controller.cashImage;
  // Without the area or the coin template only the coins are left out; the text and the count
  // still run.
  if (!area || !engine.HasTemplate(coin)) return;
  std::uniform_int_distribution<int> shift(-5, 5);
  platform::Ref<CashAnimation> self(this);
  for (int i = 0; i < COINS; ++i) {
    platform::GameObject* object = engine.Instantiate(coin, area->GetGameObject());
    platform::Transform* transform = object ? platform::Transform::Of(object) : nullptr;
    if (!transform) continue;
    const platform::Vector3 start = down ? counter : MoneyPoint();
    transform->SetPosition(start);
    transform->SetLocalScale({0, 0, 0});
    // Coins leave one after another: coin 0 at once, coin 3 after three times COIN_STAGGER.
    const double delay = i * COIN_STAGGER;
    platform::Ref<platform::GameObject> coinRef(object);
    // The flight is chained to the end of the growth, so a coin reaches full size before it
    // leaves. The coin and this component are looked up again because either may be gone by then.
    platform::Tweens::Scale(transform, 1.0f, COIN_SCALE).SetDelay(delay).OnComplete([self, coinRef, down] {
      platform::GameObject* flying = coinRef.Get();
      CashAnimation* animation = self.Get();
      if (!flying || !animation) return;
      // The destination is taken now: the counter where it stands, or where the money went.
      const platform::Vector3 to = down ? animation->MoneyPoint() : GameControllerSeam::GetActiveCashPosition();
      platform::Tweens::Move(platform::Transform::Of(flying), to, COIN_FLIGHT)
          .SetEase(platform::Ease::IN_QUAD)
          .OnComplete([coinRef] {
            if (platform::GameObject* arrived = coinRef.Get()) platform::Destroy(arrived);
          });
    });
    // Each coin drifts by a whole number from -5 to 5 on both axes. The drift has the same delay
    // and length as the growth, so the coins spread out while they appear.
    const platform::Vector3 jittered = start + platform::Vector3(static_cast<float>(shift(jitter_)),
                                                                 static_cast<float>(shift(jitter_)), 0);
    platform::Tweens::Move(transform, jittered, COIN_SCALE).SetDelay(delay);
  }
}

// The text is taken by value, because the routine goes on after Play and its change have ended.
platform::Routine CashAnimation::ShowAmount(CashAnimation* self, std::string text) {
  co_await platform::WaitForSeconds(AMOUNT_DELAY);
  self->FloatAmount(text);
}

void CashAnimation::FloatAmount(const std::string& text) {
  const UIController* controller = UIController::Instance();
  platform::RectTransform* area = controller ? controller->cashArea.Get() : nullptr;
  platform::Engine& engine = platform::Engine::Current();
  PlayerController* player = UIController::Player();
  if (area && engine.HasTemplate(AMOUNT_TEMPLATE)) {
    platform::GameObject* object = engine.Instantiate(AMOUNT_TEMPLATE, area->GetGameObject());
    auto* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
    if (label) {
      label->SetText(text);
      platform::Transform* transform = platform::Transform::Of(object);
      transform->SetPosition(MoneyPoint());
      platform::Tweens::Fade(label, 0, AMOUNT_RISE).SetEase(platform::Ease::IN_CUBIC);
      // The label rises by 100 while it fades to nothing over the same time; its object is
      // destroyed separately after AMOUNT_LIFE.
      platform::Tweens::MoveLocalY(transform, transform->LocalPosition().y + 100, AMOUNT_RISE);
      platform::Destroy(object, AMOUNT_LIFE);
    }
  }
  // This runs even when no label could be made, so the target of this change is not reused by the
  // next. From here on MoneyPoint uses the last tap until a new target is set.
  if (player) player->SetCashTarget(std::nullopt);
}

void CashAnimation::CountTo(int32_t from, int32_t to) {
  // A new change replaces a running count. The loop sound is stopped by hand only if that count
  // had got past its delay, since counting_ is set when the tween starts; a count killed earlier
  // never started the sound.
  if (count_.IsActive()) count_.Kill();
  if (counting_) SoundControllerSeam::StopCashLoop();
  counting_ = false;
  // Shared ownership keeps the value alive for the tween's callbacks after this method returns. A
  // float cannot hold every whole number above 16,777,216: 16,777,217 becomes 16,777,216.
  auto shown = std::make_shared<float>(static_cast<float>(from));
  platform::Ref<CashAnimation> self(this);
  // Rounding to the nearest whole amount shows 1249.6 as 1250. The visual cash is set first, and
  // only then are the displays told to refresh.
  const auto show = [shown] {
    if (PlayerController* player = UIController::Player()) player->SetVisualCash(static_cast<int32_t>(std::lround(*shown)));
    GameControllerSeam::UpdateCurrency();
    if (HUDController* hud = HUDController::Instance()) hud->ShowAmounts();
  };
  count_ = platform::Tweens::To([shown] { return *shown; }, [shown](float v) { *shown = v; }, static_cast<float>(to),
                                COUNT_TIME, this)
               .SetDelay(COUNT_DELAY)
               .OnStart([self] {
                 if (CashAnimation* animation = self.Get()) animation->counting_ = true;
                 SoundControllerSeam::PlayCashLoop();
               })
               .OnUpdate(show)
               .OnComplete([self, to] {
                 // A float counts large amounts only roughly: the end is the exact amount.
                 if (PlayerController* player = UIController::Player()) player->SetVisualCash(to);
                 GameControllerSeam::UpdateCurrency();
                 if (HUDController* hud = HUDController::Instance()) hud->ShowAmounts();
                 if (CashAnimation* animation = self.Get()) animation->counting_ = false;
                 SoundControllerSeam::StopCashLoop();
               });
}

}  // namespace tuvex
