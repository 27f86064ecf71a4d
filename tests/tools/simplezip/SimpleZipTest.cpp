// The level-file converter: packing and unpacking between its three folders, on temporary folders,
// and the built program the way a developer runs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/services/StringToolbox.h"
#include "simplezip/SimpleZip.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Assets::SimpleZip::ConvertReport;
using Assets::SimpleZip::Example;
using game::services::StringToolbox;
using stonewatch::test::ReadFileText;

// Each test gets its own temporary root with the three folders already made and empty, so a test
// that needs a missing folder has to remove it itself.
class SimpleZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = stonewatch::test::MakeTempDir("stonewatch-simplezip");
    level_ = root_ / "Level";
    zip_ = root_ / "LevelZip";
    unzip_ = root_ / "LevelUnZip";
    for (const fs::path& dir : {level_, zip_, unzip_}) fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Binary mode keeps the bytes as given, which the "\r\n" case and the exact text comparisons
  // rely on. The stream is a temporary that closes at the end of the statement, so the file is
  // complete before the tool reads it.
  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  // Built anew for each call, so whatever a later call finds from an earlier one came through the
  // files on disk.
  Example Tool() const { return Example(level_, zip_, unzip_); }

  fs::path root_, level_, zip_, unzip_;
};

constexpr const char* kStage = R"({"zoneID":1,"stageID":3,"listWave":[{"delayTime":2.5}]})";

TEST_F(SimpleZipTest, APackedFileUnpacksToItsTextAndASecondUnpackGivesTheSameFile) {
  Write(level_ / "Level_1_3.txt", kStage);
  const fs::path packed = Tool().Pack("Level_1_3.txt");
  EXPECT_EQ(zip_ / "Level_1_3.txt", packed);
  const std::string packedText = ReadFileText(packed);
  // An assertion rather than an expectation, because back() and the size() - 1 below need at least
  // one character.
  ASSERT_FALSE(packedText.empty());
  EXPECT_EQ('\n', packedText.back());
  // The packed file is the encoded text plus one newline, so that newline comes off before
  // decoding.
  EXPECT_EQ(kStage, StringToolbox::Base64ZipDecodeString(packedText.substr(0, packedText.size() - 1)));

  // An older unpacked copy is replaced, not added to.
  Write(unzip_ / "Level_1_3.txt", "an older copy\n");
  // The first pass meets the older copy and the second meets the tool's own output; both must end
  // in the same text with a single newline.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const ConvertReport report = Tool().UnpackAll();
    EXPECT_EQ(std::vector<fs::path>{unzip_ / "Level_1_3.txt"}, report.written);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(std::string(kStage) + "\n", ReadFileText(unzip_ / "Level_1_3.txt"));
  }
  // Packing again replaces the packed file whole too.
  Tool().Pack("Level_1_3.txt");
  EXPECT_EQ(packedText, ReadFileText(packed));
}

TEST_F(SimpleZipTest, MetaFilesAndFoldersAreLeftAndADamagedFileIsReportedWhileTheOthersAreWritten) {
  Write(zip_ / "A.txt", StringToolbox::Base64ZipEncodeString("first"));
  Write(zip_ / "B.txt", "this is not packed text");
  // A line ending after the packed text, even a Windows one, must not spoil decoding or reach the
  // unpacked text.
  Write(zip_ / "C.txt", StringToolbox::Base64ZipEncodeString("third") + "\r\n");
  Write(zip_ / "A.txt.meta", StringToolbox::Base64ZipEncodeString("meta"));
  // A folder named like a packed file: it must show up neither as written nor as skipped.
  fs::create_directories(zip_ / "D.txt");

  const ConvertReport report = Tool().UnpackAll();
  // The vectors are compared in order, so the report has to list its files by name.
  EXPECT_EQ((std::vector<fs::path>{unzip_ / "A.txt", unzip_ / "C.txt"}), report.written);
  ASSERT_EQ(1u, report.skipped.size());
  EXPECT_NE(std::string::npos, report.skipped[0].find("B.txt"));
  EXPECT_EQ("first\n", ReadFileText(unzip_ / "A.txt"));
  EXPECT_EQ("third\n", ReadFileText(unzip_ / "C.txt"));
  EXPECT_FALSE(fs::exists(unzip_ / "B.txt"));
  EXPECT_FALSE(fs::exists(unzip_ / "A.txt.meta"));
  // No temporary file stays behind.
  EXPECT_EQ(2, std::distance(fs::directory_iterator(unzip_), fs::directory_iterator()));
}

