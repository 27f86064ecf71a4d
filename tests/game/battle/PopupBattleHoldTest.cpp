#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/test/TestHost.h"
#include "game/battle/EnemyWaveManager.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/battle/PopupBattleHold.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/MainHeroesDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/enemies/Enemy.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTemplate.h"
#include "support/DrawnArt.h"

namespace game::battle {
namespace {

using engine::Time;
using engine::Vector2;

constexpr const char* kSkillInfo = "Canvas/SkillGroup/ButtonSkill1/ButtonInfo";
constexpr const char* kSkillDetail = "Canvas/PanelSkillDetail";
constexpr const char* kSkillDetailClose = "Canvas/PanelSkillDetail/Frame/ButtonClose";
constexpr const char* kSkillUpgrade = "Canvas/PanelSkillDetail/Frame/upgradeObj/btnUpgrade";
constexpr const char* kSpeedUp = "Canvas/ButtonSpeedUp";
constexpr const char* kAlert = "MainController/PopupAlert";
constexpr const char* kAlertClose = "MainController/PopupAlert/Panel/ButtonClose";
constexpr const char* kNoCoins = "MainController/PopupNoMoney";
constexpr const char* kNoCoinsClose = "MainController/PopupNoMoney/Panel/ButtonClose";
constexpr const char* kPause = "Canvas/ButtonPause";
constexpr const char* kContinue = "Canvas/GamePopupInGame/PopupPause/Panel/ButtonContinue";

/// What moves while the battle runs: where the enemies stand and what the coins have brought.
struct FieldState {
  std::vector<Vector2> enemies;
  int64_t money = 0;
  bool operator==(const FieldState&) const = default;
};

/// A battle of the second zone's first stage on the shipped content, as a player who has cleared the
/// second zone plays it: the speed-up button shows and is unlocked unless a test raises its level.
class PopupBattleHoldTest : public ::testing::Test {
 protected:
  PopupBattleHoldTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    // The app-wide controller (its alerts) and the settings are kept across scenes once started, and
    // the settings load their defaults when they start: the test's values come after.
    shell::MainControllerTemplate::Register();
    engine::Instantiate(shell::MainController::kTemplateName);
    online::RemoteSettingSaveGame* settings = online::RemoteSettingSaveGame::GetInstance();
    host().Step();
    settings->speedX2 = true;
    settings->speedUpLevel = 15;
    GamePlayScene::Register();
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    data::PlayerDataModel& player = *data::PlayerManager::GetInstance()->_playerdata;
    player.zoneID = 3;
    player.stageID = 1;
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(2, 1);
    ASSERT_NE(nullptr, hub->curLevelSelect);
    services::Lang::getInstance()->setLanguage(services::Lang::kEnglish);
    host().LoadScene(GamePlayController::kSceneName);
    // Enemies on the field, and one killed just now, so a coin is on its way to the counter.
    ASSERT_TRUE(RunUntil([] { return Waves() && Waves()->GetListEnemy().size() > 2; }, 60.0));
    host().Advance(1.0);
    Waves()->GetListEnemy().front()->DestroyEnemy();
    host().Step();
  }

  engine::TestHost& host() { return bed_.host(); }
  static EnemyWaveManager* Waves() { return EnemyWaveManager::Instance(); }
  static GamePlayController& Game() { return *GamePlayController::GetInstance(); }

  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / host().step()) && !done(); ++i) host().Step();
    return done();
  }

  static FieldState Field() {
    FieldState state;
    for (const auto& enemy : Waves()->GetListEnemy())
      if (enemy) state.enemies.push_back(enemy->transform()->position());
    state.money = Waves()->curMoney;
    return state;
  }

  bool Shown(const char* path) { return host().Get(path)->activeInHierarchy(); }

  /// The battle stands still: paused, the clock stopped and nothing on the field moving for seconds.
  void ExpectHeld(const std::string& why) {
    EXPECT_EQ(GameStatus::Pause, Game().gameStatus) << why;
    EXPECT_EQ(0.0f, Time::timeScale()) << why;
    const FieldState before = Field();
    host().Advance(3.0);
    EXPECT_EQ(before, Field()) << why;
  }

  /// The battle plays at `scale`, and the field moves.
  void ExpectPlaying(float scale, const std::string& why) {
    EXPECT_EQ(GameStatus::Play, Game().gameStatus) << why;
    EXPECT_FLOAT_EQ(scale, Time::timeScale()) << why;
    const FieldState before = Field();
    host().Advance(3.0);
    EXPECT_NE(before, Field()) << why;
  }

  data::testing::HubTestBed bed_;
};

