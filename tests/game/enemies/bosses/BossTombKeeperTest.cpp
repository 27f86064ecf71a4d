// The tomb keeper: its leap onto the castle and back, its skill rotation (split, sand eggs, triple
// shot), the copies of a split, its walk, and its template section.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/EnemyModel.h"
#include "game/data/records/LevelModel.h"
#include "game/enemies/BuffInfo.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBuff.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossTombKeeper.h"
#include "game/enemies/projectiles/ThornBullet.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;

// The test skeleton's animation lengths, seconds.
constexpr float kMove = 1.0f;
// The lengths feed the expected waits further down: a leap's steps and a skill's turn are an
// animation's length plus a fixed pause, so changing one of these moves the expectations that are
// written in terms of it.
constexpr float kAttack = 0.6f;
constexpr float kIdle = 1.0f;
constexpr float kSkill1 = 1.0f;
// Half of this length, 1 s, is the moment at which both the eggs and the three shots are expected.
constexpr float kSkill2 = 2.0f;
// Shorter than half of skill 2, so the shots of skill 3 leave at 1 s, after this animation has
// already finished. A test that stops looking when the boss walks again would miss them.
constexpr float kSkill3 = 0.8f;
constexpr float kJumpUp = 0.5f;
constexpr float kJumpDown = 0.4f;

constexpr const char* kSkeleton = "TombKeeperTestSkeleton";
/// A tomb keeper with the template's 20 for `counterTimeSkills`: it leaps.
constexpr const char* kBoss = "TombKeeperTestBoss";
/// A tomb keeper that never leaps, so its copies don't either.
constexpr const char* kStillBoss = "TombKeeperTestStillBoss";
/// A shot that stays where it is fired, to be read back.
constexpr const char* kShot = "TombKeeperTestShot";

constexpr Vector2 kMuzzle{0.3f, 1.0f};  // from the boss's feet
// Added to the boss's feet this gives the height from which the rows of eggs are measured: feet at
// y 6 put the egg at y 7 and the rows at y 4 and 3.
constexpr float kEggHeight = 1.0f;      // the egg's place above the boss's feet
constexpr float kShotVelocity = 10.0f;

/// One frame of the test host.
constexpr double kFrame = 1.0 / 60.0;

double Now() { return engine::Time::timeAsDouble(); }

/// A wait ends on the first frame past its time and the next wait counts from that frame: after
/// `waits` waits the time seen is at most about a frame a wait later, never earlier.
void ExpectWaited(double expected, double seen, const std::string& what, int waits = 2) {
  // The millisecond of slack absorbs rounding in the summed frame times. Upwards, one wait may run
  // 1.5 frames over (25 ms) and two waits 2.5 frames (about 42 ms), so `waits` has to match the
  // number of timers chained in the span being measured.
  EXPECT_GE(seen, expected - 1e-3) << what;
  EXPECT_LE(seen, expected + (waits + 0.5) * kFrame) << what;
}

// A section that passes the check. The template builder uses it as it is apart from the leap
// counter, and the section cases each spoil a fresh copy, so a value made invalid here would break
// the cases about other fields as well. `timeDelay2Attacks` stays at its default, which the tests
// expect to be 10.
BossTombKeeperTemplate Section() {
  BossTombKeeperTemplate section;
  section.bulletPos = {kMuzzle.x, kMuzzle.y};
  section.bulletPrefab = kShot;
  // Sand warriors come from the same template as the field's plain enemies, which is why they are
  // told apart by the `charID` of their record.
  section.sandEnemyPrefabs = EnemyField::kEnemy;
  section.sandEggs.shape = "Circle";
  section.sandEggs.label = "egg";
  section.sandEggs.width = 0.4f;
  section.sandEggs.height = 0.5f;
  section.sandEggs.y = kEggHeight;
  section.sandEggHatch.shape = "Star";
  section.sandEggHatch.color = "#ffe080";
  section.sandEggHatch.width = 0.8f;
  section.sandEggHatch.height = 0.8f;
  section.skill1 = "skill1";
  section.skill2 = "skill2";
  section.skill3 = "skill3";
  section.jumpUpAnim = "jumpUp";
  section.jumpDownAnim = "jumpDown";
  return section;
}

const EnemyTemplateModel& TemplateEntry() {
  // Static, because a reference to it is handed out: the entry has to outlive the call and serves
  // the template builds that follow.
  static const EnemyTemplateModel entry;
  return entry;
}

/// A tomb keeper object as its template builds it: skeleton, hit circle, the walk straight down, the
/// bar, the stun mark, shadow and foot dust, and the section's parts through the kind's own builder.
void BuildBoss(engine::GameObject& root, float counterTimeSkills) {
  root.tag = "Enemy";
  root.layer = engine::LayerMask::NameToLayer("Enemy");
  auto* body = root.AddComponent<engine::SkeletonAnimation>();
  body->skeletonDataName = kSkeleton;
  body->startingAnimation = "move";
  body->loop = true;
  root.AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  auto* walk = root.AddComponent<MoveObject>();
  // The walk runs downwards, towards smaller y. The tests that check walking rely on this when
  // they expect y to fall.
  walk->move = MoveObject::Move::LoopVertical;
  walk->isMoveUp = false;
  auto* boss = root.AddComponent<BossTombKeeper>();
  boss->skeletonAnimation = body;
  boss->attack = "attack";
  boss->idle = "idle";
  boss->move = "move";
  boss->die = "die";

  engine::GameObject* bar = engine::GameObject::Create("Bar", root.transform());
  bar->transform()->SetLocalPosition({0.0f, 2.2f});
  auto* fill = bar->AddComponent<engine::SpriteRenderer>();
  fill->size = {1.2f, 0.15f};
  boss->heathObj = bar;
  boss->heathSprite = fill;
  engine::GameObject* stun = engine::GameObject::Create("Stun", root.transform());
  // Hidden from the start. The set-up test switches it on by hand to show that a new set-up hides
  // it again.
  stun->SetActive(false);
  boss->stunObj = stun;
  boss->_shadow = engine::GameObject::Create("Shadow", root.transform());
  auto* dust =
      engine::GameObject::Create("FootDust", root.transform())->AddComponent<engine::ParticleSystem>();
  // The walk test reads `bursts[0]` to see the rewritten interval, so the dust needs at least one
  // burst here.
  dust->bursts.push_back({0.0f, 3, 1.0f});
  boss->footDust = dust;

  BossTombKeeperTemplate section = Section();
  // Set before the section is built into the boss: 20 gives a boss that leaps, 0 one that doesn't.
  // The rest of the section is the same for both templates.
  section.counterTimeSkills = counterTimeSkills;
  // Runs last, when the components are attached and the boss's fields are wired, and adds the
  // parts that come from the section, such as the muzzle and the hidden egg.
  BossTombKeeper::BuildTemplate(*boss, KindTemplateBuild{root, TemplateEntry(), 1.0f, 2.0f}, section);
}

// Shared ground for the scene tests: it registers a skeleton, three templates and the sand
// warrior's record, then leaves the battle without a stage driver. A test spawns a boss with one
// of the Spawn helpers, steps the field's clock and reads the result back through the finders
// below. Tests that expect copies or hatched warriors must call StartDriver first, and those that
// measure castle damage must call ReadyCastle first.
class BossTombKeeperTest : public ::testing::Test {
 protected:
  BossTombKeeperTest() {
    // Registered under the name that BuildBoss puts into `skeletonDataName`, so this has to happen
    // before a boss is spawned.
    auto skeleton = std::make_shared<engine::SkeletonData>(kSkeleton);
    skeleton->width = 1.0f;
    skeleton->height = 2.0f;
    // The first entry spells out `std::pair` because the element type of the list is deduced from
    // it; the bare braces after it are then converted to that type.
    for (const auto& [name, seconds] : {std::pair{"move", kMove},
                                        {"attack", kAttack},
                                        {"idle", kIdle},
                                        {"die", 0.5f},
                                        {"skill1", kSkill1},
                                        {"skill2", kSkill2},
                                        {"skill3", kSkill3},
                                        {"jumpUp", kJumpUp},
                                        {"jumpDown", kJumpDown}})
      skeleton->AddAnimation({name, seconds});
    engine::SkeletonDataRegistry::Register(skeleton);
    // Templates are registered as functions that build the object, so the two bosses differ by
    // nothing but the leap counter passed here.
    engine::Templates::Register(kBoss, [](engine::GameObject& root) { BuildBoss(root, 20.0f); });
    engine::Templates::Register(kStillBoss, [](engine::GameObject& root) { BuildBoss(root, 0.0f); });
    engine::Templates::Register(kShot, [](engine::GameObject& root) {
      auto* bullet = root.AddComponent<ThornBullet>();
      // Speed 0 keeps the shot at the muzzle while `velocity` still scales its direction. The
      // triple shot test can therefore read the firing point and the aim some frames after the
      // shot.
      bullet->speed = 0.0f;
      bullet->velocity = kShotVelocity;
    });

    // The sand warrior's record, standing where it hatches.
    auto sandWarrior = std::make_shared<data::EnemyModel>();
    // The id by which SandWarriors() recognises a hatched warrior.
    sandWarrior->charID = BossTombKeeper::kSandEnemyID;
    sandWarrior->blood = 240.0f;
    sandWarrior->damage = 1.0f;
    sandWarrior->atkRate = 1.0f;
    // The hatching looks the record up by its id in this list, so it must be there before the
    // first egg opens. No speed is set: the eggs test compares the warriors' positions with the
    // exact landing points.
    data::GameDataManager::GetInstance()->GetlistEnemy()->listEnemy.push_back(sandWarrior);

    // The scene's own stage driver never starts: each test says whether the battle has one.
    field_.castle()->enemyWaveManager.Reset();
  }

