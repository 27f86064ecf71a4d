#pragma once

#include "game/data/database/TableMapping.h"

namespace game::data {

/// Copies owned of one recipe; the row stays when the count reaches 0.
struct CraftDBModel {
  int id = 0;
  int craftID = 0;
  int craftNumb = 0;

  /// The table "CraftDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
