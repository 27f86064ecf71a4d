#include "game/data/GameStageManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/services/MPHelper.h"

namespace game::data {
namespace {

bool IsCampaignZone(int32_t zoneId) { return zoneId >= 1 && zoneId <= GameStageManager::kZoneCount; }
bool IsCampaignStage(int32_t stageId) { return stageId >= 1 && stageId <= GameStageManager::kStagesPerZone; }

}  // namespace

std::shared_ptr<GameStageManager>& GameStageManager::_instance = Holder::Held();

GameStageManager* GameStageManager::GetInstance() {
  return Holder::GetOrMake([] {
    auto manager = std::make_shared<GameStageManager>();
    manager->ds = PlayerManager::GetInstance()->ds;
    manager->GetListGameStage();
    return manager;
  });
}

GameStageManager::StageRows* GameStageManager::GetStageMap(int32_t zoneId) {
  return const_cast<StageRows*>(std::as_const(*this).GetStageMap(zoneId));
}

const GameStageManager::StageRows* GameStageManager::GetStageMap(int32_t zoneId) const {
  switch (zoneId) {
    case 1:
      return &listStage1;
    case 2:
      return &listStage2;
    case 3:
      return &listStage3;
    case 4:
      return &listStage4;
    case 5:
      return &listStage5;
    case 6:
      return &listStage6;
    case 7:
      return &listStage7;
    case 8:
      return &listStage8;
    case 9:
      return &listStage9;
    case 10:
      return &listStage10;
    default:
      return nullptr;
  }
}

void GameStageManager::GetListGameStage() {
  listZoneID.clear();
  for (auto& zone : ds->ReadAll<ZoneDBModel>()) listZoneID[zone.zoneID] = std::make_shared<ZoneDBModel>(zone);

  for (int32_t zone = 1; zone <= kZoneCount; ++zone) GetStageMap(zone)->clear();
  TotalStar = 0;
  for (auto& stage : ds->ReadAll<GameStageDBModel>()) {
    TotalStar += stage.numbStar;
    if (StageRows* rows = GetStageMap(stage.zoneID))
      (*rows)[stage.stageID] = std::make_shared<GameStageDBModel>(stage);
  }
}

std::shared_ptr<GameStageDBModel> GameStageManager::GetGameStage(int32_t zoneId, int32_t stageId) {
  StageRows* rows = GetStageMap(zoneId);
  if (rows) {
    auto found = rows->find(stageId);
    if (found != rows->end() && found->second) return found->second;
  }
  auto stage = std::make_shared<GameStageDBModel>();
  stage->zoneID = zoneId;
  stage->stageID = stageId;
  if (rows) (*rows)[stageId] = stage;
  return stage;
}

void GameStageManager::SaveGameStage(GameStageDBModel& stage) {
  std::vector<GameStageDBModel> stored = GameStageDBModel::StoredRows(*ds, stage.zoneID, stage.stageID);
  if (stored.empty()) {
    ds->Insert(stage);
    DatabaseSeams::MarkChanged("GameStageDBModel");
    return;
  }
  // The stage already has a row: this save goes onto it (the first one when an older save made several),
  // never into yet another row, and never onto an id the table does not hold.
  bool known = std::any_of(stored.begin(), stored.end(), [&](const auto& row) { return row.id == stage.id; });
  if (!known) stage.id = stored.front().id;
  ds->Update(stage);
  DatabaseSeams::MarkChanged("GameStageDBModel");

  if (!IsCampaignZone(stage.zoneID)) return;
  auto zone = listZoneID.find(stage.zoneID);
  if (zone != listZoneID.end() && zone->second) {
    if (stage.numbStar <= 0 || zone->second->stageID >= stage.stageID) return;
    zone->second->stageID = stage.stageID;
    ds->Update(*zone->second);
    DatabaseSeams::MarkChanged("ZoneDBModel");
    return;
  }
  auto row = std::make_shared<ZoneDBModel>();
  row->stageID = stage.stageID;
  row->zoneID = stage.zoneID;
  row->id = static_cast<int32_t>(listZoneID.size()) + 1;
  // Zone rows are numbered by count; a table with gaps in its numbering must not make the insert fail.
  row->id = ZoneDBModel::FreeId(*ds, row->id);
  ds->Insert(*row);
  listZoneID[row->zoneID] = row;
  DatabaseSeams::MarkChanged("ZoneDBModel");
}

void GameStageManager::SaveZoneDbModel(ZoneDBModel& zone) {
  ds->Update(zone);
  DatabaseSeams::MarkChanged("ZoneDBModel");
}

std::shared_ptr<LevelSaveModel> GameStageManager::GetNextLevel(int32_t stageId, int32_t zoneId) {
  const std::shared_ptr<ListLevelSave>& index = GameDataManager::GetInstance()->_listLevelSave;
  int32_t stage = stageId + 1;
  int32_t zone = zoneId;
  for (;;) {
    if (index) {
      if (auto entry = index->GetLevel(zone, stage)) return entry;
    }
    ++zone;
    if (zone > kZoneCount) return nullptr;
    PlayerManager* players = PlayerManager::GetInstance();
    if (const auto& player = players->_playerdata; player && player->zoneID < zone) {
      player->stageID = 0;
      player->zoneID = zone;
      player->stamina += kNewZoneStamina;
      players->SavePlayerData();
    }
    stage = 1;
  }
}

int32_t GameStageManager::GetStarOnZone(int32_t zoneId) const {
  const StageRows* rows = GetStageMap(zoneId);
  if (!rows) return 0;
  int32_t stars = 0;
  for (const auto& [stageId, stage] : *rows)
    if (stage) stars += stage->numbStar;
  return stars;
}

int32_t GameStageManager::GetTotalStar() {
  int32_t stars = 0;
  for (const auto& stage : ds->ReadAll<GameStageDBModel>()) stars += stage.numbStar;
  TotalStar = stars;
  return stars;
}

int32_t GameStageManager::GetTotalStar(int32_t zoneId) {
  int32_t stars = 0;
  for (const auto& stage : ds->ReadAll<GameStageDBModel>())
    if (stage.zoneID == zoneId) stars += stage.numbStar;
  return stars;
}

void GameStageManager::CheckGameStage() {
  std::vector<GameStageDBModel> stages = ds->ReadAll<GameStageDBModel>();
  // Rows outside the campaign's ten zones of ten stages cannot place the player anywhere.
  std::erase_if(stages,
                [](const auto& s) { return !IsCampaignZone(s.zoneID) || !IsCampaignStage(s.stageID); });
  if (stages.empty()) return;
  std::stable_sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) {
    return a.zoneID != b.zoneID ? a.zoneID > b.zoneID : a.stageID > b.stageID;
  });
  const GameStageDBModel& furthest = stages.front();
  services::MPHelper::DebugLog("zoneID: " + std::to_string(furthest.zoneID));
  services::MPHelper::DebugLog("Stage: " + std::to_string(furthest.stageID));

  const auto& player = PlayerManager::GetInstance()->_playerdata;
  if (!player || player->zoneID == furthest.zoneID) return;
  player->zoneID = furthest.zoneID;
  player->stageID = furthest.stageID;
  // The last stage of a zone entered means the next zone is open; there is none after the last zone.
  if (player->stageID > kStagesPerZone - 1 && player->zoneID < kZoneCount) {
    player->stageID = 0;
    player->zoneID += 1;
  }
}

void GameStageManager::ResetData() {
  std::vector<ZoneDBModel> zeroed;
  for (const auto& [zoneId, zone] : listZoneID) {
    if (!zone) continue;
    ZoneDBModel row = *zone;
    row.treasureClaim = 0;
    row.stageID = 0;
    row.numbStage = 0;
    zeroed.push_back(row);
  }
  // All or nothing: a reset cut short must not leave stars without their stages or the like.
  ds->ResetCampaign(zeroed);
  // The held zone rows follow the table only once the reset has gone through, so a failed reset
  // leaves the screens showing what is stored.
  for (const auto& [zoneId, zone] : listZoneID) {
    if (!zone) continue;
    zone->treasureClaim = 0;
    zone->stageID = 0;
    zone->numbStage = 0;
  }
  // Keeps this manager alive to the end of the call while the singleton lets go of it.
  std::shared_ptr<GameStageManager> self = std::move(_instance);
  _instance = nullptr;
}

}  // namespace game::data
