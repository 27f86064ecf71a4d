/*
 * Runs the same flight checks on ThornBullet, GolemStone and BigFireBall, which must agree on
 * aiming, movement, the return at the field's edge and indifference to other objects. Kind
 * supplies what differs, and the typed fixture registers a template from it. A test registers its
 * kind first, takes a projectile from the pool and aims it, then reads its direction or steps the
 * host and reads position, isHit and the pool's state. The explosion is set on each template so
 * that its absence after a return means something.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/enemies/projectiles/GolemStone.h"
#include "game/enemies/projectiles/ProjectileTestSupport.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

using testing::Explosions;
using testing::kExplosion;

/// What differs between the three projectiles for these tests: their template and where their
/// explosion is set.
template <class T>
struct Kind;
// The primary template is declared but not defined, so a type added to Kinds without its own
// specialisation fails to compile.
template <>
struct Kind<ThornBullet> {
  static constexpr const char* kTemplate = testing::kThorn;
  static void SetExplosion(ThornBullet& p) { p.exploreObj = kExplosion; }
};
template <>
struct Kind<GolemStone> {
  static constexpr const char* kTemplate = testing::kStone;
  static void SetExplosion(GolemStone& p) { p.exploreObj = kExplosion; }  // a stone never shows it
};
// The fire ball keeps its explosion in a different member from the other two, which is why Kind
// needs a setter.
template <>
struct Kind<BigFireBall> {
  static constexpr const char* kTemplate = testing::kFireBall;
  static void SetExplosion(BigFireBall& p) { p.explorePrefabs = kExplosion; }
};

/// Degrees folded into (−180, 180], so turns that differ by whole circles compare equal.
float Folded(float degrees) {
  // fmod keeps the sign and leaves a value strictly between −360 and 360, so one shift is enough:
  // 350 becomes −10, and −180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

template <class T>
class ProjectileFlightTest : public testing::ProjectileField {
 protected:
  /// Registers the kind's template at `speed` with its explosion set.
  void RegisterKind(float speed) {
    // Captures speed by value, because the set-up can run at a later spawn, after this call has
    // returned.
    templates_.Projectile<T>(Kind<T>::kTemplate, [speed](T& p) {
      p.speed = speed;
      Kind<T>::SetExplosion(p);
    });
  }
};

using Kinds = ::testing::Types<ThornBullet, GolemStone, BigFireBall>;
TYPED_TEST_SUITE(ProjectileFlightTest, Kinds);

TYPED_TEST(ProjectileFlightTest, AnAimScalesThePlanarPartToTheVelocityKeepsZAndTurnsTheSpriteAlongIt) {
  struct Case {
    engine::Vector3 dir;
    float velocity;
    engine::Vector3 direction;
    float rotation;
  };
  // (3, 4) has length 5, so velocity 25 scales it to (15, 20), while z stays 7 and takes no part
  // in the length. The sprite points up at 0 degrees, so the rotation is the direction's angle
  // less 90: 53.13 − 90 = −36.87, and (−2, 0) gives 180 − 90 = 90.
  const Case cases[] = {
      {{3.0f, 4.0f, 7.0f}, 25.0f, {15.0f, 20.0f, 7.0f}, -36.869896f},
      {{0.0f, -1.0f, 0.0f}, 25.0f, {0.0f, -25.0f, 0.0f}, 180.0f},
      {{-2.0f, 0.0f, 5.0f}, 10.0f, {-10.0f, 0.0f, 5.0f}, 90.0f},
      {{0.5f, 0.5f, -1.0f}, 1.0f, {0.70710677f, 0.70710677f, -1.0f}, -45.0f},
      {{0.0f, 8.0f, 0.0f}, 0.5f, {0.0f, 0.5f, 0.0f}, 0.0f},
  };
  this->RegisterKind(5.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{c.dir.x, c.dir.y, c.dir.z, c.velocity}));
    // Spawned without Fire, which would aim at once: the velocity has to be set before
    // SetDirection uses it.
    TypeParam* p = this->pool()
                       .Spawn(Kind<TypeParam>::kTemplate, {0.0f, 0.0f}, 0.0f)
                       ->template GetComponent<TypeParam>();
    p->velocity = c.velocity;
    p->isHit = true;  // an aim re-arms it
    p->SetDirection(c.dir);
    EXPECT_FALSE(p->isHit);
    EXPECT_NEAR(c.direction.x, p->direction.x, 1e-5f);
    EXPECT_NEAR(c.direction.y, p->direction.y, 1e-5f);
    EXPECT_FLOAT_EQ(c.direction.z, p->direction.z);
    // The difference is folded because straight down may come out as −180 or 180, which are the
    // same turn.
    EXPECT_NEAR(0.0f, Folded(p->transform()->rotation() - c.rotation), 1e-3f);
  }
}

TYPED_TEST(ProjectileFlightTest, AtTheDefaultSpeedAnAimOf345Flies125UnitsASecond) {
  this->RegisterKind(5.0f);
  TypeParam* p =
      this->template Fire<TypeParam>(Kind<TypeParam>::kTemplate, {1.0f, -2.0f}, {3.0f, 4.0f, 7.0f});
  ASSERT_NE(nullptr, p);
  EXPECT_FLOAT_EQ(15.0f, p->direction.x);
  EXPECT_FLOAT_EQ(20.0f, p->direction.y);
  EXPECT_FLOAT_EQ(7.0f, p->direction.z);

  // Taken from the host so that the one-frame check follows its step. The later check relies on 60
  // steps making one second.
  const auto dt = static_cast<float>(this->host_.step());
  this->host_.Step();
  // 5 × dt × 15 and 5 × dt × 20 in one frame.
  EXPECT_NEAR(1.0f + 75.0f * dt, p->transform()->position().x, 1e-4f);
  EXPECT_NEAR(-2.0f + 100.0f * dt, p->transform()->position().y, 1e-4f);

  this->host_.Step(59);  // one second in all
  const engine::Vector2 at = p->transform()->position();
  // The start was (1, −2), so one second adds 75 and 100 units. Together they make √(75² + 100²) =
  // 125, which shows that z = 7 adds nothing to the planar flight.
  EXPECT_NEAR(76.0f, at.x, 1e-2f);
  EXPECT_NEAR(98.0f, at.y, 1e-2f);
  EXPECT_NEAR(125.0f, std::hypot(at.x - 1.0f, at.y + 2.0f), 1e-2f);
  EXPECT_FALSE(p->isHit);
}

TYPED_TEST(ProjectileFlightTest,
           AnAimWithoutPlanarLengthGoesBackToThePoolOnItsFirstFrameInsteadOfFlyingOnWithNaN) {
  // Both aims have zero planar length, by which a plain normalisation would divide. The second
  // shows that z alone does not count as an aim.
  const engine::Vector3 aims[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 7.0f}};
  this->RegisterKind(5.0f);
  engine::GameObject* previous = nullptr;
  for (const engine::Vector3& aim : aims) {
    SCOPED_TRACE(aim.z);
    TypeParam* p = this->template Fire<TypeParam>(Kind<TypeParam>::kTemplate, {2.0f, 3.0f}, aim);
    ASSERT_NE(nullptr, p);
    engine::GameObject* object = p->gameObject();
    // The object of the first round came back and is handed out again: it was never destroyed.
    if (previous) {
      EXPECT_EQ(previous, object);
    }
    EXPECT_TRUE(std::isfinite(p->transform()->rotation()));
    // SetDirection does not despawn the projectile itself; it stays out until the next frame runs.
    EXPECT_TRUE(this->pool().IsSpawned(object));

    // A raw pointer cannot tell that its object was destroyed, while this handle then tests false,
    // so the assertion guards the reads of object below.
    const engine::ObjectRef<engine::GameObject> handle(object);
    this->host_.Step();
    ASSERT_TRUE(handle) << "the projectile was destroyed instead of pooled";
    EXPECT_FALSE(this->pool().IsSpawned(object));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(p->isHit);
    // Still at the spawn point (2, 3), so it was taken back without moving.
    EXPECT_FLOAT_EQ(2.0f, object->transform()->position().x);
    EXPECT_FLOAT_EQ(3.0f, object->transform()->position().y);
    // One in both rounds, since the second reuses the first one's object instead of adding
    // another.
    EXPECT_EQ(1, this->pool().DespawnedCount());
    previous = object;
  }
  EXPECT_TRUE(Explosions().empty());
}

TYPED_TEST(ProjectileFlightTest, TheFieldsEdgeTakesItBackWithoutAnExplosion) {
  this->RegisterKind(1.0f);  // 25 units a second
  // The border is 1 unit high, so its lower side is at y = 2.5 and a radius of 0.25 touches it at
  // y = 2.25, after about 0.09 of the 0.5 seconds.
  engine::GameObject* border = this->Border({0.0f, 3.0f});
  TypeParam* p = this->template Fire<TypeParam>(Kind<TypeParam>::kTemplate, {0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  ASSERT_NE(nullptr, p);
  this->host_.Advance(0.5);
  EXPECT_EQ(1, border->GetComponent<testing::ContactCounter>()->contacts);
  EXPECT_TRUE(p->isHit);
  EXPECT_FALSE(this->pool().IsSpawned(p->gameObject()));
  EXPECT_TRUE(Explosions().empty());
}

TYPED_TEST(ProjectileFlightTest, ItFliesThroughEnemiesHeroesAndEverythingElseThatIsNotTheCastleOrTheEdge) {
  this->RegisterKind(1.0f);  // 25 units a second
  struct Case {
    const char* tag;
    int layer;
  };
  const Case cases[] = {{"Enemy", testing::ProjectileField::EnemyLayer()},
                        {"Hero", 0},
                        {"Untagged", 0},
                        {"BossSkillBullet", 0}};
  std::vector<engine::GameObject*> obstacles;
  float y = 2.0f;
  for (const Case& c : cases) {
    // The boxes stand at y = 2, 4, 6 and 8, and y ends at 10, clear of the last box, whose top is
    // at 8.5.
    obstacles.push_back(this->Obstacle(c.tag, c.tag, {0.0f, y}, {1.0f, 1.0f}, c.layer));
    y += 2.0f;
  }
  TypeParam* p = this->template Fire<TypeParam>(Kind<TypeParam>::kTemplate, {0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  ASSERT_NE(nullptr, p);
  // 0.6 seconds at 25 units a second gives 15 units, enough to end beyond y = 10.
  this->host_.Advance(0.6);

  for (engine::GameObject* obstacle : obstacles) {
    SCOPED_TRACE(obstacle->tag);
    // Proves that the projectile did touch the box, so flying on was its response to the contact
    // and not a miss.
    EXPECT_EQ(1, obstacle->GetComponent<testing::ContactCounter>()->contacts);
  }
  EXPECT_FALSE(p->isHit);
  EXPECT_TRUE(this->pool().IsSpawned(p->gameObject()));
  EXPECT_GT(p->transform()->position().y, y);
  EXPECT_TRUE(Explosions().empty());
}

}  // namespace
}  // namespace game::enemies
