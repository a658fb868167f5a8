/*
 * Runs the frame loop and owns the life of objects, from creation or cloning through their hooks
 * to their release. RunFrame takes a fixed series of steps; each runs inside an error boundary
 * scope and is followed by FreeDestroyed. Destruction has three stages: Destroy marks the target
 * dead, finalizing sends OnDisable and OnDestroy and cuts it from its owner, and FreeDestroyed
 * releases the memory once no scope is open. Scenes and parent objects own the tree, while
 * components_ is a flat list of raw pointers that the passes walk by index.
 */
#include "platform/engine/Engine.h"

#include "platform/system/Services.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <thread>

#include "platform/core/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectPath.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/system/KeyValueStore.h"

namespace platform {
namespace {

Engine* current = nullptr;
// The engine that was current when the newest one started; that one's destructor makes it current
// again.
Engine* previous = nullptr;

// Windowed frames never report more than this, so a stall does not fling the game forward.
constexpr double MAX_DELTA = 1.0 / 3.0;
// Frame sums of 1/30 do not add up to round seconds exactly; waits allow for that.
constexpr double TIME_SLACK = 1e-6;

double SteadyNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemEpochNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The inner block closes the scope before FreeDestroyed runs, since that function returns without
// freeing while the boundary's depth is above 0.
template <class F>
void Step(Engine& engine, F&& f) {
  {
    ErrorBoundary::Scope scope;
    f();
  }
  engine.FreeDestroyed();
}

void CommitStore(const char* when) {
  // The store belongs to another module and may be missing in odd set-ups; never let it stop a frame.
  try {
    KeyValueStore::Instance().Commit();
  } catch (const std::exception& e) {
    LogError("store commit failed {}: {}", when, e.what());
  }
}

}  // namespace

std::vector<std::function<void(Engine&)>>& Engine::StartHooks() {
  // A function-local static is built on first use, so a hook can be added during static
  // initialisation, whatever the order of the source files.
  static std::vector<std::function<void(Engine&)>> hooks;
  return hooks;
}

void Engine::AddStartHook(std::function<void(Engine&)> hook) { StartHooks().push_back(std::move(hook)); }

Engine::Engine(EngineOptions options) : options_(std::move(options)), scenes_(std::make_unique<SceneManager>()) {
  if (current) LogError("a second engine was started while one runs; the newer one takes over");
  previous = current;
  // Set before ConnectServices, so that start hooks and the wall clock already find this engine
  // through Current and TryCurrent.
  current = this;
  // The rate is a divisor in the clock and sleep code, so zero or less is replaced by 30 here.
  if (options_.frameRate <= 0) options_.frameRate = 30;
  ErrorBoundary::ResetExceptionCount();
  ErrorBoundary::SetCurrentScene(0);
  realStart_ = SteadyNow();
  clockStart_ = options_.clockStart.value_or(SystemEpochNow());
  Screen::SetSize(options_.screenWidth, options_.screenHeight);
  ConnectServices();
}

void Engine::ConnectServices() {
  // Answers of the platform services and the network arrive through the frame loop, never
  // inside the call that asked for them.
  Services::SetHeadless(options_.headless);
  Services::SetWallClock([] { return Clock::NowEpochSeconds(); });
  for (const auto& hook : StartHooks()) hook(*this);
  // Each callback gets its own boundary run, so a failing one is reported by itself and the
  // remaining answers are still delivered.
  AddAsyncHook([] {
    Services::DrainPending(
        [](const Services::Callback& callback) { ErrorBoundary::Run("service callback", nullptr, callback); });
  });
}

Engine::~Engine() {
  shuttingDown_ = true;
  {
    ErrorBoundary::Scope scope;
    // The scenes go first, while this engine is still current, because OnDisable and OnDestroy
    // hooks may call the free functions. Routines, calls and destroys that those hooks leave
    // behind are dropped next.
    scenes_->DestroyAll();
    routines_.StopEverything();
    calls_.Clear();
    pendingDestroys_.clear();
  }
  FreeDestroyed();
  // Committed after the objects are gone, so that values written in their last hooks or
  // destructors are included.
  CommitStore("at shutdown");
  FlushLog();
  scenes_.reset();
  current = previous;
  previous = nullptr;
}

Engine& Engine::Current() {
  if (!current) {
    LogError("the engine was used before it was started");
    std::abort();
  }
  return *current;
}

Engine* Engine::TryCurrent() { return current; }

uint64_t Engine::ExceptionCount() const { return ErrorBoundary::ExceptionCount(); }

// ---- frame loop ----

void Engine::RunFrame() {
  // Taken before any work: the frame's delta and the wake-up time in SleepToFrameRate are both
  // measured from here.
  frameStart_ = SteadyNow();
  Step(*this, [&] {
    RunHooks(FrameStep::EVENTS);
    DeliverFocus();
  });
  // Clocks are not updated on this path. After a ten-second pause the next full frame measures the
  // whole gap, which UpdateClocks cuts to a third of a second.
  if (!options_.headless && !focused_ && !runInBackground_) {
    // Paused in the background: only events are read, game time stands still.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return;
  }
  Step(*this, [&] { UpdateClocks(); });
  Step(*this, [&] {
    scenes_->ProcessRequests();
    RunHooks(FrameStep::SCENES);
  });
  // Starts come after the scene requests and before the updates, so a component from a scene
  // loaded this frame can have its Start before its first Update.
  Step(*this, [&] { RunStarts(); });
  Step(*this, [&] { RunHooks(FrameStep::EVENT_SYSTEM); });
  Step(*this, [&] { RunUpdates(false); });
  Step(*this, [&] { RunHooks(FrameStep::HTTP_PUMP); });
  Step(*this, [&] {
    routines_.RunFramePass();
    // The delayed calls share the routines' pass number, which has to grow from frame to frame for
    // calls scheduled during a pass to become eligible.
    calls_.RunPass(routines_.FramePass());
    RunHooks(FrameStep::ASYNC);
  });
  Step(*this, [&] { RunHooks(FrameStep::ANIMATION); });
  Step(*this, [&] { RunUpdates(true); });
  // Destroys asked for during the updates are carried out before rendering; the end-of-frame step
  // repeats this for those asked for since.
  Step(*this, [&] { ProcessDestroys(); });
  Step(*this, [&] { RunHooks(FrameStep::RENDER); });
  Step(*this, [&] {
    routines_.RunEndOfFramePass();
    ProcessDestroys();
    RunHooks(FrameStep::END_OF_FRAME);
  });
  Step(*this, [&] {
    CommitStore("at the end of a frame");
    FlushLog();
    RunHooks(FrameStep::COMMIT);
  });
  if (!options_.headless) SleepToFrameRate();
}

void Engine::RunFrames(int64_t count) {
  for (int64_t i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

int64_t Engine::Advance(double seconds) {
  if (!(seconds > 0)) return 0;
  // Rounds up to whole frames: at 30 a second, 0.05 s is 1.5 frames and runs 2. The small
  // subtraction absorbs rounding error, so a product of 3.0000000001 gives 3 frames and not 4. A
  // zero, negative or NaN time has already returned 0.
  const auto frames = static_cast<int64_t>(std::ceil(seconds * options_.frameRate - 1e-9));
  RunFrames(frames);
  return frames;
}

void Engine::Run() {
  while (!quitRequested_) RunFrame();
}

int Engine::AddFrameHook(FrameStep step, std::function<void()> hook) {
  const int id = nextHookId_++;
  hooks_.push_back({id, step, std::move(hook)});
  return id;
}

void Engine::RemoveFrameHook(int id) {
  for (auto& hook : hooks_) {
    // Only the function is emptied, because a hook may remove itself or another while RunHooks
    // walks the list; RunHooks erases the entry after its loop.
    if (hook.id == id) hook.fn = nullptr;
  }
}

void Engine::RunHooks(FrameStep step) {
  // By index: a hook may add hooks (they run from the next frame on).
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (hooks_[i].step != step || !hooks_[i].fn) continue;
    // The copy keeps the callable alive if the hook removes itself, or adds hooks and makes the
    // vector move its entries.
    auto fn = hooks_[i].fn;
    ErrorBoundary::Run("frame hook", nullptr, fn);
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Engine::UpdateClocks() {
  ++time_.frameCount;
  const double period = 1.0 / options_.frameRate;
  double unscaled = period;
  if (options_.headless) {
    // Computed from the frame count and not summed, so rounding errors do not pile up: frame 90 at
    // 30 a second stands at 3 seconds.
    time_.unscaledTime = static_cast<double>(time_.frameCount) * period;
  } else {
    // The first windowed frame has no earlier start to measure from and reports one nominal
    // period. A stall of 2 s is reported as a third of a second.
    if (lastFrameStart_ >= 0) unscaled = std::min(frameStart_ - lastFrameStart_, MAX_DELTA);
    lastFrameStart_ = frameStart_;
    time_.unscaledTime += unscaled;
  }
  time_.unscaledDeltaTime = unscaled;
  time_.deltaTime = unscaled * time_.timeScale;
  // Scaled time is a running sum, so a change of scale affects only later frames. At scale 0 it
  // stands still while the unscaled time goes on.
  time_.time += time_.deltaTime;
}

void Engine::SetTimeScale(double scale) {
  // Written as a negated comparison so that NaN is refused too; 0 is allowed and pauses game time.
  if (!(scale >= 0) || !std::isfinite(scale)) {
    LogWarning("time scale {} refused", scale);
    return;
  }
  time_.timeScale = scale;
}

double Engine::RealtimeSinceStartup() const {
  // Depends on the frame count alone, which is what makes the headless wall clock in Clock
  // repeatable from run to run.
  if (options_.headless) return static_cast<double>(time_.frameCount) / options_.frameRate;
  return SteadyNow() - realStart_;
}

int Engine::LocalOffsetSeconds() const {
  if (options_.localOffsetSeconds) return *options_.localOffsetSeconds;
  if (options_.headless) return 0;
  // Asks for the system's offset directly; Clock::LocalOffsetSeconds would call back into this
  // function without end.
  return Clock::SystemOffsetSeconds(Clock::NowEpochSeconds());
}

void Engine::SleepToFrameRate() {
  // Measured from the start of the frame, so the work done counts: at 30 a second, a frame that
  // took 10 ms sleeps about 23 ms, and one that took 40 ms does not sleep.
  const double target = frameStart_ + 1.0 / options_.frameRate;
  const double wait = target - SteadyNow();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void Engine::DeliverFocus() {
  if (!pendingFocus_) return;
  const bool focused = *pendingFocus_;
  // Cleared before the hooks run, so a focus change requested inside one is kept for the next
  // frame.
  pendingFocus_.reset();
  if (focused == focused_) return;
  focused_ = focused;
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->IsAlive() || !c->awake_ || !c->gameObject_->ActiveInHierarchy()) continue;
    ErrorBoundary::Run("OnApplicationFocus", c, [&] { c->OnApplicationFocus(focused); });
  }
  // An unfocused windowed engine that may not run in the background never reaches the commit step,
  // so the store is saved here.
  if (!focused) CommitStore("on focus loss");
}

void Engine::RunStarts() {
  // The waiting components are mostly hidden screens, templates and queued moves, which wait for
  // many frames: the pass looks at them only after a change that may have readied one.
  if (!startsDue_) return;
  // Lowered before the pass, so a component registered or synced inside a Start can raise it
  // again.
  startsDue_ = false;
  bool started = false;
  // Components made inside a Start get theirs in the same pass, before any Update.
  for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
    std::vector<Ref<Component>> batch;
    // The swap leaves pendingStart_ empty, so components registered inside a Start are added there
    // and do not disturb the batch being walked.
    batch.swap(pendingStart_);
    std::vector<Ref<Component>> waiting;
    waiting.reserve(batch.size());
    started = false;
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c || c->finalized_ || c->started_) continue;
      // Not ready yet, because it is asleep, disabled or under an inactive object: it stays in the
      // queue, while destroyed or started ones drop out.
      if (!c->awake_ || !c->IsActiveAndEnabled()) {
        waiting.push_back(std::move(ref));
        continue;
      }
      // Set before the call, so Start is not called again if it throws or leads to another start
      // pass.
      c->started_ = true;
      started = true;
      ErrorBoundary::Run("Start", c, [&] { c->Start(); });
    }
    // Those still waiting go ahead of the ones just registered, which keeps the order of
    // registration.
    waiting.insert(waiting.end(), std::make_move_iterator(pendingStart_.begin()),
                   std::make_move_iterator(pendingStart_.end()));
    pendingStart_.swap(waiting);
    // A round without any Start ran no hook that could ready another component, so further rounds
    // would find the same.
    if (!started) break;
  }
  // Stopped by the round limit with starts still going: the next pass goes on.
  if (started && !pendingStart_.empty()) startsDue_ = true;
}

