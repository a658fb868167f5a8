// The simulation of one booked segment: sides, X-factor dice, injuries, favourite, winner,
// rating, stat changes and pending new champions, in the order the card rules expect them.
#include <algorithm>
#include <array>
#include <string>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/MatchBaseCard.h"
#include "data/cards/MicSpotBaseCard.h"
#include "data/cards/SkitBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/rules/RatingBands.h"
#include "data/seams/IPlayerController.h"
#include "data/show/Segment.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using TitleMatchType = Segment::TitleMatchType;
using Team = MatchBaseCard::Team;
using WrestlerPtr = std::shared_ptr<WrestlerBaseCard>;

// Slots shared by the match kinds.
constexpr std::size_t KIND_SLOT = 0;
// Singles, tag matches and battle royals all read this slot, through RateSides or directly. Battle
// royals do not use the X-factor slots below, as their wrestlers occupy those numbers.
constexpr std::size_t MATCH_FLAVOR_SLOT = 1;
constexpr std::size_t MATCH_XFACTOR_SLOT = 10;
constexpr std::size_t SIDE1_XFACTOR_SLOT = 11;
constexpr std::size_t SIDE2_XFACTOR_SLOT = 12;

// The match card whose injury chance wrestlers wear: the catalogue's, multiplied down for
// hardcore wrestlers, who know how to fall.
constexpr float HARDCORE_INJURY_FACTOR = 0.6f;
// The favourite's flavour card that makes the winner rule ignore local talent.
constexpr int32_t IGNORE_LOCAL_FLAVOR = 222;

// Gives null for a slot beyond the row, an empty slot and a card of another type alike, so callers
// need one test. The pointer is borrowed from seg.cards and is valid only while that card stays
// alive.
template <class Card>
Card* SlotAs(const Segment& seg, std::size_t slot) {
  if (slot >= seg.cards.size() || !seg.cards[slot]) return nullptr;
  return dynamic_cast<Card*>(seg.cards[slot].get());
}

// Follows the same null rules as SlotAs but shares ownership, since the sides keep their wrestlers
// in the segment.
WrestlerPtr WrestlerAt(const Segment& seg, std::size_t slot) {
  if (slot >= seg.cards.size()) return nullptr;
  return std::dynamic_pointer_cast<WrestlerBaseCard>(seg.cards[slot]);
}

// The two ways the first month of play is told apart; which one a roll uses is part of the rules.
bool FirstMonthByIndex() {
  const auto& player = IPlayerController::Instance();
  return player.Year() == 0 && player.Month() == 0;
}

// Used only for sides 1 and 2 of singles kinds; sides 3 and 4 and tag wrestlers go by index.
bool FirstMonthByCalendar() {
  const auto& player = IPlayerController::Instance();
  return player.YearCurrent() == 1980 && player.Month() == 0;
}

// One injury roll for the wrestler at `index` of teamInjured. Nothing is drawn in the first month
// or for an empty slot.
void InjuryRoll(Segment& seg, const MatchBaseCard& match, const WrestlerPtr& wrestler, std::size_t index,
                bool firstMonth) {
  if (firstMonth || !wrestler) return;
  const float r = platform::RandomFraction();
  const float factor = wrestler->Hardcore() ? HARDCORE_INJURY_FACTOR : 1.0f;
  // With an injury chance of 10, a hardcore wrestler's limit is 6: a draw of 0.95 gives 5 and
  // injures, while 0.93 gives 7 and does not. Local talent is excluded only after the draw, so it
  // still uses up a random number.
  const bool injured = (1.0f - r) * 100.0f <= match.injuryChance * factor && !wrestler->IsLocal();
  if (!injured) return;
  // An icon's flag stays false, yet SetInjured below is called for icons as well.
  if (index < seg.teamInjured.size()) seg.teamInjured[index] = !wrestler->isIcon;
  IPlayerController::Instance().SetInjured(wrestler->characterNumber);
}

