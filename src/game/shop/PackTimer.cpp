#include "game/shop/PackTimer.h"

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/core/Clock.h"
#include "game/data/database/TimeText.h"
#include "game/shop/BonusPackManager.h"

namespace game::shop {
namespace {

using data::TimeText;

void Save(const data::BonusPackDBModel& row) { BonusPackManager::GetInstance()->SaveBonusPackDBModel(row); }

}  // namespace

PackTimer::Check PackTimer::CounterTimeReset(data::BonusPackDBModel& row, const PackPeriods& periods) {
  const engine::Clock::TimePoint now = engine::Clock::Now();
  if (row.timeOpen.empty()) {
    row.timeOpen = TimeText::FormatDateTime(now);
    row.numbOpen = 0;
    Save(row);
  }
  const float period = row.numbOpen == 0 ? periods.first : periods.later;
  Check check;
  // A start that can't be read counts as run out, so the row moves on rather than sticking.
  if (const std::optional<engine::Clock::TimePoint> started = TimeText::ParseStoredDateTime(row.timeOpen)) {
    const float elapsed = std::chrono::duration<float>(now - *started).count();
    check.remaining = period - elapsed;
  }
  if (check.remaining <= 0) {
    // However long the player was away, the row advances by one period: the rotation moves on by one
    // pack, not by every period missed.
    StartNextPeriod(row);
    check.remaining = periods.later;
    check.expired = true;
    Save(row);
  }
  return check;
}

void PackTimer::StartNextPeriod(data::BonusPackDBModel& row) {
  row.timeOpen = TimeText::FormatDateTime(engine::Clock::Now());
  row.numbOpen += 1;
}

bool PackTimer::IsPackBought(const std::string& boughtList, int packID) {
  const std::string id = std::to_string(packID);
  std::string_view rest = boughtList;
  while (true) {
    const size_t mark = rest.find('#');
    if (rest.substr(0, mark) == id) return true;
    if (mark == std::string_view::npos) return false;
    rest.remove_prefix(mark + 1);
  }
}

}  // namespace game::shop
