// The cash ladder's build: a box over the screens with the eight steps in two rows of four, the
// progress bar beneath them, the watch button and the close button.
#include "shops/UIRewards.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIModal.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// Four cells of 200 with three gaps of 24 make a row 872 wide. A change here also moves the
// progress bar, whose place is worked out from the same sizes.
constexpr platform::Vector2 STEP{200, 170};
constexpr float STEP_GAP = 24;
// Measured downwards from the panel's top, it leaves room for the heading and the note, whose
// bands are placed at 30 and 130.
constexpr float FIRST_ROW = 230;
constexpr platform::Vector2 WATCH_BUTTON{760, 150};
constexpr platform::Vector2 CLOSE_BUTTON{420, 120};
constexpr float BAR_HEIGHT = 44;

// One step: its amount while open, its checkmark once taken.
void Step(UIRewards* box, GameObject* inner, std::size_t i) {
  const int column = static_cast<int>(i % 4);
  const int row = static_cast<int>(i / 4);
  // Subtracting 1.5 centres four columns on zero, at -336, -112, 112 and 336. Index 5 is column 1
  // of row 1, so x is -112 and y is -(230 + 194) = -424.
  const float x = (static_cast<float>(column) - 1.5f) * (STEP.x + STEP_GAP);
  const float y = -(FIRST_ROW + static_cast<float>(row) * (STEP.y + STEP_GAP));
  platform::UIImage* cell =
      platform::UIFactory::Panel(inner, "Step" + std::to_string(i + 1), Look::BADGE_BLUE, STEP, 24);
  RectTransform::Of(cell->GetGameObject())->Place({0.5f, 1}, {x, y}, STEP);
  RectTransform::Of(cell->GetGameObject())->SetPivot({0.5f, 1});
  // The position is given again once the pivot is at the top centre, so that y refers to the
  // cell's upper edge and not to its middle.
  RectTransform::Of(cell->GetGameObject())->SetAnchoredPosition({x, y});
  cell->SetRaycastTarget(false);
  platform::UILabel* amount =
      platform::UIFactory::Label(cell->GetGameObject(), "Amount", "", 44, "heading", Look::PLUS_GREEN);
  ShellWidgets::Inset(RectTransform::Of(amount->GetGameObject()), 4, 4, 4, 4);
  amount->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  amount->SetRichText(true);
  // The index ties the label to viewed[i] and tiers[i]. Its text is empty until ShowLadder writes
  // the amount.
  box->rewards[i] = amount;
  platform::UIImage* mark = platform::UIFactory::Panel(cell->GetGameObject(), "Check", Look::CLAIMED_GREEN, {96, 96}, 48);
  RectTransform::Of(mark->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {96, 96});
  platform::UILabel* tick = platform::UIFactory::Label(mark->GetGameObject(), "Tick", "OK", 40, "heading", Look::BAR_BLACK);
  ShellWidgets::Inset(RectTransform::Of(tick->GetGameObject()), 0, 0, 0, 0);
  tick->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  // Starts as an open step; ShowLadder switches the mark by the stored flag.
  mark->GetGameObject()->SetActive(false);
  box->checkmarks[i] = mark->GetGameObject();
}

void Bar(UIRewards* box, GameObject* inner) {
  // Two rows of 170 + 24 below the first row's top, plus 20 of air: 230 + 388 + 20 = 638.
  const float fromTop = FIRST_ROW + 2 * (STEP.y + STEP_GAP) + 20;
  platform::UIImage* track = platform::UIFactory::Panel(inner, "Track", Look::BAR_TRACK, {900, BAR_HEIGHT}, 22);
  ShellWidgets::TopBand(RectTransform::Of(track->GetGameObject()), fromTop, BAR_HEIGHT, 50);
  track->SetRaycastTarget(false);
  platform::UIImage* fill = platform::UIFactory::Panel(track->GetGameObject(), "Progress", Look::PLUS_GREEN, {900, BAR_HEIGHT}, 22);
  ShellWidgets::Inset(RectTransform::Of(fill->GetGameObject()), 0, 0, 0, 0);
  // The fill amount set by ShowLadder and GrantReward shows as a bar growing sideways because of
  // this type and the horizontal method.
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  fill->SetFillAmount(UIRewards::FILL_START);
  fill->SetRaycastTarget(false);
  box->progressBar = fill;
}

}  // namespace

UIRewards* UIRewards::Build(platform::GameObject* parent) {
  RectTransform* rootRect = RectTransform::Create("Rewards", parent);
  rootRect->Stretch();
  GameObject* root = rootRect->GetGameObject();
  // Switched off before the component is added, so the first OnEnable waits for the box to be
  // shown. By then the steps, bar and button are linked and ShowLadder can draw them.
  root->SetActive(false);
  platform::UIImage* dim = ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* panel = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(panel->GetGameObject()), 40, 640, 40, 360);
  GameObject* inner = panel->GetGameObject();
  platform::UILabel* heading = ShellWidgets::Title(inner, "Heading", "FREE CASH", 72);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 30, 100, 30);
  platform::UILabel* note = ShellWidgets::Body(inner, "Note", "Watch an ad, take the next step. Eight a half-day.", 36);
  ShellWidgets::TopBand(RectTransform::Of(note->GetGameObject()), 130, 60, 40);
  note->SetColor(ShellWidgets::DimText());

  auto* box = root->AddComponent<UIRewards>();
  for (std::size_t i = 0; i < HUDController::STEPS; ++i) Step(box, inner, i);
  Bar(box, inner);
  platform::UIButton* watch = ShellWidgets::Button(inner, "Watch", "", WATCH_BUTTON, Look::GO_GREEN);
  RectTransform::Of(watch->GetGameObject())->Place({0.5f, 0}, {0, 50}, WATCH_BUTTON);
  // The argument includes inactive objects, which matters here because the root is switched off
  // during the build.
  platform::UILabel* caption = watch->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  if (caption) {
    // CheckAd and CountdownText write colour and size tags into this caption, which would
    // otherwise appear as plain characters.
    caption->SetRichText(true);
    caption->SetFontSize(40);
  }
  // Both click handlers hold this Ref and test it before use, so neither relies on a raw pointer
  // to the box.
  platform::Ref<UIRewards> self(box);
  watch->onClick.Add([self] {
    if (UIRewards* ladder = self.Get()) ladder->WatchAd();
  });
  box->watchButton = watch;
  box->watchLabel = caption;
  // The button is a child of the root and not of the panel, so its offset of 480 counts from the
  // bottom of the full stretched area.
  platform::UIButton* close = ShellWidgets::Button(root, "Close", "CLOSE", CLOSE_BUTTON, Look::BACK_STEEL);
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 480}, CLOSE_BUTTON);
  close->onClick.Add([self] {
    // Closing hides the box and keeps it for the next opening. OnDisable then stops the repeating
    // check and drops the ad handler.
    if (UIRewards* ladder = self.Get()) ladder->GetGameObject()->SetActive(false);
  });
  UIModal::Make(root, close, dim);
  return box;
}

}  // namespace tuvex
