#include "game/data/PlayerManager.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/shop/LootBoxManager.h"

namespace game::data {
namespace {

// Content ids of the allies above this are the epic and legendary ones.
constexpr int32_t kLastCommonAllyId = 5;

// A row handed over by reference is saved through the shared object that holds it, so the queued write
// sees later changes; a row that no shared object holds is saved as it stands now.
template <class Row>
std::shared_ptr<Row> SharedRow(Row& row) {
  if (auto held = row.weak_from_this().lock()) return held;
  return std::make_shared<Row>(row);
}

template <class Row>
void Upsert(DataService& ds, Row& row) {
  ds.SaveRow(row);
  DatabaseSeams::MarkChanged(Row::Mapping().TableName());
}

PlayerModel* CurrentPlayerModel() {
  GameDataManager* hub = GameDataManager::instance.get();
  return hub ? hub->playerData.get() : nullptr;
}

}  // namespace

std::shared_ptr<PlayerManager>& PlayerManager::_instance = Holder::Held();

PlayerManager::PlayerManager() = default;
PlayerManager::~PlayerManager() = default;

PlayerManager* PlayerManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto manager = std::make_shared<PlayerManager>();
    manager->Initialize();
    return manager;
  });
}

void PlayerManager::Initialize() {
  ds = std::make_shared<DataService>(DB_NAME);
  BindQuestDatabase(ds, engine::Clock::Now());
  shop::LootBoxManager::SetDataService(ds);

  // Each table is made on its own, so one that cannot be made does not keep the others from being made;
  // one still missing is reported here.
  ds->CreateStartupTables();
  try {
    IapTransactionDBModel::CreateTable(*ds);
  } catch (const std::exception& error) {
    // Purchases then stay pending at the store (the records cannot be read), nothing else is kept from play.
    engine::Log::Error(std::string("PlayerManager: the purchase records cannot be made: ") + error.what());
  }
  const std::string missing = ds->MissingTables();
  if (!missing.empty())
    throw PlayerDatabaseError("The player database " + ds->FilePath() + " lacks the tables: " + missing);
  BindSeams();
}

void PlayerManager::BindSeams() {
  DatabaseSeams::questCounters = []() -> campaign::QuestProgressCounters* { return GetInstance(); };
  DatabaseSeams::saveMainHeroes = [](MainHeroesDBModel& row) {
    GetInstance()->SaveMainHeroes(SharedRow(row));
  };
  DatabaseSeams::saveAllyHeroes = [](AllyHeroesDBModel& row) {
    GetInstance()->SaveAllyHeroes(SharedRow(row));
  };

  // The stage readers take the model's player row, and keep it, when the manager has none yet.
  questPlayerRow = [this]() -> const PlayerDataModel* { return PlayerRowForQuestLoad().get(); };
  // The gathering and development quests count the owned heroes as the screens show them: one copy
  // per owned main hero and per owned ally copy, with the copy's own evolution tier.
  questMainHeroEvolutions = [] {
    std::vector<int> tiers;
    if (PlayerModel* model = CurrentPlayerModel())
      for (const auto& hero : model->listMainCharacter.listCharacters)
        if (hero) tiers.push_back(hero->evolutionLevel);
    return tiers;
  };
  questAllyEvolutions = [] {
    std::vector<int> tiers;
    if (PlayerModel* model = CurrentPlayerModel())
      for (const auto& ally : model->listSupportCharacter.listCharacters)
        if (ally) tiers.push_back(ally->evolutionLevel);
    return tiers;
  };
  questTotalStar = [] { return GameStageManager::GetInstance()->TotalStar; };
}

std::shared_ptr<PlayerDataModel> PlayerManager::GetSavePlayerDataModel() {
  if (auto row = ds->ReadFirst<PlayerDataModel>()) return std::make_shared<PlayerDataModel>(std::move(*row));
  return std::make_shared<PlayerDataModel>();
}