void Engine::RunUpdates(bool late) {
  // Components added during the pass wait for their Start; the list only grows meanwhile.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    // Checked afresh for each component, since an earlier Update in the same pass may have
    // destroyed, disabled or hidden this one.
    if (!c || !c->IsAlive() || !c->started_ || !c->enabled_ || !c->gameObject_->ActiveInHierarchy()) continue;
    if (late) {
      ErrorBoundary::Run("LateUpdate", c, [&] { c->LateUpdate(); });
    } else {
      ErrorBoundary::Run("Update", c, [&] { c->Update(); });
    }
  }
}

// ---- objects ----

void Engine::Register(Component* component) {
  // The pointer does not own; FreeDestroyed takes finalized components off this list before it
  // releases them.
  components_.push_back(component);
  pendingStart_.emplace_back(component);
  startsDue_ = true;
  ++componentsVersion_;
}

void Engine::SyncComponent(Component* c) {
  // Any sync of a component that has not started may have readied it, so the next RunStarts has to
  // look.
  if (c && !c->started_) startsDue_ = true;
  if (!c || !c->IsAlive() || c->finalized_ || !c->gameObject_) return;
  GameObject* g = c->gameObject_;
  // Waking needs only an active object: a disabled component still gets Awake, but no OnEnable.
  if (g->ActiveInHierarchy() && !c->awake_) {
    c->awake_ = true;
    ErrorBoundary::Run("Awake", c, [&] { c->Awake(); });
    // Awake may have destroyed its own component, which must then get no OnEnable.
    if (!c->IsAlive()) return;
  }
  // Worked out after Awake, which may itself have changed the enabled flag or the object's
  // activity.
  const bool should = c->enabled_ && g->ActiveInHierarchy();
  if (should && !c->enableNotified_) {
    // Recorded before the hook runs, so a component that disables itself inside OnEnable is seen
    // as notified and gets its OnDisable.
    c->enableNotified_ = true;
    ErrorBoundary::Run("OnEnable", c, [&] { c->OnEnable(); });
  } else if (!should && c->enableNotified_) {
    c->enableNotified_ = false;
    ErrorBoundary::Run("OnDisable", c, [&] { c->OnDisable(); });
  }
}

