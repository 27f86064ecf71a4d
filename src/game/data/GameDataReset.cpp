// The account reset: everything the player owns and has done goes back to a new player's state, in
// one database transaction, with a marker in the preferences that lets the next start finish a reset
// the game was killed in the middle of.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/management/CastleManager.h"
#include "game/management/CraftManager.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/LootBoxManager.h"

namespace game::data {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

// The one preference a reset keeps, "save_language": the player chose the language, not the progress.

// What a new player's row holds after a reset.
constexpr int kResetStamina = 500;
constexpr int kResetLevel = 1;
constexpr int kResetZone = 1;
constexpr int kResetRaidTickets = 100;
constexpr int kResetMainHero = 1;
constexpr int kResetLoginDay = 1;
constexpr int kResetCoinLootBoxes = 5;
constexpr int kResetGemLootBoxes = 1;
// A reset row counts the old upgrade repair as done; its advert column holds 1 (the switch the
// adverts read is the "RemoveAds" preference, which the reset clears with the others).
constexpr int kResetFixBug = 1;
constexpr int kResetRemoveAds = 1;

void ResetPlayerRow(PlayerDataModel& player) {
  player.money = 0;
  player.diamond = 0;
  player.stamina = kResetStamina;
  player.level = kResetLevel;
  player.stageID = 0;
  player.zoneID = kResetZone;
  player.raidTicket = kResetRaidTickets;
  player.mainHero = kResetMainHero;
  player.loginDay = kResetLoginDay;
  player.lastTimePlay.clear();
  player.Tutorial = 0;
  player.coinLootBox = kResetCoinLootBoxes;
  player.gemLootBox = kResetGemLootBoxes;
  player.DailyQuest.clear();
  player.starBonus = 0;
  player.fixBug = kResetFixBug;
  player.gift7day = 0;
  player.removeAds = kResetRemoveAds;
}

void ClearLoginRow(PlayerSaveLoginDBModel& login) {
  login.sessionKey.clear();
  login.userId.clear();
  login.login = 0;
  login.fbId.clear();
}

// The managers whose rows the reset writes, every one on the player manager's connection: the reset
// is one transaction on that connection, and a write through another one would wait for it in vain.
struct ResetManagers {
  std::shared_ptr<PlayerManager> players;
  std::shared_ptr<GameStageManager> stages;
  management::CastleManager* castle = nullptr;
  shop::LootBoxManager* lootBoxes = nullptr;
  shop::BlackMarketManager* blackMarket = nullptr;
};

// Reads only: a manager made before the database was last opened again (a reopened launch scene
// keeps some) is made again on the run's connection, and the rows the reset changes are loaded.
ResetManagers GatherManagers() {
  ResetManagers managers;
  PlayerManager::GetInstance();
  managers.players = PlayerManager::_instance;
  PlayerManager& players = *managers.players;
  if (!players.ds) throw std::logic_error("the account reset: the player database is not open");
  if (!players._playerdata) players.SetPlayerData(players.GetSavePlayerDataModel());
  if (!players._playerSaveLoginDBModel) players._playerSaveLoginDBModel = players.GetPlayerSaveLoginDBModel();

  if (GameStageManager::_instance && GameStageManager::_instance->ds != players.ds)
    GameStageManager::_instance = nullptr;
  GameStageManager::GetInstance();
  managers.stages = GameStageManager::_instance;

  if (management::CastleManager::GetInstance()->ds != players.ds) management::CastleManager::ResetInstance();
  managers.castle = management::CastleManager::GetInstance();
  managers.castle->GetCastleData();

  managers.lootBoxes = shop::LootBoxManager::GetInstance();
  if (managers.lootBoxes->ds != players.ds) managers.lootBoxes->GetlistLootBoxDbModel();

  if (shop::BlackMarketManager::GetInstance()->ds != players.ds) shop::BlackMarketManager::ResetInstance();
  managers.blackMarket = shop::BlackMarketManager::GetInstance();

  if (managers.stages->ds != players.ds || managers.castle->ds != players.ds ||
      managers.lootBoxes->ds != players.ds || managers.blackMarket->ds != players.ds)
    throw std::logic_error("the account reset: a data manager is not on the player database");
  return managers;
}

// What the reset changes in memory before its writes are in the file. A reset that fails puts it all
// back, so the game goes on as the file (rolled back) still has it and no later save writes half a
// reset.
class HeldRows {
 public:
  explicit HeldRows(const ResetManagers& managers)
      : managers_(managers),
        player_(*managers.players->_playerdata),
        login_(*managers.players->_playerSaveLoginDBModel),
        castle_(*managers.castle->curCastleDBModel),
        lineUp_(managers.castle->listSupportHero) {
    for (const auto& [id, zone] : managers.stages->listZoneID)
      if (zone) zones_.emplace_back(zone, *zone);
    for (const auto& [id, row] : managers.lootBoxes->listLootBoxDBModel)
      if (row) lootBoxes_.emplace_back(row, *row);
    if (managers.blackMarket->blackmarketDBModel) blackMarket_ = *managers.blackMarket->blackmarketDBModel;
  }

  /// The castle manager destroyed itself once its reset went through; it is not to be touched again.
  void CastleDropped() { castleDropped_ = true; }

