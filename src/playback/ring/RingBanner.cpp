/*
 * Builds two overlays, a finisher banner and a pin counter, and the animator controllers that show
 * and hide them. Build makes the objects and leaves pointers to the animators, images and label in
 * the manager, which can then play states and fill in the content. The controllers reach the
 * objects by child name, so "Panel" and "Count1" to "Count3" must be spelt alike in the clips and
 * in Build. Both controllers are made on first use and shared by later callers. Visibility comes
 * from curves on the active flag, and both overlays start hidden.
 */
#include "playback/ring/RingBanner.h"

#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "playback/ring/RingLook.h"
#include "playback/ring/WAniationManager.h"

namespace tuvex {
namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;

constexpr int LOOKS = 34;

// Makes a plain white rectangle centred on its parent, with at as the offset from the middle. It
// ignores raycasts so that the overlay does not take pointer input meant for what lies beneath.
platform::UIImage* Layer(platform::GameObject* parent, const std::string& name, platform::Vector2 at,
                         platform::Vector2 size) {
  platform::RectTransform* rect = platform::RectTransform::Create(name, parent);
  rect->Place({0.5f, 0.5f}, at, size);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetSprite("ui/white");
  image->SetRaycastTarget(false);
  return image;
}

// One clip drives one child: its active flag, and the same scale keys for x and y so that it grows
// evenly. The keys are copied for x and moved for y; moving them first would leave the other curve
// empty. Without scale keys the child is held at its full size.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, const char* path,
                                    std::vector<AnimationClip::Keyframe> active,
                                    std::vector<AnimationClip::Keyframe> scale = {{0, 1}}) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  clip->AddCurve(path, AnimatedProperty::ACTIVE, std::move(active));
  clip->AddCurve(path, AnimatedProperty::LOCAL_SCALE_X, scale);
  clip->AddCurve(path, AnimatedProperty::LOCAL_SCALE_Y, std::move(scale));
  return clip;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> RingBanner::BannerStates() {
  static const std::shared_ptr<const platform::AnimatorController> states = [] {
    auto controller = std::make_shared<platform::AnimatorController>();
    const int layer = controller->AddLayer("Base");
    // It lands big and settles, then holds until the ring is cleared.
    controller->AddState(layer, {"boom", Clip("boom", 0.4f, "Panel", {{0, 1}}, {{0, 1.6f}, {0.2f, 0.92f}, {0.4f, 1}}), 1, false});
    // Switches the panel off from the first moment. As the default state it keeps the banner out
    // of sight until "boom" is played, and playing it again clears the banner.
    controller->AddState(layer, {"idle", Clip("idle", 0.1f, "Panel", {{0, 0}}), 1, false});
    controller->SetDefaultState(layer, "idle");
    return controller;
  }();
  return states;
}

std::shared_ptr<const platform::AnimatorController> RingBanner::CounterStates() {
  static const std::shared_ptr<const platform::AnimatorController> states = [] {
    auto controller = std::make_shared<platform::AnimatorController>();
    const int layer = controller->AddLayer("Base");
    // Makes a clip in which the numbers up to upTo light one after another and stay lit. All three
    // discs get a curve even when they are not reached, so a number left over from an earlier
    // count is switched off at time 0. With upTo 0 nothing lights, which serves as "idle".
    auto count = [](const char* name, int upTo) {
      auto clip = std::make_shared<AnimationClip>(name, 3.2f);
      for (int n = 1; n <= 3; ++n) {
        std::vector<AnimationClip::Keyframe> keys{{0, 0}};
        // The numbers come 0.8 seconds apart: one at 0.05, two at 0.85, three at 1.65. Keys must
        // be added in time order, and the clear at 2.2 comes after all of these.
        if (n <= upTo) keys.push_back({0.8f * static_cast<float>(n - 1) + 0.05f, 1});
        // A kick-out clears the count just after the two.
        if (upTo == 2) keys.push_back({2.2f, 0});
        clip->AddCurve("Count" + std::to_string(n), AnimatedProperty::ACTIVE, std::move(keys));
      }
      return clip;
    };
    controller->AddState(layer, {"pin2", count("pin2", 2), 1, false});
    controller->AddState(layer, {"pin3", count("pin3", 3), 1, false});
    controller->AddState(layer, {"idle", count("idle", 0), 1, false});
    controller->SetDefaultState(layer, "idle");
    return controller;
  }();
  return states;
}

// Does nothing if the banner, its parent or the parent's canvas is missing. It relies on Build
// putting the animator's object directly under the canvas object; another level between them would
// make the lookup miss.
void RingBanner::SetOrder(const platform::Animator* banner, int order) {
  // The banner stands on the canvas's own root, one object under it.
  const platform::GameObject* object = banner ? banner->GetGameObject() : nullptr;
  platform::GameObject* root = object ? object->Parent() : nullptr;
  if (auto* canvas = root ? root->GetComponent<platform::Canvas>() : nullptr) canvas->SetSortingOrder(order);
}

