/*
 * Reads and updates the free-opening count and the last-opening time of either box kind in the
 * player's row. Take writes the time as text, which SecondsLeft later parses to work out the wait.
 */
#include "game/shop/LootBoxFreeClock.h"

#include <algorithm>
#include <chrono>

#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/TimeText.h"

namespace game::shop {

int LootBoxFreeClock::Left(const data::PlayerDataModel& player, bool gemKind) {
  return gemKind ? player.gemLootBox : player.coinLootBox;
}

int LootBoxFreeClock::SecondsLeft(const data::PlayerDataModel& player, bool gemKind, int coolDown,
                                  TimePoint now) {
  const std::string& stored = gemKind ? player.timeGemLootBoxOpen : player.timeCoinLootBoxOpen;
  if (stored.empty()) return 0;
  const std::optional<TimePoint> last = data::TimeText::ParseStoredDateTime(stored);
  if (!last) return 0;
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(now - *last).count();
  if (since >= coolDown) return 0;
  // With a cool-down of 600, 200 seconds passed leave 400; a stored time 100 seconds ahead makes
  // since -100 and the difference 700, which is capped at 600.
  return static_cast<int>(std::min<long long>(coolDown, coolDown - since));
}

// Does not look at the count, so callers need Left above 0 first.
void LootBoxFreeClock::Take(data::PlayerDataModel& player, bool gemKind, TimePoint now) {
  const std::string when = data::TimeText::FormatDateTime(now);
  if (gemKind) {
    player.gemLootBox -= 1;
    player.timeGemLootBoxOpen = when;
  } else {
    player.coinLootBox -= 1;
    player.timeCoinLootBoxOpen = when;
  }
}

}  // namespace game::shop
