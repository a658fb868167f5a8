// The looping wheel headless: 60 labelled boxes on a canvas, dragged and flung over and over.
// Each iteration is one frame; the pointer repeats a cycle of a press, ten frames of drag, a
// release (a fling with its centring slide) and frames of sliding, so every phase counts.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "shell/widgets/ListBox.h"
#include "shell/widgets/ListPositionCtrl.h"

namespace {

constexpr int BOXES = 60;
constexpr int CYCLE = 60;

// A 400 x 1200 wheel of 60 boxes in the middle of a 1080 x 1920 canvas, six spacings per half;
// labelled boxes carry a label with an outline, as the screens' boxes do.
tuvex::ListPositionCtrl* MakeWheel(bool labelled) {
  platform::Screen::SetSize(1080, 1920);
  platform::GameObject* canvas = platform::CreateObject("Canvas");
  canvas->AddComponent<platform::RectTransform>();
  canvas->AddComponent<platform::Canvas>();
  platform::RectTransform* rect = platform::RectTransform::Create("Wheel", canvas);
  rect->Place({0.5f, 0.5f}, {0, 0}, {400, 1200});
  auto* wheel = rect->GetGameObject()->AddComponent<tuvex::ListPositionCtrl>();
  wheel->divideFactor = 6;
  for (int i = 0; i < BOXES; ++i) {
    platform::RectTransform* box = platform::RectTransform::Create("Box" + std::to_string(i), rect->GetGameObject());
    if (labelled) {
      box->SetSizeDelta({300, 80});
      box->GetGameObject()->AddComponent<platform::UILabel>()->SetText("Box " + std::to_string(i));
      box->GetGameObject()->AddComponent<platform::UIOutline>();
    }
    wheel->listBoxes.push_back(box->GetGameObject()->AddComponent<tuvex::ListBox>());
  }
  // The UI runtime lays the canvas out and hands the pointer to the frame.
  platform::UIRuntime::Get().UpdateCanvases();
  wheel->MeasureLayout();
  wheel->InitBoxes();
  return wheel;
}

void BM_WheelDragAndFlingFrame(benchmark::State& state) {
  auto engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
  tuvex::ListPositionCtrl* wheel = MakeWheel(true);
  wheel->alignToCenter = static_cast<bool>(state.range(0));
  int selections = 0;
  wheel->OnSelected.Add([&](const std::string&) { ++selections; });
  engine->RunFrames(2);

  const platform::Vector2 centre{540, 960};
  int frame = 0;
  for (auto _ : state) {
    const int phase = frame % CYCLE;
    if (phase == 0) {
      platform::Input::QueuePointer({platform::PointerSample::Kind::DOWN, centre, {}});
    } else if (phase <= 10) {
      // Alternate directions so the boxes wrap both ways.
      const float sign = (frame / CYCLE) % 2 == 0 ? 1.0f : -1.0f;
      platform::Input::QueuePointer(
          {platform::PointerSample::Kind::MOVE, centre + platform::Vector2{0, sign * 30.0f * phase}, {}});
    } else if (phase == 11) {
      const float sign = (frame / CYCLE) % 2 == 0 ? 1.0f : -1.0f;
      platform::Input::QueuePointer(
          {platform::PointerSample::Kind::UP, centre + platform::Vector2{0, sign * 300.0f}, {}});
    }
    engine->RunFrame();
    ++frame;
  }
  state.counters["selections"] = selections;
}
BENCHMARK(BM_WheelDragAndFlingFrame)->Arg(1)->Arg(0)->ArgNames({"centring"})->Unit(benchmark::kMicrosecond);

// The wheel's own share: every box's slide step and the wheel's input step, without the rest of
// the frame (layout and the other components).
void BM_WheelSlideStep(benchmark::State& state) {
  auto engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
  tuvex::ListPositionCtrl* wheel = MakeWheel(false);
  int step = 0;
  for (auto _ : state) {
    if (step++ % 35 == 0) {
      for (const auto& box : wheel->listBoxes) box.Get()->setSlidingDistance({0, 400, 0}, 35);
    }
    for (const auto& box : wheel->listBoxes) box.Get()->StepSlide();
    benchmark::DoNotOptimize(wheel->GetClosest());
  }
}
BENCHMARK(BM_WheelSlideStep)->Unit(benchmark::kMicrosecond);

}  // namespace
