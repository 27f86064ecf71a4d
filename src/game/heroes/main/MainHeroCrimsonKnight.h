#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/heroes/main/MainHeroIngameController.h"

namespace engine {
class GameObject;
}

namespace game::battle {
class CastleIngameController;
class EnemyWaveManager;
}  // namespace game::battle

namespace game::heroes {

class HeroSkillControll;

/// The crimson knight main hero: its normal shots grow with the stage's kills once it has reached
/// skill 2's evolution; the knight's large passive shot; skill 1 sends a piercing wave up the field;
/// skill 2 is a castle support with a look; skill 3 is a firestorm over the middle of the field that
/// heals the castle once and blasts five times.
class MainHeroCrimsonKnight : public engine::ComponentOf<MainHeroCrimsonKnight, MainHeroIngameController> {
 public:
  /// The passive shot's size, times a normal bullet's.
  static constexpr float kPassiveScale = 6.0f;
  /// Share of skills 1 and 2's animations played before their effect (a × 0.5), and skill 3's
  /// divisor (a / 1.5).
  static constexpr float kSkillEffectShare = 0.5f;
  static constexpr float kSkill3Divisor = 1.5f;
  /// Seconds the skill-1 effect and the skill-2 look stay.
  static constexpr float kSkill1ShownSeconds = 3.0f;
  static constexpr float kSkill2LookSeconds = 3.0f;
  /// The firestorm: its sound, the wait before the heal, the blasts, their spacing, their reach from
  /// the field's middle, and how long the look stays after the last sound.
  static constexpr const char* kFirestormSound = "FireExplosion5";
  static constexpr float kFirestormFirstWait = 0.15f;
  static constexpr int kFirestormBlasts = 5;
  static constexpr float kFirestormGap = 0.2f;
  static constexpr float kFirestormRadius = 8.0f;
  static constexpr float kFirestormLookSeconds = 3.0f;
  /// Seconds between looks for the stage's wave driver.
  static constexpr float kRegisterPoll = 1.0f;

  MainHeroCrimsonKnight() = default;
  /// A copy of `other`'s settings, subscribed to nothing.
  MainHeroCrimsonKnight(const MainHeroCrimsonKnight& other);

  /// Unsubscribes the kill stack from the wave driver it listens to.
  void OnDestroy() override;
  /// The base set-up; from skill 2's evolution on, the kill stack starts listening for the stage's
  /// kills.
  void SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) override;
  /// The passive shot from `_passiveBulletPrefab`, toward the attack's aim.
  void DoPassive() override;
  /// The animation; then the effect on the hero for 3 s and the piercing wave straight up the field.
  void UsedSkill1(engine::Vector2 direction) override;
  /// The animation, the castle's support and the look of skill 2.
  void UsedSkill2() override;
  /// The animation, then the firestorm.
  void UsedSkill3(engine::Vector2 direction) override;
  /// The figure with the passive's share D × 3 / V, reported as "Crimson DPS:".
  int64_t GetDPSHero() override;

  /// After every kill of the stage: the normal shots' bonus is skill 2's kill bonus at its level times
  /// the kills, at most `maxStack` of them.
  void OnEnemyKill();
  /// Looks for the stage's wave driver at once and then every second, and subscribes to its kills.
  engine::Routine RegisterEnemyDieEvent();
  /// The firestorm: a sound, the castle's heal, five blasts 0.2 s apart, each followed by a sound,
  /// and the look hidden 3 s after the last.
  engine::Routine Skill3Attack();

  engine::ObjectRef<battle::CastleIngameController> _castle;
  /// The skill-1 effect on the hero (shown only).
  engine::ObjectRef<HeroSkillControll> skill1Control;
  /// Templates of the skill-1 wave (carries a `BulletPlayerNormal`) and of the skill-2 look.
  std::string skill1Prefabs;
  std::string skill2Prefabs;
  /// The firestorm's look on the hero.
  engine::ObjectRef<engine::GameObject> skill3Prefabs;
  /// Template of the passive shot (carries a `BulletPlayerNormal`).
  std::string _passiveBulletPrefab;

 private:
  /// The battle's castle, fetched on first use; null outside a battle.
  battle::CastleIngameController* Castle();

  /// The wave driver the kill stack listens to.
  engine::ObjectRef<battle::EnemyWaveManager> _killSource;
  engine::RoutineHandle _registration;
};

}  // namespace game::heroes
