/*
 * Describes the ally packs to the grant router and pays one when the router calls back.
 * RegisterAllyPackKind hands over the id range, the flags and GrantAllyPack; the router later
 * passes in a context with the pack and its tariff, and reads the payout written there.
 */
#include "game/shop/AllyPackKind.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/InAppModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/AlliesPackControl.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/PackAlliesUI.h"
#include "game/shop/Tariff.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

constexpr int32_t kFirstAllyPackID = 200;
constexpr int32_t kLastAllyPackID = 299;

void GrantAllyPack(IapGrantContext& context) {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel* player = manager->_playerdata.get();
  // Tested before AddAllies, so a missing player row stops the grant while nothing has been added.
  if (!player) throw std::logic_error("an ally pack was granted before the player row was loaded");
  const Tariff& tariff = context.tariff;
  // The allies first: an ally the content lacks refuses the purchase before anything is paid.
  AlliesPackControl::AddAllies(PackAlliesUI::AllyOfPack(context.pack.packID),
                               AlliesPackControl::kAlliesPerPack);
  player->IncreaseMoney(tariff.getGameMoney(), data::CurrencyDestination::IAP);
  player->IncreaseDiamond(tariff.getDiamond(), data::CurrencyDestination::IAP);
  player->stamina += tariff.getstamina();
  // One save after all three balances have changed, so the stored row takes them together.
  manager->SavePlayerData();
  // The payout repeats the tariff's amounts for the caller. The ally copies are not part of it.
  context.payout.coins = tariff.getGameMoney();
  context.payout.gems = tariff.getDiamond();
  context.payout.stamina = tariff.getstamina();
  // The router counts the purchase once the grant is written: this one is the next.
  const int numbBuy = engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::numbInApp, 0) + 1;
  platform::Analytics::Get().LogEvent("InAppPurchase", {{"numbBuy", std::to_string(numbBuy)},
                                                        {"packID", std::to_string(context.pack.packID)},
                                                        {"stage", std::to_string(player->stageID)},
                                                        {"zone", std::to_string(player->zoneID)}});
  platform::Analytics::Get().LogEvent("IapSuccess", {{"pack_id", std::to_string(context.pack.packID)}});
}

}  // namespace

void RegisterAllyPackKind() {
  IapGrantRouter::Kind kind;
  kind.name = "ally";
  kind.firstPackID = kFirstAllyPackID;
  kind.lastPackID = kLastAllyPackID;
  kind.doublesFirstPurchase = false;
  kind.grant = GrantAllyPack;
  kind.removesAds = true;
  // The kind is moved into the router, so the local must not be used after this call.
  IapGrantRouter::Get().RegisterKind(std::move(kind));
}

}  // namespace game::shop
