/*
 * Checks which buttons the fight tab shows when its panel is switched on, judged from the tutorial
 * step, stored purchases, remote switches and today's sale-off row, and what it brings in after a
 * delay. The fixture keeps the panel off while it fills in the fields, so the tab's on-show code
 * does not meet half-wired references. ShowAt then writes the tutorial step and switches the panel
 * off and on, which makes the tab judge its buttons afresh. Prefs, remote flags and the sale-off
 * manager therefore have to be set before ShowAt, and button states read after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/database/PackSaleOffDBModel.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/online/RemoteSettingSaveGame.h"
#include "game/services/Lang.h"
#include "game/shell/home/FightTabController.h"
#include "game/shell/home/GameTabbar.h"
#include "game/shop/SaleOffManager.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::shell {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using ButtonField = engine::ObjectRef<GameObject> FightTabController::*;

// The buttons the tutorial's end brings, in the panel's order.
const std::vector<std::pair<const char*, ButtonField>> kShopButtons = {
    {"startPack", &FightTabController::startPack}, {"bonusPack", &FightTabController::bonusPack},
    {"luckySpin", &FightTabController::luckySpin}, {"starBonus", &FightTabController::starBonus},
    {"heroPack", &FightTabController::heroPack},   {"SaleOff", &FightTabController::SaleOff},
    {"btnEvent", &FightTabController::btnEvent},   {"btnBossHunter", &FightTabController::btnBossHunter}};

class FightTabControllerTest : public ::testing::Test {
 protected:
  FightTabControllerTest() {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    data::GameDataManager::GetInstance();
    remote_ = online::RemoteSettingSaveGame::GetInstance();
    bed_.host().Step();  // the remote settings load their stored values first
    // Set after that frame, since the load would otherwise overwrite them. All three on is the
    // baseline, and a test turns off what it is about.
    remote_->showEvent = true;
    remote_->bossHunterEnable = true;
    remote_->showTopUser = true;

    GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    panel_ = engine::ui::UIFactory::CreateRect("FightTab", canvas->transform())->gameObject();
    panel_->SetActive(false);
    tab_ = panel_->AddComponent<FightTabController>();
    for (const auto& [name, field] : kShopButtons) tab_->*field = Child(name);
    tab_->btnQuest = Child("btnQuest");
    tab_->btnTopuser = Child("btnTopuser");
    tab_->tutorialQuest = Child("tutorialQuest");
    // Hidden from the start, so seeing it active later can only be the work of the delayed hint.
    tab_->tutorialQuest->SetActive(false);
    tab_->buttonObj = Child("buttonObj");
  }

  GameObject* Child(const std::string& name) const {
    return engine::ui::UIFactory::CreateRect(name, panel_->transform())->gameObject();
  }
  static data::PlayerDataModel& Player() { return *data::PlayerManager::_instance->_playerdata; }

  // Shows the panel for a player at tutorial `step`.
  void ShowAt(int step) {
    Player().Tutorial = step;
    // Off first, because switching on a panel that is already on changes nothing and the buttons
    // would keep their earlier answer.
    panel_->SetActive(false);
    panel_->SetActive(true);
  }
  bool Shown(ButtonField field) const { return (tab_->*field)->activeSelf(); }

  // Today's sale-off row, `finished` or not, with the paying players' switch `forPayers`.
  static void SaleOffToday(bool finished, bool forPayers) {
    // Replaces the shared manager with one filled by hand, so the row does not depend on the
    // manager's own loading.
    auto manager = std::make_unique<shop::SaleOffManager>();
    manager->curSaleOffDBModel = std::make_shared<data::PackSaleOffDBModel>();
    manager->curSaleOffDBModel->finish = finished ? 1 : 0;
    manager->spendUserSaleOff = forPayers;
    shop::SaleOffManager::instance = std::move(manager);
  }

  data::testing::HubTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  online::RemoteSettingSaveGame* remote_ = nullptr;
  GameObject* panel_ = nullptr;
  FightTabController* tab_ = nullptr;
};

TEST_F(FightTabControllerTest, AfterTheTutorialAStarterPackBuyerSeesEveryOtherPack) {
  PlayerPrefs::SetInt("BuyStarterPack", 1);
  ShowAt(9);
  for (const auto& [name, field] : kShopButtons) {
    if (field == &FightTabController::SaleOff) continue;  // its own rule, below
    // Of the eight buttons one is skipped, startPack must be hidden and the other six must show.
    EXPECT_EQ(field != &FightTabController::startPack, Shown(field)) << name;
  }
  EXPECT_TRUE(Shown(&FightTabController::btnQuest));
  EXPECT_TRUE(Shown(&FightTabController::btnTopuser));

  // Only the purchase flag changes between the two halves, which shows that it is what hid the
  // pack and that each show reads it again.
  PlayerPrefs::SetInt("BuyStarterPack", 0);
  ShowAt(9);
  EXPECT_TRUE(Shown(&FightTabController::startPack));
}

TEST_F(FightTabControllerTest, AFullStarChestHidesItsButton) {
  // The limit lies between 30 and 31: at 30 the button still shows, at 31 it is gone. The larger
  // values show a comparison at work and not a match on one number.
  for (const auto& [stars, shown] :
       {std::pair{30, true}, std::pair{31, false}, std::pair{32, false}, std::pair{40, false}}) {
    SCOPED_TRACE(stars);
    Player().starBonus = stars;
    ShowAt(9);
    EXPECT_EQ(shown, Shown(&FightTabController::starBonus));
  }
}

TEST_F(FightTabControllerTest, RemoteSwitchesDecideTheEventBossHunterAndLeaderboardButtons) {
  remote_->showEvent = false;
  remote_->bossHunterEnable = false;
  remote_->showTopUser = false;
  ShowAt(9);
  EXPECT_FALSE(Shown(&FightTabController::btnEvent));
  EXPECT_FALSE(Shown(&FightTabController::btnBossHunter));
  EXPECT_FALSE(Shown(&FightTabController::btnTopuser));
  // The boss hunter switch stays off here, so the second pass also shows that the switches work
  // independently of one another.
  remote_->showEvent = true;
  remote_->showTopUser = true;
  ShowAt(9);
  EXPECT_TRUE(Shown(&FightTabController::btnEvent));
  EXPECT_FALSE(Shown(&FightTabController::btnBossHunter));
  EXPECT_TRUE(Shown(&FightTabController::btnTopuser));
}

TEST_F(FightTabControllerTest, TheSaleOffPackShowsWhileOfferedToPlayersWhoHaveNotPaidOrToAllWhenSwitchedOn) {
  struct Case {
    const char* name;
    bool row;
    bool finished;
    // Stored as totalMoneyBuy, where the rows take 0 for a player who never paid and 4.99 for a
    // payer.
    float spent;
    bool forPayers;
    bool shown;
  };
  // The first row builds no manager, so its finished and forPayers values go unused. The second
  // has everything else in its favour, so only the finished flag can hide the pack. The last three
  // cross the money spent with the payers' switch: 4.99 hides the pack unless the switch is on.
  const Case cases[] = {
      {"no offer today", false, false, 0.0f, true, false},
      {"today's offer finished", true, true, 0.0f, true, false},
      {"a player who never paid", true, false, 0.0f, false, true},
      {"a payer while payers are left out", true, false, 4.99f, false, false},
      {"a payer while payers get it too", true, false, 4.99f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.row) {
      SaleOffToday(c.finished, c.forPayers);
    } else {
      shop::SaleOffManager::ResetInstance();  // loads again: the offer is switched off
    }
    PlayerPrefs::SetFloat("totalMoneyBuy", c.spent);
    ShowAt(9);
    EXPECT_EQ(c.shown, Shown(&FightTabController::SaleOff));
  }
}

TEST_F(FightTabControllerTest, DuringTheTutorialEveryShopButtonIsHidden) {
  // With an unfinished offer open to payers too, the sale-off button would show after the
  // tutorial. Step 8 is one short of the 9 used elsewhere, so only the tutorial can be hiding it.
  SaleOffToday(false, true);
  ShowAt(8);
  for (const auto& [name, field] : kShopButtons) EXPECT_FALSE(Shown(field)) << name;
  EXPECT_TRUE(Shown(&FightTabController::btnQuest));
  EXPECT_TRUE(Shown(&FightTabController::btnTopuser));
}

TEST_F(FightTabControllerTest, TheQuestButtonComesAfterTutorialStepTwo) {
  for (const auto& [step, shown] : {std::pair{0, false}, std::pair{2, false}, std::pair{3, true}}) {
    SCOPED_TRACE(step);
    ShowAt(step);
    EXPECT_EQ(shown, Shown(&FightTabController::btnQuest));
  }
}

TEST_F(FightTabControllerTest, AtStepThreeOfAPendingTutorialTheQuestHintShowsHalfASecondLater) {
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  ShowAt(3);
  // The samples at 0.45 s and 0.55 s lie on either side of the half-second delay, so the test does
  // not need a frame to land exactly on it.
  bed_.host().Advance(0.45);
  EXPECT_FALSE(tab_->tutorialQuest->activeSelf());
  bed_.host().Advance(0.1);
  EXPECT_TRUE(tab_->tutorialQuest->activeSelf());
}

TEST_F(FightTabControllerTest, TheQuestHintWaitsForStepThreeAndAPendingTutorial) {
  struct Case {
    int step;
    int ready;
  };
  // Each row breaks one condition: {3, 0} has the right step but no pending tutorial, while the
  // other two have the key and a step just above or just below 3. The full second waited is twice
  // the hint's delay.
  for (const Case& c : {Case{3, 0}, Case{4, 1}, Case{2, 1}}) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " ready " + std::to_string(c.ready));
    PlayerPrefs::SetInt("ReadyTutorial", c.ready);
    ShowAt(c.step);
    bed_.host().Advance(1.0);
    EXPECT_FALSE(tab_->tutorialQuest->activeSelf());
  }
}

TEST_F(FightTabControllerTest, APanelHiddenBeforeTheDelaysEndShowsNeitherTheHintNorTheLateButtons) {
  PlayerPrefs::SetInt("ReadyTutorial", 1);
  // Hiding the group arms the second delayed reveal beside the hint. The 1.5 s waited below covers
  // both delays, 0.5 s and 1 s, so the hidden panel is the only reason left for neither to appear.
  tab_->buttonObj->SetActive(false);
  ShowAt(3);
  panel_->SetActive(false);
  bed_.host().Advance(1.5);
  EXPECT_FALSE(tab_->tutorialQuest->activeSelf());
  EXPECT_FALSE(tab_->buttonObj->activeSelf());
}

TEST_F(FightTabControllerTest, AHiddenLateButtonGroupShowsOneSecondLater) {
  tab_->buttonObj->SetActive(false);
  ShowAt(9);
  // The reveal is bracketed by readings at 0.9 s and 1.1 s.
  bed_.host().Advance(0.9);
  EXPECT_FALSE(tab_->buttonObj->activeSelf());
  bed_.host().Advance(0.2);
  EXPECT_TRUE(tab_->buttonObj->activeSelf());
}

TEST_F(FightTabControllerTest, CaptionsComeFromTheirKeysAndTheBottomBarTakesItsTitles) {
  // The table has to be filled before ShowAt, because the texts are copied into the labels when
  // the panel shows.
  services::Lang::getInstance()->languageData = {
      {"allies_pack", "Allies"}, {"bonus_pack", "Bonus"}, {"boss_hunter", "Hunt"},
      {"daily_quest", "Daily"},  {"lucky_spin", "Spin"},  {"starter_pack", "Starter"},
      {"settings", "Settings"},  {"daily_gift", "Gift"},  {"quest", "Quest"},
      {"shop", "Shop"},          {"craft", "Craft"},      {"battle", "Battle"},
      {"heroes", "Heroes"},      {"castle", "Castle"}};
  using Label = engine::ObjectRef<engine::ui::Text> FightTabController::*;
  const std::vector<std::pair<Label, const char*>> labels = {
      {&FightTabController::langAlliesPack, "Allies"}, {&FightTabController::langBonusPack, "Bonus"},
      {&FightTabController::langBossHunter, "Hunt"},   {&FightTabController::langDailyQuest, "Daily"},
      {&FightTabController::langLuckySpin, "Spin"},    {&FightTabController::langStarterPAck, "Starter"},
      {&FightTabController::langSettings, "Settings"}, {&FightTabController::langDailyGift, "Gift"}};
  for (const auto& [field, text] : labels)
    tab_->*field = engine::ui::UIFactory::CreateText("Label", panel_->transform(), "", 30, {}, {100, 40});
  // langQuest is left out: an absent label is skipped.
  GameObject* barObject = engine::ui::UIFactory::CreateRect("Tabbar", panel_->transform())->gameObject();
  auto* bar = barObject->AddComponent<GameTabbar>();
  for (int i = 0; i < 5; ++i)
    bar->_arrayTitleText.emplace_back(
        engine::ui::UIFactory::CreateText("Title", barObject->transform(), "", 30, {}, {100, 40}));
  tab_->bottomTabBar = bar;

  ShowAt(9);
  for (const auto& [field, text] : labels) EXPECT_EQ(text, (tab_->*field)->text);
  // No frame runs between ShowAt and these checks, so the titles come from the tab's own show and
  // not from the bar's start.
  EXPECT_EQ("Shop", bar->_arrayTitleText[0]->text);
  EXPECT_EQ("Castle", bar->_arrayTitleText[4]->text);

  services::Lang::getInstance()->languageData["lucky_spin"] = "Rueda";
  // LoadLanguage works on its own: a changed entry reaches the label without the panel being
  // hidden and shown again.
  tab_->LoadLanguage();
  EXPECT_EQ("Rueda", tab_->langLuckySpin->text);
}

TEST_F(FightTabControllerTest, TheLuckySpinButtonReportsItsPress) {
  tab_->LuckySpinAction();
  // An assertion that ends the test, because the next line indexes the list.
  ASSERT_EQ(1u, analytics_->events.size());
  EXPECT_EQ("press_lucky_spin", analytics_->events[0].name);
}

}  // namespace
}  // namespace game::shell
