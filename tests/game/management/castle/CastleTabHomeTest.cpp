// The castle screen on the home scene's Upgrade tab with the shipped content: every control of the
// castle view, and of the heroes view opened on an ally place and on the main hero's place, answers a
// press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameItemManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/data/records/CharacterModel.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/castle/ListMainHeroTabCastleUI.h"
#include "support/ControlSweep.h"
#include "support/FreshHome.h"

namespace game::management {
namespace {

constexpr const char* kTab = "/Canvas/Panels/UpgradeTab";
const std::string kCastle = std::string(kTab) + "/PanelCastle";

class CastleTabHomeTest : public ::testing::Test {
 protected:
  CastleTabHomeTest() : bed_(std::map<std::string, std::string>{}) {}

  void SetUp() override { stonewatch::test::PrepareHome(host()); }

  engine::TestHost& host() { return bed_.host(); }

  /// A fresh home scene on the Upgrade tab's castle panel, for a player with main hero 1, two allies
  /// and the coins and gems for the next castle level; then `place`, when given, pressed.
  engine::GameObject* OpenCastle(const char* place) {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    data::PlayerModel& model = *hub->playerData;
    data::GameItemManager* items = data::GameItemManager::GetInstance();
    for (int hero : {1, 2})
      if (model.listMainHeroesDB.find(hero) == model.listMainHeroesDB.end()) items->UnlockMainHero(hero);
    // The hero played with is the second, so putting the first in its place answers.
    model._playerdata->mainHero = 2;
    while (model.listAllyHeroesDB.size() < 2)
      items->GrantAlly(static_cast<int>(model.listAllyHeroesDB.size()) + 1);
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    model._playerdata->money = 5000000;
    model._playerdata->diamond = 50000;
    if (!host().Click("/Canvas/Tabbar/Buttons/Tab4")) return nullptr;
    host().Advance(0.6);
    if (!host().Click(std::string(kTab) + "/TabCastle")) return nullptr;
    host().Advance(0.6);
    if (place) {
      if (!host().Click(kCastle + "/PanelLineUp/" + place)) return nullptr;
      host().Advance(0.6);
    }
    if (place && std::string(place) == "SlotMain") {
      // The first hero's cell, as a tap on it gives it.
      auto* list = host().Get(kCastle + "/ViewHeroes/ListMainHero")->GetComponent<ListMainHeroTabCastleUI>();
      for (const auto& cell : list->listMainHeroCell)
        if (cell && cell->GetCurrentHero() && cell->GetCurrentHero()->charID == 1)
          cell->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
      host().Advance(0.6);
    }
    return host().Find(kCastle);
  }

  /// The sweep of the castle panel opened with `place` pressed first (none: the castle view).
  std::vector<std::string> Sweep(const char* name, const char* place) {
    auto shownAlready = [this](const std::string& path) {
      // The place picked last and the list's chosen cell show what they show already when pressed.
      const engine::GameObject* control = host().Find(path);
      if (!control) return false;
      if (const auto* cell = control->GetComponent<HeroCellTabCastleUI>())
        return cell->selectHero && cell->selectHero->activeSelf();
      if (const auto* place = control->GetComponent<HeroInCastleUI>()) {
        const auto* lineUp = control->GetComponentInParent<CastleSlotUI>();
        return host().Get(kCastle + "/ViewHeroes")->activeSelf() && lineUp &&
               lineUp->selectSlot == place->slotID;
      }
      const auto* toggle = control->GetComponent<engine::ui::Toggle>();
      return toggle && toggle->isOn();
    };
    return stonewatch::test::SweepControls(
        host(), {name, [this, place] { return OpenCastle(place); }, 1.5, shownAlready});
  }

  static bool Pressed(const std::vector<std::string>& pressed, const std::string& control) {
    return std::any_of(pressed.begin(), pressed.end(),
                       [&control](const std::string& path) { return path.ends_with(control); });
  }

  data::testing::HubTestBed bed_;
};

TEST_F(CastleTabHomeTest, EveryControlOfTheCastleViewAnswersAPress) {
  const auto pressed = Sweep("castle view", nullptr);
  for (const char* control :
       {"/ButtonUpgrade", "/SkillShield", "/SkillLavaTrap", "/SlotMain", "/SlotLeft1"}) {
    EXPECT_TRUE(Pressed(pressed, control)) << control << " was not pressed";
  }
}

TEST_F(CastleTabHomeTest, EveryControlOfTheHeroesViewOnAnAllyPlaceAnswersAPress) {
  const auto pressed = Sweep("heroes view on an ally place", "SlotLeft1");
  for (const char* control : {"/ButtonBack", "/btnEquip", "/btnUpgrade"}) {
    EXPECT_TRUE(Pressed(pressed, control)) << control << " was not pressed";
  }
}

TEST_F(CastleTabHomeTest, EveryControlOfTheHeroesViewOnTheMainPlaceAnswersAPress) {
  const auto pressed = Sweep("heroes view on the main place", "SlotMain");
  for (const char* control : {"/ButtonBack", "/ButtonUseHero"}) {
    EXPECT_TRUE(Pressed(pressed, control)) << control << " was not pressed";
  }
}

}  // namespace
}  // namespace game::management