Scene* Engine::SceneForNewRoot() const {
  Scene* scene = scenes_->GetScene(ErrorBoundary::CurrentScene());
  // A new root goes to the scene of the code now running; if that scene is missing or no longer
  // loaded, scene 0 takes it.
  return scene && scene->IsLoaded() ? scene : scenes_->GetScene(0);
}

void Engine::SetTargetFrameRate(double fps) {
  // The negated test drops NaN along with zero and negative rates, and an unchanged rate returns
  // before the headless warning.
  if (!(fps > 0) || fps == options_.frameRate) return;
  if (options_.headless) {
    LogWarning("engine: headless frames stay at {} a second; a rate of {} is ignored", options_.frameRate, fps);
    return;
  }
  options_.frameRate = fps;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  // The caller gets a plain pointer; ownership moves to the parent's child list or the scene's
  // root list below.
  GameObject* object = owned.get();
  if (parent && (!parent->IsAlive() || !parent->attached_)) {
    LogWarning("CreateObject: the parent of {} is destroyed; it becomes a root", object->Name());
    parent = nullptr;
  }
  if (parent) {
    object->parent_ = parent;
    object->scene_ = parent->scene_;
    parent->children_.push_back(std::move(owned));
  } else {
    Scene* scene = SceneForNewRoot();
    object->scene_ = scene->Index();
    scene->roots_.push_back(std::move(owned));
  }
  // Attached before the activity is worked out, as the object is by then in its owner's list.
  object->attached_ = true;
  object->RefreshActivity();
  return object;
}

