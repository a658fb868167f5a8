#include "shell/screens/UIDataCollision.h"

#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

// One side of the choice: a box with its heading, the side's text and the button that picks it.
platform::UILabel* Side(GameObject* parent, const std::string& name, const std::string& heading, float x,
                        platform::UIButton*& button) {
  platform::UIImage* box = ShellWidgets::Box(parent, name, ShellWidgets::PanelColor());
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {x, -120}, {440, 560});
  platform::UILabel* title =
      platform::UIFactory::Label(box->GetGameObject(), "Heading", heading, 48, "heading", Color::FromHex(0xFFD24A));
  RectTransform::Of(title->GetGameObject())->Place({0.5f, 1}, {0, -30}, {400, 60});
  title->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  platform::UILabel* text = ShellWidgets::Body(box->GetGameObject(), "Data", "", 42);
  RectTransform::Of(text->GetGameObject())->Place({0.5f, 0.5f}, {0, 10}, {400, 260});
  button = ShellWidgets::Button(box->GetGameObject(), "Choose", "CHOOSE", {340, 130}, Color::FromHex(0x2E8B57));
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, 30}, {340, 130});
  return text;
}

}  // namespace

UIDataCollision* UIDataCollision::Build(GameObject* parent) {
  RectTransform* rect = RectTransform::Create("DataCollision", parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  ShellWidgets::Dimmer(root, "Dim");
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "DATA COLLISION", 100);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 240, 130, 40);
  platform::UILabel* collision = ShellWidgets::Body(root, "Collision", "", 44);
  ShellWidgets::TopBand(RectTransform::Of(collision->GetGameObject()), 400, 330, 80);

  auto* screen = root->AddComponent<UIDataCollision>();
  screen->screenType = ScreenType::DataCollision;
  screen->canvas = group;
  platform::Ref<UIDataCollision> self(screen);
  platform::UIButton* server = nullptr;
  platform::UIButton* local = nullptr;
  platform::UILabel* serverText = Side(root, "Server", "ACCOUNT", -240, server);
  platform::UILabel* localText = Side(root, "Local", "THIS DEVICE", 240, local);
  server->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->ChooseServer();
  });
  local->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->ChooseLocal();
  });
  platform::UILabel* account =
      platform::UIFactory::Label(root->FindChild("Server"), "Account", "", 36, "body", ShellWidgets::DimText());
  RectTransform::Of(account->GetGameObject())->Place({0.5f, 1}, {0, -96}, {400, 46});
  account->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);

  // The confirmation over the choice.
  RectTransform* confirmRect = RectTransform::Create("Confirmation", root);
  confirmRect->Stretch();
  GameObject* confirm = confirmRect->GetGameObject();
  ShellWidgets::Dimmer(confirm, "Dim");
  platform::UIImage* box = ShellWidgets::Box(confirm, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 90, 560, 90, 580);
  platform::UILabel* question = ShellWidgets::Body(box->GetGameObject(), "Question", "", 44);
  ShellWidgets::Inset(RectTransform::Of(question->GetGameObject()), 50, 210, 50, 50);
  platform::UIButton* yes =
      ShellWidgets::Button(box->GetGameObject(), "Yes", "YES", {340, 130}, Color::FromHex(0x2E8B57));
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {190, 50}, {340, 130});
  yes->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->Confirm();
  });
  platform::UIButton* no = ShellWidgets::Button(box->GetGameObject(), "No", "NO", {340, 130}, Color::FromHex(0x8B2E3C));
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {-190, 50}, {340, 130});
  no->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->Cancel();
  });
  confirm->SetActive(false);
  screen->confirmation = confirm;

  StartupSteps& steps = StartupSteps::Instance();
  steps.dataCollision = root;
  steps.collisionLabel = collision;
  steps.serverData = serverText;
  steps.localData = localText;
  steps.accountData = account;
  steps.confirmData = question;
  root->SetActive(false);
  return screen;
}

void UIDataCollision::ChooseServer() {
  serverChosen = true;
  StartupSteps::Instance().SetServerData();
  if (GameObject* step = confirmation.Get()) step->SetActive(true);
}

void UIDataCollision::ChooseLocal() {
  serverChosen = false;
  StartupSteps::Instance().SetLocalData();
  if (GameObject* step = confirmation.Get()) step->SetActive(true);
}

void UIDataCollision::Cancel() {
  if (GameObject* step = confirmation.Get()) step->SetActive(false);
}

void UIDataCollision::Confirm() {
  Cancel();
  if (serverChosen) {
    platform::Log("the player keeps the account's copy: the game starts afresh to restore it");
    StartupSteps::Restore();
    return;
  }
  // The device's copy stays; the next save ties it to the account and uploads it.
  platform::Log("the player keeps the device's copy");
  StartupSteps::KeepLocalData();
  GetGameObject()->SetActive(false);
}

}  // namespace tuvex
