// The UI's script commands: taps, holds, drags and typing go through the event system exactly
// as a finger would, so a covered or blocked target fails naming what the tap hit.
#include "platform/headless/UIHeadlessCommands.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/StrictNumber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRuntime.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"

namespace platform {
namespace {

using Command = HeadlessRunner::Command;

// Gives nullopt for malformed text. The handlers below dereference the result unchecked, which
// holds only because their registered checkers have already parsed the same arguments.
std::optional<double> Number(std::string_view text) { return StrictNumber::Parse<double>(text); }

// Builds a checker that wants min to max arguments and a number at each index from firstNumber to
// lastNumber, both included. A first index above the last turns the number test off, as "tap" does
// with 1 and 0. An optional argument left out is skipped, because the loop also stops at the
// argument count: "drag P 10 20" tests indexes 1 and 2 and never reaches 3.
HeadlessRunner::Checker Args(std::size_t min, std::size_t max, std::size_t firstNumber, std::size_t lastNumber,
                             std::string usage) {
  return [=](const Command& c) -> std::optional<std::string> {
    if (c.args.size() < min || c.args.size() > max) return "usage: " + usage;
    for (std::size_t i = firstNumber; i < c.args.size() && i <= lastNumber; ++i) {
      if (!Number(c.args[i])) return "not a number: " + c.args[i];
    }
    return std::nullopt;
  };
}

// The centre is a screen point computed once by Resolve. It does not follow the object if later
// frames move it.
struct Target {
  GameObject* object = nullptr;
  Vector2 centre;
};

// The object at path, active, with its centre on screen; a failure is reported.
std::optional<Target> Resolve(HeadlessRunner& runner, const Command& c, const std::string& path) {
  GameObject* object = runner.GetEngine().FindPath(path);
  if (!object) {
    runner.Fail(c, "an object at " + path, "none");
    return std::nullopt;
  }
  if (!object->ActiveInHierarchy()) {
    runner.Fail(c, "an active " + path, "inactive");
    return std::nullopt;
  }
  const RectTransform* rt = RectTransform::Of(object);
  const Canvas* canvas = Canvas::Of(object);
  if (!rt || !canvas) {
    runner.Fail(c, path + " on a canvas", "no rect transform on a canvas");
    return std::nullopt;
  }
  // The update has to come before the rect is read, since the centre below is worked out from it
  // and the callers keep that point for the whole gesture.
  UIRuntime::Get().UpdateCanvases();
  return Target{object, canvas->WorldToScreen(rt->TransformPoint(Vector3(rt->GetRect().Center())))};
}

// Whether a press at the target's centre reaches it (or something inside it).
bool CheckHit(HeadlessRunner& runner, const Command& c, const std::string& path, const Target& target) {
  // Raycasts at the centre before any input is queued, so a failed check leaves no press behind. A
  // hit on a descendant counts, as when a button's label lies on top of it; a hit on an ancestor
  // or a sibling fails and is named in the message.
  EventSystem& events = UIRuntime::Get().Events();
  if (!events.Enabled()) return runner.Fail(c, "a tap on " + path, "the event system is off");
  GameObject* hit = events.Raycast(target.centre);
  if (hit == target.object || (hit && hit->IsChildOf(target.object))) return true;
  return runner.Fail(c, "a tap on " + path, hit ? "the tap hit " + hit->Path() : "the tap hit nothing");
}

// Only queues the sample. Callers run a frame after each one, so that the press and the release
// arrive in different frames.
void Press(PointerSample::Kind kind, Vector2 at) { Input::QueuePointer({kind, at, {}}); }

// The hit test is made once, before the press. The release goes to the stored point and not to the
// object, so it does not matter if the first frame moves or removes the target.
bool Tap(HeadlessRunner& runner, const Command& c) {
  auto target = Resolve(runner, c, c.args[0]);
  if (!target || !CheckHit(runner, c, c.args[0], *target)) return false;
  Press(PointerSample::Kind::DOWN, target->centre);
  runner.GetEngine().RunFrame();
  Press(PointerSample::Kind::UP, target->centre);
  runner.GetEngine().RunFrame();
  return true;
}

// Has no target to check, so it passes whatever lies under the point, even nothing. X and Y are
// screen coordinates and go to the input queue unconverted.
bool TapAt(HeadlessRunner& runner, const Command& c) {
  const Vector2 at{static_cast<float>(*Number(c.args[0])), static_cast<float>(*Number(c.args[1]))};
  UIRuntime::Get();
  Press(PointerSample::Kind::DOWN, at);
  runner.GetEngine().RunFrame();
  Press(PointerSample::Kind::UP, at);
  runner.GetEngine().RunFrame();
  return true;
}

// The press gets a frame of its own before Advance, so the pointer stays down for SECONDS on top
// of that frame.
bool Hold(HeadlessRunner& runner, const Command& c) {
  auto target = Resolve(runner, c, c.args[0]);
  if (!target || !CheckHit(runner, c, c.args[0], *target)) return false;
  Press(PointerSample::Kind::DOWN, target->centre);
  runner.GetEngine().RunFrame();
  runner.GetEngine().Advance(*Number(c.args[1]));
  Press(PointerSample::Kind::UP, target->centre);
  runner.GetEngine().RunFrame();
  return true;
}

bool Drag(HeadlessRunner& runner, const Command& c) {
  auto target = Resolve(runner, c, c.args[0]);
  if (!target || !CheckHit(runner, c, c.args[0], *target)) return false;
  // DX DY are in the canvas's own units, like every other size a script names.
  const Canvas* root = Canvas::Of(target->object)->RootCanvas();
  // Resolve has already made sure that the target has a canvas. Subtracting the transformed origin
  // cancels the root's position and leaves the scale: where 1080 canvas units span 540 pixels, a
  // DX of 100 becomes 50 pixels. Without a root rect, DX and DY are taken as pixels.
  const RectTransform* rootRect = root->GetRectTransform();
  const Vector2 d{static_cast<float>(*Number(c.args[1])), static_cast<float>(*Number(c.args[2]))};
  const Vector2 delta = rootRect ? root->WorldToScreen(rootRect->TransformPoint(Vector3(d))) -
                                       root->WorldToScreen(rootRect->TransformPoint(Vector3()))
                                 : d;
  const double seconds = c.args.size() > 3 ? *Number(c.args[3]) : 0.25;
  Engine& engine = runner.GetEngine();
  // One move per frame: 0.25 seconds at 60 frames a second gives 15. The small subtraction stops
  // rounding from adding a step, as 0.07 * 100 comes out just above 7 and would round up to 8.
  // Very short, zero or negative times still give 2 moves.
  const int steps = std::max(2, static_cast<int>(std::ceil(seconds * engine.Options().frameRate - 1e-9)));
  Press(PointerSample::Kind::DOWN, target->centre);
  engine.RunFrame();
  // Counting from 1 to steps makes the last move land on the full delta, the same point where the
  // release follows.
  for (int i = 1; i <= steps; ++i) {
    Press(PointerSample::Kind::MOVE, target->centre + delta * (static_cast<float>(i) / steps));
    engine.RunFrame();
  }
  Press(PointerSample::Kind::UP, target->centre + delta);
  engine.RunFrame();
  return true;
}

// Selects the field directly instead of tapping it, so there is no hit check here, only the active
// and canvas checks in Resolve.
bool Type(HeadlessRunner& runner, const Command& c) {
  auto target = Resolve(runner, c, c.args[0]);
  if (!target) return false;
  EventSystem& events = UIRuntime::Get().Events();
  if (!events.Enabled()) return runner.Fail(c, "text typed into " + c.args[0], "the event system is off");
  if (!EventSystem::GetHandlerComponent<ITextInputHandler>(target->object)) {
    return runner.Fail(c, "a text field at " + c.args[0], "no text input there");
  }
  // The selection is set before the frame runs, so the queued text finds this field selected.
  events.SetSelectedObject(target->object);
  Input::QueueText(c.Rest(1));
  runner.GetEngine().RunFrame();
  return true;
}

// Runs no frame of its own; a script that has just changed something advances first if the picture
// should show it.
bool Screenshot(HeadlessRunner& runner, const Command& c) {
  const std::string file = c.Rest(0);
  if (!UIRuntime::Get().SaveScreenshot(file))
    return runner.Fail(c, "a screenshot in " + file, "it could not be written");
  return true;
}

// Passes whether or not anything reacts to the key, so a script has to check the effect with
// another command.
bool Back(HeadlessRunner& runner, const Command&) {
  UIRuntime::Get();
  Input::QueueBack();
  runner.GetEngine().RunFrame();
  return true;
}

// What a script means by an object's text: its own label, an input field's text, else the
// first label below it.
std::optional<std::string> TextOf(const GameObject* object) {
  if (!object) return std::nullopt;
  if (const auto* label = object->GetComponent<UILabel>()) return label->Text();
  // The field comes before the search below it, because a label among its children may show
  // something other than the typed text. Unlike Resolve, nothing here asks whether the object is
  // active, so hidden text can be checked too.
  if (const auto* field = object->GetComponent<UIInputField>()) return field->Text();
  if (const auto* label = object->GetComponentInChildren<UILabel>(true)) return label->Text();
  return std::nullopt;
}

// Sets no upper limit, since Rest joins the remaining words: "assert-text Title WIDGET GALLERY"
// has three arguments and expects "WIDGET GALLERY".
std::optional<std::string> NeedsPathAndText(const HeadlessRunner::Command& c) {
  if (c.args.size() < 2) return c.name + " takes PATH TEXT";
  return std::nullopt;
}

void RegisterLabelCommands() {
  using Command = HeadlessRunner::Command;
  HeadlessRunner::RegisterCommand("assert-text", NeedsPathAndText, [](HeadlessRunner& r, const Command& c) {
    const std::string expected = c.Rest(1);
    const auto text = TextOf(r.GetEngine().FindPath(c.args[0]));
    if (!text) return r.Fail(c, c.args[0] + " text \"" + expected + "\"", "no label at " + c.args[0]);
    if (*text == expected) return true;
    return r.Fail(c, "\"" + expected + "\"", "\"" + *text + "\"");
  });
  HeadlessRunner::RegisterCommand("assert-text-contains", NeedsPathAndText, [](HeadlessRunner& r, const Command& c) {
    const std::string expected = c.Rest(1);
    const auto text = TextOf(r.GetEngine().FindPath(c.args[0]));
    if (!text) return r.Fail(c, c.args[0] + " text containing \"" + expected + "\"", "no label at " + c.args[0]);
    if (text->find(expected) != std::string::npos) return true;
    return r.Fail(c, "text containing \"" + expected + "\"", "\"" + *text + "\"");
  });
  HeadlessRunner::WaitCondition wait;
  // For a wait, argument 0 is the kind, so the path is argument 1 and the text starts at 2. All
  // words after the path are text, which leaves no place for a timeout.
  wait.checker = [](const Command& c) -> std::optional<std::string> {
    if (c.args.size() < 3) return "wait-until text takes PATH TEXT";
    return std::nullopt;
  };
  // A missing label is only "not yet": the condition is tried again, so a script can wait for an
  // object that has still to be created.
  wait.test = [](HeadlessRunner& r, const Command& c) -> std::pair<bool, std::string> {
    const auto text = TextOf(r.GetEngine().FindPath(c.args[1]));
    if (!text) return {false, "no label at " + c.args[1]};
    return {*text == c.Rest(2), "\"" + *text + "\""};
  };
  wait.expected = [](const Command& c) { return c.args[1] + " text \"" + c.Rest(2) + "\""; };
  HeadlessRunner::RegisterWaitCondition("text", std::move(wait));
  // A label whose text holds line breaks is waited for by a part of it.
  HeadlessRunner::WaitCondition part;
  part.checker = [](const Command& c) -> std::optional<std::string> {
    // The seconds stand before the text because the text runs to the end of the line. In
    // "wait-until text-contains Status 5 Ready now" they are argument 2, and Rest(3) gives "Ready
    // now".
    if (c.args.size() < 4 || !StrictNumber::Parse<double>(c.args[2]))
      return "wait-until text-contains takes PATH SECONDS TEXT";
    return std::nullopt;
  };
  part.test = [](HeadlessRunner& r, const Command& c) -> std::pair<bool, std::string> {
    const auto text = TextOf(r.GetEngine().FindPath(c.args[1]));
    if (!text) return {false, "no label at " + c.args[1]};
    return {text->find(c.Rest(3)) != std::string::npos, "\"" + *text + "\""};
  };
  part.timeout = [](const Command& c) -> std::optional<double> { return StrictNumber::Parse<double>(c.args[2]); };
  part.expected = [](const Command& c) { return c.args[1] + " text containing \"" + c.Rest(3) + "\""; };
  HeadlessRunner::RegisterWaitCondition("text-contains", std::move(part));
}

}  // namespace

void RegisterUICommands() {
  // Later calls return at once, so several callers can each ask for the commands without
  // registering them twice.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterLabelCommands();
  HeadlessRunner::RegisterCommand("tap", Args(1, 1, 1, 0, "tap PATH"), Tap);
  HeadlessRunner::RegisterCommand("tap-at", Args(2, 2, 0, 1, "tap-at X Y"), TapAt);
  HeadlessRunner::RegisterCommand("hold", Args(2, 2, 1, 1, "hold PATH SECONDS"), Hold);
  HeadlessRunner::RegisterCommand("drag", Args(3, 4, 1, 3, "drag PATH DX DY [SECONDS]"), Drag);
  // Args does not fit here, because typed text may have any number of words.
  HeadlessRunner::RegisterCommand(
      "type",
      [](const Command& c) -> std::optional<std::string> {
        if (c.args.size() < 2) return "usage: type PATH TEXT";
        return std::nullopt;
      },
      Type);
  HeadlessRunner::RegisterCommand(
      "screenshot",
      [](const Command& c) -> std::optional<std::string> {
        if (c.args.empty()) return "usage: screenshot FILE.png";
        return std::nullopt;
      },
      Screenshot);
  HeadlessRunner::RegisterCommand("back", Args(0, 0, 0, 0, "back"), Back);
}

}  // namespace platform
