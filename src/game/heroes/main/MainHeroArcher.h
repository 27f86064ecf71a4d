#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "game/heroes/main/MainHeroIngameController.h"

namespace game::battle {
class CastleIngameController;
}

namespace game::heroes {

/// The archer main hero: on its passive turn and on the attack after it, a volley of five arrows fanned
/// around the aim; skill 1 is a piercing arrow along the aimed line; skill 2 is a castle support with a
/// look; skill 3's area strike is the skill dispatcher's, the hero only plays its animation.
class MainHeroArcher : public engine::ComponentOf<MainHeroArcher, MainHeroIngameController> {
 public:
  /// Share of skills 1 and 2's animations played before their effect: a × 0.5.
  static constexpr float kSkillEffectShare = 0.5f;
  /// Seconds the skill-2 look stays.
  static constexpr float kSkill2LookSeconds = 3.0f;
  /// Lowest point the look-up point follows a skill-1 aim to.
  static constexpr float kSkill1LookFloor = -2.0f;
  /// The sound of skill 1.
  static constexpr const char* kSkill1Sound = "skill 1_ 02";

  /// On the passive turn a volley (and another on the next release), else a normal bullet.
  void SpinAttackEndEvent() override;
  /// The volley: five bullets, their aims shifted sideways by the fan's offsets.
  void DoPassive() override;
  /// The animation and the sound; then the piercing arrow along `direction`.
  void UsedSkill1(engine::Vector2 direction) override;
  /// The animation, the castle's support and the look of skill 2.
  void UsedSkill2() override;
  /// The figure with the passive's share D × 5 / V, reported as "Archer DPS:".
  int64_t GetDPSHero() override;

  engine::ObjectRef<battle::CastleIngameController> _castle;
  /// Templates of the skill-1 arrow (carries a `BulletPlayerNormal`) and of the skill-2 look.
  std::string skill1Prefabs;
  std::string skill2Prefabs;
  /// The volley's fan; only x is used, taken away from the aim's x.
  std::array<engine::Vector2, 5> _passiveDirect{
      {{0.0f, 1.0f}, {1.5f, 1.0f}, {3.0f, 1.0f}, {-3.0f, 1.0f}, {-1.5f, 1.0f}}};
  /// 1 while a second volley is due on the next release.
  int32_t countPassive = 0;

 private:
  /// The battle's castle, fetched on first use; null outside a battle.
  battle::CastleIngameController* Castle();
};

}  // namespace game::heroes
