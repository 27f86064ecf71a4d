/*
 * Ties two catalogue pack kinds to the grant router, which calls one shared grant function with a
 * context for each purchase. The grant changes the loaded player row, saves it, and leaves the
 * paid amounts in the context's payout for whoever shows them. The two lookups below serve the
 * shop's display and pay nothing.
 */
#include "game/shop/GemPackKinds.h"

#include <stdexcept>

#include "game/data/PlayerManager.h"
#include "game/data/database/DataService.h"
#include "game/data/database/IapTransactionDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/InAppModel.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/Tariff.h"

namespace game::shop {
namespace {

// A gem pack and the remove-ads pack pay alike: the base goods, doubled on the first purchase, then the
// pack's bonus on top (the bonus is never doubled). Either one takes the adverts away.
void GrantGemPack(IapGrantContext& context) {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  data::PlayerDataModel* player = players->_playerdata.get();
  if (!player) throw std::logic_error("a gem pack was granted before the player row was loaded");
  const int factor = context.firstPurchase ? GemPackKinds::kFirstPurchaseFactor : 1;
  // With 100 base coins and a bonus of 20, a first purchase pays 20 + 2 * 100 = 220 and a later
  // one 20 + 100 = 120.
  const int coins = context.pack.coinBonusPack + factor * context.tariff.getGameMoney();
  const int gems = context.pack.gemBonusPack + factor * context.tariff.getDiamond();
  const int stamina = factor * context.tariff.getstamina();
  player->IncreaseMoney(coins, data::CurrencyDestination::IAP);
  player->IncreaseDiamond(gems, data::CurrencyDestination::IAP);
  player->stamina += stamina;
  players->SavePlayerData();
  context.payout.coins = coins;
  context.payout.gems = gems;
  context.payout.stamina = stamina;
  context.payout.doubled = context.firstPurchase;
}

}  // namespace

void RegisterGemPackKinds() {
  IapGrantRouter& router = IapGrantRouter::Get();
  router.RegisterKind({GemPackKinds::kGemKind, GemPackKinds::kFirstGemPackID, GemPackKinds::kLastGemPackID,
                       true, &GrantGemPack, true});
  // Pack 7 lies in both registered ranges, so the router has to choose between the two kinds for
  // it.
  router.RegisterKind({GemPackKinds::kRemoveAdsKind, GemPackKinds::kRemoveAdsPackID,
                       GemPackKinds::kRemoveAdsPackID, true, &GrantGemPack, true});
}

std::shared_ptr<data::InAppModel> PackOfProduct(const std::string& productID) {
  return ListIAPManager::GetInstance()->GetInAppModelWithProductID(productID);
}

bool FirstPurchaseDoublesNext() {
  data::DataService* ds = data::PlayerManager::GetInstance()->ds.get();
  // Without a database the purchase records can't be read, so no doubling is promised.
  if (!ds) return false;
  // Both kinds are asked about together: buying either one uses up the doubling for both.
  return !data::IapTransactionDBModel::AnyOfKinds(*ds,
                                                  {GemPackKinds::kGemKind, GemPackKinds::kRemoveAdsKind});
}

}  // namespace game::shop
