#pragma once
// A match card: the kind of match a singles or tag segment is fought under, with the style it
// suits, its hardcore bonuses, injury chance and result lines.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/show/Segment.h"

namespace tuvex {

class FlavorBaseCard;
class XFactorBaseCard;

class MatchBaseCard : public BaseCard {
 public:
  std::string forcedDraw;
  int32_t costToPlay = 0;
  std::string wrestlerType;
  Bonuses bonuses;
  Bonuses hardcore;
  float injuryChance = 0;
  std::string resultsLine;
  std::string femaleResultsLine;

  MatchBaseCard() { cardType = CardType::MATCH; }

  int32_t CostToPlay() const override { return costToPlay; }
  bool IsActiveNow() const override { return true; }
  std::string HeadshotImage() const override { return FrontImage(); }

  // One side of a match, in slot order.
  using Team = std::vector<std::shared_ptr<WrestlerBaseCard>>;
  // A side as the rating takes it: its wrestlers with the flavour and X-factor cards played for
  // them, one of each per side it stands for (the favourite is one side; the underdogs of a
  // three- or four-way match are the other sides joined). Entries may be nullptr. It views what
  // the caller holds, for the length of one call.
  struct Side {
    const Team& team;
    std::span<const FlavorBaseCard* const> flavors;
    std::span<const XFactorBaseCard* const> xfactors;
  };

  // The rules that settle a booked match, called by the segment results in this order: favourite,
  // target, winner, rating. A missing flavour or X-factor card is passed as nullptr; the X-factor
  // cards have been rolled before.

  // Always 0: managers focus on talking segments, not matches.
  int32_t BonusManager(const Team& team, const FlavorBaseCard* flavor) const;
  // The stable bonus (a stable covering the side) and the debut bonus of the side's newcomers.
  int32_t BonusFaction(const Team& team, const FlavorBaseCard* flavor) const;
  // 2 when one wrestler belongs to the faction the booked show's venue favours, else 0.
  int32_t BonusVenue(const Team& team) const;
  // The push of the side: the wrestlers' own push, the match's type and hardcore push, the belts
  // they hold, and a shared faction.
  int32_t GetCombinedPush(const Team& team, const FlavorBaseCard* flavor) const;

  // The favourite side: one of the teams passed, recognised by identity. Ties are drawn.
  const Team& GetMatchFavorite(const Team& team1, const FlavorBaseCard* flavor1, const XFactorBaseCard* xfactor1,
                               const Team& team2, const FlavorBaseCard* flavor2, const XFactorBaseCard* xfactor2) const;
  const Team& GetMatchFavorite(const Team& team1, const FlavorBaseCard* flavor1, const Team& team2,
                               const FlavorBaseCard* flavor2, const Team& team3, const FlavorBaseCard* flavor3) const;
  const Team& GetMatchFavorite(const Team& team1, const FlavorBaseCard* flavor1, const Team& team2,
                               const FlavorBaseCard* flavor2, const Team& team3, const FlavorBaseCard* flavor3,
                               const Team& team4, const FlavorBaseCard* flavor4) const;
  // The favourite's margin over the underdogs (all other sides joined); the flavour list holds
  // one entry per underdog side (at least one; entries may be nullptr), as does the X-factor list.
  int32_t GetMatchTarget(const Team& favorite, const FlavorBaseCard* flavor1, const XFactorBaseCard* xfactor1,
                         const Team& underdog, std::span<const FlavorBaseCard* const> flavor2,
                         std::span<const XFactorBaseCard* const> xfactor2, const Segment& segment) const;
  // The winning side: favorite, underdog, or a one-wrestler team of three- and four-way matches.
  // May set the segment's finish (DisQualify).
  Team GetWinner(const Team& favorite, const Team& underdog, int32_t target, Segment& segment, bool ignoreLocal) const;
  // The rating of a match between sides; flavorCard and xfactorCard are the match's own. Fills
  // one rating per wrestler (favourites first) and a new list of the bonuses that explain the
  // rating; grows the wrestlers' skill.
  int32_t RateMatch(const Side& favorite, const Side& underdog, const FlavorBaseCard* flavorCard,
                    const XFactorBaseCard* xfactorCard, std::vector<int32_t>& wrestlerRatings,
                    std::vector<Segment::ResultBonus>& bonuses) const;
  // The rating of a battle royal: the mean performance and the venue bonus, nothing else. The
  // flavour card has no effect and no bonus is recorded; only six wrestlers, drawn at random,
  // grow their skill.
  int32_t RateMatch(const Team& wrestlers, const FlavorBaseCard* flavorCard, std::vector<int32_t>& wrestlerRatings,
                    std::vector<Segment::ResultBonus>& bonuses) const;
  // Shuffles so that no entry keeps its place (a single cycle).
  static void Shuffle(std::vector<int32_t>& a);

  // Takes the printed values from the catalogue's card of the same id.
  void CopyPrintedFrom(const MatchBaseCard& printed);
  void ReadFields(platform::XmlRecord& record);

 private:
  // Push + bonus push + faction, stable, debut and venue bonus + the flavour's push.
  int32_t Strength(const Team& team, const FlavorBaseCard* flavor) const;
  // The skill a wrestler rates with before flavour bonuses: current skill and the match's type
  // and hardcore skill.
  int32_t RatingSkill(const WrestlerBaseCard& wrestler) const;
  // One wrestler's performance: draws, grows skill when asked, and gives the rating.
  int32_t RateWrestler(WrestlerBaseCard& wrestler, int32_t flavorSkill, bool sharedFaction, bool grow) const;
  // The match bonus from established pairs and faction rivalries, before a flavour's match bonus.
  static float PairAndRivalryBonus(const Team& favorite, const Team& underdog);
};

}  // namespace tuvex
