/*
 * Checks how AppData picks, creates and protects the folder the game keeps its data in. Each test
 * works under a fresh temporary base folder and names the data folder either by environment
 * variables, through ScopedEnv, or by AppData::SetPath. The choice is static state shared by the
 * whole process, so a test calls Reset before it expects changed variables to count, and the
 * fixture calls it again on the way out. The last two tests hand folders that can't be used to
 * ExpectUnusable, which wants an error for each use and no other folder taken.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using stonewatch::test::ScopedEnv;

class AppDataTest : public ::testing::Test {
 protected:
  void SetUp() override { base_ = stonewatch::test::MakeTempDir("stonewatch-appdata"); }
  void TearDown() override {
    // Without this the choice would outlive the test and point the next one at a folder removed
    // just below.
    AppData::Reset();
    fs::remove_all(base_);
  }
  fs::path base_;
};

TEST_F(AppDataTest, FolderComesFromTheSettingsInOrderAndIsCreatedOnFirstUse) {
  const std::string data = (base_ / "data").string();
  const std::string xdg = (base_ / "xdg").string();
  const std::string home = (base_ / "home").string();
  struct Case {
    const char* dataDir;
    const char* xdgHome;
    fs::path expected;
  };
  // The rows go down the order of precedence. The game's own variable is taken as it stands even
  // with XDG_DATA_HOME set, XDG_DATA_HOME gets "stonewatch" appended, and HOME gets
  // ".local/share/stonewatch".
  const Case cases[] = {
      {data.c_str(), xdg.c_str(), base_ / "data"},
      {nullptr, xdg.c_str(), base_ / "xdg" / "stonewatch"},
      {"", "", base_ / "home" / ".local" / "share" / "stonewatch"},
  };
  // Set for every row, so a wrong fall-through lands inside the test's base folder and not in the
  // real home of whoever runs the tests.
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.string());
    ScopedEnv dataEnv("STONEWATCH_DATA_DIR", c.dataDir);
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgHome);
    // Drops the folder taken by the previous row, so that Path() below looks at the variables
    // again.
    AppData::Reset();
    // Neither Reset nor the variables may create anything: the folder has to appear with the call
    // to Path().
    EXPECT_FALSE(fs::exists(c.expected));
    EXPECT_EQ(c.expected, AppData::Path());
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST_F(AppDataTest, SetPathWinsOverTheEnvironmentUntilReset) {
  ScopedEnv dataEnv("STONEWATCH_DATA_DIR", (base_ / "env").string().c_str());
  // Neither "test" nor "nested" exists yet, so SetPath has to create the parents as well.
  AppData::SetPath(base_ / "test" / "nested");
  EXPECT_EQ(base_ / "test" / "nested", AppData::Path());
  EXPECT_TRUE(fs::is_directory(base_ / "test" / "nested"));
  AppData::Reset();
  EXPECT_EQ(base_ / "env", AppData::Path());
}

TEST_F(AppDataTest, PreferencesFollowTheDataFolder) {
  AppData::SetPath(base_ / "one");
  PlayerPrefs::SetString("save_language", "Thai");
  ASSERT_TRUE(PlayerPrefs::Save());

  // The store must let go of what it loaded from "one": the key is absent here, and after the way
  // back it reads Thai again, not Japanese.
  AppData::SetPath(base_ / "two");
  EXPECT_FALSE(PlayerPrefs::HasKey("save_language"));
  PlayerPrefs::SetString("save_language", "Japanese");
  ASSERT_TRUE(PlayerPrefs::Save());

  AppData::SetPath(base_ / "one");
  EXPECT_EQ("Thai", PlayerPrefs::GetString("save_language"));
  EXPECT_TRUE(fs::exists(base_ / "two" / "prefs.json"));
}

using stonewatch::test::ModeOf;
using stonewatch::test::ScopedUmask;

TEST_F(AppDataTest, TheDataFolderIsTheOwnersAloneAndTheFoldersAboveItAreLeftAsTheyAre) {
  // The folder holds the save and the account ids: nobody else on the machine may list or read it.
  ScopedUmask permissive(022);
  // Under a umask of 022 a folder made with default permissions comes out as 755, so 700 shows
  // that AppData narrows the last folder itself, while "made" keeps what the umask gave it.
  AppData::SetPath(base_ / "made" / "data");
  EXPECT_EQ(ModeOf(base_ / "made" / "data"), "700");
  EXPECT_EQ(ModeOf(base_ / "made"), "755") << "a folder above the data folder is not the game's";

  ScopedEnv dataEnv("STONEWATCH_DATA_DIR", (base_ / "from-env").string().c_str());
  AppData::Reset();
  EXPECT_EQ(base_ / "from-env", AppData::Path());
  EXPECT_EQ(ModeOf(base_ / "from-env"), "700");

  // A folder an older build left open is tightened when the game takes it up.
  for (mode_t wide : {0777u, 0755u, 0750u}) {
    SCOPED_TRACE(wide);
    // to_string writes the mode in decimal, so 0777, 0755 and 0750 become old-511, old-493 and
    // old-488.
    const fs::path old = base_ / ("old-" + std::to_string(wide));
    fs::create_directory(old);
    // The umask above also applies to create_directory and would turn 0777 into 0755; chmod sets
    // the exact mode.
    ASSERT_EQ(::chmod(old.c_str(), wide), 0);
    AppData::SetPath(old);
    EXPECT_EQ(ModeOf(old), "700");
  }
}

TEST_F(AppDataTest, FolderThatCannotBeCreatedIsAnError) {
  const fs::path blocker = base_ / "file";
  {
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    std::fclose(f);
  }
  // Nothing can be created below a regular file, whatever rights the user has, so this case needs
  // no check for the superuser.
  EXPECT_THROW(AppData::SetPath(blocker / "data"), std::runtime_error);
}

// True when a file can be made in `folder` (the superuser can, whatever its permissions say).
bool CanWriteIn(const fs::path& folder) {
  // mkstemp writes the name it picked over the X's, so it needs a buffer it may change, and unlink
  // then gets the real name.
  std::string probe = (folder / "probe-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// A data folder the game can't use, and how it was chosen.
struct UnusableCase {
  const char* name;
  fs::path folder;
  bool fromEnvironment;  // else chosen by SetPath, as --data-dir does
};

// Every use says why in one line naming the folder, and none falls back to another folder (the
// environment's next choice is `fallback`).
void ExpectUnusable(const UnusableCase& c, const fs::path& fallback) {
  SCOPED_TRACE(c.name);
  ScopedEnv dataEnv("STONEWATCH_DATA_DIR", c.fromEnvironment ? c.folder.c_str() : nullptr);
  ScopedEnv xdgEnv("XDG_DATA_HOME", fallback.c_str());
  AppData::Reset();
  if (!c.fromEnvironment) {
    // SetPath fails at once, yet the loop below still expects errors naming this folder: a failed
    // choice stays in force and does not give way to the environment.
    EXPECT_THROW(AppData::SetPath(c.folder), std::runtime_error);
  }
  // Asked twice, because the first failure must not leave behind a state in which the second call
  // succeeds.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      const fs::path taken = AppData::Path();
      ADD_FAILURE() << "took " << taken;
    } catch (const std::runtime_error& e) {
      const std::string line = e.what();
      EXPECT_NE(line.find(c.folder.string()), std::string::npos) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
  }
  // The fallback must not even have been created along the way.
  EXPECT_FALSE(fs::exists(fallback));
}

TEST_F(AppDataTest, AFileInThePlaceOfTheFolderIsAnErrorNamingItAndNoOtherFolderIsTaken) {
  const fs::path file = base_ / "a-file";
  std::FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // In the last row the file is the parent, but the error must still name the folder that was
  // asked for.
  const UnusableCase cases[] = {
      {"the setting names a file", file, true},
      {"SetPath names a file", file, false},
      {"a folder under a file", file / "data", true},
  };
  for (const UnusableCase& c : cases) ExpectUnusable(c, base_ / "xdg");
}

TEST_F(AppDataTest, AFolderThatCannotBeWrittenIsAnErrorNamingItAndNoOtherFolderIsTaken) {
  const fs::path locked = base_ / "locked";
  fs::create_directory(locked);
  // Mode 0500 lets the owner list and enter the folder but not create files in it. The owner could
  // widen it again, yet the rows below expect an error, so AppData must not do that by itself.
  ASSERT_EQ(::chmod(locked.c_str(), 0500), 0);
  if (CanWriteIn(locked)) {
    ::chmod(locked.c_str(), 0700);
    GTEST_SKIP() << "this user (the superuser) writes in a read-only folder";
  }
  const UnusableCase cases[] = {
      {"from the setting", locked, true},
      {"by SetPath", locked, false},
  };
  for (const UnusableCase& c : cases) ExpectUnusable(c, base_ / "xdg");
  ::chmod(locked.c_str(), 0700);
}

}  // namespace
}  // namespace engine