void Engine::Destroy(Object* target, double delay) {
  if (!target || !target->IsAlive()) return;
  if (delay > 0) {
    // The target stays fully alive until the delay is over. The entry holds its token, so nothing
    // dangles if it is destroyed earlier, and the due time is in scaled game time.
    pendingDestroys_.push_back({target->Token(), time_.time + delay, true});
    return;
  }
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    // The object counts as dead at once, but its OnDisable and OnDestroy wait for ProcessDestroys.
    object->KillRecursive();
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    component->MarkDead();
  }
  routines_.StopInactiveOwners();
  pendingDestroys_.push_back({target->Token(), 0, false});
}

void Engine::DestroyImmediate(Object* target) {
  // Tests the memory and not IsAlive, so an object that Destroy has already marked dead can still
  // be finalized now.
  if (!target || !target->Token()->memory) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    FinalizeObject(object);
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    FinalizeComponent(component);
  }
  ErrorBoundary::AfterDispatch();
}

void Engine::ProcessDestroys() {
  // An OnDestroy hook may destroy more objects, which land in the emptied list and are handled in
  // the next round. After 16 rounds the rest waits for the next call.
  for (int round = 0; round < 16 && !pendingDestroys_.empty(); ++round) {
    std::vector<PendingDestroy> batch;
    batch.swap(pendingDestroys_);
    std::vector<PendingDestroy> later;
    bool any = false;
    for (auto& entry : batch) {
      Object* memory = entry.token->memory;
      // Memory already released, for instance because a parent went first: the entry is simply
      // dropped.
      if (!memory) continue;
      // Put back only if timed, alive and not yet due. With a due time of 2.0, a clock at
      // 1.9999999 counts as having reached it.
      if (entry.timed && entry.token->target && time_.time + TIME_SLACK < entry.due) {
        later.push_back(entry);
        continue;
      }
      any = true;
      if (auto* object = dynamic_cast<GameObject*>(memory)) {
        FinalizeObject(object);
      } else if (auto* component = dynamic_cast<Component*>(memory)) {
        FinalizeComponent(component);
      }
    }
    later.insert(later.end(), pendingDestroys_.begin(), pendingDestroys_.end());
    pendingDestroys_.swap(later);
    // The whole batch was either waiting or already gone, so no hook ran and another round would
    // change nothing.
    if (!any) break;
  }
}

