// An enemy at the castle: its blows, its attack animation, stuns, the lava trap, the bosses' heals and
// boosts, and its death.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "game/battle/BattleTemplates.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBulf.h"
#include "game/enemies/EnemyTestField.h"

namespace game::enemies {
namespace {

using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;

/// Where an enemy stands when it touches the wall (whose top is at y −6; the castle's position is
/// at y −8, 2.25 below).
constexpr float kAtWall = -5.75f;

/// An enemy that counts the calls at the start and the end of its stuns.
class CountingEnemy : public engine::ComponentOf<CountingEnemy, Enemy> {
 public:
  // The hook runs when a stun begins and again when it ends, so one complete stun counts as two
  // calls.
  void EnemyHadStun() override { ++stunCalls; }
  int stunCalls = 0;
};

constexpr const char* kCountingEnemy = "FieldCountingEnemy";

// Common ground for the tests below: a battle field with a castle, plus the means to measure what
// the castle has lost. Most attack tests begin with StrikingEnemy, so the times they advance are
// counted from the first blow rather than from the spawn. The parameterised fixtures derive from
// this class to use the same helpers.
class EnemyAttackTest : public ::testing::Test {
 protected:
  EnemyAttackTest() { field_.RegisterEnemyTemplate<CountingEnemy>(kCountingEnemy, true); }

  /// Lets the castle stand; its losses count from then on.
  battle::CastleIngameController* Castle() {
    battle::CastleIngameController* castle = field_.ReadyCastle();
    // The baseline is taken once the castle is ready. Until Castle() has run, start_ is 0 and
    // Lost() has no meaning.
    start_ = castle->curBlood;
    return castle;
  }

  // Total hit points lost since Castle() was called, not since the last check, so expected values
  // add up from blow to blow.
  float Lost() const { return start_ - field_.castle()->curBlood; }

  /// An enemy put against the wall; returns once its first blow has landed.
  Enemy* StrikingEnemy(const EnemySetup& setup) {
    // The castle has to stand and its baseline be recorded before the spawn, or the first blow
    // would be missing from the count.
    Castle();
    Enemy* enemy = field_.Spawn({0.0f, kAtWall}, setup);
    // Stops at the step in which the loss first appears, giving up after ten. The set-up therefore
    // needs a damage and an attack rate above 0.
    for (int i = 0; i < 10 && Lost() == 0.0f; ++i) field_.Step();
    EXPECT_FLOAT_EQ(setup.damage, Lost()) << "no blow on contact";
    return enemy;
  }

  /// The skeleton's track 0 from the playing entry through its queue.
  static std::vector<std::string> Track(const Enemy* enemy) {
    std::vector<std::string> names;
    // Follows the links from the current entry, so the names come out in playing order and an
    // empty track gives an empty list.
    for (auto entry = enemy->skeletonAnimation->state()->GetCurrent(0); entry; entry = entry->Next())
      names.push_back(entry->AnimationName());
    return names;
  }

