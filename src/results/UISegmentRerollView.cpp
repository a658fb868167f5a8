// The reroll controls sit in a band of their own along the bottom of a panel, below its stars: the
// reroll button, and while the player chooses the switch and keep buttons side by side. The
// reroll animation sweeps a copy of the panel away while the panel itself fills back in.
#include <string>

#include "platform/anim/Tweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIScrollbar.h"
#include "results/ResultsLook.h"
#include "results/UIResult.h"
#include "results/UISegmentReroll.h"
#include "shell/UIController.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// The band is built flat and Start adds ROW_GROWTH to it, so a panel that offers no reroll keeps
// its size.
constexpr float BAND_HEIGHT = 0;
constexpr float BUTTON_WIDTH = 230;
// Fits within the band's 136 once it has grown, leaving 8 above and below.
constexpr float BUTTON_HEIGHT = 120;
constexpr float GAP = 24;

// A button of the band, its centre x from the band's centre.
platform::UIButton* Button(GameObject* parent, const std::string& name, const std::string& text, float x,
                           platform::Color color) {
  platform::UIButton* b = ShellWidgets::Button(parent, name, text, {BUTTON_WIDTH, BUTTON_HEIGHT}, color);
  RectTransform::Of(b->GetGameObject())->Place({0.5f, 0.5f}, {x, 0}, {BUTTON_WIDTH, BUTTON_HEIGHT});
  // The label may shrink or grow between these sizes, which lets two-line texts share the button
  // size of the single word.
  if (auto* label = b->GetGameObject()->GetComponentInChildren<platform::UILabel>(true)) label->SetAutoSize(true, 32, 40);
  return b;
}

// Neither plays on enable nor loops, so it stays still until Animate starts it, and it emits for
// as long as the sweep lasts.
platform::ParticleSystem* Sparks(GameObject* parent, const std::string& name) {
  GameObject* holder = RectTransform::Create(name, parent)->GetGameObject();
  auto* sparks = holder->AddComponent<platform::ParticleSystem>();
  sparks->SetPlayOnEnable(false);
  sparks->SetLooping(false);
  sparks->SetDuration(UISegmentReroll::SWEEP_SECONDS);
  sparks->SetStartColor(ResultsLook::REROLL_SPARK);
  sparks->SetShape(platform::ParticleSystem::Shape::SPHERE);
  sparks->SetRateOverTime(40);
  sparks->SetStartLifetime(0.3f, 0.6f);
  sparks->SetStartSpeed(40, 120);
  return sparks;
}

}  // namespace

