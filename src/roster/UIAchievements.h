#pragma once
// The achievements list (Achievements): every achievement of the player state in a recycling
// list of rows of varying height, the tutorial's block first, each row with its reward, progress
// or description and, once reached, a claim button. Heights are measured afresh at each showing.
#include <string>
#include <vector>

#include "data/cards/AchievementType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "roster/UIAchievement.h"
#include "shell/Panel.h"

namespace tuvex {

class Achievement;

class UIAchievements : public Panel, public platform::IRecyclingListDelegate {
 public:
  static constexpr float CLAIM_HEIGHT = 55;
  static constexpr int TUTORIAL_FIRST = 80;
  static constexpr int TUTORIAL_LAST = 97;

  UIAchievements() = default;
  UIAchievements(const UIAchievements&) = default;

  static UIAchievements* Build(platform::GameObject* parent);

  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<UIAchievement> row;
  // Only measures the rows.
  platform::Ref<platform::UILabel> measure;
  std::vector<float> data;
  std::vector<AchievementType> achievements;

  // The list order of the achievements a map holds: the tutorial block first by type, then the
  // rest in map order, two of them moved beside their partners.
  static std::vector<AchievementType> Order(const std::vector<AchievementType>& inMapOrder);
  void Rebuild();

  int GetNumberOfCells(platform::UIRecyclingList& list) override { return static_cast<int>(achievements.size()); }
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override;
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UIAchievements"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static platform::Routine RebuildAtEndOfFrame(UIAchievements* self);
};

}  // namespace tuvex
