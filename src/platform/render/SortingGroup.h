#pragma once
// Makes the world renderers below it (sprites, world canvases, nested groups) sort as one unit:
// among its neighbours it takes its own sorting layer and order, and inside it everything sorts
// among itself. Switched off, its renderers sort one by one with the rest of the world.
#include <string>

#include "platform/engine/Component.h"

namespace platform {

class SortingGroup : public Component {
 public:
  SortingGroup() = default;
  SortingGroup(const SortingGroup&) = default;

  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  std::string TypeName() const override { return "SortingGroup"; }

 private:
  std::string sortingLayer_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace platform
