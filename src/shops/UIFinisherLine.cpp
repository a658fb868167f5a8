#include "shops/UIFinisherLine.h"

#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/UIController.h"

namespace tuvex {

namespace {
constexpr const char* STAR = "<sprite index=4>";
}  // namespace

int32_t UIFinisherLine::Cost(int32_t level) {
  if (level <= 0) return 25000;
  if (level == 1) return 35000;
  return 50000;
}

std::string UIFinisherLine::BonusText(int32_t level) {
  return "Bonuses: +" + std::to_string(level) + " SKILL +" + std::to_string(2 * level) + " PUSH";
}

std::string UIFinisherLine::LabelText(int32_t level) {
  std::string stars;
  for (int32_t i = 0; i < level + 3; ++i) stars += STAR;
  // The second level's caption has always ended in a blank.
  return stars + " Matches\nto upgrade Bonuses:" + (level == 1 ? " " : "");
}

std::string UIFinisherLine::HintText() const {
  return f.progress < goal ? std::to_string(f.progress) + "/5" : "press to UPGRADE";
}

std::string UIFinisherLine::UpgradeQuestion() const {
  return "<size=33>Are you sure you wish to upgrade?</size>\n\n\n\n\n\nUpgrading to Level " + std::to_string(f.level + 1) +
         " adds\n+1 SKILL and +2 PUSH\nto this Finisher.\n\nCOST:\n<color=#FF606C>$ " +
         std::to_string(Cost(f.level) / 1000) + "k</color>";
}

void UIFinisherLine::Fill(const UIFinishers::Finishers& entry) {
  f = entry;
  if (PlayerController* player = UIController::Player()) {
    const auto& saved = player->MyFinishers();
    const auto found = saved.find(UIFinishers::Key(f.finisher, f.character));
    f.level = found != saved.end() ? found->second.level : 0;
    f.progress = found != saved.end() ? found->second.progress : 0;
  }
  if (platform::UILabel* text = cardname.Get()) text->SetText(f.finisher);
  if (platform::UILabel* text = wname.Get()) text->SetText(f.isName || isSingle ? f.name : "");
  FillProgress();
}

void UIFinisherLine::FillProgress() {
  if (platform::UILabel* text = bonus.Get()) text->SetText(BonusText(f.level));
  platform::GameObject* holder = labelObject.Get();
  if (f.level >= MAX_LEVEL) {
    if (holder) holder->SetActive(false);
    return;
  }
  if (holder) holder->SetActive(true);
  if (platform::UILabel* text = label.Get()) text->SetText(LabelText(f.level));
  if (platform::UILabel* text = hint.Get()) text->SetText(HintText());
  if (platform::UIImage* bar = progress.Get()) bar->SetFillAmount(static_cast<float>(f.progress) / 5.0f);
}

void UIFinisherLine::TryToUpgrade() {
  if (f.progress < goal) return;
  platform::LogWarning("UIFinisherLine.TryToUpgrade: no confirmation dialog is built here yet");
}

void UIFinisherLine::Upgrade() {
  PlayerController* player = UIController::Player();
  if (!player) return;
  // The box can be answered after the record moved on: check again before any cash is taken.
  if (!CanUpgrade()) {
    platform::LogWarning("UIFinisherLine.Upgrade: " + f.finisher + " cannot be upgraded now; nothing charged");
    return;
  }
  const int32_t cost = Cost(f.level);
  if (player->Cash() < cost) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  player->AddCash(-int64_t{cost});
  f.progress = 0;
  f.level += 1;
  FillProgress();
  PlayerController::Finishers& saved = player->MyFinishers()[UIFinishers::Key(f.finisher, f.character)];
  saved.level = f.level;
  saved.progress = 0;
  player->SaveMyFinishers();
  if (GameController* root = GameController::Controller) root->SaveTeams();
}

}  // namespace tuvex
