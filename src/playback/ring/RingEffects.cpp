/*
 * Turns a small table of looks into particle effects. Register hands the engine one generator per
 * key, and each generator calls Build, which finds the key's row and sets up a particle system
 * from it. The looping flag chooses between two kinds of effect: a steady glow that moves with its
 * parent, and a single burst left behind in the world.
 */
#include "playback/ring/RingEffects.h"

#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "playback/ring/RingLook.h"

namespace tuvex {
namespace {

using platform::ParticleSystem;

struct Look {
  std::string_view key;
  platform::Color color;
  bool looping;
  // Size of a burst and also its particle limit. A looping row leaves it at 0, since it emits at a
  // steady rate instead.
  int count;
  float speed;
  float size;
  float lifetime;
  float gravity;
  uint32_t seed;
};

// A burst goes off once and falls; the charge glows in the hand for as long as it is held.
constexpr Look LOOKS[] = {
    {RingEffects::FIRE_BURST, RingLook::FIRE, false, 40, 30, 7, 0.9f, 1.5f, 835},
    {RingEffects::SPARK_BURST, RingLook::SPARK, false, 48, 40, 4, 0.7f, 3, 836},
    {RingEffects::CHARGE, RingLook::CHARGE, true, 0, 3, 5, 0.5f, 0, 837},
    {RingEffects::CHARGE_FLASH, RingLook::CHARGE, false, 30, 35, 6, 0.6f, 1, 838},
};

}  // namespace

platform::GameObject* RingEffects::Build(std::string_view key, platform::GameObject* parent) {
  const Look* look = nullptr;
  for (const Look& entry : LOOKS)
    if (entry.key == key) look = &entry;
  if (!look) return nullptr;
  // The object is named after the part behind the slash, so "VFX/835_end" becomes "835_end".
  platform::GameObject* root = platform::CreateObject(std::string(key.substr(key.find('/') + 1)), parent);
  root->AddComponent<platform::Transform>();
  auto* particles = root->AddComponent<ParticleSystem>();
  particles->SetLooping(look->looping);
  particles->SetDuration(look->looping ? 1 : look->lifetime);
  // At 20 particles a second living at most 0.5 seconds, the glow has about 10 alive at once, well
  // under its limit of 24.
  particles->SetMaxParticles(look->looping ? 24 : look->count);
  if (look->looping) particles->SetRateOverTime(20);
  else particles->AddBurst(0, look->count);
  particles->SetShape(ParticleSystem::Shape::SPHERE);
  particles->SetShapeRadius(look->looping ? 2.f : 1.f);
  // The table holds the upper ends of the ranges; the fire burst's particles live 0.54 to 0.9
  // seconds and start at speeds of 15 to 30.
  particles->SetStartLifetime(look->lifetime * 0.6f, look->lifetime);
  particles->SetStartSpeed(look->speed * 0.5f, look->speed);
  particles->SetStartSize({look->size * 0.5f, look->size * 0.5f}, {look->size, look->size});
  particles->SetStartColor(look->color);
  // White at both ends leaves the start colour's hue alone, so just the opacity fades.
  particles->SetColorOverLifetime(platform::Color::White(), platform::Color(1, 1, 1, 0));
  particles->SetSizeOverLifetime(1, look->looping ? 0.4f : 0.2f);
  particles->SetGravityModifier(look->gravity);
  particles->SetSortingOrder(ORDER);
  // The charge glows round the hand that holds it; the bursts stay where they went off.
  particles->SetSimulationSpace(look->looping ? ParticleSystem::Space::LOCAL : ParticleSystem::Space::WORLD);
  particles->SetRandomSeed(look->seed);
  particles->SetPlayOnEnable(true);
  return root;
}

void RingEffects::Register() {
  // Without a running engine nothing is registered, so this has to be called once the engine
  // exists.
  platform::Engine* engine = platform::Engine::TryCurrent();
  if (!engine) return;
  for (const Look& look : LOOKS)
    engine->RegisterTemplateGenerator(std::string(look.key), [](std::string_view key, platform::GameObject* parent) {
      return Build(key, parent);
    });
}

}  // namespace tuvex
