/*
 * Keeps one shared cache of level records and a table of drop stages by material. The constructor
 * fills the drop table, while levels are loaded one by one when first asked for.
 */
#include "game/data/records/MapManager.h"

#include <stdexcept>

#include "game/services/FileUtils.h"

namespace game::data {

MapManager& MapManager::GetInstance() { return *Holder::Get(); }

MapManager::MapManager() { InitizingData(); }

void MapManager::InitizingData() {
  listMaterialDrop.clear();
  // The order matters, because `GetMaterialDropStages` finds a list by its position alone.
  for (const auto* stages :
       {&material_601, &material_602, &material_603, &material_604, &material_605, &material_606,
        &material_607, &material_608, &material_609, &material_610, &material_611, &material_612,
        &material_613, &material_614, &material_615, &material_616, &material_617, &material_618,
        &material_619, &material_620, &material_621, &material_622, &material_623, &material_624,
        &material_625, &material_626, &material_627, &material_628, &material_629, &material_630,
        &material_631, &material_632, &material_633, &material_634, &material_635, &material_636,
        &material_637, &material_638, &material_639, &material_640}) {
    // Stores a copy, so a later change to a `material_` member does not reach the table until it
    // is refilled.
    listMaterialDrop.push_back(*stages);
  }
}

std::shared_ptr<LevelModel> MapManager::GetLevel(const LevelSaveModel* entry) {
  if (entry == nullptr) return nullptr;
  auto cached = dictAllLevel.find(entry->levelJsonPath);
  if (cached != dictAllLevel.end()) return cached->second;
  std::string file = entry->levelJsonPath;
  // Cuts out each ".json", wherever it stands: "a.json" becomes "a".
  for (size_t at = file.find(".json"); at != std::string::npos; at = file.find(".json", at))
    file.erase(at, 5);
  auto level = services::FileUtils::LoadTextEncodeFile<LevelModel>("Level/" + file);
  // The key is the unstripped path, the same one the lookup above uses. It is stored after
  // loading, so a load that throws leaves no entry.
  dictAllLevel.emplace(entry->levelJsonPath, level);
  return level;
}

const std::vector<int32_t>& MapManager::GetMaterialDropStages(int32_t materialId) const {
  // 601 gives k = 0 and 640 gives 39. The 64-bit subtraction cannot overflow, even for the lowest
  // `int32_t`.
  const int64_t k = static_cast<int64_t>(materialId) - kFirstDropMaterial;
  if (k < 0 || static_cast<size_t>(k) >= listMaterialDrop.size()) {
    throw std::out_of_range(
        "MapManager: material " + std::to_string(materialId) + " has no drop stages (601 to " +
        std::to_string(kFirstDropMaterial + static_cast<int32_t>(listMaterialDrop.size()) - 1) + ")");
  }
  return listMaterialDrop[static_cast<size_t>(k)];
}

void MapManager::ResetInstance() { Holder::Reset(); }

}  // namespace game::data