  EnemyField field_;
  float start_ = 0.0f;
};

TEST_F(EnemyAttackTest, AnEnemyAtTheCastleStrikesOnContactAndThenOnceAnInterval) {
  // A rate of 0.5 means one blow every 1 / 0.5 = 2 seconds. After the blow on contact, nothing
  // lands by 1.9 s, the second blow has landed by 2.1 s and the third by 4.1 s.
  Enemy* enemy = StrikingEnemy({.speed = 8.0f, .damage = 40.0f, .atkRate = 0.5f});
  EXPECT_FALSE(enemy->_moveObj->enabled);
  EXPECT_EQ(Enemy::EnemyStatus::Attack, enemy->enemyStatus);
  field_.Advance(1.9);
  EXPECT_FLOAT_EQ(40.0f, Lost());
  field_.Advance(0.2);
  EXPECT_FLOAT_EQ(80.0f, Lost());
  field_.Advance(2.0);
  EXPECT_FLOAT_EQ(120.0f, Lost());
}

TEST_F(EnemyAttackTest, ABlowIsWorthTheRecordsDamageWhenItLands) {
  Enemy* enemy = StrikingEnemy({.blood = 100.0f, .speed = 8.0f, .damage = 40.0f, .atkRate = 0.5f});
  enemy->blood = 50.0f;
  // With 0 percent the boost heals nothing but still doubles the damage, 40 to 80, and writes the
  // speed of 8 into the record's extra high speed.
  enemy->BulfAll(0.0f);
  EXPECT_FLOAT_EQ(80.0f, enemy->_curEnemy->damage);
  EXPECT_FLOAT_EQ(8.0f, enemy->_curEnemy->extraHighSpeed);
  field_.Advance(2.1);
  // The blow uses the damage found in the record when it lands, so the boost counts although the
  // interval had already begun.
  EXPECT_FLOAT_EQ(40.0f + 80.0f, Lost());
  // A boost of 50 is a percentage: the castle loses 80 × 1.5 = 120 on the next blow.
  EnemyBulf::GetInstance()->damageBulf = 50.0f;  // the castle adds the global boost
  field_.Advance(2.0);
  EXPECT_FLOAT_EQ(40.0f + 80.0f + 120.0f, Lost());
}

// A status that stops the blows, and whether the test afterwards puts the battle back into play.
struct StopCase {
  battle::GameStatus status;
  bool resumes;
};

class AttackStopTest : public EnemyAttackTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(AttackStopTest, NoBlowLandsWhileTheBattleIsNotInPlay) {
  StrikingEnemy({.damage = 40.0f, .atkRate = 0.5f});
  field_.Advance(1.0);
  field_.game()->gameStatus = GetParam().status;
  // The status changes 1 s into a 2 s interval, so this advance crosses the moment at which the
  // second blow was due.
  field_.Advance(1.2);  // past the end of the interval that began in Play
  EXPECT_FLOAT_EQ(40.0f, Lost());
  field_.Advance(4.0);
  EXPECT_FLOAT_EQ(40.0f, Lost());
  if (!GetParam().resumes) return;

  field_.game()->gameStatus = battle::GameStatus::Play;
  // The phase of the attack cycle after the pause is left open. In 4.1 s one or two blows may
  // land, which allows a total loss between 80 and 120.
  field_.Advance(4.1);
  EXPECT_GE(Lost(), 80.0f);
  EXPECT_LE(Lost(), 120.0f);
}

INSTANTIATE_TEST_SUITE_P(Stops, AttackStopTest,
                         ::testing::Values(StopCase{battle::GameStatus::Pause, true},
                                           StopCase{battle::GameStatus::Win, false}),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                           return info.param.status == battle::GameStatus::Pause ? "Pause" : "Win";
                         });

TEST_F(EnemyAttackTest, AStunnedEnemyDealsNoBlowAtTheEndOfItsInterval) {
  Enemy* enemy = StrikingEnemy({.damage = 40.0f, .atkRate = 0.5f});
  field_.Advance(1.0);
  // The stun covers 1.0 s to 2.5 s, and the interval ends inside it at 2.0 s, so that blow is
  // dropped. Exactly one more lands in the two seconds checked next.
  enemy->EnemyStun(1.5f);
  field_.Advance(1.2);
  EXPECT_FLOAT_EQ(40.0f, Lost());
  field_.Advance(2.0);
  EXPECT_FLOAT_EQ(80.0f, Lost());
}

TEST_F(EnemyAttackTest, AnEnemyWithoutAnAttackRateNeverStrikes) {
  Castle();
  // With a rate of 0 there is no finite interval: 1 / 0 would be infinite. The enemy still stops
  // at the wall, but it never strikes, and its animation speed must remain a finite number.
  Enemy* enemy = field_.Spawn({0.0f, kAtWall}, {.damage = 40.0f, .atkRate = 0.0f});
  field_.Advance(5.0);
  EXPECT_FLOAT_EQ(0.0f, Lost());
  EXPECT_FALSE(enemy->_moveObj->enabled);
  EXPECT_TRUE(std::isfinite(enemy->skeletonAnimation->timeScale));
}

TEST_F(EnemyAttackTest, ADeadEnemyStrikesNoMore) {
  Enemy* enemy = StrikingEnemy({.damage = 40.0f, .atkRate = 0.5f});
  field_.Advance(0.5);
  // Death comes in the middle of an interval; the five seconds after it would otherwise hold two
  // more blows.
  enemy->EnemyDie({0.0f, 0.0f});
  field_.Advance(5.0);
  EXPECT_FLOAT_EQ(40.0f, Lost());
}

/// How the enemy gets away from the wall after its first blow.
enum class Away { Push, Place };

// One way of leaving the wall and the expected outcome: walking on, or staying and striking again.
struct AwayCase {
  bool boss;
  Away how;
  float amount;  // the push, or the new height
  bool walksOn;
};

class AttackAwayTest : public EnemyAttackTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(AttackAwayTest, AnEnemyTwoAndAHalfOrMoreAboveTheCastleWalksOnUnlessItIsABoss) {
  const AwayCase& c = GetParam();
  Enemy* enemy = StrikingEnemy({.damage = 40.0f,
                                .atkRate = 0.5f,
                                .enemyType = c.boss ? data::EnemyType::Boss : data::EnemyType::Knight});
  field_.Advance(0.2);
  if (c.how == Away::Push)
    enemy->FalbackWithSpace(c.amount);
  else
    EnemyField::Place(enemy, {0.0f, c.amount});
  // Together with the 0.2 s before the move this passes the end of the 2 s interval, where the
  // enemy either strikes again or sets off.
  field_.Advance(2.0);
  if (c.walksOn) {
    EXPECT_FLOAT_EQ(40.0f, Lost());
    EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);
    EXPECT_TRUE(enemy->_moveObj->enabled);
    // Four further seconds would hold two blows if the attack were still running in the
    // background.
    field_.Advance(4.0);
    EXPECT_FLOAT_EQ(40.0f, Lost());
  } else {
    EXPECT_FLOAT_EQ(80.0f, Lost());
  }
}

