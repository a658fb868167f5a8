#pragma once
// The frame loop and the object world it drives: scenes and their objects, component hooks,
// routines, delayed calls, destroys, focus and time. One engine exists at a time and game code
// reaches it through Engine::Current() or the free functions below. Windowed it runs on real
// time at the frame rate; headless (and in tests) every frame is exactly one frame period, so
// tests can step it frame by frame with RunFrames or Advance.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace platform {

// The points in a frame where other modules plug in their work, in frame order.
enum class FrameStep {
  EVENTS,        // 1: window and input events
  SCENES,        // 3: after the scene loads
  EVENT_SYSTEM,  // 5: pointer dispatch
  HTTP_PUMP,     // 7
  ASYNC,         // 8: after routines and delayed calls: async completions
  ANIMATION,     // 9: tweens, animators, timelines, particles
  RENDER,        // 12: layout and drawing
  END_OF_FRAME,  // 13: after end-of-frame routines
  COMMIT,        // 14: after the store commit and log flush
};

struct EngineOptions {
  bool headless = true;
  double frameRate = 30;
  // Headless: the wall clock's start (UTC epoch seconds); unset = the real time at start-up.
  std::optional<int64_t> clockStart;
  // Local zone offset; unset = UTC when headless, the system zone when windowed.
  std::optional<int> localOffsetSeconds;
  int screenWidth = 1080;
  int screenHeight = 1920;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  // Destroys every object (their OnDisable and OnDestroy run) and commits the store.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  const EngineOptions& Options() const { return options_; }
  bool IsHeadless() const { return options_.headless; }

  // One whole frame, steps 1 to 15.
  void RunFrame();
  void RunFrames(int64_t count);
  // Runs whole frames until at least seconds of frame time have passed; returns how many.
  int64_t Advance(double seconds);
  // Runs frames until quit is requested (windowed main loop).
  void Run();

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Delivered as OnApplicationFocus at the next events step; losing focus commits the store.
  void SetFocus(bool focused) { pendingFocus_ = focused; }
  bool HasFocus() const { return focused_; }
  void SetRunInBackground(bool run) { runInBackground_ = run; }
  // Windowed, the rate the loop paces itself to. Headless frames stay one fixed period each, as
  // the virtual clock counts them; a different rate there is logged and ignored.
  void SetTargetFrameRate(double fps);
  bool RunInBackground() const { return runInBackground_; }

  // Hooks run behind the error boundary at their step, in the order added.
  int AddFrameHook(FrameStep step, std::function<void()> hook);
  // Modules above the engine that must run in every engine's frames (the HTTP pump) register
  // here once, usually from a static initialiser; each engine runs them as it starts.
  static void AddStartHook(std::function<void(Engine&)> hook);

  // The HTTP module's pump (step 7).
  int AddPumpHook(std::function<void()> hook) { return AddFrameHook(FrameStep::HTTP_PUMP, std::move(hook)); }
  // Async completions (step 8, after routines and delayed calls).
  int AddAsyncHook(std::function<void()> hook) { return AddFrameHook(FrameStep::ASYNC, std::move(hook)); }
  void RemoveFrameHook(int id);

  const TimeState& Times() const { return time_; }
  void SetTimeScale(double scale);
  double RealtimeSinceStartup() const;
  // Virtual wall clock start when headless.
  int64_t ClockStart() const { return clockStart_; }
  int LocalOffsetSeconds() const;

