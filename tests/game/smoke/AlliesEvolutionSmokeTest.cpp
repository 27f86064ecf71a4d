// An ally evolved on the ally evolution screen with two copies of its kind, one of them wearing a
// weapon, on the shipped content and database; then a second process reads the file from the same
// data folder, as the next launch of the game would: the ally one step up, the two materials gone and
// the weapon worn by nobody.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/AlliesEvolutionControl.h"
#include "game/management/heroes/AlliesEvolutionScreens.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"

namespace {

namespace fs = std::filesystem;
using game::data::GameDataManager;
using game::data::PlayerManager;
using game::management::AlliesEvolutionControl;
using game::management::AlliesEvolutionScreens;
using stonewatch::test::EnvInt;
using stonewatch::test::Launch;
using stonewatch::test::ThisProgram;

// Set for the reading process only: the data folder and what the first process left there.
constexpr const char* kDirEnv = "STONEWATCH_ALLY_EVOLUTION_DIR";
constexpr const char* kAllyEnv = "STONEWATCH_ALLY_EVOLUTION_ALLY";
constexpr const char* kFirstMatEnv = "STONEWATCH_ALLY_EVOLUTION_MAT1";
constexpr const char* kSecondMatEnv = "STONEWATCH_ALLY_EVOLUTION_MAT2";
constexpr const char* kWeaponEnv = "STONEWATCH_ALLY_EVOLUTION_WEAPON";
constexpr const char* kReadBackMark = "ally-evolution-read-back-ok";

constexpr int kElfArcher = 1;
constexpr const char* kPanel = "Canvas/PanelAlliesEvolution";

std::string Part(const std::string& part) { return std::string(kPanel) + "/" + part; }

/// The app-wide controller, the pictures and English, as the launch scene leaves them.
void PrepareApp(engine::TestHost& host) {
  game::data::PlaceholderArt::RegisterTemplates();
  engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate);
  game::shell::ShellTemplates::Register();
  engine::Instantiate(game::shell::MainController::kTemplateName);
  game::services::Lang::getInstance()->setLanguage("English");
  host.Step();
}

/// A new owned copy of the elf archer at tier 1, its row saved; returns its owned index.
int OwnElf() {
  game::data::PlayerModel& model = *GameDataManager::GetInstance()->playerData;
  auto row = std::make_shared<game::data::AllyHeroesDBModel>();
  row->indexHero = model.GetNewAllyIndex();
  row->charID = kElfArcher;
  row->level = 1;
  row->evolutionLevel = 1;
  row->skillLevel = "1";
  model.listAllyHeroesDB[row->indexHero] = row;
  model.AddNewAllies(*row);
  PlayerManager::GetInstance()->SaveAllyHeroes(row);
  return row->indexHero;
}

/// The shipped weapon with id 1, owned new and put on ally `index`; returns its counter id.
int WearWeapon(int index) {
  game::data::PlayerModel& model = *GameDataManager::GetInstance()->playerData;
  const auto weapon = GameDataManager::GetInstance()->GetItemWithId(1);
  auto itemRow = model.AddNewItems(*weapon, 1, 1);
  model.listAllyHeroesDB.at(index)->EquipItem(itemRow->_itemModel.get(), nullptr);
  itemRow->equip = 1;
  itemRow->_itemModel->equip = 1;
  PlayerManager::GetInstance()->SaveItems(itemRow);
  return itemRow->counterID;
}

struct Owned {
  int ally = 0;
  int firstMat = 0;
  int secondMat = 0;
  int weapon = 0;
};

