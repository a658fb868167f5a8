// The card playback screen's build: the dark arena, the card layer in its own 640-wide units
// with the banner, the segment panel (mat, ropes, the twenty card slots and their badges, the
// central text, the result with its star bar) and the three skip controls along the bottom.
#include <cmath>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIGradient.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIOutline.h"
#include "playback/cardscreen/UIShow.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimatorController;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// How far below and above the layer the segment panel waits, and how long it slides.
constexpr float PANEL_TRAVEL = 1300;
// In seconds. Slide uses it both as the clip's length and as the time of the last key, so the two
// can't drift apart when it changes.
constexpr float PANEL_SLIDE = 0.3f;
constexpr float CARD_POP = 0.15f;
// Width and height in the layer's units. Three controls side by side take 570 of the 640
// available, so there is little room to widen them.
constexpr Vector2 CONTROL{190, 84};
constexpr float TEXT = 24;

// A single key at time 0 keeps the value constant, so the 0.1 length has no visible effect. The
// empty path points the curve at the object that carries the animator.
std::shared_ptr<AnimationClip> Hold(const std::string& name, AnimatedProperty property, float value) {
  auto clip = std::make_shared<AnimationClip>(name, 0.1f);
  clip->AddCurve("", property, {{0, value}});
  return clip;
}

std::shared_ptr<AnimationClip> Slide(const std::string& name, float from, float to) {
  auto clip = std::make_shared<AnimationClip>(name, PANEL_SLIDE);
  clip->AddCurve("", AnimatedProperty::ANCHORED_POSITION_Y, {{0, from}, {PANEL_SLIDE, to}});
  return clip;
}

// The panel: "Open" slides it up into view, "Closing" on up and out; played anew it waits below.
std::shared_ptr<const AnimatorController> PanelController() {
  // Each slide starts at the value held before it and ends at the value held after it (-1300, then
  // -1300 to 0, 0, 0 to 1300, 1300), so the panel doesn't jump between states. Change a hold and
  // the slide next to it together.
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Open", AnimatorController::ParameterType::BOOL);
  c->AddParameter("Closing", AnimatorController::ParameterType::BOOL);
  const int layer = c->AddLayer("Base");
  c->AddState(layer, {"OffscreenDown", Hold("OffscreenDown", AnimatedProperty::ANCHORED_POSITION_Y, -PANEL_TRAVEL)});
  c->AddState(layer, {"Opening", Slide("Opening", -PANEL_TRAVEL, 0), 1, false});
  c->AddState(layer, {"Shown", Hold("Shown", AnimatedProperty::ANCHORED_POSITION_Y, 0)});
  c->AddState(layer, {"Leaving", Slide("Leaving", 0, PANEL_TRAVEL), 1, false});
  c->AddState(layer, {"OffscreenUp", Hold("OffscreenUp", AnimatedProperty::ANCHORED_POSITION_Y, PANEL_TRAVEL)});
  c->AddTransition(layer, {"OffscreenDown", "Opening", {{"Open"}}});
  // There is no condition here: the state moves on when its clip has run to the end. Only the
  // steps out of OffscreenDown and Shown wait for a parameter.
  c->AddTransition(layer, {"Opening", "Shown", {}, true, 1});
  c->AddTransition(layer, {"Shown", "Leaving", {{"Closing"}}});
  // Nothing leads out of OffscreenUp, so bringing the panel in again means restarting the
  // controller rather than just setting "Open".
  c->AddTransition(layer, {"Leaving", "OffscreenUp", {}, true, 1});
  return c;
}

