#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/data/database/ChangeEvent.h"
#include "game/data/database/SQLiteException.h"
#include "game/data/database/SQLiteStatement.h"
#include "game/data/database/TableMapping.h"

struct sqlite3;

namespace game::data {

template <class T>
class TableQuery;

/// A row class: a plain struct that names its table mapping through a static `Mapping()`.
template <class T>
concept MappedRow = requires {
  { T::Mapping() } -> std::same_as<const TableMapping&>;
};

/// Flags of `CreateTable`; the game passes `None`: no implicit keys or indexes.
enum class CreateFlags { None = 0 };

/// What `CreateTable` did.
enum class CreateTableResult { Created, Migrated };

/// The open database and the object mapping on it: each row class is a table named after the
/// class, each of its fields a column. Table and column names come only from the mappings; every
/// value is a bound parameter. Change events are raised after inserts, updates and delete-alls.
class SQLiteConnection {
 public:
  /// Read-write with create, the flags the game opens its file with (value 6).
  static constexpr int kOpenReadWriteCreate = 0x00000002 | 0x00000004;

  /// Opens the database at `databasePath`; an empty path throws `std::invalid_argument`
  /// "Must be specified", a failure `SQLiteException` "Could not open database file: ...".
  explicit SQLiteConnection(const std::string& databasePath, int openFlags = kOpenReadWriteCreate,
                            bool storeDateTimeAsTicks = false);
  ~SQLiteConnection();
  SQLiteConnection(const SQLiteConnection&) = delete;
  SQLiteConnection& operator=(const SQLiteConnection&) = delete;

  const std::string& DatabasePath() const { return databasePath_; }
  /// Dates would be stored as text; no row class has a date column.
  bool StoreDateTimeAsTicks() const { return storeDateTimeAsTicks_; }

  /// The mapping of a row class (built once, shared).
  template <MappedRow T>
  static const TableMapping& GetMapping() {
    return T::Mapping();
  }

  /// Creates the table if it is missing, adds the mapped columns an older table lacks (its rows
  /// keep their data) and creates the unique indexes.
  CreateTableResult CreateTable(const TableMapping& mapping, CreateFlags flags = CreateFlags::None);
  template <MappedRow T>
  CreateTableResult CreateTable(CreateFlags flags = CreateFlags::None) {
    return CreateTable(T::Mapping(), flags);
  }
  /// Drops the table if it exists.
  int DropTable(const TableMapping& mapping);
  template <MappedRow T>
  int DropTable() {
    return DropTable(T::Mapping());
  }

  /// A query over every row of `T`'s table; nothing runs until it is counted or read.
  template <MappedRow T>
  TableQuery<T> Table();

  /// Inserts the row (without an auto-increment key, which is written back); raises the insert event.
  template <MappedRow T>
  int Insert(T& obj) {
    return InsertRow(T::Mapping(), &obj, false);
  }
  template <MappedRow T>
  int Insert(T* obj) {
    return obj ? Insert(*obj) : 0;
  }
  template <MappedRow T>
  int Insert(const std::shared_ptr<T>& obj) {
    return Insert(obj.get());
  }
  /// Inserts the row with every column, replacing a row with the same key; raises the insert event.
  template <MappedRow T>
  int InsertOrReplace(T& obj) {
    return InsertRow(T::Mapping(), &obj, true);
  }
  template <MappedRow T>
  int InsertOrReplace(const std::shared_ptr<T>& obj) {
    return obj ? InsertOrReplace(*obj) : 0;
  }
  /// Writes every non-key column onto the row with the object's key; the result is the number of
  /// rows changed (0 when no row has the key). Raises the update event.
  template <MappedRow T>
  int Update(const T& obj) {
    return UpdateRow(T::Mapping(), &obj);
  }
  template <MappedRow T>
  int Update(const T* obj) {
    return obj ? Update(*obj) : 0;
  }
  template <MappedRow T>
  int Update(const std::shared_ptr<T>& obj) {
    return Update(obj.get());
  }
  /// The save of a row of a multi-row table: counts the rows with the object's key; exactly one
  /// means update, anything else insert. Returns the rows written.
  template <MappedRow T>
  int UpdateOrInsert(T& obj) {
    return UpdateOrInsertRow(T::Mapping(), &obj);
  }
  template <MappedRow T>
  int UpdateOrInsert(const std::shared_ptr<T>& obj) {
    return obj ? UpdateOrInsert(*obj) : 0;
  }
  /// Deletes the row with the object's key; raises no event.
  template <MappedRow T>
  int Delete(const T& obj) {
    return DeleteRow(T::Mapping(), &obj);
  }
  template <MappedRow T>
  int Delete(const std::shared_ptr<T>& obj) {
    return obj ? Delete(*obj) : 0;
  }
  /// Raises the delete event, then deletes every row of `T`'s table.
  template <MappedRow T>
  int DeleteAll() {
    return DeleteAll(T::Mapping());
  }
  int DeleteAll(const TableMapping& mapping);
  /// The same for a table given by name; only the game's mapped tables are accepted
  /// (`std::invalid_argument` otherwise), so a name received from outside never reaches SQL.
  int DeleteAll(const std::string& tableName);