// Builds the controls and wires them up while the component's object is inactive, then activates
// it last. Start reads button and the band through the parent, so they have to be in place before
// it can run.
UISegmentReroll* UISegmentReroll::Attach(UIResultDisplay* panel) {
  if (!panel) return nullptr;
  GameObject* root = panel->GetGameObject();
  RectTransform* band = RectTransform::Create("RerollBox", root);
  band->Place({0.5f, 0}, {0, 0}, {0, BAND_HEIGHT});
  // These anchors replace the ones Place set, tying the band to the panel's full bottom edge. Its
  // width then follows the panel, and its pivot makes it grow upwards.
  band->SetAnchorMin({0, 0});
  band->SetAnchorMax({1, 0});
  band->SetPivot({0.5f, 0});
  RectTransform* holder = RectTransform::Create("Reroll", band->GetGameObject());
  holder->Stretch();
  GameObject* own = holder->GetGameObject();
  // Has to precede AddComponent, so that the component does not start half built.
  own->SetActive(false);
  auto* control = own->AddComponent<UISegmentReroll>();
  platform::UIButton* reroll = Button(own, "RerollButton", "REROLL", 0, ResultsLook::REROLL_PURPLE);
  control->button = reroll;
  // Handlers hold a checked reference instead of the raw pointer, since a press may come after the
  // control is destroyed.
  platform::Ref<UISegmentReroll> self(control);
  reroll->onClick.Add([self] {
    if (UISegmentReroll* c = self.Get()) c->Reroll();
  });
  // Placed in the band beside the control's object, not inside it, because Animate shrinks that
  // object to nothing and EndAnimation deactivates it while this button must stay usable. Its
  // centre is at 127 and the switch button's at -127, which leaves the gap of 24 between them.
  platform::UIButton* keep = Button(band->GetGameObject(), "Select", "SELECT\nRESULT", (BUTTON_WIDTH + GAP) / 2,
                                 ResultsLook::REROLL_KEEP);
  keep->onClick.Add([self] {
    if (UISegmentReroll* c = self.Get()) c->Select();
  });
  keep->GetGameObject()->SetActive(false);
  control->select = keep->GetGameObject();
  platform::UIButton* swap =
      Button(band->GetGameObject(), "Preroll", "SWITCH\nRESULT", -(BUTTON_WIDTH + GAP) / 2, ResultsLook::REROLL_SWITCH);
  swap->onClick.Add([self] {
    if (UISegmentReroll* c = self.Get()) c->Preroll();
  });
  swap->GetGameObject()->SetActive(false);
  control->preroll = swap->GetGameObject();
  control->spark = Sparks(root, "RerollSpark");
  control->particles.emplace_back(Sparks(band->GetGameObject(), "RerollGlow"));
  // The panel's pictures and texts stay drawn over the sweep while it runs.
  for (auto* image : root->GetComponentsInChildren<platform::UIImage>(true))
    if (image->GetGameObject() != root) control->maskImage.emplace_back(image);
  // Collected after the buttons are made, so their labels are included with the panel's own texts.
  for (auto* label : root->GetComponentsInChildren<platform::UILabel>(true)) control->maskText.emplace_back(label);
  own->SetActive(true);
  return control;
}

