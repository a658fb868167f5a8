/*
 * Wraps one SQLite connection and keeps its prepared statements for reuse. A Statement borrows one
 * from that cache, takes its bindings, is stepped, and gives it back reset when destroyed. Errors
 * are logged with the start of the SQL and remembered in the Statement, so a chain of calls can be
 * judged once at its end.
 */
#include "server/SqliteConnection.h"

#include <algorithm>
#include <string>

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace tuvex::server {

namespace {

// The first words of a statement name it in the log without any of its parameters.
std::string_view Head(const char* sql) {
  std::string_view text(sql);
  return text.substr(0, std::min<std::size_t>(text.size(), 48));
}

}  // namespace

// Two live Statements for the same cached SQL would share one cursor and one set of bindings, so
// the first must be gone before the second starts.
SqliteConnection::Statement::Statement(SqliteConnection& connection, const char* sql)
    : connection_(connection), sql_(sql), statement_(connection.Prepared(sql)) {
  failed_ = statement_ == nullptr;
}

// The statement stays in the cache and is not finalized here. The reset ends the read or write it
// still holds open; clearing drops pointers to text the caller may free next.
SqliteConnection::Statement::~Statement() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

SqliteConnection::Statement& SqliteConnection::Statement::Bind(int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty text is still a text.
  const char* data = text.data() ? text.data() : "";
  // SQLITE_STATIC means SQLite makes no copy: the caller's text must stay alive and unchanged
  // until the statement has finished. Indexes start at 1.
  if (statement_ &&
      sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK) {
    failed_ = true;
  }
  return *this;
}

SqliteConnection::Statement& SqliteConnection::Statement::BindBlob(int index, std::string_view bytes) {
  const char* data = bytes.data() ? bytes.data() : "";
  if (statement_ && sqlite3_bind_blob64(statement_, index, data, bytes.size(), SQLITE_STATIC) != SQLITE_OK) {
    failed_ = true;
  }
  return *this;
}

SqliteConnection::Statement& SqliteConnection::Statement::Bind(int index, int64_t value) {
  if (statement_ && sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

SqliteConnection::Statement& SqliteConnection::Statement::BindNull(int index) {
  if (statement_ && sqlite3_bind_null(statement_, index) != SQLITE_OK) failed_ = true;
  return *this;
}

// False means either no more rows or a failure; failed_ tells them apart. After a failed bind the
// statement is never executed.
bool SqliteConnection::Statement::Step() {
  if (!statement_ || failed_) {
    failed_ = true;
    return false;
  }
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) {
    failed_ = true;
    connection_.LogFailure("statement failed", sql_);
  }
  return false;
}

// For statements that yield no rows: an unexpected row counts as failure too.
bool SqliteConnection::Statement::Run() {
  const bool row = Step();
  return !row && !failed_;
}

// The view points into SQLite's own memory and ends with the next step or reset. The text is
// fetched before its size, since fetching may convert the value and change its length.
std::string_view SqliteConnection::Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (!text) return {};
  return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

// SQL NULL and an empty blob both come back empty; IsNull distinguishes them.
std::string_view SqliteConnection::Statement::Blob(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  if (!bytes) return {};
  return std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t SqliteConnection::Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

bool SqliteConnection::Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file, int busyTimeoutMs,
                                                         int cacheKib) {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out SQLite's own locking, so two threads must not use this connection at the
  // same time.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    platform::LogError("server database {} cannot be opened: {}", file.string(),
                       db ? sqlite3_errmsg(db) : "out of memory");
    // A failed open can still leave a handle that has to be closed; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<SqliteConnection> connection(new SqliteConnection(db));
  sqlite3_busy_timeout(db, busyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);
  // A negative cache_size counts KiB instead of pages: 2048 becomes -2048, which is 2 MiB at any
  // page size.
  const std::string cache = "PRAGMA cache_size=-" + std::to_string(cacheKib);
  if (!connection->Exec(cache.c_str())) return nullptr;
  // WAL lets the check pages read while an upload writes; NORMAL keeps every committed upload
  // across a crash of the server (only a power cut may lose the last few, never tear one).
  if (!connection->Exec("PRAGMA journal_mode=WAL") || !connection->Exec("PRAGMA synchronous=NORMAL") ||
      !connection->Exec("PRAGMA foreign_keys=ON")) {
    return nullptr;
  }
  return connection;
}

SqliteConnection::~SqliteConnection() {
  // sqlite3_close refuses to close while statements are unfinalized, so they go first.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

bool SqliteConnection::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  LogFailure("statement failed", sql);
  return false;
}

int64_t SqliteConnection::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int SqliteConnection::Changes() const { return sqlite3_changes(db_); }

void SqliteConnection::OnCommit(std::function<void(int frames)> hook) {
  commitHook_ = std::move(hook);
  // Replaces SQLite's automatic checkpointing, which uses the same hook, so the log is then copied
  // back only by explicit checkpoints. The hook receives the log's size in pages after a commit.
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int frames) {
        static_cast<SqliteConnection*>(self)->commitHook_(frames);
        return SQLITE_OK;
      },
      this);
}

int SqliteConnection::Checkpoint() {
  int frames = 0;
  int copied = 0;
  const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
  // Returns the frames still to be copied: 120 in the log and 100 copied gives 20. PASSIVE waits
  // for no reader or writer, so a remainder is normal; -1 means the checkpoint did not run
  // through.
  if (code == SQLITE_OK) return std::max(0, frames - copied);
  if (code != SQLITE_BUSY) platform::LogError("server database: checkpoint failed: {}", sqlite3_errmsg(db_));
  return -1;
}

sqlite3_stmt* SqliteConnection::Prepared(const char* sql) {
  if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
  sqlite3_stmt* statement = nullptr;
  // A statement that fails to prepare is not cached, so the next request tries again.
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    LogFailure("statement cannot be prepared", sql);
    return nullptr;
  }
  statements_.emplace(sql, statement);
  return statement;
}

void SqliteConnection::LogFailure(std::string_view what, const char* sql) const {
  // SQLite's message names tables and constraints, never a bound value.
  platform::LogError("server database: {} ({}...): {}", what, Head(sql), sqlite3_errmsg(db_));
}

}  // namespace tuvex::server
