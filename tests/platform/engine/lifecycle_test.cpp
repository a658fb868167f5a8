// Object lifecycle: hook order, activation, destroys inside callbacks, references, queries.
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "support/engine_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

// Adding a component to an active object runs Awake and OnEnable inside AddComponent, while Start
// waits for the next frame. The frame then works phase by phase: both Starts, both Updates, then
// both LateUpdates, with the parent ahead of the child in each phase.
TEST_F(EngineTest, HooksRunInOrderParentFirst) {
  GameObject* parent = platform::CreateObject("Parent");
  parent->AddComponent<Recorder>("P", &journal);
  GameObject* child = platform::CreateObject("Child", parent);
  child->AddComponent<Recorder>("C", &journal);
  EXPECT_EQ(journal, (Journal{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));

  // Clearing here leaves just the entries of the next frame to compare.
  journal.clear();
  engine->RunFrame();
  EXPECT_EQ(journal, (Journal{"P.Start", "C.Start", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate"}));

  journal.clear();
  // Destroy marks the whole subtree dead at once but leaves the hooks and the removal to the
  // frame's destroy step. That is why parent and child can still be asked IsAlive through raw
  // pointers here; after RunFrame these pointers must not be used.
  platform::Destroy(parent);
  EXPECT_TRUE(journal.empty()) << "hooks wait for the destroy step";
  EXPECT_FALSE(parent->IsAlive());
  EXPECT_FALSE(child->IsAlive()) << "children die with their parent";
  engine->RunFrame();
  // The subtree is disabled as a whole before its first OnDestroy runs, so an OnDestroy hook finds
  // its relatives already disabled.
  EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
  // An object created without a parent becomes a root of scene 0, so this also proves that the
  // dead root was taken out of the scene's list.
  EXPECT_TRUE(engine->Scenes().GetScene(0)->Roots().empty());
}

TEST_F(EngineTest, ActivationRunsAwakeOnceAndTogglesEnableParentFirst) {
  GameObject* parent = platform::CreateObject("Parent");
  // The parent must be inactive before the component is added. Otherwise AddComponent would run
  // Awake at once and there would be nothing left to observe on activation.
  parent->SetActive(false);
  parent->AddComponent<Recorder>("P", &journal);
  GameObject* child = platform::CreateObject("Child", parent);
  child->AddComponent<Recorder>("C", &journal);
  EXPECT_TRUE(journal.empty()) << "no Awake while inactive in the hierarchy";
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());

  // Activation runs the outstanding Awake and OnEnable inside SetActive, down the hierarchy, with
  // no frame needed.
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
  journal.clear();
  parent->SetActive(false);
  EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable"}));
  journal.clear();
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"P.OnEnable", "C.OnEnable"})) << "Awake only once";

  journal.clear();
  // The child's own flag is now off, so it logs its OnDisable here and nothing afterwards.
  // Toggling the parent changes only the parent's effective state, which gives the three entries
  // expected below.
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"C.OnDisable", "P.OnDisable", "P.OnEnable"})) << "an inactive child stays quiet";
}

