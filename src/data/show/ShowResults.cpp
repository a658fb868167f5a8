// The simulation of a whole show: winners carried forward, every segment played, and the
// show's rating, crowd, income, costs and earnings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "data/cards/FlavorBaseCard.h"
#include "data/cards/VenueBaseCard.h"
#include "data/cards/WrestlerBaseCard.h"
#include "data/cards/XFactorBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/rules/RatingBands.h"
#include "data/seams/IPlayerController.h"
#include "data/session/TutorialState.h"
#include "data/show/Show.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tuvex {
namespace {

using SegmentType = Segment::SegmentType;
using Tournament = Segment::Tournament;

// The skit that promotes merchandise: every booking of it sells 100 more.
constexpr int32_t MERCH_SKIT = 1208;
constexpr int32_t MERCH_SKIT_INCOME = 100;
// The lowest rating a segment that was not a repeat gets.
constexpr float RATING_FLOOR = 2.0f;
// The chance (above this draw) that a talking segment in which nobody grew still lifts one talker.
constexpr float TALK_GROWTH_DRAW = 0.93f;
// Points one rating boost adds to a weak segment, and what it costs of the free rating.
constexpr float BOOST = 4.0f;
constexpr int32_t BOOST_COST = 4;

const Segment* FirstTournament(const std::vector<Segment>& segments, Tournament position) {
  for (const Segment& seg : segments)
    if (seg.isTournamentMatch && seg.segmentTournament == position) return &seg;
  return nullptr;
}

const Segment* FirstWithId(const std::vector<Segment>& segments, int32_t id) {
  for (const Segment& seg : segments)
    if (seg.id == id) return &seg;
  return nullptr;
}

// Makes sure the slot row exists before winners are seated into it.
void EnsureSlots(Segment& seg) {
  const auto slots = static_cast<std::size_t>(Segment::SlotCount(seg.segmentType));
  if (seg.cards.size() < slots) seg.cards.resize(slots);
  if (seg.programCards.size() < seg.cards.size()) seg.programCards.resize(seg.cards.size(), false);
}

std::shared_ptr<BaseCard> CardAt(const Segment& seg, std::size_t slot) {
  return slot < seg.cards.size() ? seg.cards[slot] : nullptr;
}

// The flavour card that stood beside a source match's winner: its side 1 flavour when the winner
// fought from the first wrestler slot, else its side 2 flavour.
std::shared_ptr<BaseCard> WinnerFlavor(const Segment& source, std::size_t firstSlot, std::size_t side1Flavor,
                                       std::size_t side2Flavor) {
  const bool fromSide1 = !source.winners.empty() && source.winners[0] && CardAt(source, firstSlot) == source.winners[0];
  return CardAt(source, fromSide1 ? side1Flavor : side2Flavor);
}

bool HasWinners(const Segment& seg, std::size_t count) {
  if (seg.winners.size() < count) return false;
  return std::all_of(seg.winners.begin(), seg.winners.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const auto& w) { return w != nullptr; });
}

void FeedTournament(Segment& seg, const std::vector<Segment>& segments) {
  if (!seg.isTournamentMatch) return;
  const Segment* first = nullptr;
  const Segment* second = nullptr;
  switch (seg.segmentTournament) {
    case Tournament::AB:
    case Tournament::ABFINAL:
      first = FirstTournament(segments, Tournament::A);
      second = FirstTournament(segments, Tournament::B);
      break;
    case Tournament::CD:
      first = FirstTournament(segments, Tournament::C);
      second = FirstTournament(segments, Tournament::D);
      break;
    case Tournament::FINAL:
      first = FirstTournament(segments, Tournament::AB);
      second = FirstTournament(segments, Tournament::CD);
      break;
    default: return;
  }
  if (!first || !second || first == &seg || second == &seg) return;

  if (seg.segmentType == SegmentType::MATCH) {
    // A source without a winner (it was never played) leaves the booked cards in place.
    if (!HasWinners(*first, 1) || !HasWinners(*second, 1)) return;
    EnsureSlots(seg);
    seg.cards[2] = first->winners[0];
    seg.cards[4] = second->winners[0];
    seg.cards[3] = WinnerFlavor(*first, 2, 3, 5);
    seg.cards[5] = WinnerFlavor(*second, 2, 3, 5);
  } else if (seg.segmentType == SegmentType::TAG_MATCH) {
    if (!HasWinners(*first, 2) || !HasWinners(*second, 2)) return;
    EnsureSlots(seg);
    seg.cards[2] = first->winners[0];
    seg.cards[3] = first->winners[1];
    seg.cards[6] = second->winners[0];
    seg.cards[7] = second->winners[1];
    seg.cards[5] = WinnerFlavor(*first, 2, 5, 9);
    seg.cards[9] = WinnerFlavor(*second, 2, 5, 9);
  }
}

