#pragma once
// One line of the finishers panel: the finisher's name, the versions that use it, its bonus and
// its progress; a full bar lets the player buy the next level.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIImage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "shops/UIFinishers.h"

namespace tuvex {

class UIFinisherLine : public platform::UIRecyclingCell {
 public:
  static constexpr int32_t MAX_LEVEL = 3;
  static constexpr float UNOWNED_OPACITY = 0.5f;
  // The full bar's hint breathes between opaque and this, two seconds each way.
  static constexpr float HINT_LOW = 0.3f;
  static constexpr double HINT_SECONDS = 2;

  UIFinisherLine() = default;
  UIFinisherLine(const UIFinisherLine&) = default;

  bool isSingle = false;
  platform::Ref<platform::UILabel> wname, cardname, bonus, hint, label;
  platform::Ref<platform::GameObject> labelObject;
  platform::Ref<platform::UIImage> progress;
  // The line's own stripe, the move's picture (with its holder) and the row of headshots.
  platform::Ref<platform::GameObject> background;
  platform::Ref<platform::UIImage> finisher;
  platform::Ref<platform::GameObject> finisherHolder;
  std::vector<platform::Ref<platform::UIImage>> wrestlers;
  // The whole row: a tap asks to upgrade.
  platform::Ref<platform::UIButton> button;
  UIFinishers::Finishers f;
  int32_t goal = 5;

  // Shows the entry, its level and progress refreshed from the saved record.
  void Fill(const UIFinishers::Finishers& entry);
  // The same, with the move's picture ("Battle/" + finisherKey) for a line without headshots.
  void Fill(const UIFinishers::Finishers& entry, const std::string& finisherKey);
  void FillProgress();
  // Opens the confirmation once the bar is full; its Yes runs Upgrade.
  void TryToUpgrade();
  // Buys the next level; refused, free of charge, unless the bar is full and a level is left.
  void Upgrade();

  static int32_t Cost(int32_t level);
  static std::string BonusText(int32_t level);
  static std::string LabelText(int32_t level);
  std::string HintText() const;
  std::string UpgradeQuestion() const;
  bool CanUpgrade() const { return f.progress >= goal && f.level < MAX_LEVEL; }
  // Ties this copy's row button to its own TryToUpgrade, once (a copied template's button is bare).
  void WireButton();

  std::string TypeName() const override { return "UIFinisherLine"; }

 private:
  bool wired_ = false;
};

}  // namespace tuvex
