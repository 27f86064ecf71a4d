#pragma once

#include <map>
#include <memory>

#include "game/data/database/TableMapping.h"

namespace game::data {

class ItemModel;
class CharacterModel;
struct SkillModel;

/// An owned main hero: level, evolution, the counter ids of the worn items and the levels of the
/// skills 1 to 3. Rows are held by shared pointers, so a queued save can keep its row alive.
struct MainHeroesDBModel : std::enable_shared_from_this<MainHeroesDBModel> {
  int charID = 0;
  int level = 0;
  int evolutionLevel = 0;
  int itemWeapon = 0;
  int itemArmor = 0;
  int itemArtifact = 0;
  int skill1Level = 0;
  int skill2Level = 0;
  int skill3Level = 0;

  /// The hero's skills by skill id: the same objects as the hero record's, not stored.
  std::map<int, std::shared_ptr<SkillModel>> listSkill;

  /// Fills the skill map from the hero with every skill at level 1 (a new hero).
  void SetListSkill(const CharacterModel& hero);
  /// Writes the row's skill levels into the hero's skills 1 to 3 and maps them.
  void GetListSkill(const CharacterModel& hero);
  /// Copies the mapped skills' levels into the three skill columns; does not save.
  void SaveListSkill();

  /// Puts on `newItem` (by its kind's column), or else takes off `currentItem`; saves the row.
  void EquipItem(const ItemModel* newItem, const ItemModel* currentItem);
  void EquipItem(const std::shared_ptr<ItemModel>& newItem, const std::shared_ptr<ItemModel>& currentItem) {
    EquipItem(newItem.get(), currentItem.get());
  }
  /// Takes off `currentItem` when one is given; saves the row.
  void UnEquipItem(const ItemModel* currentItem);
  void UnEquipItem(const std::shared_ptr<ItemModel>& currentItem) { UnEquipItem(currentItem.get()); }

  /// The table "MainHeroesDBModel", a column per field.
  static const TableMapping& Mapping();

 private:
  /// Sets the column of an item kind (1 weapon, 2 armour, 3 artifact); other kinds change nothing.
  void Save();
};

}  // namespace game::data
