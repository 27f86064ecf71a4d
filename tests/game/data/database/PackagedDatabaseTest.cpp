/*
 * Checks the database file that ships with the game, once as the build target made it and once as
 * PackagedDatabase::Build makes it in a temporary folder. Both go through ExpectShippedContents,
 * which compares the tables and column order with the mappings and then checks the starting rows.
 * A change to the shipped tables or rows therefore has to be matched there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/data/database/BonusPackDBModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/GameTables.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PackagedDatabase.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/ZoneDBModel.h"

namespace game::data {
namespace {

void ExpectShippedContents(const std::filesystem::path& file) {
  ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing; build the stonewatch_database target";
  // Read-only, so the check can neither alter the asset nor create a file.
  SQLiteConnection db(file.string(), 0x00000001 /* read-only */);
  EXPECT_EQ(DbValueText(db.ExecuteScalar("pragma integrity_check")), "ok");

  // SQLite's own tables, such as sqlite_sequence, are left out because no mapping describes them.
  std::set<std::string> tables;
  db.ForEachRow("select name from sqlite_master where type = 'table' and name not like 'sqlite_%'", {},
                [&](const SQLiteStatement& s) { tables.insert(s.ColumnText(0)); });
  std::set<std::string> shipped;
  for (const auto* m : ShippedTables()) {
    shipped.insert(m->TableName());
    SCOPED_TRACE(m->TableName());
    auto columns = db.TableColumns(m->TableName());
    ASSERT_EQ(columns.size(), m->Columns().size());
    // Names are compared by index, so the column order must match the mapping as well.
    for (std::size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(columns[i].first, m->Columns()[i].Name());
  }
  // The eight other tables are the code's to create.
  EXPECT_EQ(tables, shipped);

  auto castles = db.Table<CastleDBModel>().ToList();
  ASSERT_EQ(castles.size(), 1u);
  EXPECT_EQ(castles[0].level, 1);
  EXPECT_EQ(castles[0].leftHero1 + castles[0].leftHero2 + castles[0].rightHero1 + castles[0].rightHero2, 0);
  EXPECT_EQ(db.Table<BonusPackDBModel>().Count(&BonusPackDBModel::id, 1), 1);  // the starter pack
  EXPECT_EQ(db.Table<BonusPackDBModel>().Count(), 2);
  EXPECT_EQ(db.ExecuteScalar("select count(*) from \"BlackMarketDBModel\""), DbValue(std::int64_t{1}));
  EXPECT_EQ(db.ExecuteScalar("select count(*) from \"SpecialOfferDBModel\""), DbValue(std::int64_t{1}));
  // A count of exactly 1 catches a missing zone and a duplicated one alike.
  for (int zone = 1; zone <= PackagedDatabase::kZoneCount; ++zone) {
    EXPECT_EQ(db.Table<ZoneDBModel>().Count(&ZoneDBModel::zoneID, zone), 1) << "zone " << zone;
  }
  // A player who owns a main hero is a returning player, so none ships.
  EXPECT_EQ(db.Table<MainHeroesDBModel>().Count(), 0);
}

TEST(PackagedDatabaseTest, TheBuiltAssetHoldsTheShippedTablesAndRows) {
  // This test builds nothing itself; the file must already be in the build folder.
  ExpectShippedContents(std::filesystem::path(STONEWATCH_BUILD_DIR) / "assets" / "gamedata2.sqlite");
}

TEST(PackagedDatabaseTest, ABuildLeavesOnlyTheFinishedFile) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("stonewatch-makedb-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left. The folder is not created again
  // here, so Build has to make it along with "sub".
  std::filesystem::remove_all(dir);
  PackagedDatabase::Build(dir / "sub" / "gamedata2.sqlite");
  ExpectShippedContents(dir / "sub" / "gamedata2.sqlite");
  EXPECT_FALSE(std::filesystem::exists(dir / "sub" / "gamedata2.sqlite.building"));
  // A second build starts from an empty temporary file and replaces the first whole.
  PackagedDatabase::Build(dir / "sub" / "gamedata2.sqlite");
  // Rows carried over from the first build would show here, for instance as two castles where one
  // is expected.
  ExpectShippedContents(dir / "sub" / "gamedata2.sqlite");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::data