void RollSide(XFactorBaseCard* xfactor, const Team& team) {
  if (xfactor) xfactor->RollDice(team);
}

// An empty slot counts as 0, which lets battle royals with gaps take skill differences without a
// test of their own.
int32_t SkillOf(const WrestlerPtr& w) { return w ? w->CurrentSkill() : 0; }

// Finishes a segment whose booking cannot be played, leaving it unrated.
void Unplayable(Segment& seg, std::string_view why) {
  // Marking the segment finished makes later GetResults calls return at once, so the warning is
  // not repeated.
  platform::LogWarning("Segment {}: {}; finished without a result", seg.id, why);
  seg.segmentRating = 0;
  seg.segmentFinished = true;
}

// A side with no entries counts as empty too, so a side that passes this test can be indexed at 0
// and its wrestlers used without null checks.
bool AnyEmpty(const Team& team) {
  return team.empty() || std::any_of(team.begin(), team.end(), [](const WrestlerPtr& w) { return w == nullptr; });
}

// The result points into the list passed in, so callers hold that list in a local variable for as
// long as they use the belt.
const IPlayerController::ChampionSlots* FindBelt(const std::vector<IPlayerController::ChampionSlots>& belts,
                                                 TitleMatchType type) {
  for (const auto& belt : belts)
    if (belt.type == type) return &belt;
  return nullptr;
}

// WORLD becomes "NEWWORLD". A belt with several holders gets the holder's index appended by
// TagTitleStep, as in "NEWTAG0" and "NEWTAG1".
std::string NewKey(TitleMatchType type) { return "NEW" + std::string(Segment::TitleName(type)); }

// The title step of singles, three- and four-way matches.
void SingleTitleStep(Segment& seg) {
  if (!seg.isTitleMatch) return;
  // A hardcore title match always ends with its winner: there are no disqualifications in it.
  if (seg.titleMatchType == TitleMatchType::HARDCORE) seg.DisQualify = 0;
  // Every non-zero finish stops the title change. That is wider than IsDisQualify, which leaves
  // out the value 2.
  if (seg.DisQualify != 0 || seg.isFedSegment) return;
  const auto belts = IPlayerController::Instance().Champions();
  const auto* belt = FindBelt(belts, seg.titleMatchType);
  if (!belt || belt->holders.size() != 1) return;
  if (seg.winners.empty() || !seg.winners[0]) {
    platform::LogWarning("Segment {}: title match without a winner; no new champion", seg.id);
    return;
  }
  platform::KeyValueStore::Instance().SetInt(NewKey(seg.titleMatchType), seg.winners[0]->id);
}

// The number of winners has to equal the belt's number of holders. If a lone wrestler wins against
// the holders of a two-holder belt, 1 differs from 2 and no key is written.
void TagTitleStep(Segment& seg) {
  if (!seg.isTitleMatch || seg.DisQualify != 0 || seg.isFedSegment) return;
  const auto belts = IPlayerController::Instance().Champions();
  const auto* belt = FindBelt(belts, seg.titleMatchType);
  if (!belt || belt->holders.empty() || seg.winners.size() != belt->holders.size()) return;
  // All winners are checked before the first write, so a gap cannot leave only some of the holder
  // keys updated.
  if (AnyEmpty(seg.winners)) return;
  auto& store = platform::KeyValueStore::Instance();
  const std::string key = NewKey(seg.titleMatchType);
  for (std::size_t i = 0; i < seg.winners.size(); ++i) store.SetInt(key + std::to_string(i), seg.winners[i]->id);
}

// The sides of a match as the favourite and underdog rules take them.
struct Side {
  // Points at one of the segment's own team lists, because SplitSides recognises the favourite by
  // address. The two card pointers may be null.
  Team* team = nullptr;
  const FlavorBaseCard* flavor = nullptr;
  const XFactorBaseCard* xfactor = nullptr;
};

