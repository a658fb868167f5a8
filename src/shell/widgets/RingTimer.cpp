/*
 * Counts down by storing an end time once in Start and formatting what is left of it on each
 * Update, so uneven frame lengths never add up to drift.
 */
#include "shell/widgets/RingTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"

namespace tuvex {

std::string RingTimer::Format(double remaining) {
  // Whole seconds; a nan or negative rest shows as nothing left.
  const double rest = remaining > 0 ? remaining : 0;
  const long long seconds = static_cast<long long>(std::floor(rest));
  char buffer[32];
  // 59.9 floors to 59 and gives "00:59"; minutes past two digits widen the text, so 6000 gives
  // "100:00".
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", seconds / 60, seconds % 60);
  return buffer;
}

double RingTimer::Now() const { return platform::TimeSinceSceneLoad(GetGameObject()->SceneIndex()); }

void RingTimer::Start() {
  if (!text.Get()) text = GetGameObject()->GetComponent<platform::UILabel>();
  timer = Now() + LENGTH;
}

void RingTimer::Update() {
  if (platform::UILabel* label = text.Get()) label->SetText(Format(std::max(0.0, timer - Now())));
}

}  // namespace tuvex
