#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/database/CastleDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"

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

class DataServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataService::SetLog([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override { DataService::SetLog({}); }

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