// Splits the sides into the favourite and the underdogs (joined in side order) with their
// flavour and X-factor lists, then runs target, winner and rating.
struct Settled {
  const FlavorBaseCard* favFlavor = nullptr;
  const XFactorBaseCard* favXfactor = nullptr;
  // One entry per underdog side, null where that side has no such card, so both lists keep the
  // same order and length.
  std::vector<const FlavorBaseCard*> uFlavors;
  std::vector<const XFactorBaseCard*> uXfactors;
};

// Of three sides with side 2 as the favourite, favorites becomes team2, underdogs becomes team1
// followed by team3, and uFlavors holds the flavour cards of sides 1 and 3. The segment gets
// copies of the teams, so the original side lists stay as they were built.
Settled SplitSides(Segment& seg, const Team& favorite, std::span<const Side> sides) {
  Settled out;
  seg.favorites = favorite;
  seg.underdogs.clear();
  bool favFound = false;
  for (const Side& side : sides) {
    // Addresses are compared, not wrestlers, so the favourite must be a reference to one of the
    // segment's team lists; an equal copy would not be found.
    if (!favFound && side.team == &favorite) {
      favFound = true;
      out.favFlavor = side.flavor;
      out.favXfactor = side.xfactor;
      continue;
    }
    seg.underdogs.insert(seg.underdogs.end(), side.team->begin(), side.team->end());
    out.uFlavors.push_back(side.flavor);
    out.uXfactors.push_back(side.xfactor);
  }
  if (!favFound) {
    // The favourite rule hands back one of the sides it was given; anything else is a rule fault.
    platform::LogWarning("Segment {}: the favourite is none of the sides; side 1 taken", seg.id);
    // The second pass always ends, because the address it is given is that of the first side in
    // the list.
    return SplitSides(seg, *sides.front().team, sides);
  }
  return out;
}

void RateSides(Segment& seg, MatchBaseCard& match, const Settled& settled) {
  const auto* matchFlavor = SlotAs<FlavorBaseCard>(seg, MATCH_FLAVOR_SLOT);
  const auto* matchXfactor = SlotAs<XFactorBaseCard>(seg, MATCH_XFACTOR_SLOT);
  // The favourite's two cards are passed as lists of length one that point into settled, so
  // settled must outlive the call.
  const MatchBaseCard::Side favorite{seg.favorites, {&settled.favFlavor, 1}, {&settled.favXfactor, 1}};
  const MatchBaseCard::Side underdog{seg.underdogs, settled.uFlavors, settled.uXfactors};
  const int32_t rating =
      match.RateMatch(favorite, underdog, matchFlavor, matchXfactor, seg.segmentWrestlerRatings, seg.segmentBonuses);
  // A duplicate is still rated in full, so the wrestler ratings and bonus lines are passed through
  // RateMatch as usual; only the segment's own rating becomes 0.
  seg.segmentRating = seg.Duplicate ? 0.0f : static_cast<float>(rating);
}

