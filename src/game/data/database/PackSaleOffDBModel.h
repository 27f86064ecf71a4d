#pragma once

#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

/// One personal sale-off offer, alive on the day of its dateCreate ("MM/dd/yyyy").
struct PackSaleOffDBModel {
  int id = 0;
  int packID = 0;
  int buy = 0;
  std::string dateCreate;
  int finish = 0;
  int userType = 0;

  /// The table "PackSaleOffDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
