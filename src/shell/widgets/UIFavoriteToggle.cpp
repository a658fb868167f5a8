/*
 * Draws a four-way choice from a stored integer and writes it back when a button is pressed.
 * OnEnable and the public press methods share Press, which updates buttons, tints and store
 * together.
 */
#include "shell/widgets/UIFavoriteToggle.h"

#include <array>

#include "data/session/TutorialState.h"
#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {
namespace {

void Tint(const std::vector<platform::Ref<platform::UIImage>>& images, platform::Color color) {
  for (const auto& image : images)
    if (platform::UIImage* i = image.Get()) i->SetColor(color);
}

void Tappable(const platform::Ref<platform::UIButton>& button, bool on) {
  if (platform::UIButton* b = button.Get()) b->SetInteractable(on);
}

}  // namespace

void UIFavoriteToggle::OnEnable() {
  const int value = platform::KeyValueStore::Instance().GetInt(KEY, 1);
  if (value >= 0 && value <= 3) {
    // Press also stores the value, so a first showing with no saved choice writes the default 1. A
    // value out of range is left in the store untouched.
    Press(value);
  } else {
    static bool logged = false;
    if (!logged) {
      logged = true;
      platform::Log("UIFavoriteToggle: \"{}\" holds {}, no choice of the four; none is pressed", KEY, value);
    }
  }
  // Has to follow Press, which makes the three unchosen buttons tappable again.
  if (TutorialState::IsRunning()) DisableAll();
}

void UIFavoriteToggle::Press(int value) {
  // The position in both arrays is the stored value, so their order must stay the same. Press(2)
  // locks and tints F2 and leaves the others tappable and white.
  const std::array<const platform::Ref<platform::UIButton>*, 4> buttons{&buttonALL, &buttonF1, &buttonF2, &buttonFF};
  const std::array<const std::vector<platform::Ref<platform::UIImage>>*, 4> images{&imageALL, &imageF1, &imageF2,
                                                                                   &imageFF};
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(i);
    Tappable(*buttons[at], i != value);
    Tint(*images[at], i == value ? disable : platform::Color::White());
  }
  platform::KeyValueStore::Instance().SetInt(KEY, value);
}

void UIFavoriteToggle::DisableAll() {
  for (const auto* button : {&buttonALL, &buttonF1, &buttonF2, &buttonFF}) Tappable(*button, false);
  for (const auto* images : {&imageALL, &imageF1, &imageF2, &imageFF}) Tint(*images, disable);
}

}  // namespace tuvex
