#pragma once
// The front of a merch card: one wrestler's merchandise on a shelf of six slots that fills as
// the wrestler's career rises (a one-version character, by status) or as the player maxes out
// the character's later versions; slot 3 is the poster, in the wrestler's alignment colour with
// the name on it. Its reveal pops the slots in one after another.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class WrestlerBaseCard;

class MerchCardView : public CardView {
 public:
  static constexpr int SLOTS = 6;
  static constexpr int POSTER = 3;
  static constexpr double CASH_LIFE = 2;
  static constexpr double POP_STEP = 0.3;

  MerchCardView() = default;
  MerchCardView(const MerchCardView&) = default;

  std::vector<platform::Ref<platform::GameObject>> merchs;
  std::vector<platform::Ref<platform::UIImage>> wrestlers;
  platform::Ref<platform::UILabel> poster;
  platform::Ref<platform::GameObject> cash;

  // A hidden merch front template under parent, turning over to backs.
  static MerchCardView* Template(platform::GameObject* parent, const std::vector<CardBackType>& backs);
  // Whether the player's card of a version has every stat at its maximum.
  static bool MaxedOut(const WrestlerBaseCard& card);

  void SelectCard(std::shared_ptr<BaseCard> bound) override;
  void Animation() override;

  std::string TypeName() const override { return "MerchCardView"; }

 private:
  void Show(std::size_t slot, bool shown);
  void Picture(std::size_t slot, const std::string& key, const BaseCard& of);
  void PaintPoster(const WrestlerBaseCard& wrestler);
  void FillByStatus(const WrestlerBaseCard& wrestler);
  void FillByVersions(const std::vector<int32_t>& versions);
};

}  // namespace tuvex
