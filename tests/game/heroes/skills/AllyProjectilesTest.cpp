// The allies' three projectiles on the real battle field: the Ent's rock, the fire support's fireball
// with its widening hit circle and the ice mage's bolt with its chill about the impact; their aim, their
// strikes, the field's edge and the way back to the pool.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/SpawnPool.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/MoveObject.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/skills/AllyProjectiles.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "support/GameReset.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using engine::RigidbodyConstraints2D;
using engine::Vector2;
using engine::Vector3;

// Two template sets are built from the same three projectile classes. The plain names are
// registered with the tag "Untagged" and the TestSkill names with "Skill". The edge test expects
// the first set to go back to the pool and the second to be destroyed, so a name and its tag must
// stay paired.
constexpr const char* kRock = "TestEntRock";
constexpr const char* kFireBall = "TestFireBall";
constexpr const char* kIceBolt = "TestIceBolt";
constexpr const char* kSkillRock = "TestSkillEntRock";
constexpr const char* kSkillFireBall = "TestSkillFireBall";
constexpr const char* kSkillIceBolt = "TestSkillIceBolt";

/// A projectile as the ally templates build one: a trigger circle, a body, the projectile and its
/// looks (flying, hit, picture).
template <class P>
void BuildProjectile(engine::GameObject& root, const char* tag) {
  root.tag = tag;
  auto* circle = root.AddComponent<engine::CircleCollider2D>();
  circle->radius = 0.15f;
  auto* rigid = root.AddComponent<engine::Rigidbody2D>();
  auto* projectile = root.AddComponent<P>();
  projectile->_rigid = rigid;
  // The branch is discarded at compile time for the ice bolt, so its class needs neither a
  // `_collider` nor an `_image` field to be built here.
  if constexpr (!std::is_same_v<P, IceMageBullet>) {
    projectile->_collider = circle;
    projectile->_image = engine::GameObject::Create("Image", root.transform());
  }
  engine::GameObject::Create("Projectile", root.transform());
  engine::GameObject::Create("Hit", root.transform());
}

class AllyProjectilesFixture {
 protected:
  // The members are complete before this body runs, so the templates are registered with the field
  // already standing.
  AllyProjectilesFixture() {
    Register<EntRockByDirection>(kRock, "Untagged");
    Register<FireMageBallByDirection>(kFireBall, "Untagged");
    Register<IceMageBullet>(kIceBolt, "Untagged");
    Register<EntRockByDirection>(kSkillRock, "Skill");
    Register<FireMageBallByDirection>(kSkillFireBall, "Skill");
    Register<IceMageBullet>(kSkillIceBolt, "Skill");
  }
  // This body runs before any member is destroyed, so the templates go while the field and
  // `registered_` still exist.
  ~AllyProjectilesFixture() {
    for (const std::string& name : registered_) engine::Templates::Unregister(name);
  }

  // Remembers the name for the destructor and registers a builder for it. The lambda keeps the
  // bare `tag` pointer, so the text must outlive the registration, as the string literals passed
  // here do.
  template <class P>
  void Register(const char* name, const char* tag) {
    registered_.push_back(name);
    engine::Templates::Register(name, [tag](engine::GameObject& root) { BuildProjectile<P>(root, tag); });
  }

  static engine::SpawnPool& Bullets() { return *EnemyField::Pool(BulletPlayerNormal::kPoolName); }

  // P must be the class the template was registered with, because the component is looked up by
  // that type and the tests use the result unchecked.
  template <class P>
  static P* Take(const char* templateName, Vector2 at) {
    return Bullets().Spawn(templateName, at, 0.0f)->GetComponent<P>();
  }

  // Both conditions must hold: the pool still counts the object as spawned and the object itself
  // is switched on. It reads through the bullet, so it must not be called once the object has been
  // destroyed; tests of destroyed shots watch an ObjectRef instead.
  static bool InFlight(const BulletPlayerNormal* bullet) {
    return Bullets().IsSpawned(bullet->gameObject()) && bullet->gameObject()->activeSelf();
  }
  static bool Shown(const engine::ObjectRef<engine::GameObject>& look) { return look && look->activeSelf(); }
  // Counts from a starting blood of 1000, so an enemy with 955 left has lost 45. A different
  // starting value in the field would shift every damage check.
  static float Lost(const Enemy* enemy) { return 1000.0f - enemy->blood; }
  static float Slow(const Enemy* enemy) { return enemy->_moveObj->slowDownPercent; }

