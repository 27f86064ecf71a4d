#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/records/JsonMapping.h"
#include "game/enemies/EnemyTemplateParts.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossStoneGolem.h"
#include "game/enemies/bosses/BossThorn.h"
#include "game/enemies/bosses/BossTombKeeper.h"
#include "game/enemies/bosses/EnemyBossGnoll.h"
#include "game/enemies/bosses/EnemyBossOrcChieftian.h"
#include "game/enemies/kinds/EnemyDevilFrog.h"
#include "game/enemies/kinds/EnemyHarpy.h"
#include "game/enemies/kinds/OwnHitIntakeKinds.h"
#include "game/enemies/kinds/RevivingSplittingKinds.h"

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
    return std::tuple{data::Field("radius", &C::radius), data::Field("width", &C::width),
                      data::Field("height", &C::height), data::Field("offset", &C::offset)};
  }
};

/// How an enemy walks: the `MoveObject` path kind and its directions.
struct EnemyWalkModel {
  MoveObject::Move move = MoveObject::Move::LoopVertical;
  bool isMoveUp = false;
  bool isMoveRight = true;

  static constexpr auto JsonFields() {
    using W = EnemyWalkModel;
    return std::tuple{data::Field("move", &W::move), data::Field("isMoveUp", &W::isMoveUp),
                      data::Field("isMoveRight", &W::isMoveRight)};
  }
};

/// One enemy object template: its name, the enemy id the battle finds it by (0 for none), the kind
/// component, the skeleton and skin, the four animation names, the collider, the walk, the parts it
/// carries (by the `Enemy` field they fill) and the fields of its kind: flat for the first kinds, in a
/// section named after the kind for the others. The kind fields left out keep the kind's own defaults.
struct EnemyTemplateModel {
  std::string name;
  int32_t enemyID = 0;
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

  static constexpr auto JsonFields() {
    using T = EnemyTemplateModel;
    return std::tuple{data::Field("name", &T::name),
                      data::Field("enemyID", &T::enemyID),
                      data::Field("kind", &T::kind),
                      data::Field("skeleton", &T::skeleton),
                      data::Field("skin", &T::skin),
                      data::Field("attack", &T::attack),
                      data::Field("idle", &T::idle),
                      data::Field("move", &T::move),
                      data::Field("die", &T::die),
                      data::Field("collider", &T::collider),
                      data::Field("walk", &T::walk),
                      data::Field("defaultSpeed", &T::defaultSpeed),
                      data::Field("_ignoreFallback", &T::_ignoreFallback),
                      data::Field("parts", &T::parts),
                      data::Field("_distanceToStopRun", &T::_distanceToStopRun),
                      data::Field("_distanceToVisable", &T::_distanceToVisable),
                      data::Field("thornBulletPrefab", &T::thornBulletPrefab),
                      data::Field("thornBulletPos", &T::thornBulletPos),
                      data::Field("harpy", &T::harpy),
                      data::Field("devilFrog", &T::devilFrog),
                      data::Field("lizardRider", &T::lizardRider),
                      data::Field("gargoyle", &T::gargoyle),
                      data::Field("ghoul", &T::ghoul),
                      data::Field("giantSpider", &T::giantSpider),
                      data::Field("stoneGolem", &T::stoneGolem),
                      data::Field("thornBoss", &T::thornBoss),
                      data::Field("tombKeeper", &T::tombKeeper),
                      data::Field("orcChieftain", &T::orcChieftain),
                      data::Field("gnollBoss", &T::gnollBoss)};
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
    return std::tuple{data::Field("name", &P::name),
                      data::Field("kind", &P::kind),
                      data::Field("speed", &P::speed),
                      data::Field("velocity", &P::velocity),
                      data::Field("damage", &P::damage),
                      data::Field("stun", &P::stun),
                      data::Field("dpsDamage", &P::dpsDamage),
                      data::Field("dpsTime", &P::dpsTime),
                      data::Field("exploreObj", &P::exploreObj),
                      data::Field("radius", &P::radius),
                      data::Field("shape", &P::shape),
                      data::Field("color", &P::color),
                      data::Field("label", &P::label),
                      data::Field("width", &P::width),
                      data::Field("height", &P::height)};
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
    return std::tuple{data::Field("name", &E::name),   data::Field("shape", &E::shape),
                      data::Field("color", &E::color), data::Field("label", &E::label),
                      data::Field("width", &E::width), data::Field("height", &E::height)};
  }
};

/// The enemy templates file ("Enemies/EnemyTemplates"): the enemies, their projectiles and effects.
struct ListEnemyTemplate {
  std::vector<EnemyTemplateModel> listEnemyTemplate;
  std::vector<EnemyProjectileModel> listProjectile;
  std::vector<EnemyEffectModel> listEffect;

  static constexpr auto JsonFields() {
    return std::tuple{data::Field("listEnemyTemplate", &ListEnemyTemplate::listEnemyTemplate),
                      data::Field("listProjectile", &ListEnemyTemplate::listProjectile),
                      data::Field("listEffect", &ListEnemyTemplate::listEffect)};
  }
};

}  // namespace game::enemies
