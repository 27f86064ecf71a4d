#pragma once

#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

/// A rotating pack offer: id 1 is the starter pack, any other id the bonus pack.
struct BonusPackDBModel {
  int id = 0;
  std::string packName;
  std::string timeOpen;
  int numbOpen = 0;
  std::string packOpen;

  /// The table "BonusPackDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
