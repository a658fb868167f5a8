#pragma once
// One SQLite connection of the server with its prepared statements kept for reuse: a worker
// thread owns one, so statements are never shared between threads. Only bound parameters
// ever reach SQL; no value is pasted into a statement's text.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace tuvex::server {

class SqliteConnection {
 public:
  // A prepared statement borrowed from the connection's cache for one use; it is reset and its
  // bindings cleared when this goes away. Bound text must outlive the last Step.
  class Statement {
   public:
    Statement(SqliteConnection& connection, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return statement_ != nullptr; }
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::string_view bytes);
    Statement& Bind(int index, int64_t value);
    Statement& BindNull(int index);
    // True while a row is there; false when done or failed (see Failed).
    bool Step();
    // Runs a statement that gives no rows; false (logged) on failure.
    bool Run();
    bool Failed() const { return failed_; }
    std::string_view Text(int column) const;
    std::string_view Blob(int column) const;
    int64_t Int(int column) const;
    bool IsNull(int column) const;

   private:
    SqliteConnection& connection_;
    const char* sql_;
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
  };

  // Opens the file (creating it) in WAL mode with a busy timeout and a page cache of cacheKib;
  // nullptr (logged) on failure.
  static std::unique_ptr<SqliteConnection> Open(const std::filesystem::path& file, int busyTimeoutMs,
                                                int cacheKib = 2048);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs statements without parameters (schema, transactions); false (logged) on failure.
  bool Exec(const char* sql);
  int64_t LastInsertId() const;
  int Changes() const;
  // Called after each commit with the frames now in the write-ahead log.
  void OnCommit(std::function<void(int frames)> hook);
  // Copies what it can of the write-ahead log into the database without waiting for anyone.
  // Gives the frames left uncopied (0: all of them are in, and the next write starts the log
  // over), or -1 when another checkpoint was running or it failed (a failure is logged).
  int Checkpoint();

 private:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  sqlite3_stmt* Prepared(const char* sql);
  void LogFailure(std::string_view what, const char* sql) const;

  sqlite3* db_;
  std::function<void(int)> commitHook_;
  // Keyed by the statement text's address: every statement is a literal in the store's code.
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace tuvex::server
