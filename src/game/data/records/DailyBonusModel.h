#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "game/data/records/BonusItems.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// The gift of one day of the daily gift; the list order decides the day.
struct DailyBonusModel {
  int32_t day = 0;
  BonusItems bonusItem;
  BonusItems::BonusItemType bonusItemTypes = BonusItems::BonusItemType::ItemWeapon;

  static constexpr auto JsonFields() {
    using D = DailyBonusModel;
    return std::tuple{services::Field("day", &D::day), services::Field("bonusItem", &D::bonusItem),
                      services::Field("bonusItemTypes", &D::bonusItemTypes)};
  }
};

/// The root of "DailyGift": one entry per gift day, in order.
struct ListDailyGiftModel {
  std::vector<std::shared_ptr<DailyBonusModel>> listDailyBonusModel;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listDailyBonusModel", &ListDailyGiftModel::listDailyBonusModel)};
  }
};

}  // namespace game::data
