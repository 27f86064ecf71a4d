/*
 * Runs an area strike in two stages: aiming sizes the ring and the particle shape to the skill's
 * range, then firing swaps the ring for a copy of the explosion and starts a routine that deals
 * the damage after a delay. The capped bundle in `_skillDataModel` links the two stages, so
 * `SetAoeSkillData` has to come before `ShowAoeSkillData`. The routine ends by restoring the
 * aiming look and switching the object off.
 */
#include "game/heroes/skills/AoeSkillControll.h"

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"

namespace game::heroes {

namespace {
void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void AoeSkillControll::SetAoeSkillData(const HeroDataModel& skillDataModel, SkillHeroInGameUI* skillInGame) {
  _skillDataModel = skillDataModel;
  skillInGameControll = skillInGame;
  // However far a skill reaches, the area never grows past what the field can show.
  if (_skillDataModel.atkRange > kMaxRange) _skillDataModel.atkRange = kMaxRange;
  // Ring, particles and strike share this one value: a range of 12 is capped to 8, and all three
  // then use 8.
  const float range = _skillDataModel.atkRange;
  Show(redCycle, true);
  Show(aoeSkill, false);
  if (redCycle) redCycle->transform()->SetLocalScale({range, range});
  if (aoeParticle) aoeParticle->shapeRadius = range;
}

void AoeSkillControll::ShowAoeSkillData() {
  // A marker put away meanwhile has no place to strike.
  if (!gameObject()->activeInHierarchy()) return;
  Show(redCycle, false);
  if (aoeSkill) {
    engine::GameObject* look = aoeSkill.Get();
    engine::GameObject* copy = engine::Instantiate(look, look->transform()->parent());
    copy->SetActive(true);
    copy->transform()->SetPosition(look->transform()->position());
    engine::Destroy(copy, kExplosionSeconds);
  }
  StartRoutine(HideAoeSkill());
}

engine::Routine AoeSkillControll::HideAoeSkill() {
  // Taken before the wait, so moving the marker during the half second does not move the strike;
  // the radius is read only afterwards.
  const engine::Vector2 at = transform()->position();
  co_await engine::Wait(kStrikeDelay);
  const std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapCircleAll(
      at, _skillDataModel.atkRange, engine::LayerMask::GetMask({"Enemy"}));
  // The cool-down starts even when the circle caught nobody.
  if (skillInGameControll) skillInGameControll->CoundownSkill();
  for (engine::Collider2D* hit : hits) {
    if (!hit->CompareTag("Enemy")) continue;
    if (auto* enemy = hit->GetComponent<enemies::Enemy>()) enemy->AttachByHero(&_skillDataModel, true);
  }
  co_await engine::Wait(kStrikeDelay);
  Show(redCycle, true);
  Show(aoeSkill, false);
  // Last: putting the marker away ends this routine.
  gameObject()->SetActive(false);
}

}  // namespace game::heroes
