#pragma once
// The finishers panel: one line per finisher of every character whose first version the player
// owns, with the versions that use it, its level and its progress to the next level.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class UIFinisherLine;

class UIFinishers : public platform::Component, public platform::IRecyclingListDelegate {
 public:
  // Tall enough for a row of headshots and an upgrade button a thumb can hit.
  static constexpr float CELL_SIZE = 240;
  static constexpr double LETTER_FADE_SECONDS = 1;

  // One line of the panel, copied into the line that shows it.
  struct Finishers {
    std::string finisher;
    std::vector<int32_t> wrestlers;
    int32_t character = 0;
    int32_t progress = 0;
    int32_t level = 0;
    bool isLine = false;
    bool isName = true;
    std::string name;
    int32_t id = 0;
  };

  UIFinishers() = default;
  UIFinishers(const UIFinishers&) = default;

  platform::Ref<platform::UIRecyclingList> scroller;
  // The line of a character with several versions, and the single-version line.
  platform::Ref<UIFinisherLine> lineTemplate, singleTemplate;
  platform::Ref<platform::UILabel> letter, letterBig;
  std::string l;
  std::vector<Finishers> checkLines;

  // Builds the lines and shows them from the top.
  void PopulateList();
  // Empties the list and its cells.
  void Clear();
  int GetNumberOfCells() const { return static_cast<int>(checkLines.size()); }
  float GetCellViewSize() const { return CELL_SIZE; }
  // Writes the initial of the line at index into the letter labels when it changes (the big one
  // then fades out over a second); true then.
  bool ShowLetter(int index);

  int GetNumberOfCells(platform::UIRecyclingList&) override { return GetNumberOfCells(); }
  float GetCellViewSize(platform::UIRecyclingList&, int) override { return CELL_SIZE; }
  platform::UIRecyclingCell* GetCellView(platform::UIRecyclingList& list, int dataIndex, int cellIndex) override;

  // The ordered lines of the owned characters, striped and named as the panel shows them.
  static std::vector<Finishers> BuildLines();
  // The saved record's key: the finisher's name and the character number.
  static std::string Key(const std::string& finisher, int32_t character);
  // The finisher's picture: "Battle/" and its number, 0 for a finisher the catalogue lacks.
  static std::string Picture(const std::string& finisher);

  std::string TypeName() const override { return "UIFinishers"; }

 protected:
  void OnDisable() override { Clear(); }
};

}  // namespace tuvex
