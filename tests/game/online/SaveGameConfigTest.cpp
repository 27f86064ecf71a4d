/*
 * Checks how two environment settings, the base address and the signing key, decide whether the
 * online service may be used and where its requests go. An accepted address is joined to a fixed
 * path for each endpoint, while a missing or refused one turns the endpoints into empty text.
 * OfflineReason puts the cause into words and IsConfigured agrees with it. The settings belong to
 * the whole process and their changes take effect on the next call, so the tests must clear them
 * when they finish.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "game/online/Request.h"
#include "game/online/SaveGameConfig.h"

namespace game::online {
namespace {

TEST(SaveGameConfigTest, TheScoreEndpointFollowsTheBaseAddressSetting) {
  struct Case {
    const char* setting;  // null: not set
    std::string endpoint;
  };
  const std::vector<Case> cases = {
      {nullptr, ""},
      {"", ""},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/GameService/UpUserPointServlet?"},
      {"https://scores.example/", "https://scores.example/GameService/UpUserPointServlet?"},
      {"https://host//", "https://host/GameService/UpUserPointServlet?"},
      {"http://localhost:9000/", "http://localhost:9000/GameService/UpUserPointServlet?"},
      {"http://host//", ""},
      {"ftp://host", ""},
      {"file:///etc/passwd", ""},
      {"127.0.0.1:8080", ""},
      {"http://", ""},
  };
  for (const Case& c : cases) {
    // setenv needs a real string, so null takes the other branch. Unset and set-but-empty are
    // separate inputs that must give the same empty endpoint.
    if (c.setting) {
      ::setenv(SaveGameConfig::kBaseAddressSetting, c.setting, 1);
    } else {
      ::unsetenv(SaveGameConfig::kBaseAddressSetting);
    }
    EXPECT_EQ(c.endpoint, SaveGameConfig::URL_POST_SCORE()) << (c.setting ? c.setting : "(unset)");
  }
  ::unsetenv(SaveGameConfig::kBaseAddressSetting);
}

constexpr const char* kKey = "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC1";

// Sets or clears (null) one environment setting.
void Put(const char* name, const char* value) {
  if (value) {
    ::setenv(name, value, 1);
  } else {
    ::unsetenv(name);
  }
}

class SaveGameConfigSettingsTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends the test early, so a setting cannot leak into the next test of
  // the process.
  void TearDown() override {
    ::unsetenv(SaveGameConfig::kBaseAddressSetting);
    ::unsetenv(Request::kSigningKeySetting);
  }
};

TEST_F(SaveGameConfigSettingsTest, EveryEndpointIsTheBaseAddressFollowedByItsPath) {
  struct Case {
    const char* name;
    // A pointer to the static function, not its result, because the address must be built again
    // after each change of the setting.
    std::string (*url)();
    std::string path;
  };
  const std::vector<Case> cases = {
      {"log-in", &SaveGameConfig::URL_LOGIN, "/GameService/LoginServlet?"},
      {"read", &SaveGameConfig::URL_GET_CONFIG, "/GameService/GetConfigServlet?"},
      {"write", &SaveGameConfig::URL_SET_CONFIG, "/GameService/SetConfigServlet?"},
      {"score", &SaveGameConfig::URL_POST_SCORE, "/GameService/UpUserPointServlet?"},
      {"leaderboard", &SaveGameConfig::URL_GET_TOP_USER, "/GameService/GetTopUserServlet?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::setenv(SaveGameConfig::kBaseAddressSetting, "https://games.example/", 1);
    // The setting ends in a slash and the path begins with one; the result must hold a single
    // slash between them.
    EXPECT_EQ("https://games.example" + c.path, c.url());
    ::setenv(SaveGameConfig::kBaseAddressSetting, "http://[::1]:8123", 1);
    // The IPv6 loopback counts as this machine, so plain http is accepted; its brackets and port
    // must survive unchanged.
    EXPECT_EQ("http://[::1]:8123" + c.path, c.url());
    ::setenv(SaveGameConfig::kBaseAddressSetting, "http://games.example", 1);
    EXPECT_EQ("", c.url());
    ::unsetenv(SaveGameConfig::kBaseAddressSetting);
    EXPECT_EQ("", c.url());
  }
  EXPECT_EQ(1, SaveGameConfig::deviceType);
}

TEST_F(SaveGameConfigSettingsTest, TheServiceIsUsableOnlyWithASafeAddressAndASigningKey) {
  enum class Reason { None, NoAddress, Refused, NoKey, BadKey };
  struct Case {
    const char* address;  // null: not set
    const char* key;      // null: not set
    Reason reason;
  };
  const std::vector<Case> cases = {
      {nullptr, kKey, Reason::NoAddress},
      {"", kKey, Reason::NoAddress},
      {"https://games.example", kKey, Reason::None},
      {"HTTPS://Games.Example/api/", kKey, Reason::None},
      {"http://127.0.0.1:8080", kKey, Reason::None},
      {"http://localhost", kKey, Reason::None},
      {"http://LOCALHOST:81/", kKey, Reason::None},
      {"http://[::1]:8080", kKey, Reason::None},
      {"http://games.example", kKey, Reason::Refused},
      {"http://10.0.0.7:8080", kKey, Reason::Refused},
      {"http://localhost.games.example", kKey, Reason::Refused},
      {"http://127.0.0.1@games.example/", kKey, Reason::Refused},
      {"http://[::2]:8080", kKey, Reason::Refused},
      {"ftp://games.example", kKey, Reason::Refused},
      {"https://", kKey, Reason::Refused},
      {"https://games.example/?debug=1", kKey, Reason::Refused},
      {"https://games example", kKey, Reason::Refused},
      {"games.example", kKey, Reason::Refused},
      {"https://games.example", nullptr, Reason::NoKey},
      {"https://games.example", "", Reason::NoKey},
      {"https://games.example", "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC", Reason::BadKey},
      {"https://games.example", "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9bC12", Reason::BadKey},
      {"https://games.example", "Ab3dE5gH7jK9mN1pQ3sT5vW7yZ9b-1", Reason::BadKey},
      // The address is told first: it is the first thing a deployment sets.
      {nullptr, nullptr, Reason::NoAddress},
      {"http://games.example", nullptr, Reason::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address ? c.address : "(unset)") + " / " + (c.key ? c.key : "(unset)"));
    Put(SaveGameConfig::kBaseAddressSetting, c.address);
    Put(Request::kSigningKeySetting, c.key);
    const std::string reason = SaveGameConfig::OfflineReason();
    // Ties the two answers together: the service is configured exactly when there is no reason to
    // be offline.
    EXPECT_EQ(c.reason == Reason::None, SaveGameConfig::IsConfigured());
    switch (c.reason) {
      case Reason::None:
        EXPECT_EQ("", reason);
        break;
      case Reason::NoAddress:
        EXPECT_EQ("Offline: no game-service address is set.", reason);
        break;
      case Reason::Refused:
        EXPECT_EQ("Offline: the game-service address is refused (it must be https, or http to this machine).",
                  reason);
        // A refused address must not be handed out either, or a caller that skips IsConfigured
        // could still send to it.
        EXPECT_EQ("", SaveGameConfig::BaseAddress());
        break;
      case Reason::NoKey:
        EXPECT_EQ("Offline: no game-service signing key is set.", reason);
        break;
      case Reason::BadKey:
        EXPECT_EQ("Offline: the game-service signing key is not 30 letters and digits.", reason);
        // The message reaches people, so it must not repeat the rejected key. The rows with this
        // reason all hold a non-null key, which find requires.
        EXPECT_EQ(std::string::npos, reason.find(c.key));
        break;
    }
  }
}

TEST_F(SaveGameConfigSettingsTest, ARefusedAddressIsLoggedOnceHoweverOftenTheGameAsks) {
  ::setenv(SaveGameConfig::kBaseAddressSetting, "https://games.example", 1);
  ::setenv(Request::kSigningKeySetting, kKey, 1);
  // Starts from an accepted address, so that the refused one below is a change of setting.
  ASSERT_TRUE(SaveGameConfig::IsConfigured());

  ::setenv(SaveGameConfig::kBaseAddressSetting, "http://games.example", 1);
  testing::internal::CaptureStderr();
  // Five rounds of three calls ask fifteen times, through different functions, and together may
  // log a single refusal.
  for (int attempt = 0; attempt < 5; ++attempt) {
    EXPECT_FALSE(SaveGameConfig::IsConfigured());
    EXPECT_EQ("", SaveGameConfig::URL_SET_CONFIG());
    EXPECT_EQ("", SaveGameConfig::URL_LOGIN());
  }
  const std::string log = testing::internal::GetCapturedStderr();
  size_t lines = 0;
  // Counts occurrences of the word and not of lines, moving one character past each match; a log
  // message that used the word twice would count as two.
  for (size_t at = log.find("refused"); at != std::string::npos; at = log.find("refused", at + 1)) ++lines;
  EXPECT_EQ(1u, lines) << log;
  EXPECT_EQ(std::string::npos, log.find(kKey));
}

}  // namespace
}  // namespace game::online