// Sets up the sweep and returns at once; the tweens carry it on and EndAnimation cleans up. Rerun
// follows directly, so whatever must show the first result has to be copied here.
void UISegmentReroll::Animate() {
  UIResultDisplay* panel = resultDisplay.Get();
  if (!panel) return;
  GameObject* row = panel->GetGameObject();
  GameObject* list = row->Parent();
  const float height = RectTransform::Of(row)->GetRect().height;
  if (platform::ParticleSystem* s = spark.Get()) {
    s->SetShapeRadius(height * 0.018f);
    s->Play();
  }
  for (auto& effect : particles)
    if (platform::ParticleSystem* p = effect.Get()) {
      p->SetShapeScale({height * 0.25f, 1, 1});
      p->Play();
    }
  for (auto& image : maskImage)
    if (platform::UIImage* i = image.Get()) i->SetMaskable(false);
  for (auto& text : maskText)
    if (platform::UILabel* l = text.Get()) l->SetMaskable(false);
  // Copied before the switch and keep buttons are shown below, so the outgoing picture does not
  // contain them.
  GameObject* copy = list ? platform::Instantiate(row, list) : nullptr;
  if (copy) {
    copy->SetName(row->Name() + "Reroll");
    // Placed right after the original among its siblings, and taken out of the layout, so it lies
    // over the panel without claiming a row of its own.
    copy->SetSiblingIndex(row->GetSiblingIndex() + 1);
    if (auto* layout = copy->GetComponent<platform::LayoutElement>()) layout->SetIgnoreLayout(true);
    RectTransform::Of(copy)->SetAnchoredPosition(RectTransform::Of(row)->AnchoredPosition());
  }
  // Hides the reroll button by scale for the length of the sweep; the object itself is deactivated
  // in EndAnimation.
  RectTransform::Of(GetGameObject())->SetLocalScale({0, 0, 0});
  // Shown at once, but a press has no effect until EndAnimation enables the event system again.
  if (platform::GameObject* p = preroll.Get()) p->SetActive(true);
  if (platform::GameObject* s = select.Get()) s->SetActive(true);
  if (auto* box = resultBox.Get()) box->SetIgnoreLayout(true);
  auto* fill = row->GetComponent<platform::UIImage>();
  auto* copyFill = copy ? copy->GetComponent<platform::UIImage>() : nullptr;
  // Read before the type is overwritten, so EndAnimation can put the row's picture back as it was.
  if (fill) rowFill_ = fill->GetType();
  for (platform::UIImage* image : {fill, copyFill}) {
    if (!image) continue;
    image->SetType(platform::UIImage::Type::FILLED);
    image->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
    image->SetEnabled(true);
  }
  if (copyFill) copyFill->SetFillOrigin(1);
  if (fill) {
    fill->SetFillAmount(0);
    // The short delay keeps the panel's edge slightly behind the copy's: after 1 second the copy
    // has lost about 53 percent and the panel has regained 50.
    platform::Tweens::FillAmount(fill, 1, SWEEP_SECONDS).SetDelay(SWEEP_DELAY).SetEase(platform::Ease::LINEAR);
  }
  if (copyFill) platform::Tweens::FillAmount(copyFill, 0, SWEEP_SECONDS).SetEase(platform::Ease::LINEAR);
  platform::Ref<UISegmentReroll> self(this);
  platform::Ref<GameObject> copyRef(copy);
  // Picks the copy's third child by position, so reordering the panel's children changes what
  // travels with the sweep.
  GameObject* mover = copy && copy->ChildCount() > 2 ? copy->GetChild(2) : nullptr;
  // Half the panel's width is the fallback; with a vertical scrollbar present, its position is the
  // target instead.
  float target = RectTransform::Of(row)->GetRect().width / 2;
  UIResult* results = UIResult::Instance();
  if (platform::UIScrollView* scroll = results ? results->resultScroll.Get() : nullptr)
    if (platform::UIScrollbar* bar = scroll->VerticalScrollbar())
      target = RectTransform::Of(bar->GetGameObject())->LocalPosition().x;
  // Both objects are looked up again at the end, because the results screen may be gone before the
  // sweep finishes.
  const auto done = [self, copyRef] {
    if (UISegmentReroll* c = self.Get()) c->EndAnimation(copyRef.Get());
  };
  if (mover) {
    mover->SetActive(true);
    platform::Tweens::MoveLocalX(RectTransform::Of(mover), target, SWEEP_SECONDS)
        .SetEase(platform::Ease::LINEAR)
        .OnComplete(done);
  } else {
    // With nothing to move, an empty tween serves as a timer, so EndAnimation still runs and input
    // is given back.
    platform::Tweens::To([] { return 0.0f; }, [](float) {}, 1, SWEEP_SECONDS).OnComplete(done);
  }
}

// Reverses what Animate and Rerolling changed for the sweep: masking, the row's picture, the
// layout, the copy and the blocked input. The switch and keep buttons are left showing for the
// player's choice.
void UISegmentReroll::EndAnimation(GameObject* copy) {
  for (auto& image : maskImage)
    if (platform::UIImage* i = image.Get()) i->SetMaskable(true);
  for (auto& text : maskText)
    if (platform::UILabel* l = text.Get()) l->SetMaskable(true);
  if (UIResultDisplay* panel = resultDisplay.Get())
    if (auto* fill = panel->GetGameObject()->GetComponent<platform::UIImage>()) {
      fill->SetType(rowFill_);
      // Set outright, so the picture is whole even if the panel's delayed tween has not quite
      // reached its end.
      fill->SetFillAmount(1);
    }
  if (auto* box = resultBox.Get()) box->SetIgnoreLayout(false);
  if (copy) platform::Destroy(copy);
  if (UIController* screens = UIController::Instance(); screens && screens->eventSystem)
    screens->eventSystem->SetEnabled(true);
  // Comes last. The band and its two remaining buttons are outside this object and stay active.
  GetGameObject()->SetActive(false);
}

}  // namespace tuvex
