#include "game/heroes/skills/GiantGuardianLighting.h"

#include <stdexcept>

#include "engine/anim/LightningBoltLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/GamePlayController.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/main/ListEnemyOnRange.h"

namespace game::heroes {

namespace {

/// The pool the bolt and its impact looks come from and go back to.
constexpr const char* kPoolName = "Bullet";

engine::SpawnPool* BulletPool() { return engine::PoolManager::Get(kPoolName); }

/// Moves one end of the bolt onto `at`; nothing when the line has no such end.
void PlaceEnd(const engine::ObjectRef<engine::GameObject>& end, engine::Vector2 at) {
  if (end) end->transform()->SetPosition(at);
}

/// The battle's shared list of enemies in range, or null outside a battle.
const ListEnemyOnRange* SharedRange() {
  const battle::GamePlayController* game = battle::GamePlayController::GetInstance();
  return game ? game->EnemyOnRange.Get() : nullptr;
}

}  // namespace

void GiantGuardianLighting::Awake() {
  if (!_lineScript) _lineScript = GetComponent<engine::LightningBoltLine>();
}

void GiantGuardianLighting::OnEnable() { ResetData(); }

void GiantGuardianLighting::Init(engine::Vector2 startPosition, const HeroDataModel* heroData,
                                 enemies::Enemy* enemy, int noOfEnemy, float damageBasePercent) {
  if (!heroData || !enemy) {
    // Nothing to strike, or nothing to strike with: the bolt goes straight back.
    Despawn();
    return;
  }
  StartRoutine(DoAttack(startPosition, heroData, enemy, noOfEnemy, damageBasePercent));
}

engine::Routine GiantGuardianLighting::DoAttack(engine::Vector2 startPosition, const HeroDataModel* heroData,
                                                enemies::Enemy* enemy, int noOfEnemy,
                                                float damageBasePercent) {
  _currentTarget = enemy;
  _hitEnemy.emplace_back(enemy);
  if (_lineScript) {
    PlaceEnd(_lineScript->startObject, startPosition);
    PlaceEnd(_lineScript->endObject, enemy->transform()->position());
  }
  Strike(*enemy, *heroData, damageBasePercent);
  co_await engine::Wait(_changeTargetDuration);
  ReturnImpact();

  for (int i = 1; i < noOfEnemy; ++i) {
    const ListEnemyOnRange* range = SharedRange();
    enemies::Enemy* next = nullptr;
    if (range && _currentTarget) next = range->GetNearestEnemy(_currentTarget.Get(), StruckSoFar());
    if (!next) {
      Despawn();
      co_return;
    }
    _currentTarget = next;
    _hitEnemy.emplace_back(next);
    // The bolt always spans the last two enemies struck.
    if (_lineScript)
      PlaceEnd(i % 2 == 1 ? _lineScript->startObject : _lineScript->endObject, next->transform()->position());
    Strike(*next, *heroData, damageBasePercent - _reduceDmgAfterTurn * static_cast<float>(i));
    co_await engine::Wait(_changeTargetDuration);
    ReturnImpact();
  }
  Despawn();
}

void GiantGuardianLighting::ResetData() {
  _currentTarget.Reset();
  _hitEnemy.clear();
}

void GiantGuardianLighting::Despawn() {
  StopAllRoutines();
  ReturnImpact();
  ResetData();
  engine::GameObject* object = gameObject();
  engine::SpawnPool* pool = BulletPool();
  if (!pool) {
    object->SetActive(false);
    throw std::logic_error("GiantGuardianLighting \"" + object->name + "\": the scene has no pool \"" +
                           kPoolName + "\" to go back to");
  }
  pool->Despawn(object);
  if (object->activeSelf()) object->SetActive(false);
}

void GiantGuardianLighting::Strike(enemies::Enemy& target, const HeroDataModel& heroData, float percent) {
  const engine::Vector2 at = target.transform()->position();
  if (engine::SpawnPool* pool = BulletPool(); pool && !_hitImpactFX.empty())
    _impact = pool->Spawn(_hitImpactFX, at);
  // The bolt's own slow rides on a copy made now, so buffs the ally took since the last strike count
  // and the ally's own bundle keeps its slow duration.
  HeroDataModel bolt = heroData;
  bolt.timeSlow = kTimeSlow;
  target.AttachByHero(&bolt, false, percent);
}

void GiantGuardianLighting::ReturnImpact() {
  engine::GameObject* impact = _impact.Get();
  _impact.Reset();
  if (!impact) return;
  engine::SpawnPool* pool = BulletPool();
  if (pool && pool->IsSpawned(impact)) pool->Despawn(impact);
}

std::vector<enemies::Enemy*> GiantGuardianLighting::StruckSoFar() const {
  std::vector<enemies::Enemy*> struck;
  struck.reserve(_hitEnemy.size());
  for (const engine::ObjectRef<enemies::Enemy>& enemy : _hitEnemy)
    if (enemy) struck.push_back(enemy.Get());
  return struck;
}

}  // namespace game::heroes