void Engine::FinalizeObject(GameObject* object) {
  if (!object || object->finalized_) return;
  object->KillRecursive();
  routines_.StopInactiveOwners();
  {
    ErrorBoundary::Scope scope(object);
    // The whole subtree hears OnDisable first, parent first, then OnDestroy.
    std::vector<GameObject*> order;
    // Pushing children in reverse makes the stack give them back in list order: A with children B
    // and C, where B holds D, comes out as A, B, D, C.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      order.push_back(g);
      for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) {
        if (!(*it)->finalized_) stack.push_back(it->get());
      }
    }
    // The whole subtree is flagged before any hook runs, so a hook that calls DestroyImmediate on
    // one of these objects returns at once and nothing is finalized twice.
    for (GameObject* g : order) g->finalized_ = true;
    // Collected up front as pointers to the components themselves, which stay valid if a hook
    // makes an object's component vector grow.
    std::vector<Component*> components;
    for (GameObject* g : order) {
      for (auto& c : g->components_) {
        if (!c->finalized_) components.push_back(c.get());
      }
    }
    for (Component* c : components) {
      c->finalized_ = true;
      if (!c->enableNotified_) continue;
      c->enableNotified_ = false;
      ErrorBoundary::Run("OnDisable", c, [&] { c->OnDisable(); });
    }
    for (Component* c : components) {
      // A component that never woke gets no OnDestroy, since it had no Awake to undo.
      if (!c->awake_ || c->destroyCalled_) continue;
      c->destroyCalled_ = true;
      ErrorBoundary::Run("OnDestroy", c, [&] { c->OnDestroy(); });
    }
    for (GameObject* g : order) g->activeInHierarchy_ = false;
    // Only the top object is cut from its owner; the descendants stay in its child lists and are
    // released with it.
    if (auto* siblings = object->Siblings()) {
      auto it = std::find_if(siblings->begin(), siblings->end(), [object](const auto& p) { return p.get() == object; });
      if (it != siblings->end()) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        siblings->erase(it);
        owned->attached_ = false;
        // Kept and not freed here, because the call may have come from a method of this very
        // object or one of its components.
        Bury(std::move(owned));
      }
    }
  }
}

