// The colour-scheme carousel's build: four cards, each the brand's logo in one scheme.
#include <string>

#include "federations/SchemeSelect.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellPalette.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr platform::Vector2 ROW_BUTTON{440, 140};
constexpr float ROW_BOTTOM = 120;
// The array is sized by SCHEMES: raising that number without adding names here would leave null
// entries for FillCard to pass on as text.
constexpr const char* SCHEME_NAMES[SchemeSelect::SCHEMES] = {"SCHEME ONE", "SCHEME TWO", "SCHEME THREE", "SCHEME FOUR"};

// A card: the logo, and under it three swatches of the scheme's roles.
void FillCard(platform::GameObject* card, int scheme) {
  // Created without a federation or scheme; SchemeSelect::OnEnable finds this logo inside the card
  // and sets both when the screen opens.
  UIFedImage* logo = UIFedImage::Create(card, "Logo", {440, 440});
  RectTransform::Of(logo->GetGameObject())->Place({0.5f, 1}, {0, -70}, {440, 440});
  for (int role = 0; role < 3; ++role) {
    platform::UIImage* swatch =
        ShellWidgets::Box(card, "Role" + std::to_string(role), ShellPalette::SchemeColor(scheme, role));
    // The swatches stand at x -170, 0 and 170. At 140 wide, that leaves gaps of 30 between them.
    RectTransform::Of(swatch->GetGameObject())->Place({0.5f, 0}, {-170.0f + 170.0f * role, 70}, {140, 140});
    // Swatches and name take no touches of their own, so they don't get in the way of input meant
    // for the card.
    swatch->SetRaycastTarget(false);
  }
  platform::UILabel* name =
      platform::UIFactory::Label(card, "Name", SCHEME_NAMES[scheme], 60, "display", platform::Color::White());
  ShellWidgets::TopBand(RectTransform::Of(name->GetGameObject()), 530, 100, 40);
  name->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  name->SetRaycastTarget(false);
}

}  // namespace

SchemeSelect* SchemeSelect::Build(platform::GameObject* parent) {
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(ScreenType::SchemeSelect)));
  platform::GameObject* root = builder.Root();
  builder.Title(std::string(ScreenTypes::Title(ScreenType::SchemeSelect)));
  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", ROW_BUTTON, Look::BACK_STEEL);
  // The two buttons stand 500 apart and are 440 wide, which leaves 60 between them.
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {-250, ROW_BOTTOM}, ROW_BUTTON);
  platform::UIButton* choose = ShellWidgets::Button(root, "Choose", "CHOOSE", ROW_BUTTON, Look::GO_GREEN);
  RectTransform::Of(choose->GetGameObject())->Place({0.5f, 0}, {250, ROW_BOTTOM}, ROW_BUTTON);
  builder.BackKey(back);

  auto* screen = builder.Screen<SchemeSelect>(ScreenType::SchemeSelect);
  // BuildStrip has to come before the loop: FillCard works on the entries of viewCards, which are
  // dereferenced here without a check.
  BuildStrip(builder, screen, SCHEMES);
  for (int c = 0; c < SCHEMES; ++c) FillCard(screen->viewCards[static_cast<std::size_t>(c)]->GetGameObject(), c);
  BuildVerify(root, screen, "Wear these colours?");

  // The click handler keeps a Ref, so a tap after the screen is destroyed finds null and does
  // nothing.
  platform::Ref<SchemeSelect> self(screen);
  choose->onClick.Add([self] {
    if (SchemeSelect* s = self.Get()) s->Verify();
  });
  // Captures nothing and looks the controller up at the time of the tap.
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  return screen;
}

}  // namespace tuvex
