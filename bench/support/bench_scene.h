#pragma once
// The set-up the scene benchmarks share: the shipped catalogue loaded under a fresh cipher into a
// memory store with the shared generator seeded, and the game's main scene started headless at
// 1080x1920 with the screens a benchmark registers.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"
#include "shell/MainScene.h"

namespace tuvex::bench {

// Loads the shipped catalogue as start-up does, with the generator seeded after it; false when
// the catalogue did not load.
inline bool LoadShippedCatalogue(uint64_t seed) {
  std::string key, iv;
  Helper::GenerateKeyIV(key, iv);
  platform::Settings::Override("cipher.key", key);
  platform::Settings::Override("cipher.iv", iv);
  Helper::ReloadCipherSettings();
  platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
  platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
  const bool loaded = DataLoader::Instance().LoadCatalogue();
  platform::SeedRandom(seed);
  return loaded;
}

// A headless engine with the main scene loaded and settled, the benchmark's screens registered.
inline std::unique_ptr<platform::Engine> StartMainScene(const std::function<void(MainScene&)>& registerScreens) {
  auto engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
  platform::Screen::SetSize(1080, 1920);
  MainScene scene;
  scene.SetStartUp(false);
  registerScreens(scene);
  scene.Register(*engine);
  engine->Scenes().LoadScene(MainScene::MAIN);
  engine->RunFrames(3);
  return engine;
}

}  // namespace tuvex::bench
