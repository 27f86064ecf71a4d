#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/database/CastleDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerDataModel.h"
#include "support/GameTest.h"

namespace game::data {
namespace {

using testing::TempGameFolders;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class DataServiceTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    DataService::SetLog([this](const std::string& line) { log_.push_back(line); });
  }

  TempGameFolders folders_;
  std::vector<std::string> log_;
};

TEST_F(DataServiceTest, FirstRunCopiesThePackagedFileAndLaterRunsKeepTheirOwn) {
  ASSERT_FALSE(std::filesystem::exists(folders_.DatabaseFile()));
  {
    DataService ds("gamedata2.sqlite");
    EXPECT_EQ(ds._connection.DatabasePath(), folders_.Data().string() + "/gamedata2.sqlite");
    auto castle = ds._connection.Table<CastleDBModel>().First();
    EXPECT_EQ(castle.level, 1);
    castle.level = 7;
    ds._connection.Update(castle);
  }
  EXPECT_EQ(log_, (std::vector<std::string>{"Database not in Persistent path", "Database written",
                                            "Final PATH: " + folders_.DatabaseFile().string()}));
  auto perms = std::filesystem::status(folders_.DatabaseFile()).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A newer packaged copy must not replace the player's file.
  std::filesystem::remove(folders_.Assets() / "gamedata2.sqlite");
  PackagedDatabase::Build(folders_.Assets() / "gamedata2.sqlite");
  log_.clear();
  DataService again("gamedata2.sqlite");
  EXPECT_EQ(again._connection.Table<CastleDBModel>().First().level, 7);
  EXPECT_EQ(log_, std::vector<std::string>{"Final PATH: " + folders_.DatabaseFile().string()});
}

TEST_F(DataServiceTest, RefusesAPackagedFileThatIsNotADatabaseAndWritesNothing) {
  const std::string real = ReadFile(folders_.Assets() / "gamedata2.sqlite");
  ASSERT_GT(real.size(), 1000u);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::vector<Case> cases{
      {"empty", ""},
      {"text",
       "this is not a database, just some text that is long enough to pass a size check..........."
       "................................................"},
      {"header only", real.substr(0, 100)},
      {"truncated", real.substr(0, real.size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(folders_.Assets() / "gamedata2.sqlite", c.bytes);
    EXPECT_THROW(DataService("gamedata2.sqlite"), DatabaseFileError);
    EXPECT_FALSE(std::filesystem::exists(folders_.DatabaseFile()));
    EXPECT_FALSE(std::filesystem::exists(folders_.DatabaseFile().string() + ".partial"));
  }
}

TEST_F(DataServiceTest, AMissingPackagedFileIsAClearError) {
  std::filesystem::remove(folders_.Assets() / "gamedata2.sqlite");
  try {
    DataService ds("gamedata2.sqlite");
    FAIL() << "opened without a packaged database";
  } catch (const DatabaseFileError& e) {
    EXPECT_NE(std::string(e.what()).find("gamedata2.sqlite"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(folders_.DatabaseFile()));
}

TEST_F(DataServiceTest, ThePlayersFileKeepsAWriteAheadLogAndSyncsOnlyAtCheckpoints) {
  DataService ds("gamedata2.sqlite");
  EXPECT_TRUE(ds.UsesWriteAheadLog());
  EXPECT_EQ(DbValueText(ds._connection.ExecuteScalar("pragma journal_mode")), "wal");
  EXPECT_EQ(detail::DbValueToInt64(ds._connection.ExecuteScalar("pragma synchronous")), 1);  // normal
  // The packaged file itself stays as it was built: its copy is switched, not the original.
  SQLiteConnection packaged((folders_.Assets() / "gamedata2.sqlite").string());
  EXPECT_EQ(DbValueText(packaged.ExecuteScalar("pragma journal_mode")), "delete");
}

TEST_F(DataServiceTest, AFileThatCannotTakeTheLogKeepsItsJournalWithFullSyncsAndSaysSo) {
  { DataService first("gamedata2.sqlite"); }
  {
    SQLiteConnection back(folders_.DatabaseFile().string());
    back.Execute("pragma journal_mode=delete");
  }
  // Another reader of the file keeps the mode from changing.
  SQLiteConnection reader(folders_.DatabaseFile().string());
  reader.Execute("begin");
  reader.ExecuteScalar("select count(*) from CastleDBModel");
  log_.clear();
  DataService ds("gamedata2.sqlite");
  reader.Execute("commit");

  EXPECT_FALSE(ds.UsesWriteAheadLog());
  EXPECT_EQ(DbValueText(ds._connection.ExecuteScalar("pragma journal_mode")), "delete");
  EXPECT_EQ(detail::DbValueToInt64(ds._connection.ExecuteScalar("pragma synchronous")), 2);  // full
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_NE(log_[0].find("could not be put in write-ahead-log mode"), std::string::npos) << log_[0];
  auto castle = ds._connection.Table<CastleDBModel>().First();
  castle.level = 4;
  EXPECT_EQ(ds._connection.Update(castle), 1);
  EXPECT_EQ(reader.Table<CastleDBModel>().First().level, 4);
}

TEST_F(DataServiceTest, ALogLeftByAFormerFileIsNotPlayedIntoTheFreshCopy) {
  // A former player's file, its last saves still in the log beside it.
  std::vector<std::pair<std::filesystem::path, std::string>> leftovers;
  {
    DataService former("gamedata2.sqlite");
    former._connection.CreateTable<PlayerDataModel>();
    PlayerDataModel player;
    player.id = 1;
    player.name = "former";
    former._connection.Insert(player);
    for (const auto& file : DataService::DatabaseFiles(folders_.DatabaseFile())) {
      if (file != folders_.DatabaseFile() && std::filesystem::exists(file))
        leftovers.emplace_back(file, ReadFile(file));
    }
  }
  ASSERT_EQ(leftovers.size(), 2u);  // the log and its index
  std::filesystem::remove(folders_.DatabaseFile());
  for (const auto& [file, bytes] : leftovers) WriteFile(file, bytes);

  log_.clear();
  DataService fresh("gamedata2.sqlite");
  EXPECT_EQ(DbValueText(fresh._connection.ExecuteScalar("pragma integrity_check")), "ok");
  EXPECT_FALSE(fresh._connection.TableExists("PlayerDataModel"));
  EXPECT_EQ(fresh._connection.Table<CastleDBModel>().First().level, 1);
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                          [](const std::string& line) {
                            return line.find("left by a former database") != std::string::npos;
                          }),
            2);
}

TEST(DataServiceFilesTest, TheDatabaseIsTheFileWithItsLogIndexAndJournal) {
  EXPECT_EQ(DataService::DatabaseFiles("/data/save.sqlite"),
            (std::vector<std::filesystem::path>{"/data/save.sqlite", "/data/save.sqlite-wal",
                                                "/data/save.sqlite-shm", "/data/save.sqlite-journal"}));
}

TEST(SQLiteConnectionOpenTest, RefusesAnEmptyPathAndNamesAFileItCannotOpen) {
  EXPECT_THROW(SQLiteConnection(""), std::invalid_argument);
  try {
    SQLiteConnection db("/nonexistent-folder-for-stonewatch/x.sqlite");
    FAIL();
  } catch (const SQLiteException& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "Could not open database file: /nonexistent-folder-for-stonewatch/x.sqlite"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace game::data
