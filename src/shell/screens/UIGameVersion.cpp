/*
 * Writes the installed version and the server's newest into their labels each time the screen is
 * enabled, skipping a missing label.
 */
#include "shell/screens/UIGameVersion.h"

#include "data/catalogue/DataLoader.h"
#include "platform/engine/Application.h"

namespace tuvex {

void UIGameVersion::OnEnable() {
  if (platform::UILabel* label = installed.Get()) label->SetText(platform::Application::AppVersion());
  if (platform::UILabel* label = newest.Get()) label->SetText(DataLoader::Instance().newestVersion);
}

}  // namespace tuvex