// Runs the two-, three- and four-way kinds in a fixed order: build sides, roll X-factors, choose
// the favourite, set the target, find the winner, rate, and settle the belt. Steps draw random
// numbers and use earlier results, so moving one can change the outcome.
void SingleResults(Segment& seg, MatchBaseCard& match) {
  const SegmentType type = seg.segmentType;
  const std::size_t sides = type == SegmentType::MATCH ? 2 : type == SegmentType::MATCH3 ? 3 : 4;
  // Wrestlers sit in the even slots 2, 4, 6 and 8, each followed by that side's flavour card in
  // the odd slot after it.
  seg.team1 = {WrestlerAt(seg, 2)};
  seg.team2 = {WrestlerAt(seg, 4)};
  seg.team3.clear();
  seg.team4.clear();
  if (sides >= 3) seg.team3 = {WrestlerAt(seg, 6)};
  if (sides >= 4) seg.team4 = {WrestlerAt(seg, 8)};
  if (AnyEmpty(seg.team1) || AnyEmpty(seg.team2) || (sides >= 3 && AnyEmpty(seg.team3)) ||
      (sides >= 4 && AnyEmpty(seg.team4)))
    return Unplayable(seg, "a side has no wrestler");

  if (auto* x = SlotAs<XFactorBaseCard>(seg, MATCH_XFACTOR_SLOT)) x->RollDice();
  auto* x1 = SlotAs<XFactorBaseCard>(seg, SIDE1_XFACTOR_SLOT);
  auto* x2 = SlotAs<XFactorBaseCard>(seg, SIDE2_XFACTOR_SLOT);
  RollSide(x1, seg.team1);
  RollSide(x2, seg.team2);
  // These two lists are sized before any injury roll, since InjuryRoll sets a flag only at an
  // index that already exists.
  seg.teamSkillChange.assign(sides, 0);
  seg.teamInjured.assign(sides, false);

  const auto* f1 = SlotAs<FlavorBaseCard>(seg, 3);
  const auto* f2 = SlotAs<FlavorBaseCard>(seg, 5);
  const auto* f3 = SlotAs<FlavorBaseCard>(seg, 7);
  const auto* f4 = SlotAs<FlavorBaseCard>(seg, 9);
  XFactorBaseCard* x3 = nullptr;
  XFactorBaseCard* x4 = nullptr;
  const Team* favorite = nullptr;
  if (sides == 2) {
    favorite = &match.GetMatchFavorite(seg.team1, f1, x1, seg.team2, f2, x2);
  } else if (sides == 3) {
    x3 = SlotAs<XFactorBaseCard>(seg, 13);
    RollSide(x3, seg.team3);
    // Sides 3 and 4 roll for injury before the favourite is chosen, while sides 1 and 2 roll after
    // the rating. Keep both places, as the order decides which random number each wrestler gets.
    InjuryRoll(seg, match, seg.team3[0], 2, FirstMonthByIndex());
    favorite = &match.GetMatchFavorite(seg.team1, f1, seg.team2, f2, seg.team3, f3);
  } else {
    x3 = SlotAs<XFactorBaseCard>(seg, 13);
    x4 = SlotAs<XFactorBaseCard>(seg, 14);
    RollSide(x3, seg.team3);
    RollSide(x4, seg.team4);
    InjuryRoll(seg, match, seg.team3[0], 2, FirstMonthByIndex());
    InjuryRoll(seg, match, seg.team4[0], 3, FirstMonthByIndex());
    favorite = &match.GetMatchFavorite(seg.team1, f1, seg.team2, f2, seg.team3, f3, seg.team4, f4);
  }

  std::array<Side, 4> all{{{&seg.team1, f1, x1}, {&seg.team2, f2, x2}, {&seg.team3, f3, x3}, {&seg.team4, f4, x4}}};
  // The span is cut to the real number of sides, so the empty team3 or team4 entries of a smaller
  // match never join the underdogs.
  const Settled settled = SplitSides(seg, *favorite, std::span<const Side>(all.data(), sides));

  seg.matchTarget = match.GetMatchTarget(seg.favorites, settled.favFlavor, settled.favXfactor, seg.underdogs,
                                         settled.uFlavors, settled.uXfactors, seg);
  // Only the favourite's flavour card counts here; the same card on an underdog side changes
  // nothing. Tag matches pass true in every case.
  const bool ignoreLocal = settled.favFlavor && settled.favFlavor->id == IGNORE_LOCAL_FLAVOR;
  seg.winners = match.GetWinner(seg.favorites, seg.underdogs, seg.matchTarget, seg, ignoreLocal);

  std::array<WrestlerPtr, 4> wrestlers{seg.team1[0], seg.team2[0], sides >= 3 ? seg.team3[0] : nullptr,
                                       sides >= 4 ? seg.team4[0] : nullptr};
  // The list first holds each wrestler's skill before the rating and is then turned into after
  // minus before. A skill of 60 that becomes 62 ends as 2, and 60 that becomes 57 as -3.
  for (std::size_t k = 0; k < sides; ++k) seg.teamSkillChange[k] = SkillOf(wrestlers[k]);
  RateSides(seg, match, settled);
  for (std::size_t k = 2; k < sides; ++k) seg.teamSkillChange[k] = SkillOf(wrestlers[k]) - seg.teamSkillChange[k];
  InjuryRoll(seg, match, wrestlers[0], 0, FirstMonthByCalendar());
  InjuryRoll(seg, match, wrestlers[1], 1, FirstMonthByCalendar());
  // Taken after the injury rolls of sides 1 and 2, so a skill change made by those rolls would be
  // counted here, unlike for sides 3 and 4 above.
  for (std::size_t k = 0; k < 2; ++k) seg.teamSkillChange[k] = SkillOf(wrestlers[k]) - seg.teamSkillChange[k];
  // Comes last because a hardcore title match clears DisQualify here, after the winner and rating
  // steps have run with the value they had.
  SingleTitleStep(seg);
}

