#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "game/data/database/SQLiteConnection.h"

namespace game::data {

/// The packaged database could not be copied out: nothing usable was written.
class DatabaseFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Makes the player's database file available in the app data folder (copied from the packaged
/// one on the first start) and holds the run's connection to it. Lockable, so the player manager's
/// row saves can hold it while they write (`std::lock_guard lock(*ds)`).
class DataService {
 public:
  /// Copies the packaged `DatabaseName` out when the data folder has no such file, then opens it.
  /// A packaged copy that can't be read or isn't an SQLite database throws `DatabaseFileError`.
  explicit DataService(const std::string& DatabaseName);
  DataService(const DataService&) = delete;
  DataService& operator=(const DataService&) = delete;

  /// The run's connection.
  SQLiteConnection _connection;

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

  /// The file's place: the data folder and the name joined with "/".
  static std::filesystem::path DatabasePath(const std::string& DatabaseName);
  /// Ensures the file exists at its place, copying the packaged one atomically when missing, and
  /// gives it owner-only permissions. Returns the path.
  static std::filesystem::path MakeAvailable(const std::string& DatabaseName);
  /// Where the service's messages go ("Database written", "Final PATH: ..."); none by default.
  static void SetLog(std::function<void(const std::string&)> log);

 private:
  std::mutex mutex_;
};

}  // namespace game::data
