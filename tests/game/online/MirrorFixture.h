// The hosted database mirror as its tests drive it: a headless host, a player database in a temporary
// folder, a device whose network the test switches, a realtime database double, the remote switch
// `SaveGame` turned on, a signed-in backend user and the passwords of the mirror and its cache set.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/test/TestHost.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DataService.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/CacheSaveDataFirebase.h"
#include "game/online/FireBaseHandler.h"
#include "game/online/MirrorTables.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/online/SaveGameFirebaseManager.h"
#include "game/online/SealedJson.h"
#include "game/services/MainThreadDispatcher.h"
#include "platform/DeviceDouble.h"
#include "platform/HostedAuthDouble.h"
#include "platform/HostedDatabaseDouble.h"
#include "support/GameTest.h"

namespace game::online::testing {

inline constexpr const char* kMirrorPassword = "mirror-test-password";
inline constexpr const char* kCachePassword = "cache-test-password";
inline constexpr const char* kUserId = "user-1";

class MirrorFixture : public stonewatch::test::GameTest {
 public:
  MirrorFixture() {
    ::setenv(SaveGameFirebaseManager::kPasswordSetting, kMirrorPassword, 1);
    ::setenv(CacheSaveDataFirebase::kPasswordSetting, kCachePassword, 1);
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    auto database = std::make_unique<platform::HostedDatabaseDouble>();
    db_ = database.get();
    platform::HostedDatabase::Set(std::move(database));
    services::MainThreadDispatcher::Instance();
    RemoteSettingSaveGame::GetInstance();
    host_.Step();  // the remote settings start, and switch the mirror off
    RemoteSettingSaveGame::GetInstance()->SaveGame = true;
    // The backend handler starts with its own sign-in held, so the test signs the user in itself.
    auto auth = std::make_unique<platform::HostedAuthDouble>();
    auth->Script(platform::HostedAuthDouble::Operation::SignIn,
                 {platform::HostedAuthDouble::Scripted::How::Stall, {}});
    auth_ = auth.get();
    platform::HostedAuth::Set(std::move(auth));
    FireBaseHandler::GetInstance();
    host_.Step();
    FireBaseHandler::GetInstance()->firebaseUserId = kUserId;
  }

  ~MirrorFixture() override {
    ::unsetenv(SaveGameFirebaseManager::kPasswordSetting);
    ::unsetenv(CacheSaveDataFirebase::kPasswordSetting);
  }

  /// The run's mirror, made and started.
  SaveGameFirebaseManager& Mirror() {
    if (mirror_ == nullptr) {
      mirror_ = services::Singleton<SaveGameFirebaseManager>::Instance();
      host_.Step();
    }
    return *mirror_;
  }

  data::DataService& Db() { return *data::PlayerManager::GetInstance()->ds; }

  /// Every local row of the twelve mirrored tables, by table, as JSON.
  std::map<std::string, std::vector<nlohmann::json>> LocalTables() {
    std::map<std::string, std::vector<nlohmann::json>> tables;
    ForEachMirrorTable([&]<class T>() {
      auto& rows = tables[T::Mapping().TableName()];
      for (const T& row : Db().ReadAll<T>()) rows.push_back(T::Mapping().ToJson(&row));
    });
    return tables;
  }

  /// The stored value of a row, as the mirror writes it.
  template <data::MappedRow T>
  static std::string Stored(const T& row) {
    return SealedJson(kMirrorPassword)
        .SealBase64({{"table", T::Mapping().TableName()}, {"row", T::Mapping().ToJson(&row)}});
  }

  /// The row a stored value holds, or null.
  static nlohmann::json Opened(const std::string& value) {
    std::optional<nlohmann::json> payload = SealedJson(kMirrorPassword).OpenBase64(value);
    return payload ? payload->at("row") : nlohmann::json();
  }

  /// Signs `kUserId` in, as the backend handler announces it.
  void SignIn() { FireBaseHandler::OnAuthStateChangedListener.Raise(platform::HostedUser{kUserId, "", ""}); }

  bool Until(const std::function<bool()>& done, double seconds = 20.0) {
    return host_.StepUntil(done, seconds);
  }

  // Members in making order: the folders before the objects that use them.
  engine::TestHost host_;
  data::testing::TempGameFolders folders_;
  platform::DeviceDouble* device_ = nullptr;
  platform::HostedDatabaseDouble* db_ = nullptr;
  platform::HostedAuthDouble* auth_ = nullptr;
  SaveGameFirebaseManager* mirror_ = nullptr;
};

}  // namespace game::online::testing
