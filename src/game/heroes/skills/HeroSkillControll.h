#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/heroes/HeroDataModel.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game::heroes {

/// A hit area of the knight's skills, carrying the skill's stat bundle: told to, it strikes every
/// enemy within 10 units at once, and while it is shown every enemy whose collider comes into it is
/// hit once on the way in.
class HeroSkillControll : public engine::ComponentOf<HeroSkillControll> {
 public:
  /// How far a strike of `AttachEnemy` reaches from the area's centre.
  static constexpr float kStrikeRadius = 10.0f;

  /// Keeps a copy of `_hero`, the bundle every hit carries; a missing bundle is logged and the area
  /// then holds none.
  virtual void SetHeroData(const HeroDataModel* _hero);
  /// One skill hit on every enemy whose collider comes within 10 units of the area's centre.
  void AttachEnemy();
  /// An enemy coming into the area takes a skill hit.
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  /// The skill's bundle; none until `SetHeroData` was given one.
  std::optional<HeroDataModel> _heroDataModel;

 protected:
  /// The bundle hits carry, or null when there is none (the enemy then only logs the hit).
  const HeroDataModel* Bundle() const { return _heroDataModel ? &*_heroDataModel : nullptr; }
};

/// The knight's third skill: a set of hit areas that come up half a second after the skill is shown,
/// stay for 2 s and go, with the skill's sound alongside; the object puts itself away 5 s later. Its
/// object carries a rigid body, so the contacts of the areas (its children) reach it.
class Hero1Skill3Controll : public engine::ComponentOf<Hero1Skill3Controll, HeroSkillControll> {
 public:
  /// Seconds before the areas come up, how long they stay, and how long the sound object stays after.
  static constexpr float kShowDelay = 0.5f;
  static constexpr float kAreasSeconds = 2.0f;
  static constexpr float kSoundSeconds = 5.0f;

  /// Hides the sound and the areas and runs the sequence (a sequence still running starts over).
  void ShowListCollider2dSkill();
  /// The sequence: the sound object (when sounds are on), the areas after `delayTime`, gone 2 s later,
  /// and the sound object and the whole object hidden 5 s after that.
  engine::Routine ShowCollider(float delayTime);

  /// The hit areas, each with a trigger collider.
  std::vector<engine::ObjectRef<engine::GameObject>> listCollider2dSkill;
  /// Shown while the skill's sound plays.
  engine::ObjectRef<engine::GameObject> sound;
  /// Name of the skill's sound, played when the sound object is shown; none when empty.
  std::string soundName;

 private:
  /// Shows or hides every hit area.
  void ShowAreas(bool shown);

  engine::RoutineHandle sequence_;
};

}  // namespace game::heroes
