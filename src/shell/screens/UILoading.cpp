#include "shell/screens/UILoading.h"

#include <cmath>

#include "data/catalogue/DataLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIStars.h"

namespace tuvex {
namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;

// The bar sits in the lower third; the name where the main menu shows it, so that it stays in
// place when the menu takes over.
constexpr float BAR_WIDTH = 760;
constexpr float BAR_HEIGHT = 56;
constexpr float BAR_FROM_BOTTOM = 520;
constexpr float RIM = 8;
constexpr float LOGO_FROM_TOP = 660;
constexpr float LOGO_HEIGHT = 220;
// The waiting note under the bar: two lines fit.
constexpr float NOTE_GAP = 30;
constexpr float NOTE_HEIGHT = 110;

// Before a colour scheme is chosen the accents are the neutral steel blue.
Color Accent() {
  const Look* controller = Look::Instance();
  return controller ? controller->CurrentScheme(0) : Color::FromHex(0x4682B4);
}

}  // namespace

UILoading* UILoading::Build(GameObject* parent) {
  RectTransform* rect = RectTransform::Create("Loading", parent);
  rect->Stretch();
  GameObject* root = rect->GetGameObject();
  auto* group = root->AddComponent<platform::CanvasGroup>();

  platform::UILabel* logo = ShellWidgets::Title(root, "Logo", "TUVEX", 220);
  ShellWidgets::TopBand(RectTransform::Of(logo->GetGameObject()), LOGO_FROM_TOP, LOGO_HEIGHT, 40);
  platform::UILabel* tagline = ShellWidgets::Body(root, "Tagline", "WRESTLING PROMOTION MANAGER", 44);
  ShellWidgets::TopBand(RectTransform::Of(tagline->GetGameObject()), LOGO_FROM_TOP + LOGO_HEIGHT, 60, 40);
  tagline->SetColor(ShellWidgets::DimText());

  // The track, and inside it the fill, cut at the loader's fill amount.
  platform::UIImage* track = ShellWidgets::Box(root, "Bar", Color::FromHex(0x070914));
  RectTransform::Of(track->GetGameObject())->Place({0.5f, 0}, {0, BAR_FROM_BOTTOM}, {BAR_WIDTH, BAR_HEIGHT});
  track->SetRaycastTarget(false);
  RectTransform* fillRect = RectTransform::Create("Fill", track->GetGameObject());
  ShellWidgets::Inset(fillRect, RIM, RIM, RIM, RIM);
  auto* fill = fillRect->GetGameObject()->AddComponent<platform::UIImage>();
  fill->SetSprite("ui/rounded/20");
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  fill->SetFillOrigin(platform::UIImage::LEFT);
  fill->SetFillAmount(0);
  fill->SetColor(Accent());
  fill->SetRaycastTarget(false);

  platform::UILabel* caption =
      platform::UIFactory::Label(root, "Caption", "LOADING", 40, "heading", ShellWidgets::DimText());
  RectTransform::Of(caption->GetGameObject())
      ->Place({0.5f, 0}, {0, BAR_FROM_BOTTOM + BAR_HEIGHT + 20}, {BAR_WIDTH, 50});
  caption->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UILabel* amount = platform::UIFactory::Label(root, "Percent", "0 %", 40, "heading", Color::White());
  RectTransform::Of(amount->GetGameObject())->Place({0.5f, 0}, {0, BAR_FROM_BOTTOM + BAR_HEIGHT + 20}, {BAR_WIDTH, 50});
  amount->SetAlignment(platform::TextAlignH::RIGHT, platform::TextAlignV::MIDDLE);

  platform::UILabel* note = ShellWidgets::Body(root, "Note", WAITING, 40);
  RectTransform::Of(note->GetGameObject())
      ->Place({0.5f, 0}, {0, BAR_FROM_BOTTOM - NOTE_GAP - NOTE_HEIGHT}, {BAR_WIDTH, NOTE_HEIGHT});
  note->SetColor(Color::FromHex(0xFFD24A));
  note->GetGameObject()->SetActive(false);

  // The daily streak, shown by start-up at its catalogue step.
  UIStars* streak = UIStars::Build(root);
  RectTransform::Of(streak->GetGameObject())->SetAnchoredPosition({0, -150});

  auto* screen = root->AddComponent<UILoading>();
  screen->screenType = ScreenType::Loading;
  screen->canvas = group;
  screen->loading = fill;
  screen->percent = amount;
  screen->note = note;
  return screen;
}

void UILoading::ShowFill(float fill) {
  if (fill == shown_) return;
  shown_ = fill;
  platform::UIImage* bar = loading.Get();
  if (bar) bar->SetFillAmount(fill);
  if (platform::UILabel* label = percent.Get())
    label->SetText(std::to_string(static_cast<int>(std::floor(platform::Clamp01(fill) * 100))) + " %");
}

void UILoading::ShowWaiting(bool waiting) {
  platform::UILabel* label = note.Get();
  if (label && label->GetGameObject()->ActiveSelf() != waiting) label->GetGameObject()->SetActive(waiting);
}

void UILoading::ApplyAccent() {
  if (platform::UIImage* bar = loading.Get()) bar->SetColor(Accent());
}

void UILoading::OnEnable() {
  ApplyAccent();
  ShowFill(DataLoader::Instance().loadingFill);
  ShowWaiting(DataLoader::Instance().waitingForServer);
}

// The screen is enabled before the screen manager wakes: the scheme is known by the first frame.
void UILoading::Start() { ApplyAccent(); }

void UILoading::Update() {
  ShowFill(DataLoader::Instance().loadingFill);
  ShowWaiting(DataLoader::Instance().waitingForServer);
}

}  // namespace tuvex
