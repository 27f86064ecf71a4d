/*
 * Overwrites one treasure record with another's values, leaving the nested items to their own copy
 * routine.
 */
#include "game/data/records/TreasureItemModel.h"

namespace game::data {

void TreasureItemModel::CopyFromOther(const TreasureItemModel& other) {
  numb = other.numb;
  dropRate = other.dropRate;
  itemRates = other.itemRates;
  items.CopyDataFromOther(other.items);
}

}  // namespace game::data
