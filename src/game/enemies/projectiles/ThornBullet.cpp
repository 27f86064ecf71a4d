#include "game/enemies/projectiles/ThornBullet.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/CastleIngameController.h"
#include "game/enemies/projectiles/ProjectileFlight.h"

namespace game::enemies {

void ThornBullet::Awake() {
  _templateStun = stun;
  _templateDpsDamage = dpsDamage;
  _templateDpsTime = dpsTime;
}

void ThornBullet::Start() { _transform = transform(); }

void ThornBullet::Update() {
  if (isHit) return;
  // Nowhere to fly: back to the pool rather than drifting on with a position that is not a number.
  if (_aimless || !ProjectileFlight::Advance(*_transform, speed, direction)) ReturnToPool();
}

void ThornBullet::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("Castle")) {
    auto* castle = other->GetComponent<battle::CastleIngameController>();
    if (!castle)
      throw std::logic_error("ThornBullet \"" + name() + "\": the object \"" + other->name() +
                             "\" tagged \"Castle\" has no castle");
    castle->EnemyAttack(*this);
    ReturnToPool();
    if (!exploreObj.empty()) ProjectileFlight::Explode(exploreObj, *gameObject());
  } else if (other->CompareTag("Boder")) {
    ReturnToPool();
  }
}

void ThornBullet::SetDirection(engine::Vector3 dir) {
  isHit = false;
  _transform = transform();
  stun = _templateStun;
  dpsDamage = _templateDpsDamage;
  dpsTime = _templateDpsTime;
  _aimless = !ProjectileFlight::Aim(dir, velocity, direction);
  if (!_aimless) ProjectileFlight::FaceAlong(*_transform, direction);
}

void ThornBullet::ReturnToPool() {
  ProjectileFlight::ReturnToPool(gameObject());
  isHit = true;
}

}  // namespace game::enemies
