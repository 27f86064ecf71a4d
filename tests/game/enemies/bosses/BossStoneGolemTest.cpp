// The stone golem: its throws and its skill rotation with their timings, the beam's castle hits, the
// stunning stone and the shield, what stuns, pauses, the castle and death do to them, its walk, and
// its template.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataRegistry.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/pool/SpawnPool.h"
#include "game/data/records/EnemyModel.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/bosses/BossGolemGnollTestSupport.h"
#include "game/enemies/bosses/BossGolemSkill.h"
#include "game/enemies/bosses/BossStoneGolem.h"
#include "game/enemies/projectiles/ThornBullet.h"
#include "game/services/SoundManager.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;
using testing::TemplateCheckDouble;

// The names from here to the beam sound are keys into shared registries. Section(),
// RegisterSkeleton() and the fixture have to use the same strings, or a lookup by name finds
// nothing.
constexpr const char* kSkeleton = "GolemTestSkeleton";
constexpr const char* kGolem = "GolemTestBoss";
/// A stone projectile that stays where it is released, to be read back.
constexpr const char* kStone = "GolemTestStone";
constexpr const char* kBeamSound = "GolemTestBeamSound";
/// Lengths of the golem's animations.
constexpr float kMoveSeconds = 1.0f;
// A throw lasts 1.0 + 0.5 + this + 0.1 s, so 2.6 s here. Changing it shifts the whole timeline of
// the long rotation test, which has to fit its 65 s recording.
constexpr float kAttackSeconds = 1.0f;
constexpr float kSkill1Seconds = 1.6f;
constexpr float kSkill2Seconds = 1.2f;
constexpr float kSkill3Seconds = 1.0f;
/// Where an enemy of radius 0.3 touches the castle's wall (its top at y −6).
constexpr float kAtWall = -5.75f;
/// The stone's path from the feet.
const std::vector<Vector2> kPath = {{0.9f, 1.2f}, {0.5f, 2.8f}, {0.8f, 3.2f}};
/// The swing, from the stone's lift to its release: 0.6 + 0.4 + 0.05 + 0.34 s.
constexpr double kSwing = 1.39;

// A section that passes the golem's check. Tests take it by value and change single fields, so a
// failure points at the changed field. The skill names and both timers are left at the template's
// defaults, which the long rotation test then measures as 10 s and 5 s.
BossStoneGolemTemplate Section() {
  BossStoneGolemTemplate section;
  section.bulletPrefab = kStone;
  section.curBigStone = {.shape = "Circle", .color = "#808080", .label = "", .width = 0.6f, .height = 0.6f};
  for (const Vector2& p : kPath) section.listPosAtackNomalPos.push_back({p.x, p.y});
  section.shieldProtectObj = {
      .shape = "Circle", .color = "#6fb7ff70", .label = "", .width = 2.0f, .height = 2.4f, .y = 1.0f};
  // Two origins make two beams; the template test counts both lists. A hit on the castle still
  // costs the damage once, not once per beam.
  section.bossGolemSkill.startBeam = {{-0.3f, 2.2f}, {0.3f, 2.2f}};
  section.bossGolemSkill.color = "#ff0000";
  section.bossGolemSkill.width = 0.1f;
  section.bossGolemSkill.fireBeamImpact = {
      .shape = "Star", .color = "#ffb040", .label = "", .width = 1.0f, .height = 0.6f};
  section.skill1Audio = kBeamSound;
  return section;
}

/// Something the golem did, `at` seconds from the start of a recording.
struct Event {
  // Either a fixed word such as "shot", or "anim:" followed by the animation's name. Named() and
  // At() compare it exactly, so a misspelt name finds no event, and a test for absence would then
  // pass for nothing.
  std::string name;
  double at = 0.0;
  float value = 0.0f;
};

/// The golem's skeleton kind: its walk, attack, idle, death and three skills.
void RegisterSkeleton() {
  // Registered afresh for each test, and by the section checks too, which do not use the golem
  // fixture. The animation lengths given here are what the expected times are worked out from.
  auto skeleton = std::make_shared<engine::SkeletonData>(kSkeleton);
  skeleton->AddAnimation({"move", kMoveSeconds});
  skeleton->AddAnimation({"attack", kAttackSeconds});
  skeleton->AddAnimation({"idle", 1.0f});
  skeleton->AddAnimation({"die", 1.0f});
  skeleton->AddAnimation({"skill1", kSkill1Seconds});
  skeleton->AddAnimation({"skill2", kSkill2Seconds});
  skeleton->AddAnimation({"skill3", kSkill3Seconds});
  engine::SkeletonDataRegistry::Register(skeleton);
}

// Puts a golem into a running field and turns what it does into a list of timed events. The usual
// path is Spawn() or SpawnSeen(), then Record(), then Named(), At() or Skills() on the result.
// Tests that start a skill routine directly skip the waits before it.
class BossStoneGolemTest : public ::testing::Test {
 protected:
  // The skeleton and both prefabs have to be registered before the first Spawn(), since the pool
  // is asked for the golem by name and the golem names its stone by prefab.
  BossStoneGolemTest() {
    RegisterSkeleton();
    // With speed 0 a released stone stays at its release point and stays spawned, so its position,
    // damage and stun can still be read long after the throw.
    engine::Templates::Register(kStone, [](engine::GameObject& root) {
      root.AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
      root.AddComponent<ThornBullet>()->speed = 0.0f;
    });
    engine::Templates::Register(kGolem, [](engine::GameObject& root) { BuildGolem(root, Section()); });
    start_ = field_.ReadyCastle()->curBlood;
  }
  // The registered builders go with the test. The members are destroyed after this body, so the
  // field is still there while the names are removed.
  ~BossStoneGolemTest() override {
    engine::Templates::Unregister(kStone);
    engine::Templates::Unregister(kGolem);
  }

  /// A golem as its template builds it: skeleton, collider, a walk straight down, stun mark, shadow
  /// and foot dust, and its section.
  static void BuildGolem(engine::GameObject& root, const BossStoneGolemTemplate& section) {
    root.tag = "Enemy";
    root.layer = engine::LayerMask::NameToLayer("Enemy");
    root.AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    auto* body = root.AddComponent<engine::SkeletonAnimation>();
    body->skeletonDataName = kSkeleton;
    auto* walk = root.AddComponent<MoveObject>();
    // With isMoveUp off the walk goes down the field towards the castle. How far it gets depends
    // on the record's speed, which is 0 by default in these tests.
    walk->move = MoveObject::Move::LoopVertical;
    walk->isMoveUp = false;
    auto* golem = root.AddComponent<BossStoneGolem>();
    golem->skeletonAnimation = body;
    golem->attack = "attack";
    golem->idle = "idle";
    golem->move = "move";
    golem->die = "die";
    engine::GameObject* stun = engine::GameObject::Create("Stun", root.transform());
    // Starts hidden, so that the test of a golem reused from the pool can tell a stun mark that is
    // wrongly on.
    stun->SetActive(false);
    golem->stunObj = stun;
    golem->_shadow = engine::GameObject::Create("Shadow", root.transform());
    auto* dust =
        engine::GameObject::Create("FootDust", root.transform())->AddComponent<engine::ParticleSystem>();
    dust->bursts.push_back({0.0f, 3, 0.4f});
    dust->gameObject()->SetActive(false);
    golem->footDust = dust;
    const EnemyTemplateModel model;
    // Runs last: the parts set above are already on the golem when the section adds the stone, the
    // shield and the beam to it.
    BossStoneGolem::BuildTemplate(*golem, KindTemplateBuild{root, model, 2.0f, 3.0f}, section);
  }