// Seats a winner when the source has one; a missing one leaves the slot as booked.
void SeatWinner(Segment& seg, std::size_t slot, const Segment& source, std::size_t winner) {
  if (winner < source.winners.size() && source.winners[winner] && slot < seg.cards.size())
    seg.cards[slot] = source.winners[winner];
}

void FeedProgramme(Segment& seg, const std::vector<Segment>& segments) {
  if (!DataLoader::Instance().IsProgramOccupied(seg.id)) return;
  const Segment* opener = FirstWithId(segments, 0);
  if (!opener || opener == &seg) return;
  EnsureSlots(seg);
  if (seg.isTitleMatch) {
    SeatWinner(seg, 4, *opener, 0);
    return;
  }
  const Segment* second = FirstWithId(segments, 1);
  if (!second || second == &seg) return;
  SeatWinner(seg, 2, *opener, 0);
  SeatWinner(seg, 3, *opener, 1);
  SeatWinner(seg, 6, *second, 0);
  SeatWinner(seg, 7, *second, 1);
}

void TalkGrowth(Segment& seg) {
  const float r = platform::RandomFraction();
  if (r <= TALK_GROWTH_DRAW || !Segment::IsMicOrSkit(seg.segmentType) || seg.team1.empty()) return;
  if (std::any_of(seg.teamSkillChange.begin(), seg.teamSkillChange.end(), [](int32_t c) { return c > 0; })) return;
  const int32_t k = platform::RandomInt(0, static_cast<int32_t>(seg.team1.size()));
  if (k < 0 || static_cast<std::size_t>(k) >= seg.team1.size() || !seg.team1[static_cast<std::size_t>(k)]) return;
  const auto index = static_cast<std::size_t>(k);
  if (seg.teamSkillChange.size() < seg.team1.size()) seg.teamSkillChange.resize(seg.team1.size(), 0);
  seg.teamSkillChange[index] = 1;
  if (seg.segmentType == SegmentType::SKIT)
    seg.team1[index]->IncreasePopRating();
  else
    seg.team1[index]->IncreaseMicRating();
}

struct Tally {
  int64_t draw = 0;
  int32_t wrestlers = 0;
  int64_t matchesCost = 0;
  int64_t sponsorCost = 0;
  int64_t xfactorEarnings = 0;
  int64_t merch = 0;
};

void CountCards(const Segment& seg, Tally& tally) {
  for (const auto& card : seg.cards) {
    if (!card) continue;
    switch (card->cardType) {
      case CardType::WRESTLER:
        if (const auto* w = dynamic_cast<const WrestlerBaseCard*>(card.get())) {
          ++tally.wrestlers;
          tally.draw += w->TotalDraw();
        }
        break;
      case CardType::MATCH:
      case CardType::MIC_SPOT:
      case CardType::SKIT: tally.matchesCost += card->CostToPlay(); break;
      case CardType::EVENT:
      case CardType::SPONSOR:
        if (const auto* f = dynamic_cast<const FlavorBaseCard*>(card.get())) tally.sponsorCost += f->bonuses.Cash;
        break;
      case CardType::XFACTOR:
        if (const auto* x = dynamic_cast<const XFactorBaseCard*>(card.get()))
          tally.xfactorEarnings += x->isPass ? x->pass.Cash : x->fail.Cash;
        break;
      default: break;
    }
    if (card->id == MERCH_SKIT) tally.merch += MERCH_SKIT_INCOME;
  }
}

// Sums held in 64 bits while counting, stored back in the show's 32-bit fields.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t CommissionerCash() {
  if (TutorialState::IsRunning()) return 0;
  const int32_t index = IPlayerController::Instance().Commissioner();
  const auto& list = DataLoader::Instance().commisioners;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    platform::Log("Show results: no commissioner {} among {}; no commissioner cash", index, list.size());
    return 0;
  }
  int64_t cash = 0;
  for (const BonusValue& bonus : list[static_cast<std::size_t>(index)].bonuses)
    if (bonus.bonusType == BonusType::CASH) cash += bonus.value;
  return Clamp32(cash);
}

}  // namespace

