#pragma once

#include <memory>
#include <string>

#include "game/data/database/BonusPackDBModel.h"

namespace game::shop {

/// The periods, in seconds, of one timed pack screen over its bonus-pack row.
struct PackPeriods {
  /// The first period (`numbOpen` 0).
  float first = 0;
  /// Every later period, as the period check starts it.
  float later = 0;
  /// The period the countdown starts when it runs out on screen.
  float atExpiry = 0;
};

/// What the timed pack screens share over a row of the bonus-pack table (`BonusPackManager`): the
/// period check that starts, reads and advances the row, and the whole-id test of the bought-pack
/// lists kept in the preferences. Main thread only.
class PackTimer {
 public:
  /// The period check: starts the first period now when the row has none, and answers the seconds
  /// left of the current one. A period that has run out (or a start that can't be read) restarts now
  /// with `periods.later` as the row's next period, once however many have passed; `expired` says so.
  /// The row is saved whenever it changes.
  struct Check {
    float remaining = 0;
    bool expired = false;
  };
  static Check CounterTimeReset(data::BonusPackDBModel& row, const PackPeriods& periods);

  /// The rollover: the current period ends and the next one starts now (`numbOpen` + 1). Not saved.
  static void StartNextPeriod(data::BonusPackDBModel& row);

  /// True when `packID` is one of the ids of `boughtList` (decimal ids joined by "#"). Whole ids are
  /// compared, so pack 46 is not bought because 146 is.
  static bool IsPackBought(const std::string& boughtList, int packID);
};

}  // namespace game::shop