void RingBanner::Build(platform::GameObject* world, platform::GameObject* screenCanvas, WAniationManager& manager) {
  // One look per faction (0-23) and per wrestler type (24-33), evenly round the colour wheel.
  manager.fonts.clear();
  // The list was cleared first, so building again replaces the colours instead of adding a second
  // set behind them.
  for (int k = 0; k < LOOKS; ++k) {
    const float hue = static_cast<float>(k) / LOOKS;
    // One hue in three strengths: pale, strong and dark. Dividing by LOOKS keeps the hue below 1
    // (the last is 33/34, about 0.97), so the last look does not come back round to the first
    // one's colour.
    manager.fonts.push_back({RingLook::Hsv(hue, 0.35f, 1), RingLook::Hsv(hue, 0.8f, 0.85f), RingLook::Hsv(hue, 0.9f, 0.35f)});
  }

  platform::RectTransform* canvasRect = platform::RectTransform::Create("BannerCanvas", world);
  auto* canvas = canvasRect->GetGameObject()->AddComponent<platform::Canvas>();
  // The canvas is 5600 by 2880 banner units, which at 0.1 makes 560 by 288 world units, far larger
  // than the banner so that it can be moved about inside.
  canvas->SetWorldSpace({BANNER_WIDTH * 4, BANNER_HEIGHT * 8}, WORLD_SCALE);
  canvas->SetSortingOrder(BANNER_ORDER);
  canvasRect->SetAnchoredPosition({0, RAISE});
  platform::RectTransform* bannerRect = platform::RectTransform::Create("Finisher", canvasRect->GetGameObject());
  // MATCH_Y is -600 banner units, or -60 world units, which cancels RAISE exactly and puts the
  // banner's centre back at floor height.
  bannerRect->Place({0.5f, 0.5f}, {0, MATCH_Y}, {BANNER_WIDTH, BANNER_HEIGHT});
  // With the canvas scale this makes the banner 1400 x 0.4 x 0.1 = 56 world units wide and 14.4
  // high.
  bannerRect->SetLocalScale({0.4f, 0.4f, 0.4f});
  auto* animator = bannerRect->GetGameObject()->AddComponent<platform::Animator>();
  animator->SetController(BannerStates());
  manager.finisher = animator;
  platform::RectTransform* panel = platform::RectTransform::Create("Panel", bannerRect->GetGameObject());
  panel->Stretch();
  // The clips switch this child and not the animator's own object, which stays active and can
  // still change state while the banner is hidden.
  panel->GetGameObject()->SetActive(false);
  platform::GameObject* p = panel->GetGameObject();
  manager.layer3 = Layer(p, "Layer3", {0, 0}, {BANNER_WIDTH, BANNER_HEIGHT});
  manager.layer2 = Layer(p, "Layer2", {0, 0}, {BANNER_WIDTH - 40, BANNER_HEIGHT - 40});
  // The strip is 90 high and centred 108 below the middle, so it ends 153 down, inside the second
  // layer's edge at 160.
  manager.layer1 = Layer(p, "Layer1", {0, -BANNER_HEIGHT * 0.3f}, {BANNER_WIDTH - 80, BANNER_HEIGHT * 0.25f});
  // The picture spans -660 to -380 across, and the label below spans -360 to 660, which leaves a
  // gap of 20 between them.
  manager.finMove = Layer(p, "FinMove", {-BANNER_WIDTH / 2 + 180, 0}, {280, 280});
  manager.finMove->SetColor({1, 1, 1, 1});
  platform::RectTransform* labelRect = platform::RectTransform::Create("Label", p);
  labelRect->Place({0.5f, 0.5f}, {150, 30}, {BANNER_WIDTH - 380, 200});
  auto* label = labelRect->GetGameObject()->AddComponent<platform::UILabel>();
  label->SetRichText(true);
  label->SetFontSize(96);
  label->SetAlignment(platform::TextAnchor::MIDDLE_CENTER);
  label->SetColor({1, 1, 1, 1});
  manager.label = label;

  // A holder without size gives the counter a single point to centre on, so the row can be placed
  // by moving the holder alone.
  platform::RectTransform* holder = platform::RectTransform::Create("PinCounterAt", screenCanvas);
  holder->Place({0, 0}, {0, 0}, {0, 0});
  platform::RectTransform* counterRect = platform::RectTransform::Create("PinCounter", holder->GetGameObject());
  counterRect->Place({0.5f, 0.5f}, {0, 0}, {420, 160});
  auto* counter = counterRect->GetGameObject()->AddComponent<platform::Animator>();
  counter->SetController(CounterStates());
  manager.pinCounter = counter;
  for (int n = 1; n <= 3; ++n) {
    // The discs stand at -140, 0 and 140. Each is 130 wide, so neighbours are 10 apart and the row
    // of 410 fits the counter's 420.
    platform::UIImage* disc = Layer(counterRect->GetGameObject(), "Count" + std::to_string(n),
                                    {-140.f + 140.f * static_cast<float>(n - 1), 0}, {130, 130});
    disc->SetSprite("ui/circle");
    disc->SetColor(RingLook::REFEREE_BLACK);
    disc->GetGameObject()->SetActive(false);
    platform::RectTransform* digitRect = platform::RectTransform::Create("Digit", disc->GetGameObject());
    digitRect->Stretch();
    auto* digit = digitRect->GetGameObject()->AddComponent<platform::UILabel>();
    digit->SetText(std::to_string(n));
    digit->SetFontSize(96);
    digit->SetAlignment(platform::TextAnchor::MIDDLE_CENTER);
    digit->SetColor(RingLook::FLASH);
  }
}

}  // namespace tuvex
