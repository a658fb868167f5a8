/*
 * Chooses and holds the program's one store. Each store made here is a SqliteKeyValueStore, backed
 * by a file if one is given and opens, otherwise in memory. Instance makes a memory store when
 * none is installed, so callers always get a usable reference.
 */
#include "platform/system/KeyValueStore.h"

#include "platform/core/Log.h"
#include "platform/system/SqliteKeyValueStore.h"

namespace platform {
namespace {

std::unique_ptr<KeyValueStore>& Installed() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

}  // namespace

std::string_view StoreTypeName(StoreType type) {
  switch (type) {
    case StoreType::INT: return "int";
    case StoreType::FLOAT: return "float";
    case StoreType::BOOL: return "bool";
    case StoreType::STRING: return "string";
    case StoreType::BYTES: return "bytes";
  }
  return "?";
}

std::optional<StoreType> ParseStoreType(std::string_view name) {
  // Parsing goes through StoreTypeName so both directions agree; a new type needs an entry in this
  // list and in that switch.
  for (StoreType type : {StoreType::INT, StoreType::FLOAT, StoreType::BOOL, StoreType::STRING, StoreType::BYTES}) {
    if (StoreTypeName(type) == name) return type;
  }
  return std::nullopt;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
  auto store = std::make_unique<SqliteKeyValueStore>();
  if (file.empty() || file == ":memory:") return store;
  if (!store->OpenFile(file)) LogWarning("store: running with a memory store; nothing will be saved this run");
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() { return std::make_unique<SqliteKeyValueStore>(); }

KeyValueStore& KeyValueStore::Instance() {
  auto& store = Installed();
  if (!store) {
    LogWarning("store: used before the engine opened it; using a memory store");
    store = OpenInMemory();
  }
  return *store;
}

// Destroys the previous store, so references obtained from Instance end here.
void KeyValueStore::SetInstance(std::unique_ptr<KeyValueStore> store) { Installed() = std::move(store); }

std::unique_ptr<KeyValueStore> KeyValueStore::SwapInstance(std::unique_ptr<KeyValueStore> store) {
  // After the swap the parameter holds the old store, which lives on with the caller and can be
  // put back later.
  std::swap(Installed(), store);
  return store;
}

}  // namespace platform
