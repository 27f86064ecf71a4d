#pragma once

#include <map>
#include <memory>

#include "game/data/database/DataService.h"
#include "game/data/database/LootBoxDBModel.h"
#include "game/shop/ListTreaSureModelSave.h"

namespace game::shop {

/// Holds the loot-box definitions (the "TreasureBox" content table) and the player's open-counter row
/// of each box for the whole run. Created by the content hub's start-up; main thread only.
class LootBoxManager {
 public:
  /// Name of the content table the definitions are read from.
  static constexpr const char* kTreasureBoxAsset = "TreasureBox";

  /// The manager; the first call makes it and runs `Init` (a failure there propagates and the next call
  /// tries again).
  static LootBoxManager* GetInstance();
  /// The player database's service, handed over by the player manager when it opens the database; the
  /// manager reads and writes its counter rows through it.
  static void SetDataService(std::shared_ptr<data::DataService> service);
  /// Forgets the manager, so the next `GetInstance` loads again (a new data folder, or a test).
  static void ResetInstance();

  /// Reads the definitions from the content holder's `TreasureBox` text (the "TreasureBox" resource when
  /// no holder exists), then the counter rows.
  void Init();
  /// Takes the player database's service and puts every counter row into the map under its `id` (a
  /// later row with the same id replaces an earlier one). Throws `std::logic_error` when no service was
  /// handed over.
  void GetlistLootBoxDbModel();
  /// The definitions.
  const ListTreaSureModelSave& GetListLootBoxes() const { return listLootBoxes; }
  /// The first definition with `id` in file order, or null.
  std::shared_ptr<TreaSureModel> GetTreaSureModelWithID(int id) const;
  /// Writes `row` straight to the database: an update when the table holds exactly one row with its id,
  /// else an insert. Returns 0. Loot-box counters are not part of the cloud save.
  int SaveLootBoxDbModel(const data::LootBoxDBModel& row);
  /// Puts every held counter row back to 0 and saves it (the account reset).
  void ResetData();

  ListTreaSureModelSave listLootBoxes;
  /// Counter rows by box id: the working copy, written back after each roll.
  std::map<int, std::shared_ptr<data::LootBoxDBModel>> listLootBoxDBModel;
  /// The player database's service.
  std::shared_ptr<data::DataService> ds;
};

}  // namespace game::shop
