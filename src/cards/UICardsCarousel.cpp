// The carousel: the cell views it hands out, the per-frame snap, tilt and centring, and the
// fronts other screens place.
#include <cmath>

#include "cards/UICards.h"
#include "cards/WrestlerCardView.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/UIScrollView.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

// Picks a template in three steps: the sponsor front when one is set, then the entry for the
// card's kind, then the first entry as a fallback. A card whose icon is 1 or more counts as a
// wrestler whatever its cardType says. The result can be null, so GetCellView and PlaceFront both
// test it.
CardView* UICards::FrontPrefab(const BaseCard& card) const {
  if ((card.IsDrawSponsor() || card.IsStipulationSponsor()) && sponsorPrefab.Get()) return sponsorPrefab.Get();
  const CardType kind = card.icon >= 1 ? CardType::WRESTLER : card.cardType;
  for (const CardFrontType& entry : cardPrefabs)
    if (entry.cardType == kind && entry.frontPrefab.Get()) return entry.frontPrefab.Get();
  // A kind without a template of its own shows on the plain one.
  static bool logged = false;
  // The flag is static, so one line is logged per run; a second kind without a template falls back
  // silently.
  if (!logged) {
    logged = true;
    platform::Log("UICards: no card template for kind " + std::to_string(static_cast<int>(kind)) +
                  "; it is shown on the plain front");
  }
  return cardPrefabs.empty() ? nullptr : cardPrefabs.front().frontPrefab.Get();
}

// Gives the list a dressed view for one index, or null when the index is out of range, the slot is
// empty or no template exists. Views are recycled, so scale, name and card are set on every
// hand-out.
platform::UIRecyclingCell* UICards::GetCellView(platform::UIRecyclingList& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(myViewCards.size())) return nullptr;
  const std::shared_ptr<BaseCard>& card = myViewCards[static_cast<std::size_t>(dataIndex)];
  CardView* prefab = card ? FrontPrefab(*card) : nullptr;
  if (!prefab) return nullptr;
  auto* view = static_cast<CardView*>(list.GetCellView(prefab));
  if (!view) return nullptr;
  const float scale = screenFactor_ * CARD_SCALE;
  if (auto* t = platform::Transform::Of(view->GetGameObject())) t->SetLocalScale({scale, scale, scale});
  view->GetGameObject()->SetName("Card " + std::to_string(dataIndex));
  view->SelectCard(card);
  view->AdjustCard(&myCards);
  // A one-shot request: the first cell holding pdID clears the flag, even if its view turns out
  // not to be a wrestler's.
  if (isIconTab && card->id == pdID) {
    // The version just bought sits on the second tab.
    isIconTab = false;
    if (auto* wrestler = dynamic_cast<WrestlerCardView*>(view)) wrestler->SwitchTabWithoutSave(1);
  }
  const UISelector* picker = selector.Get();
  const platform::UIButton* select = selectCard.Get();
  if (picker && picker->type == CardType::ALL && select && select->GetGameObject()->ActiveSelf()) view->Animation();
  return view;
}

void UICards::Update() {
  platform::UIRecyclingList* list = scroller.Get();
  if (!list) return;
  const std::vector<platform::UIRecyclingCell*> cells = list->ActiveCells();
  if (cells.empty()) return;
  const platform::UIScrollView* view = list->ScrollView();
  // Snapping needs both a pointer released this frame and a slow list; a faster fling is left to
  // run on.
  if (view && std::abs(view->Velocity().x) <= SNAP_SPEED && platform::Input::PointerUp()) SnapToNearest();
  const platform::Transform* viewport = view ? platform::Transform::Of(view->GetGameObject()) : nullptr;
  std::vector<float> distances;
  distances.reserve(cells.size());
  for (platform::UIRecyclingCell* cell : cells) {
    platform::Transform* t = platform::Transform::Of(cell->GetGameObject());
    // The carousel's centre is the origin; a canvas's units are a hundredth of a world unit.
    const platform::Vector3 at = viewport ? viewport->InverseTransformPoint(t->Position()) : t->LocalPosition();
    // With a hundred units per world unit, a cell at (300, 400) becomes (3, 4) and lies 5 from the
    // centre.
    const platform::Vector3 world{at.x / UNITS_PER_WORLD, at.y / UNITS_PER_WORLD, 0};
    distances.push_back(std::sqrt(world.x * world.x + world.y * world.y));
    t->SetEulerAngles({0, Tilt(world.x), 0});
  }
  // This indexes the active cells, not myViewCards. It works because the loop pushes exactly one
  // distance per cell, in the same order.
  selectedIndex = NearestCell(distances);
  if (selectedIndex >= 0) ShowCurrentCard(static_cast<CardView*>(cells[static_cast<std::size_t>(selectedIndex)]));
}

void UICards::SnapToNearest() {
  platform::UIRecyclingList* list = scroller.Get();
  if (!list || list->NumberOfCells() == 0) return;
  const int nearest = list->DataIndexAtViewOffset(0.5f);
  if (nearest >= 0) list->JumpToDataIndex(nearest, 0.5f, 0.5f, true, 0.2f);
}

// Update calls this every frame, so it returns early while the centred card is unchanged.
// Otherwise heat and flips would be redone each frame.
void UICards::ShowCurrentCard(CardView* card) {
  if (myViewCards.empty() || !card) return;
  const CardView* shown = currentCard.Get();
  if (shown && shown->card == card->card) return;
  currentCard = card;
  if (card->card) ShowVenueHeat(*card->card);
  // isFlip holds the wanted side across cards: a newly centred card is turned only when its own
  // side disagrees.
  if (card->ShowsBack() && !isFlip) card->ManualBack();
  if (!card->ShowsBack() && isFlip) card->ManualFlip();
}

// Makes a separate copy under the parent, outside the recycling list. A copy without a CardView is
// still returned, active but undressed.
platform::GameObject* UICards::PlaceFront(const std::shared_ptr<BaseCard>& card, platform::GameObject* parent) {
  if (!card || !parent) return nullptr;
  CardView* prefab = FrontPrefab(*card);
  if (!prefab) return nullptr;
  platform::GameObject* copy = platform::Instantiate(prefab->GetGameObject(), parent);
  copy->SetActive(true);
  auto* view = copy->GetComponent<CardView>();
  if (!view) return copy;
  view->SelectCard(card);
  view->AdjustCard(nullptr);
  if (platform::UILabel* name = view->label.Get()) name->SetText("");
  return copy;
}

}  // namespace tuvex
