#pragma once
// The saved-value store: typed values under text keys, kept in SQLite in the data folder.
// Reads see writes at once; a frame's writes commit in one transaction at the end of the frame
// (Commit), so a crash leaves either all of a frame's writes or none. Every row carries an
// HMAC-SHA256 under a per-install secret: a row edited behind the game's back reads as missing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class StoreType : int { INT = 0, FLOAT = 1, BOOL = 2, STRING = 3, BYTES = 4 };

// The type names used in dumps and headless scripts: "int", "float", "bool", "string", "bytes".
std::string_view StoreTypeName(StoreType type);
std::optional<StoreType> ParseStoreType(std::string_view name);

class KeyValueStore {
 public:
  // Opens (or creates) the store file; ":memory:" or an unopenable file gives a memory store.
  // The secret file lives beside the store file (0600), made from 32 random bytes on first run.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> OpenInMemory();

  // The game's one store (opened by the engine at start-up; tests may replace it).
  static KeyValueStore& Instance();
  static void SetInstance(std::unique_ptr<KeyValueStore> store);
  // Puts store in place of the game's store and hands back the one it replaces (may be null).
  static std::unique_ptr<KeyValueStore> SwapInstance(std::unique_ptr<KeyValueStore> store);

  virtual ~KeyValueStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual bool GetBool(std::string_view key, bool fallback = false) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  virtual std::vector<uint8_t> GetBytes(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetBool(std::string_view key, bool value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetBytes(std::string_view key, std::vector<uint8_t> value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::optional<StoreType> TypeOf(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll(const std::set<std::string, std::less<>>& except = {}) = 0;
  virtual std::vector<std::string> Keys() const = 0;

  // Writes pending changes in one transaction; on I/O error keeps them and retries next call.
  virtual bool Commit() = 0;
  // Same as Commit: the name the game's save points use.
  bool Save() { return Commit(); }
  // Nested scopes hold commits back until the outermost one ends.
  virtual void BeginHold() = 0;
  virtual void EndHold() = 0;

  // Sorted "key type value" lines (bytes in hex), for headless dumps.
  virtual std::vector<std::string> Dump(std::string_view prefix = "") const = 0;

  // False for a memory store (":memory:", or a file that could not be opened).
  virtual bool IsPersistent() const { return false; }
  // Keys written or deleted since the last successful commit.
  virtual std::size_t PendingWrites() const { return 0; }

  // The largest string or bytes value the store accepts; a larger one is refused and logged.
  static constexpr std::size_t MAX_VALUE_BYTES = 8 * 1024 * 1024;
};

// Holds the store's commits back for its lifetime and commits once at its end.
class StoreTransaction {
 public:
  explicit StoreTransaction(KeyValueStore& store) : store_(store) { store_.BeginHold(); }
  ~StoreTransaction() { store_.EndHold(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  KeyValueStore& store_;
};

}  // namespace platform
