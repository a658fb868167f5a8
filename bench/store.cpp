// One frame that writes 1,000 keys to a file store and commits them: the cost a big save point
// (a new game, a restore) adds to its frame. Beside it, the same upserts on bare SQLite with the
// store's settings (WAL, synchronous=FULL, one transaction), the floor the store is measured against.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/system/KeyValueStore.h"

namespace {

constexpr int KEYS = 1000;

std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tuvex-bench-store-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

std::vector<std::string> FrameKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < KEYS; ++i) keys.push_back("Wrestler" + std::to_string(i) + "/Stats");
  return keys;
}

// Even keys get a whole number, odd keys a short text, as a save point writes them.
std::string TextValue(int frame, int i) { return "record-" + std::to_string(frame) + "-" + std::to_string(i); }

void BM_StoreFrameOf1000Keys(benchmark::State& state) {
  const auto dir = MakeTempDir();
  if (dir.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    auto store = platform::KeyValueStore::Open(dir / "store.sqlite");
    if (!store->IsPersistent()) state.SkipWithError("store did not open a file");
    const auto keys = FrameKeys();
    int frame = 0;
    for (auto _ : state) {
      for (int i = 0; i < KEYS; ++i) {
        if (i % 2 == 0)
          store->SetInt(keys[i], frame * KEYS + i);
        else
          store->SetString(keys[i], TextValue(frame, i));
      }
      if (!store->Commit()) state.SkipWithError("commit failed");
      ++frame;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StoreFrameOf1000Keys)->Unit(benchmark::kMillisecond);

// The same rows (key, type, 4-byte or text value, 32-byte tag) upserted straight into a table of
// the store's shape: no in-memory map, no tags computed.
void BM_BareSqliteFrameOf1000Keys(benchmark::State& state) {
  const auto dir = MakeTempDir();
  if (dir.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  const auto exec = [&db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  const bool ready =
      sqlite3_open_v2((dir / "bare.sqlite").c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
      exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") &&
      exec(
          "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
          "value BLOB NOT NULL, tag BLOB NOT NULL) WITHOUT ROWID") &&
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value, tag) VALUES (?1, ?2, ?3, ?4)", -1, &upsert,
                         nullptr) == SQLITE_OK;
  if (!ready) state.SkipWithError("bare database did not open");
  const auto keys = FrameKeys();
  const uint8_t tag[32] = {};
  int frame = 0;
  for (auto _ : state) {
    if (!ready) break;
    exec("BEGIN IMMEDIATE");
    for (int i = 0; i < KEYS; ++i) {
      sqlite3_reset(upsert);
      sqlite3_bind_text64(upsert, 1, keys[i].data(), keys[i].size(), SQLITE_STATIC, SQLITE_UTF8);
      std::string text;
      uint8_t number[4];
      if (i % 2 == 0) {
        const auto v = static_cast<uint32_t>(frame * KEYS + i);
        for (int b = 0; b < 4; ++b) number[b] = static_cast<uint8_t>(v >> (8 * b));
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_blob64(upsert, 3, number, sizeof number, SQLITE_STATIC);
      } else {
        text = TextValue(frame, i);
        sqlite3_bind_int(upsert, 2, 3);
        sqlite3_bind_blob64(upsert, 3, text.data(), text.size(), SQLITE_STATIC);
      }
      sqlite3_bind_blob64(upsert, 4, tag, sizeof tag, SQLITE_STATIC);
      if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
    }
    if (!exec("COMMIT")) state.SkipWithError("commit failed");
    ++frame;
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_BareSqliteFrameOf1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
