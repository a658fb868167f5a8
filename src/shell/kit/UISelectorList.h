#pragma once
// The card list a picker opens: the picker's candidates as card tiles (portrait or emblem, name,
// the wrestler's skill, mic and pop or the card's price), three to a row in a recycling list so
// that a whole collection scrolls smoothly, scrolled to the card now in the place. Tapping a
// tile hands that card to the picker and goes back to the screen the list was opened from. It
// stands in the collection screen's place for its card-select mode (ScreenType CardView).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"
#include "shell/Panel.h"
#include "shell/kit/UISelector.h"

namespace tuvex {

class ScreenRegistry;

class UISelectorList : public Panel, public platform::IRecyclingListDelegate {
 public:
  static constexpr int COLUMNS = 3;
  static constexpr float ROW_HEIGHT = 470;
  static constexpr float TILE_WIDTH = 300;
  static constexpr float TILE_HEIGHT = 448;

  UISelectorList() = default;
  UISelectorList(const UISelectorList&) = default;

  static UISelectorList* Build(platform::GameObject* parent);
  static void Register(ScreenRegistry& screens);
  // Opens the list for the picker (a choose button's action).
  static void Open(UISelector& picker);

  // Shows the picker's candidates, scrolled to its selected card.
  void SetPicker(UISelector* picker);
  UISelector* Picker() const { return picker_.Get(); }
  // Hands candidate i to the picker and returns to the screen before.
  void Choose(int index);
  platform::UIRecyclingList* List() const { return list_.Get(); }

  int GetNumberOfCells(platform::UIRecyclingList& list) override;
  float GetCellViewSize(platform::UIRecyclingList& list, int dataIndex) override { return ROW_HEIGHT; }
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  std::string TypeName() const override { return "UISelectorList"; }

 private:
  void FillTile(platform::GameObject* tile, int index);

  platform::Ref<UISelector> picker_;
  // A copy of the candidates taken when the list opens, so that a refill behind it cannot move
  // the tiles under the player's finger.
  std::vector<std::shared_ptr<BaseCard>> shown_;
  platform::Ref<platform::UIRecyclingList> list_;
  platform::Ref<platform::UIRecyclingCell> prefab_;
  platform::Ref<platform::UILabel> title_;
  platform::Ref<platform::UILabel> count_;
};

}  // namespace tuvex