void PlayerManager::SetPlayerData(std::shared_ptr<PlayerDataModel> player) {
  _playerdata = std::move(player);
  UpdateQuestClaimList();
  UpdateDailyQuestClaimList();
  if (_playerdata && ds->InsertIfEmpty(*_playerdata))
    DatabaseSeams::MarkChanged(PlayerDataModel::Mapping().TableName());
}

std::shared_ptr<PlayerSaveLoginDBModel> PlayerManager::GetPlayerSaveLoginDBModel() {
  return ds->FirstOrInsert(PlayerSaveLoginDBModel());
}

std::shared_ptr<GameStatsDBModel> PlayerManager::GetGameStatsDBModel() {
  return GameStatsDBModel::FirstOrCreate(*ds);
}

void PlayerManager::GetPlayerData() {
  _playerSaveLoginDBModel = GetPlayerSaveLoginDBModel();
  _gameStatsDBModel = GetGameStatsDBModel();
  if (_playerdata && _gameStatsDBModel->dayActive < _playerdata->loginDay)
    _gameStatsDBModel->dayActive = _playerdata->loginDay;
  if (onLoginRowLoaded)
    onLoginRowLoaded(_playerSaveLoginDBModel->userId, _playerSaveLoginDBModel->sessionKey);
  listAlliesHeroes = GetListAllyHeroes();
  CollectAllyItems();
  for (const auto& hero : ds->ReadAll<MainHeroesDBModel>())
    AddWornItems(hero.itemWeapon, hero.itemArmor, hero.itemArtifact);
  UpdateQuestDatabase();
}

PlayerManager::MainHeroRows PlayerManager::GetListMainHeroes() {
  MainHeroRows heroes;
  for (auto& row : ds->ReadAll<MainHeroesDBModel>())
    heroes[row.charID] = std::make_shared<MainHeroesDBModel>(std::move(row));
  return heroes;
}

PlayerManager::AllyRows PlayerManager::GetListAllyHeroes() {
  AllyRows allies;
  std::vector<AllyHeroesDBModel> rows = ds->ReadAll<AllyHeroesDBModel>();
  if (rows.empty()) return allies;

  // A copy without an index, or with one another copy already has, gets a new index above every index
  // in the table, so renumbering can never collide with a copy read later.
  int32_t highest = 0;
  for (const auto& row : rows) highest = std::max(highest, row.indexHero);
  int32_t counter = highest + 1;
  bool rebuild = false;
  for (auto& row : rows) {
    if (row.indexHero <= 0 || allies.count(row.indexHero) != 0) {
      row.indexHero = counter++;
      rebuild = true;
    }
    if (row.evolutionLevel <= 1) row.evolutionLevel = 1;
    allies[row.indexHero] = std::make_shared<AllyHeroesDBModel>(std::move(row));
  }

  if (rebuild) {
    AllyHeroesDBModel::RebuildTable(*ds, allies);
    // The copies were renumbered, so the cloud copy of the table no longer matches.
    DatabaseSeams::MarkChanged(AllyHeroesDBModel::Mapping().TableName());
  }
  return allies;
}

PlayerManager::ItemRows PlayerManager::GetListItemsDB() {
  ItemRows items;
  std::vector<ItemsDBModel> rows = ds->ReadAll<ItemsDBModel>();
  if (rows.empty()) return items;

  listAlliesHeroes = GetListAllyHeroes();
  CollectAllyItems();
  listMainHeroes.clear();
  for (auto& hero : ds->ReadAll<MainHeroesDBModel>()) {
    AddWornItems(hero.itemWeapon, hero.itemArmor, hero.itemArtifact);
    listMainHeroes.push_back(std::make_shared<MainHeroesDBModel>(std::move(hero)));
  }
  const std::set<int32_t> worn(listItemEquip.begin(), listItemEquip.end());
  for (auto& row : rows) {
    row.equip = worn.count(row.counterID) != 0 ? 1 : 0;
    items[row.counterID] = std::make_shared<ItemsDBModel>(std::move(row));
  }
  return items;
}

std::optional<PlayerManager::CraftRows> PlayerManager::GetListCraft() {
  std::vector<CraftDBModel> rows = ds->ReadAll<CraftDBModel>();
  if (rows.empty()) return std::nullopt;
  CraftRows crafts;
  for (auto& row : rows) crafts.push_back(std::make_shared<CraftDBModel>(std::move(row)));
  return crafts;
}

