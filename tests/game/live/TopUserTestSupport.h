#pragma once

// The leaderboard popup as the app-wide controller opens it, on the shipped content, with the loopback
// game service answering the boards and the pictures, and a device that reaches the network.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/assets/PlaceholderArt.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/live/PopupTopUserUI.h"
#include "game/live/TopCellUI.h"
#include "game/live/TopUserScreens.h"
#include "game/live/TopUserTypeUI.h"
#include "game/online/SaveGameController.h"
#include "game/online/TopUserManager.h"
#include "game/shell/app/MainController.h"
#include "platform/Device.h"
#include "platform/DeviceDouble.h"
#include "support/FreshHome.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

// Its own namespace: the other live tests of this program name their paths alike.
namespace game::live::topuser {

inline const std::string kPopup = "MainController/PopupTopUser";
inline const std::string kPanel = kPopup + "/Panel";
inline const std::string kLoading = kPanel + "/Boards/PopupLoading";
inline const std::string kRankLabel = kPanel + "/Rank/TextRank";
inline const std::string kAlertContent = "MainController/PopupAlert/Panel/TextContent";
inline const std::string kAlertTitle = "MainController/PopupAlert/Panel/TextTitle";
inline constexpr const char* kTopUserPath = "/GameService/GetTopUserServlet";

inline std::string TabPath(TopUserType type) { return kPanel + "/Boards/" + TopUserScreens::TabName(type); }
inline std::string ButtonPath(TopUserType type) {
  return kPanel + "/Tabs/" + TopUserScreens::ButtonName(type);
}
inline std::string CellPath(TopUserType type, int k) {
  return TabPath(type) + "/TopCell" + std::to_string(k);
}

/// Row `rank` of a board as the service sends it; its social-network id is 1000 + rank.
inline nlohmann::json Row(int rank, int64_t point) {
  return {{"rank", rank},
          {"point", point},
          {"userName", "Player " + std::to_string(rank)},
          {"fbToken", std::to_string(1000 + rank)},
          {"date", "2026-03-01"},
          {"country", "VN"}};
}

/// A board of `rows` rows, scores falling from `top`, with the player's rank when `yourRank` is set.
inline std::string Board(int rows, int64_t top, const std::string& yourRank = "") {
  nlohmann::json list = nlohmann::json::array();
  for (int r = 1; r <= rows; ++r) list.push_back(Row(r, top - 10 * (r - 1)));
  nlohmann::json answer = {{"status", 0}, {"list", list}};
  if (!yourRank.empty()) answer["yourRank"] = yourRank;
  return answer.dump();
}

class TopUserFixture : public stonewatch::test::GameTest {
 public:
  TopUserFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    server_.Configure();
    server_.ConfigurePictures();
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    data::GameDataManager::GetInstance();
    data::PlaceholderArt::RegisterTemplates();
    engine::DontDestroyOnLoad(engine::Instantiate(data::PlaceholderArt::kGamePrefabsTemplate));
    stonewatch::test::PrepareHome(host());
    online::SaveGameController::PlayerSave = {};
    // The popup opens over the home screen of a player at zone 2, stage 3.
    ASSERT_NE(nullptr, stonewatch::test::OpenFreshHome(host()));
    server_.SetBoard(1, Board(8, 300, "12"));
    server_.SetBoard(2, Board(8, 90, "34"));
    server_.SetBoard(3, Board(8, 500000, "56"));
  }
  void TearDown() override {
    online::SaveGameController::PlayerSave = {};
    engine::net::WebRequest::SetDefaultTimeout(0.0);
  }

  engine::TestHost& host() { return bed_.host(); }
  static data::PlayerDataModel& player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  static shell::MainController& app() { return *shell::MainController::GetInstance(); }

  /// Opens the popup as the app-wide controller does and waits until every board it asked for and
  /// every picture has come.
  engine::GameObject* Open() {
    app().ShowPopupTopUser();
    Settle();
    return host().Find(kPopup);
  }
  /// Closes the popup with its close button.
  void Close() {
    EXPECT_TRUE(host().Click(kPanel + "/ButtonClose"));
    host().Advance(0.6);
  }
  /// Shows the tab of `type` with its button and waits for what it asked.
  void ShowTab(TopUserType type) {
    EXPECT_TRUE(host().Click(ButtonPath(type)));
    Settle();
  }
  /// Steps until no request is in flight and the overlay has gone.
  void Settle() {
    host().Step();
    EXPECT_TRUE(
        host().StepUntil([&] { return engine::net::PendingRequests() == 0 && !Active(kLoading); }, 10.0));
    host().Advance(0.3);
  }

  /// The board reads the service received for `type`.
  int Fetches(TopUserType type) {
    const auto posts = server_.PostsTo(kTopUserPath);
    return static_cast<int>(std::count_if(posts.begin(), posts.end(), [&](const ::test::ServicePost& post) {
      return post.Field("type") == std::to_string(static_cast<int>(type));
    }));
  }
  TopUserTypeUI& Tab(TopUserType type) { return *host().Get(TabPath(type))->GetComponent<TopUserTypeUI>(); }
  int ShownCells(TopUserType type) {
    int shown = 0;
    for (int k = 0; k < TopUserScreens::kCellsPerTab; ++k) shown += Active(CellPath(type, k)) ? 1 : 0;
    return shown;
  }
  bool Active(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }
  /// True when the alert shows the leaderboard's error with an empty title.
  bool ErrorAlertShown() {
    if (!Active("MainController/PopupAlert")) return false;
    std::string content = host().TextOf(kAlertContent);
    std::replace(content.begin(), content.end(), '\n', ' ');
    return content == TopUserTypeUI::kErrorText && host().TextOf(kAlertTitle).empty();
  }
  void CloseAlert() {
    if (engine::GameObject* alert = host().Find("MainController/PopupAlert")) alert->SetActive(false);
  }

  data::testing::HubTestBed bed_;
  ::test::GameServiceServer server_;
  platform::DeviceDouble* device_ = nullptr;
};

}  // namespace game::live::topuser
