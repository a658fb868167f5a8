#pragma once
// The front of a faction feud card: the two feuding factions side by side, each on its own
// background with its members' portraits (grey where the player does not own the member), and
// lightning between them while the foil effect is on. Its reveal sends the sides in from front
// and back and spells out the "vs" large; it turns over without a sound.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/DrawMaterial.h"
#include "platform/widgets/UIImage.h"

namespace tuvex {

class FeudCardView : public CardView {
 public:
  static constexpr int SLOTS = 4;
  static constexpr double STORM_LIFE = 2.5;

  FeudCardView() = default;
  FeudCardView(const FeudCardView&) = default;

  platform::Ref<platform::GameObject> lightning;
  platform::Ref<platform::UIImage> background1;
  platform::Ref<platform::UIImage> background2;
  std::vector<platform::Ref<platform::UIImage>> sideA;
  std::vector<platform::Ref<platform::UIImage>> sideB;
  platform::MaterialKind gray = platform::MaterialKind::GRAYSCALE;
  platform::Ref<platform::GameObject> storm;

  // A hidden faction feud front template under parent, turning over to backs.
  static FeudCardView* Template(platform::GameObject* parent, const std::vector<CardBackType>& backs);

  void SelectCard(std::shared_ptr<BaseCard> bound) override;
  void Animation() override;
  void SelectBack() override;
  void SelectFront() override;

  std::string TypeName() const override { return "FeudCardView"; }

 private:
  void DrawSide(int32_t faction, platform::UIImage* background, const std::vector<platform::Ref<platform::UIImage>>& slots);
  void FollowFoil();
};

}  // namespace tuvex
