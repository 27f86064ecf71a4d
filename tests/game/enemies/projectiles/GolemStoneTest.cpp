/*
 * Checks what sets a GolemStone apart from the ThornBullet it derives from: after a hit it can
 * wait in place showing a hit effect, then it goes back to the pool without an explosion. Stones
 * are fired as ThornBullet and cast back, the way shooters reach them. The tests step simulated
 * time around the hit duration to see the stone before and after its return, and one takes a stone
 * back and fires it again while that return is still pending.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/enemies/projectiles/GolemStone.h"
#include "game/enemies/projectiles/ProjectileTestSupport.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

using testing::Explosions;
using testing::kExplosion;
using testing::kStone;

/// Where a stone back in the pool waits.
constexpr engine::Vector2 kParked{-20.0f, -20.0f};

/// A stone template: slow, with an explosion it must never show, and optionally its two effects
/// (the hit effect hidden until a hit).
void MakeStone(GolemStone& stone, bool useHitEffect, float hitDuration, bool effects) {
  stone.speed = 1.0f;
  stone.exploreObj = kExplosion;
  stone._useHitEffect = useHitEffect;
  stone._hitDuration = hitDuration;
  // Leaves both effect references unset, which the case of a template lacking its hit effect
  // relies on.
  if (!effects) return;
  stone._projectileEffect = engine::GameObject::Create("ProjectileEffect", stone.transform());
  engine::GameObject* hit = engine::GameObject::Create("HitEffect", stone.transform());
  hit->SetActive(false);
  stone._hitEffect = hit;
}

using GolemStoneFieldTest = testing::ProjectileField;

TEST_F(GolemStoneFieldTest, ShootersFindTheStoneThroughItsThornBulletAndAimItLikeAThorn) {
  templates_.Projectile<GolemStone>(kStone, [](GolemStone& s) { MakeStone(s, false, 0.0f, true); });
  // Asking for a ThornBullet must find the derived stone. The aim (3, 4) has length 5 and is
  // scaled to 25: 3 × 25 / 5 = 15 and 4 × 25 / 5 = 20.
  ThornBullet* thorn = Fire<ThornBullet>(kStone, {0.0f, 0.0f}, {3.0f, 4.0f, 0.0f});
  ASSERT_NE(nullptr, thorn);
  EXPECT_NE(nullptr, dynamic_cast<GolemStone*>(thorn));
  EXPECT_FLOAT_EQ(15.0f, thorn->direction.x);
  EXPECT_FLOAT_EQ(20.0f, thorn->direction.y);
}

TEST_F(GolemStoneFieldTest, AStoneFiredAgainBeforeItsReturnIsNotEndedByTheOldReturn) {
  templates_.Projectile<GolemStone>(kStone, [](GolemStone& s) { MakeStone(s, true, 1.5f, true); });
  // The box's lower side is at y = 10.5 and the stone's radius is 0.25, so from y = 9 it touches
  // after 1.25 units, about 0.05 seconds at 25 units a second.
  Obstacle("Top", "Boder", {0.0f, 11.0f}, {12.0f, 1.0f});
  auto* stone = static_cast<GolemStone*>(Fire<ThornBullet>(kStone, {0.0f, 9.0f}, {0.0f, 1.0f, 0.0f}));
  ASSERT_NE(nullptr, stone);
  host_.Advance(0.3);  // at the top edge: waiting out its hit effect
  ASSERT_TRUE(stone->isHit);
  // Taken back early and fired again at once: the same object flies a new flight.
  engine::GameObject* object = stone->gameObject();
  // Most of the 1.5 second wait is still to run here, so a return left over from the first hit
  // would fall into the next flight.
  pool().Despawn(object);
  auto* again = static_cast<GolemStone*>(Fire<ThornBullet>(kStone, {0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}));
  // The check needs the pool to hand out the same object, since an old return could not end the
  // flight of a different one.
  ASSERT_EQ(stone, again);
  again->speed = 0.0f;
  // Longer than the old wait had left to run. Speed 0 keeps the stone from meeting the edge in the
  // meantime.
  host_.Advance(2.0);
  EXPECT_TRUE(pool().IsSpawned(object)) << "the first hit's return must not end the second flight";
  EXPECT_FALSE(again->isHit);
}

using GolemStoneBattleTest = testing::ProjectileBattle;

TEST_F(GolemStoneBattleTest, AfterAHitTheStoneShowsItsHitEffectInPlaceForItsDurationThenIsParkedInThePool) {
  struct Case {
    const char* label;
    bool atCastle;  // else at the top edge
    bool useHitEffect;
    bool effects;
  };
  const Case cases[] = {
      {"straight back from the castle", true, false, true},
      {"straight back from the edge", false, false, true},
      {"a hit effect at the castle", true, true, true},
      {"a hit effect at the edge", false, true, true},
      {"a hit effect the template lacks", true, true, false},
  };
  constexpr float kHitDuration = 1.5f;
  constexpr float kDamage = 70.0f;
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new name per round keeps the pool from handing out a stone built with an earlier case's
    // settings.
    const std::string name = kStone + std::to_string(++round);
    templates_.Projectile<GolemStone>(
        name, [c](GolemStone& s) { MakeStone(s, c.useHitEffect, kHitDuration, c.effects); });
    // Undoes the loss of earlier cases, so each one starts from 1500 and a castle hit leaves 1430.
    castle().curBlood = kCastleBlood;

    auto* stone =
        static_cast<GolemStone*>(c.atCastle ? Fire<ThornBullet>(name, kAboveWall, {0.0f, -1.0f, 0.0f})
                                            : Fire<ThornBullet>(name, {0.0f, 9.0f}, {0.0f, 1.0f, 0.0f}));
    ASSERT_NE(nullptr, stone);
    stone->damage = kDamage;
    engine::GameObject* object = stone->gameObject();
    host().Advance(0.2);

    const float lost = c.atCastle ? kDamage : 0.0f;
    EXPECT_FLOAT_EQ(kCastleBlood - lost, castle().curBlood);
    EXPECT_TRUE(stone->isHit);
    if (c.useHitEffect) {
      // It waits where it hit, showing the hit.
      const engine::Vector2 at = object->transform()->position();
      // The hit fell within the first 0.2 seconds, so at 1.2 in all the 1.5 second wait cannot be
      // over. The 0.5 added below makes 1.7, just past its latest possible end.
      host().Advance(1.0);
      EXPECT_TRUE(pool().IsSpawned(object));
      EXPECT_TRUE(object->activeSelf());
      EXPECT_EQ(at, object->transform()->position());
      // The wait applies even when the template has no effects; there are then no children to look
      // at.
      if (c.effects) {
        EXPECT_FALSE(stone->_projectileEffect->activeSelf());
        EXPECT_TRUE(stone->_hitEffect->activeSelf());
      }
      host().Advance(0.5);
    }
    EXPECT_FALSE(pool().IsSpawned(object));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(kParked, object->transform()->localPosition());
    if (c.effects) {
      // Ready to fly again.
      EXPECT_TRUE(stone->_projectileEffect->activeSelf());
      EXPECT_FALSE(stone->_hitEffect->activeSelf());
    }
    // One blow, and never the thorn's explosion.
    EXPECT_FLOAT_EQ(kCastleBlood - lost, castle().curBlood);
    EXPECT_TRUE(Explosions().empty());
  }
}

}  // namespace
}  // namespace game::enemies
