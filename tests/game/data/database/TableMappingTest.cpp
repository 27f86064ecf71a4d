/*
 * Checks that a JSON value meant for a mapped column is converted, clamped or refused the same way
 * whether it passes through a row object or goes directly into an SQLite table. A table of cases
 * states the outcome expected in each column type. The first test turns these outcomes into
 * DbValues and compares them with what FromJson leaves in a row, what a typed query reads back and
 * what the raw cell holds. The second test checks the text of the refusal errors, one of them for
 * a column marked as secret. Both work on in-memory databases, so no rows outlive a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/database/SQLiteConnection.h"
#include "game/data/database/TableMapping.h"

namespace game::data {
namespace {

using Json = nlohmann::json;
using Limits32 = std::numeric_limits<std::int32_t>;
using Limits64 = std::numeric_limits<std::int64_t>;

// A row with one column of every kind the mapping knows.
struct JsonCaseRow {
  // Absent from the JSON given to FromJson in the first test; the insert path adds it, so that
  // each row can be found again.
  int id = 0;
  int small = 0;
  // Separates 64-bit clamping from 32-bit clamping: 4294967296 fits here, while small is held at
  // 2147483647.
  std::int64_t wide = 0;
  double ratio = 0.0;
  std::string text;
  static const TableMapping& Mapping();
};

const TableMapping& JsonCaseRow::Mapping() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for every caller.
  static const TableMapping mapping = TableMapping::Of<JsonCaseRow>("JsonCaseRow")
                                          .Column("id", &JsonCaseRow::id, columns::PrimaryKey)
                                          .Column("small", &JsonCaseRow::small)
                                          .Column("wide", &JsonCaseRow::wide)
                                          .Column("ratio", &JsonCaseRow::ratio)
                                          .Column("text", &JsonCaseRow::text)
                                          .Build();
  return mapping;
}

// What a column holds after a member with that value arrived; nothing when the value is refused.
struct JsonCase {
  // Appears just in the failure trace; it has no effect on the outcome.
  const char* name;
  Json value;
  // In both integer columns a whole number out of range becomes the nearest limit, while a
  // fraction is refused: 4294967296 gives 2147483647 here, and 1.5 gives nothing.
  std::optional<std::int32_t> small;
  std::optional<std::int64_t> wide;
  std::optional<double> ratio;
  std::optional<std::string> text;
};

// Numbers go through the parser because it chooses how a value is held: -7 as signed,
// 9223372036854775808 as unsigned, and 2.0 or 1e30 as floating point, so each of these conversions
// is exercised. Null is accepted and gives the column's zero or empty text, unlike a boolean,
// array or object, which every column refuses.
std::vector<JsonCase> Cases() {
  // JSON text has no spelling for NaN or infinity, so these values are built from doubles. Even
  // the floating-point column refuses them.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  return {
      {"small integer", Json::parse("7"), 7, 7, 7.0, std::nullopt},
      {"negative integer", Json::parse("-7"), -7, -7, -7.0, std::nullopt},
      {"2^32", Json::parse("4294967296"), Limits32::max(), 4294967296LL, 4294967296.0, std::nullopt},
      {"-2^32", Json::parse("-4294967296"), Limits32::min(), -4294967296LL, -4294967296.0, std::nullopt},
      {"2^63 - 1", Json::parse("9223372036854775807"), Limits32::max(), Limits64::max(),
       9223372036854775807.0, std::nullopt},
      {"2^63", Json::parse("9223372036854775808"), Limits32::max(), Limits64::max(), 9223372036854775808.0,
       std::nullopt},
      {"2^64 - 1", Json::parse("18446744073709551615"), Limits32::max(), Limits64::max(),
       18446744073709551615.0, std::nullopt},
      {"-2^63", Json::parse("-9223372036854775808"), Limits32::min(), Limits64::min(), -9223372036854775808.0,
       std::nullopt},
      {"whole number written with a point", Json::parse("2.0"), 2, 2, 2.0, std::nullopt},
      {"whole number in exponent form", Json::parse("3e2"), 300, 300, 300.0, std::nullopt},
      {"whole number beyond 64 bits", Json::parse("1e30"), Limits32::max(), Limits64::max(), 1e30,
       std::nullopt},
      {"whole number below 64 bits", Json::parse("-1e30"), Limits32::min(), Limits64::min(), -1e30,
       std::nullopt},
      {"fraction", Json::parse("1.5"), std::nullopt, std::nullopt, 1.5, std::nullopt},
      {"negative fraction", Json::parse("-0.5"), std::nullopt, std::nullopt, -0.5, std::nullopt},
      {"not a number", Json(nan), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"infinity", Json(inf), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"digits as text", Json("12"), std::nullopt, std::nullopt, std::nullopt, "12"},
      {"empty text", Json(""), std::nullopt, std::nullopt, std::nullopt, ""},
      {"null", Json(nullptr), 0, 0, 0.0, ""},
      {"boolean", Json(true), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"array", Json::parse("[1]"), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"object", Json::parse("{\"n\": 1}"), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
}

// The column's value in a row read back, as the database layer hands it on.
DbValue FieldValue(const JsonCaseRow& row, const std::string& column) {
  // The result of FindColumn is dereferenced unchecked, so the name must be one of the mapped
  // columns.
  return JsonCaseRow::Mapping().FindColumn(column)->GetValue(&row);
}

// Widens an expectation to the type the comparison needs: a 32-bit 7 becomes a DbValue made from a
// 64-bit 7, so small and wide are compared alike.
template <class T>
std::optional<DbValue> Expected(const std::optional<T>& value) {
  // A refusal has to stay an empty optional, distinct from any DbValue, or it could not be told
  // from an accepted value.
  if (!value) return std::nullopt;
  // The choice is made at compile time because the numeric casts below would not compile for a
  // string.
  if constexpr (std::is_same_v<T, std::string>) {
    return DbValue(*value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return DbValue(static_cast<double>(*value));
  } else {
    return DbValue(static_cast<std::int64_t>(*value));
  }
}

// Used for messages alone; an empty optional reads as "refused" there.
std::string Shown(const std::optional<DbValue>& value) {
  return value ? DbValueText(*value) : std::string("refused");
}

// A restored row comes either through a row object (`FromJson`) or straight into the file
// (`InsertOrReplaceJson`): the same member must give the same column value both ways, or be refused by
// both; the file holds what the row object holds.
TEST(TableMappingJsonTest, BothWaysFromJsonAcceptAndConvertEveryValueAlike) {
  SQLiteConnection db(":memory:");
  db.CreateTable<JsonCaseRow>();
  const TableMapping& mapping = JsonCaseRow::Mapping();
  // Runs on across all cases and columns: the first case uses ids 1 to 4, the second starts at 5.
  // No insert can therefore replace an earlier row.
  int id = 0;
  for (const JsonCase& c : Cases()) {
    const std::vector<std::pair<std::string, std::optional<DbValue>>> columns{{"small", Expected(c.small)},
                                                                              {"wide", Expected(c.wide)},
                                                                              {"ratio", Expected(c.ratio)},
                                                                              {"text", Expected(c.text)}};
    for (const auto& [column, expected] : columns) {
      SCOPED_TRACE(std::string(c.name) + " into " + column + ", expected " + Shown(expected));
      // Builds an object with a single member, such as {"small": 7}, so an acceptance or refusal
      // can be put down to that column.
      const Json member = Json{{column, c.value}};

      // Stays empty if FromJson throws invalid_argument, which is how a refusal is recorded. An
      // exception of another type leaves the loop and fails the test.
      std::optional<DbValue> viaRow;
      JsonCaseRow row;
      try {
        mapping.FromJson(member, &row);
        viaRow = FieldValue(row, column);
      } catch (const std::invalid_argument&) {
      }

      std::optional<DbValue> viaFile;
      std::optional<DbValue> stored;
      Json withKey = member;
      withKey["id"] = ++id;
      try {
        db.InsertOrReplaceJson(mapping, withKey);
        auto back = db.Query<JsonCaseRow>("select * from \"JsonCaseRow\" where \"id\" = ?", {id});
        // If the row is missing, viaFile stays empty and the comparison below fails for a value
        // that should have been accepted.
        if (back.size() == 1) viaFile = FieldValue(back[0], column);
        // Reads the cell without the row mapping, which would otherwise be able to hide a
        // difference in what was stored. The column name is joined into the text because SQL
        // parameters bind values, not identifiers.
        stored = db.ExecuteScalar("select \"" + column + "\" from \"JsonCaseRow\" where \"id\" = ?", {id});
      } catch (const std::invalid_argument&) {
        // This id has not been used before, so a count above zero can come only from the insert
        // that was just refused.
        EXPECT_EQ(db.ExecuteScalar("select count(*) from \"JsonCaseRow\" where \"id\" = ?", {id}),
                  DbValue(std::int64_t{0}))
            << "a refused row was written";
      }

      EXPECT_EQ(viaRow, expected) << "FromJson gave " << Shown(viaRow);
      EXPECT_EQ(viaFile, expected) << "InsertOrReplaceJson gave " << Shown(viaFile);
      EXPECT_EQ(stored, expected) << "the file holds " << Shown(stored);
    }
  }
}

TEST(TableMappingJsonTest, ARefusedValueNamesTheTableAndColumnButNeverShowsASecret) {
  struct SecretRow {
    int id = 0;
    std::string key;
  };
  static const TableMapping mapping = TableMapping::Of<SecretRow>("SecretRow")
                                          .Column("id", &SecretRow::id, columns::PrimaryKey)
                                          .Column("key", &SecretRow::key, columns::Secret)
                                          .Build();
  SQLiteConnection db(":memory:");
  db.CreateTable(mapping);
  SecretRow row;
  // The entries form two pairs, each trying FromJson and then InsertOrReplaceJson: a fraction for
  // the integer id, then a number for the text key. They capture by reference, so they must run
  // while row and db are alive.
  const std::vector<std::function<void()>> refusals{
      [&] {
        mapping.FromJson(Json{{"id", 1.5}}, &row);
      },
      [&] {
        db.InsertOrReplaceJson(mapping, Json{{"id", 1.5}});
      },
      [&] {
        mapping.FromJson(Json{{"key", 987654}}, &row);
      },
      [&] {
        db.InsertOrReplaceJson(mapping, Json{{"key", 987654}});
      },
  };
  int n = 0;
  for (const auto& refuse : refusals) {
    // Counts from 1, so the check below expects the id column for entries 1 and 2 and the key
    // column for 3 and 4.
    SCOPED_TRACE(++n);
    try {
      refuse();
      FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(n <= 2 ? "SecretRow.id" : "SecretRow.key"), std::string::npos) << text;
      // The table and column may be named, but the rejected number must not be repeated in the
      // message.
      EXPECT_EQ(text.find("987654"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace game::data
