#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/services/SingletonHolder.h"

namespace game::online {

class LoginSeverControler;
class SaveGameController;
class SaveGameManager;

/// Decides when local tables go to the cloud save, and is the front through which the profile card
/// links, unlinks, takes the cloud copy or overwrites it. Every save of a cloud-saved table marks the
/// table here as changed; while the player is logged in to the game service and the device is online,
/// a pass every 120 s uploads each changed table once, and a quicker pass runs 3 s after purchases,
/// won battles and lucky-spin results (`CheckData`).
///
/// Both passes wait in real time, so a paused game still syncs. The marks are kept in the preferences
/// ("CloudSaveChangedTables"), so a table changed before the game closed goes up in a later run. A
/// failed upload marks its table again. While a cloud choice is pending nothing is uploaded and the
/// marks stay.
class SaveGameTavrelManager : public engine::ComponentOf<SaveGameTavrelManager> {
 public:
  /// The cloud-saved tables (their row classes' names), in the order they are uploaded and restored.
  static constexpr std::array<std::string_view, 11> kCloudSaveTables = {
      "AllyHeroesDBModel", "CastleDBModel",     "CraftDBModel",         "GameStageDBModel",
      "ItemsDBModel",      "MainHeroesDBModel", "PlayerDataModel",      "PlayerQuestData",
      "ZoneDBModel",       "BossHunterDBModel", "BossHunterDetailModel"};
  /// Seconds between two periodic passes.
  static constexpr float kSyncPeriodSeconds = 120.0f;
  /// Seconds from `CheckData` to its quick pass.
  static constexpr float kQuickPassSeconds = 3.0f;

  /// The registration's holder: the manager registers itself; the run's reset forgets it.
  using Holder =
      services::SingletonHolder<SaveGameTavrelManager, services::ResetScope::Run, SaveGameTavrelManager*>;
  /// The manager of the run (the holder's handle), or null before its object exists (tests without one).
  static SaveGameTavrelManager*& Instance;

  /// A manager with every cloud-saved table unchanged.
  SaveGameTavrelManager();
  ~SaveGameTavrelManager() override;

  /// Registers the first manager as `Instance` as soon as it exists, so a table saved in its first frame
  /// is already marked, and takes the marks kept by the last run; a later manager removes its own object.
  void Awake() override;
  /// Listens to the client's upload outcomes and starts the periodic pass (the registered manager).
  void Start() override;
  /// Stops listening to the client.
  void OnDestroy() override;

  /// Marks `tableName` as changed since its last upload; a name outside the cloud-saved tables is
  /// added at the end (it is cleared by the next pass but never uploaded).
  void ChangeDataOnDB(const std::string& tableName);
  /// Refreshes the log-in state and, when online, uploads the changed tables 3 s later and restarts
  /// the 120 s cycle. Offline it changes no mark and leaves the running cycle alone.
  void CheckData();

  /// Links the account through the social network.
  void LoginWithFb();
  /// Links the account through the platform account sign-in.
  void LoginWithGG();
  /// Switches the cloud save off and logs out of the social network (the profile card has cleared the
  /// account-login row).
  void UnlinkAccount();
  /// Takes the cloud copy: ends the pending choice, then downloads every table, replaces the local
  /// ones and restarts from "Splash".
  void GetNewDataAction();
  /// Overwrites the cloud copy: ends the pending choice, then uploads every table.
  void OverWriteAction();

  /// The periodic pass: every 120 s (real time), when logged in and online, the upload pass.
  engine::Routine SysnDataWithServer();
  /// The upload pass: every marked table in order, its mark cleared, cloud-saved ones uploaded one
  /// after another.
  engine::Routine UploadChangedTables();

  /// The changed-table set in upload order: table name and whether it changed since its last upload.
  std::vector<std::pair<std::string, bool>> listTableDataName;
  /// The running periodic pass.
  engine::RoutineHandle sysnDataWithServer;

  /// The online-services object's other components, set when it is made.
  engine::ObjectRef<SaveGameController> _saveGameController;
  engine::ObjectRef<LoginSeverControler> _loginSeverControler;
  engine::ObjectRef<SaveGameManager> _saveGameManager;

 private:
  /// The quick pass of `CheckData`.
  engine::Routine QuickPass();
  /// `CanSaveData` and the log-in record from the account-login row; true when logged in.
  bool RefreshLogin(bool blankWhenLoggedOut);
  /// True when the device reaches the network and the game service is configured.
  static bool IsOnline();
  /// A finished upload: a failed one marks its table again.
  void OnUploadEnded(const std::string& msg, const std::string& key, bool isSuccess);
  /// Sets the mark of `tableName`; the set is kept when it changed.
  void SetMark(const std::string& tableName, bool changed);
  /// Writes the marked names to the preferences (the registered manager only).
  void KeepMarks() const;
  /// Takes the names the preferences keep.
  void RestoreMarks();

  engine::ObjectRef<SaveGameManager> listened_;
  engine::EventToken uploadToken_{};
};

}  // namespace game::online
