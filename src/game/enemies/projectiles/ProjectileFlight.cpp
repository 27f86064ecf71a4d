#include "game/enemies/projectiles/ProjectileFlight.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"

namespace game::enemies {

namespace {
/// Degrees per radian, as the sprites' turn has always been worked out.
constexpr float kRadToDeg = 57.29578f;
/// The sprites are drawn pointing up, a quarter turn from the x axis.
constexpr float kSpriteUpOffset = 90.0f;
}  // namespace

bool ProjectileFlight::Aim(engine::Vector3 dir, float velocity, engine::Vector3& direction) {
  const float m = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  // A zero (or broken) aim has no way to point: scaling it would fill the flight with NaN.
  if (!std::isfinite(m) || m <= 0.0f) return false;
  direction = {dir.x / (m / velocity), dir.y / (m / velocity), dir.z};
  return true;
}

void ProjectileFlight::FaceAlong(engine::Transform& transform, engine::Vector3 direction) {
  transform.SetRotation(std::atan2(direction.y, direction.x) * kRadToDeg - kSpriteUpOffset);
}

bool ProjectileFlight::Advance(engine::Transform& transform, float speed, engine::Vector3 direction) {
  const engine::Vector2 p = transform.position();
  const float dt = engine::Time::deltaTime();
  const float nx = p.x + speed * dt * direction.x;
  const float ny = p.y + speed * dt * direction.y;
  if (std::isnan(nx) || std::isnan(ny)) return false;
  transform.SetPosition({nx, ny});
  return true;
}

void ProjectileFlight::ReturnToPool(engine::GameObject* projectile) {
  engine::SpawnPool* pool = engine::PoolManager::Get(kPool);
  if (!pool)
    throw std::logic_error(std::string("enemy projectile \"") + projectile->name +
                           "\": the scene has no pool \"" + kPool + "\" to go back to");
  pool->Despawn(projectile);
}

void ProjectileFlight::Explode(const std::string& templateName, const engine::GameObject& projectile) {
  if (templateName.empty())
    throw std::logic_error("enemy projectile \"" + projectile.name + "\": no explosion template is set");
  engine::GameObject* explosion =
      engine::Instantiate(templateName, nullptr, projectile.transform()->position());
  explosion->SetActive(true);
  engine::Destroy(explosion, kExplosionLifetime);
}

}  // namespace game::enemies
