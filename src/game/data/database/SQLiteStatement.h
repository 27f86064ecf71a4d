#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/database/TableMapping.h"

struct sqlite3;
struct sqlite3_stmt;

namespace game::data {

/// One prepared SQLite statement, finalized when it goes out of scope. Values only ever reach the
/// SQL through bound parameters.
class SQLiteStatement {
 public:
  /// Prepares `sql` on `db`; throws `SQLiteException` with SQLite's message on failure.
  SQLiteStatement(sqlite3* db, const std::string& sql);
  ~SQLiteStatement();
  SQLiteStatement(SQLiteStatement&& other) noexcept;
  SQLiteStatement& operator=(SQLiteStatement&& other) noexcept;
  SQLiteStatement(const SQLiteStatement&) = delete;
  SQLiteStatement& operator=(const SQLiteStatement&) = delete;

  /// Binds the value to the 1-based parameter `index`.
  void Bind(int index, const DbValue& value);
  /// Resets the statement and binds `values` to parameters 1, 2, ...
  void BindAll(const std::vector<DbValue>& values);
  /// Runs to the next row: true when a row is ready, false when done; throws on an error.
  bool Step();
  /// Makes the statement ready to run again and clears its bindings.
  void Reset();

  int ColumnCount() const;
  std::string ColumnName(int index) const;
  /// The value of result column `index` (0-based) of the current row.
  DbValue ColumnValue(int index) const;
  std::int64_t ColumnInt64(int index) const;
  std::string ColumnText(int index) const;

  const std::string& Sql() const { return sql_; }
  /// True when running the statement cannot change the file (reads, and transaction control).
  bool ReadOnly() const;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  std::string sql_;
};

}  // namespace game::data
