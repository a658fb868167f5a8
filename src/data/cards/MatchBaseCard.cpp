/*
 * Settles a match in numbers: it adds up each side's push, picks a favourite, turns the margin
 * into a chance of winning, draws the winner and rates the performance. The faction and venue
 * bonuses feed both the push sums and the ratings, so a change to one of them moves favourites,
 * odds and scores together. They read shared singletons for the player, the screen and the
 * catalogue. The settling methods leave the card itself unchanged; what they alter is the
 * segment's finish, in GetWinner, and the wrestlers' skill, in the ratings. Random draws are taken
 * in a fixed sequence, so moving one changes which number the later steps get.
 */
#include "data/cards/MatchBaseCard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/rules/FactionTally.h"
#include "data/rules/RatingRules.h"
#include "data/seams/IPlayerController.h"
#include "data/session/ScreenState.h"
#include "data/session/TutorialState.h"
#include "platform/codecs/XmlObjectReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tuvex {
namespace {

using Team = MatchBaseCard::Team;
using Align = WrestlerBaseCard::Align;

// Match cards with these ids in the flavour slot force a finish without a winner.
constexpr int32_t DRAW_SPONSOR = 589;
constexpr int32_t DOUBLE_COUNT_OUT_SPONSOR = 590;
constexpr int32_t DOUBLE_DQ_SPONSOR = 591;
// The finishes those sponsors force, and the range the standard match's surprise finish draws from.
constexpr int32_t FINISH_DRAW = 1;
constexpr int32_t FINISH_DOUBLE_DQ = 3;
constexpr int32_t FINISH_DOUBLE_COUNT_OUT = 4;
constexpr int32_t FINISH_FIRST = 1;
constexpr int32_t FINISH_END = 6;

// Counts factions from the text on the cards. BonusFaction instead tallies the ids the player
// controller reports, so the two tallies can differ for the same team.
FactionTally CatalogueTally(const Team& team) {
  FactionTally tally;
  for (const auto& wrestler : team)
    if (wrestler) tally.AddFactionText(wrestler->faction);
  return tally;
}

int32_t CombinedPushOf(const WrestlerBaseCard& wrestler) { return wrestler.Push() + wrestler.BonusPush(); }

// Faction n of the catalogue is entry n - 1; nullptr for an id outside the list.
const BaseFaction* CatalogueFaction(int32_t id) {
  // Ids start at 1 while the list starts at 0, so id 1 is entry 0 and an id equal to the list's
  // size is still valid. Id 0 would log a warning here, which is why callers sort it out first.
  const auto& factions = DataLoader::Instance().factions;
  if (id < 1 || static_cast<std::size_t>(id) > factions.size()) {
    platform::LogWarning("Faction id {} is not in the catalogue's faction list; it has no feuds", id);
    return nullptr;
  }
  return &factions[static_cast<std::size_t>(id - 1)];
}

// Whether faction `rival` lists `faction` among the factions it feuds with.
bool FeudsWith(int32_t rival, int32_t faction) {
  const BaseFaction* entry = CatalogueFaction(rival);
  return entry != nullptr && std::find(entry->feud.begin(), entry->feud.end(), faction) != entry->feud.end();
}

// The rivalry of faction f with a tally's real factions: 5 when one of them feuds with f, else 2
// when one of them is another faction, else 0.
int32_t RivalryWith(int32_t f, const FactionTally& others) {
  bool other = false;
  for (const auto& group : others.Groups()) {
    if (group.id == 0) continue;
    // A feud ends the search at once because 5 outranks 2; the weaker result has to wait until
    // every group has been looked at, so the order of the groups does not matter.
    if (FeudsWith(group.id, f)) return 5;
    other = other || group.id != f;
  }
  return other ? 2 : 0;
}

// These two tests rely on the order of the Align values, with the better alignments below Tweener
// and the worse ones above. Tweener itself passes neither.
bool IsBetterThanTweener(Align align) { return static_cast<int32_t>(align) < static_cast<int32_t>(Align::Tweener); }
bool IsWorseThanTweener(Align align) { return static_cast<int32_t>(align) > static_cast<int32_t>(Align::Tweener); }

std::vector<Align> DistinctAlignments(const Team& team) {
  std::vector<Align> aligns;
  for (const auto& wrestler : team) {
    if (!wrestler) continue;
    if (std::find(aligns.begin(), aligns.end(), wrestler->currentCharacterAllignment) == aligns.end())
      aligns.push_back(wrestler->currentCharacterAllignment);
  }
  return aligns;
}

// Opposite alignments add up to 6: values 1 and 5 mirror each other, 1 and 4 do not. The range
// checks are needed because out-of-range values such as -1 and 7 also add up to 6.
bool IsMirrored(Align favorite, Align underdog) {
  const auto f = static_cast<int32_t>(favorite);
  const auto u = static_cast<int32_t>(underdog);
  // Pure_Good/Pure_Evil, Heroic/Despicable, Honorable/Dirty either way round, and Tweener/Tweener.
  return f >= 0 && f <= 6 && u >= 0 && u <= 6 && f + u == 6;
}

// An empty list passes whichever test is given, as std::all_of is true when there is nothing to
// check.
bool AllOf(const std::vector<Align>& aligns, bool (*test)(Align)) {
  return std::all_of(aligns.begin(), aligns.end(), test);
}

// Which kinds of established pair a side holds: a tag team and a couple.
struct Pairs {
  bool tagTeam = false;
  bool couple = false;
};

bool HasWrestler(const Team& team, std::string_view stringID) {
  return std::any_of(team.begin(), team.end(), [stringID](const auto& w) { return w && w->stringID == stringID; });
}

// Scans the whole flavour catalogue, not the cards played, so a pair counts even when nobody
// booked its card. Both partners must be on the team, matched by stringID. A larger team can hold
// both kinds, so the loop does not stop at the first hit.
Pairs PairsOf(const Team& team) {
  Pairs pairs;
  for (const auto& [id, flavor] : DataLoader::Instance().flavors) {
    if (!flavor || flavor->cardType != CardType::TAG_TEAM) continue;
    if (!HasWrestler(team, flavor->unlockRequirements.CardA) || !HasWrestler(team, flavor->unlockRequirements.CardB))
      continue;
    if (flavor->cardClass == "TagTeam") pairs.tagTeam = true;
    if (flavor->cardClass == "Couples") pairs.couple = true;
  }
  return pairs;
}

// Builds a new vector that shares the wrestler, so such a winner must be recognised by its content
// and not by the address of a team.
Team OneWrestler(const std::shared_ptr<WrestlerBaseCard>& wrestler) { return Team{wrestler}; }

bool AnyLocal(const Team& team) {
  return std::any_of(team.begin(), team.end(), [](const auto& w) { return w && w->IsLocal(); });
}

// floor(s × 0.25) for any sign of s.
int32_t QuarterFloor(int32_t s) { return static_cast<int32_t>(std::floor(static_cast<double>(s) * 0.25)); }

std::size_t Present(const Team& team) {
  return static_cast<std::size_t>(std::count_if(team.begin(), team.end(), [](const auto& w) { return w != nullptr; }));
}

}  // namespace

