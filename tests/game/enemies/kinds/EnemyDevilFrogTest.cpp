#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/EnemyDevilFrog.h"
#include "game/enemies/kinds/HarpyFrogTemplateFiles.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;

/// One hop's flight as seen frame by frame: when the frog left the ground and landed (counted from
/// the start of the watch) and where it landed.
struct Flight {
  double from;
  double to;
  float landedY;
};

/// What a frog did while watched.
struct Watch {
  std::vector<Flight> flights;
  std::vector<double> shots;
};

class EnemyDevilFrogTest : public KindsTestField {
 protected:
  /// A frog at `at` spitting the test projectile, its walk the frog's (moving nothing), its dust
  /// hidden. Not yet set up.
  EnemyDevilFrog* MakeFrog(engine::Vector2 at) {
    EnemyDevilFrog* frog = MakeEnemy<EnemyDevilFrog>(at);
    frog->GetComponent<MoveObject>()->move = MoveObject::Move::FrogMove;
    frog->_bulletPrefab = kBullet;
    frog->footBegin = Dust(frog, "FootBegin");
    frog->footEnd = Dust(frog, "FootEnd");
    return frog;
  }
  /// A frog that has been on screen for a frame (when `at` is in view) before it is set up.
  EnemyDevilFrog* SetUpFrog(engine::Vector2 at, float speed, bool hidden = false, int stepToAttack = 2) {
    EnemyDevilFrog* frog = MakeFrog(at);
    frog->_isInvisable = hidden;
    frog->_stepToAttack = stepToAttack;
    host().Step();
    frog->SetEnemy(Record(speed));
    return frog;
  }
  static engine::ParticleSystem* Dust(EnemyDevilFrog* frog, const char* name) {
    engine::GameObject* dust = engine::GameObject::Create(name, frog->transform());
    auto* particles = dust->AddComponent<engine::ParticleSystem>();
    dust->SetActive(false);
    return particles;
  }
  static bool Shown(const engine::ObjectRef<engine::ParticleSystem>& dust) {
    return dust->gameObject()->activeSelf();
  }
  static engine::SpawnPool* Bullets() { return engine::PoolManager::Get("Bullet"); }

  /// The frog's flights and shots within `seconds` from now, frame by frame; `onFrame` runs before
  /// each frame with the time so far.
  Watch WatchFrog(const EnemyDevilFrog* frog, double seconds,
                  const std::function<void(double)>& onFrame = {}) {
    Watch watch;
    const double start = engine::Time::timeAsDouble();
    int shots = Bullets()->SpawnedCount();
    float y = frog->transform()->position().y;
    bool flying = false;
    while (engine::Time::timeAsDouble() - start < seconds) {
      const double before = engine::Time::timeAsDouble() - start;
      if (onFrame) onFrame(before);
      host().Step();
      const double now = engine::Time::timeAsDouble() - start;
      const float newY = frog->transform()->position().y;
      if (newY != y) {
        if (!flying) watch.flights.push_back({before, now, newY});
        watch.flights.back().to = now;
        watch.flights.back().landedY = newY;
        flying = true;
      } else {
        flying = false;
      }
      y = newY;
      for (; shots < Bullets()->SpawnedCount(); ++shots) watch.shots.push_back(now);
    }
    return watch;
  }
  static void ExpectFlights(const std::vector<Flight>& expected, const std::vector<Flight>& actual) {
    ASSERT_EQ(expected.size(), actual.size()) << "hops";
    // Waits and tweens end on whole frames, so each may come a few frames late.
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(expected[i].from, actual[i].from, 0.1) << "take-off of hop " << i;
      EXPECT_NEAR(expected[i].to, actual[i].to, 0.1) << "landing of hop " << i;
      EXPECT_FLOAT_EQ(expected[i].landedY, actual[i].landedY) << "hop " << i;
    }
  }
  static void ExpectShotsAt(const std::vector<double>& expected, const std::vector<double>& actual) {
    ASSERT_EQ(expected.size(), actual.size()) << "shots";
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 0.1) << "shot " << i;
  }
};