  // Gives up silently after 300 steps, so a caller must still check that the shot is back.
  void StepUntilReturned(const BulletPlayerNormal* bullet) {
    for (int i = 0; i < 300 && InFlight(bullet); ++i) field_.Step();
  }
  // Stops at the strike rather than at the return, for shots that stay on the field afterwards. A
  // stale `isHit` would end the loop before its first step, so the shot must be fired first.
  void StepUntilStruck(const BulletPlayerNormal* bullet) {
    for (int i = 0; i < 120 && !bullet->isHit; ++i) field_.Step();
  }

  // Shots keep the address of the bundle, so each test holds the result in a local that outlasts
  // the flight.
  static HeroDataModel Bundle(float damage) {
    HeroDataModel bundle;
    bundle.damage = damage;
    return bundle;
  }

  // Declaration order matters: `reset_` is built before `field_` and destroyed after it, so it
  // encloses the field's whole life.
  stonewatch::test::GameReset reset_;
  EnemyField field_;
  std::vector<std::string> registered_;
};

// The shared set-up stands apart from the gtest base so that the parameterised edge tests can use
// it too.
class AllyProjectilesTest : public ::testing::Test, protected AllyProjectilesFixture {};

// ---- The rock.

TEST_F(AllyProjectilesTest, TheRockIsAimedAsEveryBulletAndCarriesTheFirersBundle) {
  HeroDataModel bundle = Bundle(10.0f);
  auto* rock = Take<EntRockByDirection>(kRock, {0.0f, 0.0f});
  rock->isHit = true;  // as it came back from its last throw
  rock->_projectileEffect->SetActive(false);
  rock->Fire({3.0f, 4.0f, 10.0f}, &bundle);
  EXPECT_FALSE(rock->isHit);
  EXPECT_EQ(&bundle, rock->_heroDataModel);
  EXPECT_TRUE(Shown(rock->_projectileEffect));
  // The aim (3, 4) has length 5 in the plane, and the expected flight vector has length 25, so all
  // three parts grow by 5: 15, 20 and 50.
  EXPECT_NEAR(15.0f, rock->direction.x, 1e-4f);
  EXPECT_NEAR(20.0f, rock->direction.y, 1e-4f);
  EXPECT_NEAR(50.0f, rock->direction.z, 1e-4f) << "depth scaled alike";
  // Zero degrees points up and positive angles turn counter-clockwise, so an aim right of vertical
  // gives a negative angle.
  EXPECT_NEAR(-36.869896f, rock->transform()->rotation(), 1e-3f);
  field_.Step(6);
  const float seconds = static_cast<float>(field_.host().step()) * 6;
  // A shot covers half its direction vector each second, here 7.5 across and 10 up. The time comes
  // from the host's own step length.
  EXPECT_NEAR(0.5f * seconds * 15.0f, rock->transform()->position().x, 1e-3f);
  EXPECT_NEAR(0.5f * seconds * 20.0f, rock->transform()->position().y, 1e-3f);
}

TEST_F(AllyProjectilesTest, ARockStrikesWithTheBundleAsItIsAtTheHitAndGoesBackParkedAndReset) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  HeroDataModel bundle = Bundle(30.0f);
  auto* rock = Take<EntRockByDirection>(kRock, {0.0f, 1.0f});
  rock->Fire({0.0f, 1.0f, 0.0f}, &bundle);
  // What a throw may have changed on the way.
  rock->_image->transform()->SetLocalScale({2.0f, 2.0f});
  // Set after firing, so only the return can undo it. The rock must still reach the enemy with its
  // body frozen.
  rock->_rigid->constraints = RigidbodyConstraints2D::FreezeAll;
  bundle.damage = 45.0f;  // a buff that lands while the rock flies
  StepUntilReturned(rock);

  EXPECT_FALSE(InFlight(rock));
  EXPECT_FLOAT_EQ(45.0f, Lost(enemy));
  EXPECT_EQ(1u, EnemyField::Effects().size()) << "a blood splash at the hit";
  EXPECT_EQ((Vector2{-20.0f, -20.0f}), rock->transform()->localPosition());
  EXPECT_EQ((Vector2{1.0f, 1.0f}), rock->_image->transform()->localScale());
  EXPECT_EQ(RigidbodyConstraints2D::None, rock->_rigid->constraints);
  EXPECT_TRUE(Shown(rock->_projectileEffect));
  EXPECT_FALSE(Shown(rock->_hitEffect));
}

