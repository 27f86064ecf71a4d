/*
 * Builds the player's in-memory state from the database rows and the content records, and keeps
 * the two sides linked while the game runs. Loading starts with the player row, which either goes
 * through new-player setup or is taken as stored; after that every list is rebuilt from the rows.
 * Rows hold what is saved, while the copies made from content records are what the screens read,
 * so a change to one side has to be carried to the other. One item copy is shared by several lists
 * and by its row, so an edit through any of them shows in all. Saves go through the manager's
 * queue, whereas loads read the database at once.
 */
#include "game/data/PlayerModel.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameConfiguration.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/TimeText.h"
#include "game/heroes/HeroData.h"
#include "game/services/ObjectCopier.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::data {

namespace {

// Owned item copies are filed by the content id range of their kind.
constexpr int32_t kLastWeaponId = 200;
// The bounds are inclusive and each range starts just after the previous one: id 200 is a weapon,
// 201 armour, 401 an artifact, 601 a material, and 1001 falls in no list.
constexpr int32_t kLastArmorId = 400;
constexpr int32_t kLastArtifactId = 600;
constexpr int32_t kLastMaterialId = 1000;

// Guest names carry a number from 1 to 9999998.
constexpr int32_t kGuestNumberFirst = 1;
constexpr int32_t kGuestNumberEnd = 9999999;

// The one-time gem compensation for saves from before the upgrade-price fix.
constexpr int32_t kFixBugPerLevelStep = 5;
constexpr int32_t kFixBugEvolution3 = 1350;
constexpr int32_t kFixBugEvolution2 = 300;
constexpr int32_t kFixBugBonus = 200;

// The number is drawn at random and not checked against other names, so a guest name must not be
// used as a unique key.
std::string GuestName() {
  return "Guest " + std::to_string(engine::Random::Range(kGuestNumberFirst, kGuestNumberEnd));
}

// Null when the table is missing or holds no such id; null entries are skipped, and the first
// match wins if an id appears twice.
std::shared_ptr<ItemModel> FindItem(const std::shared_ptr<ListItemModel>& table, int32_t id) {
  if (!table) return nullptr;
  for (const auto& item : table->listItemModel) {
    if (item && item->itemID == id) return item;
  }
  return nullptr;
}

}  // namespace

PlayerModel::PlayerModel()
    : _playerdata(std::make_shared<PlayerDataModel>()), _mainHeroData(std::make_unique<heroes::HeroData>()) {}

// Defined here, where the full HeroData type is included, because the header only forward-declares
// it and a unique_ptr needs the complete type to delete it.
PlayerModel::~PlayerModel() = default;

// A Tutorial value of 0 is the only sign of a new player. A player who leaves before it changes is
// therefore set up afresh at the next load, with a new guest name and the starting currencies.
void PlayerModel::GetPlayerData(const GameConfiguration& gameConfig) {
  PlayerManager* manager = PlayerManager::GetInstance();
  _playerdata = manager->GetSavePlayerDataModel();

  if (_playerdata->Tutorial != 0) {
    _playerdata = manager->GetSavePlayerDataModel();
    // The manager must hold this row before the rebuild below, because the rebuild may call
    // SavePlayerData, which writes the manager's row and not this model's pointer.
    manager->SetPlayerData(_playerdata);
    if (_playerdata->gift7day < 0) _playerdata->gift7day = 0;
    GetPlayerSaveData();
    GameStageManager::GetInstance()->CheckGameStage();
    return;
  }

  // A new player (or one whose data was reset): the configured starting values.
  PlayerDataModel& row = *_playerdata;
  row.money = gameConfig.initialCoins;
  row.diamond = gameConfig.initialDiamond;
  row.stamina = gameConfig.initialEnergy;
  row.level = gameConfig.initialLevel;
  row.vipLevel = gameConfig.initialViplevel;
  row.id = 1;
  row.mainHero = 1;
  row.loginDay = 1;
  row.zoneID = 1;
  row.stageID = 0;
  row.Quest.clear();
  row.DailyQuest.clear();
  row.lastTimePlay = TimeText::FormatDateTime(engine::Clock::Now());
  // A new player has nothing to be compensated for.
  row.fixBug = 1;
  row.gift7day = 0;
  row.name = GuestName();
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::firstOpenApp, 1);

  // Both resets come before the rebuild below. The ally rows are deleted at once, so
  // GetPlayerSaveData reads an empty ally table and not the previous player's allies.
  manager->ResetQuestAsNew();
  manager->ResetAllyDataAsNew();
  manager->SetPlayerData(_playerdata);
  // SetPlayerData inserts the row only into an empty table; when a row already exists, this queued
  // update is what stores the starting values.
  SavePlayerData();

  listCraftModel = CraftRows{};
  GetPlayerSaveData();
  engine::PlayerPrefs::Save();
}

