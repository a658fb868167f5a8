#pragma once
// What the federation, commissioner, mode and scheme choosers share: a strip of cards in a
// horizontal scroll view that turns and shrinks the cards away from the centre, picks the card
// nearest the centre and, once the player lets go and the strip slows, slides that card to the
// centre; and the confirmation panel that Verify shows and Buy answers.
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIScrollView.h"
#include "shell/Panel.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class ScreenBuilder;

class ChoiceCarousel : public Panel {
 public:
  static constexpr float CARD_WIDTH = 620;
  static constexpr float CARD_HEIGHT = 860;
  static constexpr float SPACING = 680;
  static constexpr float VIEW_WIDTH = 1080;
  // Where the strip stands when the screen shows (normalised): just off the first card, so that
  // the slide to it is seen.
  static constexpr float START_POSITION = 0.03f;

  ChoiceCarousel() = default;
  ChoiceCarousel(const ChoiceCarousel&) = default;

  platform::Ref<platform::GameObject> verify;
  platform::Ref<platform::UIScrollView> scroll;
  platform::Ref<platform::RectTransform> container;
  std::vector<platform::Ref<platform::RectTransform>> viewCards;
  int selectedIndex = -1;
  bool isScrolling = false;
  platform::Vector2 containerVector;

  // The drag handlers of the scroll view.
  void IsScrolling(bool scrolling);
  // Shows the confirmation panel.
  virtual void Verify();
  // Confirms the centred choice.
  virtual void Buy() = 0;
  // Hides the confirmation panel without choosing.
  void Refuse();

  // The strip's x that centres card i.
  static float LocalX(int card) { return -SPACING * static_cast<float>(card); }
  // Moves the strip so that card i is centred at once (the tests' and the scripts' shortcut
  // to what a swipe does).
  void CentreOn(int card);

  std::string TypeName() const override { return "ChoiceCarousel"; }

  // The strip of count cards under the builder's root, wired to this screen's drag handlers; the
  // cards are empty boxes named "Card<i>" for the screen to fill.
  static void BuildStrip(ScreenBuilder& builder, ChoiceCarousel* screen, int count);
  // The confirmation panel with its question, YES (Buy) and NO (Refuse).
  static void BuildVerify(platform::GameObject* root, ChoiceCarousel* screen, const std::string& question);

 protected:
  void OnEnable() override;
  void Update() override;
  // How many cards take part (the rest are hidden at the end of the strip).
  virtual int ShownCount() const { return static_cast<int>(viewCards.size()); }
  virtual void OnSelectionChanged(int) {}
};

}  // namespace tuvex
