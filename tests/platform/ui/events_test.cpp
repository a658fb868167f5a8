// The event system: hit testing through canvas groups and masks, click against drag, handler
// bubbling, drag forwarding, switching it off, the back key, and the headless tap commands.
#include <sstream>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/UIHeadlessCommands.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "support/ui_fixture.h"

namespace {

using namespace platform;
using namespace tuvex::test;

class EventsTest : public UiTest {
 protected:
  // Recorders on different objects write to this one list, so a test can check the order of events
  // across objects and not just within one.
  std::vector<std::string> log;
};

TEST_F(EventsTest, TopmostRaycastTargetTakesTheHitAndNonTargetsLetItThrough) {
  // Positions are centres, so Back covers 300 to 700 and Front covers 400 to 600. The point at 350
  // therefore lies on Back alone.
  Graphic* back = Panel("Back", nullptr, 500, 500, 400, 400);
  Graphic* front = Panel("Front", nullptr, 500, 500, 200, 200);
  engine->RunFrame();
  EventSystem& events = EventSystem::Current();
  EXPECT_EQ(events.Raycast({500, 500}), front->GetGameObject());
  EXPECT_EQ(events.Raycast({350, 500}), back->GetGameObject());
  EXPECT_EQ(events.Raycast({100, 100}), nullptr);
  // No frame runs between this change and the next raycast, so the flag has to take effect at
  // once.
  front->SetRaycastTarget(false);
  EXPECT_EQ(events.Raycast({500, 500}), back->GetGameObject());
  // Later siblings draw on top; moving one first puts it underneath.
  front->SetRaycastTarget(true);
  front->GetGameObject()->SetAsFirstSibling();
  EXPECT_EQ(events.Raycast({500, 500}), back->GetGameObject());
}

TEST_F(EventsTest, CanvasGroupsBlockOrPassTapsAndIgnoreParentGroupsRestoresThem) {
  Panel("Back", nullptr, 500, 500, 400, 400)->GetGameObject()->AddComponent<ClickCounter>();
  auto* overlay = Box("Overlay", nullptr, 500, 500, 400, 400);
  auto* group = overlay->GetGameObject()->AddComponent<CanvasGroup>();
  // A child's position counts from its parent's lower left corner, so 200, 200 in a box of 400
  // puts Cover over the whole overlay and over Back.
  Graphic* cover = Panel("Cover", overlay->GetGameObject(), 200, 200, 400, 400);
  auto* coverClicks = cover->GetGameObject()->AddComponent<ClickCounter>();
  engine->RunFrame();
  EventSystem& events = EventSystem::Current();
  EXPECT_EQ(events.Raycast({500, 500}), cover->GetGameObject());
  // The group is on the parent and Cover is a child, so the tap passes through Cover to Back
  // although Cover itself was not changed.
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(events.Raycast({500, 500})->Name(), "Back");
  auto* inner = cover->GetGameObject()->AddComponent<CanvasGroup>();
  // The inner group stops the walk up to the overlay's group, so Cover blocks taps again while the
  // outer group still lets them through.
  inner->SetIgnoreParentGroups(true);
  EXPECT_EQ(events.Raycast({500, 500}), cover->GetGameObject());
  Tap({500, 500});
  EXPECT_EQ(coverClicks->clicks, 1);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(cover->GetGameObject()), 1);
  group->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  inner->SetIgnoreParentGroups(false);
  // Alphas multiply along the chain once the parent group counts again: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaFor(cover->GetGameObject()), 0.25f);
  // Only the outer group is switched off, so the child has to inherit the state from it.
  group->SetInteractable(false);
  EXPECT_FALSE(CanvasGroup::InteractableFor(cover->GetGameObject()));
}

