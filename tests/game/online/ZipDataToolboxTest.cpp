/*
 * Checks both directions of ZipDataToolbox: a database row or JSON object becomes indented JSON,
 * then packed Base64 text, and a piece is unpacked, parsed and fitted to the columns of a named
 * table or row type. Failures are reported by value, as an empty text when writing and an empty
 * optional when reading. Writer tests unpack the result with StringToolbox, while reader tests
 * mostly pack hand-written JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "game/data/database/CastleDBModel.h"
#include "game/data/database/ItemsDBModel.h"
#include "game/data/database/PlayerQuestData.h"
#include "game/online/ZipDataToolbox.h"
#include "game/services/StringToolbox.h"

namespace game::online {
namespace {

using nlohmann::json;
using services::StringToolbox;

// Packs text without going through the toolbox's writer, so a test can feed the reader layouts and
// faults that the writer would not produce.
std::string Z(const std::string& text) { return StringToolbox::Base64ZipEncodeString(text); }

// leftHero2 and rightHero1 are left unset and are expected as 0 in the packed row. The different
// values 11 and 14 on opposite sides would expose swapped columns.
data::CastleDBModel SomeCastle() {
  data::CastleDBModel castle;
  castle.id = 1;
  castle.level = 7;
  castle.heroes = "3#5";
  castle.equip = 2;
  castle.leftHero1 = 11;
  castle.rightHero2 = 14;
  return castle;
}

TEST(ZipDataToolboxTest, ARowIsPackedAsItsIndentedJsonObjectWithAMemberPerColumn) {
  const std::string piece = ZipDataToolbox::GetZipJsonData(SomeCastle());
  const std::string text = StringToolbox::Base64ZipDecodeString(piece);
  // The layout needs its own check, because the parsed comparison that follows ignores whitespace.
  EXPECT_NE(text.find("\n  \"level\": 7"), std::string::npos) << text;
  EXPECT_EQ(json::parse(text), (json{{"id", 1},
                                     {"level", 7},
                                     {"heroes", "3#5"},
                                     {"equip", 2},
                                     {"leftHero1", 11},
                                     {"leftHero2", 0},
                                     {"rightHero1", 0},
                                     {"rightHero2", 14}}));
  // The piece is plain Base64, so the "#" inside the row's text never reaches the blob's separators.
  EXPECT_EQ(piece.find('#'), std::string::npos);
}

TEST(ZipDataToolboxTest, APackedRowComesBackWithEveryValue) {
  const std::optional<data::CastleDBModel> back =
      ZipDataToolbox::LoadZipJsonData<data::CastleDBModel>(ZipDataToolbox::GetZipJsonData(SomeCastle()));
  ASSERT_TRUE(back);
  const data::CastleDBModel castle = SomeCastle();
  // Comparing through the mapping covers each mapped column, so a column added to the mapping
  // later is compared here too.
  EXPECT_EQ(data::CastleDBModel::Mapping().ToJson(&*back), data::CastleDBModel::Mapping().ToJson(&castle));
}

TEST(ZipDataToolboxTest, ARowThatCannotBeWrittenGivesTheEmptyText) {
  data::PlayerQuestData quest;
  quest.Type = std::string("\xff\xfe", 2);  // not UTF-8
  EXPECT_EQ(ZipDataToolbox::GetZipJsonData(quest), "");
  // The JSON library prints NaN and infinity as null, and the reader turns null in a number column
  // into 0. Giving the empty text keeps such a value from coming back as a real zero.
  EXPECT_EQ(ZipDataToolbox::GetZipJsonData(json{{"money", std::numeric_limits<double>::quiet_NaN()}}), "");
  EXPECT_EQ(ZipDataToolbox::GetZipJsonData(json{{"money", std::numeric_limits<double>::infinity()}}), "");
}

TEST(ZipDataToolboxTest, APieceIsReadInAnyLayoutAndEachMemberTakesItsColumnsKind) {
  // Compact, members in another order, a whole number written with a fraction part, null for a
  // number, a member of no column, and a column left out.
  const std::optional<json> row = ZipDataToolbox::LoadZipJsonData(
      "ItemsDBModel", Z(R"({"numb":3,"id":2.0,"counterID":41,"level":null,"colour":"red"})"));
  ASSERT_TRUE(row);
  EXPECT_EQ(*row, (json{{"counterID", 41}, {"id", 2}, {"level", 0}, {"numb", 3}}));
  // The comparison above cannot show this, since the JSON library treats 2 and 2.0 as equal. The
  // stored kind must be a whole number as well.
  EXPECT_TRUE((*row)["id"].is_number_integer());

  const std::optional<data::ItemsDBModel> item =
      ZipDataToolbox::LoadZipJsonData<data::ItemsDBModel>(Z(R"({"counterID":41,"id":2,"numb":3})"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->counterID, 41);
  EXPECT_EQ(item->numb, 3);
  EXPECT_EQ(item->equip, 0);  // absent: the row's default
}

TEST(ZipDataToolboxTest, APieceThatDoesNotDecodeParseOrMapGivesNothing) {
  struct Case {
    const char* name;
    std::string keyType;
    std::string piece;
  };
  // The cut piece keeps 12 characters, three full Base64 groups or 9 bytes, so it is the unpacking
  // that has to notice the missing rest. In the later cases one unfit member rejects the whole
  // row: 1.5 is refused, although 2.0 is accepted as 2.
  const Case cases[] = {
      {"empty piece", "ItemsDBModel", ""},
      {"unknown table", "NoSuchModel", Z(R"({"counterID":1})")},
      {"not packed text", "ItemsDBModel", "this is not base64!"},
      {"a packed stream cut short", "ItemsDBModel", Z(R"({"counterID":1,"id":2})").substr(0, 12)},
      {"packed text that is not JSON", "ItemsDBModel", Z("counterID=1")},
      {"a JSON array", "ItemsDBModel", Z(R"([{"counterID":1}])")},
      {"a JSON number", "ItemsDBModel", Z("12")},
      {"text in a number column", "ItemsDBModel", Z(R"({"counterID":"one"})")},
      {"a fraction in a whole-number column", "ItemsDBModel", Z(R"({"counterID":1.5})")},
      {"a number in a text column", "CastleDBModel", Z(R"({"id":1,"heroes":35})")},
      {"a boolean", "ItemsDBModel", Z(R"({"counterID":true})")},
      {"an object as a value", "ItemsDBModel", Z(R"({"counterID":{"n":1}})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ZipDataToolbox::LoadZipJsonData(c.keyType, c.piece));
  }
  // The typed overload must pass the failure on instead of returning a row filled with defaults.
  EXPECT_FALSE(ZipDataToolbox::LoadZipJsonData<data::ItemsDBModel>(Z(R"({"counterID":"one"})")));
}

}  // namespace
}  // namespace game::online