void PlayerManager::CollectAllyItems() {
  listItemEquip.clear();
  for (const auto& [index, ally] : listAlliesHeroes)
    if (ally) AddWornItems(ally->itemWeapon, ally->itemArmor, ally->itemArtifact);
}

void PlayerManager::AddWornItems(int32_t weapon, int32_t armor, int32_t artifact) {
  for (int32_t counterID : {weapon, armor, artifact})
    if (counterID > 0) listItemEquip.push_back(counterID);
}

PlayerManager::SaveBatch::SaveBatch() : SaveBatch(*GetInstance()) {}

PlayerManager::SaveBatch::SaveBatch(PlayerManager& manager)
    : manager_(manager.shared_from_this()),
      first_(manager.batched_.size()),
      exceptions_(std::uncaught_exceptions()) {
  ++manager.openBatches_;
}

PlayerManager::SaveBatch::~SaveBatch() {
  PlayerManager& manager = *manager_;
  if (std::uncaught_exceptions() > exceptions_)
    manager.batched_.erase(manager.batched_.begin() + static_cast<std::ptrdiff_t>(first_),
                           manager.batched_.end());
  if (--manager.openBatches_ > 0 || manager.batched_.empty()) return;
  manager.Enqueue([saves = std::exchange(manager.batched_, {})] {
    for (const auto& save : saves) save();
  });
}

void PlayerManager::Queue(std::function<void()> action) {
  if (openBatches_ > 0) {
    batched_.push_back(std::move(action));
    return;
  }
  Enqueue(std::move(action));
}

void PlayerManager::Enqueue(std::function<void()> action) {
  // Makes the dispatcher object when none exists yet, so the write runs at the next frame.
  if (engine::App::TryCurrent()) services::MainThreadDispatcher::Instance();
  services::MainThreadDispatcher::Enqueue([ds = ds, action = std::move(action)] {
    if (!ds) return action();
    // A save that fails part way takes back what it wrote, so the frame commits none of it.
    SQLiteTransaction savepoint = ds->BeginTransaction();
    action();
    savepoint.Commit();
  });
}

void PlayerManager::SavePlayerData() {
  Queue([self = shared_from_this()] {
    if (!self->_playerdata) return;
    std::lock_guard lock(*self->ds);
    self->ds->Update(*self->_playerdata);
    DatabaseSeams::MarkChanged(PlayerDataModel::Mapping().TableName());
  });
}

void PlayerManager::SaveIapTransaction(std::shared_ptr<IapTransactionDBModel> transaction) {
  Queue(
      [ds = ds, transaction = std::move(transaction)] { IapTransactionDBModel::Insert(*ds, *transaction); });
}

bool PlayerManager::FlushSaves() {
  // Each pass runs up to a save that throws; the next pass goes on after it.
  for (;;) {
    try {
      services::MainThreadDispatcher::RunQueued();
      break;
    } catch (...) {
      if (engine::App* app = engine::App::TryCurrent()) {
        app->ReportError("a queued save", std::current_exception());
      } else {
        engine::Log::Error("PlayerManager: a queued save failed");
      }
    }
  }
  engine::App* app = engine::App::TryCurrent();
  if (app && app->savesDeferred()) app->SaveNow();
  return !ds || !ds->InTransaction();
}

void PlayerManager::SaveGameStats() {
  Queue([self = shared_from_this()] {
    if (!self->_gameStatsDBModel) return;
    std::lock_guard lock(*self->ds);
    self->ds->Update(*self->_gameStatsDBModel);
  });
}

void PlayerManager::SavePlayerSaveLoginDBModel() {
  Queue([self = shared_from_this()] {
    if (!self->_playerdata || !self->_playerSaveLoginDBModel) return;
    std::lock_guard lock(*self->ds);
    self->ds->Update(*self->_playerSaveLoginDBModel);
  });
}