void Engine::FinalizeComponent(Component* c) {
  if (!c || c->finalized_) return;
  c->MarkDead();
  c->finalized_ = true;
  routines_.StopInactiveOwners();
  ErrorBoundary::Scope scope(c);
  if (c->enableNotified_) {
    c->enableNotified_ = false;
    ErrorBoundary::Run("OnDisable", c, [&] { c->OnDisable(); });
  }
  if (c->awake_ && !c->destroyCalled_) {
    c->destroyCalled_ = true;
    ErrorBoundary::Run("OnDestroy", c, [&] { c->OnDestroy(); });
  }
  GameObject* g = c->gameObject_;
  if (!g || g->finalized_) return;  // goes with its object
  auto& list = g->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  // Tells the object that its component list has changed, as is also done after each component
  // added in CloneTree.
  g->ComponentsChanged();
  Bury(std::move(owned));
}

void Engine::Bury(std::unique_ptr<GameObject> object) { deadObjects_.push_back(std::move(object)); }
void Engine::Bury(std::unique_ptr<Component> component) { deadComponents_.push_back(std::move(component)); }

void Engine::FreeDestroyed() {
  // With a scope open, a hook further up the call stack may still be using a dead object, so
  // freeing waits for a later call.
  if (ErrorBoundary::Depth() > 0) return;
  if (deadObjects_.empty() && deadComponents_.empty()) return;
  // Has to come before the release, because the test reads each component and would otherwise
  // touch freed memory.
  std::erase_if(components_, [](Component* c) { return c->finalized_; });
  // Destructors may bury more (a component owning objects); loop until quiet.
  for (int round = 0; round < 8 && (!deadObjects_.empty() || !deadComponents_.empty()); ++round) {
    ++componentsVersion_;  // what was found among the components may be freed now
    // Moved into locals first, so that whatever the destructors bury goes into the members and is
    // handled in the next round.
    auto objects = std::move(deadObjects_);
    auto components = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
    // Components removed singly go before the objects, so an owner buried in the same batch still
    // exists while they are destroyed.
    components.clear();
    objects.clear();
  }
}

// ---- instantiate ----

namespace {

// Reserves a token for each object and component of the tree before the first copy is made, since
// a component may refer to a part that is cloned only later.
void ReserveTree(const GameObject& source, CloneScope& scope) {
  scope.Reserve(source.Token());
  for (Component* c : source.Components()) scope.Reserve(c->Token());
  for (int i = 0; i < source.ChildCount(); ++i) ReserveTree(*source.GetChild(i), scope);
}

}  // namespace

