#pragma once
// The setup screen of tag matches (two against two, the two-against-one handicap and three
// against three): the title holders who defend as side 1, when the match can be booked, the side
// and matchup bonuses it announces (and the faction feud cards earned by setting two whole
// factions against each other), and the slot rules that keep a tag booking consistent (tag team
// and blood feud cards filling their wrestlers in, managers, X-factors, upsets, #1 contender
// stipulations, heated rematches), each refusal told to the player.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "booking/UISegmentSetup.h"

namespace tuvex {

class UITagMatchSegmentSetup : public UISegmentSetup {
 public:
  static constexpr std::string_view TAG_TEAM_BONUS = "Tag Team Bonus!";
  static constexpr std::string_view TAG_TEAM_SHORT =
      "You don't have enough selectable Wrestlers to use this Tag Team card.\n\nThe Wrestlers needed may be "
      "injured or defending a championship belt on this show.";
  static constexpr std::string_view BLOOD_FEUD_SHORT =
      "You don't have enough selectable Wrestlers to use this Blood Feud card.\n\nThe Wrestlers needed may be "
      "injured or defending a championship belt on this show.";
  static constexpr std::string_view STIPULATION_RULES =
      "Your selected Wrestler(s) don't adhere to the rules of the selected\n#1 Contender Stipulation card.";
  static constexpr std::string_view UPSET_RULES = "For use by Openers (or lower) versus Main Event (or higher)";

  UITagMatchSegmentSetup() = default;
  UITagMatchSegmentSetup(const UITagMatchSegmentSetup&) = default;

  // What the screen shows besides the base rows: the filter's caption, the defended belt and
  // which of the kind-dependent pickers (slots 4, 7 and 8) stand.
  std::string matchName;
  bool matchNameShown = false;
  bool beltShown = false;
  Segment::TitleMatchType beltType = Segment::TitleMatchType::NONE;
  bool slot4Shown = true;
  bool slot7Shown = true;
  bool slot8Shown = true;

  // The pairing the matchup bonuses were last worked out for: x, y, z the side's wrestler ids,
  // w the side's tag team card that "Tag Team Bonus!" was announced for (0 for none).
  using BonusCache = std::array<float, 4>;
  BonusCache team1Bonus{};
  BonusCache team2Bonus{};
  BonusCache team3Bonus{};

  void SetTitleCards(Segment& segment) override;
  bool CheckReady() override;
  void CheckCardCompatibility(int32_t index) override;
  // The tag team card in flavorIndex: its members must be the side's wrestlers, and an empty
  // side is filled with them (isFlavor: the card was just placed).
  void CheckTagTeam(int32_t w1Index, int32_t w2Index, int32_t flavorIndex, bool isFlavor);
  // The Power Couple contender rule: the two wrestlers of a side must be a man and a woman.
  void CheckStipulation(int32_t wrestlerIndex1, int32_t wrestlerIndex2, const std::shared_ptr<BaseCard>& flavor);
  // The contender rule for one wrestler: he may not hold, or be barred from, the named title.
  void CheckStipulation(int32_t wrestlerIndex, const std::shared_ptr<BaseCard>& flavor);

  // The filter's caption on this screen ("Men or Ladies", "Ladies Only"); empty for the others.
  static std::string FilterCaption(CardFilter filter);
  // The wrestler slots of each side for a kind of tag match.
  static std::vector<int32_t> Side1Slots(SegmentType kind);
  static std::vector<int32_t> Side2Slots(SegmentType kind);

  std::string TypeName() const override { return "UITagMatchSegmentSetup"; }

 protected:
  void Redraw() override;

 private:
  SegmentType Kind() const;
  // Ids of the filled slots, in slot order.
  std::vector<int32_t> Ids(const std::vector<int32_t>& slots) const;
  std::vector<const WrestlerBaseCard*> Wrestlers(const std::vector<int32_t>& slots) const;
  void SideBonuses(bool tagTeamSide1, int32_t side);
  bool PairingCached() const;
  void MatchupBonuses(const std::vector<const WrestlerBaseCard*>& side1,
                      const std::vector<const WrestlerBaseCard*>& side2);
  void FactionFeudCards(const std::vector<const WrestlerBaseCard*>& side1,
                        const std::vector<const WrestlerBaseCard*>& side2);
  bool FinalRule() const;

  void MatchCardRules();
  void BloodFeudPlacement();
  void PlaceSide(const std::vector<int32_t>& ids, int32_t first, bool side1);
  void SideRules(int32_t index, int32_t w1);
  void FlavorFit(int32_t index, int32_t w1, int32_t f);
  void TailRules(int32_t index);
  bool FeudMet(const FlavorBaseCard& feud) const;
  // Puts a player's wrestler into a slot, freed from the week's other segments first.
  void Seat(const std::shared_ptr<WrestlerBaseCard>& wrestler, int32_t slot);

  platform::Ref<platform::UILabel> matchNameLabel_;
  platform::Ref<platform::GameObject> belt_;
  friend class UISegmentSetup;
};

}  // namespace tuvex