// CopyPrintedFrom has to cover the same fields, so a field added here needs a line there too.
void MatchBaseCard::ReadFields(platform::XmlRecord& record) {
  ReadCommonFields(record, *this);
  record.Read("ForcedDraw", forcedDraw);
  record.Read("CostToPlay", costToPlay);
  record.Read("WrestlerType", wrestlerType);
  record.ReadRecord("Bonuses", [this](platform::XmlRecord& r) { ReadBonuses(r, bonuses); });
  record.ReadRecord("Hardcore", [this](platform::XmlRecord& r) { ReadBonuses(r, hardcore); });
  record.Read("InjuryChance", injuryChance);
  record.Read("ResultsLine", resultsLine);
  record.Read("FemaleResultsLine", femaleResultsLine);
}

int32_t MatchBaseCard::BonusManager(const Team&, const FlavorBaseCard*) const { return 0; }

// Debuts pay 10 for each newcomer, while the stable pays a single point for the whole side. Two
// debuting wrestlers of one stable therefore bring 10 + 10 + 1 = 21.
int32_t MatchBaseCard::BonusFaction(const Team& team, const FlavorBaseCard* flavor) const {
  IPlayerController& player = IPlayerController::Instance();
  const std::set<int32_t>& debuts = player.DebutBonus();
  int32_t bonus = 0;
  FactionTally stables;
  for (const auto& wrestler : team) {
    if (!wrestler) continue;
    stables.Add(player.GetFactionID(wrestler->id));
    if (debuts.count(wrestler->id) != 0) bonus += 10;
  }
  // A manager booked with a lone wrestler counts as a member of the stables that list him.
  if (flavor && team.size() == 1 && flavor->cardType == CardType::EVENT) stables.Add(player.GetFactionID(flavor->id));
  // The count is held against the team's size with open slots included, so a nullptr entry stops
  // the stable from covering the side. A lone wrestler can reach the required 2 only through the
  // manager added above.
  if (!stables.Empty()) {
    const FactionTally::Group top = stables.Top();
    if (top.count >= 2 && top.count >= static_cast<int32_t>(team.size())) bonus += 1;
  }
  return bonus;
}

