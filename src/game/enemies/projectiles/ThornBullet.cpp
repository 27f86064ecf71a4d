// Placeholder until the projectile work lands.
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
void ThornBullet::Start() {}
void ThornBullet::Update() {}
void ThornBullet::OnTriggerEnter2D(engine::Collider2D*) {}
void ThornBullet::SetDirection(engine::Vector3 dir) { direction = dir; }
void ThornBullet::ReturnToPool() {}
}  // namespace game::enemies