  // The blood is high enough that a test's 100 damage does not kill the golem. With speed 0 it
  // stays where it is spawned, so positions can be compared exactly. At this attack rate the
  // castle contact test expects a single contact blow within 4.5 s.
  static EnemySetup Boss(float speed = 0.0f) {
    return {.blood = 10000.0f,
            .speed = speed,
            .damage = 30.0f,
            .atkRate = 0.01f,
            .enemyType = data::EnemyType::Boss};
  }

  /// A golem from the pool "Enemy" at `at`, set up from a record of `setup`.
  BossStoneGolem* Spawn(Vector2 at, const EnemySetup& setup) {
    engine::GameObject* object = EnemyField::Pool("Enemy")->Spawn(kGolem, at);
    auto* golem = object->GetComponent<BossStoneGolem>();
    EXPECT_NE(nullptr, golem);
    // The record comes after the spawn, also for an object that has been used before. A test that
    // needs a field set between the two, as the walk test does with defaultSpeed, has to do both
    // steps itself.
    golem->SetEnemy(EnemyField::Record(setup));
    return golem;
  }
  /// A golem spawned on screen, returned in the frame it is first seen.
  BossStoneGolem* SpawnSeen(Vector2 at, const EnemySetup& setup) {
    BossStoneGolem* golem = Spawn(at, setup);
    // Being seen is noticed during a step, so at least one frame is needed. The limit of ten keeps
    // a golem placed off screen from looping forever; the expectation below then reports it.
    for (int i = 0; i < 10 && !golem->_isShowOnScene; ++i) field_.Step();
    EXPECT_TRUE(golem->_isShowOnScene);
    return golem;
  }

  float Lost() const { return start_ - field_.castle()->curBlood; }
  static engine::SpawnPool* Bullets() { return EnemyField::Pool("Bullet"); }

  /// Plays `seconds` frame by frame and notes what the golem does: "visible", "anim:<name>" when
  /// track 0 changes, "stone" when the stone shows, "shot"/"stunShot" (value: the stun) for each
  /// projectile, "beam" when the beam's object goes on, "hit" (value: the castle's loss), "shield"
  /// and "speed" (value: the new one). `onFrame` runs before each frame with the time so far.
  std::vector<Event> Record(BossStoneGolem* golem, double seconds,
                            const std::function<void(double)>& onFrame = {}) {
    // The values read before the loop are the baseline: what is already on or playing when the
    // recording starts gives no event. A test that records twice therefore gets only the later
    // changes in its second list.
    std::vector<Event> events;
    const double start = engine::Time::timeAsDouble();
    bool visible = golem->_isShowOnScene;
    std::string animation = golem->skeletonAnimation->AnimationName();
    bool stone = golem->curBigStone->activeSelf();
    bool beam = golem->bossGolemSkill->gameObject()->activeSelf();
    float blood = field_.castle()->curBlood;
    float shield = golem->shield;
    float speed = golem->_moveObj->moveSpeed;
    // The time is tested before the step, so the last frame may end a little after `seconds`. An
    // event expected close to the end needs some room in the recording.
    while (engine::Time::timeAsDouble() - start < seconds) {
      // The callback sees the state left by the previous frame, and what it changes is first acted
      // on in the step below. An event is stamped with the time after that step, up to a frame
      // later than the callback's time.
      if (onFrame) onFrame(engine::Time::timeAsDouble() - start);
      field_.Step();
      const double at = engine::Time::timeAsDouble() - start;
      auto note = [&](const std::string& name, float value = 0.0f) { events.push_back({name, at, value}); };
      // Noted on the change from off to on. The old value is stored after the test, here and for
      // the states below; storing it first would hide the change.
      if (golem->_isShowOnScene && !visible) note("visible");
      visible = golem->_isShowOnScene;
      // Compares names, so the same animation started again gives no event, and of two changes
      // within one frame just the last is seen.
      if (golem->skeletonAnimation->AnimationName() != animation) {
        animation = golem->skeletonAnimation->AnimationName();
        note("anim:" + animation);
      }
      if (golem->curBigStone->activeSelf() && !stone) note("stone");
      stone = golem->curBigStone->activeSelf();
      if (golem->bossGolemSkill->gameObject()->activeSelf() && !beam) note("beam");
      beam = golem->bossGolemSkill->gameObject()->activeSelf();
      // The pool's children are searched for new shots. The spawned test skips objects that are
      // resting in the pool, and the insert lets each object through once, also across several
      // recordings in one test. A bullet object handed out a second time would not be counted
      // again.
      for (engine::Transform* child : Bullets()->transform()->children()) {
        engine::GameObject* object = child->gameObject();
        if (!Bullets()->IsSpawned(object) || !seenShots_.insert(object).second) continue;
        const auto* bullet = object->GetComponent<ThornBullet>();
        shots_.push_back(bullet);
        // The two kinds of shot differ by their stun alone: 0 gives "shot", and the skill's 2 s
        // gives "stunShot" with the value 2. A search for "shot" does not find the stunning one.
        note(bullet->stun > 0.0f ? "stunShot" : "shot", bullet->stun);
      }
      // Measured from the castle's blood, whoever caused the loss. Two blows in one frame would
      // merge into one event with their sum, so 30 per event also shows that the hits came
      // separately.
      if (field_.castle()->curBlood < blood) note("hit", blood - field_.castle()->curBlood);
      blood = field_.castle()->curBlood;
      if (golem->shield != shield) note("shield", golem->shield);
      shield = golem->shield;
      if (golem->_moveObj->moveSpeed != speed) note("speed", golem->_moveObj->moveSpeed);
      speed = golem->_moveObj->moveSpeed;
    }
    return events;
  }

