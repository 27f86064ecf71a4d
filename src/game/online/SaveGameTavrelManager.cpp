#include "game/online/SaveGameTavrelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::online {

SaveGameTavrelManager*& SaveGameTavrelManager::Instance = Holder::Held();

SaveGameTavrelManager::SaveGameTavrelManager() {
  for (std::string_view name : kCloudSaveTables) listTableDataName.emplace_back(std::string(name), false);
}

SaveGameTavrelManager::~SaveGameTavrelManager() {
  if (Instance == this) Instance = nullptr;
}

void SaveGameTavrelManager::Awake() {
  if (Instance == nullptr) {
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
  } else if (Instance != this) {
    engine::Destroy(gameObject());
  }
}

void SaveGameTavrelManager::ChangeDataOnDB(const std::string& tableName) {
  auto entry = std::find_if(listTableDataName.begin(), listTableDataName.end(),
                            [&](const auto& table) { return table.first == tableName; });
  if (entry == listTableDataName.end()) {
    listTableDataName.emplace_back(tableName, true);
  } else {
    entry->second = true;
  }
}

}  // namespace game::online