// A card slot: hidden until "Visible", then it pops up; "Highlight" and "Blink" play on their
// own layers.
std::shared_ptr<const AnimatorController> SlotController(const std::string& highlight) {
  // The trigger's name comes from the caller, so the controller and the code that fires the
  // highlight must share the same string. Slots passes the screen's own highlightString.
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Visible", AnimatorController::ParameterType::BOOL);
  c->AddParameter(highlight, AnimatorController::ParameterType::TRIGGER);
  const int base = c->AddLayer("Base");
  // Scale and alpha are both zeroed, the same values Show starts from, so a slot enters without a
  // flash at full size.
  auto hide = std::make_shared<AnimationClip>("Hide", 0.1f);
  for (auto p : {AnimatedProperty::LOCAL_SCALE_X, AnimatedProperty::LOCAL_SCALE_Y, AnimatedProperty::CANVAS_GROUP_ALPHA})
    hide->AddCurve("", p, {{0, 0}});
  auto show = std::make_shared<AnimationClip>("Show", CARD_POP);
  for (auto p : {AnimatedProperty::LOCAL_SCALE_X, AnimatedProperty::LOCAL_SCALE_Y, AnimatedProperty::CANVAS_GROUP_ALPHA})
    show->AddCurve("", p, {{0, 0}, {CARD_POP, 1}});
  c->AddState(base, {"Hide", hide});
  c->AddState(base, {"Show", show, 1, false});
  c->AddTransition(base, {"Hide", "Show", {{"Visible"}}});
  // "Visible" is a bool, not a trigger: the slot stays up for as long as it is set. Clearing it
  // cuts straight to Hide, since there is no closing clip.
  c->AddTransition(base, {"Show", "Hide", {{"Visible", AnimatorController::ConditionMode::IF_NOT}}});
  const int glow = c->AddLayer("Highlight");
  // This clip has no curves, so while the layer idles it writes nothing and the base layer's scale
  // stands.
  c->AddState(glow, {"Idle", std::make_shared<AnimationClip>("Idle", 0.1f)});
  // The swell of a highlighted card: the base layer holds the scale, so this layer carries it.
  auto swell = std::make_shared<AnimationClip>("Highlight", 0.4f);
  for (auto p : {AnimatedProperty::LOCAL_SCALE_X, AnimatedProperty::LOCAL_SCALE_Y})
    swell->AddCurve("", p, {{0, 1}, {0.2f, 1.1f}, {0.4f, 1}});
  c->AddState(glow, {"Highlight", swell, 1, false});
  // The empty source name stands for whichever state the layer is in, so the trigger needs no
  // transition of its own from Idle.
  c->AddTransition(glow, {"", "Highlight", {{highlight}}});
  c->AddTransition(glow, {"Highlight", "Idle", {}, true, 1});
  // No parameter or transition in this controller leads into Blink, so it has to be started by
  // playing the state directly.
  const int blink = c->AddLayer("Blink");
  c->AddState(blink, {"Idle", std::make_shared<AnimationClip>("Idle", 0.1f)});
  auto flicker = std::make_shared<AnimationClip>("Blink", 0.45f);
  // Two dips to 0.2 and then a fall to nothing at 0.45, the clip's full length. Only alpha is
  // touched, so a blink doesn't disturb the scale set by the other layers.
  flicker->AddCurve("", AnimatedProperty::CANVAS_GROUP_ALPHA,
                    {{0, 1}, {0.1f, 0.2f}, {0.2f, 1}, {0.3f, 0.2f}, {0.45f, 0}});
  c->AddState(blink, {"Blink", flicker, 1, false});
  // Back to idle once it has blinked out, so that an entrant who takes the slot shows again.
  c->AddTransition(blink, {"Blink", "Idle", {}, true, 1});
  return c;
}

