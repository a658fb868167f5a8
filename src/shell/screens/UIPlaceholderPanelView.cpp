// The stand-in screen's build.
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/screens/UIPlaceholderPanel.h"

namespace tuvex {
namespace {

using platform::RectTransform;

// Below the currency bar's band, the title; the back button in the bottom row.
constexpr float TITLE_FROM_TOP = 180;
// The title ends at 180 + 150 = 330, and the rule follows 10 below it.
constexpr float TITLE_HEIGHT = 150;
constexpr float BACK_BOTTOM = 80;
constexpr platform::Vector2 BACK_SIZE{480, 140};

// What lies under the card: the overlays' dim, or an arena of their own for the tips and the
// pay-per-view choice, which lie over a screen that takes no room.
void BuildFloor(platform::GameObject* root, UIPlaceholderPanel::Mode mode) {
  using Mode = UIPlaceholderPanel::Mode;
  // SCREEN and CREDITS match neither test and get no floor.
  if (mode == Mode::OVERLAY) ShellWidgets::Dimmer(root, "Dim");
  if (mode == Mode::TIPS || mode == Mode::PAY_PER_VIEW) {
    RectTransform* floor = RectTransform::Create("Floor", root);
    floor->Stretch();
    floor->GetGameObject()->AddComponent<platform::UIImage>()->SetColor(ShellWidgets::Night());
  }
}

void BuildCard(platform::GameObject* root, UIPlaceholderPanel::Mode mode) {
  platform::UIImage* card = ShellWidgets::Box(root, "Card", ShellWidgets::PanelColor());
  ShellWidgets::Inset(RectTransform::Of(card->GetGameObject()), 60, 700, 60, 700);
  // Only an overlay's card is a raycast target; in the other modes the card is there to be looked
  // at.
  card->SetRaycastTarget(mode == UIPlaceholderPanel::Mode::OVERLAY);
  platform::UILabel* body = ShellWidgets::Body(card->GetGameObject(), "Body", UIPlaceholderPanel::NOT_BUILT, 46);
  // These insets count from the card's edges, not the screen's, so the text moves with the card.
  ShellWidgets::Inset(RectTransform::Of(body->GetGameObject()), 50, 40, 50, 40);
  body->SetColor(ShellWidgets::DimText());
}

}  // namespace

UIPlaceholderPanel* UIPlaceholderPanel::Build(platform::GameObject* parent, ScreenType type) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(type)));
  platform::GameObject* root = builder.Root();
  const Mode mode = ModeOf(type);
  // The floor is created before the card, so that it lies under it.
  BuildFloor(root, mode);
  BuildCard(root, mode);

  builder.Title(std::string(ScreenTypes::Title(type)), TITLE_FROM_TOP, TITLE_HEIGHT);
  platform::UIImage* rule = ShellWidgets::Box(root, "Rule", Look::STEEL_BLUE);
  rule->SetSprite("ui/rounded/4");
  // The strip runs from 180 + 150 + 10 = 340 to 348, well above the card, which starts at 700.
  ShellWidgets::TopBand(RectTransform::Of(rule->GetGameObject()), TITLE_FROM_TOP + TITLE_HEIGHT + 10, 8, 300);
  rule->SetRaycastTarget(false);

  platform::UIButton* back = builder.BottomButton(root, "Back", "BACK", BACK_SIZE, Look::STEEL_BLUE, BACK_BOTTOM);
  builder.BackKey(back);
  auto* panel = builder.Screen<UIPlaceholderPanel>(type);
  // The field starts as SCREEN, so without this line the back button of an overlay would ask for a
  // parent screen instead of removing the overlay.
  panel->mode = mode;
  platform::Ref<UIPlaceholderPanel> self(panel);
  // The handler looks the panel up again on each click, since GoBack may destroy it.
  back->onClick.Add([self] {
    if (UIPlaceholderPanel* p = self.Get()) p->GoBack();
  });
  // This comes last because switching the object on can run OnEnable, and by then the mode and the
  // back handler should be in place.
  if (type == ScreenType::Loading) root->SetActive(true);
  return panel;
}

}  // namespace tuvex
