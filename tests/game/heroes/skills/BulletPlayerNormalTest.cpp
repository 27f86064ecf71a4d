// The heroes' straight-flying bullet on the real battle field: aim and flight, the field's edge,
// enemy and boss fire-ball hits with their blood splash, piercing skill bullets, the hit look and the
// pool it comes from and goes back to.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/pool/SpawnPool.h"
#include "game/data/assets/PrefabsInGame.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/projectiles/BigFireBall.h"
#include "game/heroes/HeroDataModel.h"
#include "game/heroes/skills/BulletPlayerNormal.h"
#include "game/shell/components/AutoDestroy.h"

namespace game::heroes {
namespace {

using enemies::Enemy;
using enemies::testing::EnemyField;
using enemies::testing::EnemySetup;
using engine::Vector2;
using engine::Vector3;

// The bullet templates differ only in the tag given to their root object, so a test picks between
// a plain bullet and a skill bullet by template name alone.
constexpr const char* kBullet = "TestHeroBullet";
constexpr const char* kSkillBullet = "TestHeroSkillBullet";
constexpr const char* kBareBlood = "TestBareBlood";
// Used twice: as the size of the bullet's trigger and in the height at which the blood splash is
// expected, so both change together.
constexpr float kBulletRadius = 0.1f;

/// Builds a bullet as the hero templates do: a small trigger, the bullet, a trail and the two looks
/// as children the bullet finds by name. Both looks start shown, so the first activation is seen.
void BuildBullet(engine::GameObject& root, const char* tag) {
  root.tag = tag;
  root.AddComponent<engine::CircleCollider2D>()->radius = kBulletRadius;
  auto* trail = root.AddComponent<engine::TrailRenderer>();
  // The trail is handed over here, while the two looks created next are left for the bullet to
  // look up. Their names must therefore match what it searches for.
  root.AddComponent<BulletPlayerNormal>()->_trail = trail;
  engine::GameObject::Create("Projectile", root.transform());
  engine::GameObject::Create("Hit", root.transform());
}

/// The battle field with the test bullets registered, for plain and table tests alike.
template <class Base>
class BulletFixture : public Base {
 protected:
  // `field_` is a member, so the battle field already stands when this body registers the
  // templates. On the way out the destructor body unregisters them before the field is torn down.
  BulletFixture() {
    engine::Templates::Register(kBullet, [](engine::GameObject& root) { BuildBullet(root, "Untagged"); });
    engine::Templates::Register(kSkillBullet, [](engine::GameObject& root) { BuildBullet(root, "Skill"); });
    // A splash without its own way back to the pool.
    engine::Templates::Register(kBareBlood, [](engine::GameObject& root) { (void)root; });
  }
  ~BulletFixture() override {
    // Registration goes through static calls and is not tied to this object, so each name has to
    // be taken out again or it would still be there for the next test.
    for (const char* name : {kBullet, kSkillBullet, kBareBlood}) engine::Templates::Unregister(name);
  }

  static engine::SpawnPool& Bullets() { return *EnemyField::Pool(BulletPlayerNormal::kPoolName); }

  /// A bullet taken from the pool "Bullet" at `at`, aimed along `dir` and armed with `bundle`, in the
  /// shooters' order.
  static BulletPlayerNormal* Fire(Vector2 at, Vector3 dir, HeroDataModel* bundle,
                                  const char* templateName = kBullet) {
    // The order is spawn, aim, then arm. An aim with no length in the plane already sends the
    // bullet back before this returns, so the result may be a bullet that is no longer in flight.
    engine::GameObject* object = Bullets().Spawn(templateName, at, 0.0f);
    auto* bullet = object->GetComponent<BulletPlayerNormal>();
    bullet->SetDirection(dir);
    // The bundle goes in as a pointer and its damage is read at the hit, so the caller's bundle
    // has to outlive the flight.
    bullet->SetHeroDataModel(bundle);
    return bullet;
  }

