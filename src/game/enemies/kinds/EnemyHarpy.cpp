#include "game/enemies/kinds/EnemyHarpy.h"

#include <optional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/battle/CastleIngameController.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyBuff.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/CastleDistance.h"

namespace game::enemies {

void EnemyHarpy::CheckTemplate(const KindTemplateCheck& check, const EnemyHarpyTemplate& section) {
  check.RequireNotNegative("_distanceToAttack", section._distanceToAttack);
}

void EnemyHarpy::BuildTemplate(EnemyHarpy& kind, const KindTemplateBuild& build,
                               const EnemyHarpyTemplate& section) {
  (void)build;
  kind._distanceToAttack = section._distanceToAttack;
}

void EnemyHarpy::Update() {
  if (_reachToAttack || !_moveObj || !_moveObj->enabled) return;
  const std::optional<float> distance = DistanceToCastle(*this);
  if (distance && *distance <= _distanceToAttack) PrepareForAttack();
}

void EnemyHarpy::PrepareForAttack() {
  _reachToAttack = true;
  if (_moveObj) _moveObj->enabled = false;
  StartRoutine(DoAttack());
}

engine::Routine EnemyHarpy::DoAttack() {
  // Neither the stun, the hit points nor the battle's state are looked at: only the death, which
  // stops every routine of the harpy, ends the loop.
  enemyStatus = EnemyStatus::Attack;
  _oldPosition = transform()->position();
  battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
  // Out of a battle there is nothing to swoop on.
  if (!castle) co_return;
  SetAnimation(move, kDiveWingRate, true);
  engine::Tween::DOMoveY(transform(), castle->transform()->position().y + kAboveCastle, kDiveSeconds);
  co_await engine::Wait(kDiveSeconds);

  SetAnimation(attack, 1.0f, false);
  co_await engine::Wait(AnimationDuration(attack) - kStrikeBeforeEnd);

  castle = battle::CastleIngameController::GetInstance();
  if (castle && _curEnemy) castle->EnemyAttack(_curEnemy->damage, 0.0f);
  co_await engine::Wait(kAfterStrikeSeconds);

  SetAnimation(move, 1.0f, true);
  engine::Tween::DOMoveY(transform(), _oldPosition.y, kDiveSeconds);
  co_await engine::Wait(kDiveSeconds);

  StartRoutine(DoIdle());
}

engine::Routine EnemyHarpy::DoIdle() {
  enemyStatus = EnemyStatus::Idle;
  SetAnimation(move, 1.0f, true);
  co_await engine::Wait(kHoverSeconds);
  StartRoutine(DoAttack());
}

void EnemyHarpy::OnTriggerEnter2D(engine::Collider2D* other) {
  // The castle's contact starts nothing: the harpy strikes only from its swoops.
  if (!other || !other->CompareTag("EnemyBuff")) return;
  const auto* area = other->GetComponent<EnemyBuff>();
  if (!area) return;
  for (BuffInfo& held : _listBuff) {
    if (held.EnemyId == area->buffInfo.EnemyId) {
      ++held.Stack;
      return;
    }
  }
  // Its own copy, as every enemy holds, so leaving the area counts down this harpy's stack only.
  // Flying over the area, it shows no armour icon.
  BuffInfo& added = _listBuff.emplace_back(area->buffInfo);
  added.Stack = 1;
}

void EnemyHarpy::EnemyDie(engine::Vector2 direction) {
  StopAllRoutines();
  Enemy::EnemyDie(direction);
}

void EnemyHarpy::ResetFromPool() {
  _reachToAttack = false;
  Enemy::ResetFromPool();
}

}  // namespace game::enemies
