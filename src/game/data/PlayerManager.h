#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/campaign/QuestClaims.h"
#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/IapTransactionDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/services/SingletonHolder.h"

namespace game::data {

class CharacterModel;

/// The player database cannot be used: a table the game needs is missing after start-up made the
/// ones it creates. Start-up stops with this rather than failing later on the first read.
class PlayerDatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Owner of the local database for the run: opens the file, makes the tables a new install lacks,
/// reads the player's rows at start-up and keeps the player, log-in, statistics, hero and ally rows
/// in memory. Its saves of the player, statistics, log-in, hero, ally, item and recipe rows are queued
/// on the main-thread dispatcher and reach the database at the next frame, in the order queued; the
/// loads act at once. It is also the quest half of the game (claims, daily reset and the progress
/// counters). Main thread only.
///
/// Charge and delivery: a purchase (`DecreaseMoney`/`DecreaseDiamond`, `SavePlayerData`, then
/// `AddNewItems`), an upgrade (the same with `SaveItems` of the item) or a level-up (with
/// `SaveMainHeroes`) is saved whole only when the charge and the delivery are made in the same frame,
/// one right after the other: no routine wait, popup or reply between them. The dispatcher runs every
/// save queued since its last pass in one go, inside the frame's database transaction, so the player
/// row and the goods reach the file in one commit or not at all. Each queued save runs in a savepoint
/// of that transaction: one that throws takes back its own writes, and its error goes on as before.
/// A grant of several things at once (a quest reward, a pack) opens a `SaveBatch` around its saves, so
/// they run as one queued save in one savepoint: a write that fails takes back the whole grant.
class PlayerManager : public campaign::QuestClaims, public std::enable_shared_from_this<PlayerManager> {
 public:
  using MainHeroRows = std::map<int32_t, std::shared_ptr<MainHeroesDBModel>>;
  using AllyRows = std::map<int32_t, std::shared_ptr<AllyHeroesDBModel>>;
  using ItemRows = std::map<int32_t, std::shared_ptr<ItemsDBModel>>;
  using CraftRows = std::vector<std::shared_ptr<CraftDBModel>>;

  /// Name of the database file in the app data folder.
  static constexpr const char* DB_NAME = "gamedata2.sqlite";

  /// The singleton's holder; a new launch drops the manager (`services::ResetScope::Launch`).
  using Holder =
      services::SingletonHolder<PlayerManager, services::ResetScope::Launch, std::shared_ptr<PlayerManager>>;
  /// The singleton (the holder's handle); null until the first `GetInstance`. Setting it to null
  /// (start-up does, and a data reset does) makes the next `GetInstance` build and initialise a new
  /// manager on the same file.
  static std::shared_ptr<PlayerManager>& _instance;

  /// The run's database; the other data managers use its connection.
  std::shared_ptr<DataService> ds;
  /// The player row; the same object the player model holds.
  std::shared_ptr<PlayerDataModel> _playerdata;
  /// The account log-in row, changed in place by the account and cloud-save screens.
  std::shared_ptr<PlayerSaveLoginDBModel> _playerSaveLoginDBModel;
  /// The statistics row, changed in place by the battle, home and profile screens.
  std::shared_ptr<GameStatsDBModel> _gameStatsDBModel;
  /// Owned main-hero rows, filled when the item rows are loaded.
  std::vector<std::shared_ptr<MainHeroesDBModel>> listMainHeroes;
  /// Owned ally rows by `indexHero`.
  AllyRows listAlliesHeroes;
  /// Counter ids of the items worn by any owned hero or ally.
  std::vector<int32_t> listItemEquip;

  /// Where the log-in row's user id and session key go when the player's rows are loaded (the game
  /// service's log-in record); empty until the online services set it.
  static inline services::ResetOnNewRun<
      std::function<void(const std::string& userId, const std::string& sessionKey)>>
      onLoginRowLoaded;

  /// Groups the saves queued on a manager while it lives into one queued save that runs them, in
  /// queue order, in one savepoint: at the next frame they reach the database together or, when one
  /// of them fails, not at all (the failure goes on to the frame as any failed save does). Batches
  /// opened inside one join it. A scope left by an exception queues none of the saves made in it,
  /// since what they were to write was not made whole. Main thread only.
  class SaveBatch {
   public:
    /// Opens a batch on the current manager (`GetInstance`).
    SaveBatch();
    /// Opens a batch on `manager`.
    explicit SaveBatch(PlayerManager& manager);
    /// Closes the batch; the outermost one queues what was gathered as one save.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    std::shared_ptr<PlayerManager> manager_;
    // Where this batch's saves start among the manager's gathered ones, and the exceptions in flight
    // when it opened (more at its end means the scope is being left by one).
    size_t first_ = 0;
    int exceptions_ = 0;
  };

  /// Creates the empty lists; `Initialize` opens the database.
  PlayerManager();
  ~PlayerManager() override;
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  /// The singleton; the first call after start or after a reset builds it and runs `Initialize`.
  static PlayerManager* GetInstance();

  /// Opens "gamedata2.sqlite", hands it to the counters and the loot-box manager, creates each missing
  /// start-up table on its own, and throws `PlayerDatabaseError` when a table the game needs is absent.
  void Initialize();

