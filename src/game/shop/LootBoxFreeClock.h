#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace game::data {
struct PlayerDataModel;
}

namespace game::shop {

/// The player's free daily loot boxes: how many of each kind are left today (the coin kind's five and
/// the gem kind's one, given back by the daily reset) and when the last one was opened, which starts
/// that kind's cool-down. Main thread only.
struct LootBoxFreeClock {
  using TimePoint = engine::Clock::TimePoint;

  /// Free openings of the kind left today (`gemLootBox` for the gem kind, else `coinLootBox`).
  static int Left(const data::PlayerDataModel& player, bool gemKind);
  /// Seconds of a `coolDown` that are still to run at `now` after the last free opening of the kind;
  /// 0 when it has run out, and when no time is stored or the stored text cannot be read. A stored
  /// time later than `now` (the device clock was set back) waits at most one whole cool-down.
  static int SecondsLeft(const data::PlayerDataModel& player, bool gemKind, int coolDown, TimePoint now);
  /// Takes one free opening of the kind and stores `now` as its last one. The row is not saved.
  static void Take(data::PlayerDataModel& player, bool gemKind, TimePoint now);
};

}  // namespace game::shop