  ~BossTombKeeperTest() override {
    // Runs before `field_` is destroyed, since members go after the destructor's body. The names
    // are then free for the next test's constructor to register again.
    for (const char* name : {kBoss, kStillBoss, kShot}) engine::Templates::Unregister(name);
  }

  /// A stage wave driver that is the running one but plays nothing.
  static battle::EnemyWaveManager* StartDriver() {
    // The object is switched off after the driver has been added and before a frame is stepped.
    // The driver is thus there for the split and the eggs to find, yet plays no wave of its own
    // that would add enemies to the counts.
    engine::GameObject* object = engine::GameObject::Create("TombKeeperTestDriver");
    auto* driver = object->AddComponent<battle::EnemyWaveManager>();
    object->SetActive(false);
    // An empty level instead of a null one, so that code asking the driver for its level has an
    // object to read.
    driver->currentLevel = std::make_shared<data::LevelModel>();
    return driver;
  }

  /// A boss's record: 1000 hit points, blows of 40, walking at `speed`.
  static EnemySetup Boss(float speed = 6.0f) {
    // The figures lead to round results elsewhere: 1000 hit points give copies of 50, a blow of 40
    // costs the castle 40, and a shot at one and a half times the damage carries 60. Tests that
    // compare exact positions pass speed 0 to keep the boss where it was put.
    return {.blood = 1000.0f,
            .speed = speed,
            .damage = 40.0f,
            .atkRate = 0.5f,
            .enemyType = data::EnemyType::Boss};
  }

  /// A tomb keeper from the pool "Enemy", set up from a record of `setup` like a wave driver does.
  BossTombKeeper* Spawn(Vector2 at, const EnemySetup& setup = Boss(), const char* templateName = kBoss) {
    // The boss returned has not been seen yet: its collider is off and neither its leaps nor its
    // rotation has started. A test that wants another `timeDelay2Attacks` for the first leap sets
    // it at this point, before stepping.
    engine::GameObject* object = EnemyField::Pool("Enemy")->Spawn(templateName, at);
    auto* boss = object->GetComponent<BossTombKeeper>();
    EXPECT_NE(nullptr, boss);
    boss->SetEnemy(EnemyField::Record(setup));
    return boss;
  }

  /// Spawns a tomb keeper and steps until it is seen on screen.
  BossTombKeeper* SpawnSeen(Vector2 at, const EnemySetup& setup = Boss(), const char* templateName = kBoss) {
    // On return the leap and rotation timers have just started, so a test that takes Now() right
    // after this call measures from the same moment as the boss.
    BossTombKeeper* boss = Spawn(at, setup, templateName);
    StepUntil([boss] { return boss->_isShowOnScene; }, 1.0, "seen");
    return boss;
  }

  /// A seen tomb keeper whose own leaps and rotation are stopped, so a test runs its skills itself.
  BossTombKeeper* QuietBoss(Vector2 at, const EnemySetup& setup = Boss()) {
    BossTombKeeper* boss = SpawnSeen(at, setup);
    // The two routines start when the boss comes into view, so they can be stopped only after
    // SpawnSeen. Leaving the view and coming back would start them again. Skills started by hand
    // afterwards meet no leap and no second skill.
    boss->StopRoutine(boss->_attackNormal);
    boss->StopRoutine(boss->_useSkillEnumerator);
    return boss;
  }

  /// Steps frame by frame until `done` holds, for at most `seconds`; returns the seconds it took.
  double StepUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    // The condition is tested before the first step, so one that already holds returns 0 without
    // moving the clock. The limit is tested before each step as well, which lets a wait overrun it
    // by up to a frame.
    const double start = Now();
    while (!done()) {
      if (Now() - start > seconds) {
        // A timeout is recorded but does not end the test: the caller goes on with its remaining
        // checks, whose failures may just follow from this one.
        ADD_FAILURE() << what << ": not within " << seconds << " s";
        break;
      }
      field_.Step();
    }
    return Now() - start;
  }

  /// Steps until `seconds` have passed since `since`.
  void AdvanceTo(double since, double seconds) {
    while (Now() - since < seconds - 1e-6) field_.Step();
  }

  static std::string Playing(const Enemy* enemy) { return enemy->skeletonAnimation->AnimationName(); }

  /// The live copies made by splits.
  static std::vector<BossTombKeeper*> Copies() {
    // Picks keepers by `isClone`, so the boss that split is not counted. Tests that need to know
    // which copy is the left one sort the result by x instead of relying on the order found.
    std::vector<BossTombKeeper*> copies;
    for (BossTombKeeper* keeper : engine::FindObjectsOfType<BossTombKeeper>())
      if (keeper->isClone) copies.push_back(keeper);
    return copies;
  }
  /// The live sand warriors.
  static std::vector<Enemy*> SandWarriors() {
    std::vector<Enemy*> found;
    // The record is tested for null first because the search also meets enemies that may have
    // none. Comparing `charID` then leaves out the tomb keepers and plain enemies, which are found
    // by the same search.
    for (Enemy* enemy : engine::FindObjectsOfType<Enemy>())
      if (enemy->_curEnemy && enemy->_curEnemy->charID == BossTombKeeper::kSandEnemyID)
        found.push_back(enemy);
    return found;
  }
  /// The thrown eggs on the field.
  static std::vector<engine::GameObject*> Eggs() {
    std::vector<engine::GameObject*> eggs;
    for (engine::SpriteRenderer* sprite : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
      engine::GameObject* object = sprite->gameObject();
      // A keeper carries an egg of its own as a part beneath it. Requiring that there is no parent
      // leaves the thrown eggs, which stand free on the field.
      if (object->name == "SandEggs" && !object->transform()->parent()) eggs.push_back(object);
    }
    return eggs;
  }
  /// The tomb keeper's shots out of the pool "Bullet", in the order they were fired.
  static std::vector<ThornBullet*> ShotsFired() {
    std::vector<ThornBullet*> shots;
    engine::SpawnPool* pool = EnemyField::Pool("Bullet");
    // The pool's children are walked in order, and the triple shot test matches the result by
    // index with its three directions. Objects that went back to the pool stay among the children,
    // hence the IsSpawned test.
    for (engine::Transform* child : pool->transform()->children()) {
      engine::GameObject* object = child->gameObject();
      if (object->name == kShot && pool->IsSpawned(object))
        shots.push_back(object->GetComponent<ThornBullet>());
    }
    return shots;
  }
  static int Shots() { return static_cast<int>(ShotsFired().size()); }

  /// Lets the castle stand; its losses count from then on.
  void ReadyCastle() { start_ = field_.ReadyCastle()->curBlood; }
  // Measured against the hit points stored by ReadyCastle(). Without that call `start_` is 0 and
  // the difference says nothing about damage.
  float CastleLost() const { return start_ - field_.castle()->curBlood; }

  // Built before the constructor's body runs, which already uses the field's castle, and destroyed
  // after the destructor's body has unregistered the templates.
  EnemyField field_;
  float start_ = 0.0f;
};

// ---- The leap.

struct FirstLeapCase {
  // Assigned to the boss between spawning and being seen, because the timer starts at the sight.
  float timeDelay2Attacks;
  double firstLeap;  // seconds after the boss is seen
};

// Found by GoogleTest through the argument's namespace and used to show the parameter in test
// listings and failure messages instead of its raw bytes.
void PrintTo(const FirstLeapCase& c, std::ostream* os) { *os << c.timeDelay2Attacks << " s"; }

class BossTombKeeperFirstLeapTest : public BossTombKeeperTest,
                                    public ::testing::WithParamInterface<FirstLeapCase> {};