// Follows the singles order with two sides, except that every wrestler rolls for injury before the
// favourite is chosen. The sides are two against two, two against one for TAG2_MATCH, or three
// against three.
void TagResults(Segment& seg, MatchBaseCard& match) {
  switch (seg.segmentType) {
    case SegmentType::TAG_MATCH:
      seg.team1 = {WrestlerAt(seg, 2), WrestlerAt(seg, 3)};
      seg.team2 = {WrestlerAt(seg, 6), WrestlerAt(seg, 7)};
      break;
    case SegmentType::TAG2_MATCH:
      seg.team1 = {WrestlerAt(seg, 2), WrestlerAt(seg, 3)};
      seg.team2 = {WrestlerAt(seg, 6)};
      break;
    default:
      seg.team1 = {WrestlerAt(seg, 2), WrestlerAt(seg, 3), WrestlerAt(seg, 4)};
      seg.team2 = {WrestlerAt(seg, 6), WrestlerAt(seg, 7), WrestlerAt(seg, 8)};
      break;
  }
  seg.team3.clear();
  seg.team4.clear();
  if (AnyEmpty(seg.team1) || AnyEmpty(seg.team2)) return Unplayable(seg, "a side has an empty wrestler slot");

  if (auto* x = SlotAs<XFactorBaseCard>(seg, MATCH_XFACTOR_SLOT)) x->RollDice();
  auto* x1 = SlotAs<XFactorBaseCard>(seg, SIDE1_XFACTOR_SLOT);
  auto* x2 = SlotAs<XFactorBaseCard>(seg, SIDE2_XFACTOR_SLOT);
  RollSide(x1, seg.team1);
  RollSide(x2, seg.team2);

  // Side 1 comes first, so the index in teamInjured and teamSkillChange runs on across the sides:
  // in two against two, 0 and 1 are side 1 and 2 and 3 are side 2. In TAG2_MATCH, index 2 is the
  // lone opponent.
  Team everyone = seg.team1;
  everyone.insert(everyone.end(), seg.team2.begin(), seg.team2.end());
  seg.teamInjured.assign(everyone.size(), false);
  for (std::size_t i = 0; i < everyone.size(); ++i) InjuryRoll(seg, match, everyone[i], i, FirstMonthByIndex());

  const auto* f1 = SlotAs<FlavorBaseCard>(seg, 5);
  const auto* f2 = SlotAs<FlavorBaseCard>(seg, 9);
  const Team& favorite = match.GetMatchFavorite(seg.team1, f1, x1, seg.team2, f2, x2);
  std::array<Side, 2> all{{{&seg.team1, f1, x1}, {&seg.team2, f2, x2}}};
  const Settled settled = SplitSides(seg, favorite, all);

  seg.matchTarget = match.GetMatchTarget(seg.favorites, settled.favFlavor, settled.favXfactor, seg.underdogs,
                                         settled.uFlavors, settled.uXfactors, seg);
  seg.winners = match.GetWinner(seg.favorites, seg.underdogs, seg.matchTarget, seg, true);

  seg.teamSkillChange.assign(everyone.size(), 0);
  // Skills are recorded after the injury rolls and the winner step, so the stored change covers
  // the rating step alone.
  for (std::size_t i = 0; i < everyone.size(); ++i) seg.teamSkillChange[i] = SkillOf(everyone[i]);
  RateSides(seg, match, settled);
  for (std::size_t i = 0; i < everyone.size(); ++i)
    seg.teamSkillChange[i] = SkillOf(everyone[i]) - seg.teamSkillChange[i];
  TagTitleStep(seg);
}

