// Every control of the leaderboard popup answers a press: each is pressed once from a freshly opened
// popup showing the stars board, filled by the loopback service.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerSaveLoginDBModel.h"
#include "game/live/TopUserTestSupport.h"
#include "game/online/OnlineServices.h"
#include "game/online/SaveGameController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"
#include "platform/PlatformSignIn.h"
#include "platform/PlatformSignInDouble.h"
#include "platform/SocialNetwork.h"
#include "platform/SocialNetworkDouble.h"
#include "support/ControlSweep.h"

namespace game::live {
namespace {

class TopUserControlsTest : public topuser::TopUserFixture {
 public:
  // The profile card on the popup links accounts: the sign-in stand-ins and the online services answer.
  void SetUp() override {
    auto social = std::make_unique<platform::SocialNetworkDouble>();
    social_ = social.get();
    social->initialized = true;
    platform::SocialNetwork::Set(std::move(social));
    platform::PlatformSignIn::Set(std::make_unique<platform::PlatformSignInDouble>());
    platform::Analytics::Set(std::make_unique<platform::AnalyticsDouble>());
    TopUserFixture::SetUp();
    online::OnlineServices::Make();
    auto& screens = online::SaveGameController::screens;
    screens.ShowPopupLoading = [](bool show) {
      shell::MainController::GetInstance()->ShowPopupLoading(show);
    };
    screens.ShowAlert = [](const std::string& title, const std::string& content) {
      shell::MainController::GetInstance()->ShowAlert(title, content);
    };
    host().Step();
  }

  /// The popup opened afresh on the stars tab, its boards read, for a player logged out of the game
  /// service, every other app-wide popup put away.
  engine::GameObject* Fresh() {
    for (engine::Transform* popup : app().transform()->children()) popup->gameObject()->SetActive(false);
    app().ShowPopupLoading(false);
    if (engine::GameObject* made = host().Find(topuser::kPopup))
      made->transform()
          ->Find("Panel/Tabs/ButtonStar")
          ->gameObject()
          ->GetComponent<engine::ui::Toggle>()
          ->SetIsOn(true);
    host().Step();
    data::PlayerManager& players = *data::PlayerManager::GetInstance();
    if (!players._playerSaveLoginDBModel) players.GetPlayerData();
    *players._playerSaveLoginDBModel = data::PlayerSaveLoginDBModel{players._playerSaveLoginDBModel->id};
    online::SaveGameController::PlayerSave = {};
    online::SaveGameController::SetCloudChoicePending(false);
    social_->loggedIn = false;
    return Open();
  }

  platform::SocialNetworkDouble* social_ = nullptr;
};

TEST_F(TopUserControlsTest, EveryControlOfThePopupAnswersAPress) {
  const std::string starButton = topuser::ButtonPath(TopUserType::Star);
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"leaderboard", [this] { return Fresh(); }, 1.0,
               [&](const std::string& path) { return path.ends_with(starButton); }});
  for (const char* control :
       {"/Tabs/ButtonStar", "/Tabs/ButtonLevel", "/Tabs/ButtonCP", "/Panel/ButtonClose"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [&](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::live
