// The cloud save as the tests of its client, controller and transfers drive it: a headless host, a
// player database in a temporary folder, the loopback game service the game is pointed at, a device
// that reaches the internet, and one kept object with the client and the controller, whose outcomes
// are recorded. The shell's calls (overlay, alert, scene switch) are recorded too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/services/Lang.h"
#include "game/services/MainThreadDispatcher.h"
#include "platform/DeviceDouble.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

namespace game::online::testing {

/// One outcome reported by the client.
struct Outcome {
  std::string msg;
  std::string key;
  bool isSuccess = false;
};

/// The endpoints' paths as the loopback service records them.
inline constexpr const char* kLoginPath = "/GameService/LoginServlet";
inline constexpr const char* kGetConfigPath = "/GameService/GetConfigServlet";
inline constexpr const char* kSetConfigPath = "/GameService/SetConfigServlet";

class CloudSaveFixture : public stonewatch::test::GameTest {
 public:
  CloudSaveFixture() {
    server_.Configure();
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    // The language comes from the built assets; the database from the test's own folder.
    engine::Resources::SetRoot(STONEWATCH_BUILD_DIR "/assets");
    services::Lang::getInstance()->setLanguage("English");
    engine::Resources::SetRoot(folders_.Assets());
    services::MainThreadDispatcher::Instance();
    engine::GameObject* object = engine::GameObject::Create("OnlineServices");
    engine::DontDestroyOnLoad(object);
    manager_ = object->AddComponent<SaveGameManager>();
    controller_ = object->AddComponent<SaveGameController>();
    manager_->OnLoadGameListener += [this](const std::string& msg, const std::string& key, bool ok) {
      loads_.push_back({msg, key, ok});
    };
    manager_->OnSaveGameListener += [this](const std::string& msg, const std::string& key, bool ok) {
      saves_.push_back({msg, key, ok});
    };
    auto& screens = SaveGameController::screens;
    screens.ShowPopupLoading = [this](bool show) { overlay_.push_back(show); };
    screens.ShowAlert = [this](const std::string&, const std::string& content) {
      alerts_.push_back(content);
    };
    screens.goToScecen = [this](const std::string& scene) { scenes_.push_back(scene); };
    host_.Step();  // the components' Start
  }

  ~CloudSaveFixture() override { engine::net::WebRequest::SetDefaultTimeout(0.0); }

  /// The player database of the run, with the player's rows loaded.
  data::PlayerManager& Players() {
    data::PlayerManager& players = *data::PlayerManager::GetInstance();
    // As the start-up loads them: the player row first, then the rows held with it.
    if (!players._playerdata) players.SetPlayerData(players.GetSavePlayerDataModel());
    if (!players._playerSaveLoginDBModel) players.GetPlayerData();
    return players;
  }

  /// Makes the account `fbToken` exist on the service and links this device to it, as a finished
  /// log-in leaves it: the log-in row with the account and the service's user id, the log-in record
  /// and the cloud save switched on. Returns the user id.
  std::string LinkAccount(const std::string& fbToken = "fb-100", const std::string& name = "Ann") {
    const std::string userId = server_.AddAccount(fbToken);
    auto& row = *Players()._playerSaveLoginDBModel;
    row.login = 1;
    row.fbId = fbToken;
    row.userName = name;
    row.userId = userId;
    row.sessionKey = "old-session";
    Players().SavePlayerSaveLoginDBModel();
    Players().FlushSaves();
    SaveGameController::PlayerSave.UserId = userId;
    controller_->CanSaveData = true;
    return userId;
  }

  /// Steps frames until `done` holds, waiting for the network between them; false after `seconds`.
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    return host_.StepUntil(done, seconds);
  }
  /// Steps until the routine has ended.
  bool Finish(const engine::RoutineHandle& routine, double seconds = 10.0) {
    return Until([&] { return !routine.IsRunning(); }, seconds);
  }

  // Members in making order: the folders and the service before the objects that use them.
  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  ::test::GameServiceServer server_;
  platform::DeviceDouble* device_ = nullptr;
  SaveGameManager* manager_ = nullptr;
  SaveGameController* controller_ = nullptr;
  std::vector<Outcome> loads_;
  std::vector<Outcome> saves_;
  std::vector<bool> overlay_;
  std::vector<std::string> alerts_;
  std::vector<std::string> scenes_;
};

}  // namespace game::online::testing
