#pragma once
// A flavour card: tag teams, couples, sponsors, events (managers and trainers), merchandise,
// faction feuds and blood feuds. Most bind two sides of wrestlers; booking asks it whether the
// wrestlers of a segment fit those sides, and it adds bonuses to the segment it is used in.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/CardFilter.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Segment.h"

namespace tuvex {

class FlavorBaseCard : public BaseCard {
 public:
  struct UnlockRequirements {
    std::string CardA;   // card ids of side A, comma-separated
    std::string CardB;   // side B
    int32_t MaxOut = 0;  // the version-A card id of a merchandise card's wrestler
  };

  // A set of wrestler card ids booked together.
  using Team = std::set<int32_t>;

  std::string cardClass;
  std::string requirements;
  Bonuses bonuses;
  Bonuses wrestlerBonuses;
  UnlockRequirements unlockRequirements;
  WrestlerBaseCard::Align characterAlignment = WrestlerBaseCard::Align::Pure_Good;
  WrestlerBaseCard::Status characterStatus = WrestlerBaseCard::Status::Jobber;
  std::string characterType;
  std::string managerFocus;
  int32_t regVersion = 0;
  int32_t blockManager = 0;
  std::vector<int32_t> merchCash;
  std::string finisher;
  std::string victoryLine;
  // Set by booking when it matches a feud's sides to the booked teams (0 or 1).
  int32_t CardC = 0;

  FlavorBaseCard() { cardType = CardType::FLAVOR; }

  // Takes the printed values from the catalogue's card of the same id (or an angle's stand-in);
  // the feud side booking chose stays.
  void CopyPrintedFrom(const FlavorBaseCard& printed);
  void ReadFields(platform::XmlRecord& record);

  // The sides as card ids. Pieces that are not whole numbers are dropped (and logged); an empty
  // text is an empty side.
  const std::vector<int32_t>& CardsA() const;
  const std::vector<int32_t>& CardsB() const;

  bool IsActiveNow() const override { return true; }
  // Tag teams named "A & B" show their members' (possibly customised) names; the two optional-belt
  // stipulations name the brand's chosen belt.
  std::string Name() const override;
  std::string FrontImage() const override;
  std::string HeadshotImage() const override;

  // The income of a merchandise card: the step of merchCash that the tied wrestler has reached.
  // 0 while the player does not own that wrestler.
  int32_t MerchCash() const;

  // Whether some member that is a catalogue wrestler stands outside, or inside, the second
  // brand's roster. Neither holds while the crossover match is being booked.
  bool IsWrestlerInFirstFed() const;
  bool IsWrestlerInSecondFed() const;
  // Whether the members pass a segment's wrestler filter.
  bool IsWrestlersFitFilter(CardFilter filter) const;
  // Whether some member currently holds a belt.
  bool IsChampTeam() const;
  bool IsInFlavor(int32_t wrestlerId) const;
  // The partner of id: the first member of the other side (0 when that side is empty).
  int32_t SecondTagTeamID(int32_t id) const;
  // Gender of the members: all women / all men, or at least one woman / one man. A member that
  // is not a catalogue wrestler is logged and counts as neither.
  bool IsFemaleFlavor() const;
  bool IsMaleFlavor() const;
  bool IsFemaleInFlavor() const;
  bool IsMaleInFlavor() const;

  // Two-team tests: the sides against two booked teams, in either order.
  bool IsMetRequirements(const Team& team1, const Team& team2) const;
  bool IsSetRequirements(const Team& team1, const Team& team2) const;
  bool IsFeudInTeamRequirements(const Team& team1, const Team& team2) const;
  bool IsContainManagerRequirements(const Team& team1, const Team& team2) const;
  // One-team tests.
  bool IsContainRequirements(const Team& team1) const;
  bool IsFeudInRequirements(const Team& team1) const;
  bool IsTeamInRequirements(const Team& team1) const;
  // Mic spots and skits may use the card only when every member takes part.
  bool IsMetRequirementsMS(const Team& team1) const;
  bool IsReverseA(const Team& team1) const;
  bool IsReverseB(const Team& team1) const;

  // The short belt name used in the optional-belt stipulations' names ("" for other belts).
  static std::string_view ShortTitle(Segment::TitleMatchType type);

 private:
  // One side's parsed ids, kept with the text they came from so that a side written after the
  // first read (angle cards are built that way) is read again rather than served stale.
  struct ParsedSide {
    std::string text;
    std::vector<int32_t> ids;
    bool parsed = false;
  };

  const std::vector<int32_t>& Parse(ParsedSide& cache, const std::string& text) const;
  // The belt picture of the active brand for the stipulation cards 618 to 623.
  std::string StipulationBelt() const;

  mutable ParsedSide arrayA;
  mutable ParsedSide arrayB;
};

}  // namespace tuvex
