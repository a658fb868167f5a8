#pragma once
// The back of a card: a panel built under a card view's back container when the card is turned
// over, filled once from the card, and destroyed when the card turns back, so nothing a back
// works out outlives the turn. Each kind's back derives from this one; the picture entrance that
// the backs share lives here too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/widgets/UILabel.h"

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

  // The picture comes in from deep behind only: it fades in to alpha over 1 s after 0.5 s.
  void DepthEntrance(platform::Graphic* picture, float alpha);

  // The price to play: "FREE" in the label's own colour, else "$ n" in the cost colour.
  static void PlayPrice(platform::UILabel* label, int32_t cost);
  // A bonus as the backs print it: "+" and the whole number.
  static std::string BonusLine(int32_t value);
  // A card text as the backs print it: each "|" starts a new line.
  static std::string Lines(std::string text);
  // Whether an angle the player owns repeats this card (the fifth field of its saved text); a
  // saved text that does not read points at nothing.
  static bool AnglePointsAt(int32_t cardId);

  std::string TypeName() const override { return "CardViewBack"; }

  static constexpr float DEPTH = 1000;
  static constexpr float FROM_LEFT = 600;

 protected:
  void OnDestroy() override;
  // Logs once per back class when the view hands it a card it cannot show.
  static void LogWrongKind(const std::string& back, const BaseCard* card);

 private:
  platform::Ref<platform::Graphic> entrancePicture_;
  std::vector<platform::Ref<platform::Graphic>> depthPictures_;
};

}  // namespace tuvex
