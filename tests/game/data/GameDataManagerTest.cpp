/*
 * Exercises the GameDataManager hub through both ways of building it: GetInstance, which does all
 * the work in one call, and the start-up routine, which spreads it over frames. Tests that need a
 * hub first create a HubTestBed, which supplies the content, the database and the host whose
 * frames drive the routine. Content and database rows must be set before the hub is built, because
 * building reads them. The failure tests check that the shared instance is empty after a broken or
 * stopped build, so that a later GetInstance can start again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameConstant.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/management/CraftManager.h"
#include "game/services/JsonMapping.h"
#include "game/shell/home/GameTabbar.h"

namespace game::data {
namespace {

using testing::HubTestBed;

/// Owns the start-up's routine in these tests.
class StartRoutineRunner : public engine::ComponentOf<StartRoutineRunner> {};

// The first part of the routine runs inside StartRoutine, so an unfinished hub is already in place
// on return; the rest needs frames from the host. The runner is returned so that a test can
// destroy its object and stop the routine midway.
StartRoutineRunner* StartTheRoutine() {
  auto* runner = engine::GameObject::Create("Loader")->AddComponent<StartRoutineRunner>();
  runner->StartRoutine(GameDataManager::GameDataManagerGetDataStart());
  return runner;
}

TEST(GameDataManagerTest, BuildsFromTheShippedContent) {
  HubTestBed bed(std::map<std::string, std::string>{});  // the built content as it ships
  // Gives the isIpad check at the end its meaning: the flag must stay false although the
  // preference is 1.
  engine::PlayerPrefs::SetInt("IsIpad", 1);
  GameDataManager* hub = GameDataManager::GetInstance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(GameDataManager::GetInstance(), hub);

  EXPECT_FALSE(hub->GetListMainCharacter()->listCharacters.empty());
  EXPECT_FALSE(hub->GetlistSupportCharacter()->listCharacters.empty());
  EXPECT_FALSE(hub->GetlisItemWeaponModel()->listItemModel.empty());
  EXPECT_FALSE(hub->GetlisItemArmorModel()->listItemModel.empty());
  EXPECT_FALSE(hub->GetlisItemArtifactModel()->listItemModel.empty());
  EXPECT_FALSE(hub->GetlisItemMaterialModel()->listItemModel.empty());
  EXPECT_FALSE(hub->GetlistEnemy()->listEnemy.empty());
  EXPECT_FALSE(hub->_listLevelSave->listLevelSaveModel.empty());
  EXPECT_FALSE(hub->GetListQuestModel()->listQuestModel.empty());
  EXPECT_FALSE(hub->GetListDailyQuestModel()->listQuestModel.empty());
  ASSERT_NE(hub->playerData, nullptr);
  EXPECT_NE(hub->GetMainHero(), nullptr);
  EXPECT_FALSE(management::CraftManager::GetInstance()->GetListCraftAll().empty());

  EXPECT_EQ(hub->SplashScene, "Splash");
  EXPECT_EQ(hub->HomeScene, "Home_scene_2");
  EXPECT_EQ(hub->TutorialScene, "TutorialScene");
  EXPECT_EQ(hub->trialTestHero, 3);
  EXPECT_EQ(hub->_defauftTabIndex, 2);
  EXPECT_EQ(hub->lastTabSelect, shell::GameTabbar::Tabbar::Fight);
  // Only the start-up's routine reads the layout preferences.
  EXPECT_FALSE(hub->isIpad);
  EXPECT_FALSE(hub->isIphoneX);
}

TEST(GameDataManagerTest, MarksHeroesAndEnemiesAfterLoading) {
  HubTestBed bed;
  GameDataManager* hub = GameDataManager::GetInstance();
  EXPECT_FALSE(hub->GetMainHeroWithId(3)->isSupport);  // the file says true
  const auto ally = hub->GetAlliesHeroWithID(1);
  EXPECT_TRUE(ally->isSupport);
  EXPECT_FALSE(ally->equip);  // the file says true
  for (const auto& enemy : hub->GetlistEnemy()->listEnemy) {
    EXPECT_EQ(enemy->trueBlood, enemy->blood);
    EXPECT_EQ(enemy->trueDamage, enemy->damage);
  }
}

TEST(GameDataManagerTest, LookupsReturnTheFirstMatchInTableOrder) {
  HubTestBed bed;
  GameDataManager* hub = GameDataManager::GetInstance();
  EXPECT_EQ(hub->GetMainHeroWithId(2)->name, "Paladin");
  // An id without a record gives null instead of an exception, here and in the other lookups, so
  // callers have to check the result.
  EXPECT_EQ(hub->GetMainHeroWithId(9), nullptr);
  EXPECT_EQ(hub->GetAlliesHeroWithID(2)->name, "Monk");
  EXPECT_EQ(hub->GetAlliesHeroWithID(3), nullptr);
  EXPECT_EQ(hub->GetEnemyWithID(1)->blood, 100);  // not the later entry with the same id
  EXPECT_EQ(hub->GetEnemyWithID(7), nullptr);
  // An id in both the weapon and the armour table is the weapon.
  EXPECT_EQ(hub->GetItemWithId(1)->name, "Bow");
  EXPECT_EQ(hub->GetItemWithId(201)->name, "Robe");
  EXPECT_EQ(hub->GetItemWithId(401)->name, "Orb");
  EXPECT_EQ(hub->GetItemWithId(602)->name, "Wood");
  EXPECT_EQ(hub->GetItemWithId(777), nullptr);
  ASSERT_TRUE(GamePrefabsManager::findItemWithId);  // the pictures of rewards look items up here
  // Compares pointers: the hook must hand out the hub's own record, not a copy of it.
  EXPECT_EQ(GamePrefabsManager::findItemWithId(201), hub->GetItemWithId(201));
}

TEST(GameDataManagerTest, MainHeroIsTheOwnedCopyElseTheContentRecord) {
  HubTestBed bed;
  // Has to come before GetInstance, which loads the player's heroes while it builds the hub.
  bed.SeedDatabase([](SQLiteConnection& db) {
    MainHeroesDBModel owned;
    owned.charID = 1;
    owned.level = 7;
    owned.evolutionLevel = 2;
    db.Insert(owned);
  });
  GameDataManager* hub = GameDataManager::GetInstance();
  auto hero = hub->GetMainHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->level, 7);
  // The owned hero is an object of its own, so its level 7 is not written into the content record
  // with the same id.
  EXPECT_NE(hero, hub->GetMainHeroWithId(1));

  // GetMainHero reads mainHero on each call, so a change shows without a rebuild. Hero 1 gives the
  // owned copy, 2 the content record, and 8, found in neither, null.
  hub->playerData->_playerdata->mainHero = 2;  // not owned
  EXPECT_EQ(hub->GetMainHero(), hub->GetMainHeroWithId(2));
  hub->playerData->_playerdata->mainHero = 8;  // no such hero
  EXPECT_EQ(hub->GetMainHero(), nullptr);
}

TEST(GameDataManagerTest, RemovesAnAllyCopyByIdentity) {
  HubTestBed bed;
  GameDataManager* hub = GameDataManager::GetInstance();
  auto& allies = hub->playerData->listSupportCharacter.listCharacters;
  auto first = std::make_shared<CharacterModel>();
  first->charID = 1;
  // Same values as the first, so only the pointer tells the two apart. The equal stranger removes
  // nothing and leaves 2 entries; passing the twin itself leaves just the first.
  auto twin = std::make_shared<CharacterModel>(*first);
  allies = {first, twin};

  hub->RemoveAlliesHero(std::make_shared<CharacterModel>(*first));  // equal, but another object
  EXPECT_EQ(allies.size(), 2u);
  hub->RemoveAlliesHero(twin);
  ASSERT_EQ(allies.size(), 1u);
  EXPECT_EQ(allies[0], first);
}

TEST(GameDataManagerTest, FormatsCountdownsAndPricesMaterials) {
  HubTestBed bed;
  GameDataManager* hub = GameDataManager::GetInstance();
  // The form depends on the size: below 60 only seconds, below 3600 minutes and seconds, then
  // hours too. Thus 125 gives 02:05, and 90000, which is 25 times 3600, gives 25:00:00, as hours
  // don't wrap into days. Negative values fall in the first form, so -125 is not split into
  // minutes.
  const std::pair<int, const char*> cases[] = {{-125, "-125"},      {-5, "-05"},         {0, "00"},
                                               {5, "05"},           {59, "59"},          {60, "01:00"},
                                               {125, "02:05"},      {3599, "59:59"},     {3600, "01:00:00"},
                                               {86399, "23:59:59"}, {86400, "24:00:00"}, {90000, "25:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(hub->ForMatTimeCounter(seconds), text) << seconds;
  EXPECT_EQ(hub->GetMaterialPrice(GameItemsType::Common), 5);
  EXPECT_EQ(hub->GetMaterialPrice(GameItemsType::Legendary), 5);
}

TEST(GameDataManagerTest, ABrokenContentFileFailsNamingItAndLeavesNoHub) {
  HubTestBed bed;
  // A number where the loader needs a list, so the error has to name both the file and the key.
  bed.SetContent("gameEnemies", R"({"listEnemy": 5})");
  try {
    GameDataManager::GetInstance();
    FAIL() << "the hub was built from a broken enemy table";
  } catch (const services::ContentError& e) {
    EXPECT_EQ(e.file(), "gameEnemies");
    EXPECT_EQ(e.key(), "listEnemy");
  }
  EXPECT_EQ(GameDataManager::instance, nullptr);

  // With the content mended, the same process can build a hub; the failed attempt left nothing
  // that blocks a second one.
  bed.SetContent("gameEnemies", testing::kFixtureEnemies);
  EXPECT_NE(GameDataManager::GetInstance(), nullptr);
}

TEST(GameDataManagerTest, StartRoutineRebuildsInStepsAndReadsTheLayoutPreferences) {
  HubTestBed bed;
  engine::PlayerPrefs::SetInt("IsIpad", 1);
  GameDataManager* first = GameDataManager::GetInstance();
  // This and the next line change the old hub, so that the empty list and the 3 checked later show
  // that the values were not carried over.
  first->listNewItemID.push_back(4);
  first->trialTestHero = 0;

  StartTheRoutine();
  GameDataManager* building = GameDataManager::GetInstance();
  // The instance owns its hub and the routine has replaced it, so first may be compared but no
  // longer dereferenced.
  EXPECT_NE(building, first);
  // Stored before its tables: callers get the hub under construction, not a second one.
  EXPECT_NE(building->gameConfig, nullptr);
  EXPECT_EQ(building->listMainCharacter, nullptr);
  EXPECT_EQ(building->playerData, nullptr);

  // Enough time for the pauses of the routine to pass and the remaining steps to run.
  bed.host().Advance(1.0);
  EXPECT_EQ(GameDataManager::GetInstance(), building);
  EXPECT_NE(building->listMainCharacter, nullptr);
  EXPECT_NE(building->playerData, nullptr);
  EXPECT_TRUE(building->listNewItemID.empty());
  EXPECT_EQ(building->trialTestHero, 3);
  // Follows the preference set above, unlike a hub built by GetInstance alone.
  EXPECT_TRUE(building->isIpad);
  EXPECT_FALSE(building->isIphoneX);
  EXPECT_EQ(building->gameConfig->initialCoins, 1234);
}

TEST(GameDataManagerTest, StartRoutineThatFailsLeavesNoHalfBuiltHub) {
  HubTestBed bed;
  // The itemID is text where a number is needed, which breaks a table that the routine loads only
  // after its first pause.
  bed.SetContent("GameItemsArmor", R"({"listItemModel": [{"itemID": "201"}]})");
  StartTheRoutine();
  EXPECT_NE(GameDataManager::instance, nullptr);  // configuration loaded, tables not yet
  try {
    // The error is thrown in the resumed routine and comes out of the host's Advance, so the try
    // block has to surround this call and not the start.
    bed.host().Advance(1.0);
    FAIL() << "the routine built a hub from a broken armour table";
  } catch (const services::ContentError& e) {
    EXPECT_EQ(e.file(), "GameItemsArmor");
  }
  EXPECT_EQ(GameDataManager::instance, nullptr);
}

TEST(GameDataManagerTest, StartRoutineStoppedBeforeThePlayerModelLeavesNoHalfBuiltHub) {
  HubTestBed bed;
  StartRoutineRunner* runner = StartTheRoutine();
  bed.host().Step();  // the tables are loaded; the player model comes after the next pause
  ASSERT_NE(GameDataManager::instance, nullptr);
  ASSERT_EQ(GameDataManager::instance->playerData, nullptr);

  // Destroying the owner ends its routine, and the unfinished hub must go with it by the end of
  // the next frame. Otherwise GetInstance would keep returning a hub without a player model.
  engine::Destroy(runner->gameObject());
  bed.host().Step();
  EXPECT_EQ(GameDataManager::instance, nullptr);
  GameDataManager* hub = GameDataManager::GetInstance();
  EXPECT_NE(hub->playerData, nullptr);
  EXPECT_NE(hub->listMainCharacter, nullptr);
}

// Rarities count from 0 to 3 and zones from 1 to 10. One step outside either range throws
// out_of_range instead of reading past the table.
TEST(GameDataManagerTest, ConstantTablesAreCheckedByIndex) {
  EXPECT_EQ(GameConstant::ByRarity(GameConstant::RarityText, "RarityText", 3), "Legendary");
  EXPECT_EQ(GameConstant::ByRarity(GameConstant::colorItemBoder, "colorItemBoder", 1), "#3E6FFFFF");
  EXPECT_THROW(GameConstant::ByRarity(GameConstant::RarityText, "RarityText", 4), std::out_of_range);
  EXPECT_THROW(GameConstant::ByRarity(GameConstant::RarityText, "RarityText", -1), std::out_of_range);
  EXPECT_EQ(GameConstant::GetZoneName(1), "Mirkwood");
  EXPECT_EQ(GameConstant::GetZoneName(10), "Dead Swamp II");
  EXPECT_THROW(GameConstant::GetZoneName(0), std::out_of_range);
  EXPECT_THROW(GameConstant::GetZoneName(11), std::out_of_range);
  // Entries 3 and 4 hold the same text on purpose as far as this check goes; dropping one as a
  // duplicate would also shift the tips after it.
  EXPECT_EQ(GameConstant::tipText[3], GameConstant::tipText[4]);
}

}  // namespace
}  // namespace game::data
