#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/campaign/QuestProgressCounters.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/BonusItems.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"

namespace game::data::testing {

/// A loot-box entry of `numb` of a reward, always drawn (drop rate 100).
inline TreasureItemModel Sure(BonusItems::BonusItemType kind, int itemID, int numb, const std::string& name) {
  TreasureItemModel entry;
  entry.numb = numb;
  entry.dropRate = 100;
  entry.items.bonusItemTypes = kind;
  entry.items.itemID = itemID;
  entry.items.numbItems = numb;
  entry.items.itemName = name;
  return entry;
}

/// Small recipe tables over the hub fixture's items: six iron make the sword, one wood the bow, one
/// iron the robe.
inline const char* const kFixtureWeaponRecipes = R"({"listCraftModel": [
  {"craftId": 3, "itemID": 2, "listCraftItems": [{"itemId": 601, "numbItem": 6}]},
  {"craftId": 4, "itemID": 1, "listCraftItems": [{"itemId": 602, "numbItem": 1}]}
]})";
inline const char* const kFixtureArmorRecipes = R"({"listCraftModel": [
  {"craftId": 203, "itemID": 201, "listCraftItems": [{"itemId": 601, "numbItem": 1}]}
]})";
inline const char* const kNoRecipes = R"({"listCraftModel": []})";

/// The hub fixture's content with the recipe tables above.
inline std::map<std::string, std::string> GrantContent() {
  auto content = FixtureContent();
  content["game_craft_weapon_recipe"] = kFixtureWeaponRecipes;
  content["game_craft_armor_recipe"] = kFixtureArmorRecipes;
  content["game_craft_artifact_recipe"] = kNoRecipes;
  content["game_craft_material_recipe"] = kNoRecipes;
  return content;
}

/// A reward entry.
inline BonusItems Reward(BonusItems::BonusItemType kind, int itemID, int numbItems, int levelBonus = 1) {
  BonusItems reward;
  reward.bonusItemTypes = kind;
  reward.itemID = itemID;
  reward.numbItems = numbItems;
  reward.levelBonus = levelBonus;
  return reward;
}

/// What the database file holds of the player's possessions.
struct Stored {
  std::map<int, std::array<int, 3>> items;  // counterID → {id, numb, level}
  std::map<int, int> allies;                // indexHero → charID
  std::set<int> mainHeroes;
  std::map<int, int> recipes;  // craftID → craftNumb
  int raidTicket = 0;
  int money = 0;
  int diamond = 0;
  std::string quest;
  std::string dailyQuest;
  bool operator==(const Stored&) const = default;

  /// What the file should hold for an inventory in memory.
  template <class Inventory>
  static Stored Of(const Inventory& inventory) {
    return Stored{inventory.items,   inventory.allies,     inventory.mainHeroes,
                  inventory.recipes, inventory.raidTicket, inventory.money,
                  inventory.diamond, inventory.quest,      inventory.dailyQuest};
  }
};

/// The player's possessions in memory, the new-content marks and flags, and the screens asked to
/// refresh since the last `GrantBed::Settle`.
struct Inventory {
  std::map<int, std::array<int, 3>> items;  // counterID → {id, numb, level}
  std::vector<int32_t> newItems;
  std::map<int, int> allies;  // indexHero → charID
  std::vector<int32_t> newAllies;
  std::set<int> mainHeroes;
  std::map<int, int> recipes;  // craftID → craftNumb
  std::vector<int32_t> newRecipes;
  int raidTicket = 0;
  int money = 0;
  int diamond = 0;
  std::string quest;
  std::string dailyQuest;
  int craftable = 0;  // recipes craftable at the last recount
  bool changeItem = false;
  bool changeItemRecipe = false;
  bool changeHero = false;
  bool changeAllies = false;
  int currencyBarRefreshes = 0;
  int allyListReloads = 0;
  int inventoryReloads = 0;
  int craftMarks = 0;
  std::vector<int> questRechecks;
  bool operator==(const Inventory&) const = default;

  /// Adds the row a new item gets (the next counter id) and returns its counter id.
  int AddItem(int id, int numb, int level) {
    const int counter = items.empty() ? 1 : items.rbegin()->first + 1;
    items[counter] = {id, numb, level};
    return counter;
  }
  /// Adds the row a new ally copy gets (the next index) and returns its index.
  int AddAlly(int charID) {
    const int index = allies.empty() ? 1 : allies.rbegin()->first + 1;
    allies[index] = charID;
    return index;
  }
};

template <class Container>
void PrintList(std::ostream& out, const char* name, const Container& list) {
  out << ' ' << name << " [";
  for (const auto& value : list) out << ' ' << value;
  out << " ]";
}

