/*
 * Runs the app-wide `MainController` headless and checks its covered scene switch, its popup
 * closing, its registration as the kept instance and its stamina routine. A test makes a
 * controller on a host, steps one frame so that its start runs, then calls it and advances
 * simulated time. Switch timing is read from hooks on scene building, scene unloading and the
 * asset caches, while the stamina tests look at the player row, the preferences and the database.
 * The controller instance, the shared button calls, the player manager and the time scale are
 * static state, so the order of set-up and step matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/AssetCaches.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameDataManager.h"
#include "game/data/HubTestSupport.h"
#include "game/data/PlayerManager.h"
#include "game/data/ScreenRefresh.h"
#include "game/data/records/GameTextAssets.h"
#include "game/services/PlayerPreferDefined.h"
#include "game/shell/app/BaseGameController.h"
#include "game/shell/app/CoverSceneController.h"
#include "game/shell/app/MainController.h"
#include "game/shell/app/MainControllerTestSupport.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using testing::MakeController;
using testing::PopupOf;
using testing::RegisterPlainScene;

// ---- The covered switch ----

// When each step of one switch happened, in seconds after `goToScecen`.
struct SwitchTimes {
  // A field left at -1 means that its step was never seen. `released`, `lifted` and `hidden` are
  // also tested with `< 0` while the switch runs, so they keep the first time they are set.
  double unloaded = -1;  // the old scene is gone
  double released = -1;  // the asset caches were asked to drop what is unused
  double built = -1;     // the new scene was built (activated)
  double lifted = -1;    // the switch ended and the cover started going
  double hidden = -1;    // the cover went inactive
  bool holderGone = false;
  bool cameraTaken = false;
  // The animator state in the frame where the switch was first seen to be over.
  std::string coverStateAtLift;
};

// Plays one switch from "SwitchFrom" to "SwitchTo" and returns when its steps happened. The hooks
// capture the record and the start time as shared pointers by value, so they own what they write
// to and do not rely on this function's locals.
SwitchTimes RunSwitch(bool withContentHolder) {
  engine::TestHost host;
  auto times = std::make_shared<SwitchTimes>();
  auto start = std::make_shared<double>(0.0);
  // Reads the start time through the pointer, so the hooks, though made earlier, count from the
  // value stored just before the switch is called.
  auto now = [start] { return engine::Time::unscaledTimeAsDouble() - *start; };
  RegisterPlainScene("SwitchFrom");
  // The old scene holds a single plain object and no camera, so a main camera found after the
  // switch can only be the one made here.
  engine::SceneManager::RegisterScene("SwitchTo", [times, now](engine::Scene&) {
    times->built = now();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
  });
  host.LoadScene("SwitchFrom");
  engine::SceneManager::sceneUnloaded() += [times, now](const std::string& name) {
    if (name == "SwitchFrom") times->unloaded = now();
  };
  const engine::EventToken cache = engine::AssetCaches::Add([times, now] {
    // Later releases are ignored; the time wanted is that of the first one.
    if (times->released < 0) times->released = now();
    return 0;
  });
  MainController* controller = MakeController();
  if (withContentHolder) engine::GameObject::Create("GameTextAssets")->AddComponent<data::GameTextAssets>();
  host.Step();
  // Checks the starting point: with a holder it must exist now, or `holderGone` would prove
  // nothing. Without one, `holderGone` is true from the beginning.
  EXPECT_EQ(withContentHolder, data::GameTextAssets::GetInstance() != nullptr);

  *start = engine::Time::unscaledTimeAsDouble();
  controller->goToScecen("SwitchTo");
  EXPECT_TRUE(controller->IsSwitchingScene());
  EXPECT_TRUE(controller->coverScenePopup && controller->coverScenePopup->activeSelf())
      << "the cover is up at once";
  // 600 frames of 1/60 s are 10 s, well beyond the 3.25 to 3.45 s switch and the cover's exit. If
  // the cover never goes, `hidden` stays -1 and the caller's lower bound on it fails.
  for (int frame = 0; frame < 600 && times->hidden < 0; ++frame) {
    host.Step();
    if (times->lifted < 0 && !controller->IsSwitchingScene()) {
      times->lifted = now();
      // Read in this very frame, because the cover is still active and its animation has just been
      // chosen.
      times->coverStateAtLift =
          controller->coverScenePopup->GetComponent<engine::Animator>()->currentStateName();
      times->cameraTaken = controller->_camera && controller->_camera.Get() == engine::Camera::main();
    }
    if (times->hidden < 0 && !controller->coverScenePopup->activeSelf()) times->hidden = now();
  }
  times->holderGone = data::GameTextAssets::GetInstance() == nullptr;
  EXPECT_EQ("SwitchTo", engine::SceneManager::GetActiveScene().name());
  // A plain scene's object has the scene's name, so finding none shows that the old scene's
  // content went with it.
  EXPECT_EQ(nullptr, host.Find("SwitchFrom"));
  engine::AssetCaches::Remove(cache);
  return *times;
}

// Adds up the waits of a switch. Without a holder the old scene goes at 1.15 s, the release comes
// at 1.15 + 0.15 = 1.30, the new scene is built at 1.30 + 0.25 + 0.1 + 0.1 = 1.75, and the switch
// ends at 1.75 + 1.5 = 3.25. With a holder its 0.2 s moves the last two to 1.95 and 3.45.
TEST(MainControllerTest, ASwitchWaitsItsFullTimeBehindTheCover) {
  struct Case {
    const char* name;
    bool contentHolder;
    double holderWait;
  };
  const Case cases[] = {{"no content holder", false, 0.0},
                        {"the start-up's content holder is destroyed", true, 0.2}};
  // One frame is 1/60 s; each wait may end up to a frame late, and the load itself takes a few frames.
  const double frame = 1.0 / 60.0;
  // Frame times are sums of steps, a hair off the exact seconds.
  const double hair = 1e-6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stonewatch::test::GameReset reset;
    const SwitchTimes t = RunSwitch(c.contentHolder);
    EXPECT_GE(t.unloaded, 1.15 - hair) << "the old scene stays until the cover is fully up";
    EXPECT_LE(t.unloaded, 1.15 + 2 * frame);
    EXPECT_GE(t.released, t.unloaded + 0.15 - hair);
    EXPECT_LE(t.released, t.unloaded + 0.15 + 2 * frame);
    // 0.25 after the release, the holder's 0.2, 0.1, then the held load's 0.1 before activation.
    EXPECT_GE(t.built, t.released + 0.25 + c.holderWait + 0.1 + 0.1 - hair);
    // Ten frames, about 0.17 s, leave room for several waits that each end late and for the frames
    // of the load.
    EXPECT_LE(t.built, t.released + 0.25 + c.holderWait + 0.1 + 0.1 + 10 * frame);
    EXPECT_GE(t.lifted, t.built + 1.5 - hair) << "the new scene settles behind the cover";
    // The same end measured from the call itself rather than from the step before it.
    EXPECT_GE(t.lifted, 3.25 + c.holderWait - hair);
    EXPECT_LE(t.lifted, 3.25 + c.holderWait + 12 * frame);
    EXPECT_EQ(CoverSceneController::HIDE_ANIM, t.coverStateAtLift);
    // The cover stays active for at least 0.75 s after the switch has ended, so the end of the
    // switch and the cover's disappearance are two separate moments.
    EXPECT_GE(t.hidden, t.lifted + 0.75 - hair);
    EXPECT_TRUE(t.holderGone);
    EXPECT_TRUE(t.cameraTaken) << "the controller takes the new scene's main camera";
  }
}

// Starts each test in "SwitchA" with no controller made yet. Registering a plain scene also
// registers the cover template, which a covered switch needs.
class MainControllerSwitchTest : public stonewatch::test::GameTest {
 protected:
  MainControllerSwitchTest() {
    for (const char* scene : {"SwitchA", "SwitchB", "SwitchC"}) RegisterPlainScene(scene);
    host.LoadScene("SwitchA");
  }

  // As a member it is destroyed before the base class, so the base's destructor runs with the host
  // already gone.
  engine::TestHost host;
};

// Walks through a call that is accepted, two that are dropped, and one accepted again once the
// cover has gone. The popups show which calls got through, since an accepted call closes the top
// one.
TEST_F(MainControllerSwitchTest, OnlyOneSwitchRunsAtATime) {
  MainController* controller = MakeController(2);
  host.Step();
  PopupOf(controller, 0)->SetActive(true);
  PopupOf(controller, 1)->SetActive(true);

  controller->goToScecen("SwitchB");
  controller->goToScecen("SwitchC");
  EXPECT_FALSE(PopupOf(controller, 0)->activeSelf()) << "the first call closes the top app-wide popup";
  EXPECT_TRUE(PopupOf(controller, 1)->activeSelf()) << "the second closes nothing: the cover is up";
  // At 2.0 s "SwitchB" is already built (about 1.75 s) but the switch lasts until about 3.25 s, so
  // the next call is dropped even though the new scene is in place.
  host.Advance(2.0);
  controller->goToScecen("SwitchC");  // still switching: dropped
  host.Advance(3.0);
  EXPECT_FALSE(controller->IsSwitchingScene());
  EXPECT_EQ("SwitchB", engine::SceneManager::GetActiveScene().name());
  // A dropped call is not queued either: 5 s after the first call nothing of "SwitchC" exists.
  EXPECT_EQ(nullptr, host.Find("SwitchC"));
  EXPECT_TRUE(PopupOf(controller, 1)->activeSelf());

  host.Advance(1.0);  // the cover has gone
  controller->goToScecen("SwitchC");
  // The first popup was closed by the first switch, so this accepted call takes the second.
  EXPECT_FALSE(PopupOf(controller, 1)->activeSelf());
  host.Advance(4.0);
  EXPECT_EQ("SwitchC", engine::SceneManager::GetActiveScene().name());
}

// The cover goes at least 0.75 s after a switch ends. Here the second switch starts 0.3 s into
// that time, and the look at 1.3 s must still find the cover up, so the pending hide of the first
// switch may not act on the second.
TEST_F(MainControllerSwitchTest, ASwitchStartedAsTheLastCoverGoesKeepsItsCover) {
  MainController* controller = MakeController();
  host.Step();
  controller->goToScecen("SwitchB");
  while (controller->IsSwitchingScene()) host.Step();
  host.Advance(0.3);  // the cover is fading out
  controller->goToScecen("SwitchC");
  host.Advance(1.0);  // past the moment the old hide would have taken the cover away
  EXPECT_TRUE(controller->coverScenePopup->activeSelf());
  // The controller has no popups here, so the answer true can only come from the cover.
  EXPECT_TRUE(controller->CloseCurrentPopup()) << "the back key stays swallowed during the second switch";
  host.Advance(4.0);
  EXPECT_EQ("SwitchC", engine::SceneManager::GetActiveScene().name());
}

// The name is checked before anything is changed: the error reaches the caller with no cover made,
// no popup closed and no switch under way.
TEST_F(MainControllerSwitchTest, AnUnknownSceneFailsAtTheCallerAndLeavesTheSceneAsItIs) {
  MainController* controller = MakeController(1);
  host.Step();
  PopupOf(controller, 0)->SetActive(true);
  try {
    controller->goToScecen("NoSuchScene");
    ADD_FAILURE() << "no error for an unknown scene";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string::npos, std::string(error.what()).find("NoSuchScene"));
  }
  EXPECT_FALSE(controller->IsSwitchingScene());
  EXPECT_FALSE(controller->coverScenePopup);
  EXPECT_TRUE(PopupOf(controller, 0)->activeSelf());
  // Long enough for a whole switch, so a scene change that began in spite of the error would show.
  host.Advance(4.0);
  EXPECT_EQ("SwitchA", engine::SceneManager::GetActiveScene().name());
}

TEST_F(MainControllerSwitchTest, WithoutACoverTemplateTheSwitchRunsUncovered) {
  MainController* controller = MakeController();
  // Changed before the first step, so the controller starts with a template name that does not
  // exist.
  controller->coverTemplate = "NoSuchCover";
  host.Step();
  ::testing::internal::CaptureStderr();
  controller->goToScecen("SwitchB");
  // The capture encloses just the call, so the message has to be logged by `goToScecen` itself and
  // not in a later frame.
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("NoSuchCover not available yet")) << log;
  host.Advance(4.0);
  EXPECT_FALSE(controller->IsSwitchingScene());
  EXPECT_EQ("SwitchB", engine::SceneManager::GetActiveScene().name());
}

TEST_F(MainControllerSwitchTest, TheSharedSceneButtonsUseTheCoveredSwitch) {
  MainController* controller = MakeController();
  host.Step();
  // The next line calls through this entry, so the test stops here if it was not filled in.
  ASSERT_TRUE(BaseGameController::appCalls.goToScecen);
  BaseGameController::appCalls.goToScecen("SwitchB");
  EXPECT_TRUE(controller->IsSwitchingScene());
  EXPECT_TRUE(BaseGameController::appCalls.ShowPopupMoney);
  EXPECT_TRUE(BaseGameController::appCalls.ShowPopupTopUser);
  EXPECT_TRUE(BaseGameController::appCalls.showPopupAlliesPack);
}

// ---- Closing the top app-wide popup ----

TEST_F(MainControllerSwitchTest, CloseCurrentPopupHidesTheFirstOpenPopupInChildOrder) {
  struct Case {
    const char* name;
    bool canvasOnAChild;  // the popups under a canvas child rather than on the controller's object
  };
  // The closing has to work with the popups directly under the controller's object and with them
  // one level lower, under a canvas child.
  for (const Case& c : {Case{"canvas on the controller", false}, Case{"canvas on a child", true}}) {
    SCOPED_TRACE(c.name);
    engine::GameObject* object = engine::GameObject::Create("MainController");
    engine::Transform* popupParent = object->transform();
    if (c.canvasOnAChild)
      popupParent = engine::GameObject::Create("Canvas", object->transform())->transform();
    popupParent->gameObject()->AddComponent<engine::ui::Canvas>();
    engine::GameObject* shop = engine::GameObject::Create("Shop", popupParent);
    engine::GameObject* alert = engine::GameObject::Create("Alert", popupParent);
    auto* controller = object->AddComponent<MainController>();
    host.Step();

    shop->SetActive(false);
    alert->SetActive(false);
    // False tells the caller that nothing was closed.
    EXPECT_FALSE(controller->CloseCurrentPopup()) << "nothing open";
    shop->SetActive(true);
    alert->SetActive(true);
    // The order changes after the controller has started, so the popup must be picked from the
    // children's present order and not from one remembered at the start.
    alert->transform()->SetAsFirstSibling();  // the alert now comes first, drawn beneath the shop
    EXPECT_TRUE(controller->CloseCurrentPopup());
    EXPECT_FALSE(alert->activeSelf()) << "the popup earlier in child order goes first";
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_TRUE(controller->CloseCurrentPopup());
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_FALSE(controller->CloseCurrentPopup());
    EXPECT_TRUE(object->activeSelf()) << "the canvas itself is never closed";
    EXPECT_TRUE(popupParent->gameObject()->activeSelf());
    // Gone before the next case makes its own controller, which would otherwise find this one
    // registered and destroy itself.
    engine::Destroy(object);
    host.Step();
  }
}

// True means the call was dealt with, not that a popup closed. The same popup survives the call
// under the cover and is closed by the same call after the cover has gone.
TEST_F(MainControllerSwitchTest, CloseCurrentPopupAnswersTrueAndClosesNothingWhileTheCoverIsUp) {
  MainController* controller = MakeController(1);
  host.Step();
  controller->goToScecen("SwitchB");
  PopupOf(controller, 0)->SetActive(true);  // opened during the switch
  EXPECT_TRUE(controller->CloseCurrentPopup());
  EXPECT_TRUE(PopupOf(controller, 0)->activeSelf());
  host.Advance(5.0);  // switch over, cover gone
  EXPECT_FALSE(controller->coverScenePopup->activeSelf());
  EXPECT_TRUE(controller->CloseCurrentPopup());
  EXPECT_FALSE(PopupOf(controller, 0)->activeSelf());
}

// ---- Registration, start and low memory ----

TEST_F(MainControllerSwitchTest, GetInstanceMakesABareControllerKeptAcrossScenes) {
  EXPECT_FALSE(MainController::Exists());
  // `Exists` above only looks, whereas `GetInstance` makes an object with a controller when there
  // is none.
  MainController* bare = MainController::GetInstance();
  ASSERT_NE(nullptr, bare);
  EXPECT_TRUE(MainController::Exists());
  EXPECT_EQ("MainController", bare->gameObject()->name);
  EXPECT_EQ(bare, MainController::GetInstance());
  EXPECT_TRUE(BaseGameController::appCalls.goToScecen) << "registered at once, before its start";

  // A template-made controller that starts after the bare one destroys itself.
  MainController* late = MakeController();
  // Two frames: the late controller gives way when its start runs, and the next frame sees it
  // gone.
  host.Step();
  host.Step();
  // Comparing the whole list catches a leftover copy as well as a wrong survivor.
  EXPECT_EQ((std::vector<MainController*>{bare}), engine::FindObjectsOfType<MainController>(true));
  EXPECT_TRUE(bare->staminaIncrease.IsRunning());
  (void)late;

  bare->goToScecen("SwitchB");
  host.Advance(5.0);
  EXPECT_EQ("SwitchB", engine::SceneManager::GetActiveScene().name());
  EXPECT_EQ(bare, MainController::GetInstance()) << "kept across the switch";

  engine::Destroy(bare->gameObject());
  host.Step();
  EXPECT_FALSE(MainController::Exists());
  EXPECT_FALSE(BaseGameController::appCalls.goToScecen) << "the registered controller clears its calls";
  EXPECT_FALSE(BaseGameController::appCalls.ShowPopupMoney);
}

// Two controllers are made but one warning must lead to one release, so the copy that gives way
// may not stay subscribed. Destroying the survivor ends its subscription too.
TEST_F(MainControllerSwitchTest, ALowMemoryWarningReleasesUnusedAssetsOnce) {
  int releases = 0;
  const engine::EventToken cache = engine::AssetCaches::Add([&releases] {
    ++releases;
    return 0;
  });
  MainController* first = MakeController();
  MakeController();  // a second copy, which destroys itself
  host.Step();
  host.Step();
  host.app().onLowMemory.Raise();
  EXPECT_EQ(1, releases);
  engine::Destroy(first->gameObject());
  host.Step();
  host.app().onLowMemory.Raise();
  EXPECT_EQ(1, releases) << "a destroyed controller no longer listens";
  engine::AssetCaches::Remove(cache);
}

TEST_F(MainControllerSwitchTest, TheCanvasMatchesTheScreenWidthWhenIphoneXIsSet) {
  for (const auto& [iphoneX, match] : {std::pair{1, 0.0f}, std::pair{0, 1.0f}}) {
    SCOPED_TRACE(iphoneX);
    // Stored before the step in which the controller starts and reads it.
    engine::PlayerPrefs::SetInt("isIphoneX", iphoneX);
    MainController* controller = MakeController();
    // Starting from 1, the first case must bring the value down to 0, while the second must end at
    // 1.
    controller->GetComponent<engine::ui::Canvas>()->matchWidthOrHeight = 1.0f;
    host.Step();
    EXPECT_EQ(controller->GetComponent<engine::ui::Canvas>(), controller->_canvas.Get());
    EXPECT_EQ(match, controller->_canvas->matchWidthOrHeight);
    engine::Destroy(controller->gameObject());
    host.Step();
  }
}

// ---- Stamina and online time ----

class MainControllerStaminaTest : public ::testing::Test {
 protected:
  /// The hub of `bed` with the player's zone and stamina set, and a started controller.
  static MainController* StartWith(data::testing::HubTestBed& bed, int zoneID, int stamina) {
    // Makes the managers first, because `Player()` reads the player manager's static instance
    // directly and needs it to exist.
    data::GameDataManager::GetInstance();
    Player().zoneID = zoneID;
    Player().stamina = stamina;
    MainController* controller = MakeController();
    bed.host().Step();
    return controller;
  }
  // Doesn't go through `GetInstance`, so it never makes a manager; it must not be called while the
  // instance is empty.
  static data::PlayerDataModel& Player() { return *data::PlayerManager::_instance->_playerdata; }
};

// The cap is 20 x zone + 80, which gives 140 for zone 3 and 80 for zone 0. From 137, five ticks
// give 138, 139, 140 and then nothing, so the bar is refreshed three times. A player at 150 is
// neither raised nor cut down.
TEST_F(MainControllerStaminaTest, StaminaRisesOneATickUpToTwentyAZonePlusEighty) {
  struct Case {
    const char* name;
    int zoneID;
    int stamina;
    int ticks;
    int expected;
  };
  const Case cases[] = {
      {"zone 3 rises to 140 and stops", 3, 137, 5, 140},
      {"a player holding more than the cap keeps it", 3, 150, 2, 150},
      {"at the cap nothing is added", 3, 140, 1, 140},
      {"a new player's zone 0 stops at 80", 0, 78, 4, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data::testing::HubTestBed bed;
    int refreshes = 0;
    data::ScreenRefresh::updatePlayerData = [&refreshes] { ++refreshes; };
    StartWith(bed, c.zoneID, c.stamina);
    bed.host().Advance(MainController::kStaminaTick * static_cast<float>(c.ticks));
    EXPECT_EQ(c.expected, Player().stamina);
    EXPECT_EQ(std::max(0, c.expected - c.stamina), refreshes) << "the currency bar is refreshed on each rise";
    bed.host().Step();  // the queued save runs
    // Read from the database rather than from the row in memory, to prove that the save was really
    // written.
    const auto stored = bed.OpenDatabase()->Table<data::PlayerDataModel>().ToList();
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(c.expected, stored[0].stamina);
  }
}

TEST_F(MainControllerStaminaTest, TheFirstTickComesThirtySecondsAfterTheStart) {
  data::testing::HubTestBed bed;
  MainController* controller = StartWith(bed, 3, 100);
  bed.host().Advance(29.9);
  EXPECT_EQ(100, Player().stamina);
  EXPECT_EQ(0, controller->timeOnline);
  bed.host().Advance(0.1);
  EXPECT_EQ(101, Player().stamina);
  EXPECT_EQ(30, controller->timeOnline);
}

TEST_F(MainControllerStaminaTest, TenMinutesAddSixHundredSecondsOnlineFromTheStoredCount) {
  data::testing::HubTestBed bed;
  // Stored before the controller starts, as that is when it takes over the count.
  engine::PlayerPrefs::SetInt(services::PlayerPreferDefined::TimeOnline, 90);
  MainController* controller = StartWith(bed, 3, 100);
  EXPECT_EQ(90, controller->timeOnline);
  // 600 s are 20 ticks of 30 s: 90 + 600 = 690 online, and stamina 100 + 20 = 120, which is still
  // below zone 3's cap of 140.
  bed.host().Advance(600.0);
  EXPECT_EQ(690, controller->timeOnline);
  EXPECT_EQ(690, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::TimeOnline));
  EXPECT_EQ(120, Player().stamina);
}

// With the time scale at 0, 60 s of unscaled time still bring two ticks. The scale is static, so
// it is put back at the end.
TEST_F(MainControllerStaminaTest, APausedGameDoesNotHoldTheTicksBack) {
  data::testing::HubTestBed bed;
  MainController* controller = StartWith(bed, 3, 100);
  engine::Time::SetTimeScale(0.0f);
  bed.host().Advance(60.0);
  EXPECT_EQ(102, Player().stamina);
  EXPECT_EQ(60, controller->timeOnline);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(MainControllerStaminaTest, AFailingTickIsSkippedAndTheNextOneRuns) {
  data::testing::HubTestBed bed;
  MainController* controller = StartWith(bed, 3, 100);

  // Moving the pointer out leaves the static instance empty for one tick; it is moved back before
  // `Player()` is used again.
  std::shared_ptr<data::PlayerManager> manager = std::move(data::PlayerManager::_instance);
  ::testing::internal::CaptureStderr();
  bed.host().Advance(30.0);  // no player data yet
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, log.find("stamina tick skipped")) << log;
  data::PlayerManager::_instance = std::move(manager);

  // The second kind of failure: the player data is there, but the refresh called by the tick
  // throws.
  data::ScreenRefresh::updatePlayerData = [] { throw std::runtime_error("the currency bar is gone"); };
  ::testing::internal::CaptureStderr();
  bed.host().Advance(30.0);
  ::testing::internal::GetCapturedStderr();
  data::ScreenRefresh::updatePlayerData = {};
  EXPECT_EQ(0, bed.host().app().errorCount()) << "a failing tick is caught inside the routine";
  EXPECT_TRUE(controller->staminaIncrease.IsRunning());

  // Read after both failures, because how far a failing tick got is left open; what counts is that
  // the next one adds exactly 1 and 30 s.
  const int staminaBefore = Player().stamina;
  const int onlineBefore = controller->timeOnline;
  bed.host().Advance(30.0);
  EXPECT_EQ(staminaBefore + 1, Player().stamina);
  EXPECT_EQ(onlineBefore + 30, controller->timeOnline);
}

// The controller switches to a scene whose builder makes another controller. The newcomer has to
// give way without stopping the first one's ticks, taking its registration or clearing the shared
// calls.
TEST_F(MainControllerStaminaTest, ReopeningTheLaunchSceneKeepsTheFirstControllerCounting) {
  data::testing::HubTestBed bed;
  data::GameDataManager::GetInstance();
  RegisterPlainScene("SwitchHome");
  // The launch scene makes an app-wide controller each time it opens.
  engine::SceneManager::RegisterScene("SwitchSplash", [](engine::Scene&) { MakeController(); });
  bed.host().LoadScene("SwitchSplash");
  bed.host().Step();
  MainController* first = engine::FindObjectOfType<MainController>();
  ASSERT_NE(nullptr, first);
  bed.host().Advance(30.0);
  EXPECT_EQ(30, first->timeOnline);

  first->goToScecen("SwitchSplash");
  bed.host().Advance(30.0);
  EXPECT_EQ((std::vector<MainController*>{first}), engine::FindObjectsOfType<MainController>(true));
  EXPECT_EQ(first, MainController::GetInstance());
  EXPECT_EQ(60, first->timeOnline);
  EXPECT_EQ(60, engine::PlayerPrefs::GetInt(services::PlayerPreferDefined::TimeOnline));
  EXPECT_TRUE(BaseGameController::appCalls.goToScecen) << "the copy that went does not clear the calls";
  // A final switch is accepted, which shows that the controller had finished the one before.
  first->goToScecen("SwitchHome");
  EXPECT_TRUE(first->IsSwitchingScene());
}

}  // namespace
}  // namespace game::shell
