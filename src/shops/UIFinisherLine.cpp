/*
 * Shows one finisher entry in a recycled list row and sells its next level. Fill copies the entry
 * into f, refreshes level and progress from the player's saved record, and ends in FillProgress,
 * which draws everything that depends on them. A tap runs TryToUpgrade, which opens a confirmation
 * dialog on the current screen, and its Yes runs Upgrade. Upgrade checks again, takes the cash,
 * changes f and then writes the saved record, which the next Fill reads back.
 */
#include "shops/UIFinisherLine.h"

#include "data/catalogue/DataLoader.h"
#include "online/GameController.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "player/PlayerController.h"
#include "shell/TextSizeScaler.h"
#include "shell/UIController.h"
#include "shell/kit/Look.h"
#include "shops/UIFinisherVerify.h"

namespace tuvex {

namespace {
constexpr const char* STAR = "<sprite index=4>";
}  // namespace

// The argument is the level held now, not the one being bought: 0 to 1 costs 25000, 1 to 2 costs
// 35000 and 2 to 3 costs 50000.
int32_t UIFinisherLine::Cost(int32_t level) {
  if (level <= 0) return 25000;
  if (level == 1) return 35000;
  return 50000;
}

// Each level is worth 1 SKILL and 2 PUSH, so level 2 reads "+2 SKILL +4 PUSH". UpgradeQuestion
// spells out the same step in its own text, so the two must change together.
std::string UIFinisherLine::BonusText(int32_t level) {
  return "Bonuses: +" + std::to_string(level) + " SKILL +" + std::to_string(2 * level) + " PUSH";
}

std::string UIFinisherLine::LabelText(int32_t level) {
  std::string stars;
  // Three stars at level 0, four at level 1 and five at level 2. FillProgress doesn't ask for this
  // text at MAX_LEVEL.
  for (int32_t i = 0; i < level + 3; ++i) stars += STAR;
  // The second level's caption has always ended in a blank.
  return stars + " Matches\nto upgrade Bonuses:" + (level == 1 ? " " : "");
}

std::string UIFinisherLine::HintText() const {
  return f.progress < goal ? std::to_string(f.progress) + "/5" : "press to UPGRADE";
}

// The run of blank lines leaves room for the bands, picture and name that UIFinisherVerify lays
// over the box. The price is printed in thousands by integer division, so 25000 becomes "$ 25k"
// and a cost that isn't a round thousand would lose its remainder.
std::string UIFinisherLine::UpgradeQuestion() const {
  return "<size=33>Are you sure you wish to upgrade?</size>\n\n\n\n\n\nUpgrading to Level " + std::to_string(f.level + 1) +
         " adds\n+1 SKILL and +2 PUSH\nto this Finisher.\n\nCOST:\n<color=#FF606C>$ " +
         std::to_string(Cost(f.level) / 1000) + "k</color>";
}

void UIFinisherLine::Fill(const UIFinishers::Finishers& entry, const std::string& finisherKey) {
  // Runs first because the headshots below read f.wrestlers, which this call sets.
  Fill(entry);
  const PlayerController* player = UIController::Player();
  const DataLoader& catalogue = DataLoader::Instance();
  // Goes through the row's images, not the entry's versions: spare images are hidden, and versions
  // beyond the last image are not drawn.
  for (std::size_t j = 0; j < wrestlers.size(); ++j) {
    platform::UIImage* head = wrestlers[j].Get();
    if (!head) continue;
    if (j >= f.wrestlers.size()) {
      head->GetGameObject()->SetActive(false);
      // Rows are reused, so a gray material left by an earlier entry is taken off here too.
      head->SetMaterial(platform::MaterialKind::DEFAULT);
      continue;
    }
    const int32_t id = f.wrestlers[j];
    head->GetGameObject()->SetActive(true);
    if (const auto* card = catalogue.wrestlers.Find(id); card && *card)
      head->SetSprite(platform::Sprite::Load((*card)->HeadshotImage()));
    // Versions the player lacks stay visible, but gray and at half opacity. With no player, they
    // all count as not owned.
    const bool owned = player && player->IsOwned(id);
    head->SetColor(head->GetColor().WithAlpha(owned ? 1.0f : UNOWNED_OPACITY));
    head->SetMaterial(owned ? platform::MaterialKind::DEFAULT : platform::MaterialKind::GRAYSCALE);
  }
  // The picture stands in for the headshots: its holder is on exactly when the entry lists no
  // version, and must be switched off again when a reused row gets an entry with some.
  if (platform::GameObject* holder = finisherHolder.Get()) holder->SetActive(f.wrestlers.empty());
  if (f.wrestlers.empty())
    if (platform::UIImage* picture = finisher.Get()) picture->SetSprite(platform::Sprite::Load("Battle/" + finisherKey));
}

void UIFinisherLine::Fill(const UIFinishers::Finishers& entry) {
  f = entry;
  if (PlayerController* player = UIController::Player()) {
    const auto& saved = player->MyFinishers();
    const auto found = saved.find(UIFinishers::Key(f.finisher, f.character));
    f.level = found != saved.end() ? found->second.level : 0;
    // No saved record means level 0 and no progress. Without a player the entry's own values stay.
    f.progress = found != saved.end() ? found->second.progress : 0;
  }
  if (platform::GameObject* stripe = background.Get()) stripe->SetActive(f.isLine);
  if (platform::UILabel* text = cardname.Get()) text->SetText(f.finisher);
  if (platform::UILabel* text = wname.Get()) {
    const bool named = f.isName || isSingle;
    text->SetText(named ? f.name : "");
    const auto* card = DataLoader::Instance().wrestlers.Find(f.id);
    if (named && card && *card)
      if (const Look* look = Look::Instance()) look->GetFactionFont((*card)->faction, (*card)->wrestlerType, text);
  }
  FillProgress();
}

void UIFinisherLine::FillProgress() {
  if (platform::UILabel* text = bonus.Get()) text->SetText(BonusText(f.level));
  platform::GameObject* holder = labelObject.Get();
  // At the top level there is nothing left to earn, so the upgrade block is hidden and its hint
  // and bar are left alone.
  if (f.level >= MAX_LEVEL) {
    if (holder) holder->SetActive(false);
    return;
  }
  if (holder) holder->SetActive(true);
  if (platform::UILabel* text = label.Get()) text->SetText(LabelText(f.level));
  if (platform::UILabel* text = hint.Get()) {
    text->SetText(HintText());
    // A reused row may have a fade still running that has left the text half transparent. Colour
    // and fade are both reset before a full bar starts a new endless one, so fades don't pile up.
    text->SetColor(platform::Color::White());
    platform::Tweens::KillByTarget(text);
    if (f.progress >= goal)
      platform::Tweens::Fade(text, HINT_LOW, HINT_SECONDS)
          .SetEase(platform::Ease::LINEAR)
          .SetLoops(-1, platform::LoopType::YOYO);
  }
  // Progress 3 fills the bar to 3 / 5 = 0.6.
  if (platform::UIImage* bar = progress.Get()) bar->SetFillAmount(static_cast<float>(f.progress) / 5.0f);
}

void UIFinisherLine::WireButton() {
  platform::UIButton* row = button.Get();
  // The list calls this each time it hands out a row, so the flag stops a reused row from opening
  // several dialogs on one tap. A row without a button stays unwired and can be tried again.
  if (wired_ || !row) return;
  wired_ = true;
  platform::Ref<UIFinisherLine> self(this);
  row->onClick.Add([self] {
    if (UIFinisherLine* line = self.Get()) line->TryToUpgrade();
  });
}

void UIFinisherLine::TryToUpgrade() {
  if (f.progress < goal) return;
  UIController* screens = UIController::Instance();
  Panel* screen = screens ? screens->Current() : nullptr;
  TextSizeScaler* dialog =
      screen ? TextSizeScaler::Copy(screens->verifyFinisher, screen->GetGameObject(), UpgradeQuestion()) : nullptr;
  platform::UIButton* yes = dialog ? dialog->yes.Get() : nullptr;
  // Without a Yes button the purchase could not be confirmed, so it stops here before anything is
  // changed.
  if (!yes) return platform::LogWarning("UIFinisherLine.TryToUpgrade: no confirmation dialog; nothing bought");
  platform::Ref<UIFinisherLine> self(this);
  yes->onClick.Add([self] {
    if (UIFinisherLine* line = self.Get()) line->Upgrade();
  });
  UIFinisherVerify::Dress(*dialog)->Init(f);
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
  // The cash is checked before any change, so a player who can't pay keeps the full bar and can
  // try again later.
  if (player->Cash() < cost) {
    if (UIController* screens = UIController::Instance()) screens->NoEnoughCash();
    return;
  }
  player->AddCash(-int64_t{cost});
  // Emptying the bar also makes CanUpgrade false, so a second Yes on the same dialog buys nothing.
  f.progress = 0;
  f.level += 1;
  FillProgress();
  // f is only this row's copy. The record must be written under the same key that Fill looks up,
  // or the purchase would vanish the next time the row is filled.
  PlayerController::Finishers& saved = player->MyFinishers()[UIFinishers::Key(f.finisher, f.character)];
  saved.level = f.level;
  saved.progress = 0;
  player->SaveMyFinishers();
  if (GameController* root = GameController::Controller) root->SaveTeams();
}

}  // namespace tuvex
