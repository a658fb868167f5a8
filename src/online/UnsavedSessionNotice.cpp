#include "online/UnsavedSessionNotice.h"

#include <memory>

#include "data/catalogue/DataLoader.h"
#include "data/seams/UIPopUpSeam.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace tuvex {

void UnsavedSessionNotice::Watch(platform::Engine& engine, std::string_view storeFile) {
  platform::LogError("store: {} could not be opened (see above); it is kept as it is, and this session saves nothing",
                     storeFile);
  // The hook stays (it cannot remove itself while it runs); after the message it does nothing.
  auto shown = std::make_shared<bool>(false);
  engine.AddFrameHook(platform::FrameStep::ASYNC, [shown] {
    if (*shown || !DataLoader::Instance().IsStartupFinished() || !UIPopUpSeam::showMessage.IsRegistered()) return;
    *shown = true;
    UIPopUpSeam::ShowMessage(MESSAGE);
  });
}

}  // namespace tuvex
