/*
 * Checks how Event calls, adds, removes and copies handlers, including changes made while a raise
 * is still running. Apart from the last test, handlers append a line to the shared gCalls log,
 * which is then compared as an exact sequence, so order and repeats matter too. The log is a
 * global that outlives a test, so the fixture empties it in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"

namespace engine {
namespace {

std::vector<std::string> gCalls;

void FreeHandler(int v) { gCalls.push_back("free " + std::to_string(v)); }

struct Listener {
  std::string name;
  void OnKill(int v) { gCalls.push_back(name + " " + std::to_string(v)); }
  void OnOther(int v) { gCalls.push_back(name + " other " + std::to_string(v)); }
};

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
};

TEST_F(EventTest, HandlerThatUnsubscribesDuringARaiseDoesNotDisturbTheOthers) {
  Event<int> onEnemyKill;
  EventToken selfToken;
  onEnemyKill += [](int v) { gCalls.push_back("first " + std::to_string(v)); };
  // Assignments group from the right: the lambda is subscribed first, then the returned token is
  // stored. The lambda captures selfToken by reference and reads it at the raise, when it is
  // already filled in.
  selfToken = onEnemyKill += [&](int v) {
    gCalls.push_back("once " + std::to_string(v));
    onEnemyKill -= selfToken;
  };
  onEnemyKill += [](int v) { gCalls.push_back("last " + std::to_string(v)); };
  onEnemyKill.Raise(1);
  onEnemyKill.Raise(2);
  EXPECT_EQ((std::vector<std::string>{"first 1", "once 1", "last 1", "first 2", "last 2"}), gCalls);
}

TEST_F(EventTest, RaiseUsesTheHandlersOfItsStart) {
  Event<int> e;
  Listener late{"late"};
  Listener removed{"removed"};
  // The second raise runs this lambda again and adds late once more, yet "late 2" appears once, as
  // the new copy has to wait for a third raise.
  e += [&](int) {
    e += Bind(&late, &Listener::OnKill);     // joins from the next raise
    e -= Bind(&removed, &Listener::OnKill);  // still called in this one
  };
  e += Bind(&removed, &Listener::OnKill);
  e(1);
  e(2);
  EXPECT_EQ((std::vector<std::string>{"removed 1", "late 2"}), gCalls);
}

TEST_F(EventTest, SameHandlerTwiceIsCalledTwiceAndRemovedOneAtATime) {
  Event<int> e;
  Listener a{"a"};
  e += Bind(&a, &Listener::OnKill);
  e += Bind(&a, &Listener::OnKill);
  e += FreeHandler;
  e += Bind(&a, &Listener::OnOther);
  e(1);
  e -= Bind(&a, &Listener::OnKill);
  e -= FreeHandler;
  e(2);
  e -= Bind(&a, &Listener::OnKill);
  e -= Bind(&a, &Listener::OnKill);  // nothing left to remove: no effect
  e(3);
  EXPECT_EQ((std::vector<std::string>{"a 1", "a 1", "free 1", "a other 1", "a 2", "a other 2", "a other 3"}),
            gCalls);
  EXPECT_EQ(1, e.count());
}

TEST_F(EventTest, BindingsOfDifferentObjectsAreDifferentHandlers) {
  Event<int> e;
  Listener a{"a"};
  Listener b{"b"};
  e += Bind(&a, &Listener::OnKill);
  e += Bind(&b, &Listener::OnKill);
  e -= Bind(&a, &Listener::OnKill);
  e(5);
  EXPECT_EQ((std::vector<std::string>{"b 5"}), gCalls);
}

TEST_F(EventTest, HandlerOfADestroyedComponentIsSkipped) {
  TestHost host;
  class Quest : public ComponentOf<Quest> {
   public:
    void OnKill(int v) { gCalls.push_back("quest " + std::to_string(v)); }
  };
  Event<int> e;
  GameObject* object = GameObject::Create("Quest");
  e += Bind(object->AddComponent<Quest>(), &Quest::OnKill);
  e(1);
  Destroy(object);
  // Destroy leaves the object in place until the frame ends, so the step is needed before the
  // binding counts as dead.
  host.Step();
  e(2);
  EXPECT_EQ((std::vector<std::string>{"quest 1"}), gCalls);
}

TEST_F(EventTest, CopyOfAnEventStartsEmpty) {
  Event<int> e;
  e += FreeHandler;
  Event<int> copy = e;
  copy(1);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(copy.empty());
}

TEST_F(EventTest, ReferenceArgumentsReachHandlers) {
  Event<const std::string&, int> e;
  std::string got;
  e += [&](const std::string& s, int n) { got = s + std::to_string(n); };
  // The literal becomes a temporary string that lives until this call ends, long enough for the
  // handler's reference.
  e("gem", 3);
  EXPECT_EQ("gem3", got);
}

}  // namespace
}  // namespace engine
