/*
 * Keeps a list of changed tables and empties it into the cloud save through the controller. A
 * local save marks its table; the periodic and the quick pass both run `UploadChangedTables`,
 * which clears a mark and then waits for that table's upload. The client's outcome event comes
 * back to `OnUploadEnded`, which marks a failed table again. `SetMark` writes the list to the
 * preferences on each real change, and `Awake` reads it back before `Start` launches the periodic
 * pass.
 */
#include "game/online/SaveGameTavrelManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/PlayerManager.h"
#include "game/online/LoginSeverControler.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/Device.h"

namespace game::online {
namespace {

constexpr char kMarkSeparator = '#';

// The list can also hold names outside the cloud-saved set, so this test stands before an upload
// and before a failed name is marked again.
bool IsCloudTable(const std::string& name) {
  return std::find(SaveGameTavrelManager::kCloudSaveTables.begin(),
                   SaveGameTavrelManager::kCloudSaveTables.end(),
                   name) != SaveGameTavrelManager::kCloudSaveTables.end();
}

}  // namespace

SaveGameTavrelManager*& SaveGameTavrelManager::Instance = Holder::Held();

SaveGameTavrelManager::SaveGameTavrelManager() {
  for (std::string_view name : kCloudSaveTables) listTableDataName.emplace_back(std::string(name), false);
}

// Only the registered manager clears the handle; a duplicate that goes away must leave the first
// one in place.
SaveGameTavrelManager::~SaveGameTavrelManager() {
  if (Instance == this) Instance = nullptr;
}

void SaveGameTavrelManager::Awake() {
  if (Instance == nullptr) {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    RestoreMarks();
  } else if (Instance != this) {
    engine::Destroy(gameObject());
  }
}

void SaveGameTavrelManager::Start() {
  // A duplicate may still get here while its object is being removed; it must neither listen nor
  // start a second cycle.
  if (Instance != this) return;
  SaveGameManager* client = _saveGameManager ? _saveGameManager.Get() : SaveGameManager::Instance;
  if (client) {
    // The client is remembered beside its token, so `OnDestroy` unsubscribes from the same client
    // even if `Instance` has changed since.
    listened_ = client;
    uploadToken_ = client->OnSaveGameListener += engine::Bind(this, &SaveGameTavrelManager::OnUploadEnded);
  }
  // `CheckData` may have started a cycle before this ran; without the stop, two loops would run
  // side by side.
  StopRoutine(sysnDataWithServer);
  sysnDataWithServer = StartRoutine(SysnDataWithServer());
}

void SaveGameTavrelManager::OnDestroy() {
  if (SaveGameManager* client = listened_.Get()) client->OnSaveGameListener -= uploadToken_;
  listened_ = nullptr;
}

void SaveGameTavrelManager::ChangeDataOnDB(const std::string& tableName) { SetMark(tableName, true); }

// The log-in refresh comes before the online test, so `CanSaveData` follows the row even offline.
// Earlier quick passes are not stopped: calls at 0 s and 1 s give passes at 3 s and 4 s, and the
// second uploads only what is still, or again, marked.
void SaveGameTavrelManager::CheckData() {
  RefreshLogin(true);
  if (!IsOnline()) return;
  StartRoutine(QuickPass());
  // Each check pushes the next periodic pass a whole period out.
  StopRoutine(sysnDataWithServer);
  sysnDataWithServer = StartRoutine(SysnDataWithServer());
}

void SaveGameTavrelManager::LoginWithFb() {
  if (LoginSeverControler* login = _loginSeverControler.Get()) login->LoginFacebook();
}

void SaveGameTavrelManager::LoginWithGG() {
  if (LoginSeverControler* login = _loginSeverControler.Get()) login->LoginWithGG();
}

void SaveGameTavrelManager::UnlinkAccount() {
  if (SaveGameController* controller = _saveGameController.Get()) controller->Logout();
}

void SaveGameTavrelManager::GetNewDataAction() {
  // The pending choice ends with the replacement itself: a download that fails leaves it pending, so
  // no pass uploads the local tables over the cloud copy the player asked for.
  if (SaveGameController* controller = _saveGameController.Get()) controller->LoadSaveGameDataFirstTime();
}

void SaveGameTavrelManager::OverWriteAction() {
  // Lowering the flag also lets `UploadChangedTables` work again, since it stops at once while a
  // choice is pending.
  SaveGameController::SetCloudChoicePending(false);
  if (SaveGameController* controller = _saveGameController.Get()) controller->SaveGameFirstTime();
}

engine::Routine SaveGameTavrelManager::SysnDataWithServer() {
  for (;;) {
    // The wait comes first, so a new cycle uploads nothing for 120 s. The next wait starts after
    // the uploads end: a pass that takes 10 s puts the following one 130 s after its own start.
    co_await engine::WaitRealtime(kSyncPeriodSeconds);
    const bool loggedIn = RefreshLogin(false);
    if (!loggedIn || !IsOnline()) continue;
    co_await UploadChangedTables();
  }
}

engine::Routine SaveGameTavrelManager::QuickPass() {
  co_await engine::WaitRealtime(kQuickPassSeconds);
  co_await UploadChangedTables();
}

engine::Routine SaveGameTavrelManager::UploadChangedTables() {
  // The names are copied because a save during an awaited upload can append to
  // `listTableDataName`, which would invalidate iterators held across the wait.
  std::vector<std::string> names;
  names.reserve(listTableDataName.size());
  for (const auto& entry : listTableDataName) names.push_back(entry.first);
  for (const std::string& name : names) {
    // A choice that became pending stops the pass where it stands; the rest stay marked.
    if (SaveGameController::CloudChoicePending()) co_return;
    // Looked up afresh for each name: another pass may have cleared the mark while this one was
    // waiting.
    auto entry = std::find_if(listTableDataName.begin(), listTableDataName.end(),
                              [&](const auto& table) { return table.first == name; });
    if (entry == listTableDataName.end() || !entry->second) continue;
    // Cleared before the upload, not after it: a save that lands during the upload sets the mark
    // again, and clearing it afterwards would lose that newer change.
    SetMark(name, false);
    if (!IsCloudTable(name)) continue;
    SaveGameController* controller =
        _saveGameController ? _saveGameController.Get() : SaveGameController::Instance;
    if (!controller) continue;
    co_await controller->SaveGameOneType(name);
  }
}

bool SaveGameTavrelManager::RefreshLogin(bool blankWhenLoggedOut) {
  const std::shared_ptr<data::PlayerManager> players = data::PlayerManager::_instance;
  const std::shared_ptr<data::PlayerSaveLoginDBModel> row =
      players ? players->_playerSaveLoginDBModel : nullptr;
  const bool loggedIn = row && row->login > 0;
  SaveGameController* controller =
      _saveGameController ? _saveGameController.Get() : SaveGameController::Instance;
  // Set before the return for a missing row, so that having no row switches saving off too.
  if (controller) controller->CanSaveData = loggedIn;
  if (!row) return false;
  if (!loggedIn && blankWhenLoggedOut) {
    // In memory only: the row is not saved here.
    row->userId.clear();
    row->sessionKey.clear();
  }
  SaveGameController::TakeLoginRow(row->userId, row->sessionKey);
  return loggedIn;
}

bool SaveGameTavrelManager::IsOnline() {
  return platform::Device::Get().InternetReachability() != platform::NetworkReachability::NotReachable &&
         SaveGameConfig::IsConfigured();
}

// A pass visits each name once, so a table marked again here waits for another pass instead of
// being retried in a loop.
void SaveGameTavrelManager::OnUploadEnded(const std::string&, const std::string& key, bool isSuccess) {
  // The table goes up again at a later pass.
  if (!isSuccess && IsCloudTable(key)) ChangeDataOnDB(key);
}

// Clearing an unknown name adds nothing, and setting a mark to the value it already has returns
// early, so repeated saves of one table cost a single preferences write until its mark is cleared.
void SaveGameTavrelManager::SetMark(const std::string& tableName, bool changed) {
  auto entry = std::find_if(listTableDataName.begin(), listTableDataName.end(),
                            [&](const auto& table) { return table.first == tableName; });
  if (entry == listTableDataName.end()) {
    if (!changed) return;
    listTableDataName.emplace_back(tableName, true);
  } else if (entry->second == changed) {
    return;
  } else {
    entry->second = changed;
  }
  KeepMarks();
}

void SaveGameTavrelManager::KeepMarks() const {
  if (Instance != this) return;
  std::string names;
  for (const auto& [name, changed] : listTableDataName) {
    if (!changed) continue;
    if (!names.empty()) names += kMarkSeparator;
    names += name;
  }
  engine::PlayerPrefs::SetString(services::PlayerPreferDefined::CloudSaveChangedTables, names);
  engine::PlayerPrefs::Save();
}

// Empty pieces are skipped and unknown names appended. For "ItemsDBModel#CraftDBModel" the first
// name ends at 12, the search resumes at 13, the second ends at 25 and `start` becomes 26, which
// ends the loop. The marks are set directly, since the preferences already hold them.
void SaveGameTavrelManager::RestoreMarks() {
  const std::string kept =
      engine::PlayerPrefs::GetString(services::PlayerPreferDefined::CloudSaveChangedTables);
  size_t start = 0;
  while (start < kept.size()) {
    size_t end = kept.find(kMarkSeparator, start);
    if (end == std::string::npos) end = kept.size();
    if (end > start) {
      const std::string name = kept.substr(start, end - start);
      auto entry = std::find_if(listTableDataName.begin(), listTableDataName.end(),
                                [&](const auto& table) { return table.first == name; });
      if (entry == listTableDataName.end()) {
        listTableDataName.emplace_back(name, true);
      } else {
        entry->second = true;
      }
    }
    start = end + 1;
  }
}

}  // namespace game::online