// The wrestlers of the non-empty slots first..last, in slot order.
Team Talkers(const Segment& seg, std::size_t first, std::size_t last) {
  // Gaps close up, so positions in the result are not slot numbers: wrestlers in slots 1 and 4
  // become entries 0 and 1. The lists of changes and injuries use these positions.
  Team team;
  for (std::size_t slot = first; slot <= last; ++slot)
    if (auto w = WrestlerAt(seg, slot)) team.push_back(std::move(w));
  return team;
}

// Slot 0 is the mic spot card, 1 to 5 are wrestlers and 6 is the flavour card. Here
// teamSkillChange records the change in mic ability instead of skill.
void MicSpotResults(Segment& seg, MicSpotBaseCard& mic) {
  seg.team1 = Talkers(seg, 1, 5);
  if (seg.team1.empty()) return Unplayable(seg, "a mic spot without wrestlers");
  seg.segmentWrestlerRatings.assign(seg.team1.size(), 0);
  seg.teamSkillChange.clear();
  for (const auto& w : seg.team1) seg.teamSkillChange.push_back(w->CurrentMic());
  const int32_t rating =
      mic.RateMicSpot(seg.team1, SlotAs<FlavorBaseCard>(seg, 6), seg.segmentWrestlerRatings, seg.segmentBonuses);
  seg.segmentRating = seg.Duplicate ? 0.0f : static_cast<float>(rating);
  seg.segmentPassed = mic.lastCheckPassed;
  // A rating of zero stars fails the spot even when the card's own check passed.
  if (seg.GetStarRating() == 0.0f) seg.segmentPassed = false;
  for (std::size_t i = 0; i < seg.team1.size(); ++i)
    seg.teamSkillChange[i] = seg.team1[i]->CurrentMic() - seg.teamSkillChange[i];
}

// The effect of one attacking skit card: how many wrestlers it injures, counted from the first in
// team1, the duration handed to SetSkitInjured, and the lowest rating the segment can end with.
struct AttackSkit {
  int32_t id;
  std::size_t injured;
  int32_t duration;
  int32_t floor;
};

// Skit 295, for example, injures the first two wrestlers for a duration of 2 and lifts a lower
// rating to 28.
constexpr std::array<AttackSkit, 5> ATTACK_SKITS{{
    {292, 1, 1, 20},
    {293, 1, 2, 28},
    {294, 2, 1, 20},
    {295, 2, 2, 28},
    {296, 3, 1, 20},
}};

