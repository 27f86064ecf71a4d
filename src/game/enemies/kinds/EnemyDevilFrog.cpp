#include "game/enemies/kinds/EnemyDevilFrog.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/CastleIngameController.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {

namespace {

// The hop dust is drawn where the foot dust is: just over the shadow, under the figure.
constexpr int kDustOrder = 9;

// One puff of dust at the frog's feet, hidden until a hop shows it (switching it on plays it).
engine::ParticleSystem* AddHopDust(engine::GameObject& root, const char* name) {
  engine::GameObject* dust = battle::BattleTemplates::AddChild(root, name, {0.0f, 0.05f});
  auto* particles = dust->AddComponent<engine::ParticleSystem>();
  particles->loop = false;
  particles->duration = 0.3f;
  particles->rateOverTime = 0.0f;
  particles->bursts = {{0.0f, 6, 0.0f}};
  particles->startLifetime = 0.45f;
  particles->startSpeed = 0.9f;
  particles->startSize = 0.14f;
  particles->startColor = engine::Color::FromBytes(150, 170, 110, 160);
  particles->shapeRadius = 0.25f;
  particles->maxParticles = 12;
  particles->sortingOrder = kDustOrder;
  dust->SetActive(false);
  return particles;
}

void Hide(const engine::ObjectRef<engine::ParticleSystem>& dust) {
  if (dust && dust->gameObject()->activeSelf()) dust->gameObject()->SetActive(false);
}

}  // namespace

void EnemyDevilFrog::CheckTemplate(const KindTemplateCheck& check, const EnemyDevilFrogTemplate& section) {
  check.RequireProjectile("_bulletPrefab", section._bulletPrefab);
  if (section._stepToAttack < 1) check.Fail("_stepToAttack", "a frog hops at least once between two shots");
  check.RequireNotNegative("_distanceToStopMove", section._distanceToStopMove);
}

void EnemyDevilFrog::BuildTemplate(EnemyDevilFrog& kind, const KindTemplateBuild& build,
                                   const EnemyDevilFrogTemplate& section) {
  kind._bulletPrefab = section._bulletPrefab;
  kind._stepToAttack = section._stepToAttack;
  kind._distanceToStopMove = section._distanceToStopMove;
  kind.footBegin = AddHopDust(build.root, "FootBegin");
  kind.footEnd = AddHopDust(build.root, "FootEnd");
}

void EnemyDevilFrog::EnemyMove() {
  if (_moveObj) {
    _moveObj->isMove = true;
    _moveObj->enabled = true;
  }
  enemyStatus = EnemyStatus::Moving;
  const battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
  _castleObj = castle ? castle->gameObject() : nullptr;
  if (skeletonAnimation) skeletonAnimation->timeScale = 1.0f;
  // Out of a battle there is nothing to hop toward.
  if (!_castleObj) return;
  const float d = engine::Vector2::Distance(transform()->position(), _castleObj->transform()->position());
  // A shot in progress finishes; the routine that started it goes on after it.
  if (_isAttacking) return;
  if (!gameObject()->activeInHierarchy()) return;
  if (frogMoveEnumerator) StopRoutine(frogMoveEnumerator);
  if (d > _distanceToStopMove) {
    frogMoveEnumerator = StartRoutine(FrogMove());
  } else {
    // Only the hop routine repeats shots: a frog that starts this close shoots once and stays.
    StartRoutine(DoAttack());
  }
}

void EnemyDevilFrog::OnDisable() {
  if (frogMoveEnumerator) StopRoutine(frogMoveEnumerator);
  _isAttacking = false;
}

