#pragma once

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/data/database/PackagedDatabase.h"

namespace game::data::testing {

/// A fresh data folder and assets root under the system's temporary folder, holding a packaged
/// database built by the game's own builder; both are put back when the test ends.
class TempGameFolders {
 public:
  TempGameFolders() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("stonewatch-db-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(Assets());
    engine::AppData::SetPath(Data());
    previousAssets_ = engine::Resources::Root();
    engine::Resources::SetRoot(Assets());
    PackagedDatabase::Build(Assets() / "gamedata2.sqlite");
  }
  ~TempGameFolders() {
    engine::Resources::SetRoot(previousAssets_);
    engine::AppData::Reset();
    engine::Clock::Reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempGameFolders(const TempGameFolders&) = delete;
  TempGameFolders& operator=(const TempGameFolders&) = delete;

  std::filesystem::path Data() const { return root_ / "data"; }
  std::filesystem::path Assets() const { return root_ / "assets"; }
  std::filesystem::path DatabaseFile() const { return Data() / "gamedata2.sqlite"; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previousAssets_;
};

/// A local time as the wall clock would give it.
inline engine::Clock::TimePoint LocalTime(int year, int month, int day, int hour = 12, int minute = 0,
                                          int second = 0) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace game::data::testing