// The pushes are fractions that a float holds exactly, so 2.25 + 0.25 lands precisely on the limit
// of 2.5. Of the placed enemies, the ordinary one stands 3 above the castle, the bosses 2.5 and 4.
INSTANTIATE_TEST_SUITE_P(Away, AttackAwayTest,
                         ::testing::Values(AwayCase{false, Away::Push, 0.25f, true},    // 2.5 exactly
                                           AwayCase{false, Away::Push, 0.125f, false},  // 2.375
                                           AwayCase{false, Away::Place, -5.0f, true},
                                           AwayCase{true, Away::Place, -5.5f, false},
                                           AwayCase{true, Away::Place, -4.0f, false}));

// The expected speed is the larger of 1 and attackSeconds × atkRate: the animation is hurried when
// it is longer than the interval but never slowed down.
struct AnimationCase {
  float attackSeconds;
  float atkRate;
  float timeScale;
};

class AttackAnimationTest : public EnemyAttackTest, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(AttackAnimationTest, TheAttackAnimationIsSpedUpToFitTheIntervalAndFollowedByIdle) {
  const AnimationCase& c = GetParam();
  // The length in tenths of a second is part of the name (1.5 gives FieldAttack15), so skeletons
  // of different lengths do not replace each other.
  const std::string kind = "FieldAttack" + std::to_string(static_cast<int>(c.attackSeconds * 10.0f));
  EnemyField::RegisterSkeleton(kind, c.attackSeconds);
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.atkRate = c.atkRate});
  enemy->skeletonAnimation->SetSkeletonData(kind);
  enemy->EnemyMove();  // walking, as an enemy reaching the castle is
  // Looping is turned off beforehand so that the check below shows the attack turning it on.
  enemy->skeletonAnimation->loop = false;
  enemy->EnemyAttack();
  EXPECT_EQ(Enemy::EnemyStatus::Attack, enemy->enemyStatus);
  EXPECT_TRUE(enemy->skeletonAnimation->loop);
  EXPECT_FLOAT_EQ(c.timeScale, enemy->skeletonAnimation->timeScale);
  const auto track = Track(enemy);
  // Only the last two entries matter; the walk started above may still be ahead of them in the
  // track.
  ASSERT_GE(track.size(), 2u);
  EXPECT_EQ("attack", track[track.size() - 2]);
  EXPECT_EQ("idle", track.back());
}