TEST_F(AllyProjectilesTest, ARockWhoseFlightIsNoLongerANumberIsRemovedOnItsFirstMove) {
  HeroDataModel bundle = Bundle(10.0f);
  auto* rock = Take<EntRockByDirection>(kRock, {0.0f, 0.0f});
  rock->Fire({0.0f, 1.0f, 0.0f}, &bundle);
  // The aim was valid when fired, so the bad number first meets the move code. Compare the next
  // test, where the aim itself is bad and the rock is pooled instead.
  rock->direction.x = std::numeric_limits<float>::quiet_NaN();
  // Taken before the step because `rock` dangles once the object is destroyed, while the reference
  // then reads as false.
  const engine::ObjectRef<engine::GameObject> object = rock->gameObject();
  field_.Step();
  EXPECT_FALSE(object) << "destroyed outright, not sent back to the pool";
}

TEST_F(AllyProjectilesTest, ARockAimedWithNoNumberGoesBackToThePoolWithoutFlying) {
  HeroDataModel bundle = Bundle(10.0f);
  auto* rock = Take<EntRockByDirection>(kRock, {1.0f, 1.0f});
  rock->Fire({std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f}, &bundle);
  // Checked before any step: `Fire` itself must hand the rock back.
  EXPECT_FALSE(Bullets().IsSpawned(rock->gameObject()));
  field_.Step(3);
  const Vector2 at = rock->transform()->position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
}

// ---- The fireball.

TEST_F(AllyProjectilesTest, FiringAReusedBallGivesItBackItsFlightCircleAndFreesItsBody) {
  HeroDataModel bundle = Bundle(10.0f);
  auto* ball = Take<FireMageBallByDirection>(kFireBall, {0.0f, 0.0f});
  // Leaves the ball as a burning one ends, with its wide circle, a frozen body and the hit flag
  // set. `Fire` has to undo all three.
  ball->_collider->radius = ball->_activeColliderSize;
  ball->_rigid->constraints = RigidbodyConstraints2D::FreezeAll;
  ball->isHit = true;
  ball->Fire({-1.0f, 0.0f, 0.0f}, &bundle);
  EXPECT_FLOAT_EQ(0.15f, ball->_collider->radius);
  EXPECT_EQ(RigidbodyConstraints2D::None, ball->_rigid->constraints);
  EXPECT_FALSE(ball->isHit);
  EXPECT_EQ(&bundle, ball->_heroDataModel);
  EXPECT_NEAR(-25.0f, ball->direction.x, 1e-4f);
  EXPECT_NEAR(90.0f, ball->transform()->rotation(), 1e-3f);
}

