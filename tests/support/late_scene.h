#pragma once
// The game's main scene, headless at 1080x1920, over a late-game player state (ten years of
// shows, a thousand cards), with the screens a benchmark registers: the shared set-up of the
// screen benchmarks.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/system/Paths.h"
#include "shell/MainScene.h"
#include "shell/UIController.h"
#include "support/late_game.h"

namespace tuvex::test {

struct LateScene {
  explicit LateScene(const std::function<void(MainScene&)>& registerScreens) {
    PrepareLateGame();
    platform::SetContentDir(std::filesystem::path(TUVEX_SOURCE_DIR) / "content");
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    platform::Screen::SetSize(1080, 1920);
    player = std::make_unique<PlayerController>();
    player->Start();
    player->Init();
    BuildLateGame(*player);
    player->SetFederation(0);
    scene.SetStartUp(false);
    registerScreens(scene);
    scene.Register(*engine);
    engine->Scenes().LoadScene(MainScene::MAIN);
    engine->RunFrame();
    screens = UIController::Instance();
  }
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<PlayerController> player;
  MainScene scene;
  UIController* screens = nullptr;
};

}  // namespace tuvex::test
