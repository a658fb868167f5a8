#include "shell/screens/UINews.h"

#include "data/seams/UINewsSeam.h"
#include "online/GameController.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Links.h"

namespace tuvex {

void UINews::OnEnable() {
  // The key is shown to the player, never written to the log.
  if (platform::UILabel* label = supportKey.Get()) label->SetText(GameController::SupportKey());
  if (platform::UILabel* label = numberKey.Get()) label->SetText(platform::Application::AppVersion());
}

void UINews::AnswerSupportKey() {
  // The answer outlives a scene that is loaded again: it writes to the label of the screen that
  // registered last, and only while that screen is there.
  UINewsSeam::showSupportKey.Register([target = supportKey](std::string_view key) {
    if (platform::UILabel* shown = target.Get()) shown->SetText(std::string(key));
  });
}

void UINews::CopyToClipboard() {
  platform::UILabel* label = supportKey.Get();
  if (!label) {
    platform::LogWarning("No support key label to copy");
    return;
  }
  platform::Clipboard::SetText(label->Text());
}

bool UINews::OpenURL(std::string_view url) { return platform::Links::OpenUrl(url); }

}  // namespace tuvex
