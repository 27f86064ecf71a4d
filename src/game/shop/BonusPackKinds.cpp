/*
 * Pays out the four kinds of bonus pack and records their purchases in the preferences.
 * RegisterBonusPackKinds gives the grant router one grant function for each range of pack ids. A
 * grant pays the goods first, then books the purchase, then saves the preferences and last logs
 * its success event. The offered-pack preference links two steps that can be far apart:
 * NoteOfferedPack writes it and BookPurchase clears it once that pack is paid. Bought packs are
 * kept as text lists that AppendId extends and ListHoldsId searches.
 */
#include "game/shop/BonusPackKinds.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "game/data/GameItemManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/InAppModel.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shop/IapGrantRouter.h"
#include "game/shop/SaleOffManager.h"
#include "game/shop/Tariff.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

void LogSuccess(const char* event, int packID) {
  platform::Analytics::Get().LogEvent(event, {{"pack_id", std::to_string(packID)}});
}

// What every pack of these kinds pays: the tariff's goods, then the pack's items, all without popups
// (the screen that sold it shows what was paid). The offered pack, once bought, joins the bought list
// the post-battle offers test.
void GrantGoods(IapGrantContext& context) {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  data::PlayerDataModel* player = players->_playerdata.get();
  // Thrown before any balance changes, so nothing has been paid or booked when the player row is
  // absent.
  if (!player) throw std::logic_error("a pack was granted before the player row was loaded");
  const Tariff& tariff = context.tariff;
  player->IncreaseMoney(tariff.getGameMoney(), data::CurrencyDestination::IAP);
  player->IncreaseDiamond(tariff.getDiamond(), data::CurrencyDestination::IAP);
  player->stamina += tariff.getstamina();
  players->SavePlayerData();
  // The payout reports the tariff's amounts to whoever listens for the success; BonusPackUI passes
  // them to its added-goods popup.
  context.payout.coins = tariff.getGameMoney();
  context.payout.gems = tariff.getDiamond();
  context.payout.stamina = tariff.getstamina();
  // The items are claimed from a copy because the loop hands out mutable references, and the
  // pack's own list must stay as it was for the next purchase.
  std::vector<data::BonusItems> items = context.pack.listBonusItems;
  for (data::BonusItems& item : items) data::GameItemManager::GetInstance()->ClaimBonusItem(item, false);
}

// The preferences and the analytics come after the goods, so a grant that threw has written none.
void BookPurchase(const data::InAppModel& pack) {
  const int id = pack.packID;
  // The test for a positive id matters because 0 means no offer: a pack with id 0 would otherwise
  // match the empty preference. With 45 offered and "30" already bought, the list becomes "30#45"
  // and the offer returns to 0, so buying 45 again adds nothing here.
  if (id > 0 && PlayerPrefs::GetInt(BonusPackKinds::kOfferedPack, 0) == id) {
    const std::string bought = PlayerPrefs::GetString(PlayerPreferDefined::BonusPackHasBuy, "");
    PlayerPrefs::SetString(PlayerPreferDefined::BonusPackHasBuy, AppendId(bought, id));
    PlayerPrefs::SetInt(BonusPackKinds::kOfferedPack, 0);
  }
  // Dereferenced without a test because GrantGoods has already thrown for a null row; keep this
  // call after it.
  const data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
  // The router counts the purchase after the grant: this one is the next.
  const int numbBuy = PlayerPrefs::GetInt(PlayerPreferDefined::numbInApp, 0) + 1;
  platform::Analytics::Get().LogEvent("InAppPurchase", {{"numbBuy", std::to_string(numbBuy)},
                                                        {"packID", std::to_string(id)},
                                                        {"stage", std::to_string(player.stageID)},
                                                        {"zone", std::to_string(player.zoneID)}});
}

// BookPurchase leaves its preferences unsaved, so the Save here writes them together with the
// starter flag. A new grant function needs its own Save too.
void GrantStarter(IapGrantContext& context) {
  GrantGoods(context);
  BookPurchase(context.pack);
  PlayerPrefs::SetInt(PlayerPreferDefined::BuyStarterPack, 1);
  PlayerPrefs::Save();
  LogSuccess("starter_pack_success", context.pack.packID);
}

