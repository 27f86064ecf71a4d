/*
 * Checks a character record from mapping to use: the defaults for absent keys, what a copy shares
 * with its source, when a skill can be learned and which evolution tier is current. Most tests
 * start from one JSON hero whose skills lie on and just past its level and evolution.
 */
#include <gtest/gtest.h>

#include "game/data/records/CharacterModel.h"

namespace game::data {
namespace {

// The hero has level 10 and evolution 2. Skill 2 needs exactly that, skill 3 needs level 11 and
// skill 4 needs evolution 3, so each limit is tested by itself.
std::shared_ptr<CharacterModel> HeroWithSkills() {
  return services::MapJsonText<CharacterModel>(R"({
    "name": "Mage", "charID": 3, "level": 10, "evolutionLevel": 2, "critRate": 7,
    "skillList": [{"skillID": 1, "characterLevel": 1, "characterEvolution": 1},
                  {"skillID": 2, "characterLevel": 10, "characterEvolution": 2},
                  {"skillID": 3, "characterLevel": 11, "characterEvolution": 1},
                  {"skillID": 4, "characterLevel": 1, "characterEvolution": 3}],
    "evolutionList": [{"evolutionID": 1}, {"evolutionID": 2}]})",
                                               "gameCharacters");
}

TEST(CharacterModelTest, DefaultsForAbsentKeys) {
  auto hero = services::MapJsonText<CharacterModel>(R"({"charID": 1})", "gameCharacters");
  EXPECT_FLOAT_EQ(hero->NormalBulletSpeed, 0.5f);
  // Callers may follow Passive and skillList without a null check even when the JSON lacks them.
  ASSERT_NE(hero->Passive, nullptr);
  EXPECT_EQ(hero->Passive->AdditionEffect.Type, AdditionPassiveEffect::AdditionAttackEffect::None);
  EXPECT_FLOAT_EQ(hero->Passive->AdditionEffect.AValue1, 0);
  ASSERT_NE(hero->skillList, nullptr);
  EXPECT_TRUE(hero->skillList->empty());
}

TEST(CharacterModelTest, CopySharesSkillsTiersAndPassiveButNotValues) {
  auto source = HeroWithSkills();
  CharacterModel copy;
  copy.CopyDataFromOtherChar(*source);
  EXPECT_EQ(copy.name, "Mage");
  EXPECT_EQ(copy.level, 10);
  // critRate is not among the copied stats.
  EXPECT_FLOAT_EQ(copy.critRate, 0);

  copy.level = 30;
  EXPECT_EQ(source->level, 10);

  // The list itself is shared: adding a fifth skill through the copy makes the source hold five as
  // well. Code that changes a copied hero's skills or tiers changes the original too.
  copy.skillList->push_back(std::make_shared<SkillModel>());
  EXPECT_EQ(source->skillList->size(), 5u);
  (*copy.evolutionList)[0]->level = 12;
  EXPECT_EQ((*source->evolutionList)[0]->level, 12);
  EXPECT_EQ(copy.Passive, source->Passive);
}

TEST(CharacterModelTest, CheckLearnSkill) {
  auto hero = HeroWithSkills();
  EXPECT_TRUE(hero->CheckLearnSkill(0));
  EXPECT_TRUE(hero->CheckLearnSkill(1));   // level and evolution exactly reached
  EXPECT_FALSE(hero->CheckLearnSkill(2));  // level too low
  EXPECT_FALSE(hero->CheckLearnSkill(3));  // evolution too low
  EXPECT_FALSE(hero->CheckLearnSkill(4));  // index equal to the number of skills
  // A negative index gives false, not an exception.
  EXPECT_FALSE(hero->CheckLearnSkill(-1));
}

TEST(CharacterModelTest, EvolutionTierIsBoundsChecked) {
  auto hero = HeroWithSkills();
  EXPECT_EQ(hero->GetEvolutionTier()->evolutionID, 2);
  // Level 0 reads the first tier, just as level 2 reads the second; level 3 is past the end of the
  // two tiers and throws.
  hero->evolutionLevel = 0;
  EXPECT_EQ(hero->GetEvolutionTier()->evolutionID, 1);
  hero->evolutionLevel = 3;
  try {
    hero->GetEvolutionTier();
    FAIL() << "tier 3 of 2 read";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("CharacterModel 3"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game::data
