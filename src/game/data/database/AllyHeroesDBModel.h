#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/data/database/TableMapping.h"

namespace game::data {

class DataService;
class ItemModel;
/// An owned ally copy; two copies of one ally are two rows with their own `indexHero`.
struct AllyHeroesDBModel : std::enable_shared_from_this<AllyHeroesDBModel> {
  int indexHero = 0;
  int charID = 0;
  int level = 0;
  int evolutionLevel = 0;
  std::string items;
  /// The level of the ally's skill as a decimal number ("3" for level 3).
  std::string skillLevel;
  int itemWeapon = 0;
  int itemArmor = 0;
  int itemArtifact = 0;
  int skill1Level = 0;
  int skill2Level = 0;
  int skill3Level = 0;

  /// The skill level stored in `skillLevel`. A text that is empty or not a decimal number counts as
  /// level 1 and is rewritten as "1", so a damaged row never stops the hero list from loading.
  int ReadSkillLevel();

  /// Puts on `newItem` (by its kind's column), or else takes off `currentItem`; saves the row.
  void EquipItem(const ItemModel* newItem, const ItemModel* currentItem);
  void EquipItem(const std::shared_ptr<ItemModel>& newItem, const std::shared_ptr<ItemModel>& currentItem) {
    EquipItem(newItem.get(), currentItem.get());
  }
  /// Takes off `currentItem` when one is given; saves the row.
  void UnEquipItem(const ItemModel* currentItem);
  void UnEquipItem(const std::shared_ptr<ItemModel>& currentItem) { UnEquipItem(currentItem.get()); }

  /// The table "AllyHeroesDBModel", a column per field.
  static const TableMapping& Mapping();

  /// Reads whether a stored row holds the copy `indexHero` of the ally `charID`.
  static bool IsStored(DataService& ds, int indexHero, int charID);
  /// Deletes the stored row with the copy's `indexHero` when exactly one row has it; true when it did.
  static bool DeleteStored(DataService& ds, const AllyHeroesDBModel& ally);
  /// Drops and remakes the ally table with exactly these rows, inserted in key order, in one transaction.
  static void RebuildTable(DataService& ds,
                           const std::map<int32_t, std::shared_ptr<AllyHeroesDBModel>>& allies);

 private:
  void Save();
};

}  // namespace game::data
