#pragma once

#include <memory>

#include "game/data/database/TableMapping.h"

namespace game::data {

class ItemModel;

/// An owned item stack: one row per copy of a piece of equipment, one per kind of material.
struct ItemsDBModel {
  int counterID = 0;
  int id = 0;
  int level = 0;
  int numb = 0;
  int equip = 0;

  /// The item record of this owned row, linked in memory by the player model; not a column.
  std::shared_ptr<ItemModel> _itemModel;

  /// The table "ItemsDBModel", a column per field.
  static const TableMapping& Mapping();
};

}  // namespace game::data
