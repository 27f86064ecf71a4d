// The lizard rider's dodge, the gargoyle's rage and the ghoul's skill-proof hide: their own skill and
// projectile hits against the base ones, and the hits they leave to the base.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/HeroStatManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyKindTemplate.h"
#include "game/enemies/EnemyTemplateModel.h"
#include "game/enemies/EnemyTestField.h"
#include "game/enemies/kinds/OwnHitIntakeKinds.h"
#include "game/services/JsonMapping.h"

namespace game::enemies {
namespace {

using Effect = data::AdditionPassiveEffect::AdditionAttackEffect;
using engine::Vector2;
using testing::EnemyField;
using testing::EnemySetup;

// Template names the three kinds are registered under. Spawn maps a Kind back to one of them, so a
// new kind needs a name here, a registration in the fixture's constructor and a branch in Spawn.
constexpr const char* kRider = "FieldLizardRider";
constexpr const char* kGargoyle = "FieldGargoyle";
constexpr const char* kGhoul = "FieldGhoul";

/// The kinds with their own hit intake, and the base for comparison.
enum class Kind { Base, Rider, Gargoyle, Ghoul };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Base:
      return "base";
    case Kind::Rider:
      return "lizard rider";
    case Kind::Gargoyle:
      return "gargoyle";
    case Kind::Ghoul:
      return "ghoul";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point at a newly added kind.
  return "?";
}

/// Which way a hero's hit reaches the enemy.
enum class Way { Skill, Projectile, SkillProjectile, Passive };

const char* WayName(Way way) {
  switch (way) {
    case Way::Skill:
      return "skill";
    case Way::Projectile:
      return "projectile";
    case Way::SkillProjectile:
      return "projectile flagged as a skill";
    case Way::Passive:
      return "passive";
  }
  return "?";
}

/// A passive worth its whole share of the damage, with an extra effect that only lets it through.
data::CharacterPassive PlainPassive(Effect type = Effect::Critical) {
  // The share of 100 percent makes the expected loss equal the damage passed in: 100 of damage
  // costs an unarmoured, undefended enemy 100 hit points. Callers pass Effect::Burn when they need
  // a passive that leaves a debuff behind.
  data::CharacterPassive passive;
  passive.BaseHeroDamagePercent = 100.0f;
  passive.AdditionEffect.Type = type;
  passive.AdditionEffect.AValue1 = 3.0f;
  return passive;
}

// Sends one hit through the entry point that belongs to `way`. A plain skill hit takes no
// direction, so `direction` is dropped there. A passive takes only the hero's damage, so chances,
// stun, slow and push set on `hero` don't reach the enemy that way.
void Hit(Enemy* enemy, Way way, const heroes::HeroDataModel& hero, Vector2 direction = {0.0f, 1.0f}) {
  switch (way) {
    case Way::Skill:
      enemy->AttachByHero(&hero, true);
      break;
    case Way::Projectile:
      enemy->AttachByHero(&hero, direction, false, false);
      break;
    case Way::SkillProjectile:
      // Differs from the plain projectile only in the third argument, the skill flag. A
      // skill-proof ghoul tells the two apart by it.
      enemy->AttachByHero(&hero, direction, true, false);
      break;
    case Way::Passive:
      enemy->TakeDamage(data::DamageType::Physic, hero.damage, direction, PlainPassive(), "test");
      break;
  }
}

// The total belongs to a shared manager and keeps growing, so tests read it before and after a hit
// and compare the difference.
int64_t HeroDamageTotal() { return battle::HeroStatManager::GetInstance()->totolDamage; }

/// The battle field with templates of the three kinds (every part present) beside the base's.
class OwnHitIntakeTest : public ::testing::Test {
 protected:
  // The templates have to be registered before the first Spawn, which looks them up by name. The
  // fixed seed makes the dodge and critical rolls repeat from run to run, so the tests that count
  // shares give the same result each time.
  OwnHitIntakeTest() {
    field_.RegisterEnemyTemplate<EnemyLizardRider>(kRider, true);
    field_.RegisterEnemyTemplate<EnemyGargoyle>(kGargoyle, true);
    field_.RegisterEnemyTemplate<EnemyGhoul>(kGhoul, true);
    engine::Random::InitState(20240611);
  }

  /// An enemy of `kind` set up from `setup` at `at`; the rider never dodges unless told to.
  Enemy* Spawn(Kind kind, Vector2 at, const EnemySetup& setup, bool seen = false) {
    // Kind::Base falls through to the field's own enemy template, which lets one parameterised
    // test run the base and the three kinds through the same code.
    const char* name = kind == Kind::Rider      ? kRider
                       : kind == Kind::Gargoyle ? kGargoyle
                       : kind == Kind::Ghoul    ? kGhoul
                                                : EnemyField::kEnemy;
    Enemy* enemy = seen ? field_.SpawnSeen(at, setup, name) : field_.Spawn(at, setup, name);
    // The cast yields null for the other kinds, so only a rider is changed. Without this its
    // chance to dodge would make tests of landing hits depend on the random rolls. A test about
    // dodging has to set `_dodgePercent` after spawning, since this line overwrites what the
    // template gave.
    if (auto* rider = dynamic_cast<EnemyLizardRider*>(enemy)) rider->_dodgePercent = 0.0f;
    return enemy;
  }
  template <class K>
  K* SpawnAs(Vector2 at, const EnemySetup& setup, bool seen = false) {
    // Derives the Kind from the requested class, so the two can't disagree. Whatever is neither
    // the rider nor the gargoyle counts as the ghoul, so a fourth kind needs its own branch here.
    const Kind kind = std::is_same_v<K, EnemyLizardRider> ? Kind::Rider
                      : std::is_same_v<K, EnemyGargoyle>  ? Kind::Gargoyle
                                                          : Kind::Ghoul;
    K* enemy = dynamic_cast<K*>(Spawn(kind, at, setup, seen));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and can't be
    // used in a function that returns a pointer.
    EXPECT_NE(nullptr, enemy);
    return enemy;
  }

  /// A gargoyle of 1000 hit points down to 450 and raging.
  EnemyGargoyle* RagingGargoyle() {
    // The hit points are lowered directly instead of by hits, so no rage is used up on the way.
    // 450 of 1000 is below half, and the hit of 10 is far from lethal, so it starts the rage and
    // is swallowed: the hit points stay at 450.
    auto* gargoyle = SpawnAs<EnemyGargoyle>({0.0f, 3.0f}, {.blood = 1000.0f}, true);
    gargoyle->blood = 450.0f;
    heroes::HeroDataModel hero;
    hero.damage = 10.0f;
    Hit(gargoyle, Way::Skill, hero);
    EXPECT_TRUE(gargoyle->_ActiveImortal);
    EXPECT_FLOAT_EQ(450.0f, gargoyle->blood);
    return gargoyle;
  }