  /// The events named `name`, in order.
  static std::vector<Event> Named(const std::vector<Event>& events, const std::string& name) {
    std::vector<Event> named;
    for (const Event& e : events)
      if (e.name == name) named.push_back(e);
    return named;
  }
  /// When the `n`-th event named `name` (from 0) happened at or after `after`; NaN when it did not.
  static double At(const std::vector<Event>& events, const std::string& name, size_t n, double after = -1.0) {
    // Events that do not match are skipped without using up the count. With n = 1 the first match
    // lowers n to 0 and the second is returned.
    for (const Event& e : events) {
      if (e.name != name || e.at < after) continue;
      if (n-- == 0) return e.at;
    }
    // NaN fails every comparison, so an EXPECT_NEAR on a missing event fails instead of passing by
    // chance.
    return std::numeric_limits<double>::quiet_NaN();
  }
  // Keeps the order of use. The prefix "anim:" is five characters long, so "anim:skill1" gives
  // "skill1", while "anim:move" or "anim:idle" is left out.
  static std::vector<std::string> Skills(const std::vector<Event>& events) {
    std::vector<std::string> skills;
    for (const Event& e : events)
      if (e.name.rfind("anim:skill", 0) == 0) skills.push_back(e.name.substr(5));
    return skills;
  }

  // Declared first, so it is built before the other members and before the constructor's body,
  // which already uses its castle.
  EnemyField field_;
  float start_ = 0.0f;
  // Object addresses, not copies: it marks which pool objects have been reported and lives as long
  // as the test.
  std::set<engine::GameObject*> seenShots_;
  // In order of detection. The pointers are read after the recording, which works because the
  // stones used here stay spawned.
  std::vector<const ThornBullet*> shots_;
};

/// Waits end on whole frames and each adds up to a frame: a few waits' worth.
constexpr double kSlack = 0.06;
/// A span of the cycle crosses at most four waits.
constexpr double kSpanSlack = 0.07;

/// From the `fromN`-th event `from` to the `toN`-th event `to` that follows it.
struct Span {
  // One measured stretch of the timeline. `fromN` counts from the start of the recording, `toN`
  // counts only events later than the one found for `from`; both start at 0.
  const char* what;
  std::string from;
  size_t fromN;
  std::string to;
  size_t toN;
  double seconds;
};

TEST_F(BossStoneGolemTest, ThrowsEveryTenSecondsAndUsesTheBeamTheStoneAndTheShieldInTurn) {
  BossStoneGolem* golem = Spawn({0.0f, 5.0f}, Boss(0.5f));
  const std::vector<Event> events = Record(golem, 65.0);
  ASSERT_FALSE(Named(events, "visible").empty());

  // The throws end 1 + 0.5 + 1.0 + 0.1 s after they begin, each starting a rotation with the idle.
  const double throwSpan = 1.0 + 0.5 + kAttackSeconds + 0.1;
  // Some spans overlap. The beam begins near 17.6 s and its walk shows 5.7 s later, at 23.3 s,
  // when the second throw has already begun at 22.6 s. The idles are counted with the stunning
  // stone's own one, near 32.8 s, which is why the third throw is measured from idle 1.
  const std::vector<Span> spans = {
      {"first throw 10 s after first seen", "visible", 0, "anim:attack", 0, 10.0},
      {"the stone shows 1 s into the throw", "anim:attack", 0, "stone", 0, 1.0},
      {"it leaves 0.5 s later after the swing", "stone", 0, "shot", 0, 0.5 + kSwing},
      {"the throw ends", "anim:attack", 0, "anim:idle", 0, throwSpan},
      {"first skill 5 s after the throw", "anim:idle", 0, "anim:skill1", 0, 5.0},
      {"the beam at half the beam animation", "anim:skill1", 0, "beam", 0, kSkill1Seconds / 2.0},
      {"beam hit 1 s after it starts", "beam", 0, "hit", 0, 1.0},
      {"beam hit 2 s after it starts", "beam", 0, "hit", 1, 2.0},
      {"beam hit 3 s after it starts", "beam", 0, "hit", 2, 3.0},
      {"the beam holds the golem 4 s more", "anim:skill1", 0, "anim:move", 0, 4.0 + kSkill1Seconds + 0.1},
      {"second throw 10 s after the first ends", "anim:idle", 0, "anim:attack", 0, 10.0},
      {"it ends", "anim:attack", 1, "anim:idle", 0, throwSpan},
      {"second skill 5 s after the second throw", "anim:idle", 1, "anim:skill2", 0, 5.0},
      {"the stunning stone shows 1 s into it", "anim:skill2", 0, "stone", 0, 1.0},
      {"and leaves after the swing", "anim:skill2", 0, "stunShot", 0, 1.0 + 0.5 + kSwing},
      {"the rotation walks on after the animation", "anim:skill2", 0, "anim:move", 0, kSkill2Seconds + 0.1},
      {"the stunning stone idles after the throw", "anim:skill2", 0, "anim:idle", 0, throwSpan},
      {"third throw 10 s after the second", "anim:idle", 1, "anim:attack", 0, 10.0},
      {"third skill 5 s after it", "anim:attack", 2, "anim:skill3", 0, throwSpan + 5.0},
      {"the shield rises after its animation", "anim:skill3", 0, "shield", 0, kSkill3Seconds},
      {"and holds 20 s", "shield", 0, "shield", 0, 20.0},
      {"fourth skill 5 s after the fourth throw", "anim:attack", 3, "anim:skill1", 0, throwSpan + 5.0},
  };
  for (const Span& s : spans) {
    const double from = At(events, s.from, s.fromN);
    // The small offset leaves out the starting event itself. Without it "shield" to "shield" would
    // find the rise twice and measure 0 s instead of the 20 s until the drop.
    const double to = At(events, s.to, s.toN, from + 1e-6);
    ASSERT_FALSE(std::isnan(from)) << s.what << ": no " << s.from << " #" << s.fromN;
    ASSERT_FALSE(std::isnan(to)) << s.what << ": no " << s.to << " #" << s.toN;
    // A wait never ends early, so a span may only come out a little long.
    EXPECT_GE(to - from, s.seconds - 0.01) << s.what;
    // The bounds are uneven: 0.01 s below for rounding, 0.07 s above for waits that end on whole
    // frames. A long span does not add up errors from earlier ones, as each is measured from its
    // own start.
    EXPECT_LE(to - from, s.seconds + kSpanSlack) << s.what;
  }

  // The fourth entry shows that the rotation wraps from the third skill back to the first.
  EXPECT_EQ((std::vector<std::string>{"skill1", "skill2", "skill3", "skill1"}), Skills(events));
  // Only the two beams hit the castle here, each hit with the record's full damage.
  const std::vector<Event> hits = Named(events, "hit");
  // Two beams with three hits each. The golem's walk at 0.5 does not bring it to the castle within
  // the recording, so no contact blow is among them.
  ASSERT_EQ(6u, hits.size());
  for (const Event& hit : hits) EXPECT_FLOAT_EQ(30.0f, hit.value);
  // Five throws and the stunning stone, each with the record's damage; only that one stuns, for 2 s.
  ASSERT_EQ(6u, shots_.size());
  // The beam and the stones share the record's damage of 30; the stun comes on top of it and does
  // not replace it.
  for (const ThornBullet* shot : shots_) EXPECT_FLOAT_EQ(30.0f, shot->damage);
  const std::vector<Event> stunning = Named(events, "stunShot");
  ASSERT_EQ(1u, stunning.size());
  EXPECT_FLOAT_EQ(2.0f, stunning[0].value);
  const std::vector<Event> shield = Named(events, "shield");
  // One rise and one drop: the shield goes up near 43.8 s and down near 63.8 s, shortly before the
  // recording ends.
  ASSERT_EQ(2u, shield.size());
  EXPECT_FLOAT_EQ(0.5f, shield[0].value);
  EXPECT_FLOAT_EQ(0.0f, shield[1].value);
  // It stands for every throw and skill and walks on at its own speed.
  for (const Event& e : Named(events, "speed")) EXPECT_TRUE(e.value == 0.0f || e.value == 0.5f) << e.value;
  EXPECT_FLOAT_EQ(0.0f, Named(events, "speed").at(0).value);
  // The first speed change is the stop for the first throw, so the golem walks through the whole
  // 10 s wait and stands from the moment the throw begins.
  EXPECT_NEAR(10.0, At(events, "speed", 0) - At(events, "visible", 0), kSlack);
}

