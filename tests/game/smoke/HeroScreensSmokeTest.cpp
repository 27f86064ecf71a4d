// A hero levelled up, evolved, given one weapon then another, and one of its skills upgraded through
// the home scene's heroes tab, on the shipped content and database, then read back by a second process
// from the same data folder, as the next launch of the game would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/popups/GamePopupController.h"
#include "game/shell/popups/PopupController.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"

namespace {

namespace fs = std::filesystem;
using game::data::GameDataManager;
using game::data::PlayerManager;
using stonewatch::test::EnvInt;
using stonewatch::test::Launch;
using stonewatch::test::ThisProgram;

// Set for the reading process only: the data folder and what the first process left there.
constexpr const char* kDirEnv = "STONEWATCH_HEROES_DIR";
constexpr const char* kFirstEnv = "STONEWATCH_HEROES_FIRST";
constexpr const char* kSecondEnv = "STONEWATCH_HEROES_SECOND";
constexpr const char* kReadBackMark = "heroes-read-back-ok";

constexpr int kHero = 1;
constexpr const char* kTab = "/Canvas/Panels/HeroesTab";
const std::string kPanel = std::string(kTab) + "/PanelHero/Frame";
constexpr const char* kEvolve = "GamePopupController/PopupEvolutionHero/ButtonEvolution";
constexpr const char* kSkillUpgrade = "GamePopupController/PanelSkillDetail/Frame/upgradeObj/btnUpgrade";

/// New owned copies of the first two shipped weapons that hero `charID`'s class can wear.
std::vector<std::shared_ptr<game::data::ItemModel>> OwnTwoWeaponsFor(int charID) {
  GameDataManager* hub = GameDataManager::GetInstance();
  const auto hero = hub->GetMainHeroWithId(charID);
  std::vector<std::shared_ptr<game::data::ItemModel>> owned;
  for (int id = 1; id < 200 && owned.size() < 2; ++id) {
    const std::shared_ptr<game::data::ItemModel> content = hub->GetItemWithId(id);
    if (!content || content->itemType != game::data::ItemType::Weapon) continue;
    if (content->characterType != hero->characterTypes &&
        content->characterType != game::data::CharacterType::All)
      continue;
    const auto row = hub->playerData->AddNewItems(*content, 1, 1);
    if (row) owned.push_back(row->_itemModel);
  }
  return owned;
}

TEST(HeroScreensSmokeTest, ALevelUpAnEvolutionASwapAndASkillUpgradeAreReadBackByTheNextLaunch) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-heroes-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  int first = 0;
  int second = 0;
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host);
    game::data::GameItemManager::GetInstance()->UnlockMainHero(kHero);
    const auto weapons = OwnTwoWeaponsFor(kHero);
    ASSERT_EQ(2u, weapons.size()) << "two shipped weapons for hero 1";
    first = weapons[0]->counterID;
    second = weapons[1]->counterID;
    game::data::PlayerDataModel& player = *PlayerManager::GetInstance()->_playerdata;
    player.money = 5000000;
    player.diamond = 50000;

    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab3"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(std::string(kTab) + "/HeroIcon1"));
    host.Advance(0.6);
    auto* panel =
        host.Get(std::string(kTab) + "/PanelHero")->GetComponent<game::management::HeroUIController>();
    const std::shared_ptr<game::data::CharacterModel> hero = panel->GetCurentHero();
    ASSERT_EQ(kHero, hero->charID);

    // One level up.
    ASSERT_TRUE(host.Click(kPanel + "/listBtnUpgrade/LevelUp/UpgradeHero/ButtonUpgrade"));
    ASSERT_EQ(2, hero->level);

    // At the cap of the first tier, the evolution into the second.
    hero->level = hero->EvolutionTier().maxLevel;
    PlayerManager::GetInstance()->GetMainHeroWithID(kHero)->level = hero->level;
    panel->ReloadData();
    host.Step();
    ASSERT_TRUE(host.Click(kPanel + "/listBtnUpgrade/ButtonEvolution"));
    host.Advance(game::shell::GamePopupController::kOpenLock);
    ASSERT_TRUE(host.Click(kEvolve));
    ASSERT_EQ(2, hero->evolutionLevel);
    ASSERT_EQ(1, hero->level);
    host.Advance(game::shell::PopupController::kHideDelay + 0.5);

    // One weapon, then the other in its place.
    auto* tab = host.Get(kTab)->GetComponent<game::management::HeroHomeTab>();
    tab->EquipItem(weapons[0]);
    tab->EquipItem(weapons[1]);
    host.Advance(0.5);

    // The first skill one level up.
    ASSERT_TRUE(host.Click(kPanel + "/ListSkill/Skill1"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(kSkillUpgrade));
    ASSERT_EQ(2, hero->skillList->front()->level);
    host.Advance(0.5);
  }

  const std::string command = std::string(kDirEnv) + "='" + dir.string() + "' " + kFirstEnv + "=" +
                              std::to_string(first) + " " + kSecondEnv + "=" + std::to_string(second) + " '" +
                              ThisProgram().string() + "' --gtest_filter=HeroScreensSmokeTest.ReadBack";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(fs::exists(dir / kReadBackMark)) << "the second process did not read the hero back";
  fs::remove_all(dir);
}

