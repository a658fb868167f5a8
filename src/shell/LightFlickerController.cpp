/*
 * Runs two nested routines: Loop waits a random whole number of seconds, picks a pattern and
 * starts Flicker, which switches the sprite on and off twice with that pattern's times. Loop does
 * not wait for the burst to end, so its handle is kept in flicker_.
 */
#include "shell/LightFlickerController.h"

#include <random>

#include "data/util/Utils.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace tuvex {

LightFlickerController::Timing LightFlickerController::TimingOf(Pattern pattern) const {
  switch (pattern) {
    case Pattern::CONSTANT: return {flickerDelay, flickerDelay};
    case Pattern::INTENSE: return {0.05, 0.1};
    case Pattern::DIM: return {0.02, 0.1};
    case Pattern::REGULAR: break;
  }
  return {0.1, 0.1};
}

void LightFlickerController::Start() {
  platform::GameObject* object = GetGameObject();
  // A world sprite wins over a UI picture; with neither, sprite_ stays empty and Show does
  // nothing.
  if (auto* sprite = object->GetComponent<platform::SpriteRenderer>()) {
    sprite_ = sprite;
  } else if (auto* picture = object->GetComponent<platform::Graphic>()) {
    sprite_ = picture;
  }
  StartRoutine("LightFlicker", Loop(this));
}

void LightFlickerController::Show(bool on) {
  if (platform::Component* sprite = sprite_.Get()) sprite->SetEnabled(on);
}

platform::Routine LightFlickerController::Loop(LightFlickerController* self) {
  while (true) {
    // A look only: drawn from the cosmetic generator, never the rules'.
    const int wait = std::uniform_int_distribution<int>(MIN_WAIT, MAX_WAIT)(Utils::Rand());
    co_await platform::WaitForSeconds(wait);
    // A CONSTANT burst lasts four times flickerDelay, so above 1 s it can outlast a 4 s wait;
    // stopping it keeps two bursts from switching one sprite.
    self->StopRoutine(self->flicker_);
    // The range 0 to 3 has to match the enumerators of Pattern.
    const auto pattern = static_cast<Pattern>(std::uniform_int_distribution<int>(0, 3)(Utils::Rand()));
    self->flicker_ = self->StartRoutine(Flicker(self, self->TimingOf(pattern)));
  }
}

platform::Routine LightFlickerController::Flicker(LightFlickerController* self, Timing timing) {
  for (int i = 0; i < 2; ++i) {
    self->Show(true);
    co_await platform::WaitForSeconds(timing.on);
    self->Show(false);
    co_await platform::WaitForSeconds(timing.off);
  }
}

}  // namespace tuvex
