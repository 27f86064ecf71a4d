#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/data/GameConfiguration.h"
#include "game/data/HomeTab.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListCharacter.h"
#include "game/data/records/ListItemModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/QuestModel.h"
#include "game/services/SingletonHolder.h"

namespace game::services {
struct TextAsset;
}

namespace game::data {

class PlayerModel;

/// The content hub for the whole run: the content tables read at start-up, the configuration, the
/// player model, the stage chosen for the next battle, the scene names and the little app-wide state
/// the screens share. Built lazily by `GetInstance`, or rebuilt in steps by the start-up's routine.
/// Main thread only.
class GameDataManager {
 public:
  /// The hub's holder; a new launch drops the hub (`services::ResetScope::Launch`).
  using Holder = services::SingletonHolder<GameDataManager, services::ResetScope::Launch>;
  /// The hub (the holder's handle); null until it is first built. The start-up's routine replaces it
  /// with a new one.
  static std::unique_ptr<GameDataManager>& instance;

  /// Home tab opened by default (the fight tab).
  static constexpr int32_t kFightTab = 2;

  GameDataManager();
  ~GameDataManager();
  GameDataManager(const GameDataManager&) = delete;
  GameDataManager& operator=(const GameDataManager&) = delete;

  /// The hub; the first call builds it at once: configuration, content tables, player model, then the
  /// crafting and loot-box managers. A content file that fails to load propagates its error and leaves
  /// no hub behind, so the next call tries again. Needs the content holder (`GameTextAssets`).
  static GameDataManager* GetInstance();
  /// A routine that drops any existing hub and builds a new one in steps with short pauses; the
  /// start-up runs it and waits for its end. While it pauses `GetInstance` returns the hub under
  /// construction.
  static engine::Routine GameDataManagerGetDataStart();

  /// Loads the content tables from the content holder and sets the flags the game derives from them.
  void GetGameData();

  /// The main-hero content record with that `charID`, or null.
  std::shared_ptr<CharacterModel> GetMainHeroWithId(int32_t id) const;
  /// The ally content record with that `charID`, or null.
  std::shared_ptr<CharacterModel> GetAlliesHeroWithID(int32_t id) const;
  /// The enemy content record with that `charID`, or null.
  std::shared_ptr<EnemyModel> GetEnemyWithID(int32_t id) const;
  /// The item content record with that `itemID`: weapons, then armour, artifacts and materials; null
  /// when none has it.
  std::shared_ptr<ItemModel> GetItemWithId(int32_t id) const;
  /// The player's current main hero: the owned copy when the player model has one, else the content
  /// record of the player row's `mainHero`; null when neither exists.
  std::shared_ptr<CharacterModel> GetMainHero() const;
  /// Removes that very ally copy (compared by identity) from the player's ally list; nothing when absent.
  void RemoveAlliesHero(const std::shared_ptr<CharacterModel>& hero);
  /// Countdown text: "05" under a minute, "02:05" under an hour, else total hours "25:00:00".
  std::string ForMatTimeCounter(int32_t seconds) const;
  /// The material price of a rarity: 5 for every rarity.
  int32_t GetMaterialPrice(GameItemsType rarity) const;

  /// The configuration.
  const std::shared_ptr<GameConfiguration>& GetGameConfig() const { return gameConfig; }
  /// Main heroes.
  const std::shared_ptr<ListCharacter>& GetListMainCharacter() const { return listMainCharacter; }
  /// Allies.
  const std::shared_ptr<ListCharacter>& GetlistSupportCharacter() const { return listSupportCharacter; }
  /// Weapons.
  const std::shared_ptr<ListItemModel>& GetlisItemWeaponModel() const { return lisItemWeaponModel; }
  /// Armour.
  const std::shared_ptr<ListItemModel>& GetlisItemArmorModel() const { return lisItemArmorModel; }
  /// Artifacts.
  const std::shared_ptr<ListItemModel>& GetlisItemArtifactModel() const { return lisItemArtifactModel; }
  /// Crafting materials.
  const std::shared_ptr<ListItemModel>& GetlisItemMaterialModel() const { return lisItemMaterialModel; }
  /// Story (one-time) quests.
  const std::shared_ptr<ListQuestModel>& GetListQuestModel() const { return _listCompleteQuestModel; }
  /// Daily quests.
  const std::shared_ptr<ListQuestModel>& GetListDailyQuestModel() const { return _listDailyQuestModel; }
  /// Enemies.
  const std::shared_ptr<ListEnemy>& GetlistEnemy() const { return listEnemy; }

