/*
 * Describes the special-offer table as a root with two numbers and a list of offer entries, each
 * record naming its members for the JSON mapping in its JsonFields tuple.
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

/// One special-offer entry.
struct SpecialOfferModel {
  int32_t id = 0;
  GameItemsType itemRates = GameItemsType::Common;
  BonusItems items;

  static constexpr auto JsonFields() {
    using S = SpecialOfferModel;
    return std::tuple{services::Field("id", &S::id), services::Field("itemRates", &S::itemRates),
                      services::Field("items", &S::items)};
  }
};

/// The root of "SpecialPack".
struct ListSpecialOfferModel {
  int32_t timeReset = 0;
  int32_t numbItem = 0;
  // Copying the root copies only the pointers, so both copies see the same entries and a change
  // through one shows in the other.
  std::vector<std::shared_ptr<SpecialOfferModel>> listSpecialModel;

  static constexpr auto JsonFields() {
    using L = ListSpecialOfferModel;
    return std::tuple{services::Field("timeReset", &L::timeReset), services::Field("numbItem", &L::numbItem),
                      services::Field("listSpecialModel", &L::listSpecialModel)};
  }
};

}  // namespace game::data
