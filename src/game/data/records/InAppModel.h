#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/BonusItems.h"
#include "game/data/records/JsonMapping.h"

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

  static constexpr auto JsonFields() {
    using P = InAppModel;
    return std::tuple{Field("packID", &P::packID),
                      Field("storePackName", &P::storePackName),
                      Field("packName", &P::packName),
                      Field("description", &P::description),
                      Field("inAppShop", &P::inAppShop),
                      Field("specialPack", &P::specialPack),
                      Field("priceUSD", &P::priceUSD),
                      Field("salePecent", &P::salePecent),
                      Field("gem", &P::gem),
                      Field("coins", &P::coins),
                      Field("firstPurchaseBonus", &P::firstPurchaseBonus),
                      Field("gemBonusFirstPurchase", &P::gemBonusFirstPurchase),
                      Field("coinBonusFirstPurchase", &P::coinBonusFirstPurchase),
                      Field("packBonus", &P::packBonus),
                      Field("gemBonusPack", &P::gemBonusPack),
                      Field("coinBonusPack", &P::coinBonusPack),
                      Field("itemBonus", &P::itemBonus),
                      Field("listBonusItems", &P::listBonusItems),
                      Field("dailyBonus", &P::dailyBonus),
                      Field("listMultiDayBonus", &P::listMultiDayBonus),
                      Field("removeAds", &P::removeAds)};
  }
};

/// The root of "IAPConfig".
struct ListInAppIAPSave {
  std::vector<std::shared_ptr<InAppModel>> listInAppModel;

  static constexpr auto JsonFields() {
    return std::tuple{Field("listInAppModel", &ListInAppIAPSave::listInAppModel)};
  }
};

}  // namespace game::data
