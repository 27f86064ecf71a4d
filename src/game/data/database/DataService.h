#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/database/FrameTransaction.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/SQLiteTransaction.h"

namespace game::data {

struct ZoneDBModel;

/// The packaged database could not be copied out: nothing usable was written.
class DatabaseFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Makes the player's database file available in the app data folder (copied from the packaged
/// one on the first start) and holds the run's connection to it. Lockable, so the player manager's
/// row saves can hold it while they write (`std::lock_guard lock(*ds)`).
///
/// Durability: the file is kept in write-ahead-log mode with `synchronous=NORMAL`. A save that was
/// committed survives a crash or kill of the game; only a power loss (or a crash of the system) can
/// roll back the last commits, never damage the file. The writes of one frame are one transaction
/// (`FrameTransaction`), committed at the end of the frame. The log lives beside the file as
/// "<name>-wal" and "<name>-shm": code that copies, moves or deletes the database file must treat
/// the three files as one (or close the connection first, which folds the log into the file).
///
/// Code outside the database folder reads and writes through the named operations below (and those
/// of the row classes), never through the connection: table and column names come from the row
/// classes' mappings, every value is a bound parameter, and each write joins the frame's transaction
/// as any write on the connection does.
class DataService {
 public:
  /// Copies the packaged `DatabaseName` out when the data folder has no such file, or when the file
  /// there is damaged (see `MakeAvailable`), then opens it and puts it in write-ahead-log mode. A
  /// packaged copy that can't be read or isn't an SQLite database throws `DatabaseFileError`. A file that
  /// cannot take that mode (a file system without shared memory, say) stays in its own mode with full syncs,
  /// as safe but slower, and says so on stderr and in the log.
  explicit DataService(const std::string& DatabaseName);
  /// Commits the frame's saves still open, then closes the file.
  ~DataService();
  DataService(const DataService&) = delete;
  DataService& operator=(const DataService&) = delete;

  /// The run's connection.
  SQLiteConnection _connection;

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

  /// The file's place: the data folder and the name joined with "/".
  static std::filesystem::path DatabasePath(const std::string& DatabaseName);
  /// Ensures a sound file exists at its place and gives it owner-only permissions. An existing file is
  /// checked first, without writing to it (`DatabaseFileCheck::RunOnSave`: damage, the packaged copy's tables
  /// and player row); a damaged one, or a folder, a symbolic link (moved as the link, its target left
  /// untouched) or anything else that is not a plain file in its place, is moved aside to
  /// "<name>.damaged-<UTC time>" with its log, index and journal beside it (kept, never deleted), and
  /// the player is told in one line on stderr. A missing or moved file is replaced by the packaged one,
  /// copied atomically (any log or journal a former file left beside it is removed first). Returns the
  /// path; throws `DatabaseFileError` when no sound file can be put there.
  static std::filesystem::path MakeAvailable(const std::string& DatabaseName);
  /// The files that make up the database beside `path`, the file itself first: "-wal", "-shm" and
  /// "-journal" follow.
  static std::vector<std::filesystem::path> DatabaseFiles(const std::filesystem::path& path);
  /// True when the file is in write-ahead-log mode.
  bool UsesWriteAheadLog() const { return writeAheadLog_; }
  /// Where the service's messages go ("Database written", "Final PATH: ..."); none by default.
  static void SetLog(std::function<void(const std::string&)> log);

  /// The path of the open file.
  const std::string& FilePath() const { return _connection.DatabasePath(); }
  /// Creates or updates each start-up table (`CreatedTables`) on its own; one that fails is skipped.
  void CreateStartupTables();
  /// Reads which game tables (`GameTables`) the file lacks: their names joined by ", ", empty when none.
  std::string MissingTables();

  /// Starts a transaction (a savepoint of the frame's during a frame) that rolls back unless committed.
  SQLiteTransaction BeginTransaction() { return SQLiteTransaction(_connection); }
  /// True while a transaction (the frame's or another) holds writes not yet in the file.
  bool InTransaction() const { return _connection.InTransaction(); }

  /// Reads every row of `T`'s table, in table order.
  template <MappedRow T>
  std::vector<T> ReadAll() {
    return _connection.Table<T>().ToList();
  }
  /// Reads the first row of `T`'s table, if it has one.
  template <MappedRow T>
  std::optional<T> ReadFirst() {
    return _connection.Table<T>().FirstOrDefault();
  }
  /// Reads the first row of `T`'s table; when it has none, inserts `fresh` and returns it.
  template <MappedRow T>
  std::shared_ptr<T> FirstOrInsert(T fresh) {
    if (auto row = ReadFirst<T>()) return std::make_shared<T>(std::move(*row));
    auto row = std::make_shared<T>(std::move(fresh));
    _connection.Insert(*row);
    return row;
  }
  /// Inserts the row (an auto-increment key is written back into it); returns the rows written.
  template <MappedRow T>
  int Insert(T& row) {
    return _connection.Insert(row);
  }
  /// Inserts the row only when `T`'s table holds none; true when it did.
  template <MappedRow T>
  bool InsertIfEmpty(T& row) {
    if (_connection.Table<T>().Count() != 0) return false;
    _connection.Insert(row);
    return true;
  }
  /// Writes the row onto the stored row with its key; returns the rows changed (0 when none has the key).
  template <MappedRow T>
  int Update(const T& row) {
    return _connection.Update(row);
  }
  /// Writes each row onto the stored row with its key, in order, in one transaction.
  template <MappedRow T>
  void UpdateAll(const std::vector<T>& rows) {
    SQLiteTransaction transaction(_connection);
    for (const T& row : rows) _connection.Update(row);
    transaction.Commit();
  }
  /// Writes a copy of the row by its key: an update when exactly one row has the key, else an insert.
  template <MappedRow T>
  int SaveRow(const T& row) {
    T copy = row;
    return _connection.UpdateOrInsert(copy);
  }
  /// Deletes every row of `T`'s table (raising the delete event first); returns the rows deleted.
  template <MappedRow T>
  int DeleteAll() {
    return _connection.DeleteAll<T>();
  }

  /// Deletes every hero, item, ally, recipe, quest, stats, sale-off and boss-hunter row in one transaction.
  void DeletePlayerProgress();
  /// Deletes every stage and recipe row, then writes the zone rows given, in one transaction.
  void ResetCampaign(const std::vector<ZoneDBModel>& zones);

 private:
  void UseWriteAheadLog();

  std::mutex mutex_;
  bool writeAheadLog_ = false;
  // After the connection: it goes first, committing what the frame left open.
  FrameTransaction frameTransaction_;
};

}  // namespace game::data
