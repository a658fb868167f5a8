#pragma once
// The view of one card: its front (picture, name line, an optional price or upgrade-ready line)
// and, once turned over, its back. It is the cell the collection's carousel hands out and
// recycles, and the card the shops, the skin panel and the week overview show. Every kind's
// front derives from it and finishes itself in AdjustCard; the back is built from the template
// of the card's kind when the card turns and destroyed when it turns back.
//
// The flip face (the second-to-last child of the view) is what turns: 0 degrees about the
// vertical axis on the front, 180 on the back. The face swaps once, at the first update of a
// turn past 0.35 of it, while the card is still turning.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardBackType.h"
#include "data/cards/BaseCard.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class CardViewBack;

class CardView : public platform::UIRecyclingCell {
 public:
  using CardList = std::vector<std::shared_ptr<BaseCard>>;

  static constexpr double TURN_TIME = 0.5;
  static constexpr double SWAP_AT = 0.35;
  static constexpr double MARK_PULSE = 1.5;
  static constexpr float MARK_LOW = 0.3f;
  // The enlarged shop card: its size against its slot, and how far up its stage is.
  static constexpr float SHOP_SCALE = 0.385f * 2.8f;
  static constexpr int SHOP_STAGE_LEVELS = 5;
  // The reveals: how far a picture or the name starts away, and the name's timing.
  static constexpr float REVEAL_DEPTH = 1000;
  static constexpr double LABEL_IN_AT = 0.25;
  static constexpr double LABEL_REST_AT = 1.75;
  static constexpr double LABEL_MOVE = 0.5;

  CardView() = default;
  CardView(const CardView&) = default;

  platform::Ref<platform::UIImage> cardImage;
  platform::Ref<platform::UILabel> label;
  // Absent from some templates.
  platform::Ref<platform::UILabel> income;
  platform::Ref<platform::RectTransform> back;
  // The taps that turn the card: on its front, and on its back.
  platform::Ref<platform::UIButton> flipButton, backButton;
  std::vector<CardBackType> backTypes;
  std::shared_ptr<BaseCard> card;
  platform::Ref<CardViewBack> cardBack;
  platform::Tween tweener;

  // Binds the card and shows its front.
  virtual void SelectCard(std::shared_ptr<BaseCard> bound);
  // The turn hooks, run on every update of the turn that uses them.
  virtual void ManualFlipUpdate();
  virtual void FlipUpdate();
  virtual void BackUpdate();
  // Finishes the front once the card is bound (versions, frames, tabs); myCards may be null.
  virtual void AdjustCard(const CardList* myCards) {}
  // The entrance a front plays when a card-preview slot shows it.
  virtual void Animation() {}
  // Plays the card's back sound, then shows the back (built when missing).
  virtual void SelectBack();
  // Hides the back and destroys its panel.
  virtual void SelectFront();
  virtual void DisableAnimator();

  // The container's x at which this view stands centred.
  float LocalX() const;

  // The player's turn to the back; on the Shop screen it also enlarges the card.
  void Flip();
  // The turn to the front that clears the collection's turned flag.
  void Back();
  // Turns made by other screens: no flag, no sound on the way over.
  void ManualFlip();
  void ManualBack();
  // Shows the back, building it when missing, without a sound.
  void ManualSelectBack();

  // The object that turns (the second-to-last child); null on a malformed template.
  platform::GameObject* FlipFace() const;
  bool ShowsBack() const;

  // The back sound of the card's kind; played on the sound manager's effects source.
  static void PlayBackSound(const BaseCard& card);

  std::string TypeName() const override { return "CardView"; }

 protected:
  // The end the kinds' own bindings share: the face turned to the front, the back panel gone.
  void ResetFace();
  // The name's entrance in a reveal: from 1000 above it drops to the card's centre growing to
  // peak, and at LABEL_REST_AT shrinks back down to its band. The callbacks run as it arrives at
  // the centre and as it sets off back.
  void RevealLabel(float peak, std::function<void()> arrived, std::function<void()> leaving);
  // Copies of a template carry no handlers: each view wires its two taps when it wakes.
  void Awake() override;
  void OnDisable() override;

 private:
  void StartTurn(float degrees, void (CardView::*hook)());
  // Shows the front or, while the back shows, hides it.
  void ShowFrontSide(bool front);
  // The hook ran past the swap point: it leaves the tween and returns true once.
  bool PastSwap();
  void Enlarge();
  void BuildBack();
  void ApplyIncome();
  bool hookDone_ = false;
};

}  // namespace tuvex