// Being seen sets `delayTime` to 5, and the first leap waits for that plus the interval: 5 + 10 =
// 15 s. When the leap begins `delayTime` is back at 0, so later leaps are an interval apart
// without the extra five seconds.
TEST_P(BossTombKeeperFirstLeapTest, TheFirstLeapComesFiveSecondsAfterTheIntervalFromTheBossBeingSeen) {
  BossTombKeeper* boss = Spawn({1.0f, 8.0f});
  boss->timeDelay2Attacks = GetParam().timeDelay2Attacks;
  StepUntil([boss] { return boss->_isShowOnScene; }, 1.0, "seen");
  EXPECT_FLOAT_EQ(5.0f, boss->delayTime);
  const double leap = StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 30.0, "the first leap");
  ExpectWaited(GetParam().firstLeap, leap, "first leap", 1);
  EXPECT_FLOAT_EQ(0.0f, boss->delayTime);
}

// 10 is the template's interval; 7 and 12 are the intervals that a split gives to its left and
// right copy.
INSTANTIATE_TEST_SUITE_P(Intervals, BossTombKeeperFirstLeapTest,
                         ::testing::Values(FirstLeapCase{10.0f, 15.0}, FirstLeapCase{7.0f, 12.0},
                                           FirstLeapCase{12.0f, 17.0}));

/// What the boss shows at one moment of a leap.
struct LeapLook {
  // One snapshot of the boss. The leap test steps until a snapshot differs from the last one, so a
  // field added here must hold still between two steps of the leap or it would end a wait too
  // early.
  std::string animation;
  bool loop = false;
  bool collider = false;
  bool bar = false;
  bool walking = false;
  bool leaping = false;  // isAtackNormal
  float lost = 0.0f;     // hit points the castle has lost
  Vector2 at;

  // Position is compared exactly, which works because the boss stands still between its jumps. It
  // is also needed: the step "over the field" differs from "leaps back" in its position alone,
  // with the same animation and flags.
  bool operator==(const LeapLook& o) const {
    return animation == o.animation && loop == o.loop && collider == o.collider && bar == o.bar &&
           walking == o.walking && leaping == o.leaping && lost == o.lost && at == o.at;
  }
};

// Where the boss must be at a step: at the spot it leapt from, just above the castle, or at the
// landing point picked for the way back.
enum class Where { Field, Castle, RandomPoint };

/// One change of what the boss shows, `after` seconds after the change before.
struct LeapStep {
  const char* what;
  // Counted from the previous change and not from the start of the leap, so small frame delays
  // don't add up over the table.
  double after;
  const char* animation;
  bool loop;
  bool collider;
  bool bar;
  bool walking;
  bool leaping;
  // Blows struck since the leap began, not in this step: the castle's loss must be 40 times this
  // number.
  int blows;
  Where where;
};

// The table below adds up to the length of a leap: 0.7 + 0.6 + 0.7 + 0.3 + 0.9 + 1.0 + 0.7 + 0.1 +
// 0.5 = 5.5 s. Other tests use that figure to work out where a leap and a skill overlap.
TEST_F(BossTombKeeperTest, ALeapGoesOntoTheCastleForTwoBlowsAndBackToARandomPointOutOfReachInTheAir) {
  ReadyCastle();
  BossTombKeeper* boss = SpawnSeen({1.0f, 8.0f});
  const auto look = [&] {
    return LeapLook{Playing(boss),
                    boss->skeletonAnimation->loop,
                    boss->_collider->enabled,
                    boss->heathObj->activeSelf(),
                    static_cast<bool>(boss->_moveObj->enabled),
                    boss->isAtackNormal,
                    CastleLost(),
                    EnemyField::Position(boss)};
  };
  StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 16.0, "the leap");
  // Taken in the first frame of the leap, while the boss is still where it walked to. It is not
  // the spawn point, as the boss has been walking for 15 s.
  const Vector2 field = EnemyField::Position(boss);
  EXPECT_FLOAT_EQ(0.0f, boss->_moveObj->moveSpeed);

  // Blows of 40; the castle stands at (0, −8).
  const LeapStep steps[] = {
      {"leaps off", 0.0, "jumpUp", false, false, false, false, true, 0, Where::Field},
      {"lands on the castle", kJumpUp + 0.2, "jumpDown", false, false, false, false, true, 0, Where::Castle},
      {"first blow", kJumpDown + 0.2, "attack", false, true, true, false, true, 1, Where::Castle},
      {"pause", kAttack + 0.1, "idle", false, true, true, false, true, 1, Where::Castle},
      {"second blow", 0.3, "skill3", false, true, true, false, true, 2, Where::Castle},
      {"stands", kSkill3 + 0.1, "idle", true, true, true, false, true, 2, Where::Castle},
      {"leaps back", 1.0, "jumpUp", false, false, false, false, true, 2, Where::Castle},
      {"over the field", kJumpUp + 0.2, "jumpUp", false, false, false, false, true, 2, Where::RandomPoint},
      {"lands", 0.1, "jumpDown", false, false, false, false, true, 2, Where::RandomPoint},
      {"walks on", kJumpDown + 0.1, "move", true, true, true, true, false, 2, Where::RandomPoint},
  };

  // The landing point is random, so the first step that shows it stores it and the following steps
  // must show the same point. A zero vector stands for "not stored yet"; no landing point can
  // equal it, since y is at least 3.
  Vector2 landing;
  LeapLook last = look();
  double lastTime = Now();
  for (const LeapStep& step : steps) {
    SCOPED_TRACE(step.what);
    // The first row has no wait: the boss was stepped to the start of the leap above, and its look
    // is checked as it stands.
    if (step.after > 0.0) {
      // A change in any part of the look ends the wait. A state that the table doesn't list
      // therefore fails at the next row, by its time or by its values, instead of slipping
      // through.
      StepUntil([&] { return !(look() == last); }, step.after + 0.5, step.what);
      ExpectWaited(step.after, Now() - lastTime, step.what, 1);
    }
    const LeapLook now = look();
    EXPECT_EQ(step.animation, now.animation);
    EXPECT_EQ(step.loop, now.loop);
    EXPECT_EQ(step.collider, now.collider);
    EXPECT_EQ(step.bar, now.bar);
    EXPECT_EQ(step.walking, now.walking);
    EXPECT_EQ(step.leaping, now.leaping);
    // With blows of 40 the loss goes 0, 40, 80 over the table and must stay at 80 on the way back.
    EXPECT_FLOAT_EQ(40.0f * static_cast<float>(step.blows), now.lost);
    switch (step.where) {
      case Where::Field:
        EXPECT_EQ(field, now.at);
        break;
      case Where::Castle:
        EXPECT_FLOAT_EQ(0.0f, now.at.x);
        // Half a unit above the castle, which stands at y −8.
        EXPECT_FLOAT_EQ(-7.5f, now.at.y);
        break;
      case Where::RandomPoint:
        if (landing == Vector2{}) landing = now.at;
        EXPECT_EQ(landing, now.at);
        EXPECT_GE(now.at.x, -2.0f);
        EXPECT_LE(now.at.x, 2.0f);
        EXPECT_GE(now.at.y, 3.0f);
        EXPECT_LE(now.at.y, 6.0f);
        break;
    }
    // The snapshot just checked becomes the one to compare with, and its time the start of the
    // next step.
    last = now;
    lastTime = Now();
  }

  // Walking on from the landing point at the record's speed, the next leap an interval later.
  EXPECT_EQ(Enemy::EnemyStatus::Moving, boss->enemyStatus);
  // The leap set the walk's speed to 0, so this shows that it was put back and not merely that the
  // walk was enabled.
  EXPECT_FLOAT_EQ(6.0f, boss->_moveObj->moveSpeed);
  field_.Step(10);
  EXPECT_LT(EnemyField::Position(boss).y, landing.y);
  const double next = StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 12.0, "the next leap");
  // The ten frames stepped above already belong to the interval and are added to the measured
  // time. The total is 10 s, without the extra five of the first leap.
  ExpectWaited(10.0, next + 10 * kFrame, "the next leap", 1);
}