  /// Runs a select and maps each result row to a new `T` (columns matched to fields by name).
  template <MappedRow T>
  std::vector<T> Query(const std::string& sql, const std::vector<DbValue>& args = {}) {
    std::vector<T> rows;
    ForEachRow(sql, args, [&](const SQLiteStatement& stmt) {
      T row = T();
      ReadRow(T::Mapping(), stmt, &row);
      rows.push_back(std::move(row));
    });
    return rows;
  }

  // Untyped forms for code that works on any mapped table through its mapping.
  int InsertRow(const TableMapping& mapping, void* obj, bool orReplace);
  int UpdateRow(const TableMapping& mapping, const void* obj);
  int DeleteRow(const TableMapping& mapping, const void* obj);
  int UpdateOrInsertRow(const TableMapping& mapping, void* obj);
  /// Every row of the table as JSON objects (`TableMapping::ToJson` form), in table order.
  nlohmann::json QueryJson(const TableMapping& mapping);
  /// Inserts or replaces one row given as a JSON object, each member converted by
  /// `TableMapping::ValueFromJson` (which throws for a member of the wrong kind, before anything is
  /// written); absent members are 0 or empty text.
  int InsertOrReplaceJson(const TableMapping& mapping, const nlohmann::json& row);

  /// Runs a statement that returns no rows; the result is the changed-rows count.
  int Execute(const std::string& sql, const std::vector<DbValue>& args = {});
  /// The first column of the first result row (null when there is none).
  DbValue ExecuteScalar(const std::string& sql, const std::vector<DbValue>& args = {});
  /// Calls `onRow` for every result row of a select.
  void ForEachRow(const std::string& sql, const std::vector<DbValue>& args,
                  const std::function<void(const SQLiteStatement&)>& onRow);
  /// Stores the columns of the current result row into the row object, by column name.
  void ReadRow(const TableMapping& mapping, const SQLiteStatement& stmt, void* obj) const;

  /// Whether a table of that name exists in the file.
  bool TableExists(const std::string& tableName);
  /// The names and declared types of a table's columns, as the file holds them.
  std::vector<std::pair<std::string, std::string>> TableColumns(const std::string& tableName);

  std::int64_t LastInsertRowId() const;
  int Changes() const;
  sqlite3* Handle() const { return db_; }
  /// True while a transaction is open on the connection (its writes are not in the file yet).
  bool InTransaction() const;

  /// Called before every write and before an explicit transaction starts; the frame's transaction
  /// (`FrameTransaction`) opens itself here, so the write joins it. Empty: every write is its own.
  std::function<void()> onBeforeWrite;
  /// Runs `onBeforeWrite` (not again for the statements it runs itself); the connection's writes call
  /// it first, and so does `SQLiteTransaction`.
  void BeforeWrite();

  /// Raised after every insert: success, row (null on failure), table name, key as text.
  ChangeEvent<bool, const void*, const std::string&, const std::string&> OnInsertDataListener;
  /// Raised after every update of a whole row, with the same arguments.
  ChangeEvent<bool, const void*, const std::string&, const std::string&> OnUpdateDataListener;
  /// Raised by the delete-alls before the rows go: success, table name, key ("" ), delete-all.
  ChangeEvent<bool, const std::string&, const std::string&, bool> OnDeleteDataListener;

 private:
  enum class StatementKind { Insert, InsertOrReplace, Update, Delete };
  SQLiteStatement& CachedStatement(const TableMapping& mapping, StatementKind kind);
  [[noreturn]] void RethrowWriteError(const TableMapping& mapping, const void* obj, const SQLiteException& e);

  sqlite3* db_ = nullptr;
  bool inBeforeWrite_ = false;
  std::string databasePath_;
  bool storeDateTimeAsTicks_ = false;
  std::map<std::pair<const TableMapping*, StatementKind>, SQLiteStatement> statements_;
};

}  // namespace game::data

#include "game/data/database/TableQuery.h"

namespace game::data {

template <MappedRow T>
TableQuery<T> SQLiteConnection::Table() {
  return TableQuery<T>(*this);
}

}  // namespace game::data