  static bool InFlight(const BulletPlayerNormal* bullet) {
    // A bullet counts as flying only while the pool lists it as spawned and its object is active.
    // The object is dereferenced, so this must not be asked about a destroyed bullet.
    return Bullets().IsSpawned(bullet->gameObject()) && bullet->gameObject()->activeSelf();
  }
  // An empty reference counts as not shown, so a negative check alone doesn't prove that the look
  // exists.
  static bool Shown(const engine::ObjectRef<engine::GameObject>& look) { return look && look->activeSelf(); }
  // Counts from a starting blood of 1000: an enemy with 930 left has lost 70.
  static float Lost(const Enemy* enemy) { return 1000.0f - enemy->blood; }

  /// Steps until `bullet` is back in its pool (or a few seconds have passed).
  void StepUntilReturned(const BulletPlayerNormal* bullet) {
    // The limit of 300 steps ends the loop for a bullet that never comes back, so callers check
    // `InFlight` themselves afterwards.
    for (int i = 0; i < 300 && InFlight(bullet); ++i) field_.Step();
  }

  static HeroDataModel Bundle(float damage) {
    HeroDataModel bundle;
    bundle.damage = damage;
    return bundle;
  }

  EnemyField field_;
};

using BulletPlayerNormalTest = BulletFixture<::testing::Test>;

// The aim is scaled to a length of 25 in the plane, and the bullet covers `speed` times that each
// second: 0.5 x 25 = 12.5 units with the template's speed, 1.2 x 25 = 30 in the last case.
TEST_F(BulletPlayerNormalTest, ItFliesAlongItsAimAtSpeedTimesVelocityFacingTheFlight) {
  struct Case {
    Vector3 aim;
    float newSpeed;  // 0: the template's speed
    // The scale comes from x and y alone. Aim (3, 4, 10) is 5 long in the plane, so all three
    // parts are multiplied by 25 / 5 = 5, giving (15, 20, 50).
    Vector3 direction;
    // Degrees, with 0 pointing up the field: the angle of the aim minus 90. For (3, 4) that is
    // 53.13 - 90 = -36.87, and for straight left 180 - 90 = 90.
    float rotation;
  };
  const Case cases[] = {
      {{0.0f, 1.0f, 0.0f}, 0.0f, {0.0f, 25.0f, 0.0f}, 0.0f},
      {{3.0f, 4.0f, 0.0f}, 0.0f, {15.0f, 20.0f, 0.0f}, -36.869896f},
      {{-0.2f, 0.0f, 0.0f}, 0.0f, {-25.0f, 0.0f, 0.0f}, 90.0f},
      {{0.0f, -7.0f, 0.0f}, 0.0f, {0.0f, -25.0f, 0.0f}, -180.0f},
      {{3.0f, 4.0f, 10.0f}, 0.0f, {15.0f, 20.0f, 50.0f}, -36.869896f},  // depth is scaled alike
      {{-6.0f, 8.0f, 0.0f}, 1.2f, {-15.0f, 20.0f, 0.0f}, 36.869896f},
  };
  HeroDataModel bundle = Bundle(10.0f);
  const Vector2 start{0.0f, 0.0f};
  const int frames = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "aim (" << c.aim.x << ", " << c.aim.y << ", " << c.aim.z << ")");
    engine::GameObject* object = Bullets().Spawn(kBullet, start, 0.0f);
    auto* bullet = object->GetComponent<BulletPlayerNormal>();
    // The case that sets its own speed is the last in the table, so no later case can take a
    // bullet with a changed speed out of the pool.
    if (c.newSpeed > 0.0f) {
      bullet->SetDirectionWithSpeed(c.aim, c.newSpeed);
    } else {
      bullet->SetDirection(c.aim);
    }
    bullet->SetHeroDataModel(&bundle);
    const float speed = c.newSpeed > 0.0f ? c.newSpeed : 0.5f;
    EXPECT_FLOAT_EQ(speed, bullet->speed);
    EXPECT_NEAR(c.direction.x, bullet->direction.x, 1e-4f);
    EXPECT_NEAR(c.direction.y, bullet->direction.y, 1e-4f);
    EXPECT_NEAR(c.direction.z, bullet->direction.z, 1e-4f);
    EXPECT_NEAR(c.rotation, object->transform()->rotation(), 1e-3f);
    // The picture's upward axis points along the flight.
    const Vector2 up = object->transform()->TransformPoint({0.0f, 1.0f}) - start;
    // Taken in the plane only, which makes it 25 in every case, including the one with depth.
    // Dividing by it gives the unit vector the picture's axis is compared with.
    const float length = std::sqrt(c.direction.x * c.direction.x + c.direction.y * c.direction.y);
    EXPECT_NEAR(c.direction.x / length, up.x, 1e-4f);
    EXPECT_NEAR(c.direction.y / length, up.y, 1e-4f);