TEST_F(PopupBattleHoldTest, TheSkillDetailHoldsTheBattleAndItResumesAtTheSpeedUpItHad) {
  ASSERT_TRUE(host().Click(kSpeedUp));
  ASSERT_TRUE(Game().isSpeedUp);
  // The second zone's speed-up, not the 1.5 a pause's resume would restore.
  ASSERT_FLOAT_EQ(1.3f, Time::timeScale());

  ASSERT_TRUE(host().Click(kSkillInfo));
  ASSERT_TRUE(Shown(kSkillDetail));
  ExpectHeld("while the skill detail shows");
  EXPECT_TRUE(Shown(kSkillDetail));
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "battle_held_by_skill_detail.png").string()));
  stonewatch::test::ExpectDrawnArt(host());

  ASSERT_TRUE(host().Click(kSkillDetailClose));
  ExpectPlaying(1.3f, "after the skill detail closed");
  EXPECT_FALSE(Shown(kSkillDetail));
}

TEST_F(PopupBattleHoldTest, TheLockedSpeedUpsAlertHoldsTheBattleUntilItCloses) {
  online::RemoteSettingSaveGame::GetInstance()->speedUpLevel = 40;  // above the player's 21
  ASSERT_TRUE(host().Click(kSpeedUp));
  ASSERT_TRUE(Shown(kAlert));
  EXPECT_FALSE(Game().isSpeedUp);
  ExpectHeld("while the alert shows");
  const std::filesystem::path shots = STONEWATCH_BUILD_DIR "/screenshots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(host().Screenshot((shots / "battle_held_by_speed_up_alert.png").string()));
  stonewatch::test::ExpectDrawnArt(host());

  ASSERT_TRUE(host().Click(kAlertClose));
  ExpectPlaying(1.0f, "after the alert closed");
  EXPECT_FALSE(Shown(kAlert));
}

TEST_F(PopupBattleHoldTest, TwoPopupsOpenedInTurnResumeTheBattleOnlyWhenTheLastCloses) {
  // An owned hero who has learned the skill, so the panel offers its upgrade.
  auto* button = host().Get("Canvas/SkillGroup/ButtonSkill1")->GetComponent<heroes::SkillHeroInGameUI>();
  ASSERT_TRUE(button->curHero && button->curSkill);
  auto owned = std::make_shared<data::MainHeroesDBModel>();
  owned->charID = button->curHero->charID;
  data::GameDataManager::GetInstance()->playerData->listMainHeroesDB[owned->charID] = owned;
  button->curHero->level = std::max(button->curHero->level, button->curSkill->characterLevel);
  button->curHero->evolutionLevel =
      std::max(button->curHero->evolutionLevel, button->curSkill->characterEvolution);
  button->curSkill->level = 1;
  button->curSkill->maxLevel = std::max(button->curSkill->maxLevel, 2);
  button->curSkill->goldUpgrade = std::max(button->curSkill->goldUpgrade, 1);
  data::GameDataManager::GetInstance()->playerData->_playerdata->money = 0;
  ASSERT_TRUE(host().Click(kSkillInfo));
  ASSERT_TRUE(host().Click(kSkillUpgrade));
  ASSERT_TRUE(Shown(kNoCoins)) << "the upgrade, short of coins, answers with an alert over the panel";
  ExpectHeld("under both popups");

  ASSERT_TRUE(host().Click(kNoCoinsClose));
  host().Step();
  EXPECT_TRUE(Shown(kSkillDetail));
  ExpectHeld("the skill detail still shows");

  ASSERT_TRUE(host().Click(kSkillDetailClose));
  ExpectPlaying(1.0f, "after the last popup closed");
}

TEST_F(PopupBattleHoldTest, TheBackKeyClosesTheHoldingPopupAndTheBattleResumes) {
  ASSERT_TRUE(host().Click(kSkillInfo));
  ExpectHeld("while the skill detail shows");
  host().PressBack();
  host().Step();
  ExpectPlaying(1.0f, "after the back key");
  EXPECT_FALSE(Shown(kSkillDetail));
}

TEST_F(PopupBattleHoldTest, ThePausePopupStillPausesAndAPopupOpenedUnderItChangesNothing) {
  ASSERT_TRUE(host().Click(kPause));
  ExpectHeld("the pause popup");

  // The skill detail opened under the pause popup neither holds the battle nor keeps it from going
  // on when the pause popup's continue is pressed.
  host().Get("Canvas/SkillGroup/ButtonSkill1")->GetComponent<heroes::SkillHeroInGameUI>()->SkillInfoAction();
  ASSERT_TRUE(Shown(kSkillDetail));
  EXPECT_FALSE(PopupBattleHold::GetInstance()->IsHolding());
  ExpectHeld("still the pause popup");

  ASSERT_TRUE(host().Click(kContinue));
  ExpectPlaying(1.0f, "after the pause popup's continue");
  EXPECT_TRUE(Shown(kSkillDetail));
}

TEST_F(PopupBattleHoldTest, APopupOpenedOnceTheBattleIsOverLeavesTheClockAlone) {
  Game().gameStatus = GameStatus::Win;
  ASSERT_TRUE(host().Click(kSkillInfo));
  EXPECT_FALSE(PopupBattleHold::GetInstance()->IsHolding());
  EXPECT_EQ(GameStatus::Win, Game().gameStatus);
  EXPECT_FLOAT_EQ(1.0f, Time::timeScale());
}

}  // namespace
}  // namespace game::battle
