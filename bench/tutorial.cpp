// One tutorial step entered and left on a board of tiles: the find action answered by the board's
// tile, six buttons greyed with their labels, the marker placed on the found tile, and the step's
// end that gives the buttons back. Target: under 2 ms per step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/seams/UIShowSetupSeam.h"
#include "data/session/TutorialState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "shell/UITutorial.h"

namespace {

using tuvex::UITutorial;

void BM_TutorialStepEntry(benchmark::State& state) {
  platform::KeyValueStore::Instance().DeleteAll();
  platform::Engine engine{platform::EngineOptions{}};
  platform::GameObject* board = engine.CreateObject("Board");
  std::vector<std::string> paths;
  for (int i = 0; i < 12; ++i) {
    const std::string name = "Tile" + std::to_string(i);
    platform::GameObject* tile = engine.CreateObject(name, board);
    tile->AddComponent<platform::UIButton>();
    engine.CreateObject("Label", tile)->AddComponent<platform::UILabel>();
    paths.push_back("Board/" + name);
  }
  platform::UIButton* found = engine.FindPath("Board/Tile0")->GetComponent<platform::UIButton>();
  tuvex::UIShowSetupSeam::tileButton.Register([found](int32_t) { return found; });
  UITutorial* tutorial = engine.CreateObject("Tutorial")->AddComponent<UITutorial>();
  platform::GameObject* marker = engine.CreateObject("Focus");
  tutorial->focus = marker;
  UITutorial::Step step{"", UITutorial::CustomEvent::FindMatch, "", {}, {paths[1], paths[2]}};
  for (int i = 4; i < 10; ++i) step.disable.push_back(paths[static_cast<std::size_t>(i)]);
  // Many steps, so the runner never reaches its end while measured.
  tutorial->steps.assign(1u << 20, step);
  tuvex::TutorialState::Instance().running = true;
  tutorial->First();
  for (auto _ : state) {
    found->Click();  // leaves the step and enters the next one
    engine.RunFrame();  // the marker finds its button
    benchmark::DoNotOptimize(marker->Parent());
  }
  tuvex::UIShowSetupSeam::tileButton.Unregister();
  tuvex::TutorialState::Instance() = {};
}
BENCHMARK(BM_TutorialStepEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
