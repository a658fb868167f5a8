// The federation, commissioner and mode carousels' build.
#include <string>

#include "data/catalogue/DataLoader.h"
#include "federations/FederationContent.h"
#include "federations/UIFCSelect.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIFactory.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/ScreenBuilder.h"
#include "shell/kit/ShellWidgets.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

using platform::RectTransform;

constexpr platform::Vector2 ROW_BUTTON{440, 140};
constexpr float ROW_BOTTOM = 120;

// FEDERATIONS has no case of its own: it falls to the default, as would a menu type added later
// without a case here.
ScreenType TypeOf(SetupMenuType menu) {
  switch (menu) {
    case SetupMenuType::COMMISIONERS: return ScreenType::CommishSelect;
    case SetupMenuType::MODE: return ScreenType::Modes;
    default: return ScreenType::FedSelect;
  }
}

// Lays a centred text across the card, fromTop below its upper edge and height tall. The size
// asked for is the largest one: long text wraps and shrinks, down to 32 at the least. The label is
// no raycast target, so it does not catch touches meant for what lies under it.
platform::UILabel* CardText(platform::GameObject* card, const std::string& name, const std::string& text, float size,
                            const std::string& face, float fromTop, float height) {
  platform::UILabel* label = platform::UIFactory::Label(card, name, text, size, face, platform::Color::White());
  ShellWidgets::TopBand(RectTransform::Of(label->GetGameObject()), fromTop, height, 40);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetWrap(true);
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

// Card i of a carousel: a logo, a monogram or nothing on top, then the title and its text.
void FillCard(platform::GameObject* card, SetupMenuType menu, int i) {
  std::string title, text;
  if (menu == SetupMenuType::FEDERATIONS) {
    const auto items = FederationContent::Federations();
    title = items[static_cast<std::size_t>(i)].NameString;
    text = items[static_cast<std::size_t>(i)].BonusString;
    // The logo is only created at its size here; this function gives it no federation to show.
    UIFedImage* logo = UIFedImage::Create(card, "Logo", {400, 400});
    RectTransform::Of(logo->GetGameObject())->Place({0.5f, 1}, {0, -60}, {400, 400});
  } else if (menu == SetupMenuType::COMMISIONERS) {
    const auto items = FederationContent::Commissioners();
    title = items[static_cast<std::size_t>(i)].NameString;
    text = items[static_cast<std::size_t>(i)].BonusString;
    platform::UIImage* disc = ShellWidgets::Box(card, "Portrait", Look::BACK_STEEL);
    RectTransform::Of(disc->GetGameObject())->Place({0.5f, 1}, {0, -80}, {360, 360});
    disc->SetRaycastTarget(false);
    // An empty name gives an empty monogram, since substr(0, 1) is allowed on an empty string.
    CardText(disc->GetGameObject(), "Monogram", title.substr(0, 1), 220, "display", 70, 220);
  } else {
    title = FederationContent::Modes()[static_cast<std::size_t>(i)].first;
    text = FederationContent::Modes()[static_cast<std::size_t>(i)].second;
  }
  // Mode cards have no picture, so their text starts at 120; the others leave room for the 400
  // high logo or the 360 high disc. With top at 500 the name takes 500 to 650 and the text 660 to
  // 840, so a taller name band would run into the text.
  const float top = menu == SetupMenuType::MODE ? 120 : 500;
  CardText(card, "Name", title, menu == SetupMenuType::MODE ? 96 : 60, "display", top, 150);
  CardText(card, "Bonus", text, 44, "body", top + 160, 180)->SetColor(ShellWidgets::DimText());
}

}  // namespace

UIFCSelect* UIFCSelect::Build(platform::GameObject* parent, SetupMenuType menu) {
  const ScreenType type = TypeOf(menu);
  ScreenBuilder builder(parent, std::string(ScreenTypes::Name(type)));
  platform::GameObject* root = builder.Root();
  builder.Title(std::string(ScreenTypes::Title(type)));
  platform::UIButton* back = ShellWidgets::Button(root, "Back", "BACK", ROW_BUTTON, Look::BACK_STEEL);
  // The centres lie 250 to either side of the middle and each button is 440 wide, which leaves a
  // gap of 60 between the two.
  RectTransform::Of(back->GetGameObject())->Place({0.5f, 0}, {-250, ROW_BOTTOM}, ROW_BUTTON);
  platform::UIButton* choose = ShellWidgets::Button(root, "Choose", "CHOOSE", ROW_BUTTON, Look::GO_GREEN);
  RectTransform::Of(choose->GetGameObject())->Place({0.5f, 0}, {250, ROW_BOTTOM}, ROW_BUTTON);
  builder.BackKey(back);

  auto* screen = builder.Screen<UIFCSelect>(type);
  screen->menuType = menu;
  const int count =
      menu == SetupMenuType::MODE ? static_cast<int>(FederationContent::Modes().size()) : FederationContent::PLAYABLE;
  // The strip has to exist before the loop below, which indexes viewCards up to count without a
  // check.
  BuildStrip(builder, screen, count);
  for (int i = 0; i < count; ++i) FillCard(screen->viewCards[static_cast<std::size_t>(i)]->GetGameObject(), menu, i);
  BuildVerify(root, screen, menu == SetupMenuType::MODE ? "Play in this mode?" : "Is this your choice?");
  if (menu == SetupMenuType::FEDERATIONS) {
    screen->audioSource = root->AddComponent<platform::AudioSource>();
    // Clips are added in federation order without skipping any, so a clip's place in the list is
    // its federation's index.
    for (int fed = 0; fed < FederationContent::PLAYABLE; ++fed)
      screen->audioClips.push_back(platform::AudioClip::Load(FederationContent::SoundKey(fed)));
  }

  platform::Ref<UIFCSelect> self(screen);
  choose->onClick.Add([self] {
    if (UIFCSelect* s = self.Get()) s->Check();
  });
  back->onClick.Add([] {
    if (UIController* screens = UIController::Instance()) screens->OpenParent();
  });
  return screen;
}

}  // namespace tuvex
