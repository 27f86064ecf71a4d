#pragma once

#include <string>

#include "game/enemies/EnemyTemplateModel.h"

namespace engine {
class GameObject;
class SkeletonData;
}  // namespace engine

namespace game::enemies {

/// What a kind's own template code may ask while its entry of "Enemies/EnemyTemplates" is checked.
/// Every failure is a content error naming the file, the entry and the key under the kind's section
/// (`Fail("skill1", ...)` on a stone golem names "listEnemyTemplate[21].stoneGolem.skill1").
class KindTemplateCheck {
 public:
  virtual ~KindTemplateCheck() = default;

  /// Fails the entry at `field` of the kind's section.
  [[noreturn]] virtual void Fail(const std::string& field, const std::string& message) const = 0;
  /// The entry's skeleton kind.
  virtual const engine::SkeletonData& Skeleton() const = 0;
  /// A projectile of this file.
  virtual bool HasProjectile(const std::string& name) const = 0;
  /// The kind of projectile `name` of this file ("" when the file has none of that name); a check
  /// that knows only names takes every projectile for a thorn projectile.
  virtual std::string ProjectileKind(const std::string& name) const {
    return HasProjectile(name) ? "ThornBullet" : "";
  }
  /// An effect of this file's `listEffect`.
  virtual bool HasEffect(const std::string& name) const = 0;
  /// An enemy template of this file (earlier or later in the list).
  virtual bool HasEnemyTemplate(const std::string& name) const = 0;

  /// `name` is given and the skeleton has that animation.
  void RequireAnimation(const std::string& field, const std::string& name) const;
  /// `name` is given and is a thorn projectile of this file.
  void RequireProjectile(const std::string& field, const std::string& name) const;
  /// `name` is given and is a fireball projectile of this file.
  void RequireFireBall(const std::string& field, const std::string& name) const;
  /// `name` is given and is an effect of this file.
  void RequireEffect(const std::string& field, const std::string& name) const;
  /// `name` is given and is an enemy template of this file.
  void RequireEnemyTemplate(const std::string& field, const std::string& name) const;
  /// The look has a known shape and colour and a size above 0.
  void RequireLook(const std::string& field, const EnemyLookModel& look) const;
  /// `value` is 0 or more.
  void RequireNotNegative(const std::string& field, float value) const;
};

/// What a kind's own template code builds on: the enemy's root object (skeleton, collider, walk, kind
/// component and the listed parts are already there) and the figure's size.
struct KindTemplateBuild {
  engine::GameObject& root;
  const EnemyTemplateModel& model;
  /// The figure's size, world units (the skeleton kind's).
  float width = 1.0f;
  float height = 1.0f;

  /// A child of `parent` named `name` at the look's (x, y), drawn as the look over the figure,
  /// shown or hidden.
  engine::GameObject* AddLook(engine::GameObject& parent, const std::string& name, const EnemyLookModel& look,
                              bool shown) const;
  /// An empty child of `parent` named `name` at `at` (a muzzle, a path point, a beam origin).
  engine::GameObject* AddPoint(engine::GameObject& parent, const std::string& name, TemplatePoint at) const;
};

}  // namespace game::enemies
