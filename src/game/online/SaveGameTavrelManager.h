#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/SingletonHolder.h"

namespace game::online {

/// Decides when local tables go to the cloud save. Every save of a cloud-saved table marks the table
/// here as changed; a table changed several times between two uploads is uploaded once.
///
/// This class holds the changed-table set and the marking. The uploads (the 120 s cycle and the quick
/// pass 3 s after purchases and won battles) and the account actions of the profile card come with the
/// cloud-save transfer code.
class SaveGameTavrelManager : public engine::ComponentOf<SaveGameTavrelManager> {
 public:
  /// The cloud-saved tables (their row classes' names), in the order they are uploaded and restored.
  static constexpr std::array<std::string_view, 11> kCloudSaveTables = {
      "AllyHeroesDBModel", "CastleDBModel",     "CraftDBModel",         "GameStageDBModel",
      "ItemsDBModel",      "MainHeroesDBModel", "PlayerDataModel",      "PlayerQuestData",
      "ZoneDBModel",       "BossHunterDBModel", "BossHunterDetailModel"};

  /// The registration's holder: the manager registers itself; the run's reset forgets it.
  using Holder =
      services::SingletonHolder<SaveGameTavrelManager, services::ResetScope::Run, SaveGameTavrelManager*>;
  /// The manager of the run (the holder's handle), or null before its object exists (tests without one).
  static SaveGameTavrelManager*& Instance;

  /// A manager with every cloud-saved table unchanged.
  SaveGameTavrelManager();
  ~SaveGameTavrelManager() override;

  /// Registers the first manager as `Instance` as soon as it exists, so a table saved in its first frame
  /// is already marked; a later manager removes its own object.
  void Awake() override;

  /// Marks `tableName` as changed since its last upload; a name outside the cloud-saved tables is
  /// added at the end (it is cleared by the next pass but never uploaded).
  void ChangeDataOnDB(const std::string& tableName);

  /// The changed-table set in upload order: table name and whether it changed since its last upload.
  std::vector<std::pair<std::string, bool>> listTableDataName;
};

}  // namespace game::online
