#pragma once
// The second brand's roster: one tile per character of the player's available wrestlers, three a
// row, filtered by category, status and style and found by letter; a tap moves a character
// between the main federation and the second brand. Title holders wear their belt and stay. The
// brand needs 12 wrestlers before the screen can be left.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/cards/CardFilter.h"
#include "federations/UIDraftWrestlers.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "platform/widgets/UISlider.h"
#include "shell/Panel.h"

namespace tuvex {

class ListPositionCtrl;
class PlayerController;

class UIDraft : public Panel, public platform::IRecyclingListDelegate {
 public:
  static constexpr int MINIMUM = 12;
  static constexpr float ROW_HEIGHT = 176;
  using Card = std::shared_ptr<BaseCard>;
  using Champions = UIDraftWrestlers::Champions;

  UIDraft() = default;
  UIDraft(const UIDraft&) = default;

  static UIDraft* Build(platform::GameObject* parent);

  // The label and finish button are up to date.
  static bool isChanged;
  platform::Ref<platform::UIRecyclingList> scroller;
  platform::Ref<UIDraftWrestlers> wrestler;
  platform::Ref<platform::UIButton> finish;
  platform::Ref<platform::UILabel> label, buttonLabel;
  platform::Ref<platform::UISlider> alphabetSlider;
  platform::Ref<platform::UILabel> currentLetterSmall, currentLetterBig;
  // The category, status and style wheels; their centred labels go to the Switch handlers.
  platform::Ref<ListPositionCtrl> categoryPanel, statusPanel, stylePanel;
  CardFilter currentCategory = CardFilter::ALL;
  CardFilter currentStatus = CardFilter::ALL;
  CardFilter currentStyle = CardFilter::ALL;
  bool isInit = false;
  bool isSkip = false;
  std::vector<Card> queueCards;
  std::vector<Card> myViewCards;
  std::set<int32_t> hashCards;
  std::map<int32_t, std::vector<int32_t>> myWrestlers;
  Champions champions1, champions2;
  std::vector<std::string> alphabet;

  void SwitchCategoryWrestlers(const std::string& filter);
  void SwitchStatusWrestlers(const std::string& filter);
  void SwitchStyleWrestlers(const std::string& filter);
  // Moves wheel 0 (category), 1 (status) or 2 (style) on by one label, as a tap on it does.
  void NextWheel(int wheel);
  void ApplyMultiFilter();
  // The cards of queue that pass the filter: a wrestler for every filter but the catch-all one.
  void GetMultiFilter(CardFilter category, const std::vector<Card>& queue, std::vector<Card>& filteredCards) const;
  void Init(const std::vector<Card>& roster);
  void OnLetterChange();
  // The row the letter at slider value v jumps to.
  int LetterRow(int v) const;
  void Next();
  // "{0} more Wrestlers needed!" for a brand of count characters.
  static std::string NeededText(int count);

  int GetNumberOfCells(platform::UIRecyclingList& list) override;
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override;
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UIDraft"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool SwitchWheel(CardFilter& current, const std::string& label);
  void SkipSliderToStart();
  std::array<ListPositionCtrl*, 3> Wheels() const;
};

}  // namespace tuvex
