#pragma once
// The setup screen of singles matches, triple threats and four-ways: the sides the match type
// shows, when the match can be booked, the alignment, rivalry and feud bonuses (and the faction
// feud cards earned by booking feuding factions against each other), and the slot rules that
// undo a pick that does not fit (draw sponsors, companions, X-factors, upsets, blood feuds, #1
// contender stipulations, heated rematches, Loser Leaves Town).
#include <cstdint>
#include <string>

#include "booking/UISegmentSetup.h"

namespace tuvex {

class UIMatchSegmentSetup : public UISegmentSetup {
 public:
  UIMatchSegmentSetup() = default;
  UIMatchSegmentSetup(const UIMatchSegmentSetup&) = default;

  // What the screen shows besides the base rows: the third and fourth sides, the filter's
  // caption and the title belt.
  bool team3Shown = false;
  bool team4Shown = false;
  std::string matchName;
  bool matchNameShown = false;
  bool beltShown = false;
  Segment::TitleMatchType beltType = Segment::TitleMatchType::NONE;
  // The side 1 and side 2 wrestlers the alignment and feud bonuses were last worked out for.
  int32_t bonusSide1 = 0;
  int32_t bonusSide2 = 0;

  void SetTitleCards(Segment& segment) override;
  void CheckCardCompatibility(int32_t index) override;
  bool CheckReady() override;
  void CheckFactionFeud();
  bool CheckFeud(int32_t slot1, int32_t slot2, const FlavorBaseCard& flavor) const;
  // The #1 contender rule for one wrestler slot; `flavor` is the stipulation in slot 1 when the
  // rule started, so that its message shows once however many slots it looks at.
  void CheckStipulation(int32_t wrestlerIndex, const std::shared_ptr<BaseCard>& flavor);

  // The filter's caption ("Men or Ladies", "Ladies Only" ...); empty for filters without one.
  static std::string FilterCaption(CardFilter filter);

  std::string TypeName() const override { return "UIMatchSegmentSetup"; }

 protected:
  void Redraw() override;

 private:
  int32_t Sides() const;
  void MainCardChanged();
  void FlavorChanged();
  void SideChanged(int32_t index);
  void RecheckWrestlers();
  bool TailRules(int32_t index);
  bool AnyFeudPair(const FlavorBaseCard& feud) const;
  void PlaceFeudWrestler(const std::vector<int32_t>& ids);

  platform::Ref<platform::UILabel> matchNameLabel_;
  friend class UISegmentSetup;
};

}  // namespace tuvex
