/*
 * Covers a list of shared character records: choosing the next free index, appending copies of
 * another list and adding a single record. Adding keeps the caller's object, whereas copying
 * creates new ones.
 */
#include <gtest/gtest.h>

#include "game/data/records/ListCharacter.h"

namespace game::data {
namespace {

std::shared_ptr<CharacterModel> Ally(int32_t index) {
  auto hero = std::make_shared<CharacterModel>();
  hero->index = index;
  return hero;
}

TEST(ListCharacterTest, GetNewHeroIndex) {
  ListCharacter allies;
  EXPECT_EQ(allies.GetNewHeroIndex(), 1);
  for (int32_t index : {1, 4, 2}) allies.AddNewCharacterModel(Ally(index));
  // The new index is one above the highest, 4 + 1, even though 3 is unused; an empty list starts
  // at 1.
  EXPECT_EQ(allies.GetNewHeroIndex(), 5);
}

TEST(ListCharacterTest, CopyDataFromOtherAppendsCopies) {
  ListCharacter table;
  table.AddNewCharacterModel(Ally(1));
  table.AddNewCharacterModel(Ally(2));
  ListCharacter mine;
  mine.AddNewCharacterModel(Ally(9));
  mine.CopyDataFromOther(table);
  ASSERT_EQ(mine.listCharacters.size(), 3u);
  EXPECT_EQ(mine.listCharacters[0]->index, 9);
  EXPECT_NE(mine.listCharacters[1], table.listCharacters[0]);
  EXPECT_EQ(mine.listCharacters[1]->skillList, table.listCharacters[0]->skillList);

  // Copying a list into itself must take only the three entries present at the start, or the loop
  // would chase its own growth.
  mine.CopyDataFromOther(mine);
  EXPECT_EQ(mine.listCharacters.size(), 6u);
}

TEST(ListCharacterTest, AddNewCharacterModelKeepsTheObject) {
  ListCharacter list;
  auto hero = Ally(3);
  list.AddNewCharacterModel(hero);
  EXPECT_EQ(list.listCharacters[0], hero);
  EXPECT_THROW(list.AddNewCharacterModel(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace game::data