// Slots 1 to 6 hold the wrestlers and 7 the flavour card, and teamSkillChange records the change
// in pop. The attack's victims are those in the lowest filled slots, and no dice decide their
// injuries.
void SkitResults(Segment& seg, SkitBaseCard& skit) {
  seg.team1 = Talkers(seg, 1, 6);
  if (seg.team1.empty()) return Unplayable(seg, "a skit without wrestlers");
  seg.teamSkillChange.clear();
  for (const auto& w : seg.team1) seg.teamSkillChange.push_back(w->CurrentPop());
  const int32_t rating =
      skit.RateSkit(seg.team1, SlotAs<FlavorBaseCard>(seg, 7), seg.segmentWrestlerRatings, seg.segmentBonuses);
  seg.segmentRating = seg.Duplicate ? 0.0f : static_cast<float>(rating);
  seg.segmentPassed = skit.lastCheckPassed;

  if (DataLoader::CheckFlavorIDs(skit.id)) {
    const auto attack =
        std::find_if(ATTACK_SKITS.begin(), ATTACK_SKITS.end(), [&](const AttackSkit& a) { return a.id == skit.id; });
    // Cards accepted by CheckFlavorIDs pass whatever their own check said, even without an entry
    // in the attack table; only the zero-star test below can still fail them.
    seg.segmentPassed = true;
    seg.teamInjured.assign(seg.team1.size(), false);
    if (attack != ATTACK_SKITS.end()) {
      // A skit booked with fewer wrestlers than it attacks injures those it has.
      const std::size_t injured = std::min(attack->injured, seg.team1.size());
      for (std::size_t i = 0; i < injured; ++i) {
        seg.teamInjured[i] = !seg.team1[i]->isIcon;
        IPlayerController::Instance().SetSkitInjured(seg.team1[i]->characterNumber, attack->duration);
      }
      // The floor is applied after the duplicate rule, so a repeated attack skit with a floor of
      // 20 goes from 0 back up to 20.
      seg.segmentRating = std::max(static_cast<float>(attack->floor), seg.segmentRating);
    }
  }
  if (seg.GetStarRating() == 0.0f) seg.segmentPassed = false;
  for (std::size_t i = 0; i < seg.team1.size(); ++i)
    seg.teamSkillChange[i] = seg.team1[i]->CurrentPop() - seg.teamSkillChange[i];
}

// One contender's parts of the battle-royal score; the tie-break compares them in this order.
struct RoyalScore {
  float score = 0;
  float push = 0;
  float skill = 0;
  float weight = 0;
  float luck = 0;
};

// A later part is looked at only when all earlier ones are equal. A full tie returns false, so the
// wrestler in the lower slot keeps the lead.
bool Beats(const RoyalScore& a, const RoyalScore& best) {
  if (a.score != best.score) return a.score > best.score;
  if (a.push != best.push) return a.push > best.push;
  if (a.skill != best.skill) return a.skill > best.skill;
  if (a.weight != best.weight) return a.weight > best.weight;
  return a.luck > best.luck;
}

// A part of the score; a largest value of 0 (nobody has any) gives every wrestler 0.
float Part(float value, float largest) { return largest > 0.0f ? value / largest : 0.0f; }

