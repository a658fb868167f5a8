/*
 * Builds a looping particle effect in code and registers it with the engine as a template
 * generator. Register has to run while an engine exists; without one it does nothing.
 */
#include "playback/ring/BloodDrip.h"

#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "playback/ring/RingLook.h"

namespace tuvex {

platform::GameObject* BloodDrip::Build(platform::GameObject* parent) {
  platform::GameObject* root = platform::CreateObject("812", parent);
  root->AddComponent<platform::Transform>();
  root->AddComponent<platform::SortingGroup>();
  auto* drops = root->AddComponent<platform::ParticleSystem>();
  drops->SetLooping(true);
  drops->SetDuration(1);
  // At 10 drops a second, each living 1 second at most, about 10 are in the air at once, well
  // below this cap.
  drops->SetMaxParticles(24);
  drops->SetRateOverTime(10);
  drops->SetStartLifetime(0.6f, 1.0f);
  drops->SetStartSpeed(0.5f, 2);
  drops->SetStartSize({2.5f, 4}, {3.5f, 6});
  drops->SetStartColor(RingLook::BLOOD);
  drops->SetColorOverLifetime(platform::Color::White(), platform::Color(1, 1, 1, 0));
  drops->SetGravityModifier(3);
  drops->SetPlayOnEnable(true);
  // The drops stay where they fell, not with the head that shed them.
  drops->SetSimulationSpace(platform::ParticleSystem::Space::WORLD);
  // A fixed seed makes the drops fall in the same pattern each time.
  drops->SetRandomSeed(812);
  return root;
}

void BloodDrip::Register() {
  if (platform::Engine* engine = platform::Engine::TryCurrent())
    engine->RegisterTemplateGenerator(std::string(KEY), [](std::string_view key, platform::GameObject* parent) {
      // Null for any other key tells that this generator has nothing for it.
      return key == KEY ? Build(parent) : nullptr;
    });
}

}  // namespace tuvex
