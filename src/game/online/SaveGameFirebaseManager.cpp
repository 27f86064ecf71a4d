/*
 * Keeps a copy of the local game tables in the hosted database at "user id/table/key", one sealed
 * text per row. A sign-in starts the first sync, which reads the tables one by one, uploads local
 * rows for those the database lacks, and writes the downloaded rows into the local tables.
 * Afterwards the row handlers turn local inserts, updates and deletions into uploads and removals.
 * `SaveToserver` holds the handlers back during that sync, and the stored flag behind
 * `IsSynFirebase` keeps the sync from running again. Database answers may come on another thread,
 * so they are queued to the main thread or waited for through an atomic flag.
 */
#include "game/online/SaveGameFirebaseManager.h"

#include <exception>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DataService.h"
#include "game/data/database/GameTables.h"
#include "game/online/CacheSaveDataFirebase.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/MPHelper.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/Device.h"

namespace game::online {
namespace {

using engine::PlayerPrefs;
using services::PlayerPreferDefined;

// The nine columns a hero's upload keeps: what another device needs to rebuild the hero.
constexpr std::array<std::string_view, 9> kHeroColumns = {"charID",       "evolutionLevel", "itemArmor",
                                                          "itemArtifact", "itemWeapon",     "level",
                                                          "skill1Level",  "skill2Level",    "skill3Level"};

// Builds a database path from a root and its parts: "u1" with {"a", "b"} gives "u1/a/b", and with
// no parts the root comes back unchanged, without a trailing slash.
std::string Join(const std::string& first, const std::vector<std::string>& parts) {
  std::string joined = first;
  for (const std::string& part : parts) joined += "/" + part;
  return joined;
}

// How a worker thread's answer reaches the routine waiting for it: the result is written before `done`
// is set (release), and read after `done` is seen (acquire).
struct PendingAnswer {
  platform::HostedDatabaseResult result;
  std::atomic<bool> done = false;
};

// The callback holds its own share of `pending`, so an answer that arrives after the waiting
// routine was stopped still writes into live memory.
platform::HostedDatabase::Completion AnswerInto(std::shared_ptr<PendingAnswer> pending) {
  return [pending](const platform::HostedDatabaseResult& result) {
    pending->result = result;
    pending->done.store(true, std::memory_order_release);
  };
}

// The row's columns; null for an entry that read back nothing.
nlohmann::json ColumnsOf(const MirrorRow& entry) {
  // A default-made json is null and stays so when the variant holds `std::monostate`; `DoLoad`
  // relies on that to tell an unreadable value from a row.
  nlohmann::json row;
  std::visit(
      [&]<class Row>(const Row& value) {
        if constexpr (!std::is_same_v<Row, std::monostate>) row = Row::Mapping().ToJson(&value);
      },
      entry);
  return row;
}

bool Online() {
  return platform::Device::Get().InternetReachability() != platform::NetworkReachability::NotReachable;
}

}  // namespace

// ---- Life ----

void SaveGameFirebaseManager::Awake() {
  auto& registered = services::ComponentHolder<SaveGameFirebaseManager>::Held();
  // A second manager removes its own object and returns before it touches the password or the
  // registration, so the first one stays in charge.
  if (registered && registered.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  registered = this;
  engine::DontDestroyOnLoad(gameObject());
  // Without a password `saveSettings` stays null: `DoSave` then writes nothing and `Load` reads
  // back nothing, while the sync itself can still run to its end.
  if (auto password = SealedJson::PasswordFrom(kPasswordSetting)) {
    saveSettings = std::make_shared<SealedJson>(*password);
  }
  // Switched off, the mirror has nothing to download: whoever waits for it may go on.
  if (!SaveGameOn()) SaveToserver = true;
}

void SaveGameFirebaseManager::Start() {
  if (services::ComponentHolder<SaveGameFirebaseManager>::Get() != this) return;
  // Set before the handlers are subscribed, because a sign-in event leads straight to database
  // reads.
  platform::HostedDatabase::Get().SetPersistenceEnabled(true);
  fireBaseHandler = FireBaseHandler::GetInstance();
  FireBaseHandler::OnAuthStateChangedListener +=
      engine::Bind(this, &SaveGameFirebaseManager::HandlerFirebaseAuthChange);
  FireBaseHandler::OnconnectAccountListener +=
      engine::Bind(this, &SaveGameFirebaseManager::HandlerSwitchAccount);
  FireBaseHandler::OnLoginFirebaseListener +=
      engine::Bind(this, &SaveGameFirebaseManager::HandlerLoginFirebase);
  IsSynFirebase = PlayerPrefs::GetInt(PlayerPreferDefined::KEY_SYN_FIREBASE) == 1;
  if (data::PlayerManager* players = data::PlayerManager::GetInstance()) dataService = players->ds;
}

void SaveGameFirebaseManager::OnDestroy() {
  FireBaseHandler::OnAuthStateChangedListener -=
      engine::Bind(this, &SaveGameFirebaseManager::HandlerFirebaseAuthChange);
  FireBaseHandler::OnconnectAccountListener -=
      engine::Bind(this, &SaveGameFirebaseManager::HandlerSwitchAccount);
  FireBaseHandler::OnLoginFirebaseListener -=
      engine::Bind(this, &SaveGameFirebaseManager::HandlerLoginFirebase);
}

// An empty id is the sign for "nobody signed in", also when the handler is gone. The reads,
// uploads and removals check it first, since a path without the id would begin at the wrong level.
std::string SaveGameFirebaseManager::UserId() const {
  const FireBaseHandler* handler = fireBaseHandler.Get();
  return handler ? handler->firebaseUserId : std::string();
}

bool SaveGameFirebaseManager::SaveGameOn() {
  // Settings that are not there count as switched off.
  const RemoteSettingSaveGame* settings = RemoteSettingSaveGame::GetInstance();
  return settings != nullptr && settings->SaveGame;
}

// Gives the sealer or null, and logs the missing password only the first time, as this is asked
// for at each row upload.
const SealedJson* SaveGameFirebaseManager::Sealer() {
  if (!saveSettings && !toldNoPassword_) {
    toldNoPassword_ = true;
    engine::Log::Error(std::string("hosted database mirror: ") + kPasswordSetting +
                       " is not set, so no row is written to or read from the hosted database");
  }
  return saveSettings.get();
}

// ---- The handler's events ----

void SaveGameFirebaseManager::HandlerFirebaseAuthChange(const platform::HostedUser& user) {
  if (user.userId.empty()) return;
  // A sign-in while a first sync runs starts it over for the user now signed in.
  StopRoutine("LoadDataFirebaseFirstTime");
  StartRoutine("LoadDataFirebaseFirstTime", LoadDataFirebaseFirstTime());
}

void SaveGameFirebaseManager::HandlerLoginFirebase(FireBaseHandler::LoginType, bool success,
                                                   const std::string&) {
  // After a failed log-in no sync will follow to open the switch, so it is opened here and whoever
  // waits for it can go on.
  if (!success) SaveToserver = true;
}

void SaveGameFirebaseManager::HandlerSwitchAccount(FireBaseHandler::LoginType, bool, const std::string&) {}

// ---- The first sync ----

engine::Routine SaveGameFirebaseManager::LoadDataFirebaseFirstTime() {
  // The switch must also open on this early way out; otherwise the row handlers would go on
  // treating later changes as the sync's own writes.
  if (!SaveGameOn() || IsSynFirebase) {
    SaveToserver = true;
    co_return;
  }
  SaveToserver = false;
  dataSnapshots.clear();
  tableNameOnExist.clear();
  std::vector<std::string> tables;
  // The names are collected first because the loop below suspends, and a `co_await` inside the
  // visiting lambda would suspend the lambda, not this routine.
  ForEachMirrorTable([&]<class T>() { tables.push_back(T::Mapping().TableName()); });
  for (const std::string& table : tables) {
    // Cleared before the read is asked for: with no user `GetRetrieveData` sets it to true before
    // returning, and clearing it afterwards would leave the loop waiting for ever.
    ContinueLoadData = false;
    GetRetrieveData(table);
    while (!ContinueLoadData) co_await engine::Wait(kAnswerCheckSeconds);
  }
  // The two steps touch different tables: this one uploads those the database reported as missing,
  // the next one writes rows of those it returned.
  co_await SaveDataExitstToFireBase();
  SaveDataToSqlite();
}

void SaveGameFirebaseManager::GetRetrieveData(const std::string& tableName) {
  const std::string userId = UserId();
  if (userId.empty()) {
    // Nobody to read for: the table counts as answered, so the sync does not wait for ever.
    ContinueLoadData = true;
    return;
  }
  path = userId + "/" + tableName;
  // Numbers each read so that a late answer can be recognised. If a sync is restarted while read 4
  // is out, the new sync's read gets 5 and the answer carrying 4 is dropped; otherwise it could
  // add an earlier user's rows and end the wait too soon.
  const int generation = ++readGeneration_;
  // A reference that `Get` can find empty, so an answer that arrives after this object is gone is
  // dropped.
  engine::ObjectRef<SaveGameFirebaseManager> self(this);
  // The answer may come on a worker thread: it is handed to the main thread whole, and the lists and
  // `ContinueLoadData` change there.
  platform::HostedDatabase::Get().GetValue(
      path, [self, tableName, generation](const platform::HostedDatabaseResult& result) {
        services::MainThreadDispatcher::Enqueue([self, tableName, result, generation] {
          if (SaveGameFirebaseManager* mirror = self.Get())
            mirror->HandleTableAnswer(tableName, result, generation);
        });
      });
}

void SaveGameFirebaseManager::HandleTableAnswer(std::string tableName, platform::HostedDatabaseResult result,
                                                int generation) {
  if (generation != readGeneration_) return;  // the answer to a read a newer sync replaced
  // A failed read is only logged. The table is not listed as missing, because that would upload
  // the local rows over whatever the database may hold.
  if (result.status != platform::HostedTaskStatus::Completed) {
    engine::Log::Error("hosted database mirror: reading " + tableName + " failed: " + result.message);
  } else if (!result.snapshot.exists) {
    tableNameOnExist.push_back(tableName);
  } else {
    // Gathered apart from `dataSnapshots`, so a table is taken whole or not at all: a bad third
    // value also discards the two rows before it.
    std::vector<MirrorRow> rows;
    bool allText = true;
    for (const auto& [key, value] : result.snapshot.children) {
      if (!value) {
        allText = false;
        break;
      }
      rows.push_back(Load(tableName, *value));
    }
    if (allText) {
      for (MirrorRow& row : rows) dataSnapshots.push_back(std::move(row));
    } else {
      // Something other than this game's values sits in the table: the read fails and the sync goes on.
      engine::Log::Error("hosted database mirror: " + tableName + " holds a value that is not text; skipped");
    }
  }
  ContinueLoadData = true;
}

// Opens one sealed text and rebuilds the row; any failure gives back an entry without a row
// instead of throwing.
MirrorRow SaveGameFirebaseManager::Load(const std::string& tableName, const std::string& text) const {
  MirrorRow loaded;
  if (!saveSettings) return loaded;
  std::optional<nlohmann::json> payload = saveSettings->OpenBase64(text);
  if (!payload || !payload->is_object()) return loaded;
  auto table = payload->find("table");
  auto row = payload->find("row");
  // The table name sealed with the row must match the table it was read from, so a text stored
  // under another table is not taken for a row of this one. The end checks come first because the
  // iterators are dereferenced after them.
  if (table == payload->end() || *table != tableName || row == payload->end() || !row->is_object())
    return loaded;
  WithMirrorTable(tableName, [&]<class T>() {
    // Filled apart from `loaded`, so an exception half-way through the columns leaves no partly
    // filled row behind.
    T value = T();
    try {
      T::Mapping().FromJson(*row, &value);
      loaded = std::move(value);
    } catch (const std::exception&) {
      // a column of the wrong kind: the value is not read back
    }
  });
  return loaded;
}

std::vector<std::pair<MirrorValue, std::string>> SaveGameFirebaseManager::LocalRows(
    const std::string& table) const {
  std::vector<std::pair<MirrorValue, std::string>> rows;
  if (!dataService) return rows;
  WithMirrorTable(table, [&]<class T>() {
    // The key's text becomes the last part of the row's path; a table without a primary key gives
    // an empty text.
    const data::TableMapping::Column* pk = T::Mapping().PK();
    for (const T& row : dataService->ReadAll<T>()) {
      rows.emplace_back(ValueOf(row), pk ? data::DbValueText(pk->GetValue(&row)) : std::string());
    }
  });
  return rows;
}

engine::Routine SaveGameFirebaseManager::SaveDataExitstToFireBase() {
  // A copy, because the loop suspends at each upload and the member list could change in between.
  const std::vector<std::string> missing = tableNameOnExist;
  for (const std::string& table : missing) {
    std::vector<std::pair<MirrorValue, std::string>> rows = LocalRows(table);
    for (auto& row : rows) {
      std::vector<std::string> subPath(1, table);
      co_await SaveData(std::move(row.first), std::move(subPath), row.second);
    }
  }
}

void SaveGameFirebaseManager::SaveDataToSqlite() {
  // Set before the first write, since the row handlers count it down as the sync's writes are
  // reported. With nothing downloaded no report would come, so the switch opens at once.
  CountFirstInsert = static_cast<std::int64_t>(dataSnapshots.size());
  SaveToserver = CountFirstInsert <= 0;
  if (CountFirstInsert <= 0) MarkSynced();
  try {
    for (const MirrorRow& entry : dataSnapshots) {
      std::visit(
          [&]<class Row>(const Row& row) {
            if constexpr (!std::is_same_v<Row, std::monostate>) {
              if (!dataService) return;
              // The downloaded row replaces the columns of a local row with its key, else it is added.
              // Updating first also keeps auto-numbered keys (stages, quests) as they were uploaded.
              Row copy = row;
              if (dataService->Update(copy) == 0) dataService->Insert(copy);
            }
          },
          entry);
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("hosted database mirror: writing the downloaded rows failed: ") +
                       error.what());
    // Leaves without `MarkSynced`, so the stored flag stays unset and a later sign-in runs the
    // first sync again.
    return;
  }
  MarkSynced();
}

// Sets the flag in memory and in the preferences together: the first steers this run, the second
// is what `Start` reads in the next.
void SaveGameFirebaseManager::MarkSynced() {
  IsSynFirebase = true;
  PlayerPrefs::SetInt(PlayerPreferDefined::KEY_SYN_FIREBASE, 1);
  PlayerPrefs::Save();
}

// ---- Row uploads ----

MirrorValue SaveGameFirebaseManager::ValueOf(const data::TableMapping& mapping, const void* row) {
  return MirrorValue{mapping.TableName(), CacheSaveDataFirebase::TypeName(mapping.RowType()),
                     mapping.ToJson(row)};
}

// Uploads a row below the signed-in user: user "u1", sub-path {"T"} and key "7" end up at
// "u1/T/7". With no user it ends without raising an event.
engine::Routine SaveGameFirebaseManager::SaveData(MirrorValue data, std::vector<std::string> subPath,
                                                  std::string key) {
  const std::string userId = UserId();
  if (userId.empty()) co_return;
  path = Join(userId, subPath);
  // Once synced, a row changed offline is noted in the cache as well as uploaded; `DoSave` removes
  // the note only after the database confirms the write.
  if (!Online() && IsSynFirebase) {
    if (CacheSaveDataFirebase* cache = CacheSaveDataFirebase::Instance()) {
      cache->SaveItemCache(data.typeName, subPath, key);
    }
  }
  services::MPHelper::DebugLog("hosted database mirror: uploading " + data.tableName + " " + key);
  // `DoSave` takes the path by value, as another upload may overwrite the member `path` while this
  // one waits.
  co_await DoSave(path, std::move(data), std::move(key));
}

engine::Routine SaveGameFirebaseManager::SaveData(MirrorValue data, std::string fullPath, std::string key) {
  if (UserId().empty()) co_return;
  path = fullPath;
  co_await DoSave(std::move(fullPath), std::move(data), std::move(key));
}

// Seals the row together with its table name, which `Load` checks, then waits for the answer.
// Listeners hear false when sealing or writing fails and true with the columns on success; without
// a password nothing is raised.
engine::Routine SaveGameFirebaseManager::DoSave(std::string valuePath, MirrorValue data, std::string key) {
  const SealedJson* sealer = Sealer();
  if (sealer == nullptr) co_return;
  std::string text;
  try {
    text = sealer->SealBase64(nlohmann::json{{"table", data.tableName}, {"row", data.row}});
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("hosted database mirror: a row of ") + data.tableName +
                       " cannot be sealed: " + error.what());
    OnSaveDataListener.Raise(false, nullptr);
    co_return;
  }
  auto pending = std::make_shared<PendingAnswer>();
  platform::HostedDatabase::Get().SetValue(valuePath + "/" + key, text, AnswerInto(pending));
  auto answered = [pending] { return pending->done.load(std::memory_order_acquire); };
  co_await engine::WaitUntil(answered);
  if (pending->result.status != platform::HostedTaskStatus::Completed) {
    OnSaveDataListener.Raise(false, nullptr);
    co_return;
  }
  // The same type name and key that `SaveItemCache` was given, joined into one text. A failed
  // upload returns earlier and keeps its note.
  if (CacheSaveDataFirebase* cache = CacheSaveDataFirebase::Instance())
    cache->RemoveCache(data.typeName + key);
  OnSaveDataListener.Raise(true, data.row);
}

engine::Routine SaveGameFirebaseManager::DoLoad(std::string tableName, std::vector<std::string> subPath,
                                                std::string key) {
  const std::string userId = UserId();
  if (userId.empty()) co_return;
  path = Join(userId, subPath);
  auto pending = std::make_shared<PendingAnswer>();
  platform::HostedDatabase::Get().GetValue(path + "/" + key, AnswerInto(pending));
  auto answered = [pending] { return pending->done.load(std::memory_order_acquire); };
  co_await engine::WaitUntil(answered);
  const platform::HostedDatabaseResult& result = pending->result;
  // Listeners can tell the cases apart: a failed read gives false and null, an absent value true
  // and null, an unreadable one false and null, a good one true and its columns.
  if (result.status != platform::HostedTaskStatus::Completed) {
    OnLoadDataListener.Raise(false, nullptr);
  } else if (!result.snapshot.exists) {
    OnLoadDataListener.Raise(true, nullptr);
  } else {
    const nlohmann::json row = ColumnsOf(Load(tableName, result.snapshot.value));
    OnLoadDataListener.Raise(!row.is_null(), row);
  }
}

void SaveGameFirebaseManager::DeleteData(const std::string& tableName, const std::string& pkName,
                                         bool deleteAll) {
  const std::string userId = UserId();
  if (userId.empty()) return;
  // Deleting all removes the table's whole node, such as "u1/T"; otherwise only the row's,
  // "u1/T/7".
  path = userId + "/" + tableName + (deleteAll ? std::string() : "/" + pkName);
  // A copy for the callback, since the member `path` may name something else by the time the
  // answer comes.
  const std::string removed = path;
  platform::HostedDatabase::Get().RemoveValue(
      removed, [removed](const platform::HostedDatabaseResult& result) {
        services::MainThreadDispatcher::Enqueue([removed, result] {
          if (result.status == platform::HostedTaskStatus::Completed) {
            services::MPHelper::DebugLog("hosted database mirror: removed " + removed);
          } else {
            engine::Log::Error("hosted database mirror: removing " + removed + " failed: " + result.message);
          }
        });
      });
}

// ---- Row handlers ----

void SaveGameFirebaseManager::InsertSQLiteListener(bool success, const void* data,
                                                   const std::string& tableName, const std::string& pkName) {
  HandleRowChange(success, data, tableName, pkName);
}

void SaveGameFirebaseManager::UpdateSQLiteListener(bool success, const void* data,
                                                   const std::string& tableName, const std::string& pkName) {
  HandleRowChange(success, data, tableName, pkName);
}

void SaveGameFirebaseManager::HandleRowChange(bool success, const void* data, const std::string& tableName,
                                              const std::string& pkName) {
  if (!SaveGameOn()) return;
  if (!SaveToserver) {
    // The first sync's own writes: counted down, never uploaded.
    --CountFirstInsert;
    SaveToserver = CountFirstInsert < 3;
    return;
  }
  // A local write that failed is not uploaded, or the mirror would hold a row the local table
  // lacks.
  if (success) SaveDataProgress(data, tableName, pkName);
}

// `data` must point to a row of the type that `tableName` maps to, as it is read through that
// mapping. The columns are copied out before the upload starts, so the row need not outlive this
// call.
void SaveGameFirebaseManager::SaveDataProgress(const void* data, const std::string& tableName,
                                               const std::string& pkName) {
  const data::TableMapping* mapping = data::FindGameTable(tableName);
  if (mapping == nullptr || data == nullptr) {
    engine::Log::Error("hosted database mirror: no row of a game table to upload for \"" + tableName + "\"");
    return;
  }
  MirrorValue value = ValueOf(*mapping, data);
  if (mapping == &data::MainHeroesDBModel::Mapping()) {
    // A fresh hero holding only the nine columns another device rebuilds the hero from.
    const auto& hero = *static_cast<const data::MainHeroesDBModel*>(data);
    // Supplies the default value for every column outside `kHeroColumns`, so the uploaded row
    // still has the full set of columns.
    data::MainHeroesDBModel fresh;
    nlohmann::json columns = data::MainHeroesDBModel::Mapping().ToJson(&fresh);
    const nlohmann::json all = data::MainHeroesDBModel::Mapping().ToJson(&hero);
    // `at` throws when a name is absent, so the entries of `kHeroColumns` must match the mapping's
    // column names exactly.
    for (std::string_view column : kHeroColumns) columns[std::string(column)] = all.at(std::string(column));
    value.row = std::move(columns);
  }
  // Not waited for: the caller goes on at once, and the outcome reaches `OnSaveDataListener`.
  StartRoutine(SaveData(std::move(value), std::vector<std::string>{tableName}, pkName));
}

void SaveGameFirebaseManager::DeleteSQLiteListener(bool, const std::string& tableName,
                                                   const std::string& pkName, bool deleteAll) {
  // While the first sync holds the switch closed, deletions are not passed on to the database.
  if (SaveGameOn() && SaveToserver) DeleteData(tableName, pkName, deleteAll);
}

}  // namespace game::online
