/*
 * Sells one hero pack through the purchase layer and shows the result. SetHeroPack binds the pack,
 * BuyHeroPack sends its product ID to the layer, and the answer returns through the success event,
 * which the panel hears only while it is enabled. The event handler refreshes the player display
 * and shows the reward counter, then closes the surrounding popup or schedules the claim popup.
 * The bound pack is shared by all these steps and may be null.
 */
#include "game/shop/HeroPackUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/PopupRegistry.h"
#include "game/battle/TrialScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/InAppModel.h"
#include "game/management/heroes/HeroHomeTab.h"
#include "game/management/heroes/HeroUIController.h"
#include "game/services/Lang.h"
#include "game/services/TextCase.h"
#include "game/shell/app/MainController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/MoneyController.h"
#include "game/shop/PopupClaimIAPUI.h"
#include "game/shop/StartPackUI.h"
#include "game/shop/Tariff.h"

namespace game::shop {

void HeroPackUI::OnEnable() {
  if (!purchaseService) purchaseService = IAPMoneyController::Instance();
  // The flag keeps the handler from being added twice. If no layer exists yet, it stays false and
  // the next enable tries again.
  if (IAPMoneyController* layer = purchaseService.Get(); layer && !subscribed_) {
    success_ = layer->OnIapSuccess += engine::Bind(this, &HeroPackUI::OnIapSuccess);
    subscribed_ = true;
  }
  if (langBuy) langBuy->text = services::UpperCase(services::Lang::getInstance()->getString("buy"));
  // The store's prices may have come while the panel was hidden.
  if (bonusModel) SetHeroPack(bonusModel);
}

void HeroPackUI::OnDisable() {
  if (!subscribed_) return;
  // The token taken at subscribing names the handler to remove. If the layer has gone there is
  // nothing to remove, and clearing the flag is enough for a fresh start.
  if (IAPMoneyController* layer = purchaseService.Get()) layer->OnIapSuccess -= success_;
  subscribed_ = false;
}

void HeroPackUI::SetHeroPack(const std::shared_ptr<data::InAppModel>& pack) {
  bonusModel = pack;
  if (!pack || !lblPrice) return;
  const IAPMoneyController* layer = purchaseService.Get();
  // A missing layer or a product without a tariff both end in the list price from the catalogue.
  const std::shared_ptr<Tariff> tariff = layer ? layer->GetProducId(pack->storePackName) : nullptr;
  lblPrice->text = tariff ? MoneyController::PriceText(*tariff) : ListPriceText(pack->priceUSD);
}

std::string HeroPackUI::ListPriceText(float priceUSD) {
  // Cents first, so a float just under a cent boundary (9.99f is 9.98999…) reads as the price meant.
  const double cents = std::round(static_cast<double>(priceUSD) * 100.0);
  // Wide enough for the largest float: 39 digits, a sign, the point, two decimals and the
  // terminator take 44 characters.
  char text[48];
  std::snprintf(text, sizeof(text), "%.2f", cents / 100.0);
  std::string shown = text;
  while (!shown.empty() && shown.back() == '0') shown.pop_back();
  // The zeros are stripped only as far as the point, so 10 goes from "10.00" to "10." and then to
  // "10", keeping its own zero, while 4.5 goes from "4.50" to "4.5".
  if (!shown.empty() && shown.back() == '.') shown.pop_back();
  // A tiny negative price such as -0.001 rounds to negative zero, which prints as "-0.00" and is
  // stripped to "-0".
  if (shown == "-0") shown = "0";
  return "$" + shown;
}

void HeroPackUI::BuyHeroPack() {
  IAPMoneyController* layer = purchaseService.Get();
  if (!bonusModel || !layer) return;
  layer->BuyConsumable(bonusModel->storePackName);
}

void HeroPackUI::TrialAction() {
  const management::HeroHomeTab* screen = management::HeroHomeTab::GetInstance();
  const std::shared_ptr<data::CharacterModel> hero = screen ? screen->GetCurrentHero() : nullptr;
  if (!hero) {
    engine::Log::Error("HeroPackUI: no hero is on show on the hero screen; no trial");
    return;
  }
  // Set before the scene change is requested, so the choice is in place when the trial scene
  // starts.
  data::GameDataManager::GetInstance()->trialTestHero = hero->charID;
  shell::MainController::GetInstance()->goToScecen(battle::TrialScene::kSceneName);
}

void HeroPackUI::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  // The event is raised for every product the layer sells, and its tariff can be null when the
  // product is not in the layer's list.
  if (!bonusModel || !tariff || tariff->getProducId() != bonusModel->storePackName) return;
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  // The hero packs are bonus packs: the bonus offers' timer moves on to the next pack.
  ShortenBonusPackTimer(payout.packID);
  shell::MainController::GetInstance()->ShowPopupAddMoney(payout.coins, payout.gems, payout.stamina, 0, "");
  if (bonusModel->listBonusItems.empty()) {
    if (auto* popup = GetComponentInParent<shell::PopupController>()) popup->ClosePopup();
    return;
  }
  // The pause leaves the reward counter on screen before the claim popup covers it.
  Invoke("ShowPopupClaim", kClaimDelay, [this] { ShowPopupClaim(); });
}

// Keeps the popup it made, so later purchases reuse it as long as it exists.
PopupClaimIAPUI* HeroPackUI::ClaimPopup() {
  if (PopupClaimIAPUI* popup = popupClaim.Get()) return popup;
  if (!engine::ui::PopupRegistry::Has(PopupClaimIAPUI::kTemplateName)) return nullptr;
  // Over everything of the scene: the root canvas holds the hero screen.
  engine::GameObject* made =
      engine::ui::PopupRegistry::Open(PopupClaimIAPUI::kTemplateName, transform()->root());
  popupClaim = made ? made->GetComponent<PopupClaimIAPUI>() : nullptr;
  return popupClaim.Get();
}

void HeroPackUI::ShowPopupClaim() {
  // The pack is checked again because the panel may have been unbound during the delay.
  if (!bonusModel) return;
  if (PopupClaimIAPUI* claim = ClaimPopup()) {
    claim->ShowBonusPack(bonusModel);
    // Last among its siblings, so it is drawn over the others.
    claim->transform()->SetAsLastSibling();
    if (auto* popup = claim->GetComponent<shell::PopupController>()) {
      popup->ShowPopup();
    } else {
      claim->gameObject()->SetActive(true);
    }
  } else {
    // Only the display is lost here: the goods were paid before the success event, and the views
    // below are still reloaded.
    engine::Log::Error("HeroPackUI: no claim popup to show the items of pack " +
                       std::to_string(bonusModel->packID));
  }
  if (const management::HeroHomeTab* screen = management::HeroHomeTab::GetInstance()) {
    if (management::HeroUIController* panel = screen->GetCurrentHeroPanel()) panel->ReloadData();
  }
  if (data::ScreenRefresh::reloadItemList) data::ScreenRefresh::reloadItemList();
}

}  // namespace game::shop
