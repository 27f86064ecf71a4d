/*
 * Gives the archer its own attack, two skills and damage figure on top of the shared main hero
 * controller. The attack event chooses between a normal shot and the passive's fan of arrows,
 * using two counters kept between calls. Both skills run the base version first, then delay their
 * visible effect by a share of the skill animation's length.
 */
#include "game/heroes/main/MainHeroArcher.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/CastleIngameController.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/CharacterPassive.h"
#include "game/data/records/SkillModel.h"
#include "game/services/SoundManager.h"

namespace game::heroes {

namespace {
/// The volley fires five arrows, which the figure counts as five hits every V shots.
constexpr float kVolleyHits = 5.0f;
}  // namespace

void MainHeroArcher::SpinAttackEndEvent() {
  if (!CurHero) return;
  const data::CharacterPassive* passive = CurHero->Passive.get();
  if (passive != nullptr &&
      passive->ActiveType == data::CharacterPassive::PasiveActiveType::AfterXShootTurn) {
    // With ValueToActive 3 the first volley comes once the count reaches 4. The count then
    // restarts at 0 and countPassive becomes 1, which sends the next attack to the branch below
    // for the second volley.
    if (_passiveTurnCount >= static_cast<int64_t>(passive->ValueToActive) + 1) {
      DoPassive();
      _passiveTurnCount = 0;
      ++countPassive;
      return;
    }
    // The volley comes twice: on the passive turn and on the attack right after it.
    if (countPassive > 0) {
      DoPassive();
      countPassive = 0;
      return;
    }
  }
  ShootNormalBullet();
}

void MainHeroArcher::DoPassive() {
  // Only x is spread: an attack direction of (0, 1) with a fan x of 0.25 gives (-0.25, 1).
  for (const engine::Vector2& fan : _passiveDirect)
    ShootBullet(bulletPrefab, {attackDirection.x - fan.x, attackDirection.y});
}

void MainHeroArcher::UsedSkill1(engine::Vector2 direction) {
  MainHeroIngameController::UsedSkill1(direction);
  if (!CurHero || !GetSkill1State()) return;
  if (heroPointLookUp) {
    const engine::Vector2 at = transform()->position() + direction;
    heroPointLookUp->transform()->SetPosition({at.x, std::max(at.y, kSkill1LookFloor)});
  }
  services::SoundManager::GetInstance()->PlaySound(kSkill1Sound, 1.0f);
  // The direction is captured by value because the launch runs after this call has returned; the
  // skill bundle is fetched only at launch.
  PlayCoroutine(AnimationDuration(_skill1Asset) * kSkillEffectShare, [this, direction] {
    LaunchSkillBullet(skill1Prefabs, {direction.x, direction.y, 0.0f}, &GetSkillData(1));
  });
}

void MainHeroArcher::UsedSkill2() {
  MainHeroIngameController::UsedSkill2();
  const std::shared_ptr<data::SkillModel> skill = SkillRecord(2);
  if (!skill) return;
  // The castle receives the support at once; only the look waits for the animation.
  if (battle::CastleIngameController* castle = Castle()) castle->UsedSkillSupport(*skill, GetSkillData(2));
  PlayCoroutine(AnimationDuration(_skill2Asset) * kSkillEffectShare,
                [this] { ShowLook(skill2Prefabs, transform()->position(), kSkill2LookSeconds); });
}

int64_t MainHeroArcher::GetDPSHero() {
  const HeroDataModel& d = _heroDataModel;
  const float P = PassiveDamageFigure(d.damage, kVolleyHits, PassiveValue());
  return ReportDps("Archer DPS:", DpsFigure(d.damage, d.CritRate, d.crit, P, d.atkRate));
}

battle::CastleIngameController* MainHeroArcher::Castle() {
  // An empty result is not kept as final: the lookup repeats on each call until a castle is found.
  if (!_castle) _castle = battle::CastleIngameController::GetInstance();
  return _castle.Get();
}

}  // namespace game::heroes
