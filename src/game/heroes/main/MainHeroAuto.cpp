/*
 * Runs the main hero's automatic attack from a frame tick. On an acting frame of a battle in play,
 * Update refreshes the target from the range list when its timer is spent, checks that the target
 * can still be hit, and hands the hero's place a direction and the target's stun mark. The target
 * and the timer carry over between frames, and the acting frames are counted from the one Awake
 * noted.
 */
#include "game/heroes/main/MainHeroAuto.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Drawable2D.h"
#include "game/battle/GamePlayController.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/main/ListEnemyOnRange.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/services/PlayerPreferDefined.h"

namespace game::heroes {

// The null test comes first because the later tests read the enemy; Update relies on this and
// passes whatever the target reference holds, empty or not.
bool MainHeroAuto::IsUsable(const enemies::Enemy* enemy) {
  if (enemy == nullptr || !enemy->gameObject()->activeSelf()) return false;
  const engine::Collider2D* collider = enemy->GetCollider();
  if (collider == nullptr || !collider->isActiveAndEnabled()) return false;
  if (enemy->_isInvisable) return false;
  return enemy->enemyStatus != enemies::Enemy::EnemyStatus::Die &&
         enemy->enemyStatus != enemies::Enemy::EnemyStatus::Invisible;
}

void MainHeroAuto::Awake() { _wakeFrame = engine::Time::frameCount(); }

bool MainHeroAuto::ActsThisFrame() const {
  // An interval that is not a whole positive count of frames cannot divide the frame number.
  if (interval <= 0) return true;
  // Woken on frame 100 with an interval of 3, it acts on frames 100, 103, 106 and so on.
  return (engine::Time::frameCount() - _wakeFrame) % interval == 0;
}

void MainHeroAuto::PickTarget() {
  targetEnemy = enemyOnRange ? enemyOnRange->NearestTo(*gameObject(), true) : nullptr;
}

engine::Vector2 MainHeroAuto::AimPoint(const enemies::Enemy& enemy) {
  const engine::Drawable2D* body = enemy._meshRenderer.Get();
  if (body == nullptr) body = enemy.skeletonAnimation.Get();
  if (body == nullptr) body = enemy.GetComponent<engine::Drawable2D>();
  return body != nullptr ? body->bounds().center : enemy.transform()->position();
}

void MainHeroAuto::Update() {
  if (!ActsThisFrame() || !autoAttack) return;
  const battle::GamePlayController* game = gamePlayController.Get();
  if (game == nullptr || game->gameStatus != battle::GameStatus::Play) return;

  // The timer runs only on acting frames, so the re-pick period stretches with the interval.
  if (_tempTime <= 0.0f) {
    PickTarget();
    _tempTime = _delayTimeFindEnemy;
  } else {
    _tempTime -= engine::Time::deltaTime();
  }

  enemies::Enemy* target = targetEnemy.Get();
  if (!IsUsable(target)) {
    // The timer keeps its remaining time here, and the replacement is attacked on a later acting
    // frame at the earliest, once it has passed IsUsable itself.
    PickTarget();
    return;
  }
  MainHeroIngame* place = _mainHeroIngame.Get();
  // The hero aims at the target's stun mark; a target without one gives it nothing to aim at.
  if (place == nullptr || !gun || !target->stunObj) return;
  // Not normalised: its length is the distance from the gun to the aim point.
  const engine::Vector2 direction = AimPoint(*target) - gun->transform()->position();
  place->Attack(direction, target->stunObj.Get());
}

void MainHeroAuto::OnChangeAutoAttack() {
  autoAttack = !autoAttack;
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::AutoAttack, autoAttack ? 1 : 0);
  engine::PlayerPrefs::Save();
}

}  // namespace game::heroes
