#include "game/data/GameDataManager.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerModel.h"
#include "game/data/assets/GamePrefabsManager.h"
#include "game/data/records/GameTextAssets.h"
#include "game/management/CraftManager.h"
#include "game/services/FileUtils.h"
#include "game/services/MPHelper.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/LootBoxManager.h"

namespace game::data {

std::unique_ptr<GameDataManager>& GameDataManager::instance = Holder::Held();

namespace {

// The start-up's routine pauses this long between its steps so the loading screen keeps moving.
constexpr float kStepPause = 0.15f;

std::shared_ptr<CharacterModel> FindByCharId(const std::shared_ptr<ListCharacter>& table, int32_t id) {
  if (!table) return nullptr;
  for (const auto& record : table->listCharacters) {
    if (record && record->charID == id) return record;
  }
  return nullptr;
}

std::shared_ptr<ItemModel> FindItem(const std::shared_ptr<ListItemModel>& table, int32_t id) {
  if (!table) return nullptr;
  for (const auto& item : table->listItemModel) {
    if (item && item->itemID == id) return item;
  }
  return nullptr;
}

}  // namespace

GameDataManager::GameDataManager() = default;
GameDataManager::~GameDataManager() = default;

const services::TextAsset* GameDataManager::ContentAsset(const char* name) {
  const GameTextAssets* holder = GameTextAssets::GetInstance();
  if (holder == nullptr) {
    throw std::logic_error(std::string("GameDataManager: content file \"") + name +
                           "\" is read from the content holder, which is not there");
  }
  // A missing asset fails in the loader, which names it.
  if (const auto field = GameTextAssets::FieldNamed(name)) return (holder->*field).get();
  throw std::logic_error(std::string("GameDataManager: the content holder has no \"") + name + "\"");
}

void GameDataManager::LoadConfiguration() {
  gameConfig =
      services::FileUtils::LoadJsonFileWithtextAsset<GameConfiguration>(ContentAsset("game_configuration"));
}

void GameDataManager::BuildPlayerModel() {
  playerData = std::make_shared<PlayerModel>();
  playerData->GetPlayerData(*gameConfig);
}

GameDataManager* GameDataManager::GetInstance() {
  if (instance) return instance.get();
  auto hub = std::make_unique<GameDataManager>();
  hub->LoadConfiguration();
  // Stored before the tables load: the player model and the managers built below ask for the hub.
  instance = std::move(hub);
  try {
    instance->GetGameData();
    instance->BuildPlayerModel();
    management::CraftManager::GetInstance();
    shop::LootBoxManager::GetInstance();
  } catch (...) {
    // A hub missing its tables or its player would pass for a loaded one; the next call tries again.
    instance.reset();
    throw;
  }
  return instance.get();
}

engine::Routine GameDataManager::GameDataManagerGetDataStart() {
  // Every pass through the start scene begins from a fresh hub; the old one is gone even when the
  // configuration then fails to load.
  auto fresh = std::make_unique<GameDataManager>();
  instance.reset();
  fresh->LoadConfiguration();
  instance = std::move(fresh);
  GameDataManager* hub = instance.get();
  // A routine stopped before the player model is made (its object destroyed or switched off) takes its
  // hub with it: the next `GetInstance` then builds a whole one at once instead of handing out a hub
  // without tables or player.
  struct DropUnfinished {
    GameDataManager* hub;
    ~DropUnfinished() {
      if (instance.get() == hub && !hub->playerData) instance.reset();
    }
  } dropUnfinished{hub};
  co_await engine::EndOfFrame();

  // Each step runs only while this routine's hub is still the current one; a failure drops it, so no
  // half-built hub is left behind for later callers.
  auto step = [&hub](auto&& action) {
    if (instance.get() != hub)
      throw std::logic_error("GameDataManager: the hub was replaced while it was being built");
    try {
      action();
    } catch (...) {
      instance.reset();
      throw;
    }
  };
  step([hub] { hub->GetGameData(); });
  co_await engine::Wait(kStepPause);
  step([hub] { hub->BuildPlayerModel(); });
  co_await engine::Wait(kStepPause);
  step([] { management::CraftManager::GetInstance(); });
  co_await engine::Wait(kStepPause);
  step([] { shop::LootBoxManager::GetInstance(); });
  co_await engine::Wait(kStepPause);
  step([hub] {
    hub->isIpad = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::IsIpad, 0) == 1;
    hub->isIphoneX = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::isIphoneX, 0) == 1;
  });
  co_await engine::NextFrame();
}

