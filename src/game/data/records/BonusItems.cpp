/*
 * Copies reward entries field by field, so a new member is left out of copies until it is listed
 * here.
 */
#include "game/data/records/BonusItems.h"

namespace game::data {

void BonusItems::CopyDataFromOther(const BonusItems& other) {
  itemID = other.itemID;
  numbItems = other.numbItems;
  itemName = other.itemName;
  bonusItemTypes = other.bonusItemTypes;
  sale = other.sale;
  gemBuy = other.gemBuy;
  coinBuy = other.coinBuy;
  dropRate = other.dropRate;
  gameItemRate = other.gameItemRate;
}

}  // namespace game::data
