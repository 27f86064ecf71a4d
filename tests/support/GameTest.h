#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/io/AppData.h"
#include "support/GameReset.h"
#include "support/TempDir.h"

namespace stonewatch::test {

/// Base of the game's test fixtures: each test starts and ends with `ResetGame` (support/GameReset.h)
/// and has a new temporary app data folder, so no test sees what an earlier one left behind. Both run
/// when the fixture is made and when it is destroyed, around the derived fixture's members: a host or a
/// folder that a fixture holds is made after the reset and gone before the closing one. A host made
/// later moves the data folder to its own. Defined here rather than in a source file, since every
/// "*Test.cpp" file makes a test program.
class GameTest : public ::testing::Test {
 protected:
  /// Resets the game and points the app data folder at a new temporary folder.
  GameTest() {
    ResetGame();
    dataFolder_ = MakeTempDir("stonewatch-test");
    engine::AppData::SetPath(dataFolder_);
  }

  /// Resets the game again, which points the data folder back to its default, and removes the folder.
  ~GameTest() override {
    ResetGame();
    std::error_code error;
    std::filesystem::remove_all(dataFolder_, error);
    if (error)
      std::fprintf(stderr, "GameTest: cannot remove %s: %s\n", dataFolder_.c_str(), error.message().c_str());
  }

  /// The test's temporary app data folder.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  std::filesystem::path dataFolder_;
};

}  // namespace stonewatch::test
