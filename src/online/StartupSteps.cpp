#include "online/StartupSteps.h"

#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/Bundles.h"
#include "platform/system/Links.h"
#include "platform/system/Settings.h"

namespace tuvex {

StartupSteps::StartupSteps() : link(platform::Settings::GetString("server.content_url")) {}

StartupSteps& StartupSteps::Instance() {
  static StartupSteps steps;
  return steps;
}

std::string StartupSteps::ShortManifestLink(std::string_view name) const {
  // Desktop builds read the same bundle as the non-Android phones.
  return link + "iOS/" + std::string(name);
}

bool StartupSteps::IsRequestOK() const {
  return webRequest && webRequest->IsDone() && webRequest->Success() && !webRequest->Body().empty() &&
         webRequest->Body() != "null";
}

// ---- the buttons of the start-up and shell screens that reach the platform ----

void StartupSteps::Reconnect() {
  platform::Bundles::UnloadAllBundles();
  platform::Engine::Current().Scenes().LoadScene(0);
}

void StartupSteps::OpenStore() {
  if (!platform::Links::OpenStorePage()) platform::LogWarning("The store page could not be opened");
}

}  // namespace tuvex
