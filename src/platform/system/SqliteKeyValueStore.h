#pragma once
// The store behind KeyValueStore: an in-memory map that answers every read, mirrored into one
// SQLite table by a single transaction per commit. Without a database it is a memory store.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;
struct evp_mac_ctx_st;

namespace platform {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // A memory store: nothing is written anywhere.
  SqliteKeyValueStore();
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  // Opens the file and reads every row; false (logged) leaves this a memory store.
  bool OpenFile(const std::filesystem::path& file);

  int32_t GetInt(std::string_view key, int32_t fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  bool GetBool(std::string_view key, bool fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  std::vector<uint8_t> GetBytes(std::string_view key) const override;

  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetBool(std::string_view key, bool value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void SetBytes(std::string_view key, std::vector<uint8_t> value) override;

  bool HasKey(std::string_view key) const override;
  std::optional<StoreType> TypeOf(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll(const std::set<std::string, std::less<>>& except) override;
  std::vector<std::string> Keys() const override;

  bool Commit() override;
  void BeginHold() override;
  void EndHold() override;

  std::vector<std::string> Dump(std::string_view prefix) const override;
  bool IsPersistent() const override { return db_ != nullptr; }
  std::size_t PendingWrites() const override { return dirty_.size(); }

 private:
  struct Entry {
    StoreType type = StoreType::INT;
    std::vector<uint8_t> value;  // int and float as 4 little-endian bytes, bool as 1, text as UTF-8
  };
  using Tag = std::array<uint8_t, 32>;

  const Entry* Find(std::string_view key, StoreType type) const;
  void Put(std::string_view key, StoreType type, std::vector<uint8_t> value);
  void MarkDirty(std::string_view key);

  bool LoadSecret(const std::filesystem::path& file);
  bool Prepare();
  bool LoadRows();
  void CloseDatabase();
  Tag ComputeTag(std::string_view key, StoreType type, const std::vector<uint8_t>& value) const;
  bool WriteDirty();
  bool Exec(const char* sql);
  void ReportCommitFailure(std::string_view what);

  std::map<std::string, Entry, std::less<>> entries_;
  std::set<std::string, std::less<>> dirty_;
  // Rows in the file whose tag failed: missing to the game, but deleted from the file on request.
  std::set<std::string, std::less<>> rejected_;
  int holdDepth_ = 0;
  bool commitFailing_ = false;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::string fileLabel_;
  std::array<uint8_t, 32> secret_{};
  // The tag MAC, keyed with secret_ on first use (see ComputeTag).
  mutable evp_mac_ctx_st* mac_ = nullptr;
  mutable bool macKeyed_ = false;
};

}  // namespace platform
