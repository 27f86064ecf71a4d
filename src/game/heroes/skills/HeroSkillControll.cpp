/*
 * Delivers skill hits to enemies by two routes, a circle query on demand and trigger contacts,
 * both handing over the same stored bundle. The derived class adds a timed sequence that switches
 * a list of area objects on and off. `SetHeroData` has to run before either route for the hits to
 * carry a bundle.
 */
#include "game/heroes/skills/HeroSkillControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/Enemy.h"
#include "game/services/SoundManager.h"

namespace game::heroes {

void HeroSkillControll::SetHeroData(const HeroDataModel* _hero) {
  if (_hero == nullptr) {
    engine::Log::Error("_hero == null " + name());
    // Dropping the old bundle keeps later hits from striking with the previous values; they hand
    // over null instead.
    _heroDataModel.reset();
    return;
  }
  _heroDataModel = *_hero;
}

void HeroSkillControll::AttachEnemy() {
  const std::vector<engine::Collider2D*> hits = engine::Physics2D::OverlapCircleAll(
      transform()->position(), kStrikeRadius, engine::LayerMask::GetMask({"Enemy"}));
  for (engine::Collider2D* hit : hits) {
    if (!hit->CompareTag("Enemy")) continue;
    if (auto* enemy = hit->GetComponent<enemies::Enemy>()) enemy->AttachByHero(Bundle(), true);
  }
}

void HeroSkillControll::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other == nullptr || !other->CompareTag("Enemy")) return;
  if (auto* enemy = other->GetComponent<enemies::Enemy>()) enemy->AttachByHero(Bundle(), true);
}

void Hero1Skill3Controll::ShowListCollider2dSkill() {
  if (sound) sound->SetActive(false);
  ShowAreas(false);
  // Shown by the knight just before; an object put away has nothing to run the sequence on.
  if (!gameObject()->activeInHierarchy()) return;
  // A run left going would hide the areas and the object on its own clock, cutting the new run
  // short.
  if (sequence_) StopRoutine(sequence_);
  sequence_ = StartRoutine(ShowCollider(kShowDelay));
}

// Counted from the start with a delay of 0.5: areas on at 0.5 s, off at 2.5 s, sound object and
// whole object hidden at 7.5 s.
engine::Routine Hero1Skill3Controll::ShowCollider(float delayTime) {
  services::SoundManager* sounds = services::SoundManager::GetInstance();
  if (sound) sound->SetActive(sounds->isPlaySound);
  if (sounds->isPlaySound && !soundName.empty()) sounds->PlaySound(soundName, 1.0f);
  co_await engine::Wait(delayTime);
  ShowAreas(true);
  co_await engine::Wait(kAreasSeconds);
  ShowAreas(false);
  co_await engine::Wait(kSoundSeconds);
  if (sound) sound->SetActive(false);
  // Last: putting the object away ends this routine.
  gameObject()->SetActive(false);
}

void Hero1Skill3Controll::ShowAreas(bool shown) {
  for (const engine::ObjectRef<engine::GameObject>& area : listCollider2dSkill)
    if (area) area->SetActive(shown);
}

}  // namespace game::heroes
