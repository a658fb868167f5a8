#pragma once
// The game's own federations and commissioners as the choosers show them: five federations (the
// four a player can run and the development federation ZEV, entry 4) with their names, acronyms,
// bonus texts, logo layers and carousel sounds, and four commissioners with the bonus each
// grants. Authored here, with the screens that show them, and put into the content loader.
#include <string>
#include <vector>

#include "data/cards/FedComItem.h"

namespace tuvex {

class DataLoader;

class FederationContent {
 public:
  static constexpr int PLAYABLE = 4;
  static constexpr int DEVELOPMENT = 4;

  static std::vector<FedComItem> Federations();
  static std::vector<FedComItem> Commissioners();
  // The federation menu's rich-text label of each commissioner (title at size 32, bonus at 20).
  static std::vector<std::string> CommissionerLabels();
  // The carousel sound of a playable federation.
  static std::string SoundKey(int federation);
  // The two game modes' card titles and texts, by mode number.
  static std::vector<std::pair<std::string, std::string>> Modes();

  // Fills the loader's federation and commissioner tables.
  static void Fill(DataLoader& loader);
};

}  // namespace tuvex
