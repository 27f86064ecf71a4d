/*
 * Ends a stone's flight: contact with the castle or the field's edge sets `isHit`, then either
 * despawns the stone at once or runs `HitTarget`, which swaps the effects and leaves `Despawn` to
 * a timer. Other contacts change nothing.
 */
#include "game/enemies/projectiles/GolemStone.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/CastleIngameController.h"

namespace game::enemies {

namespace {
/// Where a stone back in the pool waits, well out of the field.
constexpr engine::Vector2 kParkedPosition{-20.0f, -20.0f};
}  // namespace

void GolemStone::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag("Castle")) {
    isHit = true;
    auto* castle = other->GetComponent<battle::CastleIngameController>();
    if (!castle)
      throw std::logic_error("GolemStone \"" + name() + "\": the object \"" + other->name() +
                             "\" tagged \"Castle\" has no castle");
    castle->EnemyAttack(*this);
  } else if (other->CompareTag("Boder")) {
    isHit = true;
  } else {
    return;
  }
  if (_useHitEffect) {
    HitTarget();
  } else {
    Despawn();
  }
}

void GolemStone::SetDirection(engine::Vector3 dir) {
  // The string must match the name `HitTarget` passes to `Invoke`, or the old timer would stay
  // pending.
  CancelInvoke("Despawn");
  ThornBullet::SetDirection(dir);
}

void GolemStone::HitTarget() {
  if (_projectileEffect) _projectileEffect->SetActive(false);
  if (_hitEffect) _hitEffect->SetActive(true);
  // The stone stays where it hit meanwhile: `isHit` holds its flight.
  Invoke("Despawn", _hitDuration, [this] { Despawn(); });
}

void GolemStone::Despawn() {
  // Undoes the swap made by `HitTarget`, so the next flight begins with its flight effect showing;
  // without a swap it changes nothing visible.
  if (_projectileEffect) _projectileEffect->SetActive(true);
  if (_hitEffect) _hitEffect->SetActive(false);
  ReturnToPool();
  transform()->SetLocalPosition(kParkedPosition);
}

}  // namespace game::enemies
