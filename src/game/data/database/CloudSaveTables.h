#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::data {

class DataService;

/// The eleven tables of the cloud save, reached by name: every row of one of them read as JSON
/// objects, and several of them replaced at once by rows given as JSON objects. Names from outside (a
/// downloaded blob's name) reach SQL only through the tables' own mappings; a name outside the eleven
/// is refused.
class CloudSaveTables {
 public:
  /// Rows of one table, each a JSON object with a member per column (`TableMapping::ToJson` form).
  using Rows = std::vector<nlohmann::json>;
  /// A table's name and the rows it is to hold.
  using Table = std::pair<std::string, Rows>;

  CloudSaveTables() = delete;

  /// True when `tableName` is one of the eleven cloud-saved tables.
  static bool Contains(std::string_view tableName);
  /// Every row of the table, in table order; `std::invalid_argument` for a name outside the eleven.
  static Rows ReadAll(DataService& ds, const std::string& tableName);
  /// Replaces the rows of each table given with the rows given for it (every row deleted, then each
  /// given row inserted, replacing an earlier given row with the same key), all tables in one
  /// transaction, under the database lock. A name outside the eleven (`std::invalid_argument`), a row
  /// that does not map onto its table (`std::invalid_argument`) or a failed write throws, and then no
  /// table has changed. Tables not given keep their rows.
  static void ReplaceAll(DataService& ds, const std::vector<Table>& tables);
};

}  // namespace game::data
