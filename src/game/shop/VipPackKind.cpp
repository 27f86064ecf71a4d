/*
 * Turns a purchase of the subscription pack into the player's VIP state. `RegisterVipKind` hands
 * the router a kind with `GrantVip` as its callback. The callback credits the tariff to the player
 * row, saves the row, fills the payout in the context, and then writes the daily-gift preference
 * and logs the event.
 */
#include "game/shop/VipPackKind.h"

#include <utility>

#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/DetailSubscribeControl.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/Tariff.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

// The subscriber's VIP level; nothing takes it back.
constexpr int kVipLevel = 2;

// The player row must be loaded before a grant runs, since it is changed in place.
void GrantVip(IapGrantContext& context) {
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel& player = *manager->_playerdata;
  const Tariff& tariff = context.tariff;
  player.IncreaseMoney(tariff.getGameMoney(), data::CurrencyDestination::IAP);
  player.IncreaseDiamond(tariff.getDiamond(), data::CurrencyDestination::IAP);
  // Set rather than added to, so a repeated grant leaves the level at 2, which `UserDetailManager`
  // classes as a VIP because it is above 1.
  player.vipLevel = kVipLevel;
  player.removeAds = 1;
  manager->SavePlayerData();
  context.payout.coins = tariff.getGameMoney();
  context.payout.gems = tariff.getDiamond();
  // Last, so a grant that threw above leaves the day's gift as it was.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::VipUserDailyGift, 0);
  engine::PlayerPrefs::Save();
  platform::Analytics::Get().LogEvent("vip_pack_success", {});
}

}  // namespace

void RegisterVipKind() {
  IapGrantRouter::Kind kind;
  kind.name = "vip";
  // First and last are the same id, so the range covers exactly one pack.
  kind.firstPackID = DetailSubscribeControl::kVipPackID;
  kind.lastPackID = DetailSubscribeControl::kVipPackID;
  kind.doublesFirstPurchase = false;
  kind.grant = GrantVip;
  IapGrantRouter::Get().RegisterKind(std::move(kind));
}

}  // namespace game::shop
