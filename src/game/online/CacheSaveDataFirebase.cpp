/*
 * Keeps a sealed, on-disk list of pending row uploads and replays it through the mirror. Each
 * change to the list goes through SaveBasicUserData, which starts a background write or, while one
 * is running, asks for another. Update collects a finished write on a later frame, and OnDestroy
 * drains what is left. The list stores only names and keys, so Replay reads the rows afresh from
 * the local database and uploads their present values.
 */
#include "game/online/CacheSaveDataFirebase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/AppData.h"
#include "engine/io/AtomicFile.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/DataService.h"
#include "game/online/MirrorTables.h"
#include "game/online/SaveGameFirebaseManager.h"
#include "platform/Device.h"

namespace game::online {
namespace {

// Writes the sealed list whole: a temporary file beside it, then a rename, owner-only. What went
// wrong, or empty.
std::string WriteCacheFile(std::filesystem::path file, std::string bytes) {
  // This runs on a background thread, so a failure is returned as text for FinishWrite to log on
  // the thread that collects it.
  try {
    std::filesystem::create_directories(file.parent_path());
    engine::RestrictToOwner(file.parent_path());
    engine::AtomicWriteOptions options;
    options.permissions = engine::kOwnerReadWrite;
    engine::WriteFileAtomically(file, bytes, options);
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

// ---- The list ----

void ListDataCache::AddCache(const std::string& type, std::vector<std::string> subPath,
                             const std::string& key) {
  // Type "game::data::ItemsDBModel" with key "42" is stored under "game::data::ItemsDBModel42".
  // Assigning through the index replaces an earlier entry, so a row changed many times is pending
  // once.
  ListDataCaches[type + key] = DataCacheModel{type, key, std::move(subPath)};
}

bool ListDataCache::RemoveCache(const std::string& keyvl) { return ListDataCaches.erase(keyvl) > 0; }

nlohmann::json ListDataCache::ToJson() const {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [entryKey, entry] : ListDataCaches) {
    entries[entryKey] = {{"type", entry.type}, {"key", entry.key}, {"subPath", entry.subPath}};
  }
  return {{"ListDataCaches", entries}};
}

ListDataCache ListDataCache::FromJson(const nlohmann::json& json) {
  ListDataCache list;
  try {
    for (const auto& [entryKey, entry] : json.at("ListDataCaches").items()) {
      DataCacheModel model{entry.at("type").get<std::string>(), entry.at("key").get<std::string>(),
                           entry.at("subPath").get<std::vector<std::string>>()};
      // Entries are removed by this joined key, so one filed under a different key could not be
      // found by its own type and key.
      if (model.type + model.key != entryKey)
        throw std::invalid_argument("entry \"" + entryKey + "\" names another row");
      list.ListDataCaches.emplace(entryKey, std::move(model));
    }
  } catch (const nlohmann::json::exception& error) {
    // JSON errors become the exception type Awake catches; the mismatch thrown above already has
    // it and passes through.
    throw std::invalid_argument(std::string("not a pending-upload list: ") + error.what());
  }
  return list;
}

// ---- The component ----

std::filesystem::path CacheSaveDataFirebase::CacheFilePath() {
  return engine::AppData::Path() / SAVED_CACHE_DATA;
}

std::string CacheSaveDataFirebase::TypeName(std::type_index rowType) {
  int status = 0;
  // The demangler returns memory from malloc, hence the free deleter. If it fails, the raw type
  // name is used instead.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(rowType.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(rowType.name());
}

void CacheSaveDataFirebase::Awake() {
  if (auto password = SealedJson::PasswordFrom(kPasswordSetting)) {
    saveSettings_ = std::make_shared<SealedJson>(*password);
  }
  SetState(DataManagerState::Idle);
  std::error_code missing;
  const std::filesystem::path file = CacheFilePath();
  if (!std::filesystem::exists(file, missing)) return;
  if (!saveSettings_) {
    engine::Log::Error(std::string("pending uploads: ") + kPasswordSetting + " is not set, so " +
                       file.string() + " is not read and pending uploads are kept for this run only");
    // Remembers that the log was told, so SaveBasicUserData does not repeat it.
    toldNoPassword_ = true;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::optional<nlohmann::json> json = saveSettings_->Open(bytes.str());
  try {
    // A file that cannot be opened joins the same path as one with the wrong shape: it is logged
    // and the list stays empty.
    if (!json) throw std::invalid_argument("it does not open with this password, or it was changed");
    listDataCache_ = ListDataCache::FromJson(*json);
  } catch (const std::invalid_argument& error) {
    // Starting empty loses only the replay of uploads; the mirror's next uploads still go.
    engine::Log::Error("pending uploads: " + file.string() + " is not read (" + error.what() +
                       "); starting empty");
  }
}

void CacheSaveDataFirebase::Start() {
  if (data::PlayerManager* players = data::PlayerManager::GetInstance()) dataService_ = players->ds;
}

void CacheSaveDataFirebase::SetState(DataManagerState state) {
  currentState = state;
  stateHistory.push_back(state);
}

void CacheSaveDataFirebase::SaveItemCache(const std::string& type, std::vector<std::string> subPath,
                                          const std::string& key) {
  listDataCache_.AddCache(type, std::move(subPath), key);
  SaveBasicUserData();
}

void CacheSaveDataFirebase::RemoveCache(const std::string& keyvl) {
  if (listDataCache_.RemoveCache(keyvl)) SaveBasicUserData();
}

void CacheSaveDataFirebase::SaveBasicUserData() {
  if (!saveSettings_) {
    if (!toldNoPassword_) {
      toldNoPassword_ = true;
      engine::Log::Error(std::string("pending uploads: ") + kPasswordSetting +
                         " is not set, so pending uploads are kept for this run only");
    }
    return;
  }
  // The future stays valid from StartWrite until FinishWrite collects it, which keeps two writes
  // from touching the file at once.
  if (writing_.valid()) {
    writeAgain_ = true;  // the write that runs is followed by one of the list as it is then
    return;
  }
  StartWrite();
}

void CacheSaveDataFirebase::StartWrite() {
  std::string bytes;
  try {
    // Sealing happens on the calling thread, so the background task gets finished bytes and does
    // not read the list while it changes.
    bytes = saveSettings_->Seal(listDataCache_.ToJson());
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("pending uploads: the list cannot be sealed: ") + error.what());
    return;
  }
  SetState(DataManagerState::Saving);
  // The bytes just sealed hold every change so far, so earlier requests are met.
  writeAgain_ = false;
  writing_ = std::async(std::launch::async, WriteCacheFile, CacheFilePath(), std::move(bytes));
}

void CacheSaveDataFirebase::FinishWrite() {
  // Taking the result makes the future invalid, which must happen before the next write can start.
  // If two changes arrive during a write, one more write covers both.
  const std::string problem = writing_.get();
  if (!problem.empty()) engine::Log::Error("pending uploads: the list was not written: " + problem);
  SetState(DataManagerState::Idle);
  if (writeAgain_) StartWrite();
}

void CacheSaveDataFirebase::Update() {
  // A wait of zero only polls, so a slow disk does not hold up the frame.
  if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    FinishWrite();
}

void CacheSaveDataFirebase::OnDestroy() {
  // FinishWrite may start another write, so this loops until none is left rather than waiting
  // once.
  while (writing_.valid()) {
    writing_.wait();
    FinishWrite();
  }
}

void CacheSaveDataFirebase::PushToServel() { StartRoutine("PushToServel", Replay()); }

std::optional<MirrorValue> CacheSaveDataFirebase::PendingRow(const DataCacheModel& entry, bool& known) const {
  std::optional<MirrorValue> value;
  known = false;
  // The table is looked up by the part after the last colon: "game::data::ItemsDBModel" gives
  // "ItemsDBModel". A name without a colon is used whole, since npos + 1 wraps to 0.
  WithMirrorTable(entry.type.substr(entry.type.rfind(':') + 1), [&]<class T>() {
    if (TypeName(T::Mapping().RowType()) != entry.type) return;
    // Set before the database is consulted, so a deleted row counts as known but has no value.
    known = true;
    if (!dataService_) return;
    const data::TableMapping::Column* pk = T::Mapping().PK();
    if (pk == nullptr) return;
    for (const T& row : dataService_->ReadAll<T>()) {
      // Keys are compared as text because that is how entries store them.
      if (data::DbValueText(pk->GetValue(&row)) == entry.key) {
        value = SaveGameFirebaseManager::ValueOf(row);
        return;
      }
    }
  });
  return value;
}

engine::Routine CacheSaveDataFirebase::Replay() {
  if (platform::Device::Get().InternetReachability() == platform::NetworkReachability::NotReachable)
    co_return;
  // A copy: each successful upload removes its entry from the list while the walk goes on.
  const std::map<std::string, DataCacheModel> entries = listDataCache_.ListDataCaches;
  for (const auto& [entryKey, entry] : entries) {
    bool known = false;
    std::optional<MirrorValue> value = PendingRow(entry, known);
    if (!known) continue;  // not one of the game's mirrored rows: straight to the next entry
    if (value) {
      if (SaveGameFirebaseManager* mirror = SaveGameFirebaseManager::Instance()) {
        // The upload runs as the mirror's own routine and is not awaited, so the walk moves on
        // while it is in progress.
        mirror->StartRoutine(mirror->SaveData(std::move(*value), entry.subPath, entry.key));
      }
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game::online
