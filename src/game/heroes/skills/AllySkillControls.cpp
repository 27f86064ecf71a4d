#include "game/heroes/skills/AllySkillControls.h"

#include <cmath>
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/services/SoundManager.h"

namespace game::heroes {

namespace {

/// Degrees per radian, as the aiming line's turn has always been worked out.
constexpr float kRadToDeg = 57.29578f;
/// Volume of the skills' own sounds.
constexpr float kSkillSoundVolume = 1.0f;

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::Vector2 PositionOf(const engine::ObjectRef<engine::GameObject>& object) {
  return object->transform()->position();
}

/// The held or lifted touch on the field, through the main camera.
engine::Vector2 TouchWorldPoint() {
  const engine::Vector2 screen = engine::Input::pointerPosition();
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

/// A fresh bundle of `skill` for the ally `hero`, or false (logged) without a skill.
bool FillSkillBundle(const char* control, const std::shared_ptr<data::CharacterModel>& hero,
                     const std::shared_ptr<data::SkillModel>& skill, HeroDataModel& bundle) {
  if (!skill) {
    engine::Log::Error(std::string(control) + ": no skill to arm; the skill is not used");
    return false;
  }
  bundle = HeroDataModel{};
  bundle.GetDataFromSkill(*skill, hero);
  return true;
}

void PlaySkillSound(const std::string& sound) {
  if (!sound.empty()) services::SoundManager::GetInstance()->PlaySound(sound, kSkillSoundVolume);
}

/// A skill's hit on every collider of `hits` that is still there and is an enemy.
void StrikeAll(const std::vector<engine::ObjectRef<engine::Collider2D>>& hits, const HeroDataModel& bundle) {
  for (const engine::ObjectRef<engine::Collider2D>& hit : hits) {
    if (!hit || !hit->CompareTag("Enemy")) continue;
    if (auto* enemy = hit->GetComponent<enemies::Enemy>()) enemy->AttachByHero(&bundle, true);
  }
}

}  // namespace

// ---- The beam.

void AlliesSkillLineControl::Update() {
  if (!isUsedSkill) {
    RefreshBeam();
    return;
  }
  const bool held = engine::Input::pointerHeld();
  const bool released = engine::Input::pointerUp();
  if (held) TurnToward(TouchWorldPoint());
  if (!released) return;

  isUsedSkill = false;
  const engine::Vector2 d = TouchWorldPoint() - Origin();
  // Let go below the beam's origin: the aim is called off.
  if (d.y < 0.0f) return;
  Fire();
}

void AlliesSkillLineControl::SetSkillData(const std::shared_ptr<data::CharacterModel>& heroModel,
                                          const std::shared_ptr<data::SkillModel>& _skill) {
  Show(skillLazer, false);
  if (!FillSkillBundle("AlliesSkillLineControl", heroModel, _skill, _skillDataModel)) return;
  isUsedSkill = true;
}

void AlliesSkillLineControl::UsedAOESkill(engine::Vector2 enemyPos) {
  isUsedSkill = false;
  const engine::Vector2 d = TurnToward(enemyPos);
  // A target well below the origin is out of the beam's reach.
  if (d.y + kAutoReachBelow < 0.0f) return;
  Fire();
}

engine::Routine AlliesSkillLineControl::UsedSkill() {
  Show(skillLazer, true);
  if (services::SoundManager::GetInstance()->isPlaySound) PlaySkillSound(_soundEffect);

  std::vector<engine::ObjectRef<engine::Collider2D>> hits = Query();
  StrikeAll(hits, _skillDataModel);
  co_await engine::Wait(kPassGap);
  hits = Query();
  StrikeAll(hits, _skillDataModel);
  co_await engine::Wait(kPassGap);
  hits = Query();
  StrikeAll(hits, _skillDataModel);
  co_await engine::Wait(kPassGap);
  // The last pass strikes those the third found, wherever they have walked since.
  StrikeAll(hits, _skillDataModel);
  co_await engine::Wait(kHideAfter);

  Show(skillLazer, false);
  // Last: hiding the control ends this routine.
  gameObject()->SetActive(false);
}

engine::Vector2 AlliesSkillLineControl::Origin() const {
  return lineSkill ? PositionOf(lineSkill) : transform()->position();
}

engine::Vector2 AlliesSkillLineControl::TurnToward(engine::Vector2 target) {
  const engine::Vector2 d = target - Origin();
  // Turned about the backward axis: straight up is 0, toward the right is a clockwise turn.
  const float turn = -(std::atan2(d.x, d.y) * kRadToDeg);
  if (lineSkill) lineSkill->transform()->SetRotation(turn);
  if (skillLazer) skillLazer->transform()->SetRotation(turn);
  return d;
}

void AlliesSkillLineControl::Fire() {
  // A control put away meanwhile has no beam to fire.
  if (!gameObject()->activeInHierarchy()) return;
  Show(skillLazer, true);
  RefreshBeam();
  StartRoutine(UsedSkill());
}

void AlliesSkillLineControl::RefreshBeam() {
  if (!startPos || !endPos) return;
  const engine::Vector2 from = PositionOf(startPos);
  const engine::Vector2 to = PositionOf(endPos);
  if (lazerBeam) {
    lazerBeam->SetPositions({from, to});
    // A texture with no repeat length is drawn solid rather than divided by nothing.
    const float repeats =
        textureLengthScale > 0.0f ? engine::Vector2::Distance(from, to) / textureLengthScale : 0.0f;
    lazerBeam->textureScale = {repeats, 1.0f};
    lazerBeam->textureOffset.x -= engine::Time::deltaTime() * textureScrollSpeed;
  }
  if (beamStart) beamStart->transform()->SetPosition(from);
  if (beamEnd) beamEnd->transform()->SetPosition(to);
}

std::vector<engine::ObjectRef<engine::Collider2D>> AlliesSkillLineControl::Query() const {
  std::vector<engine::ObjectRef<engine::Collider2D>> found;
  if (!_capsuleCollider) return found;
  const engine::CapsuleCollider2D& capsule = *_capsuleCollider;
  const engine::Transform* at = capsule.transform();
  // The capsule as it stands on the field, turned with the beam: what is struck is what is drawn.
  const engine::Vector2 scale = at->lossyScale();
  const engine::Vector2 size{capsule.size.x * std::abs(scale.x), capsule.size.y * std::abs(scale.y)};
  const float turn = skillLazer ? skillLazer->transform()->rotation() : at->rotation();
  for (engine::Collider2D* hit :
       engine::Physics2D::OverlapCapsuleAll(at->TransformPoint(capsule.offset), size, capsule.direction, turn,
                                            engine::LayerMask::GetMask({"Enemy"})))
    found.emplace_back(hit);
  return found;
}

// ---- The area.

void AllieshAOESkillControl::Update() {
  if (!isUsedSkill) return;
  if (engine::Input::pointerHeld()) {
    const engine::Vector2 touch = TouchWorldPoint();
    transform()->SetPosition(touch);
  }
  if (!engine::Input::pointerUp()) return;
  Burst();
}

void AllieshAOESkillControl::SetSkillData(const std::shared_ptr<data::CharacterModel>& heroModel,
                                          const std::shared_ptr<data::SkillModel>& _skill) {
  if (!FillSkillBundle("AllieshAOESkillControl", heroModel, _skill, _skillDataModel)) return;
  isUsedSkill = true;
  // The circle is drawn with the range it strikes with, however far the skill has grown.
  const float range = _skillDataModel.atkRange;
  if (redCycle) redCycle->transform()->SetLocalScale({range, range});
  if (aoeParticle) aoeParticle->shapeRadius = range;
}

void AllieshAOESkillControl::UsedAOESkill(engine::Vector2 enemyPos) {
  transform()->SetPosition(enemyPos);
  Burst();
}

engine::Routine AllieshAOESkillControl::HideAoeSkill() {
  const engine::Vector2 at = transform()->position();
  if (services::SoundManager::GetInstance()->isPlaySound) PlaySkillSound(_soundEffect);
  co_await engine::Wait(kStrikeDelay);
  std::vector<engine::ObjectRef<engine::Collider2D>> hits;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(at, _skillDataModel.atkRange,
                                                                     engine::LayerMask::GetMask({"Enemy"})))
    hits.emplace_back(hit);
  StrikeAll(hits, _skillDataModel);
  co_await engine::Wait(kStrikeDelay);
  Show(redCycle, true);
  Show(aoeSkill, false);
  // Last: hiding the control ends this routine.
  gameObject()->SetActive(false);
}

void AllieshAOESkillControl::Burst() {
  isUsedSkill = false;
  // A control put away meanwhile has nowhere to burst.
  if (!gameObject()->activeInHierarchy()) return;
  Show(redCycle, false);
  Show(aoeSkill, true);
  StartRoutine(HideAoeSkill());
}

}  // namespace game::heroes
