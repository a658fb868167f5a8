/*
 * Collects and logs in two steps: Lines builds the texts without writing anything, and Start sends
 * them to the log.
 */
#include "shell/FindBlackLabels.h"

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

std::vector<std::string> FindBlackLabels::Lines() {
  std::vector<std::string> lines;
  for (const platform::UILabel* label : platform::Engine::Current().FindObjectsOfType<platform::UILabel>(true)) {
    const platform::Color& c = label->GetColor();
    // Squared distance from opaque black, (0, 0, 0, 1). The limit 1e-10 allows a distance of
    // 0.00001, so a single channel off by 1/255 (about 1.5e-5 squared) is already not black.
    const float d = c.r * c.r + c.g * c.g + c.b * c.b + (c.a - 1) * (c.a - 1);
    if (d >= 1e-10f) continue;
    const platform::GameObject* object = label->GetGameObject();
    const platform::GameObject* parent = object->Parent();
    lines.push_back(std::string(PREFIX) + object->Name() + " Parent: " + (parent ? parent->Name() : std::string()));
  }
  return lines;
}

void FindBlackLabels::Start() {
  for (const std::string& line : Lines()) platform::Log("{}", line);
}

}  // namespace tuvex
