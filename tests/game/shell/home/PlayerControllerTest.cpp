/*
 * Checks a currency bar whose money, gem and stamina labels are drawn from the player model. The
 * fixture swaps in an analytics double that records events, makes a canvas and builds bars that
 * start hidden. Tests write currencies straight into the model, then show a bar or call
 * ScreenRefresh::updatePlayerData and read the labels. That refresh is one shared slot, so several
 * tests follow which bar holds it as bars are shown, hidden and destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/database/PlayerDataModel.h"
#include "game/shell/home/PlayerController.h"
#include "platform/Analytics.h"
#include "platform/AnalyticsDouble.h"

namespace game::shell {
namespace {

using engine::GameObject;

class PlayerControllerTest : public ::testing::Test {
 protected:
  PlayerControllerTest() {
    auto analytics = std::make_unique<platform::AnalyticsDouble>();
    // The raw pointer is taken before the move below hands ownership to Analytics; analytics_ only
    // observes the double.
    analytics_ = analytics.get();
    platform::Analytics::Set(std::move(analytics));
    data::GameDataManager::GetInstance();
    canvas_ = engine::ui::UIFactory::CreateCanvas();
  }

  static data::PlayerDataModel& Player() { return *data::PlayerManager::_instance->_playerdata; }

  // A currency bar `name` with the three labels, hidden until the test shows it.
  PlayerController* MakeBar(const std::string& name) {
    GameObject* object = engine::ui::UIFactory::CreateRect(name, canvas_->transform())->gameObject();
    // Hidden before the component is added, so the labels are wired up by the time a test shows
    // the bar and it draws.
    object->SetActive(false);
    auto* bar = object->AddComponent<PlayerController>();
    bar->lblMoney = Label(object, "Money");
    bar->lblGem = Label(object, "Gem");
    bar->lblstamina = Label(object, "Stamina");
    return bar;
  }
  static engine::ui::Text* Label(GameObject* parent, const std::string& name) {
    return engine::ui::UIFactory::CreateText(name, parent->transform(), "", 30, {}, {200, 40});
  }
  static void SetCurrencies(int money, int diamond, int stamina) {
    Player().money = money;
    Player().diamond = diamond;
    Player().stamina = stamina;
  }
  static void ExpectTexts(const PlayerController* bar, const char* money, const char* gem,
                          const char* stamina) {
    EXPECT_EQ(money, bar->lblMoney->text);
    EXPECT_EQ(gem, bar->lblGem->text);
    EXPECT_EQ(stamina, bar->lblstamina->text);
  }

  data::testing::HubTestBed bed_;
  platform::AnalyticsDouble* analytics_ = nullptr;
  GameObject* canvas_ = nullptr;
};

TEST_F(PlayerControllerTest, TheBarShowsTheCurrenciesWhenShownAndAfterEachChangeElsewhere) {
  // The two values sit on either side of the short form: 49999 keeps its digits with a comma,
  // 50000 becomes 50K.
  SetCurrencies(49999, 50000, 80);
  PlayerController* bar = MakeBar("Currencies");
  bar->gameObject()->SetActive(true);
  ExpectTexts(bar, "49,999", "50K", "80");

  // A grant somewhere else refreshes the scene's bar through the shared call.
  SetCurrencies(1200, 7, 0);
  ASSERT_TRUE(data::ScreenRefresh::updatePlayerData);
  data::ScreenRefresh::updatePlayerData();
  ExpectTexts(bar, "1,200", "7", "0");
}

TEST_F(PlayerControllerTest, AHiddenBarGivesTheRefreshBackAndTakesItAgainWhenShown) {
  PlayerController* bar = MakeBar("Currencies");
  bar->gameObject()->SetActive(true);
  bar->gameObject()->SetActive(false);
  // Hiding empties the shared slot, so nothing can call into a bar that is off screen.
  EXPECT_FALSE(data::ScreenRefresh::updatePlayerData);

  // Changed while the bar is hidden and with no refresh call, so the new texts must come from
  // showing it.
  SetCurrencies(5, 6, 7);
  bar->gameObject()->SetActive(true);
  ExpectTexts(bar, "5", "6", "7");
  EXPECT_TRUE(data::ScreenRefresh::updatePlayerData);
}

TEST_F(PlayerControllerTest, ABarLeavingDoesNotTakeTheRefreshFromTheBarShownAfterIt) {
  PlayerController* first = MakeBar("First");
  PlayerController* second = MakeBar("Second");
  // The second bar takes the slot over from the first, so hiding the first must leave the slot
  // alone.
  first->gameObject()->SetActive(true);
  second->gameObject()->SetActive(true);
  first->gameObject()->SetActive(false);
  ASSERT_TRUE(data::ScreenRefresh::updatePlayerData);
  SetCurrencies(11, 22, 33);
  data::ScreenRefresh::updatePlayerData();
  ExpectTexts(second, "11", "22", "33");

  // A destroyed bar clears its own call too.
  engine::Destroy(second->gameObject());
  // The step lets the destruction take effect before the slot is checked.
  bed_.host().Step();
  EXPECT_FALSE(data::ScreenRefresh::updatePlayerData);
}

TEST_F(PlayerControllerTest, AbsentLabelsAreSkipped) {
  SetCurrencies(100, 200, 300);
  PlayerController* bar = MakeBar("Currencies");
  // Cleared before the first show, so the bar's first draw already meets the missing labels.
  bar->lblMoney.Reset();
  bar->lblstamina.Reset();
  bar->gameObject()->SetActive(true);
  EXPECT_EQ("200", bar->lblGem->text);
}

TEST_F(PlayerControllerTest, TheGemButtonReportsItsPress) {
  PlayerController* bar = MakeBar("Currencies");
  // Both handlers run but one event is expected in total, so one of the two reports nothing.
  bar->AddMoneyAction();
  bar->ExchangeAction();
  ASSERT_EQ(1u, analytics_->events.size());
  EXPECT_EQ("gem_pack_acvite", analytics_->events[0].name);
}

}  // namespace
}  // namespace game::shell
