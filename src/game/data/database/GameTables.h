#pragma once

#include <string>
#include <vector>

#include "game/data/database/TableMapping.h"

namespace game::data {

/// The mappings of every table of the game, one per row class.
const std::vector<const TableMapping*>& GameTables();
/// The mapping of the game table with exactly that name, or null: the only way a table name that
/// came from outside (a cloud restore) is turned into a table.
const TableMapping* FindGameTable(const std::string& tableName);
/// The eleven tables that ship inside the packaged database file.
const std::vector<const TableMapping*>& ShippedTables();
/// The eight tables the player database creates at start-up when missing, in creation order.
const std::vector<const TableMapping*>& CreatedTables();

}  // namespace game::data
