// The rating prompt's build.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/RateUs.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr platform::Vector2 BUTTON{340, 130};

}  // namespace

// Neither checks IsDue nor stores "Feedback": the once-only rule belongs to ShowIfDue, and each
// call here builds another prompt.
RateUs* RateUs::Build(platform::GameObject* parent) {
  RectTransform* rect = RectTransform::Create("RateUs", parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 90, 660, 90, 660);
  platform::UILabel* title = ShellWidgets::Title(box->GetGameObject(), "Title", "ENJOYING TUVEX?", 64);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 40, 90, 30);
  platform::UILabel* question =
      ShellWidgets::Body(box->GetGameObject(), "Question",
                         "If you like running your promotion, would you rate the game in the store?", 44);
  // The 150 at the top clears the title, which ends at 40 + 90 = 130; the 200 at the bottom clears
  // the buttons, which reach 50 + 130 = 180.
  ShellWidgets::Inset(RectTransform::Of(question->GetGameObject()), 50, 200, 50, 150);
  auto* prompt = root->AddComponent<RateUs>();
  // The handlers hold a Ref, not the raw pointer, so a tap that arrives after the prompt is gone
  // finds null and does nothing.
  platform::Ref<RateUs> self(prompt);
  platform::UIButton* rate = ShellWidgets::Button(box->GetGameObject(), "Rate", "RATE", BUTTON, Look::GO_GREEN);
  // The offset is 340 / 2 + 20 = 190, and LATER takes the same to the left, which leaves 40
  // between two buttons 340 wide.
  RectTransform::Of(rate->GetGameObject())->Place({0.5f, 0}, {BUTTON.x / 2 + 20, 50}, BUTTON);
  rate->onClick.Add([self] {
    if (RateUs* r = self.Get()) r->OpenStore();
  });
  platform::UIButton* later = ShellWidgets::Button(box->GetGameObject(), "Later", "LATER", BUTTON, Look::STEEL_BLUE);
  RectTransform::Of(later->GetGameObject())->Place({0.5f, 0}, {-BUTTON.x / 2 - 20, 50}, BUTTON);
  later->onClick.Add([self] {
    if (RateUs* r = self.Get()) r->Close();
  });
  return prompt;
}

}  // namespace tuvex
