#include "game/heroes/main/AutoGunShot.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/GamePlayController.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/allies/AlliesHeroIngame.h"
#include "game/heroes/allies/SupportHeroInGameController.h"
#include "game/heroes/main/ListEnemyOnRange.h"

namespace game::heroes {
namespace {

/// Seconds between two looks while there is nothing to attack, and between attacks of an ally place
/// without a fighting ally.
constexpr float kIdlePoll = 1.0f;

}  // namespace

void AutoGunShot::Start() {
  // The first enabling, just before, already started the loop: one loop, never two.
  if (!_autoSelectEnemy.IsRunning()) _autoSelectEnemy = StartRoutine(AutoSelectEnemy());
}

void AutoGunShot::OnEnable() {
  StopRoutine(_autoSelectEnemy);
  _autoSelectEnemy = StartRoutine(AutoSelectEnemy());
}

void AutoGunShot::OnDisable() { StopRoutine(_autoSelectEnemy); }

bool AutoGunShot::IsUsable(const enemies::Enemy* enemy) {
  if (enemy == nullptr || !enemy->gameObject()->activeInHierarchy()) return false;
  const engine::Collider2D* collider = enemy->GetCollider();
  if (collider == nullptr || !collider->isActiveAndEnabled()) return false;
  return !enemy->_isInvisable && enemy->enemyStatus != enemies::Enemy::EnemyStatus::Invisible;
}

engine::Routine AutoGunShot::AutoSelectEnemy() {
  for (;;) {
    const battle::GamePlayController* game = gamePlayController.Get();
    AlliesHeroIngame* place = _alliesHeroIngame.Get();
    const bool play = game != nullptr && game->gameStatus == battle::GameStatus::Play;
    if (!play || !enemyOnRange || enemyOnRange->listEnemy.empty() || place == nullptr) {
      co_await engine::Wait(kIdlePoll);
      continue;
    }

    if (IsUsable(targetEnemy.Get())) {
      place->Attack(targetEnemy.Get());
    } else {
      targetEnemy = enemyOnRange->NearestTo(*gameObject(), false);
      if (IsUsable(targetEnemy.Get())) place->Attack(targetEnemy.Get());
    }
    // The ally applies its own interval and tie-up to each call; this loop only keeps pace with it.
    const SupportHeroInGameController* ally = place->heroController.Get();
    co_await engine::Wait(ally != nullptr ? ally->shootInterval : kIdlePoll);
  }
}

}  // namespace game::heroes
