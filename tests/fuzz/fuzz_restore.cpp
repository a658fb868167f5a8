// Outside text as a restore's server answer: every record reader and the inbox either take it or
// refuse it, and a refused answer leaves the key-value store exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/catalogue/DataLoader.h"
#include "data/util/Helper.h"
#include "platform/system/KeyValueStore.h"
#include "platform/system/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tuvex;
  static const bool ready = [] {
    std::string key, iv;
    Helper::GenerateKeyIV(key, iv);
    platform::Settings::Override("cipher.key", key);
    platform::Settings::Override("cipher.iv", iv);
    Helper::ReloadCipherSettings();
    platform::KeyValueStore::SetInstance(platform::KeyValueStore::OpenInMemory());
    return true;
  }();
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto& store = platform::KeyValueStore::Instance();
  store.DeleteAll();
  store.SetString("LastAccount", "local");
  store.SetInt("Year", 3);
  DataLoader& loader = DataLoader::Instance();
  for (const auto parse : {&DataLoader::ParseSave, &DataLoader::ParseSecondPurchaseSave, &DataLoader::ParseSecondSave,
                           &DataLoader::ParseSevenSave, &DataLoader::ParseFinisherSave, &DataLoader::ParsePromoFlags,
                           &DataLoader::ParseSaveOld}) {
    const auto before = store.Dump();
    if (!(loader.*parse)(text) && store.Dump() != before) std::abort();
  }
  const auto inbox = loader.inbox;
  if (!loader.ReadInbox(text) && loader.inbox.size() != inbox.size()) std::abort();
  return 0;
}
