#pragma once
// The one card the collection shows for each sponsor group (the three draw sponsors, the six
// stipulation sponsors): the chosen sponsor's own front with a stack of tabs down its side, one
// per sponsor of the group the player owns. The chosen sponsor is kept per group, by its id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "data/show/Segment.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

class SponsorCardView : public CardView {
 public:
  static constexpr int TABS = 6;

  SponsorCardView() = default;
  SponsorCardView(const SponsorCardView&) = default;

  std::vector<platform::Ref<platform::UIButton>> tabs;
  std::vector<platform::Ref<platform::UILabel>> tabLabel;
  int32_t prevTab = 0;
  CardList scards;

  // A hidden sponsor group front template under parent, turning over to backs.
  static SponsorCardView* Template(platform::GameObject* parent, const std::vector<CardBackType>& backs);
  // The store key of a group's chosen sponsor ("SponsorTab589", "SponsorTab618"); empty for a
  // card of neither group.
  static std::string GroupKey(const BaseCard& card);
  // A tab's label for a sponsor id; the two optional-belt stipulations name the brand's belts.
  static std::string TabLabel(int32_t sponsorId);
  // The short title a tab gives an optional belt; empty for the belts that have none.
  static std::string ShortTitle(Segment::TitleMatchType type);

  void AdjustCard(const CardList* myCards) override;
  // Shows sponsor index of the group, keeps the choice and leaves the collection unturned.
  void SwitchTab(int index);
  void SwitchTabNoFlip(int index);

  std::string TypeName() const override { return "SponsorCardView"; }

 protected:
  void Awake() override;

 private:
  void Switch(int index, bool clearFlip);
  int StoredTab() const;
};

}  // namespace tuvex
