/*
 * Keeps a main hero's row in step with the hero's skill objects and worn items. Skill levels live
 * twice, in three columns and in the shared skill objects: GetListSkill copies columns to objects,
 * SaveListSkill copies them back. Equipping saves the row at once, while skill changes reach the
 * database only after SaveListSkill and a later save.
 */
#include "game/data/database/MainHeroesDBModel.h"

#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/WornItems.h"
#include "game/data/records/CharacterModel.h"
#include "game/data/records/ItemModel.h"
#include "game/data/records/SkillModel.h"

namespace game::data {

void MainHeroesDBModel::SetListSkill(const CharacterModel& hero) {
  listSkill.clear();
  if (!hero.skillList) return;
  for (const auto& skill : *hero.skillList) {
    if (!skill) continue;
    // This object belongs to the hero record too, so its level is reset there as well.
    skill->level = 1;
    listSkill[skill->skillID] = skill;
    if (skill->skillID == 1) skill1Level = 1;
    if (skill->skillID == 2) skill2Level = 1;
    if (skill->skillID == 3) skill3Level = 1;
  }
}

void MainHeroesDBModel::GetListSkill(const CharacterModel& hero) {
  listSkill.clear();
  if (!hero.skillList) return;
  for (const auto& skill : *hero.skillList) {
    if (!skill) continue;
    // Picks the column that holds this skill's level: with skill2Level at 4, skill 2 gets level 4.
    // Skills past 3 have no column and stay out of the map, unlike in SetListSkill.
    int* column = skill->skillID == 1   ? &skill1Level
                  : skill->skillID == 2 ? &skill2Level
                  : skill->skillID == 3 ? &skill3Level
                                        : nullptr;
    if (!column) continue;
    skill->level = *column;
    listSkill[skill->skillID] = skill;
  }
}

// A skill missing from the map leaves its column as it was.
void MainHeroesDBModel::SaveListSkill() {
  for (const auto& [id, skill] : listSkill) {
    if (!skill) continue;
    if (id == 1) skill1Level = skill->level;
    if (id == 2) skill2Level = skill->level;
    if (id == 3) skill3Level = skill->level;
  }
}

void MainHeroesDBModel::EquipItem(const ItemModel* newItem, const ItemModel* currentItem) {
  // The columns must change before Save, which hands over this row as it stands. Save runs even
  // when both items are null.
  worn_items::Equip(*this, newItem, currentItem);
  Save();
}

void MainHeroesDBModel::UnEquipItem(const ItemModel* currentItem) {
  worn_items::UnEquip(*this, currentItem);
  Save();
}

void MainHeroesDBModel::Save() {
  // With no player manager attached the call is skipped, and the change stays in memory only.
  if (DatabaseSeams::saveMainHeroes) DatabaseSeams::saveMainHeroes(*this);
}

const TableMapping& MainHeroesDBModel::Mapping() {
  using M = MainHeroesDBModel;
  static const TableMapping mapping = TableMapping::Of<M>("MainHeroesDBModel")
                                          .Column("charID", &M::charID, columns::PrimaryKey | columns::Unique)
                                          .Column("level", &M::level)
                                          .Column("evolutionLevel", &M::evolutionLevel)
                                          .Column("itemWeapon", &M::itemWeapon)
                                          .Column("itemArmor", &M::itemArmor)
                                          .Column("itemArtifact", &M::itemArtifact)
                                          .Column("skill1Level", &M::skill1Level)
                                          .Column("skill2Level", &M::skill2Level)
                                          .Column("skill3Level", &M::skill3Level)
                                          .Build();
  return mapping;
}

}  // namespace game::data