// The skeleton's move animation lasts 1 s and its attack 1.1 s, so a hop leaves the ground 0.3 s
// after it begins, flies 0.6 s and the next step comes 1.7 s after it began; a shot leaves 0.6 s
// into the attack and the next step comes 2.1 s after it began. A hop covers speed / 5 units.
struct RhythmCase {
  const char* name;
  engine::Vector2 at;  // the castle stands at (0, −8); the view spans y −10 .. 10
  float speed;
  int stepToAttack;
  bool hidden;
  double seconds;
  std::vector<Flight> flights;
  std::vector<double> shots;
};

void PrintTo(const RhythmCase& c, std::ostream* os) { *os << c.name; }

class EnemyDevilFrogRhythmTest : public EnemyDevilFrogTest,
                                 public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(EnemyDevilFrogRhythmTest, FarFromTheCastleItHopsAndShootsAfterEverySoManyHops) {
  const RhythmCase& c = GetParam();
  EnemyDevilFrog* frog = SetUpFrog(c.at, c.speed, c.hidden, c.stepToAttack);
  const Watch watch = WatchFrog(frog, c.seconds);
  ExpectFlights(c.flights, watch.flights);
  ExpectShotsAt(c.shots, watch.shots);
  EXPECT_FLOAT_EQ(c.at.x, frog->transform()->position().x) << "it hops straight down";
}

