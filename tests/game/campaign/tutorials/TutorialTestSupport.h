#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/test/TestHost.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GameStatus.h"
#include "game/campaign/tutorials/TutorialController.h"
#include "game/campaign/tutorials/TutorialInGameStep1.h"
#include "game/campaign/tutorials/TutorialInGameStep2.h"
#include "game/campaign/tutorials/TutorialScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"

namespace game::campaign::tutorial_test {

using battle::GameStatus;

inline constexpr const char* kIntro = "Canvas/TutorialIntro";
inline constexpr const char* kSteps = "Canvas/TutorialSteps";
inline constexpr const char* kStepShoot = "Canvas/TutorialSteps/StepShoot";
inline constexpr const char* kStepSkill = "Canvas/TutorialSteps/StepSkill";
inline constexpr const char* kSkillButton = "Canvas/TutorialSteps/StepSkill/SkillGroup/ButtonSkill";
inline constexpr const char* kSkip = "Canvas/ButtonSkip";
inline constexpr const char* kWinPopup = "Canvas/GamePopupInGame/PopupWin";

/// The tutorial battle as a new player meets it: the game's registrations, the shipped content, a
/// fresh player database and the app-wide controller for scene switches; the scene is loaded and
/// its first frame run.
class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    app::GameRegistration::RegisterAll();
    engine::Instantiate(shell::MainController::kTemplateName);
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);  // as the launch scene does
    engine::Random::InitState(21);
    host().Step();
    data::GameDataManager::GetInstance();  // the hub loads the new player's rows
    host().LoadScene(TutorialScene::kSceneName);
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }
  data::PlayerDataModel& Player() { return *data::PlayerManager::GetInstance()->_playerdata; }
  data::PlayerDataModel SavedPlayer() { return bed_.OpenDatabase()->Table<data::PlayerDataModel>().First(); }

  engine::GameObject* ControllerObject() { return host().Get("GameController"); }
  battle::GamePlayController& Game() {
    return *ControllerObject()->GetComponent<battle::GamePlayController>();
  }
  TutorialController& Driver() { return *ControllerObject()->GetComponent<TutorialController>(); }
  TutorialInGameStep1& Intro() { return *host().Get(kIntro)->GetComponent<TutorialInGameStep1>(); }
  TutorialInGameStep2& Panel(const char* path) {
    return *host().Get(path)->GetComponent<TutorialInGameStep2>();
  }
  battle::CastleIngameController& Castle() {
    return *host().Get("Battle/Castle")->GetComponent<battle::CastleIngameController>();
  }
  GameStatus Status() { return Game().gameStatus; }

  /// Whether the object at `path` is there and shown.
  bool Shown(const std::string& path) {
    engine::GameObject* object = host().Find(path);
    return object && object->activeInHierarchy();
  }

  /// Reads the three texts and makes the last touch: the battle begins.
  void PassIntro() {
    host().Click(std::string(kIntro) + "/ButtonNext");
    host().Click(std::string(kIntro) + "/ButtonNext");
    host().Click(std::string(kIntro) + "/TouchArea");
  }

  /// Passes the intro and waits for the shooting panel.
  void OpenShootPanel() {
    PassIntro();
    host().Advance(TutorialController::kFirstStepDelay + 0.1);
    ASSERT_TRUE(Shown(kStepShoot)) << "the shooting panel did not open";
  }

  /// Lets the panel's hand point long enough, then touches the panel.
  void FinishShootPanel() {
    host().Advance(TutorialInGameStep2::kChatSlide + TutorialInGameStep2::kFinishDelay + 0.1);
    host().Click(std::string(kStepShoot) + "/TouchArea");
    ASSERT_FALSE(Shown(kStepShoot)) << "the shooting panel did not close";
  }

  /// Runs frames until `done` or `seconds` have passed; true when `done`.
  bool AdvanceUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / host().step());
    for (int i = 0; i < frames && !done(); ++i) host().Step();
    return done();
  }

  data::testing::HubTestBed bed_;
};

}  // namespace game::campaign::tutorial_test
