// Additive scene loads and unloads, the full reload, and the application-wide switches.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/Tweens.h"
#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Drives scene loads and unloads through whole engine frames and checks what happened, and in
// which order. The load and unload calls only start an operation; RunFrame carries it out, so
// tests look at the state both before and after a frame. Object callbacks, scene builders and
// scene events write to one shared journal, which makes their relative order comparable. The last
// test stands apart: it uses the static Application functions without the engine fixture.
platform::Routine AwaitLoad(std::shared_ptr<platform::SceneOperation> operation, int64_t* doneFrame) {
  // The operation is passed by value, so the coroutine keeps its own share of it while suspended.
  // doneFrame is a plain pointer, and its target must outlive the routine.
  co_await operation->AsWait();
  *doneFrame = platform::FrameCount();
}

// Gives each test a running engine with scene 0 loaded, holding Menu, and scene 1 registered but
// not loaded, holding Ring with its child Mat.
class SceneTest : public EngineTest {
 protected:
  // The base SetUp must come first, since the registrations use the engine. The journal is cleared
  // last, so tests do not see the entries of the initial load.
  void SetUp() override {
    EngineTest::SetUp();
    // The builder runs at each load, not at registration, so mainBuilds counts how often scene 0
    // was built.
    engine->Scenes().Register(0, "Main", [this] {
      ++mainBuilds;
      platform::CreateObject("Menu")->AddComponent<Recorder>("Menu", &journal)->recordUpdates = false;
    });
    engine->Scenes().Register(1, "Ring", [this] {
      // Written before any object exists, so it marks where the build begins.
      journal.push_back("ring.build");
      platform::GameObject* ring = platform::CreateObject("Ring");
      ring->AddComponent<Recorder>("Ring", &journal)->recordUpdates = false;
      platform::CreateObject("Mat", ring)->AddComponent<Recorder>("Mat", &journal)->recordUpdates = false;
    });
    engine->Scenes().SceneLoaded.Add([this](int i) { journal.push_back("loaded(" + std::to_string(i) + ")"); });
    engine->Scenes().SceneUnloaded.Add([this](int i) { journal.push_back("unloaded(" + std::to_string(i) + ")"); });
    platform::LoadScene(0);
    engine->RunFrame();
    journal.clear();
  }

  // SetUp's own load already brings this to 1; the tests' expected counts include it.
  int mainBuilds = 0;
};

TEST_F(SceneTest, AnAdditiveLoadCompletesInALaterFrameOnTopOfTheFirst) {
  auto operation = engine->Scenes().LoadSceneAdditiveAsync(1);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_TRUE(journal.empty()) << "nothing is built inside the starting call";
  engine->RunFrame();
  EXPECT_TRUE(operation->IsDone());
  // The parent comes before its child. The loaded event falls after every Awake and OnEnable but
  // before the first Start, so a handler runs when the objects exist but have not started.
  const Journal expected = {"ring.build",   "Ring.Awake", "Ring.OnEnable", "Mat.Awake",
                            "Mat.OnEnable", "loaded(1)",  "Ring.Start",    "Mat.Start"};
  EXPECT_EQ(journal, expected);
  // The "1:" prefix selects the scene by its index; Menu in scene 0 is found without one.
  EXPECT_NE(engine->FindPath("1:Ring/Mat"), nullptr);
  EXPECT_NE(engine->FindPath("Menu"), nullptr) << "the first scene stays";
  EXPECT_EQ(engine->Scenes().LoadedScenes().size(), 2u);
  EXPECT_EQ(mainBuilds, 1);
}

