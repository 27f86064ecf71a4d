#pragma once

#include <cstdint>
#include <tuple>

#include "game/data/records/BonusItems.h"
#include "game/data/records/ContentEnums.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One possible content of a loot box or event prize, with its weight in percent.
class TreasureItemModel {
 public:
  int32_t numb = 0;
  float dropRate = 0;
  BonusItems items;
  GameItemsType itemRates = GameItemsType::Common;

  /// Copies `numb`, `dropRate` and `itemRates`, and `items` through `BonusItems::CopyDataFromOther`.
  void CopyFromOther(const TreasureItemModel& other);

  static constexpr auto JsonFields() {
    using T = TreasureItemModel;
    return std::tuple{services::Field("numb", &T::numb), services::Field("dropRate", &T::dropRate),
                      services::Field("items", &T::items), services::Field("itemRates", &T::itemRates)};
  }
};

}  // namespace game::data
