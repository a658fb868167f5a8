#pragma once
// Reads a tuvex-server database the way the end-to-end tests check what the server stored: read
// only, once the server has stopped (or between its writes), every column as text.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tuvex::test {

// The rows of sql, each column as text ("" for NULL); the parameters bind to its "?"s in order.
// No rows when the database cannot be opened or the statement does not prepare.
inline std::vector<std::vector<std::string>> Query(const std::filesystem::path& db, const std::string& sql,
                                                   const std::vector<std::string>& parameters = {}) {
  std::vector<std::vector<std::string>> rows;
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(handle);
    return rows;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
    for (size_t i = 0; i < parameters.size(); ++i)
      sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, i));
        row.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement, i)) : "");
      }
      rows.push_back(std::move(row));
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(handle);
  return rows;
}

// The field of that name in the player's record as the server stored it last ("" when none).
inline std::string LastStoredField(const std::filesystem::path& db, const std::string& name) {
  const auto rows =
      Query(db, "SELECT CAST(substr(value, 1, length) AS TEXT) FROM record_fields WHERE name = ?", {name});
  return rows.empty() ? std::string() : rows.back().front();
}

}  // namespace tuvex::test
