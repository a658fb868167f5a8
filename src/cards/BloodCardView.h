#pragma once
// The front of a blood feud card (and of the storyline angles that are blood feuds): both sides'
// pictures split by the versus bar with a blood splash, in a silver frame, or gold with a moving
// background once the player owns an upgraded version. Angles show their wrestlers' names.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class BloodCardView : public CardView {
 public:
  static constexpr double HIT_AT = 0.6;
  static constexpr double BLEED_AT = 0.9;

  BloodCardView() = default;
  BloodCardView(const BloodCardView&) = default;

  std::string silverFrame;
  std::string goldFrame;
  platform::Ref<platform::UIImage> cardSide;
  platform::Ref<platform::UIImage> cardImageB;
  platform::Ref<platform::UIImage> cardSideB;
  platform::Ref<platform::UIImage> versus;
  platform::Ref<platform::UIImage> blood;
  platform::Ref<platform::UIImage> outline;
  platform::Ref<platform::UIImage> background;
  platform::Ref<platform::GameObject> bleed;
  platform::Ref<platform::GameObject> video;
  std::vector<platform::Ref<platform::UILabel>> angleNames;

  // A hidden front template for blood feuds under parent, turning over to backs.
  static BloodCardView* Template(platform::GameObject* parent, const std::vector<CardBackType>& backs);

  void SelectCard(std::shared_ptr<BaseCard> bound) override;
  void AdjustCard(const CardList* myCards) override;
  void Animation() override;
  // The blow and the bleeding of the entrance.
  void Hit();
  void Bleed();

  std::string TypeName() const override { return "BloodCardView"; }

 private:
  static platform::Routine Timed(BloodCardView* self);
  void ShowSplash(double delay);
};

}  // namespace tuvex
