// The content loader's services for the buttons of the start-up and shell screens that reach the
// platform: restarting the game, the store page and the support key (declared in
// data/catalogue/DataLoader.h).
#include "data/catalogue/DataLoader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/Bundles.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Links.h"

namespace tuvex {

void DataLoader::Reconnect() {
  platform::Bundles::UnloadAllBundles();
  platform::Engine::Current().Scenes().LoadScene(0);
}

void DataLoader::OpenStore() {
  if (!platform::Links::OpenStorePage()) platform::LogWarning("The store page could not be opened");
}

void DataLoader::CopyToClipboard() const {
  if (!supportKey) {
    platform::LogWarning("No support key label to copy");
    return;
  }
  platform::Clipboard::SetText(supportKey->Text());
}

}  // namespace tuvex
