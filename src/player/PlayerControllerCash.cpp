// The animated cash display: after a cash change, coins fly between the change's spot and the
// cash counter, a floating label shows the amount, and the counter's number (VisualCash) counts
// to the new cash. It runs on the engine's tweens from the frame loop; the screen manager
// supplies the coin images and the cash area.
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "data/seams/GameControllerSeam.h"
#include "data/seams/SoundControllerSeam.h"
#include "data/session/GameEvents.h"
#include "data/session/ScreenState.h"
#include "platform/anim/Sequence.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/format/DisplayCulture.h"
#include "platform/render/Camera.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UILabel.h"
#include "player/PlayerController.h"

namespace tuvex {

namespace {

constexpr int COIN_COUNT = 20;
constexpr double COIN_STEP = 0.025;
constexpr double COIN_GROW_TIME = 0.2;
constexpr double COIN_FLIGHT_TIME = 0.2;
constexpr int COIN_JITTER = 5;
// How far in front of the camera a tap's world point lies, and the depth coins jitter to.
constexpr float SCREEN_DEPTH = 90;
constexpr double AMOUNT_DELAY = 0.1;
constexpr double AMOUNT_FADE_TIME = 1.25;
constexpr float AMOUNT_RISE = 100;
constexpr double AMOUNT_LIFE = 1.5;
constexpr double COUNT_DELAY = 0.25;
constexpr double COUNT_TIME = 0.75;
// Below this squared distance from the origin the counter's position means "no counter shown".
constexpr float NO_COUNTER = 9.9999994e-11f;

// Every tween whose callbacks reach back into the player state carries this id, so that the
// player state's end can stop them.
constexpr std::string_view CASH_TWEEN_ID = "PlayerController.cash";

// The built-in look of the floating amount: the display face, gains in green (losses carry their
// own red colour tag).
constexpr float AMOUNT_FONT_SIZE = 64;
const platform::Color AMOUNT_GAIN_COLOR = platform::Color::FromHex(0x5FD068);

float SquaredLength(platform::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

}  // namespace

void PlayerController::SetToAdd(platform::UILabel* label) { toAdd = label; }

// Without a target, the world point under the last tap: its screen position pushed along the
// camera's forward axis.
platform::Vector3 PlayerController::CashSpot() const {
  if (cashTarget) return *cashTarget;
  const platform::Vector2 tap = platform::Input::LastTapPosition();
  if (const platform::Camera* camera = platform::Camera::MainCamera()) return camera->ScreenToWorld(tap, SCREEN_DEPTH);
  return {tap.x, tap.y, SCREEN_DEPTH};
}

void PlayerController::AnimateVisualCash() {
  const int32_t cash = Cash();
  const platform::Vector3 counter = GameControllerSeam::getActiveCashPosition.Ask();
  // Without a running engine nothing can count; the game always has one, a bare test may not.
  const bool still = SquaredLength(counter) < NO_COUNTER || visualCash == cash || !platform::Engine::TryCurrent();
  if (still) {
    cashTarget.reset();
    visualCash = cash;
    GameEvents::Instance().currencyChanged.Invoke();
    return;
  }
  if (const auto scene = GetCashScene()) SpawnCoins(*scene, counter, cash < visualCash);
  platform::Tweens::NewSequence()
      .AppendInterval(AMOUNT_DELAY)
      .AppendCallback([this] { CashAmount(); })
      .SetId(std::string(CASH_TWEEN_ID));
  CountVisualCash(cash);
}

std::optional<PlayerController::CashScene> PlayerController::GetCashScene() {
  CashScene scene{ScreenState::Instance().cashImage.Get(), ScreenState::Instance().decashImage.Get(),
                  ScreenState::Instance().cashArea.Get()};
  if (scene.cashImage && scene.decashImage && scene.cashArea) return scene;
  if (!cashSceneMissingLogged)
    platform::Log("the screen manager's coin images and cash area are not there: cash changes count without coins");
  cashSceneMissingLogged = true;
  return std::nullopt;
}

void PlayerController::SpawnCoins(const CashScene& scene, platform::Vector3 counter, bool down) {
  platform::GameObject* source = down ? scene.decashImage : scene.cashImage;
  std::uniform_int_distribution<int> jitter(-COIN_JITTER, COIN_JITTER);
  for (int i = 0; i < COIN_COUNT; ++i) {
    platform::GameObject* coin = platform::Instantiate(source, scene.cashArea->GetGameObject());
    platform::Transform* t = coin ? platform::Transform::Of(coin) : nullptr;
    if (!t) {
      platform::LogWarning("a cash coin could not be made from {}", source->Path());
      return;
    }
    coin->SetActive(true);
    // Placed now and grown from nothing after its delay, so the coins appear one by one.
    t->SetPosition(down ? counter : CashSpot());
    t->SetLocalScale(platform::Vector3::Zero());
    const double delay = i * COIN_STEP;
    platform::Ref<platform::Transform> ref(t);
    platform::Tweens::Scale(t, 1.0f, COIN_GROW_TIME)
        .SetDelay(delay)
        .SetId(std::string(CASH_TWEEN_ID))
        .OnComplete([this, ref, down] { FlyCoin(ref.Get(), down); });
    const platform::Vector3 at = t->Position();
    const platform::Vector3 shaken{at.x + static_cast<float>(jitter(coinJitter)),
                                   at.y + static_cast<float>(jitter(coinJitter)), SCREEN_DEPTH};
    platform::Tweens::Move(t, shaken, COIN_GROW_TIME).SetDelay(delay).SetEase(platform::Ease::OUT_QUAD);
  }
}

// The destination is taken only now: by then CashAmount has cleared CashTarget, so unless a newer
// change set it again, coins of a spend fly to the tap.
void PlayerController::FlyCoin(platform::Transform* coin, bool down) {
  if (!coin) return;
  const platform::Vector3 destination = down ? CashSpot() : GameControllerSeam::getActiveCashPosition.Ask();
  platform::Ref<platform::GameObject> object(coin->GetGameObject());
  platform::Tweens::Move(coin, destination, COIN_FLIGHT_TIME).SetEase(platform::Ease::IN_QUAD).OnComplete([object] {
    if (object) platform::Destroy(object.Get());
  });
}

void PlayerController::CashAmount() {
  // The count has not started yet, so this is the whole change.
  const int64_t delta = int64_t{Cash()} - int64_t{visualCash};
  const auto scene = GetCashScene();
  if (scene) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    ShowCashAmount(*scene->cashArea, static_cast<int32_t>(std::clamp(delta, lowest, highest)));
  }
  cashTarget.reset();
}

void PlayerController::ShowCashAmount(platform::Transform& area, int32_t delta) {
  platform::GameObject* object = nullptr;
  if (toAdd) {
    object = platform::Instantiate(toAdd->GetGameObject(), area.GetGameObject());
  } else {
    platform::UILabel* made = platform::UIFactory::Label(area.GetGameObject(), "CashAmount", "", AMOUNT_FONT_SIZE,
                                                         "display", AMOUNT_GAIN_COLOR);
    object = made ? made->GetGameObject() : nullptr;
  }
  platform::UILabel* label = object ? object->GetComponent<platform::UILabel>() : nullptr;
  platform::Transform* t = object ? platform::Transform::Of(object) : nullptr;
  if (!label || !t) {
    platform::LogWarning("the floating cash amount could not be made");
    if (object) platform::Destroy(object);
    return;
  }
  object->SetActive(true);
  label->SetText(CashAmountText(delta));
  platform::Tweens::Fade(label, 0, AMOUNT_FADE_TIME).SetEase(platform::Ease::IN_CUBIC);
  t->SetPosition(CashSpot());
  platform::Tweens::MoveLocalY(t, t->LocalPosition().y + AMOUNT_RISE, AMOUNT_FADE_TIME);
  platform::Destroy(object, AMOUNT_LIFE);
}

void PlayerController::CountVisualCash(int32_t target) {
  // Counted through a float: exact where a player can see it, and the last step lands on the
  // target itself.
  platform::Tweens::To([this] { return static_cast<float>(visualCash); },
                       [this](float value) { visualCash = static_cast<int32_t>(std::lround(value)); },
                       static_cast<float>(target), COUNT_TIME)
      .SetDelay(COUNT_DELAY)
      .SetId(std::string(CASH_TWEEN_ID))
      .OnStart([] { SoundControllerSeam::playCashLoop.Call(); })
      .OnUpdate([] { GameEvents::Instance().currencyChanged.Invoke(); })
      .OnComplete([this, target] {
        visualCash = target;
        GameEvents::Instance().currencyChanged.Invoke();
      })
      // A kill (or the kill that ends a finished tween) stops the sound, so it never loops on.
      .OnKill([] { SoundControllerSeam::stopCashLoop.Call(); });
}

void PlayerController::StopCashAnimation() {
  if (platform::Engine::TryCurrent()) platform::Tweens::KillById(CASH_TWEEN_ID);
}

std::string PlayerController::CashAmountText(int32_t delta) {
  const auto thousands = [](int64_t amount) {
    std::string text = fmt::format("{}", static_cast<double>(amount) / 1000.0);
    // The one cash text that follows the device's own decimal separator.
    const std::string_view separator = platform::DisplayCulture::Get().decimalSeparator;
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separator);
    return text + "k";
  };
  if (delta < 0) {
    const int64_t a = -int64_t{delta};
    return "<color=#FF606C>-$" + (a < 1000 ? std::to_string(a) : thousands(a)) + "</color>";
  }
  return "+$ " + (delta < 1000 ? std::to_string(delta) : thousands(delta));
}

}  // namespace tuvex