// Enabled state and activity are separate: the object stays active, so Awake has already run, but
// a disabled component has its Start held back until it is enabled.
TEST_F(EngineTest, DisabledComponentWakesButNeitherStartsNorUpdates) {
  GameObject* object = platform::CreateObject("Object");
  auto* recorder = object->AddComponent<Recorder>("R", &journal);
  recorder->SetEnabled(false);
  // Drops the entries of AddComponent and SetEnabled(false), so that the empty journal below
  // speaks for the two frames alone.
  journal.clear();
  engine->RunFrames(2);
  EXPECT_TRUE(journal.empty());
  // OnEnable runs inside SetEnabled, while the held-back Start comes in the next frame, ahead of
  // that frame's first Update.
  recorder->SetEnabled(true);
  EXPECT_EQ(journal, (Journal{"R.OnEnable"}));
  engine->RunFrame();
  EXPECT_EQ(journal, (Journal{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

// Components that wait for their Start (hidden screens, templates) are passed over while nothing
// changes; however one becomes ready, it starts in that frame, and the ready ones start in
// creation order whichever was readied first.
TEST_F(EngineTest, AWaitingComponentStartsInTheFrameItIsReadiedInCreationOrder) {
  // The ways in which a component that could not start becomes ready; each case sets up its
  // obstacle below and later removes just that one.
  enum class How { ACTIVATED, ENABLED, MOVED };
  const struct {
    const char* name;
    How how;
  } cases[] = {{"its object activated", How::ACTIVATED},
               {"enabled", How::ENABLED},
               {"moved under an active parent", How::MOVED}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Also drops the hooks logged when the previous case destroyed its objects.
    journal.clear();
    GameObject* active = platform::CreateObject("Active");
    GameObject* hidden = platform::CreateObject("Hidden");
    hidden->SetActive(false);
    GameObject* holders[2] = {};
    Recorder* recorders[2] = {};
    for (int i = 0; i < 2; ++i) {
      // In the MOVED case the holders are born under the inactive parent and so are inactive in
      // the hierarchy although their own flags are on. In the other cases the parent is active and
      // the obstacle is set on the holder or the recorder itself.
      holders[i] = platform::CreateObject(i == 0 ? "Older" : "Newer", c.how == How::MOVED ? hidden : active);
      // This comes before AddComponent so that the recorder does not wake yet.
      if (c.how == How::ACTIVATED) holders[i]->SetActive(false);
      recorders[i] = holders[i]->AddComponent<Recorder>(i == 0 ? "Old" : "New", &journal);
      // Keeps Update and LateUpdate entries out of the journal, so the final comparison sees
      // nothing but the Starts.
      recorders[i]->recordUpdates = false;
      if (c.how == How::ENABLED) recorders[i]->SetEnabled(false);
    }
    // Several idle frames let the engine pass over the waiting components before they are readied.
    // A component forgotten during that time would fail the last check of the case.
    engine->RunFrames(3);
    // Counts Start entries instead of expecting an empty journal, because in the ENABLED case
    // Awake and OnEnable have already been logged.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& e) { return e.ends_with("Start"); }),
              0)
        << "nothing is ready";
    // The newer one readied first.
    for (int i : {1, 0}) {
      if (c.how == How::ACTIVATED) holders[i]->SetActive(true);
      if (c.how == How::ENABLED) recorders[i]->SetEnabled(true);
      if (c.how == How::MOVED) holders[i]->SetParent(active, false);
    }
    // Readying runs OnEnable, and Awake where it was outstanding, in the order newer then older.
    // Those entries are dropped, since the order under test is that of the Starts.
    journal.clear();
    engine->RunFrame();
    // One frame is enough for both, and the older comes first although it was readied last.
    EXPECT_EQ(journal, (Journal{"Old.Start", "New.Start"}));
    // Both roots go at once, so no component of this case takes part in the frames of the next
    // one.
    platform::DestroyImmediate(active);
    platform::DestroyImmediate(hidden);
  }
}

// A Start that makes the next component, more deeply than one frame's start rounds go: the rest
// start in the next frames although nothing else changes.
class StartChain : public platform::Component {
 public:
  // A link made with left = n leads to n more, so n + 1 Starts run in all. The counter belongs to
  // the caller and must outlive the whole chain.
  StartChain(int left, int* started) : left_(left), started_(started) {}

 protected:
  void Start() override {
    ++*started_;
    // The new component is added to an active object in the middle of the start phase. Its Start
    // is not called from here but falls to a later round, so each round advances the chain by one
    // link.
    if (left_ > 0) GetGameObject()->AddComponent<StartChain>(left_ - 1, started_);
  }

 private:
  int left_;
  int* started_;
};

TEST_F(EngineTest, StartsMadeBeyondAFramesRoundsGoOnInTheNextFrame) {
  int started = 0;
  // With 19 left after the first link there are 20 Starts to run: 8 in the first frame, 16 by the
  // second, and the last 4 in the third.
  platform::CreateObject("Chain")->AddComponent<StartChain>(19, &started);
  engine->RunFrame();
  EXPECT_EQ(started, 8) << "eight rounds a frame";
  engine->RunFrames(2);
  EXPECT_EQ(started, 20);
}

// The object is inactive when its component is added, so Awake never runs. OnDestroy is paired
// with Awake, and a component that did not wake leaves without a hook.
TEST_F(EngineTest, OnDestroyOnlyIfAwake) {
  GameObject* object = platform::CreateObject("Sleeper");
  object->SetActive(false);
  object->AddComponent<Recorder>("S", &journal);
  platform::Destroy(object);
  engine->RunFrame();
  EXPECT_TRUE(journal.empty());
}

// Destroys its own object from inside Update, at once or deferred according to immediate_, and
// logs what the object looks like straight afterwards. The place of "OnDestroy" in the journal
// tells the two ways apart.
class SelfDestroyer : public platform::Component {
 public:
  explicit SelfDestroyer(bool immediate, Journal* journal) : immediate_(immediate), journal_(journal) {}
  bool immediate_;
  Journal* journal_;

 protected:
  void Update() override {
    // The reference is taken before the destroy, so that the check below asks about an object that
    // was alive when the Ref was made.
    Ref<GameObject> self = GetGameObject();
    if (immediate_) {
      platform::DestroyImmediate(GetGameObject());
    } else {
      platform::Destroy(GetGameObject());
    }
    // Still inside its own callback: the object reads dead, its memory is still there.
    journal_->push_back(self ? "self alive" : "self dead");
    journal_->push_back(GetGameObject()->Name());
  }
  void OnDestroy() override { journal_->push_back("OnDestroy"); }
};

TEST_F(EngineTest, DestroyInsideOwnCallbackIsSafe) {
  for (bool immediate : {false, true}) {
    journal.clear();
    GameObject* doomed = platform::CreateObject("Doomed");
    doomed->AddComponent<SelfDestroyer>(immediate, &journal);
    // Created after Doomed, so its Update follows the one that destroys; its entries show that the
    // frame carries on with the remaining components.
    GameObject* other = platform::CreateObject("Other");
    other->AddComponent<Recorder>("O", &journal);
    Ref<GameObject> ref = doomed;
    engine->RunFrame();
    EXPECT_FALSE(ref) << "immediate=" << immediate;
    // DestroyImmediate runs OnDestroy inside the call, so the entry stands before "self dead".
    // Destroy leaves the hook to the end of the frame, after O.LateUpdate. In both cases the
    // object reads dead and its name is still readable inside the callback.
    if (immediate) {
      EXPECT_EQ(journal, (Journal{"O.Awake", "O.OnEnable", "O.Start", "OnDestroy", "self dead", "Doomed", "O.Update",
                                  "O.LateUpdate"}));
    } else {
      EXPECT_EQ(journal, (Journal{"O.Awake", "O.OnEnable", "O.Start", "self dead", "Doomed", "O.Update", "O.LateUpdate",
                                  "OnDestroy"}));
    }
    EXPECT_EQ(engine->FindPath("Doomed"), nullptr);
    // Removes the recorder before the second pass, where it would otherwise log its own updates
    // next to those of the new one.
    platform::DestroyImmediate(other);
  }
}

TEST_F(EngineTest, RefReadsNullAfterDestroyAndThrowsOnUse) {
  GameObject* object = platform::CreateObject("Target");
  auto* recorder = object->AddComponent<Recorder>("T", &journal);
  Ref<GameObject> objectRef = object;
  Ref<Recorder> componentRef = recorder;
  // A Ref to a derived component converts to a Ref to its base and follows the same target, so
  // both go null together below.
  Ref<platform::Component> baseRef = componentRef;
  EXPECT_EQ(objectRef.Get(), object);
  EXPECT_EQ(baseRef.Get(), recorder);
  EXPECT_EQ(componentRef->tag_, "T");

  // No frame has run when the next checks read the Refs: they turn null as soon as the target is
  // marked dead, not when it is removed.
  platform::Destroy(recorder);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  EXPECT_TRUE(objectRef) << "destroying a component leaves its object";
  // Testing a dead Ref gives false, but going through it throws NullRef instead of touching the
  // dead component.
  EXPECT_THROW((void)componentRef->tag_, platform::NullRef);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr) << "queries skip the dead";
  // Queries already skipped the dead recorder; it takes the destroy step of this frame to remove
  // it from the component list.
  engine->RunFrame();
  EXPECT_TRUE(object->Components().empty());

  platform::DestroyImmediate(object);
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(objectRef == nullptr);
}

// Fails in two different ways in its first two updates, by a thrown standard exception and by
// using an empty Ref, and runs normally from the third on.
class Thrower : public platform::Component {
 public:
  int updates = 0;
  // Stays unassigned, so it is null when the second update uses it.
  Ref<GameObject> missing;

 protected:
  void Update() override {
    // Counted before the throw, so that an update which fails is still seen to have run.
    ++updates;
    if (updates == 1) throw std::runtime_error("first update broke");
    if (updates == 2) (void)missing->Name();  // a null reference
  }
};

TEST_F(EngineTest, ThrowingUpdateIsLoggedAndRunsAgainNextFrame) {
  GameObject* object = platform::CreateObject("Fragile");
  auto* thrower = object->AddComponent<Thrower>();
  // Added after the thrower on the same object, so its Update runs only if the exception stops at
  // the component that threw.
  object->AddComponent<Recorder>("R", &journal);
  engine->RunFrame();
  EXPECT_EQ(thrower->updates, 1);
  // The entry names the hook, the object, the component type, the exception type and its text,
  // which together locate the failing code.
  EXPECT_TRUE(LogContains("exception in Update at Fragile (Thrower): std::runtime_error: first update broke"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "R.Update"), 1) << "the next component still updates";
  engine->RunFrame();
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_TRUE(LogContains("platform::NullRef"));
  engine->RunFrame();
  // A component that has thrown twice is neither disabled nor removed: the third update runs, and
  // the exception count stays at two.
  EXPECT_EQ(thrower->updates, 3);
  EXPECT_EQ(engine->ExceptionCount(), 2u);
}

// In the first dispatch the handler added during it does not run, the one removed during it is
// skipped, and the throw does not keep "last" from running. No engine is created here, so these
// rules hold for an Event by itself.
TEST(EventTest, DispatchRulesForAddRemoveAndThrowingHandlers) {
  platform::Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures it by reference. It gets its real value
  // below, before Invoke, so the handler removes the right entry.
  platform::EventToken second = 0;
  event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Add([&](int) { calls.push_back("late"); });
    event.Remove(second);
  });
  second = event.Add([&](int) { calls.push_back("second"); });
  event.Add([&](int) { throw std::runtime_error("handler broke"); });
  event.Add([&](int) { calls.push_back("last"); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "last"}));
  calls.clear();
  // "late" from the first dispatch now runs, at the end because it was added last. The first
  // handler adds another one, which again has to wait, so a single "late" is expected.
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "last", "late"}));
  // The token was used up in the first dispatch; removing it again is harmless and reports false.
  EXPECT_FALSE(event.Remove(second));
  event.RemoveAll();
  EXPECT_EQ(event.Count(), 0u);
}

