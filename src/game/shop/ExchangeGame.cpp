/*
 * Sells stamina, raid tickets and coins for gems. Each exchange method packs price and goods into
 * an Offer, Ask checks the balance and puts the question, and on yes Pay checks the balance again,
 * then charges and grants in one save. The callback holds its own copy of the Offer, so Pay reads
 * nothing from the popup, whose amounts may have changed by then. ShowZoneLabels sets the stamina
 * amount and the labels from the player's zone at each show, and must run before stamina is sold.
 */
#include "game/shop/ExchangeGame.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/CurrencyDestination.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/services/MPHelper.h"
#include "game/services/SoundManager.h"
#include "game/shell/app/MainController.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/popups/PopupController.h"
#include "platform/Analytics.h"

namespace game::shop {
namespace {

using services::MPHelper;

std::string Localized(const char* key) { return services::Lang::getInstance()->getString(key); }

void SetText(const engine::ObjectRef<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

std::string Plus(int64_t amount) { return "+" + MPHelper::FormatGameMoney(static_cast<double>(amount)); }

// A wallet holds 32 bits: more is the most it can take, never wrapped around.
int Saturated(int64_t amount) {
  // Callers add in 64 bits before the cut: 2147483600 + 100 arrives whole and becomes 2147483647,
  // and a negative amount becomes 0.
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}

// The player row; null before the player's data is loaded (a popup opened on its own).
data::PlayerDataModel* Wallet() {
  const std::shared_ptr<data::PlayerManager>& manager = data::PlayerManager::_instance;
  return manager ? manager->_playerdata.get() : nullptr;
}

// The zone the offers are priced for: the player's, or the first before a player is loaded.
int Zone() {
  const data::PlayerDataModel* wallet = Wallet();
  return wallet ? wallet->zoneID : 1;
}

void RefreshCurrencyBar() {
  if (data::ScreenRefresh::updatePlayerData) data::ScreenRefresh::updatePlayerData();
}

// The question and the alert come over the exchange popup, which sits above them among the app-wide
// popups.
void BringToFront(const engine::ObjectRef<engine::GameObject>& popup) {
  if (engine::GameObject* shown = popup.Get()) shown->transform()->SetAsLastSibling();
}

void ShowNoGem() {
  shell::MainController* app = shell::MainController::GetInstance();
  app->ShowAlertNoGem("", "");
  BringToFront(app->popupNoGem);
}

// Runs on either answer. A confirm popup that is absent or already hidden is left alone, so
// calling this once too often does nothing.
void CloseConfirm() {
  engine::GameObject* confirm = shell::MainController::GetInstance()->popupConfirm.Get();
  if (!confirm || !confirm->activeSelf()) return;
  if (auto* popup = confirm->GetComponent<shell::PopupController>()) {
    popup->ClosePopup();
  } else {
    confirm->SetActive(false);
  }
}

}  // namespace

int64_t ExchangeGame::CoinAmount(int index, int zone) const {
  // at() throws for an index outside the list, a negative one included, so callers check the range
  // first.
  const int64_t base = coins.at(static_cast<size_t>(index));
  // The factor jumps from 1 to 3 between zones 1 and 2. Offer 0 gives 2000 coins in zone 1, 2000 *
  // 3 = 6000 in zone 2 and 8000 in zone 3.
  return zone <= 1 ? base : base * (static_cast<int64_t>(zone) + 1);
}

void ExchangeGame::OnEnable() { ShowZoneLabels(); }

void ExchangeGame::Start() {
  // OnEnable has run by now, so stamina already holds the zone's amount, not the field's initial
  // 100.
  if (staminaUI) staminaUI->SetExchangeData(stamina, staminaGem);
  if (raidTicketUI) raidTicketUI->SetExchangeData(raidTicket, raidTicketGem);
  // The three lists are filled separately and may differ in length; only rows that have an amount,
  // a price and a widget are set.
  const size_t rows = std::min({coins.size(), coinsGems.size(), coinsUI.size()});
  for (size_t i = 0; i < rows; ++i) {
    if (coinsUI[i]) coinsUI[i]->SetExchangeData(coins[i], coinsGems[i]);
  }
  // The rows were just given the base coin amounts. Setting the labels again afterwards lets the
  // zone's amounts stand wherever a row and lblCoins share a text.
  ShowZoneLabels();
}

void ExchangeGame::ShowZoneLabels() {
  const int zone = Zone();
  // Computed from the constant, not from the old value, so showing the popup repeatedly does not
  // compound it: zone 3 gives 300 each time.
  stamina = kStaminaPerZone * zone;
  SetText(lblStamina, Plus(stamina));
  // In zone 1 the coin amounts equal the base that Start puts in the rows, so these labels need no
  // change.
  if (zone > 1) {
    const size_t labels = std::min(coins.size(), lblCoins.size());
    for (size_t i = 0; i < labels; ++i) SetText(lblCoins[i], Plus(CoinAmount(static_cast<int>(i), zone)));
  }
  SetText(langRaidTicket, Localized("raid_ticket"));
  SetText(langSmallCoins, Localized("small_coins"));
  SetText(langMediumCoins, Localized("medium_coins"));
  SetText(langBigCoins, Localized("big_coins"));
}

void ExchangeGame::ExchangeStamina() {
  // Goods not named here stay 0, and Pay then adds nothing for them.
  const Offer offer{.gems = staminaGem, .stamina = stamina};
  Ask(offer, "Buy " + std::to_string(stamina) + " stamina with price " + std::to_string(staminaGem) + " gem?",
      "Buy");
}

void ExchangeGame::ExchangeRaidTicket() {
  const Offer offer{.gems = raidTicketGem, .raidTickets = raidTicket};
  Ask(offer,
      MPHelper::FormatArgs(Localized("buy_raid_ticket_msg"), std::to_string(raidTicket),
                           std::to_string(raidTicketGem)),
      Localized("buy"));
}

void ExchangeGame::ExchangeCoins(int index) {
  // Tested before the range check, which would refuse -1 as a missing offer.
  if (index == kDeveloperGift) {
    if (shell::DevTools::Enabled()) {
      GiveDeveloperGift();
    } else {
      engine::Log::Error("ExchangeGame: the developer's gift is for developer builds only; nothing given");
    }
    return;
  }
  // The shorter list sets the limit, because an offer takes its amount from one and its price from
  // the other. This check also keeps CoinAmount's at() from throwing.
  if (index < 0 || static_cast<size_t>(index) >= std::min(coins.size(), coinsGems.size())) {
    engine::Log::Error("ExchangeGame: there is no coin offer " + std::to_string(index));
    return;
  }
  // Only the coins grow with the zone, the price does not: offer 1 in zone 2 gives 20000 * 3 =
  // 60000 coins for 100 gems.
  const Offer offer{.gems = coinsGems[static_cast<size_t>(index)], .coins = CoinAmount(index, Zone())};
  Ask(offer,
      MPHelper::FormatArgs(Localized("buy_coins_msg"), std::to_string(offer.coins),
                           std::to_string(offer.gems)),
      Localized("buy"));
}

void ExchangeGame::Ask(const Offer& offer, const std::string& question, const std::string& yesLabel) {
  const data::PlayerDataModel* wallet = Wallet();
  if (!wallet) {
    engine::Log::Error("ExchangeGame: no player is loaded; nothing is exchanged");
    return;
  }
  shell::MainController* app = shell::MainController::GetInstance();
  // A balance equal to the price is enough.
  if (wallet->diamond < offer.gems) {
    ShowNoGem();
    return;
  }
  // The goods are the ones the question names, whatever the popup shows by the time of the answer.
  app->ShowPopupConfirm(
      "", question, yesLabel, [offer] { Pay(offer); }, [] { CloseConfirm(); });
  BringToFront(app->popupConfirm);
}

void ExchangeGame::Pay(const Offer& offer) {
  // The question goes away before any return below, so the no-gem alert does not come up along
  // with it.
  CloseConfirm();
  if (!Wallet()) return;
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel& wallet = *manager->_playerdata;
  // Gems spent elsewhere while the question was up (another popup, a purchase) can't pay now.
  if (wallet.diamond < offer.gems) {
    ShowNoGem();
    return;
  }
  {
    // The charge and the goods are one save of the player row: both reach the file or neither does.
    data::PlayerManager::SaveBatch batch(*manager);
    // The sum is widened to 64 bits because two 32-bit amounts could overflow before Saturated
    // sees the result.
    wallet.stamina = Saturated(static_cast<int64_t>(wallet.stamina) + offer.stamina);
    wallet.raidTicket = Saturated(static_cast<int64_t>(wallet.raidTicket) + offer.raidTickets);
    if (offer.coins > 0) wallet.IncreaseMoney(Saturated(offer.coins), data::CurrencyDestination::Others);
    // The balance check above guarantees that the charge does not take the gems below 0.
    wallet.DecreaseDiamond(Saturated(offer.gems), data::CurrencyDestination::Others);
    manager->SavePlayerData();
  }
  RefreshCurrencyBar();
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::OpenBox, 1.0f);
  shell::MainController::GetInstance()->ShowPopupAddMoney(offer.coins, 0, offer.stamina, offer.raidTickets,
                                                          "");
  // Stamina and ticket exchanges leave coins at 0 and are not logged.
  if (offer.coins > 0) {
    platform::Analytics::Get().LogEvent(
        "exchange_coin", {{"gem", std::to_string(offer.gems)}, {"coins", std::to_string(offer.coins)}});
  }
}

// Does not test for the developer tools itself: ExchangeCoins does so before calling, and any new
// caller has to do the same.
void ExchangeGame::GiveDeveloperGift() {
  if (!Wallet()) return;
  data::PlayerManager* manager = data::PlayerManager::GetInstance();
  data::PlayerDataModel& wallet = *manager->_playerdata;
  {
    data::PlayerManager::SaveBatch batch(*manager);
    wallet.IncreaseDiamond(kDeveloperGems, data::CurrencyDestination::Others);
    wallet.IncreaseMoney(kDeveloperCoins, data::CurrencyDestination::Others);
    wallet.stamina = Saturated(static_cast<int64_t>(wallet.stamina) + kDeveloperStamina);
    manager->SavePlayerData();
  }
  shell::MainController::GetInstance()->ShowPopupAddMoney(kDeveloperCoins, kDeveloperGems, kDeveloperStamina,
                                                          0, "");
  RefreshCurrencyBar();
}

}  // namespace game::shop
