#include "game/heroes/allies/SupportingAllies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battle/CastleIngameController.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/heroes/skills/MageSkillEffects.h"

namespace game::heroes {

namespace {
/// The seraph's shared buff: +20 % of the hero's damage and +20 % attack rate.
constexpr float kSharedDamagePercent = 20.0f;
constexpr float kSharedRatePercent = 20.0f;
}  // namespace

void SeraphHero::SetAlliesHero(const std::shared_ptr<data::CharacterModel>& hero, bool showSkill) {
  if (!hero) return;
  curHero = hero;
  if (iconSkill) iconSkill->SetActive(false);
  BaseSetUp(hero);
  // Sent whether or not the seraph's own skill is there.
  StartRoutine(BulfForAll());
  StartSkillCycle(showSkill);
}

engine::Routine SeraphHero::BulfForAll() {
  co_await engine::Wait(kBuffDelay);
  auto shared = std::make_shared<data::SkillModel>();
  shared->Kind = data::SkillKind::Passive;
  shared->damagePercentIncrease = kSharedDamagePercent;
  shared->atkRatePercent = kSharedRatePercent;
  shared->skillTypes = data::SkillType::BulfAll;
  shared->spritePath = kBuffSprite;
  shared->targetType = data::SkillTarget::Hero;
  // The main hero keeps it for the battle and hands it on to every ally on the castle; outside a
  // battle (display only) there is no castle to send it to.
  if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
    castle->BulfFromAlly(shared);
}

void SeraphHero::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  MageSkill3Control* storm = skill3Controll.Get();
  if (storm == nullptr) {
    engine::Log::Error("SeraphHero '" + name() + "': no storm control to cast the skill with");
    return;
  }
  storm->gameObject()->SetActive(true);
  storm->SetMainHero(curHero, skill);
  storm->StartUsedSkill();
}

void WhiteMageHero::Update() {
  if (!curHero) return;
  battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
  if (castle == nullptr) return;
  _isCastleHPDown = castle->IsCastleHPDown();
  if (_isCastleHPDown) {
    // Follows the live damage, buffs included; the castle caps it and several mages do not add up.
    castle->IncreaseAdditionRegenHP(_heroDataModel.damage * kRegenShare);
    _isRestoredCastleRegen = false;
  } else if (!_isRestoredCastleRegen) {
    castle->RemoveAdditionRegenHP();
    _isRestoredCastleRegen = true;
  }
}

void WhiteMageHero::FireStep(enemies::Enemy* enemy) {
  if (enemy == nullptr) return;
  engine::GameObject* shot = SpawnBullet();
  if (shot == nullptr) return;
  BulletPlayerNormal* bullet = BulletOf(shot);
  // The white mage aims at the enemy's feet, not at the middle of its body.
  const engine::Vector2 along = enemy->transform()->position() - MuzzlePosition();
  bullet->SetDirection({along.x, along.y, 0.0f});
  if (!shot->activeSelf()) return;
  bullet->SetHeroDataModel(&_heroDataModel);
  PlayShotSound();
}

void WhiteMageHero::TapSkillAction(const std::shared_ptr<data::SkillModel>& skill) {
  // The main hero takes it as a buff and hands it on to every ally, this mage included.
  if (battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance())
    castle->SkillBulfActiveFromAllies(skill);
}

}  // namespace game::heroes