// The 2 is paid once for the side, however many of its wrestlers fit the venue.
int32_t MatchBaseCard::BonusVenue(const Team& team) const {
  // Rival federations' shows are settled with these rules too; their venue is not the player's.
  if (ScreenState::Instance().isCurrentOtherFed) return 0;
  const std::string focus = RatingRules::BookedVenueFocus();
  if (focus.empty()) return 0;
  for (const auto& wrestler : team)
    if (wrestler && FactionTally::HasFaction(wrestler->faction, focus)) return 2;
  return 0;
}

int32_t MatchBaseCard::GetCombinedPush(const Team& team, const FlavorBaseCard* flavor) const {
  const std::vector<IPlayerController::ChampionSlots> champions = IPlayerController::Instance().Champions();
  int32_t push = 0;
  for (const auto& wrestler : team) {
    if (!wrestler) continue;
    push += CombinedPushOf(*wrestler);
    if (wrestler->WrestlerType() == wrestlerType) push += bonuses.Push;
    if (wrestler->Hardcore()) push += hardcore.Push;
    // The inner search makes each belt count once per wrestler, even if he fills several of its
    // holder slots. Different belts add up: the world title and one other give 4 + 2 = 6, and both
    // holders of a shared belt are paid.
    for (const auto& belt : champions) {
      const bool holds = std::any_of(belt.holders.begin(), belt.holders.end(),
                                     [&wrestler](const auto& holder) { return holder && holder->id == wrestler->id; });
      if (holds) push += belt.type == Segment::TitleMatchType::WORLD ? 4 : 2;
    }
  }
  // A tag team card already pays for the pair; a shared faction is not counted twice.
  if (flavor && flavor->cardType == CardType::TAG_TEAM) return push;
  if (team.size() >= 2 && CatalogueTally(team).TopShared(2)) return push + 2;
  return push;
}

// The flavour matters in three places: it can switch off the shared-faction push, count as a
// stable member, and add its own push.
int32_t MatchBaseCard::Strength(const Team& team, const FlavorBaseCard* flavor) const {
  return GetCombinedPush(team, flavor) + BonusFaction(team, flavor) + BonusVenue(team) +
         (flavor ? flavor->bonuses.Push : 0);
}

// Returns a reference to one of the arguments, so the teams passed must outlive the use of the
// result.
const Team& MatchBaseCard::GetMatchFavorite(const Team& team1, const FlavorBaseCard* flavor1,
                                            const XFactorBaseCard* xfactor1, const Team& team2,
                                            const FlavorBaseCard* flavor2, const XFactorBaseCard* xfactor2) const {
  int32_t s1 = Strength(team1, flavor1);
  int32_t s2 = Strength(team2, flavor2);
  // ApplyPush takes the card's own side first and the opponent second, hence the swapped
  // arguments. The second card works on whatever strengths the first has left, so the order can
  // matter.
  if (xfactor1) xfactor1->ApplyPush(s1, s2);
  if (xfactor2) xfactor2->ApplyPush(s2, s1);
  if (s1 > s2) return team1;
  if (s2 > s1) return team2;
  return platform::RandomFraction() < 0.5f ? team1 : team2;
}

