// Every control of the home lessons answers a press: the host's six panels and each guide, put at its
// lesson's step and opened until the hand the control belongs to shows, are swept one control at a
// time from a fresh start, and a control that leaves the screen as it was is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Button.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/campaign/tutorials/ItemLessonTestSupport.h"
#include "game/campaign/tutorials/TreasureLessonScene.h"
#include "game/campaign/tutorials/TutorialEquipHero.h"
#include "game/campaign/tutorials/TutorialEquipItems.h"
#include "game/campaign/tutorials/TutorialHomeUI.h"
#include "game/campaign/tutorials/TutorialUpgradeCastle.h"
#include "game/data/GameDataManager.h"
#include "game/data/PlayerModel.h"
#include "game/data/database/CastleDBModel.h"
#include "game/data/records/ItemModel.h"
#include "game/management/CastleManager.h"
#include "game/management/castle/CastleSlotUI.h"
#include "game/management/castle/HeroCellTabCastleUI.h"
#include "game/management/castle/HeroInCastleUI.h"
#include "game/management/heroes/ItemEquipController.h"
#include "game/shell/popups/GamePopupController.h"
#include "support/ControlSweep.h"

namespace game::campaign {
namespace {

using stonewatch::test::LessonPaths;
using stonewatch::test::LessonPlayer;
using testing::kCastleGuide;
using testing::kCraftGuide;
using testing::kCraftTab;
using testing::kEquipGuide;
using testing::kHeroesTab;
using testing::kUpgradeTab;
using testing::TreasureLessonScene;

// A bow: the fresh player's hero is an archer.
constexpr int kHuntingBow = 10;

/// One screen of a lesson to sweep: how to reach it from a fresh start, the controls that must be
/// among those pressed (by the end of their paths), and which of them answer before their press.
struct LessonScreen {
  std::string name;
  std::function<engine::GameObject*()> open;
  std::vector<std::string> controls;
  std::function<bool(const std::string&)> shownAlready = {};
};

class HomeLessonControlsTest : public testing::ItemLessonHome {
 public:
  void SetUp() override {
    ItemLessonHome::SetUp();
    TreasureLessonScene::Register();
  }

  /// `object` when it shows, else null: a sweep of a screen that did not open fails.
  static engine::GameObject* IfShown(engine::GameObject* object) {
    return object && object->activeInHierarchy() ? object : nullptr;
  }
  engine::GameObject* Guide(const std::string& path) { return IfShown(host().Find(path)); }

  // ---- The host and the first three lessons: the home opened at the step, the arrival run ----

  /// The host as the arrival opens it at `step` with the lesson ready, showing `panel`.
  engine::GameObject* HostAt(int step, int panel) {
    LessonPlayer who;
    who.step = step;
    if (!stonewatch::test::OpenHomeAt(host(), who)) return nullptr;
    if (panel == TutorialHomeUI::kPanelFight) {
      // The go-fight panel follows a lesson's end, over the host the arrival opened.
      shell::GamePopupController::GetInstance()->ShowPopupTutorialFight();
      host().Advance(0.2);
    }
    if (stonewatch::test::HostPanel() != panel) return nullptr;
    return stonewatch::test::Host()->gameObject();
  }

  /// The castle guide of step 1 on the Upgrade tab, as the arrival's go button opens it.
  engine::GameObject* EquipHeroGuide() {
    LessonPlayer who;
    who.step = TutorialStep::EquipHero;
    if (!stonewatch::test::OpenHomeAt(host(), who) || !stonewatch::test::PressGo(host(), 1.5)) return nullptr;
    return Guide(LessonPaths::EquipGuide());
  }
  /// ... once the main place was pressed: the hero list open, the frame on its first cell.
  engine::GameObject* EquipHeroGuideWithList() {
    if (!EquipHeroGuide()) return nullptr;
    auto* lineUp = host().Get(LessonPaths::Castle())->GetComponentInChildren<management::CastleSlotUI>(true);
    if (!host().Click(stonewatch::test::PathOf(*lineUp->mainHero->gameObject()))) return nullptr;
    host().Advance(0.3);
    return Guide(LessonPaths::EquipGuide());
  }

  /// ... once the player picked the list's second hero instead of the one under the frame.
  engine::GameObject* EquipHeroGuideAfterAnotherPick() {
    engine::GameObject* guide = EquipHeroGuideWithList();
    if (!guide) return nullptr;
    auto* lesson = guide->GetComponent<TutorialEquipHero>();
    if (!host().Click(stonewatch::test::PathOf(*lesson->tabHero) + "/Hero2")) return nullptr;
    host().Advance(0.2);
    return guide;
  }

