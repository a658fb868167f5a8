#include "shell/screens/RateUs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Links.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::RectTransform;

constexpr platform::Vector2 BUTTON{340, 130};

platform::KeyValueStore& Store() { return platform::KeyValueStore::Instance(); }

}  // namespace

bool RateUs::IsDue() {
  return Store().GetInt("RateUs", 0) > SHOWS_BEFORE_PROMPT && !Store().GetBool("Feedback", false);
}

RateUs* RateUs::ShowIfDue(platform::GameObject* parent) {
  if (!IsDue()) return nullptr;
  Store().SetBool("Feedback", true);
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
  ShellWidgets::Inset(RectTransform::Of(question->GetGameObject()), 50, 200, 50, 150);
  auto* prompt = root->AddComponent<RateUs>();
  platform::Ref<RateUs> self(prompt);
  platform::UIButton* rate =
      ShellWidgets::Button(box->GetGameObject(), "Rate", "RATE", BUTTON, Color::FromHex(0x2E8B57));
  RectTransform::Of(rate->GetGameObject())->Place({0.5f, 0}, {BUTTON.x / 2 + 20, 50}, BUTTON);
  rate->onClick.Add([self] {
    if (RateUs* r = self.Get()) r->OpenStore();
  });
  platform::UIButton* later =
      ShellWidgets::Button(box->GetGameObject(), "Later", "LATER", BUTTON, Color::FromHex(0x4682B4));
  RectTransform::Of(later->GetGameObject())->Place({0.5f, 0}, {-BUTTON.x / 2 - 20, 50}, BUTTON);
  later->onClick.Add([self] {
    if (RateUs* r = self.Get()) r->Close();
  });
  return prompt;
}

void RateUs::OpenStore() {
  platform::Links::OpenStorePage();
  Close();
}

void RateUs::Close() { platform::Destroy(GetGameObject()); }

}  // namespace tuvex