// The central text: a quick beat for a move, a slower swell for a reaction or a bonus, a large
// pop for a finisher.
std::shared_ptr<const AnimatorController> PulseController() {
  // Parameter, state and clip share one name per pulse, so a new row in the table is enough to add
  // another. Code that fires a pulse must use exactly these names.
  auto c = std::make_shared<AnimatorController>();
  const int layer = c->AddLayer("Base");
  c->AddState(layer, {"Idle", std::make_shared<AnimationClip>("Idle", 0.1f)});
  const struct {
    const char* name;
    float length;
    float from;
    float peak;
  } pulses[] = {{"PulseFast", 0.2f, 1.0f, 1.2f}, {"PulseSlow", 0.5f, 0.85f, 1.1f}, {"PulseWin", 0.8f, 0.5f, 1.35f}};
  for (const auto& pulse : pulses) {
    c->AddParameter(pulse.name, AnimatorController::ParameterType::TRIGGER);
    auto clip = std::make_shared<AnimationClip>(pulse.name, pulse.length);
    // The peak comes at 40% of the length. PulseWin, for instance, starts at 0.5, reaches 1.35 at
    // 0.32 seconds and settles at 1 at 0.8. Each pulse ends at 1 because Idle has no curves to
    // bring the text back to its normal size.
    for (auto p : {AnimatedProperty::LOCAL_SCALE_X, AnimatedProperty::LOCAL_SCALE_Y})
      clip->AddCurve("", p, {{0, pulse.from}, {pulse.length * 0.4f, pulse.peak}, {pulse.length, 1}});
    c->AddState(layer, {pulse.name, clip, 1, false});
    // This doesn't wait for the current clip to end, so a new pulse can cut in on one still
    // playing.
    c->AddTransition(layer, {"", pulse.name, {{pulse.name}}, false, 1, 0, true});
    c->AddTransition(layer, {pulse.name, "Idle", {}, true, 1});
  }
  return c;
}

// The position is an offset from the middle of the parent, with positive y upwards, so children
// keep their place about the centre if the parent is resized.
RectTransform* Centred(const std::string& name, GameObject* parent, Vector2 at, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->Place({0.5f, 0.5f}, at, size);
  return rt;
}

// The picture fills its parent, so its size is set through the parent or by a later inset. An
// empty sprite name leaves the sprite unset, either to be filled in later or to show as a flat
// colour, as the arena does. Raycasts are off so that decoration doesn't swallow clicks; a caller
// that wants them turns them back on.
platform::UIImage* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Color color) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->Stretch();
  auto* image = rt->GetGameObject()->AddComponent<platform::UIImage>();
  if (!sprite.empty()) image->SetSprite(sprite);
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

platform::UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, Vector2 at,
                        Vector2 size, float fontSize) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, text, fontSize, "heading", Color::White());
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, size);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetRaycastTarget(false);
  return label;
}

// The twenty slots, team one's side on the left half and team two's on the right; each has its
// picture and, where a winner can stand, its badge.
void Slots(UIShow* screen) {
  // One read-only controller serves all the slots, so it is built once, outside the loop.
  const auto controller = SlotController(screen->highlightString);
  // The animators, pictures and rims are appended in step, so index n means slot n in all three
  // vectors. They must be empty on entry, or the indices no longer match the slots.
  for (int n = 0; n < UIShow::SLOTS; ++n) {
    // Slots 6 to 11 and 18 go to the right side and the rest to the left. Both sides must already
    // be set on the screen.
    const bool right = (n >= 6 && n <= 11) || n == 18;
    RectTransform* side = right ? screen->rightSide.Get() : screen->leftSide.Get();
    RectTransform* rt = Centred("Slot" + std::to_string(n), side->GetGameObject(), {0, 0}, {150, 210});
    // The show, hide and blink clips drive this group's alpha. It has to sit on the same object as
    // the animator, because their curves use an empty path.
    rt->GetGameObject()->AddComponent<platform::CanvasGroup>();
    auto* anim = rt->GetGameObject()->AddComponent<platform::Animator>();
    anim->SetController(controller);
    screen->cardAnims.emplace_back(anim);
    // The picture is a child of the slot, so the slot's animated scale and alpha carry the
    // picture, its rim and any badge together.
    platform::UIImage* picture = Picture("Picture", rt->GetGameObject(), "", Color::White());
    picture->SetPreserveAspect(true);
    // The manager and battle slots are drawn inside their large frame, as cut-outs are.
    if (n >= 17) ShellWidgets::Inset(RectTransform::Of(picture->GetGameObject()), 70, 90, 70, 90);
    // Off until a card is assigned; an enabled image without a sprite would show as a plain white
    // block.
    picture->SetEnabled(false);
    screen->cardImages.emplace_back(picture);
    // The rim a highlight or a bonus's side colours; clear between them.
    auto* rim = picture->GetGameObject()->AddComponent<platform::UIOutline>();
    rim->SetEffectColor(Color(0, 0, 0, 0));
    rim->SetEffectDistance({6, 6});
    // The rim's opacity then comes from its own colour alone, not multiplied by the picture's
    // alpha.
    rim->SetUseGraphicAlpha(false);
    screen->cardHighlights.emplace_back(rim);
  }
  // Indexed by badge, not by slot; BADGE_SLOTS gives the slot for each badge. The size is set
  // first because the loop assigns by index.
  screen->winnerImages.resize(UIShow::BADGES);
  for (int b = 0; b < UIShow::BADGES; ++b) {
    // This reads cardAnims, so it can only run once the loop above has made the slots.
    GameObject* slot = screen->cardAnims[static_cast<std::size_t>(UIShow::BADGE_SLOTS[b])].Get()->GetGameObject();
    RectTransform* rt = RectTransform::Create("Badge", slot);
    rt->Place({1, 1}, {-8, -8}, {56, 56});
    // With the pivot in its top right corner, the badge sits 8 units in from the slot's own
    // corner: on a slot 150 wide it covers 86 to 142 from the left. Being created after the
    // picture, it draws over it.
    rt->SetPivot({1, 1});
    auto* badge = rt->GetGameObject()->AddComponent<platform::UIImage>();
    badge->SetSprite("CardShow/badge");
    badge->SetRaycastTarget(false);
    badge->SetEnabled(false);
    screen->winnerImages[static_cast<std::size_t>(b)] = badge;
  }
}

