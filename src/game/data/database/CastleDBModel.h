#pragma once

#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

/// The castle's row: its level and the allies in its four slots (indexHero, 0 when empty).
struct CastleDBModel {
  int id = 0;
  int level = 0;
  std::string heroes;
  int equip = 0;
  int leftHero1 = 0;
  int leftHero2 = 0;
  int rightHero1 = 0;
  int rightHero2 = 0;

  /// The table "CastleDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
