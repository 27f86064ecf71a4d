/*
 * Finds a stage by scanning the index in order; the result shares the index's own record.
 */
#include "game/data/records/ListLevelSave.h"

namespace game::data {

std::shared_ptr<LevelSaveModel> ListLevelSave::GetLevel(int32_t zone, int32_t level) const {
  for (const auto& entry : listLevelSaveModel) {
    if (entry->zoneID == zone && entry->id == level) return entry;
  }
  return nullptr;
}

}  // namespace game::data