TEST_F(EventsTest, RectMaskHidesTapsOutsideItsRect) {
  auto* viewport = Box("Viewport", nullptr, 500, 500, 200, 200);  // 400..600
  viewport->GetGameObject()->AddComponent<RectMask2D>();
  Graphic* content = Panel("Content", viewport->GetGameObject(), 100, 100, 600, 200);  // reaches 200..800 in x
  Graphic* behind = Panel("Behind", nullptr, 700, 500, 100, 100);
  // Behind was created last and would lie on top. Moved to the back, it can be hit at 700 only if
  // the content above it is clipped there.
  behind->GetGameObject()->SetAsFirstSibling();
  engine->RunFrame();
  EventSystem& events = EventSystem::Current();
  EXPECT_EQ(events.Raycast({500, 500}), content->GetGameObject());
  // Outside the viewport the content is clipped away: the tap reaches what lies behind.
  EXPECT_EQ(events.Raycast({700, 500}), behind->GetGameObject());
  // This point lies inside the content's own rectangle but outside the viewport, and there is
  // nothing behind it.
  EXPECT_EQ(events.Raycast({300, 500}), nullptr);
  // A graphic that is not maskable still draws unclipped, but taps stay clipped.
  content->SetMaskable(false);
  EXPECT_EQ(events.Raycast({700, 500}), behind->GetGameObject());
}

TEST_F(EventsTest, ClickNeedsUpOnThePressedObjectWithoutADrag) {
  Graphic* a = Panel("A", nullptr, 300, 300, 200, 200);
  a->GetGameObject()->AddComponent<EventRecorder>("A", &log);
  Graphic* b = Panel("B", nullptr, 700, 300, 200, 200);
  b->GetGameObject()->AddComponent<EventRecorder>("B", &log);
  engine->RunFrame();

  // Moving 9 pixels is still a tap.
  Down({300, 300});
  Move({309, 300});
  Up({309, 300});
  // The click comes after the up event, and a small movement adds no drag events to the log.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.Up", "A.Click"}));

  // 10 pixels starts a drag, and a drag is not a click.
  log.clear();
  Down({300, 300});
  Move({310, 300});
  Move({320, 305});
  Up({320, 305});
  // The move that reaches 10 pixels sends BeginDrag and the first Drag together, so two moves give
  // two Drags. On release, up comes before the end of the drag.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.BeginDrag", "A.Drag", "A.Drag", "A.Up", "A.EndDrag"}));

  // Released over another object: up goes to the pressed one, nobody clicks.
  log.clear();
  Down({300, 300});
  Up({700, 300});
  // B is under the pointer at the release but has no entry at all, since a press belongs to the
  // object it started on.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Down", "A.Up"}));
}

TEST_F(EventsTest, HandlersAreFoundOnTheHitObjectOrItsAncestors) {
  auto* card = Panel("Card", nullptr, 500, 500, 300, 300);
  auto* clicks = card->GetGameObject()->AddComponent<ClickCounter>();
  Graphic* icon = Panel("Icon", card->GetGameObject(), 150, 150, 50, 50);
  // Label, Icon and Card share the centre 500, 500, so one point tests the whole chain. Label is
  // on top and has no handler, so the search has to climb two levels.
  Graphic* label = Panel("Label", icon->GetGameObject(), 25, 25, 20, 20);
  engine->RunFrame();
  EXPECT_EQ(EventSystem::Current().Raycast({500, 500}), label->GetGameObject());
  Tap({500, 500});
  EXPECT_EQ(clicks->clicks, 1);
  // The nearest handler wins: one on the icon takes it instead.
  auto* iconClicks = icon->GetGameObject()->AddComponent<ClickCounter>();
  Tap({500, 500});
  EXPECT_EQ(iconClicks->clicks, 1);
  EXPECT_EQ(clicks->clicks, 1);
  // A disabled handler is skipped.
  iconClicks->SetEnabled(false);
  Tap({500, 500});
  EXPECT_EQ(clicks->clicks, 2);
}

// A button-like child that passes drags to the scroll view above it.
class Forwarder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // The row handles the drag itself and hands on the same event data. It has no handler for
  // presses, so those reach the list by normal bubbling.
  void OnBeginDrag(PointerEventData& d) override {
    EventSystem::ForwardToParent(GetGameObject(), d, EventSystem::DragPhase::BEGIN);
  }
  void OnDrag(PointerEventData& d) override {
    EventSystem::ForwardToParent(GetGameObject(), d, EventSystem::DragPhase::DRAG);
  }
  void OnEndDrag(PointerEventData& d) override {
    EventSystem::ForwardToParent(GetGameObject(), d, EventSystem::DragPhase::END);
  }
};

