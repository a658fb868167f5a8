#include "shell/screens/UINews.h"

#include "online/GameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Links.h"
#include "platform/system/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "shell/UIController.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::RectTransform;

constexpr platform::Vector2 BUTTON{420, 130};

platform::UILabel* Caption(platform::GameObject* parent, const std::string& name, const std::string& text,
                           float fromTop) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, 40);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 60, 50);
  label->SetColor(ShellWidgets::DimText());
  return label;
}

platform::UILabel* Value(platform::GameObject* parent, const std::string& name, float fromTop, float size) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 80, 40);
  label->SetAutoSize(true, size / 2, size);
  return label;
}

}  // namespace

UINews* UINews::Build(platform::GameObject* parent) {
  RectTransform* rect = RectTransform::Create("News", parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "SUPPORT");
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 180, 150, 40);

  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 620, 60, 400);
  platform::GameObject* inner = box->GetGameObject();
  platform::UILabel* help = ShellWidgets::Body(
      inner, "Help", "When you write to us, give us your support key: it lets us find your records.", 40);
  ShellWidgets::TopBand(RectTransform::Of(help->GetGameObject()), 40, 160, 50);
  Caption(inner, "KeyCaption", "SUPPORT KEY", 230);
  auto* panel = root->AddComponent<UINews>();
  panel->supportKey = Value(inner, "SupportKey", 290, 44);
  Caption(inner, "VersionCaption", "VERSION", 440);
  panel->numberKey = Value(inner, "Version", 500, 44);
  panel->screenType = ScreenType::News;
  panel->canvas = group;

  platform::Ref<UINews> self(panel);
  platform::UIButton* copy = ShellWidgets::Button(inner, "Copy", "COPY KEY", BUTTON, Color::FromHex(0x2E8B57));
  RectTransform::Of(copy->GetGameObject())->Place({0.5f, 0}, {-BUTTON.x / 2 - 20, 50}, BUTTON);
  copy->onClick.Add([self] {
    if (UINews* news = self.Get()) news->CopyToClipboard();
  });
  platform::UIButton* page = ShellWidgets::Button(inner, "Website", "SUPPORT PAGE", BUTTON, Color::FromHex(0x4682B4));
  RectTransform::Of(page->GetGameObject())->Place({0.5f, 0}, {BUTTON.x / 2 + 20, 50}, BUTTON);
  page->onClick.Add([self] {
    if (UINews* news = self.Get()) news->OpenURL(platform::Settings::GetString(SUPPORT_URL_SETTING));
  });

  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", {480, 140}, Color::FromHex(0x4682B4));
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {0, 80}, {480, 140});
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  panel->backButton = back;
  root->SetActive(false);
  return panel;
}

void UINews::OnEnable() {
  // The key is shown to the player, never written to the log.
  if (platform::UILabel* label = supportKey.Get()) label->SetText(GameController::SupportKey());
  if (platform::UILabel* label = numberKey.Get()) label->SetText(platform::Application::AppVersion());
}

void UINews::CopyToClipboard() {
  if (platform::UILabel* label = supportKey.Get()) platform::Clipboard::SetText(label->Text());
}

bool UINews::OpenURL(std::string_view url) { return platform::Links::OpenUrl(url); }

}  // namespace tuvex
