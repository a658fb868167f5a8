// Routines and delayed calls: when each awaitable resumes, how routines stop, and time scale 0.
#include <stdexcept>

#include "platform/engine/OperationTable.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Frame numbers at which a routine passed each point.
using Marks = std::vector<int64_t>;

void Mark(Marks* marks) { marks->push_back(platform::FrameCount()); }

// Leaves one mark when started and another when resumed, so the second entry is the frame at which
// the wait ended. The wait is taken by value and thus lives in the routine, not in the caller.
Routine WaitOnce(platform::Wait wait, Marks* marks) {
  Mark(marks);
  co_await std::move(wait);
  Mark(marks);
}

// Counts its destruction, so that a test can see a stopped routine's locals go.
struct Sentinel {
  int* destroyed;
  ~Sentinel() { ++*destroyed; }
};

// Has no end of its own, so its Sentinel can go only when the routine is stopped. It marks once on
// starting and once in each further frame.
Routine Forever(Marks* marks, int* destroyed) {
  Sentinel sentinel{destroyed};
  while (true) {
    Mark(marks);
    co_await platform::NextFrame();
  }
}

class Owner : public platform::Component {
 public:
  // Shared by Ping and by the routine tests' way of counting: each entry is the frame number of
  // one call.
  Marks marks;
  int calls = 0;
  // Counts past the owner's own life, for tests that destroy it.
  static inline int totalPings = 0;
  void Ping() {
    ++calls;
    ++totalPings;
    marks.push_back(platform::FrameCount());
  }
};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The counter is static and survives from one test to the next, so it has to be reset here.
    Owner::totalPings = 0;
    object = platform::CreateObject("Owner");
    owner = object->AddComponent<Owner>();
  }
  GameObject* object = nullptr;
  Owner* owner = nullptr;
};

TEST_F(RoutineTest, EachAwaitableResumesAtItsFrame) {
  struct Case {
    const char* name;
    platform::Wait wait;
    int64_t resumeFrame;
  };
  // A frame lasts 1/30 s, so one second ends at frame 30 and half a second at frame 15. A wait of
  // zero seconds still takes a frame, while EndOfFrame resumes within frame 1 because it was
  // started before that frame.
  const std::vector<Case> cases = {
      {"NextFrame", platform::NextFrame(), 1},
      {"WaitForSeconds(0)", platform::WaitForSeconds(0), 1},
      {"WaitForSeconds(1)", platform::WaitForSeconds(1), 30},
      {"WaitForSeconds(0.5)", platform::WaitForSeconds(0.5), 15},
      {"WaitForSecondsRealtime(2)", platform::WaitForSecondsRealtime(2), 60},
      {"EndOfFrame", platform::EndOfFrame(), 1},
      {"WaitUntil(frame 5)", platform::WaitUntil([] { return platform::FrameCount() >= 5; }), 5},
      {"WaitWhile(frame < 7)", platform::WaitWhile([] { return platform::FrameCount() < 7; }), 7},
  };
  for (const auto& c : cases) {
    // A fresh engine per case, so that every case counts frames from 0.
    engine.reset();
    // Assigning without the reset above would construct the new engine while the old one still
    // lived.
    engine = std::make_unique<platform::Engine>(platform::EngineOptions{});
    // The fixture's own object and owner went with the first engine, so each case needs a new
    // owner.
    auto* fresh = platform::CreateObject("Owner")->AddComponent<Owner>();
    Marks marks;
    RoutineHandle handle = fresh->StartRoutine(WaitOnce(c.wait, &marks));
    ASSERT_EQ(marks.size(), 1u) << c.name << ": the first segment runs inside StartRoutine";
    // Runs past the longest case, which ends at frame 60.
    engine->RunFrames(70);
    ASSERT_EQ(marks.size(), 2u) << c.name;
    EXPECT_EQ(marks[1], c.resumeFrame) << c.name;
    EXPECT_FALSE(handle.IsRunning()) << c.name;
  }
}

class EndOfFrameProbe : public platform::Component {
 public:
  Journal* journal = nullptr;
  bool started = false;

 protected:
  // Static, and given the journal as an argument, so the suspended routine does not hold the
  // component's this pointer.
  static Routine AtEnd(Journal* journal) {
    co_await platform::EndOfFrame();
    journal->push_back("end of frame");
  }
  void Update() override {
    journal->push_back("Update");
    // Started in the first Update only, so the second frame has no "end of frame" entry.
    if (!started) {
      started = true;
      StartRoutine(AtEnd(journal));
    }
  }
  void LateUpdate() override { journal->push_back("LateUpdate"); }
};

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  auto* probe = object->AddComponent<EndOfFrameProbe>();
  probe->journal = &journal;
  engine->RunFrames(2);
  EXPECT_EQ(journal, (Journal{"Update", "LateUpdate", "end of frame", "Update", "LateUpdate"}));
}

