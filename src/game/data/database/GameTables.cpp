/*
 * Gathers the table mappings of the row classes into two fixed lists, one for shipped tables and
 * one for tables created at start-up, and joins them into the list that FindGameTable searches.
 * The lists are built on first use and hold plain pointers to the static mappings, which they do
 * not own. The purchase table, IapTransactionDBModel, is in neither list, so looking up its name
 * gives null.
 */
#include "game/data/database/GameTables.h"

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/BlackMarketDBModel.h"
#include "game/data/database/BonusPackDBModel.h"
#include "game/data/database/BossHunterDBModel.h"
#include "game/data/database/BossHunterDetailModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/EventDBModel.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/GameStatsDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/data/database/SpecialOfferDBModel.h"
#include "game/data/database/ZoneDBModel.h"

namespace game::data {

const std::vector<const TableMapping*>& ShippedTables() {
  static const std::vector<const TableMapping*> tables{
      &GameStageDBModel::Mapping(),   &ZoneDBModel::Mapping(),      &MainHeroesDBModel::Mapping(),
      &ItemsDBModel::Mapping(),       &CraftDBModel::Mapping(),     &CastleDBModel::Mapping(),
      &BlackMarketDBModel::Mapping(), &BonusPackDBModel::Mapping(), &SpecialOfferDBModel::Mapping(),
      &LootBoxDBModel::Mapping(),     &PlayerQuestData::Mapping(),
  };
  return tables;
}

const std::vector<const TableMapping*>& CreatedTables() {
  // A new row class made at start-up belongs here; FindGameTable then finds it with no further
  // change.
  static const std::vector<const TableMapping*> tables{
      &AllyHeroesDBModel::Mapping(),     &PlayerDataModel::Mapping(),    &PlayerSaveLoginDBModel::Mapping(),
      &GameStatsDBModel::Mapping(),      &PackSaleOffDBModel::Mapping(), &EventDBModel::Mapping(),
      &BossHunterDetailModel::Mapping(), &BossHunterDBModel::Mapping(),
  };
  return tables;
}

const std::vector<const TableMapping*>& GameTables() {
  // Copies the shipped list, then appends the created one: 11 + 8 = 19 entries, shipped first.
  // Taking begin and end from two calls works only because CreatedTables returns a reference to
  // one static vector.
  static const std::vector<const TableMapping*> tables = [] {
    std::vector<const TableMapping*> all = ShippedTables();
    all.insert(all.end(), CreatedTables().begin(), CreatedTables().end());
    return all;
  }();
  return tables;
}

const TableMapping* FindGameTable(const std::string& tableName) {
  for (const auto* mapping : GameTables()) {
    // The comparison is case-sensitive, so "eventdbmodel" finds nothing, although SQLite ignores
    // case in table names.
    if (mapping->TableName() == tableName) return mapping;
  }
  return nullptr;
}

}  // namespace game::data
