// The support screen's build.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UINews.h"

namespace tuvex {
namespace {

using platform::RectTransform;

// Two of these with the 40 between them take 2 * 420 + 40 = 880 across, so the box must stay at
// least that wide.
constexpr platform::Vector2 BUTTON{420, 130};
constexpr platform::Vector2 BACK_BUTTON{480, 140};

// Both the caption's place and the values' are counted down from the top of the parent, so a
// caption 60 high at 230 ends at 290, where its value begins.
platform::UILabel* Caption(platform::GameObject* parent, const std::string& name, const std::string& text,
                           float fromTop) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, 40);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 60, 50);
  label->SetColor(ShellWidgets::DimText());
  return label;
}

// The text starts empty and is filled in by the panel's OnEnable. A long value shrinks to fit its
// band, down to half the given size: 44 may go to 22.
platform::UILabel* Value(platform::GameObject* parent, const std::string& name, float fromTop, float size) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 80, 40);
  label->SetAutoSize(true, size / 2, size);
  return label;
}

// COPY KEY and SUPPORT PAGE side by side at the foot of the box.
void BuildLinks(platform::GameObject* inner, UINews* panel) {
  // The click handlers hold a Ref and look it up on each click, because the panel can be destroyed
  // while a handler still exists; a raw pointer would then dangle.
  platform::Ref<UINews> self(panel);
  platform::UIButton* copy = ShellWidgets::Button(inner, "Copy", "COPY KEY", BUTTON, Look::GO_GREEN);
  // The centres lie 420 / 2 + 20 = 230 to either side of the middle, which leaves a gap of 40.
  RectTransform::Of(copy->GetGameObject())->Place({0.5f, 0}, {-BUTTON.x / 2 - 20, 50}, BUTTON);
  copy->onClick.Add([self] {
    if (UINews* news = self.Get()) news->CopyToClipboard();
  });
  platform::UIButton* page = ShellWidgets::Button(inner, "Website", "SUPPORT PAGE", BUTTON, Look::STEEL_BLUE);
  RectTransform::Of(page->GetGameObject())->Place({0.5f, 0}, {BUTTON.x / 2 + 20, 50}, BUTTON);
  page->onClick.Add([self] {
    // The address is read at the click, so a setting changed after the build still counts.
    if (UINews* news = self.Get()) news->OpenURL(platform::Settings::GetString(UINews::SUPPORT_URL_SETTING));
  });
}

}  // namespace

UINews* UINews::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, "Support");
  platform::GameObject* root = builder.Root();
  builder.Title("SUPPORT");

  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  // The 620 left free below the box holds the back button, which reaches from 80 to 220.
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 620, 60, 400);
  platform::GameObject* inner = box->GetGameObject();
  platform::UILabel* help = ShellWidgets::Body(
      inner, "Help", "When you write to us, give us your support key: it lets us find your records.", 40);
  ShellWidgets::TopBand(RectTransform::Of(help->GetGameObject()), 40, 160, 50);
  Caption(inner, "KeyCaption", "SUPPORT KEY", 230);
  // A copy over the menu, as the credits are, rather than a screen of its own.
  auto* panel = builder.Screen<UINews>(ScreenType::Credits);
  panel->supportKey = Value(inner, "SupportKey", 290, 44);
  Caption(inner, "VersionCaption", "VERSION", 440);
  panel->numberKey = Value(inner, "Version", 500, 44);
  BuildLinks(inner, panel);

  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BACK_BUTTON, Look::STEEL_BLUE, 80);
  back->onClick.Add([self = platform::Ref<UINews>(panel)] {
    if (UIController* screens = UIController::Instance()) screens->Open(ScreenType::Main);
    if (UINews* news = self.Get()) platform::Destroy(news->GetGameObject());
  });
  panel->backButton = back;
  // This has to follow the assignment of supportKey: the callback takes a copy of that Ref, and an
  // earlier call would register an empty one.
  panel->AnswerSupportKey();
  return panel;
}

}  // namespace tuvex