TEST_F(RoutineTest, OwnerDeactivationStopsForGoodButDisablingTheComponentDoesNot) {
  Marks marks;
  int destroyed = 0;
  RoutineHandle handle = owner->StartRoutine(Forever(&marks, &destroyed));
  engine->RunFrames(2);
  // The count of 5 below is one mark at the start, two from the frames before this and two from
  // those after it.
  owner->SetEnabled(false);
  engine->RunFrames(2);
  EXPECT_EQ(marks.size(), 5u) << "a disabled component keeps its routines";
  EXPECT_TRUE(handle.IsRunning());

  GameObject* parent = platform::CreateObject("Parent");
  object->SetParent(parent);
  // Deactivating an ancestor stops the routine just as deactivating the owner itself would, inside
  // this call and without waiting for a frame.
  parent->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(destroyed, 1) << "the stopped routine's locals are destroyed";
  parent->SetActive(true);
  engine->RunFrames(3);
  EXPECT_EQ(marks.size(), 5u) << "a stopped routine never resumes";
}

TEST_F(RoutineTest, StartingOnAnInactiveOwnerIsRefused) {
  object->SetActive(false);
  Marks marks;
  // The body of a refused routine does not run at all, not even up to its first await, and the
  // returned handle is invalid.
  RoutineHandle handle = platform::StartRoutine(owner, WaitOnce(platform::NextFrame(), &marks));
  EXPECT_FALSE(handle.IsValid());
  EXPECT_TRUE(marks.empty());
  EXPECT_TRUE(LogContains("refused: Owner (Owner) is inactive"));
}

TEST_F(RoutineTest, StopByNameHandleAndAll) {
  Marks a, b, c;
  int destroyed = 0;
  owner->StartRoutine("blink", Forever(&a, &destroyed));
  RoutineHandle second = owner->StartRoutine("pulse", Forever(&b, &destroyed));
  // Shares its name with the routine before it, so stopping by handle must end that one and leave
  // this one running.
  owner->StartRoutine("pulse", Forever(&c, &destroyed));
  engine->RunFrame();
  owner->StopRoutine("blink");
  EXPECT_EQ(destroyed, 1);
  platform::StopRoutine(second);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(engine->Routines().RunningCount(owner), 1u);
  owner->StopAllRoutines();
  EXPECT_EQ(destroyed, 3);
  engine->RunFrames(2);
  // One mark from starting and one from the single frame before the stops; the two later frames
  // add none.
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(b.size(), 2u);
  EXPECT_EQ(c.size(), 2u);
}

Routine Fails(Marks* marks) {
  co_await platform::WaitForSeconds(0.1);
  Mark(marks);
  throw std::runtime_error("routine broke");
}

Routine FailsAtOnce() {
  throw std::logic_error("broke before suspending");
  // Never reached, but it makes the function a coroutine. Without it, the exception would leave
  // the plain call in AwaitNested instead of arising in an awaited routine.
  co_return;
}

Routine AwaitHandle(RoutineHandle awaited, Marks* marks) {
  co_await awaited;
  Mark(marks);
}

Routine AwaitNested(Marks* marks) {
  co_await FailsAtOnce();
  Mark(marks);
}

// A failed routine counts as finished for whoever awaits it, and its exception goes to the log
// instead of the awaiter. Otherwise one throw would leave the awaiter suspended for good.
TEST_F(RoutineTest, AwaiterResumesWhenTheAwaitedRoutineThrows) {
  Marks failed, waited;
  RoutineHandle failing = owner->StartRoutine(Fails(&failed));
  owner->StartRoutine(AwaitHandle(failing, &waited));
  engine->RunFrames(5);
  ASSERT_EQ(failed.size(), 1u);
  ASSERT_EQ(waited.size(), 1u);
  EXPECT_EQ(waited[0], failed[0]) << "resumed in the same pass as the failure";
  EXPECT_TRUE(LogContains("routine broke"));

  Marks nested;
  const int64_t frame = platform::FrameCount();
  owner->StartRoutine(AwaitNested(&nested));
  EXPECT_TRUE(nested.empty()) << "an awaited routine that ends at once resumes its awaiter next frame";
  engine->RunFrame();
  ASSERT_EQ(nested.size(), 1u);
  EXPECT_EQ(nested[0], frame + 1);
  EXPECT_TRUE(LogContains("broke before suspending"));
}

Routine Child(Marks* marks, int* destroyed) {
  Sentinel sentinel{destroyed};
  co_await platform::WaitForSeconds(10);
  Mark(marks);
}

Routine Parent(Marks* marks, int* destroyed) {
  co_await Child(marks, destroyed);
  Mark(marks);
}

// The nested routine is owned by its awaiter: stopping the outer one destroys the inner one's
// locals at once and leaves nothing in the running count.
TEST_F(RoutineTest, StoppingARoutineStopsTheRoutineItRunsNested) {
  Marks marks;
  int destroyed = 0;
  RoutineHandle parent = owner->StartRoutine(Parent(&marks, &destroyed));
  engine->RunFrames(2);
  platform::StopRoutine(parent);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(engine->Routines().RunningCount(), 0u);
  // Goes beyond the child's wait of 10 seconds, so a timer left behind would show up as a mark.
  engine->Advance(11);
  EXPECT_TRUE(marks.empty());
}

