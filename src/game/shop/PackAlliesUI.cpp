/*
 * Shows one ally pack and follows its purchase from the buy button to the success event. The start
 * looks the pack up in the catalogue and hands it to `SetItemBonus`, which keeps it in
 * `bonusModel`, subscribes to the purchase layer and fills the texts. Buying and the success
 * handler both work from `bonusModel`, so neither does anything until a pack has been set. The
 * subscription made there is taken back on destruction.
 */
#include "game/shop/PackAlliesUI.h"

#include <array>

#include "engine/core/Log.h"
#include "game/data/GameDataManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/InAppModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/shell/app/MainController.h"
#include "game/shop/AlliesPackControl.h"
#include "game/shop/IAPMoneyController.h"
#include "game/shop/ListIAPManager.h"
#include "game/shop/MoneyController.h"
#include "game/shop/Tariff.h"

namespace game::shop {
namespace {

// The name line of each named ally pack, 201 to 209 in order. The legendary ally's line sets its name
// one blank further off.
struct AllyLine {
  const char* nameKey;
  const char* blanks;
};
// Indexed by pack id minus 201, so the order is part of the data: pack 203 reads entry 2, the ice
// mage. A new named pack needs its entry here and a higher `kLastNamedPack`.
constexpr std::array<AllyLine, 9> kAllyLines = {{{"elf_archer_allies", " "},
                                                 {"monk_allies", " "},
                                                 {"ice_mage_allies", " "},
                                                 {"white_mage_allies", " "},
                                                 {"fire_mage_allies", " "},
                                                 {"ent_epic_allies", " "},
                                                 {"giant_guardian_epic_allies", " "},
                                                 {"green_dragon_epic_allies", " "},
                                                 {"seraph_legendary_allies", "  "}}};

}  // namespace

void PackAlliesUI::Start() {
  if (std::shared_ptr<data::InAppModel> pack =
          ListIAPManager::GetInstance()->GetInAppModelWithPackID(packID)) {
    SetItemBonus(pack);
  } else {
    engine::Log::Error("PackAlliesUI: the catalogue has no pack " + std::to_string(packID) +
                       "; nothing shown");
  }
}

void PackAlliesUI::OnDestroy() {
  if (!subscribed_) return;
  if (IAPMoneyController* layer = purchaseService.Get()) layer->OnIapSuccess -= success_;
  subscribed_ = false;
}

std::string PackAlliesUI::DescriptionText(const data::InAppModel& pack) {
  std::string text;
  if (pack.gem >= 1)
    text += "<color=yellow>+" + services::MPHelper::FormatGameMoney(pack.gem) + "</color> Gems \n";
  if (pack.coins > 0) text += "<color=yellow>+" + std::to_string(pack.coins) + "</color> Gold \n";
  // This range test also guards the array index: 201 gives 0 and 209 gives 8, while pack 210 gets
  // no ally line.
  if (pack.packID >= kFirstNamedPack && pack.packID <= kLastNamedPack) {
    const AllyLine& line = kAllyLines[static_cast<size_t>(pack.packID - kFirstNamedPack)];
    text += "<color=yellow>+" + std::to_string(AlliesPackControl::kAlliesPerPack) + "</color>" + line.blanks +
            services::Lang::getInstance()->getString(line.nameKey);
  }
  return text;
}

void PackAlliesUI::SetItemBonus(const std::shared_ptr<data::InAppModel>& bonus) {
  if (langBuyNow) langBuyNow->text = services::Lang::getInstance()->getString("buy_now");
  bonusModel = bonus;
  if (!purchaseService) purchaseService = IAPMoneyController::Instance();
  // `subscribed_` keeps repeated calls from adding a second handler, which would show each reward
  // twice. If the layer was absent, a later call tries again.
  if (IAPMoneyController* layer = purchaseService.Get(); layer && !subscribed_) {
    success_ = layer->OnIapSuccess += engine::Bind(this, &PackAlliesUI::OnIapSuccess);
    subscribed_ = true;
  }
  // A null pack still leaves the panel subscribed, but `OnIapSuccess` then ignores every event
  // because `bonusModel` is null.
  if (!bonus) return;
  if (const IAPMoneyController* layer = purchaseService.Get(); layer && lblPriceSale) {
    // Without a matching tariff the price text stays as it was.
    for (const std::shared_ptr<Tariff>& tariff : layer->AllPackageIAP)
      if (tariff && tariff->getProducId() == bonus->storePackName)
        lblPriceSale->text = MoneyController::PriceText(*tariff);
  }
  if (langDes) {
    langDes->text = DescriptionText(*bonus);
    langDes->alignment = engine::TextAnchor::MiddleLeft;
  }
}

void PackAlliesUI::BuyPackBonus() {
  IAPMoneyController* layer = purchaseService.Get();
  if (!bonusModel || !layer) return;
  layer->BuyConsumable(bonusModel->storePackName);
}

void PackAlliesUI::OnIapSuccess(std::shared_ptr<Tariff> tariff, IapPayout payout) {
  // The event also arrives for products sold elsewhere, so the store product id decides whether
  // this panel reacts.
  if (!bonusModel || !tariff || tariff->getProducId() != bonusModel->storePackName) return;
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
  shell::MainController::GetInstance()->ShowPopupAddMoney(payout.coins, payout.gems, payout.stamina, 0, "");
  if (AlliesPackControl* keeper = AlliesPackControl::GetInstance()) {
    // The ally comes from the pack shown: pack 205 gives ally 5.
    keeper->ShowBoughtAllies(AllyOfPack(bonusModel->packID));
  } else {
    engine::Log::Error("PackAlliesUI: no ally-pack popup to show the allies of pack " +
                       std::to_string(bonusModel->packID));
  }
}

void PackAlliesUI::ShowAlliesDetail() {
  // Works from the panel's own `packID`, so it doesn't depend on the catalogue lookup having
  // succeeded.
  const std::shared_ptr<data::CharacterModel> ally =
      data::GameDataManager::GetInstance()->GetAlliesHeroWithID(AllyOfPack(packID));
  shell::MainController::GetInstance()->ShowPopupAlliesDetail(ally);
}

}  // namespace game::shop
