/*
 * Checks that database writes made during a frame of the engine reach the file in one commit at
 * the frame's end, and that writes outside a frame commit one by one. A component runs a test's
 * code from its Update, a commit hook counts what the service's connection commits, and a second
 * connection shows what has reached the file. Further tests cover nested transactions, saving or
 * closing in mid-frame, failed commits, and work still queued when the app closes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/FrameTransaction.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/database/SQLiteTransaction.h"
#include "game/services/MainThreadDispatcher.h"

namespace game::data {
namespace {

using testing::TempGameFolders;

// Runs what a test gives it from its Update, as game code writes during a frame.
class Writer : public engine::ComponentOf<Writer> {
 public:
  std::function<void()> during;
  void Update() override {
    if (during) during();
  }
};

// Matches the signature of an SQLite commit hook; `count` is the int that was given when the hook
// was set.
int CountCommit(void* count) {
  ++*static_cast<int*>(count);
  return 0;  // let it commit
}

// A non-zero result makes SQLite roll the transaction back, so the commit fails and its writes are
// gone.
int RefuseCommit(void*) { return 1; }

PlayerDataModel Player(int id) {
  PlayerDataModel player;
  player.id = id;
  player.name = "player " + std::to_string(id);
  return player;
}

class FrameTransactionTest : public ::testing::Test {
 protected:
  FrameTransactionTest() {
    ds_ = std::make_shared<DataService>("gamedata2.sqlite");
    ds_->_connection.CreateTable<PlayerDataModel>();
    // Set after the table is made, so that the commit of its creation is not counted.
    CountCommits();
    writer_ = engine::GameObject::Create("Writer")->AddComponent<Writer>();
  }
  // Closes the service while the host, the folders and the commit count that the hook points to
  // are all still alive.
  ~FrameTransactionTest() override { ds_.reset(); }

  /// Runs one frame in which `during` runs from a component's Update.
  void Frame(std::function<void()> during) {
    writer_->during = std::move(during);
    host_.Step();
    // Cleared so that a later step of the host does not run the same writes again.
    writer_->during = nullptr;
  }
  // Also puts counting back after a test has set another hook, as a connection holds just one.
  void CountCommits() { sqlite3_commit_hook(ds_->_connection.Handle(), CountCommit, &commits_); }
  void Insert(int id) {
    PlayerDataModel player = Player(id);
    ds_->_connection.Insert(player);
  }
  /// Another connection to the file, as the next launch would read it; opened on first use.
  SQLiteConnection& Reader() {
    // Being a separate connection, it sees committed rows only, which is how the tests tell
    // written from pending.
    if (!reader_) reader_ = std::make_unique<SQLiteConnection>(folders_.DatabaseFile().string());
    return *reader_;
  }
  /// Player rows in the file.
  int RowsInFile() { return Reader().Table<PlayerDataModel>().Count(); }

  engine::TestHost host_;
  TempGameFolders folders_;
  std::shared_ptr<DataService> ds_;
  std::unique_ptr<SQLiteConnection> reader_;
  Writer* writer_ = nullptr;
  int commits_ = 0;
};

TEST_F(FrameTransactionTest, TheWritesOfAFrameReachTheFileTogetherInOneCommit) {
  // Starts at -1, a count no table can give, so a lambda that did not run cannot pass for an empty
  // table.
  int seenDuringTheFrame = -1;
  Frame([&] {
    Insert(1);
    Insert(2);
    auto castle = ds_->_connection.Table<CastleDBModel>().First();
    castle.level = 9;
    ds_->_connection.Update(castle);
    ds_->_connection.Execute("delete from PlayerDataModel where id = 2");
    seenDuringTheFrame = RowsInFile();
  });
  EXPECT_EQ(seenDuringTheFrame, 0);
  EXPECT_EQ(commits_, 1);
  EXPECT_FALSE(ds_->_connection.InTransaction());
  // Two rows were inserted and one deleted within the frame, which leaves one.
  EXPECT_EQ(RowsInFile(), 1);
  EXPECT_EQ(Reader().Table<CastleDBModel>().First().level, 9);

  // A frame that writes nothing commits nothing.
  Frame([&] { ds_->_connection.Table<PlayerDataModel>().Count(); });
  EXPECT_EQ(commits_, 1);
}

TEST_F(FrameTransactionTest, OutsideAFrameEveryWriteIsItsOwnAsBefore) {
  Insert(1);
  EXPECT_FALSE(ds_->_connection.InTransaction());
  EXPECT_EQ(RowsInFile(), 1);
  Insert(2);
  // Two writes, two commits: nothing gathers them when no frame is running.
  EXPECT_EQ(commits_, 2);
  EXPECT_EQ(RowsInFile(), 2);
}

TEST_F(FrameTransactionTest, ATransactionMadeDuringAFrameIsASavepointOfTheFrames) {
  int seenAfterItsCommit = -1;
  Frame([&] {
    // The frame's first write comes in a transaction of its own.
    SQLiteTransaction kept(ds_->_connection);
    Insert(1);
    // Ends the inner transaction only; its row still waits for the commit of the frame.
    kept.Commit();
    seenAfterItsCommit = RowsInFile();
    {
      SQLiteTransaction undone(ds_->_connection);
      Insert(2);
      // Undoes row 2 alone. Row 1 from before and row 3 from after stay, which gives the 2 rows
      // expected below.
      undone.Rollback();
    }
    Insert(3);
  });
  EXPECT_EQ(seenAfterItsCommit, 0);  // it lands with the frame, not before
  EXPECT_EQ(commits_, 1);
  EXPECT_EQ(RowsInFile(), 2);
  EXPECT_EQ(Reader().Table<PlayerDataModel>().Where(&PlayerDataModel::id, 2).Count(), 0);
}

TEST_F(FrameTransactionTest, SavingNowDuringAFrameCommitsWhatTheFrameWroteSoFar) {
  int seenAfterTheSave = -1;
  int seenLater = -1;
  Frame([&] {
    Insert(1);
    engine::App::Current().SaveNow();  // the app goes to the background
    seenAfterTheSave = RowsInFile();
    Insert(2);
    seenLater = RowsInFile();
  });
  EXPECT_EQ(seenAfterTheSave, 1);
  EXPECT_EQ(seenLater, 1);
  // One commit comes from SaveNow with row 1, the other from the end of the frame with row 2.
  EXPECT_EQ(commits_, 2);
  EXPECT_EQ(RowsInFile(), 2);
}

TEST_F(FrameTransactionTest, ClosingTheServiceDuringAFrameCommitsWhatTheFrameWrote) {
  int seen = -1;
  Frame([&] {
    Insert(1);
    // Drops the test's reference in the middle of the frame; the row must be committed before the
    // connection closes.
    ds_.reset();
    seen = RowsInFile();
  });
  EXPECT_EQ(seen, 1);
}

// A commit that finds the file busy: the file is back in its own journal, where a reader holding a
// read transaction keeps the writer from committing.
class FailedCommitTest : public FrameTransactionTest {
 protected:
  void FailOneCommit() {
    // With a write-ahead log a reader does not hold up a writer, so the failure can only be
    // brought about in this mode.
    ASSERT_EQ(DbValueText(ds_->_connection.ExecuteScalar("pragma journal_mode=delete")), "delete");
    Reader().Execute("begin");
    // The read takes the lock that the begin alone does not, and it is held until the commit
    // below.
    Reader().Table<PlayerDataModel>().Count();
    try {
      Frame([&] { Insert(1); });
      FAIL() << "the commit went through";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("they are kept and written with the next commit"),
                std::string::npos)
          << e.what();
    }
    // Frees the file, so the next commit of the service can go through.
    Reader().Execute("commit");
    EXPECT_TRUE(ds_->_connection.InTransaction());  // kept, not dropped
  }
};

TEST_F(FailedCommitTest, TheKeptSavesAreWrittenAtTheEndOfTheNextFrameThatWrites) {
  FailOneCommit();
  Frame([&] { Insert(2); });
  EXPECT_FALSE(ds_->_connection.InTransaction());
  // Row 1 from the failed commit and row 2 from this frame are both in the file.
  EXPECT_EQ(RowsInFile(), 2);
}

TEST_F(FailedCommitTest, AWriteOutsideAFrameFirstWritesTheKeptSaves) {
  FailOneCommit();
  // Runs with no frame active and still has to bring the kept row 1 into the file along with its
  // own.
  Insert(2);
  EXPECT_FALSE(ds_->_connection.InTransaction());
  EXPECT_EQ(RowsInFile(), 2);
}

TEST_F(FrameTransactionTest, ACommitThatSQLiteUndoesIsReportedAsLost) {
  // Takes the place of the counting hook. Unlike a busy file, a refused commit is rolled back by
  // SQLite, so there is nothing left to keep.
  sqlite3_commit_hook(ds_->_connection.Handle(), RefuseCommit, nullptr);
  try {
    Frame([&] { Insert(1); });
    FAIL() << "the commit went through";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("are lost"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(ds_->_connection.InTransaction());
  EXPECT_EQ(RowsInFile(), 0);

  CountCommits();
  // Only this row is in the file afterwards, so the lost one does not come back with a later
  // commit.
  Frame([&] { Insert(2); });
  EXPECT_EQ(commits_, 1);
  EXPECT_EQ(RowsInFile(), 1);
}

TEST(FrameTransactionClosingTest, SavesStillQueuedWhenTheAppClosesLandInOneCommit) {
  TempGameFolders folders;
  auto ds = std::make_shared<DataService>("gamedata2.sqlite");
  ds->_connection.CreateTable<PlayerDataModel>();
  int commits = 0;
  sqlite3_commit_hook(ds->_connection.Handle(), CountCommit, &commits);
  {
    // Lives in the inner scope, so the app closes while the service, the hook's counter and the
    // folders are still there.
    engine::TestHost host;
    services::MainThreadDispatcher::Instance();
    host.Step();
    for (int id = 1; id <= 3; ++id) {
      // Each task holds its own reference to the service and its own id, as it runs after the loop
      // has ended.
      services::MainThreadDispatcher::Enqueue([ds, id] {
        PlayerDataModel player = Player(id);
        ds->_connection.Insert(player);
      });
    }
  }  // the app closes before its next frame
  // Three queued inserts and one commit show that the work done at closing is gathered just like
  // that of a frame.
  EXPECT_EQ(commits, 1);
  EXPECT_FALSE(ds->_connection.InTransaction());
  SQLiteConnection reader(folders.DatabaseFile().string());
  EXPECT_EQ(reader.Table<PlayerDataModel>().Count(), 3);
}

}  // namespace
}  // namespace game::data
