#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/data/database/TableMapping.h"

namespace game::data {

class SQLiteConnection;

/// A lazy query over one table: equality conditions on mapped columns joined by "and", run only
/// when counted or read. Rows come back in table order.
template <class T>
class TableQuery {
 public:
  explicit TableQuery(SQLiteConnection& connection) : connection_(&connection), mapping_(&T::Mapping()) {}

  /// The query narrowed to rows whose field `member` equals `value`; a field that is not a mapped
  /// column is refused with "Must be a predicate".
  template <class M, class V>
  TableQuery Where(M T::*member, const V& value) const {
    const auto* column = mapping_->FindColumnAt(detail::OffsetOf(member));
    if (!column) throw std::invalid_argument("Must be a predicate");
    return With(column, detail::ToDbValue(static_cast<M>(value)));
  }
  /// The same with the column given by name (a mapped column of this table only).
  TableQuery Where(const std::string& columnName, const DbValue& value) const {
    const auto* column = mapping_->FindColumn(columnName);
    if (!column)
      throw std::invalid_argument("Must be a predicate: no column " + columnName + " in " +
                                  mapping_->TableName());
    return With(column, value);
  }

  /// Number of matching rows, counted by the database.
  int Count() const;
  template <class M, class V>
  int Count(M T::*member, const V& value) const {
    return Where(member, value).Count();
  }
  /// Whether any row matches.
  bool Any() const { return Count() > 0; }
  /// Every matching row, as new objects.
  std::vector<T> ToList() const;
  /// The first matching row; throws `std::out_of_range` when there is none.
  T First() const {
    auto row = FirstOrDefault();
    if (!row) throw std::out_of_range("No row in " + mapping_->TableName());
    return std::move(*row);
  }
  /// The first matching row, if any.
  std::optional<T> FirstOrDefault() const;

 private:
  TableQuery With(const TableMapping::Column* column, DbValue value) const {
    TableQuery copy = *this;
    copy.conditions_.emplace_back(column, std::move(value));
    return copy;
  }
  std::string WhereClause() const {
    std::string clause;
    for (const auto& [column, value] : conditions_) {
      clause += clause.empty() ? " where " : " and ";
      clause += "\"" + column->Name() + "\" = ?";
    }
    return clause;
  }
  std::vector<DbValue> Arguments() const {
    std::vector<DbValue> args;
    for (const auto& c : conditions_) args.push_back(c.second);
    return args;
  }
  std::vector<T> Run(const std::string& limit) const;

  SQLiteConnection* connection_;
  const TableMapping* mapping_;
  std::vector<std::pair<const TableMapping::Column*, DbValue>> conditions_;
};

}  // namespace game::data

// Definitions that need the whole connection.
#include "game/data/database/SQLiteConnection.h"

namespace game::data {

template <class T>
int TableQuery<T>::Count() const {
  DbValue v = connection_->ExecuteScalar(
      "select count(*) from \"" + mapping_->TableName() + "\"" + WhereClause(), Arguments());
  return static_cast<int>(detail::DbValueToInt64(v));
}

template <class T>
std::vector<T> TableQuery<T>::Run(const std::string& limit) const {
  return connection_->template Query<T>(
      "select * from \"" + mapping_->TableName() + "\"" + WhereClause() + " order by rowid" + limit,
      Arguments());
}

template <class T>
std::vector<T> TableQuery<T>::ToList() const {
  return Run("");
}

template <class T>
std::optional<T> TableQuery<T>::FirstOrDefault() const {
  auto rows = Run(" limit 1");
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace game::data
