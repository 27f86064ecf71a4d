/*
 * Runs the content loaders of FileUtils on real files and in-memory texts, and checks both the
 * records they return and the errors they throw. The early tests read the fixture assets that
 * SetUp makes the resource root; the last one moves the root to the data folder and writes its own
 * files there. A missing resource, a null asset and a faulty text lead to three different
 * exceptions, and the tests keep them apart. Errors about a text must carry the resource name as
 * the caller gave it, without folder root or extension.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "engine/io/Resources.h"
#include "game/data/GameConfiguration.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/services/FileUtils.h"
#include "game/services/StringToolbox.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class FileUtilsTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(std::filesystem::path(STONEWATCH_TEST_FIXTURES) / "assets");
  }
};

TEST_F(FileUtilsTest, LoadsAPackedLevelFile) {
  auto level = services::FileUtils::LoadTextEncodeFile<LevelModel>("Level/Level_0_0");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->LevelDescription, "The first gate");
  // The fatal size check comes first because the next line indexes element 1, which a shorter list
  // would not have.
  ASSERT_EQ(level->listWaveLevel.size(), 2u);
  EXPECT_TRUE(level->listWaveLevel[1].listEnemy[0].isBoss);
}

TEST_F(FileUtilsTest, LoadsAPlainJsonResource) {
  auto heroes = services::FileUtils::LoadJsonFile<ListCharacter>("Heroes");
  ASSERT_EQ(heroes->listCharacters.size(), 2u);
  EXPECT_EQ(heroes->listCharacters[1]->name, "Archer");
}

TEST_F(FileUtilsTest, AMissingResourceIsAnErrorNeverAnEmptyRecord) {
  EXPECT_THROW(services::FileUtils::LoadJsonFile<ListCharacter>("NoSuchFile"), engine::ResourceNotFound);
  EXPECT_THROW(services::FileUtils::LoadTextEncodeFile<LevelModel>("Level/Level_9_9"),
               engine::ResourceNotFound);
  // A null asset has no name to report, so it counts as a wrong argument and not as a missing
  // resource.
  EXPECT_THROW(services::FileUtils::LoadJsonFileWithtextAsset<ListCharacter>(nullptr), std::invalid_argument);
}

TEST_F(FileUtilsTest, PlainTextWhereAPackedFileBelongsNamesTheFile) {
  try {
    services::FileUtils::LoadTextEncodeFile<ListCharacter>("Heroes");
    // FAIL returns from the test without throwing, so the handler below sees nothing but what the
    // loader itself threw.
    FAIL() << "plain JSON unpacked";
  } catch (const services::ContentError& e) {
    EXPECT_EQ(e.file(), "Heroes");
  }
}

TEST_F(FileUtilsTest, TextAssetErrorsNameTheAsset) {
  const services::TextAsset asset{"gameCharacters", R"({"listCharacters":[{"charID":"one"}]})"};
  try {
    services::FileUtils::LoadJsonFileWithtextAsset<ListCharacter>(&asset);
    FAIL() << "a string mapped onto an integer";
  } catch (const services::ContentError& e) {
    EXPECT_EQ(e.file(), "gameCharacters");
    // The path is built from the list's key, the zero-based element and the field: the text "one"
    // sits in the first character's charID, an integer.
    EXPECT_EQ(e.key(), "listCharacters[0].charID");
  }
}

// Whatever is wrong with a content text (its JSON, a number no double can hold, a value of the wrong
// type at any depth), each loader reports it as a ContentError naming the file and the key where the
// text goes wrong, so a bad file never escapes as an error nobody can place.
TEST_F(FileUtilsTest, EveryFaultOfAContentTextNamesTheFileAndTheKey) {
  struct Case {
    std::string text;
    const char* key;
  };
  const Case cases[] = {
      // Numbers beyond a double.
      {R"({"initialCoins": 1e400})", "initialCoins"},
      {R"({"maxLives": 3, "initialCoins": -1e400})", "initialCoins"},
      {R"({"initialDiamond": 5, "iapItems": [{"numCoins": 1}, {"numCoins": 1e999}]})",
       "iapItems[1].numCoins"},
      {R"({"iapItems": [{"numCoins": 1}, 1e400]})", "iapItems[1]"},
      {"1e400", ""},
      // Text that is not one JSON document.
      {"{\"iapItems\": [{\"storeId\": \"a\"}, {\"storeId\": \"\xff\"}]}", "iapItems[1].storeId"},
      {R"({"initialCoins": 10, "initialDiamond": })", "initialDiamond"},
      {R"({"initialCoins": 10} {})", ""},
      {"", ""},
      // Values that do not fit their field.
      {R"({"initialCoins": "many"})", "initialCoins"},
      {R"({"initialCoins": 3000000000})", "initialCoins"},
      {R"({"iapItems": [{}, {"mostPopular": 1}]})", "iapItems[1].mostPopular"},
      // Keys the record does not know: a shipped file is never read leniently.
      {R"({"initialcoins": 5})", "initialcoins"},
      {R"({"iapItems": [{"storeId": "a"}, {"storeID": "b"}]})", "iapItems[1].storeID"},
  };
  const std::filesystem::path& root = dataFolder();
  // Replaces the fixture root from SetUp, so that "Plain" and "Packed" resolve to the two files
  // written below.
  engine::Resources::SetRoot(root);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a loader opens it. Binary mode keeps bytes such as \xff as they are.
    std::ofstream(root / "Plain.json", std::ios::binary | std::ios::trunc) << c.text;
    std::ofstream(root / "Packed.txt", std::ios::binary | std::ios::trunc)
        << services::StringToolbox::Base64ZipEncodeString(c.text);
    const services::TextAsset asset{"game_configuration", c.text};
    // The name beside each loader is the one its error must report; for the asset that is the name
    // given to it above.
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"game_configuration",
         [&] { services::FileUtils::LoadJsonFileWithtextAsset<GameConfiguration>(&asset); }},
        {"Plain", [] { services::FileUtils::LoadJsonFile<GameConfiguration>("Plain"); }},
        {"Packed", [] { services::FileUtils::LoadTextEncodeFile<GameConfiguration>("Packed"); }},
    };
    for (const auto& [file, load] : loads) {
      try {
        load();
        ADD_FAILURE() << file << ": loaded";
      } catch (const services::ContentError& e) {
        EXPECT_EQ(e.file(), file);
        // A fault in a list element itself stops at the index: 1e400 as the second item gives
        // "iapItems[1]", while inside that item's numCoins it gives "iapItems[1].numCoins".
        EXPECT_EQ(e.key(), c.key) << file << ": " << e.what();
      } catch (const std::exception& e) {
        ADD_FAILURE() << file << ": not a ContentError: " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace game::data
