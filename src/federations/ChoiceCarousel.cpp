/*
 * Runs the card strip frame by frame. The drag handler records whether a drag is on and gives
 * inertia back; Update reads that flag, the strip's x and the view's velocity, restyles the cards,
 * reports a new selection and, once the strip is slow, eases it toward the selected card. OnEnable
 * resets this state, and the confirmation panel is switched independently of the motion.
 */
#include "federations/ChoiceCarousel.h"

#include <algorithm>
#include <cmath>

#include "federations/CarouselMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tuvex {

void ChoiceCarousel::OnEnable() {
  // No card has index -1, so the first Update with a card shown calls OnSelectionChanged even when
  // card 0 is the nearest.
  selectedIndex = -1;
  isScrolling = false;
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(false);
  if (platform::UIScrollView* view = scroll.Get()) {
    view->StopMovement();
    view->SetHorizontalNormalizedPosition(START_POSITION);
  }
}

void ChoiceCarousel::IsScrolling(bool scrolling) {
  isScrolling = scrolling;
  // Update switches inertia off at the ends and at low speed; without this a later drag could not
  // coast.
  if (scrolling)
    if (platform::UIScrollView* view = scroll.Get()) view->SetInertia(true);
}

void ChoiceCarousel::Verify() {
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(true);
}

void ChoiceCarousel::Refuse() {
  if (platform::GameObject* panel = verify.Get()) panel->SetActive(false);
}

void ChoiceCarousel::CentreOn(int card) {
  platform::RectTransform* strip = container.Get();
  if (!strip) return;
  // Movement stops first so that leftover speed does not carry the strip off again. Card 2 puts x
  // at -1360.
  if (platform::UIScrollView* view = scroll.Get()) view->StopMovement();
  const platform::Vector2 at = strip->AnchoredPosition();
  strip->SetAnchoredPosition({LocalX(card), at.y});
}

void ChoiceCarousel::Update() {
  platform::UIScrollView* view = scroll.Get();
  platform::RectTransform* strip = container.Get();
  // The bound keeps both the selection and LocalX(shown - 1) within viewCards, whatever an
  // override of ShownCount returns.
  const int shown = std::min(ShownCount(), static_cast<int>(viewCards.size()));
  if (!view || !strip || shown <= 0) return;
  const float x = strip->AnchoredPosition().x;
  containerVector = strip->AnchoredPosition();
  if (!isScrolling && CarouselMotion::AtEnd(x, LocalX(0), LocalX(shown - 1))) view->SetInertia(false);

  std::vector<float> cards;
  // -LocalX(i) is 680 times i, so x + cards[i] is zero for a centred card: at x = -700 card 1 is
  // off by -20 and turns -1 degree. Cards past the shown ones are listed too, as the loop below
  // styles them all.
  for (int i = 0; i < static_cast<int>(viewCards.size()); ++i) cards.push_back(-LocalX(i));
  const int selected = CarouselMotion::Selected(x, cards, shown);
  for (std::size_t i = 0; i < viewCards.size(); ++i) {
    platform::RectTransform* card = viewCards[i].Get();
    if (!card) continue;
    const float turn = CarouselMotion::Turn(x + cards[i]);
    card->SetLocalEulerAngles({0, turn, 0});
    const float readBack = CarouselMotion::ReadBack(card->LocalEulerAngles().y);
    const float scale = CarouselMotion::Scale(readBack);
    card->SetLocalScale({scale, scale, 1});
  }
  if (selected != selectedIndex) {
    selectedIndex = selected;
    OnSelectionChanged(selected);
  }

  const float speed = std::fabs(view->Velocity().x);
  // During a drag or a fast coast the scroll view moves the strip, and writing x here would work
  // against it.
  if (isScrolling || speed > CarouselMotion::SLOW_SPEED) return;
  if (speed < CarouselMotion::SLOW_SPEED) view->SetInertia(false);
  const float target = LocalX(selected);
  const float next = CarouselMotion::Snap(x, target, static_cast<float>(platform::DeltaTime()));
  strip->SetAnchoredPosition({next, strip->AnchoredPosition().y});
}

}  // namespace tuvex
