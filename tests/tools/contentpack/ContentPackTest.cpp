// Runs the built contentpack command the way the content build does.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/services/StringToolbox.h"

namespace {

namespace fs = std::filesystem;

class ContentPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "contentpack";
    ASSERT_TRUE(fs::exists(tool_)) << tool_ << " is not built (build the contentpack target)";
    dir_ = fs::temp_directory_path() / ("stonewatch_contentpack_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool with `args`; returns its exit status and keeps its error output in `errors_`.
  int Run(const std::string& args) {
    const fs::path err = dir_ / "stderr.txt";
    const std::string command = "'" + tool_.string() + "' " + args + " >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    errors_ = Read(err);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path tool_;
  fs::path dir_;
  std::string errors_;
};

TEST_F(ContentPackTest, PackAndUnpackRoundTrip) {
  const std::string text = R"({"LevelDescription":"Cổng đá — 石の門","listWaveLevel":[]})";
  Write("level.json", text);
  ASSERT_EQ(Run("pack " + Path("level.json") + " " + Path("level.txt")), 0) << errors_;
  const std::string packed = Read(dir_ / "level.txt");
  EXPECT_EQ(game::services::StringToolbox::Base64ZipDecodeString(packed), text);
  ASSERT_EQ(Run("unpack " + Path("level.txt") + " " + Path("again.json")), 0) << errors_;
  EXPECT_EQ(Read(dir_ / "again.json"), text);
  EXPECT_EQ(Run("check " + Path("level.txt") + " LevelModel"), 0) << errors_;
  EXPECT_EQ(Run("check " + Path("level.json") + " LevelModel"), 0) << errors_;
}

TEST_F(ContentPackTest, CheckReportsTheFirstErrorWithFileAndKey) {
  Write("enemies.json", R"({"listEnemy":[{"charID":1},{"charID":2,"blood":"lots"}]})");
  EXPECT_EQ(Run("check " + Path("enemies.json") + " ListEnemy"), 1);
  EXPECT_NE(errors_.find("enemies.json"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find("listEnemy[1].blood"), std::string::npos) << errors_;

  Write("skills.txt",
        game::services::StringToolbox::Base64ZipEncodeString(R"([{"skillID":1},{"skilID":2}])"));
  EXPECT_EQ(Run("check " + Path("skills.txt") + " SkillModel[]"), 1);
  EXPECT_NE(errors_.find("[1].skilID"), std::string::npos) << errors_;

  // A number no double holds is not JSON the game can read: checking and packing name file and key.
  Write("huge.json", R"({"listWaveLevel":[{"waveID":1},{"delayTime":1e400}]})");
  const std::string commands[] = {"check " + Path("huge.json") + " LevelModel",
                                  "pack " + Path("huge.json") + " " + Path("huge.txt")};
  for (const std::string& command : commands) {
    EXPECT_EQ(Run(command), 1) << command;
    EXPECT_NE(errors_.find("huge.json"), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("listWaveLevel[1].delayTime"), std::string::npos) << errors_;
  }
  EXPECT_FALSE(fs::exists(dir_ / "huge.txt"));
}

// Shipped plain files are minified: only the whitespace between tokens goes; texts keep their spaces,
// escapes and letters, numbers their spelling, and the result still fits its record.
TEST_F(ContentPackTest, MinifyDropsOnlyTheWhitespaceBetweenTokens) {
  const std::string text =
      "\t{\r\n  \"LevelDescription\" : \"Cổng  đá \\\"gate\\\" \\\\ { [ ] } , : \\t\",\n"
      "  \"easyFactor\": 1.0 , \"hardFactor\" :2e0,\n  \"listWaveLevel\": [ { \"waveID\" : -0 } , {} ],\n"
      "  \"listEnemyGoal\" : [ { \"enemyName\" : \"back\\\\\" } ]\n}\n";
  const std::string minified =
      "{\"LevelDescription\":\"Cổng  đá \\\"gate\\\" \\\\ { [ ] } , : \\t\",\"easyFactor\":1.0,"
      "\"hardFactor\":2e0,\"listWaveLevel\":[{\"waveID\":-0},{}],\"listEnemyGoal\":[{\"enemyName\":"
      "\"back\\\\\"}]}";
  Write("level.json", text);
  ASSERT_EQ(Run("minify " + Path("level.json") + " " + Path("min.json")), 0) << errors_;
  EXPECT_EQ(Read(dir_ / "min.json"), minified);
  EXPECT_EQ(Run("check " + Path("min.json") + " LevelModel"), 0) << errors_;

  Write("broken.json", "{\"id\": 1,");
  EXPECT_EQ(Run("minify " + Path("broken.json") + " " + Path("out.json")), 1);
  EXPECT_NE(errors_.find("broken.json"), std::string::npos) << errors_;
  EXPECT_FALSE(fs::exists(dir_ / "out.json"));
}

TEST_F(ContentPackTest, RefusesBadInput) {
  Write("broken.json", "{\"id\":");
  EXPECT_EQ(Run("pack " + Path("broken.json") + " " + Path("out.txt")), 1);
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
  Write("damaged.txt", "eNqrVspLzE1V\nslLyyHy4u71AofjISoVHDVMUXq7oe7p4tcKjOZOVdJTylKwMawGO5RKi");
  EXPECT_EQ(Run("unpack " + Path("damaged.txt") + " " + Path("out.json")), 1);
  EXPECT_NE(errors_.find("damaged.txt"), std::string::npos) << errors_;
  EXPECT_EQ(Run("check " + Path("broken.json") + " NoSuchClass"), 2);
  EXPECT_EQ(Run("check " + Path("missing.json") + " LevelModel"), 1);
  EXPECT_EQ(Run("frobnicate a b"), 2);
}

}  // namespace
