/*
 * Runs a piece of work against an in-memory copy that temporarily takes the place of the global
 * store, then carries the differences over to the real one. The real store is put back before
 * anything is compared, whether the work succeeded, reported failure or threw. Only keys that
 * differ are touched, which keeps unchanged keys out of the next commit.
 */
#include "platform/system/StagedStore.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/system/KeyValueStore.h"

namespace platform {
namespace {

// Copies the value of key from one store to another, keeping its type.
void CopyValue(const KeyValueStore& from, KeyValueStore& to, const std::string& key, StoreType type) {
  switch (type) {
    case StoreType::INT: to.SetInt(key, from.GetInt(key)); break;
    case StoreType::FLOAT: to.SetFloat(key, from.GetFloat(key)); break;
    case StoreType::BOOL: to.SetBool(key, from.GetBool(key)); break;
    case StoreType::STRING: to.SetString(key, from.GetString(key)); break;
    case StoreType::BYTES: to.SetBytes(key, from.GetBytes(key)); break;
  }
}

bool SameValue(const KeyValueStore& a, const KeyValueStore& b, const std::string& key, StoreType type) {
  // An absent key has no type and so differs as well, which is how newly added keys get copied.
  if (b.TypeOf(key) != type) return false;
  switch (type) {
    case StoreType::INT: return a.GetInt(key) == b.GetInt(key);
    case StoreType::FLOAT: return a.GetFloat(key) == b.GetFloat(key);
    case StoreType::BOOL: return a.GetBool(key) == b.GetBool(key);
    case StoreType::STRING: return a.GetString(key) == b.GetString(key);
    case StoreType::BYTES: return a.GetBytes(key) == b.GetBytes(key);
  }
  return false;
}

}  // namespace

bool StagedStore::Run(const std::function<bool()>& work) {
  KeyValueStore& live = KeyValueStore::Instance();
  auto copy = KeyValueStore::OpenInMemory();
  for (const std::string& key : live.Keys()) {
    if (const auto type = live.TypeOf(key)) CopyValue(live, *copy, key, *type);
  }
  // The real store is owned by this local while the work runs, so it outlives the swap.
  std::unique_ptr<KeyValueStore> held = KeyValueStore::SwapInstance(std::move(copy));
  bool succeeded = false;
  try {
    succeeded = work();
  } catch (const std::exception& error) {
    LogError("a staged change to the store failed ({}): nothing of it is kept", error.what());
  } catch (...) {
    LogError("a staged change to the store failed: nothing of it is kept");
  }
  // Both handlers above swallow the exception so that this line is reached in every case.
  std::unique_ptr<KeyValueStore> staged = KeyValueStore::SwapInstance(std::move(held));
  if (!succeeded) return false;

  KeyValueStore& base = KeyValueStore::Instance();
  StoreTransaction transaction(base);
  // Keys returns its own list, so deleting from the store does not disturb the loop.
  for (const std::string& key : base.Keys()) {
    if (!staged->HasKey(key)) base.DeleteKey(key);
  }
  for (const std::string& key : staged->Keys()) {
    const auto type = staged->TypeOf(key);
    if (type && !SameValue(*staged, base, key, *type)) CopyValue(*staged, base, key, *type);
  }
  return true;
}

}  // namespace platform
