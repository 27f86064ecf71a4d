/*
 * Pins down the forms built for the online service: which fields they hold, in what order, and
 * which text their mac signs. The tests set global state first (the fixed clock, the signing key
 * in the environment, the stored push token, the device double) and then call a Request builder,
 * which reads that state as it builds. Because the clock is fixed, the time-based reference can be
 * written out as plain text. Expected macs come from published SHA-1 digests, from the signing
 * function itself, or from a separate hash helper, depending on what the test wants to prove.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "game/data/database/DatabaseTestSupport.h"
#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"
#include "game/services/PlayerPreferDefined.h"
#include "platform/DeviceDouble.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

namespace game::online {
namespace {

using Fields = std::vector<RequestForm::Field>;

// Thirty letters and digits, the shape that SaveGameConfig demands of a signing key.
constexpr const char* kKey = "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1";

class RequestTest : public stonewatch::test::GameTest {
 protected:
  // The last argument, 1, overwrites a key already present in the environment, so a developer's
  // own setting cannot change the expected macs.
  void SetUp() override { ::setenv(Request::kSigningKeySetting, kKey, 1); }
  void TearDown() override { ::unsetenv(Request::kSigningKeySetting); }
};

TEST_F(RequestTest, TheReferenceIsTheLocalTimeWithTheDayBeforeTheMonth) {
  // LocalTime takes the month (3) before the day (5), while the text has them the other way round:
  // 2024, 05, 03, 14, 07, 09. The two numbers must differ, or a swapped order would go unnoticed.
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ("20240503140709", Request::GenReference());
  engine::Clock::SetFixed(data::testing::LocalTime(2025, 12, 31, 23, 59, 58));
  EXPECT_EQ("20253112235958", Request::GenReference());
  // Midnight on a one-digit day and month shows that all parts after the year are padded to two
  // digits, which keeps the reference at 14 characters.
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 1, 9, 0, 0, 0));
  EXPECT_EQ("20240901000000", Request::GenReference());
}

TEST_F(RequestTest, TheSignatureIsUpperCaseHexadecimalSha1) {
  struct Case {
    std::string text;
    std::string mac;
  };
  // SHA-1 gives the same digest everywhere, so the expected values can be literals. Empty text has
  // a digest too, so signing nothing still yields 40 characters and not an empty mac.
  const std::vector<Case> cases = {
      {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
      {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {"The quick brown fox jumps over the lazy dog", "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.mac, Request::GenMacSignature(c.text)) << c.text;
}

TEST_F(RequestTest, TheScoreFormCarriesItsFieldsInOrderSignedLast) {
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  // Nine billion does not fit in 32 bits (the unsigned limit is 4294967295), so a point value
  // narrowed on its way into the form would show up here.
  const RequestForm form = Request::SendTopUser("u-77", 3, 9000000000LL);
  const std::string reference = "20240503140709";
  // The signed text runs key, type, point, user id, reference, without separators, and so differs
  // from the order of the fields. This mac uses the same function as the builder, so it checks
  // what is signed and not the hashing.
  const std::string mac =
      Request::GenMacSignature(std::string(kKey) + "3" + "9000000000" + "u-77" + reference);
  EXPECT_EQ((Fields{{"userId", "u-77"},
                    {"sessionKey", reference},
                    {"type", "3"},
                    {"point", "9000000000"},
                    {"mac", mac}}),
            form.Fields());
  ASSERT_EQ(40u, mac.size());
  // The cast matters because std::isdigit has undefined behaviour for negative values, which a
  // plain char can hold.
  for (char c : mac)
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << mac;
}

TEST_F(RequestTest, TwoFormsOfTheSameSecondShareTheirReference) {
  // User, type and point all differ between the two forms, so an equal reference shows that it
  // depends on the clock alone.
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(Request::SendTopUser("a", 1, 5).Get("sessionKey"),
            Request::SendTopUser("b", 2, 6).Get("sessionKey"));
}

TEST_F(RequestTest, ADifferentKeyGivesADifferentSignature) {
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  // Taken before the key changes. With the clock fixed and the arguments repeated, the key is the
  // one thing that differs between the two macs.
  const auto first = Request::SendTopUser("u", 1, 10).Get("mac");
  ::setenv(Request::kSigningKeySetting, "Zz3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1", 1);
  EXPECT_NE(first, Request::SendTopUser("u", 1, 10).Get("mac"));
}

TEST_F(RequestTest, ReplacingAFieldKeepsItsPlaceAndANewOneGoesLast) {
  RequestForm form;
  form.Add("userId", "1");
  form.Add("keyName", "");
  form.Add("mac", "M");
  // The field exists, so its value is replaced in second place; "extra" on the next line does not
  // exist yet and is appended after the mac.
  form.Set("keyName", "ItemsDBModel");
  form.Set("extra", "x");
  EXPECT_EQ((Fields{{"userId", "1"}, {"keyName", "ItemsDBModel"}, {"mac", "M"}, {"extra", "x"}}),
            form.Fields());
  // An absent field gives nullopt and not empty text, so it can be told apart from a field that
  // was added with an empty value.
  EXPECT_EQ(std::nullopt, form.Get("missing"));
}

// The reference of 5 March 2024, 14:07:09 local time: year, day, month, hour, minute, second.
constexpr const char* kReference = "20240503140709";

// Returns true for empty text, so a caller that needs a real mac must check the length as well.
bool IsUpperHex(const std::string& text) {
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) return false;
  return true;
}

// A device whose app version the forms must carry.
void UseDevice(const std::string& version) {
  // The version has to be written before the move, because the local pointer is empty once Device
  // has taken ownership.
  auto device = std::make_unique<platform::DeviceDouble>();
  device->version = version;
  platform::Device::Set(std::move(device));
}

// Every builder's form, field by field; each mac is computed apart from the builders.
TEST_F(RequestTest, EachFormCarriesItsFieldsInOrderWithItsMacLast) {
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9));
  UseDevice("3.1.4");
  engine::PlayerPrefs::SetString(services::PlayerPreferDefined::PushToken, "push-abc");
  const std::string k = kKey;
  const std::string r = kReference;
  // The bytes are escaped so the name does not depend on the encoding of this source. A hex escape
  // swallows all hex digits that follow it; the letter n ends it here, but a letter from a to f
  // would not.
  const std::string utf8Name = "Nguy\xE1\xBB\x85n V\xC4\x83n \xE2\x9C\x93";
  struct Case {
    const char* name;
    std::function<RequestForm()> build;
    Fields fields;
  };
  // The macs show how little some forms sign: a log-in covers the token and the reference but not
  // the name, device type, push token or version, and a read covers the table name but not the
  // user id.
  const std::vector<Case> cases = {
      {"log-in",
       [] { return Request::Login("1234567890", "Anna", SaveGameConfig::deviceType); },
       {{"fbToken", "1234567890"},
        {"deviceName", "Anna"},
        {"deviceType", "1"},
        {"pushToken", "push-abc"},
        {"sessionKey", r},
        {"version", "3.1.4"},
        {"mac", test::Sha1Hex(k + "1234567890" + r)}}},
      {"log-in of a platform account with a UTF-8 name",
       [&] { return Request::Login("g108", utf8Name, SaveGameConfig::deviceType); },
       {{"fbToken", "g108"},
        {"deviceName", utf8Name},
        {"deviceType", "1"},
        {"pushToken", "push-abc"},
        {"sessionKey", r},
        {"version", "3.1.4"},
        {"mac", test::Sha1Hex(k + "g108" + r)}}},
      // A name that is not valid UTF-8 is still sent as it is, never dropped.
      {"log-in with a damaged name",
       [] { return Request::Login("fb", "Bo\xFF", 7); },
       {{"fbToken", "fb"},
        {"deviceName", "Bo\xFF"},
        {"deviceType", "7"},
        {"pushToken", "push-abc"},
        {"sessionKey", r},
        {"version", "3.1.4"},
        {"mac", test::Sha1Hex(k + "fb" + r)}}},
      {"read",
       [] { return Request::GetConfig("1001", "ItemsDBModel"); },
       {{"userId", "1001"},
        {"keyName", "ItemsDBModel"},
        {"sessionKey", r},
        {"mac", test::Sha1Hex(k + "ItemsDBModel" + r)}}},
      {"write",
       [] { return Request::SetConfig("1001", "ItemsDBModel", "eJzLSM3JyQcABiwCFQ=="); },
       {{"userId", "1001"},
        {"keyName", "ItemsDBModel"},
        {"keyData", "eJzLSM3JyQcABiwCFQ=="},
        {"sessionKey", r},
        {"mac", test::Sha1Hex(k + "ItemsDBModel" + "eJzLSM3JyQcABiwCFQ==" + "1001" + r)}}},
      // The game signs a write over an empty name and data and fills them in afterwards: each keeps
      // its place and the mac stays the one over the key, the user id and the reference.
      {"write as the game sends it",
       [] {
         RequestForm form = Request::SetConfig("1001", "", "");
         form.Set("keyName", "CastleDBModel");
         form.Set("keyData", "blob");
         return form;
       },
       {{"userId", "1001"},
        {"keyName", "CastleDBModel"},
        {"keyData", "blob"},
        {"sessionKey", r},
        {"mac", test::Sha1Hex(k + "1001" + r)}}},
      {"leaderboard",
       [] { return Request::GetTopUser("1001", 2); },
       {{"userId", "1001"},
        {"deviceType", "1"},
        {"type", "2"},
        {"sessionKey", r},
        {"mac", test::Sha1Hex(k + "2" + r)}}},
      // A player who never logged in reads the board as "-1"; the mac still covers the type alone.
      {"leaderboard without an account",
       [] { return Request::GetTopUser("", 3); },
       {{"userId", "-1"},
        {"deviceType", "1"},
        {"type", "3"},
        {"sessionKey", r},
        {"mac", test::Sha1Hex(k + "3" + r)}}},
      {"score",
       [] { return Request::SendTopUser("1001", 1, -5); },
       {{"userId", "1001"},
        {"sessionKey", r},
        {"type", "1"},
        {"point", "-5"},
        {"mac", test::Sha1Hex(k + "1" + "-5" + "1001" + r)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RequestForm form = c.build();
    EXPECT_EQ(c.fields, form.Fields());
    const std::string mac = form.Fields().back().second;
    EXPECT_EQ("mac", form.Fields().back().first);
    // Needed beside IsUpperHex, which would accept an empty mac.
    EXPECT_EQ(40u, mac.size());
    EXPECT_TRUE(IsUpperHex(mac)) << mac;
    // The signing key itself never travels.
    for (const auto& field : form.Fields())
      EXPECT_EQ(std::string::npos, field.second.find(kKey)) << field.first;
  }
}

TEST_F(RequestTest, TheLogInCarriesTheStoredPushTokenOrNothing) {
  struct Case {
    const char* name;
    std::function<void()> store;
    std::string pushToken;
  };
  // The order matters: "removed" deletes the token that "stored" has just written, and "never
  // stored" must run before there is one.
  const std::vector<Case> cases = {
      {"never stored", [] {}, ""},
      {"stored", [] { engine::PlayerPrefs::SetString(services::PlayerPreferDefined::PushToken, "tok-1"); },
       "tok-1"},
      {"removed", [] { engine::PlayerPrefs::DeleteKey(services::PlayerPreferDefined::PushToken); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.store();
    EXPECT_EQ(c.pushToken, Request::Login("fb", "Anna", 1).Get("pushToken"));
  }
}

TEST_F(RequestTest, FormsOfOneSecondShareTheReferenceAndTheNextSecondTakesANewOne) {
  // Both 100 ms and, further down, 900 ms past the second must give 09, so the reference cuts the
  // fraction off; rounding would turn 9.9 seconds into 10.
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9) + std::chrono::milliseconds(100));
  const std::vector<std::function<RequestForm()>> builders = {
      [] { return Request::Login("fb", "Anna", 1); },
      [] { return Request::GetConfig("1001", "ItemsDBModel"); },
      [] { return Request::SetConfig("1001", "ItemsDBModel", "x"); },
      [] { return Request::GetTopUser("1001", 1); },
      [] { return Request::SendTopUser("1001", 1, 2); },
  };
  for (const auto& build : builders) EXPECT_EQ(kReference, build().Get("sessionKey"));
  engine::Clock::SetFixed(data::testing::LocalTime(2024, 3, 5, 14, 7, 9) + std::chrono::milliseconds(900));
  EXPECT_EQ(kReference, Request::GetConfig("1001", "ItemsDBModel").Get("sessionKey"));
  // Moves the clock from 14:07:09.9 to 14:07:10.9, so the forms built from here on end in 10.
  engine::Clock::Advance(std::chrono::seconds(1));
  for (const auto& build : builders) EXPECT_EQ("20240503140710", build().Get("sessionKey"));
}

TEST_F(RequestTest, NoSigningKeyIsBuiltIn) {
  ::unsetenv(Request::kSigningKeySetting);
  // SetUp has put a key in place, so it had to be removed first; without the setting the result is
  // empty text and not some default.
  EXPECT_EQ("", Request::MAC_Key());
  ::setenv(Request::kSigningKeySetting, kKey, 1);
  // The new value is seen at once, so the key is looked up again after a change and not kept from
  // the call before.
  EXPECT_EQ(kKey, Request::MAC_Key());
}

}  // namespace
}  // namespace game::online