// Holds its event by value, so the event's life ends with the component's.
class Clicker : public platform::Component {
 public:
  platform::Event<> onClick;
};

TEST_F(EngineTest, HandlerMayDestroyTheEventsOwner) {
  GameObject* button = platform::CreateObject("Button");
  auto* clicker = button->AddComponent<Clicker>();
  int after = 0;
  // Destroys the component that contains the event while that event is being dispatched. The
  // second handler must still run, so Invoke cannot depend on its owner living to the end of the
  // call.
  clicker->onClick.Add([&] { platform::DestroyImmediate(button); });
  clicker->onClick.Add([&] { ++after; });
  clicker->onClick.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_EQ(engine->FindPath("Button"), nullptr);
}

// Two siblings share the name Row, so that an index is needed to reach the second, and the
// recorder sits below an inactive object to tell queries that skip the inactive from those that do
// not.
TEST_F(EngineTest, PathsAndQueries) {
  GameObject* root = platform::CreateObject("SafeArea");
  GameObject* main = platform::CreateObject("Main", root);
  GameObject* rowA = platform::CreateObject("Row", main);
  GameObject* rowB = platform::CreateObject("Row", main);
  GameObject* hidden = platform::CreateObject("Hidden", rowB);
  hidden->SetActive(false);
  auto* deep = platform::CreateObject("Leaf", hidden)->AddComponent<Recorder>("L", &journal);

  // Without an index the first sibling of that name is found. Indexes start at 0 and count
  // siblings of the same name, so Row[1] is the second and Row[2] matches nothing.
  EXPECT_EQ(engine->FindPath("SafeArea/Main/Row"), rowA);
  EXPECT_EQ(engine->FindPath("SafeArea/Main/Row[1]"), rowB);
  EXPECT_EQ(engine->FindPath("SafeArea/Main/Row[2]"), nullptr);
  EXPECT_EQ(engine->FindPath("SafeArea/Main/Row[1]/Hidden/Leaf"), deep->GetGameObject()) << "inactive found";
  EXPECT_EQ(engine->FindPath("SafeArea//Main"), nullptr);
  EXPECT_EQ(main->FindChild("Row[1]/Hidden"), hidden);
  // Path() writes no index. Looking this text up would give rowA, so a path does not identify one
  // of several siblings with the same name.
  EXPECT_EQ(rowB->Path(), "SafeArea/Main/Row");
  EXPECT_EQ(platform::FindActive("Hidden"), nullptr);
  EXPECT_EQ(platform::FindActive("Main"), main);

  // Component queries leave out inactive objects unless the argument is true.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
  EXPECT_EQ(deep->GetGameObject()->GetComponentInParent<Recorder>(), deep) << "self included";
  EXPECT_EQ(engine->FindObjectsOfType<Recorder>().size(), 0u);
  EXPECT_EQ(engine->FindObjectsOfType<Recorder>(true).size(), 1u);

  EXPECT_EQ(main->ChildCount(), 2);
  EXPECT_EQ(rowB->GetSiblingIndex(), 1);
  rowB->SetAsFirstSibling();
  EXPECT_EQ(main->GetChild(0), rowB);
  rowB->SetAsLastSibling();
  EXPECT_EQ(main->GetChild(1), rowB);
  // The sibling lists are adjusted at once, before any destroy step: rowB moves from index 1 to 0,
  // and the plain path Row now resolves to it.
  platform::Destroy(rowA);
  EXPECT_EQ(main->ChildCount(), 1) << "a destroyed child leaves the count at once";
  EXPECT_EQ(main->GetChild(0), rowB);
  EXPECT_EQ(rowB->GetSiblingIndex(), 0);
  EXPECT_EQ(engine->FindPath("SafeArea/Main/Row"), rowB);
}

