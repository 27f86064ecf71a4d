#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "game/data/records/BonusItems.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/JsonMapping.h"

namespace game::data {

/// The price of one extra black-market slot.
struct BlackMarketSlotPurchaseModel {
  int32_t slotID = 0;
  int32_t coins = 0;
  int32_t gem = 0;

  static constexpr auto JsonFields() {
    using S = BlackMarketSlotPurchaseModel;
    return std::tuple{Field("slotID", &S::slotID), Field("coins", &S::coins), Field("gem", &S::gem)};
  }
};

/// One black-market entry; `coinsOnly` is set when the offer is drawn.
struct BlackMarketItemModel {
  int32_t itemID = 0;
  int32_t coins = 0;
  int32_t gem = 0;
  float sale = 0;
  int32_t coinSale = 0;
  int32_t gemSale = 0;
  float showRate = 0;
  BonusItems items;
  GameItemsType gameItemRate = GameItemsType::Common;
  bool coinsOnly = false;

  static constexpr auto JsonFields() {
    using I = BlackMarketItemModel;
    return std::tuple{Field("itemID", &I::itemID),
                      Field("coins", &I::coins),
                      Field("gem", &I::gem),
                      Field("sale", &I::sale),
                      Field("coinSale", &I::coinSale),
                      Field("gemSale", &I::gemSale),
                      Field("showRate", &I::showRate),
                      Field("items", &I::items),
                      Field("gameItemRate", &I::gameItemRate),
                      Field("coinsOnly", &I::coinsOnly)};
  }
};

/// The root of "BlackMarket": refresh timing and prices, slots and the entries offers are drawn from.
struct BlackMarketModel {
  int32_t resetTime = 0;
  int32_t resetCost = 0;
  int32_t nextResetCost = 0;
  int32_t defaultSlot = 0;
  int32_t slotExpand = 0;
  std::vector<BlackMarketSlotPurchaseModel> listSlotPruchase;
  std::vector<std::shared_ptr<BlackMarketItemModel>> listItems;

  static constexpr auto JsonFields() {
    using M = BlackMarketModel;
    return std::tuple{
        Field("resetTime", &M::resetTime),         Field("resetCost", &M::resetCost),
        Field("nextResetCost", &M::nextResetCost), Field("defaultSlot", &M::defaultSlot),
        Field("slotExpand", &M::slotExpand),       Field("listSlotPruchase", &M::listSlotPruchase),
        Field("listItems", &M::listItems)};
  }
};

}  // namespace game::data