const Team& MatchBaseCard::GetMatchFavorite(const Team& team1, const FlavorBaseCard* flavor1, const Team& team2,
                                            const FlavorBaseCard* flavor2, const Team& team3,
                                            const FlavorBaseCard* flavor3) const {
  const int32_t s1 = Strength(team1, flavor1);
  const int32_t s2 = Strength(team2, flavor2);
  const int32_t s3 = Strength(team3, flavor3);
  // A side must beat both others outright. With 10, 10 and 4 no test holds and the draw below
  // decides.
  if (s1 > s2 && s1 > s3) return team1;
  if (s2 > s1 && s2 > s3) return team2;
  if (s3 > s1 && s3 > s2) return team3;
  // Every side takes part in the draw, also the one that did not tie.
  const float r = platform::RandomFraction();
  if (r < 0.33f) return team1;
  if (r < 0.66f) return team2;
  return team3;
}

const Team& MatchBaseCard::GetMatchFavorite(const Team& team1, const FlavorBaseCard* flavor1, const Team& team2,
                                            const FlavorBaseCard* flavor2, const Team& team3,
                                            const FlavorBaseCard* flavor3, const Team& team4,
                                            const FlavorBaseCard* flavor4) const {
  const std::array<const Team*, 4> teams{&team1, &team2, &team3, &team4};
  const std::array<int32_t, 4> s{Strength(team1, flavor1), Strength(team2, flavor2), Strength(team3, flavor3),
                                 Strength(team4, flavor4)};
  // Looks for the one side stronger than all the others, skipping the comparison with itself.
  // Strengths 7, 7, 3, 1 leave none, so each side gets a quarter of the draw.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    bool strict = true;
    for (std::size_t j = 0; j < teams.size(); ++j) strict = strict && (i == j || s[i] > s[j]);
    if (strict) return *teams[i];
  }
  const float r = platform::RandomFraction();
  if (r < 0.25f) return team1;
  if (r < 0.5f) return team2;
  if (r < 0.75f) return team3;
  return team4;
}

// Repeats the sum of Strength for the underdogs by hand, because their joined team can come with
// several flavours. The push is counted once, the flavour-related part once per entry.
int32_t MatchBaseCard::GetMatchTarget(const Team& favorite, const FlavorBaseCard* flavor1,
                                      const XFactorBaseCard* xfactor1, const Team& underdog,
                                      std::span<const FlavorBaseCard* const> flavor2,
                                      std::span<const XFactorBaseCard* const> xfactor2, const Segment& segment) const {
  int32_t a = Strength(favorite, flavor1);
  // Two underdog sides share no single flavour, so their push is taken without one.
  const FlavorBaseCard* sideFlavor = flavor2.size() == 2 || flavor2.empty() ? nullptr : flavor2.front();
  int32_t d = GetCombinedPush(underdog, sideFlavor);
  // A nullptr entry still brings the faction and venue bonus of the joined team and lacks just the
  // flavour's push. An empty list would bring none of them, so a side without a flavour has to be
  // passed as a nullptr entry.
  for (const FlavorBaseCard* flavor : flavor2)
    d += BonusFaction(underdog, flavor) + BonusVenue(underdog) + (flavor ? flavor->bonuses.Push : 0);
  if (xfactor1) xfactor1->ApplyPush(a, d);
  for (const XFactorBaseCard* xfactor : xfactor2)
    if (xfactor) xfactor->ApplyPush(d, a);
  // The joined underdogs are averaged over their sides so that numbers alone do not outweigh the
  // favourite. The integer division drops the fraction: 20 against 31 in a four-way match gives 20
  // - 10 = 10.
  if (segment.segmentType == Segment::SegmentType::MATCH4) return a - d / 3;
  if (segment.segmentType == Segment::SegmentType::MATCH3) return a - d / 2;
  return a - d;
}