TEST_F(BossTombKeeperTest, ALeapingBossPicksALandingPointAcrossTheWholeBox) {
  // The landing points of many leaps spread over x −2 .. 2 and y 3 .. 6.
  engine::Random::InitState(7);
  // Speed 0 keeps the boss from walking off between the leaps. The interval is shortened before it
  // is seen, so a round takes about 0.5 + 5.5 = 6 s and twelve of them stay affordable.
  BossTombKeeper* boss = Spawn({0.0f, 8.0f}, Boss(0.0f));
  boss->timeDelay2Attacks = 0.5f;
  StepUntil([boss] { return boss->_isShowOnScene; }, 1.0, "seen");
  // A skill in progress holds a leap back, so the rotation is stopped to keep the rounds even.
  boss->StopRoutine(boss->_useSkillEnumerator);
  float minX = 10.0f, maxX = -10.0f, minY = 10.0f, maxY = -10.0f;
  for (int leap = 0; leap < 12; ++leap) {
    // "jumpDown" plays twice in a leap, first on the castle at y −7.5 and then on the field. The
    // test for y above 0 picks the second.
    StepUntil([boss] { return Playing(boss) == "jumpDown" && boss->transform()->position().y > 0.0f; }, 12.0,
              "a landing on the field");
    const Vector2 at = EnemyField::Position(boss);
    minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
    minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
    // Waits for the leap to end. Without this the next round would find the same landing still
    // playing and count it again.
    StepUntil([boss] { return Playing(boss) == "move"; }, 2.0, "walking again");
  }
  EXPECT_GE(minX, -2.0f);
  EXPECT_LE(maxX, 2.0f);
  EXPECT_GE(minY, 3.0f);
  EXPECT_LE(maxY, 6.0f);
  // The box is 4 wide and 3 high, and twelve points have to cover more than half of each side. A
  // fixed point, or one that varies along a single axis, fails.
  EXPECT_GT(maxX - minX, 2.0f) << "x barely varies";
  EXPECT_GT(maxY - minY, 1.5f) << "y barely varies";
}

// The two states in which a leap that falls due must not start: the boss is stunned, or the game
// is paused.
enum class Hold { Stun, Pause };

void PrintTo(Hold hold, std::ostream* os) { *os << (hold == Hold::Stun ? "Stun" : "Pause"); }

class BossTombKeeperHeldLeapTest : public BossTombKeeperTest, public ::testing::WithParamInterface<Hold> {};

// A leap due while the boss is held is dropped and not caught up: its timer stops the walk, but
// nothing else happens until the next interval is over. With the hold from 14.5 s the leap due at
// 15 s is lost, and the boss stands from then until the one at 25 s.
TEST_P(BossTombKeeperHeldLeapTest, ABossHeldWhenTheLeapIsDueStandsUntilALaterLeapEnds) {
  BossTombKeeper* boss = SpawnSeen({1.0f, 8.0f});
  // The first skill would fall due at 20 s, in the middle of the stretch in which the boss is
  // expected to stand still.
  boss->StopRoutine(boss->_useSkillEnumerator);
  const double seen = Now();
  AdvanceTo(seen, 14.5);
  if (GetParam() == Hold::Stun) {
    // Three seconds from 14.5 s end at 17.5 s, which is why the test looks for the end of the stun
    // at 17.6 s.
    boss->BossStun(3.0f);
  } else {
    field_.game()->gameStatus = battle::GameStatus::Pause;
  }

  // The leap itself does not show, so the walk being switched off is the sign that its timer ran
  // out.
  StepUntil([boss] { return !boss->_moveObj->enabled; }, 1.0, "the leap's timer");
  ExpectWaited(15.0, Now() - seen, "the leap's timer", 1);
  EXPECT_NE("jumpUp", Playing(boss));
  EXPECT_FALSE(boss->isAtackNormal);
  EXPECT_TRUE(boss->_collider->enabled);
  EXPECT_FLOAT_EQ(0.0f, boss->_moveObj->moveSpeed);
  const Vector2 stand = EnemyField::Position(boss);

  AdvanceTo(seen, 17.6);
  // Ends the pause in the one case and changes nothing in the other, where the status was not
  // touched.
  field_.game()->gameStatus = battle::GameStatus::Play;
  ASSERT_FALSE(boss->isStun);
  // Just short of 25 s. The boss has been free for about seven seconds by now and must still be on
  // the same spot.
  AdvanceTo(seen, 24.8);
  EXPECT_EQ(stand, EnemyField::Position(boss)) << "the boss walked on before a leap";
  EXPECT_FALSE(boss->_moveObj->enabled);

  StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 1.0, "the next leap");
  // Two waits are chained here, 15 s and then 10 s, so the wider default tolerance applies.
  ExpectWaited(25.0, Now() - seen, "the next leap");
  StepUntil([boss] { return Playing(boss) == "move"; }, 6.0, "walking after the leap");
  EXPECT_TRUE(boss->_moveObj->enabled);
  // The speed must come back as well, since it was 0 from the dropped leap onwards.
  EXPECT_FLOAT_EQ(6.0f, boss->_moveObj->moveSpeed);
}

INSTANTIATE_TEST_SUITE_P(Holds, BossTombKeeperHeldLeapTest, ::testing::Values(Hold::Stun, Hold::Pause));

// ---- Contacts.

enum class Contact { Castle, BuffArea };

struct ContactCase {
  const char* name;
  Contact contact;
  // The plain enemy is the counter-check: if the wall or the area were misplaced, the tomb keeper
  // would seem to ignore it. The same place must affect a plain enemy for its result to mean
  // anything.
  bool tombKeeper;  // else a plain enemy of the same record, to show the contact is made
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class BossTombKeeperContactTest : public BossTombKeeperTest,
                                  public ::testing::WithParamInterface<ContactCase> {};

TEST_P(BossTombKeeperContactTest, TheTombKeeperIgnoresTheCastleWallAndBuffAreasOnFoot) {
  const ContactCase& c = GetParam();
  ReadyCastle();
  // Just above the wall (its top at y −6), walking down into it; or in the middle of a buff area.
  const Vector2 at = c.contact == Contact::Castle ? Vector2{0.0f, -5.2f} : Vector2{0.0f, 3.0f};
  if (c.contact == Contact::BuffArea) {
    engine::GameObject* area = engine::GameObject::Create("BuffArea");
    area->tag = "EnemyBuff";
    area->transform()->SetPosition(at);
    area->AddComponent<engine::BoxCollider2D>()->size = {3.0f, 3.0f};
    // The area covers 3 by 3 units around the spawn point, so the enemy stands in its middle from
    // the start.
    area->AddComponent<EnemyBuff>()->buffInfo = BuffInfo{.EnemyId = 3,
                                                         .Buff = BuffType::Armor,
                                                         .ValueType = BuffValueType::PureValue,
                                                         .BuffValue = 25.0f,
                                                         .Stack = 1};
  }
  // At the wall the enemy has to walk into the contact; in the buff area it has to stay inside for
  // the whole wait, so it gets speed 0.
  const EnemySetup setup = Boss(c.contact == Contact::Castle ? 6.0f : 0.0f);
  Enemy* enemy = c.tombKeeper ? QuietBoss(at, setup) : field_.SpawnSeen(at, setup);
  field_.Advance(3.0);

  if (c.contact == Contact::Castle) {
    if (c.tombKeeper) {
      // The leaps are stopped for this boss, so a loss here could not be put down to a leap onto
      // the castle.
      EXPECT_FLOAT_EQ(0.0f, CastleLost());
      EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);
      EXPECT_TRUE(enemy->_moveObj->enabled);
      // Having no effect on the castle is not enough: the boss must also have kept moving, by more
      // than one unit in the three seconds.
      EXPECT_LT(EnemyField::Position(enemy).y, at.y - 1.0f) << "it walks on through the wall";
    } else {
      EXPECT_GT(CastleLost(), 0.0f);
    }
  } else {
    // The plain enemy shows one buff in its list, the tomb keeper none.
    EXPECT_EQ(c.tombKeeper ? 0u : 1u, enemy->_listBuff.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Contacts, BossTombKeeperContactTest,
                         ::testing::Values(ContactCase{"TombKeeperAtTheWall", Contact::Castle, true},
                                           ContactCase{"PlainEnemyAtTheWall", Contact::Castle, false},
                                           ContactCase{"TombKeeperInABuffArea", Contact::BuffArea, true},
                                           ContactCase{"PlainEnemyInABuffArea", Contact::BuffArea, false}),
                         [](const ::testing::TestParamInfo<ContactCase>& info) {
                           return std::string(info.param.name);
                         });

// ---- The skill rotation.

TEST_F(BossTombKeeperTest, TheRotationSplitsThrowsEggsOnceAndShootsTwentySecondsAfterEachSkill) {
  // Both the split and the hatching need a stage driver. The boss uses the template without leaps,
  // so no leap delays a skill, and its copies, made from the same template, don't leap either.
  StartDriver();
  BossTombKeeper* boss = SpawnSeen({0.0f, 6.0f}, Boss(0.0f), kStillBoss);
  struct Turn {
    const char* skill;
    float seconds;
    // The three counts are running totals over the test, not what a single turn adds.
    size_t copies;    // after the turn
    size_t warriors;  // hatched by the eggs, after the turn
    int shots;        // after the turn
  };
  // The second round shows what repeats: the copies go from 2 to 4 and the shots from 3 to 6,
  // while the warriors stay at 10. Skill 2 still plays its animation then, but throws no more
  // eggs.
  const Turn turns[] = {
      {"skill1", kSkill1, 2, 0, 0},  {"skill2", kSkill2, 2, 10, 0}, {"skill3", kSkill3, 2, 10, 3},
      {"skill1", kSkill1, 4, 10, 3}, {"skill2", kSkill2, 4, 10, 3}, {"skill3", kSkill3, 4, 10, 6},
  };
  double since = Now();  // the boss was seen
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.skill);
    StepUntil([&] { return Playing(boss) == turn.skill; }, 25.0, "the skill");
    // The interval counts from the end of the skill before, or from the sight of the boss for the
    // first one, and not from one skill's start to the next.
    ExpectWaited(BossTombKeeper::kSkillInterval, Now() - since, "the skill's turn", 1);
    EXPECT_TRUE(boss->isUsedSkill);
    EXPECT_FALSE(boss->skeletonAnimation->loop);
    EXPECT_FLOAT_EQ(0.0f, boss->_moveObj->moveSpeed);
    const double began = Now();
    StepUntil([&] { return Playing(boss) == "move"; }, turn.seconds + 1.0, "walking again");
    // A skill lasts as long as its animation and 0.1 s more, so skill 3 is over after 0.9 s,
    // before its shots leave at 1 s.
    ExpectWaited(turn.seconds + 0.1, Now() - began, "the skill's length", 1);
    since = Now();
    EXPECT_FALSE(boss->isUsedSkill);
    EXPECT_TRUE(boss->skeletonAnimation->loop);
    EXPECT_EQ(Enemy::EnemyStatus::Moving, boss->enemyStatus);
    // Skill 2 ends at 2.1 s, so this looks at the field 5.1 s after its start. The pause also lets
    // the late shots of skill 3 out. It does not shift the next turn, since `since` was taken
    // before it.
    field_.Advance(3.0);  // every egg hatches within 3.7 s of the skill's start
    EXPECT_EQ(turn.copies, Copies().size());
    EXPECT_EQ(turn.warriors, SandWarriors().size());
    EXPECT_EQ(turn.shots, Shots());
    EXPECT_TRUE(Eggs().empty());
  }
  // The flag behind the single throw of eggs: it stays set once skill 2 has run.
  EXPECT_TRUE(boss->isUsedSkill2);
}

