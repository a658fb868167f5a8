/*
 * Writes an achievement's row and pays it out. The row remembers just the type: Init and Claim
 * look the achievement up in the player state each time, so a recycled row needs no more than
 * another Init. Claim changes that state, runs Init again to redraw from it, then saves.
 */
#include "roster/UIAchievement.h"

#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "player/PlayerController.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shell/kit/PriceCaption.h"
#include "shell/screens/UIPopUp.h"

namespace tuvex {

std::string UIAchievement::FedColor() {
  const Look* look = Look::Instance();
  const PlayerController* player = UIController::Player();
  if (!look || look->fedColors.empty()) return "FFFFFF";
  const int32_t scheme = player ? player->ColorScheme() : 0;
  // No player, or a scheme outside the table, falls back to entry 0: with 4 colours, scheme 7
  // gives the first.
  const auto at =
      scheme >= 0 && static_cast<std::size_t>(scheme) < look->fedColors.size() ? static_cast<std::size_t>(scheme) : 0;
  return look->fedColors[at];
}

std::string UIAchievement::RowText(const Achievement& a, const std::string& fedColor) {
  // A claimed achievement counts as reached even if its count is below the goal, so its row has no
  // progress line.
  const bool reached = a.current >= a.goal || a.claimed;
  std::string text = a.claimed ? "<color=#AFAFAF>" : "<color=#60FFA9>";
  text += a.type == AchievementType::ProductPlacement ? "Dure Dovu (Sponsor)</color>"
                                                      : PriceCaption::Of(a.reward) + "</color>";
  // The name is gold at 3/5, plain at 5/5 while it waits to be claimed, and gold again after the
  // claim.
  text += "\n" + (a.current < a.goal || a.claimed ? "<color=#FFD700>" + a.name + "</color>" : a.name);
  if (reached) {
    text +=
        "\n<size=30><i>" + (a.claimed ? "<color=#AFAFAF>" + a.description + "</color>" : a.description) + "</i></size>";
  } else {
    text += "\n<size=30><i><color=#AFAFAF>" + std::to_string(a.current) + "/" + std::to_string(a.goal) +
            "</color></i></size>\n<size=30><i>" + a.description + "</i></size>";
  }
  if (a.claimed) text += "\n<color=#" + fedColor + ">Achieved!</color>";
  return text;
}

// Keeps RowText's line breaks and size tags but drops the colours, which take no room. The empty
// line before an unreached description stands for the progress line. A line added to RowText needs
// its match here, or the measured height falls short.
std::string UIAchievement::MeasureText(const Achievement& a) {
  std::string text = "$ " + std::to_string(a.reward) + "\n" + a.name;
  text += (a.current >= a.goal || a.claimed) ? "\n<size=30><i>" : "\n\n<size=30><i>";
  text += a.description + "</i></size>";
  if (a.claimed) text += "\nAchieved!";
  return text;
}

void UIAchievement::Awake() {
  platform::GameObject* object = claim.Get();
  auto* button = object ? object->GetComponent<platform::UIButton>() : nullptr;
  if (!button) return;
  platform::Ref<UIAchievement> self(this);
  button->onClick.Add([self] {
    if (UIAchievement* row = self.Get()) row->Claim();
  });
}

void UIAchievement::Init(AchievementType type) {
  achievement = type;
  const PlayerController* player = UIController::Player();
  // decltype does not evaluate its operand, so a missing player is not dereferenced here; the next
  // line tests player first and then never compares this empty iterator.
  const auto found = player ? player->MyAchievements().find(type) : decltype(player->MyAchievements().end()){};
  if (!player || found == player->MyAchievements().end()) return;
  if (platform::UILabel* text = label.Get()) text->SetText(RowText(found->second, FedColor()));
  if (platform::GameObject* button = claim.Get()) button->SetActive(Claimable(found->second));
}

void UIAchievement::Claim() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  auto found = player->MyAchievements().find(achievement);
  if (found == player->MyAchievements().end()) return;
  // A reference into the player's map, so setting claimed below changes the stored achievement
  // itself.
  Achievement& a = found->second;
  // A second tap on the way out must not pay again.
  if (a.claimed || a.current < a.goal) return;
  if (a.type == AchievementType::ProductPlacement) {
    if (UIPopUp* popUp = UIPopUp::Current()) {
      popUp->giftCards = std::vector<int32_t>{SPONSOR_GIFT};
      popUp->Show(SPONSOR_UNLOCKED);
    } else {
      platform::Log("UIAchievement: no pop-up to hand the sponsor card over in");
    }
  }
  player->AddCash(a.reward);
  a.claimed = true;
  // claimed is set by now, so the redraw hides the button and adds the closing line; the save
  // follows so that it includes the claim.
  Init(achievement);
  player->SaveMyAchievements();
  if (GameController* root = GameController::Controller) root->SaveManagerFocus();
  if (SoundController* sound = SoundController::Instance()) sound->PlayPurchase();
}

}  // namespace tuvex
