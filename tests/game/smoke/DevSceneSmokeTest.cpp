// The heroes-and-allies developer scene on the shipped content and database, with the developer tools
// on: a player owning two heroes and an ally, then every hero and ally of the content, drawn headless
// at the phone's 1080 x 1920 for a person to look at.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/heroes/allies/AllyTemplates.h"
#include "game/heroes/main/MainHeroTemplates.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/devtools/DebugScene.h"
#include "game/shell/devtools/DebugSceneControl.h"
#include "game/shell/devtools/DevTools.h"
#include "game/smoke/Launch.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::shell::DebugScene;
using game::shell::DebugSceneControl;
using game::shell::DevTools;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr int kRanger = 1;
constexpr int kPriest = 3;

TEST(DevSceneSmokeTest, ScreenshotsOfTheDeveloperScene) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-devscene-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    ASSERT_EQ(1080, engine::Screen::width());
    ASSERT_EQ(1920, engine::Screen::height());
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
    stonewatch::test::PrepareHome(host);
    // The heroes' and allies' figures, for the panels' previews.
    game::heroes::MainHeroTemplates::Register();
    game::heroes::AllyTemplates::Register();
    DevTools::Register();

    game::data::GameDataManager* hub = game::data::GameDataManager::GetInstance();
    game::data::GameItemManager::GetInstance()->UnlockMainHero(kRanger);
    game::data::GameItemManager::GetInstance()->UnlockMainHero(kPriest);
    const auto& allies = hub->GetlistSupportCharacter()->listCharacters;
    ASSERT_FALSE(allies.empty());
    // One ally at level 12, as the ally screens' grant leaves it.
    auto row = std::make_shared<game::data::AllyHeroesDBModel>();
    row->indexHero = 1;
    row->charID = allies.front()->charID;
    row->level = 12;
    row->evolutionLevel = 1;
    row->skillLevel = "1";
    hub->playerData->listAllyHeroesDB[row->indexHero] = row;
    hub->playerData->AddNewAllies(*row);
    game::data::PlayerManager::GetInstance()->SaveAllyHeroes(row);

    host.LoadScene(DebugScene::kSceneName);
    host.Advance(1.0);
    auto* control = engine::FindObjectOfType<DebugSceneControl>();
    ASSERT_NE(nullptr, control);
    EXPECT_TRUE(host.Screenshot((Shots() / "dev_scene.png").string()));

    ASSERT_TRUE(host.Click("/Canvas/TopBar/ToggleContent"));
    host.Advance(0.5);
    ASSERT_TRUE(control->isDebug);
    EXPECT_TRUE(host.Screenshot((Shots() / "dev_scene_content.png").string()));
  }
  DevTools::Unregister();
  fs::remove_all(dir);
}

}  // namespace