/// Three elf archers, the second wearing a weapon, a wallet that pays, and the screen open on a canvas
/// with the first elf chosen and the other two in the material slots.
Owned OpenWithTwoMaterials(engine::TestHost& host) {
  PrepareApp(host);
  Owned owned;
  owned.ally = OwnElf();
  owned.firstMat = OwnElf();
  owned.secondMat = OwnElf();
  owned.weapon = WearWeapon(owned.firstMat);
  game::data::PlayerDataModel& player = *PlayerManager::GetInstance()->_playerdata;
  player.money = 5000000;
  player.diamond = 50000;
  host.Step();

  engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
  AlliesEvolutionControl* screen = AlliesEvolutionScreens::BuildAlliesEvolution(canvas->transform());
  screen->gameObject()->SetActive(true);
  host.Advance(1.0);
  EXPECT_TRUE(host.Click(Part("ListAllies/Content/Ally" + std::to_string(owned.ally))));
  EXPECT_TRUE(host.Click(Part("ListAlliesMat/Content/Mat" + std::to_string(owned.firstMat))));
  EXPECT_TRUE(host.Click(Part("ListAlliesMat/Content/Mat" + std::to_string(owned.secondMat))));
  host.Advance(0.2);
  return owned;
}

TEST(AlliesEvolutionSmokeTest, AnEvolvedAllyAndItsSpentMaterialsAreReadBackByTheNextLaunch) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir =
      fs::temp_directory_path() / ("stonewatch-ally-evolution-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  Owned owned;
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    owned = OpenWithTwoMaterials(host);
    ASSERT_EQ("100%", host.TextOf(Part("lblSuccessRate")));
    ASSERT_TRUE(host.Click(Part("ButtonEvolution")));
    const auto ally = GameDataManager::GetInstance()->playerData->GetAlliesHeroWithID(owned.ally);
    ASSERT_NE(nullptr, ally);
    ASSERT_EQ(2, ally->evolutionLevel);
    host.Advance(0.5);
  }

  const std::string command =
      std::string(kDirEnv) + "='" + dir.string() + "' " + kAllyEnv + "=" + std::to_string(owned.ally) + " " +
      kFirstMatEnv + "=" + std::to_string(owned.firstMat) + " " + kSecondMatEnv + "=" +
      std::to_string(owned.secondMat) + " " + kWeaponEnv + "=" + std::to_string(owned.weapon) + " '" +
      ThisProgram().string() + "' --gtest_filter=AlliesEvolutionSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the allies back";
  fs::remove_all(dir);
}

// Run by the test above in a second process; it reads the file as it is, without the game's classes.
TEST(AlliesEvolutionSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by the test above";
  const fs::path dir = dirText;
  {
    game::data::SQLiteConnection db((dir / PlayerManager::DB_NAME).string());
    bool allyFound = false;
    for (const auto& row : db.Table<game::data::AllyHeroesDBModel>().ToList()) {
      if (row.indexHero == EnvInt(kAllyEnv)) {
        allyFound = true;
        EXPECT_EQ(2, row.evolutionLevel);
        EXPECT_EQ(kElfArcher, row.charID);
      }
      EXPECT_NE(EnvInt(kFirstMatEnv), row.indexHero) << "the first material is still owned";
      EXPECT_NE(EnvInt(kSecondMatEnv), row.indexHero) << "the second material is still owned";
    }
    EXPECT_TRUE(allyFound) << "no row of the evolved ally";
    bool weaponFound = false;
    for (const auto& row : db.Table<game::data::ItemsDBModel>().ToList()) {
      if (row.counterID != EnvInt(kWeaponEnv)) continue;
      weaponFound = true;
      EXPECT_EQ(0, row.equip) << "the spent material's weapon is still worn";
    }
    EXPECT_TRUE(weaponFound) << "no row of the spent material's weapon";
  }
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

// The screen on the shipped content at 1080 x 1920, an elf archer chosen with two copies placed.
TEST(AlliesEvolutionSmokeTest, ScreenshotWithTwoMaterialsPlaced) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir =
      fs::temp_directory_path() / ("stonewatch-ally-evolution-shot-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    OpenWithTwoMaterials(host);
    ASSERT_EQ("100%", host.TextOf(Part("lblSuccessRate")));
    const fs::path shots = STONEWATCH_BUILD_DIR "/screenshots";
    fs::create_directories(shots);
    EXPECT_TRUE(host.Screenshot((shots / "allies_evolution.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
