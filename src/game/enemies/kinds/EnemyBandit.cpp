/*
 * Switches a bandit between hidden and shown through one flag, `_isInvisable`, changing tint and
 * shadow along with it. A pool reset hides it; the distance check in Update, a hero's attachment
 * or a damage call shows it. Nothing here hides it again before the next reset.
 */
#include "game/enemies/kinds/EnemyBandit.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "game/battle/GamePlayController.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/CastleDistance.h"

namespace game::enemies {

void EnemyBandit::Update() {
  // Only a walking bandit steps out of hiding: one held at the castle or pushed back stays hidden
  // until its walk is on again.
  if (!_isInvisable || !_moveObj || !_moveObj->enabled) return;
  const std::optional<float> distance = DistanceToCastle(*this);
  // The limit is inclusive: at 12, a distance of 12.0 reveals and 12.1 does not. No distance means
  // no reveal.
  if (distance && *distance <= _distanceToVisable) MakeVisable();
}

void EnemyBandit::ResetFromPool() {
  Enemy::ResetFromPool();
  // Runs after the base reset so that the hidden state is the one left standing.
  MakeInvisable();
}

void EnemyBandit::AttachByHero(const heroes::HeroDataModel* hero, bool isSkill) {
  Enemy::AttachByHero(hero, isSkill);
  MakeVisable();
}

void EnemyBandit::AttachByHero(const heroes::HeroDataModel* hero, engine::Vector2 direction, bool isSkill,
                               bool ignoreFallback) {
  Enemy::AttachByHero(hero, direction, isSkill, ignoreFallback);
  MakeVisable();
}

void EnemyBandit::TakeDamage(data::DamageType dmgType, float damage, engine::Vector2 direction,
                             const data::CharacterPassive& passive, const std::string& fromStr) {
  // The base handles the damage while the flag still has its old value; the reveal follows
  // whatever the outcome.
  Enemy::TakeDamage(dmgType, damage, direction, passive, fromStr);
  MakeVisable();
}

void EnemyBandit::MakeVisable() {
  _isInvisable = false;
  // Without a battle controller the tint stays as it was, but flag and shadow still change.
  if (const battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    SetTintColor(game->_colorSettings.EnemyVisableColor);
  if (_shadow) _shadow->SetActive(true);
}

void EnemyBandit::MakeInvisable() {
  _isInvisable = true;
  if (const battle::GamePlayController* game = battle::GamePlayController::GetInstance())
    SetTintColor(game->_colorSettings.EnemyInvisableColor);
  if (_shadow) _shadow->SetActive(false);
}

}  // namespace game::enemies