std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& source, CloneScope& scope,
                                              std::vector<std::pair<Component*, const Component*>>& copies) {
  auto clone = std::unique_ptr<GameObject>(new GameObject(source.name_, scope.Reserved(source.Token())));
  clone->activeSelf_ = source.activeSelf_;
  for (Component* c : source.Components()) {
    std::unique_ptr<Component> copy;
    ErrorBoundary::Run("Clone", c, [&] { copy = c->Clone(); });
    // Null covers both a type without a copier and a copy that failed inside the boundary; the
    // rest of the tree is cloned all the same.
    if (!copy) {
      LogWarning("Instantiate: {} cannot be copied; the copy of {} goes without it", c->TypeName(), source.Path());
      continue;
    }
    copy->gameObject_ = clone.get();
    // The copy constructor of Component takes over neither the object nor the copier. Without this
    // line a copy could not be cloned in its turn.
    copy->copier_ = c->copier_;
    copies.emplace_back(copy.get(), c);
    clone->components_.push_back(std::move(copy));
    clone->ComponentsChanged();
  }
  for (int i = 0; i < source.ChildCount(); ++i) {
    auto child = CloneTree(*source.GetChild(i), scope, copies);
    child->parent_ = clone.get();
    // Children are attached here, but the top of the clone is attached only by Instantiate, once
    // it has an owner.
    child->attached_ = true;
    clone->children_.push_back(std::move(child));
  }
  return clone;
}

void Engine::RegisterTree(GameObject* object) {
  for (auto& c : object->components_) Register(c.get());
  for (auto& child : object->children_) RegisterTree(child.get());
}

GameObject* Engine::Instantiate(const GameObject* source, GameObject* parent, bool keepWorld) {
  if (!source || !source->IsAlive()) {
    LogWarning("Instantiate of a destroyed or missing object");
    return nullptr;
  }
  std::vector<std::pair<Component*, const Component*>> copies;
  std::unique_ptr<GameObject> clone;
  {
    ErrorBoundary::Scope busy(source);
    CloneScope scope;
    ReserveTree(*source, scope);
    clone = CloneTree(*source, scope, copies);
  }
  clone->name_ = source->name_ + "(Clone)";
  GameObject* object = clone.get();
  // A dead or detached parent is not an error: the copy becomes a root instead.
  if (parent && (!parent->IsAlive() || !parent->attached_)) parent = nullptr;
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(std::move(clone));
    object->SetSceneRecursive(parent->scene_);
  } else {
    Scene* scene = SceneForNewRoot();
    scene->roots_.push_back(std::move(clone));
    object->SetSceneRecursive(scene->Index());
  }
  object->attached_ = true;
  // Registered before any hook runs, so the copies are already in the engine's lists when they
  // wake.
  RegisterTree(object);
  {
    ErrorBoundary::Scope scope(object);
    // All copies get OnCloned before RefreshActivity, so that none wakes while another part of the
    // tree has yet to take over its source's state.
    for (auto& [copy, original] : copies) {
      ErrorBoundary::Run("OnCloned", copy,
                         [&, copy = copy, original = original] { copy->OnCloned(*original, keepWorld); });
    }
    object->RefreshActivity();
  }
  ErrorBoundary::AfterDispatch();
  return object;
}

GameObject* Engine::Instantiate(std::string_view templateName, GameObject* parent, bool keepWorld) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) return Generate(templateName, parent);
  GameObject* root = nullptr;
  // Copied because the builder may register a template under the same name and so replace the
  // stored function while it runs.
  auto builder = it->second;
  ErrorBoundary::Run("template builder", parent, [&] { root = builder(parent); });
  if (root && root->IsAlive()) {
    root->SetName(root->Name() + "(Clone)");
    return root;
  }
  return nullptr;
}

