// The cheat panel: where its canvas goes, its skill reset and its close button.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/test/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/heroes/skills/SkillHeroInGameUI.h"
#include "game/shell/devtools/CheatPanel.h"
#include "game/shell/devtools/CheatScreens.h"
#include "game/shell/devtools/DevTools.h"
#include "support/GameTest.h"

namespace game::shell {
namespace {

using engine::ui::Canvas;

class CheatPanelTest : public stonewatch::test::GameTest {
 public:
  CheatPanelTest() { DevTools::Register(); }
  void TearDown() override { DevTools::Unregister(); }

  engine::TestHost host;
};

TEST_F(CheatPanelTest, TheCanvasStandsInFrontOfTheMainCameraOnlyWhenThereIsOne) {
  {
    SCOPED_TRACE("no camera");
    // The first call creates the panel, and with no camera in the scene its canvas falls back to
    // the overlay mode.
    CheatPanel* panel = CheatPanel::Instance();
    ASSERT_NE(nullptr, panel);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "made hidden";
    EXPECT_EQ(Canvas::RenderMode::ScreenSpaceOverlay, panel->_canvas->renderMode);
    EXPECT_EQ(panel, CheatPanel::Instance()) << "made once";
    // The panel is made once and then reused, so it has to be destroyed for the next Instance call
    // to build one that meets a camera.
    engine::Destroy(panel->gameObject());
    host.Step();
  }
  SCOPED_TRACE("with the main camera");
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  // The tag and the camera component are in place before Instance is called, because the new panel
  // looks for the camera by then.
  camera->tag = CheatPanel::kMainCameraTag;
  auto* view = camera->AddComponent<engine::Camera>();
  CheatPanel* panel = CheatPanel::Instance();
  const Canvas& canvas = *panel->_canvas;
  EXPECT_EQ(Canvas::RenderMode::ScreenSpaceCamera, canvas.renderMode);
  EXPECT_EQ(view, canvas.worldCamera.Get());
  EXPECT_EQ(CheatPanel::kCoverSortingLayer, canvas.sortingLayer);
  EXPECT_EQ(-5, canvas.sortingOrder);
  EXPECT_FLOAT_EQ(1.0f, canvas.planeDistance);
}

TEST_F(CheatPanelTest, ResetSkillsMakesEveryCoolingSkillButtonUsableAgain) {
  engine::GameObject* hud = engine::ui::UIFactory::CreateCanvas("Canvas");
  engine::GameObject* group = engine::GameObject::Create("SkillGroup", hud->transform());
  std::vector<heroes::SkillHeroInGameUI*> skills;
  for (int i = 1; i <= 3; ++i) {
    auto* skill = engine::GameObject::Create("ButtonSkill" + std::to_string(i), group->transform())
                      ->AddComponent<heroes::SkillHeroInGameUI>();
    skill->skillID = i;
    // Set once and left alone, so isUsedSkill is the only flag the test asks the reset to undo.
    skill->readyToUsed = true;
    skills.push_back(skill);
  }
  host.Step();
  // Marked after the step, so nothing the skill buttons do when they start can overwrite it.
  for (auto* skill : skills) skill->isUsedSkill = true;  // each one just fired
  CheatPanel* panel = CheatPanel::Instance();
  // The panel is made hidden, so it must be shown and stepped before a click can reach its
  // buttons.
  panel->Show();
  host.Step();
  ASSERT_TRUE(host.Click("/CheatCanvas/PanelCheat/ButtonResetSkills"));
  for (auto* skill : skills) EXPECT_TRUE(skill->IsUsable()) << skill->name();
  // The status ends with the number of skill buttons that were reset, here all three.
  EXPECT_EQ(std::string(CheatPanel::kResetDone) + "3", host.TextOf("/CheatCanvas/PanelCheat/lblStatus"));
  ASSERT_TRUE(host.Click("/CheatCanvas/PanelCheat/ButtonClose"));
  // Closing only switches the panel off; the object still exists, so the pointer can be read here
  // and the panel shown again.
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(CheatPanelTest, ResetSkillsOutsideABattleSaysThereIsNothingToReset) {
  CheatPanel* panel = CheatPanel::Instance();
  panel->Show();
  host.Step();
  ASSERT_TRUE(host.Click("/CheatCanvas/PanelCheat/ButtonResetSkills"));
  // No skill button exists in this scene, so the click must give the separate message rather than
  // a count of zero.
  EXPECT_EQ(CheatPanel::kNoSkills, host.TextOf("/CheatCanvas/PanelCheat/lblStatus"));
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the panel stays open";
}

}  // namespace
}  // namespace game::shell
