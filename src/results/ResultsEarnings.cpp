/*
 * Works out the figures and texts that explain a show's earnings. CommissionerBonus supplies one
 * input, and Of combines it with the show's own numbers, each figure resting on the one before:
 * gross, rated, base, bonus, then target. Sums are taken in 64 bits and clamped to 32 for storage.
 * No state is kept between calls, so the figures can be worked out again at any time.
 */
#include "results/ResultsEarnings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/cards/FedComItem.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"
#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/format/Format.h"

namespace tuvex {
namespace {

// Values beyond the 32-bit range stick at its nearest end instead of wrapping to the other sign.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

int32_t ResultsEarnings::CommissionerBonus(bool countInTutorial) {
  if (!countInTutorial && TutorialState::IsRunning()) return 0;
  const int32_t index = IPlayerController::Instance().Commissioner();
  const auto& list = DataLoader::Instance().commisioners;
  // Testing for a negative index first keeps the cast to size_t from turning -1 into a huge
  // number.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    platform::Log("UIResult: no commissioner {} among {}; the commissioner row shows 0", index, list.size());
    return 0;
  }
  int64_t cash = 0;
  for (const BonusValue& value : list[static_cast<std::size_t>(index)].bonuses)
    if (value.bonusType == BonusType::CASH) cash += value.value;
  return Clamp32(cash);
}

// With a commissioner bonus of 1000, tickets 5000 and sponsors 4000, gross is 10000; a multiplier
// of 1.5 makes rated 15000, and a pay-per-view show doubles that to a base of 30000.
ResultsEarnings ResultsEarnings::Of(const Show& show, int32_t commissionerBonus) {
  ResultsEarnings e;
  e.commissionerBonus = commissionerBonus;
  e.multiplier = show.GetMultRating();
  const int64_t gross = int64_t{commissionerBonus} + show.ticketCost + show.sponsorCost;
  e.gross = Clamp32(gross);
  const double rated = static_cast<double>(gross) * static_cast<double>(e.multiplier);
  // Casting a double outside the int64 range is undefined, so the value is held within 9e18 first;
  // an infinite or NaN product counts as 0. Fractions are cut towards zero.
  e.rated = std::isfinite(rated) ? Clamp32(static_cast<int64_t>(std::trunc(std::clamp(rated, -9e18, 9e18)))) : 0;
  e.base = Clamp32(show.isP4V ? int64_t{e.rated} * 2 : e.rated);
  // Venue and match costs are added back to the show's earnings, then merch and base are taken
  // off. Earnings 11000, venue 2000, matches 3000, no merch and base 15000 leave a bonus of 1000.
  e.bonus = Clamp32(int64_t{show.showEarnings} + show.venueCost + show.matchesCost - show.merchEarnings - e.base);
  e.unexplained = e.bonus;
  // Worked out in single precision on purpose: widened to double, 0.1 would push a round tenth
  // (1000 of 10000) up to the next whole number.
  const float tenth = static_cast<float>(e.base) * 0.1f;
  e.target = Clamp32(static_cast<int64_t>(std::ceil(tenth)));
  e.merchText = Money(show.merchEarnings);
  // Without merch, a bonus between 0 and the target moves into the merch row: 1000 against a
  // target of 1500 reads "$ 1000" there. A bonus above the target turns the row into "No Data".
  // Both cases zero the bonus, so unexplained has to be saved before this.
  if (show.merchEarnings == 0) {
    if (e.bonus > 0 && e.bonus < e.target) {
      e.merchText = Money(e.bonus);
      e.bonus = 0;
    } else if (e.bonus > e.target) {
      e.merchText = "No Data";
      e.bonus = 0;
    }
  }
  return e;
}

std::string ResultsEarnings::Money(int64_t amount) { return "$ " + std::to_string(amount); }

std::string ResultsEarnings::DrawText(int32_t totalDraw) {
  return "Wrestler Draw Power Total: <color=#EB6BEB>" + std::to_string(totalDraw) + "</color>";
}

std::string ResultsEarnings::AttendanceText(const Attendance& attendance) {
  const float m = attendance.aModifier;
  // Thresholds are tried from the highest down and the first match wins: 0.8 misses 1.0 and takes
  // the 0.75 colour. Anything below 0.25 is white.
  const char* prefix = m >= 1.0f    ? "Attendance: <color=#FF00FF>"
                       : m >= 0.75f ? "Attendance: <color=#00FF00>"
                       : m >= 0.5f  ? "Attendance: <color=#FFFF00>"
                       : m >= 0.25f ? "Attendance: <color=#FF0000>"
                                    : "Attendance: <color=#FFFFFF>";
  return prefix + attendance.aString + "</color>";
}

std::string ResultsEarnings::MultiplierText(float multiplier) {
  return "x " + platform::Format::Shortest(multiplier, platform::Culture::EnUs()) + " multiplier";
}

std::string ResultsEarnings::TotalText(int32_t showEarnings, int32_t xfactorEarnings) {
  // Adding in 64 bits means neither the sum nor its negation below can overflow. A total of -250
  // reads "-$ 250" in red, where Money would write "$ -250".
  const int64_t total = int64_t{showEarnings} + xfactorEarnings;
  if (total < 0) return "<color=#FF606C>-$ " + std::to_string(-total) + "</color>";
  return Money(total);
}

}  // namespace tuvex
