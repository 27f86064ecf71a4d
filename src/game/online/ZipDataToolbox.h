#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/database/SQLiteConnection.h"

namespace game::online {

/// The row codec of the cloud save. A row travels as Z(its indented JSON object), where Z is the
/// packed-text codec (zlib, then Base64: `services::StringToolbox::Base64ZipEncodeString`); the JSON
/// object has one member per column of the row's table, as `data::TableMapping::ToJson` writes it.
/// A table's blob is Z of its row pieces, each followed by "#" (built by the cloud-save controller).
class ZipDataToolbox {
 public:
  ZipDataToolbox() = delete;

  /// Z(row indented as JSON); the empty text when the row cannot be written as JSON (text that is
  /// not UTF-8, a number that is not finite), so a reader skips it as an empty piece.
  static std::string GetZipJsonData(const nlohmann::json& row);
  /// The same for a row of a mapped table.
  template <data::MappedRow T>
  static std::string GetZipJsonData(const T& row) {
    return GetZipJsonData(T::Mapping().ToJson(&row));
  }

  /// The row in `piece` as a JSON object of the table `keyType` (one of the game's tables by name),
  /// each member it has converted to its column's kind (members of no column are dropped); nothing
  /// for an empty piece, an unknown table, a piece that does not unpack, text that is not a JSON
  /// object, or a member of the wrong kind for its column.
  static std::optional<nlohmann::json> LoadZipJsonData(const std::string& keyType, std::string_view piece);
  /// The same for a row type known at build time: the row, its absent columns at their defaults.
  template <data::MappedRow T>
  static std::optional<T> LoadZipJsonData(std::string_view piece) {
    std::optional<nlohmann::json> json = LoadZipJsonData(T::Mapping().TableName(), piece);
    if (!json) return std::nullopt;
    T row = T();
    T::Mapping().FromJson(*json, &row);
    return row;
  }
};

}  // namespace game::online
