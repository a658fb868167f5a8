/*
 * Prices a card from two fixed tables indexed by status, falling back to its cash cost, and works
 * out a separate surcharge from the stats of the version the player owns. The two results are not
 * added together here; that is left to the caller.
 */
#include "data/rules/ShowcasePrice.h"

#include <array>
#include <memory>

#include "data/catalogue/DataLoader.h"
#include "data/seams/IPlayerController.h"

namespace tuvex {
namespace {

using Status = WrestlerBaseCard::Status;

constexpr std::array<int32_t, 5> FIRST_VERSIONS{100000, 150000, 175000, 200000, 250000};
constexpr std::array<int32_t, 4> LATER_VERSIONS{120000, 160000, 200000, 240000};

}  // namespace

int32_t ShowcasePrice::GetPrice(const BaseCard& card) {
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
  // Both the object's class and its cardType must say wrestler. Status 3 pays 175000 for an A or B
  // version and 200000 for a CD one; a CD card at status 5 is off its table and pays its cash
  // cost.
  if (!wrestler || card.cardType != CardType::WRESTLER) return card.cashCost;
  const int status = static_cast<int>(wrestler->characterStatus);
  if ((wrestler->IsA() || wrestler->IsB()) && status >= 1 && status <= 5)
    return FIRST_VERSIONS[static_cast<std::size_t>(status - 1)];
  if (wrestler->IsCD() && status >= 1 && status <= 4) return LATER_VERSIONS[static_cast<std::size_t>(status - 1)];
  return card.cashCost;
}

int32_t ShowcasePrice::SurchargeOf(const WrestlerBaseCard* first) {
  if (!first || first->characterStatus != first->maxCharacterStatus) return 0;
  // Lacking 3 skill, 0 pop and 2 mic points comes to 5 points, a surcharge of 5000.
  const int32_t lacking = (first->MaxSkill() - first->CurrentSkill()) + (first->MaxPop() - first->CurrentPop()) +
                          (first->MaxMic() - first->CurrentMic());
  return PER_POINT * lacking;
}

int32_t ShowcasePrice::UpgradeSurcharge(const BaseCard& card) {
  const auto* wrestler = dynamic_cast<const WrestlerBaseCard*>(&card);
  if (!wrestler || card.cardType != CardType::WRESTLER || !wrestler->IsB()) return 0;
  const auto* versions = DataLoader::Instance().gimmicks.Find(wrestler->characterNumber);
  if (!versions || versions->empty()) return 0;
  // The first id listed for the character is taken as the first version. If no card comes back,
  // the cast yields null and SurchargeOf answers 0.
  const std::shared_ptr<BaseCard> owned = IPlayerController::Instance().GetCard(versions->front());
  return SurchargeOf(dynamic_cast<const WrestlerBaseCard*>(owned.get()));
}

}  // namespace tuvex
