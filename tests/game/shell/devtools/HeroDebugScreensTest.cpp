// The developer hero panel placed in the home scene's screens with the shipped content: on both sides
// of the heroes tab (main heroes and allies) and in the app-wide ally detail popup every control of the
// panel answers a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/ShellTemplates.h"
#include "game/shell/devtools/DevTools.h"
#include "game/shell/devtools/HeroDebugInfo.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::shell {
namespace {

constexpr const char* kTab = "/Canvas/Panels/HeroesTab";
constexpr int kMonk = 2;  // an ally of the shipped content

class HeroDebugScreensTest : public ::testing::Test {
 public:
  HeroDebugScreensTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override {
    DevTools::Register();
    ShellTemplates::Register();
    stonewatch::test::PrepareHome(host());
  }
  void TearDown() override { DevTools::Unregister(); }

  engine::TestHost& host() { return bed_.host(); }
  data::PlayerModel& model() { return *data::GameDataManager::GetInstance()->playerData; }

  /// A fresh home scene on the heroes tab, on its main heroes (`allies` false) or its allies, showing
  /// the player's ranger or monk. Returns the developer panel of the hero screen shown.
  engine::GameObject* OpenTab(bool allies) {
    if (model().listMainHeroesDB.find(1) == model().listMainHeroesDB.end())
      data::GameItemManager::GetInstance()->UnlockMainHero(1);
    if (model().listAllyHeroesDB.empty()) data::GameItemManager::GetInstance()->GrantAlly(kMonk);
    data::GameDataManager::GetInstance()->trialTestHero = 0;
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    model()._playerdata->money = 5000000;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab3")) return nullptr;
    host().Advance(0.6);
    const std::string side = std::string(kTab) + (allies ? "/ButtonAllies" : "/HeroIcon1");
    if (!host().Click(side)) return nullptr;
    host().Advance(0.6);
    return ShownPanel();
  }

  /// A fresh home scene with the app-wide ally detail popup open on the player's monk. Returns the
  /// popup's developer panel.
  engine::GameObject* OpenAllyPopup() {
    if (model().listAllyHeroesDB.empty()) data::GameItemManager::GetInstance()->GrantAlly(kMonk);
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    MainController::GetInstance()->ShowPopupAlliesDetail(model().listSupportCharacter.listCharacters.front());
    host().Advance(0.5);
    return ShownPanel();
  }

  /// The one developer panel the player sees.
  static engine::GameObject* ShownPanel() {
    std::vector<engine::GameObject*> shown;
    for (HeroDebugInfo* panel : engine::FindObjectsOfType<HeroDebugInfo>())
      if (panel->gameObject()->activeInHierarchy()) shown.push_back(panel->gameObject());
    return shown.size() == 1 ? shown.front() : nullptr;
  }

  data::testing::HubTestBed bed_;
};

TEST_F(HeroDebugScreensTest, EveryControlOfThePanelAnswersAPressOnBothSidesOfTheHeroesTab) {
  for (const bool allies : {false, true}) {
    const std::string name = allies ? "allies side" : "main heroes side";
    SCOPED_TRACE(name);
    const auto pressed =
        stonewatch::test::SweepControls(host(), {name, [this, allies] { return OpenTab(allies); }, 1.0, {}});
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(), [](const std::string& path) {
      return path.ends_with("/HeroDebugInfo/ButtonSave");
    })) << "the save button was not pressed";
  }
}

TEST_F(HeroDebugScreensTest, EveryControlOfThePanelAnswersAPressInTheAllyDetailPopup) {
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"ally detail popup", [this] { return OpenAllyPopup(); }, 1.0, {}});
  EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(), [](const std::string& path) {
    return path.ends_with("/HeroDebugInfo/ButtonSave");
  })) << "the save button was not pressed";
}

}  // namespace
}  // namespace game::shell
