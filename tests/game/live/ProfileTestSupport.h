#pragma once

// The profile card and popup on the shipped content: the app-wide controller and its popups, the kept
// online-services object pointed at a loopback game service, scripted social-network and platform
// sign-ins, a settable device and recorded analytics. The shell's calls of the download of all tables
// are recorded (the restart is not made: no start-up scene here).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStageManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/live/ProfileScreens.h"
#include "game/live/UserDetailUI.h"
#include "game/online/OnlineServices.h"
#include "game/online/SaveGameConfig.h"
#include "game/online/SaveGameController.h"
#include "game/online/SaveGameManager.h"
#include "game/shell/app/MainController.h"
#include "platform/AnalyticsDouble.h"
#include "platform/DeviceDouble.h"
#include "platform/PlatformSignInDouble.h"
#include "platform/SocialNetworkDouble.h"
#include "support/FreshHome.h"
#include "support/GameServiceServer.h"
#include "support/GameTest.h"

namespace game::live::test {

inline const std::string kProfilePopup = "MainController/PopupProfile";
inline const std::string kProfileCard = kProfilePopup + "/Panel/UserDetail";
inline const std::string kConfirmAccount = kProfileCard + "/PopupConfirmAccount";
inline const std::string kProfileCardWarning = kProfileCard + "/TextWarning";
inline const std::string kStatistics = kProfilePopup + "/Panel/Statistics";
inline const std::string kAppConfirm = "MainController/PopupConfirm";

class ProfileFixture : public stonewatch::test::GameTest {
 public:
  ProfileFixture() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    auto device = std::make_unique<platform::DeviceDouble>();
    device_ = device.get();
    platform::Device::Set(std::move(device));
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    auto social = std::make_unique<platform::SocialNetworkDouble>();
    social_ = social.get();
    social_->initialized = true;
    platform::SocialNetwork::Set(std::move(social));
    auto signIn = std::make_unique<platform::PlatformSignInDouble>();
    signIn_ = signIn.get();
    platform::PlatformSignIn::Set(std::move(signIn));
    server_.Configure();
    engine::net::WebRequest::SetDefaultTimeout(2.0);

    data::GameDataManager::GetInstance();
    stonewatch::test::PrepareHome(host());
    data::PlayerManager* players = data::PlayerManager::GetInstance();
    if (!players->_playerSaveLoginDBModel) players->GetPlayerData();
    online::OnlineServices::Make();
    auto& screens = online::SaveGameController::screens;
    screens.ShowPopupLoading = [](bool show) {
      shell::MainController::GetInstance()->ShowPopupLoading(show);
    };
    screens.ShowAlert = [this](const std::string& title, const std::string& content) {
      alerts_.push_back(content);
      shell::MainController::GetInstance()->ShowAlert(title, content);
    };
    screens.goToScecen = [this](const std::string& scene) { scenes_.push_back(scene); };
    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
    host().Step();
  }
  void TearDown() override {
    engine::net::WebRequest::SetDefaultTimeout(0.0);
    platform::PlatformSignIn::Set(nullptr);
    platform::SocialNetwork::Set(nullptr);
    platform::Analytics::Set(nullptr);
    platform::Device::Set(nullptr);
  }

  engine::TestHost& host() { return bed_.host(); }
  static data::PlayerManager& players() { return *data::PlayerManager::GetInstance(); }
  static data::PlayerDataModel& player() { return *players()._playerdata; }
  static data::PlayerSaveLoginDBModel& loginRow() { return *players()._playerSaveLoginDBModel; }
  static shell::MainController& app() { return *shell::MainController::GetInstance(); }

  /// The log-in row of a player logged in to the game service with `fbId`.
  static void LoggedIn(const std::string& fbId = "10001", const std::string& userName = "Ann") {
    data::PlayerSaveLoginDBModel& row = loginRow();
    row.login = 1;
    row.fbId = fbId;
    row.userName = userName;
    row.userId = "u-1";
    row.sessionKey = "session-1";
    players().SavePlayerSaveLoginDBModel();
  }

  /// Points the game nowhere: no game-service address, as a build without one has it.
  void Unconfigure() {
    ::unsetenv(online::SaveGameConfig::kBaseAddressSetting);
    ASSERT_FALSE(online::SaveGameConfig::IsConfigured());
  }

  /// A card of the profile's size on the test's own canvas, shown and started.
  UserDetailUI* Card(bool onTopUser) {
    UserDetailUI* card = ProfileScreens::BuildCard(canvas_->transform(), {940, 700}, onTopUser);
    host().Step();
    return card;
  }

  /// The profile popup as the app-wide controller opens it, past its show animation.
  engine::GameObject* OpenProfile() {
    app().ShowPopupProfile();
    host().Advance(0.6);
    engine::GameObject* popup = host().Find(kProfilePopup);
    return popup && popup->activeInHierarchy() ? popup : nullptr;
  }
  /// The profile popup's card, once the popup was made.
  UserDetailUI* ProfileCard() {
    engine::GameObject* card = host().Find(kProfileCard);
    return card ? card->GetComponent<UserDetailUI>() : nullptr;
  }

  bool Active(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    const auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "<no text at " + path + ">";
  }
  static std::string Shown(const engine::ObjectRef<engine::ui::Text>& label) {
    return label ? label->text : "<no label>";
  }
  static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

  bool LoggedEvent(const std::string& name) const {
    for (const auto& event : analytics_->events)
      if (event.name == name) return true;
    return false;
  }

  /// Steps frames, waiting for the network between them, until `done` holds; false after 10 s.
  bool Until(const std::function<bool()>& done, double seconds = 10.0) {
    return host().StepUntil(done, seconds);
  }
  /// Lets every request on its way be answered and what awaited them go on.
  void Settle() {
    ASSERT_TRUE(Until([] {
      return engine::net::PendingRequests() == 0 &&
             online::SaveGameManager::Instance->mSaveState != online::SaveGameManager::SaveState::Begining;
    }));
    host().Advance(0.5);
    ASSERT_TRUE(Until([] { return engine::net::PendingRequests() == 0; }));
    host().Step(2);
  }

  data::testing::HubTestBed bed_;
  ::test::GameServiceServer server_;
  platform::DeviceDouble* device_ = nullptr;
  platform::AnalyticsDouble* analytics_ = nullptr;
  platform::SocialNetworkDouble* social_ = nullptr;
  platform::PlatformSignInDouble* signIn_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
  std::vector<std::string> alerts_;
  std::vector<std::string> scenes_;
};

}  // namespace game::live::test
