/*
 * Defines the reward entry that other content records embed, with its kind, amount, prices and
 * rates. The JSON field list covers more than `CopyDataFromOther` does: selection, bonus level and
 * image path are mapped but not copied between entries.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/data/records/ContentEnums.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One reward entry: what a pack, gift, offer, prize or quest gives, read by its kind.
class BonusItems {
 public:
  // The numbers are written out, so a kind inserted in the middle does not renumber the others.
  enum class BonusItemType : int32_t {
    ItemWeapon = 0,
    ItemArmor = 1,
    ItemArtifact = 2,
    Material = 3,
    AllyHero = 4,
    MainHero = 5,
    RaidTicket = 6,
    LootBox = 7,
    IAPPack = 8,
    BlackMarketItem = 9,
    Recipe = 10,
    Coins = 11,
    Gem = 12
  };

  int32_t itemID = 0;
  int32_t numbItems = 0;
  std::string itemName;
  // The default is kind 0, so an entry whose kind is not set counts as a weapon.
  BonusItemType bonusItemTypes = BonusItemType::ItemWeapon;
  float sale = 0;
  int32_t gemBuy = 0;
  int32_t coinBuy = 0;
  float dropRate = 0;
  bool isSelect = false;
  // Starts at 1, unlike the other numbers, which start at 0.
  int32_t levelBonus = 1;
  GameItemsType gameItemRate = GameItemsType::Common;
  std::string ImagePath;

  /// Copies what the entry gives and costs; `isSelect`, `levelBonus` and `ImagePath` keep their values.
  void CopyDataFromOther(const BonusItems& other);

  // A member missing from this list is not mapped and keeps its default.
  static constexpr auto JsonFields() {
    using B = BonusItems;
    return std::tuple{services::Field("itemID", &B::itemID),
                      services::Field("numbItems", &B::numbItems),
                      services::Field("itemName", &B::itemName),
                      services::Field("bonusItemTypes", &B::bonusItemTypes),
                      services::Field("sale", &B::sale),
                      services::Field("gemBuy", &B::gemBuy),
                      services::Field("coinBuy", &B::coinBuy),
                      services::Field("dropRate", &B::dropRate),
                      services::Field("isSelect", &B::isSelect),
                      services::Field("levelBonus", &B::levelBonus),
                      services::Field("gameItemRate", &B::gameItemRate),
                      services::Field("ImagePath", &B::ImagePath)};
  }
};

}  // namespace game::data
