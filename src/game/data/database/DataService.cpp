#include "game/data/database/DataService.h"

#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"
#include "game/data/database/DatabaseFileCheck.h"
#include "game/services/SingletonHolder.h"

namespace game::data {
namespace {

// Cleared by the run's reset.
std::function<void(const std::string&)>& LogSink() {
  static services::ResetOnNewRun<std::function<void(const std::string&)>> sink;
  return sink;
}

void Log(const std::string& message) {
  if (LogSink()) LogSink()(message);
}

void CheckPackaged(const std::string& name, const std::string& bytes) {
  if (!DatabaseFileCheck::HasHeader(bytes)) {
    throw DatabaseFileError("The packaged database \"" + name + "\" is not an SQLite database (" +
                            std::to_string(bytes.size()) + " bytes); nothing was written");
  }
}

// Has SQLite check the copy, so a truncated file is refused before it is kept.
bool PassesQuickCheck(const std::filesystem::path& file) {
  return DatabaseFileCheck::Run(file).verdict == DatabaseFileCheck::Verdict::Sound;
}

// Moves a damaged file aside, with the log, index and journal it left: they belong to it, and SQLite
// would play them into the fresh copy. Returns the name it was moved to.
std::filesystem::path SetDamagedFileAside(const std::filesystem::path& path, const std::string& why) {
  const auto aside = engine::SetFileAside(path);
  if (!aside) {
    throw DatabaseFileError("The database " + path.string() + " is damaged (" + why +
                            ") and could not be moved aside, so the game cannot start on a fresh copy");
  }
  const auto files = DataService::DatabaseFiles(path);
  const auto kept = DataService::DatabaseFiles(*aside);
  for (std::size_t i = 1; i < files.size(); ++i) {
    std::error_code ec;
    if (!std::filesystem::exists(files[i], ec)) continue;
    std::filesystem::rename(files[i], kept[i], ec);
    if (ec) std::filesystem::remove(files[i], ec);
    if (ec) {
      throw DatabaseFileError("Could not move " + files[i].string() +
                              " away from the damaged database: " + ec.message());
    }
  }
  return *aside;
}

// The tables of the packaged copy: those the game's save must hold. None when there is no packaged
// copy to read; the file is then only checked for damage, and a missing copy is reported by the copy
// itself when one is needed.
std::vector<std::string> PackagedTables(const std::string& name) {
  try {
    return DatabaseFileCheck::TablesOf(engine::Resources::LoadBytes(name));
  } catch (const std::exception&) {
    return {};
  }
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
  options.permissions = engine::kOwnerReadWrite;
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
  // A damaged save (cut short, overwritten, emptied), another program's file, or one that lost the
  // game's tables or the player row would stop every start with an SQLite error, or worse, start a
  // new player over the old progress: it is checked before anything writes to it.
  std::optional<std::filesystem::path> aside;
  std::string damage;
  std::string found;  // what the line says of the file set aside
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  if (std::filesystem::is_symlink(status) || std::filesystem::is_directory(status) ||
      (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))) {
    // The save is a plain file of the game's own. A link is moved aside as the link, so the file it
    // points to is never changed, nor its permissions.
    damage = std::filesystem::is_symlink(status)     ? "a symbolic link, not a file of its own"
             : std::filesystem::is_directory(status) ? "a folder, not a file"
                                                     : "not a plain file";
    found = "is " + damage;
    aside = SetDamagedFileAside(path, damage);
  } else if (std::filesystem::exists(status)) {
    // The save holds the player's account ids: only the owner may read it. Set first, so the log and
    // index the check below may create beside it get the same permissions.
    std::filesystem::permissions(path, engine::kOwnerReadWrite, std::filesystem::perm_options::replace, ec);
    const DatabaseFileCheck check = DatabaseFileCheck::RunOnSave(path, PackagedTables(DatabaseName));
    if (check.verdict == DatabaseFileCheck::Verdict::Damaged) {
      damage = check.why;
      found = "is damaged (" + damage + ")";
      aside = SetDamagedFileAside(path, damage);
    } else if (check.verdict == DatabaseFileCheck::Verdict::Unchecked) {
      const std::string message =
          path.string() + " could not be checked (" + check.why + "); opening it as it is";
      engine::Log::Error("DataService: " + message);
      Log(message);
    }
  }

  if (!std::filesystem::exists(path)) {
    Log("Database not in Persistent path");
    // A log or journal whose database is gone belongs to that one: SQLite would play it into the
    // fresh copy and damage it.
    const auto files = DatabaseFiles(path);
    for (auto it = files.begin() + 1; it != files.end(); ++it) {
      std::error_code ec;
      if (std::filesystem::remove(*it, ec)) Log("Removed " + it->string() + ", left by a former database");
    }
    try {
      CopyOut(DatabaseName, path);
    } catch (const DatabaseFileError& e) {
      if (!aside) throw;
      throw DatabaseFileError(std::string(e.what()) + "; the damaged " + path.string() + " was moved to " +
                              aside->string());
    }
    Log("Database written");
  }
  if (aside) {
    // Said as the preferences say it: the player learns what happened to the save and where it is kept.
    const std::string message = path.string() + " " + found + "; moved it to " + aside->string() +
                                " and started from the packaged copy";
    engine::Log::Error("DataService: " + message);
    Log(message);
  }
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
  engine::Log::Error("DataService: " + message);
  Log(message);
}

}  // namespace game::data
