/*
 * Keeps one compiled SQLite statement and the connection it belongs to, and turns SQLite's result
 * codes into SQLiteException. Callers bind values, call Step until it returns false, and read
 * columns while a row is ready. BindAll resets first, so one object can run many times with fresh
 * values. The statement pointer has a single owner: moving transfers it and leaves null behind.
 */
#include "game/data/database/SQLiteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "game/data/database/SQLiteException.h"

namespace game::data {

SQLiteStatement::SQLiteStatement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
  int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    // The text and code are copied before finalizing, because later calls on the connection may
    // replace them. A throwing constructor gets no destructor call, so the cleanup happens here.
    std::string message = sqlite3_errmsg(db);
    int extended = sqlite3_extended_errcode(db);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw SQLiteException(extended, message + " in: " + sql);
  }
}

SQLiteStatement::~SQLiteStatement() {
  if (stmt_) sqlite3_finalize(stmt_);
}

SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)), sql_(std::move(other.sql_)) {}

SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&& other) noexcept {
  if (this != &other) {
    // Releases the statement held so far, which would otherwise leak; the self-assignment test
    // keeps it from finalizing the one being moved.
    if (stmt_) sqlite3_finalize(stmt_);
    db_ = other.db_;
    stmt_ = std::exchange(other.stmt_, nullptr);
    sql_ = std::move(other.sql_);
  }
  return *this;
}

void SQLiteStatement::Bind(int index, const DbValue& value) {
  int rc = SQLITE_OK;
  if (auto* i = std::get_if<std::int64_t>(&value)) {
    rc = sqlite3_bind_int64(stmt_, index, *i);
  } else if (auto* d = std::get_if<double>(&value)) {
    rc = sqlite3_bind_double(stmt_, index, *d);
  } else if (auto* s = std::get_if<std::string>(&value)) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the value may be destroyed before Step runs.
    rc = sqlite3_bind_text64(stmt_, index, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  } else {
    rc = sqlite3_bind_null(stmt_, index);
  }
  if (rc != SQLITE_OK)
    throw SQLiteException(rc, std::string(sqlite3_errstr(rc)) + " binding a value in: " + sql_);
}

void SQLiteStatement::BindAll(const std::vector<DbValue>& values) {
  // SQLite refuses to bind to a statement that is mid-run. Clearing also leaves parameters beyond
  // `values` null instead of keeping an earlier run's values.
  Reset();
  for (std::size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i + 1), values[i]);
}

bool SQLiteStatement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  int extended = sqlite3_extended_errcode(db_);
  std::string message = sqlite3_errmsg(db_);
  // Resets only after the error has been read, so the statement can be run again.
  sqlite3_reset(stmt_);
  throw SQLiteException(extended, message);
}

void SQLiteStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

bool SQLiteStatement::ReadOnly() const { return sqlite3_stmt_readonly(stmt_) != 0; }

int SQLiteStatement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string SQLiteStatement::ColumnName(int index) const {
  const char* name = sqlite3_column_name(stmt_, index);
  return name ? name : "";
}

DbValue SQLiteStatement::ColumnValue(int index) const {
  switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, index));
    case SQLITE_FLOAT:
      return sqlite3_column_double(stmt_, index);
    case SQLITE_NULL:
      return nullptr;
    // Text and blobs both end here, read as text.
    default:
      return ColumnText(index);
  }
}

std::int64_t SQLiteStatement::ColumnInt64(int index) const { return sqlite3_column_int64(stmt_, index); }

std::string SQLiteStatement::ColumnText(int index) const {
  const unsigned char* text = sqlite3_column_text(stmt_, index);
  if (!text) return {};
  // The length is asked for after the text, so it counts the UTF-8 bytes just produced and keeps
  // embedded zero bytes.
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
}

}  // namespace game::data
