// The data-collision screen's build.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIDataCollision.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// Shared by the two CHOOSE buttons and by YES and NO.
constexpr platform::Vector2 CHOICE_BUTTON{340, 130};

// One side of the choice: a box with its heading, the side's text and the button that picks it.
platform::UILabel* Side(GameObject* parent, const std::string& name, const std::string& heading, float x,
                        platform::UIButton*& button) {
  platform::UIImage* box = ShellWidgets::Box(parent, name, ShellWidgets::PanelColor());
  // Both sides are 440 wide and sit at x -240 and 240, so 480 - 440 = 40 stays free between them.
  RectTransform::Of(box->GetGameObject())->Place({0.5f, 0.5f}, {x, -120}, {440, 560});
  platform::UILabel* title =
      platform::UIFactory::Label(box->GetGameObject(), "Heading", heading, 48, "heading", Look::NOTICE_GOLD);
  RectTransform::Of(title->GetGameObject())->Place({0.5f, 1}, {0, -30}, {400, 60});
  title->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  // Empty until UIDataCollision::Show writes the cards and the save date.
  platform::UILabel* text = ShellWidgets::Body(box->GetGameObject(), "Data", "", 42);
  RectTransform::Of(text->GetGameObject())->Place({0.5f, 0.5f}, {0, 10}, {400, 260});
  // The button goes back through the reference parameter, since the return value is the text
  // label; BuildSides attaches the handler.
  button = ShellWidgets::Button(box->GetGameObject(), "Choose", "CHOOSE", CHOICE_BUTTON, Look::GO_GREEN);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0}, {0, 30}, CHOICE_BUTTON);
  return text;
}

// The two sides and, on the server's, the account service's name.
void BuildSides(GameObject* root, UIDataCollision* screen) {
  platform::Ref<UIDataCollision> self(screen);
  platform::UIButton* server = nullptr;
  platform::UIButton* local = nullptr;
  // Side has to run before the handlers are added: it sets server and local, which are null until
  // then, and it creates the "Server" object that FindChild looks up below.
  screen->serverData = Side(root, "Server", "ACCOUNT", -240, server);
  screen->localData = Side(root, "Local", "THIS DEVICE", 240, local);
  server->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->ChooseServer();
  });
  local->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->ChooseLocal();
  });
  // The parent is found by the name given to Side above, so a rename there must be made here too.
  platform::UILabel* account =
      platform::UIFactory::Label(root->FindChild("Server"), "Account", "", 36, "body", ShellWidgets::DimText());
  // Starts at 96, just under the heading, which takes 30 to 90.
  RectTransform::Of(account->GetGameObject())->Place({0.5f, 1}, {0, -96}, {400, 46});
  account->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  screen->accountData = account;
}

// The confirmation over the choice.
void BuildConfirmation(GameObject* root, UIDataCollision* screen) {
  platform::Ref<UIDataCollision> self(screen);
  RectTransform* confirmRect = RectTransform::Create("Confirmation", root);
  confirmRect->Stretch();
  GameObject* confirm = confirmRect->GetGameObject();
  ShellWidgets::Dimmer(confirm, "Dim");
  platform::UIImage* box = ShellWidgets::Box(confirm, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), 90, 560, 90, 580);
  platform::UILabel* question = ShellWidgets::Body(box->GetGameObject(), "Question", "", 44);
  // The 210 at the bottom keeps the text off the buttons, which reach 50 + 130 = 180.
  ShellWidgets::Inset(RectTransform::Of(question->GetGameObject()), 50, 210, 50, 50);
  platform::UIButton* yes = ShellWidgets::Button(box->GetGameObject(), "Yes", "YES", CHOICE_BUTTON, Look::GO_GREEN);
  // YES and NO sit 380 apart and are 340 wide, which leaves 40 between them.
  RectTransform::Of(yes->GetGameObject())->Place({0.5f, 0}, {190, 50}, CHOICE_BUTTON);
  yes->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->Confirm();
  });
  platform::UIButton* no = ShellWidgets::Button(box->GetGameObject(), "No", "NO", CHOICE_BUTTON, Look::DECLINE_RED);
  RectTransform::Of(no->GetGameObject())->Place({0.5f, 0}, {-190, 50}, CHOICE_BUTTON);
  no->onClick.Add([self] {
    if (UIDataCollision* s = self.Get()) s->Cancel();
  });
  // Hidden until AskToConfirm turns it on; Cancel and Confirm turn it off again through the
  // confirmation reference set below.
  confirm->SetActive(false);
  screen->confirmation = confirm;
  screen->confirmData = question;
}

}  // namespace

UIDataCollision* UIDataCollision::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "DataCollision");
  GameObject* root = builder.Root();
  ShellWidgets::Dimmer(root, "Dim");
  platform::UILabel* title = ShellWidgets::Title(root, "Title", "DATA COLLISION", 100);
  ShellWidgets::TopBand(RectTransform::Of(title->GetGameObject()), 240, 130, 40);
  platform::UILabel* collision = ShellWidgets::Body(root, "Collision", "", 44);
  ShellWidgets::TopBand(RectTransform::Of(collision->GetGameObject()), 400, 330, 80);

  // The component comes before the sides and the confirmation, because both store their labels in
  // it and tie their buttons to it.
  auto* screen = builder.Screen<UIDataCollision>(ScreenType::DataCollision);
  screen->collisionLabel = collision;
  BuildSides(root, screen);
  // Built after the sides, so that it comes later among the root's children and covers them.
  BuildConfirmation(root, screen);
  // Comes last, once the labels are set: from here on the account check can call Show, which
  // silently skips a label that is not there.
  screen->AnswerShow();
  return screen;
}

}  // namespace tuvex
