/*
 * Checks when a bandit is hidden and when it is shown, through its flag, its shadow and its tint.
 * Each test places a bandit, sets it up with a record, which hides it, and then moves time on
 * through the host or lands a hit. Two things reveal it here: coming within twelve units of the
 * castle while its walk component is on, and hero damage other than a direct strike. Bandits of
 * speed 0 keep their distance fixed, so a test can tell these two causes apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/Vector2.h"
#include "game/data/records/CharacterPassive.h"
#include "game/enemies/MoveObject.h"
#include "game/enemies/kinds/EnemyBandit.h"
#include "game/enemies/kinds/KindsTestField.h"
#include "game/heroes/HeroDataModel.h"

namespace game::enemies {
namespace {

using testing::KindsTestField;

class EnemyBanditTest : public KindsTestField {
 protected:
  /// A bandit standing still at `at`, set up and hidden.
  EnemyBandit* StandingBandit(engine::Vector2 at) {
    EnemyBandit* bandit = MakeEnemy<EnemyBandit>(at);
    bandit->SetEnemy(Record(0.0f));
    return bandit;
  }
  engine::Color Tint(const EnemyBandit* bandit) const { return bandit->skeletonAnimation->skeleton()->color; }

  // Compares the field and the query separately, so a disagreement between them fails as well as a
  // wrong state; the shadow must follow both.
  void ExpectHidden(const EnemyBandit* bandit) const {
    EXPECT_TRUE(bandit->_isInvisable);
    EXPECT_TRUE(bandit->IsInvisable());
    EXPECT_FALSE(bandit->_shadow->activeSelf());
  }
  void ExpectShown(const EnemyBandit* bandit) const {
    EXPECT_FALSE(bandit->_isInvisable);
    EXPECT_FALSE(bandit->IsInvisable());
    EXPECT_TRUE(bandit->_shadow->activeSelf());
  }
};

TEST_F(EnemyBanditTest, SetUpHidesItFadedAndWithoutItsShadow) {
  EnemyBandit* bandit = StandingBandit({0.0f, 6.0f});
  ExpectHidden(bandit);
  // The pool reset's default colour comes first, the hidden tint after it.
  EXPECT_EQ(game()->_colorSettings.EnemyInvisableColor, Tint(bandit));
  // The bandit stands 14 units from the castle, so a second of frames must not reveal it.
  host().Advance(1.0);
  ExpectHidden(bandit);
}

struct RevealCase {
  const char* name;
  engine::Vector2 at;  // the castle stands at (0, −8)
  bool shown;
};

void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.name; }

class EnemyBanditRevealTest : public EnemyBanditTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(EnemyBanditRevealTest, AWalkingBanditShowsItselfWithinTwelveUnitsOfTheCastle) {
  const RevealCase& c = GetParam();
  EnemyBandit* bandit = StandingBandit(c.at);
  // Set-up leaves even a near bandit hidden; the reveal comes with the first frame, so one step is
  // enough.
  host().Step();
  if (c.shown) {
    ExpectShown(bandit);
    EXPECT_EQ(game()->_colorSettings.EnemyVisableColor, Tint(bandit));
  } else {
    // Half a second of frames rules out a reveal that merely comes late.
    host().Advance(0.5);
    ExpectHidden(bandit);
  }
}

// Straight above the castle the distances are 11.9, 12 and 12.1, so the limit itself counts as
// within reach. The last place is 8 up and 9 across, √(64 + 81) ≈ 12.04, and would wrongly pass if
// only height were measured.
INSTANTIATE_TEST_SUITE_P(
    Places, EnemyBanditRevealTest,
    ::testing::Values(RevealCase{"Inside", {0.0f, 3.9f}, true},
                      RevealCase{"ExactlyTwelve", {0.0f, 4.0f}, true},
                      RevealCase{"JustBeyond", {0.0f, 4.1f}, false},
                      RevealCase{"HeightWithinTwelveButFarAcross", {9.0f, 0.0f}, false}),  // 12.04 away
    [](const ::testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.name); });

TEST_F(EnemyBanditTest, ABanditWalkingInIsShownOnceItComesWithinReach) {
  EnemyBandit* bandit = MakeEnemy<EnemyBandit>({0.0f, 5.0f});  // 13 away, 0.8 units a second
  bandit->SetEnemy(Record(8.0f));
  // After 1 s it has walked 0.8 and is 12.2 away; after 1.5 s it is 11.8 away, having crossed the
  // limit at about 1.25 s.
  host().Advance(1.0);
  ExpectHidden(bandit);
  host().Advance(0.5);
  ExpectShown(bandit);
}

TEST_F(EnemyBanditTest, StaysHiddenInsideReachWhileItsWalkIsSwitchedOffAndShowsOnTheFirstFrameItIsOn) {
  // At the castle or during a knock-back the walk component is off.
  EnemyBandit* bandit = StandingBandit({0.0f, 0.0f});
  bandit->_moveObj->enabled = false;
  host().Advance(1.0);
  ExpectHidden(bandit);

  // Nothing but the switch changes: the bandit was 8 units away all along.
  bandit->_moveObj->enabled = true;
  host().Step();
  ExpectShown(bandit);
}

TEST_F(EnemyBanditTest, AStunDoesNotKeepItHidden) {
  EnemyBandit* bandit = StandingBandit({0.0f, 0.0f});
  bandit->EnemyStun(5.0f);
  ASSERT_TRUE(bandit->isStun);
  host().Step();
  // The stun must outlast the step, or the reveal could be credited to its end.
  EXPECT_TRUE(bandit->isStun);
  ExpectShown(bandit);
}

struct HitCase {
  const char* name;
  float heroDamage;
  std::function<void(EnemyBandit&, const heroes::HeroDataModel&)> hit;
  bool shown;
  bool killed;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class EnemyBanditHitTest : public EnemyBanditTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyBanditHitTest, HeroHitsRevealItExceptADirectStrike) {
  const HitCase& c = GetParam();
  EnemyBandit* bandit = StandingBandit({0.0f, 6.0f});  // 14 away: only the hit can reveal it
  heroes::HeroDataModel hero;
  hero.damage = c.heroDamage;

  c.hit(*bandit, hero);
  EXPECT_EQ(c.shown, !bandit->_isInvisable);
  EXPECT_EQ(c.shown, !bandit->IsInvisable());
  EXPECT_EQ(c.killed, bandit->enemyStatus == Enemy::EnemyStatus::Die);
  // A surviving bandit is looked at again after some frames, so a reveal must last and a direct
  // strike must not reveal it late.
  if (!c.killed) {
    host().Advance(0.5);
    EXPECT_EQ(c.shown, !bandit->_isInvisable);
  }
}

const auto kAreaSkill = [](EnemyBandit& b, const heroes::HeroDataModel& h) { b.AttachByHero(&h, true); };
const auto kProjectile = [](EnemyBandit& b, const heroes::HeroDataModel& h) {
  b.AttachByHero(&h, engine::Vector2{0.0f, 1.0f}, false, false);
};
// The hero is ignored, so this case's damage is the 30 passed here and not heroDamage.
const auto kPassive = [](EnemyBandit& b, const heroes::HeroDataModel&) {
  data::CharacterPassive passive;  // no extra effect: the bandit is not even hurt
  b.TakeDamage(data::DamageType::Physic, 30.0f, {0.0f, 1.0f}, passive, "");
};
const auto kDirectStrike = [](EnemyBandit& b, const heroes::HeroDataModel& h) {
  const float before = b.blood;
  // Without this, a strike that missed would also leave the bandit hidden and the case would prove
  // nothing.
  b.AttachByHero(&h, false, 100.0f);
  EXPECT_LT(b.blood, before) << "the strike landed";
};

INSTANTIATE_TEST_SUITE_P(Hits, EnemyBanditHitTest,
                         ::testing::Values(HitCase{"AreaSkill", 30.0f, kAreaSkill, true, false},
                                           HitCase{"AreaSkillThatKills", 1000.0f, kAreaSkill, true, true},
                                           HitCase{"Projectile", 30.0f, kProjectile, true, false},
                                           HitCase{"ProjectileThatKills", 1000.0f, kProjectile, true, true},
                                           HitCase{"PassiveDamage", 30.0f, kPassive, true, false},
                                           HitCase{"DirectStrike", 30.0f, kDirectStrike, false, false}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(EnemyBanditTest, TheNextSetUpFromThePoolHidesItAgain) {
  EnemyBandit* bandit = StandingBandit({0.0f, 0.0f});
  host().Step();
  ASSERT_FALSE(bandit->_isInvisable);

  // Moved back to 14 units, out of reach, so only the earlier reveal could leave it shown after
  // the new set-up.
  bandit->transform()->SetPosition({0.0f, 6.0f});
  bandit->SetEnemy(Record(0.0f));
  ExpectHidden(bandit);
  EXPECT_EQ(game()->_colorSettings.EnemyInvisableColor, Tint(bandit));
}

}  // namespace
}  // namespace game::enemies
