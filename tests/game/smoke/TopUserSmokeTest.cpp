// The leaderboard popup over a returning player's home screen, its boards and pictures answered by the
// loopback game service: the stars board with its ten rows and the player's rank, then the combat
// power board.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/smoke/Launch.h"
#include "support/DrawnArt.h"
#include "support/FreshHome.h"
#include "support/GameServiceServer.h"

namespace {

namespace fs = std::filesystem;
using stonewatch::test::Launch;
using stonewatch::test::Shots;

constexpr const char* kPopup = "MainController/PopupTopUser";

// A board of twelve players with scores falling from `top`; every third player has no picture.
std::string Board(int64_t top, int64_t step, const std::string& yourRank) {
  // Index 0 is the top of every board, so Ironwall leads both the stars and the combat power list.
  static const std::vector<std::string> names = {"Ironwall", "Mira",  "Castellan", "Brannoc",
                                                 "Ysolde",   "Tarn",  "Quill",     "Oswin",
                                                 "Hale",     "Vesna", "Rook",      "Ember"};
  static const std::vector<std::string> countries = {"VN", "US", "DE", "BR", "JP", "FR"};
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    // With top 300 and step 7 the points run 300, 293, 286 and so on down to 300 - 7 * 11 = 223.
    // The six countries repeat from the seventh row, so each one appears twice.
    nlohmann::json row = {{"rank", i + 1},
                          {"point", top - step * i},
                          {"userName", names[static_cast<size_t>(i)]},
                          {"date", "2026-03-01"},
                          {"country", countries[static_cast<size_t>(i) % countries.size()]}};
    // Indices 2, 5, 8 and 11, which are ranks 3, 6, 9 and 12, get no fbToken key at all rather
    // than an empty one.
    if (i % 3 != 2) row["fbToken"] = std::to_string(5000 + i);
    list.push_back(row);
  }
  // The player's own rank is sent as text beside the list and need not belong to one of its rows:
  // both ranks used below lie beyond the twelve.
  return nlohmann::json{{"status", 0}, {"list", list}, {"yourRank", yourRank}}.dump();
}

// Waits for a board to be filled: no web request may be pending and the loading sign must exist
// and be hidden. A missing sign counts as not settled. Returns false when this has not come true
// within 10 seconds.
bool Settle(engine::TestHost& host) {
  // One frame runs before the wait, so that work put off to the next frame can start; otherwise an
  // empty request queue could pass for a finished one.
  host.Step();
  const bool done = host.StepUntil(
      [&] {
        engine::GameObject* loading = host.Find(std::string(kPopup) + "/Panel/Boards/PopupLoading");
        return engine::net::PendingRequests() == 0 && loading && !loading->activeInHierarchy();
      },
      10.0);
  // Half a second more lets the screen come to rest for the screenshot; it does not change the
  // result already taken.
  host.Advance(0.5);
  return done;
}

TEST(TopUserSmokeTest, ScreenshotsOfTheLeaderboardFilledByTheService) {
  const fs::path dir = fs::temp_directory_path() / ("stonewatch-topuser-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    ::test::GameServiceServer server;
    // The server is declared before the launch, so it outlives the game that sends it requests,
    // and its answers are set before the game starts.
    server.Configure();
    server.ConfigurePictures();
    server.SetPicture(::test::MakePng(64, 64, 0xC08040FF));
    server.SetBoard(1, Board(300, 7, "42"));
    server.SetBoard(3, Board(2450000, 91000, "1287"));
    Launch launch(dir);
    engine::TestHost& host = launch.host();
    game::shell::ShellTemplates::Register();
    game::data::PlaceholderArt::RegisterTemplates();
    // The instance is kept across scene loads, since the home scene is opened only after this.
    engine::DontDestroyOnLoad(engine::Instantiate(game::data::PlaceholderArt::kGamePrefabsTemplate));
    stonewatch::test::PrepareHome(host);
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host));

    game::shell::MainController::GetInstance()->ShowPopupTopUser();
    ASSERT_TRUE(Settle(host));
    ASSERT_TRUE(host.Get(kPopup)->activeInHierarchy());
    EXPECT_EQ("Ironwall", host.TextOf(std::string(kPopup) + "/Panel/Boards/TabStar/TopCell0/TextUserName"));
    EXPECT_EQ("42", host.TextOf(std::string(kPopup) + "/Panel/Rank/TextRank"));
    EXPECT_TRUE(host.Screenshot((Shots() / "topuser_stars.png").string()));
    stonewatch::test::ExpectDrawnArt(host);

    ASSERT_TRUE(host.Click(std::string(kPopup) + "/Panel/Tabs/ButtonCP"));
    ASSERT_TRUE(Settle(host));
    // The leader's name is the same on both boards, so the rank is what proves the switch: a
    // leftover 42 from the stars board would fail here.
    EXPECT_EQ("1287", host.TextOf(std::string(kPopup) + "/Panel/Rank/TextRank"));
    EXPECT_TRUE(host.Screenshot((Shots() / "topuser_combat_power.png").string()));
    stonewatch::test::ExpectDrawnArt(host);
  }
  fs::remove_all(dir);
}

}  // namespace
