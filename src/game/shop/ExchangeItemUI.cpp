/*
 * Writes an offer row's amount and gem price into its two labels, passing over a label that isn't
 * set.
 */
#include "game/shop/ExchangeItemUI.h"

#include "game/services/MPHelper.h"

namespace game::shop {

void ExchangeItemUI::SetExchangeData(int64_t amount, int64_t gem) {
  if (lblAmount) lblAmount->text = "+" + services::MPHelper::FormatGameMoney(static_cast<double>(amount));
  if (lblGem) lblGem->text = services::MPHelper::FormatGameMoney(static_cast<double>(gem));
}

}  // namespace game::shop
