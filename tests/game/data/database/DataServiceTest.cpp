/*
 * Checks how DataService finds, copies, checks and opens the player's database file, and how its
 * row helpers write to it. Most tests prepare the files in a temporary data folder, construct a
 * DataService, and then look at the tables, the log lines, stderr and what lies in the folder. A
 * file that is damaged or is not a save must be moved aside and replaced by the packaged copy,
 * while a sound, unplayed or merely locked one must stay. Several tests depend on when a
 * connection closes, because SQLite folds the write-ahead log into the main file and removes it
 * when the last connection closes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/database/CastleDBModel.h"
#include "game/data/database/CraftDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/GameStageDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/data/database/ZoneDBModel.h"
#include "support/FileModes.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace game::data {
namespace {

using testing::TempGameFolders;

// Reads the bytes unchanged. A path that cannot be opened gives an empty string, which lets a
// caller compare a target that does not exist before and after.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held; empty bytes leave a file of zero length.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Saves the player row as a run of the game does, in a table it makes when missing.
void SavePlayerNamed(DataService& ds, const char* name) {
  // A fresh packaged copy has no player table, so the insert would fail without this.
  ds._connection.CreateTable<PlayerDataModel>();
  PlayerDataModel player;
  player.id = 1;
  player.name = name;
  // A failed ASSERT returns from this helper alone, and GoogleTest allows it only in a function
  // that returns void.
  ASSERT_EQ(ds._connection.Insert(player), 1);
}

// Counts the commits the connection makes while it lives.
class CommitCounter {
 public:
  // SQLite keeps one commit hook per connection, so this replaces any hook set before. The
  // connection must outlive the counter, which holds a reference to it.
  explicit CommitCounter(SQLiteConnection& db) : db_(db) {
    sqlite3_commit_hook(
        db_.Handle(),
        [](void* count) {
          ++*static_cast<int*>(count);
          // Zero lets the commit go on; any other value would turn it into a rollback.
          return 0;
        },
        &commits_);
  }
  // Takes the hook off, or a later commit would write through a pointer to a counter that is gone.
  ~CommitCounter() { sqlite3_commit_hook(db_.Handle(), nullptr, nullptr); }
  CommitCounter(const CommitCounter&) = delete;
  CommitCounter& operator=(const CommitCounter&) = delete;
  int commits() const { return commits_; }

 private:
  SQLiteConnection& db_;
  int commits_ = 0;
};

class DataServiceTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override {
    // The log function belongs to the class and not to one service, so it can be set before any
    // service exists and catch the lines written while the constructor runs.
    DataService::SetLog([this](const std::string& line) { log_.push_back(line); });
  }

  TempGameFolders folders_;
  std::vector<std::string> log_;
};

TEST_F(DataServiceTest, FirstRunCopiesThePackagedFileAndLaterRunsKeepTheirOwn) {
  ASSERT_FALSE(std::filesystem::exists(folders_.DatabaseFile()));
  {
    // The inner scope closes the service, so the second opening further down finds a finished
    // file, as a later launch would.
    DataService ds("gamedata2.sqlite");
    EXPECT_EQ(ds._connection.DatabasePath(), folders_.Data().string() + "/gamedata2.sqlite");
    auto castle = ds._connection.Table<CastleDBModel>().First();
    EXPECT_EQ(castle.level, 1);
    castle.level = 7;
    ds._connection.Update(castle);
  }
  // A first run logs these three lines in this order; a later run, which copies nothing, logs just
  // the last.
  EXPECT_EQ(log_, (std::vector<std::string>{"Database not in Persistent path", "Database written",
                                            "Final PATH: " + folders_.DatabaseFile().string()}));
  auto perms = std::filesystem::status(folders_.DatabaseFile()).permissions();
  // Masking with all nine permission bits shows that group and others have no access: the mode is
  // exactly 0600.
  EXPECT_EQ(perms & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // A newer packaged copy must not replace the player's file.
  std::filesystem::remove(folders_.Assets() / "gamedata2.sqlite");
  PackagedDatabase::Build(folders_.Assets() / "gamedata2.sqlite");
  log_.clear();
  DataService again("gamedata2.sqlite");
  // The packaged castle has level 1, so 7 can only come from the player's own file.
  EXPECT_EQ(again._connection.Table<CastleDBModel>().First().level, 7);
  EXPECT_EQ(log_, std::vector<std::string>{"Final PATH: " + folders_.DatabaseFile().string()});
}

TEST_F(DataServiceTest, RefusesAPackagedFileThatIsNotADatabaseAndWritesNothing) {
  const std::string real = ReadFile(folders_.Assets() / "gamedata2.sqlite");
  // Makes sure that the cuts below, at 100 bytes and at half the size, really shorten the file.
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
    // Neither the final file nor the partly written one may stay behind, or the next start could
    // take it for the player's save.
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
    // The message has to name the file that was looked for.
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
  // The packaged copy is opened by a connection of its own, so this reads the mode stored in that
  // file and not the setting of the service's connection.
  EXPECT_EQ(DbValueText(packaged.ExecuteScalar("pragma journal_mode")), "delete");
}

TEST_F(DataServiceTest, AFileThatCannotTakeTheLogKeepsItsJournalWithFullSyncsAndSaysSo) {
  { DataService first("gamedata2.sqlite"); }
  {
    SQLiteConnection back(folders_.DatabaseFile().string());
    // Write-ahead-log mode is stored in the file, so it is switched back here for the next opening
    // to have something to change.
    back.Execute("pragma journal_mode=delete");
  }
  // Another reader of the file keeps the mode from changing.
  SQLiteConnection reader(folders_.DatabaseFile().string());
  reader.Execute("begin");
  // A plain begin takes no lock in SQLite; the first read does, and the transaction then holds it
  // until the commit.
  reader.ExecuteScalar("select count(*) from CastleDBModel");
  log_.clear();
  DataService ds("gamedata2.sqlite");
  // Ends the read lock. In rollback-journal mode a reader would keep the update below from
  // committing.
  reader.Execute("commit");

  EXPECT_FALSE(ds.UsesWriteAheadLog());
  EXPECT_EQ(DbValueText(ds._connection.ExecuteScalar("pragma journal_mode")), "delete");
  EXPECT_EQ(detail::DbValueToInt64(ds._connection.ExecuteScalar("pragma synchronous")), 2);  // full
  ASSERT_EQ(log_.size(), 2u);
  // The warning is the first of the two lines logged by this opening.
  EXPECT_NE(log_[0].find("could not be put in write-ahead-log mode"), std::string::npos) << log_[0];
  auto castle = ds._connection.Table<CastleDBModel>().First();
  castle.level = 4;
  EXPECT_EQ(ds._connection.Update(castle), 1);
  // The other connection reads 4 from the file, so the service still saves properly in the older
  // journal mode.
  EXPECT_EQ(reader.Table<CastleDBModel>().First().level, 4);
}

TEST_F(DataServiceTest, ALogLeftByAFormerFileIsNotPlayedIntoTheFreshCopy) {
  // A former player's file, its last saves still in the log beside it.
  std::vector<std::pair<std::filesystem::path, std::string>> leftovers;
  {
    DataService former("gamedata2.sqlite");
    SavePlayerNamed(former, "former");
    // Reads the side files while the service is open, because closing it would fold the log into
    // the main file and delete them.
    for (const auto& file : DataService::DatabaseFiles(folders_.DatabaseFile())) {
      if (file != folders_.DatabaseFile() && std::filesystem::exists(file))
        leftovers.emplace_back(file, ReadFile(file));
    }
  }
  ASSERT_EQ(leftovers.size(), 2u);  // the log and its index
  // Closing the service left a complete main file. It is removed and just the side files are put
  // back, so a log now lies there without its database.
  std::filesystem::remove(folders_.DatabaseFile());
  for (const auto& [file, bytes] : leftovers) WriteFile(file, bytes);

  log_.clear();
  DataService fresh("gamedata2.sqlite");
  EXPECT_EQ(DbValueText(fresh._connection.ExecuteScalar("pragma integrity_check")), "ok");
  // The log held the creation of this table, so finding it here would mean that the old log had
  // been replayed into the new copy.
  EXPECT_FALSE(fresh._connection.TableExists("PlayerDataModel"));
  EXPECT_EQ(fresh._connection.Table<CastleDBModel>().First().level, 1);
  // One line is expected for each of the two leftovers.
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                          [](const std::string& line) {
                            return line.find("left by a former database") != std::string::npos;
                          }),
            2);
}

// The copies a damaged player's file was moved to, without the leftovers moved beside them.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    if (name.rfind("gamedata2.sqlite.damaged-", 0) != 0) continue;
    // Side files are moved under the copy's name plus their own suffix, so they share the prefix
    // and have to be told apart by their ending.
    const bool leftover = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (!leftover) found.push_back(entry.path());
  }
  return found;
}

// Opens the player's database as a start does, expecting it to start again from the packaged copy;
// `then` runs on the open service. Returns what the opening said on stderr.
std::string OpenFromThePackagedCopy(const std::function<void(DataService&)>& then = {}) {
  ::testing::internal::CaptureStderr();
  DataService ds("gamedata2.sqlite");
  // Capturing stops right after the constructor, so the report holds nothing from the checks or
  // from `then`.
  std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(DbValueText(ds._connection.ExecuteScalar("pragma integrity_check")), "ok");
  // Castle level 1, no stages and no player table together are the state of an unplayed packaged
  // copy.
  EXPECT_EQ(ds._connection.Table<CastleDBModel>().First().level, 1);
  EXPECT_EQ(ds._connection.Table<GameStageDBModel>().Count(), 0);
  EXPECT_FALSE(ds._connection.TableExists("PlayerDataModel"));
  // Runs after the checks, so that what it writes cannot upset them.
  if (then) then(ds);
  return report;
}

// Appends to the file name itself with no separator, unlike the / operator: "gamedata2.sqlite" and
// "-wal" give "gamedata2.sqlite-wal".
std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) {
  file += suffix;
  return file;
}

// A player's file as a run of the game leaves it: the packaged tables and a player row, closed.
std::string PlayedFileBytes(const TempGameFolders& folders) {
  {
    DataService ds("gamedata2.sqlite");
    SavePlayerNamed(ds, "Guest 7");
  }
  // The service must be closed by now, because only the main file is read and the player row may
  // have been in the log until then.
  const std::string bytes = ReadFile(folders.DatabaseFile());
  for (const auto& file : DataService::DatabaseFiles(folders.DatabaseFile())) std::filesystem::remove(file);
  return bytes;
}

TEST_F(DataServiceTest, ADamagedPlayersFileIsMovedAsideWithItsLeftoversAndTheGameStartsFresh) {
  const std::string played = PlayedFileBytes(folders_);
  ASSERT_GT(played.size(), 8192u);
  std::string garbage;
  // Gives the same bytes on every run: i = 0 yields 13, and i = 1 yields 7932 & 255 = 252.
  for (int i = 0; i < 8192; ++i) garbage += static_cast<char>((i * 7919 + 13) & 0xff);
  std::string overwritten = played;
  // Overwrites 4096 bytes from offset 12288 and leaves the start of the file alone, so it still
  // looks like a database and the damage has to be found further in.
  overwritten.replace(3 * 4096, 4096, garbage.substr(0, 4096));
  struct Case {
    const char* name;
    std::string bytes;
    bool leftovers;
  };
  const std::vector<Case> cases{
      {"truncated", played.substr(0, played.size() / 2), false},
      {"truncated, with its log and journal", played.substr(0, played.size() / 2), true},
      {"a page overwritten", overwritten, false},
      {"garbage", garbage, true},
      {"zero length", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins with an empty folder, so the single damaged copy counted below belongs to
    // this case.
    std::filesystem::remove_all(folders_.Data());
    std::filesystem::create_directories(folders_.Data());
    WriteFile(folders_.DatabaseFile(), c.bytes);
    if (c.leftovers) {
      // What the damaged file's last run left beside it; none of it belongs to a fresh copy.
      WriteFile(WithSuffix(folders_.DatabaseFile(), "-wal"), "log of the damaged file");
      WriteFile(WithSuffix(folders_.DatabaseFile(), "-journal"), "journal of the damaged file");
    }
    log_.clear();

    const std::string report = OpenFromThePackagedCopy([](DataService& ds) {
      SavePlayerNamed(ds, "fresh");
      EXPECT_EQ(ds._connection.Table<PlayerDataModel>().First().name, "fresh");
    });

    const auto aside = DamagedCopies(folders_.Data());
    ASSERT_EQ(aside.size(), 1u);
    // Equal bytes show that the checks did not change the damaged file before it was moved.
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    if (c.leftovers) {
      // The side files follow the database to its new name, so the set still belongs together.
      EXPECT_EQ(ReadFile(WithSuffix(aside[0], "-wal")), "log of the damaged file");
      EXPECT_EQ(ReadFile(WithSuffix(aside[0], "-journal")), "journal of the damaged file");
    }
    EXPECT_FALSE(std::filesystem::exists(WithSuffix(folders_.DatabaseFile(), "-journal")));

    // One line that names the file and where it went.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_NE(report.find(folders_.DatabaseFile().string() + " is damaged"), std::string::npos) << report;
    EXPECT_NE(report.find(aside[0].string()), std::string::npos) << report;
    EXPECT_NE(std::find(log_.begin(), log_.end(), "Database written"), log_.end());

    // The fresh copy is the player's file from now on.
    ::testing::internal::CaptureStderr();
    {
      // A second start must find the replacement sound: it says nothing, keeps the "fresh" row and
      // moves no further file aside.
      DataService again("gamedata2.sqlite");
      EXPECT_EQ(again._connection.Table<PlayerDataModel>().First().name, "fresh");
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(DamagedCopies(folders_.Data()).size(), 1u);
  }
}

// Runs each statement on the closed file at `path`, as another program (or a hand with a database
// tool) would.
void Edit(const std::filesystem::path& path, std::initializer_list<const char*> statements) {
  SQLiteConnection db(path.string());
  // Leaves write-ahead-log mode, which brings the log into the main file, so the edited file is
  // complete by itself. No other connection may have the file open at this point.
  db.Execute("pragma journal_mode=delete");
  for (const char* sql : statements) db.Execute(sql);
}

// A player's file with the player row and a stage played, closed, in its place.
void PlayOnce(const TempGameFolders& folders) {
  {
    DataService ds("gamedata2.sqlite");
    SavePlayerNamed(ds, "Guest 7");
    GameStageDBModel stage;
    stage.id = 1;
    stage.stageID = 1;
    stage.zoneID = 1;
    stage.numbStar = 3;
    ASSERT_EQ(ds._connection.Insert(stage), 1);
  }
  // What counts here is that Edit puts the file in rollback-journal mode. The save then lies
  // wholly in the main file, which a test can rename or compare without its side files.
  Edit(folders.DatabaseFile(), {"pragma wal_checkpoint"});
}

// What sits in the place of the player's file and is not a save of the game: each is moved aside as
// it is (a link as the link, the file it points to left as it was) and the game starts from the
// packaged copy, said in one line.
TEST_F(DataServiceTest, WhatIsNotTheGamesSaveIsSetAsideAsItIsAndTheGameStartsFresh) {
  // Lies outside the player's data folder, so a link can point at a file that must not be touched
  // when the link is moved.
  const std::filesystem::path outside = stonewatch::test::MakeTempDir("stonewatch-db-outside");
  const std::filesystem::path target = outside / "theirs.sqlite";
  const std::filesystem::path file = folders_.DatabaseFile();
  struct Case {
    const char* name;
    std::function<void()> make;
    // The type the entry must still have under its new name, read without following links.
    std::filesystem::file_type kept;
    const char* said;  // part of the line
  };
  const std::vector<Case> cases{
      {"another program's database",
       [&] {
         Edit(file, {"create table notes(body text)", "insert into notes values ('groceries')"});
       },
       std::filesystem::file_type::regular, "none of the game's tables"},
      {"the game's tables dropped",
       [&] {
         PlayOnce(folders_);
         // The report has to name both missing tables, in the order "GameStageDBModel,
         // ZoneDBModel".
         Edit(file, {"drop table GameStageDBModel", "drop table ZoneDBModel"});
       },
       std::filesystem::file_type::regular, "GameStageDBModel, ZoneDBModel"},
      {"the player row deleted beside the stages played",
       [&] {
         PlayOnce(folders_);
         // The stage played stays in the file, so the missing player row means something was lost
         // and not that the game has yet to be played.
         Edit(file, {"delete from PlayerDataModel"});
       },
       std::filesystem::file_type::regular, "no player row"},
      {"the player table dropped beside the stages played",
       [&] {
         PlayOnce(folders_);
         Edit(file, {"drop table PlayerDataModel"});
       },
       std::filesystem::file_type::regular, "no player row"},
      {"a folder",
       [&] {
         std::filesystem::create_directory(file);
         // Puts a file in the folder, so the entry to be moved is a folder that is not empty.
         WriteFile(file / "keep", "x");
       },
       std::filesystem::file_type::directory, "a folder"},
      {"a link to a database elsewhere",
       [&] {
         PlayOnce(folders_);
         std::filesystem::rename(file, target);
         // The target gets mode 0644, unlike the 0600 of a player's file, so a permission change
         // made through the link would show.
         std::filesystem::permissions(
             target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                         std::filesystem::perms::group_read | std::filesystem::perms::others_read);
         std::filesystem::create_symlink(target, file);
       },
       std::filesystem::file_type::symlink, "a symbolic link"},
      {"a link to nothing", [&] { std::filesystem::create_symlink(outside / "missing", file); },
       std::filesystem::file_type::symlink, "a symbolic link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folders_.Data());
    // The link case leaves its target behind, outside the data folder that was just emptied.
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(folders_.Data());
    c.make();
    // symlink_status looks at the entry itself, so a folder or a link gives an empty string here
    // and is judged by its type further down.
    const std::string before = std::filesystem::is_regular_file(std::filesystem::symlink_status(file))
                                   ? ReadFile(file)
                                   : std::string();
    const std::string targetBefore = ReadFile(target);
    const std::string targetMode = stonewatch::test::ModeOf(target);

    const std::string report = OpenFromThePackagedCopy();
    // The new database must be a real file and not something written through the old link.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));

    const auto aside = DamagedCopies(folders_.Data());
    ASSERT_EQ(aside.size(), 1u) << report;
    EXPECT_EQ(std::filesystem::symlink_status(aside[0]).type(), c.kept);
    if (c.kept == std::filesystem::file_type::regular) EXPECT_EQ(ReadFile(aside[0]), before);
    // The file behind the link keeps both its bytes and its mode; where there is no target, the
    // two empty strings compare equal.
    EXPECT_EQ(ReadFile(target), targetBefore);
    EXPECT_EQ(stonewatch::test::ModeOf(target), targetMode);

    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_NE(report.find(file.string()), std::string::npos) << report;
    EXPECT_NE(report.find(aside[0].string()), std::string::npos) << report;
    EXPECT_NE(report.find(c.said), std::string::npos) << report;
  }
  std::filesystem::remove_all(outside);
}

// Files the game made itself and did not lose anything of are the player's, and kept as they are.
TEST_F(DataServiceTest, ASaveWithTheGamesTablesAndItsPlayerRowOrNoProgressYetIsKept) {
  struct Case {
    const char* name;
    std::function<void()> make;
    // Stage rows expected after opening. A replaced save would show 0, so the played case expects
    // 1.
    int stages;
  };
  const std::vector<Case> cases{
      {"a packaged copy not played on yet", [] { DataService first("gamedata2.sqlite"); }, 0},
      {"a packaged copy as an older build left it, without the start-up tables",
       [&] { std::filesystem::copy_file(folders_.Assets() / "gamedata2.sqlite", folders_.DatabaseFile()); },
       0},
      {"a player's file with a stage played", [&] { PlayOnce(folders_); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folders_.Data());
    std::filesystem::create_directories(folders_.Data());
    c.make();
    ::testing::internal::CaptureStderr();
    {
      DataService ds("gamedata2.sqlite");
      EXPECT_EQ(ds._connection.Table<GameStageDBModel>().Count(), c.stages);
    }
    // Keeping a save is silent: no line on stderr and no copy moved aside.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(DamagedCopies(folders_.Data()).empty());
  }
}

TEST_F(DataServiceTest, ASoundFileIsKeptWithTheSavesStillInItsLog) {
  // What a crash of the game right after a save leaves: the save is in the log, not yet in the file.
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  {
    DataService ds("gamedata2.sqlite");
    SavePlayerNamed(ds, "Guest 7");
    // Copied while the service is open, when the save is still in the log beside the file.
    for (const auto& file : DataService::DatabaseFiles(folders_.DatabaseFile())) {
      if (std::filesystem::exists(file)) files.emplace_back(file, ReadFile(file));
    }
  }
  // The database, its log and its index; write-ahead-log mode makes no rollback journal.
  ASSERT_EQ(files.size(), 3u);
  // The normal close has already merged the log, so the earlier bytes are written back over the
  // file to get the state of a crash.
  for (const auto& [file, bytes] : files) WriteFile(file, bytes);

  ::testing::internal::CaptureStderr();
  {
    DataService again("gamedata2.sqlite");
    EXPECT_EQ(again._connection.Table<PlayerDataModel>().First().name, "Guest 7");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(DamagedCopies(folders_.Data()).empty());
}

TEST_F(DataServiceTest, AWriteCutShortInTheJournalIsRolledBackNotTakenForDamage) {
  { DataService first("gamedata2.sqlite"); }
  {
    SQLiteConnection back(folders_.DatabaseFile().string());
    // A rollback journal is written only outside write-ahead-log mode, so the file has to leave
    // that mode first.
    back.Execute("pragma journal_mode=delete");
  }
  // A run killed in the middle of a large write, its journal still beside the file.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child opens a connection of its own, as an SQLite connection must not be carried across a
  // fork. It leaves through _exit without closing it, so nothing rolls the write back.
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(folders_.DatabaseFile().c_str(), &db);
    // A cache of one page makes SQLite write changed pages to the file before any commit. The 2000
    // rows of 1000 bytes, about 2 MB, therefore leave a half-changed file that needs its journal.
    sqlite3_exec(db,
                 "pragma cache_size=1; begin; create table Unfinished(x);"
                 "insert into Unfinished with recursive n(i) as (select 1 union all select i + 1 from n "
                 "where i < 2000) select randomblob(1000) from n;",
                 nullptr, nullptr, nullptr);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Confirms that the setup worked; without a journal the rest would test nothing.
  ASSERT_TRUE(std::filesystem::exists(WithSuffix(folders_.DatabaseFile(), "-journal")));

  ::testing::internal::CaptureStderr();
  {
    DataService ds("gamedata2.sqlite");
    // The journal was applied, so the table of the cut-off write is gone while the packaged rows
    // are still there.
    EXPECT_FALSE(ds._connection.TableExists("Unfinished"));
    EXPECT_EQ(ds._connection.Table<CastleDBModel>().First().level, 1);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(DamagedCopies(folders_.Data()).empty());
  // The check must not leave a working file of its own in the player's folder.
  for (const auto& entry : std::filesystem::directory_iterator(folders_.Data()))
    EXPECT_EQ(entry.path().filename().string().find(".check"), std::string::npos) << entry.path();
}

TEST_F(DataServiceTest, AFileThatCannotBeCheckedNowIsOpenedAsItIsAndSaysSo) {
  { DataService first("gamedata2.sqlite"); }
  // Another program holds the file locked for itself: the check cannot read it, which says nothing
  // about the save.
  SQLiteConnection other(folders_.DatabaseFile().string());
  // In exclusive mode the connection keeps its lock, so not even a reader can get in while the
  // service opens.
  other.Execute("pragma locking_mode=exclusive");
  other.Execute("begin exclusive");
  log_.clear();
  ::testing::internal::CaptureStderr();
  // Opening may succeed or throw here. What is tested is the report, and that the file stays where
  // it is.
  try {
    DataService ds("gamedata2.sqlite");
  } catch (const SQLiteException&) {
    // The locked file may stop the open itself, as it always did.
  }
  const std::string report = ::testing::internal::GetCapturedStderr();
  // Lets go of the file before the expectations look at the folder.
  other.Execute("commit");
  EXPECT_NE(report.find(folders_.DatabaseFile().string() + " could not be checked"), std::string::npos)
      << report;
  EXPECT_TRUE(DamagedCopies(folders_.Data()).empty());
  EXPECT_TRUE(std::filesystem::exists(folders_.DatabaseFile()));
}

TEST_F(DataServiceTest, FirstOrInsertMakesTheRowOnceAndReadsItAfter) {
  DataService ds("gamedata2.sqlite");
  ds.CreateStartupTables();
  PlayerSaveLoginDBModel fresh;
  fresh.userName = "first";
  auto made = ds.FirstOrInsert(fresh);
  EXPECT_EQ(made->userName, "first");
  EXPECT_EQ(ds._connection.Table<PlayerSaveLoginDBModel>().Count(), 1);

  fresh.userName = "second";
  auto read = ds.FirstOrInsert(fresh);
  // The table has a row by now, so the argument is ignored: "first" comes back and "second" is not
  // stored.
  EXPECT_EQ(read->userName, "first");
  EXPECT_NE(read, made);  // a new object read from the table
  EXPECT_EQ(ds._connection.Table<PlayerSaveLoginDBModel>().Count(), 1);
}

TEST_F(DataServiceTest, InsertIfEmptyInsertsOnlyIntoAnEmptyTable) {
  DataService ds("gamedata2.sqlite");
  ds.CreateStartupTables();
  PlayerDataModel player;
  player.id = 1;
  player.name = "first";
  EXPECT_TRUE(ds.InsertIfEmpty(player));
  PlayerDataModel other;
  // The key differs from the stored one, so an insert would not clash; the row is refused because
  // the table is not empty.
  other.id = 2;
  other.name = "second";
  EXPECT_FALSE(ds.InsertIfEmpty(other));
  auto rows = ds.ReadAll<PlayerDataModel>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().name, "first");
}

TEST_F(DataServiceTest, SaveRowUpdatesTheStoredRowWithTheKeyElseInserts) {
  DataService ds("gamedata2.sqlite");
  CraftDBModel recipe;
  recipe.id = 4;
  recipe.craftNumb = 1;
  // Both calls return 1, the first for the inserted row and the second for the updated one.
  EXPECT_EQ(ds.SaveRow(recipe), 1);
  recipe.craftNumb = 3;
  EXPECT_EQ(ds.SaveRow(recipe), 1);
  auto rows = ds.ReadAll<CraftDBModel>();
  // A single row with craftNumb 3 shows that the second save changed the stored row and did not
  // add another.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().id, 4);
  EXPECT_EQ(rows.front().craftNumb, 3);
}

TEST_F(DataServiceTest, UpdateAllWritesEveryRowWithOneCommit) {
  DataService ds("gamedata2.sqlite");
  std::vector<ZoneDBModel> zones = ds.ReadAll<ZoneDBModel>();
  ASSERT_GE(zones.size(), 3u);
  // Gives each zone a value taken from its key, such as 20 for id 2, so a value written to the
  // wrong row would show.
  for (ZoneDBModel& zone : zones) zone.treasureClaim = zone.id * 10;
  {
    // Attached just before the call, so earlier commits are not counted. At least three rows then
    // have to land in one commit.
    CommitCounter counter(ds._connection);
    ds.UpdateAll(zones);
    EXPECT_EQ(counter.commits(), 1);
  }
  for (const ZoneDBModel& zone : ds.ReadAll<ZoneDBModel>()) EXPECT_EQ(zone.treasureClaim, zone.id * 10);
}

TEST(DataServiceFilesTest, TheDatabaseIsTheFileWithItsLogIndexAndJournal) {
  // The order is part of what is checked: the database first, then its log, index and journal. The
  // result comes from the name alone, as no such file is made here.
  EXPECT_EQ(DataService::DatabaseFiles("/data/save.sqlite"),
            (std::vector<std::filesystem::path>{"/data/save.sqlite", "/data/save.sqlite-wal",
                                                "/data/save.sqlite-shm", "/data/save.sqlite-journal"}));
}

TEST(SQLiteConnectionOpenTest, RefusesAnEmptyPathAndNamesAFileItCannotOpen) {
  // SQLite itself takes an empty name for a private temporary database, so the connection has to
  // refuse it before opening.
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