void PlayerManager::SaveMainHeroes(std::shared_ptr<MainHeroesDBModel> hero) {
  if (!hero) return;
  Queue([ds = ds, hero = std::move(hero)] { Upsert(*ds, *hero); });
}

void PlayerManager::SaveAllyHeroes(std::shared_ptr<AllyHeroesDBModel> hero) {
  if (!hero) return;
  Queue([ds = ds, hero = std::move(hero)] {
    if (hero->evolutionLevel <= 0) hero->evolutionLevel = 1;
    Upsert(*ds, *hero);
  });
}

void PlayerManager::SaveItems(std::shared_ptr<ItemsDBModel> items) {
  if (!items) return;
  Queue([ds = ds, items = std::move(items)] { Upsert(*ds, *items); });
}

void PlayerManager::SaveCraft(std::shared_ptr<CraftDBModel> craft) {
  if (!craft) return;
  Queue([ds = ds, craft = std::move(craft)] { Upsert(*ds, *craft); });
}

void PlayerManager::SaveCastle(std::shared_ptr<CastleDBModel> castle) {
  if (!castle) return;
  Queue([ds = ds, castle = std::move(castle)] {
    std::lock_guard lock(*ds);
    ds->Update(*castle);
    DatabaseSeams::MarkChanged(CastleDBModel::Mapping().TableName());
  });
}

void PlayerManager::RemoveAllyHeroes(std::shared_ptr<AllyHeroesDBModel> hero,
                                     const std::shared_ptr<CharacterModel>&) {
  if (!hero) return;
  // Counted no more from now, as a grant is counted at once.
  if (auto held = listAlliesHeroes.find(hero->indexHero);
      held != listAlliesHeroes.end() && held->second == hero)
    listAlliesHeroes.erase(held);
  Queue([self = shared_from_this(), hero = std::move(hero)] {
    if (PlayerModel* model = CurrentPlayerModel()) {
      for (int32_t counterID : {hero->itemWeapon, hero->itemArmor, hero->itemArtifact}) {
        if (counterID <= 0) continue;
        auto found = model->listAllItemsDB.find(counterID);
        if (found == model->listAllItemsDB.end() || !found->second) continue;
        found->second->equip = 0;
        if (found->second->_itemModel) found->second->_itemModel->equip = 0;
        self->SaveItems(found->second);
      }
    }
    if (AllyHeroesDBModel::DeleteStored(*self->ds, *hero))
      DatabaseSeams::MarkChanged(AllyHeroesDBModel::Mapping().TableName());
  });
}

void PlayerManager::ResetData() {
  Queue([self = shared_from_this()] {
    // All or nothing: a reset cut short must not leave heroes without their items or the like.
    self->ds->DeletePlayerProgress();
    _instance = nullptr;
  });
}

void PlayerManager::ResetAllyDataAsNew() {
  listAlliesHeroes = AllyRows();
  ds->DeleteAll<AllyHeroesDBModel>();
  DatabaseSeams::MarkChanged(AllyHeroesDBModel::Mapping().TableName());
}

std::shared_ptr<MainHeroesDBModel> PlayerManager::GetMainHeroWithID(int32_t heroID) const {
  PlayerModel* model = CurrentPlayerModel();
  if (!model) return nullptr;
  auto found = model->listMainHeroesDB.find(heroID);
  return found == model->listMainHeroesDB.end() ? nullptr : found->second;
}

int32_t PlayerManager::GetNumbAlliesEpic() const {
  return static_cast<int32_t>(std::count_if(
      listAlliesHeroes.begin(), listAlliesHeroes.end(),
      [](const auto& entry) { return entry.second && entry.second->charID > kLastCommonAllyId; }));
}

std::shared_ptr<PlayerDataModel> PlayerManager::PlayerRowForQuestLoad() {
  if (!_playerdata) {
    if (PlayerModel* model = CurrentPlayerModel()) _playerdata = model->_playerdata;
  }
  return _playerdata;
}

std::shared_ptr<GameStatsDBModel> PlayerManager::TodayStatsRow() {
  return GameStatsDBModel::TodayStatsRow(*ds, _gameStatsDBModel);
}

}  // namespace game::data
