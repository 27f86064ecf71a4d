// What the black market's cell and detail popup share when they sell: the balance checks with their
// alerts, the question, and the payment that takes the price, grants the offer and refills its slot in
// one transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/records/BlackMarketModel.h"

namespace game::shop::blackmarket {

/// A price in one currency.
struct Price {
  int32_t amount = 0;
  bool coins = false;
};

/// The price of an offer for the present player (see `ItemBlackMarketUI::OfferPrice`).
Price OfferPrice(const data::BlackMarketItemModel& entry);
/// The price of the next extra slot of a row owning `slotsBought`; none (amount −1) past the last.
Price SlotPrice(const data::BlackMarketModel& table, int slotsBought);

/// True when the present player holds `price`; otherwise shows the not-enough-coins or not-enough-gems
/// alert and answers false.
bool CanPay(const Price& price);
/// The confirm popup: no title, `question`, "buy" on yes; no closes it and does nothing else.
void Ask(const std::string& question, std::function<void()> onYes);
/// The question of an offer: "buy_item_coins_msg" or "buy_item_gem_msg" with the price.
std::string OfferQuestion(const Price& price);

/// The yes of a purchase: checks the balance again (spent elsewhere while the question was up: the
/// alert, nothing taken, false); else, in one transaction, takes `price` (destination `BlackMarket`),
/// runs `grant` and `refill`, saves the player row; then closes the question, refreshes the currency
/// bar and plays the opening sound. True when paid. A transaction that fails takes nothing: the player
/// row and the black-market row are put back as they were, the failure logged, false.
bool Pay(const Price& price, const std::function<void()>& grant, const std::function<void()>& refill);

/// Closes the app-wide confirm popup when it is shown.
void CloseConfirm();

}  // namespace game::shop::blackmarket
