#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/enemies/EnemyTemplateParts.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossMotherThornHunter.h"
#include "game/enemies/bosses/BossStoneGolem.h"
#include "game/enemies/bosses/BossStoneGolemHunter.h"
#include "game/enemies/bosses/BossThorn.h"
#include "game/enemies/bosses/BossTombKeeper.h"
#include "game/enemies/bosses/EnemyBossGnoll.h"
#include "game/enemies/bosses/EnemyBossOrcChieftian.h"
#include "game/enemies/kinds/EnemyDevilFrog.h"
#include "game/enemies/kinds/EnemyHarpy.h"
#include "game/enemies/kinds/OwnHitIntakeKinds.h"
#include "game/enemies/kinds/RevivingSplittingKinds.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {

/// An enemy's hit collider: a circle of `radius`, or a box of `width` × `height`, centred at `offset`
/// from the feet.
struct EnemyColliderModel {
  float radius = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  TemplatePoint offset;

  static constexpr auto JsonFields() {
    using C = EnemyColliderModel;
    return std::tuple{services::Field("radius", &C::radius), services::Field("width", &C::width),
                      services::Field("height", &C::height), services::Field("offset", &C::offset)};
  }
};

/// How an enemy walks: the `MoveObject` path kind and its directions.
struct EnemyWalkModel {
  MoveObject::Move move = MoveObject::Move::LoopVertical;
  bool isMoveUp = false;
  bool isMoveRight = true;

  static constexpr auto JsonFields() {
    using W = EnemyWalkModel;
    return std::tuple{services::Field("move", &W::move), services::Field("isMoveUp", &W::isMoveUp),
                      services::Field("isMoveRight", &W::isMoveRight)};
  }
};

/// One enemy object template: its name, the enemy id the battle finds it by (0 for none), the kind
/// component, the skeleton and skin, the four animation names, the collider, the walk, the parts it
/// carries (by the `Enemy` field they fill), the boss id of the boss-hunter battle for a hunter boss, and the
/// fields of its kind: flat for the first kinds, in a section named after the kind for the others. The kind
/// fields left out keep the kind's own defaults.
struct EnemyTemplateModel {
  std::string name;
  int32_t enemyID = 0;
  /// The boss id of the boss-hunter battle whose boss this template is (0 for none).
  int32_t bossHunterID = 0;
  std::string kind;
  std::string skeleton;
  std::string skin;
  std::string attack;
  std::string idle;
  std::string move;
  std::string die;
  EnemyColliderModel collider;
  EnemyWalkModel walk;
  float defaultSpeed = 8.0f;
  bool _ignoreFallback = false;
  std::vector<std::string> parts;
  std::shared_ptr<float> _distanceToStopRun;
  std::shared_ptr<float> _distanceToVisable;
  std::string thornBulletPrefab;
  std::shared_ptr<TemplatePoint> thornBulletPos;
  // The sections of the kinds with template fields of their own, each only on its own kind.
  std::shared_ptr<EnemyHarpyTemplate> harpy;
  std::shared_ptr<EnemyDevilFrogTemplate> devilFrog;
  std::shared_ptr<EnemyLizardRiderTemplate> lizardRider;
  std::shared_ptr<EnemyGargoyleTemplate> gargoyle;
  std::shared_ptr<EnemyGhoulTemplate> ghoul;
  std::shared_ptr<EnemyGiantSpiderTemplate> giantSpider;
  std::shared_ptr<BossStoneGolemTemplate> stoneGolem;
  std::shared_ptr<BossThornTemplate> thornBoss;
  std::shared_ptr<BossTombKeeperTemplate> tombKeeper;
  std::shared_ptr<EnemyBossOrcChieftianTemplate> orcChieftain;
  std::shared_ptr<EnemyBossGnollTemplate> gnollBoss;
  std::shared_ptr<BossMotherThornHunterTemplate> motherThornHunter;
  std::shared_ptr<BossStoneGolemHunterTemplate> stoneGolemHunter;

