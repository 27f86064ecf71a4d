// The heroes tab on the home scene with the shipped content: every control of the tab and of the hero
// panel it shows answers a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/ItemModel.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::management {
namespace {

constexpr const char* kTab = "/Canvas/Panels/HeroesTab";

class HeroesTabHomeTest : public ::testing::Test {
 protected:
  HeroesTabHomeTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override { stonewatch::test::PrepareHome(host()); }

  engine::TestHost& host() { return bed_.host(); }

  /// A fresh home scene on the heroes tab, showing the player's own hero 1 with coins and gems to
  /// spend and an unworn weapon for the auto-equip.
  engine::GameObject* OpenHeroesTab() {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    data::PlayerModel& model = *hub->playerData;
    if (model.listMainHeroesDB.find(1) == model.listMainHeroesDB.end())
      data::GameItemManager::GetInstance()->UnlockMainHero(1);
    // A weapon the ranger can wear, for the auto-equip.
    for (int id = 1; id < 200; ++id) {
      const auto weapon = hub->GetItemWithId(id);
      if (weapon && weapon->itemType == data::ItemType::Weapon &&
          weapon->characterType == data::CharacterType::Archer) {
        model.AddNewItems(*weapon, 1, 1);
        break;
      }
    }
    // The hero played with is another, so the use button answers.
    model._playerdata->mainHero = 2;
    hub->trialTestHero = 0;
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    model._playerdata->money = 5000000;
    model._playerdata->diamond = 50000;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab3")) return nullptr;
    host().Advance(0.6);
    if (!host().Click(std::string(kTab) + "/HeroIcon1")) return nullptr;
    host().Advance(0.6);
    return host().Find(kTab);
  }

  data::testing::HubTestBed bed_;
};

TEST_F(HeroesTabHomeTest, EveryControlOfTheHeroesTabAnswersAPress) {
  auto shownAlready = [this](const std::string& path) {
    // The sub-tab and hero switches that are on stay on when pressed again.
    const engine::GameObject* control = host().Find(path);
    const auto* toggle = control ? control->GetComponent<engine::ui::Toggle>() : nullptr;
    return toggle && toggle->isOn();
  };
  const auto pressed = stonewatch::test::SweepControls(
      host(), {"heroes tab", [this] { return OpenHeroesTab(); }, 1.5, shownAlready});
  for (const char* control : {"/ButtonInventory", "/ButtonAutoEquip", "/HeroIcon2", "/ButtonUpgrade",
                              "/ButtonUpgradeMax", "/ButtonUse", "/ListSkill/Skill1"}) {
    EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                            [control](const std::string& path) { return path.ends_with(control); }))
        << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::management
