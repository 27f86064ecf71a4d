/*
 * Runs a thorn through simulated frames and checks where it takes its stand, when its shots leave,
 * what they carry and what holds them back. Shots are seen through the pool "Bullet": the fixture
 * turns a rise in the number of spawned projectiles into a list of times, which tests compare with
 * a schedule. A thorn gets its projectile and place first, then a record through SetEnemy; the
 * first frame in range starts its attack loop. The last tests break a thorn on purpose and expect
 * an error that names the cause.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/EnemyThorn.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;

/// A template that makes no projectile.
constexpr const char* kNotABullet = "KindsTestNotABullet";

class EnemyThornTest : public KindsTestField {
 protected:
  void SetUp() override {
    // Registered before the field is set up and removed only after it is torn down, so the
    // template exists for the field's whole life.
    engine::Templates::Register(kNotABullet, [](engine::GameObject&) {});
    KindsTestField::SetUp();
  }
  void TearDown() override {
    KindsTestField::TearDown();
    engine::Templates::Unregister(kNotABullet);
  }

  /// A thorn at `at` firing the test projectile, its foot dust still off. Not yet set up.
  EnemyThorn* MakeThorn(engine::Vector2 at, const std::string& attackAnimation = "attack") {
    EnemyThorn* thorn = MakeEnemy<EnemyThorn>(at, attackAnimation);
    thorn->thornBulletPrefab = kBullet;
    // Switched off here so that a test can tell whether the thorn itself turned the dust on when
    // it took its stand.
    thorn->footDust->gameObject()->SetActive(false);
    return thorn;
  }
  /// A record that stands still and shoots from 8 units above the castle's height (so from y 0 down).
  static std::shared_ptr<data::EnemyModel> Shooter(float atkRate, float speed = 0.0f) {
    auto model = Record(speed);
    // The range is measured in height alone: the castle is at y −8, so −8 + 8 = 0 is the highest
    // place to shoot from, whatever the x.
    model->atkRange = 8.0f;
    model->atkRate = atkRate;
    return model;
  }
  static engine::SpawnPool* Bullets() { return engine::PoolManager::Get("Bullet"); }
  /// The newest projectile out of the pool "Bullet", or null.
  static engine::GameObject* LastShot() {
    const engine::Transform* pool = Bullets()->transform();
    // Walks the pool's children from the last to the first and skips those that have gone back,
    // since a despawned projectile can remain a child of the pool.
    for (int i = pool->childCount() - 1; i >= 0; --i) {
      engine::GameObject* object = pool->GetChild(i)->gameObject();
      if (Bullets()->IsSpawned(object)) return object;
    }
    return nullptr;
  }

  /// The times of the shots fired within `seconds` from now, counted from now, frame by frame;
  /// `onFrame` runs before each frame with the time so far.
  std::vector<double> ShotTimes(double seconds, const std::function<void(double)>& onFrame = {}) {
    std::vector<double> times;
    const double start = engine::Time::timeAsDouble();
    // The count at the start is the baseline, so projectiles fired earlier are left out. Shots
    // have to stay out of the pool during the watch, because a returned one would lower the count
    // and hide the next.
    int shots = Bullets()->SpawnedCount();
    while (engine::Time::timeAsDouble() - start < seconds) {
      if (onFrame) onFrame(engine::Time::timeAsDouble() - start);
      host().Step();
      // Two shots in the same frame give two entries with the same time.
      for (; shots < Bullets()->SpawnedCount(); ++shots)
        times.push_back(engine::Time::timeAsDouble() - start);
    }
    return times;
  }
  static void ExpectShotsAt(const std::vector<double>& expected, const std::vector<double>& actual) {
    // The sizes must agree before the loop indexes both lists; a failure returns from this helper
    // only.
    ASSERT_EQ(expected.size(), actual.size()) << "shots fired";
    // Waits end on whole frames, so each shot may come a few frames late.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], actual[i], 0.1) << "shot " << i;
  }
};

struct RangeCase {
  const char* name;
  engine::Vector2 at;  // the castle's height is −8; the range 8
  bool shooting;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class EnemyThornRangeTest : public EnemyThornTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(EnemyThornRangeTest, AThornWithinRangeOfTheCastlesHeightStartsShootingOnItsFirstFrame) {
  const RangeCase& c = GetParam();
  EnemyThorn* thorn = MakeThorn(c.at);
  thorn->SetEnemy(Shooter(1.0f));
  // Set-up leaves the thorn walking even when it is already in range; the stand is taken on a
  // frame.
  EXPECT_EQ(Enemy::EnemyStatus::Moving, thorn->enemyStatus);

  host().Step();
  if (c.shooting) {
    EXPECT_EQ(Enemy::EnemyStatus::Attack, thorn->enemyStatus);
    EXPECT_FALSE(thorn->_moveObj->enabled);
    EXPECT_TRUE(thorn->footDust->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(30.0f, thorn->footDust->bursts[0].repeatInterval);
    // At a rate of 1 the shots are due at about 1 and 2 s, so 1.2 s holds exactly one.
    host().Advance(1.2);
    EXPECT_EQ(1, Bullets()->SpawnedCount());
  } else {
    host().Advance(1.2);
    EXPECT_EQ(Enemy::EnemyStatus::Moving, thorn->enemyStatus);
    EXPECT_TRUE(thorn->_moveObj->enabled);
    EXPECT_FALSE(thorn->footDust->gameObject()->activeSelf());
    EXPECT_EQ(0, Bullets()->SpawnedCount());
  }
}

// The thorn at (−5, 0) is √(25 + 64) ≈ 9.4 from the castle and still shoots, because only its
// height of 8 counts. At y 0.5 the height is 8.5, out of range at any x.
INSTANTIATE_TEST_SUITE_P(Places, EnemyThornRangeTest,
                         ::testing::Values(RangeCase{"LeftEdgeAtRange", {-5.0f, 0.0f}, true},
                                           RangeCase{"MiddleAtRange", {0.0f, 0.0f}, true},
                                           RangeCase{"RightEdgeInside", {5.0f, -2.0f}, true},
                                           RangeCase{"JustOutOfRange", {0.0f, 0.5f}, false},
                                           RangeCase{"FarAcrossJustOutOfRange", {5.0f, 0.5f}, false}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(EnemyThornTest, WalksIntoRangeAndStopsThereForGood) {
  EnemyThorn* thorn = MakeThorn({2.0f, 1.0f});
  thorn->SetEnemy(Shooter(1.0f, 8.0f));  // 0.8 units a second: in range after 1.25 s
  // After 1 s the thorn is at y 0.2, still out of range; by 1.5 s it has crossed y 0 and stopped.
  host().Advance(1.0);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, thorn->enemyStatus);
  host().Advance(0.5);
  ASSERT_EQ(Enemy::EnemyStatus::Attack, thorn->enemyStatus);
  const engine::Vector2 stand = thorn->transform()->position();
  EXPECT_LE(stand.y, 0.0f);
  // The stand is taken on the first frame at or below y 0, so the overshoot is at most one frame's
  // walk, well under 0.1.
  EXPECT_GT(stand.y, -0.1f);

  host().Advance(3.0);
  // Exact equality: once the thorn shoots, its mover must not shift it at all.
  EXPECT_EQ(stand, thorn->transform()->position());
  EXPECT_EQ(Enemy::EnemyStatus::Attack, thorn->enemyStatus);
}

TEST_F(EnemyThornTest, AShotLeavesTheMuzzleStraightDownWithTheRecordsDamageAndItsSound) {
  EnemyThorn* thorn = MakeThorn({1.0f, -1.0f});
  engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", thorn->transform());
  // A local offset: with the thorn at (1, −1) the muzzle lies at (1.5, −1.6) in the world, the
  // place expected below for both the projectile and the sound.
  muzzle->transform()->SetLocalPosition({0.5f, -0.6f});
  thorn->thornBulletPos = muzzle;
  auto record = Shooter(1.0f);
  record->damage = 17.0f;
  thorn->SetEnemy(record);

  const std::vector<double> shots = ShotTimes(1.2);
  ASSERT_EQ(1u, shots.size());
  engine::GameObject* shot = LastShot();
  ASSERT_NE(nullptr, shot);
  const auto* bullet = shot->GetComponent<ThornBullet>();
  ASSERT_NE(nullptr, bullet);
  EXPECT_FLOAT_EQ(17.0f, bullet->damage);
  EXPECT_FLOAT_EQ(0.0f, bullet->direction.x);
  EXPECT_LT(bullet->direction.y, 0.0f);
  EXPECT_EQ(muzzle->transform()->position(), shot->transform()->position());
  EXPECT_FLOAT_EQ(0.0f, shot->transform()->rotation());

  const auto* audio = engine::audio::AudioManager::Null();
  ASSERT_NE(nullptr, audio);
  // Checked before the loop, which would otherwise pass without comparing anything if the sound
  // had not been played.
  ASSERT_EQ(1, audio->CountOf(EnemyThorn::kAttackSound));
  for (const auto& play : audio->Sounds()) {
    if (play.group != EnemyThorn::kAttackSound) continue;
    EXPECT_TRUE(play.positioned);
    EXPECT_FLOAT_EQ(1.5f, play.x);
    EXPECT_FLOAT_EQ(-1.6f, play.y);
  }
}

TEST_F(EnemyThornTest, WithoutAMuzzleTheShotLeavesFromTheThornItself) {
  EnemyThorn* thorn = MakeThorn({-2.0f, -1.0f});
  thorn->SetEnemy(Shooter(1.0f));
  // The assertion guards LastShot, which returns null while no projectile is spawned.
  ASSERT_EQ(1u, ShotTimes(1.2).size());
  engine::GameObject* shot = LastShot();
  ASSERT_NE(nullptr, shot);
  EXPECT_EQ((engine::Vector2{-2.0f, -1.0f}), shot->transform()->position());
}

struct CadenceCase {
  const char* name;
  float atkRate;
  std::string attackAnimation;  // the skeleton's "attack" lasts 1.1 s; "" for a thorn without one
  double seconds;
  std::vector<double> shots;
};

void PrintTo(const CadenceCase& c, std::ostream* os) { *os << c.name; }

// The time between shots is the longer of 1 / atkRate and the wind-up, which ends 0.1 s before the
// attack animation does.
class EnemyThornCadenceTest : public EnemyThornTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(EnemyThornCadenceTest, OneShotLeavesEveryAttackPeriodOrAnimationWhicheverIsLonger) {
  const CadenceCase& c = GetParam();
  EnemyThorn* thorn = MakeThorn({0.0f, -1.0f}, c.attackAnimation);
  thorn->SetEnemy(Shooter(c.atkRate));
  // This frame is kept out of the watch, so the expected times count from the start of the attack
  // loop.
  host().Step();  // in range: the loop starts
  ASSERT_EQ(Enemy::EnemyStatus::Attack, thorn->enemyStatus);
  ExpectShotsAt(c.shots, ShotTimes(c.seconds));
}

// A rate of 0.5 asks for 2 s, longer than the 1 s wind-up, giving 1, 3, 5. A rate of 2 asks for
// 0.5 s, so the wind-up decides, giving 1, 2, 3. Each watch ends half a second after its last
// shot.
INSTANTIATE_TEST_SUITE_P(
    Rates, EnemyThornCadenceTest,
    ::testing::Values(
        // 1.1 s of animation: the shot leaves after 1 s, then every 2 s.
        CadenceCase{"HalfAShotASecond", 0.5f, "attack", 5.5, {1.0, 3.0, 5.0}},
        // Two a second would be every 0.5 s, but the animation takes 1 s to the shot.
        CadenceCase{"TwoASecondHeldByTheAnimation", 2.0f, "attack", 3.5, {1.0, 2.0, 3.0}},
        // No attack animation counts as 0 s: the shot leaves a frame after the loop starts.
        CadenceCase{"NoAttackAnimation", 1.0f, "", 2.5, {0.0, 1.0, 2.0}}),
    [](const ::testing::TestParamInfo<CadenceCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyThornTest, AStunnedThornSkipsItsShotsAndResumesOnItsNextPeriodAfterTheStun) {
  EnemyThorn* thorn = MakeThorn({0.0f, -1.0f});
  // A rate of 0.5 gives a period of 2 s: the wind-up begins at 0 and the shot leaves at 1. A
  // period found stunned is skipped whole, so the stun's end at 4.5 does not start a shot before
  // the turn at 6.
  thorn->SetEnemy(Shooter(0.5f));
  host().Step();
  // Shots due at 1, 3 and 5; stunned from 1.5 to 4.5, so the loop finds it stunned at 2 and 4 and
  // winds up again at 6.
  bool stunned = false;
  const std::vector<double> shots = ShotTimes(9.5, [&](double t) {
    // The flag applies the stun once; without it the 3 s would be renewed on each later frame and
    // the thorn would not recover.
    if (!stunned && t >= 1.5) {
      thorn->EnemyStun(3.0f);
      stunned = true;
    }
  });
  ExpectShotsAt({1.0, 7.0, 9.0}, shots);
}

TEST_F(EnemyThornTest, ShootsOnlyWhileTheBattleIsPlayed) {
  EnemyThorn* thorn = MakeThorn({0.0f, -1.0f});
  thorn->SetEnemy(Shooter(1.0f));
  // Paused after set-up but before the first frame, so the thorn comes into range while the battle
  // is not being played.
  game()->gameStatus = battle::GameStatus::Pause;
  host().Step();
  ASSERT_EQ(Enemy::EnemyStatus::Attack, thorn->enemyStatus) << "it takes its stand paused too";
  // Looks again every second: at 1, 2, 3; play resumes at 2.5, so it winds up at 3 and fires at 4.
  const std::vector<double> shots = ShotTimes(5.5, [&](double t) {
    // Play resumes between two looks, so the thorn notices only at 3 and still needs its full
    // wind-up. Setting the status again on later frames changes nothing.
    if (t >= 2.5) game()->gameStatus = battle::GameStatus::Play;
  });
  ExpectShotsAt({4.0, 5.0}, shots);
}

class EnemyThornNoRateTest : public EnemyThornTest, public ::testing::WithParamInterface<float> {};

// A rate of zero or less yields no usable period. The thorn must still stop and attack in status,
// but the shooting must not start.
TEST_P(EnemyThornNoRateTest, AThornWithoutAnAttackRateTakesItsStandButNeverShoots) {
  EnemyThorn* thorn = MakeThorn({0.0f, -1.0f});
  thorn->SetEnemy(Shooter(GetParam()));
  host().Step();
  EXPECT_EQ(Enemy::EnemyStatus::Attack, thorn->enemyStatus);
  // Four seconds would hold several shots at a rate of 1, so an empty list is not merely a late
  // first shot.
  EXPECT_TRUE(ShotTimes(4.0).empty());
}

INSTANTIATE_TEST_SUITE_P(Rates, EnemyThornNoRateTest, ::testing::Values(0.0f, -1.0f));

TEST_F(EnemyThornTest, DeathEndsTheShooting) {
  EnemyThorn* thorn = MakeThorn({0.0f, -1.0f});
  thorn->SetEnemy(Shooter(1.0f));
  host().Step();
  const std::vector<double> shots = ShotTimes(4.0, [&](double t) {
    // The kill falls between the shots due at 1 and 2. The status check keeps the test from
    // killing the thorn again on the frames after.
    if (t >= 1.5 && thorn->enemyStatus != Enemy::EnemyStatus::Die) thorn->DestroyEnemy();
  });
  ExpectShotsAt({1.0}, shots);
}

struct BrokenThornCase {
  const char* name;
  std::function<void(EnemyThorn&)> breakIt;
  std::string named;  // what the error names
};

void PrintTo(const BrokenThornCase& c, std::ostream* os) { *os << c.name; }

class EnemyThornContentTest : public EnemyThornTest, public ::testing::WithParamInterface<BrokenThornCase> {};

TEST_P(EnemyThornContentTest, AThornThatCannotFireFailsLoudlyAtItsFirstShot) {
  const BrokenThornCase& c = GetParam();
  EnemyThorn* thorn = MakeThorn({0.0f, -1.0f});
  thorn->SetEnemy(Shooter(1.0f));
  // Breaks the thorn after SetEnemy, so set-up cannot restore what was taken away, and before any
  // frame, so the attack loop meets the broken state.
  c.breakIt(*thorn);
  try {
    // The first shot is due after about 1 s, so 1.5 s is enough to reach it. The error has to
    // travel out through the host's frame loop to be caught here.
    host().Advance(1.5);
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string::npos, std::string(error.what()).find(c.named)) << error.what();
  }
}

// The quotation marks belong to the first expected text: they make it match the pool's quoted name
// and not a message that merely mentions ThornBullet. The second case has a working pool but a
// template without the component, and the error must name that template.
INSTANTIATE_TEST_SUITE_P(
    Broken, EnemyThornContentTest,
    ::testing::Values(
        BrokenThornCase{"NoBulletPool", [](EnemyThorn& t) { t._spawnPoolBullet = nullptr; }, "\"Bullet\""},
        BrokenThornCase{"ProjectileWithoutThornBullet",
                        [](EnemyThorn& t) { t.thornBulletPrefab = kNotABullet; }, "KindsTestNotABullet"}),
    [](const ::testing::TestParamInfo<BrokenThornCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::enemies
