#pragma once
// The back of a card: a panel built under a card view's back container when the card is turned
// over, filled once from the card, and destroyed when the card turns back, so nothing a back
// works out outlives the turn. Each kind's back derives from this one; the picture entrance that
// the backs share lives here too.
#include <memory>
#include <string>

#include "data/cards/BaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"

namespace tuvex {

class CardViewBack : public platform::Component {
 public:
  CardViewBack() = default;
  CardViewBack(const CardViewBack&) = default;

  // Fills a freshly built panel from the card.
  virtual void UpdateBackInfo(std::shared_ptr<BaseCard> card) {}

  // The back's picture comes in from deep behind or from the left, at random: it fades in to
  // alpha over 1 s after 0.5 s, or slides to its resting x in 1 s at that alpha at once.
  void PictureEntrance(platform::Graphic* picture, float alpha, float restX);

  std::string TypeName() const override { return "CardViewBack"; }

  static constexpr float DEPTH = 1000;
  static constexpr float FROM_LEFT = 600;

 protected:
  void OnDestroy() override;

 private:
  platform::Ref<platform::Graphic> entrancePicture_;
};

}  // namespace tuvex
