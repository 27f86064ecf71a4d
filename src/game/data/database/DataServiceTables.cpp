// The operations of `DataService` on whole tables: the start-up tables and the two resets.
#include <exception>
#include <string>
#include <vector>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/ZoneDBModel.h"

namespace game::data {

void DataService::CreateStartupTables() {
  for (const TableMapping* mapping : CreatedTables()) {
    // The try sits inside the loop, so one failing table does not keep the later ones from being
    // created.
    try {
      _connection.CreateTable(*mapping);
    } catch (const std::exception&) {
      // The caller learns of a table still missing from `MissingTables`.
    }
  }
}

std::string DataService::MissingTables() {
  std::string missing;
  for (const TableMapping* mapping : GameTables()) {
    // Asks the file itself, not a record of earlier failures. With A and B missing, the first adds
    // "A" and the second ", B", giving "A, B".
    if (!_connection.TableExists(mapping->TableName()))
      missing += (missing.empty() ? "" : ", ") + mapping->TableName();
  }
  return missing;
}

// Stage and zone rows are not touched here; `ResetCampaign` handles those.
void DataService::DeletePlayerProgress() {
  // If a delete throws, leaving without the commit rolls back the earlier ones, so progress is
  // never half erased.
  SQLiteTransaction transaction(_connection);
  _connection.DeleteAll<MainHeroesDBModel>();
  _connection.DeleteAll<ItemsDBModel>();
  _connection.DeleteAll<AllyHeroesDBModel>();
  _connection.DeleteAll<CraftDBModel>();
  _connection.DeleteAll<PlayerQuestData>();
  _connection.DeleteAll<GameStatsDBModel>();
  _connection.DeleteAll<PackSaleOffDBModel>();
  _connection.DeleteAll<BossHunterDBModel>();
  _connection.DeleteAll<BossHunterDetailModel>();
  transaction.Commit();
}

// An empty `zones` still clears stages and recipes and leaves the zone rows as they were.
void DataService::ResetCampaign(const std::vector<ZoneDBModel>& zones) {
  SQLiteTransaction transaction(_connection);
  _connection.DeleteAll<GameStageDBModel>();
  _connection.DeleteAll<CraftDBModel>();
  // An update only reaches a stored row with the same key: a zone with no such row is not added,
  // and stored zones missing from the list keep their values.
  for (const ZoneDBModel& zone : zones) _connection.Update(zone);
  transaction.Commit();
}

}  // namespace game::data
