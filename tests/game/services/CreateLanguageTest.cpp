/*
 * Runs the language table through CreateLanguage, once as a class and once as the built command. A
 * small JSON table is written to a source folder, the tool turns it into one packed file per
 * language under Resources/Language, and Lang reads those files back. The Resources root is shared
 * state: it points at the source while the tool runs and at the output while Lang reads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/Resources.h"
#include "game/services/CreateLanguage.h"
#include "game/services/Lang.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

namespace fs = std::filesystem;

// Two rows share the key loading_tip1, to show which one wins, and both lack most languages, to
// show how gaps are filled. The column VietNamese ends up in the file named Vietnamese.
const char* kTable = R"({"listLanguageModels": [
  {"stt": "1", "Key": "settings", "English": "Settings", "VietNamese": "Cài đặt", "Brazilian": "Configurações",
   "Chinese": "设置", "Indonesian": "Pengaturan", "Russian": "Настройки", "Thai": "การตั้งค่า",
   "German": "Einstellungen", "Japanese": "設定"},
  {"stt": "2", "Key": "loading_tip1", "English": "old tip", "Chinese": "旧"},
  {"stt": "3", "Key": "loading_tip1", "English": "Upgrade your castle", "Chinese": "升级你的城堡"}
]})";

class CreateLanguageTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    root_ = dataFolder();
    fs::create_directories(root_ / "source");
    // The temporary stream closes at the end of this statement, so the table is fully on disk
    // before a test reads it.
    std::ofstream(root_ / "source" / "all_language.json") << kTable;
  }
  fs::path root_;
};

TEST_F(CreateLanguageTest, WritesNinePackedFilesThatReadBackWithTheLaterRowWinning) {
  engine::Resources::SetRoot(root_ / "source");
  services::CreateLanguage tool;
  tool.dataFolder = root_ / "out";
  const auto files = tool.WriteLanguageFiles();
  ASSERT_EQ(9u, files.size());
  // The list keeps all three rows; duplicates collapse only in the per-language maps, where row 3
  // replaces "old tip".
  EXPECT_EQ(3u, tool.allLanguage->listLanguageModels.size());
  EXPECT_EQ("Upgrade your castle", tool.English["loading_tip1"]);

  // Lang loads through the Resources root, so it has to move to the output folder before anything
  // is read back.
  engine::Resources::SetRoot(root_ / "out" / "Resources");
  for (const char* name : {"English", "Vietnamese", "Brazilian", "Indonesian", "Russian", "Thai", "German",
                           "Chinese", "Japanese"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(root_ / "out" / "Resources" / "Language" / (std::string(name) + ".json")));
    const auto table = services::Lang::LoadLanguageFile(name);
    // Three rows with two distinct keys give two entries, even in languages that have no text for
    // loading_tip1.
    EXPECT_EQ(2u, table.size());
  }
  EXPECT_EQ("Cài đặt", services::Lang::LoadLanguageFile("Vietnamese").at("settings"));
  EXPECT_EQ("Upgrade your castle", services::Lang::LoadLanguageFile("English").at("loading_tip1"));
  // A language without a text for a key gets an empty text for it.
  EXPECT_EQ("", services::Lang::LoadLanguageFile("German").at("loading_tip1"));

  // Packed text, then one line break.
  std::ifstream in(root_ / "out" / "Resources" / "Language" / "English.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  ASSERT_FALSE(text.str().empty());
  EXPECT_EQ('\n', text.str().back());
  // A brace would mean the JSON was written unpacked, since Base64 text cannot contain one.
  EXPECT_EQ(std::string::npos, text.str().find('{'));

  EXPECT_EQ("升级你的城堡", tool.LoadLanguage());
}

TEST_F(CreateLanguageTest, CommandWritesTheFilesAndRefusesBadArguments) {
  const std::string tool = std::string(STONEWATCH_BUILD_DIR) + "/tools/createlanguage";
  if (!fs::exists(tool)) GTEST_SKIP() << "createlanguage not built";
  const std::string out = (root_ / "cmd").string();
  // The single quotes keep a path with spaces as one argument to the shell.
  EXPECT_EQ(0,
            std::system((tool + " '" + (root_ / "source").string() + "' '" + out + "' >/dev/null").c_str()));
  EXPECT_TRUE(fs::exists(root_ / "cmd" / "Resources" / "Language" / "Thai.json"));
  EXPECT_NE(0, std::system((tool + " 2>/dev/null").c_str()));
  // Both arguments are present here, but the source folder does not exist, which must also end in
  // a non-zero status.
  EXPECT_NE(
      0, std::system((tool + " '" + (root_ / "nothing").string() + "' '" + out + "' 2>/dev/null").c_str()));
}

}  // namespace
}  // namespace game::shell
