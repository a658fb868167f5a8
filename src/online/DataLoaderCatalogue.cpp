// The catalogue download of start-up: the bundle's version from the content store, the bundle
// itself through the content cache, and the thirteen loads out of it (online/StartupSteps).
#include <optional>
#include <string>

#include "data/catalogue/DataLoader.h"
#include "online/RetryWait.h"
#include "online/StartupSteps.h"
#include "platform/core/Log.h"
#include "platform/engine/Wait.h"
#include "platform/net/Bundles.h"
#include "platform/net/Http.h"
#include "platform/system/KeyValueStore.h"

namespace tuvex {

platform::Routine StartupSteps::LoadXMLs() {
  DataLoader& loader = DataLoader::Instance();
  loader.catalogueComplete = false;

  // The version: asked until the answer is an unsigned 32-bit number.
  RetryWait manifestWait;
  std::optional<uint32_t> version;
  while (true) {
    webRequest = platform::Http::Get(ShortManifestLink(DataLoader::MANIFEST_NAME));
    co_await webRequest->AsWait();
    co_await platform::EndOfFrame();
    version = webRequest->Success() ? DataLoader::ReadManifest(webRequest->Body()) : std::nullopt;
    loader.waitingForServer = !version;
    if (version) break;
    platform::LogWarning("{}: no usable version ({}), asked again", DataLoader::MANIFEST_NAME,
                         webRequest->Success() ? "not a number" : webRequest->Error());
    co_await platform::WaitForSeconds(manifestWait.Next());
  }
  platform::KeyValueStore::Instance().SetString(std::string(DataLoader::MANIFEST_KEY), webRequest->Body());
  const std::string versionKey = std::to_string(*version);

  // The bundle of that version, from the cache when it is there.
  RetryWait bundleWait;
  while (true) {
    webRequest = platform::Bundles::RequestBundle(ShortManifestLink(DataLoader::BUNDLE_NAME), DataLoader::BUNDLE_NAME,
                                                  versionKey);
    co_await webRequest->AsWait();
    co_await platform::EndOfFrame();
    loader.waitingForServer = !webRequest->Success();
    if (webRequest->Success()) break;
    platform::LogWarning("Bundle {} version {} not obtained ({}), asked again", DataLoader::BUNDLE_NAME, versionKey,
                         webRequest->Error());
    co_await platform::WaitForSeconds(bundleWait.Next());
  }

  // The thirteen loads, one a frame, each read out of the bundle.
  DataLoader::SetCatalogueSource([](std::string_view name) { return platform::Bundles::LoadText(name); });
  loader.icons.clear();
  bool complete = true;
  for (std::size_t i = 0; i < DataLoader::LoadSteps().size(); ++i) {
    loader.loadingFill = DataLoader::LoadSteps()[i];
    co_await platform::NextFrame();
    complete &= loader.RunCatalogueLoad(i);
  }
  loader.loadingFill = 0.777f;
  webRequest.reset();
  loader.UpdateMatchCheats();
  loader.catalogueComplete = complete;
  if (!complete) {
    // The older copies stay: a bundle that opens can still lack catalogue files, and an older
    // complete one is all a later start could fall back on.
    platform::LogError("The card catalogue in bundle {} version {} is incomplete; the older cached versions are kept",
                       DataLoader::BUNDLE_NAME, versionKey);
    co_return;
  }
  platform::Bundles::ClearOtherCachedVersions(DataLoader::BUNDLE_NAME, versionKey);
}

}  // namespace tuvex
