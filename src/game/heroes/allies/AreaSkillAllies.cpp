#include "game/heroes/allies/AreaSkillAllies.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/skills/AllyProjectiles.h"
#include "game/heroes/skills/AllySkillControls.h"
#include "game/heroes/skills/GiantGuardianLighting.h"
#include "game/heroes/skills/MageSkillEffects.h"

namespace game::heroes {

namespace {

/// False for an enemy that is gone, switched off or dead: nothing to throw at.
bool CanBeStruck(const enemies::Enemy* enemy) {
  return enemy && enemy->gameObject()->activeInHierarchy() &&
         enemy->enemyStatus != enemies::Enemy::EnemyStatus::Die;
}

/// The projectile component `T` on a bullet just taken from `pool`; the ally's template must carry it, or
/// the shot goes back and the failure names the template.
template <class T>
T* ProjectileOn(engine::GameObject* bullet, engine::SpawnPool* pool, const std::string& templateName,
                const char* ally, const char* kind) {
  if (T* projectile = bullet->GetComponent<T>()) return projectile;
  if (pool) pool->Despawn(bullet);
  throw std::runtime_error(std::string(ally) + ": bullet template \"" + templateName + "\" has no " + kind);
}

void Show(engine::Component* control, bool shown) {
  if (control) control->gameObject()->SetActive(shown);
}

/// The flight from the muzzle to the enemy's own position (its feet, not the middle of its body).
engine::Vector3 Toward(const enemies::Enemy& enemy, engine::Vector2 muzzle) {
  return engine::Vector3(enemy.transform()->position() - muzzle);
}

}  // namespace

// ---- The Ent.

void EntHeroController::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) {
  Show(aoeSkillcontrol.Get(), false);
  SupportHeroInGameController::SetAlliesHero(hero, showSkill);
}

void EntHeroController::AttachNormal(enemies::Enemy* enemy) {
  if (!CanBeStruck(enemy) || _curHeroStatus == MainHeroStatus::TiedUp) return;
  NormalAttack(enemy);
}

void EntHeroController::FireStep(enemies::Enemy* enemy) {
  if (!enemy) return;
  engine::GameObject* bullet = SpawnBullet();
  if (!bullet) return;
  bullet->transform()->SetLocalScale({kRockScale, kRockScale});
  auto* rock = ProjectileOn<EntRockByDirection>(bullet, _spawnPoolBullet.Get(), bulletPrefab,
                                                "EntHeroController", "EntRockByDirection");
  rock->Fire(Toward(*enemy, MuzzlePosition()), &GetHeroDataModel());
  // An aim it cannot fly sends the rock straight back: nothing was thrown.
  if (!bullet->activeSelf()) return;
  PlayShotSound();
}

void EntHeroController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  if (!aoeSkillcontrol) return;
  Show(aoeSkillcontrol.Get(), true);
  aoeSkillcontrol->SetSkillData(curHero, skill);
}

void EntHeroController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  SupportHeroInGameController::AutoSkillAction(skill);
  // The blast lands where the target stands now, without waiting for a press.
  if (aoeSkillcontrol && targetEnemy) aoeSkillcontrol->UsedAOESkill(targetEnemy->transform()->position());
}

// ---- The giant guardian.

void GiantGuardianController::FireStep(enemies::Enemy* enemy) {
  engine::GameObject* bullet = SpawnBullet();
  if (!bullet) return;
  auto* lightning = ProjectileOn<GiantGuardianLighting>(bullet, _spawnPoolBullet.Get(), bulletPrefab,
                                                        "GiantGuardianController", "GiantGuardianLighting");
  lightning->Init(transform()->position(), &GetHeroDataModel(), enemy, kChainTargets, kChainDamagePercent);
  PlayShotSound();
}

void GiantGuardianController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  if (!skillLineControl) return;
  skillLineControl->SetSkillData(curHero, skill);
  Show(skillLineControl.Get(), true);
}

void GiantGuardianController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  if (skillLineControl) {
    skillLineControl->SetSkillData(curHero, skill);
    Show(skillLineControl.Get(), true);
    if (targetEnemy) skillLineControl->UsedAOESkill(targetEnemy->transform()->position());
  }
  RestartSkillCycle();
}

// ---- The fire support.

void FireSupportHeroController::AttachNormal(enemies::Enemy* enemy) {
  if (!enemy) return;
  if (!CanBeStruck(enemy)) {
    engine::Log::Info("enemy is Dead!! " + enemy->gameObject()->name);
    return;
  }
  if (_curHeroStatus == MainHeroStatus::TiedUp) return;
  NormalAttack(enemy);
}

void FireSupportHeroController::FireStep(enemies::Enemy* enemy) {
  if (!enemy) return;
  engine::GameObject* bullet = SpawnBullet();
  if (!bullet) return;
  auto* ball = ProjectileOn<FireMageBallByDirection>(bullet, _spawnPoolBullet.Get(), bulletPrefab,
                                                     "FireSupportHeroController", "FireMageBallByDirection");
  ball->ResetFromPool();
  ball->Fire(Toward(*enemy, MuzzlePosition()), &GetHeroDataModel());
  // An aim it cannot fly sends the ball straight back: nothing was thrown.
  if (!bullet->activeSelf()) return;
  PlayShotSound();
}

void FireSupportHeroController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  // The volley bursts at points of the field: it needs no target.
  if (!skill2Controll) return;
  skill2Controll->SetMainHero(curHero);
  skill2Controll->UsedSkill(skill);
}

void FireSupportHeroController::AutoSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  TapSkillAction(skill);
  RestartSkillCycle();
}

}  // namespace game::heroes