  // A parentless object becomes a root of the scene of the object whose callback made it.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Dead at once (references null, queries skip it; a delay keeps it alive that long in game
  // time); its OnDisable/OnDestroy run at the destroy step; freed once the dispatch unwinds.
  void Destroy(Object* target, double delay = 0);
  // Hooks at once; safe inside the target's own callbacks.
  void DestroyImmediate(Object* target);
  // Deep copy of a live subtree, named source + "(Clone)", references inside remapped.
  GameObject* Instantiate(const GameObject* source, GameObject* parent = nullptr, bool keepWorld = false);
  // Builds a registered template under parent and names its root "<name>(Clone)".
  GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr, bool keepWorld = false);
  using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;
  void RegisterTemplate(std::string name, TemplateBuilder builder);
  bool HasTemplate(std::string_view name) const;
  // Builds the templates of every key under prefix ("Chars1/") that has none of its own; the
  // root is named after the key's last segment ("Punch(Clone)"). A null root is a miss, logged
  // once per key.
  using TemplateGenerator = std::function<GameObject*(std::string_view key, GameObject* parent)>;
  void RegisterTemplateGenerator(std::string prefix, TemplateGenerator generator);

  // First active object of that name in any scene.
  GameObject* FindActive(std::string_view name) const;
  // "SafeArea/Main/NewGame", "1:Ring/Camera", "Row[2]" (the third object named Row, counting
  // from 0); inactive ones are found, destroyed ones are not.
  GameObject* FindPath(std::string_view path) const;

  // Moves on whenever a component joins the engine or leaves it, so that a caller may keep what
  // it found among them until then.
  uint64_t ComponentsVersion() const { return componentsVersion_; }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (!c || !c->IsAlive()) continue;
      if (!includeInactive && !c->GetGameObject()->ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : components_) {
      if (!c || !c->IsAlive()) continue;
      if (!includeInactive && !c->GetGameObject()->ActiveInHierarchy()) continue;
      if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }

  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Calls() { return calls_; }
  SceneManager& Scenes() { return *scenes_; }

  uint64_t ExceptionCount() const;

  // Frees what died during a dispatch; the error boundary calls it when the stack is clear.
  void FreeDestroyed();

 private:
  GameObject* Generate(std::string_view key, GameObject* parent);
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  struct Hook {
    int id;
    FrameStep step;
    std::function<void()> fn;
  };
  struct PendingDestroy {
    std::shared_ptr<LifeToken> token;
    double due;
    bool timed;
  };

  void RunHooks(FrameStep step);
  void ConnectServices();
  void UpdateClocks();
  void DeliverFocus();
  void RunStarts();
  void RunUpdates(bool late);
  void ProcessDestroys();
  void SleepToFrameRate();

  // Bookkeeping called by objects and components.
  void Register(Component* component);
  void SyncComponent(Component* component);
  void FinalizeObject(GameObject* object);
  void FinalizeComponent(Component* component);
  void Bury(std::unique_ptr<GameObject> object);
  void Bury(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> CloneTree(const GameObject& source, class CloneScope& scope,
                                        std::vector<std::pair<Component*, const Component*>>& copies);
  void RegisterTree(GameObject* object);
  // The scene a new root object joins: the one whose code is running, or scene 0 when that one
  // is gone or not loaded.
  Scene* SceneForNewRoot() const;

  static std::vector<std::function<void(Engine&)>>& StartHooks();

  EngineOptions options_;
  TimeState time_;
  int64_t clockStart_ = 0;
  double realStart_ = 0;
  double lastFrameStart_ = -1;
  double frameStart_ = 0;

  bool quitRequested_ = false;
  bool focused_ = true;
  std::optional<bool> pendingFocus_;
  bool runInBackground_ = false;

  std::vector<Hook> hooks_;
  int nextHookId_ = 1;

  std::unique_ptr<SceneManager> scenes_;
  RoutineScheduler routines_;
  DelayedCalls calls_;

  std::vector<Component*> components_;  // creation order; null slots compacted when freed
  std::vector<Ref<Component>> pendingStart_;
  // Whether a component was made, woken or enabled since the last start pass looked: only such a
  // change lets a waiting component start.
  bool startsDue_ = false;
  uint64_t componentsVersion_ = 0;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, TemplateGenerator, std::less<>> templateGenerators_;
  std::vector<std::string> templateMisses_;
  bool shuttingDown_ = false;
};

// Free forms of the engine's object services, for game code.
GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
void Destroy(Object* target, double delay = 0);
void DestroyImmediate(Object* target);
GameObject* Instantiate(const GameObject* source, GameObject* parent = nullptr, bool keepWorld = false);
GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr, bool keepWorld = false);
GameObject* FindActive(std::string_view name);
void SetRunInBackground(bool run);
void LoadScene(int index);

}  // namespace platform
