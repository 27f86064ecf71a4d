#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/Request.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using Fields = std::vector<RequestForm::Field>;

constexpr const char* kKey = "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1";

class RequestTest : public stonewatch::test::GameTest {
 protected:
  void SetUp() override { ::setenv(Request::kSigningKeySetting, kKey, 1); }
  void TearDown() override { ::unsetenv(Request::kSigningKeySetting); }
};

TEST_F(RequestTest, TheReferenceIsTheLocalTimeWithTheDayBeforeTheMonth) {
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ("20240503140709", Request::GenReference());
  engine::Clock::SetFixed(data::testing::LocalTime(2025, 12, 31, 23, 59, 58));
  EXPECT_EQ("20253112235958", Request::GenReference());
}

TEST_F(RequestTest, TheSignatureIsUpperCaseHexadecimalSha1) {
  struct Case {
    std::string text;
    std::string mac;
  };
  const std::vector<Case> cases = {
      {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
      {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {"The quick brown fox jumps over the lazy dog", "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.mac, Request::GenMacSignature(c.text)) << c.text;
}

TEST_F(RequestTest, TheScoreFormCarriesItsFieldsInOrderSignedLast) {
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  const RequestForm form = Request::SendTopUser("u-77", 3, 9000000000LL);
  const std::string reference = "20240503140709";
  const std::string mac =
      Request::GenMacSignature(std::string(kKey) + "3" + "9000000000" + "u-77" + reference);
  EXPECT_EQ((Fields{{"userId", "u-77"},
                    {"sessionKey", reference},
                    {"type", "3"},
                    {"point", "9000000000"},
                    {"mac", mac}}),
            form.Fields());
  ASSERT_EQ(40u, mac.size());
  for (char c : mac)
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << mac;
}

TEST_F(RequestTest, TwoFormsOfTheSameSecondShareTheirReference) {
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(Request::SendTopUser("a", 1, 5).Get("sessionKey"),
            Request::SendTopUser("b", 2, 6).Get("sessionKey"));
}

TEST_F(RequestTest, ADifferentKeyGivesADifferentSignature) {
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  const auto first = Request::SendTopUser("u", 1, 10).Get("mac");
  ::setenv(Request::kSigningKeySetting, "Zz3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1", 1);
  EXPECT_NE(first, Request::SendTopUser("u", 1, 10).Get("mac"));
}

TEST_F(RequestTest, ReplacingAFieldKeepsItsPlaceAndANewOneGoesLast) {
  RequestForm form;
  form.Add("userId", "1");
  form.Add("keyName", "");
  form.Add("mac", "M");
  form.Set("keyName", "ItemsDBModel");
  form.Set("extra", "x");
  EXPECT_EQ((Fields{{"userId", "1"}, {"keyName", "ItemsDBModel"}, {"mac", "M"}, {"extra", "x"}}),
            form.Fields());
  EXPECT_EQ(std::nullopt, form.Get("missing"));
}

}  // namespace
}  // namespace game::online
