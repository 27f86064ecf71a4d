/*
 * Checks that a holder object built from a registered template loads a fixed set of JSON text
 * files by name and hands them out through a single shared instance. The fixture fills a per-test
 * asset folder with one file for each name, makes that folder the resource root and registers the
 * template, all before a test instantiates it. One test follows the holder from creation, through
 * the step that starts it, to its destruction; the other takes a file away and expects creation
 * itself to fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/records/GameTextAssets.h"
#include "game/data/records/ListCharacter.h"
#include "game/services/FileUtils.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {"game_configuration",
                              "gameCharacters",
                              "gameAllies",
                              "GameItemsWeapon",
                              "GameItemsArmor",
                              "GameItemsArtifact",
                              "GameItemsMaterial",
                              "gameEnemies",
                              "ListAllLevel",
                              "ListCompleteQuest",
                              "ListDailyQuest",
                              "game_craft_weapon_recipe",
                              "game_craft_armor_recipe",
                              "game_craft_artifact_recipe",
                              "game_craft_material_recipe",
                              "TreasureBox",
                              "gameCastle",
                              "dailyEvent",
                              "eventPrize"};

class GameTextAssetsTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    root_ = host_.dataPath() / "assets";
    fs::create_directories(root_);
    // Each name first gets an empty object as its content; the next statement then truncates and
    // rewrites only the character file. The streams are temporaries, so each file is flushed and
    // closed at the end of its statement, before anything reads it.
    for (const char* name : kNames) std::ofstream(root_ / (std::string(name) + ".json")) << "{}";
    std::ofstream(root_ / "gameCharacters.json") << R"({"listCharacters":[{"charID":4,"name":"Knight"}]})";
    engine::Resources::SetRoot(root_);
    GameTextAssets::RegisterTemplate();
  }

  engine::TestHost host_;
  fs::path root_;
};

TEST_F(GameTextAssetsTest, HolderServesTheContentUntilItsObjectIsDestroyed) {
  engine::GameObject* object = engine::Instantiate(GameTextAssets::kTemplateName);
  EXPECT_EQ(GameTextAssets::GetInstance(), nullptr);  // it becomes the instance when it starts
  host_.Step();
  GameTextAssets* holder = GameTextAssets::GetInstance();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->gameObject(), object);
  EXPECT_EQ(object->scene()->name(), "DontDestroyOnLoad");

  auto heroes = services::FileUtils::LoadJsonFileWithtextAsset<ListCharacter>(holder->GetGameCharacters());
  ASSERT_EQ(heroes->listCharacters.size(), 1u);
  EXPECT_EQ(heroes->listCharacters[0]->charID, 4);
  EXPECT_EQ(holder->GetListEventPrize()->name, "eventPrize");
  EXPECT_EQ(holder->GetgameEnemies()->text, "{}");

  engine::Destroy(object);
  // The instance is looked up again only after one more step, the same step-driven timing as its
  // start.
  host_.Step();
  EXPECT_EQ(GameTextAssets::GetInstance(), nullptr);
}

TEST_F(GameTextAssetsTest, AMissingContentFileFailsNamingIt) {
  fs::remove(root_ / "gameCastle.json");
  try {
    engine::Instantiate(GameTextAssets::kTemplateName);
    FAIL() << "a holder was built without its castle file";
  } catch (const engine::ResourceNotFound& e) {
    // The reported path is the bare resource name, without the root folder or the .json ending.
    EXPECT_EQ(e.path(), "gameCastle");
  }
}

}  // namespace
}  // namespace game::data
