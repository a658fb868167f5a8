/*
 * Copies one transform's position to another in LateUpdate and turns slider values into list
 * entries for three labels. Both slider handlers go through IndexOf, and a value outside the list
 * leaves the labels as they were.
 */
#include "shell/PariclesBack.h"

#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISlider.h"

namespace tuvex {

namespace {

// The slider's value as an index into a list of `size`; nullopt (logged) outside it.
std::optional<std::size_t> IndexOf(const platform::UISlider& slider, std::size_t size, const char* list) {
  const double k = std::trunc(static_cast<double>(slider.Value()));
  // Written as !(k >= 0) so that NaN is refused too, before the cast to an unsigned index. With 3
  // entries, 2.9 truncates to 2 and passes, 3.0 is refused, and -0.5 truncates to zero and picks
  // entry 0. An empty list refuses every value.
  if (!(k >= 0) || k >= static_cast<double>(size)) {
    platform::LogWarning("PariclesBack: slider value {} is outside the {} {}", slider.Value(), size, list);
    return std::nullopt;
  }
  return static_cast<std::size_t>(k);
}

}  // namespace

void PariclesBack::LateUpdate() {
  platform::Transform* from = pivot.Get();
  platform::Transform* to = logo.Get();
  if (from && to) to->SetPosition(from->Position());
}

void PariclesBack::OnValueChanged(const platform::UISlider& slider) {
  const auto k = IndexOf(slider, colors.size(), "colours");
  if (!k) return;
  if (platform::UILabel* label = description.Get()) label->SetColor(colors[*k]);
  if (platform::UILabel* label = turn.Get()) {
    label->SetColor(colors[*k]);
    label->SetText("<color>Change FAN STATUS to:</color> Tweener");
  }
}

void PariclesBack::OnStatusChanged(const platform::UISlider& slider) {
  const auto k = IndexOf(slider, statuses.size(), "statuses");
  if (!k) return;
  if (platform::UILabel* label = status.Get()) label->SetText("Change STATUS to: " + statuses[*k]);
}

}  // namespace tuvex
