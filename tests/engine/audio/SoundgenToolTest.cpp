// Runs the built soundgen tool (tools/soundgen) the way the asset build does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/PlaceholderTone.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTool = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "soundgen";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives the tool's exit code, or -1 when it did not exit normally, for instance when a signal
// ended it. On Linux std::system returns a packed wait status in which exit code 2 reads as 512,
// hence the macros.
int RunTool(const std::string& arguments) {
  // The shell splits this line, so callers must put quotes around paths and names with spaces.
  const std::string command = "'" + kTool.string() + "' " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SoundgenToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kTool)) GTEST_SKIP() << "build the soundgen target first: " << kTool;
    folder_ = stonewatch::test::MakeTempDir("stonewatch-soundgen");
  }
  void TearDown() override {
    // A skipped SetUp leaves folder_ empty, and then there is nothing to remove.
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_F(SoundgenToolTest, WritesOneClipPerNameFromArgumentsAndLists) {
  // Holds a comment line, a name with blanks around it, an empty line and a Windows line end.
  // Three names should come out of it.
  std::ofstream(folder_ / "names.txt") << "# effects\nbutton_click\n  You Win (5)  \n\nGnom die\r\n";
  ASSERT_EQ(0, RunTool("'" + (folder_ / "out").string() + "' --list '" + (folder_ / "names.txt").string() +
                       "' rock_impact_small_hit_01"));
  // Writes into the same folder as the first run. Three listed names, one from the arguments and
  // this one make the five files counted below.
  ASSERT_EQ(0, RunTool("'" + (folder_ / "out").string() + "' --seconds 4 HomeMusic"));

  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder_ / "out")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(5, files);
  for (const char* name : {"button_click", "You Win (5)", "Gnom die", "rock_impact_small_hit_01"}) {
    SCOPED_TRACE(name);
    // Without --seconds a clip is 0.3 s long, and the file holds exactly the bytes that Wav
    // returns.
    EXPECT_EQ(engine::audio::PlaceholderTone::Wav(name, 0.3f),
              Read(folder_ / "out" / (std::string(name) + ".wav")));
  }
  EXPECT_EQ(engine::audio::PlaceholderTone::Wav("HomeMusic", 4.0f), Read(folder_ / "out" / "HomeMusic.wav"));
}

TEST_F(SoundgenToolTest, RefusesBadArgumentsWithoutWritingAnything) {
  const std::string out = "'" + (folder_ / "out").string() + "'";
  EXPECT_EQ(2, RunTool(""));
  EXPECT_EQ(2, RunTool(out + " ../escape"));
  EXPECT_EQ(2, RunTool(out + " sub/name"));
  EXPECT_EQ(2, RunTool(out + " --seconds abc x"));
  EXPECT_EQ(2, RunTool(out + " --seconds 0 x"));
  EXPECT_EQ(2, RunTool(out + " --list"));
  // A bad command line exits with 2, a list that cannot be read with 1.
  EXPECT_EQ(1, RunTool(out + " --list '" + (folder_ / "no-such-list").string() + "'"));
  // Even the output folder is not created by a refused run.
  EXPECT_FALSE(fs::exists(folder_ / "out"));
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape.wav"));
}

}  // namespace