engine::Routine EnemyDevilFrog::FrogMove() {
  for (;;) {
    if (!_castleObj) co_return;
    const float castleY = _castleObj->transform()->position().y;
    const float dy = std::fabs(transform()->position().y - castleY);
    if (dy <= _distanceToStopMove) {
      // Near the castle: shoot again and again.
      const bool shooting = CanShoot();
      co_await DoAttack();
      // A frog off screen or hidden spends no shot and looks again on the next frame.
      if (!shooting) co_await engine::NextFrame();
      continue;
    }
    if (!MayHop()) {
      // Stunned, the battle not in play, or held at the castle: no hop and no shot.
      Hide(footBegin);
      Hide(footEnd);
      co_await engine::Wait(kHeldPollSeconds);
      continue;
    }
    Hop(castleY);
    const float scale = skeletonAnimation ? skeletonAnimation->timeScale : 1.0f;
    co_await engine::Wait(scale * AnimationDuration(move) + kAfterHopSeconds - kTakeOffSeconds);
    _stepCount += 1;
    if (_stepCount < _stepToAttack) {
      if (engine::AnimationState* state = skeletonAnimation ? skeletonAnimation->state() : nullptr)
        state->AddEmptyAnimation(0, 0.0f, 0.0f);
      co_await engine::Wait(kBetweenHopsSeconds);
    } else {
      co_await DoAttack();
      _stepCount = 0;
    }
  }
}

void EnemyDevilFrog::Hop(float castleY) {
  if (footEnd) footEnd->gameObject()->SetActive(false);

  const engine::Vector2 at = transform()->position();
  const float speed = _curEnemy ? _curEnemy->speed : 0.0f;
  float scale = skeletonAnimation ? skeletonAnimation->timeScale : 1.0f;
  float landingY = at.y - speed * scale * AnimationDuration(move) / kHopDivisor;
  // A hop never ends on the castle's wall.
  if (landingY < castleY + kLandingClearance) landingY += kLandingClearance;

  // The attack first, so the move animation starts over even when the last hop's still shows.
  SetAnimation(attack, 1.0f, false);
  SetAnimation(move, 1.0f, false);

  if (footBegin) {
    engine::ObjectRef<engine::ParticleSystem> dust = footBegin;
    engine::Transform* dustAt = footBegin->transform();
    engine::Tween::DOMove(dustAt, dustAt->position(), kTakeOffSeconds).OnComplete([dust] {
      if (dust) dust->gameObject()->SetActive(true);
    });
  }

  scale = skeletonAnimation ? skeletonAnimation->timeScale : 1.0f;
  engine::Tween::DOMove(transform(), {at.x, landingY}, scale * AnimationDuration(move) - kFlightShorterBy)
      .SetDelay(kTakeOffSeconds)
      .OnComplete([this] {
        if (footEnd) {
          footEnd->gameObject()->SetActive(true);
          if (footBegin) footBegin->gameObject()->SetActive(false);
        }
        if (MayHop() && skeletonAnimation && skeletonAnimation->state())
          skeletonAnimation->state()->AddEmptyAnimation(0, 0.0f, kLandPoseDelay);
      });
}

engine::Routine EnemyDevilFrog::DoAttack() {
  if (!CanShoot()) co_return;
  _isAttacking = true;
  SetAnimation(move, 1.0f, false);
  SetAnimation(attack, 1.0f, false);
  co_await engine::Wait(kSpitSeconds);
  // A frog killed during the wind-up keeps the flag until its object is switched off.
  if (enemyStatus == EnemyStatus::Die) co_return;
  Spit();
  co_await engine::Wait(AnimationDuration(attack) - kSpitSeconds);
  co_await engine::Wait(kAfterShotSeconds);
  _isAttacking = false;
}

bool EnemyDevilFrog::CanShoot() const { return _isShowOnScene && !_isInvisable; }

bool EnemyDevilFrog::MayHop() const { return _moveObj && _moveObj->isActiveAndEnabled() && _moveObj->isMove; }

void EnemyDevilFrog::Spit() {
  SpawnShot(engine::PoolManager::Get(kBulletPool), _bulletPrefab, transform()->position(),
            {0.0f, -1.0f, 0.0f});
}

}  // namespace game::enemies
