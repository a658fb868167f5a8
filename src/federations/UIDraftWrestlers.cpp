/*
 * Fills the tiles of a reused row from a run of view cards and then lays the belts of both brands
 * over them. Each filled tile is set up in a fixed order, Init, AddWrestlers, Belts, because Init
 * hides the belt and AddWrestlers may show the version switch that a belt must hide.
 */
#include "federations/UIDraftWrestlers.h"

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "federations/UIDraftWrestler.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"

namespace tuvex {
namespace {

// Belts of one brand's holders on a tile of their character; ids no catalogue wrestler has are
// passed over.
void Belts(UIDraftWrestler& tile, const UIDraftWrestlers::Champions& champions, int federation) {
  const Look* look = Look::Instance();
  for (const auto& [type, holders] : champions) {
    for (int32_t holder : holders) {
      const WrestlerBaseCard* w = DataLoader::Instance().FindWrestler(holder);
      // A holder is matched by character, so any version wears the belt; with several titles the
      // last match is shown.
      if (!w || w->characterNumber != tile.id) continue;
      tile.SetBelt(look ? look->SetBelt(type, federation) : nullptr);
    }
  }
}

}  // namespace

void UIDraftWrestlers::SetData(const std::vector<std::shared_ptr<BaseCard>>& cards,
                               const std::map<int32_t, std::vector<int32_t>>& myWrestlers, int startingIndex,
                               const Champions& champions1, const Champions& champions2) {
  const PlayerController* player = UIController::Player();
  for (int i = 0; i < TILES; ++i) {
    UIDraftWrestler* tile = rowCellViews[static_cast<std::size_t>(i)].Get();
    if (!tile) continue;
    const int at = startingIndex + i;
    // With 7 cards, row 2 starts at 6: the first tile is filled, and those for 7 and 8 are shrunk
    // to nothing until Init restores their scale.
    if (at < 0 || at >= static_cast<int>(cards.size()) || !cards[static_cast<std::size_t>(at)]) {
      if (auto* t = platform::Transform::Of(tile->GetGameObject())) t->SetLocalScale({0, 0, 0});
      continue;
    }
    tile->Init(*cards[static_cast<std::size_t>(at)]);
    if (const auto found = myWrestlers.find(tile->id); found != myWrestlers.end()) tile->AddWrestlers(found->second);
    Belts(*tile, champions1, player ? player->Federation() : -1);
    Belts(*tile, champions2, player ? player->SecondFederation() : -1);
  }
}

}  // namespace tuvex
