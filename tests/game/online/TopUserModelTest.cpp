/*
 * Feeds parsed JSON answers to PasterData and checks the row afterwards: numbers are taken from
 * JSON numbers or from digits in text, absent keys change nothing, and a bad answer throws
 * TopUserParseError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/online/TopUserModel.h"

namespace game::online {
namespace {

TEST(TopUserModelTest, EveryAnswerKeyFillsItsFieldFromTextOrNumber) {
  TopUserModel row;
  // The key country lands in location, and the unknown key other raises no error. 9000000000 does
  // not fit in 32 bits, so point must stay a 64-bit field.
  row.PasterData(nlohmann::json::parse(R"({"rank": "3", "point": 9000000000, "userName": "Ann",
      "fbToken": "fb1", "date": "2024-03-05", "country": "VN", "other": 1})"));
  EXPECT_EQ(3, row.rank);
  EXPECT_EQ(9000000000LL, row.point);
  EXPECT_EQ("Ann", row.userName);
  EXPECT_EQ("fb1", row.fbToken);
  EXPECT_EQ("2024-03-05", row.date);
  EXPECT_EQ("VN", row.location);
}

TEST(TopUserModelTest, AbsentKeysLeaveTheirFieldsAsTheyWere) {
  TopUserModel row;
  row.rank = 8;
  row.point = 40;
  row.userName = "old";
  row.location = "FR";
  row.PasterData(nlohmann::json::parse(R"({"point": " 41 ", "fbToken": 12})"));
  EXPECT_EQ(8, row.rank);
  EXPECT_EQ(41, row.point);
  EXPECT_EQ("old", row.userName);
  EXPECT_EQ("12", row.fbToken);
  EXPECT_EQ("FR", row.location);
}

TEST(TopUserModelTest, ARankOrPointThatIsNotAWholeNumberIsAParseError) {
  const std::vector<std::string> answers = {
      R"({"rank": "first"})",
      R"({"rank": ""})",
      R"({"point": "12.5"})",
      R"({"point": 12.5})",
      R"({"point": "99999999999999999999"})",
      R"({"rank": null})",
      R"({"point": "7x"})",
      R"([1, 2])",
  };
  // Each text is valid JSON, so the throw comes from PasterData. A null rank is an error, unlike
  // an absent one.
  for (const std::string& answer : answers) {
    TopUserModel row;
    EXPECT_THROW(row.PasterData(nlohmann::json::parse(answer)), TopUserParseError) << answer;
  }
}

}  // namespace
}  // namespace game::online
