#include "shell/screens/UIPlaceholderPanel.h"

#include "data/seams/SoundControllerSeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

// Below the currency bar's band, the title; the back button in the bottom row.
constexpr float TITLE_FROM_TOP = 180;
constexpr float TITLE_HEIGHT = 150;
constexpr float BACK_BOTTOM = 80;
constexpr platform::Vector2 BACK_SIZE{480, 140};

}  // namespace

UIPlaceholderPanel::Mode UIPlaceholderPanel::ModeOf(ScreenType type) {
  switch (type) {
    case ScreenType::Credits: return Mode::CREDITS;
    case ScreenType::NowYouKnow: return Mode::TIPS;
    case ScreenType::StatSingle: return Mode::OVERLAY;
    case ScreenType::AddP4V: return Mode::PAY_PER_VIEW;
    default: return Mode::SCREEN;
  }
}

UIPlaceholderPanel* UIPlaceholderPanel::Build(platform::GameObject* parent, ScreenType type) {
  platform::RectTransform* rect = platform::RectTransform::Create(std::string(ScreenTypes::Name(type)), parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  const Mode mode = ModeOf(type);
  if (mode == Mode::OVERLAY) ShellWidgets::Dimmer(root, "Dim");
  if (mode == Mode::TIPS || mode == Mode::PAY_PER_VIEW) {
    // These lie over a screen that takes no room: they bring their own arena.
    platform::RectTransform* floor = platform::RectTransform::Create("Floor", root);
    floor->Stretch();
    floor->GetGameObject()->AddComponent<platform::UIImage>()->SetColor(ShellWidgets::Night());
  }

  platform::UIImage* card = ShellWidgets::Box(root, "Card", ShellWidgets::PanelColor());
  ShellWidgets::Inset(platform::RectTransform::Of(card->GetGameObject()), 60, 700, 60, 700);
  card->SetRaycastTarget(mode == Mode::OVERLAY);
  platform::UILabel* body = ShellWidgets::Body(card->GetGameObject(), "Body", NOT_BUILT, 46);
  ShellWidgets::Inset(platform::RectTransform::Of(body->GetGameObject()), 50, 40, 50, 40);
  body->SetColor(ShellWidgets::DimText());

  platform::UILabel* title = ShellWidgets::Title(root, "Title", std::string(ScreenTypes::Title(type)));
  ShellWidgets::TopBand(platform::RectTransform::Of(title->GetGameObject()), TITLE_FROM_TOP, TITLE_HEIGHT, 40);
  platform::UIImage* rule = ShellWidgets::Box(root, "Rule", platform::Color::FromHex(0x4682B4));
  rule->SetSprite("ui/rounded/4");
  ShellWidgets::TopBand(platform::RectTransform::Of(rule->GetGameObject()), TITLE_FROM_TOP + TITLE_HEIGHT + 10, 8, 300);
  rule->SetRaycastTarget(false);

  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", BACK_SIZE, platform::Color::FromHex(0x4682B4));
  platform::RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {0, BACK_BOTTOM}, BACK_SIZE);

  auto* panel = root->AddComponent<UIPlaceholderPanel>();
  panel->screenType = type;
  panel->canvas = group;
  panel->backButton = back;
  panel->mode = mode;
  platform::Ref<UIPlaceholderPanel> self(panel);
  back->onClick.Add([self] {
    if (UIPlaceholderPanel* p = self.Get()) p->GoBack();
  });
  if (type != ScreenType::Loading) root->SetActive(false);
  return panel;
}

void UIPlaceholderPanel::OnEnable() {
  // The accents follow the player's colour scheme as it is when the screen shows.
  const Look* controller = Look::Instance();
  if (!controller) return;
  const platform::Color accent = controller->CurrentScheme(0);
  if (platform::GameObject* rule = GetGameObject()->FindChild("Rule"))
    if (auto* image = rule->GetComponent<platform::UIImage>()) image->SetColor(accent);
  if (platform::UIButton* back = backButton.Get())
    if (auto* image = back->GetGameObject()->GetComponent<platform::UIImage>()) image->SetColor(accent);
}

void UIPlaceholderPanel::DestroyCredit() {
  if (UIController* controller = UIController::Instance()) controller->Open(ScreenType::Main);
  SoundControllerSeam::playSound.Call();
  platform::Destroy(GetGameObject());
}

void UIPlaceholderPanel::GoBack() {
  UIController* controller = UIController::Instance();
  switch (mode) {
    case Mode::SCREEN:
      if (controller) controller->OpenParent();
      return;
    case Mode::CREDITS: return DestroyCredit();
    case Mode::TIPS:
      if (Panel* under = controller ? controller->Current() : nullptr) {
        platform::GameObject* group = under->canvas ? under->canvas->GetGameObject() : under->GetGameObject();
        if (auto* transform = platform::Transform::Of(group)) transform->SetLocalScale({1, 1, 1});
        controller->CheckHUD(under->screenType);
      }
      platform::Destroy(GetGameObject());
      return;
    case Mode::OVERLAY: platform::Destroy(GetGameObject()); return;
    case Mode::PAY_PER_VIEW:
      if (controller) controller->OpenPrevious();
      platform::Destroy(GetGameObject());
      return;
  }
}

}  // namespace tuvex
