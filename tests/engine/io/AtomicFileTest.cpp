/*
 * Checks WriteFileAtomically, which replaces a file by way of a temporary copy beside it, and
 * SetFileAside, which moves a damaged file to a free name. The tests look at what is left in the
 * folder as well as at the content, because a failed write must keep the old file and drop the
 * temporary one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/io/AtomicFile.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = stonewatch::test::MakeTempDir("stonewatch-atomic"); }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& file) {
    // Binary mode and raw buffer iterators keep nul bytes and line ends as they are. A file that
    // can't be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesTheFileWithTheRequestedPermissionsAndLeavesNoTemporaryCopy) {
  const fs::path file = dir_ / "save.bin";
  WriteFileAtomically(file, "old");
  AtomicWriteOptions options;
  options.permissions = fs::perms::owner_read | fs::perms::owner_write;
  // The length keeps the nul inside the string: 3 + 1 + 5 = 9 bytes, where a bare literal would
  // end after "new".
  WriteFileAtomically(file, std::string("new\0bytes", 9), options);
  EXPECT_EQ(std::string("new\0bytes", 9), Read(file));
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write, fs::status(file).permissions() & fs::perms::all);
  EXPECT_FALSE(fs::exists(dir_ / "save.bin.tmp"));
}

TEST_F(AtomicFileTest, AFailedCheckKeepsTheOldFileWhole) {
  const fs::path file = dir_ / "save.bin";
  WriteFileAtomically(file, "old");
  AtomicWriteOptions options;
  options.tempSuffix = ".partial";
  fs::path seen;
  // Runs on the finished temporary copy before it takes the file's place. The path it records
  // shows that the suffix is added to the full name, giving save.bin.partial.
  options.check = [&](const fs::path& temp) {
    seen = temp;
    return Read(temp) == "good";
  };
  EXPECT_THROW(WriteFileAtomically(file, "bad", options), FileWriteError);
  EXPECT_EQ("old", Read(file));
  EXPECT_EQ(dir_ / "save.bin.partial", seen);
  EXPECT_FALSE(fs::exists(seen));
  // The same options now pass, so the refused write has left nothing in the way of the next one.
  WriteFileAtomically(file, "good", options);
  EXPECT_EQ("good", Read(file));
}

TEST_F(AtomicFileTest, AnUnwritableFolderIsAnErrorNamingTheFile) {
  // The writer does not create the parent folder; its absence is what makes the write fail.
  const fs::path file = dir_ / "missing" / "save.bin";
  try {
    WriteFileAtomically(file, "x");
    FAIL() << "expected a FileWriteError";
  } catch (const FileWriteError& e) {
    EXPECT_NE(std::string::npos, std::string(e.what()).find("save.bin"));
  }
}

TEST_F(AtomicFileTest, SetAsideKeepsEveryDamagedCopy) {
  const fs::path file = dir_ / "prefs.json";
  std::ofstream(file) << "first";
  const auto first = SetFileAside(file);
  std::ofstream(file) << "second";
  // Both calls come in quick succession and must still give different names, or the second copy
  // would replace the first.
  const auto second = SetFileAside(file);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ("first", Read(*first));
  EXPECT_EQ("second", Read(*second));
  EXPECT_FALSE(fs::exists(file));
  // With no file left to move, the result is an empty optional and not an exception.
  EXPECT_FALSE(SetFileAside(file).has_value());
}

}  // namespace
}  // namespace engine