INSTANTIATE_TEST_SUITE_P(Animations, AttackAnimationTest,
                         ::testing::Values(AnimationCase{1.5f, 1.0f, 1.5f}, AnimationCase{0.5f, 1.0f, 1.0f},
                                           AnimationCase{1.5f, 0.5f, 1.0f}, AnimationCase{1.5f, 2.0f, 3.0f},
                                           // No attack rate: no interval to fit into.
                                           AnimationCase{1.5f, 0.0f, 1.0f}));

TEST_F(EnemyAttackTest, AStunFreezesBodyAndWalkForItsTime) {
  Enemy* enemy = field_.Spawn({0.0f, 6.0f}, {.speed = 16.0f}, kCountingEnemy);
  auto* counting = static_cast<CountingEnemy*>(enemy);
  field_.Step(2);
  // At speed 16 the walk animation runs at twice the normal rate. The stun has to bring back this
  // 2, not a plain 1.
  ASSERT_FLOAT_EQ(2.0f, enemy->skeletonAnimation->timeScale);
  enemy->EnemyStun(1.0f);
  EXPECT_TRUE(enemy->isStun);
  EXPECT_TRUE(enemy->stunObj->activeSelf());
  EXPECT_FLOAT_EQ(0.0f, enemy->skeletonAnimation->timeScale);
  EXPECT_FALSE(enemy->_moveObj->isMove);
  EXPECT_FALSE(enemy->footDust->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(10.0f, enemy->footDust->bursts[0].repeatInterval);
  EXPECT_EQ(1, counting->stunCalls);
  // The stun is a flag beside the status: the enemy still counts as moving while it is held.
  EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);

  const float heldAt = EnemyField::Position(enemy).y;
  field_.Advance(0.9);
  EXPECT_FLOAT_EQ(heldAt, EnemyField::Position(enemy).y);
  // Now 1.1 s have passed since the stun began, just beyond its 1 s.
  field_.Advance(0.2);
  EXPECT_FALSE(enemy->isStun);
  EXPECT_FALSE(enemy->stunObj->activeSelf());
  EXPECT_FLOAT_EQ(2.0f, enemy->skeletonAnimation->timeScale);
  EXPECT_TRUE(enemy->_moveObj->isMove);
  EXPECT_EQ(2, counting->stunCalls);
  const float freedAt = EnemyField::Position(enemy).y;
  field_.Advance(0.5);
  // The walk resumes at its old pace: speed 16 covers 1.6 units a second, so 0.8 downwards in half
  // a second.
  EXPECT_NEAR(freedAt - 0.8f, EnemyField::Position(enemy).y, 1e-4f);
}

TEST_F(EnemyAttackTest, AStunRestartedWhileOneRunsLastsFromTheRestartAndEndsAtNormalRate) {
  Enemy* enemy = field_.Spawn({0.0f, 6.0f}, {.speed = 16.0f});
  field_.Step(2);
  enemy->EnemyStun(1.0f);
  field_.Advance(0.5);
  enemy->EnemyStun(1.0f);
  // At 1.2 s the first stun would have ended, at 1.0 s, but the second, started at 0.5 s, lasts
  // until 1.5 s. The next check at 1.6 s finds the enemy free.
  field_.Advance(0.7);
  EXPECT_TRUE(enemy->isStun);
  field_.Advance(0.4);
  EXPECT_FALSE(enemy->isStun);
  // The rate ends at 1 here, although the same speed of 16 gives 2 after a stun that was not
  // restarted.
  EXPECT_FLOAT_EQ(1.0f, enemy->skeletonAnimation->timeScale);
}

TEST_F(EnemyAttackTest, OnlyTheBossStunStunsABoss) {
  Enemy* boss = field_.Spawn({0.0f, 6.0f}, {.speed = 10.0f, .enemyType = data::EnemyType::Boss});
  field_.Step(2);
  // On a boss the ordinary stun is ignored completely: neither the flag nor the marker appears.
  boss->EnemyStun(1.0f);
  EXPECT_FALSE(boss->isStun);
  EXPECT_FALSE(boss->stunObj->activeSelf());
  boss->BossStun(1.0f);
  EXPECT_TRUE(boss->isStun);
  EXPECT_TRUE(boss->stunObj->activeSelf());
  field_.Advance(1.1);
  EXPECT_FALSE(boss->isStun);
}