  // gtest builds a new fixture for each test, so every test and every parameter row gets its own
  // field.
  EnemyField field_;
};

// ---- The lizard rider's dodge.

struct DodgeCase {
  Way way;
};

// gtest finds PrintTo by the parameter's type and uses it in failure messages. Without it a case
// would be shown as raw bytes.
void PrintTo(const DodgeCase& c, std::ostream* os) { *os << WayName(c.way); }

// The parameter comes in through WithParamInterface because OwnHitIntakeTest already derives from
// ::testing::Test. Deriving from TestWithParam as well would bring in a second Test base.
class OwnHitIntakeDodgeTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(OwnHitIntakeDodgeTest, ALizardRiderLetsAboutSeventyInAHundredHitsThroughAndShowsDodgeForTheOthers) {
  // Enough hit points to outlast a thousand hits, yet below 2^24 (16,777,216), up to which a float
  // holds every whole number. A loss of 1 therefore stays visible and exact.
  auto* rider = SpawnAs<EnemyLizardRider>({0.0f, 3.0f}, {.blood = 1.0e7f});
  rider->_dodgePercent = 30.0f;
  heroes::HeroDataModel hero;
  hero.damage = 1.0f;
  constexpr int kHits = 1000;
  int through = 0;
  for (int i = 0; i < kHits; ++i) {
    // Emptied for each hit, so the single text expected after a dodge must come from this hit and
    // not from an earlier one.
    EnemyField::ClearTexts();
    const float before = rider->blood;
    Hit(rider, GetParam().way, hero);
    // A drop in hit points is the sign that the hit landed. Texts aren't checked in that case
    // because they depend on the way: a rider shows a number for a projectile but none for a
    // skill.
    if (rider->blood < before) {
      ++through;
      continue;
    }
    EXPECT_FLOAT_EQ(before, rider->blood);
    const auto texts = EnemyField::Texts();
    // ASSERT, because the lines below read texts[0].
    ASSERT_EQ(1u, texts.size()) << "hit " << i;
    EXPECT_EQ(EnemyLizardRider::kDodgeText, texts[0].label);
    EXPECT_FALSE(texts[0].isCrit);
  }
  const double share = static_cast<double>(through) / kHits;
  // The expected share is 0.70. Over 1000 rolls its standard deviation is about 0.0145 (the root
  // of 0.7 × 0.3 / 1000), so the bounds leave room for chance but would catch a chance that is
  // clearly different.
  EXPECT_GT(share, 0.64);
  EXPECT_LT(share, 0.74);
}

INSTANTIATE_TEST_SUITE_P(Ways, OwnHitIntakeDodgeTest,
                         ::testing::Values(DodgeCase{Way::Projectile}, DodgeCase{Way::Skill},
                                           DodgeCase{Way::Passive}));

TEST_F(OwnHitIntakeTest, ALizardRidersProjectileHitIsCriticalAboutHalfTheTimeAtFiftyPercent) {
  auto* rider = SpawnAs<EnemyLizardRider>({0.0f, 3.0f}, {.blood = 1.0e7f});
  heroes::HeroDataModel hero;
  hero.damage = 10.0f;
  // Half the hits are critical, and a critical one adds 100 percent: 10 becomes 20. The rider's
  // dodge is 0 from Spawn, so every hit lands and costs one of these two amounts.
  hero.CritRate = 50.0f;
  hero.crit = 100.0f;
  constexpr int kHits = 1000;
  int crits = 0;
  for (int i = 0; i < kHits; ++i) {
    EnemyField::ClearTexts();
    const float before = rider->blood;
    Hit(rider, Way::Projectile, hero);
    const float lost = before - rider->blood;
    const auto texts = EnemyField::Texts();
    ASSERT_EQ(1u, texts.size());
    // 15 lies midway between the two possible losses and only sorts the hit. The exact amount is
    // checked in each branch, together with the critical mark on its text.
    if (lost > 15.0f) {
      ++crits;
      EXPECT_FLOAT_EQ(20.0f, lost);
      EXPECT_TRUE(texts[0].isCrit);
    } else {
      EXPECT_FLOAT_EQ(10.0f, lost);
      EXPECT_FALSE(texts[0].isCrit);
    }
  }
  const double share = static_cast<double>(crits) / kHits;
  // The standard deviation of a half chance over 1000 rolls is about 0.016, so the bounds sit
  // roughly three deviations to either side of 0.5.
  EXPECT_GT(share, 0.45);
  EXPECT_LT(share, 0.55);
}

TEST_F(OwnHitIntakeTest, ADodgedHitLeavesTheRiderUntouchedButAPassivesBurnStays) {
  for (Way way : {Way::Skill, Way::Projectile, Way::Passive}) {
    SCOPED_TRACE(WayName(way));
    auto* rider = SpawnAs<EnemyLizardRider>({0.0f, 3.0f}, {.blood = 1000.0f, .speed = 10.0f}, true);
    // Every roll is a dodge, so one hit of each way is enough and no share has to be counted.
    rider->_dodgePercent = 100.0f;
    heroes::HeroDataModel hero;
    hero.damage = 100.0f;
    // The full chance means that a stun or slow missing below is owed to the dodge and not to a
    // failed roll. The amounts matter for the skill and the projectile only, as a passive carries
    // nothing of the hero but the damage.
    hero.percentEffect = 100.0f;
    hero.stun = 1.0f;
    hero.slow = 50.0f;
    hero.timeSlow = 1.0f;
    EnemyField::ClearTexts();
    Hit(rider, way, hero);
    EXPECT_FLOAT_EQ(1000.0f, rider->blood);
    EXPECT_FALSE(rider->isStun);
    EXPECT_FALSE(rider->isFalback);
    EXPECT_FLOAT_EQ(0.0f, rider->_moveObj->slowDownPercent);
    // The hit-point bar is still hidden. A hit that lands switches it on, as the landing test
    // checks.
    EXPECT_FALSE(rider->heathObj->activeSelf());
    EXPECT_EQ(field_.colors().EnemyDefaultColor, EnemyField::SkeletonColor(rider));
    EXPECT_TRUE(rider->_listDebuff.empty());
    const auto texts = EnemyField::Texts();
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(EnemyLizardRider::kDodgeText, texts[0].label);
  }

  // The passive's burn is set up before the dodge is rolled.
  auto* rider = SpawnAs<EnemyLizardRider>({0.0f, 3.0f}, {.blood = 1000.0f}, true);
  // Set after spawning, because Spawn resets the rider's dodge to 0.
  rider->_dodgePercent = 100.0f;
  rider->TakeDamage(data::DamageType::Magic, 100.0f, {0.0f, 1.0f}, PlainPassive(Effect::Burn), "test");
  EXPECT_FLOAT_EQ(1000.0f, rider->blood);
  // The damage was dodged but the debuff is in the list and still running. ASSERT guards the
  // element access below.
  ASSERT_EQ(1u, rider->_listDebuff.size());
  EXPECT_EQ(Debuff::Type::Burn, rider->_listDebuff[0].DebuffType);
  EXPECT_FALSE(rider->_listDebuff[0].Done);
  // Long enough for one step of the burn. It takes the full 100 although the rider dodges
  // everything, so damage over time isn't rolled against the dodge.
  field_.Advance(1.3);
  EXPECT_FLOAT_EQ(900.0f, rider->blood) << "the burn's step lands";
}

// ---- How the six replacements count a hit that lands.

struct LandCase {
  Kind kind;
  Way way;
  // Damage before armour. Every row meets armour 100, so the expected loss starts from this value,
  // with any critical bonus added, divided by 1.5.
  float damage;
  float bonusDamage;
  float critRate;
  float percentEffect;  // the skill hit's critical chance
  // Share of the damage held back: with 0.5 a hit of 300 becomes 200 after the armour and costs
  // 100.
  float shield;
  // Hit points taken. A negative value is a gain: −30 of skill damage divided by 1.5 gives −20,
  // and the enemy ends at 1020.
  float lost;
  // Whether a number appears over the enemy. The gargoyle shows one for skill hits as well as for
  // projectiles, while the rider and the ghoul show one for projectiles only.
  bool text;
  // What the hit adds to the heroes' damage total. The base projectile counts it before armour:
  // 300 + 150 = 450, although the enemy loses only 450 / 1.5 = 300. The kinds add nothing.
  int64_t statistic;
};

void PrintTo(const LandCase& c, std::ostream* os) {
  *os << KindName(c.kind) << ", " << WayName(c.way) << ", damage " << c.damage;
}

class OwnHitIntakeLandTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<LandCase> {};

TEST_P(OwnHitIntakeLandTest,
       AHitThatLandsLeavesOutTheBonusAndTheStatisticAndShowsItsNumberOnlyForProjectiles) {
  const LandCase& c = GetParam();
  Enemy* enemy = Spawn(c.kind, {0.0f, 3.0f}, {.blood = 1000.0f, .armor = 100.0f});
  enemy->shield = c.shield;
  heroes::HeroDataModel hero;
  hero.damage = c.damage;
  hero.bonusDamage = c.bonusDamage;
  hero.CritRate = c.critRate;
  // The critical bonus is the same in every row and matters only where a chance is 100: 300 × 1.5
  // = 450, and the armour brings it back to 300. A projectile rolls CritRate, a skill rolls
  // percentEffect.
  hero.crit = 50.0f;
  hero.percentEffect = c.percentEffect;
  // Read right before the hit, after the spawn, so that only this hit is in the difference.
  const int64_t before = HeroDamageTotal();
  EnemyField::ClearTexts();

  Hit(enemy, c.way, hero);

  // A tolerance instead of exact equality, since dividing by 1.5 can leave a rounding error.
  EXPECT_NEAR(1000.0f - c.lost, enemy->blood, 1e-3f);
  EXPECT_EQ(c.statistic, HeroDamageTotal() - before);
  const auto texts = EnemyField::Texts();
  ASSERT_EQ(c.text ? 1u : 0u, texts.size());
  if (c.text) {
    // The label is the loss cut to a whole number. It keeps its sign, so the gargoyle healed by 20
    // shows "-20", and the base, which stops at 0, shows "0".
    EXPECT_EQ(std::to_string(static_cast<int>(c.lost)), texts[0].label);
  }
  // Expected in every row, also where the hit costs nothing or heals: the flash and the bar depend
  // on the hit landing, not on the amount.
  EXPECT_EQ(field_.colors().EnemyHitColor, EnemyField::SkeletonColor(enemy));
  EXPECT_TRUE(enemy->heathObj->activeSelf());
  // The bar follows hit points over the maximum without a cap at full: at 1020 of 1000 it is 1.02
  // times its normal width.
  EXPECT_NEAR(EnemyField::kBarWidth * (1000.0f - c.lost) / 1000.0f, enemy->heathSprite->size.x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, OwnHitIntakeLandTest,
    ::testing::Values(
        // The base for comparison: the projectile adds the bonus and feeds the statistic.
        LandCase{Kind::Base, Way::Projectile, 300, 150, 0, 0, 0, 300, true, 450},
        LandCase{Kind::Base, Way::Skill, 300, 150, 0, 0, 0, 200, true, 0},
        // Armour 100 divides by 1.5; the kinds' projectiles leave the bonus out.
        LandCase{Kind::Rider, Way::Projectile, 300, 150, 0, 0, 0, 200, true, 0},
        LandCase{Kind::Gargoyle, Way::Projectile, 300, 150, 0, 0, 0, 200, true, 0},
        LandCase{Kind::Ghoul, Way::Projectile, 300, 150, 0, 0, 0, 200, true, 0},
        // The projectile's critical bonus before the armour.
        LandCase{Kind::Rider, Way::Projectile, 300, 0, 100, 0, 0, 300, true, 0},
        LandCase{Kind::Gargoyle, Way::Projectile, 300, 0, 100, 0, 0, 300, true, 0},
        LandCase{Kind::Ghoul, Way::Projectile, 300, 0, 100, 0, 0, 300, true, 0},
        // A ghoul's projectile flagged as a skill lands like any when the ghoul isn't skill-proof.
        LandCase{Kind::Ghoul, Way::SkillProjectile, 300, 0, 0, 0, 0, 200, true, 0},
        // Skill hits: the rider's and the ghoul's show no number; a skill's bundle is critical.
        LandCase{Kind::Rider, Way::Skill, 300, 0, 0, 0, 0, 200, false, 0},
        LandCase{Kind::Gargoyle, Way::Skill, 300, 0, 0, 0, 0, 200, true, 0},
        LandCase{Kind::Ghoul, Way::Skill, 300, 0, 0, 0, 0, 200, false, 0},
        LandCase{Kind::Rider, Way::Skill, 300, 0, 0, 100, 0, 300, false, 0},
        LandCase{Kind::Gargoyle, Way::Skill, 300, 0, 0, 100, 0, 300, true, 0},
        LandCase{Kind::Ghoul, Way::Skill, 300, 0, 0, 100, 0, 300, false, 0},
        // The shield after the armour.
        LandCase{Kind::Rider, Way::Skill, 300, 0, 0, 0, 0.5f, 100, false, 0},
        LandCase{Kind::Gargoyle, Way::Projectile, 300, 0, 0, 0, 0.5f, 100, true, 0},
        // The kinds don't floor a skill's negative damage at 0, as the base does: it heals them.
        LandCase{Kind::Base, Way::Skill, -30, 0, 0, 0, 0, 0, true, 0},
        LandCase{Kind::Rider, Way::Skill, -30, 0, 0, 0, 0, -20, false, 0},
        LandCase{Kind::Gargoyle, Way::Skill, -30, 0, 0, 0, 0, -20, true, 0},
        LandCase{Kind::Ghoul, Way::Skill, -30, 0, 0, 0, 0, -20, false, 0}));

TEST_F(OwnHitIntakeTest, TheReplacementsIgnoreAMissingBundleAndTheProjectilesADeadEnemy) {
  for (Kind kind : {Kind::Rider, Kind::Gargoyle, Kind::Ghoul}) {
    SCOPED_TRACE(KindName(kind));
    Enemy* enemy = Spawn(kind, {0.0f, 3.0f}, {.blood = 500.0f});
    // The three null calls cover the skill overload and both settings of the projectile's skill
    // flag. Neither the hit points nor the status may change.
    enemy->AttachByHero(nullptr, true);
    enemy->AttachByHero(nullptr, {0.0f, 1.0f}, false, false);
    enemy->AttachByHero(nullptr, {0.0f, 1.0f}, true, false);
    EXPECT_FLOAT_EQ(500.0f, enemy->blood);
    EXPECT_EQ(Enemy::EnemyStatus::Moving, enemy->enemyStatus);

    heroes::HeroDataModel hero;
    hero.damage = 100.0f;
    // Dying this way leaves the hit points at 500, so the enemy isn't recognised as dead by an
    // empty bar. The hit has to be refused because of its status, and it shows no text either.
    enemy->EnemyDie({0.0f, 0.0f});
    EnemyField::ClearTexts();
    Hit(enemy, Way::Projectile, hero);
    EXPECT_FLOAT_EQ(500.0f, enemy->blood);
    EXPECT_TRUE(EnemyField::Texts().empty());
  }
}

struct KillCase {
  Kind kind;
  Way way;
  // Passed on with the hit. The skill rows hold zeros because that way takes no direction, and the
  // body is then thrown along (0, 1).
  Vector2 direction;
  // A passive's direction is used as it is. In the projectile rows it is scaled until its larger
  // component is 2: (−4, 1) becomes (−2, 0.5), and (0, 3) becomes (0, 2).
  Vector2 deathDirection;  // the body is thrown 0.3 to 0.5 times this
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << KindName(c.kind) << ", " << WayName(c.way); }

class OwnHitIntakeKillTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(OwnHitIntakeKillTest, AKillingHitSwitchesTheEnemyOffAndThrowsTheBodyAsTheBaseDoes) {
  const KillCase& c = GetParam();
  Enemy* enemy = Spawn(c.kind, {0.0f, 3.0f}, {.blood = 100.0f, .speed = 8.0f}, true);
  int deaths = 0;
  // Counts the announcements, so a death reported twice by one hit would fail the test as surely
  // as one not reported.
  enemy->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  heroes::HeroDataModel hero;
  hero.damage = 500.0f;
  // Taken before the hit, because the throw starts from there.
  const Vector2 from = EnemyField::Position(enemy);
  Hit(enemy, c.way, hero, c.direction);
  EXPECT_EQ(1, deaths);
  EXPECT_EQ(Enemy::EnemyStatus::Die, enemy->enemyStatus);
  EXPECT_FALSE(enemy->GetCollider()->enabled);
  EXPECT_FALSE(enemy->_moveObj->enabled);
  EXPECT_FALSE(enemy->heathObj->activeSelf());
  field_.Advance(0.3);
  const Vector2 to = EnemyField::Position(enemy);
  const Vector2 moved{to.x - from.x, to.y - from.y};
  // The throw's factor is random between 0.3 and 0.5, so a range is checked: a death direction of
  // (2, −2) allows 0.6 to 1.0 units along each axis. Absolute values let one pair of bounds serve
  // both signs, and a zero component allows only the 1e-4 of rounding.
  EXPECT_GE(std::fabs(moved.x), 0.3f * std::fabs(c.deathDirection.x) - 1e-4f);
  EXPECT_LE(std::fabs(moved.x), 0.5f * std::fabs(c.deathDirection.x) + 1e-4f);
  EXPECT_GE(std::fabs(moved.y), 0.3f * std::fabs(c.deathDirection.y) - 1e-4f);
  EXPECT_LE(std::fabs(moved.y), 0.5f * std::fabs(c.deathDirection.y) + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, OwnHitIntakeKillTest,
    ::testing::Values(KillCase{Kind::Rider, Way::Skill, {0.0f, 0.0f}, {0.0f, 1.0f}},
                      KillCase{Kind::Rider, Way::Projectile, {1.0f, -1.0f}, {2.0f, -2.0f}},
                      KillCase{Kind::Rider, Way::Passive, {0.0f, 3.0f}, {0.0f, 3.0f}},
                      KillCase{Kind::Gargoyle, Way::Skill, {0.0f, 0.0f}, {0.0f, 1.0f}},
                      KillCase{Kind::Gargoyle, Way::Projectile, {-4.0f, 1.0f}, {-2.0f, 0.5f}},
                      KillCase{Kind::Ghoul, Way::Skill, {0.0f, 0.0f}, {0.0f, 1.0f}},
                      KillCase{Kind::Ghoul, Way::Projectile, {0.0f, 3.0f}, {0.0f, 2.0f}}));

// ---- Slow and knock-back of the replacements.

struct SlowCase {
  Kind kind;
  Way way;
  bool boss;
  // Goes into the hero's timeSlow and has to outlast the measured window, or the enemy would walk
  // part of it at full speed.
  float timeSlow;
  double window;      // seconds of walking measured right after the hit
  // At speed 10 an enemy walks 1 unit a second, so share times window is the distance. The rider's
  // boss row: a slow of 50 shrinks to 5 percent, which leaves 0.95 × 0.15 = 0.1425 units. The
  // base's boss row stays at 1.0, as the base skill doesn't slow a boss.
  float walkedShare;  // share of the normal walk in that window
};

void PrintTo(const SlowCase& c, std::ostream* os) {
  *os << KindName(c.kind) << ", " << WayName(c.way) << (c.boss ? ", boss" : "");
}

class OwnHitIntakeSlowTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(OwnHitIntakeSlowTest, ASlowReachesABossTypeModelInFullExceptARidersSkillSlowWhichIsATenth) {
  const SlowCase& c = GetParam();
  Enemy* enemy = Spawn(c.kind, {0.0f, 5.0f},
                       {.blood = 100000.0f,
                        .speed = 10.0f,
                        .enemyType = c.boss ? data::EnemyType::Boss : data::EnemyType::Knight},
                       true);
  enemy->_ignoreFallback = true;  // the projectiles' push would replace the slow
  heroes::HeroDataModel hero;
  hero.damage = 1.0f;
  // The slow passes its roll for certain, so a full walk means the kind refused it.
  hero.percentEffect = 100.0f;
  hero.slow = 50.0f;
  hero.timeSlow = c.timeSlow;
  const float from = EnemyField::Position(enemy).y;
  Hit(enemy, c.way, hero);
  field_.Advance(c.window);
  // Enemies walk down, so the start minus the present y is the distance as a positive number.
  EXPECT_NEAR(c.walkedShare * static_cast<float>(c.window), from - EnemyField::Position(enemy).y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Slows, OwnHitIntakeSlowTest,
                         ::testing::Values(SlowCase{Kind::Base, Way::Skill, true, 1, 0.5, 1.0f},
                                           SlowCase{Kind::Rider, Way::Skill, false, 1, 0.5, 0.5f},
                                           SlowCase{Kind::Rider, Way::Skill, true, 2, 0.15, 0.95f},
                                           SlowCase{Kind::Gargoyle, Way::Skill, true, 1, 0.5, 0.5f},
                                           SlowCase{Kind::Ghoul, Way::Skill, true, 1, 0.5, 0.5f},
                                           SlowCase{Kind::Rider, Way::Projectile, true, 1, 0.5, 0.5f},
                                           SlowCase{Kind::Gargoyle, Way::Projectile, true, 1, 0.5, 0.5f},
                                           SlowCase{Kind::Ghoul, Way::Projectile, true, 1, 0.5, 0.5f}));

struct PushCase {
  Kind kind;
  Way way;
  // Height at the moment of the hit. The rows at 7 and 7.5 stand on and above the line that ends
  // the push: the kinds are still pushed at exactly 7 and no longer at 7.5, while the base skill
  // already leaves an enemy at 7 alone.
  float y;
  bool boss;
  float fallBack;
  // Expected rise in y. A push of 100 moves a normal enemy 1 unit and a boss 0.05, a twentieth of
  // that.
  float pushed;
};

void PrintTo(const PushCase& c, std::ostream* os) {
  *os << KindName(c.kind) << ", " << WayName(c.way) << " at y " << c.y << (c.boss ? ", boss" : "")
      << ", push " << c.fallBack;
}

class OwnHitIntakePushTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(OwnHitIntakePushTest, ASkillPushesABossTypeModelShortenedAndUpToTheLineItself) {
  const PushCase& c = GetParam();
  // No speed is given, so the change in y is the push alone. The rows that expect 0 need the enemy
  // to stay within 1e-4 of where it stood.
  Enemy* enemy = Spawn(
      c.kind, {0.0f, c.y},
      {.blood = 100000.0f, .enemyType = c.boss ? data::EnemyType::Boss : data::EnemyType::Knight}, true);
  heroes::HeroDataModel hero;
  hero.damage = 1.0f;
  hero.percentEffect = 100.0f;
  hero.fallBack = c.fallBack;
  Hit(enemy, c.way, hero);
  // Time for the push to finish, so the end position is measured and not a point on the way.
  field_.Advance(0.3);
  EXPECT_NEAR(c.y + c.pushed, EnemyField::Position(enemy).y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Pushes, OwnHitIntakePushTest,
                         ::testing::Values(
                             // The base skill leaves bosses and the line alone.
                             PushCase{Kind::Base, Way::Skill, 0.0f, true, 100, 0.0f},
                             PushCase{Kind::Base, Way::Skill, 7.0f, false, 100, 0.0f},
                             PushCase{Kind::Rider, Way::Skill, 0.0f, false, 100, 1.0f},
                             PushCase{Kind::Rider, Way::Skill, 0.0f, true, 100, 0.05f},
                             PushCase{Kind::Rider, Way::Skill, 7.0f, false, 100, 1.0f},
                             PushCase{Kind::Rider, Way::Skill, 7.5f, false, 100, 0.0f},
                             PushCase{Kind::Gargoyle, Way::Skill, 0.0f, true, 100, 0.05f},
                             PushCase{Kind::Gargoyle, Way::Skill, 7.0f, false, 100, 1.0f},
                             PushCase{Kind::Ghoul, Way::Skill, 0.0f, true, 100, 0.05f},
                             PushCase{Kind::Ghoul, Way::Skill, 7.0f, false, 100, 1.0f},
                             PushCase{Kind::Rider, Way::Projectile, 0.0f, true, 100, 0.05f},
                             PushCase{Kind::Gargoyle, Way::Projectile, 7.0f, false, 100, 1.0f},
                             PushCase{Kind::Ghoul, Way::Projectile, 7.5f, false, 100, 0.0f}));

struct HaltCase {
  Kind kind;
  Way way;
  float walked;  // in the 0.5 s after the hit, at 1 unit a second
};

void PrintTo(const HaltCase& c, std::ostream* os) { *os << KindName(c.kind) << ", " << WayName(c.way); }

class OwnHitIntakeHaltTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(OwnHitIntakeHaltTest, AProjectileWithoutPushThatPassesItsRollStillHaltsTheKindsAndSlowsThemAQuarter) {
  const HaltCase& c = GetParam();
  Enemy* enemy = Spawn(c.kind, {0.0f, 2.0f}, {.blood = 100000.0f, .speed = 10.0f}, true);
  heroes::HeroDataModel hero;
  hero.damage = 1.0f;
  hero.percentEffect = 100.0f;
  // No distance at all, while the chance is 100. This separates passing the roll from having
  // somewhere to be pushed to.
  hero.fallBack = 0.0f;
  const float from = EnemyField::Position(enemy).y;
  Hit(enemy, c.way, hero);
  // Looks into the middle of the 0.1 s halt, while the enemy must still be standing with its walk
  // switched off.
  field_.Advance(0.05);
  // The expectation follows from the row's distance: 0.3 means halted and slowed (0.4 s × 0.75),
  // 0.5 means an undisturbed walk. Any value between the two would separate them.
  const bool halts = c.walked < 0.45f;
  EXPECT_EQ(halts, enemy->isFalback);
  EXPECT_EQ(!halts, static_cast<bool>(enemy->_moveObj->enabled));
  // Completes the 0.5 s that `walked` refers to, together with the 0.05 s above.
  field_.Advance(0.45);
  // 0.1 s standing, then 0.4 s at three quarters of the speed; whole frames make it a little off.
  EXPECT_NEAR(c.walked, from - EnemyField::Position(enemy).y, 0.035f);
  const float after = EnemyField::Position(enemy).y;
  field_.Advance(0.5);
  // The next half second is walked at full speed again, so neither the halt nor the slow lasts
  // beyond the first 0.5 s.
  EXPECT_NEAR(0.5f, after - EnemyField::Position(enemy).y, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Halts, OwnHitIntakeHaltTest,
                         ::testing::Values(HaltCase{Kind::Base, Way::Projectile, 0.5f},
                                           HaltCase{Kind::Rider, Way::Projectile, 0.3f},
                                           HaltCase{Kind::Gargoyle, Way::Projectile, 0.3f},
                                           HaltCase{Kind::Ghoul, Way::Projectile, 0.3f},
                                           // A skill's push needs a distance, on the kinds as on the base.
                                           HaltCase{Kind::Rider, Way::Skill, 0.5f},
                                           HaltCase{Kind::Ghoul, Way::Skill, 0.5f}));

// ---- The gargoyle's rage.

class GargoyleRageTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<Way> {};

TEST_P(GargoyleRageTest, AGargoyleAtHalfItsHitPointsRagesThreeSecondsOnceAndThenTakesHitsAgain) {
  const Way way = GetParam();
  SCOPED_TRACE(WayName(way));
  auto* gargoyle = SpawnAs<EnemyGargoyle>({0.0f, 3.0f}, {.blood = 1000.0f}, true);
  // Above half of 1000, so the first hit must land normally and only the second one finds the
  // gargoyle below the limit.
  gargoyle->blood = 600.0f;
  heroes::HeroDataModel hero;
  hero.damage = 150.0f;

  // At 60 % a hit of 15 % lands.
  Hit(gargoyle, way, hero);
  EXPECT_FLOAT_EQ(450.0f, gargoyle->blood);
  EXPECT_FALSE(gargoyle->_ActiveImortal);
  field_.Advance(0.3);

  // At 45 % the next hit does nothing but start the rage.
  EnemyField::ClearTexts();
  Hit(gargoyle, way, hero);
  EXPECT_FLOAT_EQ(450.0f, gargoyle->blood);
  EXPECT_TRUE(gargoyle->_ActiveImortal);
  // The counter is what limits the rage to once a life. It stays at 1 to the end of this test,
  // after the spell itself is over.
  EXPECT_EQ(1, gargoyle->_ActiveImortalCount);
  auto texts = EnemyField::Texts();
  ASSERT_EQ(1u, texts.size());
  EXPECT_EQ(EnemyGargoyle::kRageText, texts[0].label);
  EXPECT_FALSE(texts[0].isCrit);
  EXPECT_EQ(field_.colors().EnemyImmortalColor, EnemyField::SkeletonColor(gargoyle));

  // Immortal: every hit shows the rage and does nothing, a killing one too.
  field_.Advance(1.0);
  EnemyField::ClearTexts();
  // Far more than the 450 left. Before a rage such a hit would land and kill, as the lethal test
  // shows, but once the rage runs it is swallowed, and the stun with it.
  hero.damage = 5000.0f;
  hero.percentEffect = 100.0f;
  hero.stun = 1.0f;
  Hit(gargoyle, way, hero);
  EXPECT_FLOAT_EQ(450.0f, gargoyle->blood);
  EXPECT_FALSE(gargoyle->isStun);
  texts = EnemyField::Texts();
  ASSERT_EQ(1u, texts.size());
  EXPECT_EQ(EnemyGargoyle::kRageText, texts[0].label);
  EXPECT_EQ(field_.colors().EnemyImmortalColor, EnemyField::SkeletonColor(gargoyle));
  EXPECT_EQ(Enemy::EnemyStatus::Moving, gargoyle->enemyStatus);

  // Three seconds after it began the spell is over, and never comes back in this life.
  field_.Advance(2.05);
  EXPECT_FALSE(gargoyle->_ActiveImortal);
  EXPECT_EQ(field_.colors().EnemyDefaultColor, EnemyField::SkeletonColor(gargoyle));
  hero.damage = 150.0f;
  // The chance and the stun from the hit above are cleared, so these last hits bring damage alone.
  hero.percentEffect = 0.0f;
  hero.stun = 0.0f;
  Hit(gargoyle, way, hero);
  // 450 − 150. The gargoyle is still below half, but its one rage is spent, so this hit lands and
  // so does the next.
  EXPECT_FLOAT_EQ(300.0f, gargoyle->blood);
  field_.Advance(0.3);
  Hit(gargoyle, way, hero);
  EXPECT_FLOAT_EQ(150.0f, gargoyle->blood);
  EXPECT_FALSE(gargoyle->_ActiveImortal);
  EXPECT_EQ(1, gargoyle->_ActiveImortalCount);
}

INSTANTIATE_TEST_SUITE_P(Ways, GargoyleRageTest, ::testing::Values(Way::Skill, Way::Projectile),
                         [](const ::testing::TestParamInfo<Way>& info) {
                           // gtest allows only letters, digits and underscores in test names, so
                           // WayName with its spaces can't be used here.
                           return std::string(info.param == Way::Skill ? "Skill" : "Projectile");
                         });

struct LethalCase {
  Way way;
  // Set after spawning, so the maximum stays 1000 and 400 is below half: a hit that wasn't lethal
  // would start the rage.
  float blood;  // of 1000
  float armor;
  float shield;
  float damage;
  // Hit points afterwards. They aren't stopped at 0: 400 − 500 leaves −100.
  float left;
};

void PrintTo(const LethalCase& c, std::ostream* os) {
  *os << WayName(c.way) << " at " << c.blood << ", hit " << c.damage;
}

class GargoyleLethalHitTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<LethalCase> {};

// Whether a hit is lethal is decided after the armour but before the shield. With armour 100 a hit
// of 600 counts as 400, which equals the hit points and is enough. With a shield of 0.5 a hit of
// 600 also counts as lethal, yet takes only 300 and leaves 100, so the gargoyle survives without
// raging.
TEST_P(GargoyleLethalHitTest, AHitWhoseDamageBeforeTheShieldReachesTheHitPointsLandsWithoutRage) {
  const LethalCase& c = GetParam();
  auto* gargoyle = SpawnAs<EnemyGargoyle>({0.0f, 3.0f}, {.blood = 1000.0f, .armor = c.armor}, true);
  gargoyle->blood = c.blood;
  gargoyle->shield = c.shield;
  heroes::HeroDataModel hero;
  hero.damage = c.damage;
  EnemyField::ClearTexts();
  Hit(gargoyle, c.way, hero);
  EXPECT_NEAR(c.left, gargoyle->blood, 1e-3f);
  EXPECT_FALSE(gargoyle->_ActiveImortal);
  EXPECT_EQ(0, gargoyle->_ActiveImortalCount);
  // Compares two truths, so it demands a death in the rows that end at or below 0 and forbids one
  // in the rows where the shield saves the gargoyle.
  EXPECT_EQ(c.left <= 0.0f, gargoyle->enemyStatus == Enemy::EnemyStatus::Die);
  // A number may be shown for the hit, so the texts are searched for the rage label instead of
  // being expected empty.
  for (const auto& text : EnemyField::Texts()) EXPECT_NE(EnemyGargoyle::kRageText, text.label);
}

INSTANTIATE_TEST_SUITE_P(Hits, GargoyleLethalHitTest,
                         ::testing::Values(LethalCase{Way::Skill, 400, 0, 0, 500, -100},
                                           LethalCase{Way::Projectile, 400, 0, 0, 500, -100},
                                           LethalCase{Way::Projectile, 400, 0, 0, 400, 0},
                                           // The armour's division counts, the shield's share doesn't.
                                           LethalCase{Way::Skill, 400, 100, 0, 600, 0},
                                           LethalCase{Way::Projectile, 400, 0, 0.5f, 600, 100},
                                           LethalCase{Way::Skill, 400, 0, 0.5f, 400, 200}));

TEST_F(OwnHitIntakeTest, APooledGargoyleRagesAgainInItsNextLife) {
  EnemyGargoyle* gargoyle = RagingGargoyle();
  gargoyle->DestroyEnemy();
  // Much shorter than the three seconds of the rage, so it can't have run out by itself: the flag,
  // the counter and the colour checked below must have been reset between the two lives.
  field_.Advance(0.5);
  // Sets up the same object again, as a pool does when it hands out a used enemy.
  gargoyle->SetEnemy(EnemyField::Record({.blood = 1000.0f}));
  EXPECT_FALSE(gargoyle->_ActiveImortal);
  EXPECT_EQ(0, gargoyle->_ActiveImortalCount);
  EXPECT_EQ(field_.colors().EnemyDefaultColor, EnemyField::SkeletonColor(gargoyle));
  // Exactly half of the new maximum. The limit itself already counts, so the hit of 10 starts the
  // rage.
  gargoyle->blood = 500.0f;
  heroes::HeroDataModel hero;
  hero.damage = 10.0f;
  Hit(gargoyle, Way::Projectile, hero);
  EXPECT_TRUE(gargoyle->_ActiveImortal);
  EXPECT_FLOAT_EQ(500.0f, gargoyle->blood);
}

// ---- The skill-proof ghoul.

struct ProofCase {
  bool proof;
  Way way;
  bool skillFlag;  // for the skill overload: its isSkill argument
  float lost;
  // Number of texts after the hit. A ghoul's skill hit shows none even when it costs 300, so only
  // projectiles that land have 1.
  size_t texts;
  // A skill-proof ghoul refuses only the damage of a skill and is stunned all the same. A
  // projectile flagged as a skill is dropped whole, its stun included.
  bool stunned;
};

void PrintTo(const ProofCase& c, std::ostream* os) {
  *os << (c.proof ? "skill-proof, " : "") << WayName(c.way) << (c.skillFlag ? "" : " not flagged as a skill");
}

class GhoulSkillProofTest : public OwnHitIntakeTest, public ::testing::WithParamInterface<ProofCase> {};

TEST_P(GhoulSkillProofTest, ASkillProofGhoulTakesNoSkillDamageButCanBeStunnedAndIgnoresSkillProjectiles) {
  const ProofCase& c = GetParam();
  auto* ghoul = SpawnAs<EnemyGhoul>({0.0f, 3.0f}, {.blood = 1000.0f}, true);
  ghoul->_ignoreSkillDamage = c.proof;
  heroes::HeroDataModel hero;
  hero.damage = 300.0f;
  hero.percentEffect = 100.0f;
  hero.stun = 1.0f;
  const int64_t before = HeroDamageTotal();
  EnemyField::ClearTexts();
  if (c.way == Way::Skill) {
    // Called directly because Hit passes true for a skill every time, and one row needs the flag
    // off: then even a skill-proof ghoul loses the 300.
    ghoul->AttachByHero(&hero, c.skillFlag);
  } else {
    Hit(ghoul, c.way, hero);
  }
  EXPECT_FLOAT_EQ(1000.0f - c.lost, ghoul->blood);
  EXPECT_EQ(c.texts, EnemyField::Texts().size());
  EXPECT_EQ(c.stunned, ghoul->isStun);
  EXPECT_EQ(before, HeroDamageTotal());
  // The flash follows the damage here: a hit that only stuns leaves the normal colour.
  EXPECT_EQ(c.lost > 0.0f ? field_.colors().EnemyHitColor : field_.colors().EnemyDefaultColor,
            EnemyField::SkeletonColor(ghoul));
}

INSTANTIATE_TEST_SUITE_P(Hits, GhoulSkillProofTest,
                         ::testing::Values(ProofCase{true, Way::Skill, true, 0, 0, true},
                                           ProofCase{true, Way::Skill, false, 300, 0, true},
                                           ProofCase{false, Way::Skill, true, 300, 0, true},
                                           ProofCase{true, Way::SkillProjectile, true, 0, 0, false},
                                           ProofCase{true, Way::Projectile, true, 300, 1, true},
                                           ProofCase{false, Way::SkillProjectile, true, 300, 1, true}));

TEST_F(OwnHitIntakeTest, ASkillProofGhoulAtNoHitPointsStillDiesOfASkill) {
  auto* ghoul = SpawnAs<EnemyGhoul>({0.0f, 3.0f}, {.blood = 1000.0f}, true);
  ghoul->_ignoreSkillDamage = true;
  // Emptied directly, which leaves the ghoul alive with nothing left. The skill takes nothing from
  // it, but the check for death still runs after the hit, and it dies exactly once.
  ghoul->blood = 0.0f;
  int deaths = 0;
  ghoul->OnEnemyDieing += [&deaths](Enemy*) { ++deaths; };
  heroes::HeroDataModel hero;
  hero.damage = 300.0f;
  Hit(ghoul, Way::Skill, hero);
  EXPECT_EQ(1, deaths);
  EXPECT_FLOAT_EQ(0.0f, ghoul->blood);
}

// ---- What the gates don't cover.

enum class Subject { RagingGargoyle, SkillProofGhoul, AlwaysDodgingRider };
// Ways to lose hit points other than the plain skill and projectile hits. Of these only the
// passive is gated, and only by the rider.
enum class Path { DamageOverTime, Passive, WholeScene, DirectStrike, Lava };

struct UncoveredCase {
  Subject subject;
  Path path;
  float lost;
};

// The numbers are the positions in the two enums, so "0/1" is the raging gargoyle hit by a
// passive.
void PrintTo(const UncoveredCase& c, std::ostream* os) {
  *os << static_cast<int>(c.subject) << "/" << static_cast<int>(c.path);
}

class OwnHitIntakeUncoveredTest : public OwnHitIntakeTest,
                                  public ::testing::WithParamInterface<UncoveredCase> {};

// All three subjects start at 450 of 1000 with their defence fully on, so one formula serves every
// row and a loss shows that the path goes around the defence.
TEST_P(OwnHitIntakeUncoveredTest, TheGatesCoverOnlyTheReplacedHits) {
  const UncoveredCase& c = GetParam();
  Enemy* enemy = nullptr;
  switch (c.subject) {
    case Subject::RagingGargoyle:
      enemy = RagingGargoyle();
      break;
    case Subject::SkillProofGhoul: {
      auto* ghoul = SpawnAs<EnemyGhoul>({0.0f, 3.0f}, {.blood = 1000.0f}, true);
      ghoul->_ignoreSkillDamage = true;
      ghoul->blood = 450.0f;
      enemy = ghoul;
      break;
    }
    case Subject::AlwaysDodgingRider: {
      auto* rider = SpawnAs<EnemyLizardRider>({0.0f, 3.0f}, {.blood = 1000.0f}, true);
      rider->_dodgePercent = 100.0f;
      rider->blood = 450.0f;
      enemy = rider;
      break;
    }
  }
  heroes::HeroDataModel hero;
  hero.damage = 100.0f;
  switch (c.path) {
    case Path::DamageOverTime:
      enemy->DecreaseHP(50.0f, {0.0f, 0.0f}, Effect::Burn);
      break;
    case Path::Passive:
      enemy->TakeDamage(data::DamageType::Magic, 100.0f, {0.0f, 1.0f}, PlainPassive(), "test");
      break;
    case Path::WholeScene:
      enemy->OnHitDamage(200.0f, 0.0f, 2.0f);
      break;
    case Path::DirectStrike:
      // The overload with a damage argument of its own. It isn't gated, although it is flagged as
      // a skill just like the hit that the raging gargoyle and the skill-proof ghoul refuse.
      enemy->AttachByHero(&hero, true, 100.0f);
      break;
    case Path::Lava:
      // A share of the maximum and not of what is left: 0.01 × 1000 = 10, where 450 would give
      // 4.5.
      enemy->AttackByLarvaTrap(0.01f);
      break;
  }
  EXPECT_FLOAT_EQ(450.0f - c.lost, enemy->blood);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OwnHitIntakeUncoveredTest,
    ::testing::Values(UncoveredCase{Subject::RagingGargoyle, Path::DamageOverTime, 50},
                      UncoveredCase{Subject::RagingGargoyle, Path::Passive, 100},
                      UncoveredCase{Subject::RagingGargoyle, Path::WholeScene, 200},
                      UncoveredCase{Subject::RagingGargoyle, Path::DirectStrike, 100},
                      UncoveredCase{Subject::RagingGargoyle, Path::Lava, 10},
                      UncoveredCase{Subject::SkillProofGhoul, Path::DamageOverTime, 50},
                      UncoveredCase{Subject::SkillProofGhoul, Path::Passive, 100},
                      UncoveredCase{Subject::SkillProofGhoul, Path::WholeScene, 200},
                      UncoveredCase{Subject::SkillProofGhoul, Path::DirectStrike, 100},
                      UncoveredCase{Subject::SkillProofGhoul, Path::Lava, 10},
                      // The rider dodges passive damage, and only that beside its two hits.
                      UncoveredCase{Subject::AlwaysDodgingRider, Path::DamageOverTime, 50},
                      UncoveredCase{Subject::AlwaysDodgingRider, Path::Passive, 0},
                      UncoveredCase{Subject::AlwaysDodgingRider, Path::WholeScene, 200},
                      UncoveredCase{Subject::AlwaysDodgingRider, Path::DirectStrike, 100},
                      UncoveredCase{Subject::AlwaysDodgingRider, Path::Lava, 10}));

// ---- Templates.

/// A check that fails with the field's name.
class FieldCheck : public KindTemplateCheck {
 public:
  // Throws because a failed check must not return to its caller. The field name comes first,
  // followed by a colon, and the section test relies on that form.
  [[noreturn]] void Fail(const std::string& field, const std::string& message) const override {
    throw std::runtime_error(field + ": " + message);
  }
  const engine::SkeletonData& Skeleton() const override { return skeleton_; }
  // The lookups answer false to everything, so a section that required a projectile, an effect or
  // another enemy would fail here. The rider's and the gargoyle's sound sections pass without
  // them.
  bool HasProjectile(const std::string&) const override { return false; }
  bool HasEffect(const std::string&) const override { return false; }
  bool HasEnemyTemplate(const std::string&) const override { return false; }

 private:
  engine::SkeletonData skeleton_{"Check"};
};

struct SectionCase {
  const char* name;
  std::function<void(const KindTemplateCheck&)> check;
  std::string failingField;  // "" when the section is sound
};

void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

// Needs no battle field: the checks are static functions that get the checker and the section, so
// no enemy is spawned.
class OwnHitIntakeSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(OwnHitIntakeSectionTest, ASectionOutsideItsRangeFailsNamingTheField) {
  const SectionCase& c = GetParam();
  FieldCheck check;
  // Sound sections are done here. Below this point a check that returns counts as a failure.
  if (c.failingField.empty()) {
    EXPECT_NO_THROW(c.check(check));
    return;
  }
  try {
    c.check(check);
    ADD_FAILURE() << "the section passed";
  } catch (const std::runtime_error& e) {
    // Position 0 means that the message begins with the field's name. The added colon keeps a
    // longer name with the same beginning from matching.
    EXPECT_EQ(0u, std::string(e.what()).find(c.failingField + ":")) << e.what();
  }
}

// Builds the check for one dodge value. The value is captured by copy, because the check is stored
// in the case and runs long after this call has returned. Both ends of the range, 0 and 100, are
// accepted; −1 and 100.5 aren't.
auto Rider(float dodge) {
  return [dodge](const KindTemplateCheck& check) {
    EnemyLizardRider::CheckTemplate(check, {._dodgePercent = dodge});
  };
}
// The same for the length of the rage in seconds: 0 is allowed and a negative length is refused.
auto Gargoyle(float seconds) {
  return [seconds](const KindTemplateCheck& check) {
    EnemyGargoyle::CheckTemplate(check, {._immortalDuration = seconds});
  };
}

INSTANTIATE_TEST_SUITE_P(
    Sections, OwnHitIntakeSectionTest,
    ::testing::Values(SectionCase{"RiderDefault", Rider(30.0f), ""},
                      SectionCase{"RiderNever", Rider(0.0f), ""},
                      SectionCase{"RiderAlways", Rider(100.0f), ""},
                      SectionCase{"RiderNegative", Rider(-1.0f), "_dodgePercent"},
                      SectionCase{"RiderAboveAll", Rider(100.5f), "_dodgePercent"},
                      SectionCase{"GargoyleDefault", Gargoyle(3.0f), ""},
                      SectionCase{"GargoyleNoSpell", Gargoyle(0.0f), ""},
                      SectionCase{"GargoyleNegative", Gargoyle(-0.5f), "_immortalDuration"}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

TEST_F(OwnHitIntakeTest, TheSectionsKeysReachTheKindsFields) {
  // One object carries all three components, as BuildTemplate only fills the component it is
  // handed.
  engine::GameObject* root = engine::GameObject::Create("Kinds");
  EnemyTemplateModel model;
  const KindTemplateBuild build{*root, model};

  auto* rider = root->AddComponent<EnemyLizardRider>();
  // Takes the path of a real template, from JSON text to the section to the component. The 45
  // differs from the default of 30, so a key that was ignored would show up; the gargoyle's 1.5
  // against 3 works the same way.
  EnemyLizardRider::BuildTemplate(
      *rider, build, *services::MapJsonText<EnemyLizardRiderTemplate>(R"({"_dodgePercent": 45})", "test"));
  EXPECT_FLOAT_EQ(45.0f, rider->_dodgePercent);

  auto* gargoyle = root->AddComponent<EnemyGargoyle>();
  EnemyGargoyle::BuildTemplate(
      *gargoyle, build,
      *services::MapJsonText<EnemyGargoyleTemplate>(R"({"_immortalDuration": 1.5})", "test"));
  EXPECT_FLOAT_EQ(1.5f, gargoyle->_immortalDuration);

  auto* ghoul = root->AddComponent<EnemyGhoul>();
  EnemyGhoul::BuildTemplate(
      *ghoul, build, *services::MapJsonText<EnemyGhoulTemplate>(R"({"_ignoreSkillDamage": true})", "test"));
  EXPECT_TRUE(ghoul->_ignoreSkillDamage);
}

TEST_F(OwnHitIntakeTest, TheShippedGhoulIsSkillProofAndTheRiderAndGargoyleKeepTheirDefaults) {
  // The battle scene registered the shipped templates.
  auto* rider = engine::Instantiate("Enemy_15")->GetComponent<EnemyLizardRider>();
  // GetComponent gives null when the template was built with another kind, so this also checks
  // that the entry has the right one before its field is read.
  ASSERT_NE(nullptr, rider);
  EXPECT_FLOAT_EQ(30.0f, rider->_dodgePercent);
  auto* gargoyle = engine::Instantiate("Enemy_7")->GetComponent<EnemyGargoyle>();
  ASSERT_NE(nullptr, gargoyle);
  EXPECT_FLOAT_EQ(3.0f, gargoyle->_immortalDuration);
  auto* ghoul = engine::Instantiate("Enemy_10")->GetComponent<EnemyGhoul>();
  ASSERT_NE(nullptr, ghoul);
  // Skill-proofing is switched on by the content and isn't common to all ghouls: the tests above
  // turn `_ignoreSkillDamage` on where they need it.
  EXPECT_TRUE(ghoul->_ignoreSkillDamage);
}

}  // namespace
}  // namespace game::enemies