  static constexpr auto JsonFields() {
    using T = EnemyTemplateModel;
    return std::tuple{services::Field("name", &T::name),
                      services::Field("enemyID", &T::enemyID),
                      services::Field("bossHunterID", &T::bossHunterID),
                      services::Field("kind", &T::kind),
                      services::Field("skeleton", &T::skeleton),
                      services::Field("skin", &T::skin),
                      services::Field("attack", &T::attack),
                      services::Field("idle", &T::idle),
                      services::Field("move", &T::move),
                      services::Field("die", &T::die),
                      services::Field("collider", &T::collider),
                      services::Field("walk", &T::walk),
                      services::Field("defaultSpeed", &T::defaultSpeed),
                      services::Field("_ignoreFallback", &T::_ignoreFallback),
                      services::Field("parts", &T::parts),
                      services::Field("_distanceToStopRun", &T::_distanceToStopRun),
                      services::Field("_distanceToVisable", &T::_distanceToVisable),
                      services::Field("thornBulletPrefab", &T::thornBulletPrefab),
                      services::Field("thornBulletPos", &T::thornBulletPos),
                      services::Field("harpy", &T::harpy),
                      services::Field("devilFrog", &T::devilFrog),
                      services::Field("lizardRider", &T::lizardRider),
                      services::Field("gargoyle", &T::gargoyle),
                      services::Field("ghoul", &T::ghoul),
                      services::Field("giantSpider", &T::giantSpider),
                      services::Field("stoneGolem", &T::stoneGolem),
                      services::Field("thornBoss", &T::thornBoss),
                      services::Field("tombKeeper", &T::tombKeeper),
                      services::Field("orcChieftain", &T::orcChieftain),
                      services::Field("gnollBoss", &T::gnollBoss),
                      services::Field("motherThornHunter", &T::motherThornHunter),
                      services::Field("stoneGolemHunter", &T::stoneGolemHunter)};
  }
};

/// One enemy projectile template: the projectile component and its values, its trigger's radius and
/// the sprite it is drawn as (shape, colour, label, size in world units).
struct EnemyProjectileModel {
  std::string name;
  std::string kind;
  float speed = 5.0f;
  float velocity = 25.0f;
  float damage = 5.0f;
  float stun = 0.0f;
  float dpsDamage = 0.0f;
  float dpsTime = 0.0f;
  std::string exploreObj;
  float radius = 0.15f;
  std::string shape = "Triangle";
  std::string color = "white";
  std::string label;
  float width = 0.3f;
  float height = 0.5f;

  static constexpr auto JsonFields() {
    using P = EnemyProjectileModel;
    return std::tuple{services::Field("name", &P::name),
                      services::Field("kind", &P::kind),
                      services::Field("speed", &P::speed),
                      services::Field("velocity", &P::velocity),
                      services::Field("damage", &P::damage),
                      services::Field("stun", &P::stun),
                      services::Field("dpsDamage", &P::dpsDamage),
                      services::Field("dpsTime", &P::dpsTime),
                      services::Field("exploreObj", &P::exploreObj),
                      services::Field("radius", &P::radius),
                      services::Field("shape", &P::shape),
                      services::Field("color", &P::color),
                      services::Field("label", &P::label),
                      services::Field("width", &P::width),
                      services::Field("height", &P::height)};
  }
};

/// One effect template of the enemies (a boss's appearance, a burst): a sprite that shows where it is
/// made until its maker takes it away.
struct EnemyEffectModel {
  std::string name;
  std::string shape;
  std::string color = "white";
  std::string label;
  float width = 1.0f;
  float height = 1.0f;

  static constexpr auto JsonFields() {
    using E = EnemyEffectModel;
    return std::tuple{services::Field("name", &E::name),   services::Field("shape", &E::shape),
                      services::Field("color", &E::color), services::Field("label", &E::label),
                      services::Field("width", &E::width), services::Field("height", &E::height)};
  }
};

/// The enemy templates file ("Enemies/EnemyTemplates"): the enemies, their projectiles and effects.
struct ListEnemyTemplate {
  std::vector<EnemyTemplateModel> listEnemyTemplate;
  std::vector<EnemyProjectileModel> listProjectile;
  std::vector<EnemyEffectModel> listEffect;

  static constexpr auto JsonFields() {
    return std::tuple{services::Field("listEnemyTemplate", &ListEnemyTemplate::listEnemyTemplate),
                      services::Field("listProjectile", &ListEnemyTemplate::listProjectile),
                      services::Field("listEffect", &ListEnemyTemplate::listEffect)};
  }
};

}  // namespace game::enemies
