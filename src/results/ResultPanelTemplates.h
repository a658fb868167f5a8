#pragma once
// The segment result panels' templates, built hidden under a holder of the screen that lists
// results: a match panel for two, three and four sides, the battle royal panel (ten and twenty),
// the mic spot panel, the tag match panels (two and three a side) and the skit panel.
#include <vector>

#include "results/ResultsTypeDisplay.h"

namespace platform {
class GameObject;
}

namespace tuvex {

class ResultPanelTemplates {
 public:
  // A hidden holder under parent with one template of each kind; the list pairs every segment
  // kind with its template.
  static std::vector<ResultsTypeDisplay> Build(platform::GameObject* parent);
};

}  // namespace tuvex
