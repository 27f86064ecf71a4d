/*
 * Works out black-market prices, asks the player to confirm and carries out the payment. Pay
 * checks the balance again, copies the wallet and the market row, then charges, grants, saves and
 * refills inside one database transaction. If a step throws a standard exception, both copies are
 * written back, so memory again agrees with what was held before. The currency bar and the sound
 * follow only after the commit.
 */
#include "game/shop/BlackMarketPurchase.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/BlackMarketManager.h"
#include "game/shop/ItemBlackMarketUI.h"

namespace game::shop::blackmarket {
namespace {

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

data::PlayerDataModel* Wallet() {
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  return players ? players->_playerdata.get() : nullptr;
}

}  // namespace

Price OfferPrice(const data::BlackMarketItemModel& entry) {
  return {ItemBlackMarketUI::OfferPrice(entry), entry.coinsOnly};
}

Price SlotPrice(const data::BlackMarketModel& table, int slotsBought) {
  // The count of slots already bought is the index of the next one: with three entries, 0 to 2
  // pick a price and 3 gives amount -1. A gem price wins when both are set; an entry with 0 gems
  // and 500 coins costs 500 coins.
  if (slotsBought < 0 || slotsBought >= static_cast<int>(table.listSlotPruchase.size())) return {-1, false};
  const data::BlackMarketSlotPurchaseModel& slot = table.listSlotPruchase[static_cast<size_t>(slotsBought)];
  if (slot.gem <= 0) return {slot.coins, true};
  return {slot.gem, false};
}

bool CanPay(const Price& price) {
  const data::PlayerDataModel* wallet = Wallet();
  // A missing wallet counts as holding nothing, and the test below then refuses even a price of 0.
  const int64_t held = !wallet ? 0 : price.coins ? wallet->money : wallet->diamond;
  if (wallet && held >= price.amount) return true;
  shell::MainController* app = shell::MainController::GetInstance();
  if (price.coins) {
    app->ShowAlertNoCoins("", "");
  } else {
    app->ShowAlertNoGem("", "");
  }
  return false;
}

void Ask(const std::string& question, std::function<void()> onYes) {
  // Only the no button is given a close here; Pay closes the question itself after a refusal, a
  // failure or a success.
  shell::MainController::GetInstance()->ShowPopupConfirm("", question, Localized("buy"), std::move(onYes),
                                                         [] { CloseConfirm(); });
}

std::string OfferQuestion(const Price& price) {
  return services::MPHelper::FormatArgs(Localized(price.coins ? "buy_item_coins_msg" : "buy_item_gem_msg"),
                                        {std::to_string(price.amount)});
}

bool Pay(const Price& price, const std::function<void()>& grant, const std::function<void()>& refill) {
  if (!CanPay(price)) {
    CloseConfirm();
    return false;
  }
  data::PlayerManager* players = data::PlayerManager::GetInstance();
  // Dereferenced without a test because CanPay answers true only when the player row exists.
  data::PlayerDataModel& wallet = *players->_playerdata;
  BlackMarketManager* market = BlackMarketManager::GetInstance();
  // What the purchase changes in memory, put back when its transaction fails.
  const data::PlayerDataModel walletBefore = wallet;
  const std::optional<data::BlackMarketDBModel> rowBefore =
      market->blackmarketDBModel ? std::optional(*market->blackmarketDBModel) : std::nullopt;
  try {
    // The charge, what it buys and the slot's refill reach the file together: a failure at any step
    // leaves the player with the price and without the goods, and the offer still on its shelf.
    data::SQLiteTransaction transaction = players->ds->BeginTransaction();
    {
      // The batch's scope ends before the queue is run below, so the batch is finished while the
      // transaction is still open.
      data::PlayerManager::SaveBatch batch(*players);
      if (price.coins) {
        wallet.DecreaseMoney(price.amount, data::CurrencyDestination::BlackMarket);
      } else {
        wallet.DecreaseDiamond(price.amount, data::CurrencyDestination::BlackMarket);
      }
      if (grant) grant();
      players->SavePlayerData();
      // Runs after the grant because a refill such as BlackMarket::UnlockNewSlot expects
      // slotExpand to count the new slot already.
      if (refill) refill();
    }
    // Queued saves run at the next frame; the purchase's run here instead, inside its transaction.
    services::MainThreadDispatcher::RunQueued();
    transaction.Commit();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("BlackMarket: the purchase did not go through, nothing taken: ") +
                       error.what());
    wallet = walletBefore;
    // Copied into the existing row instead of replacing the pointer, because the BlackMarket
    // screen holds the same object and must see the old values too.
    if (rowBefore) *market->blackmarketDBModel = *rowBefore;
    CloseConfirm();
    return false;
  }
  CloseConfirm();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, 1.0f);
  return true;
}

void CloseConfirm() {
  engine::GameObject* confirm = shell::MainController::GetInstance()->popupConfirm.Get();
  if (!confirm || !confirm->activeSelf()) return;
  if (auto* popup = confirm->GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    confirm->SetActive(false);
  }
}

}  // namespace game::shop::blackmarket