// The order of the rules counts: the finish is set first, then local talent decides, and only then
// do the odds. Setting a finish does not end the method; a side is returned in any case, and as a
// copy.
Team MatchBaseCard::GetWinner(const Team& favorite, const Team& underdog, int32_t target, Segment& segment,
                              bool ignoreLocal) const {
  using Type = Segment::SegmentType;
  // Drawn before the conditions are checked, so this step uses up one random number in every
  // match, whether or not a surprise finish is allowed.
  const bool surpriseFinish = platform::RandomFraction() >= 0.95f;
  if (surpriseFinish && id == Segment::STANDARD_MATCH_CARD && !Segment::IsBattleRoyal(segment.segmentType) &&
      !segment.isTournamentMatch && !segment.isEliminationMatch && !segment.segmentProgram &&
      !TutorialState::IsRunning()) {
    segment.DisQualify = platform::RandomInt(FINISH_FIRST, FINISH_END);
  }
  // Runs after the surprise finish so that a sponsor's finish replaces it. Other cards in this
  // slot leave the finish as it is.
  if (segment.cards.size() > 1 && segment.cards[1]) {
    const int32_t sponsor = segment.cards[1]->id;
    if (sponsor == DRAW_SPONSOR) segment.DisQualify = FINISH_DRAW;
    if (sponsor == DOUBLE_COUNT_OUT_SPONSOR) segment.DisQualify = FINISH_DOUBLE_COUNT_OUT;
    if (sponsor == DOUBLE_DQ_SPONSOR) segment.DisQualify = FINISH_DOUBLE_DQ;
  }

  const bool multiWay = segment.segmentType == Type::MATCH4 || segment.segmentType == Type::MATCH3;
  // A one-wrestler winner needs the underdogs the match kind promises; anything less (a booking
  // fault) goes to the underdog side as a whole.
  const std::size_t needed = segment.segmentType == Type::MATCH4 ? 3 : 2;
  // Also guards the direct access below: once it holds, the entries read by index exist and are
  // not nullptr.
  const bool singleWinner = multiWay && underdog.size() >= needed && Present(underdog) == underdog.size();

  if (!ignoreLocal) {
    // Local talent is booked to lose: against them the favourite wins, with them it loses.
    if (AnyLocal(underdog)) return favorite;
    if (AnyLocal(favorite)) {
      if (!singleWinner) return underdog;
      if (segment.segmentType == Type::MATCH4) {
        const int32_t p0 = CombinedPushOf(*underdog[0]);
        const int32_t p1 = CombinedPushOf(*underdog[1]);
        const int32_t p2 = CombinedPushOf(*underdog[2]);
        if (p0 > p1 && p0 > p2) return OneWrestler(underdog[0]);
        if (p1 > p0 && p1 > p2) return OneWrestler(underdog[1]);
        return OneWrestler(underdog[2]);
      }
      return OneWrestler(underdog[1]->Push() >= underdog[0]->Push() ? underdog[1] : underdog[0]);
    }
  }

  // Each point of target shifts the chance by 2.5 percent: 0 gives 0.5, 8 gives 0.7, and -8 gives
  // 0.3. From about 20 the favourite is certain to win, and from about -20 downwards it cannot win
  // here.
  if (platform::RandomFraction() < 0.5f + 0.025f * static_cast<float>(target)) return favorite;
  if (!multiWay) return underdog;
  const float r = platform::RandomFraction();
  if (!singleWinner) return underdog;
  // About a quarter of these upsets go to an underdog drawn at random. Otherwise the first two are
  // compared by combined push, and a tie goes to the second: 8 against 8 returns underdog[1].
  if (r > 0.75f) {
    const int32_t pick = platform::RandomInt(0, static_cast<int32_t>(underdog.size()));
    // An index outside the team falls back to the whole side rather than reading past the end.
    if (pick < 0 || static_cast<std::size_t>(pick) >= underdog.size()) return underdog;
    return OneWrestler(underdog[static_cast<std::size_t>(pick)]);
  }
  return OneWrestler(CombinedPushOf(*underdog[1]) >= CombinedPushOf(*underdog[0]) ? underdog[1] : underdog[0]);
}

int32_t MatchBaseCard::RatingSkill(const WrestlerBaseCard& wrestler) const {
  int32_t s = wrestler.CurrentSkill();
  if (wrestler.WrestlerType() == wrestlerType) s += bonuses.Skill;
  if (wrestler.Hardcore()) s += hardcore.Skill;
  return s;
}