// The enemy's state before the lava touches it, and the hit points it should lose. Starting hit
// points are 1000 in each case.
struct LavaCase {
  float blood;
  float armor;
  bool boss;
  float shield;
  float damageDebuf;
  float areaArmor;
  float lost;
};

class LavaTest : public EnemyAttackTest, public ::testing::WithParamInterface<LavaCase> {};

TEST_P(LavaTest, TheLavaTakesItsShareOfTheStartingHitPointsThroughArmourAndShield) {
  const LavaCase& c = GetParam();
  EnemyBulf::GetInstance()->damageDebuf = c.damageDebuf;
  Enemy* enemy =
      field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f,
                                  .armor = c.armor,
                                  .enemyType = c.boss ? data::EnemyType::Boss : data::EnemyType::Knight});
  // Set after the spawn, so the current hit points can differ from the starting ones on which the
  // lava's share is based.
  enemy->blood = c.blood;
  enemy->shield = c.shield;
  // Area armour reaches the enemy as an entry in its buff list, separate from the armour in its
  // own record.
  if (c.areaArmor > 0.0f)
    enemy->_listBuff.push_back(
        BuffInfo{.EnemyId = 1, .ValueType = BuffValueType::PureValue, .BuffValue = c.areaArmor});
  // Drops texts left from earlier, so that the single text found below must come from the lava.
  EnemyField::ClearTexts();
  // The share is (9 − 7) × 0.5 / 100 = 0.01, which is 10 of the 1000 starting hit points before
  // any reduction.
  enemy->AttackByLarvaTrap((9 - 7) * 0.5f / 100.0f);  // castle level 9
  EXPECT_NEAR(c.blood - c.lost, enemy->blood, 1e-3f);
  const auto texts = EnemyField::Texts();
  ASSERT_EQ(1u, texts.size());
  // The whole points of the loss (a hair under a whole number shows the one below).
  EXPECT_NEAR(c.lost, std::stof(texts[0].label), 1.0f) << texts[0].label;
  // Converting the label to an integer and back leaves it unchanged, so it shows no decimals, sign
  // or padding.
  EXPECT_EQ(texts[0].label, std::to_string(std::stoi(texts[0].label)));
  EXPECT_EQ(field_.colors().EnemyHitColor, EnemyField::SkeletonColor(enemy));
  EXPECT_FALSE(enemy->heathObj->activeSelf());  // the bar is left as it was
  EXPECT_FLOAT_EQ(EnemyField::kBarWidth, enemy->heathSprite->size.x);
}

// Armour of 100 divides the 10 by 1.5, whether it is the enemy's own or comes from an area. A boss
// takes a fifth, a shield of 0.5 halves the loss, and a global damage debuff of 50 changes
// nothing. An enemy already down to 400 still loses 10, because the share is taken from the
// starting 1000.
INSTANTIATE_TEST_SUITE_P(Lava, LavaTest,
                         ::testing::Values(LavaCase{1000, 0, false, 0, 0, 0, 10.0f},
                                           LavaCase{1000, 100, false, 0, 0, 0, 10.0f / 1.5f},
                                           LavaCase{1000, 0, true, 0, 0, 0, 2.0f},
                                           LavaCase{1000, 100, true, 0, 0, 0, 2.0f / 1.5f},
                                           LavaCase{1000, 0, false, 0.5f, 0, 0, 5.0f},
                                           LavaCase{1000, 0, false, 0, 50, 0, 10.0f},
                                           LavaCase{400, 0, false, 0, 0, 0, 10.0f},
                                           LavaCase{1000, 0, false, 0, 0, 100, 10.0f / 1.5f}));

TEST_F(EnemyAttackTest, TheLavaKillsAWeakEnemyAndLeavesADeadOneAlone) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 1000.0f});
  int deaths = 0;
  enemy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  enemy->blood = 5.0f;
  // A share of 0.01 of 1000 takes 10, more than the 5 hit points left.
  enemy->AttackByLarvaTrap(0.01f);
  EXPECT_EQ(1, deaths);
  EXPECT_EQ(Enemy::EnemyStatus::Die, enemy->enemyStatus);
  EXPECT_FALSE(enemy->GetCollider()->enabled);
  EXPECT_FALSE(enemy->_moveObj->enabled);
  const float after = enemy->blood;
  // A second touch must neither lower the hit points further nor raise the death event again.
  enemy->AttackByLarvaTrap(0.01f);
  EXPECT_FLOAT_EQ(after, enemy->blood);
  EXPECT_EQ(1, deaths);
}

