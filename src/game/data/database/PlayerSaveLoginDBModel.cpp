/*
 * Maps the account row to its table and flags sessionKey as Secret, which sets it apart from the
 * ordinary columns.
 */
#include "game/data/database/PlayerSaveLoginDBModel.h"

namespace game::data {

const TableMapping& PlayerSaveLoginDBModel::Mapping() {
  // The key is not auto-incremented, so an insert stores whatever id the caller has set.
  static const TableMapping mapping =
      TableMapping::Of<PlayerSaveLoginDBModel>("PlayerSaveLoginDBModel")
          .Column("id", &PlayerSaveLoginDBModel::id, columns::PrimaryKey | columns::Unique)
          .Column("login", &PlayerSaveLoginDBModel::login)
          .Column("sessionKey", &PlayerSaveLoginDBModel::sessionKey, columns::Secret)
          .Column("userId", &PlayerSaveLoginDBModel::userId)
          .Column("fbId", &PlayerSaveLoginDBModel::fbId)
          .Column("userName", &PlayerSaveLoginDBModel::userName)
          .Build();
  return mapping;
}

}  // namespace game::data