inline void PrintTo(const Inventory& inv, std::ostream* out) {
  *out << "items {";
  for (const auto& [counter, row] : inv.items)
    *out << ' ' << counter << ":" << row[0] << "x" << row[1] << "@" << row[2];
  *out << " } allies {";
  for (const auto& [index, id] : inv.allies) *out << ' ' << index << ":" << id;
  *out << " }";
  PrintList(*out, "newItems", inv.newItems);
  PrintList(*out, "newAllies", inv.newAllies);
  PrintList(*out, "mainHeroes", inv.mainHeroes);
  *out << " recipes {";
  for (const auto& [id, numb] : inv.recipes) *out << ' ' << id << ":" << numb;
  *out << " }";
  PrintList(*out, "newRecipes", inv.newRecipes);
  *out << " raidTicket " << inv.raidTicket << " money " << inv.money << " diamond " << inv.diamond
       << " quest '" << inv.quest << "' daily '" << inv.dailyQuest << "' craftable " << inv.craftable
       << " flags item " << inv.changeItem << " recipe " << inv.changeItemRecipe << " hero " << inv.changeHero
       << " allies " << inv.changeAllies << " refreshes bar " << inv.currencyBarRefreshes << " allyList "
       << inv.allyListReloads << " inventory " << inv.inventoryReloads << " craftMark " << inv.craftMarks;
  PrintList(*out, "questRechecks", inv.questRechecks);
}

inline void PrintTo(const Stored& s, std::ostream* out) {
  Inventory shown;
  shown.items = s.items;
  shown.allies = s.allies;
  shown.mainHeroes = s.mainHeroes;
  shown.recipes = s.recipes;
  shown.raidTicket = s.raidTicket;
  shown.money = s.money;
  shown.diamond = s.diamond;
  shown.quest = s.quest;
  shown.dailyQuest = s.dailyQuest;
  PrintTo(shown, out);
}

/// A new player's game in a headless host, with the reward manager, the screens a grant refreshes
/// (as calls that count) and the quest window's re-check (recorded).
class GrantBed {
 public:
  GrantBed() : bed(GrantContent()) {
    hub = GameDataManager::GetInstance();
    model = hub->playerData.get();
    items = GameItemManager::GetInstance();
    data::ScreenRefresh::updatePlayerData = [this] { ++currencyBar_; };
    data::ScreenRefresh::reloadListAllies = [this] { ++allyList_; };
    data::ScreenRefresh::reloadItemList = [this] { ++inventory_; };
    data::ScreenRefresh::checkNotifiCraftItem = [this] { ++craftMark_; };
    campaign::QuestProgressCounters::updateNewClaimable = [this](int type) { rechecks_.push_back(type); };
    Step();
  }
  ~GrantBed() {
    data::ScreenRefresh::Clear();
    campaign::QuestProgressCounters::updateNewClaimable = {};
  }
  GrantBed(const GrantBed&) = delete;
  GrantBed& operator=(const GrantBed&) = delete;

  /// Runs one frame: the queued saves reach the database.
  void Step() { bed.host().Step(); }

  /// The player row.
  PlayerDataModel& player() { return *model->_playerdata; }

  /// Owns `count` of an item at `level` (a row of its own), bypassing the reward manager.
  void OwnItem(int itemID, int count, int level = 1) {
    auto content = hub->GetItemWithId(itemID);
    ASSERT_NE(content, nullptr) << itemID;
    model->AddNewItems(*content, count, level);
  }

  /// Saves what is queued, then forgets the new-content marks, the flags and the refreshes, as the
  /// list screens do once they have shown them; the recipes are recounted.
  void Settle() {
    Step();
    hub->listNewItemID.clear();
    hub->listNewAlliesID.clear();
    hub->listNewRecipeID.clear();
    management::CraftManager::GetInstance()->CheckCanCraftItem();
    auto* flags = management::GameNotifiManager::GetInstance();
    flags->changeItem = flags->changeItemRecipe = flags->changeHero = flags->changeAllies = false;
    currencyBar_ = allyList_ = inventory_ = craftMark_ = 0;
    rechecks_.clear();
  }

  /// The inventory in memory now.
  Inventory Take() const {
    Inventory inv;
    for (const auto& [counter, row] : model->listAllItemsDB)
      inv.items[counter] = {row->id, row->numb, row->level};
    inv.newItems = hub->listNewItemID;
    for (const auto& [index, row] : model->listAllyHeroesDB) inv.allies[index] = row->charID;
    inv.newAllies = hub->listNewAlliesID;
    for (const auto& [charID, row] : model->listMainHeroesDB) inv.mainHeroes.insert(charID);
    for (const auto& row : model->listCraftModel) inv.recipes[row->craftID] = row->craftNumb;
    inv.newRecipes = hub->listNewRecipeID;
    const PlayerDataModel& row = *model->_playerdata;
    inv.raidTicket = row.raidTicket;
    inv.money = row.money;
    inv.diamond = row.diamond;
    inv.quest = row.Quest;
    inv.dailyQuest = row.DailyQuest;
    inv.craftable = management::CraftManager::GetInstance()->numbCanCraft;
    const auto* flags = management::GameNotifiManager::GetInstance();
    inv.changeItem = flags->changeItem;
    inv.changeItemRecipe = flags->changeItemRecipe;
    inv.changeHero = flags->changeHero;
    inv.changeAllies = flags->changeAllies;
    inv.currencyBarRefreshes = currencyBar_;
    inv.allyListReloads = allyList_;
    inv.inventoryReloads = inventory_;
    inv.craftMarks = craftMark_;
    inv.questRechecks = rechecks_;
    return inv;
  }

