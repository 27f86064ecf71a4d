#include "game/heroes/skills/MageSkillEffects.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/battle/SkillGroupUI.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/main/MainHeroIngameController.h"
#include "game/services/SingletonClass.h"
#include "game/services/SoundManager.h"

namespace game::heroes {

namespace {

/// Degrees per radian, as the bolts' turn has always been worked out.
constexpr float kRadToDeg = 57.29578f;
/// A bolt template is drawn pointing up the field.
constexpr float kSpriteUpOffset = 90.0f;
/// The pool bolts and bursts come from and go back to.
constexpr const char* kBoltPool = "Bullet";
/// A bolt shrinks to this on its way; a burst grows to that.
constexpr float kBoltEndScale = 0.8f;
constexpr float kBurstEndScale = 1.2f;
/// The skill numbers the volley and the storm take from the caster's list.
constexpr std::size_t kVolleySkillIndex = 1;
constexpr std::size_t kStormSkillIndex = 2;
/// The blast restarts the cool-down of this skill button.
constexpr int kBlastSkillButton = 1;
/// Where the storm strikes: the middle of the field.
constexpr engine::Vector2 kStormCentre{0.0f, 0.0f};

void Show(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Gives every enemy within `radius` of `at` a skill hit with `bundle`.
void StrikeEnemies(engine::Vector2 at, float radius, const HeroDataModel& bundle) {
  const std::vector<engine::Collider2D*> hits =
      engine::Physics2D::OverlapCircleAll(at, radius, engine::LayerMask::GetMask({"Enemy"}));
  for (engine::Collider2D* hit : hits) {
    if (!hit->CompareTag("Enemy")) continue;
    if (auto* enemy = hit->GetComponent<enemies::Enemy>()) enemy->AttachByHero(&bundle, true);
  }
}

/// Skill `index` of `hero`'s list, or null when the hero has none there.
std::shared_ptr<data::SkillModel> SkillAt(const std::shared_ptr<data::CharacterModel>& hero,
                                          std::size_t index) {
  if (!hero || !hero->skillList || hero->skillList->size() <= index) return nullptr;
  return (*hero->skillList)[index];
}

/// The primary touch in world units through the main camera.
engine::Vector2 TouchWorldPoint() {
  const engine::Vector2 screen = engine::Input::pointerPosition();
  const engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

/// What a bolt needs when it lands, kept apart from the volley's component: a volley whose caster
/// leaves the field still bursts where its bolts were going.
struct VolleyShared {
  HeroDataModel bundle;
  std::string burstTemplate;
};

/// The bolt has reached its marker: the burst, the sound and the hits there.
void BoltLanded(const std::shared_ptr<const VolleyShared>& volley, engine::ObjectRef<engine::GameObject> bolt,
                engine::Vector2 marker) {
  engine::SpawnPool* pool = engine::PoolManager::Get(kBoltPool);
  if (pool == nullptr) {
    engine::Log::Error(std::string("MageSkill2Control: no pool \"") + kBoltPool +
                       "\" for the ice bolts' bursts");
    return;
  }
  if (!volley->burstTemplate.empty()) {
    engine::GameObject* burst = pool->Spawn(volley->burstTemplate, marker, 0.0f);
    // A burst out of the pool starts small again, whatever size its last use left it at.
    burst->transform()->SetLocalScale({1.0f, 1.0f});
    engine::ObjectRef<engine::GameObject> shown = burst;
    engine::Tween::DOScale(burst->transform(), kBurstEndScale, MageSkill2Control::kBurstSeconds)
        .OnComplete([shown] {
          if (!shown) return;
          if (engine::SpawnPool* back = engine::PoolManager::Get(kBoltPool)) back->Despawn(shown.Get());
        });
  }
  if (bolt) pool->Despawn(bolt.Get());
  services::SoundManager::GetInstance()->PlaySound(MageSkill2Control::kBurstSound, 1.0f);
  StrikeEnemies(marker, volley->bundle.atkRange, volley->bundle);
}

/// Sends one bolt of `volley` from `from` to `marker`, landing at 15 units a second.
void LaunchBolt(engine::SpawnPool& pool, const std::string& boltTemplate, engine::Vector2 from,
                engine::Vector2 marker, const std::shared_ptr<const VolleyShared>& volley) {
  engine::GameObject* bolt = pool.Spawn(boltTemplate, from, 0.0f);
  engine::Transform* flight = bolt->transform();
  flight->SetLocalScale({1.0f, 1.0f});
  const engine::Vector2 d = marker - flight->position();
  const float seconds = std::sqrt(d.x * d.x + d.y * d.y) / MageSkill2Control::kBoltSpeed;
  engine::Tween::DOScale(flight, kBoltEndScale, seconds);
  flight->SetRotation(std::atan2(d.y, d.x) * kRadToDeg - kSpriteUpOffset);
  engine::ObjectRef<engine::GameObject> flying = bolt;
  engine::Tween::DOMove(flight, marker, seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([volley, flying, marker] { BoltLanded(volley, flying, marker); });
}

}  // namespace

// ---- Frost blast.

void MageSkill1Control::Start() {
  _tranfrom = transform();
  if (!fired_) isUsedSkill = true;
}

void MageSkill1Control::Update() {
  if (!isUsedSkill) return;
  const bool held = engine::Input::pointerHeld();
  const bool released = engine::Input::pointerUp();
  if (!held && !released) return;
  if (held) transform()->SetPosition(TouchWorldPoint());
  if (!released) return;
  isUsedSkill = false;
  ShowAoeSkillData();
}

void MageSkill1Control::SetAoeSkillData(const HeroDataModel& skillDataModel,
                                        MainHeroIngameController* mainHero) {
  _skillDataModel = skillDataModel;
  this->mainHero = mainHero;
  // However far the skill reaches, the blast never grows past what the field can show.
  if (_skillDataModel.atkRange > kMaxRange) _skillDataModel.atkRange = kMaxRange;
  const float range = _skillDataModel.atkRange;
  Show(redCycle, true);
  Show(aoeSkill, false);
  if (redCycle) redCycle->transform()->SetLocalScale({range, range});
  if (aoeParticle) aoeParticle->shapeRadius = range;
  isUsedSkill = true;
}

void MageSkill1Control::ShowAoeSkillData() {
  // A blast goes off once, and only where it stands on the field.
  if (fired_ || !gameObject()->activeInHierarchy()) return;
  fired_ = true;
  isUsedSkill = false;
  Show(redCycle, false);
  Show(aoeSkill, true);
  StartRoutine(HideAoeSkill());
}

engine::Routine MageSkill1Control::HideAoeSkill() {
  if (!exploreAudio.empty())
    services::SoundManager::GetInstance()->PlaySoundAtPoint(exploreAudio, gameObject(), 1.0f);
  if (mainHero) mainHero->UsedSkill1Anim();
  const engine::Vector2 at = aoeSkill ? aoeSkill->transform()->position() : transform()->position();
  StrikeEnemies(at, _skillDataModel.atkRange, _skillDataModel);
  if (battle::SkillGroupUI* buttons = services::SingletonClass<battle::SkillGroupUI>::Instance())
    buttons->ResetSkill(kBlastSkillButton);
  engine::Destroy(gameObject(), kDestroyAfter);
  co_return;
}

// ---- Ice-bolt volley.

void MageSkill2Control::Start() { Show(chargeObj, false); }

void MageSkill2Control::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero) { mainHero = hero; }

void MageSkill2Control::StartUsedSkill() { Show(chargeObj, true); }

void MageSkill2Control::EndUsedSkill() {
  Show(chargeObj, false);
  const std::shared_ptr<data::SkillModel> skill = SkillAt(mainHero, kVolleySkillIndex);
  if (!skill) {
    engine::Log::Error("MageSkill2Control '" + name() + "': no caster with a second skill; no volley");
    return;
  }
  Launch(*skill, kHeroBolts);
}

void MageSkill2Control::UsedSkill(const std::shared_ptr<data::SkillModel>& skill) {
  if (!skill) {
    engine::Log::Error("MageSkill2Control '" + name() + "': no skill given; no volley");
    return;
  }
  if (!_soundEffect.empty()) services::SoundManager::GetInstance()->PlaySound(_soundEffect, 1.0f);
  Launch(*skill, kAllyBolts);
}

engine::GameObject* MageSkill2Control::Markers() const {
  if (listRandomPos) return listRandomPos.Get();
  return engine::GameObject::Find(kMarkersName);
}

void MageSkill2Control::Launch(const data::SkillModel& skill, int bolts) {
  engine::SpawnPool* pool = engine::PoolManager::Get(kBoltPool);
  if (pool == nullptr) {
    engine::Log::Error("MageSkill2Control '" + name() + "': no pool \"" + kBoltPool +
                       "\" to take ice bolts from");
    return;
  }
  engine::GameObject* markers = Markers();
  if (markers == nullptr) {
    engine::Log::Error("MageSkill2Control '" + name() + "': no landing markers (\"" + kMarkersName +
                       "\"); no volley");
    return;
  }
  auto volley = std::make_shared<VolleyShared>();
  volley->bundle.GetDataFromSkill(skill, mainHero);
  volley->burstTemplate = exploxePRefab;

  // The last marker is never a landing place, and no two bolts of one volley share a marker.
  std::vector<engine::Vector2> free;
  engine::Transform* set = markers->transform();
  for (int i = 0; i + 1 < set->childCount(); ++i) free.push_back(set->GetChild(i)->position());
  const engine::Vector2 from = chargeObj ? chargeObj->transform()->position() : transform()->position();

  // With fewer markers than bolts the volley ends when the markers do.
  for (int launched = 0; launched < bolts && !free.empty(); ++launched) {
    const std::size_t pick =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())));
    const engine::Vector2 marker = free[pick];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    LaunchBolt(*pool, bulletPrefab, from, marker, volley);
  }
}