// Two separate draws: perf only feeds skill growth, and rating is what the caller gets. Perf is
// drawn even when grow is false, so the rating draw keeps its place in the random sequence.
int32_t MatchBaseCard::RateWrestler(WrestlerBaseCard& wrestler, int32_t flavorSkill, bool sharedFaction,
                                    bool grow) const {
  int32_t perf = platform::RandomInt(1, wrestler.MaxSkill() + 1);
  int32_t s = RatingSkill(wrestler) + flavorSkill;
  // The lower bound rises with skill, so better wrestlers have fewer poor nights: skill 12 starts
  // at 3, for a rating of at least 6 before the markdown. Doubling makes the raw rating even.
  int32_t rating = 2 * platform::RandomInt(QuarterFloor(s), 21);
  // Stablemates work better together, but only after the draw.
  if (sharedFaction) s += 1;
  // A draw above what the wrestler can do is marked down below it.
  if (rating > s) rating = s - 1 - (rating - s) / 4;
  if (perf > s) perf = s - 1 - (perf - s) / 4;
  if (grow) wrestler.IncreaseSkillRating(perf);
  return rating;
}

// Checks the cases from the most specific down and returns the first that applies, so bonuses do
// not add up. The result lies between 0 and 5.
float MatchBaseCard::PairAndRivalryBonus(const Team& favorite, const Team& underdog) {
  const std::size_t nf = favorite.size();
  const std::size_t nu = underdog.size();
  float m = 0;
  if (nf >= 2 && nu >= 2) {
    const Pairs f = PairsOf(favorite);
    const Pairs u = PairsOf(underdog);
    // Both sides must hold the same kind of pair; a tag team against a couple earns nothing here.
    if ((f.tagTeam && u.tagTeam) || (f.couple && u.couple)) m = 3;
  }

  const FactionTally fTally = CatalogueTally(favorite);
  const FactionTally uTally = CatalogueTally(underdog);
  const FactionTally::Group fTop = fTally.Top();
  const FactionTally::Group uTop = uTally.Top();
  // Counts are compared with the full team size, so a side with an open slot is not a whole
  // stable. Id 0 is ruled out because it stands for no real faction.
  if (nf >= 2 && nu >= 2 && fTop.count == static_cast<int32_t>(nf) && uTop.count == static_cast<int32_t>(nu) &&
      fTop.id != 0 && uTop.id != 0) {
    // Two whole stables meet: a feud is the big draw, two different stables still are one.
    if (FeudsWith(fTop.id, uTop.id)) return 5;
    if (fTop.id == uTop.id) return m;
    return 2;
  }
  // Every faction of the favourite is tried against those of the underdog and the best result
  // kept, with a feud ending the search.
  if (nf == 1 && nu == 1) {
    int32_t best = 0;
    for (const auto& group : fTally.Groups()) {
      if (group.id == 0) continue;
      const int32_t rivalry = RivalryWith(group.id, uTally);
      if (rivalry == 5) return 5;
      best = std::max(best, rivalry);
    }
    return static_cast<float>(best);
  }
  // A whole stable against one wrestler. The m returned here and in the next case is still 0,
  // since the pair bonus needs two wrestlers on both sides.
  if (nf >= 2 && nu == 1 && fTop.count == static_cast<int32_t>(nf) && fTop.id != 0) {
    const int32_t rivalry = RivalryWith(fTop.id, uTally);
    return rivalry > 0 ? static_cast<float>(rivalry) : m;
  }
  // Reached when the favourites are not one whole stable: the lone wrestler's faction is now set
  // against every faction among them.
  if (nu == 1 && nf >= 2 && uTop.count == 1 && uTop.id != 0) {
    const int32_t rivalry = RivalryWith(uTop.id, fTally);
    return rivalry > 0 ? static_cast<float>(rivalry) : m;
  }
  return m;
}

