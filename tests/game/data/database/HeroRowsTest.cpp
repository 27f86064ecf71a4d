/*
 * Tests the hero rows without a database: SetUp replaces the save hooks with recorders, so a test
 * can count how often a row asked to be saved. Equipment is held as item counter ids in one column
 * per item type, with 0 for an empty slot. Skill levels are copied from the row to shared
 * SkillModel objects and back, so a change made through one holder is seen by the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/database/AllyHeroesDBModel.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ContentEnums.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/SkillModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

// Sets the two fields equipping depends on: the type picks the column and counterID is the value
// written there.
ItemModel OwnedItem(ItemType type, int counterID) {
  ItemModel item;
  item.itemType = type;
  item.counterID = counterID;
  return item;
}

class HeroRowsTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // Stores the address of the row rather than a copy, so a test can check which row was saved.
    DatabaseSeams::saveMainHeroes = [this](MainHeroesDBModel& row) { mainSaves_.push_back(&row); };
    DatabaseSeams::saveAllyHeroes = [this](AllyHeroesDBModel& row) { allySaves_.push_back(&row); };
  }
  static std::shared_ptr<SkillModel> Skill(int id, int level) {
    auto skill = std::make_shared<SkillModel>();
    skill->skillID = id;
    skill->level = level;
    return skill;
  }

  std::vector<MainHeroesDBModel*> mainSaves_;
  std::vector<AllyHeroesDBModel*> allySaves_;
};

TEST_F(HeroRowsTest, EquippingPutsOnTheNewItemOrTakesOffTheCurrentOneAndSaves) {
  auto hero = std::make_shared<MainHeroesDBModel>();
  hero->itemWeapon = 12;
  ItemModel armour = OwnedItem(ItemType::Armor, 57);
  ItemModel weapon = OwnedItem(ItemType::Weapon, 12);
  // The first item goes on. The second is ignored when a first is given, so weapon 12 stays in
  // place.
  hero->EquipItem(&armour, &weapon);
  EXPECT_EQ(hero->itemArmor, 57);
  EXPECT_EQ(hero->itemWeapon, 12);

  ItemModel artifact = OwnedItem(ItemType::Artifact, 9);
  hero->itemArtifact = 9;
  // With no new item, the second one is taken off and its column returns to 0.
  hero->EquipItem(nullptr, &artifact);
  EXPECT_EQ(hero->itemArtifact, 0);

  ItemModel material = OwnedItem(ItemType::Material, 70);
  hero->EquipItem(&material, &weapon);  // a material changes no column
  EXPECT_EQ(hero->itemWeapon, 12);
  hero->EquipItem(nullptr, nullptr);
  hero->UnEquipItem(&weapon);
  EXPECT_EQ(hero->itemWeapon, 0);
  // Four EquipItem calls and one UnEquipItem make five saves; the calls that changed no column
  // saved as well.
  EXPECT_EQ(mainSaves_.size(), 5u);
  EXPECT_EQ(mainSaves_.front(), hero.get());

  AllyHeroesDBModel ally;
  ally.EquipItem(&armour, nullptr);
  ally.UnEquipItem(nullptr);
  EXPECT_EQ(ally.itemArmor, 57);
  EXPECT_EQ(allySaves_.size(), 2u);
}

TEST_F(HeroRowsTest, SkillLevelsMoveBetweenTheRowAndTheHerosSkills) {
  CharacterModel hero;
  hero.skillList->push_back(Skill(1, 5));
  hero.skillList->push_back(Skill(2, 5));
  hero.skillList->push_back(Skill(3, 5));
  // The row has three level columns, so a fourth skill shows what happens to one without a column:
  // it keeps level 5.
  hero.skillList->push_back(Skill(4, 5));

  MainHeroesDBModel row;
  row.skill1Level = 2;
  row.skill2Level = 3;
  row.skill3Level = 1;
  row.GetListSkill(hero);
  EXPECT_EQ((*hero.skillList)[0]->level, 2);
  EXPECT_EQ((*hero.skillList)[1]->level, 3);
  EXPECT_EQ((*hero.skillList)[2]->level, 1);
  EXPECT_EQ((*hero.skillList)[3]->level, 5);
  EXPECT_EQ(row.listSkill.size(), 3u);
  // listSkill is looked up by skill id, not position: key 2 gives the element at index 1.
  EXPECT_EQ(row.listSkill.at(2), (*hero.skillList)[1]);  // the same object, not a copy

  row.listSkill.at(2)->level = 4;  // the skill screen raises skill 2
  row.SaveListSkill();
  EXPECT_EQ(row.skill1Level, 2);
  EXPECT_EQ(row.skill2Level, 4);
  EXPECT_EQ(row.skill3Level, 1);

  MainHeroesDBModel fresh;
  fresh.SetListSkill(hero);
  // SetListSkill takes in all four skills, unlike GetListSkill above, and puts them back to level
  // 1.
  EXPECT_EQ(fresh.listSkill.size(), 4u);
  for (const auto& skill : *hero.skillList) EXPECT_EQ(skill->level, 1);
  EXPECT_EQ(fresh.skill1Level + fresh.skill2Level + fresh.skill3Level, 3);
}

TEST_F(HeroRowsTest, AnUnreadableAllySkillLevelCountsAsLevelOne) {
  // The whole text has to be a number. "2x" does not count as 2, and the leading space in " 4" is
  // refused too.
  const std::pair<const char*, int> cases[] = {{"3", 3},   {"12", 12}, {"", 1},
                                               {"abc", 1}, {"2x", 1},  {" 4", 1}};
  for (auto [text, level] : cases) {
    AllyHeroesDBModel ally;
    ally.skillLevel = text;
    EXPECT_EQ(ally.ReadSkillLevel(), level) << '"' << text << '"';
    // Reading also repairs the column: an unreadable text becomes "1". No readable case here has
    // level 1, so that level marks the fallback.
    EXPECT_EQ(ally.skillLevel, level == 1 ? "1" : text);
  }
}

}  // namespace
}  // namespace game::data
