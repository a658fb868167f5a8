#pragma once
// The back of a venue card: its picture, region, size, crowd, price, which shows may use it and
// its progress towards the next size. An owned venue that can still grow offers its upgrade once
// enough shows were played there, and after a bought upgrade the back erases the old size, types
// the new one and counts the crowd up.
#include <cstdint>
#include <memory>
#include <string>

#include "cards/CardViewBack.h"
#include "data/cards/VenueBaseCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class CardViewBackVenue : public CardViewBack {
 public:
  // The shown capacity starts its count here, whatever the venue held before.
  static constexpr int32_t COUNT_FROM = 3000;

  CardViewBackVenue() = default;
  CardViewBackVenue(const CardViewBackVenue&) = default;

  platform::Ref<platform::UIImage> headshotSprite;
  platform::Ref<platform::GameObject> upgrade;
  platform::Ref<platform::UIImage> progress;
  platform::Ref<platform::UILabel> regionText;
  platform::Ref<platform::UILabel> flavorText;
  platform::Ref<platform::UILabel> costText;
  platform::Ref<platform::UILabel> capacityText;
  platform::Ref<platform::UILabel> usageType;
  platform::Ref<platform::UILabel> progressText;
  platform::Ref<platform::UILabel> upgradeText;
  platform::Ref<platform::UILabel> sizeText;
  std::shared_ptr<VenueBaseCard> venue;

  static platform::GameObject* Template(platform::GameObject* parent);

  void UpdateBackInfo(std::shared_ptr<BaseCard> card) override;
  // The upgrade control: opens the collection's upgrade card once the venue reached its goal.
  void Upgrade();
  // Refreshes the back after the venue grew, over five seconds.
  void UpgradeBackInfo(std::shared_ptr<BaseCard> card);

  // The upgrade line of a size: its sprites and the given words ("Shows", "shows played"); none
  // at Max.
  static std::string UpgradeLine(VenueBaseCard::VenueSize size, const std::string& words);

  std::string TypeName() const override { return "CardViewBackVenue"; }

 protected:
  void OnDestroy() override;

 private:
  void ShowProgress();
  bool Owned() const;

  int32_t shownCapacity_ = COUNT_FROM;
  std::string shownSize_;
  int32_t shownLength_ = 0;
};

}  // namespace tuvex
