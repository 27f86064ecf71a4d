#include "game/heroes/skills/AllyProjectiles.h"

#include <type_traits>

// Placeholder: the owner replaces this file.
namespace game::heroes {

void EntRockByDirection::Start() {}
void EntRockByDirection::Update() {}
void EntRockByDirection::OnTriggerEnter2D(engine::Collider2D* other) {}
void EntRockByDirection::Fire(engine::Vector3 dir, HeroDataModel* heroData) {}
void EntRockByDirection::Despawn() {}
void FireMageBallByDirection::Start() {}
void FireMageBallByDirection::Update() {}
void FireMageBallByDirection::OnTriggerEnter2D(engine::Collider2D* other) {}
void FireMageBallByDirection::Fire(engine::Vector3 dir, HeroDataModel* heroData) {}
void FireMageBallByDirection::Despawn() {}
void IceMageBullet::Start() {}
void IceMageBullet::Update() {}
void IceMageBullet::OnTriggerEnter2D(engine::Collider2D* other) {}
void IceMageBullet::Despawn() {}

}  // namespace game::heroes