  /// The hero-upgrade guide of step 2 on the Heroes tab, as the arrival's go button opens it.
  engine::GameObject* UpgradeHeroGuide() {
    LessonPlayer who;
    who.step = TutorialStep::UpgradeHero;
    if (!stonewatch::test::OpenHomeAt(host(), who) || !stonewatch::test::PressGo(host())) return nullptr;
    return Guide(LessonPaths::UpgradeGuide());
  }
  /// ... once its upgrade copy was pressed: the marker on the skill.
  engine::GameObject* UpgradeHeroGuideOnTheSkill() {
    if (!UpgradeHeroGuide() || !host().Click(LessonPaths::UpgradeGuide() + "/ButtonUpgrade")) return nullptr;
    host().Advance(0.8);
    return Guide(LessonPaths::UpgradeGuide());
  }

  /// The quest-unlock guide of step 3 on the Fight tab, for a player at the start of zone 1.
  engine::GameObject* UnlockQuestGuide() {
    LessonPlayer who;
    who.step = TutorialStep::UnlockQuest;
    who.zone = 1;
    who.stage = 0;
    if (!stonewatch::test::OpenHomeAt(host(), who)) return nullptr;
    // Switched off and on: the fight tab's hook runs as it does on each visit.
    host().Get(LessonPaths::QuestGuide())->SetActive(false);
    engine::GameObject* fight = host().Get(LessonPaths::kFightTab);
    fight->SetActive(false);
    fight->SetActive(true);
    host().Advance(1.5);
    return Guide(LessonPaths::QuestGuide());
  }
  /// ... once the map area was pressed: the copy of the quest button.
  engine::GameObject* UnlockQuestGuideOnTheQuests() {
    if (!UnlockQuestGuide() || !host().Click(LessonPaths::QuestGuide() + "/ButtonMap")) return nullptr;
    host().Advance(1.0);
    return Guide(LessonPaths::QuestGuide());
  }

  // ---- Steps 4 to 8: the home opened past the tutorial, then the step set and the tab pressed ----

  engine::GameObject* CraftGuide() {
    return OpenAt(TutorialStep::Craft, 1, kCraftTab, 2.0) ? Guide(kCraftGuide) : nullptr;
  }
  /// ... once the recipe copy was pressed: the guide's craft button.
  engine::GameObject* CraftGuideOnTheCraft() {
    if (!CraftGuide() || !host().Click(kCraftGuide + "/ItemRecipe")) return nullptr;
    host().Advance(0.6);
    return Guide(kCraftGuide);
  }

  /// Gives the player an unworn bow unless it has one.
  static void GiveBow() {
    data::GameDataManager* hub = data::GameDataManager::GetInstance();
    for (const auto& [counter, row] : hub->playerData->listAllItemsDB)
      if (row->_itemModel && row->_itemModel->itemType == data::ItemType::Weapon &&
          row->_itemModel->equip == 0)
        return;
    hub->playerData->AddNewItems(*hub->GetItemWithId(kHuntingBow), 1, 1);
  }
  static bool WearsAWeapon() {
    for (const auto& [counter, row] : data::GameDataManager::GetInstance()->playerData->listAllItemsDB)
      if (row->_itemModel && row->_itemModel->itemType == data::ItemType::Weapon &&
          row->_itemModel->equip == 1)
        return true;
    return false;
  }
  TutorialEquipItems* EquipItems() { return host().Get(kEquipGuide)->GetComponent<TutorialEquipItems>(); }

  engine::GameObject* EquipItemsGuide() {
    GiveBow();
    return OpenAt(TutorialStep::EquipItems, 1, kHeroesTab, 2.0) ? Guide(kEquipGuide) : nullptr;
  }
  /// ... once the weapon's copy was pressed: the equip hand in the item popup.
  engine::GameObject* EquipItemsHand() {
    if (!EquipItemsGuide() || !host().Click(kEquipGuide + "/ItemUI")) return nullptr;
    host().Advance(0.5);
    return IfShown(EquipItems()->equipHand.Get());
  }
  /// The upgrade lesson of step 6, for a hero the equip lesson dressed.
  engine::GameObject* UpgradeItemsGuide() {
    if (!WearsAWeapon()) {
      engine::GameObject* hand = EquipItemsHand();
      if (!hand || !host().Click(stonewatch::test::PathOf(*hand))) return nullptr;
      host().Advance(1.5);
    }
    return OpenAt(TutorialStep::UpgradeItems, 1, kHeroesTab, 2.0) ? Guide(kEquipGuide) : nullptr;
  }
  /// ... the worn weapon the guide's second hand points at, bound to the guide.
  engine::GameObject* UpgradeItemsWornWeapon() {
    if (!UpgradeItemsGuide()) return nullptr;
    return IfShown(EquipItems()->itemWeapon.Get());
  }