// The lists are replaced, not merged, so pointers to earlier copies no longer belong to the model
// afterwards. Reads happen at once while saves wait for the next frame, so a call made with saves
// still queued rebuilds from the older rows.
void PlayerModel::GetPlayerSaveData() {
  PlayerManager* manager = PlayerManager::GetInstance();
  GameDataManager* hub = GameDataManager::GetInstance();

  listCraftModel = manager->GetListCraft().value_or(CraftRows{});
  listAllyHeroesDB = manager->GetListAllyHeroes();
  listMainHeroesDB = manager->GetListMainHeroes();
  listMainCharacter = ListCharacter{};

  if (_playerdata->name.empty()) {
    _playerdata->name = GuestName();
    SavePlayerData();
  }

  // Main heroes: one copy per owned row, with the row's level, tier and skill levels. The content
  // heroes walked past get their in-use flag from the player's choice.
  const auto& contentHeroes = hub->GetListMainCharacter();
  for (const auto& [charID, heroRow] : listMainHeroesDB) {
    if (!heroRow || !contentHeroes) continue;
    for (const auto& content : contentHeroes->listCharacters) {
      content->equip = content->charID == _playerdata->mainHero;
      if (content->charID != heroRow->charID) continue;
      auto copy = std::make_shared<CharacterModel>();
      copy->CopyDataFromOtherChar(*content);
      copy->level = heroRow->level;
      copy->evolutionLevel = heroRow->evolutionLevel;
      heroRow->GetListSkill(*copy);
      listMainCharacter.AddNewCharacterModel(copy);
      break;
    }
  }

  // The sum covers the hero copies built just above, so this step has to stay after that loop.
  if (_playerdata->fixBug == 0) {
    int32_t sum = 0;
    for (const auto& hero : listMainCharacter.listCharacters) {
      // The inner division is integer, so levels below 10 owe nothing. Level 25 gives 25 * 2 * 5 =
      // 250, and at tier 3 the term becomes 1600. The level check matters because a negative level
      // could give a positive product: -10 * -1 * 5 = 50.
      int32_t term = hero->level >= 1 ? hero->level * (hero->level / 10) * kFixBugPerLevelStep : 0;
      if (hero->evolutionLevel == 3) term += kFixBugEvolution3;
      if (hero->evolutionLevel == 2) term += kFixBugEvolution2;
      sum += term;
    }
    // The bonus is paid once per player, not per hero, and only when something is owed: a sum of
    // 1600 pays 1800.
    if (sum >= 1) {
      _playerdata->IncreaseDiamond(sum + kFixBugBonus, CurrencyDestination::Others);
      engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::gemFixBugUpgrade, sum + kFixBugBonus);
      engine::PlayerPrefs::Save();
    }
    // Settled once, whether or not anything was owed.
    _playerdata->fixBug = 1;
    // Queued after the flag is set, so the row that carries the added gems also carries the mark
    // that stops them being paid again.
    SavePlayerData();
  }

  listSupportCharacter = ListCharacter{};
  // An ally kind's skill is one record that all its copies share; its level is kept in the text of
  // every row of the kind, and the highest of them is the one read back.
  std::set<int32_t> skillLevelRead;
  for (const auto& [indexHero, allyRow] : listAllyHeroesDB) {
    if (!allyRow) continue;
    if (allyRow->evolutionLevel < 1) allyRow->evolutionLevel = 1;
    std::shared_ptr<CharacterModel> content = hub->GetAlliesHeroWithID(allyRow->charID);
    if (!content) continue;
    auto copy = std::make_shared<CharacterModel>();
    copy->CopyDataFromOtherChar(*content);
    copy->level = allyRow->level;
    copy->evolutionLevel = allyRow->evolutionLevel;
    copy->isSupport = true;
    copy->index = allyRow->indexHero;
    if (copy->skillList && !copy->skillList->empty() && copy->skillList->front()) {
      SkillModel& skill = *copy->skillList->front();
      const int32_t stored = allyRow->ReadSkillLevel();
      // The first row of a kind overwrites whatever level an earlier load left in the shared
      // record; later rows can only raise it. Stored levels 2, 5 and 3 leave the skill at 2, then
      // 5, then 5.
      skill.level = skillLevelRead.insert(allyRow->charID).second ? stored : std::max(skill.level, stored);
    }
    listSupportCharacter.AddNewCharacterModel(copy);
  }

  listAllItemsDB = manager->GetListItemsDB();
  listItemWeapontModel = ListItemModel{};
  listItemArmorModel = ListItemModel{};
  listItemArtifactModel = ListItemModel{};
  listItemMaterialModel = ListItemModel{};
  listItemArcherModel = ListItemModel{};
  listItemKnightModel = ListItemModel{};
  listItemMageModel = ListItemModel{};
  listItemAllModel = ListItemModel{};
  for (const auto& [counterID, itemRow] : listAllItemsDB) {
    if (!itemRow || itemRow->id > kLastMaterialId) continue;  // held as a row only
    const bool equipment = itemRow->id <= kLastArtifactId;
    // Starts as the material table and list, which stay in force when none of the equipment ranges
    // below match.
    const std::shared_ptr<ListItemModel>* content = &hub->lisItemMaterialModel;
    ListItemModel* kindList = &listItemMaterialModel;
    if (itemRow->id <= kLastWeaponId) {
      content = &hub->lisItemWeaponModel;
      kindList = &listItemWeapontModel;
    } else if (itemRow->id <= kLastArmorId) {
      content = &hub->lisItemArmorModel;
      kindList = &listItemArmorModel;
    } else if (itemRow->id <= kLastArtifactId) {
      content = &hub->lisItemArtifactModel;
      kindList = &listItemArtifactModel;
    }
    std::shared_ptr<ItemModel> record = FindItem(*content, itemRow->id);
    // The row stays in listAllItemsDB without a copy, so its counter id still counts as taken when
    // GetItemCounterID picks the next one.
    if (!record) continue;
    std::shared_ptr<ItemModel> copy = services::ObjectCopier::Clone(record);
    copy->level = itemRow->level;
    copy->numb = itemRow->numb;
    copy->equip = itemRow->equip;
    copy->counterID = itemRow->counterID;
    kindList->listItemModel.push_back(copy);
    itemRow->_itemModel = copy;
    if (equipment) {
      listItemAllModel.listItemModel.push_back(copy);
      CheckItemType(copy);
    }
  }
}

