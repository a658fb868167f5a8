#pragma once
// The front of a tag team card: both members side by side in a silver frame, or gold once the
// collection holds a repeat angle of the team; its reveal brings the partners in one after the
// other and sounds the team's unlock.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class TagTeamCardView : public CardView {
 public:
  static constexpr float CLEAR_ALPHA = 0.004f;
  static constexpr double BLAST_LIFE = 2;

  TagTeamCardView() = default;
  TagTeamCardView(const TagTeamCardView&) = default;

  std::string silverFrame;
  std::string goldFrame;
  platform::Ref<platform::UIImage> cardSide;
  platform::Ref<platform::UIImage> outline;
  platform::Ref<platform::UIImage> front;
  platform::Ref<platform::GameObject> blast;
  platform::Ref<platform::GameObject> background;

  // A hidden tag team front template under parent, turning over to backs.
  static TagTeamCardView* Template(platform::GameObject* parent, const std::vector<CardBackType>& backs);

  void SelectCard(std::shared_ptr<BaseCard> bound) override;
  void AdjustCard(const CardList* myCards) override;
  void Animation() override;

  std::string TypeName() const override { return "TagTeamCardView"; }
};

}  // namespace tuvex
