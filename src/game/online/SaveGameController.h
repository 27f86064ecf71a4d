#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/data/database/CloudSaveTables.h"
#include "game/online/PlayerSaveModel.h"
#include "game/online/Request.h"
#include "game/services/SingletonHolder.h"

namespace game::online {

class SaveGameManager;

/// What the download of all tables and the account switch show through the app shell, which the
/// online services do not reach themselves: the app-wide controller's loading overlay, its alert, its
/// covered scene switch and its confirm dialog. Set at start-up by the shell; a call that is not set is
/// skipped and logged.
struct CloudSaveScreens {
  std::function<void(bool show)> ShowPopupLoading;
  std::function<void(const std::string& title, const std::string& content)> ShowAlert;
  std::function<void(const std::string& sceneName)> goToScecen;
  /// Asks the player a yes-or-no question whose yes erases something for good; `answer` gets the
  /// reply (true for yes).
  std::function<void(const std::string& title, const std::string& content, const std::string& yesLabel,
                     std::function<void(bool yes)> answer)>
      ShowConfirm;
};

/// The game-service session of the cloud save and its transfers: the `CanSaveData` switch every transfer
/// checks, the log-in record `PlayerSave`, the re-login when the service refuses the session, the
/// upload of one table or of all of them, and the download of all tables that replaces the local ones
/// and restarts from "Splash". Lives on the kept online-services object; a second controller removes its
/// own object.
class SaveGameController : public engine::ComponentOf<SaveGameController> {
 public:
  /// The log-in record of the linked account; a new run starts without one.
  static services::ResetOnNewRun<PlayerSaveModel> PlayerSave;
  /// The cloud-saved tables in download order (filled by the registered controller's `Start`).
  static services::ResetOnNewRun<std::vector<std::string>> ListKeyNameNeedLoad;
  /// Raised (main thread) when the log-in record changed: the profile cards read it again.
  static services::ResetOnNewRun<engine::Event<>> onLoginChanged;
  /// The shell's calls used by the download of all tables.
  static services::ResetOnNewRun<CloudSaveScreens> screens;
  /// Language key of the alert shown when the download of the tables failed and nothing was replaced.
  static constexpr const char* kDownloadFailedKey = "cloud_download_failed";
  /// The scene the game restarts from once the downloaded tables have replaced the local ones.
  static constexpr const char* kRestartScene = "Splash";

  using Holder =
      services::SingletonHolder<SaveGameController, services::ResetScope::Run, SaveGameController*>;
  /// The registered controller, or null before its object exists.
  static SaveGameController*& Instance;

  ~SaveGameController() override;
  /// Registers the first controller; a later one removes its own object.
  void Awake() override;
  /// Fills `ListKeyNameNeedLoad` and subscribes to the client's two events.
  void Start() override;
  /// Unsubscribes from the client's events.
  void OnDestroy() override;

  /// The cloud-save session is usable: every transfer checks it first.
  bool CanSaveData = false;

  /// True while a log-in to an account that already has a cloud copy waits for the player to take or
  /// overwrite that copy: nothing is uploaded meanwhile. Kept in the preferences, so a restart keeps it.
  static bool CloudChoicePending();
  static void SetCloudChoicePending(bool pending);

  // ---- Session ----
  void OnLoadGameListener(const std::string& msg, const std::string& key, bool isSuccess);
  void OnSaveGameListener(const std::string& msg, const std::string& key, bool isSuccess);
  /// Logs in again with the log-in row's stored account id and name; nothing while one is on its way,
  /// or when the row has no account id.
  void ReLoginServer();
  /// Posts a log-in form and hands the answer to `ProgressDataLogin`.
  engine::Routine PostRequest(std::string url, RequestForm form);
  /// Takes a re-login answer: status 0 switches the cloud save on again and takes the new ids.
  void ProgressDataLogin(const std::string& dataJson);
  /// Switches the cloud save off: `CanSaveData` false, "loginfacebooked" = 0, social-network log-out.
  void Logout();

  // ---- Transfers ----
  /// Uploads the cloud-saved table `tableName` as one blob; nothing when `CanSaveData` is false, a
  /// cloud choice is pending or the name is not a cloud-saved table.
  engine::Routine SaveGameOneType(std::string tableName);
  /// Uploads the eleven tables one after another in table order.
  engine::Routine LoadDataFromSqlite();
  /// Starts the upload of all tables (online and `CanSaveData` only); the handle ends with it.
  engine::RoutineHandle SaveGameFirstTime();
  engine::Routine OnSaveGameFirstTime();
  /// Starts the download of all tables, their replacement in one transaction and the restart from
  /// "Splash" (online and `CanSaveData` only); the handle ends with it. All eleven are downloaded
  /// before anything is replaced: when a download fails, the rest are not asked for, nothing is
  /// replaced and the player is told. A blob that does not decode is skipped and its table kept. While
  /// one runs, a second call starts nothing and gives the running one.
  engine::RoutineHandle LoadSaveGameDataFirstTime();
  engine::Routine OnLoadSaveGameDataFirstTime();
  /// Downloads one table's blob when `CanSaveData` is true.
  engine::Routine LoadSaveGameData(std::string keyName);

  /// Takes the user id and session key of the account-login row into `PlayerSave`.
  static void TakeLoginRow(const std::string& userId, const std::string& sessionKey);
  /// Makes the player manager hand the log-in row to `TakeLoginRow` whenever it loads the player's
  /// rows; call once at start-up, before the player manager is first made.
  static void ListenToLoginRow();

 private:
  /// Replaces the local tables by the decoded ones in one transaction, after the saves already queued;
  /// false (nothing replaced, the reason logged) when the replacement fails.
  bool ReplaceTables(const std::vector<data::CloudSaveTables::Table>& tables);
  /// Hides the overlay and tells the player that nothing was restored.
  void TellDownloadFailed();

  // The client whose events the controller listens to (unsubscribed when the controller goes).
  engine::ObjectRef<SaveGameManager> client_;
  // The outcome of each download since the download of all tables began, by table name.
  std::map<std::string, bool> downloadOutcomes_;
  // The re-login on its way, if any: only one at a time.
  engine::RoutineHandle reLogin_;
  // The download of all tables on its way, if any: only one at a time.
  engine::RoutineHandle loadAll_;
};

}  // namespace game::online