TEST_F(SceneTest, AnUnloadDestroysTheSceneThenAnnouncesIt) {
  engine->Scenes().LoadSceneAdditiveAsync(1);
  engine->RunFrame();
  platform::GameObject* mat = engine->FindPath("1:Ring/Mat");
  ASSERT_NE(mat, nullptr);
  float x = 0;
  // SetTarget ties the tween to mat, which is what lets the unload end it. Its lambdas hold x by
  // reference, so it must not run on after this test.
  platform::Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1, 1).SetTarget(mat);
  // A handler that unsubscribes itself while the event fires.
  platform::EventToken token = 0;
  int onceCalls = 0;
  // The lambda captures token by reference because Add returns the value only after the lambda is
  // built; a copy would still hold 0.
  token = engine->Scenes().SceneUnloaded.Add([&](int) {
    ++onceCalls;
    engine->Scenes().SceneUnloaded.Remove(token);
  });
  journal.clear();
  auto operation = engine->Scenes().UnloadSceneAsync(1);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_TRUE(journal.empty());
  engine->RunFrame();
  EXPECT_TRUE(operation->IsDone());
  // Both objects are disabled before either is destroyed, parent first each time. The event comes
  // last, so its handlers find the scene already gone.
  const Journal expected = {"Ring.OnDisable", "Mat.OnDisable", "Ring.OnDestroy", "Mat.OnDestroy", "unloaded(1)"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(engine->FindPath("1:Ring"), nullptr);
  EXPECT_NE(engine->FindPath("Menu"), nullptr);
  EXPECT_EQ(onceCalls, 1);
  EXPECT_EQ(platform::Tweens::ActiveCount(), 0) << "tweens on its objects die with them";
  EXPECT_EQ(engine->ExceptionCount(), 0u);

  // Loaded again, it is built afresh; unloading something not loaded is quiet.
  engine->Scenes().LoadSceneAdditiveAsync(1);
  engine->RunFrame();
  EXPECT_NE(engine->FindPath("1:Ring/Mat"), nullptr);
  engine->Scenes().UnloadSceneAsync(1);
  // This second request is made before a frame has carried out the first, and it must not announce
  // another unload.
  engine->Scenes().UnloadSceneAsync(1);
  engine->RunFrame();
  // The journal was not cleared in between, so the two entries are the earlier unload and this
  // one.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "unloaded(1)"), 2);
}

TEST_F(SceneTest, ARoutineCanAwaitTheLoad) {
  platform::GameObject* host = platform::CreateObject("Host");
  auto* component = host->AddComponent<Recorder>("Host", &journal);
  component->recordUpdates = false;
  int64_t doneFrame = -1;
  component->StartRoutine(AwaitLoad(engine->Scenes().LoadSceneAdditiveAsync(1), &doneFrame));
  // The load completes at the next frame's scene step; the routine resumes in that frame's
  // routine pass, not inside the starting call.
  const int64_t loadFrame = platform::FrameCount() + 1;
  EXPECT_EQ(doneFrame, -1);
  // Three frames are run although one should do: a routine that resumed late would then record a
  // higher frame number and fail the comparison.
  engine->RunFrames(3);
  EXPECT_EQ(doneFrame, loadFrame);
}

TEST_F(SceneTest, LoadSceneZeroReplacesEverythingAndDropsTheRing) {
  engine->Scenes().LoadSceneAdditiveAsync(1);
  engine->RunFrame();
  journal.clear();
  platform::LoadScene(0);
  engine->RunFrame();
  // One build from SetUp and one from this reload.
  EXPECT_EQ(mainBuilds, 2);
  EXPECT_EQ(engine->FindPath("1:Ring"), nullptr);
  EXPECT_NE(engine->FindPath("Menu"), nullptr);
  // Gives the position of an entry's first occurrence, or journal.size() if it is absent.
  auto at = [&](const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) - journal.begin();
  };
  // Proves that the unload was announced at all, before its position is used in the comparisons
  // below.
  ASSERT_LT(at("unloaded(1)"), static_cast<long>(journal.size()));
  EXPECT_LT(at("Mat.OnDestroy"), at("unloaded(1)"));
  EXPECT_LT(at("unloaded(1)"), at("loaded(0)"));
  EXPECT_LT(at("Menu.OnDestroy"), at("Menu.Awake")) << "the old menu goes before the new one wakes";
  EXPECT_EQ(engine->Scenes().LoadedScenes().size(), 1u);
}

// The low-memory handler is raised twice while subscribed and once after its removal, so the count
// must be 2 and not 3.
TEST(SceneApplication, SwitchesAndTheLowMemoryNotice) {
  EXPECT_FALSE(platform::Application::IsEditor());
  EXPECT_EQ(platform::Application::PlatformKind(), platform::RuntimePlatform::DESKTOP);
  const std::string version = platform::Application::AppVersion();
  ASSERT_FALSE(version.empty());
  EXPECT_TRUE(std::all_of(version.begin(), version.end(), [](char c) { return std::isdigit(c) || c == '.'; }))
      << version;

  platform::Application::SetSleepTimeout(platform::SleepTimeout::NEVER);
  EXPECT_EQ(platform::Application::GetSleepTimeout(), platform::SleepTimeout::NEVER);
  platform::Application::SetSleepTimeout(platform::SleepTimeout::SYSTEM);
  EXPECT_EQ(platform::Application::GetSleepTimeout(), platform::SleepTimeout::SYSTEM);

  int notices = 0;
  const auto token = platform::Application::LowMemory().Add([&] { ++notices; });
  platform::Application::RaiseLowMemory();
  platform::Application::RaiseLowMemory();
  // The handler refers to the local notices, so it must be gone before this test returns.
  platform::Application::LowMemory().Remove(token);
  platform::Application::RaiseLowMemory();
  EXPECT_EQ(notices, 2);
}

}  // namespace