TEST_F(AllyProjectilesTest, ABurningBallStrikesASecondEnemyWalkingIntoItsWidenedCircleAtFullDamage) {
  Enemy* first = field_.SpawnSeen({0.0f, 3.0f});
  Enemy* second = field_.SpawnSeen({4.0f, 3.0f});
  HeroDataModel bundle = Bundle(40.0f);
  auto* ball = Take<FireMageBallByDirection>(kFireBall, {0.0f, 1.0f});
  // Both settings are made before `ResetFromPool` and `Fire`, so each runs with the hit look on.
  ball->_useHitEffect = true;
  ball->_hitDuration = 1.0f;
  ball->ResetFromPool();
  ball->Fire({0.0f, 1.0f, 0.0f}, &bundle);
  StepUntilStruck(ball);
  ASSERT_FLOAT_EQ(40.0f, Lost(first));
  EXPECT_FLOAT_EQ(0.3f, ball->_collider->radius);
  EXPECT_EQ(RigidbodyConstraints2D::FreezeAll, ball->_rigid->constraints);
  EXPECT_TRUE(Shown(ball->_hitEffect));
  const Vector2 burning = ball->transform()->position();

  // Half a unit from the ball's middle: beyond the flight circle's reach (0.15 + 0.3), inside the
  // widened one's (0.3 + 0.3).
  EnemyField::Place(second, burning + Vector2{0.5f, 0.0f});
  field_.Step(3);
  EXPECT_FLOAT_EQ(40.0f, Lost(second)) << "full damage, not a share";
  EXPECT_EQ(burning, ball->transform()->position()) << "it burns where it struck";
  EXPECT_TRUE(InFlight(ball));

  // The three steps above have already used part of the one-second hit look, so this carries the
  // ball past its end.
  field_.Advance(1.0);
  EXPECT_FALSE(InFlight(ball)) << "back after the hit look";
  // The totals are unchanged, so a burning ball strikes each enemy once, however long they touch.
  EXPECT_FLOAT_EQ(40.0f, Lost(first));
  EXPECT_FLOAT_EQ(40.0f, Lost(second));
}

TEST_F(AllyProjectilesTest, ABallWithoutAHitLookGoesBackAtItsFirstStrikeWithPictureAndBodyReset) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  HeroDataModel bundle = Bundle(25.0f);
  auto* ball = Take<FireMageBallByDirection>(kFireBall, {0.0f, 1.0f});
  ball->Fire({0.0f, 1.0f, 0.0f}, &bundle);
  // Changed after `Fire`, so the scale of one checked below can only come from the return.
  ball->_image->transform()->SetLocalScale({3.0f, 3.0f});
  StepUntilReturned(ball);
  EXPECT_FALSE(InFlight(ball));
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(25.0f, Lost(enemy));
  EXPECT_EQ(1u, EnemyField::Effects().size());
  EXPECT_EQ((Vector2{1.0f, 1.0f}), ball->_image->transform()->localScale());
  EXPECT_EQ(RigidbodyConstraints2D::None, ball->_rigid->constraints);
}

// ---- The ice bolt.

TEST_F(AllyProjectilesTest, AnIceBoltDamagesTheEnemyItStrikesAndChillsEveryEnemyAboutTheImpactForOneSecond) {
  Enemy* struck = field_.SpawnSeen({0.0f, 3.0f});
  Enemy* near = field_.SpawnSeen({-3.0f, 3.0f});
  Enemy* far = field_.SpawnSeen({3.0f, 3.0f});
  HeroDataModel bundle = Bundle(50.0f);
  bundle.slow = 40.0f;
  bundle.percentEffect = 100.0f;
  // Three seconds differs from the bolt's own one second, so the test can tell which duration was
  // applied.
  bundle.timeSlow = 3.0f;  // the mage's own slow, which its bundle must keep
  auto* bolt = Take<IceMageBullet>(kIceBolt, {0.0f, 1.0f});
  bolt->SetDirection({0.0f, 1.0f, 0.0f});
  bolt->SetHeroDataModel(&bundle);
  // Stand the neighbours where the bolt will strike: one within the splash, one beyond it.
  field_.Step();
  // With an enemy radius of 0.3 and a bolt radius of 0.15, contact comes at about y = 3 - 0.45 =
  // 2.55. This enemy is then 0.9 from the impact, too far for the bolt to touch, and the other is
  // 2.2 away.
  EnemyField::Place(near, {0.9f, 2.55f});
  EnemyField::Place(far, {2.2f, 2.55f});
  StepUntilReturned(bolt);

  EXPECT_FALSE(InFlight(bolt));
  EXPECT_FALSE(bolt->gameObject()->activeSelf());
  EXPECT_EQ(RigidbodyConstraints2D::None, bolt->_rigid->constraints) << "released as it goes back";
  EXPECT_FLOAT_EQ(50.0f, Lost(struck));
  EXPECT_FLOAT_EQ(0.0f, Lost(near)) << "the splash only chills";
  EXPECT_FLOAT_EQ(0.0f, Lost(far));
  EXPECT_FLOAT_EQ(40.0f, Slow(struck));
  EXPECT_FLOAT_EQ(40.0f, Slow(near));
  EXPECT_FLOAT_EQ(0.0f, Slow(far));
  EXPECT_FLOAT_EQ(3.0f, bundle.timeSlow) << "the firer's bundle keeps its own slow duration";

  // Past the bolt's one second but well short of the bundle's three, so a chill timed by the
  // bundle would still show here.
  field_.Advance(1.1);
  EXPECT_FLOAT_EQ(0.0f, Slow(struck)) << "the bolt's chill lasts one second";
  EXPECT_FLOAT_EQ(0.0f, Slow(near));
}

