/*
 * Turns row objects and JSON rows into SQL on one SQLite handle, and result rows back into
 * objects. The mapping supplies the table and column names, and values travel as bound parameters.
 * Whole-row writes reuse one prepared statement per mapping and kind, while free SQL is prepared
 * for each call. Writes pass through BeforeWrite first, so a surrounding transaction can open
 * before the statement runs. Inserts and whole-row updates raise their events once the outcome is
 * known.
 */
#include "game/data/database/SQLiteConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/data/database/GameTables.h"
#include "game/data/database/SQLiteException.h"

namespace game::data {
namespace {

// Adds the quotes without escaping, so a name must not contain a double quote itself.
std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// SQLite matches column names without regard to ASCII case, so a migration has to compare them the
// same way or it would try to add a column that exists. The cast matters because tolower is
// undefined for negative char values.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Update and delete find their row by its key, so a mapping without one is rejected before any SQL
// is built.
const TableMapping::Column& RequirePK(const TableMapping& mapping, const char* verb) {
  const auto* pk = mapping.PK();
  if (!pk) throw std::invalid_argument(std::string(verb) + " " + mapping.TableName() + ": it has no PK");
  return *pk;
}

}  // namespace

SQLiteConnection::SQLiteConnection(const std::string& databasePath, int openFlags, bool storeDateTimeAsTicks)
    : databasePath_(databasePath), storeDateTimeAsTicks_(storeDateTimeAsTicks) {
  // SQLite would accept an empty name and open a temporary database that vanishes on close.
  if (databasePath.empty()) throw std::invalid_argument("Must be specified: databasePath");
  int rc = sqlite3_open_v2(databasePath.c_str(), &db_, openFlags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the detailed code and must be
    // closed. The code is read before the close, and the close happens here because the destructor
    // does not run when a constructor throws.
    int extended = db_ ? sqlite3_extended_errcode(db_) : rc;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SQLiteException(extended,
                          "Could not open database file: " + databasePath + " (" + std::to_string(rc) + ")");
  }
  // Without extended codes a null in a required column would look like any other constraint
  // failure, and RethrowWriteError could not recognise it.
  sqlite3_extended_result_codes(db_, 1);
  // A locked database is retried for up to about 100 milliseconds before the call reports busy.
  sqlite3_busy_timeout(db_, 100);
}

SQLiteConnection::~SQLiteConnection() {
  // The member map would otherwise outlive this body, and sqlite3_close_v2 keeps the connection
  // open until its last statement is finalised.
  statements_.clear();
  if (db_) sqlite3_close_v2(db_);
}

CreateTableResult SQLiteConnection::CreateTable(const TableMapping& mapping, CreateFlags) {
  const std::string& table = mapping.TableName();
  bool existed = TableExists(table);
  if (!existed) {
    std::string sql = "create table " + Quoted(table) + "(\n";
    bool first = true;
    for (const auto& c : mapping.Columns()) {
      sql += first ? "" : ",\n";
      first = false;
      sql += c.Declaration();
    }
    sql += ")";
    Execute(sql);
  } else {
    // Older saves gain the columns of newer row classes; their rows keep their data.
    auto existing = TableColumns(table);
    // Migration only adds columns; a stored column that the mapping no longer names is left in
    // place.
    for (const auto& c : mapping.Columns()) {
      bool found = false;
      for (const auto& [name, type] : existing) found = found || EqualsIgnoreCase(name, c.Name());
      if (!found) Execute("alter table " + Quoted(table) + " add column " + c.Declaration());
    }
  }
  // Runs after the columns exist, for new and migrated tables alike, and may be repeated. The
  // index is named after table and column, as in "PlayerDataModel_id". Creating it fails if stored
  // rows already share a value.
  for (const auto& c : mapping.Columns()) {
    if (c.IsUnique()) {
      Execute("create unique index if not exists " + Quoted(table + "_" + c.Name()) + " on " + Quoted(table) +
              "(" + Quoted(c.Name()) + ")");
    }
  }
  return existed ? CreateTableResult::Migrated : CreateTableResult::Created;
}

// The cached statements refer to the table, so they go first; a new StatementKind needs its own
// erase here.
int SQLiteConnection::DropTable(const TableMapping& mapping) {
  statements_.erase({&mapping, StatementKind::Insert});
  statements_.erase({&mapping, StatementKind::InsertOrReplace});
  statements_.erase({&mapping, StatementKind::Update});
  statements_.erase({&mapping, StatementKind::Delete});
  return Execute("drop table if exists " + Quoted(mapping.TableName()));
}

// The key holds the mapping's address, so a mapping must stay in place while the connection lives.
// Map nodes do not move, so the returned reference holds until DropTable or destruction.
// Placeholders follow the mapping's column order, and callers must bind in that order.
SQLiteStatement& SQLiteConnection::CachedStatement(const TableMapping& mapping, StatementKind kind) {
  auto key = std::make_pair(&mapping, kind);
  auto it = statements_.find(key);
  if (it != statements_.end()) return it->second;

  const std::string table = Quoted(mapping.TableName());
  std::string sql;
  switch (kind) {
    case StatementKind::Insert:
    case StatementKind::InsertOrReplace: {
      std::string names, params;
      for (const auto& c : mapping.Columns()) {
        // A plain insert leaves the generated key to SQLite; a replace keeps it, because the key
        // decides which row is replaced.
        if (kind == StatementKind::Insert && c.IsAutoInc()) continue;
        names += (names.empty() ? "" : ",") + Quoted(c.Name());
        params += params.empty() ? "?" : ",?";
      }
      sql = std::string(kind == StatementKind::Insert ? "insert" : "insert or replace") + " into " + table;
      // A table whose only column is the generated key has nothing to list, and empty parentheses
      // would not be valid SQL.
      sql += names.empty() ? " default values" : "(" + names + ") values (" + params + ")";
      break;
    }
    case StatementKind::Update: {
      const auto& pk = RequirePK(mapping, "Cannot update");
      std::string sets;
      for (const auto& c : mapping.Columns()) {
        if (c.IsPK()) continue;
        sets += (sets.empty() ? "" : ",") + Quoted(c.Name()) + " = ?";
      }
      // A table with only a key column assigns the key to itself, which keeps the statement valid
      // and still counts the matching row.
      if (sets.empty()) sets = Quoted(pk.Name()) + " = " + Quoted(pk.Name());
      // The key's placeholder comes last, which is why UpdateRow appends the key after the other
      // values.
      sql = "update " + table + " set " + sets + " where " + Quoted(pk.Name()) + " = ?";
      break;
    }
    case StatementKind::Delete: {
      const auto& pk = RequirePK(mapping, "Cannot delete");
      sql = "delete from " + table + " where " + Quoted(pk.Name()) + " = ?";
      break;
    }
  }
  return statements_.emplace(key, SQLiteStatement(db_, sql)).first->second;
}

// Never returns. For a not-null violation it names the required columns whose value in the object
// is null; any other error is thrown on unchanged.
void SQLiteConnection::RethrowWriteError(const TableMapping& mapping, const void* obj,
                                         const SQLiteException& e) {
  if (e.Result() == SQLITE_CONSTRAINT_NOTNULL) {
    std::vector<std::string> columns;
    std::string names;
    for (const auto& c : mapping.Columns()) {
      if (!c.IsNullable() && obj && std::holds_alternative<std::nullptr_t>(c.GetValue(obj))) {
        columns.push_back(c.Name());
        names += (names.empty() ? "" : ", ") + c.Name();
      }
    }
    throw NotNullConstraintViolationException(e.Result(), std::string(e.what()) + " (" + names + ")",
                                              columns);
  }
  throw e;
}

int SQLiteConnection::InsertRow(const TableMapping& mapping, void* obj, bool orReplace) {
  if (!obj) return 0;
  int count = 0;
  try {
    BeforeWrite();
    auto& stmt = CachedStatement(mapping, orReplace ? StatementKind::InsertOrReplace : StatementKind::Insert);
    std::vector<DbValue> values;
    for (const auto& c : mapping.Columns()) {
      // Skips the same column as the cached insert statement, so values and placeholders stay
      // paired.
      if (!orReplace && c.IsAutoInc()) continue;
      values.push_back(c.GetValue(obj));
    }
    stmt.BindAll(values);
    stmt.Step();
    // Read before the events go out, since a listener that writes would change the connection's
    // count.
    count = sqlite3_changes(db_);
    stmt.Reset();
  } catch (const SQLiteException& e) {
    // Listeners hear of the failure before the exception leaves; the call below does not return,
    // so the code after the catch runs only on success.
    OnInsertDataListener.Raise(false, nullptr, std::string(), std::string());
    RethrowWriteError(mapping, obj, e);
  }
  const auto* pk = mapping.PK();
  // The generated key is stored before the event, so listeners see the final one: a row inserted
  // with key 0 and given rowid 7 is announced as 7.
  if (pk && pk->IsAutoInc() && !orReplace) pk->SetValue(obj, static_cast<std::int64_t>(LastInsertRowId()));
  OnInsertDataListener.Raise(true, obj, mapping.TableName(),
                             pk ? DbValueText(pk->GetValue(obj)) : std::string());
  return count;
}

int SQLiteConnection::UpdateRow(const TableMapping& mapping, const void* obj) {
  if (!obj) return 0;
  const auto& pk = RequirePK(mapping, "Cannot update");
  int count = 0;
  try {
    BeforeWrite();
    auto& stmt = CachedStatement(mapping, StatementKind::Update);
    std::vector<DbValue> values;
    for (const auto& c : mapping.Columns()) {
      if (!c.IsPK()) values.push_back(c.GetValue(obj));
    }
    values.push_back(pk.GetValue(obj));
    stmt.BindAll(values);
    stmt.Step();
    count = sqlite3_changes(db_);
    stmt.Reset();
  } catch (const SQLiteException& e) {
    OnUpdateDataListener.Raise(false, nullptr, std::string(), std::string());
    RethrowWriteError(mapping, obj, e);
  }
  // Success means that the statement ran; the event is also raised when no row had the key and the
  // count is 0.
  OnUpdateDataListener.Raise(true, obj, mapping.TableName(), DbValueText(pk.GetValue(obj)));
  return count;
}

int SQLiteConnection::DeleteRow(const TableMapping& mapping, const void* obj) {
  if (!obj) return 0;
  const auto& pk = RequirePK(mapping, "Cannot delete");
  // There is no catch here, so a failure goes straight to the caller.
  BeforeWrite();
  auto& stmt = CachedStatement(mapping, StatementKind::Delete);
  stmt.BindAll({pk.GetValue(obj)});
  stmt.Step();
  int count = sqlite3_changes(db_);
  stmt.Reset();
  return count;
}

int SQLiteConnection::DeleteAll(const TableMapping& mapping) {
  OnDeleteDataListener.Raise(true, mapping.TableName(), std::string(), true);
  return Execute("delete from " + Quoted(mapping.TableName()));
}

int SQLiteConnection::DeleteAll(const std::string& tableName) {
  const TableMapping* mapping = FindGameTable(tableName);
  if (!mapping) throw std::invalid_argument("DeleteAll: \"" + tableName + "\" is not a table of the game");
  return DeleteAll(*mapping);
}

nlohmann::json SQLiteConnection::QueryJson(const TableMapping& mapping) {
  nlohmann::json rows = nlohmann::json::array();
  // Without an explicit order SQLite may return rows in any sequence; rowid makes the export
  // repeatable.
  ForEachRow("select * from " + Quoted(mapping.TableName()) + " order by rowid", {},
             [&](const SQLiteStatement& stmt) {
               nlohmann::json row = nlohmann::json::object();
               // Every mapped column appears, at its default when an older file lacks it.
               for (const auto& c : mapping.Columns())
                 row[c.Name()] = c.Type() == ColumnType::Varchar ? nlohmann::json("") : nlohmann::json(0);
               for (int i = 0; i < stmt.ColumnCount(); ++i) {
                 const auto* c = mapping.FindColumn(stmt.ColumnName(i));
                 // Columns that exist only in the file are left out of the export.
                 if (!c) continue;
                 DbValue v = stmt.ColumnValue(i);
                 // The mapped type decides the JSON kind, not the stored value's type, because
                 // SQLite columns can hold values of other types.
                 if (c->Type() == ColumnType::Varchar) {
                   row[c->Name()] = detail::DbValueToString(v);
                 } else if (c->Type() == ColumnType::Float) {
                   row[c->Name()] = detail::DbValueToDouble(v);
                 } else {
                   row[c->Name()] = detail::DbValueToInt64(v);
                 }
               }
               rows.push_back(std::move(row));
             });
  return rows;
}

int SQLiteConnection::InsertOrReplaceJson(const TableMapping& mapping, const nlohmann::json& row) {
  if (!row.is_object())
    throw std::invalid_argument("A row of " + mapping.TableName() + " must be a JSON object");
  // The same rule as a row object filled from JSON, so a restored row holds the same values whichever
  // way it comes in; an absent member is the column's empty value, as null is.
  std::vector<DbValue> values;
  // Conversion happens outside the try block, so a member of the wrong kind throws without raising
  // an insert event. Every column gets a value, the generated key included, to match the replace
  // statement.
  for (const auto& c : mapping.Columns()) {
    auto it = row.find(c.Name());
    values.push_back(mapping.ValueFromJson(c, it == row.end() ? nlohmann::json() : *it));
  }
  int count = 0;
  try {
    BeforeWrite();
    auto& stmt = CachedStatement(mapping, StatementKind::InsertOrReplace);
    stmt.BindAll(values);
    stmt.Step();
    count = sqlite3_changes(db_);
    stmt.Reset();
  } catch (const SQLiteException& e) {
    OnInsertDataListener.Raise(false, nullptr, std::string(), std::string());
    throw;
  }
  const auto* pk = mapping.PK();
  std::string key;
  if (pk) {
    // values runs parallel to Columns(), so the key's position there gives the key that was
    // written.
    for (std::size_t i = 0; i < mapping.Columns().size(); ++i) {
      if (&mapping.Columns()[i] == pk) key = DbValueText(values[i]);
    }
  }
  // A JSON row has no row object, so the event carries none.
  OnInsertDataListener.Raise(true, nullptr, mapping.TableName(), key);
  return count;
}

int SQLiteConnection::Execute(const std::string& sql, const std::vector<DbValue>& args) {
  SQLiteStatement stmt(db_, sql);
  // Known only once the statement is prepared; a plain select therefore does not trigger the hook.
  if (!stmt.ReadOnly()) BeforeWrite();
  stmt.BindAll(args);
  while (stmt.Step()) {
  }
  // SQLite changes this count only on insert, update and delete, so after other statements, such
  // as create table, it still shows an earlier write.
  return sqlite3_changes(db_);
}

DbValue SQLiteConnection::ExecuteScalar(const std::string& sql, const std::vector<DbValue>& args) {
  SQLiteStatement stmt(db_, sql);
  if (!stmt.ReadOnly()) BeforeWrite();
  stmt.BindAll(args);
  // Takes one step only; any further rows are dropped with the local statement.
  if (!stmt.Step() || stmt.ColumnCount() == 0) return nullptr;
  return stmt.ColumnValue(0);
}

// The statement passed to onRow moves on after each call, so a callback must copy what it wants to
// keep.
void SQLiteConnection::ForEachRow(const std::string& sql, const std::vector<DbValue>& args,
                                  const std::function<void(const SQLiteStatement&)>& onRow) {
  SQLiteStatement stmt(db_, sql);
  if (!stmt.ReadOnly()) BeforeWrite();
  stmt.BindAll(args);
  while (stmt.Step()) onRow(stmt);
}

void SQLiteConnection::ReadRow(const TableMapping& mapping, const SQLiteStatement& stmt, void* obj) const {
  for (int i = 0; i < stmt.ColumnCount(); ++i) {
    const auto* c = mapping.FindColumn(stmt.ColumnName(i));
    // Unknown result columns are skipped, and fields without a result column keep their value,
    // which is why Query starts each row from defaults.
    if (c) c->SetValue(obj, stmt.ColumnValue(i));
  }
}

bool SQLiteConnection::TableExists(const std::string& tableName) {
  DbValue v =
      ExecuteScalar("select count(*) from sqlite_master where type = 'table' and name = ?", {tableName});
  return detail::DbValueToInt64(v) > 0;
}

std::vector<std::pair<std::string, std::string>> SQLiteConnection::TableColumns(
    const std::string& tableName) {
  std::vector<std::pair<std::string, std::string>> columns;
  ForEachRow("select name, type from pragma_table_info(?)", {tableName}, [&](const SQLiteStatement& stmt) {
    columns.emplace_back(stmt.ColumnText(0), stmt.ColumnText(1));
  });
  return columns;
}

// Belongs to the connection, not to a table, so it must be read before another insert runs.
std::int64_t SQLiteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int SQLiteConnection::Changes() const { return sqlite3_changes(db_); }

// SQLite turns autocommit off while a transaction is open, so 0 means that one is.
bool SQLiteConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void SQLiteConnection::BeforeWrite() {
  // The hook may itself run statements on this connection; the flag stops those from calling it
  // again without end.
  if (!onBeforeWrite || inBeforeWrite_) return;
  inBeforeWrite_ = true;
  try {
    onBeforeWrite();
  } catch (...) {
    // Left set, the flag would silence the hook for every later write after one failure.
    inBeforeWrite_ = false;
    throw;
  }
  inBeforeWrite_ = false;
}

}  // namespace game::data

namespace game::data {

// A new row with a generated key still at 0 normally matches nothing, so it is inserted and
// receives its key; saving the same object again finds that key and updates.
int SQLiteConnection::UpdateOrInsertRow(const TableMapping& mapping, void* obj) {
  if (!obj) return 0;
  const auto& pk = RequirePK(mapping, "Cannot update");
  DbValue count = ExecuteScalar(
      "select count(*) from " + Quoted(mapping.TableName()) + " where " + Quoted(pk.Name()) + " = ?",
      {pk.GetValue(obj)});
  if (detail::DbValueToInt64(count) == 1) return UpdateRow(mapping, obj);
  return InsertRow(mapping, obj, false);
}

}  // namespace game::data