// Run by the test above in a second process; it reads the file as it is, without the game's classes.
TEST(HeroScreensSmokeTest, ReadBack) {
  const char* dirText = std::getenv(kDirEnv);
  if (!dirText) GTEST_SKIP() << "run in a second process by the test above";
  const fs::path dir = dirText;
  {
    game::data::SQLiteConnection db((dir / PlayerManager::DB_NAME).string());
    std::optional<game::data::MainHeroesDBModel> hero;
    for (const auto& row : db.Table<game::data::MainHeroesDBModel>().ToList()) {
      if (row.charID == kHero) hero = row;
    }
    ASSERT_TRUE(hero) << "no row of hero 1";
    EXPECT_EQ(2, hero->evolutionLevel);
    EXPECT_EQ(1, hero->level);
    EXPECT_EQ(EnvInt(kSecondEnv), hero->itemWeapon);
    EXPECT_EQ(2, hero->skill1Level);

    for (const auto& row : db.Table<game::data::ItemsDBModel>().ToList()) {
      if (row.counterID == EnvInt(kFirstEnv)) EXPECT_EQ(0, row.equip) << "the weapon taken off";
      if (row.counterID == EnvInt(kSecondEnv)) EXPECT_EQ(1, row.equip) << "the weapon put on";
    }
  }
  if (!::testing::Test::HasFailure()) std::ofstream(dir / kReadBackMark) << "ok\n";
}

// The heroes tab on the shipped content at 1080 x 1920: the player's own hero wearing a weapon, and a
// hero not owned, shown with the pack that sells it.
TEST(HeroScreensSmokeTest, ScreenshotsOfTheHeroesTab) {
  if (std::getenv(kDirEnv)) GTEST_SKIP() << "this is the reading process";
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-heroes-shots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    stonewatch::test::PrepareHome(host);
    game::data::GameItemManager::GetInstance()->UnlockMainHero(kHero);
    const auto weapons = OwnTwoWeaponsFor(kHero);
    ASSERT_FALSE(weapons.empty());
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));
    ASSERT_TRUE(host.Click("/Canvas/Tabbar/Buttons/Tab3"));
    host.Advance(0.6);
    ASSERT_TRUE(host.Click(std::string(kTab) + "/HeroIcon1"));
    host.Get(kTab)->GetComponent<game::management::HeroHomeTab>()->EquipItem(weapons[0]);
    host.Advance(0.6);
    const fs::path shots = STONEWATCH_BUILD_DIR "/screenshots";
    fs::create_directories(shots);
    EXPECT_TRUE(host.Screenshot((shots / "heroes_tab_owned.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
    ASSERT_TRUE(host.Click(std::string(kTab) + "/HeroIcon3"));
    host.Advance(0.6);
    EXPECT_TRUE(host.Screenshot((shots / "heroes_tab_pack.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
