#include "game/heroes/allies/GreenDragonHeroController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/skills/BulletPlayerNormal.h"

namespace game::heroes {

namespace {
/// The body's size in the fury, where it starts growing from, and its size otherwise.
constexpr float kFuryScale = 2.0f;
constexpr float kFuryStartScale = 1.5f;
constexpr float kNormalScale = 1.0f;
/// Size of the bullets fired in the fury, and otherwise.
constexpr engine::Vector2 kFuryBulletScale{2.0f, 2.0f};
constexpr engine::Vector2 kNormalBulletScale{1.0f, 1.0f};
}  // namespace

engine::Routine GreenDragonHeroController::DoSkill() {
  const std::shared_ptr<data::SkillModel> first = FirstSkill();
  if (!first) co_return;
  HeroDataModel furyBundle;
  furyBundle.GetDataFromSkill(*first, curHero);
  // The stats rise for the bundle's duration (with its per-level gain); the look keeps to the stored one.
  UsedSkillBulf(furyBundle);

  // The tween reads its start when it first plays, after the body has jumped to 1.5 here.
  engine::Tween::DOScale(transform(), kFuryScale, kGrowSeconds);
  transform()->SetLocalScale({kFuryStartScale, kFuryStartScale});
  isFury = true;
  co_await engine::Wait(first->duaration);
  engine::Tween::DOScale(transform(), kNormalScale, kGrowSeconds);
  isFury = false;
}

void GreenDragonHeroController::FireStep(enemies::Enemy* enemy) {
  if (enemy == nullptr) return;
  BulletPlayerNormal* bullet = ShootAt(AimPoint(*enemy));
  if (bullet == nullptr) return;
  // A bullet back from the pool gets its size set again at every shot.
  const engine::Vector2 size = isFury ? kFuryBulletScale : kNormalBulletScale;
  bullet->transform()->SetLocalScale(size);
  if (bullet->_projectileEffect) bullet->_projectileEffect->transform()->SetLocalScale(size);
  PlayShotSound();
}

void GreenDragonHeroController::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  (void)skill;
  StartRoutine(DoSkill());
}

}  // namespace game::heroes
