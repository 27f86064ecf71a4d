#pragma once

#include <future>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/TableMapping.h"
#include "game/online/SealedJson.h"
#include "game/services/Singleton.h"

namespace game::data {
class DataService;
}

namespace game::online {

/// One row upload the mirror began while the device was offline.
struct DataCacheModel {
  /// Full name of the row's class ("game::data::ItemsDBModel").
  std::string type;
  /// The row's primary-key value as text.
  std::string key;
  /// The path parts under the user id that the upload used (the table name).
  std::vector<std::string> subPath;

  bool operator==(const DataCacheModel&) const = default;
};

/// The pending uploads, by entry key: the row class's full name directly followed by the key.
struct ListDataCache {
  std::map<std::string, DataCacheModel> ListDataCaches;

  /// Adds the entry of (type, key), replacing one that is there.
  void AddCache(const std::string& type, std::vector<std::string> subPath, const std::string& key);
  /// Removes the entry with that entry key; true when it was there.
  bool RemoveCache(const std::string& keyvl);

  /// {"ListDataCaches": {entry key: {"type", "key", "subPath"}}}.
  nlohmann::json ToJson() const;
  /// The list in `json`; `std::invalid_argument` when it is not of that shape.
  static ListDataCache FromJson(const nlohmann::json& json);
};

/// Remembers the rows the hosted-database mirror began to upload while offline, in a sealed file of
/// the app data folder ("GameData/cachefb2.dat"), so the list outlives the run, and replays them
/// through the mirror once online. The file is written whole, through a temporary file and a rename,
/// one write at a time: a change made while a write runs is written by one more write of the latest
/// list once it ends. The password is the setting STONEWATCH_CACHE_PASSWORD; without it nothing is
/// written or read (the list lives for the run only), and the log says so once. One instance for the
/// run (`services::Singleton`).
class CacheSaveDataFirebase
    : public engine::ComponentOf<CacheSaveDataFirebase, services::Singleton<CacheSaveDataFirebase>> {
 public:
  enum class DataManagerState { None = 0, Loading = 1, Saving = 2, Idle = 3 };

  /// The cache file, under the app data folder.
  static constexpr const char* SAVED_CACHE_DATA = "GameData/cachefb2.dat";
  /// The setting holding the file's password.
  static constexpr const char* kPasswordSetting = "STONEWATCH_CACHE_PASSWORD";

  /// The file's place in the current data folder.
  static std::filesystem::path CacheFilePath();
  /// The full name of a row class, as entries store it ("game::data::ItemsDBModel").
  static std::string TypeName(std::type_index rowType);

  /// Builds the sealer, becomes idle and loads the list from the file (empty without one).
  void Awake() override;
  /// Takes the player database.
  void Start() override;
  /// Notices the end of a file write, and starts the one more write a change asked for meanwhile.
  void Update() override;
  /// Waits for a write that runs and makes the one still asked for, so nothing is lost.
  void OnDestroy() override;

  /// Adds or replaces the entry for the row's class and key, then rewrites the file.
  template <data::MappedRow T>
  void SaveItemCache(const T& data, std::vector<std::string> subPath, const std::string& key) {
    (void)data;
    SaveItemCache(TypeName(T::Mapping().RowType()), std::move(subPath), key);
  }
  /// The same with the row class given by its full name.
  void SaveItemCache(const std::string& type, std::vector<std::string> subPath, const std::string& key);
  /// Removes the entry with that entry key; the file is rewritten only when there was one.
  void RemoveCache(const std::string& keyvl);
  /// Writes the whole list to the file in the background (or asks for one more write when one runs).
  void SaveBasicUserData();
  /// Starts the replay: offline it ends at once; online it visits one entry per frame and uploads
  /// its row through the mirror, whose success removes the entry.
  void PushToServel();

  /// The list as it is now.
  const ListDataCache& listDataCache() const { return listDataCache_; }

  DataManagerState currentState = DataManagerState::None;
  std::vector<DataManagerState> stateHistory;

 private:
  void SetState(DataManagerState state);
  void StartWrite();
  void FinishWrite();
  engine::Routine Replay();
  /// The local row an entry names, when it still exists; `known` tells whether the entry names one of
  /// the mirrored row classes at all.
  std::optional<struct MirrorValue> PendingRow(const DataCacheModel& entry, bool& known) const;

  ListDataCache listDataCache_;
  std::shared_ptr<SealedJson> saveSettings_;
  std::shared_ptr<data::DataService> dataService_;
  std::future<std::string> writing_;
  bool writeAgain_ = false;
  bool toldNoPassword_ = false;
};

}  // namespace game::online
