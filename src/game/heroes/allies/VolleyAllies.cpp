#include "game/heroes/allies/VolleyAllies.h"

#include "engine/core/GameObject.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/services/SoundManager.h"

namespace game::heroes {

engine::Routine VolleyAllyHero::DoSkill() {
  const std::shared_ptr<data::SkillModel> first = FirstSkill();
  if (!first) co_return;
  const engine::Vector3 baseDirection{0.0f, 0.0f, 0.0f};
  // Every bullet of the volley deals damage from this one bundle of the skill at its level.
  _volleyBundle = HeroDataModel{};
  _volleyBundle.GetDataFromSkill(*first, curHero);
  const float speed = _heroData->GetBulletSpeed();

  for (int volley = 0; volley < kVolleys; ++volley) {
    if (volley > 0) co_await engine::Wait(kVolleyGap);
    for (const engine::Vector3& fan : _passiveDirect) {
      engine::GameObject* shot = SpawnBullet();
      // Without a pool there is nothing to fire the rest of the volley from either.
      if (shot == nullptr) co_return;
      BulletPlayerNormal* bullet = BulletOf(shot);
      bullet->SetDirectionWithSpeed(baseDirection + fan, speed);
      bullet->SetHeroDataModel(&_volleyBundle);
      services::SoundManager::GetInstance()->PlaySoundShoot(curHero.get(), gameObject());
    }
  }
}

void VolleyAllyHero::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  (void)skill;
  StartRoutine(DoSkill());
}

}  // namespace game::heroes
