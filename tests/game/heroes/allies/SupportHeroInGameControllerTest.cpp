/*
 * Drives a support ally through simulated battles and checks its set-up, normal attacks, skill
 * cycle and buffs. The tests start a battle, make an ally and hand it a record through
 * `SetAlliesHero`; they then move the clock of `host_` and read the ally's fields, the bullets in
 * `pool_` and the recorded sounds. Timed behaviour is bracketed: one check shortly before the
 * expected moment and one shortly after. The skill tests measure from `setUpAt_`, and both
 * automatic and tapped uses end up in `TestAlly::skillUses`. Loops that start a new battle for
 * each case destroy the ally and the battle controller and step once before the next round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllyTestSupport.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStatus.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/allies/SupportHeroInGameController.h"

namespace game::heroes {
namespace {

using battle::GameStatus;
using data::SkillKind;
using data::SkillModel;
using enemies::Enemy;
using engine::GameObject;
using engine::Vector2;
using testing::AllyRecord;
using testing::kAllyAt;
using testing::kMuzzleOffset;
using testing::kStep;

/// An ally kind whose skill action writes down when it ran.
class TestAlly : public engine::ComponentOf<TestAlly, SupportHeroInGameController> {
 public:
  // Engine times in seconds, one entry per use in the order of the uses, so the size is the number
  // of uses so far.
  std::vector<float> skillUses;
  using SupportHeroInGameController::AimPoint;

 protected:
  // Automatic uses come through here as well as taps, which lets one list count both.
  void TapSkillAction(const std::shared_ptr<SkillModel>& used) override {
    EXPECT_EQ(used, FirstSkill());
    skillUses.push_back(engine::Time::time());
  }
};

/// A buff skill raising the attack rate by `ratePercent` for `duaration` seconds.
std::shared_ptr<SkillModel> RateBuff(SkillKind kind, float ratePercent, float duaration) {
  // At level 1 the gain per level adds nothing, so the duration is exactly the one passed in. The
  // rate is a percentage on top: 100 turns 2 attacks a second into 4.
  auto skill = std::make_shared<SkillModel>();
  skill->level = 1;
  // The kind decides whether the buff ends: an active one runs out after `duaration`, a passive
  // one stays.
  skill->Kind = kind;
  skill->atkRate = ratePercent;
  skill->duaration = duaration;
  return skill;
}

class SupportHeroInGameControllerTest : public testing::AllyField {
 protected:
  /// A set-up ally of attack rate `atkRate` (its skill's cool-down 4 s) in a battle in Play.
  TestAlly* ReadyAlly(float atkRate) {
    // A normal attack is let through only when a full interval has passed since `lastShootTime`,
    // so callers advance the clock before their first request. At rate 4 that interval is 1 / 4 =
    // 0.25 s.
    StartBattle();
    TestAlly* ally = MakeAlly<TestAlly>();
    ally->SetAlliesHero(AllyRecord(atkRate), true);
    return ally;
  }
};

// The interval is 1 s before set-up and 1 / rate afterwards, here 1 / 4 = 0.25 s.
TEST_F(SupportHeroInGameControllerTest, SetUpTakesTheAllysStatsItsIntervalAndThePool) {
  TestAlly* ally = MakeAlly<TestAlly>();
  EXPECT_EQ(ally->CurHeroStatus(), MainHeroStatus::Normal);
  EXPECT_FLOAT_EQ(ally->shootInterval, 1.0f);
  // Switched on beforehand, so that finding it hidden below shows that set-up itself hides it.
  ally->iconSkill->SetActive(true);

  const auto record = AllyRecord(4.0f);
  ally->SetAlliesHero(record, true);
  EXPECT_EQ(ally->curHero, record);
  // The stat bundle must point at the calculator this ally owns, because the live damage and rate
  // are worked out through it.
  EXPECT_EQ(ally->GetHeroDataModel().GetHeroData(), ally->_heroData.get());
  EXPECT_EQ(ally->_heroData->GetCurHero(), record);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().damage, testing::kAllyDamage);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 4.0f);
  EXPECT_FLOAT_EQ(ally->shootInterval, 0.25f);
  EXPECT_EQ(ally->_spawnPoolBullet.Get(), pool_);
  EXPECT_FALSE(Shown(ally->iconSkill));
  EXPECT_FALSE(ally->canUsedSkill);
}

// Up to evolution 4 the stars are 0.5 apart and centred on the ally; evolution 1 shows no row at
// all.
TEST_F(SupportHeroInGameControllerTest, TheEvolutionStarsStandInARowUnderTheAlly) {
  struct Case {
    int evolution;
    std::vector<float> xs;  // of the shown stars, in order; none: the row is hidden
  };
  // For n shown stars, from 2 to 4, the first stands at -(n - 1) × 0.25 and each next one 0.5
  // further right. With n = 4 that gives -0.75, -0.25, 0.25 and 0.75. From 5 on, the expected
  // local x is 0 for each star.
  const Case cases[] = {
      {1, {}},
      {2, {-0.25f, 0.25f}},
      {3, {-0.5f, 0.0f, 0.5f}},
      {4, {-0.75f, -0.25f, 0.25f, 0.75f}},
      {5, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {6, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {8, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},  // no more stars than the row holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.evolution);
    TestAlly* ally = MakeAlly<TestAlly>();
    // A row left over from an ally shown before.
    for (const auto& star : ally->starObj) star->SetActive(true);
    // Set up for display, without the skill: the stars do not depend on a battle.
    ally->SetAlliesHero(AllyRecord(1.0f, c.evolution), false);
    EXPECT_EQ(Shown(ally->starParent), !c.xs.empty());
    // Walks the whole row and not just the expected stars, so a star left on from the earlier
    // state is caught too.
    for (size_t i = 0; i < ally->starObj.size(); ++i) {
      const bool shown = i < c.xs.size();
      EXPECT_EQ(Shown(ally->starObj[i]), shown) << "star " << i;
      if (shown) {
        EXPECT_FLOAT_EQ(ally->starObj[i]->transform()->localPosition().x, c.xs[i]) << "star " << i;
        EXPECT_FLOAT_EQ(ally->starObj[i]->transform()->localPosition().y, 0.0f) << "star " << i;
      }
    }
  }

  // An ally without a star row is set up all the same.
  TestAlly* bare = MakeAlly<TestAlly>();
  // Set-up has to get past the missing row and still reach the step that works out the interval.
  bare->starParent = nullptr;
  bare->SetAlliesHero(AllyRecord(1.0f, 3), false);
  EXPECT_FLOAT_EQ(bare->shootInterval, 1.0f);
}

// The attack takes the shorter of the interval and the 0.6 s animation. The bullet leaves after
// that time ÷ 1.5 and the idle animation returns after that time ÷ 1.1, so the bullet always goes
// first.
TEST_F(SupportHeroInGameControllerTest, TheAttackAnimationIsFittedAndTheBulletLeavesPartWayThrough) {
  struct Case {
    const char* what;
    float atkRate;
    float timeScale;  // of the attack animation
    float fireAfter;  // seconds from the request to the bullet
    float idleAfter;  // seconds from the request to the idle animation
  };
  // At rate 4 the time is 0.25 s: time scale 0.6 ÷ 0.227 = 2.64, bullet after 0.167 s, idle after
  // 0.227 s. At rate 1 the interval of 1 s leaves room for the full 0.6 s: time scale 1, bullet
  // after 0.4 s, idle after 0.545 s.
  const Case cases[] = {
      // 0.25 s is shorter than the 0.6 s attack: it is sped up to last 0.25 ÷ 1.1.
      {"an interval shorter than the attack", 4.0f, 0.6f / (0.25f / 1.1f), 0.25f / 1.5f, 0.25f / 1.1f},
      {"an interval longer than the attack", 1.0f, 1.0f, 0.6f / 1.5f, 0.6f / 1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestAlly* ally = ReadyAlly(c.atkRate);
    Enemy* enemy = MakeEnemy({1.0f, 4.0f});
    host_.Advance(1.5);  // past the first interval of the battle
    // Empties the pool so that the counts below are about this case's bullet alone.
    pool_->DespawnAll();

    ally->AttachNormal(enemy);
    EXPECT_EQ(Playing(ally), "attack");
    EXPECT_FLOAT_EQ(ally->skeletonAnimation->timeScale, c.timeScale);
    EXPECT_FALSE(ally->skeletonAnimation->state()->GetCurrent(0)->Loop);

    // The clock stops two steps before the expected shot and then one step after it. The idle
    // check below uses the same window, which is why its wait takes off the three steps already
    // spent.
    host_.Advance(c.fireAfter - 2 * kStep);
    EXPECT_TRUE(Bullets().empty()) << "the bullet left too early";
    host_.Advance(3 * kStep);
    EXPECT_EQ(Bullets().size(), 1u);
    host_.Advance(c.idleAfter - c.fireAfter - 3 * kStep);
    EXPECT_EQ(Playing(ally), "attack") << "back to idle too early";
    host_.Advance(3 * kStep);
    EXPECT_EQ(Playing(ally), SupportHeroInGameController::kIdleAnimation);
    // Without this reset the idle animation would go on at the attack's speed, 2.64 times too fast
    // in the first case.
    EXPECT_FLOAT_EQ(ally->skeletonAnimation->timeScale, 1.0f);
    EXPECT_TRUE(ally->skeletonAnimation->state()->GetCurrent(0)->Loop);
    // `ReadyAlly` starts a battle of its own each round, so the old ally and controller must be
    // gone before the next case.
    engine::Destroy(ally->gameObject());
    engine::Destroy(battle::GamePlayController::GetInstance()->gameObject());
    host_.Step();
  }
}

// The aim is the middle of the drawn body where there is one, and the enemy's own position where
// there is none.
TEST_F(SupportHeroInGameControllerTest, TheBulletFliesFromTheMuzzleToTheMiddleOfTheEnemysBody) {
  TestAlly* ally = ReadyAlly(2.0f);
  host_.Advance(1.0);
  Enemy* drawn = MakeEnemy({1.0f, 4.0f});
  Enemy* bare = MakeEnemy({-3.0f, 2.0f}, false);
  const Vector2 muzzle = kAllyAt + kMuzzleOffset;
  struct Case {
    const char* what;
    Enemy* enemy;
    Vector2 aim;
  };
  const Case cases[] = {
      {"an enemy with a drawn body", drawn, Vector2{1.0f, 4.0f} + testing::AllyField::kBodyOffset},
      {"an enemy without one", bare, Vector2{-3.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pool_->DespawnAll();
    // Clears earlier sounds, so that exactly one shot sound can be expected below.
    engine::audio::AudioManager::Null()->ClearRecords();
    EXPECT_FLOAT_EQ(TestAlly::AimPoint(*c.enemy).x, c.aim.x);
    EXPECT_FLOAT_EQ(TestAlly::AimPoint(*c.enemy).y, c.aim.y);

    ally->AttachNormal(c.enemy);
    // At rate 2 the interval is 0.5 s and the bullet leaves after 0.5 ÷ 1.5 = 0.333 s, so it is in
    // flight by now.
    host_.Advance(0.6);
    const std::vector<testing::RecordingBullet*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    const testing::RecordingBullet* bullet = bullets[0];
    EXPECT_FLOAT_EQ(bullet->aimedFrom.x, muzzle.x);
    EXPECT_FLOAT_EQ(bullet->aimedFrom.y, muzzle.y);
    // The bullet is given the whole way from muzzle to aim point, not a direction of length 1.
    EXPECT_FLOAT_EQ(bullet->aimedAlong.x, c.aim.x - muzzle.x);
    EXPECT_FLOAT_EQ(bullet->aimedAlong.y, c.aim.y - muzzle.y);
    // The bullet deals damage from the ally's live bundle: later buffs reach it in flight.
    EXPECT_EQ(bullet->_heroDataModel, &ally->GetHeroDataModel());

    const auto shots = SoundsOf(testing::kShotSound);
    ASSERT_EQ(shots.size(), 1u);
    // The sound is placed at the ally's own position, not at the muzzle the bullet leaves from.
    EXPECT_TRUE(shots[0].positioned);
    EXPECT_FLOAT_EQ(shots[0].x, kAllyAt.x);
    EXPECT_FLOAT_EQ(shots[0].y, kAllyAt.y);
    host_.Advance(1.0);
  }
}

// `targetEnemy` follows each request, while `_enemy` stays the one the running attack was started
// for.
TEST_F(SupportHeroInGameControllerTest, ASecondRequestWithinTheIntervalOnlyUpdatesTheTarget) {
  TestAlly* ally = ReadyAlly(1.0f);
  host_.Advance(1.5);
  Enemy* first = MakeEnemy({1.0f, 4.0f});
  Enemy* second = MakeEnemy({-1.0f, 3.0f});
  ally->AttachNormal(first);
  const float shotAt = ally->lastShootTime;
  // Half of the 1 s interval has passed. The first bullet left after 0.6 ÷ 1.5 = 0.4 s, so the
  // second request finds that shot already done and still starts no new one.
  host_.Advance(0.5);
  ally->AttachNormal(second);
  EXPECT_EQ(ally->targetEnemy.Get(), second);
  EXPECT_FLOAT_EQ(ally->currentTime, engine::Time::time());
  EXPECT_GT(ally->currentTime, shotAt);
  // A refused request must not move the time of the last shot, or frequent requests would keep
  // pushing the next attack away.
  EXPECT_FLOAT_EQ(ally->lastShootTime, shotAt);
  EXPECT_EQ(ally->_enemy.Get(), first);
  host_.Advance(0.45);
  EXPECT_EQ(Bullets().size(), 1u);

  // A full interval after the first, the next request shoots again.
  host_.Advance(shotAt + 1.0 + kStep - engine::Time::time());
  ally->AttachNormal(second);
  EXPECT_GT(ally->lastShootTime, shotAt);
  host_.Advance(0.6);
  EXPECT_EQ(Bullets().size(), 2u);
}

// Each stun schedules its own end and the earliest end frees the ally: of 3 s and 1 s, the 1 s one
// decides, although it came second.
TEST_F(SupportHeroInGameControllerTest, AStunnedAllyMakesNoNormalAttacksUntilTheFirstStunEnds) {
  TestAlly* ally = ReadyAlly(4.0f);
  host_.Advance(1.0);
  Enemy* enemy = MakeEnemy({1.0f, 4.0f});
  ally->StunHero(3.0f);
  ally->StunHero(1.0f);
  EXPECT_EQ(ally->CurHeroStatus(), MainHeroStatus::TiedUp);
  EXPECT_TRUE(Shown(ally->stunObj));

  ally->AttachNormal(enemy);
  EXPECT_FALSE(ally->targetEnemy);  // the guard comes before anything else
  host_.Advance(0.9);
  ally->AttachNormal(enemy);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_NE(Playing(ally), "attack");

  host_.Advance(0.2);  // the 1 s stun has ended; the 3 s one does not hold the ally
  EXPECT_EQ(ally->CurHeroStatus(), MainHeroStatus::Normal);
  EXPECT_FALSE(Shown(ally->stunObj));
  ally->AttachNormal(enemy);
  // At rate 4 the bullet leaves after 0.167 s, well within this wait.
  host_.Advance(0.3);
  EXPECT_EQ(Bullets().size(), 1u);
}

// 1 / 0 gives an infinite interval, which no elapsed time can reach, so each request is refused
// without a special case in the caller.
TEST_F(SupportHeroInGameControllerTest, AnAttackRateOfZeroNeverAttacks) {
  TestAlly* ally = ReadyAlly(0.0f);
  EXPECT_TRUE(std::isinf(ally->shootInterval));
  host_.Advance(5.0);
  Enemy* enemy = MakeEnemy({1.0f, 4.0f});
  ally->AttachNormal(enemy);
  host_.Advance(2.0);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_NE(Playing(ally), "attack");
  // Fitting the animation to an infinite interval must not put a not-a-number into the time scale.
  EXPECT_FALSE(std::isnan(ally->skeletonAnimation->timeScale));
}

// Requests made before set-up, with null arguments or for an enemy that is gone must be passed
// over without an exception and without a trace in the ally's state.
TEST_F(SupportHeroInGameControllerTest, AttacksWithNothingToActOnAreSkipped) {
  StartBattle();
  TestAlly* ally = MakeAlly<TestAlly>();
  host_.Advance(2.0);
  Enemy* enemy = MakeEnemy({1.0f, 4.0f});
  ally->AttachNormal(enemy);  // before set-up
  ally->BulfFromMainHeroSkill(RateBuff(SkillKind::Passive, 100.0f, 0.0f));
  // An own buff with a real gain and duration, so that a rate still at 0 below shows that it was
  // not applied.
  HeroDataModel own;
  own.atkRate = 100.0f;
  own.duration = 5.0f;
  ally->UsedSkillBulf(own);
  host_.Advance(1.0);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 0.0f);

  ally->SetAlliesHero(AllyRecord(4.0f), true);
  ally->AttachNormal(nullptr);
  ally->BulfFromMainHeroSkill(nullptr);
  host_.Advance(1.0);
  EXPECT_TRUE(Bullets().empty());
  // Still the starting value: neither the request before set-up nor the null one used up an
  // interval.
  EXPECT_FLOAT_EQ(ally->lastShootTime, 0.0f);

  // The enemy goes before the bullet leaves: nothing is shot.
  ally->AttachNormal(enemy);
  // The attack has begun and its bullet is due after 0.167 s, so the enemy disappears between the
  // request and the shot.
  engine::Destroy(enemy->gameObject());
  host_.Advance(0.5);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(SupportHeroInGameControllerTest, WithoutABulletPoolTheAllyShootsNothing) {
  StartBattle();
  // The pool has to go before the ally is set up, because set-up is where the ally takes hold of
  // it.
  engine::Destroy(pool_->gameObject());
  host_.Step();
  TestAlly* ally = MakeAlly<TestAlly>();
  ally->SetAlliesHero(AllyRecord(4.0f), true);
  EXPECT_FALSE(ally->_spawnPoolBullet);
  host_.Advance(1.0);
  engine::audio::AudioManager::Null()->ClearRecords();
  ally->AttachNormal(MakeEnemy({1.0f, 4.0f}));
  // The clock passes the moment the bullet would leave: no exception, and no shot sound for a shot
  // that did not happen.
  EXPECT_NO_THROW(host_.Advance(0.5));
  EXPECT_TRUE(SoundsOf(testing::kShotSound).empty());
}

// The request itself goes through. The error comes up when the bullet is due, out of
// `host_.Advance`, and its text carries the template's name.
TEST_F(SupportHeroInGameControllerTest, ABulletTemplateWithoutABulletFailsNamingIt) {
  TestAlly* ally = ReadyAlly(4.0f);
  // Changed after set-up, so the template must be read later than that for this name to matter.
  ally->bulletPrefab = testing::kBareBullet;
  host_.Advance(1.0);
  ally->AttachNormal(MakeEnemy({1.0f, 4.0f}));
  try {
    host_.Advance(0.5);
    ADD_FAILURE() << "a template without a bullet was shot";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(testing::kBareBullet), std::string::npos) << e.what();
  }
  // The object taken for the failed shot must not stay counted as spawned.
  EXPECT_EQ(pool_->SpawnedCount(), 0);
}

// ---- The skill cycle.

class SkillCycleTest : public SupportHeroInGameControllerTest {
 protected:
  /// An ally with a 4 s cool-down in a battle in Play, with a usable target far from the ally.
  TestAlly* CyclingAlly() {
    StartBattle();
    // Read just before the ally is set up, so that the seconds given to `RunUntil` line up with
    // the start of its skill cycle.
    setUpAt_ = engine::Time::time();
    TestAlly* ally = MakeAlly<TestAlly>();
    ally->SetAlliesHero(AllyRecord(1.0f), true);
    target_ = MakeEnemy({3.0f, 5.0f});
    // Set directly instead of through `AttachNormal`, which gives the skill its target without
    // starting a normal attack.
    ally->targetEnemy = target_;
    return ally;
  }

  /// Runs until `seconds` after the set-up.
  void RunUntil(double seconds) { host_.Advance(setUpAt_ + seconds - engine::Time::time()); }

 public:  // the table rows below reach them
  // Taken anew by each `CyclingAlly` call, so a test that loops over cases measures each one from
  // its own start.
  float setUpAt_ = 0.0f;
  Enemy* target_ = nullptr;
};

// With the 4 s cool-down the first wait is 4 ÷ 2 = 2 s and the automatic use follows 5 s later, at
// 7 s. From then on the full 4 s count: ready at 11 s, used at 16 s.
TEST_F(SkillCycleTest, TheSkillComesReadyAtHalfItsCoolDownAndIsUsedByItselfFiveSecondsLater) {
  TestAlly* ally = CyclingAlly();
  RunUntil(1.9);
  EXPECT_FALSE(ally->canUsedSkill);
  EXPECT_FALSE(Shown(ally->iconSkill));
  RunUntil(2.1);
  EXPECT_TRUE(ally->canUsedSkill);
  EXPECT_TRUE(Shown(ally->iconSkill));
  RunUntil(6.9);
  EXPECT_TRUE(ally->skillUses.empty());
  RunUntil(7.1);
  ASSERT_EQ(ally->skillUses.size(), 1u);
  // Allows two steps, since a use can fall only on a frame and not on the exact second.
  EXPECT_NEAR(ally->skillUses[0] - setUpAt_, 7.0f, 2 * kStep);
  EXPECT_FALSE(ally->canUsedSkill);
  EXPECT_FALSE(Shown(ally->iconSkill));

  // The next cycle waits the full stored cool-down.
  RunUntil(10.9);
  EXPECT_FALSE(ally->canUsedSkill);
  RunUntil(11.1);
  EXPECT_TRUE(ally->canUsedSkill);
  RunUntil(16.1);
  ASSERT_EQ(ally->skillUses.size(), 2u);
  EXPECT_NEAR(ally->skillUses[1] - setUpAt_, 16.0f, 2 * kStep);
}

TEST_F(SkillCycleTest, WithAutoSkillOffTheReadySkillWaitsForATap) {
  // Written before the ally exists, so the setting is in place for the whole cycle.
  engine::PlayerPrefs::SetInt("AutoSkill", 0);
  TestAlly* ally = CyclingAlly();
  RunUntil(60.0);
  EXPECT_TRUE(ally->skillUses.empty());
  EXPECT_TRUE(ally->canUsedSkill);
  EXPECT_TRUE(Shown(ally->iconSkill));
  TapAt(kAllyAt);
  EXPECT_EQ(ally->skillUses.size(), 1u);
  EXPECT_FALSE(ally->canUsedSkill);
}

// A check that falls outside Play at 7 s is not repeated, unlike one that lacks a target: the
// skill stays ready and waits for a tap even when Play returns.
TEST_F(SkillCycleTest, ABattleNotInPlayAtTheCheckLeavesTheSkillToTheTap) {
  TestAlly* ally = CyclingAlly();
  RunUntil(6.9);
  battle::GamePlayController::GetInstance()->gameStatus = GameStatus::Pause;
  RunUntil(7.5);
  battle::GamePlayController::GetInstance()->gameStatus = GameStatus::Play;
  RunUntil(30.0);
  EXPECT_TRUE(ally->skillUses.empty());
  EXPECT_TRUE(ally->canUsedSkill);
  TapAt(kAllyAt);
  EXPECT_EQ(ally->skillUses.size(), 1u);
}

// The first check falls at 7 s and, with nothing to aim at, comes again at 8 s, 9 s and so on
// until a target is usable. Readiness is kept all the while.
TEST_F(SkillCycleTest, WithoutAUsableTargetTheCheckRepeatsEverySecond) {
  // The two steps are plain function pointers, so their lambdas capture nothing and get the
  // fixture and the ally as arguments.
  struct Case {
    const char* what;
    void (*spoil)(SkillCycleTest&, TestAlly&);
    void (*mend)(SkillCycleTest&, TestAlly&);
  };
  const Case cases[] = {
      {"no target", [](SkillCycleTest&, TestAlly& a) { a.targetEnemy = nullptr; },
       [](SkillCycleTest& t, TestAlly& a) { a.targetEnemy = t.target_; }},
      {"a switched-off target",
       [](SkillCycleTest& t, TestAlly&) { t.target_->gameObject()->SetActive(false); },
       [](SkillCycleTest& t, TestAlly&) { t.target_->gameObject()->SetActive(true); }},
      {"a target whose collider is off",
       [](SkillCycleTest& t, TestAlly&) { t.target_->_collider->enabled = false; },
       [](SkillCycleTest& t, TestAlly&) { t.target_->_collider->enabled = true; }},
      {"a hidden target", [](SkillCycleTest& t, TestAlly&) { t.target_->_isInvisable = true; },
       [](SkillCycleTest& t, TestAlly&) { t.target_->_isInvisable = false; }},
      {"an invisible target",
       [](SkillCycleTest& t, TestAlly&) { t.target_->enemyStatus = Enemy::EnemyStatus::Invisible; },
       [](SkillCycleTest& t, TestAlly&) { t.target_->enemyStatus = Enemy::EnemyStatus::Moving; }},
      {"a destroyed target", [](SkillCycleTest& t, TestAlly&) { engine::Destroy(t.target_->gameObject()); },
       [](SkillCycleTest& t, TestAlly& a) {
         // A destroyed enemy cannot be mended, so a new one takes its place both in the fixture
         // and as the ally's target.
         t.target_ = MakeEnemy({3.0f, 5.0f});
         a.targetEnemy = t.target_;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestAlly* ally = CyclingAlly();
    c.spoil(*this, *ally);
    RunUntil(9.5);  // checks at 7, 8 and 9 found nothing to aim at
    EXPECT_TRUE(ally->skillUses.empty());
    EXPECT_TRUE(ally->canUsedSkill);
    c.mend(*this, *ally);
    // The target is usable again from 9.5 s, but the ally does not notice before its next check at
    // 10 s.
    RunUntil(9.9);
    EXPECT_TRUE(ally->skillUses.empty());
    RunUntil(10.1);
    ASSERT_EQ(ally->skillUses.size(), 1u);
    EXPECT_NEAR(ally->skillUses[0] - setUpAt_, 10.0f, 2 * kStep);
    engine::Destroy(ally->gameObject());
    engine::Destroy(battle::GamePlayController::GetInstance()->gameObject());
    host_.Step();
  }
}

// A tap at 3 s drops the automatic use the old cycle had planned for 7 s and starts a full 4 s
// cool-down, not the half one that follows set-up.
TEST_F(SkillCycleTest, ATapUsesAReadySkillAndRestartsTheFullCoolDownAtOnce) {
  TestAlly* ally = CyclingAlly();
  RunUntil(1.0);
  TapAt(kAllyAt);  // cooling down: nothing happens
  EXPECT_TRUE(ally->skillUses.empty());
  EXPECT_FALSE(ally->canUsedSkill);

  RunUntil(3.0);
  ASSERT_TRUE(ally->canUsedSkill);
  TapAt(kAllyAt);
  ASSERT_EQ(ally->skillUses.size(), 1u);
  // The time noted by the action itself, because the clock may have moved on by the time `TapAt`
  // returns.
  const float tapped = ally->skillUses[0];
  EXPECT_FALSE(ally->canUsedSkill);
  EXPECT_FALSE(Shown(ally->iconSkill));
  TapAt(kAllyAt);  // at once again: the new cool-down runs
  EXPECT_EQ(ally->skillUses.size(), 1u);

  // No automatic use of the old cycle at 7 s; the new one is ready 4 s after the tap.
  host_.Advance(tapped + 3.9 - engine::Time::time());
  EXPECT_FALSE(ally->canUsedSkill);
  // Now 3.9 + 0.2 = 4.1 s after the tap, just past the full cool-down.
  host_.Advance(0.2);
  EXPECT_TRUE(ally->canUsedSkill);
  EXPECT_EQ(ally->skillUses.size(), 1u);
}

// A refused tap must not spend the skill, so it stays ready in each of these states.
TEST_F(SkillCycleTest, ATapOutsidePlayDoesNothing) {
  for (GameStatus status : {GameStatus::Pause, GameStatus::GameOver, GameStatus::Win, GameStatus::Idle}) {
    SCOPED_TRACE(static_cast<int>(status));
    engine::PlayerPrefs::SetInt("AutoSkill", 0);
    TestAlly* ally = CyclingAlly();
    RunUntil(3.0);
    battle::GamePlayController::GetInstance()->gameStatus = status;
    TapAt(kAllyAt);
    EXPECT_TRUE(ally->skillUses.empty());
    EXPECT_TRUE(ally->canUsedSkill);
    engine::Destroy(ally->gameObject());
    engine::Destroy(battle::GamePlayController::GetInstance()->gameObject());
    host_.Step();
  }
  // With no battle controller at all.
  TestAlly* ally = MakeAlly<TestAlly>();
  // The cool-down runs without a battle as well; it is the tap that needs a controller in Play.
  ally->SetAlliesHero(AllyRecord(1.0f), true);
  host_.Advance(3.0);
  ASSERT_TRUE(ally->canUsedSkill);
  TapAt(kAllyAt);
  EXPECT_TRUE(ally->skillUses.empty());
}

TEST_F(SkillCycleTest, AnAllyWithoutItsSkillNeverComesReady) {
  struct Case {
    const char* what;
    std::shared_ptr<data::CharacterModel> hero;
    bool showSkill;
  };
  // Each row takes away one condition: an evolution of 2 under the 3 the skill asks for, a record
  // without a skill, and a set-up that leaves the skill out.
  const Case cases[] = {
      {"evolution below the skill's", AllyRecord(1.0f, 2, 4.0f, 3), true},
      {"no skill", AllyRecord(1.0f, 1, -1.0f), true},
      {"set up for display", AllyRecord(1.0f), false},
  };
  StartBattle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestAlly* ally = MakeAlly<TestAlly>();
    ally->SetAlliesHero(c.hero, c.showSkill);
    ally->targetEnemy = MakeEnemy({3.0f, 5.0f});
    host_.Advance(20.0);
    EXPECT_FALSE(ally->canUsedSkill);
    EXPECT_FALSE(Shown(ally->iconSkill));
    // Calls the tap handler directly, so the refusal comes from the ally and not from a tap that
    // missed it.
    ally->OnMouseDown();
    EXPECT_TRUE(ally->skillUses.empty());
    engine::Destroy(ally->gameObject());
    host_.Step();
  }
  // At the skill's own evolution the skill is there.
  TestAlly* ally = MakeAlly<TestAlly>();
  // Evolution 3 for a skill that asks for 3: the limit includes its own value. It is ready after 4
  // ÷ 2 = 2 s.
  ally->SetAlliesHero(AllyRecord(1.0f, 3, 4.0f, 3), true);
  host_.Advance(2.1);
  EXPECT_TRUE(ally->canUsedSkill);
}

// A stun holds back normal attacks but not the skill. The 30 s stun covers both uses: the
// automatic one at 7 s and the tap after the next cool-down ends at 11 s.
TEST_F(SkillCycleTest, AStunnedAllysSkillStillComesReadyAndFires) {
  TestAlly* ally = CyclingAlly();
  ally->StunHero(30.0f);
  RunUntil(7.1);
  ASSERT_EQ(ally->skillUses.size(), 1u);  // the automatic use
  RunUntil(11.1);
  ASSERT_TRUE(ally->canUsedSkill);
  TapAt(kAllyAt);
  EXPECT_EQ(ally->skillUses.size(), 2u);
  EXPECT_EQ(ally->CurHeroStatus(), MainHeroStatus::TiedUp);
}

// The old cycle must be stopped, or it would make the skill ready at 2 s; the new one is due at
// 1.5 + 10 ÷ 2 = 6.5 s.
TEST_F(SkillCycleTest, ANewSetUpRestartsTheCycle) {
  TestAlly* ally = CyclingAlly();
  RunUntil(1.5);
  ally->SetAlliesHero(AllyRecord(1.0f, 1, 10.0f), true);
  RunUntil(2.5);  // the first cycle would have been ready at 2 s
  EXPECT_FALSE(ally->canUsedSkill);
  RunUntil(6.6);  // the new one waits half of 10 s from 1.5 s
  EXPECT_TRUE(ally->canUsedSkill);
}

// ---- Buffs.

TEST_F(SupportHeroInGameControllerTest, AnActiveMainHeroBuffEndsAfterItsStoredDurationAndAPassiveOneStays) {
  TestAlly* ally = ReadyAlly(2.0f);
  // The stats go from 2 to 4 attacks a second and from 100 to 150 damage, and `shootInterval` has
  // to follow at both ends: 0.5 s to 0.25 s and back.
  auto active = RateBuff(SkillKind::Active, 100.0f, 2.0f);
  active->lvUpDuaration = 1.0f;
  active->level = 3;  // the skill's own bundle would last 4 s; the buff keeps to the record's 2 s
  active->inreaseDamage = 50.0f;

  ally->BulfFromMainHeroSkill(active);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 4.0f);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().damage, testing::kAllyDamage * 1.5f);
  EXPECT_FLOAT_EQ(ally->shootInterval, 0.25f);
  host_.Advance(1.9);
  EXPECT_FLOAT_EQ(ally->shootInterval, 0.25f);
  host_.Advance(0.2);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 2.0f);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().damage, testing::kAllyDamage);
  EXPECT_FLOAT_EQ(ally->shootInterval, 0.5f);

  // The passive buff carries a duration of 2 s too, yet it is still there after 30 s: its kind
  // overrules the duration.
  ally->BulfFromMainHeroSkill(RateBuff(SkillKind::Passive, 100.0f, 2.0f));
  host_.Advance(30.0);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 4.0f);
  EXPECT_FLOAT_EQ(ally->shootInterval, 0.25f);
}

// In an own buff `atkRate` is a percentage and `damage` a plain amount: the first gives 2 × 2 = 4
// and 100 + 50 = 150, the second 2 × 1.5 = 3 and 100 + 20 = 120. Stacked damage would have read
// 170.
TEST_F(SupportHeroInGameControllerTest, ASecondOwnBuffReplacesTheFirstAtOnce) {
  TestAlly* ally = ReadyAlly(2.0f);
  HeroDataModel first;
  first.atkRate = 100.0f;
  first.damage = 50.0f;
  first.duration = 3.0f;
  HeroDataModel second;
  second.atkRate = 50.0f;
  second.damage = 20.0f;
  second.duration = 2.0f;

  ally->UsedSkillBulf(first);
  EXPECT_TRUE(ally->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 4.0f);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().damage, 150.0f);
  EXPECT_FLOAT_EQ(ally->shootInterval, 0.25f);
  host_.Advance(1.0);

  ally->UsedSkillBulf(second);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 3.0f);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().damage, 120.0f);
  EXPECT_NEAR(ally->shootInterval, 1.0f / 3.0f, 1e-6f);
  host_.Advance(1.9);  // past the first buff's end: it is gone already and ends nothing
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 3.0f);
  // The second buff's 2 s count from its own start, 1 s after the first, and have now run out.
  host_.Advance(0.2);
  EXPECT_FALSE(ally->isUsedBulfSkill);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().atkRate, 2.0f);
  EXPECT_FLOAT_EQ(ally->GetHeroDataModel().damage, 100.0f);
  EXPECT_FLOAT_EQ(ally->shootInterval, 0.5f);
}

TEST_F(SupportHeroInGameControllerTest, PlayCoroutineRunsTheActionOnceAfterItsDelay) {
  TestAlly* ally = MakeAlly<TestAlly>();
  int runs = 0;
  ally->PlayCoroutine(0.5f, [&runs] { ++runs; });
  host_.Advance(0.45);
  EXPECT_EQ(runs, 0);
  host_.Advance(0.1);
  EXPECT_EQ(runs, 1);
  // A long further wait shows that the action is not repeated.
  host_.Advance(2.0);
  EXPECT_EQ(runs, 1);
}

// The record is shared between the two allies, but the calculator is not. A bundle still pointing
// at the original's calculator would tie the copy's stats to the other ally.
TEST_F(SupportHeroInGameControllerTest, ACopyOfASetUpAllyFightsWithItsOwnCalculator) {
  TestAlly* ally = ReadyAlly(4.0f);
  GameObject* copy = engine::Instantiate(ally->gameObject());
  auto* twin = copy->GetComponent<TestAlly>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->curHero, ally->curHero);
  EXPECT_FLOAT_EQ(twin->shootInterval, 0.25f);
  EXPECT_NE(twin->_heroData.get(), ally->_heroData.get());
  EXPECT_EQ(twin->GetHeroDataModel().GetHeroData(), twin->_heroData.get());
  EXPECT_FLOAT_EQ(twin->GetHeroDataModel().damage, testing::kAllyDamage);
}

}  // namespace
}  // namespace game::heroes
