#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/data/database/DataService.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/ZoneDBModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/services/SingletonHolder.h"

namespace game::data {

/// The player's campaign progress: one stage row per stage entered (best stars, plays today, modes
/// won), kept by zone, and one zone row per zone (highest starred stage, star chests claimed). Loads
/// both tables once and hands out the held rows, which callers change in place and save back here;
/// stage and zone saves reach the database at once. Main thread only.
class GameStageManager {
 public:
  using StageRows = std::map<int32_t, std::shared_ptr<GameStageDBModel>>;

  /// Zones of the campaign, each of ten stages.
  static constexpr int32_t kZoneCount = 10;
  static constexpr int32_t kStagesPerZone = 10;
  /// Stamina given when the player first moves into a new zone.
  static constexpr int32_t kNewZoneStamina = 100;

  /// The singleton's holder; a new launch drops the manager (`services::ResetScope::Launch`).
  using Holder = services::SingletonHolder<GameStageManager, services::ResetScope::Launch,
                                           std::shared_ptr<GameStageManager>>;
  /// The singleton (the holder's handle); null until the first `GetInstance` and again after
  /// `ResetData`.
  static std::shared_ptr<GameStageManager>& _instance;

  /// The player manager's database.
  std::shared_ptr<DataService> ds;
  /// Stage rows of zone 1 … zone 10 by `stageID`; the home screen's daily reset walks them.
  StageRows listStage1, listStage2, listStage3, listStage4, listStage5;
  StageRows listStage6, listStage7, listStage8, listStage9, listStage10;
  /// Zone rows by `zoneID`, read directly by the zone screen.
  std::map<int32_t, std::shared_ptr<ZoneDBModel>> listZoneID;
  /// Stars over all stage rows as last summed (at load and by `GetTotalStar()`).
  int32_t TotalStar = 0;
  /// The zone the world map shows when it opens.
  int32_t curZonePlay = 0;

  /// The manager; the first call takes the player manager's database and loads both tables.
  static GameStageManager* GetInstance();

  /// Reads every zone row and every stage row into the maps and sums the stars.
  void GetListGameStage();
  /// The stage rows of a zone, or null for a zone outside 1 to 10.
  StageRows* GetStageMap(int32_t zoneId);
  /// The held row of that stage; else a new row with 0 stars (held when the zone is 1 to 10), not
  /// written until its first `SaveGameStage`.
  std::shared_ptr<GameStageDBModel> GetGameStage(int32_t zoneId, int32_t stageId);
  /// Writes the stage row now: an insert the first time; later an update by `id` that also raises
  /// the zone row (or makes one). Marks the changed tables for the cloud save.
  void SaveGameStage(GameStageDBModel& stage);
  void SaveGameStage(const std::shared_ptr<GameStageDBModel>& stage) {
    if (stage) SaveGameStage(*stage);
  }
  /// Updates the zone row now and marks "ZoneDBModel" for the cloud save.
  void SaveZoneDbModel(ZoneDBModel& zone);
  void SaveZoneDbModel(const std::shared_ptr<ZoneDBModel>& zone) {
    if (zone) SaveZoneDbModel(*zone);
  }
  /// The level-index entry after that stage: the next stage of the zone, else the first stage of the
  /// next listed zone, into which the player is moved (with the new zone's stamina) the first time;
  /// null after zone 10.
  std::shared_ptr<LevelSaveModel> GetNextLevel(int32_t stageId, int32_t zoneId);
  /// Stars of the held rows of a zone; 0 outside 1 to 10.
  int32_t GetStarOnZone(int32_t zoneId) const;
  /// Stars of every stage row in the database now; stored in `TotalStar`.
  int32_t GetTotalStar();
  /// Stars of the stage rows of one zone in the database now; `TotalStar` is left alone.
  int32_t GetTotalStar(int32_t zoneId);
  /// Moves the player row (in memory) to the zone of the furthest stage row when they differ.
  void CheckGameStage();
  /// Deletes every stage and recipe row and zeroes every zone row in one transaction, then drops the
  /// singleton. Nothing is marked for the cloud save.
  void ResetData();

 private:
  const StageRows* GetStageMap(int32_t zoneId) const;
};

}  // namespace game::data