// The two routines look at each other's flag, `isAtackNormal` for a leap and `isUsedSkill` for a
// skill. One that falls due while the other runs does not give up its turn but asks again two
// seconds later.
TEST_F(BossTombKeeperTest, TheRotationWaitsForALeapAndTheLeapForASkill) {
  BossTombKeeper* boss = SpawnSeen({0.0f, 8.0f}, Boss(0.0f));
  const double seen = Now();
  // The leap due at 15 s lasts 5.5 s: the skill due at 20 s looks again 2 s later.
  StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 16.0, "the first leap");
  StepUntil([boss] { return Playing(boss) == "move"; }, 6.0, "back from the first leap");
  const double landed = Now();
  StepUntil([boss] { return Playing(boss) == "skill1"; }, 5.0, "the first skill");
  // The leap runs from 15 s to 20.5 s, so the skill finds it at 20 s and starts at its second
  // look, at 22 s.
  ExpectWaited(22.0, Now() - seen, "the first skill after the leap");
  // The next leap, 10 s after the first ended, meets no skill.
  StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 12.0, "the second leap");
  // The leap is due at about 30.5 s. The skill started at 22 s and took 1.1 s, so there is nothing
  // to wait for.
  ExpectWaited(10.0, Now() - landed, "the second leap", 1);
  StepUntil([boss] { return Playing(boss) == "move"; }, 6.0, "back from the second leap");

  // A leap due while a skill runs looks again every 2 s.
  boss->StopRoutine(boss->_useSkillEnumerator);
  boss->StopRoutine(boss->_attackNormal);
  // Stands in for a running skill. With both routines stopped no one else clears the flag, so the
  // test decides when the skill ends.
  boss->isUsedSkill = true;
  boss->timeDelay2Attacks = 1.0f;
  // Started by hand with an interval of 1 s. `delayTime` is 0 after the first leap, so the first
  // look comes after 1 s and the next after 3 s.
  boss->_attackNormal = boss->StartRoutine(boss->AttachNormal());
  const double asked = Now();
  // Past the first look at 1 s and before the second at 3 s: a leap that ignored the flag would be
  // showing by now.
  AdvanceTo(asked, 2.5);
  EXPECT_NE("jumpUp", Playing(boss)) << "a leap during a skill";
  boss->isUsedSkill = false;
  StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 1.0, "the leap after the skill");
  ExpectWaited(3.0, Now() - asked, "the held leap");
}

// ---- Skill 1: the split.

struct SplitCase {
  // The boss's hit points and those of a copy: a twentieth, but at least 10. For example 4000
  // gives 200, while 100 would give 5 and is raised to 10.
  float blood;
  float copyBlood;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.blood << " hit points"; }

class BossTombKeeperSplitTest : public BossTombKeeperTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(BossTombKeeperSplitTest, TwoCopiesWithAShareOfTheHitPointsAndNoCoinsStandTwoUnitsLeftAndRight) {
  battle::EnemyWaveManager* driver = StartDriver();
  EnemySetup setup = Boss(0.0f);
  setup.blood = GetParam().blood;
  BossTombKeeper* boss = QuietBoss({1.0f, 4.0f}, setup);
  // Set on the boss after its set-up, so that copies made from its record would carry these coins
  // on unless the split clears them.
  boss->_curEnemy->minCoinRefund = 220;
  boss->_curEnemy->maxcoinRefund = 300;
  boss->StartRoutine(boss->BossUsedSkill1());
  // Looks 0.05 s before and 0.05 s after the end of the animation, which pins the split to that
  // moment.
  field_.Advance(kSkill1 - 0.05);
  EXPECT_TRUE(Copies().empty()) << "split before the animation's length";
  field_.Advance(0.1);

  std::vector<BossTombKeeper*> copies = Copies();
  ASSERT_EQ(2u, copies.size());
  // Sorted by x, so index 0 is the left copy and index 1 the right one, as in the expectations
  // below.
  std::sort(copies.begin(), copies.end(), [](const Enemy* a, const Enemy* b) {
    return a->transform()->position().x < b->transform()->position().x;
  });
  // The boss stands at x 1, so two units to either side are −1 and 3. The different intervals keep
  // the copies from leaping at the same moment.
  const struct {
    float x;
    float timeDelay2Attacks;
  } expected[] = {{-1.0f, 7.0f}, {3.0f, 12.0f}};
  for (size_t i = 0; i < 2; ++i) {
    BossTombKeeper* copy = copies[i];
    SCOPED_TRACE(i == 0 ? "left" : "right");
    EXPECT_EQ(kBoss, copy->gameObject()->name);
    EXPECT_EQ((Vector2{expected[i].x, 4.0f}), EnemyField::Position(copy));
    EXPECT_FLOAT_EQ(0.0f, copy->transform()->rotation());
    EXPECT_TRUE(copy->isClone);
    EXPECT_FLOAT_EQ(expected[i].timeDelay2Attacks, copy->timeDelay2Attacks);
    EXPECT_FLOAT_EQ(GetParam().copyBlood, copy->blood);
    EXPECT_FLOAT_EQ(GetParam().copyBlood, copy->startBlood);
    EXPECT_FLOAT_EQ(GetParam().copyBlood, copy->_curEnemy->blood);
    EXPECT_EQ(0, copy->_curEnemy->minCoinRefund);
    EXPECT_EQ(0, copy->_curEnemy->maxcoinRefund);
    EXPECT_FLOAT_EQ(40.0f, copy->_curEnemy->damage);
    // Compares the pointers. A shared record would let the cuts to a copy's hit points and coins
    // reach the boss, and the two copies must not share one with each other either.
    EXPECT_NE(boss->_curEnemy, copy->_curEnemy);
    EXPECT_EQ(Enemy::EnemyStatus::Moving, copy->enemyStatus);
  }
  EXPECT_NE(copies[0]->_curEnemy, copies[1]->_curEnemy);
  // The boss keeps its own record.
  EXPECT_FLOAT_EQ(GetParam().blood, boss->_curEnemy->blood);
  EXPECT_EQ(220, boss->_curEnemy->minCoinRefund);

  // The driver has their deaths, but not in its wave's list.
  EXPECT_TRUE(driver->listEnemy.empty());
  copies[0]->DestroyEnemy();
  EXPECT_EQ(1, driver->numbEnemyKill);
}