void GameDataManager::GetGameData() {
  listMainCharacter =
      services::FileUtils::LoadJsonFileWithtextAsset<ListCharacter>(ContentAsset("gameCharacters"));
  listSupportCharacter =
      services::FileUtils::LoadJsonFileWithtextAsset<ListCharacter>(ContentAsset("gameAllies"));
  lisItemWeaponModel =
      services::FileUtils::LoadJsonFileWithtextAsset<ListItemModel>(ContentAsset("GameItemsWeapon"));
  lisItemArmorModel =
      services::FileUtils::LoadJsonFileWithtextAsset<ListItemModel>(ContentAsset("GameItemsArmor"));
  lisItemArtifactModel =
      services::FileUtils::LoadJsonFileWithtextAsset<ListItemModel>(ContentAsset("GameItemsArtifact"));
  lisItemMaterialModel =
      services::FileUtils::LoadJsonFileWithtextAsset<ListItemModel>(ContentAsset("GameItemsMaterial"));
  listEnemy = services::FileUtils::LoadJsonFileWithtextAsset<ListEnemy>(ContentAsset("gameEnemies"));
  _listLevelSave =
      services::FileUtils::LoadJsonFileWithtextAsset<ListLevelSave>(ContentAsset("ListAllLevel"));
  _listCompleteQuestModel =
      services::FileUtils::LoadJsonFileWithtextAsset<ListQuestModel>(ContentAsset("ListCompleteQuest"));
  _listDailyQuestModel =
      services::FileUtils::LoadJsonFileWithtextAsset<ListQuestModel>(ContentAsset("ListDailyQuest"));

  for (const auto& hero : listMainCharacter->listCharacters) hero->isSupport = false;
  for (const auto& ally : listSupportCharacter->listCharacters) {
    ally->isSupport = true;
    ally->equip = false;
  }
  for (const auto& enemy : listEnemy->listEnemy) {
    enemy->trueBlood = enemy->blood;
    enemy->trueDamage = enemy->damage;
  }
  // Reward and recipe pictures look their items up in the run's hub.
  GamePrefabsManager::findItemWithId = [](int id) {
    return GameDataManager::GetInstance()->GetItemWithId(id);
  };

  services::MPHelper::DebugLog("main heros: " + std::to_string(listMainCharacter->listCharacters.size()));
  services::MPHelper::DebugLog("allies heros: " +
                               std::to_string(listSupportCharacter->listCharacters.size()));
  services::MPHelper::DebugLog("items weapon: " + std::to_string(lisItemWeaponModel->listItemModel.size()));
  services::MPHelper::DebugLog("items armor: " + std::to_string(lisItemArmorModel->listItemModel.size()));
  services::MPHelper::DebugLog("items artifact: " +
                               std::to_string(lisItemArtifactModel->listItemModel.size()));
  services::MPHelper::DebugLog("items material: " +
                               std::to_string(lisItemMaterialModel->listItemModel.size()));
  services::MPHelper::DebugLog("enemy count: " + std::to_string(listEnemy->listEnemy.size()));
}

std::shared_ptr<CharacterModel> GameDataManager::GetMainHeroWithId(int32_t id) const {
  return FindByCharId(listMainCharacter, id);
}

std::shared_ptr<CharacterModel> GameDataManager::GetAlliesHeroWithID(int32_t id) const {
  return FindByCharId(listSupportCharacter, id);
}

std::shared_ptr<EnemyModel> GameDataManager::GetEnemyWithID(int32_t id) const {
  if (!listEnemy) return nullptr;
  for (const auto& enemy : listEnemy->listEnemy) {
    if (enemy && enemy->charID == id) return enemy;
  }
  return nullptr;
}

std::shared_ptr<ItemModel> GameDataManager::GetItemWithId(int32_t id) const {
  for (const auto* table :
       {&lisItemWeaponModel, &lisItemArmorModel, &lisItemArtifactModel, &lisItemMaterialModel}) {
    if (auto item = FindItem(*table, id)) return item;
  }
  return nullptr;
}

std::shared_ptr<CharacterModel> GameDataManager::GetMainHero() const {
  if (!playerData || !playerData->_playerdata) return nullptr;
  const int32_t mainHero = playerData->_playerdata->mainHero;
  for (const auto& hero : playerData->listMainCharacter.listCharacters) {
    if (hero && hero->charID == mainHero) return hero;
  }
  return GetMainHeroWithId(mainHero);
}

void GameDataManager::RemoveAlliesHero(const std::shared_ptr<CharacterModel>& hero) {
  if (!playerData || !hero) return;
  auto& allies = playerData->listSupportCharacter.listCharacters;
  auto it = std::find(allies.begin(), allies.end(), hero);
  if (it != allies.end()) allies.erase(it);
}

std::string GameDataManager::ForMatTimeCounter(int32_t seconds) const {
  char text[48];
  if (seconds <= 59) {
    // At least two digits, also after a minus sign: a countdown a moment past its end reads "-05".
    std::snprintf(text, sizeof text, seconds < 0 ? "%03d" : "%02d", seconds);
  } else if (seconds < 3600) {
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  } else {
    // A day or more keeps counting in hours ("25:00:00").
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  }
  return text;
}

int32_t GameDataManager::GetMaterialPrice(GameItemsType /*rarity*/) const { return 5; }

}  // namespace game::data