// The mat, its three ropes and the spotlight, under the ring that gives the mat its height.
void Ring(UIShow* screen, GameObject* panel) {
  RectTransform* ring = RectTransform::Create("Ring", panel);
  ring->Stretch();
  RectTransform* mat = RectTransform::Create("Floor", ring->GetGameObject());
  // Anchored to both side edges at mid height, so the zero width below means the full width of the
  // panel, while 303 is a real height. The mat runs from 111.5 below the panel's middle to 191.5
  // above it.
  mat->SetAnchors({0, 0.5f}, {1, 0.5f});
  mat->SetAnchoredPosition({0, 40});
  mat->SetSizeDelta({0, 303});
  auto* matImage = mat->GetGameObject()->AddComponent<platform::UIImage>();
  matImage->SetSprite("CardShow/mat");
  matImage->SetType(platform::UIImage::Type::SLICED);
  matImage->SetRaycastTarget(false);
  screen->floor = mat;
  RectTransform* holder = RectTransform::Create("Ropes", ring->GetGameObject());
  holder->SetAnchors({0, 0.5f}, {1, 0.5f});
  holder->SetAnchoredPosition({0, 250});
  // On a stretched axis the size is relative to the parent: -40 leaves 20 units free at each end
  // of the ropes.
  holder->SetSizeDelta({-40, 240});
  screen->rope = holder;
  // Pointers to the screen's three separate fields, so that the loop can fill them in order.
  platform::Ref<platform::UIImage>* ropes[] = {&screen->rope1, &screen->rope2, &screen->rope3};
  for (int i = 0; i < 3; ++i) {
    RectTransform* line = RectTransform::Create("Rope" + std::to_string(i + 1), holder->GetGameObject());
    // Gives 1, 0.5 and 0: the first rope at the top of the holder, the second halfway, the third
    // at the bottom. As these are fractions, the spacing follows the holder's height.
    const float at = 1.0f - 0.5f * static_cast<float>(i);
    line->SetAnchors({0, at}, {1, at});
    line->SetSizeDelta({0, 10});
    auto* image = line->GetGameObject()->AddComponent<platform::UIImage>();
    image->SetSprite("CardShow/rope");
    image->SetType(platform::UIImage::Type::SLICED);
    image->SetRaycastTarget(false);
    *ropes[i] = image;
  }
  // Created last, so the light falls over the mat and ropes. The screen keeps the object rather
  // than the image.
  platform::UIImage* light = Picture("Spotlight", ring->GetGameObject(), "CardShow/spotlight", Color::White());
  screen->spotlight = light->GetGameObject();
}

