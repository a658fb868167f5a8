#pragma once
// What flavour cards ask of the screens above the game data: whether the show setup
// (UIShowSetup::IsCrossover) is booking the crossover match, and the title-belt pictures of each
// federation (UIController::fedBelts). The screens register their answers when they start; until
// then each question is logged once and answered as while no screen is open.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tuvex {

class FlavorScreenSeam {
 public:
  // UIShowSetup::IsCrossover: the match card being booked is the crossover card.
  static bool IsCrossover();
  // UIController::fedBelts[federation].belts: belt pictures by title type (empty when unknown).
  static std::vector<std::string> FedBelts(int32_t federation);

  static void Register(std::function<bool()> isCrossover,
                       std::function<std::vector<std::string>(int32_t)> fedBelts);
  static void Unregister();
};

}  // namespace tuvex
