// The results screen's build: for now the stand-in face with its way back to the calendar, the
// show's three logos and the heat panel the display will fill; beside the screen, the month
// panel that stays over the calendar once the results have closed.
#include "results/UIResult.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIPlaceholderPanel.h"

namespace tuvex {
namespace {

using platform::RectTransform;
using platform::Vector2;

constexpr Vector2 BUTTON{480, 140};
constexpr Vector2 LOGO{200, 120};
constexpr Vector2 CARD{180, 240};
constexpr float PANEL_SIDE = 50;
constexpr float PANEL_TOP = 300;
constexpr float PANEL_BOTTOM = 300;

platform::UILabel* Line(platform::GameObject* parent, const std::string& name, const std::string& text, float size,
                        float fromTop, float height) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, text, size);
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, height, 40);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

platform::UIImage* Picture(platform::GameObject* parent, const std::string& name, Vector2 anchor, Vector2 at,
                           Vector2 size) {
  platform::RectTransform* rect = RectTransform::Create(name, parent);
  rect->Place(anchor, at, size);
  auto* image = rect->GetGameObject()->AddComponent<platform::UIImage>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// One reward row: the card's picture on the left and its name beside it.
platform::UIImage* RewardRow(platform::GameObject* box, const std::string& name, float fromTop,
                             platform::Ref<platform::UILabel>& label) {
  platform::RectTransform* row = RectTransform::Create(name + "Row", box);
  ShellWidgets::TopBand(row, fromTop, CARD.y, 60);
  platform::UIImage* head = Picture(row->GetGameObject(), name + "Head", {0, 0.5f}, {0, 0}, CARD);
  platform::UILabel* caption = ShellWidgets::Body(head->GetGameObject(), name + "Label", "", 44);
  RectTransform* captionRect = RectTransform::Of(caption->GetGameObject());
  captionRect->Place({0, 0.5f}, {CARD.x + 40, 0}, {660, CARD.y});
  caption->SetAlignment(platform::TextAlignH::LEFT, platform::TextAlignV::MIDDLE);
  caption->SetAutoSize(true, 32, 44);
  label = caption;
  return head;
}

void BuildProgress(UIResult* screen, platform::GameObject* box) {
  platform::UIImage* track = ShellWidgets::Box(box, "Progress", ShellWidgets::Night());
  ShellWidgets::TopBand(RectTransform::Of(track->GetGameObject()), 200, 90, 60);
  platform::UIImage* fill = Picture(track->GetGameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform::Of(fill->GetGameObject())->Stretch();
  fill->SetPreserveAspect(false);
  fill->SetSprite("ui/rounded/4");
  fill->SetType(platform::UIImage::Type::FILLED);
  fill->SetFillMethod(platform::UIImage::FillMethod::HORIZONTAL);
  fill->SetColor(Look::NOTICE_GOLD);
  screen->progressBar = fill;
  screen->progressLabel = Line(track->GetGameObject(), "ProgressLabel", "0/12", 56, 0, 90);
  Line(box, "Caption", "THIS YEAR'S REWARDS", 44, 330, 70)->SetColor(ShellWidgets::DimText());
  platform::UILabel* gimmick = ShellWidgets::CurrencyPill(box, "GimmickReward", "gimmick", {260, 110}, 48);
  gimmick->SetText("+1");
  platform::GameObject* pill = gimmick->GetGameObject()->Parent();
  RectTransform::Of(pill)->Place({0.5f, 1}, {0, -420}, {260, 110});
  screen->gimmickReward = pill->AddComponent<platform::CanvasGroup>();
}

void BuildRewardPanel(UIResult* screen, platform::GameObject* parent) {
  platform::RectTransform* rect = RectTransform::Create("MonthReward", parent);
  rect->Stretch();
  platform::GameObject* root = rect->GetGameObject();
  root->SetActive(false);
  ShellWidgets::Dimmer(root, "Dim");
  platform::UIImage* box = ShellWidgets::Box(root, "Box", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(box->GetGameObject()), PANEL_SIDE, PANEL_BOTTOM, PANEL_SIDE, PANEL_TOP);
  platform::GameObject* inner = box->GetGameObject();
  platform::UILabel* heading =
      platform::UIFactory::Label(inner, "Heading", "MONTH COMPLETE", 64, "heading", Look::NOTICE_GOLD);
  ShellWidgets::TopBand(RectTransform::Of(heading->GetGameObject()), 60, 100, 40);
  heading->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  BuildProgress(screen, inner);
  screen->venueHead = RewardRow(inner, "Venue", 540, screen->venueLabel);
  screen->venueAll = Line(inner, "VenueAll", "", 44, 540, CARD.y);
  screen->sponsorHead = RewardRow(inner, "Sponsor", 820, screen->sponsorLabel);
  screen->sponsorAll = Line(inner, "SponsorAll", "", 44, 820, CARD.y);
  platform::UIButton* close = ShellWidgets::Button(inner, "Close", "CONTINUE", BUTTON, Look::GO_GREEN);
  RectTransform::Of(close->GetGameObject())->Place({0.5f, 0}, {0, 60}, BUTTON);
  platform::Ref<UIResult> self(screen);
  close->onClick.Add([self] {
    if (UIResult* s = self.Get()) s->CloseReward();
  });
  screen->rewardClose = close;
  screen->rewardPopUp = root;
}

}  // namespace

UIResult* UIResult::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::ShowResults)));
  platform::GameObject* root = builder.Root();
  builder.Title(std::string(ScreenTypes::Title(ScreenType::ShowResults)));
  platform::UIImage* card = ShellWidgets::Box(root, "Card", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(card->GetGameObject()), 60, 700, 60, 700);
  platform::UILabel* body = ShellWidgets::Body(card->GetGameObject(), "Body", UIPlaceholderPanel::NOT_BUILT, 46);
  ShellWidgets::Inset(RectTransform::Of(body->GetGameObject()), 50, 40, 50, 40);
  body->SetColor(ShellWidgets::DimText());
  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BUTTON, Look::STEEL_BLUE, 80);
  builder.BackKey(back);
  auto* screen = builder.Screen<UIResult>(ScreenType::ShowResults);
  platform::Ref<UIResult> self(screen);
  back->onClick.Add([self] {
    if (UIResult* s = self.Get()) s->CloseResult();
  });
  // The logos the calendar copies over, side by side above the card.
  screen->showTitleA = Picture(root, "ShowTitleA", {0.5f, 1}, {-220, -400}, LOGO);
  screen->showTitleB = Picture(root, "ShowTitleB", {0.5f, 1}, {0, -400}, LOGO);
  screen->showTitleC = Picture(root, "ShowTitleC", {0.5f, 1}, {220, -400}, LOGO);
  for (const auto* title : {&screen->showTitleA, &screen->showTitleB, &screen->showTitleC})
    title->Get()->GetGameObject()->SetActive(false);
  platform::RectTransform* heat = RectTransform::Create("HeatPanel", root);
  ShellWidgets::TopBand(heat, 560, 120, 60);
  heat->GetGameObject()->SetActive(false);
  screen->heatPanel = heat->GetGameObject();
  BuildRewardPanel(screen, parent);
  return screen;
}

}  // namespace tuvex
