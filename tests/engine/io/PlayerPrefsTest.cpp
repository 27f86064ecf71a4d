/*
 * Checks PlayerPrefs, a typed key-value store held in memory and written as prefs.json into the
 * AppData folder. The fixture gives each test a fresh folder. Tests usually change values, call
 * Save, then Reload, which drops the values in memory so that the next access reads the file
 * again. Damaged or foreign entries are planted on disk before that access, and its report is
 * caught from stderr. The frame tests add a TestHost and a Saver component, since a Save made
 * during a frame is held back until the frame ends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/AppData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  // A file that can't be opened gives an empty string, the same as an empty file.
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, const std::string& text) {
  // The unnamed stream is closed at the end of the statement, so the text is on disk when the
  // function returns.
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // rfind with position 0 matches at the start alone, so this is a prefix test. Copies of the
    // temporary file, named prefs.json.tmp.damaged-, are not counted here.
    if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// Runs what a test gives it from its Update, as game code saves during a frame.
class Saver : public ComponentOf<Saver> {
 public:
  // Empty outside PlayerPrefsFrameTest::Frame, so other frames do nothing.
  std::function<void()> during;
  void Update() override {
    if (during) during();
  }
};

// The file's identity: every write makes a new file (written beside, then renamed over the old one).
ino_t Inode(const fs::path& file) {
  struct stat info {};
  // 0 stands for a file that isn't there.
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = stonewatch::test::MakeTempDir("stonewatch-prefs");
    // Must come before a test touches PlayerPrefs, or the store would work on the folder AppData
    // picks by itself.
    AppData::SetPath(folder_);
  }
  void TearDown() override {
    AppData::Reset();
    fs::remove_all(folder_);
  }
  fs::path File() const { return folder_ / "prefs.json"; }

  fs::path folder_;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReloadWithTheirTypes) {
  PlayerPrefs::SetInt("HIGH_FRAME_RATE", 0);
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetFloat("whole", 3.0f);
  // JSON has no number for NaN or infinity, so the store needs a form of its own for these two and
  // must turn it back into a float.
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
  PlayerPrefs::SetString("save_language", "Tiếng Việt");
  PlayerPrefs::SetString("empty", "");
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::Reload();
  // The default of 60 differs from the stored 0, so a lost key can't pass for a saved zero.
  EXPECT_EQ(0, PlayerPrefs::GetInt("HIGH_FRAME_RATE", 60));
  EXPECT_EQ(std::numeric_limits<int>::min(), PlayerPrefs::GetInt("min"));
  EXPECT_EQ(std::numeric_limits<int>::max(), PlayerPrefs::GetInt("max"));
  // Compared without a tolerance: the file must carry enough digits to give back the very same
  // float.
  EXPECT_EQ(0.1f, PlayerPrefs::GetFloat("volume"));
  EXPECT_EQ(3.0f, PlayerPrefs::GetFloat("whole")) << "a whole float must not come back as an int";
  // NaN is not equal to itself, so EXPECT_EQ can't be used here.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  EXPECT_EQ(-std::numeric_limits<float>::infinity(), PlayerPrefs::GetFloat("inf"));
  EXPECT_EQ("Tiếng Việt", PlayerPrefs::GetString("save_language"));
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ("", PlayerPrefs::GetString("empty", "default"));

  // The file is plain JSON a maintainer can read.
  const auto json = nlohmann::json::parse(ReadFile(File()));
  EXPECT_EQ(0, json["HIGH_FRAME_RATE"].get<int>());
  EXPECT_EQ("Tiếng Việt", json["save_language"].get<std::string>());
}

TEST_F(PlayerPrefsTest, ChangesWithoutSaveAreDroppedByAReload) {
  PlayerPrefs::SetInt("kept", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("kept", 2);
  PlayerPrefs::SetInt("unsaved", 3);
  // Memory holds 2 and 3 at this point while the file still has kept = 1 alone; the reload goes
  // back to the file.
  PlayerPrefs::Reload();
  EXPECT_EQ(1, PlayerPrefs::GetInt("kept"));
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, GetterOfAnotherTypeReturnsItsDefaultAndASetterReplacesTheType) {
  PlayerPrefs::SetString("s", "12");
  PlayerPrefs::SetInt("i", 7);
  PlayerPrefs::SetFloat("f", 2.5f);

  // Getters don't convert: the string "12" is not parsed into 12, and the int 7 is not widened to
  // a float. HasKey still reports such a key as present.
  EXPECT_EQ(-1, PlayerPrefs::GetInt("s", -1));
  EXPECT_EQ(-1.0f, PlayerPrefs::GetFloat("s", -1.0f));
  EXPECT_EQ(-1.0f, PlayerPrefs::GetFloat("i", -1.0f));
  EXPECT_EQ("d", PlayerPrefs::GetString("i", "d"));
  EXPECT_EQ(-1, PlayerPrefs::GetInt("f", -1));
  EXPECT_EQ(-1, PlayerPrefs::GetInt("absent", -1));
  EXPECT_TRUE(PlayerPrefs::HasKey("s"));
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));

  // A key holds one value of one type, so the string "12" is gone after this and GetString falls
  // back to its default.
  PlayerPrefs::SetInt("s", 5);
  EXPECT_EQ(5, PlayerPrefs::GetInt("s"));
  EXPECT_EQ("d", PlayerPrefs::GetString("s", "d"));
}

TEST_F(PlayerPrefsTest, DeletionsArePersistedBySave) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::DeleteKey("a");
  // Deleting an absent key is no error, and the Save after it still succeeds.
  PlayerPrefs::DeleteKey("never-there");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(2, PlayerPrefs::GetInt("b"));

  // Clears the values in memory; it takes the Save after it to keep "b" from coming back out of
  // the old file.
  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SaveCutShortBeforeItsRenameLeavesThePreviousFileInForce) {
  PlayerPrefs::SetInt("coins", 100);
  ASSERT_TRUE(PlayerPrefs::Save());
  const std::string before = ReadFile(File());

  // What a crash in the middle of the next save leaves behind.
  WriteFile(folder_ / "prefs.json.tmp", "{\n  \"coins\": 99");
  // Reload reads nothing yet. GetInt below loads the file and clears the leftover, which is why
  // stderr is captured around the getter.
  PlayerPrefs::Reload();
  testing::internal::CaptureStderr();
  EXPECT_EQ(100, PlayerPrefs::GetInt("coins"));
  testing::internal::GetCapturedStderr();
  // Recovery leaves the sound file byte for byte as it was, and the cut-off value 99 is not taken
  // up.
  EXPECT_EQ(before, ReadFile(File()));
  EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
  EXPECT_TRUE(DamagedCopies(folder_).empty());
}

// What a kill in the middle of a save can leave by the temporary copy's name, and what else may sit
// there: none of it stays in the way of the next save, and a link's target is never touched.
TEST_F(PlayerPrefsTest, WhatAnUnfinishedSaveLeftIsClearedAtTheNextStart) {
  const fs::path outside = stonewatch::test::MakeTempDir("stonewatch-prefs-outside");
  const fs::path target = outside / "other.json";
  const fs::path temp = folder_ / "prefs.json.tmp";
  struct Case {
    const char* name;
    std::function<void()> leave;
    bool setAside;  // kept under another name rather than removed
  };
  const Case cases[] = {
      {"a half-written copy", [&] { WriteFile(temp, "{\n  \"coins\": 9"); }, false},
      {"an empty copy", [&] { WriteFile(temp, ""); }, false},
      {"a link to another file", [&] { fs::create_symlink(target, temp); }, false},
      {"a link to nothing", [&] { fs::create_symlink(outside / "missing", temp); }, false},
      {"a folder",
       [&] {
         // With a file inside, the folder is not empty, so a plain remove would fail. The row
         // expects it to be renamed together with its content.
         fs::create_directory(temp);
         WriteFile(temp / "keep", "x");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each row with an empty folder, otherwise an entry set aside by an earlier row would
    // be counted again. For a link, remove_all deletes the link and not its target.
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
    WriteFile(target, "{\"theirs\": 1}");
    WriteFile(File(), "{\"coins\": 100}");
    c.leave();
    PlayerPrefs::Reload();

    testing::internal::CaptureStderr();
    EXPECT_EQ(100, PlayerPrefs::GetInt("coins"));
    const std::string report = testing::internal::GetCapturedStderr();
    // One newline means the report is a single line.
    EXPECT_EQ(1, std::count(report.begin(), report.end(), '\n')) << report;
    EXPECT_NE(report.find(temp.string()), std::string::npos) << report;
    // symlink_status looks at the link itself. A plain exists follows it and would call a link to
    // nothing absent even if it were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().filename().string().rfind("prefs.json.tmp.damaged-", 0) == 0) ++kept;
    EXPECT_EQ(kept, c.setAside ? 1 : 0);

    // 101 differs from the 100 on disk, so reading it back after the reload proves that this Save
    // went through.
    PlayerPrefs::SetInt("coins", 101);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(101, PlayerPrefs::GetInt("coins"));
    // A write that followed the link would have changed this file.
    EXPECT_EQ("{\"theirs\": 1}", ReadFile(target));
  }
  fs::remove_all(outside);
}

// A store is a plain file of the game's own. Whatever else has its name is set aside as it is (a link
// as the link, its target neither read, changed nor narrowed) and the store starts empty.
TEST_F(PlayerPrefsTest, SomethingElseInThePlaceOfTheStoreIsSetAsideAsItself) {
  const fs::path outside = stonewatch::test::MakeTempDir("stonewatch-prefs-outside");
  const fs::path target = outside / "other.json";
  struct Case {
    const char* name;
    std::function<void()> make;
    // The type the entry must still have once moved; symlink for both link rows means that the
    // link was renamed and its target was not copied.
    fs::file_type kept;
  };
  const Case cases[] = {
      {"a folder",
       [&] {
         fs::create_directory(File());
         WriteFile(File() / "keep", "x");
       },
       fs::file_type::directory},
      {"a link to another program's file", [&] { fs::create_symlink(target, File()); },
       fs::file_type::symlink},
      {"a link to nothing", [&] { fs::create_symlink(outside / "missing", File()); }, fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
    // The target is a valid store with the very key asked for below, so following the link would
    // make HasKey return true.
    WriteFile(target, "{\"coins\": 7}");
    // Sets mode 644 whatever the umask is. If the store narrowed its file through the link, the
    // check at the end of the row would show 600.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    c.make();
    PlayerPrefs::Reload();

    testing::internal::CaptureStderr();
    // This first access after the reload loads the store, and with it finds and moves the foreign
    // entry.
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, std::count(report.begin(), report.end(), '\n')) << report;
    EXPECT_NE(report.find(File().string()), std::string::npos) << report;
    const auto aside = DamagedCopies(folder_);
    ASSERT_EQ(1u, aside.size()) << report;
    EXPECT_NE(report.find(aside[0].string()), std::string::npos) << report;
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), c.kept);

    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The Save has to make a new regular file. symlink_status is used again because a status that
    // follows links would also accept a link to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    EXPECT_EQ("{\"coins\": 7}", ReadFile(target));
    EXPECT_EQ(stonewatch::test::ModeOf(target), "644");
  }
  fs::remove_all(outside);
}

TEST_F(PlayerPrefsTest, DamagedFileIsReportedAndMovedAsideWithItsContent) {
  struct Case {
    const char* name;
    const char* content;
  };
  // One bad value condemns the whole file. 99999999999 is above the int limit of 2147483647 and is
  // neither clamped nor cut, and an array is not a type the store holds.
  const Case cases[] = {
      {"truncated", "{\n  \"coins\": 100,\n  \"save_lang"},
      {"empty", ""},
      {"not an object", "[1, 2, 3]"},
      {"unsupported value", "{\"coins\": [100]}"},
      {"int out of range", "{\"coins\": 99999999999}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the copy set aside by the previous row, so that exactly one is expected below.
    for (const auto& old : DamagedCopies(folder_)) fs::remove(old);
    WriteFile(File(), c.content);
    PlayerPrefs::Reload();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find(File().string()), std::string::npos) << report;
    EXPECT_EQ(1, std::count(report.begin(), report.end(), '\n')) << report;

    const auto aside = DamagedCopies(folder_);
    ASSERT_EQ(1u, aside.size());
    EXPECT_EQ(c.content, ReadFile(aside[0]));
    // The damaged file is moved and not copied, which frees its name for the next Save.
    EXPECT_FALSE(fs::exists(File()));

    // The store goes on working and writes a sound file again.
    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(5, PlayerPrefs::GetInt("coins"));
  }
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheOldFileAndTheValuesInMemory) {
  PlayerPrefs::SetInt("coins", 100);
  ASSERT_TRUE(PlayerPrefs::Save());
  const std::string before = ReadFile(File());

  // A folder in the way of the temporary file makes the write fail.
  fs::create_directory(folder_ / "prefs.json.tmp");
  // The content keeps the folder from giving way as an empty one might. The store is already
  // loaded, so the clearing done at load has had its turn and Save runs into the folder itself.
  WriteFile(folder_ / "prefs.json.tmp" / "keep", "x");
  PlayerPrefs::SetInt("coins", 200);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(PlayerPrefs::Save());
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("prefs.json.tmp"), std::string::npos) << report;
  EXPECT_EQ(before, ReadFile(File()));
  // The new value stays in memory although the file still says 100.
  EXPECT_EQ(200, PlayerPrefs::GetInt("coins"));

  fs::remove_all(folder_ / "prefs.json.tmp");
  // No setter is called in between, so the failed Save must have left the change marked as still
  // to be written.
  EXPECT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  EXPECT_EQ(200, PlayerPrefs::GetInt("coins"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreWrittenWhenTheProgramEnds) {
  // The fast style forks, so the child starts with the store and the folder set up here. The
  // threadsafe style would run the test again from the start in the child, with a temporary folder
  // of its own, and the check below would look at the wrong file.
  GTEST_FLAG_SET(death_test_style, "fast");
  PlayerPrefs::SetInt("AutoSkill", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The child sets 0 and calls no Save. std::exit runs the exit handlers and the destructors of
  // static objects but not the fixture's TearDown, so the write must come from the store's own
  // work at exit.
  EXPECT_EXIT(
      {
        PlayerPrefs::SetInt("AutoSkill", 0);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // The parent's memory still holds 1, since the child changed its own copy; the reload brings in
  // the file the child wrote.
  PlayerPrefs::Reload();
  EXPECT_EQ(0, PlayerPrefs::GetInt("AutoSkill", -1));
}

TEST_F(PlayerPrefsTest, ConcurrentWritersLoseNoKey) {
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < 200; ++i) {
        // The key carries thread and index, as in k2_50, so no two threads set the same one and
        // all 800 must survive.
        PlayerPrefs::SetInt("k" + std::to_string(t) + "_" + std::to_string(i), i);
        // Saves at 0, 50, 100 and 150, so files are written while other threads are still adding
        // keys.
        if (i % 50 == 0) PlayerPrefs::Save();
      }
    });
  }
  for (auto& writer : writers) writer.join();
  // The last saves inside the threads come at index 150; this one, after all joins, covers the
  // remaining keys.
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();
  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(i, PlayerPrefs::GetInt("k" + std::to_string(t) + "_" + std::to_string(i), -1));
    }
  }
}

using stonewatch::test::ModeOf;
using stonewatch::test::ScopedUmask;

TEST_F(PlayerPrefsTest, TheFileIsTheOwnersAloneWhetherNewOrLeftWideOpen) {
  // The store holds the player's lifetime spends and push rewards: nobody else on the machine reads it.
  ScopedUmask permissive(022);
  PlayerPrefs::SetInt("totalCoins", 10);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Under a umask of 022 a file made with default permissions would be 644, so 600 has to be asked
  // for by the store.
  EXPECT_EQ(ModeOf(File()), "600");

  // A file an older build left readable by all is tightened as soon as the store reads it.
  WriteFile(File(), "{\"totalCoins\": 25}");
  // Needed explicitly, because writing over the existing file keeps its mode of 600. These bits
  // add up to 646.
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read | fs::perms::others_write);
  PlayerPrefs::Reload();
  EXPECT_EQ(25, PlayerPrefs::GetInt("totalCoins"));
  // No Save has run since the reload, so loading alone narrows the file.
  EXPECT_EQ(ModeOf(File()), "600");
}

// A headless app whose frames save the store in the test's folder.
class PlayerPrefsFrameTest : public PlayerPrefsTest {
 protected:
  void SetUp() override {
    host_ = std::make_unique<TestHost>();
    PlayerPrefsTest::SetUp();
    saver_ = GameObject::Create("Saver")->AddComponent<Saver>();
    host_->Step();
  }
  void TearDown() override {
    // The host goes first, while the folder still exists and is still chosen, because quitting the
    // app writes the changes that are not saved yet.
    host_.reset();
    PlayerPrefsTest::TearDown();
  }
  void Frame(std::function<void()> during) {
    saver_->during = std::move(during);
    host_->Step();
    // Cleared after one Step, so that a later frame can't run the function again and reach locals
    // it captured by reference.
    saver_->during = nullptr;
  }
  std::unique_ptr<TestHost> host_;
  Saver* saver_ = nullptr;
};

TEST_F(PlayerPrefsFrameTest, SavesDuringAFrameAreWrittenOnceAtItsEnd) {
  PlayerPrefs::SetInt("totalCoins", 10);
  ASSERT_TRUE(PlayerPrefs::Save());
  const ino_t before = Inode(File());
  ino_t duringTheFrame = 0;
  Frame([&] {
    PlayerPrefs::SetInt("totalCoins", 40);
    // During a frame, true means that the save was taken on and not that it is on disk: the inode
    // read at the end of this function is still the old one.
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("totalDiamond", 5);
    EXPECT_TRUE(PlayerPrefs::Save());
    duringTheFrame = Inode(File());
  });
  // The write may still be going on when Step returns, so the file can be judged after this call
  // and not before.
  PlayerPrefs::WaitForWrites();
  EXPECT_EQ(before, duringTheFrame);  // nothing written per value
  EXPECT_NE(before, Inode(File()));
  const auto saved = nlohmann::json::parse(ReadFile(File()));
  EXPECT_EQ(40, saved["totalCoins"]);
  EXPECT_EQ(5, saved["totalDiamond"]);

  // A frame that asks for a save without a change leaves the file alone.
  const ino_t written = Inode(File());
  Frame([] { PlayerPrefs::Save(); });
  PlayerPrefs::WaitForWrites();
  EXPECT_EQ(written, Inode(File()));
}

TEST_F(PlayerPrefsFrameTest, AFrameWriteThatFailsIsMadeByTheNextSave) {
  PlayerPrefs::SetInt("totalCoins", 10);
  ASSERT_TRUE(PlayerPrefs::Save());
  // The folder is gone while the frame's copy is written, so that write fails.
  fs::remove_all(folder_);
  Frame([] {
    PlayerPrefs::SetInt("totalCoins", 70);
    PlayerPrefs::Save();
  });
  PlayerPrefs::WaitForWrites();
  // The failed write doesn't create the folder again, and so leaves no file.
  EXPECT_FALSE(fs::exists(File()));
  // The folder comes back empty, so the 70 read below can come from nowhere but the values still
  // in memory.
  fs::create_directories(folder_);
  host_->app().SaveNow();  // the app goes to the background: the change is still there to write
  EXPECT_EQ(70, nlohmann::json::parse(ReadFile(File()))["totalCoins"]);
}

TEST_F(PlayerPrefsFrameTest, PausingOrClosingTheAppWritesEveryChangeAtOnce) {
  PlayerPrefs::SetInt("musicOn", 0);  // never asked to be saved
  host_->app().SaveNow();             // the app goes to the background
  // Read without WaitForWrites: SaveNow must have finished the file by the time it returns.
  EXPECT_EQ(0, nlohmann::json::parse(ReadFile(File()))["musicOn"]);

  // Changes a value without calling Save, so it falls to the quitting app to write it.
  Frame([] { PlayerPrefs::SetInt("musicOn", 1); });
  host_.reset();  // the app quits
  EXPECT_EQ(1, nlohmann::json::parse(ReadFile(File()))["musicOn"]);
}

TEST_F(PlayerPrefsFrameTest, ASaveAskedForDuringAFrameIsKeptWhenTheFolderChanges) {
  const fs::path other = stonewatch::test::MakeTempDir("stonewatch-prefs-other");
  Frame([&] {
    PlayerPrefs::SetInt("firstOpenApp", 1);
    PlayerPrefs::Save();
    // Comes before the end of the frame, when the requested save is still waiting. That save
    // belongs to the folder chosen when it was asked for, so it must be written there and not to
    // the new one.
    AppData::SetPath(other);
  });
  EXPECT_EQ(1, nlohmann::json::parse(ReadFile(File()))["firstOpenApp"]);
  EXPECT_FALSE(fs::exists(other / "prefs.json"));
  // Goes back to the fixture's folder before the other one is removed, so that AppData isn't left
  // pointing at a deleted folder.
  AppData::SetPath(folder_);
  fs::remove_all(other);
}

}  // namespace
}  // namespace engine
