/*
 * Describes the shop catalogue as plain data: a root record owns a list of packs, and each pack
 * carries its price, its contents and several optional bonuses. Both structs publish a static
 * table pairing JSON keys with members, so generic mapping code can fill or write them without
 * knowing their layout. Nothing here checks one value against another.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/BonusItems.h"
#include "game/services/JsonMapping.h"

namespace game::data {

/// One purchasable pack of the catalogue.
struct InAppModel {
  int32_t packID = 0;
  std::string storePackName;
  std::string packName;
  std::string description;
  bool inAppShop = false;
  bool specialPack = false;
  float priceUSD = 0;
  float salePecent = 0;
  int32_t gem = 0;
  int32_t coins = 0;
  // This flag and the two amounts below are independent values: a pack can hold false here with
  // gemBonusFirstPurchase at 50, so the amounts alone do not tell whether the bonus applies.
  bool firstPurchaseBonus = false;
  int32_t gemBonusFirstPurchase = 0;
  int32_t coinBonusFirstPurchase = 0;
  bool packBonus = false;
  int32_t gemBonusPack = 0;
  int32_t coinBonusPack = 0;
  bool itemBonus = false;
  std::vector<BonusItems> listBonusItems;
  bool dailyBonus = false;
  std::vector<BonusItems> listMultiDayBonus;
  bool removeAds = false;

  // Built from member pointers, so no instance is needed. The string is the JSON spelling and the
  // pointer picks the member; renaming a member leaves the document format alone, while editing a
  // string changes it. A new member needs its own entry to be mapped.
  static constexpr auto JsonFields() {
    using P = InAppModel;
    return std::tuple{services::Field("packID", &P::packID),
                      services::Field("storePackName", &P::storePackName),
                      services::Field("packName", &P::packName),
                      services::Field("description", &P::description),
                      services::Field("inAppShop", &P::inAppShop),
                      services::Field("specialPack", &P::specialPack),
                      services::Field("priceUSD", &P::priceUSD),
                      services::Field("salePecent", &P::salePecent),
                      services::Field("gem", &P::gem),
                      services::Field("coins", &P::coins),
                      services::Field("firstPurchaseBonus", &P::firstPurchaseBonus),
                      services::Field("gemBonusFirstPurchase", &P::gemBonusFirstPurchase),
                      services::Field("coinBonusFirstPurchase", &P::coinBonusFirstPurchase),
                      services::Field("packBonus", &P::packBonus),
                      services::Field("gemBonusPack", &P::gemBonusPack),
                      services::Field("coinBonusPack", &P::coinBonusPack),
                      services::Field("itemBonus", &P::itemBonus),
                      services::Field("listBonusItems", &P::listBonusItems),
                      services::Field("dailyBonus", &P::dailyBonus),
                      services::Field("listMultiDayBonus", &P::listMultiDayBonus),
                      services::Field("removeAds", &P::removeAds)};
  }
};

/// The root of "IAPConfig".
struct ListInAppIAPSave {
  // Copying this record copies the pointers, so both copies then refer to the same packs and an
  // edit through one shows in the other.
  std::vector<std::shared_ptr<InAppModel>> listInAppModel;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listInAppModel", &ListInAppIAPSave::listInAppModel)};
  }
};

}  // namespace game::data