  /// The stand-in Shop tab at step 7, the guide's bubble arrived.
  engine::GameObject* TreasureGuide() {
    if (!stonewatch::test::OpenFreshHome(host())) return nullptr;
    SetStep(TutorialStep::Treasure);
    engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::ReadyTutorial, 1);
    TutorialTreasure* guide = TreasureLessonScene::Open(host());
    return guide ? IfShown(guide->gameObject()) : nullptr;
  }
  /// ... once the copy of the cell was pressed: the loot-box popup's open button under the hand.
  engine::GameObject* TreasureOpenButton() {
    if (!TreasureGuide() || !host().Click(TreasureLessonScene::kGuide + "/ItemTreasureOpen")) return nullptr;
    host().Advance(1.1);
    return Guide(TreasureLessonScene::kPopup + "/ButtonOpen");
  }

  static void SetCastleLevel(int level) {
    management::CastleManager* castle = management::CastleManager::GetInstance();
    if (!castle->curCastleDBModel) castle->GetCastleData();
    castle->curCastleDBModel->level = level;
    if (castle->curCastleModel) castle->curCastleModel->level = level;
  }
  /// The castle guide of step 8 on a level-1 castle.
  engine::GameObject* CastleGuide() {
    if (!OpenAt(TutorialStep::UpgradeCastle, 0, kCraftTab, 0.8)) return nullptr;
    // The castle at level 1 before the Upgrade tab shows, whatever an earlier upgrade left.
    SetCastleLevel(1);
    if (!stonewatch::test::OpenTab(host(), kUpgradeTab, 1.5)) return nullptr;
    return Guide(kCastleGuide);
  }
  TutorialUpgradeCastle* Castle() { return host().Get(kCastleGuide)->GetComponent<TutorialUpgradeCastle>(); }
  /// ... once the upgrade hand was pressed: the hand on the ally slot.
  engine::GameObject* CastleGuideOnTheAllies() {
    if (!CastleGuide() || !host().Click(stonewatch::test::PathOf(*Castle()->handObj))) return nullptr;
    host().Advance(0.6);
    return Guide(kCastleGuide);
  }
  /// ... once the ally hand was pressed: the hand on the ally placement.
  engine::GameObject* CastleGuideOnThePlacement() {
    if (!CastleGuideOnTheAllies() || !host().Click(stonewatch::test::PathOf(*Castle()->handSelectAllies)))
      return nullptr;
    host().Advance(0.6);
    return Guide(kCastleGuide);
  }

