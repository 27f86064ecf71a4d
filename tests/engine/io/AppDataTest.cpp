#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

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
  const Case cases[] = {
      {data.c_str(), xdg.c_str(), base_ / "data"},
      {nullptr, xdg.c_str(), base_ / "xdg" / "stonewatch"},
      {"", "", base_ / "home" / ".local" / "share" / "stonewatch"},
  };
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.string());
    ScopedEnv dataEnv("STONEWATCH_DATA_DIR", c.dataDir);
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgHome);
    AppData::Reset();
    EXPECT_FALSE(fs::exists(c.expected));
    EXPECT_EQ(c.expected, AppData::Path());
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST_F(AppDataTest, SetPathWinsOverTheEnvironmentUntilReset) {
  ScopedEnv dataEnv("STONEWATCH_DATA_DIR", (base_ / "env").string().c_str());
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
    const fs::path old = base_ / ("old-" + std::to_string(wide));
    fs::create_directory(old);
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
  EXPECT_THROW(AppData::SetPath(blocker / "data"), std::runtime_error);
}

}  // namespace
}  // namespace engine
