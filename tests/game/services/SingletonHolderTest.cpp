/*
 * Checks SingletonHolder, ComponentHolder and ResetOnNewRun, whose values ResetRegistry can clear,
 * either for the launch scope alone or for the whole run. The sample types cover an instance made
 * on demand, one held by shared_ptr, a record kept in place and components held by pointer. Some
 * of them write their making and dropping to one shared log, from which the tests read the order
 * of events. Handles are listed with the registry on first use, so the counts are compared with
 * one taken earlier in the same test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/test/TestHost.h"
#include "game/services/SingletonHolder.h"
#include "support/GameReset.h"
#include "support/GameSingletons.h"
#include "support/GameTest.h"

namespace game::services::singleton_holder_test {

// Everything made in the order it was made, and dropped in the order it went.
std::vector<std::string>& Events() {
  // Built on the first call, so whichever type logs first finds the vector ready, whatever the
  // order of static initialization.
  static std::vector<std::string> events;
  return events;
}

// A manager of the run, made on first use.
class RunManager {
 public:
  using Holder = SingletonHolder<RunManager>;
  static RunManager* GetInstance() {
    // The maker runs only while the holder is empty; later calls give back the same pointer.
    return Holder::GetOrMake([] { return std::make_unique<RunManager>(); });
  }
  static void ResetInstance() { Holder::Reset(); }
  RunManager() { Events().push_back("made run manager"); }
  ~RunManager() { Events().push_back("dropped run manager"); }
  int count = 0;
};

// The launch's data, which a new launch reads again; it reads its database through the record below.
class LaunchData {
 public:
  using Holder = SingletonHolder<LaunchData, ResetScope::Launch, std::shared_ptr<LaunchData>>;
  // Defined below LaunchDatabase, because its maker calls into that class and needs the complete
  // type.
  static LaunchData* GetInstance();
  LaunchData() { Events().push_back("made launch data"); }
  ~LaunchData() { Events().push_back("dropped launch data"); }
  int rows = 0;
};

// What the launch's data is built from: made while the data is being made.
class LaunchDatabase {
 public:
  using Holder = SingletonHolder<LaunchDatabase, ResetScope::Launch>;
  static LaunchDatabase* GetInstance() {
    return Holder::GetOrMake([] { return std::make_unique<LaunchDatabase>(); });
  }
  LaunchDatabase() { Events().push_back("made launch database"); }
  ~LaunchDatabase() { Events().push_back("dropped launch database"); }
};

LaunchData* LaunchData::GetInstance() {
  return Holder::GetOrMake([] {
    // The data is constructed before the database is asked for, so the log shows it first,
    // although the holder receives it only when this lambda returns.
    auto data = std::make_shared<LaunchData>();
    LaunchDatabase::GetInstance();
    return data;
  });
}

// A record made on first use and kept at its address for the run.
struct KeptRecord {
  using Holder = SingletonHolder<KeptRecord, ResetScope::Run, KeptRecord>;
  // Get is enough here: the held value is the record itself, so there is no maker to run.
  static KeptRecord* GetInstance() { return Holder::Get(); }
  int total = 0;
  std::string name = "new";
};

// A manager whose set-up can fail.
class FragileManager {
 public:
  using Holder = SingletonHolder<FragileManager>;
  // Static, so the captureless maker can read it. It would carry over into the next test if the
  // fixture did not clear it.
  static inline bool failNext = false;
  static FragileManager* GetInstance() {
    return Holder::GetOrMake([] {
      if (failNext) throw std::runtime_error("no table");
      return std::make_unique<FragileManager>();
    });
  }
};

// A component that registers itself when it starts, and one that is registered by a raw pointer.
class RegisteredPanel : public engine::ComponentOf<RegisteredPanel> {
 public:
  using Holder = ComponentHolder<RegisteredPanel>;
  static RegisteredPanel* GetInstance() { return Holder::Get(); }
  // Registration happens in Start, so GetInstance finds nothing until the component has been
  // started.
  void Start() override { Holder::Held() = this; }
};

class PointerPanel : public engine::ComponentOf<PointerPanel> {
 public:
  using Holder = SingletonHolder<PointerPanel, ResetScope::Run, PointerPanel*>;
  // A reference to the holder's own pointer: assigning Instance writes the very slot that the
  // reset clears.
  static PointerPanel*& Instance;
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // The comparison keeps a panel that is being destroyed from clearing the registration of
    // another one that has since taken the slot.
    if (Instance == this) Instance = nullptr;
  }
};
// Bound once for the whole process, so the slot has to keep its address through every reset; a
// reset may change the pointer in it but not replace the slot.
PointerPanel*& PointerPanel::Instance = PointerPanel::Holder::Held();

// Static hooks and tables, as the screens and managers keep them.
struct Hooks {
  // Several hooks grouped as one value: the reset clears open and close together, while each is
  // still set by itself through calls.
  struct Calls {
    std::function<void()> open;
    std::function<void(int)> close;
  };
  static inline ResetOnNewRun<std::function<int(int)>> lookup;
  static inline ResetOnNewRun<Calls> calls;
  static inline ResetOnNewRun<std::optional<std::string>> nextScene;
  static inline ResetOnNewRun<std::map<int, std::string>> names;
  // An atomic can be neither copied nor moved, so a fresh one cannot be assigned over it; the
  // reset has to bring the number back to 0 in place.
  static inline ResetOnNewRun<std::atomic<int>> subscription;
  // The hook of the launch scope: ResetLaunch clears it and leaves lookup, which belongs to the
  // run, as it is.
  static inline ResetOnNewRun<std::function<void()>, ResetScope::Launch> rowSaved;
};

class SingletonHolderTest : public stonewatch::test::GameTest {
 protected:
  SingletonHolderTest() {
    // This body runs after the base class constructor, so anything logged there is cleared too.
    Events().clear();
    FragileManager::failNext = false;
  }
};

TEST_F(SingletonHolderTest, TheResetDropsAnInstanceAndTheNextGetInstanceMakesAFreshOne) {
  RunManager* first = RunManager::GetInstance();
  // A mark on the first instance. The second one must read 0, which proves it new even if it lands
  // at the same address.
  first->count = 7;
  EXPECT_EQ(first, RunManager::GetInstance());
  EXPECT_EQ(first, RunManager::Holder::Get());

  ResetRegistry::ResetAll();
  EXPECT_EQ(nullptr, RunManager::Holder::Get());  // dropped, not made again by the reset
  EXPECT_EQ((std::vector<std::string>{"made run manager", "dropped run manager"}), Events());

  RunManager* second = RunManager::GetInstance();
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(0, second->count);
  // Two events from the first instance and one from making the second: 2 + 1 = 3.
  EXPECT_EQ(3u, Events().size());
}

TEST_F(SingletonHolderTest, TheHandleIsListedOnceOnItsFirstUse) {
  // Local to this test, so no other test can have used its holder, and the first use must raise
  // the count by exactly one.
  struct NeverUsed {};
  using Unused = SingletonHolder<NeverUsed>;
  const std::size_t before = ResetRegistry::Count(ResetScope::Run);
  Unused::Get();
  EXPECT_EQ(before + 1, ResetRegistry::Count(ResetScope::Run));
  // The registry identifies a handle by the address of its held value.
  EXPECT_TRUE(ResetRegistry::Contains(&Unused::Held()));
  Unused::Get();
  // Reset empties the handle but neither removes it from the registry nor lists it a second time,
  // so the count stays at before + 1.
  Unused::Reset();
  EXPECT_EQ(before + 1, ResetRegistry::Count(ResetScope::Run));
}

TEST_F(SingletonHolderTest, ResetInstanceIsTheHoldersReset) {
  RunManager::GetInstance();
  RunManager::ResetInstance();
  EXPECT_EQ(nullptr, RunManager::Holder::Get());
  ResetRegistry::ResetAll();  // nothing left to drop
  // One making and one drop: ResetAll on the emptied holder logs nothing more.
  EXPECT_EQ(2u, Events().size());
}

TEST_F(SingletonHolderTest, AMakeThatThrowsLeavesNoInstanceAndTheNextCallTriesAgain) {
  FragileManager::failNext = true;
  EXPECT_THROW(FragileManager::GetInstance(), std::runtime_error);
  // The exception passes through GetOrMake to the caller and the holder stays empty, which is what
  // lets the next call run the maker again.
  EXPECT_EQ(nullptr, FragileManager::Holder::Get());
  FragileManager::failNext = false;
  EXPECT_NE(nullptr, FragileManager::GetInstance());
}

TEST_F(SingletonHolderTest, ARecordKeptInPlaceIsPutBackAtTheSameAddress) {
  KeptRecord* record = KeptRecord::GetInstance();
  record->total = 1234;
  record->name = "changed";
  ResetRegistry::ResetAll();
  // A pointer taken before the reset stays usable. Only the contents go back to the member
  // defaults, total 0 and name "new".
  EXPECT_EQ(record, KeptRecord::GetInstance());
  EXPECT_EQ(0, record->total);
  EXPECT_EQ("new", record->name);
}

TEST_F(SingletonHolderTest, HooksAndTablesSetThroughItAreClearedByTheReset) {
  Hooks::lookup = [](int id) { return id * 2; };
  Hooks::calls.open = [] {};
  Hooks::calls.close = [](int) {};
  Hooks::nextScene = "Home_scene_2";
  Hooks::names[3] = "three";
  Hooks::subscription.store(42);
  ASSERT_EQ(8, Hooks::lookup(4));
  // It has its own copy of the lambda, so after the reset has emptied lookup it still turns 3 into
  // 6.
  const std::function<int(int)> copy = Hooks::lookup.Value();  // a copy of the value is a plain T

  ResetRegistry::ResetAll();
  EXPECT_FALSE(Hooks::lookup);
  EXPECT_FALSE(Hooks::calls.open);
  EXPECT_FALSE(Hooks::calls.close);
  EXPECT_FALSE(Hooks::nextScene);
  EXPECT_TRUE(Hooks::names.empty());
  EXPECT_EQ(0, Hooks::subscription.load());
  EXPECT_EQ(6, copy(3));

  // Used as the T it is, `= {}` included.
  Hooks::calls.open = [] {};
  Hooks::calls = {};
  Hooks::nextScene = "x";
  // For an optional string this has to mean no value, not a held empty string.
  Hooks::nextScene = {};
  Hooks::lookup = [](int id) { return id; };
  Hooks::lookup = {};
  EXPECT_FALSE(Hooks::calls.open);
  EXPECT_FALSE(Hooks::nextScene);
  EXPECT_FALSE(Hooks::lookup);
}

TEST_F(SingletonHolderTest, TheLaunchScopeDropsTheLaunchsDataAndLeavesTheRestOfTheRun) {
  LaunchData::GetInstance()->rows = 5;
  RunManager::GetInstance()->count = 3;
  KeptRecord::GetInstance()->total = 9;
  Hooks::rowSaved = [] {};
  Hooks::lookup = [](int id) { return id; };

  stonewatch::test::DropGameSingletons();  // ResetRegistry::ResetLaunch
  EXPECT_EQ(nullptr, LaunchData::Holder::Get());
  EXPECT_EQ(nullptr, LaunchDatabase::Holder::Get());
  EXPECT_FALSE(Hooks::rowSaved);
  // Read through Get, because GetInstance would make a new manager if the reset had dropped the
  // old one, and the null check could not fail.
  ASSERT_NE(nullptr, RunManager::Holder::Get());
  EXPECT_EQ(3, RunManager::Holder::Get()->count);
  EXPECT_EQ(9, KeptRecord::GetInstance()->total);
  EXPECT_TRUE(Hooks::lookup);

  // GetInstance makes new data here, so rows is back at 0 instead of the 5 set above.
  EXPECT_EQ(0, LaunchData::GetInstance()->rows);  // read again
}

TEST_F(SingletonHolderTest, WhatWasMadeWhileAnotherWasBeingMadeIsDroppedBeforeIt) {
  LaunchData::GetInstance();
  // The handle of the data is listed before the database it makes, so the database goes first, as a
  // member would go before the object holding it.
  ResetRegistry::ResetLaunch();
  EXPECT_EQ((std::vector<std::string>{"made launch data", "made launch database", "dropped launch database",
                                      "dropped launch data"}),
            Events());
}

TEST_F(SingletonHolderTest, TheLaunchScopeGoesBeforeTheRestOfTheRun) {
  RunManager::GetInstance();  // listed first
  LaunchData::GetInstance();  // listed later, in the launch scope
  // The makings are wiped from the log, so the 3 events counted below are drops: launch data,
  // launch database and run manager.
  Events().clear();
  ResetRegistry::ResetAll();
  ASSERT_EQ(3u, Events().size());
  EXPECT_EQ("dropped run manager", Events().back());
}

TEST_F(SingletonHolderTest, TheRegistrationsOfComponentsAreForgottenNotDestroyed) {
  engine::TestHost host;
  engine::GameObject* object = engine::GameObject::Create("Panels");
  auto* panel = object->AddComponent<RegisteredPanel>();
  auto* pointer = object->AddComponent<PointerPanel>();
  // The step lets Start run, which is where RegisteredPanel registers itself.
  host.Step();
  ASSERT_EQ(panel, RegisteredPanel::GetInstance());
  ASSERT_EQ(pointer, PointerPanel::Instance);

  ResetRegistry::ResetAll();
  EXPECT_EQ(nullptr, RegisteredPanel::GetInstance());
  EXPECT_EQ(nullptr, PointerPanel::Instance);
  EXPECT_EQ(1u, engine::FindObjectsOfType<RegisteredPanel>().size());  // the object is still there
}

TEST_F(SingletonHolderTest, AHookThatGoesAwayTakesItselfOffTheList) {
  // Keeps the address beyond the block as a key for Contains; the object is gone by then, so it
  // must not be dereferenced.
  const void* piece = nullptr;
  const std::size_t before = ResetRegistry::Count(ResetScope::Run);
  {
    // Construction alone puts this hook on the list, unlike a SingletonHolder, which is listed on
    // its first use. Its destructor has to take it off again.
    ResetOnNewRun<std::function<void()>> local;
    piece = &local;
    EXPECT_TRUE(ResetRegistry::Contains(piece));
    EXPECT_EQ(before + 1, ResetRegistry::Count(ResetScope::Run));
  }
  EXPECT_FALSE(ResetRegistry::Contains(piece));
  EXPECT_EQ(before, ResetRegistry::Count(ResetScope::Run));
  ResetRegistry::ResetAll();  // would reach a dead piece otherwise
}

TEST_F(SingletonHolderTest, ResetGameIsTheOneReset) {
  RunManager::GetInstance();
  LaunchData::GetInstance();
  Hooks::lookup = [](int id) { return id; };
  KeptRecord::GetInstance()->total = 4;
  // One call has to cover both scopes: the manager, hook and record of the run as well as the data
  // of the launch.
  stonewatch::test::ResetGame();
  EXPECT_EQ(nullptr, RunManager::Holder::Get());
  EXPECT_EQ(nullptr, LaunchData::Holder::Get());
  EXPECT_FALSE(Hooks::lookup);
  EXPECT_EQ(0, KeptRecord::GetInstance()->total);
}

}  // namespace game::services::singleton_holder_test