// The crowd fills the arena below the ring, from the controls up to the mat's front edge; it
// stays while the segments slide past.
void Crowd(GameObject* layer) {
  // Parented to the layer, not the sliding panel. With anchors and pivot on the bottom edge it
  // covers 110 to 440 units above the layer's bottom.
  RectTransform* stands = RectTransform::Create("Crowd", layer);
  stands->SetAnchors({0, 0}, {1, 0});
  stands->SetPivot({0.5f, 0});
  stands->SetAnchoredPosition({0, 110});
  stands->SetSizeDelta({0, 330});
  auto* image = stands->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite("CardShow/crowd");
  image->SetRaycastTarget(false);
}

// The star bar, the dud mark and the line of the segment's result.
void Result(UIShow* screen, GameObject* panel) {
  RectTransform* box = Centred("Result", panel, {0, -370}, {560, 150});
  auto* back = box->GetGameObject()->AddComponent<platform::UIImage>();
  back->SetSprite("CardShow/flag");
  back->SetType(platform::UIImage::Type::SLICED);
  back->SetColor(ShellWidgets::PanelColor());
  screen->resultOutput = box->GetGameObject();
  screen->resultText = Text(box->GetGameObject(), "Outcome", "", {0, 42}, {520, 50}, TEXT);
  // Track and fill both stretch over this box, the fill on top, so whatever the fill leaves
  // uncovered shows the empty track. A fill amount of 0.5 covers 160 of the 320 units.
  RectTransform* bar = Centred("Stars", box->GetGameObject(), {0, -25}, {320, 64});
  Picture("Track", bar->GetGameObject(), "CardShow/starsTrack", Color::White());
  platform::UIImage* stars = Picture("Fill", bar->GetGameObject(), "CardShow/stars", Color::White());
  stars->SetType(platform::UIImage::Type::FILLED);
  stars->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  // The amount runs from 0 to 1, so the bar starts empty.
  stars->SetFillAmount(0);
  screen->ratingsImage = stars;
  // Shares its position with the star bar and starts inactive, so showing it puts it over the
  // middle of the bar.
  platform::UILabel* dud = Text(box->GetGameObject(), "Dud", "DUD", {0, -25}, {200, 60}, 36);
  dud->SetColor(Look::SPEND_RED);
  screen->dudRating = dud->GetGameObject();
  dud->GetGameObject()->SetActive(false);
}

platform::UIButton* Control(GameObject* parent, const std::string& name, const std::string& text, Vector2 anchor,
                            Vector2 at) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, CONTROL, Look::CARD_SHOW_SKIP);
  RectTransform* rt = RectTransform::Of(button->GetGameObject());
  rt->Place(anchor, at, CONTROL);
  // The search includes inactive children. If the button has no label, its text size is simply
  // left alone.
  if (auto* label = button->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) label->SetFontSize(TEXT);
  return button;
}

void Controls(UIShow* screen, GameObject* layer) {
  // The callbacks hold this reference instead of a bare pointer and look the screen up at each
  // click, so a click that arrives after the screen is gone does nothing.
  platform::Ref<UIShow> self(screen);
  platform::UIButton* finish = Control(layer, "SkipToSegment", "FINISH", {0, 0}, {20, 20});
  // The button names and the methods they call don't match word for word: SkipToSegment calls
  // ChangeResult, NextSegment calls ChangeSegment and SkipToResult calls ChangeScreen.
  finish->onClick.Add([self] { if (UIShow* s = self.Get()) s->ChangeResult(); });
  screen->skiptoSegment = RectTransform::Of(finish->GetGameObject());
  platform::UIButton* next = Control(layer, "NextSegment", "NEXT", {0.5f, 0}, {0, 20});
  next->onClick.Add([self] { if (UIShow* s = self.Get()) s->ChangeSegment(); });
  // Can't be pressed at first; it has to be made interactable through the screen's nextsegment
  // once moving on is allowed.
  next->SetInteractable(false);
  screen->nextsegment = next;
  platform::UIButton* results = Control(layer, "SkipToResult", "RESULTS", {1, 0}, {-20, 20});
  results->onClick.Add([self] { if (UIShow* s = self.Get()) s->ChangeScreen(); });
  screen->skiptoResult = RectTransform::Of(results->GetGameObject());
}