// ---- The field's edge, for all three.

struct EdgeCase {
  // Also becomes the test's name suffix, so it must be unique and use only characters gtest
  // accepts there.
  const char* name;
  const char* templateName;
  // Must agree with the tag the template was registered with, since it picks which ending is
  // checked.
  bool skill;
  bool parked;  // the rock waits at (−20, −20) in its pool
};

// gtest finds this by argument-dependent lookup and prints the case name instead of the raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class AllyProjectileEdgeTest : public ::testing::TestWithParam<EdgeCase>, protected AllyProjectilesFixture {};

TEST_P(AllyProjectileEdgeTest, AtTheFieldsEdgeAShotGoesBackAtScaleOneAndASkillShotIsDroppedFourSecondsLater) {
  const EdgeCase& c = GetParam();
  HeroDataModel bundle = Bundle(10.0f);
  engine::GameObject* object = Bullets().Spawn(c.templateName, {0.0f, 9.0f}, 0.0f);
  // Fetched by base class, so one test body can drive all three kinds.
  auto* bullet = object->GetComponent<BulletPlayerNormal>();
  bullet->SetDirection({0.0f, 1.0f, 0.0f});
  bullet->SetHeroDataModel(&bundle);
  object->transform()->SetLocalScale({2.0f, 2.0f});
  const engine::ObjectRef<engine::GameObject> ref = object;
  // The in-flight check is needed beside the height check: a pooled rock is parked at y = -20,
  // which would otherwise keep the loop running to its limit.
  for (int i = 0; i < 120 && InFlight(bullet) && object->transform()->position().y < 11.0f; ++i)
    field_.Step();
  field_.Step(2);

  if (c.skill) {
    ASSERT_TRUE(ref);
    EXPECT_FALSE(static_cast<bool>(object->GetComponent<engine::CircleCollider2D>()->enabled));
    // Together the two waits make 4.1 seconds, bracketing the four-second removal from both sides.
    field_.Advance(3.5);
    EXPECT_TRUE(ref) << "still there before 4 s";
    field_.Advance(0.6);
    EXPECT_FALSE(ref) << "destroyed 4 s after the edge, not pooled";
    // `object` and `bullet` dangle by now, so the pool checks below must not run.
    return;
  }
  // An ordinary shot must outlive the edge, because the pool will hand the same object out again.
  ASSERT_TRUE(ref);
  EXPECT_FALSE(InFlight(bullet));
  EXPECT_EQ((Vector2{1.0f, 1.0f}), object->transform()->localScale());
  if (c.parked) {
    EXPECT_EQ((Vector2{-20.0f, -20.0f}), object->transform()->localPosition());
  }
}

// The skill rock is not marked as parked because it is destroyed rather than pooled, and that flag
// is read only for pooled shots.
INSTANTIATE_TEST_SUITE_P(Kinds, AllyProjectileEdgeTest,
                         ::testing::Values(EdgeCase{"Rock", kRock, false, true},
                                           EdgeCase{"FireBall", kFireBall, false, false},
                                           EdgeCase{"IceBolt", kIceBolt, false, false},
                                           EdgeCase{"SkillRock", kSkillRock, true, false},
                                           EdgeCase{"SkillFireBall", kSkillFireBall, true, false},
                                           EdgeCase{"SkillIceBolt", kSkillIceBolt, true, false}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game::heroes