GameObject* Engine::Generate(std::string_view key, GameObject* parent) {
  // The longest prefix that matches serves the key.
  const TemplateGenerator* generator = nullptr;
  std::size_t matched = 0;
  for (const auto& [prefix, candidate] : templateGenerators_)
    if (key.starts_with(prefix) && prefix.size() >= matched) {
      generator = &candidate;
      matched = prefix.size();
    }
  GameObject* root = nullptr;
  if (generator) {
    auto build = *generator;
    const std::string name(key);
    ErrorBoundary::Run("template generator", parent, [&] { root = build(name, parent); });
  }
  if (!root || !root->IsAlive()) {
    // Each missing key is remembered and warned about once, so code that asks every frame does not
    // flood the log.
    if (std::find(templateMisses_.begin(), templateMisses_.end(), key) == templateMisses_.end()) {
      templateMisses_.emplace_back(key);
      LogWarning("Instantiate: no template named {}", key);
    }
    return nullptr;
  }
  const std::size_t slash = key.rfind('/');
  // The part after the last slash names the object: "ui/list/row" becomes "row(Clone)", and a key
  // without a slash is used whole.
  root->SetName(std::string(slash == std::string_view::npos ? key : key.substr(slash + 1)) + "(Clone)");
  return root;
}

void Engine::RegisterTemplateGenerator(std::string prefix, TemplateGenerator generator) {
  templateGenerators_[std::move(prefix)] = std::move(generator);
}

void Engine::RegisterTemplate(std::string name, TemplateBuilder builder) {
  templates_[std::move(name)] = std::move(builder);
}

bool Engine::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

// ---- queries ----

namespace {

GameObject* FindActiveIn(GameObject* object, std::string_view name) {
  // An inactive or dead object hides its whole subtree. Otherwise the search goes depth first,
  // with a parent tried before its children, and the first match wins.
  if (!object->IsAlive() || !object->ActiveInHierarchy()) return nullptr;
  if (object->Name() == name) return object;
  for (int i = 0; i < object->ChildCount(); ++i) {
    if (GameObject* found = FindActiveIn(object->GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* Engine::FindActive(std::string_view name) const {
  for (Scene* scene : scenes_->LoadedScenes()) {
    for (GameObject* root : scene->Roots()) {
      if (GameObject* found = FindActiveIn(root, name)) return found;
    }
  }
  return nullptr;
}

GameObject* Engine::FindPath(std::string_view path) const {
  auto parsed = ObjectPath::Parse(path);
  if (!parsed) return nullptr;
  Scene* scene = scenes_->GetScene(parsed->scene);
  if (!scene || !scene->IsLoaded()) return nullptr;
  GameObject* at = ObjectPath::Pick(scene->Roots(), parsed->segments.front());
  // Walks down one segment per level and stops with null as soon as a level has no match. Unlike
  // FindActive, it does no activity check of its own.
  for (std::size_t i = 1; at && i < parsed->segments.size(); ++i) {
    std::vector<GameObject*> children;
    for (int c = 0; c < at->ChildCount(); ++c) children.push_back(at->GetChild(c));
    at = ObjectPath::Pick(children, parsed->segments[i]);
  }
  return at;
}

// ---- free forms ----

GameObject* CreateObject(std::string name, GameObject* parent) {
  // The free forms go through Current, so calling one while no engine runs logs an error and
  // aborts.
  return Engine::Current().CreateObject(std::move(name), parent);
}
void Destroy(Object* target, double delay) { Engine::Current().Destroy(target, delay); }
void DestroyImmediate(Object* target) { Engine::Current().DestroyImmediate(target); }
GameObject* Instantiate(const GameObject* source, GameObject* parent, bool keepWorld) {
  return Engine::Current().Instantiate(source, parent, keepWorld);
}
GameObject* Instantiate(std::string_view templateName, GameObject* parent, bool keepWorld) {
  return Engine::Current().Instantiate(templateName, parent, keepWorld);
}
GameObject* FindActive(std::string_view name) { return Engine::Current().FindActive(name); }
void SetRunInBackground(bool run) { Engine::Current().SetRunInBackground(run); }
void LoadScene(int index) { Engine::Current().Scenes().LoadScene(index); }

}  // namespace platform
