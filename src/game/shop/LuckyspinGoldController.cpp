/*
 * Sells the golden spin pack and, once a purchase succeeds, turns the wheel to the spin that
 * purchase paid for. Buying only hands the pack's store product to the purchase layer; the result
 * returns later through `OnIapSuccess`, which is subscribed while the popup is enabled. The
 * payout's transaction ID links the event to its spin in the ledger. Nothing here draws or pays a
 * prize.
 */
#include "game/shop/LuckyspinGoldController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/data/records/InAppModel.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shop/GoldenSpinKind.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/LuckySpinWheel.h"
#include "game/shop/Tariff.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

// Null when the main controller does not exist, so callers test the result before using it.
IAPMoneyController* Layer() {
  return shell::MainController::Exists() ? IAPMoneyController::Instance() : nullptr;
}

std::shared_ptr<data::InAppModel> GoldenPack() {
  return ListIAPManager::GetInstance()->GetInAppModelWithPackID(kGoldenSpinPackID);
}

}  // namespace

std::string LuckyspinGoldController::PriceText(const IAPMoneyController* layer) {
  const std::shared_ptr<data::InAppModel> pack = GoldenPack();
  if (!pack) return {};
  // A null layer, an unknown product or an empty store price all fall through to the catalogue
  // price, so 4.99 reads "$4.99".
  if (layer)
    if (std::shared_ptr<Tariff> tariff = layer->GetProducIdIOS(pack->storePackName);
        tariff && !tariff->realPrice.empty())
      return tariff->realPrice;
  return "$" + services::MPHelper::FormatTwoDecimals(pack->priceUSD);
}

void LuckyspinGoldController::Start() {
  if (lblPrice) lblPrice->text = PriceText(Layer());
}

void LuckyspinGoldController::OnEnable() {
  // Dropping the earlier subscription first keeps repeated enabling from registering the handler
  // twice, which would leave a token that is never removed.
  OnDisable();
  if (IAPMoneyController* layer = Layer()) {
    token_ = layer->OnIapSuccess += engine::Bind(this, &LuckyspinGoldController::OnIapSuccess);
    listening_ = layer;
  }
}

void LuckyspinGoldController::OnDisable() {
  // Unsubscribes from the layer that was subscribed to, not from whatever `Layer()` returns now;
  // without a subscription this does nothing.
  if (IAPMoneyController* layer = listening_.Get()) layer->OnIapSuccess -= token_;
  listening_ = nullptr;
}

void LuckyspinGoldController::BuyluckyspinGold() {
  const LuckySpinWheel* wheel = luckySpinWheel.Get();
  const std::shared_ptr<data::InAppModel> pack = GoldenPack();
  if (!pack)
    engine::Log::Error("LuckyspinGoldController: the catalogue has no golden spin pack " +
                       std::to_string(kGoldenSpinPackID));
  // A missing wheel does not block buying; only a turning one does.
  if ((!wheel || !wheel->isWheel) && pack)
    if (IAPMoneyController* layer = Layer()) layer->BuyConsumable(pack->storePackName);
  platform::Analytics::Get().LogEvent("golden_spin_buy", {});
}

void LuckyspinGoldController::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  const std::shared_ptr<data::InAppModel> pack = GoldenPack();
  // The event reports other products too, so anything but the golden pack is ignored here.
  if (!tariff || !pack || tariff->getProducId() != pack->storePackName) return;
  // Without a paid spin under this transaction the wheel stays still.
  std::optional<GoldenSpin> spin = GoldenSpinLedger::Get().TakePaid(payout.transactionID);
  if (!spin) return;
  if (LuckySpinWheel* wheel = luckySpinWheel.Get()) wheel->SpinGoldLuckyspin(*spin);
}

void LuckyspinGoldController::ClosePopup() {
  if (const LuckySpinWheel* wheel = luckySpinWheel.Get(); wheel && wheel->isWheel) return;
  shell::MainController::GetInstance()->ShowPopupLuckySpin();
}

}  // namespace game::shop
