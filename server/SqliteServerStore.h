#pragma once
// The server's store in one SQLite file: WAL mode so that reads never wait for an upload, one
// reading connection per worker thread, and every upload one transaction (a crash mid-upload
// leaves the earlier record whole). Writes go one at a time through a single writing connection
// with a large page cache, run in order by the write queue's thread (`WriteQueue`).
// A thread of its own copies the write-ahead log back into the file, so that no upload waits
// for that copy or its flush to disk.
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "server/ServerStore.h"
#include "server/SqliteConnection.h"
#include "server/WriteQueue.h"

namespace tuvex::server {

class SqliteServerStore final : public ServerStore {
 public:
  static constexpr int BUSY_TIMEOUT_MS = 5000;
  static constexpr int SCHEMA_VERSION = 1;
  static constexpr int WRITER_CACHE_KIB = 64 * 1024;
  // Write-ahead log frames (pages) at which the checkpoint thread is woken, and at which the
  // writer copies them back itself, between two transactions, so that the log starts over.
  static constexpr int CHECKPOINT_FRAMES = 1024;
  static constexpr int WRITER_CHECKPOINT_FRAMES = 8192;

  // Opens the file (creating it and its tables); nullptr (logged) when that fails or the file
  // was made by a newer server.
  static std::unique_ptr<SqliteServerStore> Open(const std::filesystem::path& file);
  ~SqliteServerStore() override;
  SqliteServerStore(const SqliteServerStore&) = delete;
  SqliteServerStore& operator=(const SqliteServerStore&) = delete;

  StoreStatus StoreUpload(const Upload& upload) override;
  Stored<AccountSummary> FindAccount(std::string_view playerId) override;
  Stored<Fields> ReadRecord(std::string_view playerId, RecordKind record) override;
  StoreStatus ClaimAccount(std::string_view playerId, std::string_view device) override;
  StoreStatus AddTokenEvent(const TokenEvent& event) override;
  Stored<std::vector<TokenEvent>> TokenEvents(std::string_view supportId) override;

  Stored<std::vector<InboxMessage>> InboxMessages() override;
  Stored<int64_t> AddInboxMessage(const InboxMessage& message, int64_t time) override;
  StoreStatus RemoveInboxMessage(int64_t id) override;

  Stored<std::vector<PromoCode>> PromoCodes() override;
  StoreStatus AddPromoCode(const PromoCode& code) override;
  StoreStatus RemovePromoCode(std::string_view code) override;
  Stored<Redemption> RedeemCode(std::string_view code) override;

  Stored<std::string> GameVersion() override;
  StoreStatus SetGameVersion(std::string_view version) override;

  StoreStatus PutSiblingRecord(SiblingRecord kind, std::string_view playerId, const Fields& fields,
                               int64_t time) override;
  Stored<Fields> ReadSiblingRecord(SiblingRecord kind, std::string_view playerId) override;

 private:
  explicit SqliteServerStore(std::filesystem::path file) : file_(std::move(file)) {}
  bool CreateSchema();
  void RunCheckpoints();
  // This thread's connection, opened on first use; nullptr when it cannot be opened.
  SqliteConnection* Connection();
  // Runs body inside one write transaction on the write queue's thread and waits for it:
  // committed when it gives OK, rolled back otherwise.
  template <class Body>
  StoreStatus Write(Body&& body);
  using WriteBody = std::function<StoreStatus(SqliteConnection&)>;
  StoreStatus Transaction(const WriteBody& body);

  std::filesystem::path file_;
  std::mutex poolMutex_;
  std::unordered_map<std::thread::id, std::unique_ptr<SqliteConnection>> pool_;
  std::mutex writeMutex_;
  std::unique_ptr<SqliteConnection> writer_;  // used only under writeMutex_
  int walFrames_ = 0;                         // in the log after the last commit; writeMutex_

  std::unique_ptr<WriteQueue> writes_;

  std::mutex checkpointMutex_;
  std::condition_variable checkpointWanted_;
  bool checkpointDue_ = false;
  bool stopping_ = false;
  std::thread checkpointer_;
};

}  // namespace tuvex::server
