// The cheat button: a click, a hold of its full duration, a hold cut short, and the panel types.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/test/TestHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/shell/devtools/ButtonCheat.h"
#include "game/shell/devtools/CheatPanel.h"
#include "game/shell/devtools/CheatScreens.h"
#include "game/shell/devtools/DevTools.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

class ButtonCheatTest : public stonewatch::test::GameTest {
 public:
  ButtonCheatTest() {
    DevTools::Register();
    canvas_ = engine::ui::UIFactory::CreateCanvas("Canvas");
  }
  // TearDown runs before the fixture's members are destroyed, so the tools are withdrawn while the
  // host still exists.
  void TearDown() override { DevTools::Unregister(); }

  ButtonCheat* Place(ButtonAction action, CheatPanelType type = CheatPanelType::UI) {
    ButtonCheat* cheat = CheatScreens::PlaceCheatButton(canvas_->transform(), type, {0, 0});
    // The action is set before the step, so the button already has it when it first runs and when
    // any pointer event reaches it.
    cheat->_action = action;
    host.Step();
    return cheat;
  }

  /// True when a cheat panel exists and shows.
  static bool PanelShown() {
    // Passing true brings hidden panels into the search as well; the active check then decides
    // whether one really shows.
    for (CheatPanel* panel : engine::FindObjectsOfType<CheatPanel>(true))
      if (panel->gameObject()->activeInHierarchy()) return true;
    return false;
  }

  // Presses the centre of the button, lets the given time pass and releases at the same place. The
  // last step lets the release take effect before the caller looks at the panel.
  void Hold(double seconds) {
    const engine::RectF rect =
        host.Get("/Canvas/ButtonCheat")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const float x = rect.x + rect.w / 2;
    const float y = rect.y + rect.h / 2;
    host.PointerDown(x, y);
    host.Advance(seconds);
    host.PointerUp(x, y);
    host.Step();
  }

  engine::TestHost host;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(ButtonCheatTest, AClickOpensThePanelOnlyForTheClickAction) {
  Place(ButtonAction::Click);
  ASSERT_TRUE(host.Click("/Canvas/ButtonCheat"));
  EXPECT_TRUE(PanelShown());
}

TEST_F(ButtonCheatTest, AClickOnAHoldButtonOpensNothing) {
  Place(ButtonAction::Hold);
  // The click itself has to land, otherwise a missed button would pass as one that opens nothing.
  ASSERT_TRUE(host.Click("/Canvas/ButtonCheat"));
  EXPECT_FALSE(PanelShown());
}

// (A click button's release after any hold is a click, so the short holds are those of the others.)
TEST_F(ButtonCheatTest, OnlyAHoldOfTheFullDurationOpensThePanel) {
  struct Case {
    const char* name;
    ButtonAction action;
    double seconds;
    bool opens;
  };
  // 1.4 and 1.5 seconds sit on either side of the limit, and exactly 1.5 already counts as a full
  // hold. The swipe case shows that a long hold opens the panel for that action too.
  const Case cases[] = {
      {"hold action, 1.4 s", ButtonAction::Hold, 1.4, false},
      {"hold action, 1.5 s", ButtonAction::Hold, 1.5, true},
      {"swipe action, 1.5 s", ButtonAction::Swipe, 1.5, true},
      {"hold action, 3 s", ButtonAction::Hold, 3.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonCheat* cheat = Place(c.action);
    Hold(c.seconds);
    EXPECT_EQ(c.opens, PanelShown());
    // The panel does not belong to the button and outlives it, so one left open would make the
    // next case read as opened.
    if (CheatPanel* panel = engine::FindObjectOfType<CheatPanel>(true)) panel->Hide();
    // Each case places a button at the same path, so the old one must be gone before Hold looks
    // that path up again.
    engine::Destroy(cheat->gameObject());
    host.Step();
  }
}

TEST_F(ButtonCheatTest, AHoldOpensThePanelOnceAndItsReleaseIsNoSecondOpening) {
  // The click action is the demanding one here: a release normally counts as a click, and after a
  // completed hold it must not.
  Place(ButtonAction::Click);
  const engine::RectF rect =
      host.Get("/Canvas/ButtonCheat")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  const float x = rect.x + rect.w / 2;
  const float y = rect.y + rect.h / 2;
  host.PointerDown(x, y);
  host.Advance(1.6);
  ASSERT_TRUE(PanelShown());
  // Closed while the finger stays down: holding on, and letting go, open nothing more.
  CheatPanel::Instance()->Hide();
  // Two more seconds are longer than a full hold, so a timer that started over while the finger
  // stayed down would open the panel again.
  host.Advance(2.0);
  EXPECT_FALSE(PanelShown());
  host.PointerUp(x, y);
  host.Step();
  EXPECT_FALSE(PanelShown());
}

TEST_F(ButtonCheatTest, AButtonHiddenMidHoldOpensNothingWhenShownAgain) {
  ButtonCheat* cheat = Place(ButtonAction::Hold);
  const engine::RectF rect =
      host.Get("/Canvas/ButtonCheat")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
  host.PointerDown(rect.x + rect.w / 2, rect.y + rect.h / 2);
  host.Advance(1.0);
  // Hidden under the finger: it never hears the release.
  cheat->gameObject()->SetActive(false);
  host.Step();
  cheat->gameObject()->SetActive(true);
  // One second before hiding and one after make 2.0, past the 1.5 limit, though neither part
  // reaches it alone. The panel would open only if the hold carried on after the button was
  // hidden.
  host.Advance(1.0);
  EXPECT_FALSE(PanelShown());
}

TEST_F(ButtonCheatTest, AnUnknownPanelTypeIsLoggedAndOpensNothing) {
  ButtonCheat* cheat = Place(ButtonAction::Click);
  // Changed after placing, so the button is built with a valid type and only the opening meets the
  // unknown one.
  cheat->_panelType = static_cast<CheatPanelType>(7);
  ::testing::internal::CaptureStderr();
  EXPECT_NO_THROW(cheat->ShowCheatPanel());
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << "the developer is told";
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(nullptr, engine::FindObjectOfType<CheatPanel>(true)) << "no panel is even made";
}

TEST_F(ButtonCheatTest, WithTheToolsOffNoButtonIsPlaced) {
  // TearDown unregisters once more after this, so the call has to accept being repeated.
  DevTools::Unregister();
  EXPECT_EQ(nullptr, CheatScreens::PlaceCheatButton(canvas_->transform(), CheatPanelType::UI, {0, 0}));
  // Find is used here because it gives null for an absent object, which is the result wanted.
  EXPECT_EQ(nullptr, host.Find("/Canvas/ButtonCheat"));
}

}  // namespace
}  // namespace game::shell
