#include <gtest/gtest.h>

#include <memory>

#include "game/data/records/SkillModel.h"
#include "game/heroes/HeroDataModel.h"

namespace game::data {
namespace {

/// One getter, the two fields it reads and the value it gives for them at a level.
struct GetterCase {
  const char* getter;
  float (SkillModel::*get)();
  float SkillModel::*base;
  float SkillModel::*growth;
  float baseValue;
  float growthValue;
  int level;
  float expected;
};

class SkillModelGetterTest : public ::testing::TestWithParam<GetterCase> {};

// Each getter reads its own two fields on a record where nothing else is set, so a getter wired to
// another stat's field reads 0 and fails.
TEST_P(SkillModelGetterTest, GivesItsValueAtTheSkillLevel) {
  const GetterCase& row = GetParam();
  SkillModel skill;
  skill.*row.base = row.baseValue;
  skill.*row.growth = row.growthValue;
  skill.level = row.level;
  EXPECT_FLOAT_EQ(row.expected, (skill.*row.get)()) << row.getter;
  EXPECT_EQ(row.level, skill.level) << row.getter << " changed a valid level";
}

using S = SkillModel;
INSTANTIATE_TEST_SUITE_P(
    EveryGetter, SkillModelGetterTest,
    ::testing::Values(
        GetterCase{"GetSkillDamage", &S::GetSkillDamage, &S::damagePercentIncrease, &S::lvUpDamage, 150, 10,
                   4, 180},
        GetterCase{"GetSkillRange", &S::GetSkillRange, &S::atkRange, &S::lvUpAtkRange, 6, 0.5f, 3, 7},
        GetterCase{"GetSkillCoolDown", &S::GetSkillCoolDown, &S::coolDown, &S::lvUpCoolDown, 10, 0.5f, 5, 8},
        GetterCase{"GetSkillSlow", &S::GetSkillSlow, &S::slow, &S::lvUpSlow, 20, 5, 2, 25},
        GetterCase{"GetSkillStun", &S::GetSkillStun, &S::stun, &S::lvUpStun, 1, 0.25f, 3, 1.5f},
        GetterCase{"GetSkillRepel", &S::GetSkillRepel, &S::fallBack, &S::lvUpFallBack, 30, 4, 2, 34},
        GetterCase{"GetSkillDuration", &S::GetSkillDuration, &S::duaration, &S::lvUpDuaration, 5, 1, 3, 3},
        GetterCase{"GetSkillDamageBulf", &S::GetSkillDamageBulf, &S::inreaseDamage, &S::lvUpInCreaseDamage,
                   12, 3, 3, 18},
        GetterCase{"GetSkillRateBulf", &S::GetSkillRateBulf, &S::atkRate, &S::lvUpAtkRate, 15, 2, 6, 25},
        GetterCase{"GetSkillArmorBulf", &S::GetSkillArmorBulf, &S::armorBulf, &S::lvUpArmorBulf, 40, 8, 2,
                   48},
        GetterCase{"GetSkillBloodBulf", &S::GetSkillBloodBulf, &S::bloodBulf, &S::lvUpBloodBulf, 500, 50, 3,
                   600},
        GetterCase{"GetSkillRegainBulf", &S::GetSkillRegainBulf, &S::regainBulf, &S::lvUpRegainBulf, 7, 1, 4,
                   10},
        GetterCase{"GetSkillRegainBulfPecent", &S::GetSkillRegainBulfPecent, &S::regainBulfPercent,
                   &S::lvUpRegainBulfPecent, 2, 0.5f, 5, 4},
        GetterCase{"GetSkillCritBulf", &S::GetSkillCritBulf, &S::critBuf, &S::lvUpCritBuf, 10, 2.5f, 3, 15},
        GetterCase{"GetBonusDamageKill", &S::GetBonusDamageKill, &S::bonusDamageKill,
                   &S::bonusDamageKillUpgrade, 2, 1, 1, 2},
        GetterCase{"GetBonusDamageKill at level 4", &S::GetBonusDamageKill, &S::bonusDamageKill,
                   &S::bonusDamageKillUpgrade, 2, 1, 4, 5},
        GetterCase{"GetCastleRegainBuff", &S::GetCastleRegainBuff, &S::castleRegainBuff,
                   &S::castleRegainBuffUpgrade, 3, 0.5f, 3, 4}));

class SkillModelLevelTest : public ::testing::TestWithParam<int> {};

// A skill stored at level 0 (or below) is shown as level 1 and keeps level 1 afterwards.
TEST_P(SkillModelLevelTest, ALevelBelowOneReadsAsOneAndIsStored) {
  SkillModel skill;
  skill.damagePercentIncrease = 100;
  skill.lvUpDamage = 25;
  skill.level = GetParam();
  EXPECT_FLOAT_EQ(100, skill.GetSkillDamage());
  EXPECT_EQ(1, skill.level);

  SkillModel cooling;
  cooling.coolDown = 10;
  cooling.lvUpCoolDown = 2;
  cooling.level = GetParam();
  EXPECT_FLOAT_EQ(10, cooling.GetSkillCoolDown());
  EXPECT_EQ(1, cooling.level);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndNegative, SkillModelLevelTest, ::testing::Values(0, -3));

// The falling duration is what the skill screens show; a battle bundle of the same record adds the
// growth, so the two differ on purpose.
TEST(SkillModelTest, ShownDurationFallsWhileTheBattleBundleLastsLonger) {
  SkillModel skill;
  skill.duaration = 5;
  skill.lvUpDuaration = 1;
  skill.level = 3;
  EXPECT_FLOAT_EQ(3, skill.GetSkillDuration());

  heroes::HeroDataModel bundle;
  bundle.GetDataFromSkill(skill, nullptr);
  EXPECT_FLOAT_EQ(7, bundle.duration);
}

}  // namespace
}  // namespace game::data