// Twelve months of colours for each of the two brands' show types, turned from the type's hue
// so that no two months of one show dress the mat alike.
std::vector<UIShow::CustomColors> MonthColors() {
  // Hue is counted in whole turns and wrapped, so values above 1 are fine. For hue 0.25,
  // saturation 0.8 and value 0.95, c is 0.76, x is 0.38 and m is 0.19; sector 1 then gives (0.57,
  // 0.95, 0.19).
  const auto hsv = [](float h, float s, float v) {
    h = h - std::floor(h);
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    // The remainder keeps the index inside the table even if rounding leaves the wrapped hue at
    // exactly 1.
    const int sector = static_cast<int>(h * 6) % 6;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return Color(rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1);
  };
  std::vector<UIShow::CustomColors> colors;
  // Fills 288 entries, with the month running fastest, so a type and month are found at type * 12
  // + month: type 2, month 3 is entry 27. Swapping the loops would break that order.
  for (int type = 0; type < 24; ++type)
    for (int month = 0; month < 12; ++month) {
      // A type turns the hue by 15 degrees and a month by 10. Twelve months span 110 degrees, so
      // no hue repeats within a type, though different types can meet: type 0 in month 3 and type
      // 2 in month 0 are both at 30.
      const float hue = static_cast<float>(type) / 24.0f + static_cast<float>(month) / 36.0f;
      // The fourth colour takes the opposite hue, half a turn away, and is darker, so it stands
      // out against the other four.
      colors.push_back({hsv(hue, 0.8f, 0.95f), hsv(hue, 0.2f, 1.0f), hsv(hue, 0.8f, 0.95f), hsv(hue + 0.5f, 0.6f, 0.55f),
                        hsv(hue, 0.7f, 0.7f)});
    }
  return colors;
}

// The screen's own clips, synthesised with the game's other sounds.
void Sounds(UIShow* screen) {
  const auto load = [](const std::string& name) { return platform::AudioClip::Load("Sounds/CardShow/" + name); };
  screen->step = load("Step");
  screen->finisher = load("Finisher");
  screen->lose = load("Lose");
  screen->good = load("Good");
  screen->bad = load("Bad");
  screen->mixed = load("Mixed");
  screen->transit = load("Transit");
  screen->match = load("Match");
  screen->micspot = load("MicSpot");
  screen->fastGood = load("FastGood");
  screen->fastBad = load("FastBad");
  screen->fastMixed = load("FastMixed");
  // Cleared first so that a second call doesn't double the list. A hit that fails to load is left
  // out, so the list may hold fewer than four, and an index into it need not match the number in
  // the clip's name.
  screen->violent.clear();
  for (int i = 0; i < 4; ++i)
    if (auto hit = load("Violent" + std::to_string(i))) screen->violent.push_back(std::move(hit));
}

}  // namespace

