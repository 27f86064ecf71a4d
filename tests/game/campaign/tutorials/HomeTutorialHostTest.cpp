// The home tutorial host on the home scene: the panel the arrival opens by step and "ReadyTutorial",
// the popup host's four calls, the go buttons' tabs, the skip button, and each panel on the screens
// of three phones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/PopupRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/campaign/tutorials/HostLessonTestSupport.h"
#include "game/shell/home/HomeController.h"
#include "support/ControlSweep.h"
#include "support/GameTest.h"

namespace game::campaign {
namespace {

using stonewatch::test::HomeLessonTest;
using stonewatch::test::HostPanel;
using stonewatch::test::HostSkipShown;
using stonewatch::test::LessonPlayer;
using stonewatch::test::Pref;

// Drives the home tutorial's host from outside and reads back what shows. Most tests put a player
// at a step with Open, which writes the player row and preferences and reloads the home scene,
// then look at the result through Host, HostPanel and HostSkipShown. The hub and its preferences
// outlast one Open, so a loop that needs a known state sets it again on every pass. The layout
// test at the end needs no home scene: it builds its own TestHost per phone and opens the host's
// template straight from the popup registry.
constexpr int kNone = -1;

class HomeTutorialHostTest : public HomeLessonTest {};

TEST_F(HomeTutorialHostTest, TheArrivalOpensThePanelOfTheStepWhenALessonIsDue) {
  struct Case {
    int ready, step;
    bool host;
    // kNone fits both a hidden host and a host with no panel on it, so the host column has to tell
    // them apart: with the lesson ready, steps 0 and 3 both expect kNone, but the host shows at
    // step 0 alone.
    int panel;
    bool skip;
  };
  const Case cases[] = {
      // A stored step 0 opens the host with nothing on it.
      {1, 0, true, kNone, false},
      {1, 1, true, TutorialHomeUI::kPanelCastle, false},
      {1, 2, true, TutorialHomeUI::kPanelHeroes, false},
      // The quest lesson is on the fight tab itself: the arrival shows nothing.
      {1, 3, false, kNone, false},
      {1, 4, true, TutorialHomeUI::kPanelCraft, true},
      // Step 5 shows its panel only when the lesson is not ready yet.
      {1, 5, false, kNone, false},
      {0, 5, true, TutorialHomeUI::kPanelEquipItems, true},
      {1, 6, true, TutorialHomeUI::kPanelEquipItems, true},
      {1, 7, true, TutorialHomeUI::kPanelShop, true},
      {1, 8, false, kNone, false},
      {1, 9, false, kNone, false},
      {1, 10, false, kNone, false},
      {0, 1, false, kNone, false},
      {0, 4, false, kNone, false},
      {0, 6, false, kNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ReadyTutorial " + std::to_string(c.ready) + ", step " + std::to_string(c.step));
    LessonPlayer who;
    who.step = c.step;
    who.ready = c.ready;
    ASSERT_NE(nullptr, Open(who));
    TutorialHomeUI* host = stonewatch::test::Host();
    // Host() is null when the arrival opened nothing, so a false in the table is met by a missing
    // host as well as by a hidden one.
    EXPECT_EQ(c.host, host && host->gameObject()->activeInHierarchy());
    EXPECT_EQ(c.panel, HostPanel());
    EXPECT_EQ(c.skip, HostSkipShown());
    if (host) {
      EXPECT_EQ(host->gameObject()->transform()->parent(),
                shell::GamePopupController::GetInstance()->transform());
    }
    EXPECT_EQ(c.step, stonewatch::test::StepInMemory()) << "an arrival moves no step";
  }
}

TEST_F(HomeTutorialHostTest, TheArrivalOpensTheHostAQuarterSecondAfterItsSecond) {
  LessonPlayer who;
  who.step = 1;
  ASSERT_NE(nullptr, Open(who));
  // Opened afresh: the arrival at 1 s, the host 0.25 s later.
  host().LoadScene(game::shell::HomeScene::kSceneName);
  // The reload restarts the clock, since Open has already run 2.5 s past the first arrival. The
  // host is due at 1.25 s, so the two looks at 1.15 s and 1.35 s leave a tenth of a second on
  // either side.
  host().Advance(1.15);
  EXPECT_EQ(kNone, HostPanel());
  host().Advance(0.2);
  EXPECT_EQ(TutorialHomeUI::kPanelCastle, HostPanel());
}

TEST_F(HomeTutorialHostTest, ThePopupHostsCallsShowTheirPanelAndTheSkipButtonFromStepThree) {
  // Each call with the panel it shows at step 4 and whether it points the map on.
  struct Call {
    const char* name;
    void (shell::GamePopupController::*open)();
    int panel;
    int showMap;
  };
  const std::vector<Call> calls = {
      {"ShowPopupTutorialEquipHero", &shell::GamePopupController::ShowPopupTutorialEquipHero,
       TutorialHomeUI::kPanelCraft, 0},
      {"ShowPopupTutorialFight", &shell::GamePopupController::ShowPopupTutorialFight,
       TutorialHomeUI::kPanelFight, 1},
      {"ShowPopupTutorialEquipItems", &shell::GamePopupController::ShowPopupTutorialEquipItems,
       TutorialHomeUI::kPanelEquipItems, 0},
      {"ShowPopupCastle", &shell::GamePopupController::ShowPopupCastle, TutorialHomeUI::kPanelCastle, 0}};
  LessonPlayer who;
  // Step 9 has no lesson on arrival, so the host seen below comes from the calls made here and the
  // open count starts from nothing.
  who.step = 9;
  ASSERT_NE(nullptr, Open(who));
  shell::GamePopupController* popups = shell::GamePopupController::GetInstance();
  ASSERT_NE(nullptr, popups);
  ASSERT_EQ(nullptr, stonewatch::test::Host()) << "no lesson is due on this arrival";
  engine::ui::PopupRegistry::ResetCounts();

  // The step's own panel: by step, with the skip button from step 3 on, also without a panel.
  const std::vector<int> panelOfStep = {kNone,
                                        TutorialHomeUI::kPanelCastle,
                                        TutorialHomeUI::kPanelHeroes,
                                        kNone,
                                        TutorialHomeUI::kPanelCraft,
                                        TutorialHomeUI::kPanelEquipItems,
                                        TutorialHomeUI::kPanelEquipItems,
                                        TutorialHomeUI::kPanelShop,
                                        kNone,
                                        kNone,
                                        kNone};
  // The scene is not reloaded between steps: the same host must read the new step on each call and
  // put away the panel before it. HostPanel also fails the test if two panels are active together.
  for (int step = 0; step <= 10; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    game::data::PlayerManager::GetInstance()->_playerdata->Tutorial = step;
    popups->ShowPopupTutorialEquipHero();
    EXPECT_EQ(panelOfStep[static_cast<size_t>(step)], HostPanel());
    // Step 3 is the telling case: the skip button shows although no panel does.
    EXPECT_EQ(step > 2, HostSkipShown());
    EXPECT_EQ("Skip", host().TextOf(stonewatch::test::PathOf(*stonewatch::test::Host()->btnSkip)));
  }

  // The other three show their own panel whatever the step; the go-fight one points the map on.
  game::data::PlayerManager::GetInstance()->_playerdata->Tutorial = 4;
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    // Cleared before each call, or the 1 written by the go-fight call would still be there when
    // the two calls after it expect 0.
    engine::PlayerPrefs::SetInt("ShowMapTutorial", 0);
    // Hidden first, so that a call which changed the panel without activating the host would be
    // caught.
    stonewatch::test::Host()->gameObject()->SetActive(false);
    (popups->*call.open)();
    EXPECT_TRUE(stonewatch::test::Host()->gameObject()->activeSelf()) << "activated on every call";
    EXPECT_EQ(call.panel, HostPanel());
    EXPECT_EQ(call.showMap, Pref("ShowMapTutorial"));
  }
  // Fifteen calls have run by now, eleven in the step loop and four here, and they must all have
  // shared one host.
  EXPECT_EQ(1, engine::ui::PopupRegistry::OpenCount(HostLessonScreens::kHostTemplate)) << "made once";
}

TEST_F(HomeTutorialHostTest, EachGoButtonHidesTheHostAndOpensTheTabOfItsLesson) {
  using Tab = shell::HomeController::HomeTab;
  // Panel by panel: the tab whose lesson the panel announces.
  const Tab tabs[] = {Tab::Upgrade, Tab::Heroes, Tab::Craft, Tab::Fight, Tab::Heroes, Tab::Shop};
  for (int panel = 0; panel < TutorialHomeUI::kPanelCount; ++panel) {
    SCOPED_TRACE("panel " + std::to_string(panel));
    LessonPlayer who;
    who.step = 9;
    // Not the fight tab the home opens on, nor the heroes tab it would be for panels 1 and 4.
    ASSERT_NE(nullptr, Open(who));
    shell::HomeController* home = shell::HomeController::GetInstance();
    // The starting tab must differ from the target, or the check below would pass without a
    // switch. Panel 2 leads to Craft, so it starts from Shop (0); the others start from Craft (1),
    // including panel 5, which leads to Shop.
    ASSERT_TRUE(stonewatch::test::OpenTab(host(), panel == 2 ? 0 : 1));
    // This call serves to create and activate the host; the loop after it then picks the panel
    // under test, whatever the step.
    shell::GamePopupController::GetInstance()->ShowPopupTutorialFight();
    TutorialHomeUI* tutorial = stonewatch::test::Host();
    for (size_t i = 0; i < tutorial->listTutorialObj.size(); ++i)
      tutorial->listTutorialObj[i]->SetActive(static_cast<int>(i) == panel);
    const std::string go =
        stonewatch::test::PathOf(*tutorial->listTutorialObj[static_cast<size_t>(panel)]) + "/ButtonGo";
    ASSERT_TRUE(host().Click(go));
    host().Advance(0.8);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_EQ(tabs[panel], home->curHomeTab);
    EXPECT_TRUE(home->curTab->activeInHierarchy());
  }
}

TEST_F(HomeTutorialHostTest, TheSkipButtonEndsTheWholeTutorial) {
  LessonPlayer who;
  who.step = 4;
  ASSERT_NE(nullptr, Open(who));
  ASSERT_EQ(TutorialHomeUI::kPanelCraft, HostPanel());
  // Open leaves this preference at 0, so it is raised here to make the 0 expected after the skip
  // mean something.
  engine::PlayerPrefs::SetInt("ShowMapTutorial", 1);
  ASSERT_TRUE(host().Click(stonewatch::test::PathOf(*stonewatch::test::Host()->btnSkip)));
  EXPECT_FALSE(stonewatch::test::Host()->gameObject()->activeSelf());
  EXPECT_EQ(9, stonewatch::test::StepInMemory());
  // StepOnDisk runs two frames for the queued writes and then reads the database file, so this
  // covers saving as well as the change in memory.
  EXPECT_EQ(9, stonewatch::test::StepOnDisk(host()));
  EXPECT_EQ(0, Pref("ReadyTutorial"));
  EXPECT_EQ(0, Pref("ShowMapTutorial"));
}

// ---- The host's panels on three phones ----

struct Phone {
  int width, height;
};
// The first two share the 9:16 shape at different sizes; the third is taller, at about 2.16 times
// its width.
constexpr Phone kPhones[] = {{1080, 1920}, {720, 1280}, {1242, 2688}};

class HomeTutorialHostLayoutTest : public stonewatch::test::GameTest {};

TEST_F(HomeTutorialHostLayoutTest, EveryPanelAndItsControlsLieOnTheScreenOfEachPhone) {
  HostLessonScreens::Register();
  for (const Phone& phone : kPhones) {
    engine::TestHost::Options options;
    options.screenWidth = phone.width;
    options.screenHeight = phone.height;
    engine::TestHost host(options);
    engine::GameObject* canvas = engine::ui::UIFactory::CreateCanvas("Canvas");
    engine::GameObject* holder =
        engine::ui::PopupRegistry::Open(HostLessonScreens::kHostTemplate, canvas->transform());
    auto* tutorial = holder->GetComponent<TutorialHomeUI>();
    ASSERT_NE(nullptr, tutorial);
    // The loops below index the list up to kPanelCount, so a shorter list must stop the test here.
    ASSERT_EQ(static_cast<size_t>(TutorialHomeUI::kPanelCount), tutorial->listTutorialObj.size());
    holder->SetActive(true);
    tutorial->btnSkip->SetActive(true);
    // Checks that an object has a size and lies within the screen, with half a pixel allowed for
    // rounding: on the 1080 wide phone a right edge at 1080.5 still passes. Returns the rectangle
    // for the overlap check.
    auto onScreen = [&](const engine::GameObject& object) {
      const engine::RectF r = object.GetComponent<engine::ui::RectTransform>()->ScreenRect();
      EXPECT_GT(r.w, 0.0f);
      EXPECT_GT(r.h, 0.0f);
      EXPECT_GE(r.x, -0.5f);
      EXPECT_GE(r.y, -0.5f);
      EXPECT_LE(r.x + r.w, phone.width + 0.5f);
      EXPECT_LE(r.y + r.h, phone.height + 0.5f);
      return r;
    };
    for (int panel = 0; panel < TutorialHomeUI::kPanelCount; ++panel) {
      SCOPED_TRACE("panel " + std::to_string(panel) + " at " + std::to_string(phone.width) + "x" +
                   std::to_string(phone.height));
      // The click that ends each pass hides the host, so it is shown again before the next panel
      // is measured.
      holder->SetActive(true);
      for (int i = 0; i < TutorialHomeUI::kPanelCount; ++i)
        tutorial->listTutorialObj[static_cast<size_t>(i)]->SetActive(i == panel);
      host.Step();
      engine::GameObject* shown = tutorial->listTutorialObj[static_cast<size_t>(panel)].Get();
      onScreen(*shown);
      onScreen(*shown->transform()->Find("TextChat")->gameObject());
      const engine::RectF go = onScreen(*shown->transform()->Find("ButtonGo")->gameObject());
      // Two rectangles are apart if one ends before the other begins on either axis, and touching
      // counts as apart: a skip button at y 100 with height 80 clears a go button starting at y
      // 180.
      const engine::RectF skip = onScreen(*tutorial->btnSkip);
      // The skip button stands clear of the go button.
      EXPECT_TRUE(skip.y + skip.h <= go.y || go.y + go.h <= skip.y || skip.x + skip.w <= go.x ||
                  go.x + go.w <= skip.x);
      EXPECT_TRUE(host.Click("Canvas/PopupTutorialHome/Panel" + std::to_string(panel) + "/ButtonGo"));
    }
    // The canvas is destroyed and a frame run while this phone's TestHost still exists, before the
    // next pass builds another.
    engine::Destroy(canvas);
    host.Step();
  }
}

}  // namespace
}  // namespace game::campaign
