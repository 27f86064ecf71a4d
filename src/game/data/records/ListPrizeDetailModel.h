#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/ContentEnums.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// Kind of an event prize.
enum class EventPrizeType : int32_t {
  coins = 1,
  gem = 2,
  raidTicket = 3,
  allies = 4,
  items = 5,
  material = 6,
  allItem = 7
};

/// One prize of the event prize table.
struct EventPrizeModel {
  int32_t id = 0;
  std::string name;
  std::string description;
  std::vector<TreasureItemModel> listItemsNormal;
  EventPrizeType prizeType = EventPrizeType::coins;
  int32_t minValue = 0;
  int32_t maxValue = 0;
  int32_t fixValue = 0;
  GameItemsType gameItemsType = GameItemsType::Common;
  GameItemsType PrizeRare = GameItemsType::Common;

  static constexpr auto JsonFields() {
    using P = EventPrizeModel;
    return std::tuple{services::Field("id", &P::id),
                      services::Field("name", &P::name),
                      services::Field("description", &P::description),
                      services::Field("listItemsNormal", &P::listItemsNormal),
                      services::Field("prizeType", &P::prizeType),
                      services::Field("minValue", &P::minValue),
                      services::Field("maxValue", &P::maxValue),
                      services::Field("fixValue", &P::fixValue),
                      services::Field("gameItemsType", &P::gameItemsType),
                      services::Field("PrizeRare", &P::PrizeRare)};
  }
};

using PrizeList = std::vector<std::shared_ptr<EventPrizeModel>>;

/// The event prize table and its draw by rarity.
class ListPrizeDetailModel {
 public:
  PrizeList listPrizeModel;
  PrizeList listItemCommon;
  PrizeList listItemRare;
  PrizeList listItemEpic;
  PrizeList listItemLegendary;

  /// Draws one shared prize of rarity 0 to 3 (any other value draws from the whole table). The draw
  /// takes an index in [0, count − 1), so of two or more prizes the last is never drawn. The table is
  /// split by rarity at the first draw only, when `listItemCommon` is empty then. Null when the
  /// chosen list is empty.
  std::shared_ptr<EventPrizeModel> GetRandomPrize(int rarity);
  /// As above, for a rarity value.
  std::shared_ptr<EventPrizeModel> GetRandomPrize(GameItemsType rarity) {
    return GetRandomPrize(static_cast<int>(rarity));
  }

  static constexpr auto JsonFields() {
    using L = ListPrizeDetailModel;
    return std::tuple{services::Field("listPrizeModel", &L::listPrizeModel),
                      services::Field("listItemCommon", &L::listItemCommon),
                      services::Field("listItemRare", &L::listItemRare),
                      services::Field("listItemEpic", &L::listItemEpic),
                      services::Field("listItemLegendary", &L::listItemLegendary)};
  }

 private:
  void SplitByRarity();

  bool splitDone_ = false;
};

}  // namespace game::data
