// The venue upgrade card's build: a dimmed card in the middle of the collection screen with the
// venue's name over its picture, the size step, the price and the yes and no buttons.
#include "cards/VenueUpgrade.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

platform::UILabel* Line(GameObject* parent, const std::string& name, float size, platform::Vector2 at,
                        platform::Vector2 box) {
  platform::UILabel* label = ShellWidgets::Body(parent, name, "", size);
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0.5f}, at, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  label->SetWrap(true);
  label->SetRaycastTarget(false);
  return label;
}

platform::UIButton* Choice(GameObject* parent, const std::string& name, const std::string& text, platform::Color color,
                           float x) {
  platform::UIButton* button = ShellWidgets::Button(parent, name, text, {300, 130}, color);
  RectTransform::Of(button->GetGameObject())->Place({0.5f, 0.5f}, {x, -440}, {300, 130});
  return button;
}

}  // namespace

VenueUpgrade* VenueUpgrade::Build(GameObject* parent) {
  // A holder of its own takes the modal layer: on the collection's root the layer would lift the
  // whole screen above the confirmation dialogs copied into it, hiding them.
  RectTransform* layer = RectTransform::Create("VenueUpgradeLayer", parent);
  layer->Stretch();
  platform::UIImage* dim = ShellWidgets::Dimmer(layer->GetGameObject(), "VenueUpgrade");
  GameObject* root = dim->GetGameObject();
  platform::UIImage* face = ShellWidgets::Box(root, "Card", ShellWidgets::PanelColor());
  RectTransform::Of(face->GetGameObject())->Place({0.5f, 0.5f}, {0, 0}, {760, 1100});
  GameObject* card = face->GetGameObject();
  auto* upgrade = root->AddComponent<VenueUpgrade>();
  upgrade->cardLogo = Line(card, "CardLogo", 56, {0, 470}, {700, 110});
  platform::UIImage* picture = platform::UIFactory::Panel(card, "Image", Look::STEEL_BLUE, {560, 420}, 24);
  RectTransform::Of(picture->GetGameObject())->Place({0.5f, 0.5f}, {0, 170}, {560, 420});
  picture->SetRaycastTarget(false);
  upgrade->image = picture;
  upgrade->description = Line(card, "Description", 40, {0, -140}, {700, 160});
  upgrade->cashAmount = Line(card, "CashAmount", 64, {0, -280}, {600, 100});
  upgrade->cashAmount->SetColor(Look::NOTICE_GOLD);
  upgrade->yes = Choice(card, "Yes", "UPGRADE", Look::GO_GREEN, 170);
  upgrade->no = Choice(card, "No", "CANCEL", Look::CLEAR_RED, -170);
  platform::Ref<VenueUpgrade> self(upgrade);
  upgrade->yes->onClick.Add([self] {
    if (VenueUpgrade* s = self.Get()) s->BuyCard();
  });
  upgrade->no->onClick.Add([self] {
    if (VenueUpgrade* s = self.Get()) s->Close();
  });
  root->SetActive(false);
  return upgrade;
}

}  // namespace tuvex
