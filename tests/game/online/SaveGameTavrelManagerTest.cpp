/*
 * Drives the component that records which save tables have changed and sends the marked ones to a
 * game service. The first tests work on the mark list and the registered instance alone; the
 * fixture tests build the online-services object against a loopback server and move a virtual
 * clock. A test marks tables with ChangeDataOnDB, may call CheckData to start a quick pass about 3
 * s later, or lets kSyncPeriodSeconds run out for the periodic pass, then compares the server's
 * posts with the marks left. Services must be created after the device double and the server are
 * set up, and marks are read once Settle has let requests finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseSeams.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/OnlineServices.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using Marks = std::vector<std::pair<std::string, bool>>;

// The position of a name in this list is also its place in the upload order, so moving an entry
// changes what the pass tests below expect. The manager is a plain local here, with no game object
// and no host.
TEST(SaveGameTavrelManagerTest, StartsWithTheElevenTablesInUploadOrderUnchanged) {
  SaveGameTavrelManager manager;
  const Marks expected = {
      {"AllyHeroesDBModel", false}, {"CastleDBModel", false},        {"CraftDBModel", false},
      {"GameStageDBModel", false},  {"ItemsDBModel", false},         {"MainHeroesDBModel", false},
      {"PlayerDataModel", false},   {"PlayerQuestData", false},      {"ZoneDBModel", false},
      {"BossHunterDBModel", false}, {"BossHunterDetailModel", false}};
  EXPECT_EQ(expected, manager.listTableDataName);
}

// Marking is idempotent: three marks of ItemsDBModel leave one entry set. The list keeps its own
// order whatever order the calls came in, which is why AllyHeroesDBModel, marked fourth, is read
// back first.
TEST(SaveGameTavrelManagerTest, AChangedTableIsMarkedOnceInTheListsOrder) {
  SaveGameTavrelManager manager;
  manager.ChangeDataOnDB("ItemsDBModel");
  manager.ChangeDataOnDB("BossHunterDBModel");
  manager.ChangeDataOnDB("ItemsDBModel");
  manager.ChangeDataOnDB("AllyHeroesDBModel");
  manager.ChangeDataOnDB("ItemsDBModel");
  manager.ChangeDataOnDB("SomethingElse");
  manager.ChangeDataOnDB("SomethingElse");

  // Eleven starting tables plus one: an unknown name is appended on its first mark, and its second
  // mark finds that entry instead of adding a thirteenth.
  ASSERT_EQ(12u, manager.listTableDataName.size());
  std::vector<std::string> marked;
  for (const auto& [name, changed] : manager.listTableDataName) {
    if (changed) marked.push_back(name);
  }
  EXPECT_EQ(
      (std::vector<std::string>{"AllyHeroesDBModel", "ItemsDBModel", "BossHunterDBModel", "SomethingElse"}),
      marked);
  EXPECT_EQ("SomethingElse", manager.listTableDataName.back().first);
}

}  // namespace
}  // namespace game::online

namespace game::online {
namespace {

// Instance is set while the component is being added, before any frame runs, so a mark made during
// start-up is not lost. A second component leaves Instance alone and takes its whole object away
// within one step.
TEST(SaveGameTavrelManagerTest, TheFirstManagerIsRegisteredAtOnceAndALaterOneRemovesItself) {
  engine::TestHost host;
  EXPECT_EQ(nullptr, SaveGameTavrelManager::Instance);
  engine::GameObject* object = engine::GameObject::Create("SaveGameTavrelManager");
  SaveGameTavrelManager* manager = object->AddComponent<SaveGameTavrelManager>();
  EXPECT_EQ(manager, SaveGameTavrelManager::Instance);

  // The row layer's mark reaches it before its first frame.
  data::DatabaseSeams::MarkChanged("CraftDBModel");
  // Index 2 is CraftDBModel in the starting order, so this shows that the seam reached the
  // registered manager.
  EXPECT_TRUE(manager->listTableDataName[2].second);

  engine::GameObject* later = engine::GameObject::Create("SecondManager");
  later->AddComponent<SaveGameTavrelManager>();
  // The reference turns false once its object is destroyed, where the raw pointer would dangle and
  // could not be tested.
  engine::ObjectRef<engine::GameObject> laterRef(later);
  host.Step();
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(manager, SaveGameTavrelManager::Instance);

  // Destroying the registered object must also clear Instance; otherwise a manager made later
  // would take itself for the second one and go away.
  engine::Destroy(object);
  host.Flush();
  EXPECT_EQ(nullptr, SaveGameTavrelManager::Instance);
}

}  // namespace
}  // namespace game::online

namespace game::online {
namespace {

constexpr const char* kSetConfig = "/GameService/SetConfigServlet";
constexpr const char* kLogin = "/GameService/LoginServlet";
// Long enough for any loopback answer; a stalled one ends sooner than that as a transport failure.
constexpr double kNetworkSeconds = 10.0;

// The scheduler on the online-services object, against a loopback game service, on the virtual clock.
class SaveGameTavrelManagerPassTest : public stonewatch::test::GameTest {
 protected:
  // The raw device pointer is taken before ownership moves into Device::Set, so that tests can
  // change the reachability later. The 2 s request timeout makes a stalled upload end well inside
  // the 10 s that Settle allows.
  SaveGameTavrelManagerPassTest() {
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    platform::SocialNetwork::Set(std::make_unique<platform::SocialNetworkDouble>());
    server_.Configure();
    engine::net::WebRequest::SetDefaultTimeout(2.0);
    players_ = data::PlayerManager::GetInstance();
    players_->GetPlayerData();
    MakeServices();
  }
  // The timeout is a static setting that outlives the fixture, so it is put back to 0 here.
  ~SaveGameTavrelManagerPassTest() override { engine::net::WebRequest::SetDefaultTimeout(0.0); }

  // Also serves as the second start in the restart test: the three cached pointers belong to the
  // old services object and must be fetched again after it is destroyed.
  void MakeServices() {
    services_ = OnlineServices::Make();
    scheduler_ = SaveGameTavrelManager::Instance;
    controller_ = SaveGameController::Instance;
    client_ = SaveGameManager::Instance;
    host_.Step();  // the components start
  }

  // An account linked and logged in to the service, as a finished log-in leaves the row.
  void Link() {
    // The row is changed in place, so the running services see the log-in without being rebuilt.
    // The user id comes from the server's own account, which lets StoredValues find the uploads
    // later.
    data::PlayerSaveLoginDBModel& row = *players_->_playerSaveLoginDBModel;
    row.fbId = "fb-1";
    row.userName = "Tester";
    row.userId = server_.AddAccount("fb-1");
    row.sessionKey = "session-0";
    row.login = 1;
  }

  // The tables written to the service so far, in the order they were.
  std::vector<std::string> Uploads() const {
    std::vector<std::string> names;
    for (const test::ServicePost& post : server_.PostsTo(kSetConfig)) names.push_back(post.Field("keyName"));
    return names;
  }

  // Reads the live list, so the result is in list order, not in the order of marking.
  std::vector<std::string> Marked() const {
    std::vector<std::string> names;
    for (const auto& [name, changed] : scheduler_->listTableDataName)
      if (changed) names.push_back(name);
    return names;
  }

  // Steps frames until no request is on its way and the upload slot is free.
  void Settle() {
    // Both conditions are needed: a request may have ended while the client's save state is still
    // Begining. A failed ASSERT here returns from Settle alone, so the calling test goes on to its
    // own checks.
    ASSERT_TRUE(host_.StepUntil(
        [&] {
          return engine::net::PendingRequests() == 0 &&
                 client_->mSaveState != SaveGameManager::SaveState::Begining;
        },
        kNetworkSeconds));
    host_.Step(2);  // the routines that awaited the answers go on
  }

  // Waits `seconds` on the virtual clock, then lets what started meanwhile finish.
  void AdvanceAndSettle(double seconds) {
    // The jump in virtual time starts the passes that are due; Settle then gives the loopback
    // answers the frames they need.
    host_.Advance(seconds);
    Settle();
  }

  // Members are destroyed in reverse order, so the host outlives the server and the temporary
  // folders. All three exist before the constructor body creates the services.
  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  test::GameServiceServer server_;
  platform::DeviceDouble* device_ = nullptr;
  data::PlayerManager* players_ = nullptr;
  engine::GameObject* services_ = nullptr;
  SaveGameTavrelManager* scheduler_ = nullptr;
  SaveGameController* controller_ = nullptr;
  SaveGameManager* client_ = nullptr;
};

// The check starts a wait of 3 s: at 2.9 s nothing has gone out, and 0.2 s more brings the clock
// to 3.1 s. Marks made before the pass fold into one upload, and the extra period shows that a
// cleared mark brings no second one.
TEST_F(SaveGameTavrelManagerPassTest, ThreeChangesOfTheItemsTableMakeOneUpload) {
  Link();
  for (int change = 0; change < 3; ++change) scheduler_->ChangeDataOnDB("ItemsDBModel");
  scheduler_->CheckData();
  EXPECT_TRUE(controller_->CanSaveData);
  AdvanceAndSettle(2.9);
  EXPECT_TRUE(Uploads().empty()) << "the quick pass waits 3 s";

  AdvanceAndSettle(0.2);
  EXPECT_EQ((std::vector<std::string>{"ItemsDBModel"}), Uploads());
  EXPECT_TRUE(Marked().empty());
  const auto stored = server_.StoredValues(players_->_playerSaveLoginDBModel->userId);
  EXPECT_EQ(1u, stored.count("ItemsDBModel"));

  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds + 1.0);
  EXPECT_EQ(1u, Uploads().size()) << "nothing changed since";
}

// The two passes treat a logged-out player differently: the periodic pass skips and keeps the
// marks, while the quick pass started by CheckData drops them without posting.
TEST_F(SaveGameTavrelManagerPassTest, ANotLinkedPlayersTablesAreNeverUploadedAndAQuickPassClearsTheirMarks) {
  scheduler_->ChangeDataOnDB("ItemsDBModel");
  scheduler_->ChangeDataOnDB("PlayerDataModel");
  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds + 1.0);
  EXPECT_EQ((std::vector<std::string>{"ItemsDBModel", "PlayerDataModel"}), Marked())
      << "the periodic pass skips a player who is not logged in";

  // A user id beside a log-in flag that is not set is a stale state; CheckData empties it at once,
  // before any time passes.
  players_->_playerSaveLoginDBModel->userId = "left-over";
  scheduler_->CheckData();
  EXPECT_FALSE(controller_->CanSaveData);
  EXPECT_EQ("", players_->_playerSaveLoginDBModel->userId) << "a logged-out row holds no ids";
  AdvanceAndSettle(3.1);
  EXPECT_TRUE(Marked().empty());
  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds + 1.0);
  EXPECT_EQ(0u, server_.PostCount());
}

// Being offline differs from being logged out: the marks survive both the check and a full period,
// and go up once the device is reachable again.
TEST_F(SaveGameTavrelManagerPassTest, OfflineTheMarksStayAndTheFirstOnlinePeriodicPassUploadsEachOnce) {
  Link();
  device_->reachability = platform::NetworkReachability::NotReachable;
  // The handle is copied before the check so that the routine running afterwards can be compared
  // with it. A different task would mean that the offline check had restarted the cycle.
  const engine::RoutineHandle periodic = scheduler_->sysnDataWithServer;
  scheduler_->ChangeDataOnDB("CastleDBModel");
  scheduler_->ChangeDataOnDB("ItemsDBModel");
  scheduler_->ChangeDataOnDB("CastleDBModel");

  scheduler_->CheckData();
  EXPECT_EQ(periodic.task().lock(), scheduler_->sysnDataWithServer.task().lock())
      << "an offline check leaves the running periodic pass alone";
  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds + 1.0);
  EXPECT_EQ((std::vector<std::string>{"CastleDBModel", "ItemsDBModel"}), Marked());
  EXPECT_EQ(0u, server_.PostCount());

  device_->reachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
  scheduler_->ChangeDataOnDB("ItemsDBModel");
  // Virtual time now reaches two periods plus 1 s, so the second periodic pass falls inside this
  // advance. CastleDBModel was marked twice and ItemsDBModel again after the failed period, yet
  // one upload of each is expected.
  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds);
  EXPECT_EQ((std::vector<std::string>{"CastleDBModel", "ItemsDBModel"}), Uploads());
  EXPECT_TRUE(Marked().empty());
}

// The tables are marked in roughly the reverse of the expected order, so a pass that followed the
// marking order would fail. BossHunterDBModel must also come before BossHunterDetailModel.
TEST_F(SaveGameTavrelManagerPassTest, TheBossHunterRowsGoUpInTheQuickPassAfterTheOtherTables) {
  Link();
  scheduler_->ChangeDataOnDB("BossHunterDetailModel");
  scheduler_->ChangeDataOnDB("BossHunterDBModel");
  scheduler_->ChangeDataOnDB("PlayerDataModel");
  scheduler_->ChangeDataOnDB("AllyHeroesDBModel");
  scheduler_->ChangeDataOnDB("ZoneDBModel");
  scheduler_->CheckData();
  AdvanceAndSettle(3.1);
  EXPECT_EQ((std::vector<std::string>{"AllyHeroesDBModel", "PlayerDataModel", "ZoneDBModel",
                                      "BossHunterDBModel", "BossHunterDetailModel"}),
            Uploads());
  // The server judges every post it receives, so this covers the form of the boss rows as well as
  // their order.
  for (const test::ServicePost& post : server_.PostsTo(kSetConfig)) {
    SCOPED_TRACE(post.Field("keyName"));
    EXPECT_TRUE(post.valid) << post.problem;
  }
}

// An unknown name stays in the list as an entry after its mark is cleared, and the pass makes no
// request for it.
TEST_F(SaveGameTavrelManagerPassTest, ANameOutsideTheCloudSavedTablesIsClearedAndNothingIsUploaded) {
  Link();
  scheduler_->ChangeDataOnDB("GameStatsDBModel");
  scheduler_->CheckData();
  AdvanceAndSettle(3.1);
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ("GameStatsDBModel", scheduler_->listTableDataName.back().first);
  EXPECT_EQ(0u, server_.PostCount());
}

// The 3.1 s lie past the quick pass's delay, so a pass that ran regardless would have cleared the
// mark or posted.
TEST_F(SaveGameTavrelManagerPassTest, ACheckWhileOfflineChangesNoMark) {
  Link();
  device_->reachability = platform::NetworkReachability::NotReachable;
  scheduler_->ChangeDataOnDB("MainHeroesDBModel");
  scheduler_->CheckData();
  AdvanceAndSettle(3.1);
  EXPECT_EQ((std::vector<std::string>{"MainHeroesDBModel"}), Marked());
  EXPECT_EQ(0u, server_.PostCount());
}

// Four ways to fail share one rule: the attempt is made once, and its table is marked again
// afterwards. Each round ends with the table uploaded and unmarked, so the next mode starts from
// the same state.
TEST_F(SaveGameTavrelManagerPassTest, AFailedUploadMarksItsTableAgainForTheNextPass) {
  const test::ServiceMode failures[] = {test::ServiceMode::ServerErrorHtml, test::ServiceMode::MalformedJson,
                                        test::ServiceMode::Refuse99, test::ServiceMode::Stall};
  Link();
  for (test::ServiceMode mode : failures) {
    SCOPED_TRACE(static_cast<int>(mode));
    server_.ClearPosts();
    server_.SetMode(mode);
    scheduler_->ChangeDataOnDB("CraftDBModel");
    scheduler_->CheckData();
    AdvanceAndSettle(3.1);
    EXPECT_EQ(1u, Uploads().size());
    EXPECT_EQ((std::vector<std::string>{"CraftDBModel"}), Marked());

    // The service is repaired and its record emptied before the period runs, so the upload counted
    // below is the retry and not the failed attempt.
    server_.SetMode(test::ServiceMode::Normal);
    server_.ClearPosts();
    // A refused session is logged in again by the cloud-save controller; the periodic pass takes the
    // account row's log-in afresh and uploads what the failure left marked.
    AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds + 1.0);
    EXPECT_EQ((std::vector<std::string>{"CraftDBModel"}), Uploads());
    EXPECT_TRUE(Marked().empty());
  }
}

// The marked names are stored as one text joined with '#', in list order: ItemsDBModel is marked
// first, yet CastleDBModel leads. Names outside the table list are stored and restored too.
TEST_F(SaveGameTavrelManagerPassTest, TheMarksSurviveARestart) {
  scheduler_->ChangeDataOnDB("ItemsDBModel");
  scheduler_->ChangeDataOnDB("CastleDBModel");
  scheduler_->ChangeDataOnDB("SomethingOld");
  host_.Step();
  // The stored text must have reached the file before Reload below reads it back as a new run
  // would.
  engine::PlayerPrefs::WaitForWrites();
  EXPECT_EQ("CastleDBModel#ItemsDBModel#SomethingOld",
            engine::PlayerPrefs::GetString(services::PlayerPreferDefined::CloudSaveChangedTables));

  // Instance must be empty before MakeServices runs again, since a manager that finds another one
  // registered removes itself.
  engine::Destroy(services_);
  host_.Step();
  ASSERT_EQ(nullptr, SaveGameTavrelManager::Instance);
  engine::PlayerPrefs::Reload();  // what the next run reads from the file
  MakeServices();
  EXPECT_EQ((std::vector<std::string>{"CastleDBModel", "ItemsDBModel", "SomethingOld"}), Marked());

  Link();
  scheduler_->CheckData();
  AdvanceAndSettle(3.1);
  // SomethingOld is dropped by the pass without an upload, so the stored text becomes empty as
  // well and the next run starts with no marks.
  EXPECT_EQ((std::vector<std::string>{"CastleDBModel", "ItemsDBModel"}), Uploads());
  host_.Step();
  EXPECT_EQ("", engine::PlayerPrefs::GetString(services::PlayerPreferDefined::CloudSaveChangedTables));
}

// A pending choice between local and cloud data holds back both passes without losing marks.
// OverWriteAction ends the wait and sends all eleven tables, although one is marked.
TEST_F(SaveGameTavrelManagerPassTest,
       NothingIsUploadedWhileTheCloudChoiceIsPendingAndTheOverwriteUploadsAll) {
  Link();
  SaveGameController::SetCloudChoicePending(true);
  scheduler_->ChangeDataOnDB("ItemsDBModel");
  scheduler_->CheckData();
  AdvanceAndSettle(3.1);
  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds + 1.0);
  EXPECT_EQ(0u, server_.PostCount());
  EXPECT_EQ((std::vector<std::string>{"ItemsDBModel"}), Marked()) << "the marks wait for the choice";

  scheduler_->OverWriteAction();
  EXPECT_FALSE(SaveGameController::CloudChoicePending());
  // The eleventh upload is awaited first because the condition in Settle also holds before any
  // request has started.
  ASSERT_TRUE(host_.StepUntil([&] { return Uploads().size() == 11u; }, kNetworkSeconds));
  Settle();
  const std::vector<std::string> all(SaveGameTavrelManager::kCloudSaveTables.begin(),
                                     SaveGameTavrelManager::kCloudSaveTables.end());
  EXPECT_EQ(all, Uploads());
}

// With a time scale of 0, scaled waits would stand still. CastleDBModel shows that the quick pass
// runs on unscaled time, and ZoneDBModel, marked afterwards without a check, shows the same for
// the periodic one.
TEST_F(SaveGameTavrelManagerPassTest, APausedGameStillSyncs) {
  Link();
  engine::Time::SetTimeScale(0.0f);
  scheduler_->ChangeDataOnDB("CastleDBModel");
  scheduler_->CheckData();
  AdvanceAndSettle(3.1);
  scheduler_->ChangeDataOnDB("ZoneDBModel");
  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds);
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ((std::vector<std::string>{"CastleDBModel", "ZoneDBModel"}), Uploads());
}

// With P as the period: the check comes at 100 s and the quick upload at about 103 s. At P + 93 s
// the original cycle would long have fired, but the count is still 1; the second upload falls
// between P + 93 s and P + 103 s.
TEST_F(SaveGameTavrelManagerPassTest, AChecksQuickPassPushesThePeriodicPassAWholePeriodOut) {
  Link();
  AdvanceAndSettle(100.0);
  scheduler_->ChangeDataOnDB("ZoneDBModel");
  scheduler_->CheckData();
  AdvanceAndSettle(3.1);
  ASSERT_EQ(1u, Uploads().size());
  scheduler_->ChangeDataOnDB("ZoneDBModel");
  AdvanceAndSettle(SaveGameTavrelManager::kSyncPeriodSeconds - 10.0);
  EXPECT_EQ(1u, Uploads().size()) << "the cycle restarted with the check";
  AdvanceAndSettle(10.0);
  EXPECT_EQ(2u, Uploads().size());
  // The session stayed valid throughout, so neither pass had to log in again.
  EXPECT_EQ(0u, server_.PostsTo(kLogin).size());
}

}  // namespace
}  // namespace game::online