struct Flag {
  // Shared by the copies of a Flag, so the test's later write reaches the copy held inside the
  // routine.
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  platform::Wait AsWait() const {
    // The lambda keeps its own share of the bool, so the wait does not depend on the Flag it came
    // from.
    return platform::WaitUntil([done = done] { return *done; });
  }
};

Routine AwaitFlag(Flag flag, Marks* marks) {
  co_await flag;
  Mark(marks);
}

TEST_F(RoutineTest, AnythingWithAsWaitCanBeAwaited) {
  Flag flag;
  Marks marks;
  owner->StartRoutine(AwaitFlag(flag, &marks));
  engine->RunFrames(3);
  EXPECT_TRUE(marks.empty());
  *flag.done = true;
  engine->RunFrame();
  EXPECT_EQ(marks, (Marks{4}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotUpdatesOrRealTime) {
  Marks scaled, real;
  owner->StartRoutine(WaitOnce(platform::WaitForSeconds(0.5), &scaled));
  owner->StartRoutine(WaitOnce(platform::WaitForSecondsRealtime(0.5), &real));
  object->AddComponent<Recorder>("R", &journal)->recordUpdates = true;
  platform::SetTimeScale(0);
  // Thirty frames are one second of real time and none of game time. The real-time wait ends at
  // frame 15, while the scaled one has not begun to count.
  engine->RunFrames(30);
  EXPECT_EQ(platform::Time(), 0);
  EXPECT_EQ(platform::DeltaTime(), 0);
  EXPECT_NEAR(platform::UnscaledTime(), 1.0, 1e-9);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.Update"), 30);
  EXPECT_EQ(scaled.size(), 1u);
  EXPECT_EQ(real, (Marks{0, 15}));
  // Each frame now adds 2/30 s of game time, so 0.5 s takes 7.5 frames. The wait ends in the
  // eighth, which is frame 30 + 8 = 38.
  platform::SetTimeScale(2);
  engine->RunFrames(8);
  EXPECT_EQ(scaled, (Marks{0, 38})) << "0.5 s of game time at double speed takes 7.5 frames";
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsWithCancel) {
  // Calls are made by name, so the name must be registered for the component type first; an
  // unknown name is refused and logged, as tested below.
  platform::OperationTable::Register<Owner>("Ping", &Owner::Ping);
  owner->CallLater("Ping", 0.5);
  EXPECT_TRUE(owner->IsCallPending("Ping"));
  engine->RunFrames(20);
  EXPECT_EQ(owner->marks, (Marks{15}));
  EXPECT_FALSE(owner->IsCallPending("Ping"));

  owner->marks.clear();
  // Scheduled at frame 20, with a period of 10 frames. The first call comes at frame 21, but the
  // later ones count from the scheduling and not from that call, so they fall on 30 and 40 instead
  // of 31 and 41.
  owner->CallRepeating("Ping", 0, 1.0 / 3.0);
  object->SetActive(false);  // delayed calls go on while inactive
  engine->RunFrames(21);
  EXPECT_EQ(owner->marks, (Marks{21, 30, 40})) << "first 0 fires at the next pass, then every third of a second";
  owner->CancelCall("Ping");
  engine->RunFrames(20);
  EXPECT_EQ(owner->marks.size(), 3u);

  EXPECT_FALSE(engine->Calls().CallLater(owner, "NoSuchOperation", 1));
  EXPECT_TRUE(LogContains("no operation NoSuchOperation"));

  owner->CallLater("Ping", 0.1);
  // Cancels the pending call at once, before the destroy step, so the ten frames below add no
  // call.
  platform::Destroy(owner);
  EXPECT_FALSE(engine->Calls().IsPending(owner, "Ping")) << "destroy cancels";
  engine->RunFrames(10);
  // One delayed call and three repeated ones. The static counter is read because the owner no
  // longer exists at this point.
  EXPECT_EQ(Owner::totalPings, 4);
}

TEST_F(RoutineTest, DelayedCallsFollowGameTime) {
  platform::OperationTable::Register<Owner>("Ping", &Owner::Ping);
  owner->CallLater("Ping", 0.2);
  platform::SetTimeScale(0);
  // These frames add no game time, so the whole 0.2 s is still to come. It takes 6 more frames at
  // normal scale, and the call lands on frame 36.
  engine->RunFrames(30);
  EXPECT_EQ(owner->calls, 0);
  platform::SetTimeScale(1);
  engine->RunFrames(6);
  EXPECT_EQ(owner->marks, (Marks{36}));
}

TEST_F(RoutineTest, DestroyWithDelayKeepsTheObjectAliveThatLong) {
  object->AddComponent<Recorder>("R", &journal)->recordUpdates = false;
  // One second is 30 frames: the object is still alive after 29, and the thirtieth both ends the
  // delay and runs the destroy step.
  platform::Destroy(object, 1.0);
  engine->RunFrames(29);
  EXPECT_TRUE(object->IsAlive());
  engine->RunFrame();
  EXPECT_EQ(engine->FindPath("Owner"), nullptr);
  EXPECT_EQ(journal.back(), "R.OnDestroy");
}

}  // namespace
