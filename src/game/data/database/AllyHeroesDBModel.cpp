/*
 * Holds the behaviour of an owned ally's row: reading its skill level, changing its equipment and
 * storing it. Equipment changes go through worn_items and are then handed to the save hook,
 * whereas the static methods work directly on the DataService's connection.
 */
#include "game/data/database/AllyHeroesDBModel.h"

#include <charconv>

#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/WornItems.h"
#include "game/data/records/ItemModel.h"

namespace game::data {

// "3" gives 3; "", "3a", " 3" and a number too big for int all give 1 and reset the text. The
// repair changes only this object, as nothing is saved here.
int AllyHeroesDBModel::ReadSkillLevel() {
  int value = 0;
  const char* begin = skillLevel.data();
  const char* end = begin + skillLevel.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // from_chars stops quietly at the first non-digit, so ptr must also reach the end for the whole
  // text to count.
  if (skillLevel.empty() || ec != std::errc() || ptr != end) {
    skillLevel.assign(1, '1');  // not `= "1"`: g++ 12 warns falsely (-Wrestrict) on that at -O2
    return 1;
  }
  return value;
}

// The row is changed first and saved second, so the hook receives the new equipment.
void AllyHeroesDBModel::EquipItem(const ItemModel* newItem, const ItemModel* currentItem) {
  worn_items::Equip(*this, newItem, currentItem);
  Save();
}

void AllyHeroesDBModel::UnEquipItem(const ItemModel* currentItem) {
  worn_items::UnEquip(*this, currentItem);
  Save();
}

// With no hook set, the change stays in memory only.
void AllyHeroesDBModel::Save() {
  if (DatabaseSeams::saveAllyHeroes) DatabaseSeams::saveAllyHeroes(*this);
}

const TableMapping& AllyHeroesDBModel::Mapping() {
  using A = AllyHeroesDBModel;
  // Built on the first call and shared by later ones.
  static const TableMapping mapping = TableMapping::Of<A>("AllyHeroesDBModel")
                                          .Column("indexHero", &A::indexHero, columns::PrimaryKey)
                                          .Column("charID", &A::charID)
                                          .Column("level", &A::level)
                                          .Column("evolutionLevel", &A::evolutionLevel)
                                          .Column("items", &A::items)
                                          .Column("skillLevel", &A::skillLevel)
                                          .Column("itemWeapon", &A::itemWeapon)
                                          .Column("itemArmor", &A::itemArmor)
                                          .Column("itemArtifact", &A::itemArtifact)
                                          .Column("skill1Level", &A::skill1Level)
                                          .Column("skill2Level", &A::skill2Level)
                                          .Column("skill3Level", &A::skill3Level)
                                          .Build();
  return mapping;
}

// Both numbers must match: a row with this indexHero but another charID counts as not stored.
bool AllyHeroesDBModel::IsStored(DataService& ds, int indexHero, int charID) {
  return ds._connection.Table<AllyHeroesDBModel>()
      .Where(&AllyHeroesDBModel::indexHero, indexHero)
      .Where(&AllyHeroesDBModel::charID, charID)
      .Any();
}

bool AllyHeroesDBModel::DeleteStored(DataService& ds, const AllyHeroesDBModel& ally) {
  SQLiteConnection& connection = ds._connection;
  // With no such row, or more than one, nothing is deleted.
  if (connection.Table<AllyHeroesDBModel>().Where(&AllyHeroesDBModel::indexHero, ally.indexHero).Count() != 1)
    return false;
  connection.Delete(ally);
  return true;
}

void AllyHeroesDBModel::RebuildTable(DataService& ds,
                                     const std::map<int32_t, std::shared_ptr<AllyHeroesDBModel>>& allies) {
  SQLiteConnection& connection = ds._connection;
  // Opened before the drop, because SQLite covers dropping and creating tables in a transaction as
  // well.
  SQLiteTransaction transaction(connection);
  connection.DropTable<AllyHeroesDBModel>();
  connection.CreateTable<AllyHeroesDBModel>();
  // The map key only sets the insertion order; the row is written from the ally itself, so no
  // pointer may be null.
  for (const auto& [index, ally] : allies) connection.Insert(*ally);
  transaction.Commit();
}

}  // namespace game::data
