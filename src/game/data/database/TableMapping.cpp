/*
 * Implements the run-time side of row mappings: it checks and stores columns as a builder adds
 * them, then moves rows between objects, JSON and log text. Values pass through DbValue, which the
 * column's accessors read from or write to a row given as an untyped pointer, so that pointer must
 * be of the mapped class. JSON input is checked strictly by ValueFromJson, while the DbValue
 * conversions are lenient and fall back to 0 or empty text.
 */
#include "game/data/database/TableMapping.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace game::data {
namespace {

// The casts to unsigned char matter: tolower is undefined for negative char values.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

const char* TypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Integer:
      return "integer";
    case ColumnType::BigInt:
      return "bigint";
    case ColumnType::Float:
      return "float";
    case ColumnType::Varchar:
      return "varchar";
  }
  return "integer";
}

// The number as a whole number held to [low, high]; nothing when it has a fraction or is not finite.
std::optional<std::int64_t> WholeNumber(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  // This test comes first because is_number_integer is also true for unsigned numbers. With a
  // range of -128 to 127, 300 exceeds `high` and gives 127 before any cast to signed.
  if (value.is_number_unsigned()) {
    // Read as unsigned: numbers from 2^63 on must not wrap round to negative ones.
    const std::uint64_t n = value.get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(high) ? high : std::max(low, static_cast<std::int64_t>(n));
  }
  if (value.is_number_integer()) return std::clamp(value.get<std::int64_t>(), low, high);
  const double d = value.get<double>();
  // 2.0 passes and becomes 2; 2.5 differs from its truncated value and yields nothing.
  if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // 2^63 is exact as a double but one above the largest 64-bit integer, hence `>=` here; -2^63
  // itself fits, hence the strict `<` below. Both guard the cast, which is undefined out of range.
  if (d >= kTwoTo63) return high;
  if (d < -kTwoTo63) return low;
  return std::clamp(static_cast<std::int64_t>(d), low, high);
}

}  // namespace

std::string DbValueText(const DbValue& value) { return detail::DbValueToString(value); }