  void Restore() {
    PlayerManager::_instance = managers_.players;
    GameStageManager::_instance = managers_.stages;
    *managers_.players->_playerdata = player_;
    *managers_.players->_playerSaveLoginDBModel = login_;
    // A dropped castle manager reads the row again, as the file has it, when it is next asked for.
    if (!castleDropped_) {
      *managers_.castle->curCastleDBModel = castle_;
      managers_.castle->listSupportHero = lineUp_;
    }
    for (const auto& [zone, held] : zones_) *zone = held;
    for (const auto& [row, held] : lootBoxes_) *row = held;
    if (blackMarket_) *managers_.blackMarket->blackmarketDBModel = *blackMarket_;
  }

 private:
  ResetManagers managers_;
  PlayerDataModel player_;
  PlayerSaveLoginDBModel login_;
  CastleDBModel castle_;
  management::CastleManager::LineUp lineUp_;
  bool castleDropped_ = false;
  std::vector<std::pair<std::shared_ptr<ZoneDBModel>, ZoneDBModel>> zones_;
  std::vector<std::pair<std::shared_ptr<LootBoxDBModel>, LootBoxDBModel>> lootBoxes_;
  std::optional<BlackMarketDBModel> blackMarket_;
};

// The marker goes to disk before the first database write: from then on a start finds either the old
// data with the marker (and resets), or the reset data.
void MarkResetPending() {
  PlayerPrefs::SetInt(PlayerPreferDefined::DataResetPending, 1);
  if (!PlayerPrefs::SaveIfChanged()) {
    PlayerPrefs::DeleteKey(PlayerPreferDefined::DataResetPending);
    throw std::runtime_error("the account reset was not begun: the preferences could not be written");
  }
}

// During a frame the reset's writes reach the file with the frame's commit, which the app makes
// before it writes the preferences. The marker is taken away right after that commit, in the same
// preferences write, and only when the commit went through; otherwise it stays and the next start
// finishes the reset.
void ClearMarkerOnceWritten(std::shared_ptr<DataService> ds) {
  engine::App* app = engine::App::TryCurrent();
  if (!app) return;
  auto token = std::make_shared<engine::EventToken>();
  *token = app->onSave += [app, token, ds = std::move(ds)] {
    app->onSave -= *token;
    if (ds->InTransaction()) return;
    PlayerPrefs::DeleteKey(PlayerPreferDefined::DataResetPending);
    PlayerPrefs::Save();
  };
}

// What a reset wipes: the progress alone (castle, player row, the player manager's tables, stages),
// or everything, with the log-in row and the shop's black-market and loot-box rows.
enum class ResetScope { Progress, Everything };

// Wipes the rows of `scope` in one transaction: all of them go, or, when one write fails, none does
// and the managers get their old rows back.
void ResetRows(const ResetManagers& managers, ResetScope scope) {
  PlayerManager& players = *managers.players;
  HeldRows held(managers);
  try {
    SQLiteTransaction transaction = players.ds->BeginTransaction();
    managers.castle->ResetData();
    held.CastleDropped();
    {
      // The player manager's writes are queued; as one batch they run here, in this transaction, and
      // one that fails takes the others back with it.
      PlayerManager::SaveBatch batch(players);
      ResetPlayerRow(*players._playerdata);
      players.SavePlayerData();
      players.ResetData();
      if (scope == ResetScope::Everything) {
        ClearLoginRow(*players._playerSaveLoginDBModel);
        players.SavePlayerSaveLoginDBModel();
      }
    }
    services::MainThreadDispatcher::RunQueued();
    managers.stages->ResetData();
    if (scope == ResetScope::Everything) {
      managers.blackMarket->ResetData();
      managers.lootBoxes->ResetData();
    }
    transaction.Commit();
  } catch (...) {
    held.Restore();
    throw;
  }
}

}  // namespace

bool GameDataManager::IsResetPending() {
  return PlayerPrefs::GetInt(PlayerPreferDefined::DataResetPending, 0) != 0;
}

void GameDataManager::ResetData() {
  // The saves already asked for go in first, on their own: a reset is not to take the blame for them,
  // nor leave its own wipe waiting behind one of them that fails.
  services::MainThreadDispatcher::RunQueued();
  const ResetManagers managers = GatherManagers();
  const std::string language = PlayerPrefs::GetString(PlayerPreferDefined::save_language, "");
  MarkResetPending();

  const std::shared_ptr<DataService> ds = managers.players->ds;
  ResetRows(managers, ResetScope::Everything);

  // The managers still holding the old player's rows or the old connection are made again by the
  // next start, from the reset data.
  management::CraftManager::ResetData();
  shop::LootBoxManager::ResetInstance();
  shop::BlackMarketManager::ResetInstance();

  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetString(PlayerPreferDefined::save_language, language);
  if (ds->InTransaction()) {
    // Not in the file yet: the frame's transaction (or the caller's) still holds it.
    PlayerPrefs::SetInt(PlayerPreferDefined::DataResetPending, 1);
    ClearMarkerOnceWritten(ds);
  }
  PlayerPrefs::Save();
}

void GameDataManager::ResetProgress() {
  services::MainThreadDispatcher::RunQueued();
  ResetRows(GatherManagers(), ResetScope::Progress);
}

}  // namespace game::data
