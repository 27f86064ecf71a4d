/*
 * Pins down the arithmetic of the bundle of battle numbers that heroes, skills and buffs share. A
 * bundle is filled from a `HeroData` or worked out from a `SkillModel`, and buffs are then added
 * to it and taken off again. `Hero()` supplies a record with known stats and `Marked()` a bundle
 * with known contents, so the tests can tell written fields from untouched ones. Most expected
 * values follow from two facts about the hero: damage 200 and attack rate 2. The later tests cover
 * who owns the hero calculator and what happens with no hero at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/records/CharacterModel.h"
#include "game/data/records/SkillModel.h"
#include "game/heroes/HeroData.h"
#include "game/heroes/HeroDataModel.h"
#include "support/GameTest.h"

namespace game::heroes {
namespace {

using data::CharacterModel;
using data::EvolutionLevel;
using data::SkillKind;
using data::SkillModel;

/// A level-1 main hero of one tier whose every stat differs from the others; damage 200, rate 2.
std::shared_ptr<CharacterModel> Hero(float damage = 200) {
  auto tier = std::make_shared<EvolutionLevel>();
  tier->damage = damage;
  tier->atkRate = 2;
  tier->crit = 150;
  tier->critRate = 12;
  tier->blood = 1400;
  tier->slow = 20;
  tier->stun = 0.5f;
  tier->armor = 13;
  tier->atkRange = 6;
  tier->fallBack = 30;
  tier->percentEffect = 25;
  tier->regain = 4;
  auto hero = std::make_shared<CharacterModel>();
  // Level 1 with a single tier: the tests expect the tier's numbers to come through unchanged.
  hero->charID = 1;
  hero->level = 1;
  hero->evolutionLevel = 1;
  // The slow time belongs to the character record, unlike the stats above, which belong to the
  // tier.
  hero->timeSlow = 1.5f;
  hero->evolutionList->push_back(tier);
  return hero;
}

/// A bundle whose every number is set to a value of its own, to see which fields a call writes.
HeroDataModel Marked() {
  HeroDataModel m;
  m.damage = 1;
  m.atkRate = 2;
  m.CritRate = 3;
  m.crit = 4;
  m.blood = 5;
  m.slow = 6;
  m.stun = 7;
  m.armor = 8;
  m.atkRange = 9;
  m.fallBack = 10;
  m.percentEffect = 11;
  m.regain = 12;
  m.timeSlow = 13;
  m.bonusDamage = 14;
  m.duration = 15;
  return m;
}

class HeroDataModelTest : public stonewatch::test::GameTest {};

TEST_F(HeroDataModelTest, FillingFromAHeroCopiesItsStatsAndKeepsTheHero) {
  HeroData hero;
  hero.SetHeroModel(Hero());
  // Starts from marked values so that a field the call leaves alone can be recognised afterwards.
  HeroDataModel m = Marked();
  // `GetHeroData` has two forms: with a pointer it fills the bundle and remembers the hero,
  // without one it returns the remembered hero.
  m.GetHeroData(&hero);
  EXPECT_EQ(m.GetHeroData(), &hero);
  EXPECT_FLOAT_EQ(m.damage, 200);
  EXPECT_FLOAT_EQ(m.atkRate, 2);
  EXPECT_FLOAT_EQ(m.crit, 150);
  EXPECT_FLOAT_EQ(m.CritRate, 12);
  EXPECT_FLOAT_EQ(m.blood, 1400);
  EXPECT_FLOAT_EQ(m.slow, 20);
  EXPECT_FLOAT_EQ(m.stun, 0.5f);
  EXPECT_FLOAT_EQ(m.armor, 13);
  EXPECT_FLOAT_EQ(m.atkRange, 6);
  EXPECT_FLOAT_EQ(m.fallBack, 30);
  EXPECT_FLOAT_EQ(m.percentEffect, 25);
  EXPECT_FLOAT_EQ(m.regain, 4);
  EXPECT_FLOAT_EQ(m.timeSlow, 1.5f);
  // The kill bonus and a buff's length are the hero's own business, not its record's.
  EXPECT_FLOAT_EQ(m.bonusDamage, 14);
  EXPECT_FLOAT_EQ(m.duration, 15);
}

TEST_F(HeroDataModelTest, FillingFromNoHeroFailsAndLeavesTheBundleAlone) {
  HeroData hero;
  hero.SetHeroModel(Hero());
  HeroDataModel m;
  m.GetHeroData(&hero);
  // The refusal must come before any write: both the hero and the damage taken from it are checked
  // afterwards.
  EXPECT_THROW(m.GetHeroData(nullptr), std::invalid_argument);
  EXPECT_EQ(m.GetHeroData(), &hero);
  EXPECT_FLOAT_EQ(m.damage, 200);
}

TEST_F(HeroDataModelTest, SkillDamageIsAShareOfTheHerosDamage) {
  struct Case {
    const char* what;
    int level;
    float damagePercentIncrease, lvUpDamage, inreaseDamage, lvUpInCreaseDamage;
    float expected;
  };
  // Damage is the grown percentage of the hero's 200, plus a buff share of the same 200. The
  // second row is 300 + 40; the fourth is (150 - 10) % of 200 = 280. In the fifth the growth alone
  // would be worth 100 % more, yet it is ignored because the base buff is 0.
  const Case cases[] = {
      {"150 % at level 1", 1, 150, 0, 0, 0, 300},
      {"150 % and a 20 % damage buff", 1, 150, 0, 20, 0, 340},
      {"both grow from level 3", 3, 100, 25, 15, 5, 350},  // (100 + 50) × 2 + (15 + 10) × 2
      {"level 0 takes one step of growth off", 0, 150, 10, 0, 0, 280},
      {"no damage buff: its growth does not count", 3, 100, 0, 0, 50, 200},
      {"a negative damage buff does not count", 1, 100, 0, -10, 0, 200},
  };
  for (const Case& c : cases) {
    SkillModel skill;
    skill.level = c.level;
    skill.damagePercentIncrease = c.damagePercentIncrease;
    skill.lvUpDamage = c.lvUpDamage;
    skill.inreaseDamage = c.inreaseDamage;
    skill.lvUpInCreaseDamage = c.lvUpInCreaseDamage;
    // A new bundle has no hero yet, so the record passed to the call is the one that counts.
    HeroDataModel m;
    m.GetDataFromSkill(skill, Hero());
    EXPECT_FLOAT_EQ(m.damage, c.expected) << c.what;
  }
}

TEST_F(HeroDataModelTest, SkillValuesGrowFromTheStoredLevel) {
  SkillModel skill;
  skill.crit = 50;
  skill.lvUpCrit = 10;
  skill.slow = 30;
  skill.lvUpSlow = 2;
  skill.stun = 1;
  skill.lvUpStun = 0.5f;
  skill.fallBack = 40;
  skill.lvUpFallBack = 4;
  skill.atkRate = 20;
  skill.lvUpAtkRate = 5;
  skill.atkRange = 3;
  skill.lvUpAtkRange = 1;
  skill.duaration = 5;
  skill.lvUpDuaration = 1;
  // Values the battle bundle must not read: its critical chance and the castle's buffs.
  skill.lvUpCritRate = 99;
  skill.armorBulf = 99;
  skill.bloodBulf = 99;
  skill.regainBulf = 99;

  // steps = level − 1, as stored: level 0 gives −1, not 0.
  for (int level : {0, 1, 3}) {
    skill.level = level;
    // With a critical damage of 50 growing by 10, level 0 gives 40, level 1 gives 50 and level 3
    // gives 70.
    const float steps = static_cast<float>(level - 1);
    HeroDataModel m = Marked();
    m.GetDataFromSkill(skill, Hero());
    // Working out the numbers must be a pure read of the skill, or each use would make it
    // stronger.
    EXPECT_EQ(skill.level, level) << "the bundle does not raise the skill's level";
    EXPECT_FLOAT_EQ(m.crit, 50 + 10 * steps) << "level " << level;
    EXPECT_FLOAT_EQ(m.slow, 30 + 2 * steps) << "level " << level;
    EXPECT_FLOAT_EQ(m.stun, 1 + 0.5f * steps) << "level " << level;
    EXPECT_FLOAT_EQ(m.fallBack, 40 + 4 * steps) << "level " << level;
    EXPECT_FLOAT_EQ(m.atkRate, 20 + 5 * steps) << "level " << level;
    EXPECT_FLOAT_EQ(m.atkRange, 3 + 1 * steps) << "level " << level;
    // One skill value, `duaration`, feeds both the slow time and the buff length: 4, 5 and 7 for
    // the three levels.
    EXPECT_FLOAT_EQ(m.timeSlow, 5 + 1 * steps) << "level " << level;
    EXPECT_FLOAT_EQ(m.duration, 5 + 1 * steps) << "level " << level;
    // Set to a fixed 100 at every level, not taken from the skill and not left at the marked 11.
    EXPECT_FLOAT_EQ(m.percentEffect, 100) << "level " << level;
    // Left as they were.
    EXPECT_FLOAT_EQ(m.CritRate, 3) << "level " << level;
    EXPECT_FLOAT_EQ(m.blood, 5) << "level " << level;
    EXPECT_FLOAT_EQ(m.armor, 8) << "level " << level;
    EXPECT_FLOAT_EQ(m.regain, 12) << "level " << level;
    EXPECT_FLOAT_EQ(m.bonusDamage, 14) << "level " << level;
  }
}

TEST_F(HeroDataModelTest, AFixedRatePercentReplacesTheSkillsRate) {
  struct Case {
    float atkRatePercent;
    float expected;
  };
  // The skill's own rate at level 3 is 10 + 5 × 2 = 20.
  const Case cases[] = {{30, 30}, {0, 20}, {-5, 20}};
  for (const Case& c : cases) {
    SkillModel skill;
    skill.level = 3;
    skill.atkRate = 10;
    skill.lvUpAtkRate = 5;
    skill.atkRatePercent = c.atkRatePercent;
    HeroDataModel m;
    m.GetDataFromSkill(skill, Hero());
    EXPECT_FLOAT_EQ(m.atkRate, c.expected) << "atkRatePercent " << c.atkRatePercent;
  }
}

TEST_F(HeroDataModelTest, ASkillBundleScalesFromTheHeroItAlreadyHas) {
  HeroData owner;
  owner.SetHeroModel(Hero(80));
  HeroDataModel m;
  m.GetHeroData(&owner);
  SkillModel skill;
  skill.level = 1;
  skill.damagePercentIncrease = 50;
  m.GetDataFromSkill(skill, Hero(1000));  // another hero's record is not taken up
  EXPECT_EQ(m.GetHeroData(), &owner);
  // 50 % of the owner's 80. Had the passed record been used, this would be 500.
  EXPECT_FLOAT_EQ(m.damage, 40);
}

TEST_F(HeroDataModelTest, ACalculatorMadeForASkillLivesAsLongAsTheBundleOrItsCopies) {
  const auto hero = Hero(60);
  // Held in an `optional` so the first bundle can be destroyed while its copy lives on.
  std::optional<HeroDataModel> original;
  original.emplace();
  SkillModel skill;
  skill.level = 1;
  skill.damagePercentIncrease = 100;
  original->GetDataFromSkill(skill, hero);
  ASSERT_NE(original->GetHeroData(), nullptr);
  // With no hero set before, the bundle makes a calculator of its own around the record it was
  // given.
  EXPECT_EQ(original->GetHeroData()->curHero, hero);

  const HeroDataModel copy = *original;
  // Copying shares the calculator instead of making another, so both bundles point at the same
  // one.
  EXPECT_EQ(copy.GetHeroData(), original->GetHeroData());
  // From here the copy alone keeps the calculator alive; the reads below would touch a dead object
  // if it belonged to the first bundle only.
  original.reset();
  ASSERT_NE(copy.GetHeroData(), nullptr);
  EXPECT_FLOAT_EQ(copy.GetHeroData()->GetHeroDamage(), 60);
  EXPECT_EQ(copy.GetPassive(), hero->Passive);
}

TEST_F(HeroDataModelTest, WithoutAnyHeroASkillBundleHasNoDamage) {
  SkillModel skill;
  skill.level = 2;
  skill.damagePercentIncrease = 150;
  skill.inreaseDamage = 20;
  skill.slow = 30;
  skill.atkRate = 50;
  skill.duaration = 4;

  HeroDataModel fromSkill;
  fromSkill.GetDataFromSkill(skill, nullptr);
  EXPECT_EQ(fromSkill.GetHeroData(), nullptr);
  // Both the 150 % share and the 20 % buff are shares of a hero's damage, so without a hero they
  // come to 0. Values that do not depend on a hero are still filled in.
  EXPECT_FLOAT_EQ(fromSkill.damage, 0);
  EXPECT_FLOAT_EQ(fromSkill.slow, 30);
  EXPECT_FLOAT_EQ(fromSkill.duration, 4);

  // A buff from a skill on a bundle with no hero adds the skill's other values.
  HeroDataModel bare;
  bare.atkRate = 2;
  bare.AddBulfFromSkill(skill);
  EXPECT_FLOAT_EQ(bare.damage, 0);
  EXPECT_FLOAT_EQ(bare.slow, 30);
  // A skill's rate is a percentage when used as a buff: 2 × 1.5 = 3.
  EXPECT_FLOAT_EQ(bare.atkRate, 3);
}

TEST_F(HeroDataModelTest, RateBuffsMultiplyAndRemovingThemRestoresTheRate) {
  struct Case {
    const char* what;
    std::vector<float> buffs;
    float buffed;
  };
  // The hero's rate is an absolute number while a buff's is a percentage, and buffs compound: 2 ×
  // 1.5 × 1.5 = 4.5, and 2 × 1.3 × 1.5 × 2 = 7.8.
  const Case cases[] = {
      {"+50 % on 2", {50}, 3},
      {"two +50 % buffs", {50, 50}, 4.5f},
      {"+100 % and -50 %", {100, -50}, 2},
      {"+30 %, +50 %, +100 %", {30, 50, 100}, 7.8f},
  };
  for (const Case& c : cases) {
    HeroDataModel hero;
    hero.atkRate = 2;
    // The buffs are kept because removal needs the same percentages that were added.
    std::vector<HeroDataModel> buffs;
    for (float percent : c.buffs) {
      HeroDataModel buff;
      buff.atkRate = percent;
      buffs.push_back(buff);
      hero.AdditionFromOther(buff);
    }
    EXPECT_FLOAT_EQ(hero.atkRate, c.buffed) << c.what;
    // Each buff ends on its own timer, so they come off in the order they went on.
    for (const HeroDataModel& buff : buffs) hero.ReduceFromOther(buff);
    EXPECT_FLOAT_EQ(hero.atkRate, 2) << c.what;
  }
}

TEST_F(HeroDataModelTest, ABuffAddsTheAdditiveStatsAndLeavesTheRest) {
  HeroData owner;
  owner.SetHeroModel(Hero());
  HeroDataModel hero = Marked();
  hero.GetHeroData(&owner);
  hero.bonusDamage = 14;
  hero.duration = 15;
  // The reference for both halves of the test: the buffed values are compared with it, and after
  // removal the bundle must match it again.
  const HeroDataModel before = hero;

  // A buff from another hero: whose it is does not move to the buffed bundle.
  HeroData other;
  other.SetHeroModel(Hero(5));
  HeroDataModel buff;
  buff.GetHeroData(&other);
  // Each additive stat gets an amount of its own, so a value added to the wrong field would show.
  buff.damage = 100;
  buff.crit = 200;
  buff.blood = 300;
  buff.slow = 400;
  buff.stun = 500;
  buff.armor = 600;
  buff.atkRange = 700;
  buff.fallBack = 800;
  buff.regain = 900;
  buff.timeSlow = 1000;
  // These four are not 0 on purpose, since they must not move the hero's values and a 0 could not
  // show that. The attack rate is left to the test above because it multiplies.
  buff.CritRate = 50;
  buff.percentEffect = 50;
  buff.bonusDamage = 50;
  buff.duration = 50;

  hero.AdditionFromOther(buff);
  EXPECT_FLOAT_EQ(hero.damage, before.damage + 100);
  EXPECT_FLOAT_EQ(hero.crit, before.crit + 200);
  EXPECT_FLOAT_EQ(hero.blood, before.blood + 300);
  EXPECT_FLOAT_EQ(hero.slow, before.slow + 400);
  EXPECT_FLOAT_EQ(hero.stun, before.stun + 500);
  EXPECT_FLOAT_EQ(hero.armor, before.armor + 600);
  EXPECT_FLOAT_EQ(hero.atkRange, before.atkRange + 700);
  EXPECT_FLOAT_EQ(hero.fallBack, before.fallBack + 800);
  EXPECT_FLOAT_EQ(hero.regain, before.regain + 900);
  EXPECT_FLOAT_EQ(hero.timeSlow, before.timeSlow + 1000);
  EXPECT_FLOAT_EQ(hero.CritRate, before.CritRate);
  EXPECT_FLOAT_EQ(hero.percentEffect, before.percentEffect);
  EXPECT_FLOAT_EQ(hero.bonusDamage, 14);
  EXPECT_FLOAT_EQ(hero.duration, 15);
  // Reading the buff's hero by mistake would give `other` here and change whose damage later
  // skills scale from.
  EXPECT_EQ(hero.GetHeroData(), &owner);

  hero.ReduceFromOther(buff);
  EXPECT_FLOAT_EQ(hero.damage, before.damage);
  EXPECT_FLOAT_EQ(hero.crit, before.crit);
  EXPECT_FLOAT_EQ(hero.blood, before.blood);
  EXPECT_FLOAT_EQ(hero.slow, before.slow);
  EXPECT_FLOAT_EQ(hero.stun, before.stun);
  EXPECT_FLOAT_EQ(hero.armor, before.armor);
  EXPECT_FLOAT_EQ(hero.atkRange, before.atkRange);
  EXPECT_FLOAT_EQ(hero.fallBack, before.fallBack);
  EXPECT_FLOAT_EQ(hero.regain, before.regain);
  EXPECT_FLOAT_EQ(hero.timeSlow, before.timeSlow);
  EXPECT_FLOAT_EQ(hero.CritRate, before.CritRate);
  EXPECT_FLOAT_EQ(hero.percentEffect, before.percentEffect);
  EXPECT_FLOAT_EQ(hero.bonusDamage, 14);
  EXPECT_FLOAT_EQ(hero.duration, 15);
  EXPECT_EQ(hero.GetHeroData(), &owner);
}

TEST_F(HeroDataModelTest, ASkillBuffComesFromTheUnbuffedHeroSoItsRemovalCancelsIt) {
  HeroData owner;
  owner.SetHeroModel(Hero());
  HeroDataModel hero;
  hero.GetHeroData(&owner);
  SkillModel skill;
  skill.level = 2;
  skill.inreaseDamage = 10;
  skill.lvUpInCreaseDamage = 10;  // 20 % of the hero's 200 at level 2
  skill.atkRate = 50;
  skill.slow = 5;
  skill.duaration = 3;

  // At level 2 the buff is 10 + 10 = 20 % of 200, so 40 more damage. The rate goes 2 × 1.5 = 3,
  // slow 20 + 5, and the slow time grows by the skill's 3 seconds.
  hero.AddBulfFromSkill(skill);
  EXPECT_FLOAT_EQ(hero.damage, 240);
  EXPECT_FLOAT_EQ(hero.atkRate, 3);
  EXPECT_FLOAT_EQ(hero.slow, 25);
  EXPECT_FLOAT_EQ(hero.timeSlow, 4.5f);
  // A second cast is worked out from the hero's own damage again, not from the buffed bundle.
  hero.AddBulfFromSkill(skill);
  // 20 % of the buffed 240 would be 48 and give 288. Using the plain 200 adds 40 each time.
  EXPECT_FLOAT_EQ(hero.damage, 280);
  EXPECT_FLOAT_EQ(hero.atkRate, 4.5f);
  // A skill's own bundle has an effect of 100 and a length, but neither is passed on to the hero.
  EXPECT_FLOAT_EQ(hero.percentEffect, 25);
  EXPECT_FLOAT_EQ(hero.duration, 0);
  EXPECT_EQ(hero.GetHeroData(), &owner);

  // One removal per cast. Each takes off the same 40 that was added, which works because the
  // amount does not depend on the current damage.
  hero.RemoveBulfSkillActive(skill);
  hero.RemoveBulfSkillActive(skill);
  EXPECT_FLOAT_EQ(hero.damage, 200);
  EXPECT_FLOAT_EQ(hero.atkRate, 2);
  EXPECT_FLOAT_EQ(hero.slow, 20);
  EXPECT_FLOAT_EQ(hero.timeSlow, 1.5f);
}

TEST_F(HeroDataModelTest, SkillKindByIndex) {
  auto hero = Hero();
  auto active = std::make_shared<SkillModel>();
  auto passive = std::make_shared<SkillModel>();
  passive->Kind = SkillKind::Passive;
  // The passive goes first because every other index expects Active: this is the only row that an
  // answer of "always Active" would fail.
  hero->skillList->push_back(passive);
  hero->skillList->push_back(active);
  // An empty entry inside the list, to be told apart from index 3, which is past its end, and -1,
  // before its start. All three must answer Active without failing.
  hero->skillList->push_back(nullptr);
  HeroData owner;
  owner.SetHeroModel(hero);
  HeroDataModel m;
  m.GetHeroData(&owner);

  struct Case {
    int index;
    SkillKind expected;
  };
  const Case cases[] = {{0, SkillKind::Passive},
                        {1, SkillKind::Active},
                        {2, SkillKind::Active},
                        {3, SkillKind::Active},
                        {-1, SkillKind::Active}};
  for (const Case& c : cases) EXPECT_EQ(m.GetSkillKind(c.index), c.expected) << "index " << c.index;

  HeroDataModel noHero;
  EXPECT_EQ(noHero.GetSkillKind(0), SkillKind::Active);
}

TEST_F(HeroDataModelTest, ThePassiveIsTheHerosOrNoneWithoutAHero) {
  HeroDataModel noHero;
  EXPECT_EQ(noHero.GetPassive(), nullptr);

  auto hero = Hero();
  HeroData owner;
  owner.SetHeroModel(hero);
  HeroDataModel m;
  m.GetHeroData(&owner);
  // Makes the comparison below meaningful: two null pointers would be equal as well. `Hero()` sets
  // no passive, so the record brings one itself.
  ASSERT_NE(hero->Passive, nullptr);
  EXPECT_EQ(m.GetPassive(), hero->Passive);
}

}  // namespace
}  // namespace game::heroes
