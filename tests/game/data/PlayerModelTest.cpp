/*
 * Checks how the player's saved state is created, loaded, changed and stored, from the player's
 * own row to heroes, items, allies and recipes. Tests that need an old save seed it through
 * HubTestBed before they first ask for the GameDataManager, so the rows are there when the hub
 * loads. PlayerModel holds the raw rows and, beside them, copies of content records filled from
 * those rows; the tests look at both. Writes wait for the next frame, so stored rows are read
 * after a host step or a restart.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"

namespace game::data {
namespace {

using testing::HubTestBed;

// The values give the loader something to act on: gift7day starts below zero, and fixBug decides
// whether the upgrade compensation is still due (0) or already settled (1).
PlayerDataModel ReturningPlayer(int fixBug) {
  PlayerDataModel row;
  row.id = 1;
  row.name = "Aragorn";
  row.Tutorial = 9;
  row.mainHero = 1;
  row.zoneID = 1;
  row.diamond = 100;
  row.fixBug = fixBug;
  row.gift7day = -3;
  return row;
}

MainHeroesDBModel HeroRow(int charID, int level, int evolution) {
  MainHeroesDBModel row;
  row.charID = charID;
  row.level = level;
  row.evolutionLevel = evolution;
  return row;
}

// counterID is the key of the held row, while id names the content item, so several rows can share
// an id.
ItemsDBModel ItemRow(int counterID, int id, int level, int numb = 1, int equip = 0) {
  ItemsDBModel row;
  row.counterID = counterID;
  row.id = id;
  row.level = level;
  row.numb = numb;
  row.equip = equip;
  return row;
}

// Keeps the list's own order, so a comparison also checks the order of filing.
std::vector<int> IdsOf(const ListItemModel& list) {
  std::vector<int> ids;
  for (const auto& item : list.listItemModel) ids.push_back(item->itemID);
  return ids;
}

TEST(PlayerModelTest, ANewGameWritesTheConfiguredStartValues) {
  HubTestBed bed;
  GameDataManager* hub = GameDataManager::GetInstance();
  const PlayerDataModel& row = *hub->playerData->_playerdata;
  EXPECT_EQ(row.money, 1234);
  EXPECT_EQ(row.diamond, 56);
  EXPECT_EQ(row.stamina, 78);
  EXPECT_EQ(row.level, 3);
  EXPECT_EQ(row.vipLevel, 2);
  EXPECT_EQ(row.id, 1);
  EXPECT_EQ(row.mainHero, 1);
  EXPECT_EQ(row.loginDay, 1);
  EXPECT_EQ(row.zoneID, 1);
  EXPECT_EQ(row.stageID, 0);
  EXPECT_EQ(row.fixBug, 1);
  EXPECT_EQ(row.gift7day, 0);
  EXPECT_TRUE(row.Quest.empty());
  EXPECT_TRUE(std::regex_match(row.lastTimePlay, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
      << row.lastTimePlay;
  std::smatch guest;
  ASSERT_TRUE(std::regex_match(row.name, guest, std::regex(R"(Guest (\d+))"))) << row.name;
  const long number = std::stol(guest[1]);
  // Only the form and range of the name are fixed: 1 and 9999998 pass, 0 and 9999999 don't.
  EXPECT_GE(number, 1);
  EXPECT_LE(number, 9999998);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("firstOpenApp"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("gemFixBugUpgrade"));
  // Both managers must point to one row object, so that a change made through either is seen by
  // the other.
  EXPECT_EQ(hub->playerData->_playerdata, PlayerManager::GetInstance()->_playerdata);

  bed.host().Step();
  auto stored = bed.OpenDatabase()->Table<PlayerDataModel>().ToList();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].money, 1234);
  EXPECT_EQ(stored[0].diamond, 56);
  EXPECT_EQ(stored[0].stamina, 78);
  EXPECT_EQ(stored[0].name, row.name);
  EXPECT_EQ(stored[0].fixBug, 1);
}

TEST(PlayerModelTest, AReturningPlayerIsReadBackAfterARestart) {
  HubTestBed bed;
  GameDataManager* hub = GameDataManager::GetInstance();
  PlayerDataModel& row = *hub->playerData->_playerdata;
  // Copied by value, because the row is reached through the hub that Restart replaces.
  const std::string name = row.name;
  row.Tutorial = 9;
  // The configured 1234 less 234 leaves the 1000 expected after the restart.
  row.DecreaseMoney(234, CurrencyDestination::Shop);
  hub->playerData->SavePlayerData();

  hub = bed.Restart();
  const PlayerDataModel& again = *hub->playerData->_playerdata;
  EXPECT_EQ(again.name, name);
  EXPECT_EQ(again.money, 1000);
  EXPECT_EQ(again.Tutorial, 9);
}

// Loading lifts a gift7day of -3 to 0 and gives a hero row with a matching content record its own
// copy of that record, carrying the row's level, tier and skill levels.
TEST(PlayerModelTest, ReturningPlayerGetsNegativeGiftDayRaisedAndOwnedCopies) {
  HubTestBed bed;
  bed.SeedDatabase([](SQLiteConnection& db) {
    auto player = ReturningPlayer(1);
    db.Insert(player);
    auto hero = HeroRow(1, 12, 2);
    hero.skill2Level = 4;
    db.Insert(hero);
    auto unknown = HeroRow(99, 1, 1);
    db.Insert(unknown);
  });
  GameDataManager* hub = GameDataManager::GetInstance();
  PlayerModel& model = *hub->playerData;
  EXPECT_EQ(model._playerdata->gift7day, 0);
  EXPECT_EQ(model._playerdata->name, "Aragorn");
  EXPECT_EQ(model.listMainHeroesDB.size(), 2u);                  // the unknown hero's row is held ...
  ASSERT_EQ(model.listMainCharacter.listCharacters.size(), 1u);  // ... without a copy
  const auto& copy = model.listMainCharacter.listCharacters[0];
  EXPECT_EQ(copy->level, 12);
  EXPECT_EQ(copy->evolutionLevel, 2);
  // skillList counts from 0, so the row's skill2Level of 4 lands at index 1.
  EXPECT_EQ((*copy->skillList)[1]->level, 4);
  const auto content = hub->GetMainHeroWithId(1);
  EXPECT_NE(copy, content);
  EXPECT_EQ(content->level, 1);  // the copy's level is its own
  EXPECT_TRUE(content->equip);   // the player's main hero
  EXPECT_FALSE(hub->GetMainHeroWithId(2)->equip);
}

struct FixBugCase {
  const char* name;
  std::vector<MainHeroesDBModel> heroes;
  // Diamonds added to the 100 that ReturningPlayer starts with; 0 also means the PlayerPrefs entry
  // must not be written.
  int granted;
};

// A save with fixBug 0 is paid on load for its heroes' levels and tiers, then marked 1 even when
// nothing was due. In the first case 100 + 750 gives 850, and the second start must still find
// 850, not 1600.
TEST(PlayerModelTest, OldSavesAreCompensatedOnceForTheirUpgrades) {
  const FixBugCase cases[] = {
      {"level 25 tier 2 and level 5 tier 1", {HeroRow(1, 25, 2), HeroRow(2, 5, 1)}, 750},
      {"a level 10 hero at tier 3", {HeroRow(1, 10, 3)}, 1600},
      {"every hero below level 10 at tier 1", {HeroRow(1, 9, 1), HeroRow(2, 1, 1)}, 0},
      {"no heroes", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bed for each case keeps the key written by the paid cases from being seen by those
    // that expect none.
    HubTestBed bed;
    bed.SeedDatabase([&](SQLiteConnection& db) {
      auto player = ReturningPlayer(0);
      db.Insert(player);
      for (auto hero : c.heroes) db.Insert(hero);
    });
    GameDataManager* hub = GameDataManager::GetInstance();
    EXPECT_EQ(hub->playerData->_playerdata->diamond, 100 + c.granted);
    EXPECT_EQ(hub->playerData->_playerdata->fixBug, 1);
    if (c.granted > 0) {
      EXPECT_EQ(engine::PlayerPrefs::GetInt("gemFixBugUpgrade"), c.granted);
    } else {
      EXPECT_FALSE(engine::PlayerPrefs::HasKey("gemFixBugUpgrade"));
    }

    // The next start finds the compensation settled.
    hub = bed.Restart();
    EXPECT_EQ(hub->playerData->_playerdata->diamond, 100 + c.granted);
    EXPECT_EQ(hub->playerData->_playerdata->fixBug, 1);
    auto stored = bed.OpenDatabase()->Table<PlayerDataModel>().ToList();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].diamond, 100 + c.granted);
  }
}

TEST(PlayerModelTest, OwnedItemsAreFiledByKindAndHeroClass) {
  HubTestBed bed;
  bed.SeedDatabase([](SQLiteConnection& db) {
    auto player = ReturningPlayer(1);
    db.Insert(player);
    // Counter 7 is inserted before 5 to show that the lists follow the counter, not the order of
    // insertion.
    for (auto row : {ItemRow(3, 1, 2), ItemRow(7, 201, 1), ItemRow(5, 401, 4), ItemRow(9, 601, 1, 12),
                     ItemRow(10, 1001, 1), ItemRow(11, 150, 1)}) {
      db.Insert(row);
    }
  });
  PlayerModel& model = *GameDataManager::GetInstance()->playerData;
  EXPECT_EQ(model.listAllItemsDB.size(), 6u);  // the item above 1000 and the unknown one are held as rows
  EXPECT_EQ(IdsOf(model.listItemWeapontModel), std::vector<int>{1});
  EXPECT_EQ(IdsOf(model.listItemArmorModel), std::vector<int>{201});
  EXPECT_EQ(IdsOf(model.listItemArtifactModel), std::vector<int>{401});
  EXPECT_EQ(IdsOf(model.listItemMaterialModel), std::vector<int>{601});
  // The mixed list and the class lists hold gear only, so material 601 isn't in them.
  EXPECT_EQ(IdsOf(model.listItemAllModel), (std::vector<int>{1, 401, 201}));  // counter order 3, 5, 7
  EXPECT_EQ(IdsOf(model.listItemArcherModel), (std::vector<int>{1, 201}));    // the robe fits every class
  EXPECT_EQ(IdsOf(model.listItemKnightModel), std::vector<int>{201});
  EXPECT_EQ(IdsOf(model.listItemMageModel), (std::vector<int>{401, 201}));

  const auto weapon = model.listAllItemsDB.at(3)->_itemModel;
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->level, 2);
  EXPECT_EQ(weapon->counterID, 3);
  EXPECT_EQ(model.listAllItemsDB.at(9)->_itemModel->numb, 12);
  EXPECT_EQ(model.listAllItemsDB.at(10)->_itemModel, nullptr);
  EXPECT_NE(weapon, GameDataManager::GetInstance()->GetItemWithId(1));  // a copy, not the content
  EXPECT_EQ(GameDataManager::GetInstance()->GetItemWithId(1)->level, 0);
  // Highest held counter plus one, 11 + 1. The row for item 150 counts although it has no content
  // record.
  EXPECT_EQ(model.GetItemCounterID(), 12);
  EXPECT_EQ(model.GetNumbEpicItem(), 1);  // the epic bow; the rare robe and common orb don't count
}

TEST(PlayerModelTest, CounterIdsFollowTheHighestHeld) {
  HubTestBed bed;
  PlayerModel& model = *GameDataManager::GetInstance()->playerData;
  EXPECT_EQ(model.GetItemCounterID(), 1);
  // The order of insertion and the number of rows must not matter: 7 is the highest, so the next
  // is 8.
  for (int counter : {3, 7, 5})
    model.listAllItemsDB[counter] = std::make_shared<ItemsDBModel>(ItemRow(counter, 601, 1));
  EXPECT_EQ(model.GetItemCounterID(), 8);
}

// Adding an item gives it the next counter, files a copy in the lists for its kind and class, and
// queues a row for the database.
TEST(PlayerModelTest, AddingItemsSavesRowsAndFilesCopies) {
  HubTestBed bed;
  GameDataManager* hub = GameDataManager::GetInstance();
  PlayerModel& model = *hub->playerData;

  model.AddNewItems(*hub->GetItemWithId(601), 5, 1);  // a material
  EXPECT_EQ(IdsOf(model.listItemMaterialModel), std::vector<int>{601});
  EXPECT_TRUE(model.listItemAllModel.listItemModel.empty());
  EXPECT_TRUE(model.listItemArcherModel.listItemModel.empty());

  model.AddNewItemsWithLevel(*hub->GetItemWithId(201), 3);  // armour for every class
  model.AddNewItems(*hub->GetItemWithId(2));                // a knight's sword
  EXPECT_EQ(model.temdCounterItem, 3);
  EXPECT_EQ(IdsOf(model.listItemArmorModel), std::vector<int>{201});
  EXPECT_EQ(IdsOf(model.listItemWeapontModel), std::vector<int>{2});
  EXPECT_EQ(IdsOf(model.listItemAllModel), (std::vector<int>{201, 2}));
  EXPECT_EQ(IdsOf(model.listItemKnightModel), (std::vector<int>{201, 2}));
  EXPECT_EQ(IdsOf(model.listItemArcherModel), std::vector<int>{201});
  EXPECT_EQ(IdsOf(model.listItemMageModel), std::vector<int>{201});
  // These are counters, not item ids: items 601, 201 and 2 were given 1, 2 and 3.
  EXPECT_EQ(hub->listNewItemID, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(model.listAllItemsDB.at(2)->_itemModel->level, 3);
  EXPECT_EQ(hub->GetItemWithId(201)->level, 0);  // the content record is untouched

  EXPECT_TRUE(bed.OpenDatabase()->Table<ItemsDBModel>().ToList().empty());  // queued until the next frame
  bed.host().Step();
  auto rows = bed.OpenDatabase()->Table<ItemsDBModel>().ToList();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 601);
  EXPECT_EQ(rows[0].numb, 5);
  EXPECT_EQ(rows[1].id, 201);
  EXPECT_EQ(rows[1].level, 3);
  EXPECT_EQ(rows[2].counterID, 3);
}

TEST(PlayerModelTest, ChoosesTheRowToSpend) {
  HubTestBed bed;
  PlayerModel& model = *GameDataManager::GetInstance()->playerData;
  // Replaces the whole held set in memory, keyed by counter, so each choice below sees just the
  // rows listed.
  auto put = [&](std::initializer_list<ItemsDBModel> rows) {
    model.listAllItemsDB.clear();
    for (const auto& row : rows) model.listAllItemsDB[row.counterID] = std::make_shared<ItemsDBModel>(row);
  };
  EXPECT_EQ(model.GetItemModelWithID(1), nullptr);

  put({ItemRow(1, 1, 4), ItemRow(2, 1, 2)});
  EXPECT_EQ(model.GetItemModelWithID(1)->counterID, 2);  // the lowest level
  put({ItemRow(1, 1, 2), ItemRow(2, 1, 2)});
  EXPECT_EQ(model.GetItemModelWithID(1)->counterID, 2);  // the later of two at that level
  // The last two arguments are the count and the worn flag: row 2 would win the tie at level 2,
  // but being worn it yields to row 1.
  put({ItemRow(1, 1, 2), ItemRow(2, 1, 2, 1, 1)});
  EXPECT_EQ(model.GetItemModelWithID(1)->counterID, 1);  // the later one is worn
  put({ItemRow(1, 1, 5, 1, 1)});
  EXPECT_EQ(model.GetItemModelWithID(1)->counterID, 1);  // the only row, worn or not

  // Row 2 is worn, row 4 has a count of 0 and row 5 is another item, so all three drop out. Row 3
  // at level 3 then comes before row 1 at level 5.
  put({ItemRow(1, 1, 5), ItemRow(2, 1, 1, 1, 1), ItemRow(3, 1, 3), ItemRow(4, 1, 2, 0), ItemRow(5, 2, 1)});
  std::vector<int> counters;
  for (const auto& row : model.GetItemCraftWithID(1)) counters.push_back(row->counterID);
  EXPECT_EQ(counters, (std::vector<int>{3, 1}));  // unworn, held, lowest level first
}

// An ally is looked up by its row's indexHero, not by charID, so two allies can be the same
// character: rows 1 and 3 both use charID 1.
TEST(PlayerModelTest, AllyCopiesCarryTheirRowIndex) {
  HubTestBed bed;
  bed.SeedDatabase([](SQLiteConnection& db) {
    auto player = ReturningPlayer(1);
    db.Insert(player);
    AllyHeroesDBModel first;
    first.indexHero = 1;
    first.charID = 1;
    first.level = 6;
    // A stored tier of 0 comes out as 1 on the loaded copy.
    first.evolutionLevel = 0;
    db.Insert(first);
    AllyHeroesDBModel second = first;
    second.indexHero = 2;
    second.charID = 2;
    second.level = 2;
    second.evolutionLevel = 1;
    db.Insert(second);
  });
  GameDataManager* hub = GameDataManager::GetInstance();
  PlayerModel& model = *hub->playerData;
  ASSERT_EQ(model.listSupportCharacter.listCharacters.size(), 2u);
  const auto elf = model.GetAlliesHeroWithID(1);
  ASSERT_NE(elf, nullptr);
  EXPECT_EQ(elf->charID, 1);
  EXPECT_EQ(elf->level, 6);
  EXPECT_EQ(elf->evolutionLevel, 1);
  EXPECT_TRUE(elf->isSupport);
  EXPECT_EQ(model.GetAlliesHeroWithID(2)->charID, 2);
  EXPECT_EQ(model.GetAlliesHeroWithID(3), nullptr);

  AllyHeroesDBModel bought;
  bought.indexHero = 3;
  bought.charID = 1;
  bought.level = 1;
  model.AddNewAllies(bought);
  const auto copy = model.GetAlliesHeroWithID(3);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->level, 4);  // a new copy keeps the content record's level and tier
  EXPECT_EQ(copy->evolutionLevel, 2);
  EXPECT_TRUE(copy->isSupport);
  AllyHeroesDBModel unknown = bought;
  unknown.indexHero = 4;
  // No content record has this id, so no copy is filed and the count stays at three: two loaded,
  // one bought.
  unknown.charID = 42;
  model.AddNewAllies(unknown);
  EXPECT_EQ(model.listSupportCharacter.listCharacters.size(), 3u);
}

TEST(PlayerModelTest, RecipeRowsAreReadIntoTheModel) {
  HubTestBed bed;
  bed.SeedDatabase([](SQLiteConnection& db) {
    auto player = ReturningPlayer(1);
    db.Insert(player);
    CraftDBModel recipe;
    recipe.id = 7;
    recipe.craftID = 7;
    recipe.craftNumb = 3;
    db.Insert(recipe);
  });
  PlayerModel& model = *GameDataManager::GetInstance()->playerData;
  // Stops the test on null before the next line reads through the pointer; an id with no row gives
  // null.
  ASSERT_NE(model.GetCraftDBModel(7), nullptr);
  EXPECT_EQ(model.GetCraftDBModel(7)->craftNumb, 3);
  EXPECT_EQ(model.GetCraftDBModel(8), nullptr);
}

}  // namespace
}  // namespace game::data
