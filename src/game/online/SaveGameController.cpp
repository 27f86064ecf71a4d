#include "game/online/SaveGameController.h"

#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "game/data/PlayerManager.h"
#include "game/online/GameServicePost.h"
#include "game/online/Key.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameManager.h"
#include "game/online/SaveGameTavrelManager.h"
#include "game/online/ZipDataToolbox.h"
#include "game/services/Lang.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/services/StringToolbox.h"
#include "platform/Device.h"
#include "platform/SocialNetwork.h"

namespace game::online {
namespace {

using services::PlayerPreferDefined;

// The message with which the service refuses the session.
constexpr const char* kRefusedSession = "99";

bool Reachable() {
  return platform::Device::Get().InternetReachability() != platform::NetworkReachability::NotReachable;
}

// A call to the shell that may not be set (a test without the app-wide controller): skipped, and said.
template <class Call, class... Args>
void CallShell(const Call& call, const char* name, Args&&... args) {
  if (call) {
    call(std::forward<Args>(args)...);
  } else {
    engine::Log::Info(std::string("SaveGameController: the shell's ") + name + " is not set; skipped");
  }
}

}  // namespace

services::ResetOnNewRun<PlayerSaveModel> SaveGameController::PlayerSave;
services::ResetOnNewRun<std::vector<std::string>> SaveGameController::ListKeyNameNeedLoad;
services::ResetOnNewRun<engine::Event<>> SaveGameController::onLoginChanged;
services::ResetOnNewRun<CloudSaveScreens> SaveGameController::screens;
SaveGameController*& SaveGameController::Instance = Holder::Held();

SaveGameController::~SaveGameController() {
  if (Instance == this) Instance = nullptr;
}

void SaveGameController::Awake() {
  if (Instance == nullptr) {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
  } else if (Instance != this) {
    engine::Destroy(gameObject());
  }
}

void SaveGameController::Start() {
  // A duplicate on its way out neither fills the list nor listens.
  if (Instance != this) return;
  if (ListKeyNameNeedLoad.empty()) {
    for (std::string_view name : SaveGameTavrelManager::kCloudSaveTables)
      ListKeyNameNeedLoad.emplace_back(name);
  }
  if (SaveGameManager* client = SaveGameManager::Instance) {
    client_ = client;
    client->OnLoadGameListener += engine::Bind(this, &SaveGameController::OnLoadGameListener);
    client->OnSaveGameListener += engine::Bind(this, &SaveGameController::OnSaveGameListener);
  } else {
    engine::Log::Error("SaveGameController: no SaveGameManager to listen to; the cloud save cannot run");
  }
}

void SaveGameController::OnDestroy() {
  if (SaveGameManager* client = client_.Get()) {
    client->OnLoadGameListener -= engine::Bind(this, &SaveGameController::OnLoadGameListener);
    client->OnSaveGameListener -= engine::Bind(this, &SaveGameController::OnSaveGameListener);
  }
  client_ = nullptr;
}

bool SaveGameController::CloudChoicePending() {
  return engine::PlayerPrefs::GetInt(PlayerPreferDefined::CloudChoicePending, 0) != 0;
}

void SaveGameController::SetCloudChoicePending(bool pending) {
  engine::PlayerPrefs::SetInt(PlayerPreferDefined::CloudChoicePending, pending ? 1 : 0);
  engine::PlayerPrefs::Save();
}

// ---- Session ----

void SaveGameController::OnLoadGameListener(const std::string& msg, const std::string& key, bool isSuccess) {
  downloadOutcomes_[key] = isSuccess;
  if (!isSuccess && msg == kRefusedSession) {
    CanSaveData = false;
    ReLoginServer();
  }
}

void SaveGameController::OnSaveGameListener(const std::string& msg, const std::string& /*key*/,
                                            bool isSuccess) {
  if (!isSuccess && msg == kRefusedSession) {
    CanSaveData = false;
    ReLoginServer();
  }
}

void SaveGameController::ReLoginServer() {
  if (reLogin_.IsRunning()) return;
  const data::PlayerManager* players = data::PlayerManager::GetInstance();
  const auto& row = players->_playerSaveLoginDBModel;
  if (!row || row->fbId.empty()) {
    // No linked account to log in with: the cloud save stays off until the player links one.
    engine::Log::Info("SaveGameController: no linked account; no re-login");
    return;
  }
  reLogin_ = StartRoutine(PostRequest(SaveGameConfig::URL_LOGIN(),
                                      Request::Login(row->fbId, row->userName, SaveGameConfig::deviceType)));
}

engine::Routine SaveGameController::PostRequest(std::string url, RequestForm form) {
  if (!SaveGameConfig::IsConfigured()) co_return;
  engine::net::WebRequest request = GameServicePost::Post(url, form);
  const engine::net::WebResponse& answer = co_await request;
  if (answer.transportError) {
    engine::Log::Info("SaveGameController: re-login got no answer: " + answer.error);
    co_return;
  }
  ProgressDataLogin(answer.body);
}

void SaveGameController::ProgressDataLogin(const std::string& dataJson) {
  const nlohmann::json answer = nlohmann::json::parse(dataJson, nullptr, /*allow_exceptions=*/false);
  if (!IsAcceptedLogin(answer)) {
    engine::Log::Info("SaveGameController: the re-login was not accepted");
    return;
  }
  CanSaveData = true;
  PlayerSave.ParseData(answer);
}

void SaveGameController::Logout() {
  CanSaveData = false;
  engine::PlayerPrefs::SetInt(PlayerPreferDefined::loginfacebooked, 0);
  engine::PlayerPrefs::Save();
  platform::SocialNetwork::Get().LogOut();
}

// ---- Transfers ----

engine::Routine SaveGameController::SaveGameOneType(std::string tableName) {
  if (!CanSaveData || CloudChoicePending() || !data::CloudSaveTables::Contains(tableName)) co_return;
  SaveGameManager* client = SaveGameManager::Instance;
  if (client == nullptr) co_return;
  // Every row piece is followed by "#", so n rows give n separators and the text ends with one.
  std::string inner;
  for (const nlohmann::json& row :
       data::CloudSaveTables::ReadAll(*data::PlayerManager::GetInstance()->ds, tableName))
    inner += ZipDataToolbox::GetZipJsonData(row) + "#";
  std::vector<std::pair<std::string, std::string>> blob;
  blob.emplace_back(tableName, services::StringToolbox::Base64ZipEncodeString(inner));
  co_await client->SaveGame(std::move(blob));
}

engine::Routine SaveGameController::LoadDataFromSqlite() {
  for (std::string_view name : SaveGameTavrelManager::kCloudSaveTables)
    co_await SaveGameOneType(std::string(name));
}

engine::RoutineHandle SaveGameController::SaveGameFirstTime() { return StartRoutine(OnSaveGameFirstTime()); }

engine::Routine SaveGameController::OnSaveGameFirstTime() {
  if (!Reachable() || !CanSaveData) co_return;
  co_await LoadDataFromSqlite();
}

engine::RoutineHandle SaveGameController::LoadSaveGameDataFirstTime() {
  // A second tap while the tables come down would mix two downloads' outcomes and restart twice.
  if (!loadAll_.IsRunning()) loadAll_ = StartRoutine(OnLoadSaveGameDataFirstTime());
  return loadAll_;
}

engine::Routine SaveGameController::OnLoadSaveGameDataFirstTime() {
  if (!Reachable() || !CanSaveData) co_return;
  SaveGameManager* client = SaveGameManager::Instance;
  if (client == nullptr) co_return;
  CallShell(screens.ShowPopupLoading, "ShowPopupLoading", true);

  // Every table is downloaded before anything is replaced: a device that restores only some of them
  // would hold the progress of two different saves. Once one has failed the others are of no use, so
  // the player is told at once rather than after every table's time limit.
  downloadOutcomes_.clear();
  const std::vector<std::string> names = ListKeyNameNeedLoad;
  for (const std::string& name : names) {
    co_await LoadSaveGameData(name);
    auto outcome = downloadOutcomes_.find(name);
    if (outcome == downloadOutcomes_.end() || !outcome->second) {
      engine::Log::Info("SaveGameController: the download of " + name + " failed; nothing is replaced");
      TellDownloadFailed();
      co_return;
    }
  }

  std::vector<data::CloudSaveTables::Table> decoded;
  for (const std::string& name : names) {
    if (std::optional<std::vector<nlohmann::json>> rows = client->GetModelData(name)) {
      decoded.emplace_back(name, std::move(*rows));
    } else {
      // A damaged blob must not empty the table: the local rows stay.
      engine::Log::Info("SaveGameController: the cloud copy of " + name +
                        " does not decode; the table is kept");
    }
  }
  if (!ReplaceTables(decoded)) {
    TellDownloadFailed();
    co_return;
  }
  SetCloudChoicePending(false);
  CallShell(screens.ShowPopupLoading, "ShowPopupLoading", false);
  // The restart reads the player's state again from the replaced tables.
  CallShell(screens.goToScecen, "goToScecen", std::string(kRestartScene));
}

engine::Routine SaveGameController::LoadSaveGameData(std::string keyName) {
  if (!CanSaveData) co_return;
  SaveGameManager* client = SaveGameManager::Instance;
  if (client == nullptr) co_return;
  co_await client->LoadGameDataFromServer(std::move(keyName));
}

bool SaveGameController::ReplaceTables(const std::vector<data::CloudSaveTables::Table>& tables) {
  data::PlayerManager::GetInstance();
  // Held here, as the manager is let go below.
  const std::shared_ptr<data::PlayerManager> players = data::PlayerManager::_instance;
  // Saves already queued hold the rows in memory, which are the old ones: they go in first, so none
  // of them can land on the restored rows afterwards.
  players->FlushSaves();
  try {
    data::CloudSaveTables::ReplaceAll(*players->ds, tables);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("SaveGameController: the cloud copy could not replace the tables: ") +
                       error.what());
    return false;
  }
  players->FlushSaves();
  // The manager still holds the old rows in memory: it is let go, to be made again from the file on
  // its next use (the restart makes it again too), so nothing writes the old rows back meanwhile.
  data::PlayerManager::_instance = nullptr;
  return true;
}

void SaveGameController::TellDownloadFailed() {
  CallShell(screens.ShowPopupLoading, "ShowPopupLoading", false);
  CallShell(screens.ShowAlert, "ShowAlert", std::string(),
            services::Lang::getInstance()->getString(kDownloadFailedKey));
}

void SaveGameController::TakeLoginRow(const std::string& userId, const std::string& sessionKey) {
  PlayerSave.UserId = userId;
  PlayerSave.SessionKey = sessionKey;
}

void SaveGameController::ListenToLoginRow() { data::PlayerManager::onLoginRowLoaded = &TakeLoginRow; }

}  // namespace game::online