  /// Level-index entry of the stage chosen for the next battle.
  std::shared_ptr<LevelSaveModel> curLevelSelect;
  /// Level record of that stage.
  std::shared_ptr<LevelModel> levelSelect;
  std::string SplashScene = "Splash";
  std::string HomeScene = "Home_scene_2";
  std::string TutorialScene = "TutorialScene";
  /// The player's state in memory; null until the build has made it.
  std::shared_ptr<PlayerModel> playerData;
  /// Hero lent for a trial battle.
  int32_t trialTestHero = 3;
  /// The player's own main hero, kept while the trial hero is lent.
  int32_t curMainHero = 0;
  /// Counter ids of newly obtained items not yet seen.
  std::vector<int32_t> listNewItemID;
  /// Indices of newly obtained allies not yet seen.
  std::vector<int32_t> listNewAlliesID;
  /// Ids of newly obtained recipes not yet seen.
  std::vector<int32_t> listNewRecipeID;
  std::shared_ptr<GameConfiguration> gameConfig;
  std::shared_ptr<ListCharacter> listMainCharacter;
  std::shared_ptr<ListCharacter> listSupportCharacter;
  std::shared_ptr<ListItemModel> lisItemWeaponModel;
  std::shared_ptr<ListItemModel> lisItemArmorModel;
  std::shared_ptr<ListItemModel> lisItemArtifactModel;
  std::shared_ptr<ListItemModel> lisItemMaterialModel;
  std::shared_ptr<ListQuestModel> _listCompleteQuestModel;
  std::shared_ptr<ListQuestModel> _listDailyQuestModel;
  /// The account reset, all of it or none: in one database transaction the castle, the player row
  /// (a new player's values), the owned heroes, items, allies, recipes, quest progress, statistics,
  /// offers, boss-hunter rows, stage progress, black market, loot-box counters and the log-in row;
  /// then every preference but "save_language". The data managers are dropped, so the next start
  /// builds everything again from the reset data. A reset cut short (the game killed in the middle)
  /// leaves "DataResetPending" set, and the next start runs it again.
  void ResetData();
  /// The progress wipe of an account switch, all of it or none, in one database transaction: the
  /// castle, the player row (a new player's values), the player manager's tables and the stage
  /// progress. The preferences and the log-in row are the caller's. Throws when it did not go through.
  void ResetProgress();
  /// True when a reset was begun and not finished.
  static bool IsResetPending();

  /// Tablet layout flag (preference "IsIpad"), read only by the start-up's routine.
  bool isIpad = false;
  /// Notched-screen flag (preference "isIphoneX"), read only by the start-up's routine.
  bool isIphoneX = false;
  /// Home-screen panel to open.
  int32_t _defauftTabIndex = 2;
  /// The home tab to reopen.
  HomeTab lastTabSelect = HomeTab::Fight;
  /// The level index; empty until loaded.
  std::shared_ptr<ListLevelSave> _listLevelSave = std::make_shared<ListLevelSave>();
  std::shared_ptr<ListEnemy> listEnemy;

 private:
  /// The content holder's text asset of that name; throws naming the asset when there is no holder.
  static const services::TextAsset* ContentAsset(const char* name);
  /// Maps the configuration asset.
  void LoadConfiguration();
  /// Makes the player model and reads or creates the player's data.
  void BuildPlayerModel();
};

}  // namespace game::data