// ---- Snow storm.

void MageSkill3Control::SetMainHero(const std::shared_ptr<data::CharacterModel>& hero,
                                    const std::shared_ptr<data::SkillModel>& skillModel) {
  mainHero = hero;
  this->skillModel = skillModel;
  if (!skillModel) StartUsedSkill();
}

void MageSkill3Control::StartUsedSkill(const std::shared_ptr<data::SkillModel>& skillModel) {
  (void)skillModel;
  if (!gameObject()->activeInHierarchy()) {
    engine::Log::Error("MageSkill3Control '" + name() + "': put away; the storm does not start");
    return;
  }
  Show(iceParticle, true);
  StartRoutine(StormSnow(this->skillModel));
}

engine::Routine MageSkill3Control::StormSnow(std::shared_ptr<data::SkillModel> skillModel) {
  if (!stormAudio.empty()) services::SoundManager::GetInstance()->PlaySound(stormAudio, 1.0f);
  const std::shared_ptr<data::SkillModel> skill =
      skillModel ? skillModel : SkillAt(mainHero, kStormSkillIndex);
  if (!skill) {
    engine::Log::Error("MageSkill3Control '" + name() +
                       "': no skill and no caster with a third skill; no storm");
    Show(iceParticle, false);
    co_return;
  }
  HeroDataModel bundle;
  bundle.GetDataFromSkill(*skill, mainHero);
  for (int strike = 0; strike < kStrikes; ++strike) {
    StrikeEnemies(kStormCentre, kRadius, bundle);
    co_await engine::Wait(kStrikeGap);
  }
  Show(iceParticle, false);
}

}  // namespace game::heroes
