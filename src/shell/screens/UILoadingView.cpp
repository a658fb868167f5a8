// The loading screen's build.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UILoading.h"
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

void BuildLogo(GameObject* root) {
  platform::UILabel* logo = ShellWidgets::Title(root, "Logo", "TUVEX", 220);
  ShellWidgets::TopBand(RectTransform::Of(logo->GetGameObject()), LOGO_FROM_TOP, LOGO_HEIGHT, 40);
  platform::UILabel* tagline = ShellWidgets::Body(root, "Tagline", "WRESTLING PROMOTION MANAGER", 44);
  ShellWidgets::TopBand(RectTransform::Of(tagline->GetGameObject()), LOGO_FROM_TOP + LOGO_HEIGHT, 60, 40);
  tagline->SetColor(ShellWidgets::DimText());
}

// The track, and inside it the fill, cut at the loader's fill amount.
platform::UIImage* BuildBar(GameObject* root) {
  platform::UIImage* track = ShellWidgets::Box(root, "Bar", Look::BAR_TRACK);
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
  fill->SetColor(UILoading::Accent());
  fill->SetRaycastTarget(false);
  return fill;
}

// "LOADING" on the left over the bar, the percentage on the right; returns the percentage.
platform::UILabel* BuildCaptions(GameObject* root) {
  platform::UILabel* caption =
      platform::UIFactory::Label(root, "Caption", "LOADING", 40, "heading", ShellWidgets::DimText());
  RectTransform::Of(caption->GetGameObject())
      ->Place({0.5f, 0}, {0, BAR_FROM_BOTTOM + BAR_HEIGHT + 20}, {BAR_WIDTH, 50});
  caption->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  platform::UILabel* amount = platform::UIFactory::Label(root, "Percent", "0 %", 40, "heading", Color::White());
  RectTransform::Of(amount->GetGameObject())->Place({0.5f, 0}, {0, BAR_FROM_BOTTOM + BAR_HEIGHT + 20}, {BAR_WIDTH, 50});
  amount->SetAlignment(platform::TextAlignH::RIGHT, platform::TextAlignV::MIDDLE);
  return amount;
}

platform::UILabel* BuildNote(GameObject* root) {
  platform::UILabel* note = ShellWidgets::Body(root, "Note", UILoading::WAITING, 40);
  RectTransform::Of(note->GetGameObject())
      ->Place({0.5f, 0}, {0, BAR_FROM_BOTTOM - NOTE_GAP - NOTE_HEIGHT}, {BAR_WIDTH, NOTE_HEIGHT});
  note->SetColor(Look::NOTICE_GOLD);
  note->GetGameObject()->SetActive(false);
  return note;
}

}  // namespace

UILoading* UILoading::Build(GameObject* parent) {
  ScreenBuilder builder(parent, "Loading");
  GameObject* root = builder.Root();
  BuildLogo(root);
  platform::UIImage* fill = BuildBar(root);
  platform::UILabel* amount = BuildCaptions(root);
  platform::UILabel* note = BuildNote(root);

  // The daily streak, shown by start-up at its catalogue step.
  UIStars* streak = UIStars::Build(root);
  RectTransform::Of(streak->GetGameObject())->SetAnchoredPosition({0, -150});

  auto* screen = builder.Screen<UILoading>(ScreenType::Loading);
  screen->loading = fill;
  screen->percent = amount;
  screen->note = note;
  // The first screen of the game shows as soon as it is built.
  root->SetActive(true);
  return screen;
}

}  // namespace tuvex