struct HealCase {
  float blood;
  float percent;
  float healed;
};

class HealTest : public EnemyAttackTest, public ::testing::WithParamInterface<HealCase> {};

// The percentage applies to the 100 starting hit points, not to the current ones: 50 + 30 = 80,
// while 90 + 30 is cut to 100. The bar is resized to match but stays hidden.
TEST_P(HealTest, AHealRestoresAShareOfTheStartingHitPointsUpToThem) {
  const HealCase& c = GetParam();
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 100.0f});
  enemy->blood = c.blood;
  enemy->RecoverHP(c.percent);
  EXPECT_FLOAT_EQ(c.healed, enemy->blood);
  EXPECT_FLOAT_EQ(EnemyField::kBarWidth * c.healed / 100.0f, enemy->heathSprite->size.x);
  EXPECT_FALSE(enemy->heathObj->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Heals, HealTest,
                         ::testing::Values(HealCase{90.0f, 30.0f, 100.0f}, HealCase{50.0f, 30.0f, 80.0f},
                                           HealCase{10.0f, 0.0f, 10.0f}, HealCase{100.0f, 10.0f, 100.0f}));

TEST_F(EnemyAttackTest, TheBoostHealsLikeAHealAndSetsTheHighSpeedForTheNextSetUp) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 100.0f, .speed = 8.0f, .damage = 30.0f});
  enemy->blood = 50.0f;
  enemy->BulfAll(30.0f);
  EXPECT_FLOAT_EQ(80.0f, enemy->blood);
  EXPECT_FLOAT_EQ(60.0f, enemy->_curEnemy->damage);
  EXPECT_FLOAT_EQ(8.0f, enemy->_curEnemy->extraHighSpeed);
  // The extra speed so far exists only in the record; the mover keeps its 8 until the enemy is set
  // up again.
  EXPECT_FLOAT_EQ(8.0f, enemy->_moveObj->HighSpeed);
  enemy->SetEnemy(enemy->_curEnemy);
  // Setting up from the same record adds the extra speed: 8 + 8 = 16.
  EXPECT_FLOAT_EQ(16.0f, enemy->_moveObj->HighSpeed);
}

TEST_F(EnemyAttackTest, DestroyingAnEnemyKillsItAtOnce) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 500.0f});
  int deaths = 0;
  enemy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  enemy->DestroyEnemy();
  // Unlike a direct EnemyDie, which leaves the hit points alone, this path sets them to 0. It
  // still raises the death event exactly once.
  EXPECT_FLOAT_EQ(0.0f, enemy->blood);
  EXPECT_EQ(Enemy::EnemyStatus::Die, enemy->enemyStatus);
  EXPECT_EQ(1, deaths);
}

// Picks out the death effects by their template name, so other effects on the field do not disturb
// the counts.
std::vector<engine::GameObject*> DeathEffects() {
  std::vector<engine::GameObject*> effects;
  for (engine::GameObject* effect : EnemyField::Effects())
    if (effect->name == battle::BattleTemplates::kEnemyDie) effects.push_back(effect);
  return effects;
}