  /// Sweeps each screen and checks that its named controls were among those pressed.
  void SweepAll(const std::vector<LessonScreen>& screens) {
    for (const LessonScreen& screen : screens) {
      SCOPED_TRACE(screen.name);
      const std::vector<std::string> pressed =
          stonewatch::test::SweepControls(host(), {screen.name, screen.open, 1.5, screen.shownAlready});
      for (const std::string& control : screen.controls) {
        EXPECT_TRUE(std::any_of(pressed.begin(), pressed.end(),
                                [&control](const std::string& path) { return path.ends_with(control); }))
            << control << " was not pressed";
      }
    }
  }
};

TEST_F(HomeLessonControlsTest, EveryControlOfTheHostsPanelsAnswersAPress) {
  struct Panel {
    int step, panel;
    bool skip;  // the skip button shows from step 3 on
  };
  const Panel panels[] = {{TutorialStep::EquipHero, TutorialHomeUI::kPanelCastle, false},
                          {TutorialStep::UpgradeHero, TutorialHomeUI::kPanelHeroes, false},
                          {TutorialStep::Craft, TutorialHomeUI::kPanelCraft, true},
                          {TutorialStep::UpgradeItems, TutorialHomeUI::kPanelFight, true},
                          {TutorialStep::UpgradeItems, TutorialHomeUI::kPanelEquipItems, true},
                          {TutorialStep::Treasure, TutorialHomeUI::kPanelShop, true}};
  std::vector<LessonScreen> screens;
  for (const Panel& p : panels) {
    LessonScreen screen{"host panel " + std::to_string(p.panel) + " at step " + std::to_string(p.step),
                        [this, p] { return HostAt(p.step, p.panel); },
                        {"/Panel" + std::to_string(p.panel) + "/ButtonGo"}};
    if (p.skip) screen.controls.push_back(std::string(HostLessonScreens::kHostTemplate) + "/ButtonSkip");
    screens.push_back(std::move(screen));
  }
  SweepAll(screens);
}

TEST_F(HomeLessonControlsTest, EveryControlOfTheFirstThreeLessonsAnswersAPress) {
  // The frame selects the list's first cell, which the list selects itself when it shows the hero in
  // use.
  auto cellSelected = [this](const std::string& path) {
    if (!path.ends_with("/HeroSelect")) return false;
    auto* guide = host().Get(LessonPaths::EquipGuide())->GetComponent<TutorialEquipHero>();
    return guide->_heroCellTabCastle && guide->_heroCellTabCastle->selectHero &&
           guide->_heroCellTabCastle->selectHero->activeSelf();
  };
  // Pressed again, the map area leads on to the quest button's copy, which shows already.
  auto questCopyShown = [this](const std::string& path) {
    return path.ends_with("/ButtonMap") &&
           stonewatch::test::Shows(host(), LessonPaths::QuestGuide() + "/ButtonQuest");
  };
  SweepAll({
      {"castle lesson at its first hand", [this] { return EquipHeroGuide(); }, {"/ButtonSkip"}},
      {"castle lesson with the hero list",
       [this] { return EquipHeroGuideWithList(); },
       {"/HeroSelect", "/ButtonSkip"},
       cellSelected},
      {"castle lesson after another hero was picked",
       [this] { return EquipHeroGuideAfterAnotherPick(); },
       {"/HeroSelect"}},
      {"hero-upgrade lesson at its first hand",
       [this] { return UpgradeHeroGuide(); },
       {"/ButtonUpgrade", "/ButtonSkip"}},
      {"hero-upgrade lesson on the skill",
       [this] { return UpgradeHeroGuideOnTheSkill(); },
       {"/ButtonSkill", "/ButtonSkip"}},
      {"quest lesson at its first hand",
       [this] { return UnlockQuestGuide(); },
       {"/ButtonMap", "/ButtonSkip"}},
      {"quest lesson on the quest button",
       [this] { return UnlockQuestGuideOnTheQuests(); },
       {"/ButtonQuest", "/ButtonSkip"},
       questCopyShown},
  });
}

TEST_F(HomeLessonControlsTest, EveryControlOfTheItemLessonsAnswersAPress) {
  // Pressed again, the recipe copy leads on to the guide's craft button, which shows already.
  auto craftButtonShown = [this](const std::string& path) {
    return path.ends_with("/ItemRecipe") && Shows(kCraftGuide + "/ButtonCraftGuide");
  };
  SweepAll({
      {"craft lesson at its first hand", [this] { return CraftGuide(); }, {"/ItemRecipe", "/ButtonSkip"}},
      {"craft lesson on the craft button",
       [this] { return CraftGuideOnTheCraft(); },
       {"/ButtonCraftGuide", "/ButtonSkip"},
       craftButtonShown},
      {"equip lesson at its first hand", [this] { return EquipItemsGuide(); }, {"/ItemUI", "/ButtonSkip"}},
      {"equip lesson's hand in the item popup", [this] { return EquipItemsHand(); }, {"/TutorialEquipHand"}},
      {"weapon upgrade lesson at its first hand", [this] { return UpgradeItemsGuide(); }, {"/ButtonSkip"}},
      {"weapon upgrade lesson's worn weapon", [this] { return UpgradeItemsWornWeapon(); }, {"/SlotWeapon"}},
      {"treasure lesson at its first hand", [this] { return TreasureGuide(); }, {"/ItemTreasureOpen"}},
      {"treasure lesson's open button", [this] { return TreasureOpenButton(); }, {"/ButtonOpen"}},
      {"castle lesson at its first hand", [this] { return CastleGuide(); }, {"/HandUpgrade", "/ButtonSkip"}},
      {"castle lesson on the allies",
       [this] { return CastleGuideOnTheAllies(); },
       {"/HandSelectAllies", "/ButtonSkip"}},
      {"castle lesson on the placement",
       [this] { return CastleGuideOnThePlacement(); },
       {"/HandEquipHero", "/ButtonSkip"}},
  });
}

}  // namespace
}  // namespace game::campaign