    field_.Step(frames);
    // The flight time comes from the field's own step length, so the expected distance stays right
    // if that step changes.
    const float seconds = static_cast<float>(field_.host().step()) * frames;
    const Vector2 at = object->transform()->position();
    EXPECT_NEAR(start.x + speed * seconds * c.direction.x, at.x, 1e-3f);
    EXPECT_NEAR(start.y + speed * seconds * c.direction.y, at.y, 1e-3f);
    EXPECT_TRUE(InFlight(bullet));
    // Six frames are too few to end the flight, so the bullet is put back by hand before the next
    // case spawns its own.
    Bullets().Despawn(object);
  }
}

TEST_F(BulletPlayerNormalTest, AnAimWithoutLengthInThePlaneSendsTheBulletBackInsteadOfFlyingOnNaN) {
  HeroDataModel bundle = Bundle(10.0f);
  // Both aims have length 0 in the plane, the second in spite of its depth of 4. Scaling by 25 / 0
  // would give no usable direction.
  for (const Vector3 aim : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 4.0f}}) {
    SCOPED_TRACE(::testing::Message() << "aim z " << aim.z);
    BulletPlayerNormal* bullet = Fire({1.0f, 1.0f}, aim, &bundle);
    // No step has run yet, so the return happens within the aiming and arming calls. Arming comes
    // after aiming and must not bring the bullet back into flight.
    EXPECT_FALSE(Bullets().IsSpawned(bullet->gameObject())) << "back at once";
    field_.Step(3);
    EXPECT_FALSE(Bullets().IsSpawned(bullet->gameObject()));
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    const Vector2 at = bullet->transform()->position();
    // A direction that is not a number would spoil the position on the first move and stay visible
    // there, even on a hidden object.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
  }
}

