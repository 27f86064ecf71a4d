#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class CapsuleCollider2D;
class Collider2D;
class GameObject;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {

/// The giant guardian's beam: an aiming line turned toward the held touch that, once released (or
/// cast at a target), becomes a laser hitting everything in its capsule four times. The capsule is
/// queried where the beam is drawn, turned with it.
class AlliesSkillLineControl : public engine::ComponentOf<AlliesSkillLineControl> {
 public:
  /// Seconds between the damage passes, and from the last pass to hiding.
  static constexpr float kPassGap = 0.5f;
  static constexpr float kHideAfter = 1.0f;
  /// An automatic beam fires only at a target at most this far below its origin.
  static constexpr float kAutoReachBelow = 4.0f;

  /// The beam drawing while not armed; the aim while armed and held; the release.
  void Update() override;
  /// Fills the bundle from `skill` and the ally's record and arms the beam.
  void SetSkillData(const std::shared_ptr<data::CharacterModel>& heroModel,
                    const std::shared_ptr<data::SkillModel>& _skill);
  /// Turns toward `enemyPos` and fires at once, unless the target stands more than 4 units below.
  void UsedAOESkill(engine::Vector2 enemyPos);
  /// The laser: four passes, then hidden.
  engine::Routine UsedSkill();

  bool isUsedSkill = false;
  engine::ObjectRef<engine::GameObject> lineSkill;
  engine::ObjectRef<engine::GameObject> startPos;
  engine::ObjectRef<engine::GameObject> endPos;
  engine::ObjectRef<engine::GameObject> skillLazer;
  engine::ObjectRef<engine::LineRenderer> lazerBeam;
  engine::ObjectRef<engine::GameObject> beamStart;
  engine::ObjectRef<engine::GameObject> beamEnd;
  float textureScrollSpeed = 8.0f;
  float textureLengthScale = 3.0f;
  engine::ObjectRef<engine::CapsuleCollider2D> _capsuleCollider;
  /// Name of the laser sound; none when empty.
  std::string _soundEffect;
  HeroDataModel _skillDataModel;

 private:
  /// Where the beam leaves: the aiming line, or the control itself without one.
  engine::Vector2 Origin() const;
  /// Turns the aiming line and the laser toward `target`; returns `target` − the origin.
  engine::Vector2 TurnToward(engine::Vector2 target);
  /// Shows the laser and starts its passes.
  void Fire();
  /// Lays the drawn beam from `startPos` to `endPos` and scrolls its texture.
  void RefreshBeam();
  /// The enemies' colliders the capsule covers where it stands, turned with the laser.
  std::vector<engine::ObjectRef<engine::Collider2D>> Query() const;
};

/// The Ent's area: a radius circle dragged under the held touch that, once released (or cast at a
/// target), bursts where it stands half a second later.
class AllieshAOESkillControl : public engine::ComponentOf<AllieshAOESkillControl> {
 public:
  /// Seconds from the release to the damage, and from the damage to hiding.
  static constexpr float kStrikeDelay = 0.5f;

  /// Follows the held touch while armed; fires on release.
  void Update() override;
  /// Fills the bundle from `skill` and the ally's record, arms the area and sizes its circle with the
  /// skill's range.
  void SetSkillData(const std::shared_ptr<data::CharacterModel>& heroModel,
                    const std::shared_ptr<data::SkillModel>& _skill);
  /// Moves to `enemyPos` and fires at once.
  void UsedAOESkill(engine::Vector2 enemyPos);
  /// The burst: strikes every enemy within the range half a second later, then hides the control.
  engine::Routine HideAoeSkill();

  engine::ObjectRef<engine::GameObject> redCycle;
  engine::ObjectRef<engine::GameObject> aoeSkill;
  engine::ObjectRef<engine::ParticleSystem> aoeParticle;
  /// Name of the burst sound; none when empty.
  std::string _soundEffect;
  HeroDataModel _skillDataModel;
  bool isUsedSkill = false;

 private:
  /// Shows the burst look where the control stands and starts the burst.
  void Burst();
};

}  // namespace game::heroes