  /// The copies the screens show agree with the rows: an item copy per row with the row's count and
  /// level, an ally copy per row (and the row in the player manager's too), a hero copy per main-hero
  /// row, and each recipe's count.
  void CheckCopiesMatchRows() const {
    for (const auto& [counter, row] : model->listAllItemsDB) {
      ASSERT_NE(row->_itemModel, nullptr) << "item " << counter;
      EXPECT_EQ(row->_itemModel->numb, row->numb) << "item " << counter;
      EXPECT_EQ(row->_itemModel->level, row->level) << "item " << counter;
      EXPECT_EQ(row->_itemModel->counterID, counter);
    }
    std::map<int, int> allyCopies;
    for (const auto& ally : model->listSupportCharacter.listCharacters)
      allyCopies[ally->index] = ally->charID;
    std::map<int, int> allyRows;
    for (const auto& [index, row] : model->listAllyHeroesDB) allyRows[index] = row->charID;
    EXPECT_EQ(allyCopies, allyRows);
    // The player manager's rows, which the shop's ally counts read, hold every copy granted.
    std::map<int, int> managerRows;
    for (const auto& [index, row] : PlayerManager::GetInstance()->listAlliesHeroes)
      managerRows[index] = row->charID;
    EXPECT_EQ(managerRows, allyRows) << "the player manager's ally rows";
    std::set<int> heroCopies;
    for (const auto& hero : model->listMainCharacter.listCharacters) heroCopies.insert(hero->charID);
    std::set<int> heroRows;
    for (const auto& [charID, row] : model->listMainHeroesDB) heroRows.insert(charID);
    EXPECT_EQ(heroCopies, heroRows);
    for (const auto& row : model->listCraftModel) {
      auto recipe = management::CraftManager::GetInstance()->GetCraftModelByID(row->craftID);
      ASSERT_NE(recipe, nullptr) << "recipe " << row->craftID;
      EXPECT_EQ(recipe->numbCraft, row->craftNumb) << "recipe " << row->craftID;
      // The recipe lists put owned recipes first from the moment a row exists.
      EXPECT_TRUE(recipe->isHave) << "recipe " << row->craftID;
    }
  }

  /// What the database file holds now, read through a connection of its own.
  Stored FromFile() const {
    Stored s;
    auto db = bed.OpenDatabase();
    for (const auto& row : db->Table<ItemsDBModel>().ToList())
      s.items[row.counterID] = {row.id, row.numb, row.level};
    for (const auto& row : db->Table<AllyHeroesDBModel>().ToList()) s.allies[row.indexHero] = row.charID;
    for (const auto& row : db->Table<MainHeroesDBModel>().ToList()) s.mainHeroes.insert(row.charID);
    for (const auto& row : db->Table<CraftDBModel>().ToList()) s.recipes[row.craftID] = row.craftNumb;
    const auto player = db->Table<PlayerDataModel>().First();
    s.raidTicket = player.raidTicket;
    s.money = player.money;
    s.diamond = player.diamond;
    s.quest = player.Quest;
    s.dailyQuest = player.DailyQuest;
    return s;
  }

  /// Runs one frame and answers how many rows it wrote.
  int CountWritesOfNextFrame() {
    SQLiteConnection& db = PlayerManager::GetInstance()->ds->_connection;
    int writes = 0;
    auto count = [&writes](bool ok, const void*, const std::string&, const std::string&) {
      writes += ok ? 1 : 0;
    };
    const int inserts = db.OnInsertDataListener.Subscribe(count);
    const int updates = db.OnUpdateDataListener.Subscribe(count);
    Step();
    db.OnInsertDataListener.Unsubscribe(inserts);
    db.OnUpdateDataListener.Unsubscribe(updates);
    return writes;
  }

  /// Makes every `write` ("insert" or "update") into `table` fail from now on, as a full disk would.
  void FailWrites(const std::string& table, const std::string& write) {
    bed.OpenDatabase()->Execute("create trigger \"fail_" + table + "\" before " + write + " on \"" + table +
                                "\" begin select raise(abort, 'the disk is full'); end");
  }

  HubTestBed bed;  // first: resets the game before the run and after it
  GameDataManager* hub = nullptr;
  PlayerModel* model = nullptr;
  GameItemManager* items = nullptr;

 private:
  int currencyBar_ = 0;
  int allyList_ = 0;
  int inventory_ = 0;
  int craftMark_ = 0;
  std::vector<int> rechecks_;
};

}  // namespace game::data::testing
