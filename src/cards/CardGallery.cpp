/*
 * Adds a row of four shop slots to the widget gallery, each driven into a different state through
 * the same calls a slot answers to. AddSections registers the art and hands over BuildShopSlots,
 * which makes one hidden front and one slot prefab, copies the slot four times and gives each copy
 * its own card.
 */
#include "cards/CardGallery.h"

#include <memory>
#include <string>

#include "cards/CardTemplates.h"
#include "cards/CardViewShop.h"
#include "data/cards/FlavorBaseCard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/headless/WidgetGallery.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/CardFrontArt.h"

namespace tuvex {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr float SLOT_SCALE = 0.72f;
constexpr float ROW_HEIGHT = 560;

// A FlavorBaseCard filled in by hand, so the slots need no catalogue lookup; the other fields keep
// their defaults.
std::shared_ptr<BaseCard> Offer(int32_t id, CardType kind, const std::string& name, int32_t cash,
                                const std::string& rarity) {
  auto card = std::make_shared<FlavorBaseCard>();
  card->id = id;
  card->cardType = kind;
  card->name = name;
  card->cashCost = cash;
  card->rarity = rarity;
  return card;
}

// A copy of the slot in the row, its centre x from the row's left edge.
CardViewShop* Slot(GameObject* row, CardViewShop* prefab, const std::string& name, float x) {
  GameObject* copy = platform::Instantiate(prefab->GetGameObject(), row);
  copy->SetName(name);
  // Switched on explicitly, so the copy does not depend on the active flag it took from the
  // template.
  copy->SetActive(true);
  RectTransform* rt = RectTransform::Of(copy);
  rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  rt->SetAnchoredPosition({x, 70});
  rt->SetLocalScale({SLOT_SCALE, SLOT_SCALE, SLOT_SCALE});
  return copy->GetComponent<CardViewShop>();
}

void BuildShopSlots(GameObject* content) {
  platform::UILabel* heading =
      platform::UIFactory::Label(content, "ShopSlotsHeading", "SHOP CARD SLOTS", 56, "display",
                                 platform::UIFactory::Theme().accent);
  heading->SetCharacterSpacing(2);
  RectTransform* row = RectTransform::Create("ShopSlots", content);
  auto* element = row->GetGameObject()->AddComponent<platform::LayoutElement>();
  element->SetPreferredHeight(ROW_HEIGHT);
  element->SetMinHeight(ROW_HEIGHT);
  GameObject* r = row->GetGameObject();
  GameObject* templates = platform::UIFactory::Rect("Templates", r, {0, 0})->GetGameObject();
  // Switched off before anything is built under it, which keeps the front and the prefab out of
  // the visible row while they can still be copied.
  templates->SetActive(false);
  CardView* front = CardTemplates::Front(templates, CardType::MERCH, {});
  CardViewShop* prefab = CardViewShop::Template(templates, true);
  // Centres run 120, 360, 600 and 840 from the row's left edge.
  const float step = 240;
  CardViewShop* offered = Slot(r, prefab, "Offered", 120);
  offered->ShowCurrentCard(Offer(9001, CardType::MERCH, "Replica Belt", 2500, "Uncommon"), front,
                           CardViewShop::REGULAR_SCALE);
  CardViewShop* sold = Slot(r, prefab, "Sold", 120 + step);
  sold->ShowCurrentCard(Offer(9002, CardType::MERCH, "Ringside Banner", 12000, "Rare"), front,
                        CardViewShop::REGULAR_SCALE);
  // The card has to be shown first, as the purchase applies to the card the slot holds.
  sold->Purchase();
  CardViewShop* none = Slot(r, prefab, "Placeholder", 120 + 2 * step);
  none->ShowCurrentCard(Offer(0, CardType::PLACEHOLDER, "", 0, ""), front, CardViewShop::REGULAR_SCALE);
  CardViewShop* empty = Slot(r, prefab, "Empty", 120 + 3 * step);
  // No card and no front at all, unlike the slot before it, which holds a real card object of kind
  // PLACEHOLDER.
  empty->ShowCurrentCard(nullptr, nullptr, CardViewShop::REGULAR_SCALE);
}

}  // namespace

void CardGallery::AddSections() {
  CardArt::Register();
  CardFrontArt::Register();
  platform::WidgetGallery::AddSection(BuildShopSlots);
}

}  // namespace tuvex
