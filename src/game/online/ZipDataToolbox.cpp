#include "game/online/ZipDataToolbox.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <variant>

#include "game/data/database/GameTables.h"
#include "game/services/StringToolbox.h"

namespace game::online {
namespace {

// The indentation of a row's text; readers take any layout.
constexpr int kRowIndent = 2;

// JSON has no spelling for NaN or infinity: the writer would put null in their place and the row would
// come back with a 0 it never held.
bool HasOnlyFiniteNumbers(const nlohmann::json& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (value.is_structured()) {
    for (const nlohmann::json& member : value) {
      if (!HasOnlyFiniteNumbers(member)) return false;
    }
  }
  return true;
}

nlohmann::json JsonOf(const data::DbValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return nullptr;
}

}  // namespace

std::string ZipDataToolbox::GetZipJsonData(const nlohmann::json& row) {
  if (!HasOnlyFiniteNumbers(row)) return {};
  std::string text;
  try {
    text = row.dump(kRowIndent);
  } catch (const nlohmann::json::type_error&) {
    return {};  // a text that is not UTF-8
  }
  return services::StringToolbox::Base64ZipEncodeString(text);
}

std::optional<nlohmann::json> ZipDataToolbox::LoadZipJsonData(const std::string& keyType,
                                                              std::string_view piece) {
  if (piece.empty()) return std::nullopt;
  const data::TableMapping* mapping = data::FindGameTable(keyType);
  if (mapping == nullptr) return std::nullopt;
  std::string text;
  try {
    text = services::StringToolbox::Base64ZipDecodeString(piece);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  nlohmann::json row = nlohmann::json::object();
  try {
    for (const data::TableMapping::Column& column : mapping->Columns()) {
      auto member = parsed.find(column.Name());
      if (member != parsed.end()) row[column.Name()] = JsonOf(mapping->ValueFromJson(column, *member));
    }
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  return row;
}

}  // namespace game::online
