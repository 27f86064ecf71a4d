#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game::data {
class CharacterModel;
struct SkillModel;
}  // namespace game::data

namespace game::heroes {

class MainHeroIngameController;

/// The frost blast: a radius circle the player drags over the field, which explodes where it is
/// released (or at once, at a target, when the skill fires by itself). One object per use, made from
/// its template and destroyed 4 s after it fires.
class MageSkill1Control : public engine::ComponentOf<MageSkill1Control> {
 public:
  static constexpr float kMaxRange = 8.0f;
  static constexpr float kDestroyAfter = 4.0f;

  /// Caches its transform and arms a blast that has not fired yet.
  void Start() override;
  /// Follows the held touch while armed; fires on release.
  void Update() override;
  /// Arms a new blast with `skillDataModel` (its range capped at 8) for `mainHero`.
  void SetAoeSkillData(const HeroDataModel& skillDataModel, MainHeroIngameController* mainHero);
  /// Fires where the blast stands; a blast fires once.
  void ShowAoeSkillData();
  /// The explosion: its sound, the caster's skill-1 animation, the hits within the range, the restart
  /// of skill button 1's cool-down, and the blast's end 4 s later.
  engine::Routine HideAoeSkill();

  engine::ObjectRef<engine::GameObject> redCycle;
  engine::ObjectRef<engine::GameObject> aoeSkill;
  engine::ObjectRef<engine::ParticleSystem> aoeParticle;
  /// Name of the explosion sound; none when empty.
  std::string exploreAudio;
  HeroDataModel _skillDataModel;
  engine::ObjectRef<MainHeroIngameController> mainHero;
  bool isUsedSkill = false;
  engine::Transform* _tranfrom = nullptr;

 private:
  /// Set once the blast has gone off: it never follows the touch or fires again.
  bool fired_ = false;
};

/// The ice-bolt volley: bolts fly from the charge look to distinct random markers of the field at 15
/// units a second and burst there. The markers are the children of `listRandomPos` but the last; the
/// battle scene's "IceBoltMarkers" when unset. A volley with fewer markers than bolts stops launching
/// when the markers run out.
class MageSkill2Control : public engine::ComponentOf<MageSkill2Control> {
 public:
  /// The battle scene's marker set, used when `listRandomPos` is unset.
  static constexpr const char* kMarkersName = "IceBoltMarkers";
  /// Bolts of the hero's volley and of the ally's.
  static constexpr int kHeroBolts = 10;
  static constexpr int kAllyBolts = 7;
  /// Bolt speed, units per second.
  static constexpr float kBoltSpeed = 15.0f;
  /// Seconds a burst grows before it goes back to the pool.
  static constexpr float kBurstSeconds = 2.0f;
  /// The sound of every burst.
  static constexpr const char* kBurstSound = "IceExplosion";

  /// Hides the charge look.
  void Start() override;
  /// Keeps the caster's hero record.
  void SetMainHero(const std::shared_ptr<data::CharacterModel>& hero);
  /// Shows the charge look.
  void StartUsedSkill();
  /// Fires 10 bolts with the caster's second skill.
  void EndUsedSkill();
  /// Fires 7 bolts with `skill`, with the volley sound.
  void UsedSkill(const std::shared_ptr<data::SkillModel>& skill);

  engine::ObjectRef<engine::GameObject> listRandomPos;
  /// The charge look; its position is where the bolts leave.
  engine::ObjectRef<engine::GameObject> chargeObj;
  /// Templates of a bolt and of a burst, spawned from the pool "Bullet".
  std::string bulletPrefab;
  std::string exploxePRefab;
  std::shared_ptr<data::CharacterModel> mainHero;
  /// Name of the volley sound; none when empty.
  std::string _soundEffect;

 private:
  /// The marker set: `listRandomPos`, else the scene's "IceBoltMarkers"; null when neither exists.
  engine::GameObject* Markers() const;
  /// Fills one bundle from `skill` for the caster and launches up to `bolts` bolts at once, one per
  /// free marker.
  void Launch(const data::SkillModel& skill, int bolts);
};

/// The snow storm: five strikes a second apart on every enemy within 8 units of the field's middle.
class MageSkill3Control : public engine::ComponentOf<MageSkill3Control> {
 public:
  static constexpr int kStrikes = 5;
  static constexpr float kStrikeGap = 1.0f;
  static constexpr float kRadius = 8.0f;

  /// Keeps the caster and the skill; with no skill the storm starts at once (the hero's third skill).
  void SetMainHero(const std::shared_ptr<data::CharacterModel>& hero,
                   const std::shared_ptr<data::SkillModel>& skillModel);
  /// Starts the storm with the kept skill (the argument is not used).
  void StartUsedSkill(const std::shared_ptr<data::SkillModel>& skillModel = nullptr);
  /// The storm with `skillModel` (the caster's third skill when none): five strikes a second apart,
  /// the first at once, and the look hidden a second after the last.
  engine::Routine StormSnow(std::shared_ptr<data::SkillModel> skillModel);

  engine::ObjectRef<engine::GameObject> iceParticle;
  /// Name of the storm sound; none when empty.
  std::string stormAudio;
  std::shared_ptr<data::CharacterModel> mainHero;
  std::shared_ptr<data::SkillModel> skillModel;
};

}  // namespace game::heroes
