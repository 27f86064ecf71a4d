#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace game::data {

/// One value as SQLite holds it: null, integer, floating point or text.
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

/// The value as text, for key texts in change events ("" for null).
std::string DbValueText(const DbValue& value);

/// Declared SQLite type of a column.
enum class ColumnType { Integer, BigInt, Float, Varchar };

namespace columns {

/// Markers of a column; combine with `|`.
enum Flags : unsigned {
  None = 0,
  PrimaryKey = 1,
  AutoIncrement = 2,
  Unique = 4,
  NotNull = 8,
  /// Never shown in log texts (keys and passwords).
  Secret = 16,
};
constexpr Flags operator|(Flags a, Flags b) {
  return static_cast<Flags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace columns

using ColumnFlags = columns::Flags;

/// How one row class maps to its table: the table's name (the class's name) and, in declaration
/// order, a column per field with its name, type, markers and accessors. Built once per class and
/// shared; the database layer takes every table and column name it writes into SQL from here.
class TableMapping {
 public:
  class Column {
   public:
    const std::string& Name() const { return name_; }
    ColumnType Type() const { return type_; }
    bool IsPK() const { return (flags_ & columns::PrimaryKey) != 0; }
    bool IsAutoInc() const { return (flags_ & columns::AutoIncrement) != 0; }
    bool IsUnique() const { return (flags_ & columns::Unique) != 0; }
    bool IsNullable() const { return (flags_ & columns::NotNull) == 0; }
    bool IsSecret() const { return (flags_ & columns::Secret) != 0; }
    /// The column's value read from a row object of the mapping's class.
    DbValue GetValue(const void* obj) const { return get_(obj); }
    /// Stores a database value into the row object, converted to the field's type.
    void SetValue(void* obj, const DbValue& value) const { set_(obj, value); }
    /// The column's declaration in a create statement: quoted name, type, markers.
    std::string Declaration() const;
    /// Byte offset of the field inside the row (finds a column from a member pointer).
    std::size_t Offset() const { return offset_; }
    /// The smallest whole number the field holds (integer columns).
    std::int64_t MinValue() const { return min_; }
    /// The largest whole number the field holds (integer columns).
    std::int64_t MaxValue() const { return max_; }

   private:
    friend class TableMapping;
    std::string name_;
    ColumnType type_ = ColumnType::Integer;
    ColumnFlags flags_ = columns::None;
    std::size_t offset_ = 0;
    std::int64_t min_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t max_ = std::numeric_limits<std::int64_t>::max();
    std::function<DbValue(const void*)> get_;
    std::function<void(void*, const DbValue&)> set_;
  };

  template <class T>
  class Builder;

  /// Starts the mapping of row class `T` stored in the table `tableName`.
  template <class T>
  static Builder<T> Of(std::string tableName);

  const std::string& TableName() const { return tableName_; }
  const std::vector<Column>& Columns() const { return columns_; }
  /// The primary-key column, or null when the class has none.
  const Column* PK() const { return pk_ < 0 ? nullptr : &columns_[static_cast<std::size_t>(pk_)]; }
  /// The column of that name, compared without regard to case; null when there is none.
  const Column* FindColumn(const std::string& name) const;
  /// The column whose field lies at `offset` in the row; null when none.
  const Column* FindColumnAt(std::size_t offset) const;
  /// The row class this mapping belongs to.
  std::type_index RowType() const { return rowType_; }

  /// The row as a JSON object, one member per column (texts as strings, numbers as numbers).
  nlohmann::json ToJson(const void* obj) const;
  /// Fills a row object from a JSON object; absent members keep the row's values. Each member is
  /// converted by `ValueFromJson`, which throws for a member of the wrong kind.
  void FromJson(const nlohmann::json& json, void* obj) const;
  /// The value a JSON member gives `column`, the one rule for every row that arrives as JSON (a row
  /// object filled by `FromJson`, or a row written straight into the file): null is the column's
  /// empty value (0 or ""); a text column takes a string; a number column takes a number, and an
  /// integer column a whole one (2, 2.0 and 2e0 alike), held to the field's range, so a number too
  /// large or too small for it gives the field's largest or smallest value. Anything else (a
  /// fraction in an integer column, text where a number goes, a number where text goes, booleans,
  /// arrays, objects, NaN and infinity) throws `std::invalid_argument` naming the table and the column,
  /// and the value itself unless the column is secret.
  DbValue ValueFromJson(const Column& column, const nlohmann::json& value) const;
  /// A one-line description of the row for logs; secret columns are shown as "***".
  std::string ToLogText(const void* obj) const;

 private:
  explicit TableMapping(std::string tableName, std::type_index rowType)
      : tableName_(std::move(tableName)), rowType_(rowType) {}
  void AddColumn(Column column);

  std::string tableName_;
  std::type_index rowType_;
  std::vector<Column> columns_;
  int pk_ = -1;
};

namespace detail {

std::int64_t DbValueToInt64(const DbValue& value);
double DbValueToDouble(const DbValue& value);
std::string DbValueToString(const DbValue& value);

template <class M>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<M, std::string>) {
    return ColumnType::Varchar;
  } else if constexpr (std::is_floating_point_v<M>) {
    return ColumnType::Float;
  } else if constexpr (std::is_enum_v<M> || std::is_same_v<M, bool> || sizeof(M) <= 4) {
    return ColumnType::Integer;
  } else {
    return ColumnType::BigInt;
  }
}

/// The range of whole numbers a field of type `M` holds, within 64 bits.
template <class M>
constexpr std::pair<std::int64_t, std::int64_t> IntegerRangeOf() {
  using Limits64 = std::numeric_limits<std::int64_t>;
  if constexpr (std::is_same_v<M, bool>) {
    return {0, 1};
  } else if constexpr (std::is_enum_v<M>) {
    return IntegerRangeOf<std::underlying_type_t<M>>();
  } else if constexpr (std::is_integral_v<M>) {
    using Limits = std::numeric_limits<M>;
    const std::int64_t low = std::is_signed_v<M> ? static_cast<std::int64_t>(Limits::min()) : 0;
    const std::int64_t high =
        static_cast<std::uint64_t>(Limits::max()) > static_cast<std::uint64_t>(Limits64::max())
            ? Limits64::max()
            : static_cast<std::int64_t>(Limits::max());
    return {low, high};
  } else {
    return {Limits64::min(), Limits64::max()};
  }
}

template <class M>
DbValue ToDbValue(const M& value) {
  if constexpr (std::is_same_v<M, std::string>) {
    return value;
  } else if constexpr (std::is_floating_point_v<M>) {
    return static_cast<double>(value);
  } else {
    return static_cast<std::int64_t>(value);
  }
}

template <class M>
M FromDbValue(const DbValue& value) {
  if constexpr (std::is_same_v<M, std::string>) {
    return DbValueToString(value);
  } else if constexpr (std::is_floating_point_v<M>) {
    return static_cast<M>(DbValueToDouble(value));
  } else if constexpr (std::is_same_v<M, bool>) {
    return DbValueToInt64(value) != 0;
  } else if constexpr (std::is_enum_v<M>) {
    return static_cast<M>(DbValueToInt64(value));
  } else {
    // Stored numbers wider than the field saturate instead of wrapping round.
    std::int64_t v = DbValueToInt64(value);
    if (v > static_cast<std::int64_t>(std::numeric_limits<M>::max())) return std::numeric_limits<M>::max();
    if (v < static_cast<std::int64_t>(std::numeric_limits<M>::min())) return std::numeric_limits<M>::min();
    return static_cast<M>(v);
  }
}

template <class T, class M>
std::size_t OffsetOf(M T::*member) {
  static const T probe = T();
  return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                  reinterpret_cast<const char*>(&probe));
}

}  // namespace detail

template <class T>
class TableMapping::Builder {
 public:
  explicit Builder(std::string tableName) : mapping_(std::move(tableName), typeid(T)) {}

  /// Adds the column `name` for the field `member`; columns keep the order they are added in.
  template <class M>
  Builder& Column(std::string name, M T::*member, ColumnFlags flags = columns::None) {
    TableMapping::Column column;
    column.name_ = std::move(name);
    column.type_ = detail::ColumnTypeOf<M>();
    column.flags_ = flags;
    column.offset_ = detail::OffsetOf(member);
    std::tie(column.min_, column.max_) = detail::IntegerRangeOf<M>();
    column.get_ = [member](const void* obj) {
      return detail::ToDbValue(static_cast<const T*>(obj)->*member);
    };
    column.set_ = [member](void* obj, const DbValue& value) {
      static_cast<T*>(obj)->*member = detail::FromDbValue<M>(value);
    };
    mapping_.AddColumn(std::move(column));
    return *this;
  }

  TableMapping Build() { return std::move(mapping_); }

 private:
  TableMapping mapping_;
};

template <class T>
TableMapping::Builder<T> TableMapping::Of(std::string tableName) {
  return Builder<T>(std::move(tableName));
}

}  // namespace game::data