// Scores every wrestler present in one pass and takes the highest as the winner. There is no
// favourite, X-factor, injury roll or title step; the venue matters only through a bonus of 2 on
// skill and push.
void BattleRoyalResults(Segment& seg, MatchBaseCard& match, int32_t venueCard) {
  const std::size_t n = seg.segmentType == SegmentType::BATTLE_ROYAL_10 ? 10 : 20;
  seg.team1.assign(n, nullptr);
  // Empty slots stay as null entries, so entry i always belongs to slot i + 2 and both passes
  // below have to skip them.
  for (std::size_t i = 0; i < n; ++i) seg.team1[i] = WrestlerAt(seg, i + 2);
  seg.team2.clear();
  seg.team3.clear();
  seg.team4.clear();

  std::vector<int32_t> venueBonus(n, 0);
  int32_t largestSkill = 0;
  int32_t largestWeight = 0;
  int32_t largestPush = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& w = seg.team1[i];
    if (!w) continue;
    venueBonus[i] = Segment::CheckVenue(venueCard, w->faction);
    // The largest values include the venue bonus, because the scores below do too; this keeps the
    // skill and push parts from exceeding 1.
    largestSkill = std::max(largestSkill, w->CurrentSkill() + venueBonus[i]);
    largestWeight = std::max(largestWeight, w->characterWeight);
    largestPush = std::max(largestPush, w->Push() + venueBonus[i]);
  }

  std::size_t best = 0;
  RoyalScore bestScore;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& w = seg.team1[i];
    if (!w) continue;
    RoyalScore s;
    s.skill = Part(static_cast<float>(venueBonus[i] + w->CurrentSkill()), static_cast<float>(largestSkill));
    // The factor 1.66 caps the weight part at about 0.6. For example, skill 80 of 100 gives 0.8,
    // weight 200 of 300 gives 200 / 498 or about 0.4, and push 5 of 10 gives 0.5; with a luck of
    // 0.3 the score is about 2.0.
    s.weight = Part(static_cast<float>(w->characterWeight), static_cast<float>(largestWeight) * 1.66f);
    s.push = Part(static_cast<float>(venueBonus[i] + w->Push()), static_cast<float>(largestPush));
    s.luck = platform::RandomFraction();
    s.score = s.skill + s.weight + s.push + s.luck;
    if (!Beats(s, bestScore)) continue;
    best = i;
    bestScore = s;
  }
  // Entry 0 wins a ring where nobody outscored it; an empty entry 0 hands that to the first
  // wrestler present instead, so a winner is always a booked wrestler.
  if (!seg.team1[best]) {
    const auto present = std::find_if(seg.team1.begin(), seg.team1.end(), [](const WrestlerPtr& w) { return w; });
    // The value n stands for nobody present, as it is one past the last entry.
    best = present == seg.team1.end() ? n : static_cast<std::size_t>(present - seg.team1.begin());
  }
  if (best < n) {
    seg.winners = {seg.team1[best]};
    // In a battle royal matchTarget holds the winner's index in team1, not a target from the match
    // card: the wrestler in slot 5 gives 3.
    seg.matchTarget = static_cast<int32_t>(best);
  } else {
    platform::LogWarning("Segment {}: battle royal without wrestlers; nobody wins", seg.id);
    seg.winners.clear();
    seg.matchTarget = 0;
  }

  seg.teamSkillChange.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) seg.teamSkillChange[i] = SkillOf(seg.team1[i]);
  // A battle royal's rating stands even on a recently used card: the crowd came for the chaos.
  seg.segmentRating = static_cast<float>(match.RateMatch(seg.team1, SlotAs<FlavorBaseCard>(seg, MATCH_FLAVOR_SLOT),
                                                         seg.segmentWrestlerRatings, seg.segmentBonuses));
  for (std::size_t i = 0; i < n; ++i) seg.teamSkillChange[i] = SkillOf(seg.team1[i]) - seg.teamSkillChange[i];
}

}  // namespace

// Reads the sides from cards, so ProcessCardIDs has to come first; a segment with no slot row is
// finished unrated and without a warning. The card in slot 0 must be of the type its kind calls
// for, and every path ends with the segment finished.
void Segment::GetResults(int32_t venueCard) {
  // A second run would draw new random numbers and could apply injuries again, so the first result
  // stands.
  if (segmentFinished) return;
  if (cards.empty() || !IsValidType(segmentType)) {
    if (!IsValidType(segmentType))
      platform::LogWarning("Segment {}: kind {} is not a segment kind; finished without a result", id,
                           static_cast<int32_t>(segmentType));
    segmentFinished = true;
    return;
  }

  switch (segmentType) {
    case SegmentType::MIC_SPOT: {
      auto* mic = SlotAs<MicSpotBaseCard>(*this, KIND_SLOT);
      if (!mic) return Unplayable(*this, "no mic spot card in slot 0");
      MicSpotResults(*this, *mic);
      break;
    }
    case SegmentType::SKIT: {
      auto* skit = SlotAs<SkitBaseCard>(*this, KIND_SLOT);
      if (!skit) return Unplayable(*this, "no skit card in slot 0");
      SkitResults(*this, *skit);
      break;
    }
    default: {
      auto* match = SlotAs<MatchBaseCard>(*this, KIND_SLOT);
      if (!match) return Unplayable(*this, "no match card in slot 0");
      if (IsSingleKind(segmentType))
        SingleResults(*this, *match);
      else if (IsTagKind(segmentType))
        TagResults(*this, *match);
      else
        BattleRoyalResults(*this, *match, venueCard);
      break;
    }
  }
  segmentFinished = true;
}

float Segment::GetStarRating() const { return RatingBands::StarRating(segmentRating); }

}  // namespace tuvex
