/*
 * Checks loading of packed and plain JSON resources, and that failures surface as exceptions which
 * identify the source. Each test resolves names under the fixture folder set in SetUp.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Resources.h"
#include "game/data/records/FileUtils.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

class FileUtilsTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // Has to run before any load, since the tests give names relative to this root and without an
    // extension.
    engine::Resources::SetRoot(std::filesystem::path(STONEWATCH_TEST_FIXTURES) / "assets");
  }
};

TEST_F(FileUtilsTest, LoadsAPackedLevelFile) {
  auto level = FileUtils::LoadTextEncodeFile<LevelModel>("Level/Level_0_0");
  // A fatal check, so the test stops here instead of following a null pointer below.
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->LevelDescription, "The first gate");
  ASSERT_EQ(level->listWaveLevel.size(), 2u);
  EXPECT_TRUE(level->listWaveLevel[1].listEnemy[0].isBoss);
}

TEST_F(FileUtilsTest, LoadsAPlainJsonResource) {
  auto heroes = FileUtils::LoadJsonFile<ListCharacter>("Heroes");
  ASSERT_EQ(heroes->listCharacters.size(), 2u);
  EXPECT_EQ(heroes->listCharacters[1]->name, "Archer");
}

TEST_F(FileUtilsTest, AMissingResourceIsAnErrorNeverAnEmptyRecord) {
  EXPECT_THROW(FileUtils::LoadJsonFile<ListCharacter>("NoSuchFile"), engine::ResourceNotFound);
  EXPECT_THROW(FileUtils::LoadTextEncodeFile<LevelModel>("Level/Level_9_9"), engine::ResourceNotFound);
  // A null asset is a caller's mistake and throws invalid_argument, unlike a name that finds no
  // resource.
  EXPECT_THROW(FileUtils::LoadJsonFileWithtextAsset<ListCharacter>(nullptr), std::invalid_argument);
}

TEST_F(FileUtilsTest, PlainTextWhereAPackedFileBelongsNamesTheFile) {
  try {
    // Heroes holds plain JSON, which the packed loader cannot decode; the error must carry the
    // resource name so the file can be found.
    FileUtils::LoadTextEncodeFile<ListCharacter>("Heroes");
    FAIL() << "plain JSON unpacked";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "Heroes");
  }
}

TEST_F(FileUtilsTest, TextAssetErrorsNameTheAsset) {
  // The text is valid JSON but has a string for an integer, so the failure comes from mapping and
  // the error can give the exact key path.
  const TextAsset asset{"gameCharacters", R"({"listCharacters":[{"charID":"one"}]})"};
  try {
    FileUtils::LoadJsonFileWithtextAsset<ListCharacter>(&asset);
    FAIL() << "a string mapped onto an integer";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), "gameCharacters");
    EXPECT_EQ(e.key(), "listCharacters[0].charID");
  }
}

}  // namespace
}  // namespace game::data