INSTANTIATE_TEST_SUITE_P(
    Frogs, EnemyDevilFrogRhythmTest,
    ::testing::Values(
        // Hop at 0 and 2.2, shoot at 3.9 (the shot at 4.5), hop again at 6.0 and 8.2, shoot at 9.9.
        RhythmCase{"HopHopShoot",
                   {0.0f, 4.0f},
                   5.0f,
                   2,
                   false,
                   11.0,
                   {{0.3, 0.9, 3.0f}, {2.5, 3.1, 2.0f}, {6.3, 6.9, 1.0f}, {8.5, 9.1, 0.0f}},
                   {4.5, 10.5}},
        RhythmCase{"LongerHops",
                   {1.0f, 8.0f},
                   10.0f,
                   2,
                   false,
                   7.0,
                   {{0.3, 0.9, 6.0f}, {2.5, 3.1, 4.0f}, {6.3, 6.9, 2.0f}},
                   {4.5}},
        RhythmCase{"ThreeHopsAShot",
                   {0.0f, 4.0f},
                   5.0f,
                   3,
                   false,
                   9.5,
                   {{0.3, 0.9, 3.0f}, {2.5, 3.1, 2.0f}, {4.7, 5.3, 1.0f}, {8.5, 9.1, 0.0f}},
                   {6.7}},
        // A hidden frog spends no shot: its hop count starts over and it hops on at once.
        RhythmCase{"HiddenSpendsNoShot",
                   {0.0f, 4.0f},
                   5.0f,
                   2,
                   true,
                   8.0,
                   {{0.3, 0.9, 3.0f}, {2.5, 3.1, 2.0f}, {4.2, 4.8, 1.0f}, {6.4, 7.0, 0.0f}},
                   {}},
        // So does one above the top of the view.
        RhythmCase{"OffScreenSpendsNoShot",
                   {0.0f, 15.0f},
                   5.0f,
                   2,
                   false,
                   7.5,
                   {{0.3, 0.9, 14.0f}, {2.5, 3.1, 13.0f}, {4.2, 4.8, 12.0f}, {6.4, 7.0, 11.0f}},
                   {}}),
    [](const ::testing::TestParamInfo<RhythmCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyDevilFrogTest, AShotLeavesTheFrogStraightDownWithTheRecordsDamage) {
  EnemyDevilFrog* frog = MakeFrog({2.0f, -3.0f});
  host().Step();
  auto record = Record(5.0f);
  record->damage = 20.0f;
  frog->SetEnemy(record);
  ASSERT_EQ(1u, WatchFrog(frog, 1.0).shots.size());

  engine::GameObject* shot = nullptr;
  for (engine::Transform* child : Bullets()->transform()->children())
    if (Bullets()->IsSpawned(child->gameObject())) shot = child->gameObject();
  ASSERT_NE(nullptr, shot);
  const auto* bullet = shot->GetComponent<ThornBullet>();
  ASSERT_NE(nullptr, bullet);
  EXPECT_FLOAT_EQ(20.0f, bullet->damage);
  EXPECT_FLOAT_EQ(0.0f, bullet->direction.x);
  EXPECT_LT(bullet->direction.y, 0.0f);
  EXPECT_EQ((engine::Vector2{2.0f, -3.0f}), shot->transform()->position());
  EXPECT_FLOAT_EQ(-180.0f, shot->transform()->rotation());
}

struct NearCase {
  const char* name;
  engine::Vector2 at;  // the castle stands at (0, −8)
  bool hidden;
  std::vector<double> shots;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class EnemyDevilFrogNearTest : public EnemyDevilFrogTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(EnemyDevilFrogNearTest, NearTheCastleItStaysWhereItIsAndShootsOnceOrForGood) {
  const NearCase& c = GetParam();
  EnemyDevilFrog* frog = SetUpFrog(c.at, 5.0f, c.hidden);
  const Watch watch = WatchFrog(frog, 5.5);
  EXPECT_TRUE(watch.flights.empty());
  EXPECT_EQ(c.at, frog->transform()->position());
  ExpectShotsAt(c.shots, watch.shots);
}

INSTANTIATE_TEST_SUITE_P(Places, EnemyDevilFrogNearTest,
                         ::testing::Values(
                             // Set up within 6 units: one shot, and no hop routine to shoot again.
                             NearCase{"WithinSixUnits", {0.0f, -3.0f}, false, {0.6}},
                             NearCase{"ExactlySixUnits", {0.0f, -2.0f}, false, {0.6}},
                             // 7.07 units away, but within 6 of the castle's height: the hop routine shoots
                             // for good, one shot per attack animation and 1 s.
                             NearCase{"HeightWithinSixButFarAcross", {5.0f, -3.0f}, false, {0.6, 2.7, 4.8}},
                             NearCase{"HiddenWithinSixUnits", {0.0f, -3.0f}, true, {}},
                             NearCase{"HiddenHeightWithinSix", {5.0f, -3.0f}, true, {}}),
                         [](const ::testing::TestParamInfo<NearCase>& info) {
                           return std::string(info.param.name);
                         });

struct LandingCase {
  const char* name;
  float fromY;
  float speed;
  float landedY;
};

void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

class EnemyDevilFrogLandingTest : public EnemyDevilFrogTest,
                                  public ::testing::WithParamInterface<LandingCase> {};

TEST_P(EnemyDevilFrogLandingTest, AHopThatWouldLandBelowTheClearanceLandsOneAndAHalfHigher) {
  const LandingCase& c = GetParam();
  EnemyDevilFrog* frog = SetUpFrog({0.0f, c.fromY}, c.speed);
  // Where it lands may touch the wall; that contact is not what is tried here.
  frog->_collider->enabled = false;
  const Watch watch = WatchFrog(frog, 1.2);
  ASSERT_EQ(1u, watch.flights.size());
  EXPECT_FLOAT_EQ(c.landedY, watch.flights[0].landedY);
}

INSTANTIATE_TEST_SUITE_P(
    Hops, EnemyDevilFrogLandingTest,
    ::testing::Values(LandingCase{"AboveTheClearance", -1.8f, 20.0f, -5.8f},         // a hop of 4
                      LandingCase{"ExactlyAtTheClearance", -1.5f, 25.0f, -6.5f},     // castle y + 1.5
                      LandingCase{"BelowTheClearanceRaised", -1.8f, 25.0f, -5.3f}),  // −6.8 + 1.5
    [](const ::testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyDevilFrogTest, TakeOffAndLandingDustShowInTurn) {
  EnemyDevilFrog* frog = SetUpFrog({0.0f, 4.0f}, 5.0f);
  const double start = engine::Time::timeAsDouble();
  auto at = [&](double t) {
    while (engine::Time::timeAsDouble() - start < t) host().Step();
  };
  at(0.2);
  EXPECT_FALSE(Shown(frog->footBegin));
  EXPECT_FALSE(Shown(frog->footEnd));
  at(0.4);  // off the ground
  EXPECT_TRUE(Shown(frog->footBegin));
  EXPECT_FALSE(Shown(frog->footEnd));
  at(1.0);  // landed
  EXPECT_FALSE(Shown(frog->footBegin));
  EXPECT_TRUE(Shown(frog->footEnd));
  at(2.3);  // the second hop begins
  EXPECT_FALSE(Shown(frog->footBegin));
  EXPECT_FALSE(Shown(frog->footEnd));
  at(2.6);
  EXPECT_TRUE(Shown(frog->footBegin));
}

TEST_F(EnemyDevilFrogTest, AStunnedFrogFarAwayNeitherHopsNorShootsAndLooksAgainEverySecond) {
  EnemyDevilFrog* frog = SetUpFrog({0.0f, 4.0f}, 5.0f);
  bool stunned = false;
  bool dustChecked = false;
  const Watch watch = WatchFrog(frog, 9.0, [&](double t) {
    if (!stunned && t >= 1.0) {
      frog->EnemyStun(5.0f);
      stunned = true;
    }
    if (!dustChecked && t >= 2.5) {
      EXPECT_FALSE(Shown(frog->footEnd)) << "a held frog puts its dust away";
      dustChecked = true;
    }
  });
  // Held from the step at 2.2 on; it looks at 3.2, 4.2, 5.2 and, free again at 6, hops at 6.2.
  ExpectFlights({{0.3, 0.9, 3.0f}, {6.5, 7.1, 2.0f}}, watch.flights);
  ExpectShotsAt({8.5}, watch.shots);
}

TEST_F(EnemyDevilFrogTest, AStunnedFrogNearTheCastleKeepsShooting) {
  EnemyDevilFrog* frog = SetUpFrog({5.0f, -3.0f}, 5.0f);
  const Watch watch = WatchFrog(frog, 5.5, [&](double t) {
    if (t >= 0.1 && !frog->isStun) frog->EnemyStun(10.0f);
  });
  ExpectShotsAt({0.6, 2.7, 4.8}, watch.shots);
}

TEST_F(EnemyDevilFrogTest, ARestartWhileHoppingReplacesTheHopRoutine) {
  EnemyDevilFrog* frog = SetUpFrog({0.0f, 4.0f}, 5.0f);
  bool restarted = false;
  const Watch watch = WatchFrog(frog, 6.0, [&](double t) {
    if (!restarted && t >= 1.2) {
      frog->EnemyMove();
      restarted = true;
    }
  });
  // A second hop at once; its count goes on from where it was, so the shot follows the third.
  ExpectFlights({{0.3, 0.9, 3.0f}, {1.5, 2.1, 2.0f}, {3.7, 4.3, 1.0f}}, watch.flights);
  ExpectShotsAt({5.7}, watch.shots);
}

TEST_F(EnemyDevilFrogTest, ARestartDuringAShotLetsItFinishAndStartsNothing) {
  EnemyDevilFrog* frog = SetUpFrog({5.0f, -3.0f}, 5.0f);
  const Watch watch = WatchFrog(frog, 5.5, [&](double t) {
    if (t >= 1.0 && t < 1.1) {
      EXPECT_TRUE(frog->_isAttacking);
      frog->EnemyMove();
    }
  });
  ExpectShotsAt({0.6, 2.7, 4.8}, watch.shots);
}

TEST_F(EnemyDevilFrogTest, AFrogKilledWhileWindingUpSpitsNothing) {
  EnemyDevilFrog* frog = SetUpFrog({0.0f, 4.0f}, 5.0f);
  const Watch watch = WatchFrog(frog, 6.0, [&](double t) {
    if (t >= 4.2 && frog->enemyStatus != Enemy::EnemyStatus::Die) frog->DestroyEnemy();
  });
  EXPECT_EQ(2u, watch.flights.size());
  EXPECT_TRUE(watch.shots.empty());
  // The shot's flag stays until the object goes back to its pool.
  EXPECT_TRUE(frog->_isAttacking);
  frog->gameObject()->SetActive(false);
  EXPECT_FALSE(frog->_isAttacking);
}

// ---- The template section.

class EnemyDevilFrogTemplateTest : public testing::HarpyFrogTemplateFiles {
 protected:
  static constexpr const char* kSpit =
      R"({"name": "Spit", "kind": "ThornBullet", "speed": 1, "velocity": 8, "damage": 20})";
};

TEST_F(EnemyDevilFrogTemplateTest, BuildsTheFrogsFieldsItsWalkAndItsTwoHiddenDusts) {
  Register(Entry("EnemyDevilFrog", R"("walk": {"move": 7},
             "devilFrog": {"_bulletPrefab": "Spit", "_stepToAttack": 3, "_distanceToStopMove": 4.5},)"),
           kSpit);
  engine::GameObject* object = Make();
  auto* frog = object->GetComponent<EnemyDevilFrog>();
  ASSERT_NE(nullptr, frog);
  EXPECT_EQ("Spit", frog->_bulletPrefab);
  EXPECT_EQ(3, frog->_stepToAttack);
  EXPECT_FLOAT_EQ(4.5f, frog->_distanceToStopMove);
  EXPECT_EQ(MoveObject::Move::FrogMove, object->GetComponent<MoveObject>()->move);
  for (const auto* dust : {&frog->footBegin, &frog->footEnd}) {
    ASSERT_TRUE(*dust);
    EXPECT_EQ(object->transform(), (*dust)->transform()->parent());
    EXPECT_FALSE((*dust)->gameObject()->activeSelf());
  }
  EXPECT_NE(frog->footBegin.Get(), frog->footEnd.Get());
}

TEST_F(EnemyDevilFrogTemplateTest, ASectionGivingOnlyTheProjectileKeepsTheOtherDefaults) {
  Register(Entry("EnemyDevilFrog", R"("devilFrog": {"_bulletPrefab": "Spit"},)"), kSpit);
  auto* frog = Make()->GetComponent<EnemyDevilFrog>();
  ASSERT_NE(nullptr, frog);
  EXPECT_EQ(2, frog->_stepToAttack);
  EXPECT_FLOAT_EQ(6.0f, frog->_distanceToStopMove);
}

struct BadFrogCase {
  const char* name;
  std::string section;  // the entry's "devilFrog" key and value, or none
  std::string key;      // where the error points
};

void PrintTo(const BadFrogCase& c, std::ostream* os) { *os << c.name; }

class EnemyDevilFrogBadSectionTest : public EnemyDevilFrogTemplateTest,
                                     public ::testing::WithParamInterface<BadFrogCase> {};

TEST_P(EnemyDevilFrogBadSectionTest, IsAContentErrorNamingTheKey) {
  const BadFrogCase& c = GetParam();
  try {
    Register(Entry("EnemyDevilFrog", c.section), kSpit);
    FAIL() << "no error";
  } catch (const services::ContentError& error) {
    EXPECT_EQ(EnemyTemplates::kTemplatesResource, error.file());
    EXPECT_EQ(c.key, error.key());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, EnemyDevilFrogBadSectionTest,
    ::testing::Values(BadFrogCase{"NoSection", "", "listEnemyTemplate[0].devilFrog._bulletPrefab"},
                      BadFrogCase{"NoProjectile", R"("devilFrog": {"_stepToAttack": 2},)",
                                  "listEnemyTemplate[0].devilFrog._bulletPrefab"},
                      BadFrogCase{"ProjectileNotInTheFile", R"("devilFrog": {"_bulletPrefab": "Spat"},)",
                                  "listEnemyTemplate[0].devilFrog._bulletPrefab"},
                      BadFrogCase{"NoHopBetweenShots",
                                  R"("devilFrog": {"_bulletPrefab": "Spit", "_stepToAttack": 0},)",
                                  "listEnemyTemplate[0].devilFrog._stepToAttack"},
                      BadFrogCase{"NegativeStopDistance",
                                  R"("devilFrog": {"_bulletPrefab": "Spit", "_distanceToStopMove": -1},)",
                                  "listEnemyTemplate[0].devilFrog._distanceToStopMove"}),
    [](const ::testing::TestParamInfo<BadFrogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::enemies
