/*
 * Fills one pack cell and follows the purchase started from it. SetItemBonus stores the pack and
 * draws it, taking prices from the purchase layer's tariff with the same store product.
 * BuyPackBonus remembers that product and asks the layer to buy it; the layer's success event then
 * leads to OnIapSuccess, which ignores other products. The cell is subscribed while enabled and
 * lets go when disabled or destroyed.
 */
#include "game/shop/BonusPackUI.h"

#include "engine/core/Log.h"
#include "game/data/ScreenRefresh.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/MoneyController.h"
#include "game/shop/Tariff.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using services::MPHelper;

// The same bounds as the starter kind in BonusPackKinds; they decide here which packs log that
// their details were opened, so change both together.
constexpr int kFirstStarterPackID = 20;
constexpr int kLastStarterPackID = 29;
// Leaves the colour tag open; each use must close it after the number.
constexpr const char* kHighlight = "<color=yellow>+";

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

// Gems and coins appear only above zero. The equipment figure is the number of entries in the
// list, so three entries read as 3 whatever amounts they hold.
std::string BonusPackUI::ContentsText(const data::InAppModel& pack) {
  std::string text;
  if (pack.gem > 0) text += kHighlight + MPHelper::FormatGameMoney(pack.gem) + "</color> Gems \n";
  if (pack.coins > 0) text += kHighlight + MPHelper::FormatGameMoney(pack.coins) + "</color> Coins \n";
  if (!pack.listBonusItems.empty())
    text += kHighlight + std::to_string(pack.listBonusItems.size()) + "</color> " +
            services::Lang::getInstance()->getString("equipments");
  return text;
}

void BonusPackUI::OnEnable() {
  if (bonusModel) Show();
  Listen();
}

void BonusPackUI::OnDisable() { StopListening(); }

void BonusPackUI::OnDestroy() { StopListening(); }

// Drops the old subscription first, so calling this from both OnEnable and BuyPackBonus leaves
// just one. The second call also catches a layer that was not yet there when the cell was enabled.
void BonusPackUI::Listen() {
  if (!purchaseService) purchaseService = IAPMoneyController::Instance();
  StopListening();
  if (IAPMoneyController* layer = purchaseService.Get()) {
    success_ = layer->OnIapSuccess += engine::Bind(this, &BonusPackUI::OnIapSuccess);
    listening_ = layer;
  }
}

void BonusPackUI::StopListening() {
  // The token belongs to the layer that issued it, which is why listening_ is kept apart from the
  // public purchaseService that may since point elsewhere.
  if (IAPMoneyController* layer = listening_.Get()) layer->OnIapSuccess -= success_;
  listening_ = nullptr;
}

void BonusPackUI::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  // Only the cell that asked for this product shows it; the router has paid it already.
  if (!tariff || buyProduct_.empty() || tariff->getProducId() != buyProduct_) return;
  // Cleared so that a later success for the same product, bought from another cell, is not shown
  // here.
  buyProduct_.clear();
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  shell::MainController::GetInstance()->ShowPopupAddMoney(payout.coins, payout.gems, payout.stamina, 0, "");
}

void BonusPackUI::SetItemBonus(const std::shared_ptr<data::InAppModel>& bonus) {
  bonusModel = bonus;
  if (!purchaseService) purchaseService = IAPMoneyController::Instance();
  Show();
}

// Without a matching tariff the price and sale labels keep their previous text, but the contents
// are still written.
void BonusPackUI::Show() {
  if (!bonusModel) return;
  if (IAPMoneyController* layer = purchaseService.Get()) {
    for (const std::shared_ptr<Tariff>& tariff : layer->AllPackageIAP) {
      if (!tariff || tariff->getProducId() != bonusModel->storePackName) continue;
      SetText(lblPriceSale, MoneyController::PriceText(*tariff));
      SetText(lblSales, MPHelper::FormatTwoDecimals(bonusModel->salePecent) + kSaleSuffix);
      // At 100 the division below would be by zero, and above 100 the result would be negative. A
      // price of 5 at a sale of 75 works back to 5 * 100 / 25 = 20.
      if (bonusModel->salePecent < 100) {
        SetText(lblPrice,
                "$" + MPHelper::FormatTwoDecimals(tariff->getMoney() * 100 / (100 - bonusModel->salePecent)));
      } else {
        // A pack given away has no price before its sale to work back to.
        engine::Log::Error("BonusPackUI: pack " + std::to_string(bonusModel->packID) + " is on sale at " +
                           MPHelper::FormatTwoDecimals(bonusModel->salePecent) + "%");
        SetText(lblPrice, "");
      }
    }
  }
  const std::string contents = ContentsText(*bonusModel);
  SetText(lblDes, contents);
  SetText(langDescription, contents);
  SetText(langMoreDetail, services::Lang::getInstance()->getString("more_detail"));
}

void BonusPackUI::BuyPackBonus() {
  if (!bonusModel) return;
  // The purchase layer logs "BuyIapPack" with the pack id as it asks the store.
  IAPMoneyController* layer = purchaseService.Get();
  if (!layer) return;
  Listen();
  // Set before the store is asked, so a success raised during the call already finds its product.
  buyProduct_ = bonusModel->storePackName;
  layer->BuyConsumable(bonusModel->storePackName);
}

void BonusPackUI::ShowPackInfo() {
  if (!bonusModel) return;
  shell::MainController::GetInstance()->ShowPopupBonusPack(bonusModel);
  if (bonusModel->packID >= kFirstStarterPackID && bonusModel->packID <= kLastStarterPackID)
    platform::Analytics::Get().LogEvent("starter_pack_show_detail", {});
}

}  // namespace game::shop
