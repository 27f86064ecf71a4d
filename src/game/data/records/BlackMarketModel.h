/*
 * Plain records for the black market, filled through the field lists that `JsonFields` returns.
 * The root holds the timing and price numbers, the slot prices by value and the entries by shared
 * pointer; an entry in turn embeds the reward it gives. Members keep the defaults written here
 * until something sets them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "game/data/records/BonusItems.h"
#include "game/data/records/ContentEnums.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// The price of one extra black-market slot.
struct BlackMarketSlotPurchaseModel {
  int32_t slotID = 0;
  int32_t coins = 0;
  int32_t gem = 0;

  static constexpr auto JsonFields() {
    using S = BlackMarketSlotPurchaseModel;
    return std::tuple{services::Field("slotID", &S::slotID), services::Field("coins", &S::coins),
                      services::Field("gem", &S::gem)};
  }
};

/// One black-market entry; `coinsOnly` is set when the offer is drawn.
struct BlackMarketItemModel {
  int32_t itemID = 0;
  int32_t coins = 0;
  int32_t gem = 0;
  // `items` has a `sale` and a `gameItemRate` of its own; those are separate values, and nothing
  // here keeps the two pairs equal.
  float sale = 0;
  int32_t coinSale = 0;
  int32_t gemSale = 0;
  float showRate = 0;
  BonusItems items;
  GameItemsType gameItemRate = GameItemsType::Common;
  bool coinsOnly = false;

  // Pairs names with member pointers, so it needs no object; a new member stays outside the
  // mapping until it is added here.
  static constexpr auto JsonFields() {
    using I = BlackMarketItemModel;
    return std::tuple{services::Field("itemID", &I::itemID),
                      services::Field("coins", &I::coins),
                      services::Field("gem", &I::gem),
                      services::Field("sale", &I::sale),
                      services::Field("coinSale", &I::coinSale),
                      services::Field("gemSale", &I::gemSale),
                      services::Field("showRate", &I::showRate),
                      services::Field("items", &I::items),
                      services::Field("gameItemRate", &I::gameItemRate),
                      services::Field("coinsOnly", &I::coinsOnly)};
  }
};

/// The root of "BlackMarket": refresh timing and prices, slots and the entries offers are drawn from.
struct BlackMarketModel {
  int32_t resetTime = 0;
  int32_t resetCost = 0;
  int32_t nextResetCost = 0;
  int32_t defaultSlot = 0;
  int32_t slotExpand = 0;
  // The mapped name repeats this spelling, so renaming the member need not change the quoted text.
  std::vector<BlackMarketSlotPurchaseModel> listSlotPruchase;
  // Copying the list copies pointers, not entries: setting `coinsOnly` on an entry shows through
  // each copy that holds it.
  std::vector<std::shared_ptr<BlackMarketItemModel>> listItems;

  static constexpr auto JsonFields() {
    using M = BlackMarketModel;
    return std::tuple{services::Field("resetTime", &M::resetTime),
                      services::Field("resetCost", &M::resetCost),
                      services::Field("nextResetCost", &M::nextResetCost),
                      services::Field("defaultSlot", &M::defaultSlot),
                      services::Field("slotExpand", &M::slotExpand),
                      services::Field("listSlotPruchase", &M::listSlotPruchase),
                      services::Field("listItems", &M::listItems)};
  }
};

}  // namespace game::data
