#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace game::battle {

/// The coin that flies from a dead enemy to the battle's coin counter: it rises, then flies straight
/// at constant speed, adds its value to the running driver when it arrives and is destroyed a moment
/// later. Game time.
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

 private:
  /// The coin arrived: its value is collected, the sound plays, the object goes.
  void Arrive(int32_t coinValue);
};

}  // namespace game::battle