TEST_F(EngineTest, SetParentMovesActivityAndRefusesCycles) {
  GameObject* shown = platform::CreateObject("Shown");
  GameObject* hiddenParent = platform::CreateObject("HiddenParent");
  hiddenParent->SetActive(false);
  GameObject* item = platform::CreateObject("Item", shown);
  item->AddComponent<Recorder>("I", &journal);
  journal.clear();
  // The item's own flag stays on, but its new parent is inactive, so the move itself runs
  // OnDisable.
  item->SetParent(hiddenParent);
  EXPECT_EQ(journal, (Journal{"I.OnDisable"}));
  EXPECT_EQ(item->Path(), "HiddenParent/Item");
  // Puts shown below item, so that the next move would close a loop.
  shown->SetParent(item);
  EXPECT_EQ(shown->Parent(), item);
  journal.clear();
  // The refused call changes nothing: the parent stays as it was and no hook is logged.
  item->SetParent(shown);
  EXPECT_EQ(item->Parent(), hiddenParent) << "a parent cannot go under its own child";
  // A null parent makes the item a root. It is then active in the hierarchy again, which runs the
  // single OnEnable.
  item->SetParent(nullptr);
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_EQ(journal, (Journal{"I.OnEnable"}));
  EXPECT_EQ(engine->FindPath("Item"), item);
}

