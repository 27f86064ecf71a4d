/*
 * Forwards the table name to the live cloud-save manager; without one the mark is dropped, not
 * queued.
 */
#include "game/data/database/DatabaseSeams.h"

#include "game/online/SaveGameTavrelManager.h"

namespace game::data {

void DatabaseSeams::MarkChanged(const std::string& tableName) {
  if (auto* manager = online::SaveGameTavrelManager::Instance) manager->ChangeDataOnDB(tableName);
}

}  // namespace game::data