void Show::GenerateShowResults() {
  if (showFinished) return;
  xfactorEarnings = 0;
  showRating = 0;

  Tally tally;
  tally.draw = totalDraw;
  tally.matchesCost = matchesCost;
  tally.sponsorCost = sponsorCost;
  tally.merch = merchEarnings;
  for (Segment& seg : segments) {
    FeedTournament(seg, segments);
    FeedProgramme(seg, segments);
    seg.GetResults(venueCard);
    TalkGrowth(seg);
    if (seg.segmentRating < RATING_FLOOR && !seg.Duplicate) seg.segmentRating = RATING_FLOOR;
    showRating += seg.segmentRating;
    CountCards(seg, tally);
  }

  // Templates always hold segments; a show without any still gets the lowest mean rather than a
  // division by zero.
  if (!segments.empty())
    showRating /= static_cast<float>(segments.size());
  else
    platform::LogWarning("Show {}: simulated without segments", id);
  if (showRating < RATING_FLOOR) showRating = RATING_FLOOR;

  totalDraw = tally.wrestlers > 0 ? Clamp32(tally.draw / tally.wrestlers) : 0;
  matchesCost = Clamp32(tally.matchesCost);
  sponsorCost = Clamp32(tally.sponsorCost);
  xfactorEarnings = Clamp32(tally.xfactorEarnings);
  merchEarnings = Clamp32(tally.merch);

  std::shared_ptr<VenueBaseCard> venue = IPlayerController::Instance().GetVenueCard(venueCard);
  if (!venue) {
    if (const auto* listed = DataLoader::Instance().venues.Find(venueCard); listed && *listed) venue = *listed;
  }
  if (!venue) {
    // The show setup only offers owned or catalogue venues; an unknown one plays to an empty,
    // rent-free hall so the crowd rules still run their draws.
    platform::LogWarning("Show {}: venue {} is neither owned nor in the catalogue; an empty hall", id, venueCard);
    venue = std::make_shared<VenueBaseCard>();
  }
  showAttendance = venue->GetAttendanceResults(totalDraw, Duplicate);

  const int64_t income = int64_t{showAttendance.cashGross} + CommissionerCash() + sponsorCost;
  const float product = GetMultRating() * static_cast<float>(income);
  int64_t base = static_cast<int64_t>(std::clamp(product, -2.0e9f, 2.0e9f));
  if (isP4V) base *= 2;
  const float grossFloat = 1.1f * static_cast<float>(base);
  const int64_t gross = static_cast<int64_t>(std::ceil(grossFloat));
  showEarnings = Clamp32(gross - showAttendance.venueCost - matchesCost + merchEarnings);

  ticketCost = showAttendance.cashGross;
  showFinished = true;
  venueCost = showAttendance.venueCost;

  // A weak segment on a strong show gets lifted, as far as the rating budget to the next band
  // allows; the show's own rating stays as it was.
  std::vector<std::size_t> weak;
  for (std::size_t i = 0; i < segments.size(); ++i)
    if (segments[i].segmentRating < showRating) weak.push_back(i);
  const auto boosts = static_cast<int64_t>(std::nearbyint(static_cast<double>(weak.size()) * 0.4));
  int64_t budget = GetFreeRating();
  for (int64_t b = 0; b < boosts && budget > BOOST_COST && !weak.empty(); ++b) {
    const int32_t j = platform::RandomInt(0, static_cast<int32_t>(weak.size()));
    const auto pick = static_cast<std::size_t>(std::clamp<int32_t>(j, 0, static_cast<int32_t>(weak.size()) - 1));
    segments[weak[pick]].segmentRating += BOOST;
    weak.erase(weak.begin() + static_cast<std::ptrdiff_t>(pick));
    budget -= BOOST_COST;
  }
}

float Show::GetStarRating() const { return RatingBands::StarRating(showRating); }

float Show::GetMultRating() const { return RatingBands::MultRating(showRating); }

int32_t Show::GetFreeRating() const { return RatingBands::FreeRating(showRating, segments.size()); }

}  // namespace tuvex
