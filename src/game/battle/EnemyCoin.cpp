/*
 * Moves a dead enemy's coin to the counter and makes sure its value is handed out once. SetData
 * starts a rise and a straight flight whose end runs Arrive, while Land cuts that flight short.
 * Both go through Settle, which sets the landed flag they test first. Arrive pays the driver
 * itself; Land leaves that to its caller.
 */
#include "game/battle/EnemyCoin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/services/SoundManager.h"

namespace game::battle {

float EnemyCoin::FlightSeconds(engine::Vector2 from, engine::Vector2 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  // The distance is cut to whole units before scaling: an offset of (3, 4) takes 5 × 0.033 = 0.165
  // s, and one shorter than a unit takes 0 s.
  return std::floor(std::sqrt(dx * dx + dy * dy)) * kSecondsPerUnit;
}

void EnemyCoin::SetData(int32_t coinValue, engine::Vector3 targetPosition) {
  engine::Transform* coin = transform();
  const engine::Vector2 from = coin->position();
  const engine::Vector2 target{targetPosition.x, targetPosition.y};
  const float flight = FlightSeconds(from, target);
  coinValue_ = coinValue;
  landed_ = false;
  engine::Tween::Kill(coin);
  engine::Tween::Sequence()
      .Append(engine::Tween::DOMoveY(coin, from.y + kRise, kRiseSeconds).SetEase(engine::Ease::OutQuart))
      .Append(engine::Tween::DOMove(coin, target, flight).SetEase(engine::Ease::Linear))
      .SetTarget(gameObject())
      .OnComplete([this] { Arrive(); });
}

int32_t EnemyCoin::Land() {
  if (landed_) return 0;
  // Its flight would otherwise reach the counter and pay a second time.
  engine::Tween::Kill(transform());
  return Settle();
}

void EnemyCoin::Arrive() {
  if (landed_) return;
  const int32_t value = Settle();
  if (EnemyWaveManager* driver = EnemyWaveManager::Instance()) driver->CollectMoney(value);
  services::SoundManager::GetInstance()->PlaySound(services::SoundManager::CoinInGame, 1.0f);
}

int32_t EnemyCoin::Settle() {
  landed_ = true;
  // The coin is not taken back by its pool: it is gone once it has landed.
  engine::Destroy(gameObject(), kDestroyDelay);
  return coinValue_;
}

}  // namespace game::battle