TEST_F(BossStoneGolemTest, AStoneIsLiftedSwungAlongItsPathAndLeavesStraightDownFromThere) {
  // Neither coordinate is 0, so the stone's position relative to the golem cannot be mistaken for
  // its place in the world.
  const Vector2 at{1.0f, 3.0f};
  BossStoneGolem* golem = SpawnSeen(at, Boss());
  const double seen = engine::Time::timeAsDouble();
  // Steps to a time counted from when the golem was seen, not by a further amount. Calls therefore
  // have to use rising times. The tiny margin keeps rounding in the summed frame times from adding
  // an extra frame.
  auto until = [&](double seconds) {
    while (engine::Time::timeAsDouble() - seen < seconds - 1e-6) field_.Step();
  };
  // Half a second into the throw: the animation plays, but the stone shows only at 11 s.
  until(10.5);
  EXPECT_EQ("attack", golem->skeletonAnimation->AnimationName());
  EXPECT_FALSE(golem->curBigStone->activeSelf());
  // The stone is shown at 11 s and the swing starts at 11.5 s, so in between it rests on the first
  // path point.
  until(11.2);
  ASSERT_TRUE(golem->curBigStone->activeSelf());
  EXPECT_EQ(kPath[0], golem->curBigStone->transform()->localPosition());
  // The two lifts take 0.6 + 0.4 = 1.0 s and the pause ends at 1.05 s. The sample at 1.02 s falls
  // within that pause, which leaves little room if the swing's times change.
  until(10.0 + 1.5 + 1.02);  // swung up to point 2, where it pauses
  EXPECT_NEAR(kPath[2].x, golem->curBigStone->transform()->localPosition().x, 1e-4);
  EXPECT_NEAR(kPath[2].y, golem->curBigStone->transform()->localPosition().y, 1e-4);
  EXPECT_EQ(0, Bullets()->SpawnedCount());
  // At 12.94 s, 0.05 s after the release. The held stone has to be hidden by now, or it would be
  // seen together with the projectile.
  until(10.0 + 1.5 + kSwing + 0.05);
  EXPECT_FALSE(golem->curBigStone->activeSelf());
  ASSERT_EQ(1, Bullets()->SpawnedCount());
  const engine::GameObject* shot = nullptr;
  // A pool may also hold objects that are not in use, so the one shot is found by its spawned
  // state. The count above makes sure there is exactly one.
  for (engine::Transform* child : Bullets()->transform()->children())
    if (Bullets()->IsSpawned(child->gameObject())) shot = child->gameObject();
  ASSERT_NE(nullptr, shot);
  // Released where the swing brought it back to: point 1.
  EXPECT_NEAR(at.x + kPath[1].x, shot->transform()->position().x, 1e-4);
  // With the golem at (1, 3) and path point 1 at (0.5, 2.8) the release is at (1.5, 5.8).
  EXPECT_NEAR(at.y + kPath[1].y, shot->transform()->position().y, 1e-4);
  const auto* bullet = shot->GetComponent<ThornBullet>();
  // The direction has no sideways part although the stone starts beside the golem: it falls
  // straight and is not aimed at a target.
  EXPECT_FLOAT_EQ(0.0f, bullet->direction.x);
  EXPECT_LT(bullet->direction.y, 0.0f);
  EXPECT_FLOAT_EQ(30.0f, bullet->damage);
  EXPECT_FLOAT_EQ(0.0f, bullet->stun);
}