void GrantBonus(IapGrantContext& context) {
  GrantGoods(context);
  BookPurchase(context.pack);
  // This list takes every bonus pack bought, whereas BookPurchase adds only the offered one to its
  // own list. An offered pack 33 therefore lands in both.
  const std::string bought = PlayerPrefs::GetString(BonusPackKinds::kBuyBonusPack, "");
  PlayerPrefs::SetString(BonusPackKinds::kBuyBonusPack, AppendId(bought, context.pack.packID));
  PlayerPrefs::Save();
  LogSuccess("bonus_pack_success", context.pack.packID);
}

void GrantSpecial(IapGrantContext& context) {
  GrantGoods(context);
  BookPurchase(context.pack);
  PlayerPrefs::Save();
  LogSuccess("special_pack_success", context.pack.packID);
}

void GrantSaleOff(IapGrantContext& context) {
  GrantGoods(context);
  // Today's offer row, when it is this pack, is over: bought and finished.
  if (SaleOffManager* offers = SaleOffManager::instance.get()) {
    // The row is shared with the manager, so the change shows there at once and the save then
    // writes it to the database. A row for another pack stays untouched.
    const std::shared_ptr<data::PackSaleOffDBModel>& row = offers->curSaleOffDBModel;
    if (row && row->packID == context.pack.packID) {
      row->buy = 1;
      row->finish = 1;
      offers->SaveSaleOffDBModel(*row);
    }
  }
  BookPurchase(context.pack);
  PlayerPrefs::Save();
  // Pack 349 still logs its success and pack 350 does not, though both are paid and booked alike.
  if (context.pack.packID <= BonusPackKinds::kLastLoggedSaleOffPackID)
    LogSuccess("saleoff_pack_success", context.pack.packID);
}

// Sets what the four kinds have in common: no doubled first purchase, and adverts removed.
void Register(const char* name, int first, int last, IapGrantRouter::Grant grant) {
  IapGrantRouter::Kind kind;
  kind.name = name;
  kind.firstPackID = first;
  kind.lastPackID = last;
  kind.doublesFirstPurchase = false;
  kind.grant = std::move(grant);
  kind.removesAds = true;
  IapGrantRouter::Get().RegisterKind(std::move(kind));
}

}  // namespace

// The ranges are inclusive and do not overlap, so an id matches at most one of these kinds: 99 is
// special, while 100 to 299 belong to none of them.
void RegisterBonusPackKinds() {
  using K = BonusPackKinds;
  Register(K::kStarterKind, K::kFirstStarterPackID, K::kLastStarterPackID, &GrantStarter);
  Register(K::kBonusKind, K::kFirstBonusPackID, K::kLastBonusPackID, &GrantBonus);
  Register(K::kSpecialKind, K::kFirstSpecialPackID, K::kLastSpecialPackID, &GrantSpecial);
  Register(K::kSaleOffKind, K::kFirstSaleOffPackID, K::kLastSaleOffPackID, &GrantSaleOff);
}

// There is one slot, so a new offer replaces an earlier one that was not bought.
void NoteOfferedPack(int packID) {
  PlayerPrefs::SetInt(BonusPackKinds::kOfferedPack, packID);
  PlayerPrefs::Save();
}

bool ListHoldsId(const std::string& list, int packID) {
  const std::string wanted = std::to_string(packID);
  std::string_view rest = list;
  for (;;) {
    const size_t hash = rest.find('#');
    // Without a further "#" the whole remainder is compared, so the last id is tested before the
    // loop gives up. For 46 in "146#46", the piece "146" fails, is cut off with its "#", and "46"
    // then matches. An empty list yields one empty piece and answers false.
    if (rest.substr(0, hash) == wanted) return true;
    if (hash == std::string_view::npos) return false;
    rest.remove_prefix(hash + 1);
  }
}

// Does not look for the id first, so repeated purchases stay in the list: "30" and 30 give
// "30#30".
std::string AppendId(const std::string& list, int packID) {
  return list.empty() ? std::to_string(packID) : list + "#" + std::to_string(packID);
}

}  // namespace game::shop