// Covers the kinds of field a copy has to treat differently: a plain value, references to an
// object inside and outside the copied tree, and one to the component itself.
class Holder : public platform::Component {
 public:
  int value = 0;
  Ref<GameObject> inner;
  Ref<GameObject> outer;
  Ref<Holder> self;
};

// Its deleted copy constructor makes it a component that Instantiate has to leave out.
class NotCopyable : public platform::Component {
 public:
  NotCopyable() = default;
  NotCopyable(const NotCopyable&) = delete;
};

TEST_F(EngineTest, InstantiateDeepCopiesAndRemapsInnerReferences) {
  GameObject* outside = platform::CreateObject("Outside");
  GameObject* source = platform::CreateObject("Card");
  GameObject* icon = platform::CreateObject("Icon", source);
  GameObject* badge = platform::CreateObject("Badge", source);
  badge->SetActive(false);
  auto* holder = source->AddComponent<Holder>();
  holder->value = 7;
  holder->inner = icon;
  holder->outer = outside;
  holder->self = holder;
  source->AddComponent<NotCopyable>();
  icon->AddComponent<Recorder>("Icon", &journal);
  journal.clear();

  // The parent is active, so the copy wakes inside this call. The copied Recorder writes to the
  // same journal as its source, which makes its hooks visible below.
  GameObject* copy = platform::Instantiate(source, outside);
  ASSERT_NE(copy, nullptr);
  // Just the root of the copy gets the suffix; the children keep their names, so relative paths
  // such as "Icon" still work in the copy.
  EXPECT_EQ(copy->Name(), "Card(Clone)");
  EXPECT_EQ(copy->Parent(), outside);
  auto* copied = copy->GetComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, holder);
  EXPECT_EQ(copied->value, 7);
  EXPECT_EQ(copied->inner.Get(), copy->FindChild("Icon")) << "inner reference follows the copy";
  EXPECT_EQ(copied->outer.Get(), outside) << "outer reference kept";
  EXPECT_EQ(copied->self.Get(), copied);
  // A component that cannot be copied is logged and left out, and the rest of the tree is still
  // copied.
  EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
  EXPECT_TRUE(LogContains("NotCopyable cannot be copied"));
  ASSERT_NE(copy->FindChild("Badge"), nullptr);
  EXPECT_FALSE(copy->FindChild("Badge")->ActiveSelf()) << "active flags copied";
  EXPECT_EQ(journal, (Journal{"Icon.Awake", "Icon.OnEnable"})) << "the copy wakes";
  EXPECT_EQ(holder->inner.Get(), icon) << "the source is untouched";

  // The builder makes the tree under the given parent and returns its root, which Instantiate then
  // names as it does a copied object.
  engine->RegisterTemplate("Popup", [](GameObject* parent) {
    GameObject* root = platform::CreateObject("Popup", parent);
    platform::CreateObject("Title", root);
    return root;
  });
  GameObject* popup = platform::Instantiate("Popup", outside);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Path(), "Outside/Popup(Clone)");
  EXPECT_NE(popup->FindChild("Title"), nullptr);
  EXPECT_EQ(platform::Instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(EngineTest, FocusChangesArriveAtTheNextEventsStep) {
  platform::CreateObject("Listener")->AddComponent<Recorder>("L", &journal)->recordUpdates = false;
  journal.clear();
  // SetFocus only records the change; the hooks run from the frame's first step.
  engine->SetFocus(false);
  EXPECT_TRUE(journal.empty());
  engine->RunFrame();
  EXPECT_EQ(journal, (Journal{"L.Focus(off)", "L.Start"})) << "focus comes at step 1, before Start";
  EXPECT_FALSE(engine->HasFocus());
  engine->SetFocus(true);
  engine->RunFrame();
  EXPECT_EQ(journal.back(), "L.Focus(on)");
}

TEST_F(EngineTest, LoadSceneReplacesEverythingAndAdditiveScenesComeLater) {
  int builds = 0;
  // The builder fills the scene each time it is loaded. Registering does not call it, so builds
  // stays 0 until the load is carried out.
  engine->Scenes().Register(0, "Main", [&] {
    ++builds;
    platform::CreateObject("Menu")->AddComponent<Recorder>("Menu", &journal);
  });
  engine->Scenes().Register(1, "Ring", [&] { platform::CreateObject("Ring"); });
  std::vector<int> unloaded;
  engine->Scenes().SceneUnloaded.Add([&](int index) { unloaded.push_back(index); });

  platform::CreateObject("Stray")->AddComponent<Recorder>("Stray", &journal);
  // The load is left to the next frame, so the caller and its objects stay valid until then. That
  // frame destroys the stray object, hooks included, before Menu can be found in its place.
  platform::LoadScene(0);
  EXPECT_EQ(builds, 0) << "never inside the starting call";
  engine->RunFrame();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(engine->FindPath("Stray"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Stray.OnDestroy"), journal.end());
  EXPECT_NE(engine->FindPath("Menu"), nullptr);

  auto load = engine->Scenes().LoadSceneAdditiveAsync(1);
  EXPECT_FALSE(load->IsDone());
  engine->RunFrame();
  EXPECT_TRUE(load->IsDone());
  // The prefix before the colon is the scene's index. A path without one is searched in scene 0,
  // so plain "Ring" finds nothing.
  GameObject* ring = engine->FindPath("1:Ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->Path(), "1:Ring");
  EXPECT_EQ(engine->FindPath("Ring"), nullptr) << "scene 0 has no Ring";

  auto unload = engine->Scenes().UnloadSceneAsync(1);
  engine->RunFrame();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(engine->FindPath("1:Ring"), nullptr);
  // The handler was attached before LoadScene(0), so the single entry also shows that the
  // replacing load did not report scene 0 as unloaded.
  EXPECT_EQ(unloaded, (std::vector<int>{1}));
  EXPECT_NE(engine->FindPath("Menu"), nullptr);
}

TEST_F(EngineTest, EngineShutdownDestroysEverything) {
  platform::CreateObject("Last")->AddComponent<Recorder>("Z", &journal);
  journal.clear();
  // No frame runs after this, so the remaining hooks must run while the engine is being destroyed.
  // The journal they write to has to outlive it.
  engine.reset();
  EXPECT_EQ(journal, (Journal{"Z.OnDisable", "Z.OnDestroy"}));
}

}  // namespace