// 200 is the point where a twentieth is exactly the minimum of 10; the two smaller values lie
// below it.
INSTANTIATE_TEST_SUITE_P(HitPoints, BossTombKeeperSplitTest,
                         ::testing::Values(SplitCase{1000.0f, 50.0f}, SplitCase{4000.0f, 200.0f},
                                           SplitCase{200.0f, 10.0f}, SplitCase{100.0f, 10.0f},
                                           SplitCase{150.0f, 10.0f}));

TEST_F(BossTombKeeperTest, TheCopiesLeapAfterSevenAndTwelveSecondsPlusFiveAndUseNoSkills) {
  StartDriver();
  BossTombKeeper* boss = QuietBoss({1.0f, 6.0f}, Boss(0.0f));
  boss->StartRoutine(boss->BossUsedSkill1());
  StepUntil([] { return Copies().size() == 2; }, 2.0, "the split");
  std::vector<BossTombKeeper*> copies = Copies();
  std::sort(copies.begin(), copies.end(), [](const Enemy* a, const Enemy* b) {
    return a->transform()->position().x < b->transform()->position().x;
  });
  StepUntil([&] { return copies[0]->_isShowOnScene && copies[1]->_isShowOnScene; }, 1.0, "the copies seen");
  const double seen = Now();

  // A negative time means "no leap yet", so only the first leap of each copy is noted.
  double leaps[2] = {-1.0, -1.0};
  bool skilled = false;
  // Long enough for the right copy's leap at 17 s, and also past the 20 s at which a boss with a
  // rotation would use its first skill.
  while (Now() - seen < 22.0) {
    field_.Step();
    for (size_t i = 0; i < 2; ++i) {
      const std::string playing = Playing(copies[i]);
      if (leaps[i] < 0.0 && playing == "jumpUp") leaps[i] = Now() - seen;
      // The leap's second blow plays the shot's animation too.
      if (playing == "skill1" || playing == "skill2" || (playing == "skill3" && !copies[i]->isAtackNormal))
        skilled = true;
      if (copies[i]->isUsedSkill) skilled = true;
    }
  }
  // The copies follow the rule of the first leap: 7 + 5 = 12 s on the left and 12 + 5 = 17 s on
  // the right.
  ExpectWaited(12.0, leaps[0], "the left copy's first leap");
  ExpectWaited(17.0, leaps[1], "the right copy's first leap");
  EXPECT_FALSE(skilled) << "a copy used a skill";
  // Their rotation was not started at all, which rules out a skill later than the time watched.
  EXPECT_FALSE(copies[0]->_useSkillEnumerator);
  EXPECT_FALSE(copies[1]->_useSkillEnumerator);
}

TEST_F(BossTombKeeperTest, ASplitWithoutAStageWaveDriverMakesNoCopies) {
  // Makes sure of the precondition: with a driver left in the scene the test would be about
  // something else.
  ASSERT_EQ(nullptr, battle::EnemyWaveManager::Instance());
  BossTombKeeper* boss = QuietBoss({1.0f, 4.0f}, Boss(0.0f));
  // Comparing the pool's count as well catches an enemy that was spawned but not marked as a copy.
  const int spawned = EnemyField::Pool("Enemy")->SpawnedCount();
  boss->StartRoutine(boss->BossUsedSkill1());
  field_.Advance(kSkill1 + 0.5);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(spawned, EnemyField::Pool("Enemy")->SpawnedCount());
}

// ---- Skill 2: the sand eggs.

/// What the field shows at one moment after the eggs' skill began.
struct EggMoment {
  // Seconds since the skill began, chosen to lie clear of the events so that a frame's delay
  // doesn't change the counts.
  double at;
  size_t eggs;
  int cracked;                // eggs showing their hatching effect
  size_t warriorsWithDriver;  // sand warriors hatched when the battle has a stage driver
};

class BossTombKeeperEggsTest : public BossTombKeeperTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BossTombKeeperEggsTest, TenEggsInTwoRowsHatchIntoSandWarriorsOnlyWithAStageDriver) {
  const bool withDriver = GetParam();
  if (withDriver) StartDriver();
  // The egg stands 1 above the boss's feet: at (0.5, 7); the rows land at y 4 and 3.
  BossTombKeeper* boss = QuietBoss({0.5f, 6.0f}, Boss(0.0f));
  boss->StartRoutine(boss->BossUsedSkill2());
  const double began = Now();

  // Thrown at 1 s (half the animation); egg i of a row lands 0.2 i + 0.4 s later, cracks 0.6 s after
  // landing and hatches 0.85 s after that.
  const EggMoment moments[] = {
      {0.95, 0, 0, 0}, {1.05, 10, 0, 0}, {2.3, 10, 4, 0}, {2.95, 8, 8, 2}, {3.8, 0, 0, 10},
  };
  // In each row the eggs land at 1.4, 1.6, 1.8, 2.0 and 2.2 s, crack 0.6 s later and hatch 0.85 s
  // after that. At 2.3 s two per row have cracked, making 4. At 2.95 s the first of each row has
  // hatched, which leaves 8 eggs, now all cracked. The last pair hatches at 3.65 s.
  for (const EggMoment& moment : moments) {
    SCOPED_TRACE(moment.at);
    AdvanceTo(began, moment.at);
    const std::vector<engine::GameObject*> eggs = Eggs();
    EXPECT_EQ(moment.eggs, eggs.size());
    int cracked = 0;
    for (engine::GameObject* egg : eggs) {
      EXPECT_TRUE(egg->activeSelf());
      ASSERT_GT(egg->transform()->childCount(), 0);
      // The egg's first child is its hatching effect, hidden until the egg cracks. The assertion
      // above keeps GetChild(0) from being asked of an egg without children.
      if (egg->transform()->GetChild(0)->gameObject()->activeSelf()) ++cracked;
    }
    EXPECT_EQ(moment.cracked, cracked);
    // Without a driver the eggs fly, crack and vanish on the same schedule; just the warriors are
    // missing.
    EXPECT_EQ(withDriver ? moment.warriorsWithDriver : 0u, SandWarriors().size());
    if (moment.at == 1.05) {
      // The first egg of each row is on its way; the others wait at the egg's place.
      const auto waiting = std::count_if(eggs.begin(), eggs.end(), [](const engine::GameObject* egg) {
        return egg->transform()->position() == Vector2{0.5f, 7.0f};
      });
      // Eggs of a row set off 0.2 s apart, so at 0.05 s after the throw one of each row has moved
      // and 10 − 2 = 8 have not.
      EXPECT_EQ(8, waiting);
    }
    if (moment.at == 2.3) {
      std::vector<Vector2> landed;
      for (engine::GameObject* egg : eggs) landed.push_back(egg->transform()->position());
      for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 5; ++i) {
          // The columns are fixed at x −2 to 2 and do not follow the boss, which stands at x 0.5
          // to show it. The rows do follow it in height: 7 − 3 = 4 and one lower, 3.
          const Vector2 target{static_cast<float>(i - 2), 7.0f - 3.0f - static_cast<float>(r)};
          // Exactly one egg per place, so two eggs on one spot fail as well as an empty one.
          EXPECT_EQ(1, std::count(landed.begin(), landed.end(), target)) << target.x << ", " << target.y;
        }
    }
  }
  if (withDriver) {
    for (Enemy* warrior : SandWarriors()) {
      const Vector2 at = EnemyField::Position(warrior);
      EXPECT_EQ(EnemyField::kEnemy, warrior->gameObject()->name);
      EXPECT_TRUE(at.y == 4.0f || at.y == 3.0f) << at.y;
      // A warrior must stand on a whole x between −2 and 2, that is, on the place where its egg
      // landed.
      EXPECT_TRUE(at.x >= -2.0f && at.x <= 2.0f && at.x == std::round(at.x)) << at.x;
    }
  }
  EXPECT_FALSE(boss->sandEggs->activeSelf()) << "the boss's own egg stays hidden";
}

INSTANTIATE_TEST_SUITE_P(Drivers, BossTombKeeperEggsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "WithStageDriver" : "WithoutDriver");
                         });

// ---- Skill 3: the triple shot.

