#pragma once
// The setup screen of a mic spot, a talking segment of one to five wrestlers: how many wrestler
// buttons the mic spot card opens, when it can be booked, the wrestlers its card will not have
// (with the notice naming them), and the flavor card beside them: an event that must suit every
// wrestler, or a tag team that brings its members along.
#include <cstdint>
#include <string>

#include "booking/UISegmentSetup.h"

namespace tuvex {

class UIMicSpotSegmentSetup : public UISegmentSetup {
 public:
  UIMicSpotSegmentSetup() = default;
  UIMicSpotSegmentSetup(const UIMicSpotSegmentSetup&) = default;

  // The notice of a wrestler the mic spot will not have: shown, and its two names.
  bool involvedShown = false;
  std::string banner;
  std::string mcspot;
  std::vector<int32_t> teamBonus;

  bool CheckReady() override;
  void CheckCardCompatibility(int32_t index) override;
  void SetWrestlerButtons() override;
  void ResetWrestlerButtons() override;

  std::string TypeName() const override { return "UIMicSpotSegmentSetup"; }

 protected:
  void Redraw() override;

 private:
  platform::Ref<platform::GameObject> involved_;
  platform::Ref<platform::UILabel> involvedLabel_;
  friend class UISegmentSetup;
};

}  // namespace tuvex
