// The update-required screen's build.
#include "shell/screens/UIGameVersion.h"

#include "data/catalogue/DataLoader.h"
#include "online/StartupSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::RectTransform;

constexpr platform::Vector2 STORE_BUTTON{560, 140};

// A dim caption over a version. The band is 60 high, so a value placed 60 lower starts where the
// caption ends: 350 + 60 = 410.
platform::UILabel* Caption(platform::GameObject* parent, const std::string& name, const std::string& text,
                           float fromTop) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, 40);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 60, 50);
  label->SetColor(ShellWidgets::DimText());
  return label;
}

// Starts empty, since OnEnable writes the version. The text may shrink from 48 to 32 to fit a long
// one.
platform::UILabel* Value(platform::GameObject* parent, const std::string& name, float fromTop) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", 48);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, 70, 50);
  label->SetAutoSize(true, 32, 48);
  return label;
}

}  // namespace

UIGameVersion* UIGameVersion::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, "GameVersion");
  platform::GameObject* root = builder.Root();
  builder.Title("UPDATE REQUIRED");

  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 60, 560, 60, 400);
  platform::GameObject* inner = box->GetGameObject();
  platform::UILabel* heading =
      platform::UIFactory::Label(inner, "Heading", "A NEWER VERSION IS NEEDED", 52, "heading", Look::NOTICE_GOLD);
  // The bands run down the box without overlap: heading 50 to 120, message 140 to 310, then the
  // two pairs of caption and value from 350 to 480 and from 510 to 640.
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 50, 70, 40);
  heading->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  heading->SetAutoSize(true, 32, 52);
  heading->SetRaycastTarget(false);
  platform::UILabel* message = ShellWidgets::Body(inner, "Message", MESSAGE, 44);
  ShellWidgets::TopBand(RectTransform::Of(message->GetGameObject()), 140, 170, 50);

  // The component must exist before the two values can be stored in it. The screen is built
  // hidden, so OnEnable finds both labels when it is shown; run any earlier, it would skip them
  // and leave them blank until the next time.
  auto* screen = builder.Screen<UIGameVersion>(ScreenType::GameVersion);
  Caption(inner, "InstalledCaption", "THIS VERSION", 350);
  screen->installed = Value(inner, "Installed", 410);
  Caption(inner, "NewestCaption", "NEWEST VERSION", 510);
  screen->newest = Value(inner, "Newest", 570);

  platform::UIButton* store = builder.BottomButton(inner, "Store", "OPEN STORE", STORE_BUTTON, Look::GO_GREEN, 40);
  // Captures nothing: OpenStore is called on StartupSteps itself and does not need this screen.
  store->onClick.Add([] { StartupSteps::OpenStore(); });
  screen->storeButton = store;
  return screen;
}

}  // namespace tuvex