TEST_F(BulletPlayerNormalTest, TheFirstFrameShowsTheFlyingLookFromTheChildrenFoundByName) {
  HeroDataModel bundle = Bundle(10.0f);
  BulletPlayerNormal* bullet = Fire({0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, &bundle);
  // Both references are filled before any step has run, while which look is visible is checked
  // only after the first frame.
  ASSERT_TRUE(bullet->_projectileEffect);
  ASSERT_TRUE(bullet->_hitEffect);
  EXPECT_EQ("Projectile", bullet->_projectileEffect->name);
  EXPECT_EQ("Hit", bullet->_hitEffect->name);
  field_.Step();
  EXPECT_TRUE(Shown(bullet->_projectileEffect));
  EXPECT_FALSE(Shown(bullet->_hitEffect));
}

TEST_F(BulletPlayerNormalTest, ABulletLeavingTheFieldGoesBackWithItsDefaultScaleAndFlyingLook) {
  HeroDataModel bundle = Bundle(10.0f);
  BulletPlayerNormal* bullet = Fire({0.0f, 9.0f}, {0.0f, 1.0f, 0.0f}, &bundle);
  field_.Step();
  // What a shot may have changed on the way.
  bullet->transform()->SetLocalScale({1.8f, 0.6f});
  // The looks are set as they stand after a hit, so finding them the other way round later proves
  // that the return restored them.
  bullet->_projectileEffect->SetActive(false);
  bullet->_hitEffect->SetActive(true);

  StepUntilReturned(bullet);
  ASSERT_FALSE(InFlight(bullet));
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  // `isHit` is also set at the field's edge. It tells that the shot is over, not that an enemy was
  // struck.
  EXPECT_TRUE(bullet->isHit);
  EXPECT_EQ((Vector2{1.0f, 1.0f}), bullet->transform()->localScale());
  EXPECT_TRUE(Shown(bullet->_projectileEffect));
  EXPECT_FALSE(Shown(bullet->_hitEffect));
  EXPECT_TRUE(EnemyField::Effects().empty()) << "the edge is no enemy: no blood";
}

TEST_F(BulletPlayerNormalTest, OtherContactsLeaveItFlying) {
  engine::GameObject* wall = engine::GameObject::Create("Crate");
  wall->tag = "Castle";
  wall->transform()->SetPosition({0.0f, 1.0f});
  wall->AddComponent<engine::BoxCollider2D>()->size = {3.0f, 0.5f};
  HeroDataModel bundle = Bundle(10.0f);
  BulletPlayerNormal* bullet = Fire({0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, &bundle);
  // 0.3 s at 12.5 units a second is 3.75 units. The crate spans y 0.75 to 1.25, so the bullet has
  // gone through it and is well past the 2.0 checked below.
  field_.Advance(0.3);  // through the crate and on
  EXPECT_TRUE(InFlight(bullet));
  EXPECT_FALSE(bullet->isHit);
  EXPECT_GT(bullet->transform()->position().y, 2.0f);
}

TEST_F(BulletPlayerNormalTest, AnEnemyHitCarriesTheShootersBundleAsItIsAtTheHit) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  HeroDataModel bundle = Bundle(30.0f);
  BulletPlayerNormal* bullet = Fire({0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, &bundle);
  // The change comes after arming and still counts: the loss is 70, not the 30 the bundle held
  // when the bullet was fired.
  bundle.damage = 70.0f;  // a buff that lands while the shot is on its way
  StepUntilReturned(bullet);

  EXPECT_FALSE(InFlight(bullet));
  EXPECT_FLOAT_EQ(70.0f, Lost(enemy));
  const std::vector<engine::GameObject*> blood = EnemyField::Effects();
  // Stops the test here if there is no splash, since the checks that follow index the first one.
  ASSERT_EQ(1u, blood.size());
  // The splash is where the bullet touched the enemy's circle, just below it.
  EXPECT_NEAR(0.0f, blood[0]->transform()->position().x, 1e-3f);
  // The two circles touch when their centres are one enemy radius plus one bullet radius apart.
  // The tolerance is wide because the bullet moves a whole frame at a time and may be some way
  // into the circle when the contact is seen.
  EXPECT_NEAR(3.0f - EnemyField::kRadius - kBulletRadius, blood[0]->transform()->position().y, 0.25f);
  field_.Advance(2.1);
  EXPECT_TRUE(EnemyField::Effects().empty()) << "the splash goes back after 2 s";
}

TEST_F(BulletPlayerNormalTest, TheBloodSplashGoesBackEvenWhenItsTemplateHasNoWayBackOfItsOwn) {
  data::PrefabsInGame::GetInstance()->prefabsEnemyHitBlood = kBareBlood;
  field_.SpawnSeen({0.0f, 3.0f});
  HeroDataModel bundle = Bundle(30.0f);
  BulletPlayerNormal* bullet = Fire({0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, &bundle);
  StepUntilReturned(bullet);
  const std::vector<engine::GameObject*> blood = EnemyField::Effects();
  ASSERT_EQ(1u, blood.size());
  // The bare template adds no components, so an `AutoDestroy` found here was put on the splash
  // after it was spawned.
  EXPECT_NE(nullptr, blood[0]->GetComponent<shell::AutoDestroy>());
  field_.Advance(2.1);
  EXPECT_TRUE(EnemyField::Effects().empty());
}

TEST_F(BulletPlayerNormalTest, ABulletNeverArmedHitsWithAnEmptyBundle) {
  Enemy* enemy = field_.SpawnSeen({0.0f, 3.0f});
  // Spawned by hand because `Fire` would arm it. The hit still ends the flight and leaves a
  // splash, only with no damage.
  engine::GameObject* object = Bullets().Spawn(kBullet, {0.0f, 1.0f}, 0.0f);
  auto* bullet = object->GetComponent<BulletPlayerNormal>();
  bullet->SetDirection({0.0f, 1.0f, 0.0f});
  StepUntilReturned(bullet);
  EXPECT_FALSE(InFlight(bullet));
  EXPECT_FLOAT_EQ(0.0f, Lost(enemy));
  EXPECT_EQ(1u, EnemyField::Effects().size());
}

// The parameter switches the hit look on. Without it the bullet leaves at the hit, with it the
// bullet stays standing inside both enemies, where a second contact could still count.
class SameFrameTest : public BulletFixture<::testing::TestWithParam<bool>> {};

TEST_P(SameFrameTest, OfTwoEnemiesTouchedInOneFrameOnlyOneIsHit) {
  Enemy* left = field_.SpawnSeen({-0.05f, 3.0f});
  Enemy* right = field_.SpawnSeen({0.05f, 3.0f});
  HeroDataModel bundle = Bundle(25.0f);
  engine::GameObject* object = Bullets().Spawn(kBullet, {0.0f, 3.0f}, 0.0f);  // inside both at once
  auto* bullet = object->GetComponent<BulletPlayerNormal>();
  bullet->_useHitEffect = GetParam();
  bullet->_hitDuration = 0.5f;
  bullet->SetDirection({0.0f, 1.0f, 0.0f});
  bullet->SetHeroDataModel(&bundle);
  field_.Step(3);
  // The losses are added up because the test doesn't fix which of the two is hit. Two hits would
  // make 50.
  EXPECT_FLOAT_EQ(25.0f, Lost(left) + Lost(right));
  EXPECT_EQ(1u, EnemyField::Effects().size());
  StepUntilReturned(bullet);
  EXPECT_FALSE(InFlight(bullet));
  // Checked again once the bullet is back, so that a late second hit during the hit look's half
  // second would show as well.
  EXPECT_FLOAT_EQ(25.0f, Lost(left) + Lost(right));
}

INSTANTIATE_TEST_SUITE_P(PlainOrWithAHitLook, SameFrameTest, ::testing::Bool());

TEST_F(BulletPlayerNormalTest, WithAHitLookItStandsWhereItHitShowsTheLookAndIgnoresContactsMeanwhile) {
  Enemy* first = field_.SpawnSeen({0.0f, 3.0f});
  // Three units to the side and so out of the flight path, until the test moves it onto the
  // standing bullet.
  Enemy* second = field_.SpawnSeen({3.0f, 3.0f});
  HeroDataModel bundle = Bundle(40.0f);
  engine::GameObject* object = Bullets().Spawn(kBullet, {0.0f, 1.0f}, 0.0f);
  auto* bullet = object->GetComponent<BulletPlayerNormal>();
  bullet->_useHitEffect = true;
  bullet->_hitDuration = 0.5f;
  bullet->SetDirection({0.0f, 1.0f, 0.0f});
  bullet->SetHeroDataModel(&bundle);
  // Stops on the very frame of the hit, so the position read next is where the bullet has to stay
  // standing. The step limit keeps a miss from looping forever.
  for (int i = 0; i < 120 && Lost(first) == 0.0f; ++i) field_.Step();
  ASSERT_FLOAT_EQ(40.0f, Lost(first));
  const Vector2 hitAt = object->transform()->position();
  EXPECT_TRUE(bullet->isHit);
  EXPECT_FALSE(Shown(bullet->_projectileEffect));
  EXPECT_TRUE(Shown(bullet->_hitEffect));

  // Another enemy walks into the standing bullet: no second hit.
  EnemyField::Place(second, hitAt);
  // 0.3 s is inside the hit look's 0.5 s. The second advance below brings it to 0.6 s, past the
  // end, so the two checks bracket the return.
  field_.Advance(0.3);
  EXPECT_TRUE(InFlight(bullet));
  EXPECT_EQ(hitAt, object->transform()->position());
  EXPECT_FLOAT_EQ(0.0f, Lost(second));
  EXPECT_FLOAT_EQ(40.0f, Lost(first));

  field_.Advance(0.3);
  EXPECT_FALSE(InFlight(bullet));
  EXPECT_FLOAT_EQ(0.0f, Lost(second));
}

struct PierceCase {
  const char* name;
  const char* templateName;
  bool ignoreDespawnOnEnemy;
  // The two ways of piercing end differently: a bullet tagged as a skill is destroyed some time
  // after the edge, while one with only the flag set goes back to the pool.
  bool destroyedAtTheEdge;
};

// GoogleTest finds this function by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const PierceCase& c, std::ostream* os) { *os << c.name; }

class PiercingTest : public BulletFixture<::testing::TestWithParam<PierceCase>> {};

TEST_P(PiercingTest, APiercingBulletHitsEveryEnemyOnItsWayOnce) {
  const PierceCase& c = GetParam();
  std::vector<Enemy*> column;
  for (float y : {1.0f, 3.0f, 5.0f}) column.push_back(field_.SpawnSeen({0.0f, y}));
  HeroDataModel bundle = Bundle(20.0f);
  engine::GameObject* object = Bullets().Spawn(c.templateName, {0.0f, -1.0f}, 0.0f);
  auto* bullet = object->GetComponent<BulletPlayerNormal>();
  bullet->_ignoreDespawnOnEnemy = c.ignoreDespawnOnEnemy;
  bullet->SetDirection({0.0f, 1.0f, 0.0f});
  bullet->SetHeroDataModel(&bundle);
  // The reference turns false once the object is destroyed, which the raw pointer cannot tell.
  // After the last wait only the reference may be asked.
  const engine::ObjectRef<engine::GameObject> ref = object;

  // 0.6 s at 12.5 units a second is 7.5 units, from y -1 to 6.5, beyond the last enemy's centre at
  // 5.
  field_.Advance(0.6);  // past the three, not yet at the edge
  for (Enemy* enemy : column) EXPECT_FLOAT_EQ(20.0f, Lost(enemy));
  EXPECT_EQ(3u, EnemyField::Effects().size());
  // An enemy hit doesn't mark a piercing bullet as spent, or it would ignore the enemies further
  // up the column.
  EXPECT_FALSE(bullet->isHit);

  for (int i = 0; i < 120 && object->transform()->position().y < 11.0f; ++i) field_.Step();
  // Two more frames give the contact with the edge time to be seen and handled.
  field_.Step(2);
  if (c.destroyedAtTheEdge) {
    ASSERT_TRUE(ref);
    auto* collider = object->GetComponent<engine::CircleCollider2D>();
    EXPECT_FALSE(static_cast<bool>(collider->enabled)) << "its collider goes off at the edge";
    // 3.5 s and then 0.6 s more put the checks on either side of the 4 s delay.
    field_.Advance(3.5);
    EXPECT_TRUE(ref) << "still there before 4 s";
    field_.Advance(0.6);
    EXPECT_FALSE(ref) << "destroyed 4 s after the edge, not pooled";
  } else {
    EXPECT_TRUE(ref);
    EXPECT_FALSE(InFlight(bullet)) << "back in the pool at the edge";
  }
  for (Enemy* enemy : column) EXPECT_FLOAT_EQ(20.0f, Lost(enemy));
}

INSTANTIATE_TEST_SUITE_P(SkillTagOrFlag, PiercingTest,
                         ::testing::Values(PierceCase{"SkillBullet", kSkillBullet, false, true},
                                           PierceCase{"KeepsFlying", kBullet, true, false}),
                         [](const ::testing::TestParamInfo<PierceCase>& info) {
                           // The name becomes part of the test's name, where GoogleTest takes only
                           // letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(BulletPlayerNormalTest, ABulletHittingABossFireBallHandsItTheBundleAndGoesBack) {
  engine::GameObject* ball = engine::GameObject::Create("FireBall");
  ball->tag = "BossSkillBullet";
  ball->transform()->SetPosition({0.0f, 3.0f});
  ball->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
  auto* fireBall = ball->AddComponent<enemies::BigFireBall>();
  // Speed 0 keeps the ball in the bullet's path. Its blood then falls from 100 by the bundle's 30
  // to 70, and the hit leaves a splash as an enemy hit does.
  fireBall->speed = 0.0f;
  fireBall->blood = 100.0f;
  HeroDataModel bundle = Bundle(30.0f);
  BulletPlayerNormal* bullet = Fire({0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, &bundle);
  StepUntilReturned(bullet);
  EXPECT_FALSE(InFlight(bullet));
  EXPECT_FLOAT_EQ(70.0f, fireBall->blood);
  EXPECT_EQ(1u, EnemyField::Effects().size());
}

TEST_F(BulletPlayerNormalTest, APooledBulletReArmedByItsShooterFliesAgain) {
  field_.SpawnSeen({0.0f, 3.0f});
  HeroDataModel bundle = Bundle(10.0f);
  engine::GameObject* object = Bullets().Spawn(kBullet, {0.0f, 1.0f}, 0.0f);
  auto* bullet = object->GetComponent<BulletPlayerNormal>();
  bullet->_useHitEffect = true;
  bullet->_hitDuration = 0.2f;
  bullet->SetDirection({0.0f, 1.0f, 0.0f});
  bullet->SetHeroDataModel(&bundle);
  StepUntilReturned(bullet);
  ASSERT_FALSE(InFlight(bullet));
  // Needed for the checks after the reset: if the hit look were already off, finding it off later
  // would prove nothing.
  ASSERT_TRUE(Shown(bullet->_hitEffect)) << "the hit look is still on when it goes back";

  // The same object comes out again; its first-activation step does not run a second time.
  engine::GameObject* again = Bullets().Spawn(kBullet, {-3.0f, -2.0f}, 0.0f);
  // Without the same object coming out again, the rest of the test would say nothing about reuse.
  ASSERT_EQ(object, again);
  // The reset comes before aiming and arming. The earlier hit left the shot marked as over and the
  // hit look on, and both must be undone for the new flight.
  bullet->ResetFromPool();
  bullet->SetDirection({0.0f, 1.0f, 0.0f});
  bullet->SetHeroDataModel(&bundle);
  EXPECT_FALSE(bullet->isHit);
  EXPECT_TRUE(Shown(bullet->_projectileEffect));
  EXPECT_FALSE(Shown(bullet->_hitEffect));
  field_.Step(6);
  EXPECT_GT(object->transform()->position().y, -2.0f);
  // The trail must hold points first, or the count of 0 after arming again would be no evidence
  // that arming clears it.
  ASSERT_GT(bullet->_trail->positionCount(), 0);

  // Armed again in flight: a fresh trail.
  bullet->SetHeroDataModel(&bundle);
  EXPECT_EQ(0, bullet->_trail->positionCount());
}

}  // namespace
}  // namespace game::heroes