void PlayerModel::SavePlayerData() { PlayerManager::GetInstance()->SavePlayerData(); }

void PlayerModel::AddNewItems(const ItemModel& copyItems) { AddNewItems(copyItems, 1, 1); }

void PlayerModel::AddNewItemsWithLevel(const ItemModel& copyItems, int32_t levelItem) {
  AddNewItems(copyItems, 1, levelItem);
}

// Always makes a new row and never adds to the count of an existing one, so two calls for the same
// item give two rows with different counter ids.
std::shared_ptr<ItemsDBModel> PlayerModel::AddNewItems(const ItemModel& copyItems, int32_t itemCount,
                                                       int32_t itemLevel) {
  // Taken before the row is inserted below; that insertion is what moves the next call on to a new
  // id.
  temdCounterItem = GetItemCounterID();
  auto copy = std::make_shared<ItemModel>(services::ObjectCopier::Clone(copyItems));

  auto row = std::make_shared<ItemsDBModel>();
  row->counterID = temdCounterItem;
  row->id = copy->itemID;
  row->level = itemLevel;
  row->numb = itemCount;
  row->equip = 0;
  copy->numb = itemCount;
  copy->level = itemLevel;
  copy->counterID = temdCounterItem;

  listAllItemsDB[row->counterID] = row;
  row->_itemModel = copy;
  PlayerManager::GetInstance()->SaveItems(row);

  if (copy->itemType != ItemType::Material) listItemAllModel.listItemModel.push_back(copy);
  CheckItemType(copy);

  auto& newItems = GameDataManager::GetInstance()->listNewItemID;
  // The list holds counter ids, not content ids, so two copies of the same item are both marked as
  // new.
  if (std::find(newItems.begin(), newItems.end(), row->counterID) == newItems.end()) {
    newItems.push_back(row->counterID);
  }

  switch (copy->itemType) {
    case ItemType::Weapon:
      listItemWeapontModel.listItemModel.push_back(copy);
      break;
    case ItemType::Armor:
      listItemArmorModel.listItemModel.push_back(copy);
      break;
    case ItemType::Artifact:
      listItemArtifactModel.listItemModel.push_back(copy);
      break;
    case ItemType::Material:
      listItemMaterialModel.listItemModel.push_back(copy);
      break;
    default:
      break;
  }
  return row;
}

// The map is ordered by key, so its last entry has the largest id. Gaps are not filled: ids 1, 2
// and 7 give 8.
int32_t PlayerModel::GetItemCounterID() const {
  if (listAllItemsDB.empty()) return 1;
  return listAllItemsDB.rbegin()->first + 1;
}

