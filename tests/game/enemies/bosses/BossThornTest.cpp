/*
 * Runs a boss enemy through simulated battle time and checks when its volleys, side fans, hero
 * tie-up, egg throw, disappearance and return happen, along with position picking, stuns, death
 * and template checks. The battle tests build the boss by hand, place it, set it up with a record
 * and then step the host frame by frame. Shots are read from the bullet pool as they appear,
 * sorted by the muzzle they left and reduced to one time per group of five. Most expected times
 * are sums of the attack delay, the animation length and the boss's fixed waits, so a change to
 * one wait shifts many numbers. The boss holds two parallel loops, volleys and the skill rotation,
 * and a skill restarts both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/WaveDriverSupport.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossThorn.h"
#include "game/enemies/kinds/EnemyThorn.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/main/MainHeroIngameController.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;

/// Marks the boss's egg, so its thrown copies can be found.
class BossThornTestEgg : public engine::ComponentOf<BossThornTestEgg> {};

/// Where a projectile left from, relative to the boss: the volley muzzle or one of skill 1's sides.
enum class Muzzle { Volley, Right, Left, Other };

// One recorded thorn. The time counts from the start of the recording rather than from engine
// start, the position is in world space, and the direction still carries its speed as its length.
struct Shot {
  double time;
  Muzzle muzzle;
  engine::Vector2 at;
  engine::Vector3 direction;
  float damage;
};

// The shared fixture, also used as the base of the parameterised suites. A test calls Spawn for a
// running boss, or MakeBoss when it must change something before placement.
class BossThornTest : public KindsTestField {
 protected:
  static constexpr const char* kBossSkeleton = "BossThornTestSkeleton";
  static constexpr const char* kEffect = "BossThornTestEffect";
  static constexpr const char* kMinion = "BossThornTestMinion";
  /// Every animation of the test skeleton lasts 1 s: a volley leaves 0.5 s into the attack, skill
  /// 1's fans and skill 3's eggs 0.4 s (and 0.8 s) into the skill.
  static constexpr float kAnimationSeconds = 1.0f;
  /// The muzzles, from the feet.
  static constexpr engine::Vector2 kVolleyMuzzle{0.0f, 1.5f};
  // The three muzzles lie at least 1 apart horizontally, far beyond the tolerance in MuzzleAt, so
  // a thorn's starting point identifies its attack without doubt.
  static constexpr engine::Vector2 kRightMuzzle{1.0f, 1.2f};
  static constexpr engine::Vector2 kLeftMuzzle{-1.0f, 1.2f};
  // With the boss on kStand the hidden egg sits at (0, 7). The landing rows are measured down from
  // that height, at y 4 and y 3.
  static constexpr engine::Vector2 kEggOffset{0.0f, 2.0f};
  static constexpr engine::Vector2 kStand{0.0f, 5.0f};

  // Prepares what MakeBoss refers to by name, then leaves the battle without a wave driver. A test
  // that wants hatched eggs to spawn enemies has to call IdleDriver itself.
  void SetUp() override {
    auto skeleton = std::make_shared<engine::SkeletonData>(kBossSkeleton);
    for (const char* name : {"move", "attack", "idle", "die", "skill1", "skill2", "skill3"})
      skeleton->AddAnimation({name, kAnimationSeconds});
    engine::SkeletonDataRegistry::Register(skeleton);
    // The effect needs no content, because the tests look it up by name and compare its position.
    engine::Templates::Register(kEffect, [](engine::GameObject&) {});
    // A bare Enemy is enough for the hatching test, which reads the record the minion was set up
    // with and where it stands.
    engine::Templates::Register(kMinion, [](engine::GameObject& root) { root.AddComponent<Enemy>(); });
    KindsTestField::SetUp();
    // The field's own wave driver would come up once the heroes stand; each test decides whether
    // the battle has one.
    battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
    // The driver is destroyed and one frame is run before the check, so the destruction has been
    // processed by the time the instance is expected to be null.
    engine::Destroy(castle->enemyWaveManager.Get());
    host().Step();
    ASSERT_EQ(nullptr, battle::EnemyWaveManager::Instance());
  }
  void TearDown() override {
    KindsTestField::TearDown();
    // Template registration is global, so the names are released here to keep them from leaking
    // into other tests.
    engine::Templates::Unregister(kEffect);
    engine::Templates::Unregister(kMinion);
  }

  /// A thorn boss as its template builds it: muzzles, the hidden egg with its hidden hatching, the
  /// test projectile and effect. Not yet placed nor set up.
  BossThorn* MakeBoss() {
    // Starts at (0, 12), which is none of the boss positions, so standing on one of them later
    // proves that SetBossPos moved it.
    BossThorn* boss = MakeEnemy<BossThorn>({0.0f, 12.0f});
    boss->skeletonAnimation->SetSkeletonData(kBossSkeleton);
    boss->skill1 = "skill1";
    boss->skill2 = "skill2";
    boss->skill3 = "skill3";
    boss->thornBulletPrefab = kBullet;
    boss->thornBossSpawnEffect = kEffect;
    boss->thornEnemyPrefab = kMinion;
    // The muzzles are children of the boss and so follow it when it changes position, which is why
    // RecordShots can compare offsets instead of world points.
    boss->thornBulletPos = Child(*boss, "ThornBulletPos", kVolleyMuzzle);
    boss->skill1BulletPosRight = Child(*boss, "Skill1BulletPosRight", kRightMuzzle);
    boss->skill1BulletPosLeft = Child(*boss, "Skill1BulletPosLeft", kLeftMuzzle);
    engine::GameObject* egg = Child(*boss, "ThornEgg", kEggOffset);
    // The marker goes on the original egg, and thrown copies carry it too. ThrownEggs finds them
    // by it.
    egg->AddComponent<BossThornTestEgg>();
    // This must stay the egg's first child, because the egg test reads the hatching's visibility
    // through GetChild(0).
    engine::GameObject::Create("Hatching", egg->transform())->SetActive(false);
    // While inactive, the original is not returned by ThrownEggs, so an empty result really means
    // that nothing has been thrown.
    egg->SetActive(false);
    boss->thornEgg = egg;
    return boss;
  }
  static engine::GameObject* Child(BossThorn& boss, const char* name, engine::Vector2 at) {
    engine::GameObject* child = engine::GameObject::Create(name, boss.transform());
    child->transform()->SetLocalPosition(at);
    return child;
  }

  /// The boss's record: a boss of 100 hit points, damage 12, a volley a second, tying up for 2 s.
  static std::shared_ptr<data::EnemyModel> BossRecord(float atkRate = 1.0f) {
    auto model = Record(0.0f);
    model->enemyType = data::EnemyType::Boss;
    model->atkRate = atkRate;
    model->stun = 2.0f;
    return model;
  }
  /// Places the boss on `positions` and sets it up, as a wave driver does.
  BossThorn* Spawn(std::shared_ptr<data::EnemyModel> model = BossRecord(),
                   const std::vector<engine::Vector2>& positions = {kStand}, int firstSkill = 1) {
    // The order matters: the skill number and position are in place before SetEnemy starts the
    // loops. Starting at skill 3 brings the eggs to 5.4 s, where the full rotation would reach
    // them at 17.6 s.
    BossThorn* boss = MakeBoss();
    boss->curskill = firstSkill;
    boss->SetBossPos(positions);
    boss->SetEnemy(std::move(model));
    return boss;
  }

  static engine::SpawnPool* Bullets() { return engine::PoolManager::Get("Bullet"); }
  static engine::SpawnPool* Enemies() { return engine::PoolManager::Get("Enemy"); }
  static double Now() { return engine::Time::timeAsDouble(); }

  /// Frame by frame for `seconds`, every projectile fired, timed from now and told apart by the
  /// muzzle it left (relative to where the boss stands then); `onFrame` runs before each frame.
  std::vector<Shot> RecordShots(const BossThorn& boss, double seconds,
                                const std::function<void(double)>& onFrame = {}) {
    // A thorn is recognised as a child added to the pool's end during a frame. The child count is
    // taken before each step and everything from that index on is new, so the method relies on
    // each thorn arriving as an additional child.
    std::vector<Shot> shots;
    const double start = Now();
    const engine::Transform* pool = Bullets()->transform();
    while (Now() - start < seconds) {
      // The callback sees the state left by the previous frame, so a change it notices is stamped
      // at most one frame off. Changes it makes take effect in the step that follows.
      if (onFrame) onFrame(Now() - start);
      const int before = pool->childCount();
      host().Step();
      for (int i = before; i < pool->childCount(); ++i) {
        engine::GameObject* object = pool->GetChild(i)->gameObject();
        const auto* bullet = object->GetComponent<ThornBullet>();
        const engine::Vector2 at = object->transform()->position();
        // Both positions are read after the step. The offset matches a muzzle because a new thorn
        // has not yet moved away from it in the frame it was fired.
        const engine::Vector2 offset = at - boss.transform()->position();
        shots.push_back({Now() - start, MuzzleAt(offset), at, bullet->direction, bullet->damage});
      }
    }
    return shots;
  }
  // Compares each axis with a small tolerance, since the offset comes from subtracting world
  // positions and may not be bit-equal to the constant. A thorn from anywhere else becomes Other
  // and drops out of the group counts.
  static Muzzle MuzzleAt(engine::Vector2 offset) {
    auto near = [&](engine::Vector2 m) {
      return std::fabs(offset.x - m.x) < 1e-4f && std::fabs(offset.y - m.y) < 1e-4f;
    };
    if (near(kVolleyMuzzle)) return Muzzle::Volley;
    if (near(kRightMuzzle)) return Muzzle::Right;
    if (near(kLeftMuzzle)) return Muzzle::Left;
    return Muzzle::Other;
  }
  /// The times at which groups of shots left `muzzle` (one time per group of five).
  static std::vector<double> GroupTimes(const std::vector<Shot>& shots, Muzzle muzzle) {
    // Walks the shots in firing order, skipping other muzzles, and opens a new group at every
    // fifth match. Ten volley thorns, five at 1.5 s and five at 4.1 s, give {1.5, 4.1}. The first
    // match always opens a group, so times.back() is never read on an empty list.
    std::vector<double> times;
    int inGroup = 0;
    for (const Shot& shot : shots) {
      if (shot.muzzle != muzzle) continue;
      if (inGroup == 0) times.push_back(shot.time);
      EXPECT_NEAR(times.back(), shot.time, 1e-9) << "a group leaves in one frame";
      inGroup = (inGroup + 1) % 5;
    }
    // A leftover count means that a group was short or that two groups were mixed, in which case
    // the returned times cannot be trusted either.
    EXPECT_EQ(0, inGroup) << "every group has five thorns";
    return times;
  }
  static void ExpectTimes(const std::vector<double>& expected, const std::vector<double>& actual,
                          const char* what) {
    // A wrong count ends this helper before the loop can index past the shorter list. It does not
    // end the calling test, which goes on to its next expectation.
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(expected[i], actual[i], 0.05) << what << " " << i;
  }
  /// `actual` points the same way as `expected`, with the aimed length 25.
  static void ExpectAlong(engine::Vector2 expected, engine::Vector3 actual) {
    // Scales the expected vector to length 25 before comparing, so fan entries need only the right
    // angle. For example (0, -0.6) becomes (0, -25), and (-0.4, -1.0) has length 1.077 and becomes
    // about (-9.28, -23.21). The expected vector must not be zero, as it is divided by its length.
    const float e = std::sqrt(expected.x * expected.x + expected.y * expected.y);
    EXPECT_NEAR(expected.x / e * 25.0f, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y / e * 25.0f, actual.y, 1e-4f);
  }

  static std::vector<BossThornTestEgg*> ThrownEggs() { return engine::FindObjectsOfType<BossThornTestEgg>(); }
  // May return null early in a battle, because the heroes stand only after the castle's start-up.
  // Callers check for that before reading the status.
  static heroes::MainHeroIngameController* MainHero() {
    return engine::FindObjectOfType<heroes::MainHeroIngameController>();
  }
};

// ---- Volleys and fans.

TEST_F(BossThornTest, AVolleyIsFiveThornsFromItsMuzzleInAFanWithTheRecordsDamage) {
  auto record = BossRecord();
  record->damage = 33.0f;
  BossThorn* boss = Spawn(record);
  // The first volley leaves at 1.5 s and the second would come at 4.1 s, so a window of 1.6 s
  // holds exactly one group.
  const std::vector<Shot> shots = RecordShots(*boss, 1.6);
  ASSERT_EQ(5u, shots.size());
  // The entries are in firing order. Their differing y values do not change the speed, since the
  // aimed length is fixed; they only tilt the angle.
  const engine::Vector2 fan[] = {{-0.4f, -1.0f}, {-0.2f, -0.8f}, {0.0f, -0.6f}, {0.2f, -1.0f}, {0.4f, -0.8f}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Muzzle::Volley, shots[i].muzzle);
    ExpectAlong(fan[i], shots[i].direction);
    EXPECT_FLOAT_EQ(33.0f, shots[i].damage);
  }
}

TEST_F(BossThornTest, SkillOnesFansLeaveFromTheRightThenTheLeftSide) {
  BossThorn* boss = Spawn();
  // The window also catches the volleys at 1.5 s and 4.1 s, which is why the shots are sorted by
  // muzzle before they are counted.
  const std::vector<Shot> shots = RecordShots(*boss, 6.0);
  // These point into the constant shots vector, which is not resized afterwards, so the pointers
  // stay valid.
  std::vector<const Shot*> right, left;
  for (const Shot& shot : shots) {
    if (shot.muzzle == Muzzle::Right) right.push_back(&shot);
    if (shot.muzzle == Muzzle::Left) left.push_back(&shot);
  }
  ASSERT_EQ(5u, right.size());
  ASSERT_EQ(5u, left.size());
  // The right side's thorns lean left and the left side's lean right, so the two fans are mirror
  // images that cross beneath the boss.
  const engine::Vector2 rightFan[] = {
      {0.0f, -1.0f}, {-0.1f, -0.8f}, {-0.2f, -0.6f}, {-0.3f, -1.0f}, {-0.4f, -0.8f}};
  const engine::Vector2 leftFan[] = {
      {0.0f, -1.0f}, {0.1f, -0.8f}, {0.2f, -0.6f}, {0.3f, -1.0f}, {0.4f, -0.8f}};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ExpectAlong(rightFan[i], right[i]->direction);
    ExpectAlong(leftFan[i], left[i]->direction);
    EXPECT_FLOAT_EQ(12.0f, right[i]->damage);
    EXPECT_FLOAT_EQ(12.0f, left[i]->damage);
  }
  // 5 s to the skill, then its animation's length ÷ 2.5 to each fan.
  EXPECT_NEAR(5.4, right[0]->time, 0.05);
  EXPECT_NEAR(5.8, left[0]->time, 0.05);
}

// Ties an attack rate to its first volley: at 0.5 per second the delay is 2 s, and half of the 1 s
// animation brings the volley to 2.5 s.
struct VolleyDelayCase {
  const char* name;
  float atkRate;
  double firstVolley;  // the delay 1 ÷ atkRate, then half the attack animation
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const VolleyDelayCase& c, std::ostream* os) { *os << c.name; }

class BossThornVolleyDelayTest : public BossThornTest,
                                 public ::testing::WithParamInterface<VolleyDelayCase> {};

TEST_P(BossThornVolleyDelayTest, TheFirstVolleyWaitsOneOverTheAttackRate) {
  const VolleyDelayCase& c = GetParam();
  BossThorn* boss = Spawn(BossRecord(c.atkRate));
  // The extra 0.1 s exceeds the 0.05 s tolerance and still ends long before a second volley, which
  // at the fastest rate here would come at 3.1 s.
  const std::vector<Shot> shots = RecordShots(*boss, c.firstVolley + 0.1);
  ExpectTimes({c.firstVolley}, GroupTimes(shots, Muzzle::Volley), "volleys");
}

INSTANTIATE_TEST_SUITE_P(Rates, BossThornVolleyDelayTest,
                         ::testing::Values(VolleyDelayCase{"HalfASecond", 0.5f, 2.5},
                                           VolleyDelayCase{"OneASecond", 1.0f, 1.5},
                                           VolleyDelayCase{"TwoASecond", 2.0f, 1.0}),
                         [](const ::testing::TestParamInfo<VolleyDelayCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BossThornTest, TheVolleyDelayStaysFixedForOneLoopAndANewLoopReadsItAgain) {
  auto record = BossRecord(2.0f);  // 0.5 s between volleys
  BossThorn* boss = Spawn(record);
  // The window closes just before the next skill step at 11.1 s, so the late volley at 10.6 s is
  // the last thing that can happen in it.
  const std::vector<Shot> shots = RecordShots(*boss, 11.0, [&](double t) {
    // The boss shares this record, so the write reaches it mid-loop. The volley at 3.1 s shows
    // that the running loop kept its 0.5 s delay; with the new 4 s it would have been due after
    // the skill at 5 s had already cut the loop.
    if (t >= 1.5) record->atkRate = 0.25f;  // 4 s, read by the loop that skill 1 restarts at 6.1 s
  });
  // The first loop: 0.5 + 0.5, then 1.1 + 0.5 + 0.5 later, cut by the skill at 5 s. The next loop
  // begins after skill 1 (5 + 1.1) and waits 4 s and 0.5 s.
  ExpectTimes({1.0, 3.1, 10.6}, GroupTimes(shots, Muzzle::Volley), "volleys");
}

TEST_F(BossThornTest, ABossWithoutAnAttackRateNeverVolleysButStillUsesItsSkills) {
  // A zero rate has no finite 1 ÷ atkRate. The rotation runs on its own wait, so the right fan is
  // still due at 5.4 s.
  BossThorn* boss = Spawn(BossRecord(0.0f));
  const std::vector<Shot> shots = RecordShots(*boss, 6.0);
  EXPECT_TRUE(GroupTimes(shots, Muzzle::Volley).empty());
  ExpectTimes({5.4}, GroupTimes(shots, Muzzle::Right), "right fan");
}

// ---- Standing and positions.

TEST_F(BossThornTest, TheBossNeverMovesItsRecordsSpeedIsZeroFromSetUpOn) {
  // The test keeps its pointer to the record it hands over, so it can see set-up writing the zero
  // speed into that same object.
  auto record = BossRecord();
  record->speed = 8.0f;
  BossThorn* boss = Spawn(record);
  EXPECT_FLOAT_EQ(0.0f, record->speed) << "the boss's own copy";
  EXPECT_FLOAT_EQ(0.0f, boss->_moveObj->moveSpeed);
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
  // Four seconds covers one full volley and ends before the first skill at 5 s, so the boss should
  // still be in its plain attack state.
  host().Advance(4.0);
  EXPECT_EQ(kStand, boss->transform()->position());
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
}

TEST_F(BossThornTest, ItTakesABossPositionOtherThanTheLastWithItsAppearanceEffectForFourSeconds) {
  const std::vector<engine::Vector2> positions(std::begin(battle::GamePlayScene::kBossPositions),
                                               std::end(battle::GamePlayScene::kBossPositions));
  BossThorn* first = MakeBoss();
  // Placement alone creates the effect. SetEnemy is not called here, so no loop runs and nothing
  // else can affect the result.
  first->SetBossPos(positions);
  const engine::GameObject* effect = engine::GameObject::Find(kEffect);
  ASSERT_NE(nullptr, effect);
  EXPECT_EQ(first->transform()->position(), effect->transform()->position());
  // Checks at 3.9 s and 4.1 s bracket the effect's lifetime of 4 s.
  host().Advance(3.9);
  EXPECT_NE(nullptr, engine::GameObject::Find(kEffect));
  host().Advance(0.2);
  EXPECT_EQ(nullptr, engine::GameObject::Find(kEffect));

  std::set<int> taken;
  // Each round uses a new boss, so no draw is limited by an earlier one. If the three positions
  // are equally likely, the chance that 30 rounds miss one of them is about 1.6 in 100,000.
  for (int i = 0; i < 30; ++i) {
    BossThorn* boss = MakeBoss();
    boss->SetBossPos(positions);
    // Stops the test before a negative value could be used as an index below.
    ASSERT_GE(boss->curPos, 0);
    EXPECT_LT(boss->curPos, 3) << "the last position is never drawn";
    EXPECT_EQ(positions[static_cast<size_t>(boss->curPos)], boss->transform()->position());
    taken.insert(boss->curPos);
    engine::Destroy(boss->gameObject());
  }
  EXPECT_EQ(3u, taken.size()) << "every other position is drawn";
}

// One short position list, with the index the boss holds before and after picking. An index of -1
// means that it holds none.
struct FewPositionsCase {
  const char* name;
  std::vector<engine::Vector2> positions;
  int curPos;          // held before the pick
  int expectedPos;     // after it
  engine::Vector2 at;  // where the boss stands after it
};

void PrintTo(const FewPositionsCase& c, std::ostream* os) { *os << c.name; }

class BossThornFewPositionsTest : public BossThornTest,
                                  public ::testing::WithParamInterface<FewPositionsCase> {};

TEST_P(BossThornFewPositionsTest, APickWithNoOtherPositionToDrawEnds) {
  const FewPositionsCase& c = GetParam();
  BossThorn* boss = MakeBoss();
  // (1, 9) is in none of the lists and differs from where MakeBoss puts the boss, so a boss left
  // alone can be told from one that was moved.
  boss->transform()->SetPosition({1.0f, 9.0f});
  boss->curPos = c.curPos;
  boss->SetBossPos(c.positions);
  EXPECT_EQ(c.expectedPos, boss->curPos);
  EXPECT_EQ(c.at, boss->transform()->position());
}

// The draw leaves out the last index and the current one, except that a single position is always
// taken. With two positions and index 0 held, nothing remains, so the boss stays; redrawing until
// the index differed would never finish. From index 1 the draw gives 0, and with three positions
// from index 0 it gives 1.
INSTANTIATE_TEST_SUITE_P(
    Lists, BossThornFewPositionsTest,
    ::testing::Values(
        FewPositionsCase{"NoneStaysWhereItIs", {}, -1, -1, {1.0f, 9.0f}},
        FewPositionsCase{"OneTakesIt", {{0.0f, 5.0f}}, -1, 0, {0.0f, 5.0f}},
        FewPositionsCase{"OneAgainKeepsIt", {{0.0f, 5.0f}}, 0, 0, {0.0f, 5.0f}},
        FewPositionsCase{"TwoAgainKeepsTheFirst", {{0.0f, 5.0f}, {2.0f, 6.0f}}, 0, 0, {0.0f, 5.0f}},
        FewPositionsCase{"TwoFromTheLastTakesTheFirst", {{0.0f, 5.0f}, {2.0f, 6.0f}}, 1, 0, {0.0f, 5.0f}},
        FewPositionsCase{"ThreeMovesOn", {{0.0f, 5.0f}, {2.0f, 6.0f}, {-2.0f, 6.0f}}, 0, 1, {2.0f, 6.0f}}),
    [](const ::testing::TestParamInfo<FewPositionsCase>& info) { return std::string(info.param.name); });

// ---- The rotation.

TEST_F(BossThornTest, TheWholeRotationFansTieUpEggsVanishAndReturnWithItsTimings) {
  const std::vector<engine::Vector2> positions(std::begin(battle::GamePlayScene::kBossPositions),
                                               std::end(battle::GamePlayScene::kBossPositions));
  BossThorn* boss = Spawn(BossRecord(), positions);
  const int firstPos = boss->curPos;
  // Each time starts at -1, meaning not seen yet, so the callback stores the first sighting and
  // ignores later frames in the same state.
  double tiedAt = -1.0, eggsAt = -1.0, vanishedAt = -1.0, backAt = -1.0;
  int backPos = -1;
  // 29.5 s takes in one full rotation and both fans of the next skill 1, and ends before the
  // volley that would follow at 30.9 s.
  const std::vector<Shot> shots = RecordShots(*boss, 29.5, [&](double t) {
    const heroes::MainHeroIngameController* hero = MainHero();
    if (tiedAt < 0.0 && hero && hero->CurHeroStatus() == heroes::MainHeroStatus::TiedUp) tiedAt = t;
    if (eggsAt < 0.0 && !ThrownEggs().empty()) eggsAt = t;
    if (vanishedAt < 0.0 && !boss->gameObject()->activeSelf()) {
      vanishedAt = t;
      EXPECT_EQ(Enemy::EnemyStatus::Invisible, boss->enemyStatus);
    }
    // The boss is active from the start, so its return counts only after it has been seen to
    // vanish.
    if (vanishedAt >= 0.0 && backAt < 0.0 && boss->gameObject()->activeSelf()) {
      backAt = t;
      backPos = boss->curPos;
      EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
      EXPECT_EQ(1, boss->curskill);
      // The effect from the first placement lasted 4 s and is long gone, so the lookup by name
      // finds the one made for the return.
      const engine::GameObject* effect = engine::GameObject::Find(kEffect);
      EXPECT_TRUE(effect && effect->transform()->position() == boss->transform()->position())
          << "the appearance effect at the new position";
    }
  });
  // Volleys every 2.6 s while no skill plays; a step 5 s after each start uses the next skill and
  // 1.1 s after the skill's animation begins the next step and the volleys anew.
  ExpectTimes({1.5, 4.1, 7.6, 10.2, 13.7, 16.3, 24.8, 27.4}, GroupTimes(shots, Muzzle::Volley), "volleys");
  // Skill 1 plays at 5 s and again 5 s after the return at 23.3 s. Its right fan adds 0.4 s,
  // giving 5.4 s and 28.7 s.
  ExpectTimes({5.4, 28.7}, GroupTimes(shots, Muzzle::Right), "right fans");
  ExpectTimes({5.8, 29.1}, GroupTimes(shots, Muzzle::Left), "left fans");
  // The tie-up has no lead time: skill 2 starts at 5 + 1.1 + 5 = 11.1 s and the hero is tied at
  // once.
  EXPECT_NEAR(11.1, tiedAt, 0.05);
  EXPECT_NEAR(17.6, eggsAt, 0.05);
  // A second after skill 3's animation it vanishes, and it is back 4 s later somewhere else.
  EXPECT_NEAR(19.3, vanishedAt, 0.05);
  EXPECT_NEAR(23.3, backAt, 0.05);
  EXPECT_NE(firstPos, backPos);
  EXPECT_LT(backPos, 3);
  EXPECT_EQ(positions[static_cast<size_t>(backPos)], boss->transform()->position());
  ASSERT_NE(nullptr, MainHero());
}

TEST_F(BossThornTest, SkillTwoTiesUpTheMainHeroForTheRecordsStunSeconds) {
  auto record = BossRecord();
  // Set to 3 s to differ from the 2 s in BossRecord. Tied at 5 s, the hero must still be tied at
  // 7.9 s, when a 2 s tie would have ended, and free at 8.1 s.
  record->stun = 3.0f;
  Spawn(record, {kStand}, 2);
  host().Advance(4.9);
  ASSERT_NE(nullptr, MainHero()) << "the main hero stands after the castle's start-up";
  EXPECT_NE(heroes::MainHeroStatus::TiedUp, MainHero()->CurHeroStatus());
  host().Advance(0.2);
  EXPECT_EQ(heroes::MainHeroStatus::TiedUp, MainHero()->CurHeroStatus());
  host().Advance(2.8);
  EXPECT_EQ(heroes::MainHeroStatus::TiedUp, MainHero()->CurHeroStatus());
  host().Advance(0.2);
  EXPECT_NE(heroes::MainHeroStatus::TiedUp, MainHero()->CurHeroStatus());
}

TEST_F(BossThornTest, WithoutACastleSkillTwoSkipsTheTieUpAndTheRotationGoesOn) {
  // Removing the castle leaves skill 2 without anyone to tie up. The rotation must still advance
  // its skill number and reach skill 3.
  engine::Destroy(battle::CastleIngameController::GetInstance()->gameObject());
  host().Step();
  ASSERT_EQ(nullptr, battle::CastleIngameController::GetInstance());
  BossThorn* boss = Spawn(BossRecord(), {kStand}, 2);
  host().Advance(5.2);
  EXPECT_EQ("skill2", boss->skeletonAnimation->AnimationName());
  EXPECT_EQ(3, boss->curskill);
  // The next step, 1.1 s after skill 2 began and 5 s on, throws the eggs 0.4 s into skill 3.
  host().Advance(6.4);
  // At 11.6 s the eggs have been out for 0.1 s: 5 + 1.1 + 5 + 0.4 = 11.5 s.
  EXPECT_FALSE(ThrownEggs().empty());
}

// ---- The eggs.

class BossThornEggTest : public BossThornTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BossThornEggTest, TenEggsLandInTwoRowsAndHatchIntoThornsOnlyWithAStageWaveDriver) {
  const bool withDriver = GetParam();
  // The driver is created before the boss, so it is present when the first egg hatches. Without it
  // the eggs must still break, but no enemy may appear.
  if (withDriver) battle::test::IdleDriver(battle::test::LevelOfWaves({1}));
  BossThorn* boss = Spawn(BossRecord(), {kStand}, 3);
  // Read before the throw, as the landing rows are derived from the original egg's world position.
  const engine::Vector2 from = boss->thornEgg->transform()->position();
  // Skill 3 at 5 s, the eggs 0.4 s into it; egg i of a row 0.2 i s later, each flying 0.4 s; its
  // hatching shows 0.6 s after it lands and the thorn comes 0.85 s after that.
  host().Advance(5.35);
  EXPECT_TRUE(ThrownEggs().empty());
  host().Advance(0.1);  // 5.45 s
  ASSERT_EQ(10u, ThrownEggs().size());
  // Counts the eggs whose hatching is visible, each active flag adding 0 or 1.
  auto hatching = [] {
    int shown = 0;
    for (BossThornTestEgg* egg : ThrownEggs())
      shown += egg->transform()->GetChild(0)->gameObject()->activeSelf();
    return shown;
  };
  host().Advance(0.9);  // 6.35 s: the first two eggs landed at 5.8 s
  EXPECT_EQ(0, hatching());
  host().Advance(0.1);  // 6.45 s
  // Both rows throw in step, so eggs hatch in pairs. The first pair shows its hatching at 5.8 +
  // 0.6 = 6.4 s and the next pair not before 6.6 s.
  EXPECT_EQ(2, hatching());

  // At 6.7 s every egg has landed and none has broken yet, since the first breaks at 7.25 s. All
  // ten can therefore be compared with the landing points at once.
  host().Advance(0.25);  // 6.7 s: the last two landed at 6.6 s
  std::vector<engine::Vector2> expected;
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 5; ++i)
      expected.push_back({static_cast<float>(i - 2), from.y - 3.0f - static_cast<float>(r)});
  auto onALandingPoint = [&](engine::Vector2 at) {
    for (const engine::Vector2& point : expected)
      if (std::fabs(at.x - point.x) < 1e-4f && std::fabs(at.y - point.y) < 1e-4f) return true;
    return false;
  };
  std::vector<engine::Vector2> landed;
  for (BossThornTestEgg* egg : ThrownEggs()) landed.push_back(egg->transform()->position());
  ASSERT_EQ(10u, landed.size());
  // Counting the eggs at each point, rather than just checking that each egg is on some point,
  // also catches two eggs sharing one spot and leaving another empty.
  for (const engine::Vector2& point : expected) {
    int eggsThere = 0;
    for (const engine::Vector2& at : landed)
      eggsThere += std::fabs(at.x - point.x) < 1e-4f && std::fabs(at.y - point.y) < 1e-4f;
    EXPECT_EQ(1, eggsThere) << "(" << point.x << ", " << point.y << ")";
  }

  host().Advance(0.6);  // 7.3 s: the first two hatched at 7.25 s
  EXPECT_EQ(8u, ThrownEggs().size());
  EXPECT_EQ(withDriver ? 2 : 0, Enemies()->SpawnedCount());
  // The last pair lands at 6.6 s and breaks 0.6 + 0.85 s later, at 8.05 s, just before this check.
  host().Advance(0.8);  // 8.1 s
  EXPECT_TRUE(ThrownEggs().empty()) << "every egg breaks";
  ASSERT_EQ(withDriver ? 10 : 0, Enemies()->SpawnedCount());
  for (int i = 0; i < Enemies()->transform()->childCount(); ++i) {
    engine::GameObject* object = Enemies()->transform()->GetChild(i)->gameObject();
    // The pool may keep children that are not spawned at the moment, and these are left out.
    if (!Enemies()->IsSpawned(object)) continue;
    const Enemy* minion = object->GetComponent<Enemy>();
    ASSERT_NE(nullptr, minion);
    // A record on the minion shows that it was set up as an enemy and not merely instantiated.
    ASSERT_NE(nullptr, minion->_curEnemy);
    EXPECT_EQ(2, minion->_curEnemy->charID);
    const engine::Vector2 at = object->transform()->position();
    EXPECT_TRUE(onALandingPoint(at)) << "a thorn at (" << at.x << ", " << at.y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, BossThornEggTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithAWaveDriver" : "WithoutOne");
                         });

TEST_F(BossThornTest, EggsThrownBeforeTheBossDiesStillHatch) {
  battle::test::IdleDriver(battle::test::LevelOfWaves({1}));
  BossThorn* boss = Spawn(BossRecord(), {kStand}, 3);
  // The eggs left at 5.4 s, so the boss dies while they are still on their way. Its death stops
  // its own routines, so flight and hatching must not depend on them.
  host().Advance(5.5);
  ASSERT_EQ(10u, ThrownEggs().size());
  boss->DestroyEnemy();
  // Brings the time to 8.2 s, past the last hatching at 8.05 s.
  host().Advance(2.7);
  EXPECT_TRUE(ThrownEggs().empty());
  EXPECT_EQ(10, Enemies()->SpawnedCount());
}

// ---- Vanishing, stuns and death.

TEST_F(BossThornTest, ABossDeadWhileAwayStaysAway) {
  BossThorn* boss = Spawn(BossRecord(), {kStand, {2.0f, 6.0f}, {-2.0f, 6.0f}}, 3);
  host().Advance(7.2);  // skill 3 at 5 s, its animation 1 s, the vanish a second after that
  ASSERT_FALSE(boss->gameObject()->activeSelf());
  // The boss is emptied of blood directly, without DestroyEnemy, so the pending return itself has
  // to notice that it is dead. That return is due at 11.1 s, and the wait below runs to 12.2 s.
  boss->blood = 0.0f;
  host().Advance(5.0);
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  EXPECT_EQ(Enemy::EnemyStatus::Invisible, boss->enemyStatus);
}

TEST_F(BossThornTest, AReturnDueAfterTheBossWasSetUpAnewLeavesItWhereItIs) {
  const std::vector<engine::Vector2> positions = {kStand, {2.0f, 6.0f}, {-2.0f, 6.0f}};
  BossThorn* boss = Spawn(BossRecord(), positions, 3);
  host().Advance(7.2);
  ASSERT_FALSE(boss->gameObject()->activeSelf());
  // Taken again from its pool and set up while its old return is still pending.
  boss->gameObject()->SetActive(true);
  boss->SetBossPos(positions);
  boss->SetEnemy(BossRecord());
  const int pos = boss->curPos;
  // Serves as a marker: a completed return resets the skill number to 1, so a surviving 2 shows
  // that the old return did nothing.
  boss->curskill = 2;
  // Ends at 11.2 s, just after the old return at 11.1 s and before the new rotation uses its first
  // skill at 12.2 s, so neither the position nor the marker can change for another reason.
  host().Advance(4.0);
  EXPECT_EQ(pos, boss->curPos);
  EXPECT_EQ(2, boss->curskill);
  EXPECT_EQ(Enemy::EnemyStatus::Attack, boss->enemyStatus);
}

TEST_F(BossThornTest, AStunStopsBothLoopsAndItsEndStartsThemFromTheirBeginning) {
  BossThorn* boss = Spawn();
  bool stunned = false;
  const std::vector<Shot> shots = RecordShots(*boss, 9.0, [&](double t) {
    // The flag keeps the stun to a single call; otherwise it would be renewed every frame and
    // never run out.
    if (!stunned && t >= 1.0) {
      boss->BossStun(2.0f);
      stunned = true;
    }
  });
  // Stunned from 1 s to 3 s: the volley due at 1.5 s never comes; the new loop volleys 1.5 s after
  // the stun and the new rotation step uses skill 1 5 s after it.
  ExpectTimes({4.5, 7.1}, GroupTimes(shots, Muzzle::Volley), "volleys");
  ExpectTimes({8.4}, GroupTimes(shots, Muzzle::Right), "right fans");
  ExpectTimes({8.8}, GroupTimes(shots, Muzzle::Left), "left fans");
}

TEST_F(BossThornTest, AStunEndingBetweenSkillThreeAndTheVanishUsesNoSkillAndVanishesAfterItsStep) {
  BossThorn* boss = Spawn(BossRecord(), {kStand, {2.0f, 6.0f}, {-2.0f, 6.0f}}, 3);
  host().Advance(6.5);  // skill 3's animation has ended; the vanish is due at 7.1 s
  // 4 is the state after the last skill: no skill is left to use and the vanish is still to come.
  // The stun must not lose this state.
  ASSERT_EQ(4, boss->curskill);
  boss->BossStun(1.0f);
  const size_t eggs = ThrownEggs().size();
  // The stun ends at 7.5 s: a new step waits its 5 s, uses no skill and vanishes a second later,
  // while the volleys go on.
  const std::vector<Shot> shots = RecordShots(*boss, 6.9);  // to 13.4 s
  EXPECT_TRUE(boss->gameObject()->activeSelf());
  EXPECT_EQ(4, boss->curskill);
  EXPECT_TRUE(GroupTimes(shots, Muzzle::Right).empty()) << "no skill 1";
  // The volleys of the loop the stun's end started, at 9 s and 11.6 s, until the step at 12.5 s.
  ExpectTimes({2.5, 5.1}, GroupTimes(shots, Muzzle::Volley), "volleys");
  EXPECT_LE(ThrownEggs().size(), eggs) << "no new eggs";
  host().Advance(0.2);  // 13.6 s
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  EXPECT_EQ(Enemy::EnemyStatus::Invisible, boss->enemyStatus);
  // Vanished at 13.5 s, the boss is due back at 17.5 s, and this advances to 17.6 s.
  host().Advance(4.0);
  EXPECT_TRUE(boss->gameObject()->activeSelf());
  EXPECT_EQ(1, boss->curskill);
}

TEST_F(BossThornTest, DeathStopsTheVolleysAndTheRotation) {
  BossThorn* boss = Spawn();
  int deaths = 0;
  boss->OnEnemyDieing += [&](Enemy*) { ++deaths; };
  const std::vector<Shot> shots = RecordShots(*boss, 12.0, [&](double t) {
    // The status check makes this a single kill, so the death count below tests the boss and not
    // repeated calls.
    if (t >= 2.0 && boss->enemyStatus != Enemy::EnemyStatus::Die) boss->DestroyEnemy();
  });
  ExpectTimes({1.5}, GroupTimes(shots, Muzzle::Volley), "volleys");
  EXPECT_TRUE(GroupTimes(shots, Muzzle::Right).empty());
  EXPECT_EQ(1, deaths);
  // Beyond the absence of shots, this confirms that no routine is still waiting on the dead boss.
  EXPECT_EQ(0, boss->routineCount());
}

// ---- The template.

/// Answers a section check from small sets, failing with the field's name.
class SectionCheck : public KindTemplateCheck {
 public:
  explicit SectionCheck(std::shared_ptr<const engine::SkeletonData> skeleton)
      : skeleton_(std::move(skeleton)) {}
  // Throws with the field name in front, which lets the test tell which check failed from the
  // message alone.
  [[noreturn]] void Fail(const std::string& field, const std::string& message) const override {
    throw std::runtime_error(field + ": " + message);
  }
  const engine::SkeletonData& Skeleton() const override { return *skeleton_; }
  bool HasProjectile(const std::string& name) const override { return name == "Thorn"; }
  bool HasEffect(const std::string& name) const override { return name == "Appear"; }
  bool HasEnemyTemplate(const std::string& name) const override { return name == "Enemy_2"; }

 private:
  // Shared ownership keeps the skeleton alive for as long as Skeleton() hands out references to
  // it.
  std::shared_ptr<const engine::SkeletonData> skeleton_;
};

// One edit to an otherwise valid section, together with the field whose check must then fail.
struct BrokenSectionCase {
  const char* name;
  std::function<void(BossThornTemplate&)> breakIt;
  std::string field;  // "" for a section that passes
};

void PrintTo(const BrokenSectionCase& c, std::ostream* os) { *os << c.name; }

class BossThornSectionTest : public ::testing::TestWithParam<BrokenSectionCase> {};

TEST_P(BossThornSectionTest, AFaultySectionFailsAtItsField) {
  auto skeleton = std::make_shared<engine::SkeletonData>("BossThornSectionSkeleton");
  for (const char* name : {"skill1", "skill2", "skill3"}) skeleton->AddAnimation({name, 1.0f});
  // Fields not set here, such as the egg sizes and the skill counter, keep their defaults. The
  // unbroken case proves that those defaults pass.
  BossThornTemplate section;
  section.thornBossSpawnEffect = "Appear";
  section.skill1 = "skill1";
  section.skill2 = "skill2";
  section.skill3 = "skill3";
  section.thornBulletPrefab = "Thorn";
  section.thornEnemyPrefab = "Enemy_2";
  section.thornEgg.shape = "Circle";
  section.thornEggHatch.shape = "Star";
  GetParam().breakIt(section);
  const SectionCheck check(skeleton);
  if (GetParam().field.empty()) {
    EXPECT_NO_THROW(BossThorn::CheckTemplate(check, section));
    return;
  }
  try {
    BossThorn::CheckTemplate(check, section);
    // Reached when the check accepts a broken section. FAIL returns from the test.
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    // The message must begin with the field and its colon. Including the colon prevents a longer
    // field name that merely starts the same from matching.
    EXPECT_EQ(0u, std::string(error.what()).find(GetParam().field + ":")) << error.what();
  }
}

// The counter cases mark the limit: zero is accepted and a negative value is not. Empty names and
// names missing from the known sets are both rejected.
INSTANTIATE_TEST_SUITE_P(
    Sections, BossThornSectionTest,
    ::testing::Values(
        BrokenSectionCase{"Whole", [](BossThornTemplate&) {}, ""},
        BrokenSectionCase{"ZeroCounter", [](BossThornTemplate& s) { s.counterTimeSkill = 0.0f; }, ""},
        BrokenSectionCase{"NoEffect", [](BossThornTemplate& s) { s.thornBossSpawnEffect.clear(); },
                          "thornBossSpawnEffect"},
        BrokenSectionCase{"UnknownEffect", [](BossThornTemplate& s) { s.thornBossSpawnEffect = "Puff"; },
                          "thornBossSpawnEffect"},
        BrokenSectionCase{"NoSkill1", [](BossThornTemplate& s) { s.skill1.clear(); }, "skill1"},
        BrokenSectionCase{"UnknownSkill2", [](BossThornTemplate& s) { s.skill2 = "dance"; }, "skill2"},
        BrokenSectionCase{"UnknownSkill3", [](BossThornTemplate& s) { s.skill3 = "dance"; }, "skill3"},
        BrokenSectionCase{"UnknownProjectile", [](BossThornTemplate& s) { s.thornBulletPrefab = "Rock"; },
                          "thornBulletPrefab"},
        BrokenSectionCase{"NoMinion", [](BossThornTemplate& s) { s.thornEnemyPrefab.clear(); },
                          "thornEnemyPrefab"},
        BrokenSectionCase{"EggWithoutShape", [](BossThornTemplate& s) { s.thornEgg.shape.clear(); },
                          "thornEgg.shape"},
        BrokenSectionCase{"HatchingWithoutSize", [](BossThornTemplate& s) { s.thornEggHatch.width = 0.0f; },
                          "thornEggHatch.width"},
        BrokenSectionCase{"NegativeCounter", [](BossThornTemplate& s) { s.counterTimeSkill = -1.0f; },
                          "counterTimeSkill"}),
    [](const ::testing::TestParamInfo<BrokenSectionCase>& info) { return std::string(info.param.name); });

TEST_F(BossThornTest, TheShippedMotherThornIsAThornBossWithItsMuzzlesEggAndThorns) {
  // Uses the real enemy templates instead of the hand-built boss. They are registered globally and
  // cleared again at the end of the test.
  EnemyTemplates::Register();
  engine::GameObject* object = engine::Instantiate(EnemyTemplates::TemplateName(21));
  auto* boss = object->GetComponent<BossThorn>();
  ASSERT_NE(nullptr, boss);
  // Takes the address of each muzzle field so that one loop can check that it is set and sits
  // directly under the boss.
  for (const auto& [point, name] : {std::pair{&boss->thornBulletPos, "thornBulletPos"},
                                    {&boss->skill1BulletPosLeft, "skill1BulletPosLeft"},
                                    {&boss->skill1BulletPosRight, "skill1BulletPosRight"}}) {
    ASSERT_TRUE(*point) << name;
    EXPECT_EQ(object->transform(), (*point)->transform()->parent()) << name;
  }
  EXPECT_LT(boss->skill1BulletPosLeft->transform()->localPosition().x, 0.0f);
  EXPECT_GT(boss->skill1BulletPosRight->transform()->localPosition().x, 0.0f);
  ASSERT_TRUE(boss->thornEgg);
  EXPECT_FALSE(boss->thornEgg->activeSelf());
  // The egg needs exactly one child, the hatching, and both must start hidden, as in MakeBoss.
  ASSERT_EQ(1, boss->thornEgg->transform()->childCount());
  EXPECT_FALSE(boss->thornEgg->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ("Enemy_2", boss->thornEnemyPrefab);
  EXPECT_NE(nullptr, engine::Instantiate(EnemyTemplates::TemplateName(2))->GetComponent<EnemyThorn>());
  EXPECT_NE(nullptr, engine::Instantiate(boss->thornBulletPrefab)->GetComponent<ThornBullet>());
  EXPECT_NO_THROW(engine::Instantiate(boss->thornBossSpawnEffect));
  EXPECT_FLOAT_EQ(10.0f, boss->counterTimeSkill);
  // Its eggs land where the field keeps thrown things, from every position it may take.
  for (size_t i = 0; i + 1 < std::size(battle::GamePlayScene::kBossPositions); ++i) {
    const float eggY =
        battle::GamePlayScene::kBossPositions[i].y + boss->thornEgg->transform()->localPosition().y;
    // The far row lands 4 below the egg and the near row 3 below, so the first limit guards the
    // lower edge and the second the upper one.
    EXPECT_GE(eggY - 4.0f, 3.0f) << "position " << i;
    EXPECT_LE(eggY - 3.0f, 6.0f) << "position " << i;
  }
  engine::Destroy(object);

  // Spawned as the wave driver spawns it, it plays its rotation through: skill 3's eggs (17.8 s plus
  // 0.6 s) hatch into thorns by 21.1 s, it vanishes at 20.4 s and is back at 24.4 s.
  battle::test::IdleDriver(battle::test::LevelOfWaves({1}));
  engine::GameObject* spawned = Enemies()->Spawn(EnemyTemplates::TemplateName(21), {0.0f, 12.0f});
  auto* standing = spawned->GetComponent<BossThorn>();
  const std::vector<engine::Vector2> positions(std::begin(battle::GamePlayScene::kBossPositions),
                                               std::end(battle::GamePlayScene::kBossPositions));
  standing->SetBossPos(positions);
  standing->SetEnemy(BossRecord(0.5f));
  // 21.5 s lies after the last hatching at 21.1 s and before the return at 24.4 s, so the thorns
  // can be counted while the boss is away.
  host().Advance(21.5);
  EXPECT_FALSE(spawned->activeSelf());
  int thorns = 0;
  // Counts thorns that have a record. The one instantiated above to check its component was never
  // set up and so does not count.
  for (EnemyThorn* thorn : engine::FindObjectsOfType<EnemyThorn>()) thorns += thorn->_curEnemy != nullptr;
  EXPECT_EQ(10, thorns);
  host().Advance(3.0);
  EXPECT_TRUE(spawned->activeSelf());
  EXPECT_EQ(Enemy::EnemyStatus::Attack, standing->enemyStatus);
  EnemyTemplates::Clear();
}

}  // namespace
}  // namespace game::enemies
