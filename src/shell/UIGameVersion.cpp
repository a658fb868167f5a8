#include "shell/UIGameVersion.h"

#include "data/catalogue/DataLoader.h"
#include "online/StartupSteps.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::RectTransform;

constexpr platform::Vector2 STORE_BUTTON{560, 140};

platform::UILabel* Caption(platform::GameObject* parent, const std::string& name, const std::string& text, float fromTop) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, 40);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 60, 50);
  label->SetColor(ShellWidgets::DimText());
  return label;
}

platform::UILabel* Value(platform::GameObject* parent, const std::string& name, float fromTop) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", 48);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 70, 50);
  label->SetAutoSize(true, 32, 48);
  return label;
}

}  // namespace

UIGameVersion* UIGameVersion::Build(platform::GameObject* parent) {
  RectTransform* rect = RectTransform::Create("GameVersion", parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "UPDATE REQUIRED");
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 180, 150, 40);

  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 560, 60, 400);
  platform::GameObject* inner = box->GetGameObject();
  platform::UILabel* heading = platform::UIFactory::Label(inner, "Heading", "A NEWER VERSION IS NEEDED", 52, "heading",
                                                          Color::FromHex(0xFFD24A));
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 50, 70, 40);
  heading->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  heading->SetAutoSize(true, 32, 52);
  heading->SetRaycastTarget(false);
  platform::UILabel* message = ShellWidgets::Body(inner, "Message", MESSAGE, 44);
  ShellWidgets::TopBand(RectTransform::Of(message->GetGameObject()), 140, 170, 50);

  auto* screen = root->AddComponent<UIGameVersion>();
  Caption(inner, "InstalledCaption", "THIS VERSION", 350);
  screen->installed = Value(inner, "Installed", 410);
  Caption(inner, "NewestCaption", "NEWEST VERSION", 510);
  screen->newest = Value(inner, "Newest", 570);

  platform::UIButton* store = ShellWidgets::Button(inner, "Store", "OPEN STORE", STORE_BUTTON, Color::FromHex(0x2E8B57));
  RectTransform::Of(store->GetGameObject())->Place({0.5f, 0}, {0, 40}, STORE_BUTTON);
  store->onClick.Add([] { StartupSteps::OpenStore(); });

  screen->screenType = ScreenType::GameVersion;
  screen->canvas = group;
  screen->storeButton = store;
  root->SetActive(false);
  return screen;
}

void UIGameVersion::OnEnable() {
  if (platform::UILabel* label = installed.Get()) label->SetText(platform::Application::AppVersion());
  if (platform::UILabel* label = newest.Get()) label->SetText(DataLoader::Instance().newestVersion);
}

}  // namespace tuvex