TEST_F(SimpleZipTest, AShippedLevelFileUnpacksToItsJson) {
  const char* assets = std::getenv("STONEWATCH_ASSETS_DIR");
  // Stops here when the variable is unset, since building a path from a null pointer is undefined.
  ASSERT_NE(nullptr, assets) << "the tests run with the built assets";
  fs::copy_file(fs::path(assets) / "Level" / "Level_10_1.txt", zip_ / "Level_10_1.txt");
  const ConvertReport report = Tool().UnpackAll();
  ASSERT_EQ(1u, report.written.size());
  const nlohmann::json level = nlohmann::json::parse(ReadFileText(unzip_ / "Level_10_1.txt"));
  EXPECT_TRUE(level.is_object());
}

TEST_F(SimpleZipTest, RefusesNamesOutsideThePlainFolderAndAMissingPackedFolder) {
  // This file really exists, so "../outside.txt" has to be refused for its name; "missing.txt"
  // covers the opposite case, a plain name with no file behind it.
  Write(root_ / "outside.txt", kStage);
  for (const std::string name : {"../outside.txt", "sub/Level.txt", "", ".", "..", "missing.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Tool().Pack(name), std::runtime_error);
  }
  EXPECT_FALSE(fs::exists(zip_ / "outside.txt"));
  fs::remove_all(zip_);
  EXPECT_THROW(Tool().UnpackAll(), std::runtime_error);
}

TEST_F(SimpleZipTest, TheProgramTakesItsThreeFoldersAndSaysWhatItSkipped) {
  const fs::path program = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "simplezip";
  ASSERT_TRUE(fs::exists(program)) << program << " is not built";
  const std::vector<std::string> folders{level_.string(), zip_.string(), unzip_.string()};
  Write(level_ / "Level_1_3.txt", kStage);

  std::vector<std::string> args = folders;
  args.insert(args.end(), {"--pack", "Level_1_3.txt"});
  auto run = stonewatch::test::RunProgram(program, args, root_);
  EXPECT_EQ(0, run.status) << run.err;

  // The three folders alone, without --pack, make the program unpack everything.
  run = stonewatch::test::RunProgram(program, folders, root_);
  EXPECT_EQ(0, run.status) << run.err;
  EXPECT_EQ(std::string(kStage) + "\n", ReadFileText(unzip_ / "Level_1_3.txt"));

  Write(zip_ / "Broken.txt", "@@@");
  run = stonewatch::test::RunProgram(program, folders, root_);
  // One unreadable file turns the exit status to 1, yet the good file must still hold its text
  // afterwards.
  EXPECT_EQ(1, run.status);
  EXPECT_NE(std::string::npos, run.err.find("Broken.txt"));
  EXPECT_EQ(std::string(kStage) + "\n", ReadFileText(unzip_ / "Level_1_3.txt"));

  // Wrong usage has a status of its own, 2: too few folders, --pack without a name, and an
  // argument that is not an option.
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{level_.string()},
        std::vector<std::string>{folders[0], folders[1], folders[2], "--pack"},
        std::vector<std::string>{folders[0], folders[1], folders[2], "extra"}}) {
    EXPECT_EQ(2, stonewatch::test::RunProgram(program, wrong, root_).status);
  }
}

}  // namespace
