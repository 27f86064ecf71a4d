/*
 * Checks what a fired projectile carries to its target and what it keeps when the pool reuses it.
 * Each test registers a template, fires a projectile through the fixture, writes the shooter's
 * values on the returned pointer and then advances the host clock, which is when flight and
 * contact happen. The field tests watch the projectile's own numbers across two shots. The battle
 * tests watch the castle's blood, the ally's recorded stuns and the explosions left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/battle/GamePlayScene.h"
#include "game/enemies/projectiles/GolemStone.h"
#include "game/enemies/projectiles/ProjectileTestSupport.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

using testing::Explosions;
using testing::kExplosion;
using testing::kStone;
using testing::kThorn;

/// The values a shooter may write beside `damage`.
struct Extras {
  float stun;
  float dpsDamage;
  float dpsTime;
};

// Overwrites all three values, zeros included, so a row can also switch off what the template set.
// `damage` is left to the caller.
void Write(ThornBullet& p, const Extras& e) {
  p.stun = e.stun;
  p.dpsDamage = e.dpsDamage;
  p.dpsTime = e.dpsTime;
}

using ThornBulletFieldTest = testing::ProjectileField;

TEST_F(ThornBulletFieldTest,
       ARecycledProjectileIsAimedWithItsTemplatesStunAndDamageOverTimeNotTheLastShootersOnes) {
  struct Case {
    const char* label;
    bool stone;
    Extras made;     // the template's
    Extras written;  // by the first shooter
  };
  const Case cases[] = {
      {"a plain thorn; the first shooter stunned and burned", false, {0.0f, 0.0f, 0.0f}, {2.0f, 10.0f, 3.0f}},
      {"a thorn made to stun and burn; the first shooter switched both off",
       false,
       {1.5f, 4.0f, 2.0f},
       {0.0f, 0.0f, 0.0f}},
      {"a golem stone", true, {0.0f, 0.0f, 0.0f}, {3.0f, 7.0f, 5.0f}},
  };
  Border({0.0f, 3.0f});
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A template of its own per case, so the pool hands out only this case's projectile.
    const std::string name = (c.stone ? kStone : kThorn) + std::to_string(++round);
    // `made` is captured by copy, so the set-up does not depend on the loop variable staying
    // alive.
    auto setUp = [made = c.made](ThornBullet& p) {
      p.speed = 1.0f;
      Write(p, made);
    };
    if (c.stone) {
      templates_.Projectile<GolemStone>(name, setUp);
    } else {
      templates_.Projectile<ThornBullet>(name, setUp);
    }

    ThornBullet* first = Fire<ThornBullet>(name, {0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    ASSERT_NE(nullptr, first);
    // Values are written after firing and before the clock moves, as a shooter would do it.
    first->damage = 50.0f;
    Write(*first, c.written);
    host_.Advance(0.5);
    // Reuse is only possible once the first shot is back, so the rest of the case would prove
    // nothing without this.
    ASSERT_FALSE(pool().IsSpawned(first->gameObject())) << "the first shot should be back from the edge";

    // The next shooter writes its damage only.
    ThornBullet* second = Fire<ThornBullet>(name, {0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    // The same pointer shows a recycled projectile; a newly built one would have the template's
    // values anyway.
    ASSERT_EQ(first, second) << "the pool should hand out the same projectile again";
    second->damage = 20.0f;
    EXPECT_FLOAT_EQ(20.0f, second->damage);
    // In the second row the template's 1.5 must come back although the first shooter wrote 0, so
    // resetting everything to zero would not pass.
    EXPECT_FLOAT_EQ(c.made.stun, second->stun);
    EXPECT_FLOAT_EQ(c.made.dpsDamage, second->dpsDamage);
    EXPECT_FLOAT_EQ(c.made.dpsTime, second->dpsTime);
    host_.Advance(0.5);
  }
}

using ThornBulletBattleTest = testing::ProjectileBattle;

TEST_F(ThornBulletBattleTest, OnTheCastleItHandsOverItsDamageStunAndDamageOverTimeAndGoesBackToThePool) {
  struct Case {
    const char* label;
    float damage;
    Extras extras;
    bool explosion;
  };
  const Case cases[] = {
      {"damage only", 40.0f, {0.0f, 0.0f, 0.0f}, false},
      {"a stun, with an explosion", 40.0f, {1.5f, 0.0f, 0.0f}, true},
      {"damage over time", 25.0f, {0.0f, 10.0f, 3.0f}, false},
      {"damage over time without a duration is none", 25.0f, {0.0f, 10.0f, 0.0f}, false},
      {"a duration without damage is none", 25.0f, {0.0f, 0.0f, 3.0f}, true},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string name = kThorn + std::to_string(++round);
    templates_.Projectile<ThornBullet>(name, [explosion = c.explosion](ThornBullet& p) {
      p.speed = 1.0f;
      if (explosion) p.exploreObj = kExplosion;
    });
    // All rows share one castle and one ally, so the blood and the recorded stuns start afresh for
    // each.
    castle().curBlood = kCastleBlood;
    ally().stuns.clear();

    ThornBullet* p = Fire<ThornBullet>(name, kAboveWall, {0.0f, -1.0f, 0.0f});
    ASSERT_NE(nullptr, p);
    p->damage = c.damage;
    Write(*p, c.extras);
    host().Advance(0.2);

    EXPECT_FLOAT_EQ(kCastleBlood - c.damage, castle().curBlood);
    // A stun of 0 must not reach the ally at all: the list is expected to be empty, not to hold a
    // 0.
    EXPECT_EQ(c.extras.stun > 0.0f ? std::vector<float>{c.extras.stun} : std::vector<float>{}, ally().stuns);
    EXPECT_TRUE(p->isHit);
    EXPECT_FALSE(pool().IsSpawned(p->gameObject()));

    const std::vector<engine::GameObject*> explosions = Explosions();
    ASSERT_EQ(c.explosion ? 1u : 0u, explosions.size());
    if (c.explosion) {
      // Where the projectile touched the wall.
      EXPECT_EQ(p->transform()->position(), explosions[0]->transform()->position());
      EXPECT_LT(explosions[0]->transform()->position().y, kAboveWall.y);
      EXPECT_TRUE(explosions[0]->activeSelf());
    }

    // A second later the damage over time has taken its first tick, if there is one.
    host().Advance(1.0);
    // Both parts must be positive: 10 damage with a time of 0 gives no tick, and neither does a
    // time of 3 with no damage.
    const bool dps = c.extras.dpsDamage > 0.0f && c.extras.dpsTime > 0.0f;
    // For the third row this is 25 for the hit and 10 for the first tick, 35 below full.
    EXPECT_FLOAT_EQ(kCastleBlood - c.damage - (dps ? c.extras.dpsDamage : 0.0f), castle().curBlood);

    // The explosion copy lasts 3 s.
    host().Advance(2.0);
    // The clock is now 3.2 s past the shot and the hit came within the first 0.2 s, so the copy's
    // time is up.
    EXPECT_TRUE(Explosions().empty());
    host().Advance(4.0);  // any damage over time has run out
  }
}

TEST_F(ThornBulletBattleTest, AShooterThatWritesOnlyDamageFiresNoStunOrDamageOverTimeLeftByAnEarlierOne) {
  templates_.Projectile<ThornBullet>(kThorn, [](ThornBullet& p) { p.speed = 1.0f; });

  // An earlier shooter's stunning, burning shot leaves by the top edge.
  ThornBullet* first = Fire<ThornBullet>(kThorn, {0.0f, 9.0f}, {0.0f, 1.0f, 0.0f});
  ASSERT_NE(nullptr, first);
  first->damage = 500.0f;
  Write(*first, {2.0f, 10.0f, 3.0f});
  host().Advance(0.5);
  ASSERT_FALSE(pool().IsSpawned(first->gameObject()));
  // The upward shot took nothing from the castle, so any later loss belongs to the second shot.
  ASSERT_FLOAT_EQ(kCastleBlood, castle().curBlood);

  ThornBullet* second = Fire<ThornBullet>(kThorn, kAboveWall, {0.0f, -1.0f, 0.0f});
  ASSERT_EQ(first, second);
  second->damage = 30.0f;
  // Long enough for the hit and for ticks after it; a leftover 10 per tick would show as more than
  // 30 lost.
  host().Advance(3.0);
  EXPECT_FLOAT_EQ(kCastleBlood - 30.0f, castle().curBlood);
  EXPECT_TRUE(ally().stuns.empty());
}

TEST_F(ThornBulletBattleTest, AProjectileAimedNowhereNeverReachesTheCastleEvenFiredInsideIt) {
  templates_.Projectile<ThornBullet>(kThorn, [](ThornBullet& p) { p.stun = 1.0f; });
  ThornBullet* p = Fire<ThornBullet>(kThorn, battle::GamePlayScene::kCastlePosition, {0.0f, 0.0f, 0.0f});
  ASSERT_NE(nullptr, p);
  p->damage = 100.0f;
  // The handle turns false if the object is destroyed, so it is tested before `p` is used again.
  const engine::ObjectRef<engine::GameObject> handle(p->gameObject());
  host().Advance(1.0);
  EXPECT_FLOAT_EQ(kCastleBlood, castle().curBlood);
  EXPECT_TRUE(ally().stuns.empty());
  ASSERT_TRUE(handle) << "the projectile was destroyed instead of pooled";
  EXPECT_FALSE(pool().IsSpawned(p->gameObject()));
  // The flag is set although nothing was struck, so it also marks a shot that ended without a hit.
  EXPECT_TRUE(p->isHit);
}

}  // namespace
}  // namespace game::enemies
