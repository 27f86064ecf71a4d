// Two devices, each with its own data folder, on one game service and one social account: the first
// links and plays, the second links the same account, takes the cloud copy, starts again from the launch
// scene and plays on with the first device's progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/CloudSaveTables.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/online/LoginSeverControler.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/shell/app/SplashController.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"
#include "platform/HostedBackendDouble.h"
#include "platform/PushServiceDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/GameReset.h"
#include "support/GameServiceServer.h"

namespace game::online {
namespace {

using Tables = std::map<std::string, data::CloudSaveTables::Rows>;

constexpr const char* kSetConfig = "/GameService/SetConfigServlet";
constexpr const char* kSharedAccount = "fb-shared-7";
// The launch scene's loading with all its pauses.
constexpr double kLaunchSeconds = 14.0;
constexpr double kNetworkSeconds = 15.0;

// One device: the game's state reset, its own data folder (the host's) and the platform as a phone
// signed in to the shared social account has it.
class Device {
 public:
  Device() {
    platform::Device::Set(std::make_unique<platform::DeviceDouble>());
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    platform::HostedBackend::Set(std::make_unique<platform::HostedBackendDouble>());
    platform::PushService::Set(std::make_unique<platform::PushServiceDouble>());
    auto social = std::make_unique<platform::SocialNetworkDouble>();
    social->userId = kSharedAccount;
    social->userName = "Shared Player";
    social->loggedIn = true;
    platform::SocialNetwork::Set(std::move(social));
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    engine::Clock::SetFixed(data::testing::LocalTime(2026, 4, 6, 10));
    engine::net::WebRequest::SetDefaultTimeout(3.0);
    ::app::GameRegistration::RegisterAll();
    LoginSeverControler::onAskCloudChoice += [this] { ++questions; };
  }
  ~Device() { engine::net::WebRequest::SetDefaultTimeout(0.0); }

  void Launch() {
    host.LoadScene(shell::SplashController::kSceneName);
    host.Advance(kLaunchSeconds);
  }

  // Steps frames until no request is on its way and no upload holds the slot.
  bool Settle() {
    const bool settled = host.StepUntil(
        [] {
          SaveGameManager* client = SaveGameManager::Instance;
          return engine::net::PendingRequests() == 0 &&
                 (!client || client->mSaveState != SaveGameManager::SaveState::Begining);
        },
        kNetworkSeconds);
    host.Step(2);  // the routines that awaited the answers go on
    return settled;
  }

  static Tables ReadTables() {
    Tables tables;
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    players->FlushSaves();
    for (std::string_view name : SaveGameTavrelManager::kCloudSaveTables)
      tables[std::string(name)] = data::CloudSaveTables::ReadAll(*players->ds, std::string(name));
    return tables;
  }

  stonewatch::test::GameReset reset;
  engine::TestHost host;
  int questions = 0;
};

TEST(TwoDeviceCloudSaveTest, TheSecondDeviceTakesTheFirstDevicesProgressAndStartsAgainWithIt) {
  test::GameServiceServer server;
  server.Configure();
  Tables progressOfA;
  std::filesystem::path folderOfA;
  {
    Device a;
    folderOfA = a.host.dataPath();
    a.Launch();
    ASSERT_NE(nullptr, SaveGameTavrelManager::Instance);
    SaveGameTavrelManager::Instance->LoginWithFb();
    ASSERT_TRUE(a.host.StepUntil([&] { return server.PostsTo(kSetConfig).size() == 11u; }, kNetworkSeconds));
    ASSERT_TRUE(a.Settle());
    EXPECT_EQ(0, a.questions) << "a new account is not asked";

    // A plays: past the tutorial, gems and a stage on, and an item won.
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    players->_playerdata->Tutorial = 9;
    players->_playerdata->diamond = 4321;
    players->_playerdata->money = 98765;
    players->_playerdata->stageID = 7;
    players->SavePlayerData();
    auto item = std::make_shared<data::ItemsDBModel>();
    item->counterID = 9001;
    item->id = 3;
    item->level = 4;
    item->numb = 1;
    players->SaveItems(item);
    a.host.Step();
    server.ClearPosts();
    SaveGameTavrelManager::Instance->CheckData();
    a.host.Advance(SaveGameTavrelManager::kQuickPassSeconds + 0.1);
    ASSERT_TRUE(a.Settle());
    std::vector<std::string> uploaded;
    for (const test::ServicePost& post : server.PostsTo(kSetConfig))
      uploaded.push_back(post.Field("keyName"));
    // With what the tutorial scene saved meanwhile, each changed table once.
    EXPECT_EQ(1, std::count(uploaded.begin(), uploaded.end(), "ItemsDBModel"));
    EXPECT_EQ(1, std::count(uploaded.begin(), uploaded.end(), "PlayerDataModel"));
    progressOfA = Device::ReadTables();
  }
  ASSERT_EQ(11u, server.StoredValues(server.UserIdOf(kSharedAccount)).size());

  Device b;
  ASSERT_NE(folderOfA, b.host.dataPath()) << "B has a data folder of its own";
  b.Launch();
  ASSERT_NE(progressOfA, Device::ReadTables()) << "B starts as a new player";
  server.ClearPosts();
  SaveGameTavrelManager::Instance->LoginWithFb();
  ASSERT_TRUE(b.Settle());
  b.host.Advance(1.0);
  EXPECT_EQ(1, b.questions);
  EXPECT_TRUE(SaveGameController::CloudChoicePending());
  EXPECT_TRUE(server.PostsTo(kSetConfig).empty()) << "nothing goes up over the cloud copy";

  SaveGameTavrelManager* scheduler = SaveGameTavrelManager::Instance;
  scheduler->GetNewDataAction();
  ASSERT_TRUE(b.host.StepUntil(
      [] {
        return engine::SceneManager::GetActiveScene().name() == shell::SplashController::kSceneName &&
               !SaveGameController::CloudChoicePending();
      },
      kNetworkSeconds));
  b.host.Advance(kLaunchSeconds);
  ASSERT_TRUE(b.Settle());
  // The online services outlive the restart: the same objects, none made again.
  EXPECT_EQ(scheduler, SaveGameTavrelManager::Instance);
  EXPECT_EQ(1u, engine::FindObjectsOfType<SaveGameTavrelManager>().size());
  EXPECT_EQ(1u, engine::FindObjectsOfType<SaveGameController>().size());
  EXPECT_EQ(1u, engine::FindObjectsOfType<LoginSeverControler>().size());
  EXPECT_EQ(1u, engine::FindObjectsOfType<SaveGameManager>().size());

  const Tables progressOfB = Device::ReadTables();
  for (const auto& [name, rows] : progressOfA) {
    SCOPED_TRACE(name);
    EXPECT_EQ(nlohmann::json(rows), nlohmann::json(progressOfB.at(name)));
  }
  EXPECT_EQ(4321, data::PlayerManager::GetInstance()->_playerdata->diamond);
  EXPECT_TRUE(server.PostsTo(kSetConfig).empty());
}

}  // namespace
}  // namespace game::online
