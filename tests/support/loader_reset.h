#pragma once
// What a test that ran the content loader against a server puts back afterwards: no engine, no
// HTTP transfers, an empty loader reading the default catalogue source, the default data folder,
// and the settings and cipher pair from the files.
#include <memory>
#include <optional>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "online/StartupSteps.h"
#include "platform/engine/Engine.h"
#include "platform/net/Http.h"
#include "platform/system/Paths.h"
#include "platform/system/Settings.h"

namespace tuvex::test {

inline void ResetLoaderRun(std::unique_ptr<platform::Engine>& engine) {
  engine.reset();
  platform::Http::Shutdown();
  DataLoader::SetCatalogueSource(nullptr);
  DataLoader::Instance() = DataLoader{};
  StartupSteps::Instance() = StartupSteps{};
  platform::SetDataDir(std::nullopt);
  platform::Settings::Clear();
  platform::Settings::Load();
  Helper::ReloadCipherSettings();
}

}  // namespace tuvex::test