TEST_F(EventsTest, DragsForwardToTheParentAndDisablingStopsEverything) {
  Graphic* list = Panel("List", nullptr, 500, 500, 400, 400);
  auto* listEvents = list->GetGameObject()->AddComponent<EventRecorder>("List", &log);
  Graphic* row = Panel("Row", list->GetGameObject(), 200, 200, 300, 100);
  row->GetGameObject()->AddComponent<Forwarder>();
  engine->RunFrame();
  Down({500, 500});
  Move({500, 530});
  Move({500, 560});
  Up({500, 560});
  // The list took the press (bubbled) and the forwarded drag.
  // Once the row's drag starts, the list's press ends: no click follows.
  EXPECT_EQ(log, (std::vector<std::string>{"List.Down", "List.BeginDrag", "List.Up", "List.Drag", "List.Drag",
                                           "List.EndDrag"}));
  // The delta is the movement since the last event, 30, and not the total of 60.
  EXPECT_FLOAT_EQ(listEvents->lastDelta.y, 30);

  log.clear();
  SetEventSystemEnabled(false);
  Tap({500, 500});
  EXPECT_TRUE(log.empty());
  // The raw pointer still reads.
  EXPECT_FLOAT_EQ(Input::PointerPosition().x, 500);
  SetEventSystemEnabled(true);

  // Switching off mid-drag lets the dragged object go.
  Down({500, 500});
  Move({500, 540});
  log.clear();
  SetEventSystemEnabled(false);
  // The press had already ended when the drag began, so the end of the drag is the one event still
  // owed.
  EXPECT_EQ(log, (std::vector<std::string>{"List.EndDrag"}));
  SetEventSystemEnabled(true);
  Up({500, 540});
  // The drag was dropped, so the late release adds nothing, and the log still holds the single
  // entry from before.
  EXPECT_EQ(log.size(), 1u);
}

class Field : public Component, public ISelectHandler, public IDeselectHandler, public ITextInputHandler {
 public:
  void OnSelect() override { selected = true; }
  void OnDeselect() override { selected = false; }
  void OnTextInput(std::string_view t) override { text += t; }
  void OnEditKey(EditKey key) override {
    // Calling pop_back on an empty string is undefined, so a backspace without text is ignored.
    if (key == EditKey::BACKSPACE && !text.empty()) text.pop_back();
  }
  bool selected = false;
  std::string text;
};

TEST_F(EventsTest, PressSelectsAndTextGoesToTheSelectedObject) {
  Graphic* g = Panel("Field", nullptr, 500, 500, 300, 100);
  auto* field = g->GetGameObject()->AddComponent<Field>();
  // This panel has no select handler. Tapping it must clear the selection and leave nothing
  // selected.
  Panel("Elsewhere", nullptr, 100, 100, 100, 100);
  engine->RunFrame();
  Tap({500, 500});
  EXPECT_TRUE(field->selected);
  EXPECT_EQ(SelectedObject(), g->GetGameObject());
  Input::QueueText("héllo");
  // The text and the key are queued for the same frame and delivered in that order, so the
  // backspace removes the o that was just typed.
  Input::QueueEditKey(EditKey::BACKSPACE);
  engine->RunFrame();
  EXPECT_EQ(field->text, "héll");
  Tap({100, 100});
  EXPECT_FALSE(field->selected);
  EXPECT_EQ(SelectedObject(), nullptr);
  // With nothing selected, queued text has no receiver, and the field keeps what it had.
  Input::QueueText("x");
  engine->RunFrame();
  EXPECT_EQ(field->text, "héll");
}

TEST_F(EventsTest, BackKeyFiresOnceAtTheNextFrame) {
  int backs = 0;
  Input::OnBack().Add([&] { ++backs; });
  Input::QueueBack();
  // Queueing does not call the handlers at once. They run during the next frame.
  EXPECT_EQ(backs, 0);
  engine->RunFrame();
  EXPECT_EQ(backs, 1);
  EXPECT_TRUE(Input::BackPressed());
  engine->RunFrame();
  EXPECT_EQ(backs, 1);
  // BackPressed holds for a single frame, so code that polls it sees one press once.
  EXPECT_FALSE(Input::BackPressed());
  // The list of handlers outlives this test and the lambda refers to a local variable, so it has
  // to be removed before the test returns.
  Input::OnBack().RemoveAll();
}

