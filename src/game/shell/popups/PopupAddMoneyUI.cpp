#include "game/shell/popups/PopupAddMoneyUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/services/MPHelper.h"

namespace game::shell {

namespace {

// Steps of one count: an amount is reached in at most this many.
constexpr int64_t kSteps = 10;

void ShowRow(engine::GameObject* row, int64_t amount) {
  if (row) row->SetActive(amount > 0);
}

void ShowAmount(engine::ui::Text* label, int64_t value) {
  if (label) label->text = "+" + services::MPHelper::FormatGameMoney(static_cast<double>(value));
}

}  // namespace

void PopupAddMoneyUI::SetAddMoney(int64_t coinsAmount, int64_t gemsAmount, int64_t staminaAmount,
                                  int64_t raidTicketAmount, const std::string& vipText) {
  ShowRow(coins.Get(), coinsAmount);
  ShowRow(gems.Get(), gemsAmount);
  ShowRow(stamina.Get(), staminaAmount);
  ShowRow(raidTicket.Get(), raidTicketAmount);
  for (const auto& label : {lblCoins, lblGems, lblStamina, lblRaidTicket}) {
    if (engine::ui::Text* text = label.Get()) text->text.clear();
  }
  for (const auto& label : lblVips) {
    if (engine::ui::Text* text = label.Get()) text->text = vipText;
  }
  // A new reward replaces the one being counted: two counts would write the same labels.
  StopAllRoutines();
  StartRoutine(CountUp(coinsAmount, gemsAmount, staminaAmount, raidTicketAmount));
}

engine::Routine PopupAddMoneyUI::CountUp(int64_t coinsAmount, int64_t gemsAmount, int64_t staminaAmount,
                                         int64_t raidTicketAmount) {
  co_await engine::Wait(kStartDelay);
  co_await CountTo(lblCoins, coinsAmount);
  co_await CountTo(lblGems, gemsAmount);
  co_await CountTo(lblStamina, staminaAmount);
  co_await CountTo(lblRaidTicket, raidTicketAmount);
  co_await engine::Wait(kCloseDelay);
  gameObject()->SetActive(false);
}

engine::Routine PopupAddMoneyUI::CountTo(engine::ObjectRef<engine::ui::Text> label, int64_t amount) {
  if (amount <= 0) co_return;
  const int64_t step = amount / kSteps + 1;
  int64_t value = 0;
  // One step a frame: the engine steps its physics once a frame, with no fixed step of its own.
  while (value < amount) {
    value = std::min(value + step, amount);
    ShowAmount(label.Get(), value);
    co_await engine::NextFrame();
  }
  ShowAmount(label.Get(), amount);
}

}  // namespace game::shell
