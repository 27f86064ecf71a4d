/*
 * Runs a one-time purchase button whose visibility follows the player's removeAds flag. Start does
 * the real set-up: it finds the purchase layer, subscribes to its success event and writes the
 * price; OnEnable then only refreshes a button that has been through this. The subscription lasts
 * until OnDestroy, not until the button is hidden, and subscribed_ records whether there is one to
 * undo.
 */
#include "game/shop/RemoteAdsPackUI.h"

#include "engine/core/GameObject.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/MainController.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/MoneyController.h"
#include "game/shop/Tariff.h"

namespace game::shop {
namespace {

const data::PlayerDataModel* Player() { return data::PlayerManager::GetInstance()->_playerdata.get(); }

// Player data that is not there yet counts as adverts not removed, so the button is not hidden on
// that ground.
bool AdsRemoved() {
  const data::PlayerDataModel* player = Player();
  return player && player->removeAds == 1;
}

}  // namespace

void RemoteAdsPackUI::Awake() { buyProduct = GemPackKinds::kRemoveAdsProduct; }

void RemoteAdsPackUI::OnEnable() {
  // Shown again: the player may have removed adverts meanwhile, and the store's prices may have come.
  if (!subscribed_) return;
  if (AdsRemoved()) {
    gameObject()->SetActive(false);
    return;
  }
  // Looks for the price again only until a localized one has been shown.
  if (!showRealPrice) ShowPrice();
}

void RemoteAdsPackUI::Start() {
  gameObject()->SetActive(!AdsRemoved());
  buyProduct = GemPackKinds::kRemoveAdsProduct;
  purchaseService = IAPMoneyController::Instance();
  if (IAPMoneyController* layer = purchaseService.Get()) {
    success_ = layer->OnIapSuccess += engine::Bind(this, &RemoteAdsPackUI::OnIapSuccess);
    subscribed_ = true;
  }
  ShowPrice();
  const data::PlayerDataModel* player = Player();
  // Runs last so that it overrides the visibility set at the top: step 8 still hides the button,
  // step 9 leaves it as it was.
  if (player && player->Tutorial <= kLastHiddenTutorialStep) gameObject()->SetActive(false);
}

void RemoteAdsPackUI::OnDestroy() {
  if (!subscribed_) return;
  if (IAPMoneyController* layer = purchaseService.Get()) layer->OnIapSuccess -= success_;
  subscribed_ = false;
}

void RemoteAdsPackUI::ShowPrice() {
  IAPMoneyController* layer = purchaseService.Get();
  if (!layer || !lblMoney) return;
  for (const std::shared_ptr<Tariff>& tariff : layer->AllPackageIAP) {
    // Matches by product id and does not stop at the first hit, so with duplicates the last
    // matching tariff sets the text.
    if (!tariff || tariff->getProducId() != buyProduct) continue;
    lblMoney->text = MoneyController::PriceText(*tariff);
    // While the store's price is empty the flag stays false, which makes the next OnEnable try
    // again.
    if (!tariff->realPrice.empty()) showRealPrice = true;
  }
}

void RemoteAdsPackUI::BuyITem() {
  if (IAPMoneyController* layer = purchaseService.Get()) layer->BuyConsumable(buyProduct);
}

void RemoteAdsPackUI::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  if (!tariff || tariff->getProducId() != buyProduct) return;
  // The refresh hook may be unset, so it is tested before the call.
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  shell::MainController::GetInstance()->ShowPopupAddMoney(payout.coins, payout.gems, payout.stamina, 0, "");
  gameObject()->SetActive(false);
}

}  // namespace game::shop