class EventsScriptTest : public EventsTest {
 protected:
  // Runs the script on the fixture's own engine, so commands act on the objects the test has
  // built. The tests expect 0 for success, 1 for a command that could not be carried out and 2 for
  // wrong arguments.
  int Run(const std::string& script) {
    RegisterUICommands();
    // Output of earlier runs is dropped, so a search in the text sees just the latest script.
    out.str("");
    err.str("");
    HeadlessRunner runner(*engine, HeadlessOptions{}, out, err);
    return runner.RunText(script);
  }
  std::ostringstream out, err;
};

TEST_F(EventsScriptTest, TapCommandsGoThroughTheEventSystem) {
  Graphic* button = Panel("Button", nullptr, 300, 300, 200, 200);
  auto* clicks = button->GetGameObject()->AddComponent<ClickCounter>();
  Graphic* label = Panel("Text", button->GetGameObject(), 100, 100, 50, 50);
  label->SetColor(Color::Black());
  engine->RunFrame();
  // The label covers the middle of the button, so all three taps land on the label and bubble up.
  // Hitting a child still counts as tapping the button.
  EXPECT_EQ(Run("tap Canvas/Button\ntap Canvas/Button/Text\ntap-at 300 300\n"), 0) << out.str() << err.str();
  EXPECT_EQ(clicks->clicks, 3);

  // A panel laid over the button: the tap fails and names what it hit.
  Panel("Popup", nullptr, 540, 540, 800, 800);
  engine->RunFrame();
  EXPECT_EQ(Run("tap Canvas/Button\n"), 1);
  EXPECT_NE(out.str().find("Canvas/Popup"), std::string::npos) << out.str();
  // A failed tap must not click anything on the way.
  EXPECT_EQ(clicks->clicks, 3);

  button->GetGameObject()->SetActive(false);
  EXPECT_EQ(Run("tap Canvas/Button\n"), 1);
  EXPECT_NE(out.str().find("inactive"), std::string::npos) << out.str();
  EXPECT_EQ(Run("tap Canvas/Nothing\n"), 1);
  EXPECT_EQ(Run("tap\n"), 2);
  // The distance x is not a number, so the command is refused as badly written before the inactive
  // button matters.
  EXPECT_EQ(Run("drag Canvas/Button x 3\n"), 2);
}

TEST_F(EventsScriptTest, DragHoldAndTypeCommands) {
  Graphic* list = Panel("List", nullptr, 500, 500, 400, 400);
  auto* rec = list->GetGameObject()->AddComponent<EventRecorder>("List", &log);
  // At a height of 1200 the field is clear of the list, which ends at 700.
  Graphic* g = Panel("Field", nullptr, 500, 1200, 300, 100);
  auto* field = g->GetGameObject()->AddComponent<Field>();
  engine->RunFrame();
  EXPECT_EQ(Run("drag Canvas/List 0 -120 0.1\n"), 0) << out.str();
  EXPECT_EQ(log.front(), "List.Down");
  EXPECT_EQ(log.back(), "List.EndDrag");
  EXPECT_NE(std::find(log.begin(), log.end(), "List.BeginDrag"), log.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "List.Click"), 0);
  // The drag goes towards lower y, so the last step has a negative delta.
  EXPECT_LT(rec->lastDelta.y, 0);

  log.clear();
  const int64_t before = engine->Times().frameCount;
  EXPECT_EQ(Run("hold Canvas/List 1\n"), 0);
  // The hold has to let frames run while the pointer is down, at least 30 of them here.
  EXPECT_GE(engine->Times().frameCount - before, 30);
  // A long press without movement still ends in a click.
  EXPECT_EQ(log, (std::vector<std::string>{"List.Down", "List.Up", "List.Click"}));

  EXPECT_EQ(Run("type Canvas/Field hello world\n"), 0) << out.str();
  // Everything after the path is typed, including the space between the words.
  EXPECT_EQ(field->text, "hello world");
  EXPECT_TRUE(field->selected);
  // The list takes no text, so the command has to fail instead of typing into nothing.
  EXPECT_EQ(Run("type Canvas/List text\n"), 1);
}

}  // namespace
