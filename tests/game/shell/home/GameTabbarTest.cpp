/*
 * Checks the bottom tab bar: how it divides its width, which tab it starts on, how opening a tab
 * moves the titles, cursors, icon colours and touch effect, and which requests it refuses. Build
 * assembles the bar and a touch layer whose effect is a marker component the tests can count. The
 * bar starts only at the next frame, so a test can still alter its fields between Build and
 * StartAndSettle. Widths are tweened and their end values are read after Settle, while the current
 * tab and its look can be read straight after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/pool/SpawnPool.h"
#include "engine/test/TestHost.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/data/GameDataManager.h"
#include "game/services/Lang.h"
#include "game/shell/components/GameTouchScreen.h"
#include "game/shell/home/GameTabbar.h"
#include "game/shell/home/TabbarCursor.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::GameObject;
using Tab = GameTabbar::Tabbar;

constexpr int kTabs = 5;
constexpr float kButtonHeight = 150.0f;
// Both colours differ from the white the icons are built with, so an icon the bar never coloured
// fails whichever colour is expected.
const engine::Color kActive = engine::Color::FromBytes(255, 200, 0);
const engine::Color kInactive = engine::Color::FromBytes(90, 90, 90);

// Marks the touch layer's button effects so a test can count them.
class ButtonEffect : public engine::ComponentOf<ButtonEffect> {};

class GameTabbarTest : public stonewatch::test::GameTest {
 protected:
  GameTabbarTest() {
    // The cursors' animators refer to this controller by name, and ExpectOpenLook asks the open
    // one for its Show state, so it is registered before Build makes them.
    auto cursorAnimations = std::make_shared<engine::AnimatorController>("TestTabCursor");
    cursorAnimations->AddState(engine::AnimatorState{"Show", 0.2f, false, {}});
    engine::AnimatorController::Register(cursorAnimations);
    engine::Templates::Register("TestTabButtonEffect",
                                [](GameObject& root) { root.AddComponent<ButtonEffect>(); });
    services::Lang::getInstance()->languageData = {{"shop", "Shop"},
                                                   {"craft", "Craft"},
                                                   {"battle", "Battle"},
                                                   {"heroes", "Heroes"},
                                                   {"castle", "Castle"}};
  }
  // The template registry is reached through static calls and would keep the name beyond this
  // test.
  ~GameTabbarTest() override { engine::Templates::Unregister("TestTabButtonEffect"); }

  // A bar `width` wide with five buttons, each with a title, an icon and a cursor, on a canvas,
  // opened at `current`; and the touch layer. The bar starts at the next frame.
  GameTabbar* Build(float width = 1000.0f, int current = -1) {
    GameObject* canvas = engine::ui::UIFactory::CreateCanvas();
    engine::ui::RectTransform* barRect =
        engine::ui::UIFactory::CreateRect("Tabbar", canvas->transform(), {0, -800}, {width, 200});
    bar_ = barRect->gameObject()->AddComponent<GameTabbar>();
    bar_->_rectTrans = barRect;
    bar_->_activeColor = kActive;
    bar_->_inactiveColor = kInactive;
    // With -1 the start has a tab to open. Passing the index the start would pick leaves it
    // nothing to do.
    bar_->_currentIndex = current;
    for (int i = 0; i < kTabs; ++i) {
      const std::string name = "Tab" + std::to_string(i);
      // Centres run from -400 to 400 in steps of 200, so five buttons of 200 fill a bar of 1000.
      // That even width is neither the open 250 nor the closed 187.5, which lets a test tell
      // whether the bar has resized a button.
      engine::ui::RectTransform* button = engine::ui::UIFactory::CreateRect(
          name, barRect->transform(), {-400.0f + 200.0f * static_cast<float>(i), 0}, {200, kButtonHeight});
      bar_->_buttonTrans.emplace_back(button);
      bar_->_arrayTitleText.emplace_back(
          engine::ui::UIFactory::CreateText("Title", button->transform(), "", 30, {}, {150, 40}));
      bar_->_arrayIcons.emplace_back(engine::ui::UIFactory::CreateImage("Icon", button->transform(), {},
                                                                        {80, 80}, engine::Color::White()));
      GameObject* cursor = GameObject::Create("Cursor", button->transform());
      cursor->AddComponent<engine::Animator>()->controllerName = "TestTabCursor";
      bar_->_Cursors.emplace_back(cursor->AddComponent<TabbarCursor>());
    }

    GameObject* layer = GameObject::Create("TouchLayer");
    auto* touch = layer->AddComponent<GameTouchScreen>();
    touch->_spawnPool =
        GameObject::Create("TouchPool", layer->transform())->AddComponent<engine::SpawnPool>();
    touch->_buttonTouchFXPrefab = "TestTabButtonEffect";
    return bar_;
  }

  // Starts the bar and lets its width tweens finish.
  void StartAndSettle() {
    host_.Step();
    Settle();
  }
  // Runs 0.1 s past the bar's own tween time, so the widths compared afterwards are final ones.
  void Settle() { host_.Advance(bar_->_timeToChangeTabSize + 0.1); }

  float WidthOf(int tab) const { return bar_->_buttonTrans[static_cast<size_t>(tab)]->sizeDelta().x; }
  static int Effects() { return static_cast<int>(engine::FindObjectsOfType<ButtonEffect>().size()); }

  // Only tab `open` shows its title and cursor (playing "Show") and has the active icon colour.
  void ExpectOpenLook(int open) const {
    for (int i = 0; i < kTabs; ++i) {
      SCOPED_TRACE("tab " + std::to_string(i));
      const auto at = static_cast<size_t>(i);
      const bool isOpen = i == open;
      EXPECT_EQ(isOpen, bar_->_arrayTitleText[at]->gameObject()->activeSelf());
      EXPECT_EQ(isOpen, bar_->_Cursors[at]->gameObject()->activeSelf());
      // Only the open tab's animator is asked, since the other cursors are switched off.
      if (isOpen) {
        EXPECT_TRUE(bar_->_Cursors[at]->GetComponent<engine::Animator>()->IsInState("Show"));
      }
      EXPECT_EQ(isOpen ? kActive : kInactive, bar_->_arrayIcons[at]->color);
    }
  }

  engine::TestHost host_;
  GameTabbar* bar_ = nullptr;
};

TEST_F(GameTabbarTest, TheOpenTabTakesAQuarterMoreThanAnEvenShareAndTheOthersAQuarterOfTheRest) {
  struct Case {
    float barWidth;
    float open;
    float closed;
  };
  // The open tab gets a fifth of the bar times 1.25 and the other four share what is left. For
  // 1000 that is 200 * 1.25 = 250, then 750 / 4 = 187.5. For 800 it is 160 * 1.25 = 200, then 600
  // / 4 = 150.
  const Case cases[] = {{1000.0f, 250.0f, 187.5f}, {800.0f, 200.0f, 150.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.barWidth);
    Build(c.barWidth);
    StartAndSettle();
    EXPECT_FLOAT_EQ(c.barWidth, bar_->_tabbarWidth);
    EXPECT_FLOAT_EQ(c.open, bar_->_currentTabWidth);
    EXPECT_FLOAT_EQ(c.closed, bar_->_tabWidth);
    for (int i = 0; i < kTabs; ++i) {
      EXPECT_FLOAT_EQ(i == 2 ? c.open : c.closed, WidthOf(i)) << "tab " << i;
      EXPECT_FLOAT_EQ(kButtonHeight, bar_->_buttonTrans[static_cast<size_t>(i)]->sizeDelta().y);
    }
    // The bar's parent is the canvas, so this removes the whole bar. The touch layer stands
    // outside it and goes separately, leaving the next row with one of each.
    engine::Destroy(bar_->transform()->parent()->gameObject());
    engine::Destroy(engine::GameObject::Find("TouchLayer"));
    host_.Step();
  }
}

TEST_F(GameTabbarTest, TheBarStartsOnTheRememberedTabWithItsTitlesSet) {
  // Without a hub the fight tab opens; otherwise the hub's remembered tab.
  Build();
  StartAndSettle();
  EXPECT_EQ(2, bar_->_defauftTabIndex);
  EXPECT_EQ(2, bar_->_currentIndex);
  ExpectOpenLook(2);
  const std::vector<std::string> titles = {"Shop", "Craft", "Battle", "Heroes", "Castle"};
  for (int i = 0; i < kTabs; ++i)
    EXPECT_EQ(titles[static_cast<size_t>(i)], bar_->_arrayTitleText[static_cast<size_t>(i)]->text);
}

TEST_F(GameTabbarTest, TheBarStartsOnTheHubsRememberedTab) {
  data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
  // Heroes is index 3, which differs from the fallback of 2, so the result shows that the hub was
  // asked. It is set before the frame in which the bar starts.
  data::GameDataManager::instance->lastTabSelect = Tab::Heroes;
  Build();
  StartAndSettle();
  EXPECT_EQ(3, bar_->_currentIndex);
  ExpectOpenLook(3);
  EXPECT_FLOAT_EQ(250.0f, WidthOf(3));
  EXPECT_FLOAT_EQ(187.5f, WidthOf(2));
}

TEST_F(GameTabbarTest, ARememberedTabThatIsAlreadyOpenInTheSceneStartsNoTween) {
  Build(1000.0f, 2);
  // Read after Build, so only the bar's start lies between the two counts. Tab 2 is both the one
  // open and the one the start picks, hence no resize and no touch effect.
  const int before = engine::Tween::TotalActiveTweens();
  host_.Step();
  EXPECT_EQ(before, engine::Tween::TotalActiveTweens());
  EXPECT_EQ(0, Effects());
  EXPECT_FLOAT_EQ(200.0f, WidthOf(2)) << "the scene's own sizes stay";
}

TEST_F(GameTabbarTest, OpeningATabTweensTheWidthsMovesTheLookAndShowsTheTouchEffect) {
  Build();
  StartAndSettle();
  // A baseline, so effects left by the bar's own start do not count towards this press.
  const int effects = Effects();
  bar_->OpenTab(0);
  EXPECT_EQ(0, bar_->_currentIndex);
  ExpectOpenLook(0);
  EXPECT_EQ(effects + 1, Effects());
  host_.Advance(0.1);
  EXPECT_LT(WidthOf(0), 250.0f) << "the width grows over the tween, not at once";
  EXPECT_GT(WidthOf(0), 187.5f);
  Settle();
  EXPECT_FLOAT_EQ(250.0f, WidthOf(0));
  EXPECT_FLOAT_EQ(187.5f, WidthOf(2));
}

TEST_F(GameTabbarTest, OpeningTheOpenTabDoesNothing) {
  Build();
  StartAndSettle();
  const int tweens = engine::Tween::TotalActiveTweens();
  const int effects = Effects();
  bar_->OpenTab(2);
  EXPECT_EQ(tweens, engine::Tween::TotalActiveTweens());
  EXPECT_EQ(effects, Effects());
  ExpectOpenLook(2);
}

TEST_F(GameTabbarTest, AnIndexPastTheLastTabOpensTheCastleTabAndANegativeOneNothing) {
  Build();
  StartAndSettle();
  // The two ends are treated differently: 7 is brought down to the last index, 4, while -1 is not
  // brought up to 0 but ignored.
  bar_->OpenTab(7);
  EXPECT_EQ(4, bar_->_currentIndex);
  ExpectOpenLook(4);
  Settle();
  EXPECT_FLOAT_EQ(250.0f, WidthOf(4));

  // Counted after Settle, so no older tween can end and hide a new one.
  const int tweens = engine::Tween::TotalActiveTweens();
  bar_->OpenTab(-1);
  EXPECT_EQ(4, bar_->_currentIndex);
  EXPECT_EQ(tweens, engine::Tween::TotalActiveTweens());
}

TEST_F(GameTabbarTest, AQuickSecondPickEndsOnTheSecondTabsWidths) {
  Build();
  StartAndSettle();
  bar_->OpenTab(0);
  // At 0.1 s tab 0 is still growing, and the second pick has to turn it back. If the first tween
  // kept hold of the button it could still finish at 250, leaving two wide tabs.
  host_.Advance(0.1);
  bar_->OpenTab(1);
  Settle();
  EXPECT_FLOAT_EQ(187.5f, WidthOf(0));
  EXPECT_FLOAT_EQ(250.0f, WidthOf(1));
}

TEST_F(GameTabbarTest, ChangeTabMovesTheBarWithoutTheTouchEffectAndRemembersTheTabAsGiven) {
  data::GameDataManager::instance = std::make_unique<data::GameDataManager>();
  Build();
  StartAndSettle();
  const int effects = Effects();
  bar_->ChangeTab(Tab::Shop);
  EXPECT_EQ(0, bar_->_currentIndex);
  ExpectOpenLook(0);
  EXPECT_EQ(effects, Effects());
  EXPECT_EQ(Tab::Shop, data::GameDataManager::instance->lastTabSelect);

  // The tab already open is remembered all the same.
  data::GameDataManager::instance->lastTabSelect = Tab::Fight;
  bar_->ChangeTab(Tab::Shop);
  EXPECT_EQ(Tab::Shop, data::GameDataManager::instance->lastTabSelect);

  // Past the last tab: the bar takes the last one, the tab is remembered as given.
  bar_->ChangeTab(static_cast<Tab>(6));
  // Whoever reads lastTabSelect has to expect a value outside the five tabs, such as 6 here while
  // the bar stands at 4.
  EXPECT_EQ(4, bar_->_currentIndex);
  EXPECT_EQ(static_cast<Tab>(6), data::GameDataManager::instance->lastTabSelect);
}

TEST_F(GameTabbarTest, TabButtonsDoNothingWhileTabsMayNotChange) {
  Build();
  StartAndSettle();
  bar_->canChangeTab = false;
  bar_->OnTabButtonClicked(3);
  EXPECT_EQ(2, bar_->_currentIndex);
  ExpectOpenLook(2);
  // The same press goes through once the flag is back, so the refusal came from the flag and not
  // from the index.
  bar_->canChangeTab = true;
  bar_->OnTabButtonClicked(3);
  EXPECT_EQ(3, bar_->_currentIndex);
}

TEST_F(GameTabbarTest, WithoutTitleTextsTheRichTitlesShowAndNoTitleIsRenamed) {
  Build();
  // The labels move to the other list before the bar starts, so it finds no title texts. It still
  // has to switch these on and off with the tabs, but must not write the translated names into
  // them.
  bar_->_arrayTitle = bar_->_arrayTitleText;
  bar_->_arrayTitleText.clear();
  for (auto& title : bar_->_arrayTitle) title->text = "kept";
  StartAndSettle();
  for (int i = 0; i < kTabs; ++i) {
    const auto& title = bar_->_arrayTitle[static_cast<size_t>(i)];
    EXPECT_EQ(i == 2, title->gameObject()->activeSelf());
    EXPECT_EQ("kept", title->text);
  }
}

TEST_F(GameTabbarTest, ShortTitleListsAreFilledAsFarAsTheyGo) {
  Build();
  // Three slots with an empty one in the middle: the fill has to skip slot 1, go on to slot 2, and
  // stop there although tabs 3 and 4 exist.
  bar_->_arrayTitleText.resize(3);
  bar_->_arrayTitleText[1].Reset();
  StartAndSettle();
  EXPECT_EQ("Shop", bar_->_arrayTitleText[0]->text);
  EXPECT_EQ("Battle", bar_->_arrayTitleText[2]->text);
}

}  // namespace
}  // namespace game::shell
