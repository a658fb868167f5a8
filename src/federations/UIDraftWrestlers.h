#pragma once
// One row of the second brand's roster: three tiles, filled from the view cards at a first index,
// with the belts of both brands' title holders.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/cards/BaseCard.h"
#include "data/show/Segment.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/UIRecyclingList.h"

namespace tuvex {

class UIDraftWrestler;

class UIDraftWrestlers : public platform::UIRecyclingCell {
 public:
  static constexpr int TILES = 3;
  using Champions = std::map<Segment::TitleMatchType, std::vector<int32_t>>;

  UIDraftWrestlers() = default;
  UIDraftWrestlers(const UIDraftWrestlers&) = default;

  std::array<platform::Ref<UIDraftWrestler>, TILES> rowCellViews;

  void SetData(const std::vector<std::shared_ptr<BaseCard>>& cards,
               const std::map<int32_t, std::vector<int32_t>>& myWrestlers, int startingIndex,
               const Champions& champions1, const Champions& champions2);

  std::string TypeName() const override { return "UIDraftWrestlers"; }
};

}  // namespace tuvex
