/*
 * Plays the reveal of an angle's bonuses on a panel. Begin writes the card's own numbers, stores
 * the raised ones and arms the panel; the next OnEnable starts a routine that launches the tweens
 * and shakes the panel until its time is up. Begin therefore has to come before the panel is
 * activated, as an unarmed panel simply appears. The tweens and the routine run side by side on
 * their own clocks and meet only through the shared timings.
 */
#include "calendar/ShakeTransformS.h"

#include "platform/anim/Tweens.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/format/Format.h"

namespace tuvex {
namespace {

// The fixed culture keeps a decimal point whatever the device's language: 1.5 gives "+1.5".
std::string Plus(float value) { return "+" + platform::Format::Shortest(value, platform::Culture::EnUs()); }

}  // namespace

platform::Transform* ShakeTransformS::Panel() const { return platform::Transform::Of(GetGameObject()); }

void ShakeTransformS::Awake() {
  if (platform::Transform* panel = Panel()) _startPos = panel->LocalPosition();
}

// The flag is spent here, so hiding and showing the panel again does not replay the reveal.
// Stopping older routines first keeps two shakes from moving the same panel.
void ShakeTransformS::OnEnable() {
  if (!isBegin) return;
  isBegin = false;
  StopAllRoutines();
  StartRoutine(Reveal(this));
}

void ShakeTransformS::OnDisable() {
  // The routine stops with the panel; a reveal cut short must not leave it off its rest place.
  if (!revealing_) return;
  revealing_ = false;
  if (platform::Transform* panel = Panel()) panel->SetLocalPosition(_startPos);
}

// The labels get the card's own bonuses while values holds what the pulses will write later: a
// Skill of 3 shows "+3" now and "+4" after its pulse, and a Match of 1 goes from "+1" to "+1.5".
void ShakeTransformS::Begin(const FlavorBaseCard& card) {
  Revert();
  isBegin = true;
  const BaseCard::Bonuses& b = card.bonuses;
  if (card.cardType == CardType::TAG_TEAM) {
    const int32_t shown[] = {b.Skill, b.Mic, b.Pop, b.Push};
    values.assign(4, 0);
    for (std::size_t i = 0; i < 4; ++i) {
      values[i] = static_cast<float>(shown[i] + 1);
      if (i < texts.size())
        if (platform::UILabel* label = texts[i].Get()) label->SetText("+" + std::to_string(shown[i]));
    }
    return;
  }
  values = {b.Match + 0.5f};
  if (!texts.empty())
    if (platform::UILabel* label = texts[0].Get()) label->SetText(Plus(b.Match));
}

void ShakeTransformS::Revert() {
  if (platform::UIImage* fill = gold.Get()) fill->SetFillAmount(0);
  // With this flag down, a dissolve tween still running can only store its number and no longer
  // fades the back that is made solid here.
  dissolving_ = false;
  progress_ = 1;
  if (platform::UIImage* plain = back.Get()) plain->SetAlpha(1);
  if (platform::RectTransform* numbers = stats.Get()) numbers->GetGameObject()->SetAsFirstSibling();
}

void ShakeTransformS::SetProgress(float progress) {
  progress_ = progress;
  if (!dissolving_) return;
  if (platform::UIImage* plain = back.Get()) plain->SetAlpha(progress);
}

// Both lists are checked because a panel may hold more labels than the card has values.
void ShakeTransformS::ShowValue(std::size_t i) {
  if (i >= texts.size() || i >= values.size()) return;
  if (platform::UILabel* label = texts[i].Get()) label->SetText(Plus(values[i]));
}

// Counted from the start, the gold fills from 1 to 3 s, the back fades from 1 to 4 s and number i
// begins its pulse at 2.5 + 0.3 * i s, so the fourth starts at 3.4 s.
void ShakeTransformS::StartTweens() {
  dissolving_ = true;
  SetProgress(1);
  platform::Ref<ShakeTransformS> self(this);
  platform::Tweens::To([self] { return self ? self.Get()->progress_ : 0.0f; },
                       [self](float p) {
                         if (ShakeTransformS* s = self.Get()) s->SetProgress(p);
                       },
                       0.0f, DISSOLVE_TIME, GetGameObject())
      .SetDelay(DISSOLVE_DELAY)
      .SetEase(platform::Ease::LINEAR);
  if (platform::UIImage* fill = gold.Get()) {
    platform::Ref<platform::GameObject> sparkle = sparkl;
    platform::Tweens::FillAmount(fill, 1, GOLD_TIME)
        .SetDelay(GOLD_DELAY)
        .SetEase(platform::Ease::LINEAR)
        .OnStart([sparkle] {
          if (platform::GameObject* s = sparkle.Get()) s->SetActive(true);
        })
        .OnComplete([sparkle] {
          if (platform::GameObject* s = sparkle.Get()) s->SetActive(false);
        });
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    platform::UILabel* label = texts[i].Get();
    if (!label) continue;
    // Two yoyo loops grow the label and shrink it back; the raised number is written at the end of
    // the growth, when the label is largest.
    platform::Tweens::Scale(platform::Transform::Of(label->GetGameObject()), PULSE_SCALE, PULSE_TIME)
        .SetDelay(PULSE_DELAY + PULSE_STAGGER * static_cast<double>(i))
        .SetEase(platform::Ease::LINEAR)
        .SetLoops(2, platform::LoopType::YOYO)
        .OnStepComplete([self, i] {
          if (ShakeTransformS* s = self.Get()) s->ShowValue(i);
        });
  }
}

platform::Routine ShakeTransformS::Reveal(ShakeTransformS* self) {
  platform::Ref<ShakeTransformS> ref(self);
  self->_timer = 0;
  self->revealing_ = true;
  self->StartTweens();
  // The reference is read again after each wait, so the loop ends by itself if the component has
  // gone meanwhile.
  while (ShakeTransformS* s = ref.Get()) {
    if (s->_timer >= SHAKE_END) {
      s->Panel()->SetLocalPosition(s->_startPos);
      s->revealing_ = false;
      co_return;
    }
    s->_timer += static_cast<float>(platform::DeltaTime());
    // The numbers come forward just as the first pulse starts; repeating the call within this
    // short window changes nothing.
    if (s->_timer >= STATS_FRONT_FROM && s->_timer <= STATS_FRONT_TO)
      if (platform::RectTransform* numbers = s->stats.Get()) numbers->GetGameObject()->SetAsLastSibling();
    const platform::Vector3f r = platform::InsideUnitSphere();
    // Each offset is taken from the rest place and not from the last position, so the panel never
    // drifts further than _distance.
    s->_randomPos = s->_startPos + platform::Vector3{r.x, r.y, r.z} * s->_distance;
    s->Panel()->SetLocalPosition(s->_randomPos);
    if (s->_delayBetweenShakes > 0)
      co_await platform::WaitForSeconds(s->_delayBetweenShakes);
    else
      co_await platform::NextFrame();
  }
}

}  // namespace tuvex
