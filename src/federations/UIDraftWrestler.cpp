/*
 * Shows one character on a tile and applies the two taps the tile accepts: moving the character
 * between brands and stepping through the owned versions. A row calls Init first, which resets the
 * tile and sets id, then AddWrestlers, which uses that id to find the remembered version, then
 * SetBelt for title holders. The belt's visibility doubles as the state that bars a move.
 */
#include "federations/UIDraftWrestler.h"

#include <algorithm>

#include "data/cards/WrestlerBaseCard.h"
#include "data/catalogue/DataLoader.h"
#include "data/seams/SoundControllerSeam.h"
#include "federations/UIDraft.h"
#include "platform/engine/GameObject.h"
#include "platform/system/KeyValueStore.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"
#include "shell/kit/CardArt.h"
#include "shell/kit/Look.h"
#include "shell/widgets/UIFedImage.h"

namespace tuvex {
namespace {

std::string VersionKey(int32_t character) { return "CurrentVersion" + std::to_string(character); }

}  // namespace

// Undoes what the last character left: the zero scale of an empty slot, the belt and the version
// list. For a wrestler, id is the character number, so all his versions share one brand
// membership.
void UIDraftWrestler::Init(const BaseCard& card) {
  if (auto* t = platform::Transform::Of(GetGameObject())) t->SetLocalScale({1, 1, 1});
  const auto* w = dynamic_cast<const WrestlerBaseCard*>(&card);
  id = w ? w->characterNumber : card.id;
  const PlayerController* player = UIController::Player();
  const auto& second = player ? player->SFed() : std::nullopt;
  ShowBrand(second && second->wrestlers.count(id) != 0);
  if (platform::UIImage* image = belt.Get()) image->GetGameObject()->SetActive(false);
  wrestlers.clear();
  index = 0;
}

void UIDraftWrestler::ShowBrand(bool second) {
  UIFedImage* logo = fed.Get();
  const PlayerController* player = UIController::Player();
  if (!logo || !player) return;
  if (second && player->SFed()) {
    logo->Init(player->SecondFederation(), player->SFed()->color);
  } else {
    logo->Init(player->Federation(), platform::KeyValueStore::Instance().GetInt("ColorScheme", -1));
  }
}

// With versions {7, 9, 12} and 9 stored, index becomes 1. A stored id that is filtered out of the
// list falls back to index 0, but the store keeps it for when the filter loosens.
void UIDraftWrestler::AddWrestlers(const std::vector<int32_t>& versions) {
  wrestlers = versions;
  const int32_t stored = platform::KeyValueStore::Instance().GetInt(VersionKey(id), 0);
  const auto at = std::find(wrestlers.begin(), wrestlers.end(), stored);
  index = at == wrestlers.end() ? 0 : static_cast<int>(at - wrestlers.begin());
  ShowVersion();
  if (platform::UIButton* button = wswitch.Get()) button->GetGameObject()->SetActive(wrestlers.size() > 1);
}

void UIDraftWrestler::ShowVersion() {
  if (wrestlers.empty()) return;
  const WrestlerBaseCard* w = DataLoader::Instance().FindWrestler(wrestlers[static_cast<std::size_t>(index)]);
  if (!w) return;
  if (platform::UIImage* image = head.Get()) image->SetSprite(CardArt::Picture(w->HeadshotImage(), *w));
  const Look* look = Look::Instance();
  if (platform::UILabel* name = label.Get()) {
    name->SetText(w->Name());
    if (look) look->GetFactionFont(w->faction, w->WrestlerType(), name);
  }
  const auto align = static_cast<std::size_t>(w->currentCharacterAllignment);
  if (platform::UIImage* rim = outline.Get(); rim && look && align < look->schemeAlign.size())
    rim->SetColor(look->schemeAlign[align]);
}

// The belt object is shown even for a null sprite, because Belted reads only its active state.
void UIDraftWrestler::SetBelt(std::shared_ptr<const platform::Sprite> sprite) {
  if (platform::UIImage* image = belt.Get()) {
    image->SetSprite(std::move(sprite));
    image->GetGameObject()->SetActive(true);
  }
  if (platform::UIButton* button = wswitch.Get()) button->GetGameObject()->SetActive(false);
}

bool UIDraftWrestler::Belted() const {
  const platform::UIImage* image = belt.Get();
  return image && image->GetGameObject()->ActiveSelf();
}

void UIDraftWrestler::SwitchWrestler() {
  platform::UIButton* button = wswitch.Get();
  if (!button || !button->GetGameObject()->ActiveSelf() || wrestlers.empty()) return;
  // Wraps round: from index 2 of 3 versions the next is 0.
  index = (index + 1) % static_cast<int>(wrestlers.size());
  platform::KeyValueStore::Instance().SetInt(VersionKey(id), wrestlers[static_cast<std::size_t>(index)]);
  ShowVersion();
  SoundControllerSeam::playSound.Call();
}

void UIDraftWrestler::SwitchFed() {
  SoundControllerSeam::playSound.Call();
  // A title holder of either brand stays where he is.
  if (Belted()) return;
  PlayerController* player = UIController::Player();
  if (!player || !player->SFed()) return;
  auto& members = player->SFed()->wrestlers;
  // second is the side the character is moving to, tested before the set changes.
  const bool second = members.count(id) == 0;
  if (second) {
    members.insert(id);
  } else {
    members.erase(id);
  }
  ShowBrand(second);
  player->ClearShow(id);
  // Makes UIDraft::Update recount the brand and refresh the finish button.
  UIDraft::isChanged = false;
}

}  // namespace tuvex
