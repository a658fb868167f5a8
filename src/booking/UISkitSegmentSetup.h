#pragma once
// The setup screen of a skit: how many wrestler slots the chosen skit opens, how the wrestler
// pickers stand in two rows, the team bonuses, when it can be booked and which cards leave when
// another goes in. The five attack skits set an attacking group (upper row) against an attacked
// group (lower row), need both complete and take no flavor card.
#include <cstdint>
#include <string>
#include <vector>

#include "booking/UISegmentSetup.h"

namespace tuvex {

class SkitBaseCard;

class UISkitSegmentSetup : public UISegmentSetup {
 public:
  static constexpr int32_t FIRST = 1;
  static constexpr int32_t LAST = 6;
  static constexpr int32_t FLAVOR = 7;
  static constexpr float REGULAR_HEIGHT = 350;
  static constexpr float ATTACK_HEIGHT = 450;

  UISkitSegmentSetup() = default;
  UISkitSegmentSetup(const UISkitSegmentSetup&) = default;

  // What the picker block shows, worked out by SetWrestlerButtons.
  std::string optionalLabel = "Optional:";
  bool featureShown = true;
  bool flavorShown = true;
  // The label stands between the two rows (an attack skit) rather than above the flavor picker.
  bool labelBetweenRows = false;
  float teamLayoutHeight = REGULAR_HEIGHT;
  // The wrestler slots in each row, left to right, and the ones hidden.
  std::vector<int32_t> firstRow{1, 2, 3};
  std::vector<int32_t> secondRow{4, 5, 6};
  std::vector<bool> pickerShown = std::vector<bool>(FLAVOR + 1, true);
  // The notice of a wrestler the skit will not have: shown, and its two names.
  bool involvedShown = false;
  std::string banner;
  std::string mcspot;

  // The attack skits, 292 to 296.
  static bool IsAttack(int32_t skitId) { return skitId >= 292 && skitId <= 296; }

  bool CheckReady() override;
  void CheckCardCompatibility(int32_t index) override;
  void SetWrestlerButtons() override;
  void ResetWrestlerButtons() override;
  // Whether the wrestler slot holds a wrestler that may stay; empties it otherwise.
  bool CheckWrestler(int32_t wrestlerIndex);

  std::string TypeName() const override { return "UISkitSegmentSetup"; }

 protected:
  void Redraw() override;

 private:
  const SkitBaseCard* Skit() const;
  void TeamBonuses(const SkitBaseCard& skit);
  void PlaceTagTeam(const FlavorBaseCard& flavor, FlavorBaseCard::Team& team);

  platform::Ref<platform::GameObject> involved_;
  platform::Ref<platform::UILabel> involvedLabel_;
  friend class UISegmentSetup;
};

}  // namespace tuvex
