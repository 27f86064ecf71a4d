#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "game/heroes/main/MainHeroIngameController.h"

namespace game::battle {
class CastleIngameController;
}

namespace game::heroes {

class HeroSkillControll;
class Hero1Skill3Controll;

/// The knight main hero: a passive shot six times the size of a normal one; skill 1 strikes every
/// enemy near its hit area; skill 2 is a castle support and a buff for the hero and the allies; skill 3
/// brings up its hit areas for 2 s.
class MainHeroKnight : public engine::ComponentOf<MainHeroKnight, MainHeroIngameController> {
 public:
  /// The passive shot's size, times a normal bullet's.
  static constexpr float kPassiveScale = 6.0f;
  /// Share of skill 1's and skill 3's animations played before the effect: a / 1.5.
  static constexpr float kSkillEffectDivisor = 1.5f;
  /// Seconds the skill-1 effect stays shown after its strike.
  static constexpr float kSkill1ShownSeconds = 3.0f;

  /// The passive shot from `_passiveBulletPrefab`, toward the attack's aim.
  void DoPassive() override;
  /// The animation, then the strike of the skill-1 hit area with bundle 1.
  void UsedSkill1(engine::Vector2 direction) override;
  /// The animation, the castle's support and the buff of skill 2.
  void UsedSkill2() override;
  /// The animation, then the skill-3 hit areas with bundle 3.
  void UsedSkill3(engine::Vector2 direction) override;
  /// The figure with the passive's share D × 3 / V, reported as "Knight DPS:".
  int64_t GetDPSHero() override;

  engine::ObjectRef<battle::CastleIngameController> _castle;
  engine::ObjectRef<HeroSkillControll> skill1Control;
  engine::ObjectRef<Hero1Skill3Controll> skill3Control;
  /// Template of the passive shot (carries a `BulletPlayerNormal`).
  std::string _passiveBulletPrefab;

 private:
  /// The battle's castle, fetched on first use; null outside a battle.
  battle::CastleIngameController* Castle();
};

}  // namespace game::heroes
