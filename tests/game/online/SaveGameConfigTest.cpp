#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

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
      {"http://host//", "http://host/GameService/UpUserPointServlet?"},
      {"ftp://host", ""},
      {"file:///etc/passwd", ""},
      {"127.0.0.1:8080", ""},
      {"http://", ""},
  };
  for (const Case& c : cases) {
    if (c.setting) {
      ::setenv(SaveGameConfig::kBaseAddressSetting, c.setting, 1);
    } else {
      ::unsetenv(SaveGameConfig::kBaseAddressSetting);
    }
    EXPECT_EQ(c.endpoint, SaveGameConfig::URL_POST_SCORE()) << (c.setting ? c.setting : "(unset)");
  }
  ::unsetenv(SaveGameConfig::kBaseAddressSetting);
}

}  // namespace
}  // namespace game::online
