#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/TableMapping.h"
#include "game/online/FireBaseHandler.h"
#include "game/online/MirrorTables.h"
#include "game/online/SealedJson.h"
#include "game/services/Singleton.h"
#include "platform/HostedDatabase.h"
#include "platform/HostedUser.h"

namespace game::data {
class DataService;
}

namespace game::online {

/// A row on its way to the hosted database: its table, its class's full name and its columns.
struct MirrorValue {
  std::string tableName;
  std::string typeName;
  nlohmann::json row;
};

/// Keeps a second cloud copy of the player's tables in the hosted realtime database, under the id of
/// the user the backend handler signed in: one value per row at "user id/table/primary key", the row's
/// columns as JSON sealed with the password of the setting STONEWATCH_MIRROR_PASSWORD (Base64 text).
/// Without that setting the mirror writes nothing and the log says so once.
///
/// After a sign-in it runs a first sync, once per device: it downloads twelve tables, uploads the
/// local rows of every table the database does not have yet, and writes the downloaded rows into the
/// local tables. Its row handlers upload or remove single rows. It acts only while the remote setting
/// `SaveGame` is on. One instance for the run, reached through `services::Singleton` (which makes it
/// when none exists); a second copy destroys its object.
class SaveGameFirebaseManager
    : public engine::ComponentOf<SaveGameFirebaseManager, services::Singleton<SaveGameFirebaseManager>> {
 public:
  /// The setting holding the password of the stored values.
  static constexpr const char* kPasswordSetting = "STONEWATCH_MIRROR_PASSWORD";
  /// Seconds between two looks for a table's answer during the first sync.
  static constexpr float kAnswerCheckSeconds = 0.1f;

  /// Raised after each row upload: (true, the row's columns) or (false, null).
  engine::Event<bool, const nlohmann::json&> OnSaveDataListener;
  /// Raised after each single-value load: (true, the row's columns), (true, null) when there is no
  /// value, (false, null) when the load failed.
  engine::Event<bool, const nlohmann::json&> OnLoadDataListener;

  /// Registers itself unless another mirror is registered (then destroys its object), keeps its object
  /// across scenes and builds the sealer. With `SaveGame` off there is nothing to download, so
  /// `SaveToserver` is set at once.
  void Awake() override;
  /// Switches the database's offline copy on, subscribes to the backend handler's three events and
  /// reads whether this device has synced and the player database.
  void Start() override;
  /// Unsubscribes from the handler's events.
  void OnDestroy() override;

  // ---- The backend handler's events ----

  /// A signed-in user starts the first sync.
  void HandlerFirebaseAuthChange(const platform::HostedUser& user);
  /// A failed sign-in leaves nothing to download: `SaveToserver` is set.
  void HandlerLoginFirebase(FireBaseHandler::LoginType loginType, bool success, const std::string& exp);
  /// Does nothing: a switched account signs in again and is handled then.
  void HandlerSwitchAccount(FireBaseHandler::LoginType loginType, bool success, const std::string& exp);

  // ---- Row handlers (the local database's change-event signatures; `pkName` is the key as text) ----

  void InsertSQLiteListener(bool success, const void* data, const std::string& tableName,
                            const std::string& pkName);
  void UpdateSQLiteListener(bool success, const void* data, const std::string& tableName,
                            const std::string& pkName);
  void DeleteSQLiteListener(bool success, const std::string& tableName, const std::string& pkName,
                            bool deleteAll);

  // ---- Uploads, loads, removals ----

  /// Routine: uploads one row under `key` at the user id and the sub-path parts joined by "/". Offline
  /// after the first sync it records a pending upload first.
  engine::Routine SaveData(MirrorValue data, std::vector<std::string> subPath, std::string key);
  template <data::MappedRow T>
  engine::Routine SaveData(T data, std::vector<std::string> subPath, std::string key) {
    return SaveData(ValueOf(data), std::move(subPath), std::move(key));
  }
  /// Routine: uploads one row under `key` at a full path (user id included).
  engine::Routine SaveData(MirrorValue data, std::string path, std::string key);
  /// Routine: stores the sealed row at `path`/`key`; on success removes its pending upload.
  engine::Routine DoSave(std::string path, MirrorValue data, std::string key);
  /// Routine: reads one value of table `T` under `key` at the user id and the sub-path parts, and
  /// raises `OnLoadDataListener` with what it found.
  template <data::MappedRow T>
  engine::Routine LoadData(std::vector<std::string> subPath, std::string key) {
    return DoLoad(T::Mapping().TableName(), std::move(subPath), std::move(key));
  }
  /// Removes a row's node, or the whole table's node with `deleteAll`.
  void DeleteData(const std::string& tableName, const std::string& pkName, bool deleteAll);

  // ---- The first sync ----

  /// Routine started on every signed-in event.
  engine::Routine LoadDataFirebaseFirstTime();
  /// Reads the table's node once; its answer is handed to the main thread, which sets `ContinueLoadData`.
  void GetRetrieveData(const std::string& tableName);
  /// Routine: uploads the local rows of every table the database had no node for.
  engine::Routine SaveDataExitstToFireBase();
  /// Writes the downloaded rows into the local tables and marks the device synced.
  void SaveDataToSqlite();
  /// A stored value of table `tableName` read back as its row, or nothing when it cannot be.
  MirrorRow Load(const std::string& tableName, const std::string& text) const;

  /// The value uploaded for a row: its columns as the table maps them.
  template <data::MappedRow T>
  static MirrorValue ValueOf(const T& row) {
    return ValueOf(T::Mapping(), &row);
  }
  static MirrorValue ValueOf(const data::TableMapping& mapping, const void* row);

  /// The mirror may write rows; false while a first sync downloads.
  bool SaveToserver = false;
  /// Downloaded rows still to be written locally during a first sync.
  std::int64_t CountFirstInsert = 0;
  /// The answer for the table last requested has arrived.
  bool ContinueLoadData = false;
  /// The first sync has finished on this device ("is_syn_firebase").
  bool IsSynFirebase = false;
  /// The downloaded rows.
  std::vector<MirrorRow> dataSnapshots;
  /// The tables that have no node in the database.
  std::vector<std::string> tableNameOnExist;
  /// The last path built.
  std::string path;

 private:
  /// The signed-in user's id, "" when none.
  std::string UserId() const;
  /// True while the remote setting `SaveGame` is on.
  static bool SaveGameOn();
  /// The sealer, or null without a password (said once).
  const SealedJson* Sealer();
  void HandleTableAnswer(std::string tableName, platform::HostedDatabaseResult result, int generation);
  void SaveDataProgress(const void* data, const std::string& tableName, const std::string& pkName);
  void HandleRowChange(bool success, const void* data, const std::string& tableName,
                       const std::string& pkName);
  engine::Routine DoLoad(std::string tableName, std::vector<std::string> subPath, std::string key);
  void MarkSynced();
  /// The local rows of a mirrored table with their keys as text.
  std::vector<std::pair<MirrorValue, std::string>> LocalRows(const std::string& table) const;

  engine::ObjectRef<FireBaseHandler> fireBaseHandler;
  std::shared_ptr<SealedJson> saveSettings;
  std::shared_ptr<data::DataService> dataService;
  bool toldNoPassword_ = false;
  int readGeneration_ = 0;
  std::vector<engine::EventToken> subscriptions_;
};

}  // namespace game::online