TEST_F(BossTombKeeperTest,
       ThreeShotsFanOutDownwardsAtOneAndAHalfTimesTheDamageHalfwayThroughTheEggsAnimation) {
  BossTombKeeper* boss = QuietBoss({1.0f, 4.0f}, Boss(0.0f));
  boss->StartRoutine(boss->BossUsedSkill3());
  // Half of skill 2's 2 s, not of skill 3's 0.8 s.
  field_.Advance(0.95);
  EXPECT_EQ(0, Shots());
  field_.Advance(0.1);
  // In firing order, so the index also picks the expected direction: left, middle, right.
  const std::vector<ThornBullet*> bullets = ShotsFired();
  ASSERT_EQ(3u, bullets.size());

  const Vector2 directions[] = {{-0.2f, -1.0f}, {0.0f, -0.8f}, {0.2f, -1.0f}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ThornBullet* bullet = bullets[i];
    const Vector2 at = bullet->transform()->position();
    // The muzzle is given from the boss's feet: (1, 4) and (0.3, 1) put the shots at (1.3, 5).
    EXPECT_NEAR(1.0f + kMuzzle.x, at.x, 1e-5f);
    EXPECT_NEAR(4.0f + kMuzzle.y, at.y, 1e-5f);
    EXPECT_FLOAT_EQ(60.0f, bullet->damage);
    const Vector2 d = directions[i];
    // The aim is brought to unit length and then multiplied by the shot's velocity, so the shorter
    // middle vector makes no slower shot: (0, −0.8) becomes (0, −10), and (−0.2, −1), of length
    // about 1.02, becomes roughly (−1.96, −9.81).
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    EXPECT_NEAR(d.x / length * kShotVelocity, bullet->direction.x, 1e-4f);
    EXPECT_NEAR(d.y / length * kShotVelocity, bullet->direction.y, 1e-4f);
  }
}

// The skill routines are started directly during a leap. The routine then runs, but its effect
// waits for the leap's end and asks again at its own pace: every second for the split and the
// eggs, every 0.2 s for the shots.
TEST_F(BossTombKeeperTest, TheSkillEffectsHoldBackWhileALeapRuns) {
  struct Effect {
    const char* name;
    // A pointer to the member coroutine, so one loop can start the three skills on the same boss.
    engine::Routine (BossTombKeeper::*skill)();
    double due;
    // The longest the effect may take after the leap ends, as its next look can be this far away.
    double recheck;
    std::function<bool()> done;
  };
  StartDriver();
  BossTombKeeper* boss = QuietBoss({1.0f, 4.0f}, Boss(0.0f));
  const Effect effects[] = {
      {"split", &BossTombKeeper::BossUsedSkill1, kSkill1, 1.0, [] { return !Copies().empty(); }},
      {"eggs", &BossTombKeeper::BossUsedSkill2, kSkill2 / 2, 1.0, [] { return !Eggs().empty(); }},
      {"shots", &BossTombKeeper::BossUsedSkill3, kSkill2 / 2, 0.2, [] { return Shots() > 0; }},
  };
  for (const Effect& effect : effects) {
    SCOPED_TRACE(effect.name);
    // Stands in for a running leap; the boss's own leaps are stopped, so the flag keeps this value
    // until the test clears it.
    boss->isAtackNormal = true;
    boss->StartRoutine((boss->*effect.skill)());
    const double began = Now();
    // 2.5 s past the due time, so the routine has looked several times and must have held back at
    // each look.
    AdvanceTo(began, effect.due + 2.5);
    EXPECT_FALSE(effect.done()) << "during a leap";
    boss->isAtackNormal = false;
    StepUntil(effect.done, effect.recheck + 0.1, "after the leap");
    // Lets the effect run its course, so that the hatching of the eggs, for instance, is over
    // before the next skill is tried.
    field_.Advance(3.0);
  }
}

// ---- Walk and set-up.

struct WalkCase {
  // The playback rate is the speed divided by 8, but not less than 1: speed 12 gives 1.5, speed 6
  // stays at 1. The dust comes twice per walk cycle of 1 s at that rate: 0.5 / 1.5 is a third of a
  // second.
  float speed;
  float timeScale;
  float dustInterval;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << "speed " << c.speed; }

class BossTombKeeperWalkTest : public BossTombKeeperTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(BossTombKeeperWalkTest, TheWalkIsQueuedAndItsDustPuffsTwiceAStepAtTheWalksPace) {
  BossTombKeeper* boss = Spawn({1.0f, 4.0f}, Boss(GetParam().speed));
  EXPECT_EQ(Enemy::EnemyStatus::Moving, boss->enemyStatus);
  EXPECT_TRUE(boss->_moveObj->enabled);
  EXPECT_TRUE(boss->_moveObj->isMove);
  EXPECT_FLOAT_EQ(GetParam().timeScale, boss->skeletonAnimation->timeScale);
  // Right after set-up the walk is not the current entry of track 0 but the one queued behind it,
  // so the test looks at both.
  const auto current = boss->skeletonAnimation->state()->GetCurrent(0);
  ASSERT_NE(nullptr, current);
  ASSERT_NE(nullptr, current->Next()) << "the walk is queued after what plays";
  EXPECT_EQ("move", current->Next()->AnimationName());
  EXPECT_TRUE(current->Next()->Loop);
  EXPECT_TRUE(boss->footDust->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(GetParam().dustInterval, boss->footDust->bursts[0].repeatInterval);
}

// The walk (1 s) at the default speed of 8.
INSTANTIATE_TEST_SUITE_P(Speeds, BossTombKeeperWalkTest,
                         ::testing::Values(WalkCase{6.0f, 1.0f, 0.5f}, WalkCase{8.0f, 1.0f, 0.5f},
                                           WalkCase{12.0f, 1.5f, 1.0f / 3.0f}, WalkCase{16.0f, 2.0f, 0.25f}));

// Pooled objects are used again, so a set-up has to undo what a split and a fight left behind. The
// test dirties a copy on purpose and expects the state of a fresh boss.
TEST_F(BossTombKeeperTest, SetUpMakesAFullBossAgainOfAPooledCopy) {
  StartDriver();
  BossTombKeeper* boss = QuietBoss({1.0f, 6.0f}, Boss(0.0f));
  boss->StartRoutine(boss->BossUsedSkill1());
  StepUntil([] { return Copies().size() == 2; }, 2.0, "the split");
  BossTombKeeper* copy = Copies().front();
  StepUntil([copy] { return copy->_isShowOnScene; }, 1.0, "the copy seen");
  // The copy must have a running leap routine here, or the later check that set-up clears it would
  // pass for nothing.
  ASSERT_TRUE(copy->_attackNormal);
  copy->isUsedSkill = true;
  copy->isUsedSkill2 = true;
  copy->stunObj->SetActive(true);
  // Dropped to show that set-up looks the bullet pool up anew.
  copy->_spawnPoolBullet.Reset();

  copy->SetEnemy(EnemyField::Record(Boss()));
  EXPECT_FALSE(copy->isClone);
  EXPECT_FALSE(copy->isUsedSkill);
  EXPECT_FALSE(copy->isUsedSkill2);
  // The split had given this copy 7 or 12, so 10 can only come from a value kept from the
  // template.
  EXPECT_FLOAT_EQ(10.0f, copy->timeDelay2Attacks) << "the template's interval";
  EXPECT_FALSE(copy->stunObj->activeSelf());
  EXPECT_EQ(EnemyField::Pool("Bullet"), copy->_spawnPoolBullet.Get());
  // The routines are stopped by the set-up and start again when the boss is next seen.
  EXPECT_FALSE(copy->_attackNormal);
  EXPECT_FALSE(copy->_useSkillEnumerator);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, copy->enemyStatus);
  EXPECT_FALSE(copy->_collider->enabled) << "off until seen again";
  // Taken from the new record; as a copy it had 50.
  EXPECT_FLOAT_EQ(1000.0f, copy->blood);
}

TEST_F(BossTombKeeperTest, ComingIntoViewRestartsTheLeapsAndTheRotationAndSwitchesTheColliderOn) {
  BossTombKeeper* boss = Spawn({1.0f, 8.0f}, Boss(0.0f));
  EXPECT_FALSE(boss->_collider->enabled);
  EXPECT_FALSE(boss->_attackNormal);
  EXPECT_FALSE(boss->_useSkillEnumerator);
  StepUntil([boss] { return boss->_isShowOnScene; }, 1.0, "seen");
  EXPECT_TRUE(boss->_collider->enabled);
  EXPECT_TRUE(boss->_attackNormal);
  EXPECT_TRUE(boss->_useSkillEnumerator);

  // Seen anew after leaving the view: both timers count from then.
  field_.Advance(10.0);
  // Out of view for a moment, then back. Ten of the fifteen seconds to the first leap have passed,
  // so a timer that was not restarted would fire about five seconds after the return.
  EnemyField::Place(boss, {1.0f, 30.0f});
  StepUntil([boss] { return !boss->_isShowOnScene; }, 1.0, "out of view");
  EnemyField::Place(boss, {1.0f, 8.0f});
  StepUntil([boss] { return boss->_isShowOnScene; }, 1.0, "seen again");
  const double seen = Now();
  const double leap = StepUntil([boss] { return Playing(boss) == "jumpUp"; }, 16.0, "the leap");
  ExpectWaited(15.0, leap, "the leap after being seen again");
  StepUntil([boss] { return Playing(boss) == "skill1"; }, 10.0, "the skill");
  // The leap (5.5 s) overlaps the skill due at 20 s, which looks again at 22 s.
  ExpectWaited(22.0, Now() - seen, "the skill after being seen again");
}

