#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/ListItemModel.h"

namespace game::heroes {
class HeroData;
}

namespace game::data {

class GameConfiguration;

/// The player's state in memory: the player row, the owned heroes, allies, items and recipes as rows,
/// and the heroes and items as independent copies of their content records for the screens and the
/// battle. Built from the database at start-up; rows are written back through `PlayerManager`.
/// Main thread only.
class PlayerModel {
 public:
  /// Player rows keyed by the hero's `charID`, the ally's `indexHero` or the item's `counterID`.
  using MainHeroRows = std::map<int32_t, std::shared_ptr<MainHeroesDBModel>>;
  using AllyRows = std::map<int32_t, std::shared_ptr<AllyHeroesDBModel>>;
  using ItemRows = std::map<int32_t, std::shared_ptr<ItemsDBModel>>;
  using CraftRows = std::vector<std::shared_ptr<CraftDBModel>>;

  /// An empty player row, empty maps and the main hero's empty stat calculator.
  PlayerModel();
  ~PlayerModel();
  PlayerModel(const PlayerModel&) = delete;
  PlayerModel& operator=(const PlayerModel&) = delete;

  /// Reads the player row and builds the model; a player whose `Tutorial` is 0 is set up as new from
  /// the configuration's starting values, with the name "Guest " and a number.
  void GetPlayerData(const GameConfiguration& gameConfig);
  /// Rebuilds every map and list from the database (and settles the one-time gem compensation).
  void GetPlayerSaveData();
  /// Queues the save of the player row.
  void SavePlayerData();

  /// Adds one new copy of the item at level 1 and saves its row.
  void AddNewItems(const ItemModel& copyItems);
  /// Adds one new copy of the item at `levelItem` and saves its row.
  void AddNewItemsWithLevel(const ItemModel& copyItems, int32_t levelItem);
  /// Adds a new row of the item with the count and level given, saves it and returns it.
  std::shared_ptr<ItemsDBModel> AddNewItems(const ItemModel& copyItems, int32_t itemCount, int32_t itemLevel);
  /// The next free item counter id: 1 when no item is owned, else the largest held + 1.
  int32_t GetItemCounterID() const;
  /// Files an item copy into the hero-class lists by its `characterType`.
  void CheckItemType(const std::shared_ptr<ItemModel>& newItems);
  /// Adds the copy of a newly owned ally (the row is saved by the caller); nothing when no content ally
  /// has the row's `charID`.
  void AddNewAllies(const AllyHeroesDBModel& allyes);
  /// The number of the next ally copy: above every ally copy and every ally row, so a row whose ally
  /// has no content record (and so no copy) is never overwritten by a new one.
  int32_t GetNewAllyIndex() const;

  /// The ally copies that have a row, in the owned list's order, each with its `level` set from its
  /// row: the allies the player's screens list (a copy without its row is not the player's).
  std::vector<std::shared_ptr<CharacterModel>> OwnedAlliesWithRows();
  /// The first ally copy whose `index` equals `idAllies`, or null.
  std::shared_ptr<CharacterModel> GetAlliesHeroWithID(int32_t idAllies) const;
  /// The first recipe row with that `craftID`, or null.
  std::shared_ptr<CraftDBModel> GetCraftDBModel(int32_t craftID) const;
  /// The unworn rows of that content item holding a count above 0, lowest level first.
  std::vector<std::shared_ptr<ItemsDBModel>> GetItemCraftWithID(int32_t itemID) const;
  /// The row of that content item to use or spend: the lowest level, and among several at that level
  /// the last unworn one; null when none is owned.
  std::shared_ptr<ItemsDBModel> GetItemModelWithID(int32_t itemID) const;
  /// The number of owned equipment copies with a count above 0 that are epic or legendary.
  int32_t GetNumbEpicItem() const;

  /// The player row; the same object `PlayerManager` holds.
  std::shared_ptr<PlayerDataModel> _playerdata;
  MainHeroRows listMainHeroesDB;
  AllyRows listAllyHeroesDB;
  /// Owned item rows; each row's `_itemModel` is its item copy.
  ItemRows listAllItemsDB;
  ListCharacter listMainCharacter;
  ListCharacter listSupportCharacter;
  ListItemModel listItemWeapontModel;
  ListItemModel listItemArmorModel;
  ListItemModel listItemArtifactModel;
  ListItemModel listItemMaterialModel;
  ListItemModel listItemArcherModel;
  ListItemModel listItemKnightModel;
  ListItemModel listItemMageModel;
  /// Every owned weapon, armour and artifact (no materials).
  ListItemModel listItemAllModel;
  CraftRows listCraftModel;
  /// The main hero's stat calculator for the run.
  std::unique_ptr<heroes::HeroData> _mainHeroData;
  /// The counter id most recently handed to a new item.
  int32_t temdCounterItem = 0;
};

}  // namespace game::data
