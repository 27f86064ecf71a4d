// The realtime database stand-ins: the local file store (what it keeps, how it writes its file) and the
// test double (its threads, faults, stalls and values that are not text).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/HostedDatabase.h"
#include "platform/HostedDatabaseDouble.h"
#include "platform/HostedDatabaseLocal.h"
#include "support/FileModes.h"
#include "support/GameTest.h"

namespace platform {
namespace {

using Children = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs one task and returns its answer (the local store answers at once).
template <class Task>
HostedDatabaseResult Answer(Task task) {
  // The optional tells "never answered" apart from a default answer. The lambda writes to this
  // local by reference, so the task must answer before it returns: a stalled double, or one that
  // answers on a worker thread, cannot be used through this helper. Without an answer the test
  // fails, but the caller still gets a default result to look at.
  std::optional<HostedDatabaseResult> answer;
  task([&](const HostedDatabaseResult& result) { answer = result; });
  EXPECT_TRUE(answer.has_value()) << "no answer";
  return answer.value_or(HostedDatabaseResult{});
}

// The helpers turn the callback calls into plain return values. They take the base class, so the
// same three serve the local store and the double.
class HostedDatabaseTest : public stonewatch::test::GameTest {
 public:
  HostedDatabaseResult Get(HostedDatabase& db, const std::string& path) {
    return Answer([&](auto done) { db.GetValue(path, done); });
  }
  HostedDatabaseResult Put(HostedDatabase& db, const std::string& path, const std::string& value) {
    return Answer([&](auto done) { db.SetValue(path, value, done); });
  }
  HostedDatabaseResult Remove(HostedDatabase& db, const std::string& path) {
    return Answer([&](auto done) { db.RemoveValue(path, done); });
  }
  // Reads the store's file from disk, past the store itself. If the file is missing or is not
  // JSON, parse throws and the test fails there.
  nlohmann::json FileTree() const {
    std::ifstream in(dataFolder() / HostedDatabaseLocal::kFileName);
    return nlohmann::json::parse(in);
  }
};

TEST_F(HostedDatabaseTest, TheLocalStoreReadsBackWhatItKeepsAsNodesAndChildren) {
  HostedDatabaseLocal db;
  EXPECT_FALSE(Get(db, "u1/ItemsDBModel").snapshot.exists) << "nothing stored yet";
  ASSERT_EQ(HostedTaskStatus::Completed, Put(db, "u1/ItemsDBModel/12", "twelve").status);
  ASSERT_EQ(HostedTaskStatus::Completed, Put(db, "u1/ItemsDBModel/3", "three").status);

  const HostedDatabaseResult table = Get(db, "u1/ItemsDBModel");
  EXPECT_EQ(HostedTaskStatus::Completed, table.status);
  EXPECT_TRUE(table.snapshot.exists);
  // The keys are ordered as text, not as numbers: "12" comes before "3" because '1' sorts before
  // '3'.
  EXPECT_EQ((Children{{"12", "twelve"}, {"3", "three"}}), table.snapshot.children) << "children in key order";

  const HostedDatabaseResult value = Get(db, "u1/ItemsDBModel/12");
  EXPECT_TRUE(value.snapshot.exists);
  EXPECT_EQ("twelve", value.snapshot.value);
  EXPECT_TRUE(value.snapshot.children.empty());

  // A write replaces; a value written over a node replaces the node.
  Put(db, "u1/ItemsDBModel/12", "changed");
  EXPECT_EQ("changed", Get(db, "u1/ItemsDBModel/12").snapshot.value);
  // The table now holds rows 12 and 3. Writing text at its own path drops both, so the later read
  // of row 3 finds nothing.
  Put(db, "u1/ItemsDBModel", "flat");
  EXPECT_EQ("flat", Get(db, "u1/ItemsDBModel").snapshot.value);
  EXPECT_FALSE(Get(db, "u1/ItemsDBModel/3").snapshot.exists);
}

TEST_F(HostedDatabaseTest, RemovingANodeTakesItsChildrenAndTheNodesItLeavesEmpty) {
  HostedDatabaseLocal db;
  Put(db, "u1/ItemsDBModel/1", "a");
  // This second table keeps u1 from becoming empty. Removing the last row of ItemsDBModel must
  // take that table along but stop at u1, or the row here would be lost too.
  Put(db, "u1/ZoneDBModel/1", "z");
  ASSERT_EQ(HostedTaskStatus::Completed, Remove(db, "u1/ItemsDBModel/1").status);
  EXPECT_FALSE(Get(db, "u1/ItemsDBModel").snapshot.exists) << "an emptied table goes with its last row";
  EXPECT_TRUE(Get(db, "u1/ZoneDBModel/1").snapshot.exists);
  Remove(db, "u1");
  EXPECT_FALSE(Get(db, "u1/ZoneDBModel").snapshot.exists);
  EXPECT_EQ(HostedTaskStatus::Completed, Remove(db, "nobody/here").status) << "removing nothing is no error";
}

TEST_F(HostedDatabaseTest, PathsWithAnEmptyKeyOrAForbiddenCharacterFault) {
  HostedDatabaseLocal db;
  // The first five paths each hold an empty key: the whole path, both sides of a lone slash, the
  // middle, the end and the start. The other four each hold a forbidden character: '.', '#', '$'
  // and the square brackets. Reading, writing and removing must refuse them alike.
  for (const std::string path : {"", "/", "u1//x", "u1/", "/u1", "u1/a.b", "u1/a#b", "u1/$x", "u1/[0]"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(HostedTaskStatus::Faulted, Get(db, path).status);
    EXPECT_EQ(HostedTaskStatus::Faulted, Put(db, path, "v").status);
    EXPECT_EQ(HostedTaskStatus::Faulted, Remove(db, path).status);
  }
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / HostedDatabaseLocal::kFileName)) << "nothing written";
}

TEST_F(HostedDatabaseTest, TheFileIsTheOwnersAloneWrittenWholeAndReadByTheNextRun) {
  {
    // With a mask of 0 the system takes no permission bits away, so a mode of 600 can only come
    // from what the store asks for. The block ends the first store and restores the mask before
    // the file is looked at.
    stonewatch::test::ScopedUmask open(0);
    HostedDatabaseLocal db;
    Put(db, "u1/CastleDBModel/1", "castle");
  }
  const std::filesystem::path file = dataFolder() / HostedDatabaseLocal::kFileName;
  EXPECT_EQ("600", stonewatch::test::ModeOf(file));
  // Each key of the path becomes one nested object, and the value is the text at the innermost
  // key.
  EXPECT_EQ((nlohmann::json{{"u1", {{"CastleDBModel", {{"1", "castle"}}}}}}), FileTree());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp")) << "no temporary copy stays behind";

  // A second store object, made after the first is gone, has to find the value through the file.
  HostedDatabaseLocal nextRun;
  EXPECT_EQ("castle", Get(nextRun, "u1/CastleDBModel/1").snapshot.value);
}

TEST_F(HostedDatabaseTest, AFileThatIsNotAJsonObjectIsSetAsideAndTheStoreStartsEmpty) {
  const std::filesystem::path file = dataFolder() / HostedDatabaseLocal::kFileName;
  // An array cut short is neither valid JSON nor an object. The temporary stream closes at the end
  // of this statement, so the bytes are on disk before the store is built.
  std::ofstream(file) << "[1, 2";
  HostedDatabaseLocal db;
  EXPECT_FALSE(Get(db, "u1").snapshot.exists);
  // The name continues after ".damaged-" with a part this test does not fix, so it looks for the
  // prefix among the folder's entries.
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
    setAside = setAside || entry.path().filename().string().starts_with(
                               std::string(HostedDatabaseLocal::kFileName) + ".damaged-");
  EXPECT_TRUE(setAside) << "the damaged file is kept beside";
  // The first write after the damage must create a good file under the usual name, with nothing in
  // it but the new value.
  Put(db, "u1/x", "v");
  EXPECT_EQ((nlohmann::json{{"u1", {{"x", "v"}}}}), FileTree());
}

TEST_F(HostedDatabaseTest, GetGivesTheLocalStoreUntilADoubleIsSet) {
  // A dynamic_cast of a pointer gives null for another type, so a result that is not null proves
  // which implementation is in use. Setting null later brings the local store back.
  EXPECT_NE(nullptr, dynamic_cast<HostedDatabaseLocal*>(&HostedDatabase::Get()));
  HostedDatabase::Set(std::make_unique<HostedDatabaseDouble>());
  EXPECT_NE(nullptr, dynamic_cast<HostedDatabaseDouble*>(&HostedDatabase::Get()));
  HostedDatabase::Set(nullptr);
  EXPECT_NE(nullptr, dynamic_cast<HostedDatabaseLocal*>(&HostedDatabase::Get()));
}

TEST_F(HostedDatabaseTest, TheDoubleReportsAChildThatIsNotTextWithoutAValue) {
  HostedDatabaseDouble db;
  Put(db, "u1/ItemsDBModel/1", "text");
  db.PutRaw("u1/ItemsDBModel/2", 42);
  db.PutRaw("u1/ItemsDBModel/3", nlohmann::json{{"deeper", "x"}});
  // An empty object can be stored here as a node of its own, whereas the local store drops a node
  // once its last child is removed.
  db.PutRaw("u1/Empty", nlohmann::json::object());
  // The number and the nested object keep their keys in the list but carry no value, so a reader
  // can tell "there, but not text" from "not there".
  EXPECT_EQ((Children{{"1", "text"}, {"2", std::nullopt}, {"3", std::nullopt}}),
            Get(db, "u1/ItemsDBModel").snapshot.children);
  const HostedSnapshot empty = Get(db, "u1/Empty").snapshot;
  EXPECT_TRUE(empty.exists) << "a node without children still exists";
  EXPECT_TRUE(empty.children.empty());
  // One Put and two Gets make 3. The three PutRaw calls are test setup and do not count.
  EXPECT_EQ(3, db.reads.load() + db.writes.load());
}

TEST_F(HostedDatabaseTest, AFaultingDoubleChangesNothing) {
  HostedDatabaseDouble db;
  Put(db, "u1/x", "kept");
  // The fault is switched on only after the first write, so there is a value that the failing
  // write and remove could damage.
  db.fault = true;
  const HostedDatabaseResult write = Put(db, "u1/x", "lost");
  EXPECT_EQ(HostedTaskStatus::Faulted, write.status);
  EXPECT_EQ(db.faultMessage, write.message);
  EXPECT_EQ(HostedTaskStatus::Faulted, Remove(db, "u1/x").status);
  EXPECT_EQ(HostedTaskStatus::Faulted, Get(db, "u1/x").status);
  // Peek looks at the stored value although the fault is still on; Get would only answer Faulted
  // here.
  EXPECT_EQ("kept", db.Peek("u1/x").value);
}

TEST_F(HostedDatabaseTest, AStalledDoubleAnswersOnlyWhenReleasedInTheOrderAsked) {
  HostedDatabaseDouble db;
  db.stall = true;
  std::vector<std::string> answered;
  // Called directly and not through Put, since Answer expects its result before the call returns.
  db.SetValue("u1/a", "1", [&](const HostedDatabaseResult&) { answered.push_back("set"); });
  db.GetValue("u1/a", [&](const HostedDatabaseResult& r) { answered.push_back("get " + r.snapshot.value); });
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(2u, db.Held());
  db.Release();
  // "get 1" shows that the held write took effect before the held read was answered, not only that
  // the callbacks ran in this order.
  EXPECT_EQ((std::vector<std::string>{"set", "get 1"}), answered);
  EXPECT_EQ((std::vector<std::string>{"u1/a", "u1/a"}), db.paths);
}

TEST_F(HostedDatabaseTest, OnWorkerThreadsTheDoubleAnswersOffTheCallingThread) {
  auto db = std::make_unique<HostedDatabaseDouble>();
  db->onWorkerThread = true;
  std::atomic<int> answers = 0;
  // Starts true and is only ever lowered, so one answer on the calling thread or with another
  // status is enough to fail the test, whatever the other seven do.
  std::atomic<bool> offThread = true;
  const std::thread::id caller = std::this_thread::get_id();
  for (int i = 0; i < 8; ++i) {
    db->SetValue("u1/k" + std::to_string(i), "v", [&](const HostedDatabaseResult& r) {
      if (std::this_thread::get_id() == caller || r.status != HostedTaskStatus::Completed) offThread = false;
      ++answers;
    });
  }
  // The callbacks refer to the locals above, so the counts are read only once the double has been
  // destroyed.
  db.reset();  // waits for its workers
  EXPECT_EQ(8, answers.load());
  EXPECT_TRUE(offThread.load());
}

}  // namespace
}  // namespace platform
