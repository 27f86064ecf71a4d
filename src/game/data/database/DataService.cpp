#include "game/data/database/DataService.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>
#include <iostream>

#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"

namespace game::data {
namespace {

std::function<void(const std::string&)>& LogSink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

void Log(const std::string& message) {
  if (LogSink()) LogSink()(message);
}

constexpr char kSqliteHeader[] = "SQLite format 3";  // followed by a zero byte: 16 bytes in all
constexpr std::size_t kSqliteHeaderSize = 100;

void CheckPackaged(const std::string& name, const std::string& bytes) {
  if (bytes.size() < kSqliteHeaderSize ||
      std::memcmp(bytes.data(), kSqliteHeader, sizeof kSqliteHeader) != 0) {
    throw DatabaseFileError("The packaged database \"" + name + "\" is not an SQLite database (" +
                            std::to_string(bytes.size()) + " bytes); nothing was written");
  }
}

// Opens the copy read-only and has SQLite check it, so a truncated file is refused before it is kept.
bool PassesQuickCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "pragma quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      ok = text && std::strcmp(reinterpret_cast<const char*>(text), "ok") == 0;
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close_v2(db);
  return ok;
}

void CopyOut(const std::string& name, const std::filesystem::path& path) {
  std::string bytes;
  try {
    bytes = engine::Resources::LoadBytes(name);
  } catch (const std::exception& e) {
    throw DatabaseFileError("The packaged database \"" + name + "\" could not be read: " + e.what());
  }
  CheckPackaged(name, bytes);

  engine::AtomicWriteOptions options;
  options.permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  options.tempSuffix = ".partial";
  bool damaged = false;
  options.check = [&damaged](const std::filesystem::path& temp) {
    damaged = !PassesQuickCheck(temp);
    return !damaged;
  };
  try {
    engine::WriteFileAtomically(path, bytes, options);
  } catch (const engine::FileWriteError& e) {
    if (damaged)
      throw DatabaseFileError("The packaged database \"" + name + "\" is damaged; nothing was written");
    throw DatabaseFileError(std::string("Could not put the database in place: ") + e.what());
  }
}

}  // namespace

std::filesystem::path DataService::DatabasePath(const std::string& DatabaseName) {
  return std::filesystem::path(engine::AppData::Path().string() + "/" + DatabaseName);
}

std::vector<std::filesystem::path> DataService::DatabaseFiles(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> files{path};
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::filesystem::path file = path;
    file += suffix;
    files.push_back(file);
  }
  return files;
}

std::filesystem::path DataService::MakeAvailable(const std::string& DatabaseName) {
  std::filesystem::path path = DatabasePath(DatabaseName);
  if (!std::filesystem::exists(path)) {
    Log("Database not in Persistent path");
    // A log or journal whose database is gone belongs to that one: SQLite would play it into the
    // fresh copy and damage it.
    const auto files = DatabaseFiles(path);
    for (auto it = files.begin() + 1; it != files.end(); ++it) {
      std::error_code ec;
      if (std::filesystem::remove(*it, ec)) Log("Removed " + it->string() + ", left by a former database");
    }
    CopyOut(DatabaseName, path);
    Log("Database written");
  }
  // The save holds the player's account ids: only the owner may read it.
  std::error_code ec;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
  return path;
}

void DataService::SetLog(std::function<void(const std::string&)> log) { LogSink() = std::move(log); }

DataService::DataService(const std::string& DatabaseName)
    : _connection(MakeAvailable(DatabaseName).string(), SQLiteConnection::kOpenReadWriteCreate, false),
      frameTransaction_(_connection) {
  UseWriteAheadLog();
  // Set only now: the journal mode cannot change inside a transaction.
  _connection.onBeforeWrite = [this] { frameTransaction_.BeforeWrite(); };
  Log("Final PATH: " + _connection.DatabasePath());
}

// The frame transaction, destroyed first, commits what is open.
DataService::~DataService() { _connection.onBeforeWrite = nullptr; }

void DataService::UseWriteAheadLog() {
  std::string mode;
  try {
    mode = DbValueText(_connection.ExecuteScalar("pragma journal_mode=wal"));
  } catch (const SQLiteException& e) {
    mode = std::string("refused: ") + e.what();
  }
  writeAheadLog_ = mode == "wal";
  if (writeAheadLog_) {
    // With the log, a commit is safe from a crash of the game without waiting for the disk.
    _connection.Execute("pragma synchronous=normal");
    return;
  }
  // The game still starts on the player's save: its own journal with full syncs keeps it as safe,
  // every save only costs more. Said loudly, since it should not happen on a phone or a desktop.
  const std::string message = "The database " + _connection.DatabasePath() +
                              " could not be put in write-ahead-log mode (" + mode +
                              "); it keeps its own journal with full syncs, as safe but slower";
  std::cerr << "DataService: " << message << '\n';
  Log(message);
}

}  // namespace game::data