namespace detail {

std::int64_t DbValueToInt64(const DbValue& value) {
  if (auto* i = std::get_if<std::int64_t>(&value)) return *i;
  if (auto* d = std::get_if<double>(&value)) {
    if (std::isnan(*d)) return 0;
    // Limits just inside the 64-bit range keep the cast below defined; anything from 9.2e18 up
    // becomes the maximum.
    if (*d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (*d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(*d);
  }
  if (auto* s = std::get_if<std::string>(&value)) {
    std::int64_t v = 0;
    // Reads leading digits only: "12abc" gives 12, while "abc", empty text and numbers beyond 64
    // bits give 0.
    auto [ptr, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
    return ec == std::errc() ? v : 0;
  }
  return 0;
}

double DbValueToDouble(const DbValue& value) {
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
  if (auto* s = std::get_if<std::string>(&value)) {
    // stod throws when no number starts the text or it is out of range; both become 0.
    try {
      return std::stod(*s);
    } catch (const std::exception&) {
      return 0.0;
    }
  }
  return 0.0;
}

std::string DbValueToString(const DbValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
  // JSON formatting gives short text that reads back as the same double: 2.0 becomes "2.0".
  if (auto* d = std::get_if<double>(&value)) return nlohmann::json(*d).dump();
  return {};
}

}  // namespace detail

// The order is fixed by SQLite's grammar, where autoincrement must follow primary key. An integer
// key named id gives `"id" integer primary key`. The unique marker is not written here.
std::string TableMapping::Column::Declaration() const {
  std::string decl = "\"" + name_ + "\" " + TypeName(type_);
  if (IsPK()) decl += " primary key";
  if (IsAutoInc()) decl += " autoincrement";
  if (!IsNullable()) decl += " not null";
  return decl;
}

void TableMapping::AddColumn(Column column) {
  // Names go into SQL text as identifiers, so only plain names are accepted.
  if (!IsPlainName(column.name_)) throw std::invalid_argument("Bad column name \"" + column.name_ + "\"");
  if (!IsPlainName(tableName_)) throw std::invalid_argument("Bad table name \"" + tableName_ + "\"");
  // The lookup ignores case, so "Id" after "id" is refused, just as SQLite treats them as one
  // column.
  if (FindColumn(column.name_))
    throw std::invalid_argument("Column " + column.name_ + " mapped twice in " + tableName_);
  if (column.IsPK()) {
    if (pk_ >= 0) throw std::invalid_argument("Table " + tableName_ + " has two primary keys");
    // The index the column is about to get, taken before the push. An index stays valid when the
    // vector grows or the mapping is moved; a pointer would not.
    pk_ = static_cast<int>(columns_.size());
  }
  columns_.push_back(std::move(column));
}

const TableMapping::Column* TableMapping::FindColumn(const std::string& name) const {
  for (const auto& c : columns_) {
    if (EqualsIgnoreCase(c.Name(), name)) return &c;
  }
  return nullptr;
}

const TableMapping::Column* TableMapping::FindColumnAt(std::size_t offset) const {
  for (const auto& c : columns_) {
    if (c.Offset() == offset) return &c;
  }
  return nullptr;
}

// Secret columns are written in full here, unlike in ToLogText.
nlohmann::json TableMapping::ToJson(const void* obj) const {
  nlohmann::json row = nlohmann::json::object();
  for (const auto& c : columns_) {
    DbValue v = c.GetValue(obj);
    if (auto* s = std::get_if<std::string>(&v)) {
      row[c.Name()] = *s;
    } else if (auto* i = std::get_if<std::int64_t>(&v)) {
      row[c.Name()] = *i;
    } else if (auto* d = std::get_if<double>(&v)) {
      row[c.Name()] = *d;
    } else {
      row[c.Name()] = nullptr;
    }
  }
  return row;
}

// Member names must match the column's case exactly, and members without a column are ignored.
// Fields are set one by one, so when a later member throws, the earlier ones have already changed.
void TableMapping::FromJson(const nlohmann::json& json, void* obj) const {
  if (!json.is_object()) throw std::invalid_argument("A row of " + tableName_ + " must be a JSON object");
  for (const auto& c : columns_) {
    auto it = json.find(c.Name());
    if (it != json.end()) c.SetValue(obj, ValueFromJson(c, *it));
  }
}

// Each accepted kind returns from its case; whatever breaks out of the switch reaches the throw at
// the end.
DbValue TableMapping::ValueFromJson(const Column& column, const nlohmann::json& value) const {
  switch (column.Type()) {
    case ColumnType::Varchar:
      if (value.is_null()) return std::string();
      if (value.is_string()) return value.get<std::string>();
      break;
    case ColumnType::Float:
      if (value.is_null()) return 0.0;
      if (value.is_number() && std::isfinite(value.get<double>())) return value.get<double>();
      break;
    case ColumnType::Integer:
    case ColumnType::BigInt:
      if (value.is_null()) return std::int64_t{0};
      if (value.is_number()) {
        // The range comes from the field's type: for a bool column, 0 to 1, the number 5 is stored
        // as 1.
        if (auto n = WholeNumber(value, column.MinValue(), column.MaxValue())) return *n;
      }
      break;
  }
  throw std::invalid_argument("Wrong kind of value for " + tableName_ + "." + column.Name() +
                              (column.IsSecret() ? std::string() : ": " + value.dump()));
}

// Gives, for example, `SpecialOfferDBModel { id=3, timeCreate="", listItem="1#2" }`. Quotes tell
// text from numbers, but quotes inside a text are not escaped.
std::string TableMapping::ToLogText(const void* obj) const {
  std::string text = tableName_ + " {";
  bool first = true;
  for (const auto& c : columns_) {
    text += first ? " " : ", ";
    first = false;
    text += c.Name() + "=";
    if (c.IsSecret()) {
      text += "***";
    } else {
      DbValue v = c.GetValue(obj);
      text += std::holds_alternative<std::string>(v) ? "\"" + DbValueText(v) + "\"" : DbValueText(v);
    }
  }
  return text + " }";
}

}  // namespace game::data