// Wrestler ratings and side bonuses are averaged first; alignment, match flavour and X-factors are
// added afterwards and so count in full whatever the number of wrestlers.
int32_t MatchBaseCard::RateMatch(const Side& favoriteSide, const Side& underdogSide, const FlavorBaseCard* flavorCard,
                                 const XFactorBaseCard* xfactorCard, std::vector<int32_t>& wrestlerRatings,
                                 std::vector<Segment::ResultBonus>& bonusList) const {
  using BonusType = Segment::BonusType;
  const Team& favorite = favoriteSide.team;
  const Team& underdog = underdogSide.team;
  bonusList = {};
  // Ratings are stored by slot, favourites first, so an open slot keeps a 0 and later wrestlers do
  // not move up. With two favourites, underdog[0] is found at index 2.
  wrestlerRatings.assign(favorite.size() + underdog.size(), 0);
  const std::size_t n = favorite.size() + underdog.size();
  const bool fShared = favorite.size() >= 2 && CatalogueTally(favorite).TopShared(2);
  const bool uShared = underdog.size() >= 2 && CatalogueTally(underdog).TopShared(2);

  // On either side the last flavour present sets the skill bonus of every wrestler of the side.
  int32_t fSkill = 0;
  for (const FlavorBaseCard* flavor : favoriteSide.flavors) {
    if (!flavor) continue;
    fSkill = flavor->bonuses.Skill;
    if (fSkill > 0) bonusList.push_back({BonusType::Flavor, false, 0, flavor->id, static_cast<float>(fSkill)});
  }
  int32_t total = 0;
  for (std::size_t i = 0; i < favorite.size(); ++i) {
    if (!favorite[i]) continue;
    wrestlerRatings[i] = RateWrestler(*favorite[i], fSkill, fShared, true);
    total += wrestlerRatings[i] + favorite[i]->BonusSkill();
  }
  // Added once for each flavour entry, nullptr included, so a side without a flavour card needs a
  // nullptr entry to get its faction and venue bonus.
  for (const FlavorBaseCard* flavor : favoriteSide.flavors)
    total += BonusFaction(favorite, flavor) + BonusVenue(favorite);

  int32_t uSkill = 0;
  for (const FlavorBaseCard* flavor : underdogSide.flavors) {
    total += BonusFaction(underdog, flavor) + BonusVenue(underdog);
    if (!flavor) continue;
    uSkill = flavor->bonuses.Skill;
    if (uSkill > 0) bonusList.push_back({BonusType::Flavor, false, 1, flavor->id, static_cast<float>(uSkill)});
  }
  for (std::size_t i = 0; i < underdog.size(); ++i) {
    if (!underdog[i]) continue;
    const std::size_t slot = favorite.size() + i;
    wrestlerRatings[slot] = RateWrestler(*underdog[i], uSkill, uShared, true);
    total += wrestlerRatings[slot] + underdog[i]->BonusSkill();
  }
  // Keeps the division below from dividing by zero when both teams are empty.
  if (n == 0) return 0;
  // Two singles wrestlers rated 12 and 14, with no bonus skill and one venue bonus of 2, give (12
  // + 14 + 2) / 2 = 14.
  float score = static_cast<float>(total) / static_cast<float>(n);

  // Mirrored alignments are the story fans came for; faces against heels still draw.
  const std::vector<Align> fAligns = DistinctAlignments(favorite);
  const std::vector<Align> uAligns = DistinctAlignments(underdog);
  // Mirrored sides are tested first because most of them would also pass the face-against-heel
  // tests, which pay 1 instead of 2. Each side must have a single alignment to be mirrored.
  if (fAligns.size() == 1 && uAligns.size() == 1 && IsMirrored(fAligns.front(), uAligns.front())) {
    const BonusType type = fAligns.front() == Align::Tweener ? BonusType::TweenerMatch : BonusType::GoodBadMatch;
    bonusList.push_back({type, IsBetterThanTweener(fAligns.front()), 0, 0, 2});
    score += 2;
  } else if (AllOf(fAligns, IsBetterThanTweener) && AllOf(uAligns, IsWorseThanTweener)) {
    bonusList.push_back({BonusType::GoodBadMatch, true, 0, 0, 1});
    score += 1;
  } else if (AllOf(fAligns, IsWorseThanTweener) && AllOf(uAligns, IsBetterThanTweener)) {
    bonusList.push_back({BonusType::GoodBadMatch, false, 0, 0, 1});
    score += 1;
  }

  float m = PairAndRivalryBonus(favorite, underdog);
  // The flavour's match bonus replaces the pair and rivalry bonus and is not added to it: a Match
  // of 1.0 gives 8, even where a feud had given 5.
  if (flavorCard && flavorCard->bonuses.Match > 0) m = flavorCard->bonuses.Match * 8.0f;
  if (m > 0) bonusList.push_back({BonusType::MatchFlavor, false, 0, flavorCard ? flavorCard->id : 0, m});

  // Run-ins and weapons move the score, but stacking them pays less and less.
  float x = 0;
  int32_t k = 0;
  // Counts each card played, whatever its term is worth, because the cap below depends on the
  // number of cards.
  const auto addXFactor = [&x, &k](const XFactorBaseCard* card) {
    if (!card) return;
    ++k;
    x += card->RatingTerm();
  };
  addXFactor(xfactorCard);
  for (const XFactorBaseCard* card : favoriteSide.xfactors) addXFactor(card);
  for (const XFactorBaseCard* card : underdogSide.xfactors) addXFactor(card);
  // A single card is not capped. Two cards worth 7 each are cut from 14 to 12, and three worth 6
  // each from 18 to 16. Only the upper end is limited, so negative sums pass unchanged.
  if (k >= 3) {
    x = std::min(x, 16.0f);
  } else if (k == 2) {
    x = std::min(x, 12.0f);
  }

  return RatingRules::Swing(score + m + x);
}

