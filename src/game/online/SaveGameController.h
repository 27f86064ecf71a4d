#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/online/PlayerSaveModel.h"
#include "game/online/Request.h"
#include "game/services/SingletonHolder.h"

namespace game::online {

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
  /// Starts the upload of all tables (online and `CanSaveData` only).
  void SaveGameFirstTime();
  engine::Routine OnSaveGameFirstTime();
  /// Starts the download of all tables, their replacement in one transaction and the restart from
  /// "Splash" (online and `CanSaveData` only). When a download fails nothing is replaced and the
  /// player is told.
  void LoadSaveGameDataFirstTime();
  engine::Routine OnLoadSaveGameDataFirstTime();
  /// Downloads one table's blob when `CanSaveData` is true.
  engine::Routine LoadSaveGameData(std::string keyName);

  /// Takes the user id and session key of the account-login row into `PlayerSave`.
  static void TakeLoginRow(const std::string& userId, const std::string& sessionKey);
  /// Makes the player manager hand the log-in row to `TakeLoginRow` whenever it loads the player's
  /// rows; call once at start-up, before the player manager is first made.
  static void ListenToLoginRow();
};

}  // namespace game::online