void PlayerModel::CheckItemType(const std::shared_ptr<ItemModel>& newItems) {
  switch (newItems->characterType) {
    case CharacterType::Knight:
      listItemKnightModel.listItemModel.push_back(newItems);
      break;
    case CharacterType::Archer:
      listItemArcherModel.listItemModel.push_back(newItems);
      break;
    case CharacterType::Magic:
      listItemMageModel.listItemModel.push_back(newItems);
      break;
    // An item for every class goes into all three lists as the same object, so adding up the class
    // lists would count it three times.
    case CharacterType::All:
      listItemArcherModel.listItemModel.push_back(newItems);
      listItemKnightModel.listItemModel.push_back(newItems);
      listItemMageModel.listItemModel.push_back(newItems);
      break;
    default:
      break;
  }
}

// If the copies suggest 4 but the highest row key is 6, the result is 7.
int32_t PlayerModel::GetNewAllyIndex() const {
  int32_t index = listSupportCharacter.GetNewHeroIndex();
  if (!listAllyHeroesDB.empty()) index = std::max(index, listAllyHeroesDB.rbegin()->first + 1);
  return index;
}

// Only the copy is made here. The caller must also put the row into listAllyHeroesDB under the
// same index, or OwnedAlliesWithRows will leave the ally out.
void PlayerModel::AddNewAllies(const AllyHeroesDBModel& allyes) {
  std::shared_ptr<CharacterModel> content =
      GameDataManager::GetInstance()->GetAlliesHeroWithID(allyes.charID);
  if (!content) return;
  auto copy = std::make_shared<CharacterModel>();
  copy->CopyDataFromOtherChar(*content);
  copy->index = allyes.indexHero;
  copy->isSupport = true;
  listSupportCharacter.AddNewCharacterModel(copy);
}

std::vector<std::shared_ptr<CharacterModel>> PlayerModel::OwnedAlliesWithRows() {
  std::vector<std::shared_ptr<CharacterModel>> allies;
  for (const auto& ally : listSupportCharacter.listCharacters) {
    if (!ally) continue;
    const auto row = listAllyHeroesDB.find(ally->index);
    if (row == listAllyHeroesDB.end() || !row->second) continue;
    // Refreshes the shared copy itself, so a level changed only in the row becomes visible to
    // every holder of that copy.
    ally->level = row->second->level;
    allies.push_back(ally);
  }
  return allies;
}

// Matches the ally's own index and not its charID, which is what tells two owned allies of the
// same kind apart.
std::shared_ptr<CharacterModel> PlayerModel::GetAlliesHeroWithID(int32_t idAllies) const {
  for (const auto& ally : listSupportCharacter.listCharacters) {
    if (ally && ally->index == idAllies) return ally;
  }
  return nullptr;
}

std::shared_ptr<CraftDBModel> PlayerModel::GetCraftDBModel(int32_t craftID) const {
  for (const auto& row : listCraftModel) {
    if (row && row->craftID == craftID) return row;
  }
  return nullptr;
}

std::vector<std::shared_ptr<ItemsDBModel>> PlayerModel::GetItemCraftWithID(int32_t itemID) const {
  std::vector<std::shared_ptr<ItemsDBModel>> rows;
  for (const auto& [counterID, row] : listAllItemsDB) {
    if (row && row->id == itemID && row->equip == 0 && row->numb > 0) rows.push_back(row);
  }
  // The rows arrive in counter id order and the sort is stable, so among equal levels the lowest
  // counter id comes first.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->level < b->level; });
  return rows;
}

std::shared_ptr<ItemsDBModel> PlayerModel::GetItemModelWithID(int32_t itemID) const {
  std::vector<std::shared_ptr<ItemsDBModel>> rows;
  for (const auto& [counterID, row] : listAllItemsDB) {
    if (row && row->id == itemID) rows.push_back(row);
  }
  if (rows.empty()) return nullptr;
  if (rows.size() == 1) return rows.front();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->level < b->level; });
  std::shared_ptr<ItemsDBModel> choice = rows.front();
  for (size_t i = 1; i < rows.size(); ++i) {
    // After the sort no later row has a lower level, so this moves only between rows at the lowest
    // level. With counter ids 3 (worn), 5 and 8 (unworn), all at level 1, it ends on 8. A worn
    // level 1 row is still chosen over an unworn level 2 row, so the result can be worn.
    if (rows[i]->equip == 0 && rows[i]->level <= choice->level) choice = rows[i];
  }
  return choice;
}

// Counts copies, not units: one copy with a count of 5 adds 1.
int32_t PlayerModel::GetNumbEpicItem() const {
  int32_t count = 0;
  for (const auto& item : listItemAllModel.listItemModel) {
    if (item->numb > 0 &&
        (item->gameItemType == GameItemsType::Epic || item->gameItemType == GameItemsType::Legendary)) {
      ++count;
    }
  }
  return count;
}

}  // namespace game::data