int32_t MatchBaseCard::RateMatch(const Team& wrestlers, const FlavorBaseCard*, std::vector<int32_t>& wrestlerRatings,
                                 std::vector<Segment::ResultBonus>& bonusList) const {
  bonusList = {};
  wrestlerRatings.assign(wrestlers.size(), 0);
  std::vector<int32_t> order(wrestlers.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
  // Only indices are shuffled: the order decides who may grow, while ratings are still written to
  // each wrestler's own slot.
  Shuffle(order);

  // Only six wrestlers of a crowded ring get enough of the spotlight to grow.
  constexpr std::size_t GROWING = 6;
  int32_t total = 0;
  for (std::size_t j = 0; j < order.size(); ++j) {
    const auto index = static_cast<std::size_t>(order[j]);
    if (!wrestlers[index]) continue;
    // The limit counts places in the shuffled order, so an open entry among the first six uses one
    // up. Flavour skill and shared faction are left out on purpose of the call: 0 and false.
    wrestlerRatings[index] = RateWrestler(*wrestlers[index], 0, false, j < GROWING);
    total += wrestlerRatings[index] + wrestlers[index]->BonusSkill();
  }
  // An empty entry (a slot the booking left open) neither performs nor counts.
  const std::size_t n = Present(wrestlers);
  if (n == 0) return 0;
  // The venue bonus joins the total before the division, so it fades in a full ring: 2 points
  // among 20 wrestlers raise the mean by 0.1.
  return RatingRules::Truncate(static_cast<float>(total + BonusVenue(wrestlers)) / static_cast<float>(n));
}

void MatchBaseCard::Shuffle(std::vector<int32_t>& a) {
  // Stops before index 0, so lists of zero or one entry stay as they are. The partner must lie
  // strictly below i: allowing j == i would let an entry keep its place. Two entries are thus
  // always swapped when the draw gives 0.
  for (std::size_t i = a.size(); i-- > 1;) {
    const int32_t j = platform::RandomInt(0, static_cast<int32_t>(i));
    if (j < 0 || static_cast<std::size_t>(j) >= i) continue;
    std::swap(a[i], a[static_cast<std::size_t>(j)]);
  }
}

// The base part is copied by its own method, and the rest field by field, so a printed field left
// out here would keep its old value.
void MatchBaseCard::CopyPrintedFrom(const MatchBaseCard& printed) {
  BaseCard::CopyPrintedFrom(printed);
  forcedDraw = printed.forcedDraw;
  costToPlay = printed.costToPlay;
  wrestlerType = printed.wrestlerType;
  bonuses = printed.bonuses;
  hardcore = printed.hardcore;
  injuryChance = printed.injuryChance;
  resultsLine = printed.resultsLine;
  femaleResultsLine = printed.femaleResultsLine;
}

}  // namespace tuvex
