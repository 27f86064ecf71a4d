#pragma once

#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

/// The special offers drawn now (ids joined by "#") and the start of their countdown.
struct SpecialOfferDBModel {
  int id = 0;
  std::string timeCreate;
  std::string listItem;

  /// The table "SpecialOfferDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
