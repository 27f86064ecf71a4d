#include "game/heroes/skills/BulletPlayerNormal.h"

#include <stdexcept>

namespace game::heroes {

void BulletPlayerNormal::Awake() {}
void BulletPlayerNormal::Start() {}
void BulletPlayerNormal::Update() {}
void BulletPlayerNormal::OnTriggerEnter2D(engine::Collider2D* other) {}
void BulletPlayerNormal::SetDirection(engine::Vector3 dir) {}
void BulletPlayerNormal::SetDirectionWithSpeed(engine::Vector3 dir, float newSpeed) {}
void BulletPlayerNormal::SetHeroDataModel(HeroDataModel* heroData) {}
void BulletPlayerNormal::ResetFromPool() {}
void BulletPlayerNormal::HitTarget() {}
engine::Routine BulletPlayerNormal::DespawnEnumerator(float delayTime) { co_return; }
void BulletPlayerNormal::Despawn() {}
void BulletPlayerNormal::SpawnHitBlood() {}

}  // namespace game::heroes
