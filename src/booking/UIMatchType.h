#pragma once
// The board's tile of a tournament's later round (the semifinals and the final), whose
// competitors come from the earlier rounds: the round's filter and stage and its match card. Its
// button picks the round's match card in the collection screen instead of opening a setup.
#include <string>

#include "booking/UISegment.h"
#include "platform/engine/Ref.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

class UIMatchType : public UISegment {
 public:
  UIMatchType() = default;
  UIMatchType(const UIMatchType&) = default;

  std::string matchName;
  std::string matchType;
  // The picture of the round's match card ("" before one is chosen).
  std::string match;
  platform::Ref<UISelector> selector;

  // The caption of a filter on a tournament tile ("Mixed", "Men or Ladies or Mixed" ...).
  static std::string FilterCaption(CardFilter filter);

  void OpenSegmentSetup() override;
  void UpdateSegmentData() override;
  void UpdateSegmentVenue() override {}
  void CheckSide(const std::vector<int32_t>& team, std::size_t index) override {}
  bool CheckVenue(std::size_t wrestler, std::size_t index) override { return false; }
  void Draw() override;

  std::string TypeName() const override { return "UIMatchType"; }
};

}  // namespace tuvex
