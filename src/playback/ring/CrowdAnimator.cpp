/*
 * Builds the crowd once and then moves it from a clock of its own. Populate creates the dots and
 * flashes and draws their places, phases and rates from Pattern; Update derives each height and
 * each flash's brightness from those values and clock_. Tint recolours the dots through dots_,
 * whose order must stay that of their creation.
 */
#include "playback/ring/CrowdAnimator.h"

#include <cmath>
#include <cstdint>

#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "playback/ring/RingLook.h"

namespace tuvex {
namespace {

// A fixed pattern of fractions in [0, 1): the crowd's own, the same in every run.
float Pattern(uint32_t i, uint32_t salt) {
  // Each salt gives an independent-looking series for the same index, so one dot's row, place,
  // phase and rate do not move together. Unsigned arithmetic wraps by definition, which keeps the
  // result the same on every platform.
  uint32_t v = i * 2654435761U ^ salt * 40503U;
  v ^= v >> 13;
  v *= 0x5bd1e995U;
  v ^= v >> 15;
  return static_cast<float>(v & 0xFFFF) / 65536.f;
}

constexpr float FLASH_TIME = 0.12f;

}  // namespace

void CrowdAnimator::Populate(float width, float low, float high, int sortingOrder) {
  platform::GameObject* self = GetGameObject();
  const auto dot = platform::Sprite::Load("Ring/dot");
  const auto flash = platform::Sprite::Load("Ring/flash");
  for (int i = 0; i < DOTS; ++i) {
    const auto n = static_cast<uint32_t>(i);
    platform::GameObject* person = platform::CreateObject("Dot" + std::to_string(i), self);
    auto* transform = person->AddComponent<platform::Transform>();
    const float row = Pattern(n, 1);
    // The row fraction sets height and size together: at 0.5 a dot stands midway between low and
    // high with a scale of 1.1.
    const float y = low + (high - low) * row;
    // Farther rows are smaller.
    const float size = 1.4f - 0.6f * row;
    transform->SetLocalPosition({(Pattern(n, 2) - 0.5f) * width, y, 0});
    transform->SetLocalScale({size, size, 1});
    auto* renderer = person->AddComponent<platform::SpriteRenderer>();
    renderer->SetSprite(dot);
    renderer->SetColor(RingLook::CROWD[n % RingLook::CROWD.size()]);
    renderer->SetSortingOrder(sortingOrder);
    // The phase spans about one full turn of the sine and the rate runs from 2 to 5 radians per
    // second, so neighbours do not bob in step.
    people_.push_back({transform, y, Pattern(n, 3) * 6.28f, 2.f + 3.f * Pattern(n, 4)});
    dots_.emplace_back(renderer);
  }
  for (int i = 0; i < FLASHES; ++i) {
    const auto n = static_cast<uint32_t>(i);
    platform::GameObject* pop = platform::CreateObject("Flash" + std::to_string(i), self);
    auto* transform = pop->AddComponent<platform::Transform>();
    transform->SetLocalPosition({(Pattern(n, 5) - 0.5f) * width, low + (high - low) * Pattern(n, 6), 0});
    auto* renderer = pop->AddComponent<platform::SpriteRenderer>();
    renderer->SetSprite(flash);
    renderer->SetColor(RingLook::FLASH.WithAlpha(0));
    renderer->SetSortingOrder(sortingOrder + 1);
    flashes_.push_back({renderer, Pattern(n, 7) * 3.f, 1.5f + 2.5f * Pattern(n, 8)});
  }
}

void CrowdAnimator::Tint(const platform::Color& color) {
  for (std::size_t i = 0; i < dots_.size(); ++i)
    if (platform::SpriteRenderer* dot = dots_[i].Get()) {
      // The tint multiplies the shirt's own colour, not the dot's current one, so repeated tints
      // do not pile up and white brings the shirts back. The index must pick the same shirt as in
      // Populate.
      const platform::Color shirt = RingLook::CROWD[i % RingLook::CROWD.size()];
      dot->SetColor(platform::Color(shirt.r * color.r, shirt.g * color.g, shirt.b * color.b, shirt.a * color.a));
    }
}

int CrowdAnimator::Flashing() const {
  int lit = 0;
  for (const Flash& flash : flashes_)
    if (const platform::SpriteRenderer* renderer = flash.renderer.Get(); renderer && renderer->GetColor().a > 0) ++lit;
  return lit;
}

void CrowdAnimator::Update() {
  // Adding up scaled steps lets speed change at any moment without a jump; multiplying the total
  // time by speed would throw every dot to a new phase.
  clock_ += platform::DeltaTime() * speed;
  const float t = static_cast<float>(clock_);
  for (Person& person : people_) {
    platform::Transform* transform = person.transform.Get();
    if (!transform) continue;
    platform::Vector3 at = transform->LocalPosition();
    // The negative half of the sine is cut off, so a dot rests at baseY for half its cycle and
    // rises at most 0.6 above it.
    at.y = person.baseY + 0.6f * std::max(0.f, std::sin(t * person.rate + person.phase));
    transform->SetLocalPosition(at);
  }
  for (Flash& flash : flashes_) {
    platform::SpriteRenderer* renderer = flash.renderer.Get();
    if (!renderer) continue;
    // A flash is lit for the first 0.12 of its period and fades as it goes: 0.03 into it the alpha
    // is 0.75, and past 0.12 it is 0.
    const float into = std::fmod(t + flash.phase, flash.period);
    renderer->SetColor(RingLook::FLASH.WithAlpha(into < FLASH_TIME ? 1.f - into / FLASH_TIME : 0.f));
  }
}

}  // namespace tuvex