// The same two kinds of hold serve two tests: one for the throw timer and one for the stunning
// stone, which uses its own times and not those noted here.
struct HoldCase {
  const char* name;
  bool stun;  // stunned from 9 to 12 s; else the battle is paused from 9 to 11 s
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class BossStoneGolemHoldTest : public BossStoneGolemTest, public ::testing::WithParamInterface<HoldCase> {};

// Both holds cover the moment at 10 s when the throw is due. That throw is dropped, not postponed:
// the next one comes at 20 s, not when the hold ends at 11 or 12 s.
TEST_P(BossStoneGolemHoldTest, AGolemHeldAtItsThrowTimerStandsAndWaitsAnotherPeriod) {
  const HoldCase& c = GetParam();
  BossStoneGolem* golem = SpawnSeen({0.0f, 9.0f}, Boss(8.0f));
  // The callback runs before each frame, so these flags make the stun, the pause and the release
  // happen once. Without them the stun would be renewed frame after frame.
  bool held = false;
  bool released = false;
  float yAt13 = std::numeric_limits<float>::quiet_NaN();
  float yAt19 = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Event> events = Record(golem, 23.0, [&](double t) {
    if (!held && t >= 9.0) {
      held = true;
      if (c.stun) {
        // Ends by itself at 12 s, so the stunned case has no release step, unlike the pause.
        golem->BossStun(3.0f);
      } else {
        field_.game()->gameStatus = battle::GameStatus::Pause;
      }
    }
    if (!c.stun && !released && t >= 11.0) {
      released = true;
      field_.game()->gameStatus = battle::GameStatus::Play;
    }
    // Sampled on the first frame from 13 s on, after both kinds of hold are over, and again at 19
    // s, before the next throw. A sample that is not taken stays NaN and fails the comparison
    // below.
    if (std::isnan(yAt13) && t >= 13.0) yAt13 = golem->transform()->position().y;
    if (std::isnan(yAt19) && t >= 19.0) yAt19 = golem->transform()->position().y;
  });
  // The throw due at 10 s is let go: the golem stops and nothing is thrown.
  EXPECT_NEAR(10.0, At(events, "speed", 0), kSlack);
  EXPECT_FLOAT_EQ(0.0f, Named(events, "speed").at(0).value);
  EXPECT_NEAR(20.0, At(events, "anim:attack", 0), kSlack) << "the next throw, another period later";
  EXPECT_NEAR(20.0 + 1.0, At(events, "stone", 0), kSlack);
  // Standing in between, stun or pause over; walking again once that throw has ended.
  EXPECT_FLOAT_EQ(yAt13, yAt19);
  // The stop at 10 s lasts until the second attempt has finished: 20 + 1.5 + 1.0 + 0.1 = 22.6 s.
  // The recording of 23 s leaves just enough room for it.
  EXPECT_NEAR(20.0 + 1.5 + kAttackSeconds + 0.1, At(events, "speed", 1), kSlack);
  EXPECT_FLOAT_EQ(8.0f, Named(events, "speed").at(1).value);
}

INSTANTIATE_TEST_SUITE_P(Holds, BossStoneGolemHoldTest,
                         ::testing::Values(HoldCase{"Stunned", true}, HoldCase{"Paused", false}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) {
                           return std::string(info.param.name);
                         });

class BossStoneGolemNoSkillTimeTest : public BossStoneGolemTest,
                                      public ::testing::WithParamInterface<float> {};

// A skill time of 0 or less turns off more than the skills: the throws do not start either, and
// the golem walks on without a stop.
TEST_P(BossStoneGolemNoSkillTimeTest, AGolemWithoutTimeToItsSkillNeverThrows) {
  BossStoneGolem* golem = Spawn({0.0f, 5.0f}, Boss(0.5f));
  // Set before the first frame, because the throws begin when the golem is first seen.
  golem->counterTimeSkill = GetParam();
  // Long enough for three throws at the usual timing, near 10, 22.6 and 35.2 s.
  const std::vector<Event> events = Record(golem, 40.0);
  EXPECT_EQ(1u, Named(events, "visible").size());
  // "speed" belongs in the list: a change would mean that the golem had stopped for a throw.
  for (const char* name : {"anim:attack", "stone", "shot", "stunShot", "beam", "speed", "shield"})
    EXPECT_TRUE(Named(events, name).empty()) << name;
  EXPECT_TRUE(Skills(events).empty());
  EXPECT_FALSE(golem->_attackNormal.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(CounterTimes, BossStoneGolemNoSkillTimeTest, ::testing::Values(0.0f, -1.0f));

// The rotation starts anew at the end of each throw. Here its 8 s wait would outlast the 5.6 s
// until the next throw ends, so it is cut off again and again before a skill is reached.
TEST_F(BossStoneGolemTest, ARotationStillWaitingIsCutByTheNextThrow) {
  BossStoneGolem* golem = Spawn({0.0f, 5.0f}, Boss(0.5f));
  golem->counterTimeSkill = 8.0f;  // longer than a throw period of 3 + 2.6 s
  golem->timeDelay2Attack = 3.0f;
  const std::vector<Event> events = Record(golem, 40.0);
  // Stones leave near 5.9 s and then about every 5.6 s, which gives more than five in 40 s. The
  // bound is loose because the exact times are tested elsewhere.
  EXPECT_GE(Named(events, "shot").size(), 5u);
  EXPECT_TRUE(Skills(events).empty());
  // The skill counter moves on with a used skill, not with a wait that was cut.
  EXPECT_EQ(1, golem->curskill);
}

TEST_F(BossStoneGolemTest, TheThrowsBeginOnlyOnceTheGolemIsSeen) {
  BossStoneGolem* golem = Spawn({0.0f, 15.0f}, Boss());  // above the view, standing
  EXPECT_FALSE(golem->_attackNormal.IsRunning());
  EXPECT_FALSE(golem->_useSkillEnumerator.IsRunning());
  // Far longer than the 10 s throw timer, so a timer started at the spawn would show up here.
  std::vector<Event> events = Record(golem, 25.0);
  EXPECT_TRUE(Named(events, "visible").empty());
  EXPECT_TRUE(Named(events, "anim:attack").empty());

  // Moved into view by hand, since its speed is 0. The timer then counts its full 10 s from this
  // sighting; the 25 s spent off screen do not shorten it.
  golem->transform()->SetPosition({0.0f, 5.0f});
  events = Record(golem, 11.0);
  ASSERT_EQ(1u, Named(events, "visible").size());
  EXPECT_NEAR(10.0, At(events, "anim:attack", 0) - At(events, "visible", 0), kSlack);
}

TEST_F(BossStoneGolemTest, TheBeamsHitsStillLandAfterTheGolemReachesTheCastle) {
  BossStoneGolem* golem = SpawnSeen({0.0f, kAtWall + 1.0f}, Boss());
  ASSERT_TRUE(golem->_attackNormal.IsRunning());
  // Started directly, next to the throw timer that is already running. The beam comes on at 0.8 s
  // and its last hit at 3.8 s, well before the first throw would be due.
  golem->StartRoutine(golem->BossUsedSkill1());
  bool placed = false;
  const std::vector<Event> events = Record(golem, 4.5, [&](double) {
    // The golem is moved when the beam has just come on. Contact then happens before the first
    // beam hit, and the test can tell what reaching the castle stops and what it leaves running.
    if (!placed && golem->bossGolemSkill->gameObject()->activeSelf()) {
      golem->transform()->SetPosition({0.0f, kAtWall});
      placed = true;
    }
  });
  const double beam = At(events, "beam", 0);
  const std::vector<Event> hits = Named(events, "hit");
  // The castle's contact: one blow at once, then the beam's three.
  ASSERT_EQ(4u, hits.size());
  EXPECT_NEAR(0.0, hits[0].at - beam, 0.05);
  // The index is also the expected time: hit i lands i seconds after the beam comes on. Index 0 is
  // the contact blow and is checked on its own above.
  for (size_t i = 1; i < hits.size(); ++i) {
    EXPECT_NEAR(static_cast<double>(i), hits[i].at - beam, kSlack) << "beam hit " << i;
    EXPECT_FLOAT_EQ(30.0f, hits[i].value);
  }
  // Reaching the castle ends the throw timer and the skill rotation, but the beam already under
  // way keeps its three hits.
  EXPECT_FALSE(golem->_attackNormal.IsRunning());
  EXPECT_FALSE(golem->_useSkillEnumerator.IsRunning());
  EXPECT_EQ(Enemy::EnemyStatus::Attack, golem->enemyStatus);
}

TEST_F(BossStoneGolemTest, DeathStopsEveryThrowSkillAndHitAndHidesTheBeamAndTheStone) {
  BossStoneGolem* golem = SpawnSeen({0.0f, 5.0f}, Boss());
  // All three skills run side by side, which a normal rotation does not do, so that one death can
  // be checked against each of them.
  golem->StartRoutine(golem->BossUsedSkill3());  // shield at 1 s
  golem->StartRoutine(golem->BossUsedSkill1());  // beam at 0.8 s, hits at 1.8, 2.8, 3.8 s
  golem->StartRoutine(golem->BossUsedSkill2());  // stone at 1 s, swung from 1.5 s, released at 2.89 s
  // At 2.2 s the shield is up, one of three beam hits has landed and the stone is in mid swing.
  // Any death earlier or later would leave one of them untested.
  std::vector<Event> events = Record(golem, 2.2);
  ASSERT_EQ(1u, Named(events, "hit").size());
  ASSERT_TRUE(golem->bossGolemSkill->gameObject()->activeSelf());
  ASSERT_TRUE(golem->curBigStone->activeSelf());
  ASSERT_FLOAT_EQ(0.5f, golem->shield);

  golem->DestroyEnemy();
  EXPECT_EQ(Enemy::EnemyStatus::Die, golem->enemyStatus);
  EXPECT_EQ(0, golem->routineCount());
  EXPECT_FALSE(golem->bossGolemSkill->gameObject()->activeSelf());
  // The beam object counts its routines apart from the golem's, so both counts have to reach 0;
  // stopping the golem's alone would not show that the beam is done.
  EXPECT_EQ(0, golem->bossGolemSkill->routineCount());
  for (const auto& line : golem->bossGolemSkill->fireBeam) EXPECT_FALSE(line->gameObject()->activeSelf());
  for (const auto& origin : golem->bossGolemSkill->startBeam) EXPECT_FALSE(origin->activeSelf());
  EXPECT_FALSE(golem->bossGolemSkill->fireBeamImpact->activeSelf());
  EXPECT_FALSE(golem->curBigStone->activeSelf());

  // Outlasts what was still pending at death: the hits, the stone's release, the throw timer and
  // the shield's 20 s. The new baseline is read after the death, so a shield reset inside
  // DestroyEnemy() gives no event.
  events = Record(golem, 25.0);
  for (const char* name : {"hit", "shot", "stunShot", "stone", "beam", "shield", "anim:attack"})
    EXPECT_TRUE(Named(events, name).empty()) << name;
}

// A pooled golem keeps its object and its fields, so SetEnemy() and the spawn have to clear what
// the last life left behind.
TEST_F(BossStoneGolemTest, AGolemTakenAgainFromThePoolStartsBareAndBeginsWithTheBeam) {
  BossStoneGolem* golem = SpawnSeen({0.0f, 5.0f}, Boss());
  golem->StartRoutine(golem->BossUsedSkill3());
  field_.Advance(1.2);
  ASSERT_FLOAT_EQ(0.5f, golem->shield);
  // Put on a value other than the starting 1, so that the check after the second spawn proves a
  // reset and not just an untouched field.
  golem->curskill = 3;
  golem->DestroyEnemy();
  engine::GameObject* object = golem->gameObject();
  EnemyField::Pool("Enemy")->Despawn(object);
  field_.Step();

  BossStoneGolem* again = Spawn({0.0f, 5.0f}, Boss());
  // Makes sure the pool handed out the same object. With a fresh golem the checks below would say
  // nothing about reuse.
  ASSERT_EQ(object, again->gameObject());
  EXPECT_FLOAT_EQ(0.0f, again->shield);
  EXPECT_FALSE(again->shieldProtectObj->activeSelf());
  EXPECT_FALSE(again->stunObj->activeSelf());
  EXPECT_EQ(1, again->curskill);
  EXPECT_EQ(Enemy::EnemyStatus::Moving, again->enemyStatus);
  EXPECT_FALSE(again->_attackNormal.IsRunning());
  EXPECT_FALSE(again->_useSkillEnumerator.IsRunning());

  // The first skill is due near 10 + 2.6 + 5 = 17.6 s, so 19 s include it and end before the next
  // throw.
  const std::vector<Event> events = Record(again, 19.0);
  ASSERT_FALSE(Skills(events).empty());
  EXPECT_EQ("skill1", Skills(events).front());
}

TEST_F(BossStoneGolemTest, TheShieldTakesHalfOfEveryHitForTwentySecondsThenDrops) {
  BossStoneGolem* golem = SpawnSeen({0.0f, 5.0f}, Boss());
  golem->StartRoutine(golem->BossUsedSkill3());
  // Samples at 0.9 s and then at 1.1 s, on both sides of the 1.0 s animation: the shield works
  // from its end, not from its start.
  field_.Advance(kSkill3Seconds - 0.1);
  EXPECT_FLOAT_EQ(0.0f, golem->shield);
  EXPECT_FALSE(golem->shieldProtectObj->activeSelf());
  field_.Advance(0.2);
  EXPECT_FLOAT_EQ(0.5f, golem->shield);
  EXPECT_TRUE(golem->shieldProtectObj->activeSelf());
  const float before = golem->blood;
  // The shield value is the share taken off a hit: 100 × (1 − 0.5) = 50 blood lost.
  golem->OnHitDamage(100.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(50.0f, before - golem->blood);
  // Brings the clock to 20.8 s, just before the end at 1 + 20 = 21 s; the next step goes to 21.1
  // s, just after it.
  field_.Advance(19.7);
  EXPECT_FLOAT_EQ(0.5f, golem->shield);
  field_.Advance(0.3);
  EXPECT_FLOAT_EQ(0.0f, golem->shield);
  EXPECT_FALSE(golem->shieldProtectObj->activeSelf());
}

class BossStoneGolemStoneRefusedTest : public BossStoneGolemTest,
                                       public ::testing::WithParamInterface<HoldCase> {};

TEST_P(BossStoneGolemStoneRefusedTest, TheStunningStoneIsNotThrownByAHeldGolem) {
  BossStoneGolem* golem = SpawnSeen({0.0f, 5.0f}, Boss());
  if (GetParam().stun) {
    // Longer than the 4 s recording, so the stun covers the whole time in which the stone could
    // show or leave.
    golem->BossStun(5.0f);
  } else {
    field_.game()->gameStatus = battle::GameStatus::Pause;
  }
  golem->StartRoutine(golem->BossUsedSkill2());
  // Play returns before a single frame has passed. The paused case can hold only if the skill
  // reads the battle's state as soon as it is started, and does not throw later once the pause is
  // over.
  field_.game()->gameStatus = battle::GameStatus::Play;
  const std::vector<Event> events = Record(golem, 4.0);
  EXPECT_TRUE(Named(events, "stone").empty());
  EXPECT_TRUE(Named(events, "stunShot").empty());
}

INSTANTIATE_TEST_SUITE_P(Holds, BossStoneGolemStoneRefusedTest,
                         ::testing::Values(HoldCase{"Stunned", true}, HoldCase{"Paused", false}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) {
                           return std::string(info.param.name);
                         });

class BossStoneGolemBeamSoundTest : public BossStoneGolemTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BossStoneGolemBeamSoundTest, TheBeamSoundsAtTheGolemWhenItComesOnOnlyWithSoundsOn) {
  const bool soundOn = GetParam();
  // The sound manager is shared by all tests of the program, so the switch is put back on at the
  // end for the ones that follow.
  services::SoundManager::GetInstance()->isPlaySound = soundOn;
  BossStoneGolem* golem = SpawnSeen({1.0f, 5.0f}, Boss());
  // A short wait brings the beam to 1.0 + 0.8 = 1.8 s. The rotation is started directly, so no
  // throw has to come first.
  golem->counterTimeSkill = 1.0f;
  golem->StartRoutine(golem->BossUsedSkill());
  // At 1.7 s nothing may have sounded yet; the next 0.2 s pass the moment at 1.8 s when the beam
  // comes on.
  field_.Advance(1.0 + kSkill1Seconds / 2.0 - 0.1);
  const auto* audio = engine::audio::AudioManager::Null();
  ASSERT_NE(nullptr, audio);
  EXPECT_EQ(0, audio->CountOf(kBeamSound));
  field_.Advance(0.2);
  ASSERT_TRUE(golem->bossGolemSkill->gameObject()->activeSelf());
  EXPECT_EQ(soundOn ? 1 : 0, audio->CountOf(kBeamSound));
  // With sounds off the list has no beam sound and the loop checks nothing; the count above covers
  // that case. With sounds on it has to be played at the golem's place, (1, 5).
  for (const auto& play : audio->Sounds()) {
    if (play.clip != kBeamSound) continue;
    EXPECT_TRUE(play.positioned);
    EXPECT_FLOAT_EQ(1.0f, play.x);
    EXPECT_FLOAT_EQ(5.0f, play.y);
  }
  services::SoundManager::GetInstance()->isPlaySound = true;
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, BossStoneGolemBeamSoundTest, ::testing::Bool());

struct WalkCase {
  // The record's speed, compared with the speed the walk animation is made for.
  float speed;
  float defaultSpeed;
  float timeScale;     // the skeleton's, starting from 1
  float dustInterval;  // the walk's 1 s over two puffs, at that time scale
};

void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << "speed " << c.speed << " default " << c.defaultSpeed;
}

class BossStoneGolemWalkTest : public BossStoneGolemTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(BossStoneGolemWalkTest, AFasterGolemWalksFasterWithItsFootDustInStep) {
  const WalkCase& c = GetParam();
  // Spawned without the Spawn() helper, because defaultSpeed has to be in place when SetEnemy()
  // works out the animation's speed. It is placed above the view, so no throw interferes.
  engine::GameObject* object = EnemyField::Pool("Enemy")->Spawn(kGolem, {0.0f, 15.0f});
  auto* golem = object->GetComponent<BossStoneGolem>();
  golem->defaultSpeed = c.defaultSpeed;
  golem->SetEnemy(EnemyField::Record(Boss(c.speed)));
  // The scale is speed / defaultSpeed, but not below 1: 16 / 8 gives 2, while 6 / 8 stays at 1 and
  // is not slowed to 0.75.
  EXPECT_FLOAT_EQ(c.timeScale, golem->skeletonAnimation->timeScale);
  EXPECT_TRUE(golem->footDust->gameObject()->activeSelf());
  // Two puffs fall on one walk cycle, so the interval is 1 s / 2 / scale. At speed 12 over 4 the
  // scale is 3 and the interval 1/6 s. It replaces the burst's value from BuildGolem().
  EXPECT_FLOAT_EQ(c.dustInterval, golem->footDust->bursts[0].repeatInterval);
  EXPECT_TRUE(golem->_moveObj->enabled);
  EXPECT_TRUE(golem->_moveObj->isMove);
  EXPECT_EQ("move", golem->skeletonAnimation->AnimationName());
}

INSTANTIATE_TEST_SUITE_P(Speeds, BossStoneGolemWalkTest,
                         ::testing::Values(WalkCase{16.0f, 8.0f, 2.0f, 0.25f},
                                           WalkCase{8.0f, 8.0f, 1.0f, 0.5f}, WalkCase{6.0f, 8.0f, 1.0f, 0.5f},
                                           WalkCase{12.0f, 4.0f, 3.0f, 1.0f / 6.0f}));

// EnemyMove() changes state and movement at once but lets the current animation finish.
TEST_F(BossStoneGolemTest, TheWalkIsQueuedAfterWhatTheGolemPlays) {
  BossStoneGolem* golem = Spawn({0.0f, 15.0f}, Boss());
  engine::AnimationState* state = golem->skeletonAnimation->state();
  golem->SetAnimation("skill2", 1.0f, false);
  // Put the golem into a standing, attacking state first, so that the checks show what EnemyMove()
  // itself restores.
  golem->_moveObj->enabled = false;
  golem->enemyStatus = Enemy::EnemyStatus::Attack;
  golem->EnemyMove();
  EXPECT_EQ(Enemy::EnemyStatus::Moving, golem->enemyStatus);
  EXPECT_TRUE(golem->_moveObj->enabled);
  ASSERT_NE(nullptr, state->GetCurrent(0));
  EXPECT_EQ("skill2", state->GetCurrent(0)->AnimationName());
  // The walk waits as the next entry on the same track. Set directly, it would cut the skill's
  // animation short.
  ASSERT_NE(nullptr, state->GetCurrent(0)->Next());
  EXPECT_EQ("move", state->GetCurrent(0)->Next()->AnimationName());
  // Just past the skill's 1.2 s, when the queued entry has taken over.
  field_.Advance(kSkill2Seconds + 0.05);
  EXPECT_EQ("move", golem->skeletonAnimation->AnimationName());
}

TEST_F(BossStoneGolemTest, TheTemplateBuildsTheStoneTheShieldAndTheBeamHidden) {
  BossStoneGolemTemplate section = Section();
  // Differ from the defaults of 5 and 10 s, so the checks below prove that the values are copied
  // from the section.
  section.counterTimeSkill = 3.0f;
  section.timeDelay2Attack = 7.0f;
  engine::GameObject* root = engine::GameObject::Create("BuiltGolem");
  BuildGolem(*root, section);
  const auto* golem = root->GetComponent<BossStoneGolem>();
  // The section does not name the skills here, so these names are the template's defaults. They
  // have to match the animations in RegisterSkeleton().
  EXPECT_EQ("skill1", golem->skill1);
  EXPECT_EQ("skill2", golem->skill2);
  EXPECT_EQ("skill3", golem->skill3);
  EXPECT_EQ(kStone, golem->bulletPrefab);
  EXPECT_EQ(kBeamSound, golem->skill1Audio);
  EXPECT_FLOAT_EQ(3.0f, golem->counterTimeSkill);
  EXPECT_FLOAT_EQ(7.0f, golem->timeDelay2Attack);
  EXPECT_EQ(1, golem->curskill);
  EXPECT_EQ(kPath, golem->listPosAtackNomalPos);
  ASSERT_TRUE(golem->curBigStone);
  EXPECT_FALSE(golem->curBigStone->activeSelf());
  ASSERT_TRUE(golem->shieldProtectObj);
  EXPECT_FALSE(golem->shieldProtectObj->activeSelf());
  EXPECT_EQ((Vector2{0.0f, 1.0f}), golem->shieldProtectObj->transform()->localPosition());
  ASSERT_TRUE(golem->bossGolemSkill);
  // As a child of the golem the beam moves with it, and it has its own object that can be switched
  // on and off.
  EXPECT_EQ(root->transform(), golem->bossGolemSkill->transform()->parent());
  EXPECT_FALSE(golem->bossGolemSkill->gameObject()->activeSelf());
  EXPECT_EQ(2u, golem->bossGolemSkill->startBeam.size());
  EXPECT_EQ(2u, golem->bossGolemSkill->fireBeam.size());
  EXPECT_FLOAT_EQ(0.1f, golem->bossGolemSkill->fireBeam[0]->startWidth);
}

// One change to a good section and the field the check has to name for it. The name also becomes
// the test's name, so it has to be unique and without spaces.
struct CheckCase {
  const char* name;
  std::function<void(BossStoneGolemTemplate&)> change;
  std::string field;  // "" when the section passes
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Needs the skeleton for the skill names, but no field, castle or pool: the check works on the
// section alone.
class BossStoneGolemCheckTest : public ::testing::TestWithParam<CheckCase> {
 protected:
  void SetUp() override { RegisterSkeleton(); }
};

TEST_P(BossStoneGolemCheckTest, ASectionNamesTheFieldItFailsAt) {
  const CheckCase& c = GetParam();
  BossStoneGolemTemplate section = Section();
  c.change(section);
  // Knows this skeleton and one prefab, the stone. Any other name, such as "Pebble" or the
  // animation "roar", counts as unknown.
  const TemplateCheckDouble check(engine::SkeletonDataRegistry::Find(kSkeleton), {kStone});
  EXPECT_EQ(c.field,
            TemplateCheckDouble::FailingField([&] { BossStoneGolem::CheckTemplate(check, section); }));
}

// An empty section breaks several rules at once, and the one reported is bulletPrefab. A skill
// time of 0 passes, as it means a golem that does not throw, while −1 is refused. The path needs
// exactly three points, so both two and four fail.
INSTANTIATE_TEST_SUITE_P(
    Sections, BossStoneGolemCheckTest,
    ::testing::Values(
        CheckCase{"Good", [](BossStoneGolemTemplate&) {}, ""},
        CheckCase{"Missing", [](BossStoneGolemTemplate& s) { s = {}; }, "bulletPrefab"},
        CheckCase{"SkillNotInTheSkeleton", [](BossStoneGolemTemplate& s) { s.skill2 = "roar"; }, "skill2"},
        CheckCase{"NoSkill", [](BossStoneGolemTemplate& s) { s.skill3 = ""; }, "skill3"},
        CheckCase{"UnknownProjectile", [](BossStoneGolemTemplate& s) { s.bulletPrefab = "Pebble"; },
                  "bulletPrefab"},
        CheckCase{"StoneWithoutShape", [](BossStoneGolemTemplate& s) { s.curBigStone.shape = "Blob"; },
                  "curBigStone.shape"},
        CheckCase{"TwoPathPoints", [](BossStoneGolemTemplate& s) { s.listPosAtackNomalPos.pop_back(); },
                  "listPosAtackNomalPos"},
        CheckCase{"FourPathPoints", [](BossStoneGolemTemplate& s) { s.listPosAtackNomalPos.push_back({}); },
                  "listPosAtackNomalPos"},
        CheckCase{"ShieldColour", [](BossStoneGolemTemplate& s) { s.shieldProtectObj.color = "glass"; },
                  "shieldProtectObj.color"},
        CheckCase{"BeamWithoutEyes", [](BossStoneGolemTemplate& s) { s.bossGolemSkill.startBeam.clear(); },
                  "bossGolemSkill.startBeam"},
        CheckCase{"NoSkillTime", [](BossStoneGolemTemplate& s) { s.counterTimeSkill = 0.0f; }, ""},
        CheckCase{"NegativeSkillTime", [](BossStoneGolemTemplate& s) { s.counterTimeSkill = -1.0f; },
                  "counterTimeSkill"},
        CheckCase{"NegativeThrowTime", [](BossStoneGolemTemplate& s) { s.timeDelay2Attack = -0.5f; },
                  "timeDelay2Attack"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

using ShippedGolems = testing::ShippedEnemyTemplates;

// Runs on the templates the game ships, not on the section above, so changed data can fail it
// without a change to the golem's code.
TEST_F(ShippedGolems, TheStoneGolemAndTheElderGargoyleThrowStonesAndCarryTheirBeams) {
  for (const char* name : {"Enemy_22", "Enemy_26"}) {
    SCOPED_TRACE(name);
    engine::GameObject* object = engine::Instantiate(name);
    const auto* golem = object->GetComponent<BossStoneGolem>();
    ASSERT_NE(nullptr, golem);
    const engine::AnimationState* state = golem->skeletonAnimation->state();
    // The skills' timings come from the lengths of their animations: half the first one sets when
    // the beam starts, and the third one sets when the shield rises. The limits of 1 to 2 s keep
    // them in a range near the one tested above.
    for (const std::string* skill : {&golem->skill1, &golem->skill2, &golem->skill3}) {
      const engine::SkeletonAnimationData* animation = state->data().FindAnimation(*skill);
      ASSERT_NE(nullptr, animation) << *skill;
      EXPECT_GE(animation->duration, 1.0f) << *skill;
      EXPECT_LE(animation->duration, 2.0f) << *skill;
    }
    EXPECT_NE(nullptr, engine::Instantiate(golem->bulletPrefab)->GetComponent<ThornBullet>());
    EXPECT_EQ(3u, golem->listPosAtackNomalPos.size());
    EXPECT_FALSE(golem->curBigStone->activeSelf());
    EXPECT_FALSE(golem->shieldProtectObj->activeSelf());
    ASSERT_TRUE(golem->bossGolemSkill);
    EXPECT_FALSE(golem->bossGolemSkill->gameObject()->activeSelf());
    EXPECT_FALSE(golem->bossGolemSkill->fireBeam.empty());
    // One beam for each origin, whatever their number in the template.
    EXPECT_EQ(golem->bossGolemSkill->startBeam.size(), golem->bossGolemSkill->fireBeam.size());
    EXPECT_FALSE(golem->skill1Audio.empty());
    // The shipped timers equal the ones the long rotation test measures, so its timeline holds for
    // these golems up to their animation lengths.
    EXPECT_FLOAT_EQ(5.0f, golem->counterTimeSkill);
    EXPECT_FLOAT_EQ(10.0f, golem->timeDelay2Attack);
  }
}

}  // namespace
}  // namespace game::enemies
