// The shop slot's build: the slot's own panel with the card container at its centre, the
// dimming layer over it, the rarity badge in its top corner, and under it the card's name and the
// buy button carrying the price.
#include "cards/CardViewShop.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/Look.h"
#include "shell/kit/ShellWidgets.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

// The name and the button hang below this panel, outside its 420 units of height, so a shelf has
// to leave room for them as well.
constexpr platform::Vector2 SLOT{300, 420};
constexpr platform::Vector2 NAME{300, 64};
constexpr platform::Vector2 BUY{260, 120};
constexpr float BADGE = 96;
constexpr float GAP = 8;

platform::UILabel* Line(GameObject* parent, const std::string& name, float size, float y, platform::Vector2 box) {
  platform::UILabel* label = platform::UIFactory::Label(parent, name, "", size, "display", platform::Color::White());
  RectTransform::Of(label->GetGameObject())->Place({0.5f, 0}, {0, y}, box);
  label->SetAlignment(platform::TextAlignH::CENTER, platform::TextAlignV::MIDDLE);
  // The text shrinks from `size` down to 32 to fit its box, so `size` should not be below 32.
  label->SetAutoSize(true, 32, size);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

CardViewShop* CardViewShop::Template(GameObject* parent, bool graded) {
  platform::UIImage* own = platform::UIFactory::Panel(parent, "CardSlot", platform::Color::White(), SLOT, 0);
  GameObject* root = own->GetGameObject();
  own->SetSprite("ShopSlots/placeholder");
  own->SetType(platform::UIImage::Type::SLICED);
  own->SetRaycastTarget(false);
  auto* slot = root->AddComponent<CardViewShop>();
  slot->placeholder = "ShopSlots/placeholder";
  slot->oldversion = "ShopSlots/oldversion";
  slot->dflt = "ShopSlots/default";
  slot->grades = {"ShopSlots/grade0", "ShopSlots/grade1", "ShopSlots/grade2"};

  // A box of no size at the slot's centre: ShowCurrentCard scales this box, so the card inside
  // grows evenly around that point.
  RectTransform* box = platform::UIFactory::Rect("Container", root, {0, 0});
  box->Place({0.5f, 0.5f}, {0, 0}, {0, 0});
  // UpdatePrice turns off this canvas's own sorting, which leaves the card in the slot's drawing
  // order.
  box->GetGameObject()->AddComponent<platform::Canvas>();
  slot->container = box;

  // Created after the container so that it draws over the card, and before the badge, which
  // therefore stays bright on a dimmed slot.
  platform::UIImage* dim = platform::UIFactory::Panel(root, "Dim", platform::Color(0, 0, 0, 0.6f), SLOT, 24);
  RectTransform::Of(dim->GetGameObject())->Stretch();
  dim->SetRaycastTarget(false);
  dim->GetGameObject()->SetActive(false);
  slot->dimming = dim->GetGameObject();

  // Without a badge `rarity` stays null, and ShowCurrentCard then skips the grading.
  if (graded) {
    platform::UIImage* badge = platform::UIFactory::Panel(root, "Rarity", platform::Color::White(), {BADGE, BADGE}, 0);
    RectTransform::Of(badge->GetGameObject())->Place({1, 1}, {-8, -8}, {BADGE, BADGE});
    badge->SetRaycastTarget(false);
    badge->GetGameObject()->SetActive(false);
    slot->rarity = badge;
  }

  slot->label = Line(root, "Name", 36, -NAME.y - GAP, NAME);
  platform::UIButton* buy = ShellWidgets::Button(root, "Buy", "", BUY, Look::GO_GREEN);
  // The name sits at -64 - 8 = -72 and the button at -64 - 120 - 16 = -200. Measured from the foot
  // of each box, the name spans -72 to -8 and the button -200 to -80, with a gap of 8 above each.
  RectTransform::Of(buy->GetGameObject())->Place({0.5f, 0}, {0, -NAME.y - BUY.y - 2 * GAP}, BUY);
  // The price is the button's own caption, so hiding the button hides the price too.
  slot->price = buy->GetGameObject()->GetComponentInChildren<platform::UILabel>(true);
  if (platform::UILabel* p = slot->price.Get()) {
    p->SetFontSize(40);
    // The sold mark carries a colour tag, which would show as plain text without this.
    p->SetRichText(true);
  }
  slot->button = buy;
  // The template stays hidden; a copy has to be activated before it shows.
  root->SetActive(false);
  return slot;
}

}  // namespace tuvex