TEST_F(EnemyAttackTest, TheDeathRunsOnceFadesTheBodyLeavesAnEffectAndStopsEverything) {
  Enemy* enemy = field_.SpawnSeen({1.0f, 3.0f}, {.blood = 1000.0f});
  std::vector<Enemy*> dead;
  enemy->OnEnemyDieing += [&dead](Enemy* e) { dead.push_back(e); };
  // The enemy is given a shortened bar, a stun marker, an armour icon and a running burn, so that
  // each part of the clean-up has something visible to undo.
  enemy->heathSprite->size.x = 0.4f;
  enemy->stunObj->SetActive(true);
  enemy->_buffController->ShowArmorBuff();
  enemy->_listDebuff.push_back(
      Debuff{.DebuffType = Debuff::Type::Burn, .DamagePerSecond = 30.0f, .TempTimeCounterTotal = 3.0f});
  const Vector2 at = EnemyField::Position(enemy);

  enemy->EnemyDie({0.0f, 0.0f});
  // The second call has to do nothing: one event and one effect are expected below.
  enemy->EnemyDie({0.0f, 0.0f});

  ASSERT_EQ(1u, dead.size());
  EXPECT_EQ(enemy, dead[0]);
  EXPECT_EQ(Enemy::EnemyStatus::Die, enemy->enemyStatus);
  // The body is frozen in its pose first; the die animation, running at normal speed, is only
  // checked 0.3 s later.
  EXPECT_FLOAT_EQ(0.0f, enemy->skeletonAnimation->timeScale);
  const engine::Color faded = EnemyField::SkeletonColor(enemy);
  EXPECT_FLOAT_EQ(1.0f, faded.r);
  EXPECT_FLOAT_EQ(1.0f, faded.g);
  EXPECT_FLOAT_EQ(1.0f, faded.b);
  // Only the transparency changes in the fade; the three colour channels stay at full.
  EXPECT_NEAR(0.15f, faded.a, 0.005f);
  EXPECT_FLOAT_EQ(EnemyField::kBarWidth, enemy->heathSprite->size.x);
  EXPECT_FALSE(enemy->footDust->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(10.0f, enemy->footDust->bursts[0].repeatInterval);
  EXPECT_FALSE(enemy->_shadow->activeSelf());
  EXPECT_FALSE(enemy->_buffController->_armorIcon->activeSelf());
  auto effects = DeathEffects();
  ASSERT_EQ(1u, effects.size());
  EXPECT_FLOAT_EQ(at.x, effects[0]->transform()->position().x);
  EXPECT_FLOAT_EQ(at.y, effects[0]->transform()->position().y);

  field_.Advance(0.3);
  EXPECT_EQ("die", enemy->skeletonAnimation->AnimationName());
  EXPECT_FALSE(enemy->skeletonAnimation->loop);
  EXPECT_FLOAT_EQ(1.0f, enemy->skeletonAnimation->timeScale);
  EXPECT_FALSE(enemy->stunObj->activeSelf());
  EXPECT_FLOAT_EQ(at.y, EnemyField::Position(enemy).y);  // a death from no direction stays put

  // The effect is still present 1.8 s after the death and gone at 2.1 s.
  field_.Advance(1.5);
  EXPECT_EQ(1u, DeathEffects().size());
  field_.Advance(0.3);
  EXPECT_TRUE(DeathEffects().empty());
  // The update routine died with it: the burn never ticked.
  EXPECT_FLOAT_EQ(1000.0f, enemy->blood);
  ASSERT_EQ(1u, dead.size());
}

TEST_F(EnemyAttackTest, AnEnemyNobodyListensToDiesQuietly) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f}, {.blood = 10.0f}, EnemyField::kBareEnemy);
  // Raising the event with no listeners must be harmless, both directly here and through the real
  // death below.
  enemy->OnEnemyDieing.Raise(enemy);
  heroes::HeroDataModel hero;
  hero.damage = 50.0f;
  // A hit of 50 against 10 hit points kills at once.
  enemy->AttachByHero(&hero, {0.0f, 1.0f}, false, false);
  EXPECT_EQ(Enemy::EnemyStatus::Die, enemy->enemyStatus);
  // Runs on past the animation and the effect's end, so the later stages of a death are covered
  // without listeners too.
  field_.Advance(2.5);
}

TEST_F(EnemyAttackTest, TheTintCallsSetTheSkeletonsColour) {
  Enemy* enemy = field_.Spawn({0.0f, 3.0f});
  const engine::Color blue = engine::Color::FromBytes(10, 20, 200);
  enemy->SetTintColor(blue);
  EXPECT_EQ(blue, EnemyField::SkeletonColor(enemy));
  const engine::Color black = engine::Color::FromBytes(0, 0, 0);
  // Both calls end up in the same skeleton colour, so the later one replaces the earlier.
  enemy->SetTintBlackColor(black);
  EXPECT_EQ(black, EnemyField::SkeletonColor(enemy));
}

}  // namespace
}  // namespace game::enemies