// ---- The template section.

/// A failure of the section check, naming the field.
struct SectionFailure : std::runtime_error {
  // In the initialisers `field` inside the parentheses is the parameter and the one before them
  // the member, so the name is moved from one into the other.
  SectionFailure(std::string field, const std::string& message)
      : std::runtime_error(message), field(std::move(field)) {}
  std::string field;
};

// Stands in for the template loader's check. Fail() throws, so the check ends at the first fault
// and a test sees exactly one field name. It knows a single projectile, a single enemy template
// and no effects; other names count as unknown.
class FakeSectionCheck : public KindTemplateCheck {
 public:
  explicit FakeSectionCheck(const engine::SkeletonData& skeleton) : skeleton_(skeleton) {}
  [[noreturn]] void Fail(const std::string& field, const std::string& message) const override {
    throw SectionFailure(field, message);
  }
  const engine::SkeletonData& Skeleton() const override { return skeleton_; }
  bool HasProjectile(const std::string& name) const override { return name == kShot; }
  bool HasEffect(const std::string&) const override { return false; }
  bool HasEnemyTemplate(const std::string& name) const override { return name == EnemyField::kEnemy; }

 private:
  // Held by reference: the skeleton has to outlive the check, as the one in the test does.
  const engine::SkeletonData& skeleton_;
};

struct SectionCase {
  const char* name;
  // A plain function pointer, which the lambdas in the list convert to because they capture
  // nothing.
  void (*change)(BossTombKeeperTemplate&);
  const char* failingField;  // "" when the section passes
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

// Needs no scene, pool or clock, hence no share in the fixture above.
class BossTombKeeperSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(BossTombKeeperSectionTest, TheSectionCheckNamesTheFieldAtFault) {
  auto skeleton = std::make_shared<engine::SkeletonData>("TombKeeperSectionSkeleton");
  for (const char* name :
       {"move", "attack", "idle", "die", "skill1", "skill2", "skill3", "jumpUp", "jumpDown"})
    skeleton->AddAnimation({name, 1.0f});
  // Starts from a section that passes and changes one thing, so the field named can be traced to
  // that change.
  BossTombKeeperTemplate section = Section();
  GetParam().change(section);
  const FakeSectionCheck check(*skeleton);
  const std::string expected = GetParam().failingField;
  try {
    BossTombKeeper::CheckTemplate(check, section);
    // Reached when nothing was thrown. It holds for the cases with an empty expected name and
    // fails for those that should have been refused.
    EXPECT_EQ("", expected) << "the section passed";
  } catch (const SectionFailure& failure) {
    EXPECT_EQ(expected, failure.field) << failure.what();
  }
}

// Some names depend on the order of the checks. "Missing" empties the whole section and expects
// `bulletPrefab`, so that field is checked first. An egg without height is reported as
// `sandEggs.width`, which covers both sides of its size.
INSTANTIATE_TEST_SUITE_P(
    Sections, BossTombKeeperSectionTest,
    ::testing::Values(
        SectionCase{"Complete", [](BossTombKeeperTemplate&) {}, ""},
        SectionCase{"NoLeapsIsAllowed", [](BossTombKeeperTemplate& s) { s.counterTimeSkills = 0.0f; }, ""},
        SectionCase{"Missing", [](BossTombKeeperTemplate& s) { s = {}; }, "bulletPrefab"},
        SectionCase{"NoProjectile", [](BossTombKeeperTemplate& s) { s.bulletPrefab.clear(); },
                    "bulletPrefab"},
        SectionCase{"UnknownProjectile", [](BossTombKeeperTemplate& s) { s.bulletPrefab = "Pebble"; },
                    "bulletPrefab"},
        SectionCase{"NegativeCounter", [](BossTombKeeperTemplate& s) { s.counterTimeSkills = -1.0f; },
                    "counterTimeSkills"},
        SectionCase{"NegativeInterval", [](BossTombKeeperTemplate& s) { s.timeDelay2Attacks = -0.5f; },
                    "timeDelay2Attacks"},
        SectionCase{"NoMinion", [](BossTombKeeperTemplate& s) { s.sandEnemyPrefabs.clear(); },
                    "sandEnemyPrefabs"},
        SectionCase{"UnknownMinion", [](BossTombKeeperTemplate& s) { s.sandEnemyPrefabs = "Enemy_99"; },
                    "sandEnemyPrefabs"},
        SectionCase{"EggWithoutShape", [](BossTombKeeperTemplate& s) { s.sandEggs.shape.clear(); },
                    "sandEggs.shape"},
        SectionCase{"EggWithoutSize", [](BossTombKeeperTemplate& s) { s.sandEggs.height = 0.0f; },
                    "sandEggs.width"},
        SectionCase{"HatchOfUnknownColour",
                    [](BossTombKeeperTemplate& s) { s.sandEggHatch.color = "mauvish"; },
                    "sandEggHatch.color"},
        SectionCase{"NoHatch", [](BossTombKeeperTemplate& s) { s.sandEggHatch = {}; }, "sandEggHatch.shape"},
        SectionCase{"NoSplitAnimation", [](BossTombKeeperTemplate& s) { s.skill1.clear(); }, "skill1"},
        SectionCase{"UnknownEggsAnimation", [](BossTombKeeperTemplate& s) { s.skill2 = "skill9"; }, "skill2"},
        SectionCase{"UnknownShotAnimation", [](BossTombKeeperTemplate& s) { s.skill3 = "shoot"; }, "skill3"},
        SectionCase{"NoLeapOff", [](BossTombKeeperTemplate& s) { s.jumpUpAnim.clear(); }, "jumpUpAnim"},
        SectionCase{"UnknownLanding", [](BossTombKeeperTemplate& s) { s.jumpDownAnim = "fall"; },
                    "jumpDownAnim"}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

// The shipped tomb keepers: the section wires the muzzle, the hidden egg with its hidden hatching effect,
// the sand warrior's template, a real projectile and the skill and leap animations.
TEST_F(BossTombKeeperTest, TheShippedTombKeepersCarryTheirEggsMuzzleShotAndAnimations) {
  // Both shipped keepers go through the same checks; the trace names the one that failed.
  for (const int id : {23, 29}) {
    SCOPED_TRACE(id);
    engine::GameObject* object =
        engine::Instantiate(EnemyTemplates::TemplateName(id), nullptr, {0.0f, 40.0f});
    auto* keeper = object->GetComponent<BossTombKeeper>();
    ASSERT_NE(nullptr, keeper);
    // The assertions here stop the test before a missing part is dereferenced in the lines that
    // follow.
    ASSERT_TRUE(keeper->bulletPos);
    EXPECT_EQ(object->transform(), keeper->bulletPos->transform()->parent());
    EXPECT_EQ(EnemyTemplates::TemplateName(BossTombKeeper::kSandEnemyID), keeper->sandEnemyPrefabs);
    ASSERT_TRUE(keeper->sandEggs);
    EXPECT_FALSE(keeper->sandEggs->activeSelf());
    ASSERT_GT(keeper->sandEggs->transform()->childCount(), 0);
    EXPECT_FALSE(keeper->sandEggs->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_NE(nullptr, keeper->sandEggs->GetComponent<engine::SpriteRenderer>());
    // The same leap counter and interval as in the test's own boss, so the times measured above
    // hold for the shipped keepers too, apart from their animation lengths.
    EXPECT_FLOAT_EQ(20.0f, keeper->counterTimeSkills);
    EXPECT_FLOAT_EQ(10.0f, keeper->timeDelay2Attacks);
    // Builds the projectile for real, since a name that resolves to something without a
    // ThornBullet could not be fired as a shot.
    engine::GameObject* shot = engine::Instantiate(keeper->bulletPrefab, nullptr, {0.0f, 40.0f});
    EXPECT_NE(nullptr, shot->GetComponent<ThornBullet>()) << keeper->bulletPrefab;
    const engine::SkeletonData& skeleton = keeper->skeletonAnimation->state()->data();
    for (const std::string* animation :
         {&keeper->skill1, &keeper->skill2, &keeper->skill3, &keeper->jumpUpAnim, &keeper->jumpDownAnim}) {
      const engine::SkeletonAnimationData* found = skeleton.FindAnimation(*animation);
      ASSERT_NE(nullptr, found) << *animation;
      // The waits in a leap and in a skill are taken from these lengths, so an animation of zero
      // length would shrink its step to the bare pause.
      EXPECT_GT(found->duration, 0.0f) << *animation;
    }
    // Removed before the next id is built, so the two keepers don't stand in the scene together.
    engine::Destroy(shot);
    engine::Destroy(object);
  }
}

}  // namespace
}  // namespace game::enemies
