/*
 * Checks how a hero record, the tier row it points to and the items it wears become the hero's
 * fighting stats. A test builds a hero with Hero(), puts items in the player's stock with Own(),
 * records who wears them with MainHeroWears() or AllyWears(), and then binds the hero to a
 * HeroData. Rows and items must exist before binding, since binding is what looks them up; the
 * getters then work from the bound hero. The expected sums follow (tier value with growth + flat
 * item bonuses) × (1 + item percent / 100), with a cap on the attack rate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/heroes/HeroData.h"
#include "game/services/JsonMapping.h"

namespace game::heroes {
namespace {

using data::CharacterModel;
using data::EvolutionLevel;
using data::ItemModel;
using data::testing::HubTestBed;

/// A hero with one tier per entry of `tiers`, at `level` and tier `evolution`.
std::shared_ptr<CharacterModel> Hero(int charID, int level, int evolution,
                                     std::vector<EvolutionLevel> tiers) {
  // Tier numbers count from 1, so `evolution` 2 reads the second entry of `tiers`. Each entry is
  // copied into a row of its own, which keeps one EvolutionLevel usable for several heroes in a
  // test even though the calculator writes to the rows.
  auto hero = std::make_shared<CharacterModel>();
  hero->charID = charID;
  hero->level = level;
  hero->evolutionLevel = evolution;
  for (auto& tier : tiers) hero->evolutionList->push_back(std::make_shared<EvolutionLevel>(tier));
  return hero;
}

class HeroDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bed is a member, so it already stands when SetUp asks for the hub. Both pointers are
    // borrowed and good for one test; the player belongs to the hub.
    hub_ = data::GameDataManager::GetInstance();
    player_ = hub_->playerData.get();
  }

  /// A new owned copy of `item` at `level`; its counter id.
  int Own(const ItemModel& item, int level) { return player_->AddNewItems(item, 1, level)->counterID; }

  /// Gives the main hero `charID` a row wearing the three counter ids.
  void MainHeroWears(int charID, int weapon, int armor = 0, int artifact = 0) {
    // A counter id of 0 leaves that slot empty. The row is stored under the character id, which is
    // how a main hero finds it, and a second call for the same id replaces the first row.
    auto row = std::make_shared<data::MainHeroesDBModel>();
    row->charID = charID;
    row->itemWeapon = weapon;
    row->itemArmor = armor;
    row->itemArtifact = artifact;
    player_->listMainHeroesDB[charID] = row;
  }

  // Ally rows are keyed by the hero's index and not by its character id, so a test must set
  // `index` on the hero to the same number before binding it.
  void AllyWears(int indexHero, int weapon, int armor = 0, int artifact = 0) {
    auto row = std::make_shared<data::AllyHeroesDBModel>();
    row->indexHero = indexHero;
    row->itemWeapon = weapon;
    row->itemArmor = armor;
    row->itemArtifact = artifact;
    player_->listAllyHeroesDB[indexHero] = row;
  }

  HubTestBed bed_;
  data::GameDataManager* hub_ = nullptr;
  data::PlayerModel* player_ = nullptr;
};

// The twelve values differ from one another, so a getter that read a neighbouring field would fail
// here. Growth is multiplied by level - 1, which is 0 at level 1, so the 99 must leave the damage
// at 11.
TEST_F(HeroDataTest, ALevelOneHeroWithoutItemsGetsItsTierValues) {
  EvolutionLevel tier;
  tier.damage = 11;
  tier.crit = 150;
  tier.critRate = 12;
  tier.armor = 13;
  tier.blood = 1400;
  tier.atkRate = 1.5f;
  tier.atkRange = 6;
  tier.slow = 20;
  tier.stun = 0.5f;
  tier.fallBack = 30;
  tier.regain = 4;
  tier.percentEffect = 25;
  tier._levelUpModel.damage = 99;  // growth counts only from level 2
  auto hero = Hero(1, 1, 1, {tier});
  HeroData data;
  data.SetHeroModel(hero);
  EXPECT_FLOAT_EQ(data.GetHeroDamage(), 11);
  EXPECT_FLOAT_EQ(data.GetHeroCrit(), 150);
  EXPECT_FLOAT_EQ(data.GetHeroCritRate(), 12);
  EXPECT_FLOAT_EQ(data.GetHeroArmor(), 13);
  EXPECT_FLOAT_EQ(data.GetHeroBlood(), 1400);
  EXPECT_FLOAT_EQ(data.GetHeroAtkRate(), 1.5f);
  EXPECT_FLOAT_EQ(data.GetHeroAtkRange(), 6);
  EXPECT_FLOAT_EQ(data.GetHeroslow(), 20);
  EXPECT_FLOAT_EQ(data.GetHeroStun(), 0.5f);
  EXPECT_FLOAT_EQ(data.GetHeroFallback(), 30);
  EXPECT_FLOAT_EQ(data.GetHeroRegain(), 4);
  EXPECT_FLOAT_EQ(data.GetHeroPercentEffect(), 25);
  EXPECT_TRUE(data.listItems.empty());
}

// Puts all parts of the damage sum into one hero: tier 2 instead of tier 1, four steps of hero
// growth, two steps of item growth and the item's percent. The percent is taken of base and flat
// bonus together, not of the base alone (which would give 170 + 140 × 0.12 = 186.8).
TEST_F(HeroDataTest, LevelTierGrowthAndItemBonusesAddUp) {
  EvolutionLevel tier1;
  tier1.damage = 1;
  EvolutionLevel tier2;
  tier2.damage = 100;
  tier2._levelUpModel.damage = 10;
  auto hero = Hero(1, 5, 2, {tier1, tier2});

  // Works on a copy of the catalogue record, so the changes below stay in this test while the copy
  // keeps its item id, which `weaponID` is compared with later.
  ItemModel weapon = *hub_->GetItemWithId(1);
  weapon.damage = 20;
  weapon.lvUpDamage = 5;
  weapon.inreaseDamage = 10;
  weapon.lvUpInCreaseDamage = 1;
  weapon.maxLevelUpgrade = 1;  // the calculator uses the item's level as it stands
  MainHeroWears(1, Own(weapon, 3));

  HeroData data;
  data.SetHeroModel(hero);
  // base 100 + 10 × 4 = 140, flat 20 + 5 × 2 = 30, x 170, percent 10 + 1 × 2 = 12: 170 + 170 × 0.12.
  EXPECT_FLOAT_EQ(data.GetHeroDamage(), 190.4f);
  EXPECT_EQ((*hero->evolutionList)[1]->level, 5);  // the tier row receives the hero's level
  EXPECT_EQ(data.weaponID, 1);
  ASSERT_EQ(data.listItems.size(), 1u);
  EXPECT_EQ(data.listItems[0]->equip, 1);
  EXPECT_EQ(data.heroDBModel, player_->listMainHeroesDB[1]);
}

// critBufPecent counts twice for the critical value: once as a flat 10 and once as 10 percent. The
// critical rate takes its flat part from `crit` instead, and shares the same percent.
TEST_F(HeroDataTest, CriticalStatsCountTheItemsCriticalBonus) {
  EvolutionLevel tier;
  tier.crit = 150;
  tier.critRate = 10;
  auto hero = Hero(2, 1, 1, {tier});
  ItemModel armor = *hub_->GetItemWithId(201);
  armor.critBufPecent = 10;
  armor.crit = 5;
  MainHeroWears(2, 0, Own(armor, 1));

  HeroData data;
  data.SetHeroModel(hero);
  EXPECT_FLOAT_EQ(data.GetHeroCrit(), 176.0f);     // (150 + 10) × 1.1
  EXPECT_FLOAT_EQ(data.GetHeroCritRate(), 16.5f);  // (10 + 5) × 1.1
  EXPECT_EQ(data.weaponID, 0);
}

// With a zero tier, each result comes from the items alone, and the expected values differ, so a
// stat that picked up another stat's field would show. Bonuses of both items are summed before the
// percent is applied: blood is 100 × 1.1 = 110, and regain is 6 from the weapon plus 0.5 × 2 from
// the level 3 artifact, which makes 7.
TEST_F(HeroDataTest, EachStatTakesItsOwnItemFields) {
  EvolutionLevel tier;  // all zero: only the items count
  auto hero = Hero(3, 1, 1, {tier});
  ItemModel weapon = *hub_->GetItemWithId(1);
  weapon.armorBulf = 10;
  weapon.armorBulfPecent = 50;
  weapon.bloodBulf = 100;
  weapon.bloodBulfPecent = 10;
  weapon.atkRange = 2;
  weapon.slow = 3;
  weapon.stun = 4;
  weapon.fallBack = 5;
  weapon.regainBulf = 6;
  ItemModel artifact = *hub_->GetItemWithId(401);
  artifact.lvUpArmorBulf = 1;  // level 3: +2
  artifact.lvUpRegainBulf = 0.5f;
  MainHeroWears(3, Own(weapon, 1), 0, Own(artifact, 3));

  HeroData data;
  data.SetHeroModel(hero);
  EXPECT_FLOAT_EQ(data.GetHeroArmor(), 18.0f);  // (10 + 2) × 1.5
  EXPECT_FLOAT_EQ(data.GetHeroBlood(), 110.0f);
  EXPECT_FLOAT_EQ(data.GetHeroAtkRange(), 2.0f);
  EXPECT_FLOAT_EQ(data.GetHeroslow(), 3.0f);
  EXPECT_FLOAT_EQ(data.GetHeroStun(), 4.0f);
  EXPECT_FLOAT_EQ(data.GetHeroFallback(), 5.0f);
  EXPECT_FLOAT_EQ(data.GetHeroRegain(), 7.0f);
  EXPECT_FLOAT_EQ(data.GetHeroPercentEffect(), 0.0f);
  ASSERT_EQ(data.listItems.size(), 2u);
  EXPECT_EQ(data.listItems[1]->itemID, 401);
}

// The rate 9.6 appears for both kinds of hero, because it lies between the two caps: an ally is
// cut to 8 while a main hero keeps it. No row is written, so no item changes the rates.
TEST_F(HeroDataTest, AttackRateIsCappedAtEightForAlliesAndTwelveForMainHeroes) {
  struct Case {
    bool ally;
    float rate;
    float expected;
  };
  const Case cases[] = {{true, 9.6f, 8.0f}, {false, 12.5f, 12.0f}, {false, 9.6f, 9.6f}, {true, 7.5f, 7.5f}};
  for (const auto& c : cases) {
    EvolutionLevel tier;
    tier.atkRate = c.rate;
    auto hero = Hero(1, 1, 1, {tier});
    hero->isSupport = c.ally;
    hero->index = 1;
    HeroData data;
    data.SetHeroModel(hero);
    EXPECT_FLOAT_EQ(data.GetHeroAtkRate(), c.expected) << (c.ally ? "ally " : "main hero ") << c.rate;
  }
}

// Capping before the percent would also pass through 7 and end at 8.4, above the ally limit. Only
// a cap on the finished value gives 8.
TEST_F(HeroDataTest, AttackRateCapAppliesAfterTheItemPercent) {
  EvolutionLevel tier;
  tier.atkRate = 6;
  auto ally = Hero(1, 1, 1, {tier});
  ally->isSupport = true;
  ally->index = 5;
  ItemModel weapon = *hub_->GetItemWithId(2);
  weapon.atkRate = 1;
  weapon.atkRateBulfPecent = 20;
  AllyWears(5, Own(weapon, 1));
  HeroData data;
  data.SetHeroModel(ally);
  EXPECT_FLOAT_EQ(data.GetHeroAtkRate(), 8.0f);  // (6 + 1) × 1.2 = 8.4
  EXPECT_EQ(data.weaponID, 2);
}

// The same HeroData is bound twice to show what carries over. The item list is rebuilt on each
// binding, so the first ally's 50 damage is gone, but `weaponID` still names the first ally's
// weapon. Code that needs to know whether a weapon is worn now must therefore look at `listItems`.
TEST_F(HeroDataTest, BindingAnAllyWithoutARowEmptiesTheItemsAndKeepsTheWeaponId) {
  ItemModel weapon = *hub_->GetItemWithId(1);
  weapon.damage = 50;
  AllyWears(1, Own(weapon, 1));
  EvolutionLevel tier;
  auto armed = Hero(1, 1, 1, {tier});
  armed->isSupport = true;
  armed->index = 1;
  HeroData data;
  data.SetHeroModel(armed);
  ASSERT_EQ(data.listItems.size(), 1u);
  EXPECT_FLOAT_EQ(data.GetHeroDamage(), 50.0f);

  auto bare = Hero(2, 1, 1, {tier});
  bare->index = 9;                // no row
  data.SetAlliesHeroModel(bare);  // bound as an ally though its flag says main hero
  EXPECT_TRUE(data.listItems.empty());
  EXPECT_EQ(data.weaponID, 1);
  EXPECT_EQ(data.GetCurHero(), bare);
  EXPECT_FLOAT_EQ(data.GetHeroDamage(), 0.0f);
}

// Unlike the item list, `heroDBModel` is replaced only when a row is found. After binding hero 4
// it still points to the row of hero 1, so it can't be taken as proof that the current hero has a
// row.
TEST_F(HeroDataTest, AMainHeroWithoutARowKeepsTheLastRow) {
  MainHeroWears(1, 0);
  EvolutionLevel tier;
  HeroData data;
  data.SetHeroModel(Hero(1, 1, 1, {tier}));
  const auto row = data.heroDBModel;
  ASSERT_NE(row, nullptr);
  data.SetHeroModel(Hero(4, 1, 1, {tier}));
  EXPECT_EQ(data.heroDBModel, row);
  EXPECT_TRUE(data.listItems.empty());
}

// No held item has the counter id 77. The lookup must skip that slot without leaving a null in
// `listItems`, so the armor moves up to index 0.
TEST_F(HeroDataTest, AWornItemThatIsNoLongerHeldCountsAsAnEmptySlot) {
  MainHeroWears(1, 77, Own(*hub_->GetItemWithId(201), 1));
  EvolutionLevel tier;
  HeroData data;
  data.SetHeroModel(Hero(1, 1, 1, {tier}));
  ASSERT_EQ(data.listItems.size(), 1u);
  EXPECT_EQ(data.listItems[0]->itemID, 201);
  EXPECT_EQ(data.weaponID, 0);
}

// Reading before binding gives 0 or null instead of failing. A tier below 1 is corrected in the
// hero record itself, whereas a tier past the end is an error, since no row exists to take values
// from. Skill indexes count from 0 and give null on either side of the list.
TEST_F(HeroDataTest, GuardsForTiersSkillsAndAnUnboundCalculator) {
  HeroData unbound;
  EXPECT_FLOAT_EQ(unbound.GetHeroDamage(), 0.0f);
  EXPECT_FLOAT_EQ(unbound.GetHeroAtkRate(), 0.0f);
  EXPECT_FLOAT_EQ(unbound.GetHeroBlood(), 0.0f);
  EXPECT_EQ(unbound.GetHeroSkill(0), nullptr);

  EvolutionLevel tier;
  tier.damage = 42;
  auto hero = Hero(1, 1, 0, {tier});
  hero->skillList->push_back(std::make_shared<data::SkillModel>());
  HeroData data;
  data.SetHeroModel(hero);
  EXPECT_FLOAT_EQ(data.GetHeroDamage(), 42.0f);
  EXPECT_EQ(hero->evolutionLevel, 1);  // a tier number of 0 is raised to 1
  EXPECT_NE(data.GetHeroSkill(0), nullptr);
  EXPECT_EQ(data.GetHeroSkill(-1), nullptr);
  EXPECT_EQ(data.GetHeroSkill(1), nullptr);

  hero->evolutionLevel = 3;  // past its one tier
  try {
    data.GetHeroArmor();
    FAIL() << "a tier past the hero's tiers was read";
  } catch (const services::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("hero 1"), std::string::npos) << e.what();
  }
}

// Runs all twelve getters against three broken records, so a new stat that skips the shared tier
// check would stand out once added to the list. Binding lies outside the try block: a broken
// record may be bound, and the error comes when a stat is read.
TEST_F(HeroDataTest, ATierTheRecordLacksOrHoldsAsNullFailsNamingTheHeroAndTheTier) {
  using Getter = float (HeroData::*)();
  const Getter getters[] = {
      &HeroData::GetHeroDamage,   &HeroData::GetHeroCrit,   &HeroData::GetHeroCritRate,
      &HeroData::GetHeroArmor,    &HeroData::GetHeroBlood,  &HeroData::GetHeroAtkRate,
      &HeroData::GetHeroAtkRange, &HeroData::GetHeroslow,   &HeroData::GetHeroStun,
      &HeroData::GetHeroFallback, &HeroData::GetHeroRegain, &HeroData::GetHeroPercentEffect};
  struct Case {
    const char* what;
    std::shared_ptr<CharacterModel> hero;
    const char* file;
    const char* key;
    const char* tier;
  };
  // The error's key depends on what is broken: the list itself when it is too short or absent, the
  // element when the row is there but null, as in `evolutionList[1]` for tier 2. The file follows
  // `isSupport`, gameAllies for an ally and gameCharacters for a main hero.
  auto shortList = Hero(4, 3, 2, {EvolutionLevel{}});
  shortList->name = "Ranger";
  auto nullTier = Hero(6, 3, 2, {EvolutionLevel{}});
  nullTier->evolutionList->push_back(nullptr);
  nullTier->name = "Monk";
  nullTier->isSupport = true;
  // Starts at tier 0 to show that the tier is raised to 1 before the missing list is reported,
  // which is why the expected text says tier 1.
  auto noList = Hero(8, 1, 0, {});
  noList->evolutionList = nullptr;
  const Case cases[] = {
      {"a tier past the list", shortList, "gameCharacters", "evolutionList",
       "hero 4 (\"Ranger\") evolution tier 2"},
      {"a null tier", nullTier, "gameAllies", "evolutionList[1]", "hero 6 (\"Monk\") evolution tier 2"},
      {"no tier list at all", noList, "gameCharacters", "evolutionList", "hero 8 (\"\") evolution tier 1"},
  };
  for (const Case& c : cases) {
    HeroData data;
    data.SetHeroModel(c.hero);
    for (Getter getter : getters) {
      try {
        (data.*getter)();
        ADD_FAILURE() << c.what << ": a stat was read";
      } catch (const services::ContentError& e) {
        EXPECT_EQ(e.file(), c.file) << c.what;
        EXPECT_EQ(e.key(), c.key) << c.what;
        EXPECT_NE(std::string(e.what()).find(c.tier), std::string::npos) << c.what << ": " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace game::heroes