  /// The first player row, or a new empty row (not inserted) when the table has none.
  std::shared_ptr<PlayerDataModel> GetSavePlayerDataModel();
  /// Takes the row as `_playerdata`, fills both claimed-quest lists from it and, when the player table
  /// is empty, inserts it and marks the table for the cloud save.
  void SetPlayerData(std::shared_ptr<PlayerDataModel> player);
  /// The first log-in row; an empty one is inserted and returned when the table has none.
  std::shared_ptr<PlayerSaveLoginDBModel> GetPlayerSaveLoginDBModel();
  /// The first statistics row; a row with id 1 and `dayActive` 1 is inserted and returned when none.
  std::shared_ptr<GameStatsDBModel> GetGameStatsDBModel();
  /// Loads the rows the manager holds: log-in, statistics, allies, worn items, quest progress.
  void GetPlayerData();

  /// Every main-hero row by `charID` (a later row with the same key wins), read now.
  MainHeroRows GetListMainHeroes();
  /// Every ally row by `indexHero`, read now. Rows without an index are numbered above the highest
  /// index held, tiers below 1 become 1, and the table is rebuilt in one transaction (and marked for
  /// the cloud save) when numbering was needed or two rows shared an index, so no ally is lost.
  AllyRows GetListAllyHeroes();
  /// Every item row by `counterID`, read now, with the worn flag rebuilt from what the heroes wear.
  ItemRows GetListItemsDB();
  /// Every recipe row, read now; empty (no list at all) when the table has none.
  std::optional<CraftRows> GetListCraft();

  /// Queues the update of `_playerdata` (under the database lock) and its cloud-save mark.
  void SavePlayerData();
  /// Queues the update of `_gameStatsDBModel` (under the database lock); no cloud-save mark.
  void SaveGameStats();
  /// Queues the update of `_playerSaveLoginDBModel` (under the database lock); no cloud-save mark.
  void SavePlayerSaveLoginDBModel();
  /// Queue the upsert of the row by its key (count 1: update, else insert) and the table's mark. The
  /// row is written as it stands when the action runs.
  void SaveMainHeroes(std::shared_ptr<MainHeroesDBModel> hero);
  void SaveAllyHeroes(std::shared_ptr<AllyHeroesDBModel> hero);
  void SaveItems(std::shared_ptr<ItemsDBModel> items);
  void SaveCraft(std::shared_ptr<CraftDBModel> craft);
  /// Queues the update of the castle row by its `id` and the table's mark. The castle's own saves
  /// write at once (`CastleManager::UpdateCastle`); an upgrade queues its new level here instead, so
  /// it reaches the file in the same commit as the currencies that paid for it.
  void SaveCastle(std::shared_ptr<CastleDBModel> castle);
  /// Queues the insert of a paid store transaction's row (no cloud-save mark: the row stays local).
  void SaveIapTransaction(std::shared_ptr<IapTransactionDBModel> transaction);
  /// Runs every queued save now and commits the frame's transaction, so what was queued is in the file
  /// when it returns (a purchase is confirmed to the store only after its goods are). A queued save of
  /// another screen that throws is reported, not passed on, and the rest still run. False when the
  /// commit did not go through (the writes stay open and go with the next commit).
  bool FlushSaves();
  /// Queues the removal of an owned ally: its worn items are taken off and saved, then its row is
  /// deleted. The row leaves `listAlliesHeroes` at once; the player model's lists are left as they
  /// are. The second argument is not used.
  void RemoveAllyHeroes(std::shared_ptr<AllyHeroesDBModel> hero,
                        const std::shared_ptr<CharacterModel>& heroRemoveModel = nullptr);

  /// Queues the wipe of the owned heroes, items, allies, recipes, quest progress, statistics, sale-off
  /// offers and boss-hunter rows in one transaction, then drops the singleton. The player and log-in
  /// rows stay. The next manager opens its own connection: make it (`GetInstance`) in a later frame,
  /// as one made in the same frame would find the file held by this frame's transaction.
  void ResetData();
  /// Now: empties `listAlliesHeroes`, deletes every ally row and marks the table for the cloud save.
  void ResetAllyDataAsNew();

  /// The owned main-hero row of that hero from the player model, or null.
  std::shared_ptr<MainHeroesDBModel> GetMainHeroWithID(int32_t heroID) const;
  /// How many held ally rows are of an ally above id 5.
  int32_t GetNumbAlliesEpic() const;

 protected:
  std::shared_ptr<PlayerDataModel> ClaimPlayerRow() override { return _playerdata; }
  std::shared_ptr<PlayerDataModel> PlayerRowForQuestLoad() override;
  void SaveClaimPlayerRow() override { SavePlayerData(); }
  std::shared_ptr<GameStatsDBModel> TodayStatsRow() override;
  void SaveTodayStats() override { SaveGameStats(); }
  std::shared_ptr<DataService> QuestDataService() override { return ds; }

 private:
  /// Hands `action` to the main-thread dispatcher; it runs at the next frame, in a savepoint. While a
  /// `SaveBatch` is open it is gathered into the batch instead.
  void Queue(std::function<void()> action);
  /// Hands `action` to the dispatcher wrapped in its own savepoint.
  void Enqueue(std::function<void()> action);
  /// Rebuilds `listItemEquip` from the held allies.
  void CollectAllyItems();
  void AddWornItems(int32_t weapon, int32_t armor, int32_t artifact);
  /// Points the rows' calls back into the manager (queued hero saves, quest counts) at this run.
  void BindSeams();

  // The saves gathered by the open batches, and how many batches are open.
  std::vector<std::function<void()>> batched_;
  int openBatches_ = 0;
};

}  // namespace game::data
