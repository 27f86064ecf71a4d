#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/database/LootBoxDBModel.h"
#include "game/data/records/TreasureItemModel.h"
#include "game/services/JsonMapping.h"

namespace game::shop {

/// One loot box: its prices and its four-tier roll. Each opening first draws a tier (normal, medium,
/// hard, super-hard), then one entry of that tier's list; when the entry draw misses, the opening gives
/// the tier's raid tickets instead. The box's counter row raises the rarer tiers' chances the longer
/// they have not come up. Rolling grants nothing: callers hand each result to the reward granting.
class TreaSureModel {
 public:
  /// Box kind: picks the closed and opened pictures and the chest-quest kind.
  enum class TreasureType : int32_t { Wooden = 0, Silver = 1, Gold = 2, Platium = 3, Diamond = 4 };

  int32_t id = 0;
  std::string name;
  std::string description;
  int32_t x1Coin = 0;
  /// When above 0 a single opening is paid in gems, else in coins.
  int32_t x1Gem = 0;
  int32_t x10Coin = 0;
  /// When above 0 a multiple opening is paid in gems, else in coins.
  int32_t x10Gem = 0;
  int32_t raidTicketNormal = 0;
  int32_t raidTicketRateNormal = 0;
  int32_t raidTicketMedium = 0;
  int32_t raidTicketRateMedium = 0;
  int32_t raidTicketHard = 0;
  int32_t raidTicketRateHard = 0;
  int32_t raidTicketSuperHard = 0;
  int32_t raidTicketRateSuperHard = 0;
  /// Base chances of the four tiers, in percent.
  float normalRare = 0;
  float mediumRare = 0;
  float hardRare = 0;
  float superHardRate = 0;
  /// Ceilings of the medium, hard and super-hard chances including their pity increases.
  float maxMediumRare = 0;
  float MaxHardRare = 0;
  float MaxsuperHardRate = 0;
  /// Percent added to a tier's chance per opening since that tier last came up.
  float increaseMediumRare = 0;
  float increaseHardRare = 0;
  float increasesuperHardRate = 0;
  std::vector<data::TreasureItemModel> listItemsNormal;
  std::vector<data::TreasureItemModel> listItemsMedium;
  std::vector<data::TreasureItemModel> listItemsHard;
  std::vector<data::TreasureItemModel> listItemsSuperHard;
  TreasureType treasureType = TreasureType::Wooden;

  /// The counter row used by the last roll (the loot-box manager's row of this id); not part of the file.
  std::shared_ptr<data::LootBoxDBModel> _lootBoxDBModel;

  /// Draws the tier of one opening: 1 normal, 2 medium, 3 hard, 4 super-hard; updates and saves this
  /// box's counter row (made with counters at 0 when the box has none yet).
  int GetRandomItem();
  /// One entry of `listItem` by drop rate (highest rate tried first), or, when the draw reaches none
  /// (an empty list included), a raid-ticket entry: reward id -1, "Raid Ticket", `numbRaidTicket` tickets.
  static data::TreasureItemModel GetItemTreasure(const std::vector<data::TreasureItemModel>& listItem,
                                                 int numbRaidTicket);
  /// The result of one opening: the tier, then an entry of that tier's list or its raid tickets.
  data::TreasureItemModel GetItemLootBox();
  /// The fixed result of the tutorial's opening: ally hero 1, once; no counter changes.
  static data::TreasureItemModel GetItemLootBoxTutorial();

  static constexpr auto JsonFields() {
    using T = TreaSureModel;
    using services::Field;
    return std::tuple{Field("id", &T::id),
                      Field("name", &T::name),
                      Field("description", &T::description),
                      Field("x1Coin", &T::x1Coin),
                      Field("x1Gem", &T::x1Gem),
                      Field("x10Coin", &T::x10Coin),
                      Field("x10Gem", &T::x10Gem),
                      Field("raidTicketNormal", &T::raidTicketNormal),
                      Field("raidTicketRateNormal", &T::raidTicketRateNormal),
                      Field("raidTicketMedium", &T::raidTicketMedium),
                      Field("raidTicketRateMedium", &T::raidTicketRateMedium),
                      Field("raidTicketHard", &T::raidTicketHard),
                      Field("raidTicketRateHard", &T::raidTicketRateHard),
                      Field("raidTicketSuperHard", &T::raidTicketSuperHard),
                      Field("raidTicketRateSuperHard", &T::raidTicketRateSuperHard),
                      Field("normalRare", &T::normalRare),
                      Field("mediumRare", &T::mediumRare),
                      Field("hardRare", &T::hardRare),
                      Field("superHardRate", &T::superHardRate),
                      Field("maxMediumRare", &T::maxMediumRare),
                      Field("MaxHardRare", &T::MaxHardRare),
                      Field("MaxsuperHardRate", &T::MaxsuperHardRate),
                      Field("increaseMediumRare", &T::increaseMediumRare),
                      Field("increaseHardRare", &T::increaseHardRare),
                      Field("increasesuperHardRate", &T::increasesuperHardRate),
                      Field("listItemsNormal", &T::listItemsNormal),
                      Field("listItemsMedium", &T::listItemsMedium),
                      Field("listItemsHard", &T::listItemsHard),
                      Field("listItemsSuperHard", &T::listItemsSuperHard),
                      Field("treasureType", &T::treasureType)};
  }
};

}  // namespace game::shop