UIShow* UIShow::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "Show");
  GameObject* root = builder.Root();
  // Unlike the other pictures, the backdrop takes raycasts, so clicks that miss the controls stop
  // here instead of reaching what lies behind the screen.
  Picture("Arena", root, "", Look::CARD_SHOW_ARENA)->SetRaycastTarget(true);
  Picture("Glow", root, "CardShow/glow", Color::White());
  RectTransform* layer = Centred("Cards", root, {0, 0}, {CANVAS_WIDTH, CANVAS_HEIGHT});
  // Siblings draw in the order they are created, so the crowd goes in before the banner and the
  // panel and stays behind both.
  Crowd(layer->GetGameObject());
  // The screen has to exist before the helpers below, which store the objects they create in its
  // fields.
  auto* screen = builder.Screen<UIShow>(ScreenType::Show);
  screen->cardCanvas = layer;
  RectTransform* banner = Centred("Flag", layer->GetGameObject(), {0, 500}, {600, 110});
  auto* flag = banner->GetGameObject()->AddComponent<platform::UIImage>();
  flag->SetSprite("CardShow/flag");
  flag->SetType(platform::UIImage::Type::SLICED);
  screen->flag = flag;
  platform::UIImage* icon = Picture("ShowIcon", banner->GetGameObject(), "", Color::White());
  // Takes 250 off each side and 5 off the top and bottom of the 600 by 110 banner, leaving a 100
  // by 100 square for the icon.
  ShellWidgets::Inset(RectTransform::Of(icon->GetGameObject()), 250, 5, 250, 5);
  icon->SetPreserveAspect(true);
  screen->p4vflag = icon;
  RectTransform* panel = RectTransform::Create("Segment", layer->GetGameObject());
  panel->Stretch();
  screen->cardGroup = panel->GetGameObject()->AddComponent<platform::CanvasGroup>();
  auto* anim = panel->GetGameObject()->AddComponent<platform::Animator>();
  // This animator moves the panel's own anchored position, so whatever is parented to the panel
  // slides with it, while the crowd, banner and controls stay put on the layer.
  anim->SetController(PanelController());
  screen->segmentAnim = anim;
  Ring(screen, panel->GetGameObject());
  platform::UIImage* own = Picture("SegmentCard", Centred("Own", panel->GetGameObject(), {0, -250}, {150, 210})->GetGameObject(), "", Color::White());
  own->SetPreserveAspect(true);
  screen->segmentCardImage = own;
  // Both sides must be set before Slots runs, since it parents each slot to one of them.
  screen->leftSide = Centred("LeftSide", panel->GetGameObject(), {0, 0}, {320, 0});
  screen->rightSide = Centred("RightSide", panel->GetGameObject(), {0, 0}, {320, 0});
  Slots(screen);
  screen->topLeft = Picture("TopLeft", Centred("TopLeftCorner", panel->GetGameObject(), {-250, 430}, {90, 90})->GetGameObject(), "", Color::White());
  screen->topRight = Picture("TopRight", Centred("TopRightCorner", panel->GetGameObject(), {250, 430}, {90, 90})->GetGameObject(), "", Color::White());
  screen->topLeft->SetEnabled(false);
  screen->topRight->SetEnabled(false);
  // The plate is a sibling of the text, not its parent or child, so it keeps still while the
  // pulses scale the text. It is created first to lie behind.
  RectTransform* plate = Centred("ValuePlate", panel->GetGameObject(), {0, -100}, {400, 112});
  platform::UIImage* plateImage = Picture("Plate", plate->GetGameObject(), "CardShow/plate", Color::White());
  plateImage->SetType(platform::UIImage::Type::SLICED);
  screen->cardValues = Text(panel->GetGameObject(), "Values", "", {0, -100}, {600, 150}, TEXT);
  auto* pulse = screen->cardValues->GetGameObject()->AddComponent<platform::Animator>();
  pulse->SetController(PulseController());
  screen->cardValuesAnim = pulse;
  auto* mixedTint = screen->cardValues->GetGameObject()->AddComponent<platform::UIGradient>();
  mixedTint->SetColors(Look::CARD_SHOW_GOOD_TEXT, Look::CARD_SHOW_BAD_TEXT);
  // Off by default, so the text shows its plain colour until the two-colour tint is wanted.
  mixedTint->SetEnabled(false);
  screen->gradient = mixedTint;
  screen->pulseColor = Look::CARD_SHOW_FLASH;
  Result(screen, panel->GetGameObject());
  // Added to the layer after the panel, so the buttons draw above a sliding segment and don't move
  // with it.
  Controls(screen, layer->GetGameObject());
  // Ring gives the mat and ropes no colour of its own; these defaults are only stored on the
  // screen here.
  screen->defailtRope = Look::CARD_SHOW_ROPE;
  screen->defaultMat = Look::CARD_SHOW_MAT;
  screen->colors = MonthColors();
  Sounds(screen);
  return screen;
}

}  // namespace tuvex
