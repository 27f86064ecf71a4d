#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace game::battle {

/// The coin that flies from a dead enemy to the battle's coin counter: it rises, then flies straight
/// at constant speed, adds its value to the running driver when it arrives and is destroyed a moment
/// later. Game time. A coin lands once: when the battle's end lands it early, its flight stops and it
/// pays nothing more.
class EnemyCoin : public engine::ComponentOf<EnemyCoin> {
 public:
  /// The rise before the flight: world units and seconds.
  static constexpr float kRise = 2.0f;
  static constexpr float kRiseSeconds = 0.5f;
  /// Seconds of flight per whole world unit of distance.
  static constexpr float kSecondsPerUnit = 0.033f;
  /// The coin is destroyed this long after it arrived.
  static constexpr float kDestroyDelay = 0.3f;

  /// Starts the flight to `targetPosition` (world) with `coinValue` coins.
  void SetData(int32_t coinValue, engine::Vector3 targetPosition);
  /// Seconds of the straight flight from `from` to `to`: the whole units of their distance × 0.033.
  static float FlightSeconds(engine::Vector2 from, engine::Vector2 to);
  /// Lands the coin where it is: its flight stops and it goes. Returns its value for the caller to
  /// collect the first time, 0 once it has landed.
  int32_t Land();
  /// True once the coin has landed, by its flight or by `Land`.
  bool HasLanded() const { return landed_; }
  /// The coins it carries.
  int32_t GetCoinValue() const { return coinValue_; }

 private:
  /// The flight ended at the counter: its value is collected, the sound plays.
  void Arrive();
  /// Marks the coin landed and lets it go a moment later; its value.
  int32_t Settle();

  int32_t coinValue_ = 0;
  bool landed_ = false;
};

}  // namespace game::battle
