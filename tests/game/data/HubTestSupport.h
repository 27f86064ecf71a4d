#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/records/GameTextAssets.h"
#include "game/management/CraftManager.h"
#include "game/management/GameNotifiManager.h"
#include "game/shop/LootBoxManager.h"
#include "support/GameReset.h"
#include "support/GameSingletons.h"

namespace game::data::testing {

/// Small content for the hub's tests: three main heroes, two allies, one item of each kind (plus one
/// armour piece that shares the weapon's id), three enemies.
inline const char* const kFixtureConfiguration =
    R"({"initialCoins": 1234, "initialDiamond": 56, "initialEnergy": 78, "initialLevel": 3, "initialViplevel": 2})";

inline const char* const kFixtureHeroes = R"({"listCharacters": [
  {"charID": 1, "name": "Ranger", "level": 1, "evolutionLevel": 1, "characterTypes": 1,
   "skillList": [{"skillID": 1}, {"skillID": 2}, {"skillID": 3}],
   "evolutionList": [{"evolutionID": 1, "damage": 10}, {"evolutionID": 2, "damage": 20}, {"evolutionID": 3, "damage": 30}]},
  {"charID": 2, "name": "Paladin", "level": 1, "evolutionLevel": 1,
   "evolutionList": [{"evolutionID": 1}, {"evolutionID": 2}, {"evolutionID": 3}]},
  {"charID": 3, "name": "Ice Priest", "level": 1, "evolutionLevel": 1, "isSupport": true,
   "evolutionList": [{"evolutionID": 1}, {"evolutionID": 2}, {"evolutionID": 3}]}
]})";

inline const char* const kFixtureAllies = R"({"listCharacters": [
  {"charID": 1, "name": "Elf Archer", "level": 4, "evolutionLevel": 2, "equip": true,
   "evolutionList": [{"evolutionID": 1}, {"evolutionID": 2}]},
  {"charID": 2, "name": "Monk", "level": 1, "evolutionLevel": 1, "evolutionList": [{"evolutionID": 1}]}
]})";

inline const char* const kFixtureWeapons = R"({"listItemModel": [
  {"itemID": 1, "name": "Bow", "itemType": 1, "characterType": 1, "gameItemType": 2},
  {"itemID": 2, "name": "Sword", "itemType": 1, "characterType": 0, "gameItemType": 3}
]})";
inline const char* const kFixtureArmors = R"({"listItemModel": [
  {"itemID": 201, "name": "Robe", "itemType": 2, "characterType": 3, "gameItemType": 1},
  {"itemID": 1, "name": "Armour with a weapon's id", "itemType": 2}
]})";
inline const char* const kFixtureArtifacts = R"({"listItemModel": [
  {"itemID": 401, "name": "Orb", "itemType": 3, "characterType": 2, "gameItemType": 0}
]})";
inline const char* const kFixtureMaterials = R"({"listItemModel": [
  {"itemID": 601, "name": "Iron", "itemType": 4, "characterType": 4},
  {"itemID": 602, "name": "Wood", "itemType": 4, "characterType": 4}
]})";
inline const char* const kFixtureEnemies = R"({"listEnemy": [
  {"charID": 1, "blood": 100, "damage": 7},
  {"charID": 2, "blood": 250, "damage": 12},
  {"charID": 1, "blood": 999, "damage": 99}
]})";

/// The fixture content above, by content file name.
inline std::map<std::string, std::string> FixtureContent() {
  return {{"game_configuration", kFixtureConfiguration},
          {"gameCharacters", kFixtureHeroes},
          {"gameAllies", kFixtureAllies},
          {"GameItemsWeapon", kFixtureWeapons},
          {"GameItemsArmor", kFixtureArmors},
          {"GameItemsArtifact", kFixtureArtifacts},
          {"GameItemsMaterial", kFixtureMaterials},
          {"gameEnemies", kFixtureEnemies}};
}

/// A headless run for the hub: a fresh data folder, the built assets as the resource root (the
/// packaged database, the loot boxes and every content file), a content holder whose files may be
/// replaced by test texts, and none of the run's singletons yet; the host's window may be given. The
/// game is reset before the run's host is made and again after it has gone.
class HubTestBed {
 public:
  explicit HubTestBed(const std::map<std::string, std::string>& content = FixtureContent(),
                      const engine::TestHost::Options& window = {})
      : host_(window) {
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    engine::GameObject* object = engine::GameObject::Create(GameTextAssets::kTemplateName);
    holder_ = object->AddComponent<GameTextAssets>();
    holder_->LoadFromResources();
    for (const auto& [name, text] : content) SetContent(name, text);
    host_.Step();  // the holder becomes the instance when it starts
  }

  ~HubTestBed() {
    host_.Step(2);  // let queued writes reach this run's database in a frame of their own
  }

  HubTestBed(const HubTestBed&) = delete;
  HubTestBed& operator=(const HubTestBed&) = delete;

  /// Replaces the text of one content file of the holder.
  void SetContent(const std::string& name, const std::string& text) {
    const auto field = GameTextAssets::FieldNamed(name);
    ASSERT_NE(nullptr, field) << "no content file " << name;
    holder_->*field = std::make_shared<const services::TextAsset>(services::TextAsset{name, text});
  }

  /// A restart: the queued writes run, then every data singleton is dropped, as a new start does, and
  /// the hub rebuilt, so it reads the database again.
  GameDataManager* Restart() {
    host_.Step(2);
    stonewatch::test::DropGameSingletons();
    return GameDataManager::GetInstance();
  }

  /// Writes rows straight into the player's database before the hub is built: `write` gets a
  /// connection to the file the game will open. A seed that gives no player row gets the one a first
  /// start writes (a new player's, id 1), as a player's file holding heroes or stages always has it.
  template <class Write>
  void SeedDatabase(Write write) {
    PlayerManager::GetInstance();  // copies the packaged file out and creates the start-up tables
    {
      SQLiteConnection db(DataService::DatabasePath(PlayerManager::DB_NAME).string());
      write(db);
      if (db.Table<PlayerDataModel>().Count() == 0) {
        PlayerDataModel player;
        player.id = 1;
        db.Insert(player);
      }
    }
    stonewatch::test::DropGameSingletons();
  }

  /// A separate connection to the player's database, to read back what the game wrote.
  std::unique_ptr<SQLiteConnection> OpenDatabase() const {
    return std::make_unique<SQLiteConnection>(DataService::DatabasePath(PlayerManager::DB_NAME).string());
  }

  engine::TestHost& host() { return host_; }

 private:
  stonewatch::test::GameReset reset_;  // first: reset before the host is made, and after it has gone
  engine::TestHost host_;
  GameTextAssets* holder_ = nullptr;
};

}  // namespace game::data::testing
