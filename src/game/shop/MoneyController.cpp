/*
 * Fills the shop's list of store packs, starts purchases from it and shows what a successful one
 * paid. `Start` takes the purchase layer, subscribes to its success event and fills the rows,
 * which gives each row the product ID that `BuyITem` later sends to the store. `isBuyIAP` and
 * `buyProduct` remember that request, so that `OnIapSuccess` can tell this shop's purchase from
 * those begun elsewhere. The subscription lasts until `OnDestroy`, not just while the list is
 * shown.
 */
#include "game/shop/MoneyController.h"

#include "engine/core/Log.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/InAppModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shop/GemPackKinds.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/Tariff.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

// Null text hides the tag by switching off its parent object, which takes any backing drawn there
// with it; the old text stays in place unseen.
void ShowTag(const ItemIAPController& row, const char* text) {
  engine::ui::Text* tag = row.lblSale.Get();
  if (!tag) return;
  if (text) tag->text = text;
  if (engine::Transform* parent = tag->transform()->parent())
    parent->gameObject()->SetActive(text != nullptr);
}

}  // namespace

std::string MoneyController::AmountText(const data::InAppModel& pack) {
  const std::string gems = services::MPHelper::FormatGameMoney(pack.gem);
  // The bonus gets its own line only when there is one: a bonus of 50 adds a second line reading
  // "+50 Bonus", while 0 leaves the gem line alone.
  if (pack.gemBonusPack <= 0) return "<color=#FFA0F2>+" + gems + "</color> Gems ";
  return "<color=#FFA0F2>+" + gems + "</color> Gems \n<color=#FFA0F2> +" + std::to_string(pack.gemBonusPack) +
         " </color>Bonus";
}

std::string MoneyController::PriceText(const Tariff& tariff) {
  // The store's localized price wins; until it is known, the tariff's own amount is shown in
  // dollars.
  if (!tariff.realPrice.empty()) return tariff.realPrice;
  return "$" + services::MPHelper::FormatTwoDecimals(tariff.getMoney());
}

void MoneyController::OnEnable() {
  if (langX2Gem) langX2Gem->text = services::Lang::getInstance()->getString("x2_gem_first_time");
  // The badge follows the router's records each time the list shows: a purchase made elsewhere (the
  // remove-ads button) ends the doubling too.
  if (subscribed_ && lblX2Gem) lblX2Gem->SetActive(FirstPurchaseDoublesNext());
}

void MoneyController::Start() {
  // The layer is kept so that `OnDestroy` removes the handler from the same object it was added
  // to.
  purchaseService = IAPMoneyController::Instance();
  if (IAPMoneyController* layer = purchaseService.Get()) {
    success_ = layer->OnIapSuccess += engine::Bind(this, &MoneyController::OnIapSuccess);
    subscribed_ = true;
  }
  // `OnEnable` leaves the badge alone until the subscription exists, so its first state is set
  // here.
  if (lblX2Gem) lblX2Gem->SetActive(FirstPurchaseDoublesNext());
  FillRows();
}

void MoneyController::OnDestroy() {
  // Without a subscription `success_` holds no token to remove.
  if (!subscribed_) return;
  if (IAPMoneyController* layer = purchaseService.Get()) layer->OnIapSuccess -= success_;
  subscribed_ = false;
}

void MoneyController::FillRows() {
  IAPMoneyController* layer = purchaseService.Get();
  if (!layer) return;
  for (size_t i = 0; i < listItemID.size(); ++i) {
    const std::shared_ptr<Tariff> tariff = layer->GetTarrifWithID(listItemID[i]);
    // Index `i` pairs a pack ID with its row, so the two lists must keep the same order. An entry
    // without a tariff or a row is skipped, and its row keeps the state it had.
    if (!tariff || i >= listITemIap.size() || !listITemIap[i]) continue;
    ItemIAPController& row = *listITemIap[i];
    row.gameObject()->SetActive(true);
    // `BuyITem` reads this ID back, so a row must be filled before its button can buy the right
    // product.
    row.ProductID = tariff->getProducId();
    const std::shared_ptr<data::InAppModel> pack = PackOfProduct(row.ProductID);
    if (pack && row.lblAmount) row.lblAmount->text = AmountText(*pack);
    if (row.lblMoney) row.lblMoney->text = PriceText(*tariff);
    // This row is filled like the others, then switched off again, so it ends up hidden in the
    // list.
    if (listItemID[i] == GemPackKinds::kRemoveAdsPackID) {
      row.gameObject()->SetActive(false);
      ShowTag(row, kRemoveAdsTag);
    } else {
      ShowTag(row, i == 0 ? kBestSale : nullptr);
    }
  }
  // Rows beyond the number of packages have nothing to sell: with 6 packages and 8 rows, rows 6
  // and 7 are hidden.
  for (size_t i = layer->AllPackageIAP.size(); i < listITemIap.size(); ++i)
    if (ItemIAPController* row = listITemIap[i].Get()) row->gameObject()->SetActive(false);
}

void MoneyController::BuyITem(int index) {
  IAPMoneyController* layer = purchaseService.Get();
  if (!layer || index < 0 || static_cast<size_t>(index) >= listITemIap.size() || !listITemIap[index]) return;
  // Both fields are set before the purchase starts, so a success reported during the call itself
  // is already recognised.
  isBuyIAP = true;
  buyProduct = listITemIap[index]->ProductID;
  layer->BuyConsumable(buyProduct);
  platform::Analytics::Get().LogEvent("BuyIapPack", {{"pack_id", buyProduct}});
}

void MoneyController::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  // Only the purchase this shop asked for: the screen that sold another product shows its own.
  if (!isBuyIAP || !tariff || tariff->getProducId() != buyProduct) return;
  // One request accepts one success; later ones are ignored until `BuyITem` is called again.
  isBuyIAP = false;
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  // The amounts come from the payout, so the popup shows what this purchase granted rather than
  // the pack's listed gems.
  shell::MainController::GetInstance()->ShowPopupAddMoney(payout.coins, payout.gems, payout.stamina, 0, "");
  if (lblX2Gem) lblX2Gem->SetActive(FirstPurchaseDoublesNext());
  // The bound check allows a list too short to have this row.
  if (kRemoveAdsRow < listITemIap.size())
    if (ItemIAPController* row = listITemIap[kRemoveAdsRow].Get()) row->gameObject()->SetActive(false);
  platform::Analytics::Get().LogEvent("IapSuccess", {{"pack_id", std::to_string(tariff->getId())}});
}

}  // namespace game::shop
