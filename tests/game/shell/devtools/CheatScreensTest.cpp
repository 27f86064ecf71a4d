// The cheat buttons on the battle HUD and the home screen: there only with the developer tools on, and
// the battle's one ending the cool-downs of the main hero's three skill buttons mid-battle.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Image.h"
#include "game/battle/CastleIngameController.h"
#include "game/battle/GamePlayController.h"
#include "game/battle/GamePlayScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/records/LevelModel.h"
#include "game/data/records/ListLevelSave.h"
#include "game/data/records/MapManager.h"
#include "game/heroes/main/MainHeroIngame.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/shell/devtools/CheatPanel.h"
#include "game/shell/devtools/CheatScreens.h"
#include "game/shell/devtools/DevTools.h"
#include "support/FreshHome.h"

namespace game::shell {
namespace {

constexpr const char* kCheatButton = "/Canvas/ButtonCheat";

class CheatScreensTest : public ::testing::Test {
 public:
  CheatScreensTest() : bed_(std::map<std::string, std::string>{}) {}
  ~CheatScreensTest() override { DevTools::Unregister(); }

  engine::TestHost& host() { return bed_.host(); }

  /// The shipped first stage's battle, with the new player's main hero standing on the castle.
  bool OpenBattle() {
    battle::GamePlayScene::Register();
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    hub->curLevelSelect = hub->_listLevelSave->GetLevel(1, 1);
    if (!hub->curLevelSelect) return false;
    data::MapManager::GetInstance().GetLevel(hub->curLevelSelect)->leveMode = data::LevelMode::Easy;
    host().LoadScene(battle::GamePlayController::kSceneName);
    for (int frame = 0; frame < 1800 && !MainHero(); ++frame) host().Step();
    return MainHero() != nullptr;
  }
  static heroes::MainHeroIngame* MainHero() {
    battle::CastleIngameController* castle = battle::CastleIngameController::GetInstance();
    return castle ? castle->mainHero.Get() : nullptr;
  }

  bool OpenHome() {
    stonewatch::test::PrepareHome(host());
    return stonewatch::test::OpenFreshHome(host()) != nullptr;
  }

  data::testing::HubTestBed bed_;
};

TEST_F(CheatScreensTest, TheBattleHudAndTheHomeScreenHoldACheatButtonOnlyWithTheToolsOn) {
  struct Case {
    const char* name;
    std::function<bool(CheatScreensTest&)> open;
  };
  const Case screens[] = {
      {"battle HUD", [](CheatScreensTest& t) { return t.OpenBattle(); }},
      {"home screen", [](CheatScreensTest& t) { return t.OpenHome(); }},
  };
  for (const Case& screen : screens) {
    for (const bool placed : {false, true}) {
      SCOPED_TRACE(std::string(screen.name) + (placed ? ", tools on" : ", tools off"));
      if (placed) {
        DevTools::Register();
      } else {
        DevTools::Unregister();
      }
      ASSERT_TRUE(screen.open(*this));
      EXPECT_EQ(placed, host().Find(kCheatButton) != nullptr);
    }
  }
}

TEST_F(CheatScreensTest, TheHomeScreensCheatButtonOpensThePanelOverTheScreen) {
  DevTools::Register();
  ASSERT_TRUE(OpenHome());
  ASSERT_TRUE(host().Click(kCheatButton));
  CheatPanel* panel = CheatPanel::Instance();
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  // Its close button is reached: nothing of the home screen lies over it.
  ASSERT_TRUE(host().Click("/CheatCanvas/PanelCheat/ButtonClose"));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CheatScreensTest, ThePanelEndsTheCoolDownsOfTheThreeSkillButtonsOfARunningBattle) {
  DevTools::Register();
  ASSERT_TRUE(OpenBattle());
  heroes::MainHeroIngame* hero = MainHero();
  heroes::SkillHeroInGameUI* skills[] = {hero->_skill1UI.Get(), hero->_skill2UI.Get(), hero->_skill3UI.Get()};
  for (heroes::SkillHeroInGameUI* skill : skills) ASSERT_NE(nullptr, skill);
  // The buttons take their skills once the hero has come on.
  for (int frame = 0; frame < 600 && !(skills[0]->curSkill && skills[1]->curSkill && skills[2]->curSkill);
       ++frame)
    host().Step();
  // Each one just fired: its cover full and counting down.
  for (heroes::SkillHeroInGameUI* skill : skills) skill->CoundownSkill();
  host().Advance(0.5);
  for (heroes::SkillHeroInGameUI* skill : skills) {
    ASSERT_TRUE(skill->isUsedSkill);
    if (skill->imgBgFill) {
      ASSERT_GT(skill->imgBgFill->fillAmount, 0.0f);
    }
  }

  ASSERT_TRUE(host().Click(kCheatButton));
  ASSERT_TRUE(host().Click("/CheatCanvas/PanelCheat/ButtonResetSkills"));
  for (heroes::SkillHeroInGameUI* skill : skills) {
    SCOPED_TRACE(skill->name());
    EXPECT_FALSE(skill->isUsedSkill);
    if (skill->imgBgFill) {
      EXPECT_EQ(0.0f, skill->imgBgFill->fillAmount);
    }
  }
  EXPECT_EQ(std::string(CheatPanel::kResetDone) + "3", host().TextOf("/CheatCanvas/PanelCheat/lblStatus"));
  // And they stay ready: the stopped count-downs do not come back.
  host().Advance(2.0);
  for (heroes::SkillHeroInGameUI* skill : skills) EXPECT_FALSE(skill->isUsedSkill) << skill->name();
}

}  // namespace
}  // namespace game::shell
