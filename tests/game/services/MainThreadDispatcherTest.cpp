/*
 * Exercises a queue of actions that any thread may fill and that a dispatcher object drains on the
 * main thread once per frame. The queue is separate from the dispatcher: actions wait in it while
 * no dispatcher exists, and Instance creates one on demand. TestHost stands for the running app,
 * with Step advancing a frame, Flush carrying out pending destruction and its destructor closing
 * the app. The tests cover order, nesting, threads, scene changes, failures and shutdown.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/test/TestHost.h"
#include "game/services/MainThreadDispatcher.h"

namespace game::shell {
namespace {

// What ran, and in which frame.
struct Log {
  std::vector<std::string> entries;
  void Add(const std::string& what) {
    entries.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
  }
};

TEST(MainThreadDispatcherTest, QueuedActionsRunAtTheNextFrameInOrder) {
  engine::TestHost host;
  EXPECT_FALSE(services::MainThreadDispatcher::Exists());
  services::MainThreadDispatcher* dispatcher = services::MainThreadDispatcher::Instance();
  ASSERT_NE(nullptr, dispatcher);
  EXPECT_TRUE(services::MainThreadDispatcher::Exists());
  // A second call must return the existing dispatcher; two of them would compete for one queue.
  EXPECT_EQ(dispatcher, services::MainThreadDispatcher::Instance());
  EXPECT_EQ("MainThreadDispatcher", dispatcher->gameObject()->name);

  Log log;
  services::MainThreadDispatcher::Enqueue([&] { log.Add("a"); });
  services::MainThreadDispatcher::Enqueue([&] { log.Add("b"); });
  services::MainThreadDispatcher::Enqueue([&] { log.Add("c"); });
  EXPECT_TRUE(log.entries.empty());
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"a@1", "b@1", "c@1"}), log.entries);
  // A further frame adds no entries, which shows that actions leave the queue once they have run.
  host.Step();
  EXPECT_EQ(3u, log.entries.size());
}

TEST(MainThreadDispatcherTest, AnActionQueuedByAnActionRunsInTheSameDrain) {
  engine::TestHost host;
  services::MainThreadDispatcher::Instance();
  Log log;
  // The drain goes on until the queue is empty. After "outer" the queue holds second and inner,
  // then inner, then innermost, so all four run in frame 1, with new actions joining at the back.
  services::MainThreadDispatcher::Enqueue([&] {
    log.Add("outer");
    services::MainThreadDispatcher::Enqueue([&] {
      log.Add("inner");
      services::MainThreadDispatcher::Enqueue([&] { log.Add("innermost"); });
    });
  });
  services::MainThreadDispatcher::Enqueue([&] { log.Add("second"); });
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"outer@1", "second@1", "inner@1", "innermost@1"}), log.entries);
}

TEST(MainThreadDispatcherTest, ActionsFromOtherThreadsRunOnTheMainThreadInQueueOrder) {
  engine::TestHost host;
  services::MainThreadDispatcher::Instance();
  host.Step();
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> order;
  bool allOnMain = true;
  std::thread worker([&] {
    for (int i = 0; i < 10; ++i) {
      // The index is captured by value because the loop variable is gone by the time the action
      // runs. The vector needs no lock, since the actions run on the main thread.
      services::MainThreadDispatcher::Enqueue([&, i] {
        order.push_back(i);
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      });
    }
  });
  // Joining first guarantees that all ten actions are queued before the frame that should run
  // them.
  worker.join();
  EXPECT_TRUE(order.empty());
  host.Step();
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), order);
  EXPECT_TRUE(allOnMain);
}

TEST(MainThreadDispatcherTest, TheQueueOutlivesADispatcherAndSurvivesSceneSwitches) {
  engine::TestHost host;
  engine::SceneManager::RegisterScene("DispatcherTestScene", [](engine::Scene&) {});
  services::MainThreadDispatcher* first = services::MainThreadDispatcher::Instance();
  host.Step();  // started: kept across scenes
  host.LoadScene("DispatcherTestScene");
  host.Step();
  EXPECT_EQ(first, services::MainThreadDispatcher::Instance());

  // Destruction takes effect at the flush, so Exists is checked after it.
  engine::Destroy(first->gameObject());
  host.Flush();
  EXPECT_FALSE(services::MainThreadDispatcher::Exists());
  int ran = 0;
  services::MainThreadDispatcher::Enqueue([&] { ++ran; });
  host.Step();
  EXPECT_EQ(0, ran);  // nobody drains while there is no dispatcher
  // The new dispatcher picks up the action queued before it was created.
  services::MainThreadDispatcher::Instance();
  host.Step();
  EXPECT_EQ(1, ran);
}

TEST(MainThreadDispatcherTest, ClosingTheAppRunsWhatIsStillQueuedAndLeavesNothingForTheNextRun) {
  // Declared outside the block because the action writes to it while the host is being destroyed.
  std::vector<std::string> ran;
  {
    engine::TestHost host;
    services::MainThreadDispatcher::Instance();
    host.Step();
    services::MainThreadDispatcher::Enqueue([&] { ran.push_back("last write"); });
  }  // the app closes before its next frame
  EXPECT_EQ((std::vector<std::string>{"last write"}), ran);

  // A second host plays the next run; the count staying at one shows that the action was not
  // carried over.
  engine::TestHost next;
  services::MainThreadDispatcher::Instance();
  next.Step();
  EXPECT_EQ(1u, ran.size());
}

TEST(MainThreadDispatcherTest, AFailingActionEndsTheDrainAndTheRestRunNextFrame) {
  engine::TestHost host;
  services::MainThreadDispatcher::Instance();
  Log log;
  services::MainThreadDispatcher::Enqueue([&] { log.Add("before"); });
  services::MainThreadDispatcher::Enqueue([] { throw std::runtime_error("write failed"); });
  services::MainThreadDispatcher::Enqueue([&] { log.Add("after"); });
  // The exception passes out through Step and cuts the drain short. The failing action has already
  // left the queue, otherwise the second Step would throw again instead of reaching "after" in
  // frame 2.
  EXPECT_THROW(host.Step(), std::runtime_error);
  EXPECT_EQ((std::vector<std::string>{"before@1"}), log.entries);
  host.Step();
  EXPECT_EQ((std::vector<std::string>{"before@1", "after@2"}), log.entries);
}

TEST(MainThreadDispatcherTest, ClosingTheAppReportsAFailingActionAndStillRunsTheOnesAfterIt) {
  engine::TestHost host;
  services::MainThreadDispatcher* dispatcher = services::MainThreadDispatcher::Instance();
  host.Step();
  std::vector<std::string> ran;
  services::MainThreadDispatcher::Enqueue([&] { ran.push_back("hero row"); });
  services::MainThreadDispatcher::Enqueue([] { throw std::runtime_error("disk I/O error"); });
  services::MainThreadDispatcher::Enqueue([&] { ran.push_back("item row"); });

  testing::internal::CaptureStderr();
  // Destroying the dispatcher drains the queue like closing the app. No later frame could run the
  // rest, so a failure here is logged and the drain continues, unlike in a normal frame.
  engine::Destroy(dispatcher->gameObject());
  host.Flush();
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_EQ((std::vector<std::string>{"hero row", "item row"}), ran);
  EXPECT_NE(std::string::npos, log.find("a queued action failed while closing: disk I/O error")) << log;
  EXPECT_FALSE(services::MainThreadDispatcher::Exists());
}

TEST(MainThreadDispatcherTest, ClearQueueDropsWhatIsQueuedWithoutRunningIt) {
  engine::TestHost host;
  services::MainThreadDispatcher::Instance();
  int dropped = 0;
  int kept = 0;
  services::MainThreadDispatcher::Enqueue([&] { ++dropped; });
  services::MainThreadDispatcher::Enqueue([&] { ++dropped; });
  // Clearing affects what is queued at that moment; an action added afterwards still runs.
  services::MainThreadDispatcher::ClearQueue();
  services::MainThreadDispatcher::Enqueue([&] { ++kept; });
  host.Step();
  EXPECT_EQ(0, dropped);
  EXPECT_EQ(1, kept);
}

}  // namespace
}  // namespace game::shell
