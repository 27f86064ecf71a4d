#include "game/heroes/skills/SkillIngameController.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/battle/GamePlayController.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/skills/AoeSkillControll.h"

namespace game::heroes {

namespace {
/// Degrees per radian, as the aiming line's turn has always been worked out.
constexpr float kRadToDeg = 57.29578f;
/// The area skill is the hero's third skill.
constexpr int kAreaSkillIndex = 2;
/// Only this main hero places its area marker by itself when skills run automatically.
constexpr int kAutoAreaHeroId = 1;

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Back to normal speed; in a battle that is the player's speed-up choice.
void RestoreTimeScale() {
  if (battle::GamePlayController* game = battle::GamePlayController::GetInstance()) {
    game->SetTimeScale(1.0f);
  } else {
    engine::Time::SetTimeScale(1.0f);
  }
}

/// The bundle of `hero`'s area skill at its level, or false when the hero has no third skill.
bool FillAreaBundle(const std::shared_ptr<data::CharacterModel>& hero, HeroDataModel& bundle) {
  if (!hero || !hero->skillList || hero->skillList->size() <= static_cast<std::size_t>(kAreaSkillIndex) ||
      !(*hero->skillList)[kAreaSkillIndex]) {
    engine::Log::Error("SkillIngameController: hero " + std::to_string(hero ? hero->charID : 0) +
                       " has no third skill; the area skill is not used");
    return false;
  }
  bundle = HeroDataModel{};
  bundle.GetDataFromSkill(*(*hero->skillList)[kAreaSkillIndex], hero);
  return true;
}

/// Where `object` stands, in the plane.
engine::Vector2 PositionOf(const engine::GameObject* object) { return object->transform()->position(); }
}  // namespace

void SkillIngameController::Update() {
  if (!isUsedSkill) return;
  const bool held = engine::Input::pointerHeld();
  const bool released = engine::Input::pointerUp();
  if (!held && !released) return;
  const engine::Vector2 touch = TouchWorldPoint();

  if (held) {
    if (isUsedSkillLine && lineSkill) {
      const engine::Vector2 d = touch - PositionOf(lineSkill.Get());
      // Turned about the backward axis: straight up is 0, toward the right is a clockwise turn.
      lineSkill->transform()->SetRotation(-(std::atan2(d.x, d.y) * kRadToDeg));
    } else if (isUsedSkillAoe && aoeSkill) {
      aoeSkill->transform()->SetPosition(touch);
    }
  }
  if (!released) return;

  isUsedSkill = false;
  Show(lineSkill, false);
  Show(skillAoeAllScene, false);
  if (isUsedSkillLine) {
    if (lineSkill) {
      const engine::Vector2 d = touch - PositionOf(lineSkill.Get());
      // Let go below the line's start: the aim is called off and the skill stays ready.
      if (d.y >= 0.0f) UsedSkill1(d);
    }
  } else if (isUsedSkillAoe) {
    UsedSkill3(touch);
    if (aoeSkillControll) aoeSkillControll->ShowAoeSkillData();
  } else if (isUsedSkillAoeAllScene) {
    StartRoutine(SkillAoeAllSceneAction());
  }
  RestoreTimeScale();
  isUsedSkillLine = false;
  isUsedSkillAoe = false;
  isUsedSkillAoeAllScene = false;
}

void SkillIngameController::UsedLineSkill() {
  Arm(true, false, false);
  Show(lineSkill, true);
  Show(skillAoeAllScene, false);
}

void SkillIngameController::UsedSkillAoe(const std::shared_ptr<data::CharacterModel>& _hero,
                                         SkillHeroInGameUI* _skillIngame) {
  HeroDataModel bundle;
  if (!FillAreaBundle(_hero, bundle)) return;
  Arm(false, true, false);
  Show(aoeSkill, true);
  Show(lineSkill, false);
  Show(skillAoeAllScene, false);
  if (aoeSkill) aoeSkill->transform()->SetLocalPosition({0.0f, 0.0f});
  _skillDataModel = bundle;
  if (aoeSkillControll) aoeSkillControll->SetAoeSkillData(_skillDataModel, _skillIngame);
}

void SkillIngameController::UsedSkillAoeAllScene() {
  Arm(false, false, true);
  Show(lineSkill, false);
  Show(skillAoeAllScene, true);
}

void SkillIngameController::UseSkill1Action() { UsedSkill1(engine::Vector2{}); }

void SkillIngameController::UseSkill2Action() { UsedSkill2(); }

void SkillIngameController::UseSkill3Action() { UsedSkill3(engine::Vector2{}); }

void SkillIngameController::AutoUsedSkill1(engine::GameObject* enemy) {
  if (!enemy || !lineSkill) return;
  const engine::Vector2 d = PositionOf(enemy) - PositionOf(lineSkill.Get());
  if (d.y < 0.0f) return;  // below the line's start: no line can reach it
  UsedSkill1(d);
}

void SkillIngameController::AutoUsedSkill1Hero3(engine::GameObject* enemy) {
  if (!enemy) return;
  UsedSkill1(PositionOf(enemy));
}

void SkillIngameController::AutoUsedSkill2(engine::GameObject* enemy) {
  (void)enemy;
  UsedSkill2();
}

void SkillIngameController::AutoUsedSkill3(engine::GameObject* enemy,
                                           const std::shared_ptr<data::CharacterModel>& _hero,
                                           SkillHeroInGameUI* _skillIngame) {
  UsedSkill3(engine::Vector2{});
  if (!_hero || _hero->charID != kAutoAreaHeroId) return;
  if (!enemy || !aoeSkill || !aoeSkillControll) return;
  HeroDataModel bundle;
  if (!FillAreaBundle(_hero, bundle)) return;
  aoeSkill->SetActive(true);
  // The flat field keeps no depth: the marker is simply drawn over the enemy.
  aoeSkill->transform()->SetPosition(PositionOf(enemy));
  _skillDataModel = bundle;
  AoeSkillControll* marker = aoeSkillControll.Get();
  marker->SetAoeSkillData(_skillDataModel, _skillIngame);
  marker->Invoke("ShowAoeSkillData", kAutoAreaDelay, [marker] { marker->ShowAoeSkillData(); });
}

data::SkillKind SkillIngameController::GetSkillKind(int index) const {
  return _skillDataModel.GetSkillKind(index);
}

engine::Routine SkillIngameController::SkillAoeAllSceneAction() {
  for (int strike = 0; strike < kSceneStrikes; ++strike) {
    co_await engine::Wait(kSceneStrikeInterval);
    // No strike points: nowhere to strike, so the whole strike does nothing.
    if (!aoeAllPos || aoeAllPos->transform()->childCount() == 0) co_return;
    engine::Transform* points = aoeAllPos->transform();
    const engine::Vector2 at = points->GetChild(engine::Random::Range(0, points->childCount()))->position();
    if (!skillAoe1.empty()) {
      engine::GameObject* look = engine::Instantiate(skillAoe1, nullptr, at);
      look->transform()->SetRotation(0.0f);
      engine::Destroy(look, kSceneStrikeLookSeconds);
    }
    const std::vector<engine::Collider2D*> hits =
        engine::Physics2D::OverlapCircleAll(at, kSceneStrikeRadius, engine::LayerMask::GetMask({"Enemy"}));
    for (engine::Collider2D* hit : hits) {
      if (!hit->CompareTag("Enemy")) continue;
      if (auto* enemy = hit->GetComponent<enemies::Enemy>())
        enemy->OnHitDamage(kSceneStrikeDamage, kSceneStrikeCritChance, kSceneStrikeCritDamage);
    }
  }
}

engine::Vector2 SkillIngameController::TouchWorldPoint() {
  const engine::Vector2 screen = engine::Input::pointerPosition();
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void SkillIngameController::Arm(bool line, bool area, bool wholeScene) {
  isUsedSkill = true;
  isUsedSkillLine = line;
  isUsedSkillAoe = area;
  isUsedSkillAoeAllScene = wholeScene;
}

}  // namespace game::heroes
