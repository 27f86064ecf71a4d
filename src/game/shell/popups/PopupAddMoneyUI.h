#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game::shell {

/// The reward counter: shows a row for each currency gained, counts each amount up in at most ten
/// steps, one currency after the other, and closes itself 1.5 s after the last one.
class PopupAddMoneyUI : public engine::ComponentOf<PopupAddMoneyUI> {
 public:
  /// Seconds before the first count starts.
  static constexpr float kStartDelay = 0.2f;
  /// Seconds the finished counts stay before the popup closes.
  static constexpr float kCloseDelay = 1.5f;

  /// Shows the rows whose amount is above 0 and hides the others, clears the amount labels, writes
  /// `vipText` into every VIP label and starts the count-up (a count still running is dropped). The
  /// popup must be active.
  void SetAddMoney(int64_t coinsAmount, int64_t gemsAmount, int64_t staminaAmount, int64_t raidTicketAmount,
                   const std::string& vipText);

  // The four reward rows and their amount labels (each may be absent).
  engine::ObjectRef<engine::GameObject> coins;
  engine::ObjectRef<engine::GameObject> gems;
  engine::ObjectRef<engine::GameObject> stamina;
  engine::ObjectRef<engine::GameObject> raidTicket;
  engine::ObjectRef<engine::ui::Text> lblCoins;
  engine::ObjectRef<engine::ui::Text> lblGems;
  engine::ObjectRef<engine::ui::Text> lblStamina;
  engine::ObjectRef<engine::ui::Text> lblRaidTicket;
  /// Labels that show the VIP text.
  std::vector<engine::ObjectRef<engine::ui::Text>> lblVips;

 private:
  engine::Routine CountUp(int64_t coinsAmount, int64_t gemsAmount, int64_t staminaAmount,
                          int64_t raidTicketAmount);
  engine::Routine CountTo(engine::ObjectRef<engine::ui::Text> label, int64_t amount);
};

}  // namespace game::shell
